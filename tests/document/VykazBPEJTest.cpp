/*
 * Runs the statement of BPEJ units and checks the table rows, the underlining and the exchange
 * file values it leaves. A test builds parts, gives them units, prepares the new parcel where
 * there is one, balances the units and then calls SestavBPEJ or SestavBPEJPoz. Balancing has to
 * come before the statement, which lists the balanced areas. The results reach tab and kvx through
 * the shared doc. The table has one row before anything is written, so the checked rows start at
 * 1.
 */
#include "VypocetFixture.h"

#include "document/KVXVymena.h"

namespace {

class VykazBPEJ : public VypocetTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first: it points the document's output at tab with the
        // computation's columns, which the next line replaces with those of this statement.
        VypocetTest::SetUp();
        tab.NastavDefTab(DefTabBPEJ());
        kvx.Zaloz();
        doc->KVX = &kvx;
    }
    void TearDown() override
    {
        // kvx is a member of this class and dies before the base's members, so the document must
        // let go of it first.
        doc->KVX = nullptr;
        VypocetTest::TearDown();
    }
    // Adds one unit to the part; an area of 0 is filled in later by balancing.
    static void jednotka(TAbstractDil* d, const char* kod, std::int32_t vym)
    {
        TBPEJ b;
        b.Cislo = QString::fromUtf8(kod);
        b.Vym = vym;
        d->ColBPEJ.Pridej(b);
    }
    // A new parcel with its computed area and its exchange section.
    TNovParc* novB(const QString& pc, std::int32_t vymera)
    {
        // The parcel must already exist, made by dilA with the same new number, as the result of
        // the search is used without a null check.
        TNovParc* n = static_cast<TNovParc*>(doc->ColNovParc->HledejParcelu(pc));
        n->NulujStavNovParc();
        n->VypocVymera = vymera;
        n->KVXSect = QStringLiteral("KNnov1");
        return n;
    }
    // What the compute command does with the units before the statement.
    void pripravJednotky()
    {
        // KN and ZE parts go through the same two steps, and within a part the preparation
        // precedes the balancing.
        for (qsizetype i = 0; i < doc->ColDilParc->Count(); ++i) {
            doc->ColDilParc->Radek(i)->BPEJPredSestavenim();
            doc->ColDilParc->Radek(i)->VyrovnejBPEJ();
        }
        for (qsizetype i = 0; i < doc->ColDilPozParc->Count(); ++i) {
            doc->ColDilPozParc->Radek(i)->BPEJPredSestavenim();
            doc->ColDilPozParc->Radek(i)->VyrovnejBPEJ();
        }
    }
    QString klic(const char* sekce, const char* nazev) const
    {
        // A missing key reads as a dash, which keeps it apart from a key with an empty value.
        return kvx.Ini.value(QString::fromUtf8(sekce), QString::fromUtf8(nazev))
            .value_or(QStringLiteral("-"));
    }

    TKVXDokument kvx;
};

} // namespace

TEST_F(VykazBPEJ, OnePartWithTwoCodes)
{
    TDilParc* d = dilA(QStringLiteral("81"), QStringLiteral("80"), QStringLiteral("a"), 500, 500, 2, 3);
    jednotka(d, "5.01.10", 300);
    jednotka(d, "5.01.11", 200);
    TNovParc* n = novB(QStringLiteral("80"), 500);
    pripravJednotky();
    doc->SestavBPEJ(n);
    ASSERT_EQ(tab.RowCount(), 3) << vypis();
    EXPECT_EQ(radek(1), ocekavany({{1, "80"}, {3, "5.01.10"}, {4, "300"}}));
    EXPECT_EQ(radek(2), ocekavany({{3, "5.01.11"}, {4, "200"}}));
    // The line under row 1 leaves out columns 1 and 2 because the parcel continues; its last row
    // is underlined across the full width.
    EXPECT_EQ(podtrzene(1), QList<int>({3, 4, 5}));
    EXPECT_EQ(podtrzene(2), QList<int>({1, 2, 3, 4, 5}));
    // The entry equals the row count after the block: 3 here, 6 in the ZE test below.
    EXPECT_EQ(doc->BPEJRadkyRozdel, QStringList({"3"}));
    EXPECT_EQ(klic("KNnov1", "pocBPEJ"), QStringLiteral("2"));
    EXPECT_EQ(klic("KNnov1", "BPEJc1"), QStringLiteral("5.01.10"));
    EXPECT_EQ(klic("KNnov1", "BPEJv1"), QStringLiteral("300"));
    EXPECT_EQ(klic("KNnov1", "BPEJc2"), QStringLiteral("5.01.11"));
    EXPECT_EQ(klic("KNnov1", "BPEJv2"), QStringLiteral("200"));
}

TEST_F(VykazBPEJ, SameCodeInTwoPartsIsSummed)
{
    TDilParc* a = dilA(QStringLiteral("83"), QStringLiteral("82"), QStringLiteral("a"), 100, 100, 2, 3);
    TDilParc* b = dilA(QStringLiteral("84"), QStringLiteral("82"), QStringLiteral("b"), 150, 150, 2, 3);
    jednotka(a, "5.01.10", 100);
    jednotka(b, "5.01.10", 0); // balanced onto the part's area
    TNovParc* n = novB(QStringLiteral("82"), 250);
    pripravJednotky();
    doc->SestavBPEJ(n);
    ASSERT_EQ(tab.RowCount(), 4) << vypis();
    // The code stands only at its first part, and row 3 gives the sum 100 + 150 = 250. The
    // exchange section gets that sum as a single unit.
    EXPECT_EQ(radek(1), ocekavany({{1, "82"}, {3, "5.01.10"}, {4, "100"}, {5, "a"}}));
    EXPECT_EQ(radek(2), ocekavany({{4, "150"}, {5, "b"}}));
    EXPECT_EQ(podtrzene(2), QList<int>({4}));
    EXPECT_EQ(radek(3), ocekavany({{4, "250"}}));
    EXPECT_EQ(podtrzene(3), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(klic("KNnov1", "BPEJv1"), QStringLiteral("250"));
    EXPECT_EQ(klic("KNnov1", "pocBPEJ"), QStringLiteral("1"));
}

TEST_F(VykazBPEJ, InheritedCodeOfTheExistingParcel)
{
    TDilParc* d = dilA(QStringLiteral("86"), QStringLiteral("85"), {}, 420, 420, 2, 3);
    // The part has no unit of its own and takes the code of the existing parcel. The area listed
    // is the part's 420, not the 900 given here.
    d->PuvParc->PridejDilBPEJ(QStringLiteral("7.11.00"), QStringLiteral("900"));
    TNovParc* n = novB(QStringLiteral("85"), 420);
    pripravJednotky();
    doc->SestavBPEJ(n);
    ASSERT_EQ(tab.RowCount(), 2) << vypis();
    EXPECT_EQ(radek(1), ocekavany({{1, "85"}, {3, "7.11.00"}, {4, "420"}}));
}

TEST_F(VykazBPEJ, UnitsThatDoNotMakeTheParcelsArea)
{
    TDilParc* d = dilA(QStringLiteral("81"), QStringLiteral("80"), QStringLiteral("a"), 500, 500, 2, 3);
    jednotka(d, "5.01.10", 300);
    jednotka(d, "5.01.11", 200);
    // The units make 300 + 200 = 500 against a computed 600, so a yellow warning row follows the
    // two unit rows.
    TNovParc* n = novB(QStringLiteral("80"), 600);
    pripravJednotky();
    doc->SestavBPEJ(n);
    ASSERT_EQ(tab.RowCount(), 4) << vypis();
    EXPECT_EQ(radek(3), ocekavany({{1, "Součet výměr BPEJ neodpovídá výměře parcely 80"}}));
    EXPECT_EQ(zlute(3), QList<int>({1, 2, 3, 4, 5}));
}

TEST_F(VykazBPEJ, ParcelNotToBeListedWritesNothing)
{
    TDilParc* d = dilA(QStringLiteral("81"), QStringLiteral("80"), {}, 500, 500, 2, 3);
    jednotka(d, "5.01.10", 500);
    TNovParc* n = novB(QStringLiteral("80"), 500);
    // This land type keeps the parcel out of the statement until VypisStavebni is set; the second
    // call then lists the same units.
    n->Data.Druh = QStringLiteral("zastavěná plocha a nádvoří");
    pripravJednotky();
    doc->SestavBPEJ(n);
    EXPECT_EQ(tab.RowCount(), 1);
    EXPECT_EQ(klic("KNnov1", "pocBPEJ"), QStringLiteral("-"));
    EXPECT_TRUE(doc->BPEJRadkyRozdel.isEmpty());
    ParametryVysledku().BPEJ.VypisStavebni = true;
    doc->SestavBPEJ(n);
    EXPECT_EQ(tab.RowCount(), 2);
}

TEST_F(VykazBPEJ, ZEParcelOutsideTheCadastre)
{
    TPozParc* z = poz(QStringLiteral("200"));
    TDilPozParc* x = dilPozA(QStringLiteral("200"), QStringLiteral("9"), NemaParcela, NemaParcela,
                             QStringLiteral("x"), 300);
    TDilPozParc* y = dilPozA(QStringLiteral("200"), QStringLiteral("9"), NemaParcela, NemaParcela,
                             QStringLiteral("y"), 200);
    // Part x has one code for its 300, while y splits its 200 into 150 and 50.
    jednotka(x, "5.01.10", 300);
    jednotka(y, "5.01.10", 150);
    jednotka(y, "5.01.11", 50);
    // Each part has its own exchange section, so the sum 300 + 150 = 450 appears just in the
    // table. ZEnov1 gets one unit and ZEnov2 two.
    x->KVXSect = QStringLiteral("ZEnov1");
    y->KVXSect = QStringLiteral("ZEnov2");
    pripravJednotky();
    doc->SestavBPEJPoz(z);
    ASSERT_EQ(tab.RowCount(), 6) << vypis();
    EXPECT_EQ(radek(1), ocekavany({{2, "200PK"}, {3, "5.01.10"}, {4, "300"}, {5, "x"}}));
    EXPECT_EQ(radek(2), ocekavany({{4, "150"}, {5, "y"}}));
    EXPECT_EQ(radek(3), ocekavany({{4, "450"}}));
    EXPECT_EQ(radek(4), ocekavany({{3, "5.01.11"}, {4, "50"}, {5, "y"}}));
    EXPECT_EQ(podtrzene(4), QList<int>({4}));
    // The closing row adds both codes, 450 + 50 = 500.
    EXPECT_EQ(radek(5), ocekavany({{4, "500"}}));
    EXPECT_EQ(podtrzene(5), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(doc->BPEJRadkyRozdel, QStringList({"6"}));
    EXPECT_EQ(klic("ZEnov1", "pocBPEJ"), QStringLiteral("1"));
    EXPECT_EQ(klic("ZEnov2", "pocBPEJ"), QStringLiteral("2"));
    EXPECT_EQ(klic("ZEnov2", "BPEJc2"), QStringLiteral("5.01.11"));
    EXPECT_EQ(klic("ZEnov2", "BPEJv2"), QStringLiteral("50"));
}
