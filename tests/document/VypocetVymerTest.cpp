/*
 * Pins down how measured part areas are balanced onto the given area of an existing, new or ZE
 * parcel, or of a set of parts, down to table cells, footnotes and questions. Tests fill doc with
 * parcels and averaged parts, call its balancing methods, then compare part areas, rows of tab,
 * texts in ColUHDP and running sums. Questions are answered by a ScriptedResponder, which must
 * exist before the call that asks. PokracovatVypocet and the sums outlive a call, so loops over
 * cases reset those they check. Expected cells are keyed by columns counted from 1, while tab.Text
 * and radek(r)[i] count from 0.
 */
#include "VypocetFixture.h"

#include "document/IndexDilu.h"
#include "document/OpravneTexty.h"

#include <tuple>

using platform::MessageButton;
using platform::MessageIcon;

using VypocetVymer = VypocetTest;

namespace {

// Group number as column 1 shows it on a group's first part row. The leading space belongs to the
// compared text.
const QString Skupina1 = QStringLiteral(" 1");

} // namespace

// The difference is split in proportion to the part areas and rounded to whole m²: 1000 - (600 +
// 395) = 5, of which 600 * 5 / 995 = 3.02 gives +3 and 395 * 5 / 995 = 1.98 gives +2. The
// corrected parts, 603 and 397, again add up to exactly 1000.
TEST_F(VypocetVymer, ExistingParcelBalancedWithinTheLimit)
{
    TPuvParc* p = puvK(QStringLiteral("10"), 1000, 0, 8);
    dilA(QStringLiteral("10"), QStringLiteral("10/1"), {}, 600, 600.2, 0, 8);
    dilA(QStringLiteral("10"), QStringLiteral("10/2"), {}, 395, 395, 0, 8);
    nulujNove();
    // Scripted without answers, because a difference of 5 m² must not raise a question.
    platform::ScriptedResponder odpovedi;
    doc->VyrNaStarou(p, false);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    // Row 0 is there before anything is written and row 1 stays blank, so two parts and the sum
    // row make five rows, and the last row is RowCount() - 1.
    ASSERT_EQ(tab.RowCount(), 5) << vypis();
    EXPECT_EQ(radek(1), ocekavany({}));
    // Columns 7 and 9 hold the two determinations rounded to whole m² (600 and 600.2 both print as
    // 600), column 10 their average, column 11 the share of the difference and column 12 the
    // result.
    EXPECT_EQ(radek(2), ocekavany({{1, Skupina1},
                                   {2, "10"},
                                   {3, "1000"},
                                   {4, "7"},
                                   {5, "10/1"},
                                   {6, " 0"},
                                   {7, "600"},
                                   {8, " 0"},
                                   {9, "600"},
                                   {10, "600"},
                                   {11, "+3"},
                                   {12, "603"}}));
    EXPECT_EQ(opt(2, 12).Typ, TTypSloupce::typVymeraNov);
    // Columns 1 to 3 are filled only on the group's first part row, so the second part starts at
    // column 4.
    EXPECT_EQ(radek(3), ocekavany({{4, "7"},
                                   {5, "10/2"},
                                   {6, " 0"},
                                   {7, "395"},
                                   {8, " 0"},
                                   {9, "395"},
                                   {10, "395"},
                                   {11, "+2"},
                                   {12, "397"}}));
    // The underline across the last part row separates the parts from the sum row below it.
    EXPECT_EQ(podtrzene(3), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(radek(4), ocekavany({{3, "1000"}, {10, "995"}, {11, "+5"}, {12, "1000"}}));
    EXPECT_TRUE(zlute(4).isEmpty());
    EXPECT_EQ(SoucetPuvVym, 1000);
    EXPECT_EQ(SoucetNovVym, 1000);
    // The new parcel 10/1 takes over the balanced 603, not the measured 600.
    EXPECT_EQ(doc->ColNovParc->Radek(0)->VypocVymera, 603);
    // The whole difference went into the parts, so the parcel itself carries no correction.
    EXPECT_EQ(p->Oprava, 0);
}

TEST_F(VypocetVymer, GroupBeyondItsLimit)
{
    // 1000 m² of code 8 with 600 and 200: uMP = 2 * 83 = 166 < 200.
    const QString dotazSkupiny =
        QStringLiteral("Překročena hodnota mezní odchylky\ruzávěru skupiny (parcela č.10)\r\r"
                       "uMP =   166 m2\rdeltaP =   200 m2\r\rPokračovat ve výpočtu?");
    const QString oprava =
        QStringLiteral("Změna výměry -200 m2 podle §37odst.(1) katastrální vyhlášky u parcely č.10");
    // The answers pick one of three outcomes. No to the first question stops everything. Yes to
    // the second corrects the parcel and leaves the parts alone. No to the second brings a third
    // question, where Yes still corrects the parcel and No balances the parts: 600 * 200 / 800 =
    // 150 and 200 * 200 / 800 = 50, giving 750 and 250.
    const struct
    {
        const char* nazev;
        QList<MessageButton> odpovedi;
        int dotazu;
        bool pokracovat;
        QList<std::int32_t> vymery;
        std::int32_t opravaParcely;
        QStringList soucet; // columns 10, 11, 12 of the sum row
    } pripady[] = {
        {"No stops", {MessageButton::No}, 1, false, {600, 200}, 0, {}},
        {"correct the parcel",
         {MessageButton::Yes, MessageButton::Yes},
         2,
         true,
         {600, 200},
         -200,
         {"800", "", "800"}},
        {"balancing refused",
         {MessageButton::Yes, MessageButton::No, MessageButton::Yes},
         3,
         true,
         {600, 200},
         -200,
         {"800", "", "800"}},
        {"balanced",
         {MessageButton::Yes, MessageButton::No, MessageButton::No},
         3,
         true,
         {750, 250},
         0,
         {"800", "+200", "1000"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Each case starts from an empty document, table and footnote list, and with
        // PokracovatVypocet true again, since the first case leaves it false. Without the new
        // ColUHDP, the later cases could not expect a single footnote numbered 1.
        doc->Cisti();
        tab.Cisti();
        doc->ColUHDP = std::make_unique<TColUHDP>();
        PokracovatVypocet = true;
        TPuvParc* p = puvK(QStringLiteral("10"), 1000, 0, 8);
        TDilParc* a = dilA(QStringLiteral("10"), QStringLiteral("10/1"), {}, 600, 600, 0, 8);
        TDilParc* b = dilA(QStringLiteral("10"), QStringLiteral("10/2"), {}, 200, 200, 0, 8);
        nulujNove();
        platform::ScriptedResponder odpovedi(c.odpovedi);
        doc->VyrNaStarou(p, false);
        // Must be an ASSERT: the lines below index into asked(), which would be out of range if
        // fewer questions had come.
        ASSERT_EQ(odpovedi.asked().size(), c.dotazu);
        EXPECT_EQ(odpovedi.asked().front().text, dotazSkupiny);
        EXPECT_EQ(PokracovatVypocet, c.pokracovat);
        EXPECT_EQ(QList<std::int32_t>({a->vym, b->vym}), c.vymery);
        EXPECT_EQ(p->Oprava, c.opravaParcely);
        // After a No only row 0 exists, so the sum row and footnote checks below have nothing to
        // read.
        if (!c.pokracovat) {
            EXPECT_EQ(tab.RowCount(), 1) << "nothing written";
            continue;
        }
        if (c.dotazu >= 2) {
            EXPECT_EQ(odpovedi.asked()[1].caption, QStringLiteral("Dotaz"));
        }
        const int s = tab.RowCount() - 1;
        // Text counts columns from 0, so 9, 10 and 11 are the columns 10, 11 and 12 of the case
        // table.
        EXPECT_EQ(QStringList({tab.Text(9, s), tab.Text(10, s), tab.Text(11, s)}), c.soucet);
        if (c.opravaParcely != 0) {
            ASSERT_EQ(doc->ColUHDP->Count(), 1);
            EXPECT_EQ(doc->ColUHDP->Items(0).Text, oprava);
            // IdxOprava is the printed footnote number, counted from 1, so number 1 refers to
            // Items(0).
            EXPECT_EQ(p->IdxOprava, 1);
            // Row 3 is the row of the second part. Its columns 2 and 3 are free, so the footnote
            // mark and the correction go there, below the parcel number and area of row 2.
            EXPECT_EQ(tab.Text(1, 3), QStringLiteral("*1)"));
            EXPECT_EQ(tab.Text(2, 3), QStringLiteral("(-200)"));
        } else {
            // Parts were balanced by more than the limit allows, so the +200 in the sum row is
            // highlighted. Within the limit nothing in that row is yellow.
            EXPECT_EQ(zlute(s), QList<int>({11}));
        }
    }
}

// A parcel that passes whole into one new parcel has no parts to share a difference, so the
// parcel's own area is corrected: 498 - 500 = -2. With one part row there is no second row to hold
// the footnote mark, so a row is added for it, and no sum row follows.
TEST_F(VypocetVymer, WholeParcelOfAnotherAreaIsCorrectedInARowOfItsOwn)
{
    // TypOpr changes only how the correction is printed: 0 shows the difference (-2), 1 shows the
    // new area (498) and strikes out the old 500. Oprava is -2 and the footnote text is the same
    // in both cases.
    for (const int typOpr : {0, 1}) {
        SCOPED_TRACE(typOpr);
        doc->Cisti();
        tab.Cisti();
        doc->ColUHDP = std::make_unique<TColUHDP>();
        ParametryVysledku().Vyp.TypOpr = typOpr;
        TPuvParc* p = puvK(QStringLiteral("20"), 500, 0, 8);
        TDilParc* d = dil(QStringLiteral("20"), QStringLiteral("20"));
        d->Data.vym1 = 498;
        // The average of 498 and 498.3 is 498.15, which rounds to 498.
        d->Data.vym2 = 498.3;
        d->Data.zpu107 = d->Data.zpu207 = 2;
        EXPECT_FALSE(d->Prumeruj(true, false));
        EXPECT_EQ(d->stav, 2);
        nulujNove();
        platform::ScriptedResponder odpovedi;
        doc->VyrNaStarou(p, false);
        EXPECT_TRUE(odpovedi.asked().isEmpty());
        ASSERT_EQ(tab.RowCount(), 4) << vypis();
        EXPECT_EQ(radek(2), ocekavany({{1, Skupina1},
                                       {2, "20"},
                                       {3, "500"},
                                       {4, "7"},
                                       {5, "20"},
                                       {6, " 2"},
                                       {7, "498"},
                                       {8, " 2"},
                                       {9, "498"},
                                       {10, "498"},
                                       {12, "498"}}));
        EXPECT_EQ(radek(3), ocekavany({{2, "*1)"}, {3, typOpr == 0 ? "(-2)" : "(498)"}}));
        EXPECT_EQ(opt(2, 3).Skrtnout, typOpr == 1);
        // The part keeps the state it had after averaging, because its area is not balanced. Parts
        // balanced onto a new parcel end in state 4 instead.
        EXPECT_EQ(d->stav, 2);
        EXPECT_EQ(p->Oprava, -2);
        ASSERT_EQ(doc->ColUHDP->Count(), 1);
        EXPECT_EQ(doc->ColUHDP->Items(0).Text,
                  QStringLiteral("Změna výměry -2 m2 podle §37odst.(1) katastrální vyhlášky u parcely č.20"));
        EXPECT_EQ(doc->ColUHDP->Items(0).Druh, TDruhPoznamky::Vypocet);
    }
}

// Footnotes are shared by text. The generated sentences for 21 and 22 name the parcel and the
// difference, so they get numbers 1 and 2. Parcels 23 and 24 carry the same text of their own and
// share number 3, although their corrections are +1 and -1.
TEST_F(VypocetVymer, FootnotesAreNumberedOnceEach)
{
    const QString vlastni = QStringLiteral("Oprava podle obnovy operátu");
    const struct
    {
        const char* pc;
        std::int32_t vym;
        double dil;
        bool vlastniText;
        int poznamka;
    } parcely[] = {{"21", 500, 498, false, 1},
                   {"22", 400, 397, false, 2},
                   {"23", 300, 301, true, 3},
                   {"24", 200, 199, true, 3}};
    QList<TPuvParc*> p;
    for (const auto& c : parcely) {
        TPuvParc* r = puvK(QString::fromUtf8(c.pc), c.vym, 0, 8);
        if (c.vlastniText) {
            // With TypOprTXT set to 1, MujOprTxt is used word for word in place of the generated
            // sentence.
            r->Data.TypOprTXT = 1;
            r->Data.MujOprTxt = vlastni;
        }
        // The prefix 9 gives each parcel a different new parcel (921, 922 and so on), so each has
        // a single part and its difference must end up in a footnote.
        TDilParc* d = dil(r->Data.pc, QStringLiteral("9") + r->Data.pc.str());
        d->Data.vym1 = d->Data.vym2 = c.dil;
        d->Data.zpu107 = d->Data.zpu207 = 2;
        d->Prumeruj(true, false);
        p << r;
    }
    nulujNove();
    // Numbers are given out in the order of these calls, which is why the expected numbers follow
    // the order of the table above.
    for (TPuvParc* r : p)
        doc->VyrNaStarou(r, false);
    ASSERT_EQ(doc->ColUHDP->Count(), 3);
    for (qsizetype i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i]->IdxOprava, parcely[i].poznamka) << parcely[i].pc;
        // Looks for the printed mark in column 2 as well, since the number must show in the table
        // and not only in IdxOprava.
        EXPECT_GE(najdi(2, QStringLiteral("*%1)").arg(parcely[i].poznamka)), 0);
    }
    EXPECT_EQ(doc->ColUHDP->Items(1).Text,
              QStringLiteral("Změna výměry -3 m2 podle §37odst.(1) katastrální vyhlášky u parcely č.22"));
    EXPECT_EQ(doc->ColUHDP->Items(2).Text, vlastni);

    // A ZE parcel with the same text shares the footnote, which then belongs to both listings.
    TPozParc* z = poz(QStringLiteral("100"));
    z->Data.vym = 250;
    z->Data.TypOprTXT = 1;
    z->Data.MujOprTxt = vlastni;
    z->Data.Prepinac = 1;
    // The part has 240 against the parcel's 250, so there is a difference that needs a footnote.
    dilPozA(QStringLiteral("100"), QStringLiteral("21"), NemaParcela, NemaParcela, {}, 240);
    doc->ColPozParc->UrciPrevahu();
    doc->VyrovnejDilPozNaPoz(z);
    EXPECT_EQ(z->IdxOprava, 3);
    // The count stays at 3: the existing note is reused and only its Druh is widened.
    EXPECT_EQ(doc->ColUHDP->Count(), 3);
    EXPECT_EQ(doc->ColUHDP->Items(2).Druh, TDruhPoznamky::Oba);
}

// Here the parts keep their areas: 600 and 397 stay as they are, column 11 of a part row is empty,
// and the whole difference is put into a footnote on the sum row. The size of the difference picks
// the wording: +3 gets the general sentence, +1 the one about rounding.
TEST_F(VypocetVymer, NumericNewParcelWithDigitsBalancing)
{
    const struct
    {
        double vym1, vym2;
        const char* soucet;
        const char* rozdil;
        const char* text;
    } pripady[] = {
        {397.1, 397.3, "997", "+3",
         "Rozdíl +3 m2 (bod 14.7 přílohy katastrální vyhlášky) u dílů nové parcely č. 30"},
        {399.1, 399.3, "999", "+1",
         "Rozdíl +1 m2 vzniklý zaokrouhlením výměr (bod 14.7b přílohy katastrální vyhlášky) u dílů nové "
         "parcely č. 30"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.soucet);
        doc->Cisti();
        tab.Cisti();
        doc->ColUHDP = std::make_unique<TColUHDP>();
        // The sum is checked in each case against the 1000 of a single parcel, so it has to start
        // again from zero.
        SoucetNovVym = 0;
        TNovParc* n = nov(QStringLiteral("30"), 1000);
        n->Data.zpu07 = 2;
        TDilParc* a =
            dilA(QStringLiteral("31"), QStringLiteral("30"), QStringLiteral("a"), 600.2, 600.4, 2, 3);
        TDilParc* b =
            dilA(QStringLiteral("32"), QStringLiteral("30"), QStringLiteral("b"), c.vym1, c.vym2, 2, 3);
        nulujNove();
        doc->VyrNaNovou(n, true, false);
        ASSERT_EQ(tab.RowCount(), 6) << vypis();
        EXPECT_EQ(radek(2), ocekavany({{1, "Vyrovnání dílů"}}));
        EXPECT_EQ(radek(3), ocekavany({{1, "do"},
                                       {2, "skupiny"},
                                       {3, "č. 1"},
                                       {4, "7"},
                                       {5, "31"},
                                       {6, " 2"},
                                       {7, "600"},
                                       {8, " 2"},
                                       {9, "600"},
                                       {10, "600"},
                                       {12, "600"},
                                       {13, "a "}}));
        EXPECT_EQ(radek(4)[2], QStringLiteral("č. 2"));
        // The underline starts at column 4, unlike the listing of an existing parcel, because
        // columns 1 to 3 hold the words that lead to the part's group.
        EXPECT_EQ(podtrzene(4), QList<int>({4, 5, 6, 7, 8, 9, 10, 11, 12}));
        EXPECT_EQ(radek(5), ocekavany({{2, "*1)"},
                                       {5, "30"},
                                       {6, " 2"},
                                       {7, "1000"},
                                       {10, QString::fromUtf8(c.soucet)},
                                       {11, QString::fromUtf8(c.rozdil)},
                                       {12, "1000"}}));
        EXPECT_EQ(opt(5, 12).Typ, TTypSloupce::typVymeraNov);
        ASSERT_EQ(doc->ColUHDP->Count(), 1);
        EXPECT_EQ(doc->ColUHDP->Items(0).Text, QString::fromUtf8(c.text));
        EXPECT_EQ(n->IdxOprava, 1);
        EXPECT_EQ(n->Stav, 4);
        EXPECT_EQ(a->stav, 4);
        EXPECT_EQ(b->stav, 4);
        // The parcel's own 1000 is added, not the 997 or 999 its parts make together.
        EXPECT_EQ(SoucetNovVym, 1000);
    }
}

// Two nearly equal parts show that shares are rounded one by one: 600 - 597 = 3, of which 298 * 3
// / 597 = 1.497 gives +1 and 299 * 3 / 597 = 1.503 gives +2.
TEST_F(VypocetVymer, GraphicalPartsBalancedOntoANewParcelShowTheirSumBeforeBalancing)
{
    TNovParc* n = nov(QStringLiteral("600"), 600);
    n->Data.zpu07 = 2;
    TDilParc* a = dilA(QStringLiteral("298"), QStringLiteral("600"), QStringLiteral("a"), 298, 298, 0, 8);
    TDilParc* b = dilA(QStringLiteral("299"), QStringLiteral("600"), QStringLiteral("b"), 299, 299, 0, 8);
    nulujNove();
    platform::ScriptedResponder odpovedi;
    doc->VyrNaNovou(n, false, false);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_EQ(a->vym, 299);
    EXPECT_EQ(b->vym, 301);
    ASSERT_EQ(tab.RowCount(), 6) << vypis();
    EXPECT_EQ(radek(2), ocekavany({{1, "Vyrovnání dílů číselně určené výměry"}}));
    // Each part and the group: the area before the correction, the correction, the result.
    for (const auto& [r, pred, oprava, po] :
         {std::tuple{3, "298", "+1", "299"}, std::tuple{4, "299", "+2", "301"}}) {
        SCOPED_TRACE(r);
        // Indexes 9, 10 and 11 are the table columns 10, 11 and 12.
        EXPECT_EQ(radek(r)[9], QString::fromUtf8(pred));
        EXPECT_EQ(radek(r)[10], QString::fromUtf8(oprava));
        EXPECT_EQ(radek(r)[11], QString::fromUtf8(po));
    }
    EXPECT_EQ(radek(5), ocekavany({{5, "600"}, {6, " 2"}, {7, "600"}, {10, "597"}, {11, "+3"}, {12, "600"}}));
    // Once the parts have absorbed the difference there is nothing left to explain, so no footnote
    // is made.
    EXPECT_EQ(doc->ColUHDP->Count(), 0);
    EXPECT_EQ(SoucetNovVym, 600);
}

// A set is balanced by the same method as a new parcel, with the last argument true. 800 - 797 = 3
// splits into 500 * 3 / 797 = 1.88, so +2, and 297 * 3 / 797 = 1.12, so +1.
TEST_F(VypocetVymer, SetOfPartsBalancedOntoItsArea)
{
    TSouParc* s = sou(QStringLiteral("S1"));
    s->Data.vym = 800;
    const auto cast = [this](const char* ppc, const char* npd, double vym) {
        TDilParc* d =
            dil(QString::fromUtf8(ppc), QStringLiteral("36"), QString::fromUtf8(npd), QStringLiteral("S1"));
        d->Data.vym1 = d->Data.vym2 = vym;
        d->Data.kodK1 = d->Data.kodK2 = 8;
        EXPECT_FALSE(d->Prumeruj(false, false));
        return d;
    };
    TDilParc* a = cast("37", "a", 500);
    TDilParc* b = cast("38", "b", 297);
    nulujNove();
    doc->VyrNaNovou(s, false, true);
    EXPECT_EQ(a->vym, 502);
    EXPECT_EQ(b->vym, 298);
    ASSERT_EQ(tab.RowCount(), 6) << vypis();
    EXPECT_EQ(radek(2), ocekavany({{1, "Vyrovnání uceleného souboru dílů (parcel)"}}));
    EXPECT_EQ(radek(3), ocekavany({{1, "do"},
                                   {2, "skupiny"},
                                   {3, "č. 1"},
                                   {4, "7"},
                                   {5, "36"},
                                   {6, " 0"},
                                   {7, "500"},
                                   {8, " 0"},
                                   {9, "500"},
                                   {10, "500"},
                                   {11, "+2"},
                                   {12, "502"},
                                   {13, "díl \"a\" do"}}));
    EXPECT_EQ(
        radek(5),
        ocekavany(
            {{3, "Soubor č:"}, {5, "S1"}, {6, " 2"}, {7, "800"}, {10, "797"}, {11, "+3"}, {12, "800"}}));
    // The area of a set is not that of a new parcel, so its result is not marked as one and
    // SoucetNovVym stays at 0. Counting it would mix sets into the total of new parcels.
    EXPECT_NE(opt(5, 12).Typ, TTypSloupce::typVymeraNov);
    EXPECT_EQ(SoucetNovVym, 0);
    EXPECT_EQ(a->stav, 4);
    // The part entered with quality 0 (column 6 above) and takes over the 2 of the set it was
    // balanced onto.
    EXPECT_EQ(a->zpu, 2);
}

// One placeholder stands for several merged parcels. In the table it is replaced by them: the part
// row carries the first one and each further one follows in a row with only its number and area.
TEST_F(VypocetVymer, PlaceholderListsItsMergedParcels)
{
    TPuvParc* nx = doc->ColNxParc->Radek(0);
    for (const auto& [pc, vym] : {std::pair{"10", 300}, std::pair{"11", 200}}) {
        TPuvParc* e = puv(QString::fromUtf8(pc), vym);
        e->NxParc = nx;
        // The member parcel moves from ColPuvParc to ColN1PuvParc and stays tied to its
        // placeholder through NxParc, so it is no longer listed as an existing parcel in its own
        // right.
        doc->ColPuvParc->Extract(e);
        doc->ColN1PuvParc->Append(e);
    }
    // Equals the members' total, 300 + 200. The part averages (499.8 + 500.2) / 2 = 500, so no
    // correction or footnote row gets in among the listed parcels.
    nx->Data.vym = 500;
    nx->Data.zpu = 2;
    nx->Data.KodK = 3;
    // The placeholder sits among the existing parcels only while it is balanced. It comes from
    // ColNxParc and is taken out again right after the call, so it does not stay listed in both.
    doc->ColPuvParc->Append(nx);
    TDilParc* d = dil(QStringLiteral("1N"), QStringLiteral("40"));
    d->Data.vym1 = 499.8;
    d->Data.vym2 = 500.2;
    d->Data.zpu107 = d->Data.zpu207 = 2;
    d->Prumeruj(true, false);
    nulujNove();
    platform::ScriptedResponder odpovedi;
    doc->VyrNaStarou(nx, false);
    doc->ColPuvParc->Extract(nx);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    ASSERT_EQ(tab.RowCount(), 4) << vypis();
    EXPECT_EQ(radek(2), ocekavany({{1, Skupina1},
                                   {2, "10"},
                                   {3, "300"},
                                   {4, "7"},
                                   {5, "40"},
                                   {6, " 2"},
                                   {7, "500"},
                                   {8, " 2"},
                                   {9, "500"},
                                   {10, "500"},
                                   {12, "500"}}));
    EXPECT_EQ(radek(3), ocekavany({{2, "11"}, {3, "200"}}));
}

TEST_F(VypocetVymer, QuestionsOfAnExistingParcel)
{
    // Without parts.
    TPuvParc* p = puvK(QStringLiteral("50"), 100, 0, 8);
    // A parcel with no parts raises a warning, and the answer alone decides whether the
    // calculation goes on. Each pass has its own responder, so asked() counts the questions of one
    // call.
    for (const MessageButton odpoved : {MessageButton::Yes, MessageButton::No}) {
        platform::ScriptedResponder odpovedi({odpoved});
        PokracovatVypocet = true;
        doc->VyrNaStarou(p, false);
        EXPECT_EQ(PokracovatVypocet, odpoved == MessageButton::Yes);
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().front().caption, QStringLiteral("Varování"));
        EXPECT_EQ(odpovedi.asked().front().text,
                  QStringLiteral("Z dosavadní parcely č. 50 nevznikají žádné nové parcely!!!\r"
                                 "Pokračovat ve výpočtu?"));
    }
    {
        // With VBremeno set, having no parts is accepted silently: no question is asked and
        // PokracovatVypocet stays true.
        p->Data.VBremeno = 1;
        platform::ScriptedResponder odpovedi;
        PokracovatVypocet = true;
        doc->VyrNaStarou(p, false);
        EXPECT_TRUE(odpovedi.asked().isEmpty());
        EXPECT_TRUE(PokracovatVypocet);
    }
    // None of the three calls wrote a row or added the parcel's 100 m² to the sum, whatever the
    // answer was.
    EXPECT_EQ(tab.RowCount(), 1);
    EXPECT_EQ(SoucetPuvVym, 0);

    // A part by subtraction in the digital-map mode.
    TPuvParc* q = puvK(QStringLiteral("51"), 900, 0, 8);
    // An area of 0 marks the part whose size is found by subtraction.
    dilA(QStringLiteral("51"), QStringLiteral("51/1"), {}, 0, 0, 0, 8);
    dilA(QStringLiteral("51"), QStringLiteral("51/2"), {}, 400, 400, 0, 8);
    nulujNove();
    platform::ScriptedResponder odpovedi({MessageButton::No});
    PokracovatVypocet = true;
    // The second argument turns on the digital-map mode, in which a part by subtraction is
    // questioned before anything is written. With false, as in PartBySubtractionTakesTheRest, the
    // same kind of part passes without a question.
    doc->VyrNaStarou(q, true);
    EXPECT_FALSE(PokracovatVypocet);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().front().text,
              QStringLiteral("V digitální mapě nelze použít odpočet u dosavadní 51\rPokračovat ve výpočtu?"));
    EXPECT_EQ(tab.RowCount(), 1);
}

// The part entered with area 0 gets what the others leave: 900 - 400 - 350 = 150. The parts then
// match the parcel exactly, so column 11 of the sum row stays empty.
TEST_F(VypocetVymer, PartBySubtractionTakesTheRest)
{
    TPuvParc* p = puvK(QStringLiteral("51"), 900, 0, 8);
    TDilParc* a = dilA(QStringLiteral("51"), QStringLiteral("51/1"), {}, 0, 0, 0, 8);
    dilA(QStringLiteral("51"), QStringLiteral("51/2"), {}, 400, 400, 0, 8);
    dilA(QStringLiteral("51"), QStringLiteral("51/3"), {}, 350, 350, 0, 8);
    nulujNove();
    platform::ScriptedResponder odpovedi;
    doc->VyrNaStarou(p, false);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_EQ(a->vym, 150);
    // Column 7 names the method instead of a measured area. The computed 150 appears only in the
    // result column.
    EXPECT_EQ(tab.Text(6, 2), QStringLiteral("odpočtem"));
    EXPECT_EQ(tab.Text(11, 2), QStringLiteral("150"));
    const int s = tab.RowCount() - 1;
    EXPECT_EQ(radek(s), ocekavany({{3, "900"}, {10, "900"}, {12, "900"}}));
}

// Building works the other way round from balancing: the parcel takes the sum of its parts, 100 +
// 150 = 250, and the parts are not adjusted to the given 260.
TEST_F(VypocetVymer, NewParcelBuiltFromItsParts)
{
    TNovParc* n = nov(QStringLiteral("50"), 260);
    n->Data.zpu07 = 2;
    dilA(QStringLiteral("51"), QStringLiteral("50"), QStringLiteral("a"), 100.1, 100.3, 0, 8);
    dilA(QStringLiteral("52"), QStringLiteral("50"), {}, 150, 150, 0, 8);
    nulujNove();
    doc->SestavDilci(n, false);
    ASSERT_EQ(tab.RowCount(), 6) << vypis();
    EXPECT_EQ(radek(2), ocekavany({{7, "Sestavení parcely z dílů"}}));
    EXPECT_EQ(radek(3), ocekavany({{5, "51"}, {6, "díl \"a\" ze skupiny č.1"}, {12, "100"}}));
    EXPECT_EQ(radek(4), ocekavany({{5, "52"}, {6, "díl ze skupiny č.2"}, {12, "150"}}));
    EXPECT_EQ(podtrzene(4), QList<int>({4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // The given quality and area are printed in brackets, split over columns 6 and 7, next to the
    // computed 250.
    EXPECT_EQ(radek(5), ocekavany({{5, "50"}, {6, "(2"}, {7, "260)"}, {12, "250"}}));
    EXPECT_EQ(opt(5, 12).Typ, TTypSloupce::typVymeraNov);
    // The given 260 and the computed 250 differ, so both cells are highlighted.
    EXPECT_EQ(zlute(5), QList<int>({7, 12}));
    EXPECT_EQ(n->VypocVymera, 250);
    EXPECT_EQ(n->VypZpu, 0);
    // The total takes the computed area, in contrast to balancing, which adds the given one.
    EXPECT_EQ(SoucetNovVym, 250);

    // Balanced parcels and parcels of one part are not built again.
    const int radku = tab.RowCount();
    // State 4 is what balancing leaves on a parcel. Building such a parcel again would list it,
    // and add it to the total, a second time.
    n->Stav = 4;
    doc->SestavDilci(n, false);
    dilA(QStringLiteral("53"), QStringLiteral("55"), {}, 10, 10, 0, 8);
    // Index 1 is parcel 55, which came into being with its part, after parcel 50 at index 0.
    doc->SestavDilci(doc->ColNovParc->Radek(1), false);
    EXPECT_EQ(tab.RowCount(), radku);
}

// A lone ZE part simply takes the parcel's area, while several parts share the difference: 500 -
// 498 = 2, where 300 * 2 / 498 = 1.20 and 198 * 2 / 498 = 0.80 both round to +1.
TEST_F(VypocetVymer, ZEPartsBalancedOntoANewParcel)
{
    TNovParc* n = nov(QStringLiteral("60"), 500);
    n->Data.zpu07 = 2;
    TNovParc* m = nov(QStringLiteral("61"), 120);
    TDilPozParc* x =
        dilPozA(QStringLiteral("700"), NemaParcela, {}, QStringLiteral("60"), QStringLiteral("x"), 300);
    TDilPozParc* y =
        dilPozA(QStringLiteral("701"), NemaParcela, {}, QStringLiteral("60"), QStringLiteral("y"), 198);
    TDilPozParc* z =
        dilPozA(QStringLiteral("702"), NemaParcela, {}, QStringLiteral("61"), QStringLiteral("z"), 100);
    nulujNove();
    doc->ColPozParc->UrciPrevahu();
    platform::ScriptedResponder odpovedi;
    doc->VyrovnejPozNaNoveDily(m);
    // The part goes from 100 to 120 without a question or a table row, and state 32 tells it apart
    // from parts balanced in a group.
    EXPECT_EQ(z->vym, 120);
    EXPECT_EQ(z->stav, 32);
    EXPECT_EQ(tab.RowCount(), 1);

    doc->VyrovnejPozNaNoveDily(n);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    ASSERT_EQ(tab.RowCount(), 5) << vypis();
    // The heading stands in row 1 directly, with no blank row before it as in the listings of
    // VyrNaNovou.
    EXPECT_EQ(radek(1), ocekavany({{1, "Vyrovnání dílů na výměru parcely KN"}}));
    EXPECT_EQ(radek(2), ocekavany({{1, "do"},
                                   {2, "skupiny"},
                                   {3, "č. 1"},
                                   {4, "3"},
                                   {5, "(700)"},
                                   {6, " 0"},
                                   {7, "300"},
                                   {10, "300"},
                                   {11, "+1"},
                                   {12, "301"},
                                   {13, "díl \"x\" do"}}));
    EXPECT_EQ(radek(3)[2], QStringLiteral("č. 2"));
    EXPECT_EQ(radek(4), ocekavany({{5, "60"}, {6, "2"}, {7, "500"}, {10, "498"}, {11, "+2"}, {12, "500"}}));
    EXPECT_EQ(x->vym, 301);
    EXPECT_EQ(y->vym, 199);
    EXPECT_EQ(x->stav, 4);
    EXPECT_EQ(x->zpu, 2);
    // Only parcel 60 is counted; the 120 m² given to the lone part of parcel 61 are not in the
    // total.
    EXPECT_EQ(SoucetNovVym, 500);
}

// The split is the same as for an existing parcel, 603 and 397 out of 600 and 395. A ZE part has
// one determination only, so columns 8 and 9 stay empty, and ZE numbers are printed in brackets.
TEST_F(VypocetVymer, ZEParcelBalancedOntoItsArea)
{
    TPozParc* z = poz(QStringLiteral("100"));
    z->Data.vym = 1000;
    dilPozA(QStringLiteral("100"), QStringLiteral("9"), NemaParcela, NemaParcela, QStringLiteral("a"), 600);
    dilPozA(QStringLiteral("100"), QStringLiteral("9"), NemaParcela, NemaParcela, QStringLiteral("b"), 395);
    doc->ColPozParc->UrciPrevahu();
    platform::ScriptedResponder odpovedi;
    doc->VyrovnejDilPozNaPoz(z);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    ASSERT_EQ(tab.RowCount(), 5) << vypis();
    EXPECT_EQ(radek(2), ocekavany({{1, Skupina1},
                                   {2, "(100)"},
                                   {3, "1000"},
                                   {4, "3"},
                                   {5, "(100)"},
                                   {6, " 0"},
                                   {7, "600"},
                                   {10, "600"},
                                   {11, "+3"},
                                   {12, "603"}}));
    EXPECT_EQ(opt(2, 12).Typ, TTypSloupce::typVymeraNov);
    EXPECT_EQ(radek(4), ocekavany({{3, "1000"}, {10, "995"}, {11, "+5"}, {12, "1000"}}));
    EXPECT_EQ(SoucetPuvVym, 1000);
    EXPECT_EQ(SoucetNovVym, 1000);
    EXPECT_DOUBLE_EQ(doc->OdchylkyPK09.k1, 2);
}

TEST_F(VypocetVymer, ZEParcelWithoutAreaLeavesTheSumAlone)
{
    TPozParc* z = poz(QStringLiteral("100"));
    dilPozA(QStringLiteral("100"), QStringLiteral("9"), NemaParcela, NemaParcela, {}, 600);
    // A starting value other than zero shows that the call neither adds to the sum nor clears it.
    SoucetPuvVym = 250;
    doc->VyrovnejDilPozNaPoz(z);
    // The missing area is reported through this flag rather than by a question or a row.
    EXPECT_TRUE(NulovaVymeraPoz);
    EXPECT_EQ(SoucetPuvVym, 250);
    EXPECT_EQ(tab.RowCount(), 1);
}

// Both parcels are 200 m² off against a limit of 166, so each would ask. The No to parcel 101 has
// to keep the second call from asking or writing anything.
TEST_F(VypocetVymer, NoInTheZEBalancingStopsTheRestOfIt)
{
    QList<TPozParc*> parcely;
    for (const char* pc : {"101", "102"}) {
        TPozParc* z = poz(QString::fromUtf8(pc));
        z->Data.vym = 1000;
        dilPozA(z->Data.pc, QStringLiteral("9"), NemaParcela, NemaParcela, QStringLiteral("a"), 600);
        dilPozA(z->Data.pc, QStringLiteral("9"), NemaParcela, NemaParcela, QStringLiteral("b"), 200);
        parcely << z;
    }
    // Built after the last part has been added, and in scope for both balancing calls below.
    const TIndexDilu index(*doc);
    platform::ScriptedResponder odpovedi({MessageButton::No});
    for (TPozParc* z : parcely)
        doc->VyrovnejDilPozNaPoz(z);
    EXPECT_FALSE(PokracovatVypocet);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().front().text,
              QStringLiteral("Překročena hodnota mezní odchylky\ruzávěru skupiny (parcela č.101)\r\r"
                             "uMP =   166 m2\rdeltaP =   200 m2\r\rPokračovat ve výpočtu?"));
    EXPECT_EQ(tab.RowCount(), 1);
    // The first parcel's area is added before its question is asked, so it stays in the sum
    // despite the No. The second parcel adds nothing.
    EXPECT_EQ(SoucetPuvVym, 1000);
}

// Yes at the limit question does not force the balancing here. An error message follows, which
// takes the second scripted answer, and the parts keep their areas.
TEST_F(VypocetVymer, BalancingOntoANewParcelBeyondTheLimitIsReported)
{
    TNovParc* n = nov(QStringLiteral("30"), 1000);
    n->Data.zpu07 = 2;
    TDilParc* a = dilA(QStringLiteral("31"), QStringLiteral("30"), QStringLiteral("a"), 600, 600, 0, 8);
    dilA(QStringLiteral("32"), QStringLiteral("30"), QStringLiteral("b"), 200, 200, 0, 8);
    nulujNove();
    platform::ScriptedResponder odpovedi({MessageButton::Yes, MessageButton::Ok});
    doc->VyrNaNovou(n, false, false);
    ASSERT_EQ(odpovedi.asked().size(), 2);
    const platform::Message& m = odpovedi.asked().back();
    EXPECT_EQ(m.caption, QStringLiteral("Chyba"));
    EXPECT_EQ(m.icon, MessageIcon::Error);
    EXPECT_EQ(m.text, QStringLiteral("Překročení odchylky u vyrovnávaného dílu na novou parcelu p.č.30"));
    // The group stays as averaged; the table shows the difference.
    EXPECT_EQ(a->vym, 600);
    EXPECT_EQ(radek(1), ocekavany({}));
    EXPECT_EQ(radek(2), ocekavany({{1, "Vyrovnání dílů číselně určené výměry"}}));
    const int s = tab.RowCount() - 1;
    EXPECT_EQ(tab.Text(9, s), QStringLiteral("800"));
    // The sum row still shows what is missing, 1000 - 800 = +200, though no part has received a
    // share of it.
    EXPECT_EQ(tab.Text(10, s), QStringLiteral("+200"));
}

// Both parts come out of averaging in state 64 and are not adjusted. The table still shows the
// missing 500 - 400 = +100 and closes with a row saying that balancing is impossible; no question
// is asked.
TEST_F(VypocetVymer, ZEPartsThatCannotBeBalancedOntoANewParcel)
{
    TNovParc* n = nov(QStringLiteral("60"), 500);
    n->Data.zpu07 = 2;
    for (const char* pc : {"700", "701"}) {
        TDilPozParc* d = dilPoz(QString::fromUtf8(pc), NemaParcela, {}, QStringLiteral("60"));
        d->Data.vym1 = 200;
        d->Data.Prepinac = 1;
        EXPECT_FALSE(d->Prumeruj(false));
        EXPECT_EQ(d->stav, 64);
    }
    nulujNove();
    doc->ColPozParc->UrciPrevahu();
    platform::ScriptedResponder odpovedi;
    doc->VyrovnejPozNaNoveDily(n);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    const int s = tab.RowCount() - 1;
    EXPECT_EQ(radek(s), ocekavany({{10, "!!! Nelze provést vyrovnání !!!"}})) << vypis();
    EXPECT_EQ(radek(s - 1),
              ocekavany({{5, "60"}, {6, "2"}, {7, "500"}, {10, "400"}, {11, "+100"}, {12, "500"}}));
    // The averaged area is untouched: a share of the +100 would have made it 250.
    EXPECT_EQ(doc->ColDilPozParc->Radek(0)->vym, 200);
}

// The ZE counterpart of BalancingOntoANewParcelBeyondTheLimitIsReported: parts of 800 against 1000
// first raise the limit question and, after Yes, an error with a wording of its own.
TEST_F(VypocetVymer, ZEPartsBeyondTheLimitOfANewParcelAreReported)
{
    TNovParc* n = nov(QStringLiteral("60"), 1000);
    n->Data.zpu07 = 2;
    dilPozA(QStringLiteral("700"), NemaParcela, {}, QStringLiteral("60"), QStringLiteral("x"), 600);
    dilPozA(QStringLiteral("701"), NemaParcela, {}, QStringLiteral("60"), QStringLiteral("y"), 200);
    nulujNove();
    platform::ScriptedResponder odpovedi({MessageButton::Yes, MessageButton::Ok});
    doc->VyrovnejPozNaNoveDily(n);
    ASSERT_EQ(odpovedi.asked().size(), 2);
    EXPECT_EQ(odpovedi.asked().back().text,
              QStringLiteral("Překročení odchylky u vyrovnávaného dílu PZE na novou parcelu p.č.60"));
}

// The same setup as the end of QuestionsOfAnExistingParcel, but answered Yes: the subtraction is
// carried out, 900 - 400 = 500, and both part rows and the sum row are written.
TEST_F(VypocetVymer, SubtractionInTheDigitalMapMayGoOn)
{
    TPuvParc* p = puvK(QStringLiteral("51"), 900, 0, 8);
    TDilParc* a = dilA(QStringLiteral("51"), QStringLiteral("51/1"), {}, 0, 0, 0, 8);
    dilA(QStringLiteral("51"), QStringLiteral("51/2"), {}, 400, 400, 0, 8);
    nulujNove();
    platform::ScriptedResponder odpovedi({MessageButton::Yes});
    doc->VyrNaStarou(p, true);
    EXPECT_TRUE(PokracovatVypocet);
    EXPECT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(a->vym, 500);
    EXPECT_EQ(tab.RowCount(), 5);
}
