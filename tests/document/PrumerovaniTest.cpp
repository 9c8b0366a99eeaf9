/*
 * Puts two computed areas with their method and quality codes into a part and checks the working
 * area, codes and state that Prumeruj derives from them. A ScriptedResponder has to be alive
 * before the call, because it supplies the answer to a question and records what was asked.
 * Prumeruj returns true when the user refuses to continue. The closing tests cover PredVypoctem
 * and NulujStavNovParc, which put parcels into their starting state.
 */
#include "VypocetFixture.h"

using platform::MessageButton;
using platform::MessageIcon;

namespace {

// The rows below fill this by position, so a field moved here silently shifts the values of every
// row. The fields a, m and k with 1 or 2 are the area, method and quality code of one computation;
// ppc, pvym, pzpu and pkod describe the existing parcel.
struct PripadKN
{
    const char* nazev;
    double a1;
    std::uint8_t m1, k1;
    double a2;
    std::uint8_t m2, k2;
    // Prumeruj takes these two in the opposite order, jeCela first.
    bool dkm, jeCela;
    const char* ppc;
    std::int32_t pvym;
    std::uint8_t pzpu, pkod;
    // expected
    std::int32_t vym;
    std::uint8_t zpu, kod, stav;
    // Non-zero just for the small parts, where it is the first computation's own value and not the
    // mean: 0.3 and 0.4 average 0.35, yet 0.3 is expected.
    double desetiny;
};

void PrintTo(const PripadKN& p, std::ostream* os)
{
    *os << p.nazev;
}

// TestWithParam would bring in a second testing::Test base beside the one in DokumentTest, so only
// the parameter interface is added.
class PrumerDiluKN : public DokumentTest, public ::testing::WithParamInterface<PripadKN>
{};

} // namespace

TEST_P(PrumerDiluKN, WorkingAreaOutOfTwoComputations)
{
    const PripadKN& p = GetParam();
    platform::ScriptedResponder odpovedi;
    TDilParc* d = dil(QString::fromUtf8(p.ppc), QStringLiteral("40"), QStringLiteral("a"));
    d->PuvParc->Data.vym = p.pvym;
    d->PuvParc->Data.zpu = p.pzpu;
    d->PuvParc->Data.KodK = p.pkod;
    d->Data.vym1 = p.a1;
    d->Data.zpu107 = p.m1;
    d->Data.kodK1 = p.k1;
    d->Data.vym2 = p.a2;
    d->Data.zpu207 = p.m2;
    d->Data.kodK2 = p.k2;
    // A leftover correction, there to show that averaging clears it.
    d->oprava = 9;
    EXPECT_FALSE(d->Prumeruj(p.jeCela, p.dkm));
    EXPECT_EQ(d->vym, p.vym);
    EXPECT_EQ(d->zpu, p.zpu);
    EXPECT_EQ(d->kodK, p.kod);
    EXPECT_EQ(d->stav, p.stav);
    EXPECT_EQ(d->oprava, 0);
    EXPECT_DOUBLE_EQ(d->VymDesetiny, p.desetiny);
    // No row may ask, not even the one 101 m² away from its parcel: that comparison decides the
    // area silently.
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// Equal methods and codes give the rounded mean: 120.4 and 121.2 make 120.8, so 121. A missing
// first area gives 0, state 1 and the parcel's code, unless the map is digital; then the second
// area, 57, is used. For a whole parcel on a digital map, 499 becomes the parcel's 500 because
// they differ by 1, but stays 499 against 600. Code 7 turns method 2 into 0.
INSTANTIATE_TEST_SUITE_P(
    Prumerovani, PrumerDiluKN,
    ::testing::Values(
        PripadKN{"mean of two alike", 120.4, 2, 3, 121.2, 2, 3, false, false, "12", 0, 0, 3, 121, 2, 3, 0, 0},
        PripadKN{"more precise code wins", 100, 1, 3, 104, 1, 6, false, false, "12", 0, 0, 3, 100, 1, 3, 0,
                 0},
        PripadKN{"higher method wins", 100, 0, 3, 101, 2, 3, false, false, "12", 0, 0, 3, 101, 2, 3, 0, 0},
        PripadKN{"by subtraction", 0, 1, 3, 57, 1, 3, false, false, "12", 0, 0, 5, 0, 0, 5, 1, 0},
        PripadKN{"digital map takes the one", 0, 1, 3, 57, 1, 4, true, false, "12", 0, 0, 5, 57, 1, 4, 0, 0},
        PripadKN{"small part keeps decimals", 0.3, 2, 3, 0.4, 2, 3, false, false, "12", 0, 0, 3, 0, 2, 3, 0,
                 0.3},
        PripadKN{"small part rounds to 1", 0.4, 2, 3, 0.7, 2, 3, false, false, "12", 0, 0, 3, 1, 2, 3, 0,
                 0.4},
        PripadKN{"code 7 is graphical", 120, 2, 7, 120.4, 2, 7, false, false, "12", 0, 0, 3, 120, 0, 7, 0, 0},
        PripadKN{"whole parcel keeps its own", 499, 0, 8, 499.2, 0, 8, false, true, "12", 500, 0, 8, 499, 0,
                 8, 2, 0},
        PripadKN{"digital map takes the parcel's", 499, 0, 8, 0, 0, 8, true, true, "12", 500, 0, 8, 500, 0, 8,
                 2, 0},
        PripadKN{"beyond the limit stays", 499, 0, 8, 0, 0, 8, true, true, "12", 600, 0, 8, 499, 0, 8, 2, 0},
        PripadKN{"placeholder never", 499, 0, 8, 0, 0, 8, true, true, "1N", 500, 0, 8, 499, 0, 8, 0, 0},
        // Without an area of its own the whole parcel's part takes the parcel's.
        PripadKN{"whole without area", 0, 0, 3, 0, 0, 3, false, true, "12", 750, 2, 3, 750, 2, 3, 2, 0}),
    [](const ::testing::TestParamInfo<PripadKN>& i) { return "Pripad" + std::to_string(i.index); });

using Prumerovani = DokumentTest;

// Both methods are 2, so neither computation outranks the other and the difference of 10 is
// measured against a limit of 2. The mean of 105 is stored whichever answer is given; only the
// return value tells the caller to stop.
TEST_F(Prumerovani, TwoComputationsBeyondTheLimitAsk)
{
    TDilParc* d = dil(QStringLiteral("12"), QStringLiteral("12/1"), QStringLiteral("a"));
    d->Data.vym1 = 100;
    d->Data.vym2 = 110;
    d->Data.zpu107 = d->Data.zpu207 = 2;
    for (const MessageButton odpoved : {MessageButton::Yes, MessageButton::No}) {
        platform::ScriptedResponder odpovedi({odpoved});
        EXPECT_EQ(d->Prumeruj(false, false), odpoved == MessageButton::No);
        EXPECT_EQ(d->vym, 105);
        ASSERT_EQ(odpovedi.asked().size(), 1);
        const platform::Message& m = odpovedi.asked().front();
        EXPECT_EQ(m.caption, QStringLiteral("Varování"));
        EXPECT_EQ(m.icon, MessageIcon::Warning);
        EXPECT_EQ(m.buttons, MessageButton::Yes | MessageButton::No);
        EXPECT_EQ(m.text,
                  QStringLiteral("Překročena mezní odchylka pro dvojí výpočet výměr u dílu parcel KN "
                                 "DČíslo     NČíslo    NDíl\r 12       12/1     a\r\r"
                                 "deltaP =       10 m2 > uMP =        2 m2, \r\rPokračovat ve výpočtu?"));
    }
}

// In decimals the mean would be 100.5 and round to 101, but the stored numbers lie a hair lower,
// so 100 is right. The areas differ by 80.4, far over the 40 that code 8 allows at 100 m², hence
// the scripted Yes.
TEST_F(Prumerovani, MeanIsRoundedFromItsExactValue)
{
    TDilParc* d = dil(QStringLiteral("12"), QStringLiteral("12/1"));
    d->Data.vym1 = 60.3;
    d->Data.vym2 = 140.7;
    d->Data.kodK1 = d->Data.kodK2 = 8;
    platform::ScriptedResponder odpovedi({MessageButton::Yes});
    EXPECT_FALSE(d->Prumeruj(false, false));
    EXPECT_EQ(d->vym, 100);
    EXPECT_EQ(odpovedi.asked().size(), 1);
}

TEST_F(Prumerovani, ZEPartBeyondTheLimitAsks)
{
    // The KN part has to exist first so that the ZE part can link to it by its three labels.
    dil(QStringLiteral("12"), QStringLiteral("12/1"), QStringLiteral("a"));
    TDilPozParc* d =
        dilPoz(QStringLiteral("300"), QStringLiteral("12"), QStringLiteral("a"), QStringLiteral("12/1"));
    d->Data.vym1 = 100;
    d->Data.vym2 = 150;
    platform::ScriptedResponder odpovedi({MessageButton::No});
    // The limit follows from the mean: 2 × sqrt(125) + 20 is about 42.4, shown as 42, and the
    // difference is 50. The mean is kept even though the answer is No.
    EXPECT_TRUE(d->Prumeruj(false));
    EXPECT_EQ(d->vym, 125);
    EXPECT_EQ(d->kodK, 8);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().front().text,
              QStringLiteral("Překročena mezní odchylka pro dvojí výpočet výměr u dílu parcely PZE\r"
                             " DČíslo   NČíslo  NDíl PČíslo\r 12       12/1     a300\r\r"
                             "deltaP =       50 m2 > uMP =       42 m2, \r\rPokračovat ve výpočtu?"));
}

TEST_F(Prumerovani, ZEPartCases)
{
    // Here both areas count equally and the less precise code is taken, so 6 with 7 gives 7. With
    // one area missing, the other keeps its own code: 80 stays at 7 despite the 8 beside it. With
    // neither, the code comes from the ZE parcel, and a whole part also takes its area of 300.
    const struct
    {
        const char* nazev;
        std::int32_t a1, a2;
        std::uint8_t k1, k2;
        bool jeCela;
        // A value of 1 shows up in the expected state as 64.
        std::uint16_t prepinac;
        std::int32_t vymPoz;
        std::int32_t vym;
        std::uint8_t kod, stav;
    } pripady[] = {
        {"both, whole", 100, 104, 8, 8, true, 0, 300, 102, 8, 2},
        {"mean of an odd sum rounds up", 101, 100, 6, 7, false, 0, 300, 101, 7, 0},
        {"switched part", 100, 104, 7, 6, false, 1, 300, 102, 7, 64},
        {"one computation", 80, 0, 7, 8, false, 0, 300, 80, 7, 0},
        {"whole parcel's area", 0, 0, 8, 8, true, 0, 300, 300, 6, 2},
        {"nothing: by subtraction", 0, 0, 8, 8, false, 0, 300, 0, 6, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        platform::ScriptedResponder odpovedi;
        TDilPozParc* d = dilPoz(QStringLiteral("300"), QStringLiteral("12"), NemaParcela, NemaParcela);
        d->PozParc->Data.vym = p.vymPoz;
        d->PozParc->Data.kodK = 6;
        d->Data.vym1 = p.a1;
        d->Data.vym2 = p.a2;
        d->Data.kodK1 = p.k1;
        d->Data.kodK2 = p.k2;
        d->Data.Prepinac = p.prepinac;
        EXPECT_FALSE(d->Prumeruj(p.jeCela));
        EXPECT_EQ(d->vym, p.vym);
        EXPECT_EQ(d->kodK, p.kod);
        EXPECT_EQ(d->stav, p.stav);
        EXPECT_TRUE(odpovedi.asked().isEmpty());
        // Each case must start without the previous part.
        doc->ColDilPozParc->Vymaz();
    }
}

TEST_F(Prumerovani, QualityCodeMismatchOfAnExistingParcelAsks)
{
    for (const MessageButton odpoved : {MessageButton::Yes, MessageButton::No}) {
        TPuvParc* p = puv(QStringLiteral("17"), 100);
        p->Data.KodK = 5;
        p->Data.zpu = 2;
        p->Oprava = 4;
        p->IdxOprava = 2;
        platform::ScriptedResponder odpovedi({odpoved});
        p->PredVypoctem();
        // Method 2 does not go with code 5. Yes lowers it to 0 and No keeps it, while the
        // correction and its index are cleared either way.
        EXPECT_EQ(p->Data.zpu, odpoved == MessageButton::Yes ? 0 : 2);
        EXPECT_EQ(p->Oprava, 0);
        EXPECT_EQ(p->IdxOprava, 0);
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().front().caption, QStringLiteral("Varování"));
        EXPECT_EQ(
            odpovedi.asked().front().text,
            QStringLiteral("Nesoulad kódu kvality výměry (>0) a kódu kvality (>4) u nejméně přesně určeného "
                           "lomového bodu\ru dosavadní parcely č. 17\rOpravit kvalitu  výměry na 0?"));
        // Clearing the table lets the second pass create parcel 17 afresh, with its method back at
        // 2.
        doc->ColPuvParc->Vymaz();
    }
    // Code 3 is precise enough for method 2, so nothing is asked.
    platform::ScriptedResponder zadne;
    TPuvParc* p = puv(QStringLiteral("18"), 100);
    p->Data.KodK = 3;
    p->Data.zpu = 2;
    p->PredVypoctem();
    EXPECT_TRUE(zadne.asked().isEmpty());
}

// The working method depends on the quality code: 5 forces it to 0, while 4 lets the entered 2
// through. The second call can still yield 2 because the first one left Data.zpu07 untouched.
TEST_F(Prumerovani, NewParcelStartingState)
{
    TNovParc* n = nov(QStringLiteral("5"), 340);
    n->Data.zpu07 = 2;
    n->Data.kodK = 5;
    n->Stav = 128;
    n->IdxOprava = 3;
    n->NulujStavNovParc();
    EXPECT_EQ(n->VypZpu, 0);
    EXPECT_EQ(n->VypocVymera, 340);
    EXPECT_EQ(n->Stav, 0);
    EXPECT_EQ(n->IdxOprava, 0);
    n->Data.kodK = 4;
    n->NulujStavNovParc();
    EXPECT_EQ(n->VypZpu, 2);
}
