// The table grid: what it shows, editing cells in place and in the empty row, the row
// commands, pasting the sibling program's area and the selection of whole rows.

#include "document/ui/BrowseGrid.h"
#include "document/HromadnaEditace.h"
#include "platform/MessageBox.h"
#include "platform/UiNotify.h"

#include "DokumentFixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

using platform::MessageButton;

namespace {

class BrowseGridTest : public DokumentTest
{
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        grid = std::make_unique<TBrowseGrid>();
        grid->resize(900, 400);
    }
    void TearDown() override
    {
        grid.reset();
        NastavOdberVymery({});
        NastavDialogyHromadneEditace({});
        DokumentTest::TearDown();
    }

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
        ASSERT_TRUE(grid->hasFocus());
    }
    int PrazdnyRow() const { return grid->RowCount() - 1; }
    QStringList Cisla(const TAbstractCol* Tabulka) const
    {
        QStringList c;
        for (const TAbstractRadka* r : Tabulka->Radky())
            c.append(r->VratParcCis());
        return c;
    }
    QLineEdit* Edituj(int Row, int Col)
    {
        const QModelIndex i = grid->model()->index(Row - 1, Col);
        grid->setCurrentIndex(i);
        grid->edit(i);
        return qobject_cast<QLineEdit*>(grid->indexWidget(i));
    }

    std::unique_ptr<TBrowseGrid> grid;
};

} // namespace

// ---------------------------------------------------------------- what it shows

TEST_F(BrowseGridTest, EmptyTableShowsHeadingsAndOneEmptyRowWhoseDoubleClickOpensANewRow)
{
    Zobraz(doc->ColPuvParc);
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
    const QPoint misto = grid->visualRect(grid->model()->index(0, 3)).center();
    QMouseEvent klik(QEvent::MouseButtonDblClick, misto, grid->viewport()->mapToGlobal(misto), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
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
    EXPECT_EQ(grid->SoucetDilu(), 105);
    EXPECT_EQ(grid->RozdilDilu(), 5);
    EXPECT_EQ(grid->AktParcCis(), QStringLiteral("7"));

    grid->NastavRow(PrazdnyRow());
    grid->Aktualizace();
    EXPECT_EQ(grid->SoucetDilu(), 0);
    EXPECT_EQ(grid->RozdilDilu(), 0);
    EXPECT_EQ(grid->AktParcCis(), QString());

    // Rows added by others appear at the next refresh, in key order.
    puv(QStringLiteral("1"));
    doc->ColPuvParc->Modifikace();
    grid->Aktualizace();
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
    for (const char* cislo : {"12", "3", "-12", "12/1"})
        grid->ZapisBunku(PrazdnyRow(), 0, QLatin1String(cislo), QString());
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
    ASSERT_EQ(doc->ColPuvParc->Count(), 5);
    EXPECT_EQ(grid->AktRadek()->VratVymInf(), 250);
    EXPECT_EQ(grid->Col(), 1);

    // Tab out of a new number: the row takes its place and the next cell of that row opens.
    editor = Edituj(PrazdnyRow(), 0);
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("44"));
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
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
        TAbstractCol* tabulka = doc->Tabulky().at(p.tabulka == 2 ? 3 : p.tabulka);
        Zobraz(tabulka);
        const QString puvodni = grid->TextBunky(1, p.sloupec);
        DataZmenena = false;
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        grid->ZapisBunku(1, p.sloupec, p.text, puvodni);
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
        EXPECT_EQ(odpovedi.asked()[0].text,
                  QStringLiteral("Hodnota „%1“ je mimo povolený rozsah.").arg(p.text.trimmed()));
        EXPECT_EQ(grid->TextBunky(1, p.sloupec), puvodni);
        EXPECT_FALSE(DataZmenena);

        // Typed into the empty row, it makes no row.
        const qsizetype pocet = tabulka->Count();
        platform::ScriptedResponder znovu({MessageButton::Ok});
        grid->ZapisBunku(PrazdnyRow(), p.sloupec, p.text, QString());
        EXPECT_EQ(znovu.asked().size(), 1);
        EXPECT_EQ(tabulka->Count(), pocet);
    }

    // A code within a byte but outside the class's range is taken as 8, without a word.
    Zobraz(doc->ColPuvParc);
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
        platform::ScriptedResponder odpovedi({MessageButton::No});
        grid->ZapisBunku(3, 0, QStringLiteral("10"), QStringLiteral("30"));
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Varování"));
        EXPECT_TRUE(odpovedi.asked()[0].text.startsWith(
            QStringLiteral("!!! Parcela s tímto číslem již existuje !!!")));
    }
    EXPECT_EQ(Cisla(doc->ColPuvParc), QStringList({"10", "20", "30"}));
    EXPECT_EQ(doc->ColPuvParc->IndexOf(tricet), 2);
    EXPECT_EQ(tricet->Data.vym, 77);
    EXPECT_EQ(grid->TextBunky(3, 0), QStringLiteral("30"));
    EXPECT_EQ(doc->ColDilParc->IndexOf(jehoDil), 0);
    EXPECT_FALSE(DataZmenena);

    // Yes replaces the existing row with the edited one.
    platform::ScriptedResponder ano({MessageButton::Yes});
    grid->ZapisBunku(3, 0, QStringLiteral("10"), QStringLiteral("30"));
    EXPECT_EQ(Cisla(doc->ColPuvParc), QStringList({"10", "20"}));
    EXPECT_EQ(doc->ColPuvParc->IndexOf(tricet), 0);
    EXPECT_TRUE(DataZmenena);
}

TEST_F(BrowseGridTest, EscWhileEditingRestoresTheCell)
{
    puv(QStringLiteral("15"), 400);
    ZobrazSFokusem(doc->ColPuvParc);
    QLineEdit* editor = Edituj(1, 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(grid->OldPolozka(), QStringLiteral("      400"));
    editor->setText(QStringLiteral("999"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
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
        grid->NastavBunku(1, p.sloupec);
        grid->VlozText(QStringLiteral("128.5"), true);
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
    EXPECT_EQ(grid->TextBunky(1, 4), QStringLiteral("2"));
    EXPECT_EQ(grid->TextBunky(1, 5), QStringLiteral("6"));

    // Pasted into the empty row: a new row with all three fields.
    grid->NastavBunku(PrazdnyRow(), 3);
    grid->VlozText(QStringLiteral("17"), true);
    ASSERT_EQ(doc->ColDilParc->Count(), 2);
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
    EXPECT_EQ(grid->selectionModel()->selectedIndexes().size(), 1);
    EXPECT_TRUE(grid->editTriggers().testFlag(QAbstractItemView::AnyKeyPressed));

    grid->NastavCeleRadky(true);
    EXPECT_TRUE(grid->CeleRadky());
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
    EXPECT_EQ(doc->ColDilParc->Count(), 0);
    EXPECT_EQ(grid->RowCount(), 4);
}

TEST_F(BrowseGridTest, EditOpensTheRowsDialogAtItsColumnOrTheBulkEditForSeveralRows)
{
    for (const char* c : {"1", "2", "3"})
        puv(QLatin1String(c));
    Zobraz(doc->ColPuvParc);
    QList<std::pair<int, bool>> dialogy;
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
    bulk.PuvParc = [&](const QList<TAbstractRadka*>& Radky) {
        hromadne = Radky;
        return std::optional<THromadnaPuvParc>();
    };
    NastavDialogyHromadneEditace(bulk);
    grid->NastavCeleRadky(true);
    grid->VyberVse();
    grid->EditujRadek();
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
    grid->NastavBunku(2, 1);
    grid->NastavBunku(1, 1);
    grid->NastavBunku(1, 0);
    EXPECT_EQ(vymery, QStringList({"300", "250"}));
    EXPECT_EQ(doc->ColDilParc->AktFiltr(), a);
    ASSERT_EQ(doc->ColDilParc->FiltrCol().size(), 1);
    EXPECT_EQ(doc->ColDilParc->FiltrCol()[0], dilA);

    // With the filter off the parts stay as they are and only the grid's own sums follow.
    FiltrDilu = false;
    const int obnoveni = platform::gridRefreshCount();
    grid->NastavBunku(2, 0);
    EXPECT_EQ(platform::gridRefreshCount(), obnoveni);
    EXPECT_EQ(grid->AktParcCis(), QStringLiteral("2"));
    grid->NastavBunku(1, 0);

    // Without the focus a selection is only a selection.
    grid->clearFocus();
    QApplication::setActiveWindow(nullptr);
    grid->NastavBunku(2, 1);
    EXPECT_EQ(vymery.size(), 2);
    EXPECT_EQ(doc->ColDilParc->AktFiltr(), a);
}
