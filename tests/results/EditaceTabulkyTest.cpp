// Editing a result table by hand: rows, clearing, the table's own clipboard, the toggles,
// search and the text export.

#include "results/EditaceTabulky.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPoint>

using namespace EditaceTabulky;

namespace {

// Runs the editing functions on a table of 20 rows whose cells hold their own "row:column", so
// that a text found after an edit tells where it came from. Cells are addressed the other way
// round, column first: T.Text(5, 3) starts as "3:5". The functions report a change through the
// shared flag VysledkyZmeneny, which lies outside the table and is therefore cleared before and
// after each test. Tests with a table of cases call SetUp() again to start each case from fresh
// contents.
class EditaceTabulkyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Replaces the whole table, which drops rows, cell options and KonecForm left by an
        // earlier case when SetUp() is called again.
        T = TTabulkaVysledku();
        T.NastavDefTab(DefTabVyp());
        // Adds only what is missing up to 20, since the table may already have rows after
        // NastavDefTab.
        T.PridejRadky(Radku - T.RowCount());
        for (int r = 0; r < Radku; ++r)
            for (int c = 0; c < T.ColCount(); ++c)
                T.NastavText(c, r, QStringLiteral("%1:%2").arg(r).arg(c));
        // Cleared last, so that filling the table does not count as a change.
        VysledkyZmeneny = false;
    }
    void TearDown() override { VysledkyZmeneny = false; }

    static constexpr int Radku = 20;
    TTabulkaVysledku T;
};

} // namespace

TEST_F(EditaceTabulkyTest, CopyingABlockFillsBothClipboards)
{
    TSchrankaTabulky Schranka;
    T.Opt(3, 2).Podtrzeni = true;
    T.Opt(3, 2).KonecStrM = true;
    // The selection is left, top, right, bottom with both ends included: columns 2 to 4 and rows 1
    // to 2, hence 3 wide and 2 high.
    const QString Text = KopirujVyber(T, TVyber{2, 1, 4, 2}, Schranka);
    // Two lines of three tab-separated texts.
    EXPECT_EQ(Text, QStringLiteral("1:2\t1:3\t1:4\r\n2:2\t2:3\t2:4\r\n"));
    EXPECT_EQ(Schranka.ClipSirka, 3);
    EXPECT_EQ(Schranka.ClipVyska, 2);
    ASSERT_EQ(Schranka.ClipCols.size(), 3);
    // Indexed by column and then row within the block: column 2+1 and row 1+1 of the table, the
    // cell "2:3" whose options were set above.
    EXPECT_EQ(Schranka.ClipCols[1][1].Text, QStringLiteral("2:3"));
    EXPECT_TRUE(Schranka.ClipCols[1][1].Opt.Podtrzeni);
    EXPECT_FALSE(Schranka.ClipCols[1][1].Opt.KonecStrM); // page breaks are not copied
    EXPECT_FALSE(VysledkyZmeneny);
}

TEST_F(EditaceTabulkyTest, PastingWholeRowsInColumnZeroInsertsThemFirst)
{
    TSchrankaTabulky Schranka;
    KopirujVyber(T, TVyber{0, 0, T.ColCount() - 1, 3}, Schranka);
    // The end of the form lies below the place of pasting, row 10, so the four inserted rows have
    // to move it from 15 to 19.
    T.KonecForm = 15;
    ASSERT_TRUE(VlozVyber(T, Schranka, 0, 10));
    EXPECT_EQ(T.RowCount(), Radku + 4);
    for (int j = 0; j < 4; ++j)
        for (int c = 0; c < T.ColCount(); ++c)
            EXPECT_EQ(T.Text(c, 10 + j), QStringLiteral("%1:%2").arg(j).arg(c));
    EXPECT_EQ(T.Text(0, 14), QStringLiteral("10:0"));
    // The former last row, 19, is now at 23, so nothing was overwritten or lost at the end.
    EXPECT_EQ(T.Text(5, Radku + 3), QStringLiteral("19:5"));
    EXPECT_EQ(T.KonecForm, 19);
    EXPECT_TRUE(VysledkyZmeneny);
}

TEST_F(EditaceTabulkyTest, PastingABlockOverwritesCellsAndSkipsWhatFallsOutside)
{
    struct Pripad
    {
        const char* Nazev;
        TVyber Kopie;
        int Sloupec, Radek;
        int Radku;                           // rows afterwards
        QList<QPair<QPoint, QString>> Bunky; // (column, row) → text
    };
    // A block that is not inserted as whole rows never enlarges the table. At the right edge the
    // third copied column is dropped, and at the bottom only the first of three rows fits. A copy
    // of columns 0 to 12 pasted in column 1 overwrites cells too, so column 0 keeps "4:0".
    const Pripad Pripady[] = {
        {"block inside", {0, 0, 1, 1}, 5, 5, Radku, {{{5, 5}, "0:0"}, {{6, 6}, "1:1"}, {{7, 5}, "5:7"}}},
        {"block at the right edge", {0, 0, 2, 0}, 11, 3, Radku, {{{11, 3}, "0:0"}, {{12, 3}, "0:1"}}},
        {"block at the bottom", {0, 0, 0, 2}, 3, Radku - 1, Radku, {{{3, Radku - 1}, "0:0"}}},
        {"whole rows not in column 0", {0, 0, 12, 0}, 1, 4, Radku, {{{1, 4}, "0:0"}, {{0, 4}, "4:0"}}},
    };
    for (const Pripad& p : Pripady) {
        SetUp();
        TSchrankaTabulky Schranka;
        KopirujVyber(T, p.Kopie, Schranka);
        ASSERT_TRUE(VlozVyber(T, Schranka, p.Sloupec, p.Radek)) << p.Nazev;
        EXPECT_EQ(T.RowCount(), p.Radku) << p.Nazev;
        for (const auto& [Kde, Text] : p.Bunky)
            EXPECT_EQ(T.Text(Kde.x(), Kde.y()), Text) << p.Nazev << " " << Kde.x() << "," << Kde.y();
    }
    SetUp();
    // An empty clipboard is refused and does not mark the results as changed; SetUp() has just
    // cleared the flag.
    EXPECT_FALSE(VlozVyber(T, TSchrankaTabulky(), 0, 0));
    EXPECT_FALSE(VysledkyZmeneny);
}

TEST_F(EditaceTabulkyTest, InsertedRowsComeAboveTheSelectionAndMoveTheEndOfTheForm)
{
    struct Pripad
    {
        int Radek, Pocet, KonecForm, NovyKonecForm;
    };
    // The end moves only when the rows go in above it: at 5 with the end at 10 it becomes 12,
    // while inserting at row 10 itself or below leaves it. An end of 0 stays 0.
    for (const Pripad& p :
         {Pripad{5, 2, 10, 12}, Pripad{10, 3, 10, 10}, Pripad{0, 1, 0, 0}, Pripad{12, 1, 10, 10}}) {
        SetUp();
        T.KonecForm = p.KonecForm;
        T.Opt(0, p.Radek).KonecStrM = true;
        VlozRadky(T, p.Radek, p.Pocet);
        EXPECT_EQ(T.RowCount(), Radku + p.Pocet);
        EXPECT_EQ(T.KonecForm, p.NovyKonecForm) << p.Radek;
        for (int j = 0; j < p.Pocet; ++j) {
            EXPECT_TRUE(T.Text(0, p.Radek + j).isEmpty());
            EXPECT_EQ(T.Opt(0, p.Radek + j), TGridOpt());
        }
        // The row moved down keeps its page break.
        EXPECT_EQ(T.Text(0, p.Radek + p.Pocet), QStringLiteral("%1:0").arg(p.Radek));
        EXPECT_TRUE(T.Opt(0, p.Radek + p.Pocet).KonecStrM);
        EXPECT_TRUE(VysledkyZmeneny);
    }
}

TEST_F(EditaceTabulkyTest, ClearingEmptiesCellsAndASelectionOfAllColumnsDeletesRows)
{
    T.Opt(2, 3).Podtrzeni = true;
    T.Opt(2, 3).Skrtnout = true;
    T.Opt(2, 3).Typ = TTypSloupce::typVymeraNov;
    T.Opt(2, 3).Barva = Qt::yellow;
    // Clears texts, underline, strikeout and type in columns 1 to 2 of rows 3 to 4, but the colour
    // of a cell survives.
    SmazVyber(T, TVyber{1, 3, 2, 4});
    EXPECT_EQ(T.RowCount(), Radku);
    EXPECT_TRUE(T.Text(2, 3).isEmpty());
    EXPECT_TRUE(T.Text(1, 4).isEmpty());
    EXPECT_EQ(T.Text(3, 3), QStringLiteral("3:3"));
    EXPECT_FALSE(T.Opt(2, 3).Podtrzeni);
    EXPECT_FALSE(T.Opt(2, 3).Skrtnout);
    EXPECT_EQ(T.Opt(2, 3).Typ, TTypSloupce::typNic);
    EXPECT_EQ(T.Opt(2, 3).Barva, QColor(Qt::yellow));
    EXPECT_TRUE(VysledkyZmeneny);

    // Continues on the same table. With every column selected the rows themselves go, so the
    // former row 8 moves up to 5.
    SmazVyber(T, TVyber{0, 5, T.ColCount() - 1, 7});
    EXPECT_EQ(T.RowCount(), Radku - 3);
    EXPECT_EQ(T.Text(0, 5), QStringLiteral("8:0"));
}

TEST_F(EditaceTabulkyTest, TogglesFlipEverySelectedCell)
{
    T.Opt(1, 1).Podtrzeni = true;
    T.Opt(2, 1).Typ = TTypSloupce::typVymeraNov;
    T.Opt(1, 2).Typ = TTypSloupce::typCentr;
    // Each cell flips by its own state, not by that of the first one: underline goes off in (1,1)
    // and on in (2,2). Toggling the new-area type replaces typCentr, and switching it off leaves
    // typNic.
    const TVyber V{1, 1, 2, 2};
    PrepniPodtrzeni(T, V);
    PrepniSkrtnout(T, V);
    PrepniNovVym(T, V);
    EXPECT_FALSE(T.Opt(1, 1).Podtrzeni);
    EXPECT_TRUE(T.Opt(2, 2).Podtrzeni);
    EXPECT_TRUE(T.Opt(1, 1).Skrtnout);
    EXPECT_EQ(T.Opt(2, 1).Typ, TTypSloupce::typNic);
    EXPECT_EQ(T.Opt(1, 2).Typ, TTypSloupce::typVymeraNov);
    EXPECT_FALSE(T.Opt(3, 1).Podtrzeni);
    EXPECT_TRUE(VysledkyZmeneny);
}

TEST_F(EditaceTabulkyTest, SearchWalksRowsInTheAskedDirection)
{
    T.NastavText(4, 2, QStringLiteral("Parcela KN"));
    T.NastavText(1, 6, QStringLiteral("kn"));
    T.NastavText(7, 9, QStringLiteral("parcela"));
    struct Pripad
    {
        const char* Nazev;
        THledani H;
        QPoint Od;
        bool Nalezeno;
        QPoint Kde;
    };
    // The start column limits only the first row searched: find next from (4,2) reaches (1,6),
    // further left. "match case" starts at column 5, just past "Parcela KN", and the lower-case
    // "kn" does not count, so it fails.
    const Pripad Pripady[] = {
        {"down from the start", {"kn", false, false, true, false}, {0, 0}, true, {4, 2}},
        {"the current cell itself", {"kn", false, false, true, false}, {4, 2}, true, {4, 2}},
        {"find next", {"kn", false, false, true, true}, {4, 2}, true, {1, 6}},
        {"match case", {"KN", true, false, true, false}, {5, 2}, false, {5, 2}},
        {"whole cell", {"parcela", false, true, true, false}, {0, 0}, true, {7, 9}},
        {"up from below", {"kn", false, false, false, false}, {0, 19}, true, {1, 6}},
        {"up, next row from its last column", {"parcela", false, false, false, true}, {7, 9}, true, {4, 2}},
        {"nothing", {"xyz", false, false, true, false}, {0, 0}, false, {0, 0}},
        {"an empty text finds nothing", {"", false, false, true, false}, {0, 0}, false, {0, 0}},
    };
    for (const Pripad& p : Pripady) {
        // Passed in as the starting cell and changed to the cell found; after a failed search they
        // must still hold the start.
        int c = p.Od.x(), r = p.Od.y();
        EXPECT_EQ(Hledej(T, p.H, c, r), p.Nalezeno) << p.Nazev;
        EXPECT_EQ(QPoint(c, r), p.Kde) << p.Nazev;
    }
}

TEST_F(EditaceTabulkyTest, StoringATextMarksTheResultsChangedOnlyWhenItDiffers)
{
    EXPECT_FALSE(VlozText(T, 2, 2, QStringLiteral("2:2")));
    EXPECT_FALSE(VysledkyZmeneny);
    EXPECT_TRUE(VlozText(T, 2, 2, QStringLiteral("nový")));
    EXPECT_TRUE(VysledkyZmeneny);
    // A column outside the table is refused instead of being added.
    EXPECT_FALSE(VlozText(T, 99, 2, QStringLiteral("x")));
}

TEST_F(EditaceTabulkyTest, TheTextExportWritesEveryCellAndATabInTheWindowsCodePage)
{
    TTabulkaVysledku Mala;
    Mala.NastavDefTab(DefTabBPEJ());
    Mala.PridejRadky(1);
    Mala.NastavText(0, 0, QStringLiteral("č. 1"));
    Mala.NastavText(3, 1, QStringLiteral("12"));
    QBuffer F;
    F.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ExportTXT(Mala, F));
    // Empty cells still give their tabs, so "12" in column 3 follows three of them. The letter č
    // becomes the single byte E8, as in Windows-1250.
    EXPECT_EQ(F.data(), QByteArray("\xE8. 1\t\t\t\t\t\r\n\t\t\t12\t\t\r\n"));
}
