// The table grid: what it shows, editing cells in place and in the empty row, the row
// commands, pasting the sibling program's area, the selection of whole rows, and how the
// cursor, the selection and the view follow rows that come, go and move.

#include "document/ui/BrowseGrid.h"
#include "document/Disk.h"
#include "document/HromadnaEditace.h"
#include "document/RamecZakazky.h"
#include "platform/MessageBox.h"
#include "platform/UiNotify.h"

#include "DokumentFixture.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>

using platform::MessageButton;

namespace {

// Drives a real grid widget over the document of the base fixture, through the grid's own methods
// or Qt events, then reads back the table, the cell texts, the cursor and the selection. A typical
// test fills rows with helpers such as puv and dil, shows a table with Zobraz, acts and compares.
// Grid rows count from 1 below the heading, model rows from 0, so the helpers shift by one between
// them. Questions to the user are answered by a ScriptedResponder living in the scope of the call.
// Settings such as DataZmenena and FiltrDilu are shared with the program code, so tests set them
// just before the step that depends on them.
class BrowseGridTest : public DokumentTest
{
protected:
    // The base part is set up first and taken down last, so the grid lives within it. The fixed
    // size matters to the tests that scroll and ask which row is on top.
    void SetUp() override
    {
        DokumentTest::SetUp();
        grid = std::make_unique<TBrowseGrid>();
        grid->resize(900, 400);
        // Every change the model tells is checked against what it shows before and after.
        tester = std::make_unique<QAbstractItemModelTester>(
            grid->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The tester goes before the grid because it watches the grid's model. The two hooks are
    // emptied because tests give them lambdas that hold references to their own local variables,
    // which are gone once the test body ends.
    void TearDown() override
    {
        tester.reset();
        grid.reset();
        NastavOdberVymery({});
        NastavDialogyHromadneEditace({});
        DokumentTest::TearDown();
    }

    // Sorting and dropping the filter come before the table is handed over, so row numbers in the
    // tests follow key order and a filter left from an earlier step hides nothing.
    void Zobraz(TAbstractCol* Tabulka)
    {
        Tabulka->Serad();
        Tabulka->NastavFiltr(nullptr);
        grid->NastavAbstrCol(Tabulka);
        grid->Aktualizace();
    }
    // Shown in an active window, so that it can hold the focus.
    void ZobrazSFokusem(TAbstractCol* Tabulka)
    {
        Zobraz(Tabulka);
        grid->show();
        QApplication::setActiveWindow(grid.get());
        grid->setFocus();
        // A fatal assertion leaves the function it stands in, which is why this helper has to
        // return void.
        ASSERT_TRUE(grid->hasFocus());
    }
    // RowCount includes the heading and the empty row: five parcels give 7, and the empty row is
    // 6. The number shifts as rows come and go, so ask for it again after a change instead of
    // keeping it.
    int PrazdnyRow() const { return grid->RowCount() - 1; }
    // Reads the table itself, not the grid, so the order of the data can be checked apart from
    // what the cells show.
    QStringList Cisla(const TAbstractCol* Tabulka) const
    {
        QStringList c;
        for (const TAbstractRadka* r : Tabulka->Radky())
            c.append(r->VratParcCis());
        return c;
    }
    // Opens the editor the way the view does and returns it, or null when the cell opened none or
    // the editor is not a line edit; callers assert on that. The view owns the editor, so the
    // pointer must not be used once editing has ended.
    QLineEdit* Edituj(int Row, int Col)
    {
        const QModelIndex i = grid->model()->index(Row - 1, Col);
        grid->setCurrentIndex(i);
        grid->edit(i);
        return qobject_cast<QLineEdit*>(grid->indexWidget(i));
    }

    // The rows of the grid's selection, as the table's rows.
    QList<const TAbstractRadka*> Vybrane(const TBrowseGrid& Grid) const
    {
        // Qt promises no order for the selected rows, so they are sorted by their place in the
        // grid before tests compare them with a list. The empty row has no table row behind it and
        // would come back as null.
        QList<const TAbstractRadka*> radky;
        for (const QModelIndex& i : Grid.selectionModel()->selectedRows())
            radky.append(Grid.RadekNa(i.row() + 1));
        std::sort(radky.begin(), radky.end(), [&](const TAbstractRadka* a, const TAbstractRadka* b) {
            return Grid.RowRadku(a) < Grid.RowRadku(b);
        });
        return radky;
    }
    // Setting the cursor can select its row, so the selection is cleared after that and built
    // again from Radky. Selecting through the selection model does not move the current index, so
    // Aktualni stays the cursor's row.
    void VyberRadky(TBrowseGrid& Grid, const QList<const TAbstractRadka*>& Radky,
                    const TAbstractRadka* Aktualni)
    {
        Grid.NastavCeleRadky(true);
        Grid.NastavRow(Grid.RowRadku(Aktualni));
        Grid.selectionModel()->clearSelection();
        for (const TAbstractRadka* r : Radky)
            Grid.selectionModel()->select(Grid.model()->index(Grid.RowRadku(r) - 1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The row at the top of the grid's view.
    const TAbstractRadka* Nahore(const TBrowseGrid& Grid) const { return Grid.RadekNa(Grid.rowAt(0) + 1); }

    // Declared before the tester, so that even without the resets in TearDown the tester would be
    // destroyed first.
    std::unique_ptr<TBrowseGrid> grid;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

// ---------------------------------------------------------------- what it shows

TEST_F(BrowseGridTest, EmptyTableShowsHeadingsAndOneEmptyRowWhoseDoubleClickOpensANewRow)
{
    Zobraz(doc->ColPuvParc);
    // The heading and the empty row, with no parcel between them.
    EXPECT_EQ(grid->RowCount(), 2);
    ASSERT_EQ(grid->model()->columnCount(), 11);
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), PopisPuvParc().Hlavicka[c]);
    EXPECT_EQ(grid->TextBunky(1, 0), QString());
    EXPECT_EQ(grid->RadekNa(1), nullptr);

    QList<std::pair<int, bool>> dialogy;
    NastavEditaciRadku([&](TAbstractRadka&, int AktPolozka, bool JeNovyRadek) {
        dialogy.append({AktPolozka, JeNovyRadek});
        return false;
    });
    grid->show();
    // The click lands in column 3, yet the dialog is expected to start at field 0: a new row
    // begins at its first field wherever the empty row was clicked.
    const QPoint misto = grid->visualRect(grid->model()->index(0, 3)).center();
    QMouseEvent klik(QEvent::MouseButtonDblClick, misto, grid->viewport()->mapToGlobal(misto), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    // Item views take their mouse events on the viewport, so the event goes there and not to the
    // grid itself.
    QApplication::sendEvent(grid->viewport(), &klik);
    ASSERT_EQ(dialogy.size(), 1);
    EXPECT_EQ(dialogy[0], std::make_pair(0, true));
    EXPECT_EQ(doc->ColPuvParc->Count(), 0);
}

TEST_F(BrowseGridTest, CellsShowTheRowsTextsColoursAndAlignment)
{
    puv(QStringLiteral("12"), 350);
    Zobraz(doc->ColPuvParc);
    const QModelIndex cislo = grid->model()->index(0, 0), vymera = grid->model()->index(0, 1);
    EXPECT_EQ(cislo.data().toString(), QStringLiteral("12"));
    // Whole-number areas are padded on the left to nine characters, here six spaces and three
    // digits. Comparisons of cell texts elsewhere rely on the same padding.
    EXPECT_EQ(vymera.data().toString(), QStringLiteral("      350"));
    EXPECT_EQ(cislo.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 255));
    EXPECT_EQ(vymera.data(Qt::ForegroundRole).value<QColor>(), QColor(0, 0, 0));
    EXPECT_TRUE(Qt::Alignment(vymera.data(Qt::TextAlignmentRole).toInt()).testFlag(Qt::AlignRight));
    EXPECT_TRUE(Qt::Alignment(cislo.data(Qt::TextAlignmentRole).toInt()).testFlag(Qt::AlignHCenter));
    // The empty row is blank in every column.
    EXPECT_EQ(grid->model()->index(1, 1).data().toString(), QString());
}

TEST_F(BrowseGridTest, RefreshFollowsTheTableAndSumsTheCurrentParcelsParts)
{
    TPuvParc* p = puv(QStringLiteral("7"), 100);
    puv(QStringLiteral("8"));
    dil(QStringLiteral("7"), QStringLiteral("7/1"))->Data.vym1 = 60;
    dil(QStringLiteral("7"), QStringLiteral("7/2"))->Data.vym1 = 45;
    Zobraz(doc->ColPuvParc);
    grid->NastavRow(grid->RowRadku(p));
    grid->Aktualizace();
    // The parts give 60 + 45 = 105 against the parcel's own 100, so the difference is the parts'
    // sum less the parcel's area, 5.
    EXPECT_EQ(grid->SoucetDilu(), 105);
    EXPECT_EQ(grid->RozdilDilu(), 5);
    EXPECT_EQ(grid->AktParcCis(), QStringLiteral("7"));

    grid->NastavRow(PrazdnyRow());
    grid->Aktualizace();
    // The empty row stands for no parcel, so the sums must drop to zero and not keep the values of
    // parcel 7.
    EXPECT_EQ(grid->SoucetDilu(), 0);
    EXPECT_EQ(grid->RozdilDilu(), 0);
    EXPECT_EQ(grid->AktParcCis(), QString());

    // Rows added by others appear at the next refresh, in key order.
    puv(QStringLiteral("1"));
    doc->ColPuvParc->Modifikace();
    grid->Aktualizace();
    // Three parcels, the heading and the empty row.
    EXPECT_EQ(grid->RowCount(), 5);
    EXPECT_EQ(grid->TextBunky(1, 0), QStringLiteral("1"));

    // A key changed behind the table's back: the refresh puts the rows in order again.
    p->Data.pc = QStringLiteral("99");
    grid->Aktualizace();
    EXPECT_EQ(Cisla(doc->ColPuvParc), QStringList({"1", "8", "99"}));
    EXPECT_EQ(grid->TextBunky(3, 0), QStringLiteral("99"));
}

// ---------------------------------------------------------------- editing cells

TEST_F(BrowseGridTest, RowsTypedIntoTheEmptyRowJoinTheTableInKeyOrder)
{
    Zobraz(doc->ColPuvParc);
    // The empty row is asked for on every pass, because each number typed in pushes it one row
    // down.
    for (const char* cislo : {"12", "3", "-12", "12/1"})
        grid->ZapisBunku(PrazdnyRow(), 0, QLatin1String(cislo), QString());
    // Numbers compare as numbers, so 3 comes before 12. At the same number the one with the minus
    // sign goes first, and 12/1 follows plain 12.
    EXPECT_EQ(Cisla(doc->ColPuvParc), QStringList({"3", "-12", "12", "12/1"}));
    EXPECT_TRUE(DataZmenena);
    // The cursor stays on the row just made, so its other fields can follow.
    EXPECT_EQ(grid->AktRadek()->VratParcCis(), QStringLiteral("12/1"));

    // The same through the cell editor, in another column.
    QLineEdit* editor = Edituj(PrazdnyRow(), 1);
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("250"));
    grid->UkonciEditaci();
    EXPECT_FALSE(grid->Edituje());
    // A row may start from a field other than its number: the area alone made the fifth row.
    ASSERT_EQ(doc->ColPuvParc->Count(), 5);
    EXPECT_EQ(grid->AktRadek()->VratVymInf(), 250);
    EXPECT_EQ(grid->Col(), 1);

    // Tab out of a new number: the row takes its place and the next cell of that row opens.
    editor = Edituj(PrazdnyRow(), 0);
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("44"));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // Sent to the editor, which has the keyboard during editing. One key must do three things in
    // order: store the text, let the row move to its sorted place, and open the next cell of that
    // same row.
    QApplication::sendEvent(editor, &tab);
    EXPECT_EQ(Cisla(doc->ColPuvParc).last(), QStringLiteral("44"));
    EXPECT_EQ(grid->AktRadek()->VratParcCis(), QStringLiteral("44"));
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_TRUE(grid->Edituje());
}

TEST_F(BrowseGridTest, ATextThatDoesNotFitIsRefusedAndTheOldValueStays)
{
    struct Pripad
    {
        const char* popis;
        int tabulka; // 0 existing, 1 new, 2 KN parts
        int sloupec;
        QString text;
    };
    // The values lie just outside what the fields can hold: 300 and 1000 are above 255, -1 is
    // below 0, and 99999999999 is above the 4294967295 that fits in 32 bits. 3e12 shows that a
    // number with an exponent is read as one and then refused.
    const Pripad pripady[] = {
        {"area beyond 32 bits", 0, 1, QStringLiteral("99999999999")},
        {"method beyond a byte", 0, 2, QStringLiteral("300")},
        {"quality code beyond a byte", 1, 3, QStringLiteral("1000")},
        {"new parcel's area beyond 32 bits", 1, 1, QStringLiteral("3e12")},
        {"part's quality code beyond a byte", 2, 5, QStringLiteral("-1")},
    };
    puv(QStringLiteral("5"), 100);
    nov(QStringLiteral("5/1"), 100);
    dil(QStringLiteral("5"), QStringLiteral("5/1"));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The parts are case 2 here but stand at index 3 of Tabulky(), hence the mapping.
        TAbstractCol* tabulka = doc->Tabulky().at(p.tabulka == 2 ? 3 : p.tabulka);
        Zobraz(tabulka);
        const QString puvodni = grid->TextBunky(1, p.sloupec);
        // Cleared for each case, so that the check below speaks of this refusal and not of an
        // earlier change.
        DataZmenena = false;
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        grid->ZapisBunku(1, p.sloupec, p.text, puvodni);
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
        EXPECT_EQ(odpovedi.asked()[0].text,
                  QStringLiteral("Hodnota „%1“ je mimo povolený rozsah.").arg(p.text.trimmed()));
        // Both the shown text and the change flag are checked: a refused text must leave no trace,
        // not even a mark that the document needs saving.
        EXPECT_EQ(grid->TextBunky(1, p.sloupec), puvodni);
        EXPECT_FALSE(DataZmenena);

        // Typed into the empty row, it makes no row.
        const qsizetype pocet = tabulka->Count();
        // Made while the first responder still lives; the question must reach this newer one, and
        // its count starts from zero.
        platform::ScriptedResponder znovu({MessageButton::Ok});
        grid->ZapisBunku(PrazdnyRow(), p.sloupec, p.text, QString());
        EXPECT_EQ(znovu.asked().size(), 1);
        EXPECT_EQ(tabulka->Count(), pocet);
    }

    // A code within a byte but outside the class's range is taken as 8, without a word.
    Zobraz(doc->ColPuvParc);
    // A responder with no answers prepared: the test expects no question, and asked() must stay
    // empty.
    platform::ScriptedResponder nic;
    grid->ZapisBunku(1, 3, QStringLiteral("2"), grid->TextBunky(1, 3));
    EXPECT_TRUE(nic.asked().isEmpty());
    EXPECT_EQ(grid->TextBunky(1, 3), QStringLiteral("8"));
}

TEST_F(BrowseGridTest, EditingANumberIntoOneThatExistsAsksAndNoKeepsTheRowAsItWas)
{
    puv(QStringLiteral("10"));
    puv(QStringLiteral("20"));
    TPuvParc* tricet = puv(QStringLiteral("30"), 77);
    TDilParc* jehoDil = dil(QStringLiteral("30"), QStringLiteral("30/1"));
    Zobraz(doc->ColPuvParc);
    DataZmenena = false;
    {
        // The inner block ends this responder before the one answering Yes is made.
        platform::ScriptedResponder odpovedi({MessageButton::No});
        grid->ZapisBunku(3, 0, QStringLiteral("10"), QStringLiteral("30"));
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Varování"));
        EXPECT_TRUE(odpovedi.asked()[0].text.startsWith(
            QStringLiteral("!!! Parcela s tímto číslem již existuje !!!")));
    }
    EXPECT_EQ(Cisla(doc->ColPuvParc), QStringList({"10", "20", "30"}));
    // After No the very same row object is still at its old index with its area, and its part is
    // still in the parts table. The refusal must not work by taking the row out and making
    // another.
    EXPECT_EQ(doc->ColPuvParc->IndexOf(tricet), 2);
    EXPECT_EQ(tricet->Data.vym, 77);
    EXPECT_EQ(grid->TextBunky(3, 0), QStringLiteral("30"));
    EXPECT_EQ(doc->ColDilParc->IndexOf(jehoDil), 0);
    EXPECT_FALSE(DataZmenena);

    // Yes replaces the existing row with the edited one.
    platform::ScriptedResponder ano({MessageButton::Yes});
    grid->ZapisBunku(3, 0, QStringLiteral("10"), QStringLiteral("30"));
    EXPECT_EQ(Cisla(doc->ColPuvParc), QStringList({"10", "20"}));
    // The edited object survives and takes index 0, while the row that had number 10 leaves the
    // table. A pointer to the edited row therefore stays good after the replacement.
    EXPECT_EQ(doc->ColPuvParc->IndexOf(tricet), 0);
    EXPECT_TRUE(DataZmenena);
}

TEST_F(BrowseGridTest, EscWhileEditingRestoresTheCell)
{
    puv(QStringLiteral("15"), 400);
    ZobrazSFokusem(doc->ColPuvParc);
    QLineEdit* editor = Edituj(1, 1);
    ASSERT_NE(editor, nullptr);
    // The old value is kept as the cell's text, padding included, not as a number.
    EXPECT_EQ(grid->OldPolozka(), QStringLiteral("      400"));
    editor->setText(QStringLiteral("999"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Esc goes to the open editor. Afterwards both the stored area and the cell text are checked,
    // since a cell could show the old text over a changed value.
    QApplication::sendEvent(editor, &esc);
    EXPECT_FALSE(grid->Edituje());
    EXPECT_EQ(doc->ColPuvParc->Radek(0)->Data.vym, 400);
    EXPECT_EQ(grid->TextBunky(1, 1), QStringLiteral("      400"));
}

// ---------------------------------------------------------------- pasting

TEST_F(BrowseGridTest, PastedAreaTakesTheExchangeFilesMethodAndCodeIntoTheNextColumns)
{
    struct Pripad
    {
        const char* popis;
        int tabulka; // index in TSoubor::Tabulky()
        int sloupec; // the area column
        QString zpusob, kod;
        QStringList ocekavane; // texts of the area column and the two after it
    };
    // The same 128.5 shows as 128.50 where parts keep decimals and as 129 where areas are whole
    // numbers. A missing method becomes 0. The ZE parcel has the code right after its area, so the
    // method 2 is dropped and 6 lands there; the ZE part leaves its method column at 0. An empty
    // last text means that column is not checked.
    const Pripad pripady[] = {
        {"KN part, no method given", 3, 3, "", "5", {"128.50", "0", "5"}},
        {"KN part", 3, 3, "2", "6", {"128.50", "2", "6"}},
        {"existing parcel", 0, 1, "1", "7", {"      129", "1", "7"}},
        {"ZE parcel takes only the code", 4, 1, "2", "6", {"      129", "6", ""}},
        {"ZE part", 5, 3, "2", "6", {"      129", "0", "6"}},
    };
    puv(QStringLiteral("4"));
    nov(QStringLiteral("4/1"));
    dil(QStringLiteral("4"), QStringLiteral("4/1"));
    poz(QStringLiteral("4"));
    dilPoz(QStringLiteral("4"), QStringLiteral("4"), QString(), QString());
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        TAbstractCol* tabulka = doc->Tabulky().at(p.tabulka);
        Zobraz(tabulka);
        VymenaZpusob = p.zpusob;
        VymenaKod = p.kod;
        // Pasting works on the current cell, so the cursor has to be on the area column first.
        grid->NastavBunku(1, p.sloupec);
        grid->VlozText(QStringLiteral("128.5"), true);
        // Still one row: the paste changed the existing row and made no new one.
        ASSERT_EQ(tabulka->Count(), 1);
        EXPECT_EQ(grid->TextBunky(1, p.sloupec), p.ocekavane[0]);
        EXPECT_EQ(grid->TextBunky(1, p.sloupec + 1), p.ocekavane[1]);
        if (!p.ocekavane[2].isEmpty()) {
            EXPECT_EQ(grid->TextBunky(1, p.sloupec + 2), p.ocekavane[2]);
        }
    }

    // Without the exchange file only the area goes in; a pasted text counts as a change even
    // when the cell shows it already.
    Zobraz(doc->ColDilParc);
    VymenaZpusob = QStringLiteral("1");
    VymenaKod = QStringLiteral("3");
    grid->NastavBunku(1, 3);
    DataZmenena = false;
    grid->VlozText(QStringLiteral("128.5"), false);
    EXPECT_TRUE(DataZmenena);
    // Method 2 and code 6 are what the second case above left in this row. The 1 and 3 set just
    // now must not get in, because the flag passed to VlozText is false.
    EXPECT_EQ(grid->TextBunky(1, 4), QStringLiteral("2"));
    EXPECT_EQ(grid->TextBunky(1, 5), QStringLiteral("6"));

    // Pasted into the empty row: a new row with all three fields.
    grid->NastavBunku(PrazdnyRow(), 3);
    grid->VlozText(QStringLiteral("17"), true);
    ASSERT_EQ(doc->ColDilParc->Count(), 2);
    // The pasted row's place after sorting is not assumed. It is recognised by having no link to
    // an existing parcel, which the first part has.
    const TDilParc* novy =
        doc->ColDilParc->Radek(0)->PuvParc ? doc->ColDilParc->Radek(1) : doc->ColDilParc->Radek(0);
    EXPECT_EQ(novy->Data.vym1, 17.0);
    EXPECT_EQ(novy->Data.zpu107, 1);
    EXPECT_EQ(novy->Data.kodK1, 3);
}

// ---------------------------------------------------------------- row commands and selection

TEST_F(BrowseGridTest, SelectAllWorksOnlyWithWholeRows)
{
    for (const char* c : {"1", "2", "3"})
        puv(QLatin1String(c));
    Zobraz(doc->ColPuvParc);
    grid->NastavRow(2);
    grid->VyberVse();
    // With single cells VyberVse does nothing beyond the current cell, so exactly one index stays
    // selected.
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 1);
    EXPECT_TRUE(grid->editTriggers().testFlag(QAbstractItemView::AnyKeyPressed));

    grid->NastavCeleRadky(true);
    EXPECT_TRUE(grid->CeleRadky());
    // In whole-row mode no key or click may open a cell editor, so the edit triggers are switched
    // off altogether.
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    grid->VyberVse();
    EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 3); // not the empty row

    // Back to cells: the selection shrinks to the current cell.
    grid->NastavCeleRadky(false);
    EXPECT_EQ(grid->selectionModel()->selectedIndexes(), QModelIndexList({grid->currentIndex()}));
}

TEST_F(BrowseGridTest, DeletingAsksAndTakesTheSelectedRowsWithTheirParts)
{
    for (const char* c : {"1", "2", "3", "4"})
        puv(QLatin1String(c));
    dil(QStringLiteral("2"), QStringLiteral("2/1"));
    dil(QStringLiteral("4"), QStringLiteral("4/1"));
    Zobraz(doc->ColPuvParc);
    grid->NastavCeleRadky(true);
    // The first call replaces whatever the cursor had selected, the second adds to it. Model rows
    // 1 and 3 are the parcels 2 and 4, the two that have parts.
    grid->selectionModel()->select(grid->model()->index(1, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid->selectionModel()->select(grid->model()->index(3, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    {
        platform::ScriptedResponder ne({MessageButton::No});
        grid->ZrusRadek();
        ASSERT_EQ(ne.asked().size(), 1);
        EXPECT_EQ(ne.asked()[0].caption, QStringLiteral("Dotaz"));
        EXPECT_EQ(ne.asked()[0].text, QStringLiteral("Opravdu zrušit vybrané řádky?"));
        EXPECT_EQ(ne.asked()[0].buttons, MessageButton::Yes | MessageButton::No);
        EXPECT_EQ(doc->ColPuvParc->Count(), 4);
    }
    platform::ScriptedResponder ano({MessageButton::Yes});
    grid->ZrusRadek();
    EXPECT_EQ(Cisla(doc->ColPuvParc), QStringList({"1", "3"}));
    // Both parts belonged to deleted parcels, so the parts table ends empty without having been
    // touched directly.
    EXPECT_EQ(doc->ColDilParc->Count(), 0);
    EXPECT_EQ(grid->RowCount(), 4);
}

TEST_F(BrowseGridTest, EditOpensTheRowsDialogAtItsColumnOrTheBulkEditForSeveralRows)
{
    for (const char* c : {"1", "2", "3"})
        puv(QLatin1String(c));
    Zobraz(doc->ColPuvParc);
    QList<std::pair<int, bool>> dialogy;
    // This dialog accepts with true after changing the number to 0, which sorts before all the
    // others and so forces the edited row to move. The cast holds because the parcels' table is
    // the one shown.
    NastavEditaciRadku([&](TAbstractRadka& Radka, int AktPolozka, bool JeNovyRadek) {
        dialogy.append({AktPolozka, JeNovyRadek});
        static_cast<TPuvParc&>(Radka).Data.pc = QStringLiteral("0");
        return true;
    });
    grid->NastavBunku(3, 4);
    grid->EditujRadek();
    ASSERT_EQ(dialogy.size(), 1);
    EXPECT_EQ(dialogy[0], std::make_pair(4, false));
    // The edited row moved to its new place and stays current.
    EXPECT_EQ(Cisla(doc->ColPuvParc), QStringList({"0", "1", "2"}));
    EXPECT_EQ(grid->Row(), 1);

    QList<TAbstractRadka*> hromadne;
    TDialogyHromadneEditace bulk;
    // Returns an empty optional, so no new values are applied; the test cares only which rows the
    // bulk dialog was given.
    bulk.PuvParc = [&](const QList<TAbstractRadka*>& Radky) {
        hromadne = Radky;
        return std::optional<THromadnaPuvParc>();
    };
    NastavDialogyHromadneEditace(bulk);
    grid->NastavCeleRadky(true);
    grid->VyberVse();
    grid->EditujRadek();
    // Still the one call from before: with several rows selected the single-row dialog is not
    // opened.
    EXPECT_EQ(dialogy.size(), 1);
    EXPECT_EQ(hromadne,
              QList<TAbstractRadka*>(doc->ColPuvParc->Radky().begin(), doc->ColPuvParc->Radky().end()));
}

TEST_F(BrowseGridTest, AddingARowCopiesTheCurrentRowsLinksAndSelectsTheNewRow)
{
    puv(QStringLiteral("8"));
    nov(QStringLiteral("8/1"));
    dil(QStringLiteral("8"), QStringLiteral("8/1"), QStringLiteral("a"));
    Zobraz(doc->ColDilParc);
    // The dialog gets a row that already has its links and only fills in the part's letter. It
    // picks b so that the new row differs from the existing part a.
    NastavEditaciRadku([](TAbstractRadka& Radka, int, bool JeNovyRadek) {
        EXPECT_TRUE(JeNovyRadek);
        static_cast<TDilParc&>(Radka).Data.npd = QStringLiteral("b");
        return true;
    });
    grid->NastavBunku(1, 2);
    grid->PridejRadek();
    ASSERT_EQ(doc->ColDilParc->Count(), 2);
    const auto* novy = static_cast<const TDilParc*>(grid->AktRadek());
    EXPECT_EQ(novy->Data.npd.str(), QStringLiteral("b"));
    // The links are compared as pointers: the new part must hang on the same parcel objects as the
    // row under the cursor, not on copies.
    EXPECT_EQ(novy->PuvParc, doc->ColPuvParc->Radek(0));
    EXPECT_EQ(novy->NovParc, doc->ColNovParc->Radek(0));
}

TEST_F(BrowseGridTest, SelectingAnAreaCellWhileFocusedFeedsTheLimitDeviationWindowAndRowsFilterTheParts)
{
    FiltrDilu = true;
    TPuvParc* a = puv(QStringLiteral("1"), 250);
    puv(QStringLiteral("2"), 300);
    const TDilParc* dilA = dil(QStringLiteral("1"), QStringLiteral("1/1"));
    dil(QStringLiteral("2"), QStringLiteral("2/1"));
    QStringList vymery;
    NastavOdberVymery([&](const QString& Vymera) { vymery.append(Vymera); });
    ZobrazSFokusem(doc->ColPuvParc);
    // Three moves but two areas reported: 300 from row 2, 250 from row 1, and nothing from the
    // last step, which goes to the number column.
    grid->NastavBunku(2, 1);
    grid->NastavBunku(1, 1);
    grid->NastavBunku(1, 0);
    EXPECT_EQ(vymery, QStringList({"300", "250"}));
    EXPECT_EQ(doc->ColDilParc->AktFiltr(), a);
    // Only the part of parcel 1 passes the filter, since the cursor ended on that parcel.
    ASSERT_EQ(doc->ColDilParc->FiltrCol().size(), 1);
    EXPECT_EQ(doc->ColDilParc->FiltrCol()[0], dilA);

    // With the filter off the parts stay as they are and only the grid's own sums follow.
    FiltrDilu = false;
    // The counter is compared before and after the move: with FiltrDilu off, moving the cursor
    // must not ask for a refresh of the grids.
    const int obnoveni = platform::gridRefreshCount();
    grid->NastavBunku(2, 0);
    EXPECT_EQ(platform::gridRefreshCount(), obnoveni);
    EXPECT_EQ(grid->AktParcCis(), QStringLiteral("2"));
    // Back to row 1, so that the step made without the focus is a real move to another row.
    grid->NastavBunku(1, 0);

    // Without the focus a selection is only a selection.
    grid->clearFocus();
    QApplication::setActiveWindow(nullptr);
    grid->NastavBunku(2, 1);
    EXPECT_EQ(vymery.size(), 2);
    EXPECT_EQ(doc->ColDilParc->AktFiltr(), a);
}

// ---------------------------------------------------------------- rows that come, go and move

TEST_F(BrowseGridTest, PartsDeletedAboveKeepTheCursorSelectionAndViewOnTheirParts)
{
    // Forty parcels with one part each; the parts grid shows them all, in the parcels' order.
    QList<const TDilParc*> dily;
    for (int i = 1; i <= 40; ++i) {
        puv(QString::number(i));
        // All the parts carry the same number 100, so they are told apart by pointer and by the
        // parcel number in column 0.
        dily.append(dil(QString::number(i), QStringLiteral("100")));
    }
    Zobraz(doc->ColDilParc);
    grid->show();
    // Model row 19 is the twentieth part. The selection below is the thirtieth and thirty-first,
    // so the deletion happens above both the view and the cursor.
    grid->scrollTo(grid->model()->index(19, 0), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(Nahore(*grid), dily[19]);
    VyberRadky(*grid, {dily[29], dily[30]}, dily[30]);

    // In the parcels' grid the user deletes the parcels 5 and 6, and their parts go with them.
    doc->ColPuvParc->Modifikace();
    // A second grid over the same document. The deletion is made here, so the parts grid learns of
    // its lost rows from outside and not from its own command.
    TBrowseGrid parcely;
    parcely.resize(900, 400);
    parcely.NastavAbstrCol(doc->ColPuvParc);
    parcely.Aktualizace();
    VyberRadky(parcely,
               {doc->ColPuvParc->HledejParcelu(QStringLiteral("5")),
                doc->ColPuvParc->HledejParcelu(QStringLiteral("6"))},
               doc->ColPuvParc->HledejParcelu(QStringLiteral("6")));
    platform::ScriptedResponder ano({MessageButton::Yes});
    parcely.ZrusRadek();
    ASSERT_EQ(doc->ColDilParc->Count(), 38);
    grid->Aktualizace(); // as the window refreshes every grid after a change

    EXPECT_EQ(grid->RowCount(), 40);
    EXPECT_EQ(grid->AktRadek(), dily[30]);
    EXPECT_EQ(Vybrane(*grid), (QList<const TAbstractRadka*>{dily[29], dily[30]}));
    // The twentieth part now stands two rows higher, yet it must still be the top one: the view
    // follows the row, not the scroll position.
    EXPECT_EQ(Nahore(*grid), dily[19]);
    EXPECT_EQ(grid->TextBunky(5, 0), QStringLiteral("7"));
}

TEST_F(BrowseGridTest, DeletingSelectedRowsPutsTheCursorOnTheNextRowThatStays)
{
    struct Pripad
    {
        const char* popis;
        bool celeRadky;
        QStringList mazane; // the first is the cursor's row
        QStringList zbyvaji;
        QString kurzor; // empty: the empty row
    };
    // The cursor moves down from its own row past deleted ones. With 6 and 3 deleted and the
    // cursor on 6 it goes to 7, not to 4; with 3, 4 and 5 deleted it skips to 6. After 7 and 8
    // nothing is left below, so it lands on the empty row and does not go back to 6.
    const Pripad pripady[] = {
        {"one cell", false, {"4"}, {"1", "2", "3", "5", "6", "7", "8"}, "5"},
        {"rows in the middle", true, {"6", "3"}, {"1", "2", "4", "5", "7", "8"}, "7"},
        {"rows next to each other", true, {"3", "4", "5"}, {"1", "2", "6", "7", "8"}, "6"},
        {"the last rows", true, {"7", "8", "1"}, {"2", "3", "4", "5", "6"}, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The grid is shared by the cases, so each one empties the table and fills it with parcels
        // 1 to 8 again.
        doc->ColPuvParc->Vymaz();
        for (int i = 1; i <= 8; ++i)
            puv(QString::number(i));
        Zobraz(doc->ColPuvParc);
        QList<const TAbstractRadka*> mazane;
        for (const QString& c : p.mazane)
            mazane.append(doc->ColPuvParc->HledejParcelu(c));
        if (p.celeRadky) {
            VyberRadky(*grid, mazane, mazane.first());
        } else {
            // Without whole rows there is no row selection to delete, and the command takes the
            // cursor's row.
            grid->NastavCeleRadky(false);
            grid->NastavRow(grid->RowRadku(mazane.first()));
        }
        platform::ScriptedResponder ano({MessageButton::Yes});
        grid->ZrusRadek();
        EXPECT_EQ(Cisla(doc->ColPuvParc), p.zbyvaji);
        EXPECT_EQ(grid->RowCount(), p.zbyvaji.size() + 2);
        for (int i = 0; i < p.zbyvaji.size(); ++i)
            EXPECT_EQ(grid->TextBunky(i + 1, 0), p.zbyvaji[i]);
        EXPECT_EQ(grid->AktParcCis(), p.kurzor);
        // An empty number alone could also come from a parcel without one, so the row position is
        // checked too.
        if (p.kurzor.isEmpty()) {
            EXPECT_EQ(grid->Row(), PrazdnyRow());
        }
    }
}

TEST_F(BrowseGridTest, RowsAddedTakeTheirPlacesInKeyOrderWhileTheCursorKeepsItsRow)
{
    for (const char* c : {"10", "20", "30", "40"})
        puv(QLatin1String(c));
    Zobraz(doc->ColPuvParc);
    const TAbstractRadka* tricet = doc->ColPuvParc->HledejParcelu(QStringLiteral("30"));
    VyberRadky(*grid, {tricet}, tricet);
    QStringList vlozene;
    // Notes the inserted ranges as the model tells them, changed from model rows to grid rows, so
    // the test sees how the rows were announced and not just the final state.
    QObject::connect(grid->model(), &QAbstractItemModel::rowsInserted, grid.get(),
                     [&](const QModelIndex&, int Od, int Do) {
                         vlozene << QStringLiteral("%1-%2").arg(Od + 1).arg(Do + 1);
                     });

    // Rows added behind the grid (an import) come at their places, all at once.
    for (const char* c : {"35", "15", "17"}) {
        auto* r = new TPuvParc;
        r->Data.pc = QLatin1String(c);
        ASSERT_TRUE(doc->ColPuvParc->PridejDisp(r));
    }
    doc->ColPuvParc->Modifikace();
    // The final order is 10, 15, 17, 20, 30, 35, 40. The neighbours 15 and 17 come as one range,
    // rows 2 to 3, and 35 as another at row 6, counted with the first two already in place.
    EXPECT_EQ(vlozene, (QStringList{"2-3", "6-6"}));
    EXPECT_EQ(grid->AktRadek(), tricet);
    EXPECT_EQ(Vybrane(*grid), QList<const TAbstractRadka*>{tricet});

    // A number typed into the empty row: one row comes at its place, and the cursor goes to it.
    vlozene.clear();
    grid->NastavCeleRadky(false);
    grid->ZapisBunku(PrazdnyRow(), 0, QStringLiteral("25"), QString());
    // The number 25 falls between 20 on row 4 and 30, which moves from row 5 to row 6.
    EXPECT_EQ(vlozene, QStringList{"5-5"});
    EXPECT_EQ(grid->AktRadek()->VratParcCis(), QStringLiteral("25"));
    EXPECT_EQ(grid->TextBunky(6, 0), QStringLiteral("30"));
}

TEST_F(BrowseGridTest, ARowThatMovesTakesTheCursorAndTheSelectionWithIt)
{
    for (int i = 1; i <= 6; ++i)
        puv(QString::number(i), 100 + i);
    ZobrazSFokusem(doc->ColPuvParc);
    const TAbstractRadka* dva = doc->ColPuvParc->HledejParcelu(QStringLiteral("2"));
    const TAbstractRadka* tri = doc->ColPuvParc->HledejParcelu(QStringLiteral("3"));
    // Counts removals, which must stay at 0: a row told as removed and inserted again would lose
    // its cursor, selection and open editor on the way.
    int odebrane = 0;
    QObject::connect(grid->model(), &QAbstractItemModel::rowsRemoved, grid.get(), [&] { ++odebrane; });

    // The number typed over moves the row to its new place; Tab goes on in that row.
    QLineEdit* editor = Edituj(2, 0);
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("9"));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(editor, &tab);
    EXPECT_EQ(Cisla(doc->ColPuvParc), (QStringList{"1", "3", "4", "5", "6", "9"}));
    EXPECT_EQ(grid->AktRadek(), dva);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_TRUE(grid->Edituje());
    // The editor that Tab opened is closed before the order is changed from outside.
    grid->UkonciEditaci();
    EXPECT_EQ(odebrane, 0);

    // Building parcels sorted first: the selected rows keep their selection in the new order.
    doc->ColPuvParc->HledejParcelu(QStringLiteral("4"))->PrevodNaRecord(1, QStringLiteral("-4"));
    doc->ColPuvParc->Modifikace();
    // Listed in the order expected after the sort, where 3 comes before the parcel now numbered 9.
    VyberRadky(*grid, {tri, dva}, tri);
    JeStavebniPrvni = true;
    doc->Serad();
    EXPECT_EQ(grid->TextBunky(1, 0), QStringLiteral("-4"));
    EXPECT_EQ(grid->AktRadek(), tri);
    // Before the sort parcel 3 was on row 2, behind 1. With -4 put first it moves to row 3 and the
    // cursor goes along.
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(Vybrane(*grid), (QList<const TAbstractRadka*>{tri, dva}));
    EXPECT_EQ(odebrane, 0);
}

TEST_F(BrowseGridTest, OpeningAJobShowsItsRowsFromTheFirst)
{
    for (int i = 1; i <= 5; ++i)
        puv(QString::number(i));
    // The job is written to a TDisk and read back from its contents, so opening goes through the
    // real save and load code.
    TDisk zapis;
    UlozZakazku(zapis, *doc, TRamecZakazky());
    doc->Cisti();
    // Something else has to be on show before the opening. Parcel 77 is not in the saved job, so a
    // cursor or row left from it would be noticed.
    puv(QStringLiteral("77"));
    Zobraz(doc->ColPuvParc);
    int obnoveni = 0;
    QObject::connect(grid->model(), &QAbstractItemModel::modelReset, grid.get(), [&] { ++obnoveni; });

    // Opening: the document is emptied and read again.
    doc->Cisti();
    TDisk cteni(zapis.Obsah());
    TRamecZakazky ramec;
    ASSERT_TRUE(CtiZakazku(cteni, *doc, ramec));
    grid->Aktualizace();
    // Emptying and reading again must reach the grid as one reset. Telling the changes row by row
    // would make it carry over a cursor that belongs to the old job.
    EXPECT_EQ(obnoveni, 1);
    EXPECT_EQ(grid->RowCount(), 7);
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(grid->TextBunky(i, 0), QString::number(i));
    // The row the cursor stood on is gone, so the cursor starts at the first parcel of the opened
    // job.
    EXPECT_EQ(grid->AktParcCis(), QStringLiteral("1"));
}
