// The main window with the results window: the zoom controls on the results tool bar, the
// status bar and the information window while the results are active, the zoom that follows
// the display zoom, the places of the results' commands in the menus, and closing.

#include "TestNastaveni.h"
#include "app/Formulare.h"
#include "app/fInfOkno.h"
#include "app/fKvz.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/ui/fDruhy.h"
#include "document/ui/fOprTXT.h"
#include "platform/Launcher.h"
#include "platform/SettingsStore.h"
#include "results/TabulkaVysledku.h"
#include "results/ui/MujGrid.h"
#include "results/ui/fVysledky.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Another child: it may refuse to close, as a document whose save question was cancelled.
class JinyDokument : public QWidget, public TMdiDokument
{
public:
    QString JmenoDokumentu() const override { return QStringLiteral("jiny.kvz"); }
    bool DokumentZmenen() const override { return false; }
    bool odmitne = false;

protected:
    // An ignored close event makes QWidget::close() return false and keeps the window open, which
    // is the refusal the closing test needs.
    void closeEvent(QCloseEvent* e) override { e->setAccepted(!odmitne); }
};

// Finds the item by its Tag property, which holds the zoom in percent, for example 150 for the
// item "150%". Without a match the result is null, and the callers trigger it unchecked, so they
// may pass only the tags 200, 150, 100, 75 and 50.
QAction* PolozkaZoomu(const TMainForm& hlavni, int tag)
{
    for (QAction* a : hlavni.PopupMenu1()->actions())
        if (a->property("Tag").toInt() == tag) return a;
    return nullptr;
}

// The index of the tool-bar item that holds the widget, or -1.
qsizetype MistoNaListe(const QToolBar& bar, const QWidget* w)
{
    // Separators are actions of the bar too, so they count in the returned position.
    const QList<QAction*> akce = bar.actions();
    for (qsizetype i = 0; i < akce.size(); ++i)
        if (bar.widgetForAction(akce[i]) == w) return i;
    return -1;
}

class HlavniOknoVysledky : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        // The stored settings are cleared before the windows are built, so that they start from
        // the defaults and not from what another test stored.
        VymazNastaveni();
        // This flag is global; left set by another test, it would add "(změna)" to the status bar.
        VysledkyZmeneny = false;
        hlavni = std::make_unique<TMainForm>();
        vysledky = std::make_unique<TVysledky>();
        hlavni->PripojVysledky(*vysledky);
        hlavni->show();
        vysledky->UkazOkno();
        // The tests rely on the results being the current child of the MDI area, because the main
        // window's controls act on the current one.
        ASSERT_EQ(hlavni->MdiArea()->currentSubWindow()->widget(), vysledky.get());
    }
    void TearDown() override
    {
        VysledkyZmeneny = false;
        // The results window sits inside the main window's MDI area. Were the main window
        // destroyed first, Qt would delete the results window with it and the unique_ptr would
        // delete it a second time.
        vysledky.reset();
        hlavni.reset();
        InicializujSdilene();
    }

    TMujGrid* grid(int strana) const
    {
        // Any page other than the statement and the BPEJ statement gives GridVypocet, even the
        // descriptive field, which has no table. Pass only the three table pages.
        return strana == TVysledky::StranaVykaz  ? vysledky->GridVykaz
               : strana == TVysledky::StranaBPEJ ? vysledky->GridBPEJ
                                                 : vysledky->GridVypocet;
    }
    // NastavZoom takes a change and not a target: going from 100 to 130 passes 30, from 130 back
    // to 100 passes -30.
    void nastavZoom(TMujGrid* g, int zoom) { g->NastavZoom(zoom - g->Zoom()); }

    platform::RecordingLauncher launcher; // nothing reaches the desktop
    std::unique_ptr<TMainForm> hlavni;
    std::unique_ptr<TVysledky> vysledky;
};

} // namespace

// ---------------------------------------------------------------- zoom of the current table

TEST(HlavniOknoZoom, TheControlsBeforeTheResultsWindowComes)
{
    QApplication::setQuitOnLastWindowClosed(false);
    InicializujSdilene();
    VymazNastaveni();
    TMainForm hlavni;
    EXPECT_EQ(hlavni.LabelZoom()->text(), QStringLiteral(" 100%"));
    QStringList texty;
    QList<int> tagy;
    for (QAction* a : hlavni.PopupMenu1()->actions()) {
        texty << a->text();
        tagy << a->property("Tag").toInt();
    }
    EXPECT_EQ(texty, (QStringList{"200%", "150%", "100%", "75%", "50%"}));
    EXPECT_EQ(tagy, (QList<int>{200, 150, 100, 75, 50}));
    // Without results nothing acts and nothing sits on the bar yet.
    hlavni.UpDown2()->Nahoru->click();
    PolozkaZoomu(hlavni, 200)->trigger();
    EXPECT_EQ(hlavni.LabelZoom()->text(), QStringLiteral(" 100%"));
    // The label exists from the start but gets its place on the bar only with the results window,
    // so the search ends with -1.
    EXPECT_EQ(MistoNaListe(*hlavni.ToolBar(TBary::Vysl), hlavni.LabelZoom()), -1);
    InicializujSdilene();
}

TEST_F(HlavniOknoVysledky, ZoomControlsActOnTheCurrentTableOnly)
{
    // The arrows and the menu items share one signature, so a row of the table of cases can hold
    // either.
    const std::function<void(TMainForm&)> nahoru = [](TMainForm& h) { h.UpDown2()->Nahoru->click(); };
    const std::function<void(TMainForm&)> dolu = [](TMainForm& h) { h.UpDown2()->Dolu->click(); };
    const auto polozka = [](int tag) {
        // The tag is captured by copy, since the function is called long after polozka has
        // returned.
        return std::function<void(TMainForm&)>([tag](TMainForm& h) { PolozkaZoomu(h, tag)->trigger(); });
    };
    // Here vychozi is the zoom of the tested table before the action and zoom the one expected
    // after it. An arrow moves by 10, so 100 becomes 110 or 90, while a menu item sets its own
    // value.
    const struct
    {
        const char* nazev;
        int strana;
        int vychozi;
        std::function<void(TMainForm&)> akce;
        int zoom;
    } pripady[] = {
        {"up on the computation", TVysledky::StranaVypocet, 100, nahoru, 110},
        {"down on the statement", TVysledky::StranaVykaz, 100, dolu, 90},
        {"150% on the BPEJ statement", TVysledky::StranaBPEJ, 100, polozka(150), 150},
        // An item sets its value whatever the zoom was.
        {"50% from 130%", TVysledky::StranaVypocet, 130, polozka(50), 50},
        {"100% from 70%", TVysledky::StranaVykaz, 70, polozka(100), 100},
        {"200% from 200%", TVysledky::StranaBPEJ, 200, polozka(200), 200},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // All three tables go back to 100, because the previous case left one of them changed.
        for (int s : {TVysledky::StranaVypocet, TVysledky::StranaVykaz, TVysledky::StranaBPEJ})
            nastavZoom(grid(s), 100);
        nastavZoom(grid(p.strana), p.vychozi);
        vysledky->UkazStranu(p.strana);
        // The label is brought up to date in the idle handler. The test runs no event loop at this
        // point, so it calls the handler itself, once before and once after the action.
        hlavni->ApplicationEvents1Idle();
        // Only %1 is replaced and the closing percent sign stays: 110 gives " 110%" with its
        // leading space.
        EXPECT_EQ(hlavni->LabelZoom()->text(), QStringLiteral(" %1%").arg(p.vychozi));

        p.akce(*hlavni);
        // The two tables that are not current must still be at 100.
        for (int s : {TVysledky::StranaVypocet, TVysledky::StranaVykaz, TVysledky::StranaBPEJ})
            EXPECT_EQ(grid(s)->Zoom(), s == p.strana ? p.zoom : 100) << s;
        hlavni->ApplicationEvents1Idle();
        EXPECT_EQ(hlavni->LabelZoom()->text(), QStringLiteral(" %1%").arg(p.zoom));
        EXPECT_TRUE(hlavni->LabelZoom()->isEnabled());
        EXPECT_TRUE(hlavni->UpDown2()->isEnabled());
    }
}

TEST_F(HlavniOknoVysledky, TheDescriptiveFieldHasNoZoom)
{
    // A value other than the default 100, so that both a change and a reset of the table would be
    // noticed.
    nastavZoom(vysledky->GridVypocet, 120);
    vysledky->UkazStranu(TVysledky::StranaPopPol);
    hlavni->ApplicationEvents1Idle();
    EXPECT_FALSE(hlavni->LabelZoom()->isEnabled());
    EXPECT_FALSE(hlavni->UpDown2()->isEnabled());
    // What still reaches the window changes no table.
    PolozkaZoomu(*hlavni, 200)->trigger();
    hlavni->ActionListKVZ.Zvetsit->trigger();
    EXPECT_EQ(vysledky->GridVypocet->Zoom(), 120);

    // Back on a page with a table, the next idle pass enables the controls again and shows the 120
    // that the table kept.
    vysledky->UkazStranu(TVysledky::StranaVypocet);
    hlavni->ApplicationEvents1Idle();
    EXPECT_TRUE(hlavni->LabelZoom()->isEnabled());
    EXPECT_TRUE(hlavni->UpDown2()->isEnabled());
    EXPECT_EQ(hlavni->LabelZoom()->text(), QStringLiteral(" 120%"));
}

TEST_F(HlavniOknoVysledky, AClickOnTheLabelOffersTheZoomsUnderIt)
{
    QLabel* label = hlavni->LabelZoom();
    // The bar lays out its items when it gets to it.
    QCoreApplication::processEvents();
    ASSERT_TRUE(label->isVisible());
    ASSERT_TRUE(hlavni->UpDown2()->isVisible());
    const QPoint stred = label->rect().center();
    // The press reports the left button as held and the release reports none, as a real click
    // does. Both are sent straight to the label, with the global position worked out from the
    // local one.
    QMouseEvent stisk(QEvent::MouseButtonPress, stred, label->mapToGlobal(stred), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent pusteni(QEvent::MouseButtonRelease, stred, label->mapToGlobal(stred), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &stisk);
    QApplication::sendEvent(label, &pusteni);
    // The menu is open and sendEvent has already returned, so the label must open it without
    // waiting for a choice; a blocking menu would stop the test here.
    ASSERT_TRUE(hlavni->PopupMenu1()->isVisible());
    EXPECT_EQ(hlavni->PopupMenu1()->geometry().topLeft(), label->mapToGlobal(QPoint(0, label->height())));
    // An open popup would keep grabbing the mouse and keyboard.
    hlavni->PopupMenu1()->hide();
}

TEST_F(HlavniOknoVysledky, TheDisplayZoomReappliesTheCurrentTablesZoom)
{
    vysledky->UkazStranu(TVysledky::StranaVykaz);
    // The width is noted before it is spoiled, so that its return shows the layout being applied
    // again.
    const int sirka = vysledky->GridVykaz->columnWidth(0);
    // Widths the tables lost: only the current table gets its layout back.
    vysledky->GridVykaz->setColumnWidth(0, 3);
    // This table is not current and serves as the control: its 3 pixels have to stay.
    vysledky->GridBPEJ->setColumnWidth(0, 3);
    hlavni->NastavZvetseni(110000);
    EXPECT_EQ(vysledky->GridVykaz->columnWidth(0), sirka);
    EXPECT_EQ(vysledky->GridBPEJ->columnWidth(0), 3);
    // The layout is applied again with the table's own zoom, which the display zoom leaves at 100.
    EXPECT_EQ(vysledky->GridVykaz->Zoom(), 100);
}

// ---------------------------------------------------------------- status bar and information window

TEST_F(HlavniOknoVysledky, StatusBarShowsTheResultsAndTheirChange)
{
    // The panel joins the folder and the name as they are, so the folder carries its own closing
    // slash: "/data/zakazky/" and "plan.vsl" give "/data/zakazky/plan.vsl". With no folder only
    // the name remains.
    const struct
    {
        const char* slozka;
        const char* jmeno;
        bool zmeneno;
        const char* text;
    } pripady[] = {
        {"", "NoName.vsl", false, "NoName.vsl"},
        {"", "NoName.vsl", true, "NoName.vsl (změna)"},
        {"/data/zakazky/", "plan.vsl", false, "/data/zakazky/plan.vsl"},
        {"/data/zakazky/", "plan.vsl", true, "/data/zakazky/plan.vsl (změna)"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        vysledky->DirVysl = QString::fromUtf8(p.slozka);
        vysledky->JmenoVysl = QString::fromUtf8(p.jmeno);
        VysledkyZmeneny = p.zmeneno;
        hlavni->ApplicationEvents1Idle();
        EXPECT_EQ(hlavni->TextPanelu(1), QString::fromUtf8(p.text));
    }

    // An edit of a result cell marks the results changed.
    VysledkyZmeneny = false;
    // The last case left the flag set, so it was cleared first; now only the edit can bring
    // "(změna)" back. The folder and the name are still those of that case.
    vysledky->GridVypocet->Tabulka().PridejRadky(2);
    // The rows were added directly to the table behind the grid; the grid has to take them over
    // before the cell in its second row can be made current.
    vysledky->GridVypocet->Obnov();
    vysledky->GridVypocet->setCurrentIndex(vysledky->GridVypocet->model()->index(1, 4));
    vysledky->GridVypocet->VlozText(QStringLiteral("250"));
    hlavni->ApplicationEvents1Idle();
    EXPECT_EQ(hlavni->TextPanelu(1), QStringLiteral("/data/zakazky/plan.vsl (změna)"));
}

TEST_F(HlavniOknoVysledky, TheInformationWindowGetsTheSumAndMeanOfTheSelection)
{
    // The window is passed to nobody; the idle handler finds it by itself, so it has to exist
    // before that call.
    TInfOkno info;
    TTabulkaVysledku& t = vysledky->GridVykaz->Tabulka();
    t.PridejRadky(3);
    // NastavText takes the column first and the row second, while the model's index() below takes
    // the row first: both address column 1, rows 0 to 2.
    t.NastavText(1, 0, QStringLiteral("120"));
    t.NastavText(1, 1, QStringLiteral("(35)"));
    t.NastavText(1, 2, QStringLiteral("st.90"));
    vysledky->GridVykaz->Obnov();
    vysledky->UkazStranu(TVysledky::StranaVykaz);
    QAbstractItemModel* m = vysledky->GridVykaz->model();
    vysledky->GridVykaz->setCurrentIndex(m->index(0, 1));
    // Setting the current cell changes the selection too, so the three cells are selected after
    // it.
    vysledky->GridVykaz->selectionModel()->select(QItemSelection(m->index(0, 1), m->index(2, 1)),
                                                  QItemSelectionModel::ClearAndSelect);
    hlavni->ApplicationEvents1Idle();
    // "(35)" counts as 35 and "st.90" is left out: 120 + 35 = 155, and the mean is taken over two
    // cells, 155 / 2 = 77.50.
    EXPECT_EQ(info.Edit10->text(), QStringLiteral("155"));
    EXPECT_EQ(info.Edit11->text(), QStringLiteral("77.50"));
}

// ---------------------------------------------------------------- closing

TEST_F(HlavniOknoVysledky, ClosingEndsWithTheResultsWindowActive)
{
    const struct
    {
        const char* nazev;
        bool odmitne;
        bool zavreno;
    } pripady[] = {{"every child allows it", false, true}, {"a child refuses", true, false}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        auto* jiny = new JinyDokument;
        jiny->odmitne = p.odmitne;
        QMdiSubWindow* sub = hlavni->MdiArea()->addSubWindow(jiny);
        sub->show();
        // The other child is made active, so the results window can be current after closing only
        // if the closing itself brought it forward.
        hlavni->MdiArea()->setActiveSubWindow(sub);
        ASSERT_EQ(hlavni->MdiArea()->currentSubWindow(), sub);

        // When a child refuses, close() returns false and that child stays current, in front of
        // the user who has to deal with it.
        EXPECT_EQ(hlavni->close(), p.zavreno);
        const QWidget* aktivni = hlavni->MdiArea()->currentSubWindow()->widget();
        EXPECT_EQ(aktivni, p.zavreno ? static_cast<QWidget*>(vysledky.get()) : jiny);
        // Deleting the subwindow takes the child inside it along, and the main window, hidden by a
        // successful close, is shown again. The next case needs both.
        delete sub;
        hlavni->show();
    }
}

// Alt+E opens the edit menu from the keyboard: its menu bar has the focus while the menu is open,
// and the menu offers what the table that had the focus offered before.
TEST_F(HlavniOknoVysledky, TheEditMenuOffersTheCommandsOfTheFocusedTable)
{
    // A widget can have the keyboard focus only in the active window, so hasFocus() below depends
    // on this.
    QApplication::setActiveWindow(hlavni.get());
    vysledky->UkazStranu(TVysledky::StranaVykaz);
    vysledky->GridVykaz->setFocus();
    ASSERT_TRUE(vysledky->GridVykaz->hasFocus());
    const TAkceVysledky& a = vysledky->Akce;
    // These commands work on the focused table, yet they must stay enabled when the open menu has
    // taken the focus. Pasting is checked apart, as it also needs something copied.
    const QList<QAction*> tabulky = {a.EditujBunku,     a.PridejRadky,    a.OdstranRadky,    a.VyjmiVyber,
                                     a.KopirujVyber,    a.SmazVyber,      a.Prepnipodtrzeni, a.PrepniSkrtnout,
                                     a.NastavKonecForm, a.PrepniKonecStr, a.Hledej,          a.Nahrad};
    QMenu* editace = hlavni->ActionMainMenuBar(TBary::Vysl)->actions().value(1)->menu();
    // The menu was picked by its position, so the title confirms that it is the right one before
    // keys are sent to it.
    ASSERT_EQ(editace->title(), QStringLiteral("&Editace"));

    QTest::keyClick(vysledky->GridVykaz, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(editace->isVisible());
    for (QAction* akce : tabulky) {
        EXPECT_TRUE(akce->isVisible()) << akce->objectName().toStdString();
        EXPECT_TRUE(akce->isEnabled()) << akce->objectName().toStdString();
    }
    EXPECT_FALSE(a.VlozVyber->isEnabled()); // nothing copied yet

    // "&Kopírovat" chosen in the open menu copies the table's selection.
    QTest::keyClick(editace, Qt::Key_K);
    EXPECT_FALSE(editace->isVisible());
    EXPECT_TRUE(vysledky->GridVykaz->hasFocus());
    // Pasting was disabled before the menu was used, so this shows that the copy command reached
    // the table.
    EXPECT_TRUE(a.VlozVyber->isEnabled());
}

// ---------------------------------------------------------------- the program's menus and bars

TEST(HlavniOknoProgram, TheResultsCommandsTakeTheirPlaces)
{
    QApplication::setQuitOnLastWindowClosed(false);
    InicializujSdilene();
    VymazNastaveni();
    const platform::RecordingLauncher launcher;
    {
        // The forms live in an inner block, so they are destroyed before the shared state is reset
        // at the end and while the launcher still exists.
        TFormulareAplikace formulare;
        // The forms are created in the program's own order, and this fills the global pointers
        // checked next.
        formulare.Vytvor(PoradiFormularu());
        ASSERT_NE(MainForm, nullptr);
        ASSERT_NE(Vysledky, nullptr);
        ASSERT_NE(Druhy, nullptr);
        ASSERT_NE(OprTXT, nullptr);
        const TActionListKVZ& l = MainForm->ActionListKVZ;

        // The settings menu of the input data, up to its first separator, then the program's.
        QStringList nastaveni;
        for (QAction* a : MainForm->MenuVstData(TMenuVstData::Nastaveni)->actions())
            nastaveni << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        // Ten entries are seven commands, one separator written as "-" and the first two items of
        // the program's part.
        EXPECT_EQ(nastaveni.mid(0, 10),
                  (QStringList{"VyslNastav", "NastavTisk", "Vazby", "Filtr", "AkcePametTextu", "AkceOprTXT",
                               "AkceDruhy", "-", "PRG", "Zobrazeni"}));
        // Shift+F4 reaches the land-type chooser from the main window.
        EXPECT_EQ(Druhy->AkceDruhy->shortcut(), QKeySequence(QStringLiteral("Shift+F4")));
        // A Qt shortcut acts only in windows whose widgets hold the action, so having it in the
        // chooser's own form would not be enough.
        EXPECT_TRUE(MainForm->actions().contains(Druhy->AkceDruhy));

        // The results' bar: its own menus, then the shared tools and help.
        QMenuBar* bar = MainForm->ActionMainMenuBar(TBary::Vysl);
        QStringList menu;
        for (QAction* a : bar->actions())
            menu << a->text();
        EXPECT_EQ(menu,
                  (QStringList{"&Soubor", "&Editace", "&Nastavení", "&Okno", "Nástro&je", "Nápo&věda"}));
        // The same menu objects serve both bars, so a change to Nastroje or Napoveda shows in
        // both.
        EXPECT_EQ(bar->actions().value(4)->menu(), MainForm->MenuVstData(TMenuVstData::Nastroje));
        EXPECT_EQ(bar->actions().value(5)->menu(), MainForm->MenuVstData(TMenuVstData::Napoveda));

        // The label and the arrows follow the zoom buttons.
        const QToolBar& nastroje = *MainForm->ToolBar(TBary::Vysl);
        const qsizetype zvetsit = nastroje.actions().indexOf(Vysledky->Akce.VyslZvetsit);
        // A missing button gives -1, and the label would then be expected at position 0; the test
        // stops before such a comparison.
        ASSERT_GE(zvetsit, 0);
        EXPECT_EQ(MistoNaListe(nastroje, MainForm->LabelZoom()), zvetsit + 1);
        EXPECT_EQ(MistoNaListe(nastroje, MainForm->UpDown2()), zvetsit + 2);

        // Both window commands bring the results forward.
        EXPECT_EQ(l.OknoVysledky->text(), QStringLiteral("&2 Výsledky"));
        EXPECT_EQ(l.VyslPrepni->text(), QStringLiteral("Ukaž výsledky"));
        MainForm->show();
        for (QAction* a : {l.OknoVysledky, l.VyslPrepni}) {
            SCOPED_TRACE(a->objectName().toStdString());
            // The input window is brought forward first, so each command has a switch to make and
            // the second does not profit from the first.
            l.OknoVstupniData->trigger();
            ASSERT_NE(MainForm->MdiArea()->currentSubWindow()->widget(), Vysledky);
            a->trigger();
            EXPECT_EQ(MainForm->MdiArea()->currentSubWindow()->widget(), Vysledky);
            // isHidden() tells whether the bar itself was hidden, whatever the state of its
            // parents.
            EXPECT_FALSE(MainForm->ToolBar(TBary::Vysl)->isHidden());
            EXPECT_TRUE(MainForm->ToolBar(TBary::VstData)->isHidden());
        }
    }
    InicializujSdilene();
}

// ---------------------------------------------------------------- placement

// The stored place is taken once the main window is on screen: before, the MDI area has no size
// and squeezed the results window to its least, which was then stored for the next start.
TEST(HlavniOknoUmisteni, TheResultsWindowTakesItsPlaceOnceTheAreaHasItsSize)
{
    QApplication::setQuitOnLastWindowClosed(false);
    InicializujSdilene();
    struct TPripad
    {
        QRect ulozeno;
        bool celaPlocha;
    };
    // A stored size of 150 x 100 is not accepted and the window fills the whole area, while 500 x
    // 300 at 30, 20 is used exactly as stored.
    const TPripad pripady[] = {
        {QRect(0, 0, 150, 100), true},
        {QRect(30, 20, 500, 300), false},
    };
    for (const TPripad& p : pripady) {
        VymazNastaveni();
        {
            // The values are flushed and the store is released before the windows are built, as
            // these read their place from it.
            const auto ini = OtevriNastaveni(QLatin1String(KlicNastaveni));
            const QString sekce = QStringLiteral("Vysledky");
            ini->writeInteger(sekce, QStringLiteral("Leva"), p.ulozeno.x());
            ini->writeInteger(sekce, QStringLiteral("Horni"), p.ulozeno.y());
            ini->writeInteger(sekce, QStringLiteral("Sirka"), p.ulozeno.width());
            ini->writeInteger(sekce, QStringLiteral("Vyska"), p.ulozeno.height());
            // Not stored as maximized, so filling the area in the first case can come only from
            // the small stored size.
            ini->writeBool(sekce, QStringLiteral("Maximized"), false);
            ini->flush();
        }
        const platform::RecordingLauncher launcher;
        auto hlavni = std::make_unique<TMainForm>();
        // Large enough for the second place, which reaches to 30 + 500 = 530 and 20 + 300 = 320.
        hlavni->resize(1000, 700);
        auto vysledky = std::make_unique<TVysledky>();
        hlavni->PripojVysledky(*vysledky);
        hlavni->show();
        // The place is taken only after the main window is on screen, so its pending events have
        // to be handled before the geometry is read.
        QApplication::processEvents();
        const QMdiSubWindow* okno = nullptr;
        // The geometry to compare belongs to the frame around the results window, so the subwindow
        // holding it is looked up.
        for (const QMdiSubWindow* w : hlavni->MdiArea()->subWindowList())
            if (w->widget() == vysledky.get()) okno = w;
        ASSERT_NE(okno, nullptr);
        // Subwindow geometry is relative to the viewport of the MDI area, so the viewport's
        // rectangle is the one to compare with.
        const QRect plocha = hlavni->MdiArea()->viewport()->rect();
        if (p.celaPlocha) {
            // The area as it was when the main window came on screen; its bars may take some later.
            EXPECT_EQ(okno->geometry().topLeft(), plocha.topLeft());
            EXPECT_GE(okno->width(), plocha.width());
            EXPECT_GE(okno->height(), plocha.height());
        } else
            EXPECT_EQ(okno->geometry(), p.ulozeno);
        vysledky.reset();
        hlavni.reset();
    }
    // The places written by the last case must not reach the tests that follow.
    VymazNastaveni();
    InicializujSdilene();
}
