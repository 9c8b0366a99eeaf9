// The input-data window: its place among the main window's children, its pages and grids,
// the commands and keys, the reactions to changes, the linking of rows, the aids of the
// descriptive field, its settings and the job file's frame.

#include "app/AutCBox.h"
#include "app/OdlozenaAkce.h"
#include "app/fKvz.h"
#include "app/fNastavZobrazeni.h"
#include "app/fVstData.h"
#include "document/Nastaveni.h"
#include "document/NastaveniProgramu.h"
#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/ui/BrowseGrid.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "platform/UiNotify.h"
#include "results/ui/fSezOver.h"

#include "TestNastaveni.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using platform::MessageButton;

namespace {

// Fixture for the tests below. Each test runs with freshly initialised shared data and settings, a
// main window, and an input-data window that attaches itself to it. The tests drive the real
// widgets and then read back both the window and the global values it writes, so the state has to
// be reset around every test.
class VstDataTest : public ::testing::Test
{
protected:
    // The order matters. The shared data and settings come first because both windows are built on
    // them, and the main window comes before TVstData, which is given no parent and still ends up
    // inside the main window's MDI area.
    void SetUp() override
    {
        // Tests show and destroy windows within one QApplication. With Qt's default setting,
        // closing the last visible window would ask the application to quit in the middle of the
        // run.
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        VymazNastaveni();
        hlavni = std::make_unique<TMainForm>();
        okno = std::make_unique<TVstData>();
    }
    void TearDown() override
    {
        // The child goes first. The main window frees its children, so the opposite order would
        // leave okno owning an object that is already deleted, and it would be deleted a second
        // time.
        okno.reset();
        hlavni.reset();
        InicializujSdilene();
    }

    // Needed by the tests that rely on keyboard focus or on laid-out sizes: a widget in a window
    // that is not shown and active does not become QApplication::focusWidget(). Sending the posted
    // events lets pending layout and activation work finish before the test goes on.
    void Zobraz()
    {
        hlavni->resize(1200, 850);
        hlavni->show();
        QApplication::setActiveWindow(hlavni.get());
        QCoreApplication::sendPostedEvents();
    }
    // A key as the platform delivers it: first the shortcut override, then the key press.
    void Stiskni(QKeyCombination Klavesa)
    {
        // The key goes to whatever has the focus at this moment, so every call needs a focused
        // widget, also after an earlier key has changed the page. A failed ASSERT leaves only this
        // helper, not the calling test.
        QWidget* cil = QApplication::focusWidget();
        ASSERT_NE(cil, nullptr);
        QKeyEvent prednost(QEvent::ShortcutOverride, Klavesa.key(), Klavesa.keyboardModifiers());
        // A new event starts out accepted. Ignoring it first means that isAccepted() below is true
        // only if some receiver really claimed the key.
        prednost.ignore();
        QApplication::sendEvent(cil, &prednost);
        ASSERT_TRUE(prednost.isAccepted());
        QKeyEvent stisk(QEvent::KeyPress, Klavesa.key(), Klavesa.keyboardModifiers());
        // The press is sent straight to the widget and so skips Qt's shortcut map. Whatever reacts
        // to it is the window's own handling of keys it claimed in the override step.
        QApplication::sendEvent(cil, &stisk);
    }
    // The order is that of the captions 1 to 6. The first test pairs this list by index with its
    // lists of tables and labels, so a change of order here has to be made there too.
    QList<TBrowseGrid*> Gridy() const
    {
        return {okno->GridPuvParc, okno->GridNovParc, okno->GridDilParc,
                okno->GridSouParc, okno->GridDilPoz,  okno->GridPozParc};
    }

    // Declared ahead of the windows, so it exists before they are built and outlives them.
    platform::RecordingLauncher launcher; // nothing reaches the desktop
    std::unique_ptr<TMainForm> hlavni;
    std::unique_ptr<TVstData> okno;
};

} // namespace

// ---------------------------------------------------------------- the window and its pages

TEST_F(VstDataTest, OpensAsAChildOfTheMainWindowWithItsPagesGridsAndCaptions)
{
    // The constructor publishes the window in the global VstData; the tests about its life check
    // that it is cleared again.
    EXPECT_EQ(VstData, okno.get());
    // The direct parent is the MDI frame, not the main window. The frame carries the title, while
    // the object name belongs to the window itself.
    auto* ramec = qobject_cast<QMdiSubWindow*>(okno->parentWidget());
    ASSERT_NE(ramec, nullptr);
    EXPECT_TRUE(hlavni->MdiArea()->subWindowList().contains(ramec));
    EXPECT_EQ(ramec->windowTitle(), QStringLiteral("Vstupní data"));
    EXPECT_EQ(okno->objectName(), QStringLiteral("VstData"));

    const QStringList stranky = {"&0 - Parcely  ", "&7 - Popisové pole  ", "&8 - Nastavení  ",
                                 "&9 - Texty  "};
    // A hard assertion, because the loop below indexes the tabs.
    ASSERT_EQ(okno->PageControl->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(okno->PageControl->tabText(i), stranky[i]);
    // The window starts on the descriptive field.
    EXPECT_EQ(okno->AktualniStrana(), TVstData::StranaPopPol);

    // These three lists run parallel to Gridy(): index i names one grid, its table, its label and
    // its caption.
    const QList<TAbstractCol*> tabulky = {GlobSoubor->ColPuvParc,    GlobSoubor->ColNovParc,
                                          GlobSoubor->ColDilParc,    GlobSoubor->ColSouParc,
                                          GlobSoubor->ColDilPozParc, GlobSoubor->ColPozParc};
    const QList<QLabel*> popisky = {okno->LabelPuvParc, okno->LabelNovParc, okno->LabelDilParc,
                                    okno->LabelSouParc, okno->LabelDilPoz,  okno->LabelPozParc};
    const QStringList texty = {"  &1 - Dosavadní stav", "  &2 - Nový stav",
                               "  &3 - Díly parcel KN", "  &4 - Soubory dílů parcel KN",
                               "  &5 - Díly parcel ZE", "  &6 - Parcely ZE"};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(texty[i].toStdString());
        TBrowseGrid* g = Gridy()[i];
        EXPECT_EQ(g->AbstrCol(), tabulky[i]);
        EXPECT_EQ(popisky[i]->text(), texty[i]);
        // The grid has one column for each item in the table's description. The counts must agree
        // before the loop indexes Hlavicka by column.
        ASSERT_EQ(g->model()->columnCount(), tabulky[i]->Popis().PocetPolozek);
        for (int c = 0; c < g->model()->columnCount(); ++c)
            EXPECT_EQ(g->model()->headerData(c, Qt::Horizontal).toString(), tabulky[i]->Popis().Hlavicka[c]);
        EXPECT_EQ(g->RowCount(), 2); // heading and the empty row
    }
    EXPECT_TRUE(hlavni->ActionListKVZ.OknoVstupniData->isEnabled());
    EXPECT_TRUE(hlavni->ActionListKVZ.EditParcely->isEnabled());
}

TEST_F(VstDataTest, RowsTypedIntoItsGridsJoinTheTablesInKeyOrderAndBadTextIsRefused)
{
    TBrowseGrid* g = okno->GridNovParc;
    // The last row is the empty one, and writing to it creates a record. RowCount() is read again
    // on each pass because the grid has grown by one row since the previous number.
    for (const char* cislo : {"20/2", "5", "20/1"})
        g->ZapisBunku(g->RowCount() - 1, 0, QLatin1String(cislo), QString());
    QStringList cisla;
    for (const TAbstractRadka* r : GlobSoubor->ColNovParc->Radky())
        cisla.append(r->VratParcCis());
    // The key order is numeric, first by the part before the slash and then by the part after it.
    // Plain text order would put "20/1" ahead of "5".
    EXPECT_EQ(cisla, QStringList({"5", "20/1", "20/2"}));
    // Row 0 is the heading, so grid row 2 is the second record, "20/1".
    EXPECT_EQ(g->TextBunky(2, 0), QStringLiteral("20/1"));
    EXPECT_TRUE(okno->DokumentZmenen());

    // Answers the message box that would otherwise wait for a user, and records its caption and
    // text.
    platform::ScriptedResponder odpovedi({MessageButton::Ok});
    // 256 is one more than a std::uint8_t can hold. After the refusal the cell shows the default
    // code VychKodKN again, so the rejected text has not reached the record.
    g->ZapisBunku(1, 3, QStringLiteral("256"), g->TextBunky(1, 3));
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
    EXPECT_EQ(odpovedi.asked()[0].text, QStringLiteral("Hodnota „256“ je mimo povolený rozsah."));
    EXPECT_EQ(g->TextBunky(1, 3), QString::number(VychKodKN));
}

TEST_F(VstDataTest, TableChangesRefreshTheGridsOnceAfterTheCurrentEvent)
{
    // Three requests made within one event collapse into a single call, and that call waits until
    // posted events are delivered. Before then the counter must still be 0.
    int volani = 0;
    TOdlozenaAkce akce([&] { ++volani; }, nullptr);
    akce.Pozadej();
    akce.Pozadej();
    akce.Pozadej();
    EXPECT_EQ(volani, 0);
    // Stands in for the return to the event loop, where the deferred call is delivered.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(volani, 1);

    // The window's grids show rows added behind them at once; the refresh that follows the
    // event keeps them.
    auto* p = new TPuvParc;
    p->Data.pc = QStringLiteral("9");
    GlobSoubor->ColPuvParc->Pridej(p);
    GlobSoubor->ColPuvParc->Modifikace();
    // Three rows are the heading, the added parcel and the empty row. This is checked before any
    // posted event is delivered, and again after it, so the deferred refresh neither drops nor
    // doubles the row.
    EXPECT_EQ(okno->GridPuvParc->RowCount(), 3);
    EXPECT_EQ(okno->GridPuvParc->TextBunky(1, 0), QStringLiteral("9"));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(okno->GridPuvParc->RowCount(), 3);
    EXPECT_EQ(okno->GridPuvParc->TextBunky(1, 0), QStringLiteral("9"));
}

// ---------------------------------------------------------------- commands and keys

TEST_F(VstDataTest, CommandsCarryTheirCaptionsAndShortcuts)
{
    // One expected command. An empty klavesa is checked as well, so these commands must have no
    // shortcut at all. The captions are narrow strings with accented letters and are therefore
    // read as UTF-8.
    struct Prikaz
    {
        QAction* akce;
        const char* titulek;
        QKeySequence klavesa;
    };
    const TAkceVstData& a = okno->Akce;
    // The job-file commands are enabled by their own work (VstDataSouborTest).
    const Prikaz prikazy[] = {
        {a.ExportTXT, "&Text...", {}},
        {a.ExportCSV, "&CSV dotčené pro katastr...", {}},
        {a.ImportZarn, "&Zarn DOS *.zds", {}},
        {a.ImportZarnZGP, "Zarn &ISKN *.zgp", {}},
        {a.PuvNov, "Dosavadní stav -> Nový", {}},
    };
    for (const Prikaz& p : prikazy) {
        SCOPED_TRACE(p.titulek);
        EXPECT_EQ(p.akce->text(), QString::fromUtf8(p.titulek));
        EXPECT_EQ(p.akce->shortcut(), p.klavesa);
    }
    EXPECT_EQ(a.PridejRadek->text(), QStringLiteral("&Přidat řádek"));
    EXPECT_EQ(a.PridejRadek->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    EXPECT_EQ(a.EditRadek->text(), QStringLiteral("&Edituj řádek"));
    EXPECT_EQ(a.ZrusRadek->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    EXPECT_EQ(a.CeleRadky->text(), QStringLiteral("Vybírat celé řádky"));
    EXPECT_EQ(a.VyberVse->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(a.VlozZarnVymeru->text(), QStringLiteral("Vlož výměru Zarn      SHIFT+F3"));
    // The digit keys have consecutive codes, so n = 4 gives Alt+4. The index into Action is the
    // digit itself.
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(a.Action[n]->shortcut(), QKeySequence(Qt::ALT | Qt::Key(Qt::Key_0 + n)));
    // They sit in the menus of the window's bar.
    EXPECT_TRUE(hlavni->MenuVstData(TMenuVstData::Soubor)->actions().contains(a.SoubNovy));
    EXPECT_TRUE(hlavni->MenuVstData(TMenuVstData::Editace)->actions().contains(a.VlozZarnVymeru));
}

TEST_F(VstDataTest, AltDigitsShowPagesAndFocusGridsAheadOfTheLabelsMnemonics)
{
    Zobraz();
    // The focus starts in a text field on another page, so the test shows that the digit commands
    // work while the user is typing and do not need the parcel page to be open.
    okno->Pro->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), okno->Pro);
    // Alt+4 is also the mnemonic of the sets' label; the command wins.
    Stiskni(Qt::ALT | Qt::Key_4);
    EXPECT_EQ(okno->AktualniStrana(), TVstData::StranaParcely);
    EXPECT_EQ(okno->AktivniGrid(), okno->GridSouParc);

    // The digits follow the tab captions, and 0 stands for the first page. It comes last here so
    // that the loop ends on the parcel page.
    const std::pair<Qt::Key, int> strany[] = {{Qt::Key_7, TVstData::StranaPopPol},
                                              {Qt::Key_8, TVstData::StranaGrafPodkl},
                                              {Qt::Key_9, TVstData::StranaGenTexty},
                                              {Qt::Key_0, TVstData::StranaParcely}};
    // Each pass sends its key to the widget focused by the previous one. A page that left nothing
    // focused would fail inside Stiskni.
    for (const auto& [klavesa, strana] : strany) {
        Stiskni(Qt::ALT | klavesa);
        EXPECT_EQ(okno->AktualniStrana(), strana);
    }
    Stiskni(Qt::ALT | Qt::Key_5);
    EXPECT_EQ(okno->AktivniGrid(), okno->GridDilPoz);

    // Paging is circular. From the first page, PageDown leads to the second; two PageUps then go
    // back to the first and on round to the last, the texts.
    Stiskni(Qt::CTRL | Qt::Key_PageDown);
    EXPECT_EQ(okno->AktualniStrana(), TVstData::StranaPopPol);
    Stiskni(Qt::CTRL | Qt::Key_PageUp);
    Stiskni(Qt::CTRL | Qt::Key_PageUp);
    EXPECT_EQ(okno->AktualniStrana(), TVstData::StranaGenTexty);

    // A label's mnemonic on the page focuses its control, ahead of the menu bar's.
    Stiskni(Qt::ALT | Qt::Key_Z);
    EXPECT_EQ(QApplication::focusWidget(), okno->VypocetZac);
}

TEST_F(VstDataTest, PastingTheSiblingsAreaIsOfferedOnlyInAreaColumnsOfTheParcelPage)
{
    Zobraz();
    int vlozeno = 0;
    // Does the same as Alt+1: it shows the parcel page and focuses the grid of existing parcels.
    // The paste command depends on both.
    okno->Akce.Action[1]->trigger();
    // Row 1 is the empty row and column 1 holds the area. The position is already right, so the
    // command is disabled only for want of a handler.
    okno->GridPuvParc->NastavBunku(1, 1);
    EXPECT_FALSE(okno->Akce.VlozZarnVymeru->isEnabled()); // no paste shortcut yet

    // Installing the handler re-evaluates the command at once; no events are processed before the
    // next check.
    okno->NastavVkladaniZarnVymery([&] { ++vlozeno; });
    EXPECT_TRUE(okno->Akce.VlozZarnVymeru->isEnabled());
    okno->Akce.VlozZarnVymeru->trigger();
    EXPECT_EQ(vlozeno, 1);
    // The state follows the column of the current cell: column 0 holds the parcel number, so the
    // paste is withdrawn, and it returns with column 1.
    okno->GridPuvParc->NastavBunku(1, 0);
    EXPECT_FALSE(okno->Akce.VlozZarnVymeru->isEnabled());
    okno->GridPuvParc->NastavBunku(1, 1);
    EXPECT_TRUE(okno->Akce.VlozZarnVymeru->isEnabled());

    okno->UkazStranu(TVstData::StranaGrafPodkl);
    EXPECT_FALSE(okno->Akce.VlozZarnVymeru->isEnabled());
    for (QAction* a : {okno->Akce.EditRadek, okno->Akce.ZrusRadek, okno->Akce.PridejRadek})
        EXPECT_FALSE(a->isEnabled());
    // Editing a row is bound to plain Return, which is also an ordinary typing key. The shortcut
    // is therefore removed off the parcel page and put back on return, and merely disabling the
    // command would not satisfy this check.
    EXPECT_TRUE(okno->Akce.EditRadek->shortcut().isEmpty());
    okno->UkazStranu(TVstData::StranaParcely);
    EXPECT_EQ(okno->Akce.EditRadek->shortcut(), QKeySequence(Qt::Key_Return));
}

// The edit menu opened from the keyboard (its menu bar has the focus meanwhile) offers the paste
// into the grid that had the focus.
TEST_F(VstDataTest, TheEditMenuOffersThePasteIntoTheFocusedAreaColumn)
{
    Zobraz();
    // An empty handler is enough here, since the command is offered only when one is installed and
    // this test never triggers it.
    okno->NastavVkladaniZarnVymery([] {});
    okno->Akce.Action[1]->trigger();
    okno->GridPuvParc->NastavBunku(1, 1);
    // These two assertions fix the starting state, so a failure further down can only come from
    // opening the menu.
    ASSERT_TRUE(okno->GridPuvParc->hasFocus());
    ASSERT_TRUE(okno->Akce.VlozZarnVymeru->isEnabled());
    QMenu* editace = hlavni->MenuVstData(TMenuVstData::Editace);
    // Unlike Stiskni, QTest's key click goes through Qt's own shortcut handling, and that is what
    // opens the menu by its mnemonic.
    QTest::keyClick(okno->GridPuvParc, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(editace->isVisible());
    EXPECT_TRUE(okno->Akce.VlozZarnVymeru->isEnabled());
    for (QAction* a : {okno->Akce.PridejRadek, okno->Akce.EditRadek, okno->Akce.ZrusRadek})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    // Escape goes to the menu, which is the open popup. Closing it also keeps a popup from staying
    // open into the next test.
    QTest::keyClick(editace, Qt::Key_Escape);
    EXPECT_FALSE(editace->isVisible());
}

TEST_F(VstDataTest, RowCommandsActOnTheFocusedGridOnly)
{
    Zobraz();
    auto* p = new TPuvParc;
    p->Data.pc = QStringLiteral("3");
    GlobSoubor->ColPuvParc->Pridej(p);
    GlobSoubor->ColPuvParc->Modifikace();
    // Refreshes the grids directly, without waiting for the deferred refresh, so row 1 holds the
    // parcel before it is selected.
    okno->Aktualizace();
    okno->UkazStranu(TVstData::StranaParcely);

    okno->GridNovParc->setFocus();
    // The parcel's row is current in a grid without the focus. If the command went by the selected
    // row and not by the focus, it would ask about this parcel in the block below.
    okno->GridPuvParc->NastavRow(1);
    {
        // Focused on the empty grid of new parcels: nothing to delete there.
        platform::ScriptedResponder nic;
        okno->Akce.ZrusRadek->trigger();
        EXPECT_TRUE(nic.asked().isEmpty());
    }
    okno->GridPuvParc->setFocus();
    platform::ScriptedResponder ano({MessageButton::Yes});
    okno->Akce.ZrusRadek->trigger();
    // Deleting one row asks once, and the record leaves the table itself, not just the grid.
    EXPECT_EQ(ano.asked().size(), 1);
    EXPECT_EQ(GlobSoubor->ColPuvParc->Count(), 0);
}

TEST_F(VstDataTest, WholeRowsApplyToFiveGridsAndEnableSelectAll)
{
    EXPECT_FALSE(okno->Akce.VyberVse->isEnabled());
    okno->Akce.CeleRadky->setChecked(true);
    EXPECT_TRUE(okno->Akce.VyberVse->isEnabled());
    // GridSouParc is the exception and keeps selecting single cells. The other five follow the
    // command's check mark, as does the availability of selecting everything.
    for (TBrowseGrid* g : Gridy())
        EXPECT_EQ(g->CeleRadky(), g != okno->GridSouParc) << g->objectName().toStdString();
    okno->Akce.CeleRadky->setChecked(false);
    EXPECT_FALSE(okno->Akce.VyberVse->isEnabled());
    EXPECT_FALSE(okno->GridPuvParc->CeleRadky());
}

// ---------------------------------------------------------------- reactions to changes

TEST_F(VstDataTest, ChangesSetTheProgramWideValues)
{
    // Pairs of a scale's position in the box and the quality code it sets: positions 0 and 1 give
    // 6, 2 and 4 give 7, 5 and 6 give 8. Both boxes use the same mapping but write to separate
    // globals.
    const std::pair<int, std::uint8_t> kody[] = {{0, 6}, {1, 6}, {2, 7}, {4, 7}, {5, 8}, {6, 8}};
    for (const auto& [polozka, kod] : kody) {
        okno->MeritkoKN->setCurrentIndex(polozka);
        EXPECT_EQ(VychKodKN, kod) << polozka;
        okno->MeritkoPK->setCurrentIndex(polozka);
        EXPECT_EQ(VychKodPK, kod) << polozka;
    }
    okno->MeritkoKN->setCurrentIndex(0);
    // The loop left both codes at 8. Moving the first box back to position 0 must not touch the
    // second one's code.
    EXPECT_EQ(VychKodPK, 8);
    DataZmenena = false;
    okno->GlobCisloLM->setText(QStringLiteral("2-4"));
    okno->GlobCisloLMPoz->setText(QStringLiteral("VII"));
    EXPECT_EQ(AktCisloLM, QStringLiteral("2-4"));
    EXPECT_EQ(AktCisloLMPoz, QStringLiteral("VII"));
    EXPECT_TRUE(DataZmenena);

    // The number of the cadastral territory is passed on to AktCisloKU but does not by itself mark
    // the job as changed, unlike the sheet numbers above and the fields below.
    DataZmenena = false;
    okno->CisloKU->setText(QStringLiteral("693758"));
    EXPECT_EQ(AktCisloKU, QStringLiteral("693758"));
    EXPECT_FALSE(DataZmenena);
    for (QWidget* w : {static_cast<QWidget*>(okno->Pro), static_cast<QWidget*>(okno->Okres),
                       static_cast<QWidget*>(okno->VykazKonForm), static_cast<QWidget*>(okno->OverilDne)}) {
        // Cleared for every widget, so that each has to set the flag through its own connection
        // and not pass on the previous one's result.
        DataZmenena = false;
        // The kinds are told apart by cast, and the last branch takes whatever is left for a
        // QLineEdit without checking. A widget of another kind added to the list needs a branch of
        // its own.
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
            memo->setPlainText(QStringLiteral("x"));
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            combo->setEditText(QStringLiteral("x"));
        else
            static_cast<QLineEdit*>(w)->setText(QStringLiteral("x"));
        EXPECT_TRUE(DataZmenena) << w->objectName().toStdString();
    }

    // Building parcels first: the switch and the order of the tables follow the box.
    for (const char* c : {"5", "-7"}) {
        auto* p = new TPuvParc;
        p->Data.pc = QLatin1String(c);
        GlobSoubor->ColPuvParc->Pridej(p);
    }
    GlobSoubor->ColPuvParc->Modifikace();
    DataZmenena = false;
    okno->cbStavebniPrvni->setChecked(true);
    EXPECT_TRUE(JeStavebniPrvni);
    EXPECT_TRUE(DataZmenena);
    // Ticking the box re-sorts the table and the grid at once. The parcel "-7" moves ahead of "5"
    // into row 1, the first under the heading.
    EXPECT_EQ(okno->GridPuvParc->TextBunky(1, 0), QStringLiteral("-7"));
}

TEST_F(VstDataTest, ResettingForANewJobEmptiesTheWindowAndTheDocument)
{
    // Every value set here differs from what the reset leaves, apart from the plan number, which
    // serves as the witness that the rest of the field is not touched.
    okno->MeritkoKN->setCurrentIndex(1);
    okno->MeritkoPK->setCurrentIndex(2);
    okno->GlobCisloLM->setText(QStringLiteral("12"));
    for (QPlainTextEdit* m :
         {okno->Pro, okno->VypocetZac, okno->VypocetKon, okno->VykazKonForm, okno->VykazPredPopPol})
        m->setPlainText(QStringLiteral("text"));
    okno->CisloPlanu->setText(QStringLiteral("15-2024"));
    auto* p = new TPuvParc;
    GlobSoubor->ColPuvParc->Pridej(p);
    GlobSoubor->Jmeno = QStringLiteral("Zakazka.kvz");

    okno->VymazData();
    // The reset puts both scales on position 5, 1:2880, which is one of the positions that give
    // code 8.
    EXPECT_EQ(okno->MeritkoKN->currentIndex(), 5);
    EXPECT_EQ(okno->MeritkoPK->currentIndex(), 5);
    EXPECT_EQ(okno->MeritkoKN->currentText(), QStringLiteral("1:2880 (KK8)"));
    EXPECT_TRUE(okno->GlobCisloLM->text().isEmpty());
    for (QPlainTextEdit* m :
         {okno->Pro, okno->VypocetZac, okno->VypocetKon, okno->VykazKonForm, okno->VykazPredPopPol})
        EXPECT_TRUE(m->toPlainText().isEmpty()) << m->objectName().toStdString();
    // The rest of the descriptive field is left to the defaults that follow.
    EXPECT_EQ(okno->CisloPlanu->text(), QStringLiteral("15-2024"));
    EXPECT_EQ(GlobSoubor->ColPuvParc->Count(), 0);
    EXPECT_EQ(GlobSoubor->Jmeno, NoNameKvz);
    // Emptying the memos counts as an edit through their change handlers, so the flag has to be
    // cleared after the fields, not before them.
    EXPECT_FALSE(DataZmenena);
}

// ---------------------------------------------------------------- linking of rows

TEST_F(VstDataTest, SelectingAPartSelectsItsParcelsWhileLinksAreOn)
{
    for (const char* c : {"1", "2", "3"}) {
        auto* p = new TPuvParc;
        p->Data.pc = QLatin1String(c);
        GlobSoubor->ColPuvParc->Append(p);
        auto* n = new TNovParc;
        n->Data.pc = QLatin1String(c) + QStringLiteral("/1");
        GlobSoubor->ColNovParc->Append(n);
    }
    // This part names an existing parcel "1N" that is not among the rows, so only its new parcel
    // "3/1" can be followed. The other part has both of its parcels in the tables.
    auto* naNx = new TDilParc;
    naNx->NastavPointry(QStringLiteral("1N"), QStringLiteral("3/1"), false, NeniSoubor);
    GlobSoubor->ColDilParc->Append(naNx);
    auto* obycejny = new TDilParc;
    obycejny->NastavPointry(QStringLiteral("2"), QStringLiteral("2/1"), false, NeniSoubor);
    GlobSoubor->ColDilParc->Append(obycejny);
    // The rows were appended without notice, so each table is told of the change once, after all
    // of them are filled.
    for (TAbstractCol* t : GlobSoubor->Tabulky())
        t->Modifikace();
    okno->Aktualizace();
    ASSERT_TRUE(VazbyDilu);

    // The starting rows differ from the targets wherever a move is expected: the new parcel has to
    // go from row 1 to "3/1", while row 3 of the existing parcels has to stay.
    okno->GridPuvParc->NastavRow(3);
    okno->GridNovParc->NastavRow(1);
    // The table decides the order of the parts, so the grid is asked for the record's row and no
    // number is assumed.
    okno->GridDilParc->NastavRow(okno->GridDilParc->RowRadku(naNx));
    EXPECT_EQ(okno->GridPuvParc->Row(), 3); // "1N" is no row of the grid: it stays
    EXPECT_EQ(okno->GridNovParc->AktRadek(), naNx->NovParc);

    okno->GridDilParc->NastavRow(okno->GridDilParc->RowRadku(obycejny));
    EXPECT_EQ(okno->GridPuvParc->AktRadek(), obycejny->PuvParc);
    EXPECT_EQ(okno->GridNovParc->AktRadek(), obycejny->NovParc);

    // Goes back with links still on, which puts the new parcels on "3/1". With links off, the move
    // to the other part must leave them there and not lead to "2/1".
    okno->GridDilParc->NastavRow(okno->GridDilParc->RowRadku(naNx));
    VazbyDilu = false;
    okno->GridDilParc->NastavRow(okno->GridDilParc->RowRadku(obycejny));
    EXPECT_EQ(okno->GridNovParc->AktRadek(), naNx->NovParc);
}

// ---------------------------------------------------------------- aids of the descriptive field

TEST_F(VstDataTest, PurposesBoxComposesThePurposeFromTheCheckedBoxes)
{
    // Guards the indexes up to 14 used below.
    ASSERT_EQ(okno->UcelyVyber.size(), 15);
    EXPECT_EQ(okno->GroupBoxVyber->title(), QStringLiteral(" výběr účelů GP dle §78 KatV "));
    // The main window is not shown in this test, so isVisible() would be false in either state.
    // isHidden() tells whether the box itself was hidden.
    EXPECT_TRUE(okno->GroupBoxVyber->isHidden());
    EXPECT_EQ(okno->GroupBoxVyber->pos(), QPoint(17, 36));

    okno->Pro->setPlainText(QStringLiteral("dosavadní účel"));
    okno->ButtonVyber->click();
    EXPECT_FALSE(okno->GroupBoxVyber->isHidden());
    okno->ButtonVyberOK->click();
    EXPECT_TRUE(okno->GroupBoxVyber->isHidden());
    // Confirming replaces the purpose and does not add to it, so with no box ticked the earlier
    // text is lost.
    EXPECT_EQ(okno->Pro->toPlainText(), QString());

    okno->UcelyVyber[1]->setChecked(true);
    okno->UcelyVyber[14]->setChecked(true);
    okno->ButtonVyber->click();
    okno->ButtonVyberOK->click();
    // The captions are joined by a comma and a space in the order of the boxes. Ticks made before
    // the box was opened count, so opening it does not clear them.
    EXPECT_EQ(okno->Pro->toPlainText(),
              okno->UcelyVyber[1]->text() + QStringLiteral(", ") + okno->UcelyVyber[14]->text());

    okno->ButtonVyber->click();
    okno->UcelyVyber[3]->setChecked(true);
    // Cancelling only closes the box. The tick on box 3 does not reach the purpose, which still
    // names boxes 1 and 14.
    okno->ButtonVyberStorno->click();
    EXPECT_TRUE(okno->GroupBoxVyber->isHidden());
    EXPECT_EQ(okno->Pro->toPlainText(),
              okno->UcelyVyber[1]->text() + QStringLiteral(", ") + okno->UcelyVyber[14]->text());

    // A ready purpose from the combo.
    ASSERT_EQ(okno->ComboBox1->count(), 9);
    // Setting the index from code does not emit activated(), so the signal is sent by hand to act
    // as the user's choice.
    emit okno->ComboBox1->activated(2);
    EXPECT_EQ(okno->Pro->toPlainText(), QStringLiteral("vyznačení budovy v katastru"));
}

TEST_F(VstDataTest, TextButtonsAppendTheirLines)
{
    okno->VykazPredPopPol->setPlainText(QStringLiteral("první"));
    okno->ButtonZpresneni->click();
    okno->ButtonBPEJ->click();
    const QStringList radky = okno->VykazPredPopPol->toPlainText().split(QLatin1Char('\n'));
    // One line was there and each button adds one, so three are expected. The existing text is
    // neither replaced nor joined with the new.
    ASSERT_EQ(radky.size(), 3);
    EXPECT_EQ(radky[1],
              QStringLiteral("Zpřesnění geometrického a polohového určení pozemků podle §50 odst.1 písm. "
                             "a) katastrálního zákona navržené v tomto geometrickém plánu lze v katastru "
                             "nemovitostí provést jen na základě souhlasného prohlášení."));
    EXPECT_TRUE(
        radky[2].startsWith(QStringLiteral("Údaje o BPEJ k parcelám nového stavu dle tohoto geometrického "
                                           "plánu budou převzaty z RÚIAN")));
    EXPECT_TRUE(radky[2].endsWith(AdresaNahlizeniDoKN() +
                                  QStringLiteral(" v části Informace z katastrálního území.")));
    EXPECT_TRUE(okno->ButtonZpresneni->text().startsWith(QStringLiteral("Vyplnit text \"Zpřesnění")));
}

TEST_F(VstDataTest, VerifierButtonsTakeThePersonChosenInTheVerifiersList)
{
    TSezOver seznam;
    // The buttons find the list through this global pointer, so it must be set before they are
    // clicked.
    SezOver = &seznam;
    // Fills cells of one row. Going by the expected names, columns 0 and 1 hold the surname and
    // first name, 2 and 3 the titles before and after the name, and 11 the number.
    const auto osoba = [&seznam](int radek, std::initializer_list<std::pair<int, const char*>> bunky) {
        for (const auto& [sloupec, text] : bunky)
            seznam.Seznam->item(radek, sloupec)->setText(QString::fromUtf8(text));
    };
    // The stray spaces are deliberate: the parts are trimmed before they are joined, giving "Ing.
    // Jan Novák Ph.D." and "123/45".
    osoba(2, {{0, "Novák "}, {1, " Jan"}, {2, "Ing."}, {3, "Ph.D."}, {11, " 123/45 "}});
    // Without titles or a number the name must come out with no spare spaces, and the number field
    // is emptied and does not keep its old value.
    osoba(4, {{0, "Svoboda"}, {1, "Petr"}});
    // Pointers to members let one loop run the same steps for both buttons and their pairs of
    // boxes. The last case cancels the list and expects both old texts to stay.
    struct Pripad
    {
        QPushButton* TVstData::*tlacitko;
        TAutComboBox* TVstData::*kdo;
        TAutComboBox* TVstData::*pol;
        int radek;
        bool ok;
        const char* jmeno;
        const char* cislo;
    };
    const Pripad pripady[] = {
        {&TVstData::ButtonOveril, &TVstData::Overil, &TVstData::OverilPol, 2, true, "Ing. Jan Novák Ph.D.",
         "123/45"},
        {&TVstData::ButtonPotvrdil, &TVstData::Potvrdil, &TVstData::PotvrdilPol, 4, true, "Petr Svoboda", ""},
        {&TVstData::ButtonOveril, &TVstData::Overil, &TVstData::OverilPol, 4, false, "dříve", "dříve"},
    };
    for (const Pripad& p : pripady) {
        (okno.get()->*p.kdo)->setEditText(QStringLiteral("dříve"));
        (okno.get()->*p.pol)->setEditText(QStringLiteral("dříve"));
        QPushButton* tlacitko = okno.get()->*p.tlacitko;
        ASSERT_TRUE(tlacitko->isEnabled());
        bool ukazano = false;
        // The click opens a modal dialog and does not return until it closes. The timer is queued
        // beforehand so that it fires inside the dialog's own event loop, picks the row and ends
        // the dialog. If no dialog opened, ukazano would still be false after the click.
        QTimer::singleShot(0, &seznam, [&seznam, &p, &ukazano] {
            ukazano = seznam.isVisible() && seznam.isModal();
            seznam.Seznam->setCurrentCell(p.radek, 0);
            if (p.ok)
                seznam.accept();
            else
                seznam.reject();
        });
        tlacitko->click();
        EXPECT_TRUE(ukazano);
        EXPECT_EQ((okno.get()->*p.kdo)->currentText(), QString::fromUtf8(p.jmeno));
        EXPECT_EQ((okno.get()->*p.pol)->currentText(), QString::fromUtf8(p.cislo));
    }
}

TEST_F(VstDataTest, MakerNamingAPictureFileShowsItAsTheLogo)
{
    QTemporaryDir slozka;
    const QString obrazek = slozka.filePath(QStringLiteral("logo.png"));
    QImage(40, 20, QImage::Format_RGB32).save(obrazek);
    // The path is broken in the middle by a line feed, as a long path may be in a memo. The window
    // has to join the lines before it can recognise the file, and it leaves the joined path in the
    // field.
    const qsizetype pul = obrazek.size() / 2;
    okno->Vyhotovitel->setPlainText(obrazek.left(pul) + QLatin1Char('\n') + obrazek.mid(pul));
    EXPECT_EQ(okno->Vyhotovitel->toPlainText(), obrazek);
    EXPECT_FALSE(okno->LogoImage->pixmap().isNull());

    okno->Vyhotovitel->setPlainText(QStringLiteral("Geodet s.r.o."));
    // Text that names no picture removes the earlier logo, so an old image cannot stay beside a
    // new maker.
    EXPECT_TRUE(okno->LogoImage->pixmap().isNull());
}

// ---------------------------------------------------------------- settings and frame

TEST_F(VstDataTest, SettingsKeepTheHistoriesAndWholeRowsAndReadTheDefaultsForNewJobs)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("nastaveni.kvn"));
    okno->Okres->NastavPolozky({QStringLiteral("Brno-venkov"), QStringLiteral("Blansko")});
    okno->Overil->NastavPolozky({QStringLiteral("Ing. Jan Novák")});
    okno->Akce.CeleRadky->setChecked(true);
    okno->UlozINI(soubor);
    {
        const platform::IniFileStore ulozene(soubor);
        // A history is stored as a count and entries numbered from 0, so the second of the two
        // districts is under Okres1.
        EXPECT_EQ(ulozene.readInteger("VstData", "OkresPoc", 0), 2);
        EXPECT_EQ(ulozene.readString("VstData", "Okres1"), QStringLiteral("Blansko"));
        EXPECT_EQ(ulozene.readString("VstData", "Over0"), QStringLiteral("Ing. Jan Novák"));
        EXPECT_EQ(ulozene.readString("VstData", "CeleRadky1"), QStringLiteral("1"));
    }
    {
        // The defaults are added to the file just written, so one read has to restore both the
        // histories and the fields. The flush puts them on disk before CtiINI opens the file.
        platform::IniFileStore vychozi(soubor);
        UlozSeznam(vychozi, "PP", "Pro", {"rozdělení pozemku"});
        vychozi.writeString("PP", "Okres", "Blansko");
        vychozi.writeString("PP", "CisloKU", "600016");
        vychozi.writeInteger("Graf", "MeritkoKN", 2);
        vychozi.writeString("Graf", "GlobCisloLM", "5-1");
        vychozi.writeBool("Graf", "RezimDKM", true);
        UlozSeznam(vychozi, "VstTxt", "VypocetKon", {"řádek 1", "řádek 2"});
        vychozi.flush();
    }
    // The window is moved away from the stored state, so the checks after reading cannot pass on
    // values left over from the setup.
    okno->Okres->NastavPolozky({});
    okno->Akce.CeleRadky->setChecked(false);
    okno->MeritkoPK->setCurrentIndex(1);
    okno->VypocetZac->setPlainText(QStringLiteral("staré"));
    okno->CtiINI(soubor);
    EXPECT_EQ(okno->Okres->Polozky(), QStringList({"Brno-venkov", "Blansko"}));
    EXPECT_TRUE(okno->Akce.CeleRadky->isChecked());
    EXPECT_TRUE(okno->GridPuvParc->CeleRadky());
    EXPECT_EQ(okno->Pro->toPlainText(), QStringLiteral("rozdělení pozemku"));
    EXPECT_EQ(okno->Okres->currentText(), QStringLiteral("Blansko"));
    EXPECT_EQ(AktCisloKU, QStringLiteral("600016"));
    EXPECT_EQ(okno->MeritkoKN->currentIndex(), 2);
    EXPECT_EQ(okno->MeritkoPK->currentIndex(), 1); // no stored value: as it was
    EXPECT_EQ(AktCisloLM, QStringLiteral("5-1"));
    EXPECT_TRUE(okno->RezimDKM->isChecked());
    EXPECT_EQ(okno->VypocetKon->toPlainText(), QStringLiteral("řádek 1\nřádek 2"));
    // A text without a stored default is emptied, whereas the scale above keeps its position. The
    // two kinds of field treat a missing value differently.
    EXPECT_EQ(okno->VypocetZac->toPlainText(), QString());
    // Filling the fields sets off their change handlers, yet a window that has just taken its
    // defaults must not count as edited.
    EXPECT_FALSE(DataZmenena);
}

TEST_F(VstDataTest, ASettingsFileWithoutDefaultsEmptiesTheFieldAndKeepsScalesAndSwitches)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("bez.kvn"));
    okno->CisloPlanu->setText(QStringLiteral("12-2024"));
    okno->Vyhotovitel->setPlainText(QStringLiteral("Geodet"));
    okno->Hranice->setEditText(QStringLiteral("kolíky"));
    okno->VykazKonForm->setPlainText(QStringLiteral("konec"));
    okno->MeritkoKN->setCurrentIndex(3);
    okno->RezimDKM->setChecked(true);
    // The file was never created, so every value is missing. Texts are then emptied, while the
    // scale and the switch keep what was set above.
    okno->CtiINI(soubor);
    EXPECT_TRUE(okno->CisloPlanu->text().isEmpty());
    EXPECT_TRUE(okno->Vyhotovitel->toPlainText().isEmpty());
    EXPECT_TRUE(okno->Hranice->currentText().isEmpty());
    EXPECT_TRUE(okno->VykazKonForm->toPlainText().isEmpty());
    EXPECT_EQ(okno->MeritkoKN->currentIndex(), 3);
    EXPECT_TRUE(okno->RezimDKM->isChecked());
    EXPECT_FALSE(okno->DokumentZmenen());
}

TEST_F(VstDataTest, DefaultsButtonsStoreTheirPageAfterTheQuestion)
{
    okno->CisloPlanu->setText(QStringLiteral("7-2025"));
    okno->MeritkoKN->setCurrentIndex(0);
    {
        platform::ScriptedResponder ne({MessageButton::No});
        okno->VychoziPopPol->click();
        ASSERT_EQ(ne.asked().size(), 1);
        EXPECT_EQ(
            ne.asked()[0].text,
            QStringLiteral("Opravdu uložit tyto údaje jako výchozí pro všechny nově vytvořené soubory?"));
    }
    const auto store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    // Refusing the question must leave the store untouched.
    EXPECT_FALSE(store->valueExists("PP", "CisloPlanu"));
    // One answer for each of the two buttons clicked below.
    platform::ScriptedResponder ano({MessageButton::Yes, MessageButton::Yes});
    okno->VychoziPopPol->click();
    okno->VychoziGraf->click();
    const auto znovu = OtevriNastaveni(QLatin1String(KlicNastaveni));
    EXPECT_EQ(znovu->readString("PP", "CisloPlanu"), QStringLiteral("7-2025"));
    // The default of -1 tells a stored position 0 from a missing value.
    EXPECT_EQ(znovu->readInteger("Graf", "MeritkoKN", -1), 0);
    // Neither button writes the texts, which belong to a page whose button was not clicked.
    EXPECT_FALSE(znovu->sectionExists("VstTxt"));
}

TEST_F(VstDataTest, TheFrameCarriesEveryFieldOfTheWindow)
{
    // The values differ from the defaults and from one another, so a field that is dropped or
    // swapped on the way in or out makes the final comparison fail.
    TRamecZakazky r;
    r.MerKN = 1;
    r.MerPK = 6;
    r.GlobCisloLM = "3-1";
    r.GlobCisloLMPoz = "IV";
    r.RezimKMD = true;
    r.VypocetZac = {"a", "b"};
    r.VypocetKon = {"c"};
    r.VykazKonForm = {"d"};
    // The empty line in the middle has to survive the round trip.
    r.VykazPredPopPol = {"e", "", "f"};
    r.Pro = {"rozdělení pozemku"};
    r.Vyhotovitel = {"Geodet s.r.o.", "Brno"};
    r.CisloPlanu = "12-2024";
    r.Okres = "Brno-město";
    r.Obec = "Brno";
    r.KatUzemi = "Líšeň";
    r.MapList = "Brno 3-1";
    r.Hranice = "kolíky";
    r.Overil = "Ing. A";
    r.OverilDne = "5. května 2025";
    r.OverilCislo = "12/2025";
    r.Potvrdil = "Ing. B";
    r.PotvrdilDne = "6. května 2025";
    r.PotvrdilCislo = "13/2025";
    r.CisloKU = "612405";
    r.OverilPol = "123";
    r.PotvrdilPol = "456";
    r.StavebniPrvni = true;
    okno->NactiZRamce(r);
    EXPECT_TRUE(JeStavebniPrvni);
    EXPECT_EQ(AktCisloKU, QStringLiteral("612405"));
    TRamecZakazky zpet;
    okno->UlozDoRamce(zpet);
    EXPECT_EQ(zpet, r);

    // An empty memo holds no lines.
    okno->VypocetKon->clear();
    // The same frame is used again and still holds the line "c", so saving must replace it.
    // Splitting an empty text would give one empty line, and the frame expects none.
    okno->UlozDoRamce(zpet);
    EXPECT_TRUE(zpet.VypocetKon.isEmpty());
}

// ---------------------------------------------------------------- life of the window

TEST_F(VstDataTest, ActivationShowsTheInputBarsAndRowCommands)
{
    Zobraz();
    hlavni->HideAll();
    // Activating a window that is already active changes nothing, so it is deactivated first to
    // make the next call a real activation.
    hlavni->MdiArea()->setActiveSubWindow(nullptr);
    hlavni->MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(okno->parentWidget()));
    EXPECT_TRUE(hlavni->ActionMainMenuBar(TBary::VstData)->isVisible());
    for (QAction* a : {okno->Akce.PridejRadek, okno->Akce.ZrusRadek, okno->Akce.EditRadek})
        EXPECT_TRUE(a->isVisible());
    // Called directly, so only this handler can account for the row commands disappearing.
    okno->FormDeactivate();
    for (QAction* a : {okno->Akce.PridejRadek, okno->Akce.ZrusRadek, okno->Akce.EditRadek})
        EXPECT_FALSE(a->isVisible());
}

TEST_F(VstDataTest, ClosingAsksTheJobCommandsAndTheFrameOnlyMinimises)
{
    QCloseEvent dotaz;
    QApplication::sendEvent(okno.get(), &dotaz);
    EXPECT_TRUE(dotaz.isAccepted());
    // With no question installed the close was accepted. A handler returning false turns it down,
    // and since close events start out accepted, the window has to ignore the event itself.
    okno->NastavDotazPredZavrenim([] { return false; });
    QCloseEvent znovu;
    QApplication::sendEvent(okno.get(), &znovu);
    EXPECT_FALSE(znovu.isAccepted());

    Zobraz();
    auto* ramec = qobject_cast<QMdiSubWindow*>(okno->parentWidget());
    // Closing the frame is a different path from closing the window: it only minimises, so the
    // window object and its global pointer survive and UkazOkno can bring it back.
    ramec->close();
    EXPECT_TRUE(ramec->isMinimized());
    EXPECT_EQ(VstData, okno.get());
    okno->UkazOkno();
    EXPECT_FALSE(ramec->isMinimized());
}

TEST_F(VstDataTest, FreedWithTheMainWindowOrBeforeIt)
{
    // Before it, as at the end of the program: the frame goes with the window.
    okno.reset();
    EXPECT_EQ(VstData, nullptr);
    EXPECT_TRUE(hlavni->MdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(hlavni->ActionListKVZ.OknoVstupniData->isEnabled());

    // With it: the main window frees its children, and the window with its frame.
    okno = std::make_unique<TVstData>();
    // okno would keep its old address after the window is gone. QPointer turns null when the
    // object is destroyed, which proves that the main window freed it. The unique_ptr must then
    // give up its pointer without deleting it.
    const QPointer<TVstData> zije(okno.get());
    hlavni.reset();
    EXPECT_TRUE(zije.isNull());
    EXPECT_EQ(VstData, nullptr);
    (void)okno.release();
}

TEST_F(VstDataTest, AutosaveRunsThePeriodOfTheProgramSettings)
{
    // Five minutes in milliseconds, the period used when the settings are not changed.
    EXPECT_EQ(okno->Timer1->interval(), 300000);
    EXPECT_TRUE(okno->Timer1->isActive());
    // The period is taken when the window is built, so the old one goes before the setting is
    // changed. Two minutes then give 120000.
    okno.reset();
    // The program settings own the period: they read it before this window exists.
    NastaveniProgramu().DelkaAUTO = 2;
    okno = std::make_unique<TVstData>();
    // Puts the global settings back for later tests. The timer keeps the period it has already
    // taken.
    NastaveniProgramu() = TNastaveniProgramu();
    EXPECT_EQ(okno->Timer1->interval(), 120000);

    int ulozeno = 0;
    okno->NastavAutomatickeUlozeni([&] { ++ulozeno; });
    // A zero interval is due on the next pass of the event loop, so the save handler runs without
    // waiting for minutes.
    okno->Timer1->start(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(ulozeno, 1);
}

TEST_F(VstDataTest, PanelSizesFollowTheDisplaySettingsWithinTheRules)
{
    // Splitters have real sizes only once they are shown and laid out, so the page is opened and
    // its pending events are delivered before anything is measured.
    Zobraz();
    okno->UkazStranu(TVstData::StranaParcely);
    QCoreApplication::sendPostedEvents();
    const TVelikostiPanelu vychozi = okno->RozmeryPanelu();
    EXPECT_GE(vychozi.Vert1, 100);
    EXPECT_GE(vychozi.Hor1, 100);

    okno->NastavRozmeryPanelu({180, 150, 300, 250, 200});
    EXPECT_EQ(okno->RozmeryPanelu(), (TVelikostiPanelu{180, 150, 300, 250, 200}));
    // Heights and the existing parcels' width at 100 or below are not taken.
    okno->NastavRozmeryPanelu({90, 160, 50, 250, 200});
    // Each size is judged on its own: 90 and 50 are refused and the earlier 180 and 300 stay,
    // while 160, 250 and 200 are taken.
    EXPECT_EQ(okno->RozmeryPanelu(), (TVelikostiPanelu{180, 160, 300, 250, 200}));
    // The display settings reach the window through their registration.
    ASSERT_NE(TPanelyVstData::Aktualni(), nullptr);
    EXPECT_EQ(TPanelyVstData::Aktualni()->Cti(), okno->RozmeryPanelu());
}

TEST_F(VstDataTest, HugePanelSizesFromDamagedSettingsNeverWrapRound)
{
    Zobraz();
    okno->UkazStranu(TVstData::StranaParcely);
    QCoreApplication::sendPostedEvents();
    // Fits a 32-bit int, whose limit is 2147483647, but the sum of two such sizes does not.
    // Working out the remaining panel therefore has to limit the sizes before it adds or subtracts
    // them.
    constexpr int obri = 2000000000;
    okno->NastavRozmeryPanelu({obri, obri, obri, obri, obri});
    QCoreApplication::sendPostedEvents();
    // The panel that takes the rest never gets a size that wrapped round below zero.
    for (const QSplitter* splitter : {okno->SplitterVert, okno->SplitterPuvNov})
        for (const int velikost : splitter->sizes())
            EXPECT_GE(velikost, 0);
}
