// The information window: its pages, the figures the idle hook writes from the input grids,
// switching it on and off, its place in the settings, and its start with the main window.

#include "TestNastaveni.h"
#include "app/Formulare.h"
#include "app/fInfOkno.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/DilParc.h"
#include "document/Nastaveni.h"
#include "document/NovParc.h"
#include "document/PuvParc.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/fOdchyl.h"
#include "document/ui/fOprTXT.h"
#include "platform/Launcher.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// Each test starts with the shared globals reset and the stored settings wiped, because the
// windows read both while they are built. A flag or a window place left by an earlier test would
// otherwise change what the next one sees.
class InfOknoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests close their last visible window. With Qt's default that would ask the
        // application to quit, and all the tests share that one application.
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        VymazNastaveni();
    }
    // Puts back flags such as ZobrazitInfOkno that a test has switched. The stored settings stay
    // as they are until the next SetUp wipes them.
    void TearDown() override { InicializujSdilene(); }

    // As a member it exists before SetUp and outlives the windows a test body creates on its
    // stack, so it also covers what they do in their destructors.
    platform::RecordingLauncher launcher; // nothing reaches the desktop
};

} // namespace

// The two texts follow different rules. The sum drops trailing zeros and carries up to 15
// significant digits, so 100/3 gives 33.3333333333333; the average has two decimals, so 1234 gives
// 1234.00.
TEST(InfOkno, NumbersAsTheWindowShowsThem)
{
    // 0.125 is exact in binary and so a true tie: rounding halves to even would give 0.12 instead
    // of 0.13.
    const struct
    {
        double x;
        const char* soucet;
        const char* prumer;
    } pripady[] = {{0, "0", "0.00"},
                   {1234, "1234", "1234.00"},
                   {-12.5, "-12.5", "-12.50"},
                   // Halves away from zero, on the stored value: 2.675 lies just below.
                   {0.125, "0.125", "0.13"},
                   {2.675, "2.675", "2.67"},
                   {100.0 / 3, "33.3333333333333", "33.33"},
                   {123456789012.0, "123456789012", "123456789012.00"}};
    for (const auto& p : pripady) {
        EXPECT_EQ(TextSouctu(p.x), QString::fromUtf8(p.soucet)) << p.x;
        EXPECT_EQ(TextPrumeru(p.x), QString::fromUtf8(p.prumer)) << p.x;
    }
}

TEST_F(InfOknoTest, TwoPagesOfReadOnlyFields)
{
    TInfOkno okno;
    // The constructor publishes the window through the global pointer, which is how the rest of
    // the program reaches it.
    EXPECT_EQ(InfOkno, &okno);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Informační okno"));
    EXPECT_TRUE(okno.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_EQ(okno.PageControl1->count(), 2);
    EXPECT_EQ(okno.PageControl1->tabText(0), QStringLiteral("Vstupní data"));
    EXPECT_EQ(okno.PageControl1->tabText(1), QStringLiteral("Výsledky"));
    // The labels are gathered by their text, so the check does not depend on their names or on the
    // page they stand on.
    QStringList popisky;
    for (const QLabel* l : okno.findChildren<QLabel*>())
        popisky.append(l->text());
    for (const char* p :
         {"Dosavadní ", "Nová", "DPE", "Parcela", "Součet dílů", "Rozdíl", "Součet =", "Průměr ="})
        EXPECT_TRUE(popisky.contains(QString::fromUtf8(p))) << p;
    for (QLineEdit* e : {okno.Edit1, okno.Edit2, okno.Edit3, okno.Edit4, okno.Edit5, okno.Edit6, okno.Edit7,
                         okno.Edit8, okno.Edit9, okno.Edit10, okno.Edit11}) {
        EXPECT_TRUE(e->isReadOnly());
        EXPECT_FALSE(e->hasFrame());
    }

    // The field numbers do not follow the arguments. The first group (existing parcel) goes to
    // Edit7, Edit3 and Edit6, the second (new) to Edit1, Edit4 and Edit8, the third (ZE) to Edit2,
    // Edit5 and Edit9, each as number, sum of parts and difference.
    okno.NastavVstupniData({QStringLiteral("12/3"), 250, -4}, {QStringLiteral("12/5"), 90, 0},
                           {QStringLiteral("7"), 0, -300});
    EXPECT_EQ(okno.Edit7->text(), QStringLiteral("12/3"));
    EXPECT_EQ(okno.Edit3->text(), QStringLiteral("250"));
    EXPECT_EQ(okno.Edit6->text(), QStringLiteral("-4"));
    EXPECT_EQ(okno.Edit1->text(), QStringLiteral("12/5"));
    EXPECT_EQ(okno.Edit4->text(), QStringLiteral("90"));
    EXPECT_EQ(okno.Edit8->text(), QStringLiteral("0"));
    EXPECT_EQ(okno.Edit2->text(), QStringLiteral("7"));
    EXPECT_EQ(okno.Edit5->text(), QStringLiteral("0"));
    EXPECT_EQ(okno.Edit9->text(), QStringLiteral("-300"));
    // The sum goes through the rule without trailing zeros, the average through the one with two
    // decimals, hence 1234.5 beside 411.50.
    okno.NastavVysledky(1234.5, 411.5);
    EXPECT_EQ(okno.Edit10->text(), QStringLiteral("1234.5"));
    EXPECT_EQ(okno.Edit11->text(), QStringLiteral("411.50"));
}

TEST_F(InfOknoTest, ItsCloseBoxSwitchesItOffForTheNextStart)
{
    {
        // The main window is declared first and so destroyed last. It still stores the flags when
        // the information window has already gone.
        TMainForm hlavni;
        TInfOkno okno;
        hlavni.PripojInfOkno(okno);
        QAction* prikaz = hlavni.ActionListKVZ.SpustInfOkno;
        EXPECT_EQ(prikaz->text(), QStringLiteral("&Informační okno (zap/vyp)"));
        EXPECT_TRUE(prikaz->isEnabled());
        EXPECT_TRUE(hlavni.MenuVstData(TMenuVstData::Nastroje)->actions().contains(prikaz));

        // The main window shows it at start while it is switched on.
        ASSERT_TRUE(ZobrazitInfOkno);
        hlavni.FormShow();
        EXPECT_TRUE(okno.isVisible());
        // The check mark follows the flag through the idle hook, both here and after the close box
        // below. The command itself leaves the mark right at once, with no idle call between.
        hlavni.ApplicationEvents1Idle();
        EXPECT_TRUE(prikaz->isChecked());

        // The command switches it off and on again.
        prikaz->trigger();
        EXPECT_FALSE(ZobrazitInfOkno);
        EXPECT_FALSE(okno.isVisible());
        EXPECT_FALSE(prikaz->isChecked());
        prikaz->trigger();
        EXPECT_TRUE(ZobrazitInfOkno);
        EXPECT_TRUE(okno.isVisible());

        // close() takes the path of the close box: it clears the flag as well as hiding the
        // window. A plain hide() would not tell the program that the user wants it off.
        okno.close();
        EXPECT_FALSE(ZobrazitInfOkno);
        hlavni.ApplicationEvents1Idle();
        EXPECT_FALSE(prikaz->isChecked());
    }
    // The main window kept the flag: the next start leaves the window hidden.
    InicializujSdilene();
    // The same construction gave a true flag on empty settings at the top of the test, so the
    // false here comes from what the first main window stored.
    TMainForm hlavni;
    EXPECT_FALSE(ZobrazitInfOkno);
    TInfOkno okno;
    hlavni.FormShow();
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(InfOknoTest, TheStoredPlaceIsTakenButNotTheSize)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("export.kvn"));
    QSize velikost;
    {
        TInfOkno okno;
        velikost = okno.size();
        okno.move(20, 30);
        okno.UlozIni(soubor);
    }
    {
        // The stored file is edited to hold a width of 0, a height of 1000 and a maximized state.
        // If the window took any of them, the size or isMaximized() checks below would fail.
        platform::IniFileStore zmena(soubor);
        EXPECT_EQ(zmena.readInteger("Info", "Leva", -1), 20);
        EXPECT_EQ(zmena.readInteger("Info", "Horni", -1), 30);
        // The width is written even though reading takes just the place from the file.
        EXPECT_TRUE(zmena.valueExists("Info", "Sirka"));
        zmena.writeInteger("Info", "Sirka", 0);
        zmena.writeInteger("Info", "Vyska", 1000);
        zmena.writeString("Info", "Maximized", QStringLiteral("1"));
        // The change has to be in the file before CtiIni opens it through a store of its own.
        zmena.flush();
    }
    TInfOkno okno;
    okno.CtiIni(soubor);
    EXPECT_EQ(okno.pos(), QPoint(20, 30));
    EXPECT_EQ(okno.size(), velikost);
    EXPECT_FALSE(okno.isMaximized());

    // The user's store: read at creation, written when the window goes.
    {
        // The inner block matters: the place is written when this window is destroyed, so that
        // must happen before the next one is created and reads it.
        TInfOkno prvni;
        prvni.move(60, 40);
    }
    TInfOkno dalsi;
    EXPECT_EQ(dalsi.pos(), QPoint(60, 40));
}

TEST_F(InfOknoTest, TheIdleHookShowsTheCurrentParcelsOfTheInputGrids)
{
    // The declaration order is also the order of lifetimes. The input window becomes a child
    // inside the main window's MDI area, so it must be destroyed first; otherwise the area would
    // delete an object that lives on the stack.
    TMainForm hlavni;
    TInfOkno info;
    TVstData vstup;
    hlavni.resize(1100, 800);
    hlavni.show();
    // Keyboard focus exists within the active window, and the hasFocus() check further down
    // depends on it.
    QApplication::setActiveWindow(&hlavni);
    vstup.UkazOkno();
    vstup.UkazStranu(TVstData::StranaParcely);

    // Existing parcel 10 has an area of 500 and parcel 11 an area of 300. The one part added below
    // ties parcel 10 to the new parcel 10/1 with an area of 180, so parcel 11 stays without parts.
    for (const auto& [pc, vym] : {std::pair{"10", 500}, std::pair{"11", 300}}) {
        auto* p = new TPuvParc;
        p->Data.pc = QLatin1String(pc);
        p->Data.vym = vym;
        GlobSoubor->ColPuvParc->Append(p);
    }
    auto* n = new TNovParc;
    n->Data.pc = QStringLiteral("10/1");
    n->Data.vym = 200;
    GlobSoubor->ColNovParc->Append(n);
    auto* d = new TDilParc;
    d->NastavPointry(QStringLiteral("10"), QStringLiteral("10/1"), false, NeniSoubor);
    d->Data.vym1 = 180;
    GlobSoubor->ColDilParc->Append(d);
    // The records were put straight into the collections, so the tables are told of the change
    // before the window is asked to refresh its grids.
    for (TAbstractCol* t : GlobSoubor->Tabulky())
        t->Modifikace();
    vstup.Aktualizace();
    // A precondition of the rest: the input window must be the current MDI child when the idle
    // hook runs.
    ASSERT_EQ(hlavni.MdiArea()->currentSubWindow()->widget(), &vstup);

    // The results page is turned to by the user; activating the input window turns it back.
    info.PageControl1->setCurrentIndex(1);
    vstup.FormActivate();
    EXPECT_EQ(info.PageControl1->currentIndex(), 0);

    // Data rows count from 1 here: row 1 is parcel 10 and row 2 is parcel 11.
    vstup.GridPuvParc->NastavRow(1);
    vstup.GridPuvParc->Aktualizace();
    hlavni.ApplicationEvents1Idle();
    EXPECT_EQ(info.Edit7->text(), QStringLiteral("10"));
    // The second figure is the sum of the parts and the third is that sum less the parcel's own
    // area: 180 - 500 = -320 for parcel 10, and 180 - 200 = -20 for 10/1.
    EXPECT_EQ(info.Edit3->text(), QStringLiteral("180"));
    EXPECT_EQ(info.Edit6->text(), QStringLiteral("-320"));
    EXPECT_EQ(info.Edit1->text(), QStringLiteral("10/1"));
    EXPECT_EQ(info.Edit4->text(), QStringLiteral("180"));
    EXPECT_EQ(info.Edit8->text(), QStringLiteral("-20"));
    // No ZE parcel: nothing and zeros.
    EXPECT_EQ(info.Edit2->text(), QString());
    EXPECT_EQ(info.Edit5->text(), QStringLiteral("0"));

    // It follows the row the user moves to.
    vstup.GridPuvParc->setFocus();
    ASSERT_TRUE(vstup.GridPuvParc->hasFocus());
    vstup.GridPuvParc->NastavBunku(2, 0);
    hlavni.ApplicationEvents1Idle();
    EXPECT_EQ(info.Edit7->text(), QStringLiteral("11"));
    EXPECT_EQ(info.Edit3->text(), QStringLiteral("0"));
    // Parcel 11 has no part, so the sum is 0 and the difference is 0 - 300 = -300.
    EXPECT_EQ(info.Edit6->text(), QStringLiteral("-300"));
}

TEST_F(InfOknoTest, TheProgramCreatesTheWindowsInTheirPlacesAndShowsThemAtStart)
{
    {
        TFormulareAplikace formulare;
        // The windows are built from the program's own list, not one by one as in the other tests,
        // so a window missing from that list or standing in the wrong place shows up here.
        formulare.Vytvor(PoradiFormularu());
        const QStringList vytvorene = formulare.Vytvorene();
        for (const char* nazev : {"TNastavPRG", "TInfOkno", "TOdchyl", "TOprTXT"})
            EXPECT_TRUE(vytvorene.contains(QLatin1String(nazev))) << nazev;
        // Vytvorene() is compared by position, which makes the creation order part of the check. A
        // name that is absent would give -1 and pass as smaller, so the loop above first proves
        // that all three tool names are there.
        EXPECT_LT(vytvorene.indexOf("TNastavPRG"), vytvorene.indexOf("TInfOkno"));
        EXPECT_LT(vytvorene.indexOf("TInfOkno"), vytvorene.indexOf("TOdchyl"));
        EXPECT_LT(vytvorene.indexOf("TOdchyl"), vytvorene.indexOf("TVstData"));
        ASSERT_NE(MainForm, nullptr);
        ASSERT_NE(InfOkno, nullptr);
        ASSERT_NE(Odchyl, nullptr);
        ASSERT_NE(OprTXT, nullptr);

        // This reference lives no longer than the main window; it must not be used after the block
        // ends.
        const TActionListKVZ& l = MainForm->ActionListKVZ;
        for (QAction* a : {l.PRG, l.SpustInfOkno, l.SpustOdchylky})
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
        // The correction texts follow the text memory in the settings menu, before the program settings.
        const QList<QAction*> nastaveni = MainForm->MenuVstData(TMenuVstData::Nastaveni)->actions();
        const qsizetype texty = nastaveni.indexOf(OprTXT->AkceOprTXT);
        // Guards the index texty - 1 below, and also catches an action missing from the menu, for
        // which indexOf() returns -1.
        ASSERT_GE(texty, 1);
        EXPECT_EQ(nastaveni[texty - 1]->objectName(), QStringLiteral("AkcePametTextu"));
        EXPECT_LT(texty, nastaveni.indexOf(l.PRG));
        EXPECT_EQ(l.SpustOdchylky->text(), QStringLiteral("&Mezní odchylky..."));

        // A first start shows both tool windows.
        MainForm->FormShow();
        EXPECT_TRUE(InfOkno->isVisible());
        EXPECT_TRUE(Odchyl->isVisible());
        l.SpustOdchylky->trigger();
        EXPECT_FALSE(ZobrazitOdchylky);
        EXPECT_FALSE(Odchyl->isVisible());
    }
    // Leaving the block destroyed the application's windows, and each of these globals has been
    // cleared with its window.
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(InfOkno, nullptr);
    EXPECT_EQ(Odchyl, nullptr);
    EXPECT_EQ(OprTXT, nullptr);
    // The flags were stored with the main window, after the tool windows had gone.
    const auto store = OtevriNastaveni(RegistrNastaveni());
    // The fallback given to readBool is the opposite of the expected value in both checks, so a
    // key that was not stored fails the test.
    EXPECT_TRUE(store->readBool("Kvz", "InfoOkno", false));
    EXPECT_FALSE(store->readBool("Kvz", "Odchylky", true));
}

// Nothing stored yet: the tool windows stand beside the main window or inside its right edge,
// apart from each other and off its menu and tool bars.
TEST_F(InfOknoTest, AtFirstStartTheToolWindowsStandApartBesideTheMainWindow)
{
    TFormulareAplikace formulare;
    formulare.Vytvor(PoradiFormularu());
    ASSERT_NE(MainForm, nullptr);
    // The automatic placing is for windows without a place of their own, so both must report none
    // before the main window is shown.
    ASSERT_FALSE(InfOkno->MaVlastniMisto());
    ASSERT_FALSE(Odchyl->MaVlastniMisto());
    MainForm->resize(700, 560);
    MainForm->show();
    // Lets the main window get its real position and frame before FormShow works out the places
    // from them. The second call below does the same for the tool windows.
    QApplication::processEvents();
    MainForm->FormShow();
    QApplication::processEvents();
    ASSERT_TRUE(InfOkno->isVisible());
    ASSERT_TRUE(Odchyl->isVisible());

    const QRect info = InfOkno->frameGeometry();
    const QRect odchylky = Odchyl->frameGeometry();
    EXPECT_FALSE(info.intersects(odchylky));
    const QRect plocha = MainForm->screen()->availableGeometry();
    const QRect hlavni = MainForm->frameGeometry();
    // QRect::right() is left + width - 1. A window inside the edge therefore shares right() with
    // the main window, while one standing flush beyond it starts at right() + 1.
    for (const QRect& okno : {info, odchylky}) {
        EXPECT_TRUE(plocha.contains(okno));
        // At the main window's right edge, inside it or beyond it.
        EXPECT_TRUE(okno.right() == hlavni.right() || okno.left() == hlavni.right() + 1);
        // Bars of children that are not active exist but are hidden. They take no room on the
        // screen and are passed over.
        for (const QWidget* lista : MainForm->findChildren<QWidget*>()) {
            if (!lista->isVisible() ||
                !(qobject_cast<const QMenuBar*>(lista) || qobject_cast<const QToolBar*>(lista)))
                continue;
            // A bar's own geometry is relative to its parent, the tool windows' frames to the
            // screen, so the bar is moved to screen coordinates before the two are compared.
            const QRect naObrazovce(lista->mapToGlobal(QPoint(0, 0)), lista->size());
            EXPECT_FALSE(okno.intersects(naObrazovce)) << lista->objectName().toStdString();
        }
    }
}

// The end of the program closes every window still on screen; the tool windows that were open
// are open at the next start, one switched off by its close box stays off.
TEST_F(InfOknoTest, QuittingKeepsTheToolWindowsAsTheUserLeftThem)
{
    const struct
    {
        const char* nazev;
        bool zavritInfo;
    } pripady[] = {{"both open", false}, {"information window closed first", true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // SetUp runs once for the whole test, so the second case has to clear what the first one
        // stored.
        VymazNastaveni();
        InicializujSdilene();
        {
            TFormulareAplikace formulare;
            formulare.Vytvor(PoradiFormularu());
            MainForm->show();
            MainForm->FormShow();
            ASSERT_TRUE(InfOkno->isVisible());
            ASSERT_TRUE(Odchyl->isVisible());
            if (p.zavritInfo) InfOkno->close();
            ASSERT_TRUE(MainForm->close());
            // A tool window still on screen now gets the same close event as from its close box.
            // The flags must not be cleared by it, which the stored values below confirm.
            QApplication::closeAllWindows();
        }
        {
            const auto store = OtevriNastaveni(RegistrNastaveni());
            EXPECT_EQ(store->readBool("Kvz", "InfoOkno", !p.zavritInfo), !p.zavritInfo);
            EXPECT_TRUE(store->readBool("Kvz", "Odchylky", false));
        }
        // With the globals back at their defaults, what the second start shows comes from the
        // stored settings.
        InicializujSdilene();
        TFormulareAplikace formulare;
        formulare.Vytvor(PoradiFormularu());
        MainForm->show();
        MainForm->FormShow();
        EXPECT_EQ(InfOkno->isVisible(), !p.zavritInfo);
        EXPECT_TRUE(Odchyl->isVisible());
        // Their places were kept too.
        EXPECT_TRUE(InfOkno->MaVlastniMisto());
        EXPECT_TRUE(Odchyl->MaVlastniMisto());
    }
}

// The display zoom changes every font: the tool windows grow and shrink with their texts and
// cut no row, heading or parcel number.
TEST_F(InfOknoTest, TheToolWindowsFollowTheDisplayZoom)
{
    TMainForm hlavni;
    TInfOkno info;
    TOdchyl odchylky;
    hlavni.show();
    info.show();
    odchylky.show();
    info.Edit7->setText(QStringLiteral("12345/123"));
    // The zoom is in thousandths of a percent, 100000 being the plain size. The series grows first
    // and then shrinks below the start, so the windows must follow in both directions.
    for (const int zoom : {110000, 150000, 100000, 80000}) {
        SCOPED_TRACE(zoom);
        hlavni.NastavZvetseni(zoom);
        // The layouts first, then the windows' new sizes through the platform.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();

        const QTableWidget& g = *odchylky.StringGrid1;
        EXPECT_TRUE(odchylky.rect().contains(g.geometry()));
        // visualRect() gives cells in viewport coordinates, so a cell that lies fully inside this
        // rectangle is visible without scrolling. The size hints checked beside it show that the
        // cell is also large enough for its text.
        const QRect videt = g.viewport()->rect();
        for (int r = 0; r < g.rowCount(); ++r) {
            EXPECT_GE(g.rowHeight(r), g.verticalHeader()->sectionSizeHint(r)) << r;
            for (int c = 0; c < g.columnCount(); ++c)
                EXPECT_TRUE(videt.contains(g.visualRect(g.model()->index(r, c)))) << r << "," << c;
        }
        const QHeaderView& zahlavi = *g.horizontalHeader();
        EXPECT_GE(zahlavi.height(), zahlavi.sizeHint().height());
        for (int c = 0; c < g.columnCount(); ++c)
            EXPECT_GE(g.columnWidth(c), zahlavi.sectionSizeHint(c)) << c;

        // Beside the borderless field's own margins.
        EXPECT_LE(info.Edit7->fontMetrics().horizontalAdvance(info.Edit7->text()) + 4, info.Edit7->width());
    }
}
