// The main window: settings, zoom and icons, resizing, the status bar, the tab bar, closing
// and what happens when it is freed.

#include "app/MdiDokument.h"
#include "app/MujFormTabsBar.h"
#include "app/RozlozeniOken.h"
#include "app/fKvz.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/Napoveda.h"
#include "platform/PrivateFolder.h"
#include "platform/SettingsStore.h"
#include "platform/UiNotify.h"

#include "QtTisk.h"
#include "TestNastaveni.h"
#include "TestPodpis.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

using platform::MessageButton;

namespace {

// A child window with a document, asking its save question when it closes.
class TestDokument : public QWidget, public TMdiDokument
{
public:
    // The name serves as the window title too. The tab bar and the window menu show the title,
    // while the status bar shows JmenoDokumentu().
    explicit TestDokument(QString jmeno) : m_jmeno(std::move(jmeno)) { setWindowTitle(m_jmeno); }
    QString JmenoDokumentu() const override { return m_jmeno; }
    bool DokumentZmenen() const override { return zmenen; }
    // Tests set this directly to play an edited document; it decides both the mark in the status
    // bar and whether closing asks.
    bool zmenen = false;

protected:
    // A close event arrives accepted, so returning early lets an unchanged document close without
    // a question. Yes and No both let it close as well, and nothing is saved here; Cancel alone
    // ignores the event and so stops the closing.
    void closeEvent(QCloseEvent* e) override
    {
        if (!zmenen) return;
        const MessageButton odpoved =
            platform::ask({QStringLiteral("Dotaz"), "Mám soubor dat " + m_jmeno + " uložit?",
                           platform::MessageIcon::Question,
                           MessageButton::Yes | MessageButton::No | MessageButton::Cancel});
        if (odpoved == MessageButton::Cancel) e->ignore();
    }

private:
    QString m_jmeno;
};

// Holds one main window per test, built on default settings. Tests that need a second start
// destroy it and build another in its place.
class MainFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        VymazNastaveni();
        // Built last, because the constructor reads the shared globals and the stored settings
        // that the lines above have just cleared.
        okno = std::make_unique<TMainForm>();
    }
    void TearDown() override
    {
        // The window goes before the globals are reset: its destructor still uses them, storing
        // the flags and freeing the document.
        okno.reset();
        InicializujSdilene();
    }

    // Wraps the document in a child window and shows it. The MDI area takes ownership, so tests
    // create documents with new and do not delete them.
    QMdiSubWindow* Pridej(TestDokument* dokument)
    {
        QMdiSubWindow* sub = okno->MdiArea()->addSubWindow(dokument);
        sub->show();
        return sub;
    }

    // Declared before the window, so it is destroyed after it. A program started from the window's
    // destructor is thus still recorded, not run.
    platform::RecordingLauncher launcher; // nothing reaches the desktop
    std::unique_ptr<TMainForm> okno;
};

} // namespace

// ---------------------------------------------------------------- creation and settings

TEST_F(MainFormTest, FirstStartTakesTheDefaultsAndShowsWhatIsNew)
{
    EXPECT_EQ(MainForm, okno.get());
    EXPECT_NE(GlobSoubor, nullptr);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Katimor 22.0.06"));
    EXPECT_EQ(okno->Zvetseni(), 100000);
    // With nothing stored the last version run counts as 15. It differs from the current 22.0.06,
    // and this is why FormShow opens the history page below.
    EXPECT_EQ(okno->PosledniPustenaVerze(), QStringLiteral("15"));
    EXPECT_TRUE(ZobrazitInfOkno);
    EXPECT_TRUE(ZobrazitOdchylky);
    EXPECT_TRUE(okno->ActionListKVZ.Vazby->isChecked());
    EXPECT_TRUE(VazbyDilu);
    EXPECT_FALSE(okno->ActionListKVZ.Filtr->isChecked());
    EXPECT_FALSE(FiltrDilu);
    EXPECT_TRUE(CestaProgramu.endsWith(QLatin1Char('/')));
    EXPECT_EQ(PomocnyINI, platform::privateFile(QStringLiteral("KVZPom.INI")));
    // Every bar waits for its child.
    EXPECT_TRUE(okno->MujFormTabsBar1()->isHidden());
    for (TBary b : {TBary::VstData, TBary::Vysl, TBary::ZPMZ, TBary::Zad, TBary::Vyt}) {
        EXPECT_TRUE(okno->ActionMainMenuBar(b)->isHidden());
        EXPECT_TRUE(okno->ToolBar(b)->isHidden());
    }

    QTemporaryDir napoveda;
    // The page must exist as a file in the help folder the window is pointed to; its content plays
    // no part.
    ASSERT_TRUE(testsupport::writeAll(napoveda.filePath(QStringLiteral("Historievvojeverz.html")), "x"));
    platform::NastavSlozkuNapovedy(napoveda.path());
    okno->FormShow();
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_TRUE(launcher.opened.at(0).toLocalFile().endsWith(QStringLiteral("/Historievvojeverz.html")));

    // The next start knows this version and opens nothing.
    okno.reset();
    okno = std::make_unique<TMainForm>();
    platform::NastavSlozkuNapovedy(napoveda.path());
    EXPECT_EQ(okno->PosledniPustenaVerze(), QStringLiteral("22.0.06"));
    okno->FormShow();
    // Still the one page from the first start, as the stored version now equals the running one.
    EXPECT_EQ(launcher.opened.size(), 1);
}

TEST_F(MainFormTest, SettingsRoundTripThroughASettingsFile)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("nastaveni.kvn"));
    // The filter starts off and the links on, so one trigger each moves both away from their
    // defaults. The two window flags are turned the same way, so that a value not read back would
    // show.
    okno->ActionListKVZ.Filtr->trigger();
    okno->ActionListKVZ.Vazby->trigger();
    ZobrazitInfOkno = false;
    ZobrazitOdchylky = false;
    okno->resize(700, 500);
    okno->UlozINI(soubor);

    const platform::IniFileStore ulozene(soubor);
    EXPECT_EQ(ulozene.readInteger("Kvz", "VerzeINI", 0), 1);
    EXPECT_EQ(ulozene.readString("Kvz", "Filtr"), QStringLiteral("1"));
    EXPECT_EQ(ulozene.readString("Kvz", "Vazby"), QStringLiteral("0"));
    EXPECT_EQ(ulozene.readString("Kvz", "InfoOkno"), QStringLiteral("0"));
    EXPECT_EQ(ulozene.readString("Kvz", "Odchylky"), QStringLiteral("0"));
    EXPECT_EQ(ulozene.readString("KVZ", "PoslPustVerze"), QStringLiteral("22.0.06"));
    EXPECT_EQ(ulozene.readInteger("Kvz", "Sirka", 0), 700);
    EXPECT_EQ(ulozene.readInteger("Kvz", "Vyska", 0), 500);
    EXPECT_TRUE(ulozene.valueExists("Kvz", "PrinterName"));

    // The order matters: destroying the window writes its settings to the user's store, so the
    // store is wiped after that. Otherwise the new window would start with the changed values and
    // CtiINI would have nothing to prove.
    okno.reset();
    InicializujSdilene();
    VymazNastaveni();
    okno = std::make_unique<TMainForm>();
    // Shows that the new window really stands at the defaults before the file is read.
    ASSERT_TRUE(VazbyDilu);
    okno->CtiINI(soubor);
    EXPECT_TRUE(FiltrDilu);
    EXPECT_TRUE(okno->ActionListKVZ.Filtr->isChecked());
    EXPECT_FALSE(VazbyDilu);
    EXPECT_FALSE(okno->ActionListKVZ.Vazby->isChecked());
    EXPECT_FALSE(ZobrazitInfOkno);
    EXPECT_FALSE(ZobrazitOdchylky);
    EXPECT_EQ(okno->PosledniPustenaVerze(), QStringLiteral("22.0.06"));
    EXPECT_EQ(okno->size(), QSize(700, 500));
}

// The size rule on the stored size: below both least sides it is refused, otherwise raised.
TEST_F(MainFormTest, AStoredSizeFollowsTheSizeRule)
{
    // The fixture's window was built on empty settings, so this is the size a refused stored size
    // must leave in place.
    const QSize bezNastaveni = okno->size();
    // The window is gone before the loop begins, since its destructor would write its own size and
    // place into the settings prepared there.
    okno.reset();
    // The least size is 600 x 400. With 599 x 399 both sides fall short and the stored size is
    // dropped; with 500 x 500 just the width does, so it becomes 600 x 500.
    const struct
    {
        QSize ulozena;
        QSize velikost;
    } pripady[] = {{{500, 300}, bezNastaveni},
                   {{599, 399}, bezNastaveni},
                   {{500, 500}, {600, 500}},
                   {{700, 300}, {700, 400}},
                   {{640, 480}, {640, 480}}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.ulozena.width() << "x" << p.ulozena.height());
        VymazNastaveni();
        InicializujSdilene();
        {
            // The block releases this store before the window opens the same settings for itself.
            const auto ini = OtevriNastaveni(QLatin1String(KlicNastaveni));
            ini->writeInteger("Kvz", "Leva", 20);
            ini->writeInteger("Kvz", "Horni", 10);
            ini->writeInteger("Kvz", "Sirka", p.ulozena.width());
            ini->writeInteger("Kvz", "Vyska", p.ulozena.height());
            ini->flush();
        }
        okno = std::make_unique<TMainForm>();
        EXPECT_EQ(okno->size(), p.velikost);
        // The place is read either way (a window as wide as the screen starts at its left edge).
        EXPECT_EQ(okno->y(), 10);
        okno.reset();
    }
    okno = std::make_unique<TMainForm>();
}

TEST_F(MainFormTest, FilterAndLinkCommandsToggleTheirSwitches)
{
    // The counter belongs to the whole process and earlier tests may have raised it, so the change
    // is compared, not the number.
    const int obnoveni = platform::gridRefreshCount();
    okno->ActionListKVZ.Filtr->trigger();
    EXPECT_TRUE(FiltrDilu);
    EXPECT_TRUE(okno->ActionListKVZ.Filtr->isChecked());
    EXPECT_GT(platform::gridRefreshCount(), obnoveni);
    okno->ActionListKVZ.Filtr->trigger();
    EXPECT_FALSE(FiltrDilu);
    EXPECT_FALSE(okno->ActionListKVZ.Filtr->isChecked());

    okno->ActionListKVZ.Vazby->trigger();
    EXPECT_FALSE(VazbyDilu);
    EXPECT_FALSE(okno->ActionListKVZ.Vazby->isChecked());
}

TEST_F(MainFormTest, CommandsCarryTheirCaptionsAndShortcutsAndNeedTheirWindows)
{
    const TActionListKVZ& l = okno->ActionListKVZ;
    // Checked first, because the lines below use the actions without testing them again.
    for (QAction* a : l.Vsechny())
        ASSERT_NE(a, nullptr);
    // The total is fixed on purpose of the check: a command added to the list or taken out of it
    // has to be counted here too.
    EXPECT_EQ(l.Vsechny().size(), 44);
    // The tools menu in its order; the lookup tools wait for their windows.
    QStringList nastroje;
    // A separator has no caption and is written as a dash, so the comparison covers the grouping
    // of the menu as well as its order.
    for (QAction* a : okno->MenuVstData(TMenuVstData::Nastroje)->actions())
        nastroje.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(nastroje,
              (QStringList{"&ZARNw...", "ISKN...", "Písemný operát ISKN...", "Nahlížení do KN...", "-",
                           "&Seznam KÚ...", "&Mezní odchylky...", "&Informační okno (zap/vyp)"}));
    EXPECT_EQ(l.SpustNahlizeni->statusTip(), QStringLiteral("Nahlížení do KN ČÚZK"));
    // These commands depend on windows that the fixture does not create, so they stay disabled,
    // while the operát viewer below needs none.
    for (QAction* a : {l.SpustISKN, l.SpustNahlizeni, l.SeznamKU})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // The ISKN viewer opens without any window of the job.
    EXPECT_EQ(l.PisemnyOperat->text(), QStringLiteral("Písemný operát ISKN..."));
    EXPECT_TRUE(l.PisemnyOperat->isEnabled());
    EXPECT_TRUE(okno->MenuVstData(TMenuVstData::Nastroje)->actions().contains(l.PisemnyOperat));
    // Without the input-data and results windows there is nothing to switch to.
    for (QAction* a : {l.OknoVstupniData, l.OknoVysledky, l.VyslPrepni, l.EditParcely})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_EQ(l.Filtr->text(), QStringLiteral("&Filtrovat díly"));
    EXPECT_EQ(l.Filtr->shortcut(), QKeySequence(QStringLiteral("Alt+F")));
    EXPECT_EQ(l.Vazby->text(), QStringLiteral("&Propojení dílů na příslušné parcely"));
    EXPECT_EQ(l.Vazby->shortcut(), QKeySequence(QStringLiteral("Alt+P")));
    EXPECT_EQ(l.Konec->shortcut(), QKeySequence(QStringLiteral("Alt+F4")));
    EXPECT_EQ(l.SpustZadost->text(), QStringLiteral("&4 Žádost o potvrzení GP"));
}

// ---------------------------------------------------------------- zoom, icons, size

TEST_F(MainFormTest, ZoomHasALowerBoundOnlyAndScalesTheFont)
{
    // The base size is read from the window, because the application font differs between
    // platforms; the expected sizes are multiples of it.
    const qreal zaklad = okno->VychVelikostFontu();
    ASSERT_GT(zaklad, 0);
    // Collects the values announced by the signal, to show when a request changes nothing.
    QList<int> oznameno;
    QObject::connect(okno.get(), &TMainForm::ZvetseniZmeneno, [&](int z) { oznameno << z; });

    // 70000 lies below the bound and is raised to 80000, so the font is 0.8 of the base.
    okno->NastavZvetseni(70000);
    EXPECT_EQ(okno->Zvetseni(), 80000);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), zaklad * 0.8);
    okno->NastavZvetseni(80000);
    okno->ActionListKVZ.Zmensit->trigger();
    // One announcement for three requests: the first moved the zoom to 80000, while setting 80000
    // again and zooming out at the bound changed nothing and stayed silent.
    EXPECT_EQ(oznameno, QList<int>({80000}));

    // The command moves the zoom by 10000, from 80000 to 90000. The 250000 set next is taken
    // unchanged, as there is no upper limit to meet.
    okno->ActionListKVZ.Zvetsit->trigger();
    EXPECT_EQ(okno->Zvetseni(), 90000);
    okno->NastavZvetseni(250000);
    EXPECT_EQ(okno->Zvetseni(), 250000);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), zaklad * 2.5);
    EXPECT_EQ(okno->VelikostIkon2(), 55);

    // The font belongs to the application and not to the window, so it is returned to the base
    // size for the tests that follow.
    okno->NastavZvetseni(100000);
    EXPECT_DOUBLE_EQ(QApplication::font().pointSizeF(), zaklad);
}

TEST_F(MainFormTest, IconCommandsGrowAndShrinkTheToolBarIcons)
{
    // The sizes step through 16, 24 and 36. Two steps down from 36 end at 16, and a third leaves
    // it there.
    EXPECT_EQ(okno->VelikostIkon(), 24);
    okno->ActionListKVZ.ZvetsitIkony->trigger();
    EXPECT_EQ(okno->VelikostIkon(), 36);
    // The bars are hidden at this point, yet they take the new size at once, so they are right
    // when a child brings them up.
    EXPECT_EQ(okno->ToolBar(TBary::Vyt)->iconSize(), QSize(36, 36));
    okno->ActionListKVZ.ZmensitIkony->trigger();
    okno->ActionListKVZ.ZmensitIkony->trigger();
    EXPECT_EQ(okno->VelikostIkon(), 16);
    okno->ActionListKVZ.ZmensitIkony->trigger();
    EXPECT_EQ(okno->VelikostIkon(), 16);
    EXPECT_EQ(okno->ToolBar(TBary::VstData)->iconSize(), QSize(16, 16));
}

TEST(RozlozeniOken, MainWindowSizeRule)
{
    // An empty result refuses the new size; a value is the size to use. 600 x 400 itself passes
    // unchanged, so the limits belong to the allowed range.
    const struct
    {
        QSize nova;
        std::optional<QSize> vysledek;
    } pripady[] = {
        {{500, 300}, std::nullopt},    {{599, 399}, std::nullopt},    {{500, 500}, QSize(600, 500)},
        {{700, 300}, QSize(700, 400)}, {{800, 600}, QSize(800, 600)}, {{600, 400}, QSize(600, 400)},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.nova.width() << "x" << p.nova.height());
        EXPECT_EQ(FormCanResize(p.nova), p.vysledek);
    }
}

TEST(RozlozeniOken, ToolWindowsStandBesideTheMainWindowOrInsideItsRightEdge)
{
    // The windows are stacked in this order, the second below the first, so the second starts 140
    // lower unless the screen is too short.
    const QList<QSize> velikosti = {{340, 140}, {280, 200}};
    // Beside needs room for the wider window: 1580 + 340 = 1920 just fits, while 1600 + 340 = 1940
    // does not. Then both go inside, aligned to the right edge: 1600 - 340 = 1260 and 1600 - 280 =
    // 1320. In the last case the second would start at 640 and end at 840, so it is raised to 600
    // to stay on a screen 800 high, even though it then overlaps the first.
    const struct
    {
        const char* nazev;
        QRect hlavni;
        // The top for windows placed inside the main window, here 90 in the case without room
        // beside. Windows standing beside it start at its own top instead.
        int horni;
        QRect plocha;
        QList<QPoint> mista;
    } pripady[] = {
        {"room beside", {0, 0, 1024, 720}, 90, {0, 0, 1920, 1080}, {{1024, 0}, {1024, 140}}},
        {"right edge of the screen", {0, 0, 1580, 720}, 90, {0, 0, 1920, 1080}, {{1580, 0}, {1580, 140}}},
        {"no room beside", {0, 0, 1600, 900}, 90, {0, 0, 1920, 1080}, {{1260, 90}, {1320, 230}}},
        {"screen not at the origin",
         {1920, 30, 800, 600},
         120,
         {1920, 30, 1280, 1000},
         {{2720, 30}, {2720, 170}}},
        {"kept on the screen", {0, 0, 800, 600}, 500, {0, 0, 800, 800}, {{460, 500}, {520, 600}}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(MistaNastroju(p.hlavni, p.horni, p.plocha, velikosti), p.mista);
    }
}

TEST_F(MainFormTest, TheWindowKeepsItsMinimumSize)
{
    okno->resize(500, 500);
    EXPECT_EQ(okno->size(), QSize(600, 500));
    // Unlike a stored size, a resize below both limits is not refused: each side is raised on its
    // own. A refusal would have left the height at 500.
    okno->resize(500, 300);
    EXPECT_EQ(okno->size(), QSize(600, 400));
}

TEST(RozlozeniOken, TilesCoverTheAreaWithoutGaps)
{
    // Neither side divides evenly. 700 / 3 gives 233 with 1 left over and 1001 / 2 gives 500 with
    // 1 left over; the last tile takes the rest, so the tiles end exactly at the edge of the area.
    const QRect plocha(0, 0, 1001, 700);
    const QList<QRect> nadSebe = DlazdiceNadSebe(plocha, 3);
    ASSERT_EQ(nadSebe.size(), 3);
    EXPECT_EQ(nadSebe[0], QRect(0, 0, 1001, 233));
    // bottom() is the last row inside a rectangle, so the next tile starts one below it.
    EXPECT_EQ(nadSebe[1].top(), nadSebe[0].bottom() + 1);
    EXPECT_EQ(nadSebe[2].bottom(), plocha.bottom());
    const QList<QRect> vedle = DlazdiceVedleSebe(plocha, 2);
    EXPECT_EQ(vedle[0], QRect(0, 0, 500, 700));
    EXPECT_EQ(vedle[1], QRect(500, 0, 501, 700));
}

// ---------------------------------------------------------------- status bar and tabs

TEST_F(MainFormTest, StatusBarShowsTheActiveDocumentAndItsChange)
{
    auto* data = new TestDokument(QStringLiteral("NoName.kvz"));
    auto* vysl = new TestDokument(QStringLiteral("Vysledky.vsl"));
    QMdiSubWindow* subData = Pridej(data);
    QMdiSubWindow* subVysl = Pridej(vysl);

    okno->MdiArea()->setActiveSubWindow(subData);
    // A message left from before the hook has seen this document. The hook clears it when it finds
    // that the active document has changed.
    okno->NastavTextPanelu(2, QStringLiteral("stará zpráva"));
    // The hook runs by itself whenever the event loop is about to wait.
    QTimer::singleShot(1, okno.get(), [] {});
    // Waiting for events brings the loop to the point where it goes idle and calls the hook; the
    // timer set above then wakes it, so the call returns.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(okno->TextPanelu(1), QStringLiteral("NoName.kvz"));
    EXPECT_EQ(okno->TextPanelu(2), QString());

    data->zmenen = true;
    okno->NastavTextPanelu(2, QStringLiteral("řádek 3"));
    okno->ApplicationEvents1Idle();
    EXPECT_EQ(okno->TextPanelu(1), QStringLiteral("NoName.kvz (změna)"));
    // The same document is still active, so the message stays, although the change mark in the
    // panel beside it was updated.
    EXPECT_EQ(okno->TextPanelu(2), QStringLiteral("řádek 3"));

    okno->MdiArea()->setActiveSubWindow(subVysl);
    okno->ApplicationEvents1Idle();
    EXPECT_EQ(okno->TextPanelu(1), QStringLiteral("Vysledky.vsl"));
    EXPECT_EQ(okno->TextPanelu(2), QString());
}

TEST_F(MainFormTest, StatusTipsGoToTheFirstPanel)
{
    auto* dokument = new TestDokument(QStringLiteral("NoName.kvz"));
    Pridej(dokument);
    QAction akce(QStringLiteral("Uložit"));
    akce.setStatusTip(QStringLiteral("Uložení souboru dat"));
    // The tip is sent to the document, not to the main window. Qt passes a status tip event up
    // through the parents until one handles it, the way a tip reaches the main window from inside
    // a child.
    akce.showStatusText(dokument);
    EXPECT_EQ(okno->TextPanelu(0), QStringLiteral("Uložení souboru dat"));
}

TEST_F(MainFormTest, ActiveChildShowsItsOwnBarsAndTheTabBar)
{
    okno->UkazBary(TBary::Vysl);
    // isHidden() is used because the main window is not shown in this test: isVisible() would be
    // false for its bars in either case.
    EXPECT_FALSE(okno->ActionMainMenuBar(TBary::Vysl)->isHidden());
    EXPECT_FALSE(okno->ToolBar(TBary::Vysl)->isHidden());
    EXPECT_FALSE(okno->MujFormTabsBar1()->isHidden());
    // Showing the bars of one kind also hides those of the previous one, so a child need not put
    // the old ones away.
    okno->UkazBary(TBary::ZPMZ);
    EXPECT_TRUE(okno->ActionMainMenuBar(TBary::Vysl)->isHidden());
    EXPECT_TRUE(okno->ToolBar(TBary::Vysl)->isHidden());
    EXPECT_FALSE(okno->ActionMainMenuBar(TBary::ZPMZ)->isHidden());
    okno->HideAll();
    EXPECT_TRUE(okno->ActionMainMenuBar(TBary::ZPMZ)->isHidden());
    EXPECT_TRUE(okno->MujFormTabsBar1()->isHidden());

    QStringList menu;
    for (QAction* a : okno->ActionMainMenuBar(TBary::VstData)->actions())
        menu << a->text();
    EXPECT_EQ(menu, QStringList({"&Soubor", "&Editace", "&Nastavení", "&Okno", "Nástro&je", "Nápo&věda"}));
}

TEST_F(MainFormTest, TabBarFollowsTheChildren)
{
    TMujFormTabsBar* zalozky = okno->MujFormTabsBar1();
    const auto texty = [zalozky] {
        QStringList t;
        for (int i = 0; i < zalozky->count(); ++i)
            t << zalozky->tabText(i);
        return t;
    };
    auto* vysl = new TestDokument(QStringLiteral("Výsledky"));
    auto* data = new TestDokument(QStringLiteral("Vstupní data"));
    auto* zpmz = new TestDokument(QStringLiteral("ZPMZ"));
    QMdiSubWindow* subVysl = Pridej(vysl);
    Pridej(data);
    EXPECT_EQ(texty(), QStringList({"Výsledky", "Vstupní data"}));

    // The window below the top one goes last: the input data come first.
    zalozky->ZmenaPoradi();
    EXPECT_EQ(texty(), QStringList({"Vstupní data", "Výsledky"}));

    // The signal stands in for a mouse click. After the change of order, index 1 is the results
    // window.
    emit zalozky->tabBarClicked(1);
    EXPECT_EQ(okno->MdiArea()->currentSubWindow(), subVysl);
    EXPECT_EQ(zalozky->currentIndex(), 1);

    QMdiSubWindow* subZpmz = Pridej(zpmz);
    // The tab was made with the old title and must take the new one over while it stays in its
    // place.
    zpmz->setWindowTitle(QStringLiteral("ZPMZ - NoName.zpm"));
    EXPECT_EQ(texty(), QStringList({"Vstupní data", "Výsledky", "ZPMZ - NoName.zpm"}));
    // A paper form is only hidden when closed, and takes its tab away.
    subZpmz->hide();
    zalozky->Odeber(zpmz);
    EXPECT_EQ(texty(), QStringList({"Vstupní data", "Výsledky"}));
    // Showing the child again gives it a new tab at the end, without any call to the tab bar.
    subZpmz->show();
    EXPECT_EQ(texty(), QStringList({"Vstupní data", "Výsledky", "ZPMZ - NoName.zpm"}));
    // Deleting the child window deletes the document inside it too, and the tab has to go without
    // a call to Odeber.
    delete subVysl;
    EXPECT_EQ(texty(), QStringList({"Vstupní data", "ZPMZ - NoName.zpm"}));

    // A child added before the main window is shown gets its tab when it appears with it.
    okno->MdiArea()->addSubWindow(new TestDokument(QStringLiteral("Žádost")));
    EXPECT_EQ(zalozky->count(), 2);
    okno->show();
    EXPECT_EQ(texty(), QStringList({"Vstupní data", "ZPMZ - NoName.zpm", "Žádost"}));
}

TEST_F(MainFormTest, WindowMenuListsTheOpenChildren)
{
    QMdiSubWindow* subData = Pridej(new TestDokument(QStringLiteral("Vstupní data")));
    QMdiSubWindow* subVysl = Pridej(new TestDokument(QStringLiteral("Výsledky")));
    okno->MdiArea()->setActiveSubWindow(subData);
    QMenu* menu = okno->MenuVstData(TMenuVstData::Okno);
    // The entries for the children are the checkable ones in this menu, which sets them apart from
    // its fixed commands. The active child is marked with a star.
    const auto seznam = [menu] {
        QStringList polozky;
        for (QAction* a : menu->actions())
            if (a->isCheckable()) polozky << a->text() + (a->isChecked() ? QStringLiteral(" *") : QString());
        return polozky;
    };
    // The list is brought up to date each time the menu opens. Opening it twice shows that the old
    // entries are replaced and not added to.
    for (int i = 0; i < 2; ++i)
        emit menu->aboutToShow();
    EXPECT_EQ(seznam(), QStringList({"&1 Vstupní data *", "&2 Výsledky"}));
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("&2 Výsledky")) a->trigger();
    EXPECT_EQ(okno->MdiArea()->currentSubWindow(), subVysl);
}

// ---------------------------------------------------------------- closing and the end

TEST_F(MainFormTest, ClosingAsksEveryChildAndCancelKeepsTheProgramRunning)
{
    auto* data = new TestDokument(QStringLiteral("NoName.kvz"));
    // Just a changed document asks its question, and without one the window would close at once.
    data->zmenen = true;
    Pridej(data);
    okno->show();

    {
        // Answers in place of the user and records what was asked. The block ends its work before
        // the second responder takes over.
        platform::ScriptedResponder odpovedi({MessageButton::Cancel});
        EXPECT_FALSE(okno->close());
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().at(0).text, QStringLiteral("Mám soubor dat NoName.kvz uložit?"));
    }
    // After Cancel the closing must have left no trace: the window, its child and the shared
    // document are all still there.
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->MdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(data->isVisible());
    EXPECT_NE(GlobSoubor, nullptr);

    platform::ScriptedResponder odpovedi({MessageButton::No});
    EXPECT_TRUE(okno->close());
    EXPECT_FALSE(okno->isVisible());
}

TEST_F(MainFormTest, FreeingTheWindowStartsTheProgramLeftForTheEnd)
{
    // The installer of a new version, signed by the maker whose key the settings hold.
    const testpodpis::KlicovyPar klic;
    // The signature is checked against the key in the settings, so the public half of a pair made
    // for this test is put there.
    platform::RegistryStore(QStringLiteral("Software\\Katimor"))
        .writeString("Aktualizace", "KlicPodpisu", klic.text());
    QTemporaryDir slozka;
    const QString instalator = slozka.filePath(QStringLiteral("kvz_inst.exe"));
    ASSERT_TRUE(testsupport::writeAll(instalator, "#!/bin/sh\n"));
    // The signature lies beside the program under the same name with .sig added, and is made over
    // exactly the bytes written to the file above.
    ASSERT_TRUE(testsupport::writeAll(instalator + ".sig", klic.podepis("#!/bin/sh\n")));
    QFile::setPermissions(instalator, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Names the program to start at the end. Setting it starts nothing yet; the window's
    // destructor does that.
    SpustitPriKonci = instalator;

    // Destroying the window runs the whole end of the program: settings stored, document freed,
    // program started.
    okno.reset();
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started.at(0).program, instalator);
    EXPECT_TRUE(launcher.started.at(0).arguments.isEmpty());
    EXPECT_EQ(GlobSoubor, nullptr);
    EXPECT_EQ(MainForm, nullptr);
    // The settings were kept before the document was freed.
    const platform::RegistryStore registr(QStringLiteral("Software\\Katimor"));
    EXPECT_EQ(registr.readString("KVZ", "PoslPustVerze"), QStringLiteral("22.0.06"));
}

TEST_F(MainFormTest, NothingIsStartedWhenNoProgramIsLeft)
{
    // SpustitPriKonci has not been set since SetUp reset the globals, so the same end of the
    // program starts nothing.
    okno.reset();
    EXPECT_TRUE(launcher.started.isEmpty());
}
