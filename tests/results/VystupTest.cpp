/*
 * Checks how TVystup writes into a TTabulkaVysledku: which row a signed row argument selects,
 * which columns a range covers, and how numbers, parcel numbers and parts become text. The fixture
 * binds the writer to a new table through Grid. Writer calls count columns from 1, while Text and
 * Opt on the table count columns and rows from 0. Later tests work on the table itself: deleting
 * rows, moving KonecForm with them and spreading wide texts over neighbours.
 */
#include "results/Vystup.h"
#include "document/Sdilene.h"

#include <gtest/gtest.h>

namespace {

// The tests write globals such as DilyNadPC, so InicializujSdilene runs before and after each one.
// The table is declared before the writer that points to it and is therefore destroyed after it.
class Vystup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InicializujSdilene();
        tab.NastavDefTab(DefTabVyp());
        v.Grid = &tab;
    }
    void TearDown() override { InicializujSdilene(); }
    TTabulkaVysledku tab;
    TVystup v;
};

} // namespace

TEST_F(Vystup, RowAddressingAppendsOrCountsBackFromTheLast)
{
    v.Vloz(0, 1, QStringLiteral("a"));
    EXPECT_EQ(tab.Text(0, 0), QStringLiteral("a"));
    // With one row in the table, -1 points above row 0: nothing is written and no row is added.
    v.Vloz(-1, 1, QStringLiteral("nic"));
    EXPECT_EQ(tab.RowCount(), 1);
    tab.PridejRadky(4);
    // A positive argument appends that many rows and writes into the last: 5 rows become 8, and
    // the text lands in row 7.
    v.Vloz(3, 2, QStringLiteral("x"));
    EXPECT_EQ(tab.RowCount(), 8);
    EXPECT_EQ(tab.Text(1, 7), QStringLiteral("x"));
    v.Vloz(-7, 3, QStringLiteral("první"));
    EXPECT_EQ(tab.Text(2, 0), QStringLiteral("první"));
}

TEST_F(Vystup, LinesStrikesAndColoursCoverTheirColumns)
{
    struct Pripad
    {
        int zac, kon;
        QList<int> podtrzene, skrtnute;
    };
    // The underline leaves out the end column and the strike includes it: 4..5 underlines 4 but
    // strikes 4 and 5. A reversed range marks nothing.
    const Pripad pripady[] = {
        {4, 5, {4}, {4, 5}},
        {2, 2, {}, {2}},
        {1, 14, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {5, 3, {}, {}}};
    for (const Pripad& p : pripady) {
        tab.Cisti();
        v.Podtrhni(0, p.zac, p.kon);
        v.Skrtni(0, p.zac, p.kon);
        QList<int> podtrzene, skrtnute;
        for (int c = 0; c < tab.ColCount(); ++c) {
            if (tab.Opt(c, 0).Podtrzeni) podtrzene << c + 1;
            if (tab.Opt(c, 0).Skrtnout) skrtnute << c + 1;
        }
        EXPECT_EQ(podtrzene, p.podtrzene) << p.zac << ".." << p.kon;
        EXPECT_EQ(skrtnute, p.skrtnute) << p.zac << ".." << p.kon;
    }
    v.NastavBarvu(0, 11, 11, QColor(Qt::yellow));
    EXPECT_EQ(tab.Opt(10, 0).Barva, QColor(Qt::yellow));
    EXPECT_FALSE(tab.Opt(11, 0).Barva.isValid());
    // Two rows above the last, the whole row.
    tab.PridejRadky(3);
    v.Podtrhni(-2, 1, 14);
    EXPECT_TRUE(tab.Opt(12, 1).Podtrzeni);
    EXPECT_FALSE(tab.Opt(0, 2).Podtrzeni);
}

TEST_F(Vystup, AreasNumbersAndParts)
{
    v.VlozNovVym(1, 7, 1234);
    EXPECT_EQ(tab.RowCount(), 2);
    EXPECT_EQ(tab.Text(6, 1), QStringLiteral("1234"));
    EXPECT_EQ(tab.Opt(6, 1).Typ, TTypSloupce::typVymeraNov);
    v.VlozVymeru(0, 3, -56);
    EXPECT_EQ(tab.Text(2, 1), QStringLiteral("-56"));

    tab.Stavebni = 1;
    // With Stavebni set, the leading minus is dropped and "st." takes its place.
    v.VlozParcCis(0, 5, QStringLiteral("-123/4"));
    EXPECT_EQ(tab.Text(4, 1), QStringLiteral("st.123/4"));
    tab.Stavebni = 0;
    v.VlozParcCis(0, 5, QStringLiteral("123/4"));
    DilyNadPC = true;
    v.VlozDil(0, QStringLiteral("a"));
    EXPECT_EQ(tab.Text(4, 1), QStringLiteral("a//123/4"));
    DilyNadPC = false;
    v.VlozDil(0, QStringLiteral("b"));
    EXPECT_EQ(tab.Text(12, 1), QStringLiteral("b"));

    EXPECT_EQ(CisloNaTextZnam(9, 0, 12), QStringLiteral("+12"));
    EXPECT_EQ(CisloNaTextZnam(9, 0, 0), QString());
    EXPECT_EQ(CisloNaTextZnam(9, 0, -3), QStringLiteral("-3"));
    // The double nearest to 1.005 lies slightly below it, so two decimals give 1.00.
    EXPECT_EQ(CisloNaText(9, 2, 1.005), QStringLiteral("1.00"));
    EXPECT_EQ(CisloNaText(9, 0, -0.4), QStringLiteral("0"));
}

TEST_F(Vystup, TextBelowTheForm)
{
    tab.PridejRadky(39);
    v.VlozBezFormulare(1, QStringLiteral("pod"));
    EXPECT_EQ(tab.KonecForm, 40);
    EXPECT_EQ(tab.Text(0, 40), QStringLiteral("pod"));
    // The first call fixed KonecForm at row 40; this one adds two rows to the 41 and leaves it
    // there.
    v.VlozBezFormulare(2, QStringLiteral("dál"));
    EXPECT_EQ(tab.KonecForm, 40);
    EXPECT_EQ(tab.RowCount(), 43);
}

TEST_F(Vystup, DeletingRows)
{
    VysledkyZmeneny = false;
    tab.PridejRadky(9); // rows 0..9
    tab.KonecForm = 6;
    // Three rows go from before KonecForm, so it moves from 6 to 3.
    tab.SmazRadky(3, 5); // before the form's end, not the last row
    EXPECT_EQ(tab.RowCount(), 7);
    EXPECT_EQ(tab.KonecForm, 3);
    EXPECT_TRUE(VysledkyZmeneny);

    // A range to the last row keeps that row, emptied, when the form's end lies in it.
    tab.Cisti();
    tab.PridejRadky(4); // rows 0..4
    tab.KonecForm = 3;
    v.Vloz(0, 1, QStringLiteral("poslední"));
    // The range ends past row 4. Rows 2 and 3 go, the last row stays emptied as row 2, and
    // KonecForm moves onto it.
    tab.SmazRadky(2, 10);
    EXPECT_EQ(tab.RowCount(), 3);
    EXPECT_TRUE(tab.Text(0, 2).isEmpty());
    EXPECT_EQ(tab.KonecForm, 2);

    tab.Opt(0, 0).KonecStrM = true;
    tab.Opt(0, 0).Podtrzeni = true;
    v.Vloz(0, 1, QStringLiteral("x"));
    tab.Cisti();
    EXPECT_EQ(tab.RowCount(), 1);
    EXPECT_TRUE(tab.Text(0, 0).isEmpty());
    EXPECT_TRUE(tab.Opt(0, 0).KonecStrM);
    EXPECT_FALSE(tab.Opt(0, 0).Podtrzeni);
}

TEST_F(Vystup, EmptyRowsGoUnlessUnderlined)
{
    tab.PridejRadky(4);
    v.Vloz(-4, 2, QStringLiteral(" \t "));
    v.Vloz(-3, 2, QStringLiteral("text"));
    v.Podtrhni(-2, 3, 4);
    // A strike does not keep an empty row, unlike the underline above, and blanks count as empty;
    // two of the five rows remain.
    v.Skrtni(-1, 1, 13);
    int zmen = 0;
    tab.PoZmeneRadku = [&] { ++zmen; };
    tab.SmazPrazdneRadky();
    ASSERT_EQ(tab.RowCount(), 2);
    EXPECT_EQ(tab.Text(1, 0), QStringLiteral("text"));
    EXPECT_TRUE(tab.Opt(2, 1).Podtrzeni);
    EXPECT_EQ(zmen, 1);
}

TEST_F(Vystup, TooWideTextsCoverTheEmptyCellsToTheirRight)
{
    v.Vloz(0, 1, QStringLiteral("dlouhý text přes tři sloupce"));
    v.Vloz(0, 4, QStringLiteral("x"));
    // The text of 28 characters measures 280 against columns of 100, so it reaches into the third;
    // the covered cells get the starting column in Colx.
    tab.UpdateGridOpt([](const QString& t) { return int(t.size()) * 10; }, [](int) { return 100; });
    EXPECT_EQ(tab.Opt(1, 0).Colx, 0);
    EXPECT_EQ(tab.Opt(2, 0).Colx, 0);
    EXPECT_EQ(tab.Opt(3, 0).Colx, -1); // not empty: the run stops
    EXPECT_EQ(tab.Opt(4, 0).Colx, -1);
}

TEST_F(Vystup, SweepingEmptyRowsEqualsDeletingThemOneByOne)
{
    // Tables of empty and filled rows with the form's end at various places, compared with the
    // row-by-row deletion from the bottom.
    for (unsigned vzor = 0; vzor < 64; ++vzor) {
        for (const int konec : {0, 1, 3, 5, 6}) {
            TTabulkaVysledku a, b;
            for (TTabulkaVysledku* t : {&a, &b}) {
                t->NastavDefTab(DefTabBPEJ());
                t->PridejRadky(5);
                for (int r = 0; r < 6; ++r)
                    if (vzor & (1u << r)) t->NastavText(1, r, QString::number(r));
                t->KonecForm = konec;
            }
            a.SmazPrazdneRadky();
            // Going from the bottom keeps the indexes of the rows still to be visited unchanged by
            // a deletion.
            for (int i = b.RowCount() - 1; i >= 0; --i) {
                bool prazdny = true;
                for (int c = 0; c < b.ColCount(); ++c) prazdny = prazdny && b.Text(c, i).trimmed().isEmpty();
                if (prazdny) b.SmazRadky(i, i);
            }
            ASSERT_EQ(a.RowCount(), b.RowCount()) << vzor << " " << konec;
            EXPECT_EQ(a.KonecForm, b.KonecForm) << vzor << " " << konec;
            for (int r = 0; r < a.RowCount(); ++r) EXPECT_EQ(a.Text(1, r), b.Text(1, r)) << vzor << " " << konec;
        }
    }
}
