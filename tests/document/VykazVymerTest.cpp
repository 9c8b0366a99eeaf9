/*
 * Runs the statement of areas for existing and ZE parcels and checks the rows, formatting, running
 * totals, questions asked and exchange file sections it produces. A test creates parcels and
 * parts, gives the new parcels their computed areas through novV, and then calls SestavVykazVymer
 * or SestavVykazPoz once for each parcel to be listed. The rows follow the order of those calls,
 * starting at row 0 of an empty table. Totals, parameters and some lists are globals: the fixture
 * resets the totals and parameters, while a test that points the document or a global at a local
 * object must detach it itself.
 */
#include "VypocetFixture.h"

#include "document/KVXVymena.h"
#include "document/RadkyPomocne.h"

using platform::MessageButton;
using platform::MessageIcon;

namespace {

// Adds a count of matching rows, since najdi stops at the first one and would not notice a parcel
// listed twice.
class VykazVymer : public VykazTest
{
protected:
    // Rows whose column c holds t.
    int pocet(int c, const QString& t) const
    {
        int n = 0;
        for (int r = 0; r < tab.RowCount(); ++r)
            if (tab.Text(c - 1, r) == t) ++n;
        return n;
    }
};

} // namespace

TEST_F(VykazVymer, ParcelSplitIntoNewParcelsOfItsNumber)
{
    TPuvParc* p = puv(QStringLiteral("12"), 1000);
    p->Data.Druh = QStringLiteral("orná půda");
    p->Data.CisloLV = QStringLiteral("100");
    dilA(QStringLiteral("12"), QStringLiteral("12/1"), QStringLiteral("a"), 600, 600, 2, 3);
    dilA(QStringLiteral("12"), QStringLiteral("12/2"), QStringLiteral("b"), 400, 400, 2, 3);
    // The value set here appears in column 8 as " 2"; the parcel below keeps its reset state and
    // shows " 0".
    novV(QStringLiteral("12/1"), 600)->VypZpu = 2;
    novV(QStringLiteral("12/2"), 400);
    // Must exist before the statement runs to catch its questions. It has no answers prepared, as
    // none should be asked.
    platform::ScriptedResponder odpovedi;
    doc->SestavVykazVymer(p);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    ASSERT_EQ(tab.RowCount(), 5) << vypis();
    EXPECT_EQ(radek(0), ocekavany({{1, "12"},
                                   {2, "1000"},
                                   {3, "orná půda"},
                                   {4, "12/1"},
                                   {5, "600"},
                                   {8, " 2"},
                                   {9, "12"},
                                   {11, "100"},
                                   {12, "600"},
                                   {13, "a"}}));
    EXPECT_EQ(podtrzene(0), QList<int>({9, 10, 11, 12, 13}));
    // An empty row stands between the two new parcels, so 12/2 starts on row 2.
    EXPECT_EQ(radek(1), ocekavany({}));
    EXPECT_EQ(
        radek(2),
        ocekavany({{4, "12/2"}, {5, "400"}, {8, " 0"}, {9, "12"}, {11, "100"}, {12, "400"}, {13, "b"}}));
    // The parts 600 + 400 match the old area, so both running totals, zeroed in SetUp, end at
    // 1000.
    EXPECT_EQ(SoucetPuvVym, 1000);
    EXPECT_EQ(SoucetNovVym, 1000);
    EXPECT_EQ(doc->ColNovParc->Radek(0)->Stav, 128);
}

TEST_F(VykazVymer, NewParcelOfTwoParcelsIsListedOnceInTheFirstBlock)
{
    TPuvParc* a = puv(QStringLiteral("12"), 500);
    TPuvParc* b = puv(QStringLiteral("13"), 300);
    dilA(QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("a"), 500, 500, 2, 3);
    dilA(QStringLiteral("13"), QStringLiteral("15"), QStringLiteral("b"), 300, 300, 2, 3);
    novV(QStringLiteral("15"), 800);
    // The first call lists new parcel 15 with both its parts, even the one coming from 13, and
    // closes it with 500 + 300 = 800. The second call must not list 15 again.
    doc->SestavVykazVymer(a);
    doc->SestavVykazVymer(b);
    EXPECT_EQ(pocet(4, QStringLiteral("15")), 1) << vypis();
    const int r15 = najdi(4, QStringLiteral("15"));
    EXPECT_EQ(r15, 1);
    // No new parcel carries on number 12, so it is marked as ceasing and parcel 15 starts on the
    // next row.
    EXPECT_EQ(radek(0), ocekavany({{1, "12"}, {2, "500"}, {4, "zaniká"}, {11, "-"}}));
    EXPECT_EQ(radek(1), ocekavany({{4, "15"}, {5, "800"}, {8, " 0"}, {9, "12"}, {12, "500"}, {13, "a"}}));
    EXPECT_EQ(radek(2), ocekavany({{9, "13"}, {12, "300"}, {13, "b"}}));
    EXPECT_EQ(podtrzene(2), QList<int>({12}));
    EXPECT_EQ(radek(3), ocekavany({{12, "800"}}));
    EXPECT_EQ(podtrzene(3), QList<int>({9, 10, 11, 12, 13}));
    const int r13 = najdi(1, QStringLiteral("13"));
    ASSERT_GT(r13, r15);
    EXPECT_EQ(radek(r13), ocekavany({{1, "13"}, {2, "300"}, {4, "zaniká"}, {11, "-"}}));
}

TEST_F(VykazVymer, CeasingParcelAndItsSheetNumber)
{
    // The dash in the sheet column needs ZanikLV set and JeN1 clear; either of the other two
    // combinations leaves the column empty.
    const struct
    {
        bool zanikLV;
        bool jeN1;
        const char* list;
    } pripady[] = {{true, false, "-"}, {false, false, ""}, {true, true, ""}};
    for (const auto& c : pripady) {
        tab.Cisti();
        ParametryVysledku().Vyk.ZanikLV = c.zanikLV;
        doc->JeN1 = c.jeN1;
        TPuvParc* p = puv(QStringLiteral("30"), 77);
        doc->SestavVykazVymer(p);
        EXPECT_EQ(radek(0),
                  ocekavany({{1, "30"}, {2, "77"}, {4, "zaniká"}, {11, QString::fromUtf8(c.list)}}));
        // The parcel is removed so that the next case does not meet a second one with number 30.
        doc->ColPuvParc->Vymaz();
    }
}

TEST_F(VykazVymer, CulturesThatDoNotAddUpAreListedWithAWarning)
{
    TPuvParc* p = puv(QStringLiteral("14"), 1000);
    // The cultures make 500 + 300 + 190 = 990, ten short of the parcel's 1000, which brings up the
    // warning.
    p->Dily = {RadekDiluParcely(0, 500, QStringLiteral("orná půda")),
               RadekDiluParcely(0, 300, QStringLiteral("zahrada")),
               RadekDiluParcely(0, 190, QStringLiteral("ostatní plocha"))};
    platform::ScriptedResponder odpovedi({MessageButton::Ok});
    doc->SestavVykazVymer(p);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().front().caption, QStringLiteral("Varování"));
    EXPECT_EQ(odpovedi.asked().front().buttons, platform::MessageButtons(MessageButton::Ok));
    EXPECT_EQ(odpovedi.asked().front().text,
              QStringLiteral("Výměra dosavadní parcely č.14 neodpovídá součtu výměr jejích dílů (kultur)"));
    EXPECT_EQ(radek(1), ocekavany({{1, "14"}, {2, "500"}, {3, "orná půda"}}));
    EXPECT_EQ(radek(2), ocekavany({{1, "14"}, {2, "300"}, {3, "zahrada"}}));
    // The ceasing mark goes on the last culture's row only.
    EXPECT_EQ(radek(3), ocekavany({{1, "14"}, {2, "190"}, {3, "ostatní plocha"}, {4, "zaniká"}, {11, "-"}}));
    // The total takes the parcel's own 1000, not the 990 of its cultures.
    EXPECT_EQ(SoucetPuvVym, 1000);
}

TEST_F(VykazVymer, CorrectedExistingArea)
{
    // For an area of 1234 and a correction of 5, type 2 prints the area alone with the note mark.
    // Type 0 puts +5 above the area, and type 1 puts the corrected 1234 + 5 = 1239 above the old
    // area, which is struck out.
    const struct
    {
        int typOpr;
        QStringList sloupec2; // rows 0 and 1
        bool skrtnuto;
    } pripady[] = {
        {2, {"*1) 1234", ""}, false}, {0, {"*1) +5", "1234"}, false}, {1, {"*1) 1239", "1234"}, true}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.typOpr);
        tab.Cisti();
        ParametryVysledku().Vyk.TypOpr = c.typOpr;
        TPuvParc* p = puv(QStringLiteral("16"), 1234);
        p->Oprava = 5;
        p->IdxOprava = 1;
        doc->SestavVykazVymer(p);
        // Type 2 may leave just one row, so the second is read only when it exists.
        EXPECT_EQ(QStringList({tab.Text(1, 0), tab.RowCount() > 1 ? tab.Text(1, 1) : QString()}), c.sloupec2)
            << vypis();
        // The parcel number stands beside the uncorrected area, which types 0 and 1 push down to
        // row 1.
        const int r = c.typOpr == 2 ? 0 : 1;
        EXPECT_EQ(tab.Text(0, r), QStringLiteral("16"));
        EXPECT_EQ(opt(r, 2).Skrtnout, c.skrtnuto);
        doc->ColPuvParc->Vymaz();
    }
}

TEST_F(VykazVymer, ZEPartsOutsideTheCadastreEachInARow)
{
    TKVXDokument kvx;
    kvx.Zaloz();
    doc->KVX = &kvx;
    AktCisloKU = QStringLiteral("600001");
    puv(QStringLiteral("12"), 50);
    TPozParc* z = poz(QStringLiteral("200"));
    z->Data.vym = 500;
    z->Data.CisloLV = QStringLiteral("7");
    // Made with a second argument of 1, unlike 200 and 202. After UrciPrevahu it prints as 201GP,
    // while 200 prints without a suffix.
    TPozParc* g = poz(QStringLiteral("201"), 1);
    g->Data.vym = 40;
    poz(QStringLiteral("202"));
    dilPozA(QStringLiteral("200"), QStringLiteral("9"), NemaParcela, NemaParcela, QStringLiteral("x"), 300);
    dilPozA(QStringLiteral("200"), QStringLiteral("9"), NemaParcela, NemaParcela, QStringLiteral("y"), 200);
    // This part lies in existing parcel 12, so it gets no row in the statement of 200; parts x and
    // y, under number 9, do.
    dilPozA(QStringLiteral("200"), QStringLiteral("12"), NemaParcela, NemaParcela, QStringLiteral("w"), 50);
    doc->ColPozParc->UrciPrevahu();
    doc->SestavVykazPoz(z);
    doc->SestavVykazPoz(g);
    // kvx is local, and a failing ASSERT returns at once, so the document is detached before the
    // checks.
    doc->KVX = nullptr;
    ASSERT_EQ(tab.RowCount(), 4) << vypis();
    EXPECT_EQ(radek(1), ocekavany({{1, "200"}, {2, "500"}, {4, "200"}, {5, "300"}, {8, " 0"}, {11, "7"}}));
    EXPECT_EQ(radek(2), ocekavany({{4, "200"}, {5, "200"}, {8, " 0"}, {11, "7"}}));
    EXPECT_EQ(radek(3), ocekavany({{1, "201GP"}, {2, "40"}, {4, "zaniká"}, {11, "-"}}));
    // The old total is 500 + 40 = 540. The new one is 300 + 200 = 500, because the ceasing 201
    // adds nothing to it.
    EXPECT_EQ(SoucetPuvVym, 540);
    EXPECT_EQ(SoucetNovVym, 500);
    // Parts x and y each get a section of their own, though both belong to ZE parcel 200.
    EXPECT_EQ(kvx.PocetZE, 2);
    EXPECT_EQ(kvx.Ini.keys(QStringLiteral("ZEnov1")),
              QStringList({"KU", "PC", "PCc", "PCp", "st", "ZEPuv", "Vym", "pocBPEJ"}));
    EXPECT_EQ(kvx.Ini.value(QStringLiteral("ZEnov1"), QStringLiteral("KU")), QStringLiteral("600001"));
    EXPECT_EQ(kvx.Ini.value(QStringLiteral("ZEnov2"), QStringLiteral("Vym")), QStringLiteral("200"));
    EXPECT_EQ(kvx.Ini.value(QStringLiteral("ZEnov2"), QStringLiteral("ZEPuv")), QStringLiteral("PK"));
}

TEST_F(VykazVymer, ZEPartsOfOneZEParcelAreSummedInTheRowOnly)
{
    for (const bool sKN : {false, true}) {
        SCOPED_TRACE(sKN);
        // The parcels and parts are built anew in each round, so both the document and the table
        // start empty.
        doc->Cisti();
        tab.Cisti();
        ParametryVysledku().Vyk.VypsatvKN = sKN;
        TPuvParc* p = puv(QStringLiteral("71"), 250);
        dilA(QStringLiteral("71"), QStringLiteral("70"), {}, 250, 250, 2, 3);
        novV(QStringLiteral("70"), 250);
        TDilPozParc* a = dilPozA(QStringLiteral("300"), QStringLiteral("71"), {}, QStringLiteral("70"),
                                 QStringLiteral("1"), 100);
        TDilPozParc* b = dilPozA(QStringLiteral("300"), QStringLiteral("71"), {}, QStringLiteral("70"),
                                 QStringLiteral("2"), 150);
        doc->ColPozParc->Radek(0)->Data.CisloLV = QStringLiteral("44");
        doc->ColPozParc->UrciPrevahu();
        doc->SestavVykazVymer(p);
        // The row shows 100 + 150 = 250, but the areas stored in the parts must stay as they were.
        EXPECT_EQ(a->vym, 100);
        EXPECT_EQ(b->vym, 150);
        // With VypsatvKN off, the two parts share one row without the KN number or part mark. With
        // it on, each has its own row and a sum row follows.
        if (!sKN) {
            EXPECT_EQ(radek(1),
                      ocekavany({{4, "70"}, {5, "250"}, {8, " 0"}, {10, "300"}, {11, "44"}, {12, "250"}}))
                << vypis();
            EXPECT_EQ(podtrzene(1), QList<int>({9, 10, 11, 12, 13}));
        } else {
            EXPECT_EQ(radek(1), ocekavany({{4, "70"},
                                           {5, "250"},
                                           {8, " 0"},
                                           {9, "71"},
                                           {10, "300"},
                                           {11, "44"},
                                           {12, "100"},
                                           {13, "1"}}))
                << vypis();
            EXPECT_EQ(radek(2), ocekavany({{9, "71"}, {10, "300"}, {11, "44"}, {12, "150"}, {13, "2"}}));
            EXPECT_EQ(radek(3), ocekavany({{12, "250"}}));
        }
    }
}

TEST_F(VykazVymer, ExchangeSectionsOfTheNewParcels)
{
    TKVXDokument kvx;
    // This also attaches kvx to the document and sets AktCisloKU to 600001, the fallback for a new
    // parcel without a CisloKU of its own.
    const TRozdeleni r = rozdeleniDoKVX(kvx);
    TNovParc* const a = r.Budova;
    doc->SestavVykazVymer(r.Puv);
    doc->KVX = nullptr;
    // Comes after the statement, when both new parcels have been counted.
    kvx.ZapisPocty();
    EXPECT_EQ(kvx.Ini.sections(), QStringList({"Hlavicka", "KNnov1", "KNnov2"}));
    EXPECT_EQ(kvx.Ini.keys(QStringLiteral("KNnov1")),
              QStringList({"KU", "PC", "PCc", "PCp", "st", "Vym", "Kod", "druh", "druhC", "vyuz", "vyuzC",
                           "pocBPEJ"}));
    const auto hodnota = [&kvx](const char* sekce, const char* klic) {
        // A missing key reads as a question mark, so the empty PCp of parcel 120 shows that the
        // key was written.
        return kvx.Ini.value(QString::fromUtf8(sekce), QString::fromUtf8(klic)).value_or(QStringLiteral("?"));
    };
    EXPECT_EQ(a->KVXSect, QStringLiteral("KNnov1"));
    EXPECT_EQ(hodnota("KNnov1", "KU"), QStringLiteral("123456"));
    // The number -56/3 is split into 56 and 3, with the minus expressed by st = 1; 120 has no
    // second part and gets st = 0.
    EXPECT_EQ(hodnota("KNnov1", "PC"), QStringLiteral("-56/3"));
    EXPECT_EQ(hodnota("KNnov1", "PCc"), QStringLiteral("56"));
    EXPECT_EQ(hodnota("KNnov1", "PCp"), QStringLiteral("3"));
    EXPECT_EQ(hodnota("KNnov1", "st"), QStringLiteral("1"));
    EXPECT_EQ(hodnota("KNnov1", "Vym"), QStringLiteral("500"));
    EXPECT_EQ(hodnota("KNnov1", "Kod"), QStringLiteral("2"));
    // The land type was entered as the code 2 and is written as both name and code.
    EXPECT_EQ(hodnota("KNnov1", "druh"), QStringLiteral("orná půda"));
    EXPECT_EQ(hodnota("KNnov1", "druhC"), QStringLiteral("2"));
    EXPECT_EQ(hodnota("KNnov1", "vyuzC"), QStringLiteral("0"));
    EXPECT_EQ(hodnota("KNnov2", "KU"), QStringLiteral("600001"));
    EXPECT_EQ(hodnota("KNnov2", "PCc"), QStringLiteral("120"));
    EXPECT_EQ(hodnota("KNnov2", "PCp"), QString());
    EXPECT_EQ(hodnota("KNnov2", "st"), QStringLiteral("0"));
    // The text "neznámý / zeleň" is split at the slash into land type and use. The unknown type
    // gets code 999, and the use gets 19.
    EXPECT_EQ(hodnota("KNnov2", "druh"), QStringLiteral("neznámý"));
    EXPECT_EQ(hodnota("KNnov2", "druhC"), QStringLiteral("999"));
    EXPECT_EQ(hodnota("KNnov2", "vyuz"), QStringLiteral("zeleň"));
    EXPECT_EQ(hodnota("KNnov2", "vyuzC"), QStringLiteral("19"));
    EXPECT_EQ(hodnota("Hlavicka", "Verze"), QStringLiteral("1"));
    EXPECT_EQ(hodnota("Hlavicka", "PocetKNnov"), QStringLiteral("2"));
    EXPECT_EQ(hodnota("Hlavicka", "PocetZEnov"), QStringLiteral("0"));
}

TEST_F(VykazVymer, BuildingParcelWithoutBuildingType)
{
    TPuvParc* p = puv(QStringLiteral("-90"), 120);
    dilA(QStringLiteral("-90"), QStringLiteral("-90"), {}, 120, 120, 2, 3);
    TNovParc* n = novV(QStringLiteral("-90"), 120);
    n->Data.Druh = QStringLiteral("zastavěná plocha a nádvoří");
    tab.Stavebni = 1;
    // The warning needs one prepared answer; its text keeps the raw number -90, while the table
    // shows st.90.
    platform::ScriptedResponder odpovedi({MessageButton::Ok});
    doc->SestavVykazVymer(p);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().front().text,
              QStringLiteral("U nové stavební parcely\r\r-90\r\rnení vyplněn typ stavby!"));
    // The empty building type is marked in yellow in column 7 of the parcel's row.
    EXPECT_EQ(zlute(0), QList<int>({7}));
    EXPECT_EQ(tab.Text(0, 0), QStringLiteral("st.90"));
    EXPECT_EQ(tab.Text(3, 0), QStringLiteral("st.90"));
}

TEST_F(VykazVymer, EasementPlan)
{
    TPuvParc* p = puv(QStringLiteral("80"), 100);
    p->Data.VBremeno = 1;
    TPuvParc* q = puv(QStringLiteral("81"), 200);
    q->Data.VBremeno = 1;
    q->Data.CisloLV = QStringLiteral("9");
    TPozParc* z = poz(QStringLiteral("500"));
    z->Data.CisloLV = QStringLiteral("12");
    dilPozA(QStringLiteral("500"), QStringLiteral("80"), NemaParcela, NemaParcela, QStringLiteral("a"), 60);
    doc->ColPozParc->UrciPrevahu();
    // In a plan with KN parts, an easement parcel without them is left out.
    doc->SestavVykazVymer(p);
    // The table still has just its empty starting row, so the calls below begin at row 0.
    EXPECT_EQ(tab.RowCount(), 1);
    EXPECT_EQ(tab.Text(0, 0), QString());

    // The same parcel p is listed once this is set.
    doc->Bremeno = 1;
    doc->SestavVykazVymer(p);
    doc->SestavVykazVymer(q);
    ASSERT_EQ(tab.RowCount(), 3) << vypis();
    // Parcel 80 has a ZE part, so the ZE number and its sheet are listed. Parcel 81 has none and
    // shows its own number and sheet instead.
    EXPECT_EQ(radek(0), ocekavany({{1, "80"}, {10, "500"}, {11, "12"}}));
    EXPECT_EQ(radek(1), ocekavany({{1, "81"}, {9, "81"}, {11, "9"}}));
}

TEST_F(VykazVymer, AcquirersOfTheWrittenNewParcels)
{
    const auto nabyvatel = [this](std::int32_t cislo, const char* udaje) {
        auto* n = new TNabyvatel;
        n->Data.Cislo = cislo;
        n->Data.Udaje = QString::fromUtf8(udaje);
        doc->ColNabyvatel->Append(n);
    };
    nabyvatel(1, "Novák");
    nabyvatel(2, "Svoboda");
    // Two acquirers share number 2, so a parcel pointing to 2 brings in both.
    nabyvatel(2, "Svobodová");
    TPuvParc* p = puv(QStringLiteral("12"), 300);
    dilA(QStringLiteral("12"), QStringLiteral("12/1"), {}, 100, 100, 2, 3);
    dilA(QStringLiteral("12"), QStringLiteral("12/2"), {}, 100, 100, 2, 3);
    dilA(QStringLiteral("12"), QStringLiteral("12/3"), {}, 100, 100, 2, 3);
    // Two parcels point to number 2 and the third to nobody. The list must hold the two acquirers
    // once each, and leave out Novák, whom no parcel refers to.
    novV(QStringLiteral("12/1"), 100)->Data.Nabyvatel = 2;
    novV(QStringLiteral("12/2"), 100)->Data.Nabyvatel = 2;
    novV(QStringLiteral("12/3"), 100);
    TColNabyvatel seznam;
    SeznamNabyvatelu = &seznam;
    doc->SestavVykazVymer(p);
    // The global is cleared before the first ASSERT, which could otherwise return and leave it
    // pointing at the local list.
    SeznamNabyvatelu = nullptr;
    ASSERT_EQ(seznam.Count(), 2);
    EXPECT_EQ(seznam.Radek(0)->Data.Udaje, QStringLiteral("Svoboda"));
    EXPECT_EQ(seznam.Radek(1)->Data.Udaje, QStringLiteral("Svobodová"));
    seznam.Vymaz();
}
