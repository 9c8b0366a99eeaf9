// The result grid on screen: the table it shows, its zoom, what it paints and the sum of a
// selection.

#include "results/ui/MujGrid.h"
#include "document/Sdilene.h"
#include "document/ui/fOdchyl.h"
#include "platform/Clipboard.h"
#include "results/ParametryVysledku.h"
#include "results/Vystup.h"
#include "results/ui/KresleniBunky.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QLineEdit>

#include <climits>
#include <cmath>

namespace {

// Ties the tests to two pieces of process-wide state that the grid works with: the stored result
// parameters and the flag VysledkyZmeneny. Both are put back to their defaults before and after a
// test, so a row height stored by one test cannot change the layout in the next, and a flag seen
// set was set within the test itself.
class MujGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InicializujSdilene();
        ParametryVysledku() = TParametryVysledku{};
        VysledkyZmeneny = false;
    }
    void TearDown() override
    {
        ParametryVysledku() = TParametryVysledku{};
        VysledkyZmeneny = false;
    }
};

// Takes the column first, as the table's Opt and NastavText do, whereas the Qt model takes the row
// first; the swap happens here and nowhere else in the tests.
QModelIndex Bunka(const TMujGrid& Grid, int Sloupec, int Radek)
{
    return Grid.model()->index(Radek, Sloupec);
}

// Pixels of the area that are (nearly) black.
int CernychBodu(const QImage& Obraz, const QRect& Oblast)
{
    int Pocet = 0;
    // QRect's bottom and right still belong to the rectangle, hence the <=; an empty rectangle
    // counts as 0. The area must lie inside the image, because QImage::pixel is undefined outside
    // it.
    for (int y = Oblast.top(); y <= Oblast.bottom(); ++y)
        for (int x = Oblast.left(); x <= Oblast.right(); ++x)
            if (qGray(Obraz.pixel(x, y)) < 60) ++Pocet;
    return Pocet;
}

} // namespace

TEST_F(MujGridTest, TheLayoutGivesColumnsRowsAndFontAtTheZoom)
{
    TMujGrid Grid;
    Grid.NastavDefTab(DefTabVyp());
    EXPECT_EQ(Grid.Zoom(), 100);
    EXPECT_EQ(Grid.model()->columnCount(), 13);
    EXPECT_EQ(Grid.model()->rowCount(), 1);
    EXPECT_FALSE(Grid.horizontalHeader()->isVisible());
    // Column 2 runs from 240 to 450 (21 mm); a row is 9.783 mm, the font 1.4 × 2.5 mm; device
    // units are cut, as on paper.
    EXPECT_EQ(Grid.columnWidth(2), 210 * Grid.logicalDpiX() / 254);
    // Lengths are tenths of a millimetre, 254 to the inch, multiplied before the integer division.
    // At 96 dpi a row is 98 * 96 / 254 = 37 pixels and the font 35 * 96 / 254 = 13.
    EXPECT_EQ(Grid.rowHeight(0), 98 * Grid.logicalDpiY() / 254);
    EXPECT_EQ(Grid.font().pixelSize(), 35 * Grid.logicalDpiY() / 254);

    const int Sirka = Grid.columnWidth(2);
    const int Vyska = Grid.rowHeight(0);
    // The argument is a change, not a level: 100 + 100 gives 200.
    Grid.NastavZoom(100);
    EXPECT_EQ(Grid.Zoom(), 200);
    // Doubling a length that was already cut can fall one short of cutting the doubled length:
    // 79.6 becomes 79, but 159.2 becomes 159 and not 158.
    EXPECT_NEAR(Grid.columnWidth(2), 2 * Sirka, 1);
    EXPECT_NEAR(Grid.rowHeight(0), 2 * Vyska, 1);

    struct Pripad
    {
        int Zmena, Zoom;
    };
    // The order matters, as each change starts from the zoom the previous one left: 200 + 10000
    // stops at 400, then 390, then the lower bound 10. INT_MAX on top of 10 does not fit an int
    // and must still end at 400 instead of wrapping round.
    for (const Pripad p : {Pripad{10000, 400}, Pripad{-10, 390}, Pripad{-10000, 10}, Pripad{INT_MIN, 10},
                           Pripad{INT_MAX, 400}, Pripad{0, 400}}) {
        Grid.NastavZoom(p.Zmena);
        EXPECT_EQ(Grid.Zoom(), p.Zoom) << p.Zmena;
        EXPECT_GT(Grid.rowHeight(0), 0);
    }

    TMujGrid BPEJ;
    BPEJ.NastavDefTab(DefTabBPEJ());
    EXPECT_EQ(BPEJ.model()->columnCount(), 5);
    // The new grid is at zoom 100 although the first was left at 400: the zoom belongs to a grid,
    // not to all of them.
    EXPECT_EQ(BPEJ.columnWidth(4), 170 * Grid.logicalDpiX() / 254);
}

TEST_F(MujGridTest, AStoredRowHeightOfZeroOrADamagedOneFallsBackToTheDefault)
{
    // Laid out while the parameters still hold their defaults, so it must come before the loop
    // that overwrites them; its row height is the reference for the damaged cases.
    TMujGrid Vychozi;
    Vychozi.NastavDefTab(DefTabVyk());
    // Zero, a negative number, no number, nothing at all, and a number far beyond the range of an
    // int.
    for (const char* Text : {"0", "-4", "abc", "", "1e300"}) {
        ParametryVysledku().Vyk.VysRad = QLatin1String(Text);
        ParametryVysledku().Vyk.VysPis = QLatin1String(Text);
        TMujGrid Grid;
        Grid.NastavDefTab(DefTabVyk());
        EXPECT_EQ(Grid.VysRad, 40) << Text;
        EXPECT_EQ(Grid.VysPis, 20) << Text;
        EXPECT_EQ(Grid.rowHeight(0), Vychozi.rowHeight(0)) << Text;
    }
    // The stored text counts in units of ten: "8" becomes 80. VysPis still holds "1e300" from the
    // last round, so a good row height is taken even beside a damaged value.
    ParametryVysledku().Vyk.VysRad = QStringLiteral("8");
    TMujGrid Grid;
    Grid.NastavDefTab(DefTabVyk());
    EXPECT_EQ(Grid.VysRad, 80);
}

TEST_F(MujGridTest, TheWriterFillsTheGridsTableAndTheViewFollows)
{
    TMujGrid Grid;
    Grid.NastavDefTab(DefTabVyp());
    TVystup Vystup;
    Vystup.Grid = &Grid.Tabulka();
    QAbstractItemModel* Model = Grid.model();
    int Zmeny = 0;
    QObject::connect(Model, &QAbstractItemModel::dataChanged, [&Zmeny] { ++Zmeny; });

    // Selected before any row is added, because a model reset would drop the selection while
    // properly announced row insertions keep it.
    Grid.selectionModel()->select(Bunka(Grid, 0, 0), QItemSelectionModel::Select);
    Vystup.Vloz(1, 2, QStringLiteral("123/4"));
    // The first argument steps down from the row last written and the second counts columns from
    // one. From row 0, the call above goes 1 down to row 1, index 1; this one goes 3 further to
    // row 4, index 6. The table grows to 5 rows on the way.
    Vystup.VlozNovVym(3, 7, 1234);
    EXPECT_EQ(Model->rowCount(), 5);
    EXPECT_EQ(Bunka(Grid, 1, 1).data().toString(), QStringLiteral("123/4"));
    EXPECT_EQ(Bunka(Grid, 6, 4).data().toString(), QStringLiteral("1234"));
    EXPECT_TRUE(VysledkyZmeneny);
    // Appended rows keep what the user selected.
    EXPECT_TRUE(Grid.selectionModel()->isSelected(Bunka(Grid, 0, 0)));
    EXPECT_GT(Grid.rowViewportPosition(4), Grid.rowViewportPosition(3));

    // A cell written in place is shown once the grid is told.
    Zmeny = 0;
    // A step of 0 stays in row 4, so no row is inserted that would make the view follow. The
    // counter was set back to zero first, so that signals from the earlier writes cannot satisfy
    // the check.
    Vystup.VlozDil(0, QStringLiteral("a"));
    Grid.Obnov();
    EXPECT_GT(Zmeny, 0);
    EXPECT_EQ(Bunka(Grid, 12, 4).data().toString(), QStringLiteral("a"));

    // Clearing leaves one empty row, the same state as after the layout was set.
    Grid.Tabulka().Cisti();
    EXPECT_EQ(Model->rowCount(), 1);
    EXPECT_EQ(Bunka(Grid, 1, 0).data().toString(), QString());
}

TEST_F(MujGridTest, CellsShowTheirColourUnderlineStrikeOutAndOverflow)
{
    TMujGrid Grid;
    Grid.NastavDefTab(DefTabVyk());
    Grid.resize(900, 400);
    TTabulkaVysledku& T = Grid.Tabulka();
    T.PridejRadky(4);
    T.Opt(2, 0).Barva = QColor(Qt::yellow);
    T.Opt(4, 1).Podtrzeni = true;
    T.Opt(6, 2).Skrtnout = true;
    T.NastavText(0, 3, QStringLiteral("Parcela zapsaná na listu vlastnictví 1234"));
    // The same long text in both rows; only row 4 has a text in the next column, so any difference
    // in the overflow comes from that neighbour.
    T.NastavText(0, 4, T.Text(0, 3));
    T.NastavText(1, 4, QStringLiteral("5"));
    Grid.Obnov();
    // The current cell and the selection are dropped before painting, as their highlighting would
    // change the colours read below.
    Grid.setCurrentIndex(QModelIndex());
    Grid.clearSelection();
    Grid.show();

    // Colx of the neighbouring cell tells whether a text runs into it: not negative in row 3,
    // where it is empty, and -1 in row 4, where it has its own text.
    EXPECT_GE(T.Opt(1, 3).Colx, 0);
    EXPECT_EQ(T.Opt(1, 4).Colx, -1);
    const QImage Obraz = Grid.viewport()->grab().toImage();
    const auto Misto = [&Grid](int Sloupec, int Radek) {
        return Grid.visualRect(Bunka(Grid, Sloupec, Radek));
    };

    EXPECT_EQ(Obraz.pixelColor(Misto(2, 0).center()), QColor(Qt::yellow));
    EXPECT_NE(Obraz.pixelColor(Misto(3, 0).center()), QColor(Qt::yellow));

    const QRect Podtrzena = Misto(4, 1);
    EXPECT_GT(CernychBodu(Obraz, QRect(Podtrzena.left(), Podtrzena.bottom() - 1, Podtrzena.width(), 2)),
              Podtrzena.width() * 3 / 4);
    const QRect Vedle = Misto(3, 1);
    // The neighbour without an underline is the control: it shows that ordinary cell borders are
    // not dark enough to be counted.
    EXPECT_EQ(CernychBodu(Obraz, QRect(Vedle.left(), Vedle.bottom() - 1, Vedle.width(), 2)), 0);

    // A struck-out empty cell of the statement: a line across its middle.
    const QRect Skrtnuta = Misto(6, 2);
    // Three pixel rows around the centre allow for the rounding of the middle by one pixel.
    EXPECT_GT(CernychBodu(Obraz, QRect(Skrtnuta.left(), Skrtnuta.center().y() - 1, Skrtnuta.width(), 3)),
              Skrtnuta.width() / 2);
    EXPECT_EQ(CernychBodu(Obraz, Misto(6, 1).adjusted(0, 0, 0, -2)), 0);

    // The long text runs on into the empty cell beside it, not into a cell with a text of its own.
    EXPECT_GT(CernychBodu(Obraz, Misto(1, 3)), 0);
    const QRect Obsazena = Misto(1, 4);
    // The cell's own "5" is black too, so only the left third is examined, where a text running in
    // from column 0 would enter.
    const QRect Vlevo(Obsazena.left(), Obsazena.top(), Obsazena.width() / 3, Obsazena.height());
    EXPECT_EQ(CernychBodu(Obraz, Vlevo), 0);
}

TEST_F(MujGridTest, TheSumAndMeanTakeTheSelectedNumbers)
{
    struct Pripad
    {
        QStringList Texty; // row 0 from column 0
        int Vybrano;       // columns 0 .. Vybrano - 1 selected; 0 = none
        int Aktualni;      // the current cell's column
        double Soucet, Prumer;
        QString ProOdchylky; // offered to the limit deviations; empty = nothing
    };
    // Brackets, a plus sign and outer blanks are accepted; a decimal comma, a fraction or other
    // text is skipped and not counted in the mean. The first case adds 12 + 3.5 + 2 + 7 = 24.5 and
    // divides by 4, not by 6. Without a selection the current cell alone counts, and without any
    // number both results are 0. The deviations get the current cell's text without brackets,
    // unconverted: "1e2" stays "1e2".
    const Pripad pripady[] = {
        {{"(12)", "3.5", "abc", "", "+2", " 7 "}, 6, 0, 24.5, 24.5 / 4, "12"},
        {{"(12)", "3.5", "abc"}, 3, 2, 15.5, 15.5 / 2, ""},
        {{"-4", "( 6)", "2/1"}, 3, 1, 2, 1, "6"},
        {{"(5)", "100"}, 0, 0, 5, 5, "5"},
        {{"a", "b"}, 2, 0, 0, 0, ""},
        {{"1,5", "1e2"}, 2, 1, 100, 100, "1e2"},
    };
    // Never passed to the grid, yet Spocti writes to its eVymera, so it has to exist before the
    // first call.
    TOdchyl Odchylky;
    for (const Pripad& p : pripady) {
        // A marker put back in each round: if it is still there afterwards, nothing was offered.
        Odchylky.eVymera->setText(QStringLiteral("-"));
        TMujGrid Grid;
        Grid.NastavDefTab(DefTabVyp());
        for (int c = 0; c < p.Texty.size(); ++c)
            Grid.Tabulka().NastavText(c, 0, p.Texty.at(c));
        // NoUpdate moves the current cell without selecting it, which keeps the case with nothing
        // selected truly empty.
        Grid.selectionModel()->setCurrentIndex(Bunka(Grid, p.Aktualni, 0), QItemSelectionModel::NoUpdate);
        if (p.Vybrano > 0)
            Grid.selectionModel()->select(QItemSelection(Bunka(Grid, 0, 0), Bunka(Grid, p.Vybrano - 1, 0)),
                                          QItemSelectionModel::ClearAndSelect);

        // Neither starts at 0, so an expected 0 proves that Spocti wrote it.
        double Soucet = -1, Prumer = -1;
        Grid.Spocti(Soucet, Prumer);
        EXPECT_DOUBLE_EQ(Soucet, p.Soucet) << qPrintable(p.Texty.join(u'|'));
        EXPECT_DOUBLE_EQ(Prumer, p.Prumer) << qPrintable(p.Texty.join(u'|'));
        EXPECT_EQ(Odchylky.eVymera->text(), p.ProOdchylky.isEmpty() ? QStringLiteral("-") : p.ProOdchylky);
    }
}

namespace {

// Makes the top left cell current and replaces any earlier selection by the rectangle, both
// corners included.
void Vyber(TMujGrid& Grid, int Levy, int Horni, int Pravy, int Dolni)
{
    Grid.selectionModel()->setCurrentIndex(Bunka(Grid, Levy, Horni), QItemSelectionModel::NoUpdate);
    Grid.selectionModel()->select(QItemSelection(Bunka(Grid, Levy, Horni), Bunka(Grid, Pravy, Dolni)),
                                  QItemSelectionModel::ClearAndSelect);
}

// Brings the table to Radku rows, which must not be fewer than it has, and writes "row:column"
// into each cell, so a text still tells where it came from after rows have moved. The flag is
// cleared last, so that tests see only the changes they make themselves.
void Napln(TMujGrid& Grid, int Radku)
{
    Grid.Tabulka().PridejRadky(Radku - Grid.Tabulka().RowCount());
    for (int r = 0; r < Radku; ++r)
        for (int c = 0; c < Grid.Tabulka().ColCount(); ++c)
            Grid.Tabulka().NastavText(c, r, QStringLiteral("%1:%2").arg(r).arg(c));
    Grid.Obnov();
    VysledkyZmeneny = false;
}

} // namespace

TEST_F(MujGridTest, TheGridsClipboardCopiesAndPastesWholeRowsThroughTheSelection)
{
    TMujGrid Grid;
    Grid.NastavDefTab(DefTabVyp());
    Napln(Grid, 12);

    // Part of the columns: cells are separated by tabs, and each row ends in CR LF, the last one
    // too.
    Vyber(Grid, 1, 2, 3, 3);
    Grid.KopirujVyber();
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("2:1\t2:2\t2:3\r\n3:1\t3:2\t3:3\r\n"));
    EXPECT_EQ(Grid.Schranka().ClipSirka, 3);
    EXPECT_FALSE(VysledkyZmeneny);

    // All 13 columns this time. Pasted at row 10, the two rows are inserted rather than written
    // over: 12 + 2 = 14, and the old row 10 moves to 12.
    Vyber(Grid, 0, 0, 12, 1);
    Grid.KopirujVyber();
    Grid.setCurrentIndex(Bunka(Grid, 0, 10));
    Grid.VlozVyber();
    EXPECT_EQ(Grid.model()->rowCount(), 14);
    EXPECT_EQ(Bunka(Grid, 5, 10).data().toString(), QStringLiteral("0:5"));
    EXPECT_EQ(Bunka(Grid, 5, 12).data().toString(), QStringLiteral("10:5"));
    EXPECT_TRUE(VysledkyZmeneny);

    // Cut: copied, then cleared; a selection over all columns deletes its rows.
    Vyber(Grid, 0, 0, 12, 0);
    Grid.VyjmiVyber();
    EXPECT_EQ(Grid.model()->rowCount(), 13);
    EXPECT_EQ(platform::clipboardText().left(4), QStringLiteral("0:0\t"));

    // Rows inserted above the selection, as many as it has.
    Vyber(Grid, 2, 4, 2, 6);
    // Rows 4 to 6 are selected, so three empty rows go in above row 4 and 13 become 16. The cut
    // had removed the first row, so row 4 held "5:0", which now stands in row 7.
    Grid.VlozRadky();
    EXPECT_EQ(Grid.model()->rowCount(), 16);
    EXPECT_TRUE(Bunka(Grid, 0, 4).data().toString().isEmpty());
    EXPECT_EQ(Bunka(Grid, 0, 7).data().toString(), QStringLiteral("5:0"));
}

TEST_F(MujGridTest, TheCellEditorWidensItselfAndAStoredTextMarksTheResultsChanged)
{
    TMujGrid Grid;
    Grid.NastavDefTab(DefTabVyp());
    Napln(Grid, 3);
    Grid.resize(900, 300);
    Grid.show();
    const QModelIndex Index = Bunka(Grid, 2, 1);
    Grid.setCurrentIndex(Index);
    Grid.edit(Index);
    // The editor exists only once edit() has opened it, so it is looked up afterwards; OldText
    // then holds the cell's text from before the edit.
    auto* Editor = Grid.findChild<TMujInplaceEdit*>();
    ASSERT_NE(Editor, nullptr);
    EXPECT_EQ(Grid.OldText, QStringLiteral("1:2"));
    const QString Dlouhy = QStringLiteral("dlouhý text, který se do buňky nevejde");
    Editor->setText(Dlouhy);
    EXPECT_GE(Editor->width(), Editor->fontMetrics().horizontalAdvance(Dlouhy) + 20);

    // Called directly to store the text without depending on focus or key events to close the
    // editor.
    Grid.itemDelegate()->setModelData(Editor, Grid.model(), Index);
    EXPECT_EQ(Grid.Tabulka().Text(2, 1), Dlouhy);
    EXPECT_TRUE(VysledkyZmeneny);
    VysledkyZmeneny = false;
    // Works on the current cell. Storing the text it already has must not mark the results as
    // changed; the flag was cleared just before to show this.
    Grid.VlozText(Dlouhy);
    EXPECT_FALSE(VysledkyZmeneny);
    Grid.VlozText(QStringLiteral("jiný"));
    EXPECT_TRUE(VysledkyZmeneny);
}

TEST_F(MujGridTest, PageBreaksAndTheEndOfTheFormAreMarkedOnScreenOnly)
{
    TMujGrid Grid;
    Grid.NastavDefTab(DefTabVyk());
    Napln(Grid, 8);
    Grid.resize(900, 400);
    Grid.show();
    const int Stran = Grid.DoStrany;

    Grid.setCurrentIndex(Bunka(Grid, 0, 3));
    // The manual break is kept in column 0 of the current row, which then begins a new page. It
    // raises the page count by one but does not count as a change of the results, unlike the end
    // of the form set below.
    Grid.PrepniKonecStr();
    EXPECT_TRUE(Grid.Tabulka().Opt(0, 3).KonecStrM);
    EXPECT_EQ(Grid.DoStrany, Stran + 1);
    EXPECT_FALSE(VysledkyZmeneny);
    Grid.setCurrentIndex(Bunka(Grid, 0, 5));
    Grid.NastavKonecForm();
    // KonecForm is the first row after the form: with 5 the form covers rows 0 to 4, which is why
    // the red line is looked for at the bottom of row 4, while the yellow break lies at the top of
    // row 3.
    EXPECT_EQ(Grid.Tabulka().KonecForm, 5);
    EXPECT_TRUE(VysledkyZmeneny);
    Grid.setCurrentIndex(QModelIndex());
    Grid.clearSelection();

    const QImage Obraz = Grid.viewport()->grab().toImage();
    const auto Barevnych = [&Obraz](const QRect& Oblast, auto Podminka) {
        int Pocet = 0;
        for (int y = Oblast.top(); y <= Oblast.bottom(); ++y)
            for (int x = Oblast.left(); x <= Oblast.right(); ++x)
                if (Podminka(Obraz.pixelColor(x, y))) ++Pocet;
        return Pocet;
    };
    const auto Zluta = [](QColor c) { return c.red() > 200 && c.green() > 170 && c.blue() < 80; };
    // Green tells the two colours apart: above 170 for yellow, below 80 for red, so no pixel
    // counts as both.
    const auto Cervena = [](QColor c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; };
    const QRect Zlom = Grid.visualRect(Bunka(Grid, 4, 3));
    EXPECT_GT(Barevnych(QRect(Zlom.left(), Zlom.top(), Zlom.width(), 4), Zluta), Zlom.width() / 4);
    const QRect Konec = Grid.visualRect(Bunka(Grid, 4, 4));
    EXPECT_GT(Barevnych(QRect(Konec.left(), Konec.bottom() - 3, Konec.width(), 4), Cervena),
              Konec.width() / 4);
    EXPECT_EQ(Barevnych(Grid.visualRect(Bunka(Grid, 4, 6)), Cervena), 0);
}

TEST_F(MujGridTest, TheScreenDrawsCellsWithThePrintedLayout)
{
    TMujGrid Grid;
    Grid.NastavDefTab(DefTabVyk());
    Napln(Grid, 2);
    Grid.Tabulka().NastavText(2, 0, QStringLiteral("2/1"));
    Grid.Tabulka().NastavText(2, 1, QStringLiteral("2"));
    // Both rows lie before the end of the form, so the two cells differ only in their text.
    Grid.Tabulka().KonecForm = 2;
    Grid.NastavZoom(100);
    Grid.resize(1400, 400);
    Grid.setCurrentIndex(QModelIndex());
    Grid.clearSelection();
    Grid.show();
    const QImage Obraz = Grid.viewport()->grab().toImage();
    // The land type split by "/": a line across the middle of the cell.
    const auto CaraUprostred = [&](int Radek) {
        const QRect R = Grid.visualRect(Bunka(Grid, 2, Radek));
        const int y = R.top() + R.height() / 2;
        // Takes the fullest of five pixel rows around the middle, so rounding does not matter.
        // More than three quarters of the width dark within a single row means a line; digits do
        // not fill that much.
        int Nejvic = 0;
        for (int dy = -2; dy <= 2; ++dy) {
            int Pocet = 0;
            for (int x = R.left(); x <= R.right(); ++x)
                if (qGray(Obraz.pixel(x, y + dy)) < 100) ++Pocet;
            Nejvic = std::max(Nejvic, Pocet);
        }
        return Nejvic > R.width() * 3 / 4;
    };
    EXPECT_TRUE(CaraUprostred(0));
    EXPECT_FALSE(CaraUprostred(1));
}

TEST_F(MujGridTest, SearchMakesTheFoundCellCurrent)
{
    TMujGrid Grid;
    Grid.NastavDefTab(DefTabVyp());
    Napln(Grid, 5);
    Grid.Tabulka().NastavText(7, 3, QStringLiteral("Hledaná parcela"));
    Grid.setCurrentIndex(Bunka(Grid, 0, 0));
    // The text is found inside a longer one and despite its capital letter.
    EXPECT_TRUE(Grid.Hledej(THledani{QStringLiteral("hledaná"), false, false, true, false}));
    EXPECT_EQ(Grid.currentIndex(), Bunka(Grid, 7, 3));
    // Differs from the first call only in the last flag. A search that finds nothing returns false
    // and leaves the current cell where it was.
    EXPECT_FALSE(Grid.Hledej(THledani{QStringLiteral("hledaná"), false, false, true, true}));
    EXPECT_EQ(Grid.currentIndex(), Bunka(Grid, 7, 3));
}

TEST_F(MujGridTest, InsertedRowsLeaveTheAutomaticBreaksWhereThePagesEnd)
{
    TMujGrid Grid;
    Grid.NastavDefTab(DefTabVyp());
    Napln(Grid, 30);
    // Rows 0 to 21 fill the first page, so the automatic break sits on row 22. The test makes
    // sense only with these numbers, hence the ASSERT.
    ASSERT_EQ(Grid.RadekNaStr, 22);
    ASSERT_TRUE(Grid.Tabulka().Opt(0, 22).KonecStrA);
    Vyber(Grid, 0, 5, 3, 7);
    // Three rows go in above the break. A mark that merely moved with its row would end up at 25;
    // the breaks have to be set anew at 22. The 33 rows still fit two pages, 22 + 11.
    Grid.VlozRadky();
    QList<int> Konce;
    for (int r = 0; r < Grid.Tabulka().RowCount(); ++r)
        if (Grid.Tabulka().Opt(0, r).KonecStrA) Konce.append(r);
    EXPECT_EQ(Konce, QList<int>{22});
    EXPECT_EQ(Grid.DoStrany, 2);
}
