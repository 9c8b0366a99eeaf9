/*
 * Pins down how a difference in area is spread over a group of parts, and over the BPEJ units of
 * one part. The tests build parts, let SpoctiPocty sort them into groups and total them, then hand
 * those totals to VyrovnejVymery, which changes the areas in place and records the corrections in
 * oprava. The counts must be taken from the same list before the balancing call, while the areas
 * are still the old ones. A ScriptedResponder supplies the answers when a correction exceeds its
 * limit and keeps the questions for checking.
 */
#include "VypocetFixture.h"

using platform::MessageButton;
using platform::MessageIcon;

namespace {

// One part as the averaging left it.
struct Cast
{
    std::int32_t vym;
    // 0 is the graphical method; 1 and 2 are counted in groups of their own, and a part of a
    // higher method belongs to no group.
    std::uint8_t zpu = 0;
    // 1 marks the part that is found by subtraction, 2 a part that keeps its area while the others
    // are balanced around it.
    std::uint8_t stav = 0;
    // The cases below all leave this at 8, with corrections small enough that no question is
    // asked.
    std::uint8_t kod = 8;
};

struct PripadVyrovnani
{
    const char* nazev;
    QList<Cast> casti;
    std::int32_t naVymeru;
    std::uint8_t naZpu;
    // When true, the call still succeeds but leaves the parts and their corrections untouched.
    bool zeZaokr;
    QList<std::int32_t> vymery; // afterwards, in the parts' order
    QList<std::int32_t> opravy;
};

// Googletest finds this function by argument lookup, so it has to stay in the namespace of
// PripadVyrovnani; a failing case then shows its nazev instead of raw bytes.
void PrintTo(const PripadVyrovnani& p, std::ostream* os)
{
    *os << p.nazev;
}

class VyrovnaniDilu : public DokumentTest, public ::testing::WithParamInterface<PripadVyrovnani>
{};

} // namespace

TEST_P(VyrovnaniDilu, DistributesTheDifferenceOverTheGroup)
{
    const PripadVyrovnani& p = GetParam();
    platform::ScriptedResponder odpovedi;
    QList<TAbstractRadka*> dily;
    int i = 0;
    for (const Cast& c : p.casti) {
        TDilParc* d = dil(QStringLiteral("10"), QStringLiteral("10/%1").arg(++i));
        d->vym = c.vym;
        d->zpu = c.zpu;
        d->stav = c.stav;
        d->kodK = c.kod;
        dily << d;
    }
    TPocSouc pocty;
    TAbstractColDil::SpoctiPocty(dily, pocty);
    EXPECT_TRUE(TAbstractColDil::VyrovnejVymery(dily, p.naVymeru, p.naZpu, pocty, p.zeZaokr));
    QList<std::int32_t> vymery, opravy;
    for (TAbstractRadka* r : dily) {
        vymery << static_cast<TDilParc*>(r)->vym;
        opravy << static_cast<TDilParc*>(r)->oprava;
    }
    EXPECT_EQ(vymery, p.vymery);
    EXPECT_EQ(opravy, p.opravy);
    // The responder got no answers to give, so a question here means that a case meant to stay
    // within the limits went past one.
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// In the first case 806 - 800 = 6, and the shares 500*6/800 = 3.75 and 300*6/800 = 2.25 round to 4
// and 2. In the tie, 3 is spread over 255: the shares 0.12, 0.6, 1.6 and 0.68 round to 4 in total,
// so 136 goes back from 2 to 1. The kept-out 500 leaves 510 for parts totalling 500, and the 10
// splits into 6 and 4. Test names use the index because googletest does not accept the spaces in
// nazev.
INSTANTIATE_TEST_SUITE_P(
    Vyrovnani, VyrovnaniDilu,
    ::testing::Values(
        PripadVyrovnani{"500 and 300 onto 806", {{500}, {300}}, 806, 0, false, {504, 302}, {4, 2}},
        PripadVyrovnani{"first of equal areas takes the remainder",
                        {{100}, {100}, {100}},
                        301,
                        0,
                        false,
                        {101, 100, 100},
                        {1, 0, 0}},
        // Sorted largest first: 136 and 51 tie on 0.6, and the larger area takes the step back.
        PripadVyrovnani{
            "exact tie of shares", {{10}, {51}, {136}, {58}}, 258, 0, false, {10, 52, 137, 59}, {0, 1, 1, 1}},
        PripadVyrovnani{
            "only the graphical group", {{1000, 0}, {200, 2}}, 1205, 2, false, {1005, 200}, {5, 0}},
        PripadVyrovnani{"no graphical part onto a numeric area",
                        {{1000, 2}, {200, 2}},
                        1205,
                        2,
                        false,
                        {1000, 200},
                        {0, 0}},
        PripadVyrovnani{"part by subtraction takes the rest",
                        {{0, 0, 1}, {400}, {350}},
                        900,
                        0,
                        false,
                        {150, 400, 350},
                        {0, 0, 0}},
        PripadVyrovnani{
            "digits balancing leaves the parts", {{500}, {300}}, 806, 0, true, {500, 300}, {0, 0}},
        PripadVyrovnani{
            "kept-out parts stay", {{500, 0, 2}, {300}, {200}}, 1010, 0, false, {500, 306, 204}, {0, 6, 4}},
        // No division by a group without area; the parts stay as they are.
        PripadVyrovnani{"group without area", {{0}, {0}}, 10, 0, false, {0, 0}, {0, 0}},
        PripadVyrovnani{
            "methods above 2 are never balanced", {{500, 5}, {300, 7}}, 806, 0, false, {500, 300}, {0, 0}}),
    [](const ::testing::TestParamInfo<PripadVyrovnani>& i) { return "Pripad" + std::to_string(i.index); });

using Vyrovnani = DokumentTest;

TEST_F(Vyrovnani, CountsBySateAndMethod)
{
    QList<TAbstractRadka*> dily;
    const Cast casti[] = {{10, 0, 1}, {20, 0, 2}, {30, 1, 4}, {40, 0, 0}, {50, 1, 0}, {60, 2, 0}, {70, 5, 0}};
    int i = 0;
    for (const Cast& c : casti) {
        TDilParc* d = dil(QStringLiteral("10"), QStringLiteral("10/%1").arg(++i));
        d->vym = c.vym;
        d->zpu = c.zpu;
        d->stav = c.stav;
        dily << d;
    }
    TPocSouc p;
    TAbstractColDil::SpoctiPocty(dily, p);
    EXPECT_EQ(p.pOdpoc, 1);
    // The parts of 20 and 30, with stav 2 and 4, are counted here whatever their method.
    EXPECT_EQ(p.pNevyr, 2);
    EXPECT_EQ(p.sNevyr, 50);
    // The state goes before the method: the parts of 10 and 20 also have method 0, yet the
    // graphical sum is just 40.
    EXPECT_EQ(p.pGraf, 1);
    EXPECT_EQ(p.sGraf, 40);
    EXPECT_EQ(p.pOmer, 1);
    EXPECT_EQ(p.pSour, 1);
    EXPECT_EQ(p.pVsech, 7);
    // The part of method 5 is in no group and not in the sum.
    EXPECT_EQ(p.sVsech, 10 + 50 + 40 + 50 + 60);
    // The filtered view counts the same way.
    FiltrDilu = true;
    // All seven parts lie on parcel 10, so a filter on that parcel has to give the same total.
    doc->ColDilParc->NastavFiltr(doc->ColPuvParc->Radek(0));
    TPocSouc f;
    doc->ColDilParc->SpoctiPocty(f);
    EXPECT_EQ(f.sVsech, p.sVsech);
}

TEST_F(Vyrovnani, CorrectionBeyondTheLimitAsksWhetherTheGroupStays)
{
    for (const MessageButton odpoved : {MessageButton::Yes, MessageButton::No}) {
        SCOPED_TRACE(odpoved == MessageButton::Yes ? "Yes" : "No");
        doc->ColDilParc->Vymaz();
        TDilParc* a = dil(QStringLiteral("10"), QStringLiteral("10/1"), QStringLiteral("a"));
        TDilParc* b = dil(QStringLiteral("10"), QStringLiteral("10/2"));
        // The missing 200 splits by 600:200 into 150 and 50. The 150 is over its limit of 75 and
        // the 50 passes, hence a single question.
        a->vym = 600;
        b->vym = 200;
        a->kodK = b->kodK = 8;
        const QList<TAbstractRadka*> dily{a, b};
        TPocSouc p;
        TAbstractColDil::SpoctiPocty(dily, p);
        platform::ScriptedResponder odpovedi({odpoved});
        // Yes agrees that the group stays unbalanced, so the call returns false; No carries the
        // balancing through in spite of the limit.
        EXPECT_EQ(TAbstractColDil::VyrovnejVymery(dily, 1000, 0, p, false), odpoved == MessageButton::No);
        ASSERT_EQ(odpovedi.asked().size(), 1);
        const platform::Message& m = odpovedi.asked().front();
        EXPECT_EQ(m.caption, QStringLiteral("Varování"));
        EXPECT_EQ(m.icon, MessageIcon::Question);
        EXPECT_EQ(m.buttons, MessageButton::Yes | MessageButton::No);
        EXPECT_EQ(m.text, QStringLiteral("Oprava výměry 150 m2 je větší než mezní odchylka 75m2\r"
                                         "u vyrovnávané parcely (dílu):  10       10/1     a\r\r"
                                         "Vyrovnání skupiny neproběhne - dle bodu 14.8 přílohy KatV."));
        if (odpoved == MessageButton::Yes) {
            EXPECT_EQ(a->vym, 600);
            EXPECT_EQ(b->vym, 200);
            EXPECT_EQ(a->oprava, 0);
        } else {
            EXPECT_EQ(a->vym, 750);
            EXPECT_EQ(b->vym, 250);
            EXPECT_EQ(a->oprava, 150);
        }
    }
}

TEST_F(Vyrovnani, EveryMemberBeyondItsLimitIsAsked)
{
    TDilParc* a = dil(QStringLiteral("10"), QStringLiteral("10/1"));
    TDilParc* b = dil(QStringLiteral("10"), QStringLiteral("10/2"));
    a->vym = 100;
    b->vym = 100;
    a->kodK = b->kodK = 3;
    const QList<TAbstractRadka*> dily{a, b};
    TPocSouc p;
    TAbstractColDil::SpoctiPocty(dily, p);
    // The missing 20 gives each part 10. No lets the first correction pass, then Yes on the second
    // gives up the whole group.
    platform::ScriptedResponder odpovedi({MessageButton::No, MessageButton::Yes});
    EXPECT_FALSE(TAbstractColDil::VyrovnejVymery(dily, 220, 0, p, false));
    EXPECT_EQ(odpovedi.asked().size(), 2);
    // The total is still 200, so the correction of the first part, already let through, is not
    // left behind either.
    EXPECT_EQ(a->vym + b->vym, 200);
}

TEST_F(Vyrovnani, BPEJUnitsOntoThePart)
{
    const struct
    {
        const char* nazev;
        QList<std::int32_t> vymery;
        std::int32_t dil;
        QList<std::int32_t> vysledek;
    } pripady[] = {
        {"shares", {60, 40}, 101, {61, 40}},
        {"one missing takes the rest", {60, 0}, 101, {60, 41}},
        {"two missing: nothing", {0, 0}, 101, {-1, -1}},
        {"largest takes the tie", {10, 51, 136, 58}, 258, {10, 52, 137, 59}},
        {"less than entered", {300, 200}, 495, {297, 198}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TDilParc* d = dil(QStringLiteral("10"), QStringLiteral("10/1"));
        d->vym = p.dil;
        for (const std::int32_t v : p.vymery) {
            TBPEJ b;
            b.Cislo = QStringLiteral("5.01.10");
            // An area of 0 counts as not entered: with 60 known out of 101, the other unit gets
            // 41. Two such units cannot be told apart, so nothing is worked out.
            b.Vym = v;
            // A value that balancing would not produce here, so that units VyrovnejBPEJ leaves
            // alone can be recognised afterwards.
            b.oprVym = -1;
            d->ColBPEJ.Pridej(b);
        }
        d->VyrovnejBPEJ();
        QList<std::int32_t> vysledek;
        for (const TBPEJ& b : d->ColBPEJ)
            vysledek << b.oprVym;
        EXPECT_EQ(vysledek, p.vysledek);
        doc->ColDilParc->Vymaz();
    }
}

TEST_F(Vyrovnani, OwnUnitEqualToTheParcelsIsInherited)
{
    TDilParc* d = dil(QStringLiteral("10"), QStringLiteral("10/1"));
    d->PuvParc->PridejDilBPEJ(QStringLiteral("5.01.10"), QStringLiteral("500"));
    d->KopirujBPEJ(*d->PuvParc, true);
    EXPECT_EQ(d->ColBPEJ.Count(), 0);
    EXPECT_EQ(d->BPEJCislo(0), QStringLiteral("5.01.10"));
    d->PuvParc->PridejDilBPEJ(QStringLiteral("5.01.11"), QStringLiteral("300"));
    d->KopirujBPEJ(*d->PuvParc, false);
    ASSERT_EQ(d->ColBPEJ.Count(), 2);
    EXPECT_EQ(d->ColBPEJ.Items(1).Cislo, QStringLiteral("5.01.11"));
    // The codes are copied without their areas: 300 on the parcel becomes 0 on the part.
    EXPECT_EQ(d->ColBPEJ.Items(1).Vym, 0);
}
