// The shared actions, the icon collection and how they take their places in the main window.

#include "app/akce.h"
#include "app/Formulare.h"
#include "app/fKvz.h"
#include "app/fNastavZobrazeni.h"
#include "app/fPamtxt.h"
#include "app/fVstData.h"
#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "platform/SettingsStore.h"

#include "QtTisk.h"
#include "TestNastaveni.h"
#include "TestOkna.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>
#include <QVBoxLayout>

#include <set>

// ---------------------------------------------------------------- the icon collection

TEST(SbirkaIkon, SeventySixNamesInTheirPlaces)
{
    const TSbirkaIkon& s = SbirkaIkon();
    ASSERT_EQ(s.Count(), 76);
    // A sample of places from the first to the last, checked both ways: Jmeno turns the index into
    // the name and Index turns the name back into the index.
    const struct
    {
        int index;
        const char* jmeno;
    } mista[] = {{0, "00-nic"},
                 {1, "01-copy"},
                 {9, "09-Print Preview_n"},
                 {16, "16-Tile Windows Vertically"},
                 {27, "27-Switch Window_n"},
                 {38, "38-Options Gear and Wrench 2_n"},
                 {60, "60-cut"},
                 {70, "70-Telephone Handset Old-Email_n"},
                 {75, "75-PDF"}};
    for (const auto& m : mista) {
        EXPECT_EQ(s.Jmeno(m.index), QLatin1String(m.jmeno));
        EXPECT_EQ(s.Index(QLatin1String(m.jmeno)), m.index);
    }
    std::set<QString> jmena;
    for (int i = 0; i < s.Count(); ++i) {
        // Every name begins with its own index.
        EXPECT_TRUE(s.Jmeno(i).startsWith(QStringLiteral("%1-").arg(i, 2, 10, QLatin1Char('0')))) << i;
        // Stored in lower case, so two names that differ only in case would fall into one entry
        // and leave the set below 76. Index ignores case, as the lookup of "75-pdf" below shows,
        // so such a pair could not be told apart.
        jmena.insert(s.Jmeno(i).toLower());
    }
    EXPECT_EQ(jmena.size(), 76u);
    EXPECT_EQ(s.Index(QStringLiteral("75-pdf")), 75);
    // Lookups that find nothing give an empty result: an unknown name gives -1, an index one past
    // the end an empty name, and -1 a null icon. Place 0 has a name but also a null icon, which is
    // why the next test starts at 1.
    EXPECT_EQ(s.Index(QStringLiteral("76-neni")), -1);
    EXPECT_TRUE(s.Jmeno(76).isEmpty());
    EXPECT_TRUE(s.Ikona(-1).isNull());
    EXPECT_TRUE(s.Ikona(0).isNull());
}

TEST(SbirkaIkon, EveryIconHasAPictureFromTheThemeOrOurOwnDrawing)
{
    const TSbirkaIkon& s = SbirkaIkon();
    ZajistiTemaIkon();
    for (int i = 1; i < s.Count(); ++i) {
        SCOPED_TRACE(s.Jmeno(i).toStdString());
        const QString tema = s.JmenoVTematu(i);
        const QString kresba = s.VlastniKresba(i);
        // Comparing the two emptiness flags for inequality is an exclusive or: an icon with both a
        // theme name and a drawing fails here, and so does one with neither.
        ASSERT_NE(tema.isEmpty(), kresba.isEmpty());
        if (!tema.isEmpty()) {
            EXPECT_TRUE(QIcon::hasThemeIcon(tema)) << tema.toStdString();
        } else {
            // A clean 24 × 24 drawing.
            QSvgRenderer kresleni(kresba);
            ASSERT_TRUE(kresleni.isValid()) << kresba.toStdString();
            EXPECT_EQ(kresleni.viewBox(), QRect(0, 0, 24, 24));
        }
        const QImage obrazek = s.Ikona(i).pixmap(24, 24).toImage();
        ASSERT_FALSE(obrazek.isNull());
        // Something is drawn.
        bool kresleno = false;
        // A fully transparent image passes the null check above, so the pixels are searched for
        // the first one with any opacity. Both loop conditions test the flag, so the search ends
        // there.
        for (int y = 0; y < obrazek.height() && !kresleno; ++y)
            for (int x = 0; x < obrazek.width() && !kresleno; ++x)
                kresleno = qAlpha(obrazek.pixel(x, y)) > 0;
        EXPECT_TRUE(kresleno);
    }
}

TEST(SbirkaIkon, AnImageListDrawsAtItsSize)
{
    TSeznamIkon seznam(SbirkaIkon(), 24);
    EXPECT_EQ(seznam.Obrazek(20).size(), QSize(24, 24));
    seznam.NastavVelikost(40);
    EXPECT_EQ(seznam.Obrazek(20).size(), QSize(40, 40));
    // Place 0 has no icon, yet the list still gives an image of full size for it.
    EXPECT_EQ(seznam.Obrazek(0).size(), QSize(40, 40));
}

// ---------------------------------------------------------------- the shared actions

TEST(DataModule1, TheSharedActions)
{
    TDataModule1 modul;
    // Constructing the module is enough to set the global pointer of the same name, through which
    // the main window tests below reach the actions.
    EXPECT_EQ(DataModule1, &modul);
    const struct
    {
        QAction* akce;
        const char* titulek;
        const char* kategorie;
        const char* zkratka;
        const char* ikona;
        const char* napoveda;
    } akce[] = {
        {modul.EditCut1, "&Vyjmout", "Edit", "Ctrl+X", "60-cut", "Vyjmout"},
        {modul.EditCopy1, "&Kopírovat", "Edit", "Ctrl+C", "01-copy", "Kopírovat"},
        {modul.EditPaste1, "V&ložit", "Edit", "Ctrl+V", "02-paste", "Vložit"},
        {modul.Konec, "&Konec", "Soubor", "Alt+F4", "05-close", ""},
        {modul.OknoDalsi, "&Další", "Okna", "F6", "27-Switch Window_n", "Další okno"},
    };
    EXPECT_EQ(modul.ActionList1().size(), 5);
    for (const auto& a : akce) {
        SCOPED_TRACE(a.titulek);
        ASSERT_NE(a.akce, nullptr);
        EXPECT_EQ(a.akce->text(), QString::fromUtf8(a.titulek));
        EXPECT_EQ(KategorieAkce(a.akce), QLatin1String(a.kategorie));
        EXPECT_EQ(a.akce->shortcut(), QKeySequence(QLatin1String(a.zkratka)));
        // QIcon has no comparison of its own, so both icons are drawn at 24 × 24 and their pixels
        // compared.
        const QIcon ikona = SbirkaIkon().Ikona(QLatin1String(a.ikona));
        EXPECT_EQ(a.akce->icon().pixmap(24, 24).toImage(), ikona.pixmap(24, 24).toImage());
        // An empty hint in the table means the tooltip is not checked. QAction makes a tooltip
        // from its text when none is set, so expecting an empty string would fail for Konec.
        if (*a.napoveda) {
            EXPECT_EQ(a.akce->toolTip(), QString::fromUtf8(a.napoveda));
        }
    }
    EXPECT_EQ(modul.OknoDalsi->statusTip(), QStringLiteral("Přepnutí na další okno v pořadí"));
    EXPECT_EQ(modul.SVGIconVirtualImageList1.Height(), 24);
    EXPECT_EQ(modul.SVGIconVirtualImageList2.Height(), 22);
}

TEST(DataModule1, ClipboardActionsFollowTheFocusedEdit)
{
    QWidget okno;
    auto* edit = new QLineEdit(QStringLiteral("parcela 123"), &okno);
    auto* jenCteni = new QLineEdit(QStringLiteral("pevný"), &okno);
    jenCteni->setReadOnly(true);
    auto* tlacitko = new QWidget(&okno);
    // A plain QWidget refuses the focus by default. Without this policy setFocus below would do
    // nothing and the case without an edit would not be tested.
    tlacitko->setFocusPolicy(Qt::StrongFocus);
    auto* rozvrzeni = new QVBoxLayout(&okno);
    rozvrzeni->addWidget(edit);
    rozvrzeni->addWidget(jenCteni);
    rozvrzeni->addWidget(tlacitko);
    okno.show();
    // The focus widget is the one in the active window, so the window must be shown and active
    // before the setFocus calls can have their effect.
    QApplication::setActiveWindow(&okno);
    // The clipboard holds text from the start, so where Paste is expected to be disabled the cause
    // is the focused widget and not an empty clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("schránka"));

    TDataModule1 modul;
    tlacitko->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), tlacitko);
    // No edit: the keys go to whatever has the focus.
    EXPECT_FALSE(modul.EditCut1->isEnabled());
    EXPECT_FALSE(modul.EditCopy1->isEnabled());
    EXPECT_FALSE(modul.EditPaste1->isEnabled());

    edit->setFocus();
    // Seven characters from 0 select "parcela" in "parcela 123". Copy puts that word on the
    // clipboard, and Cut then leaves " 123" with nothing selected, which disables Cut again.
    edit->setSelection(0, 7);
    EXPECT_TRUE(modul.EditCut1->isEnabled());
    EXPECT_TRUE(modul.EditCopy1->isEnabled());
    EXPECT_TRUE(modul.EditPaste1->isEnabled());
    modul.EditCopy1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("parcela"));
    modul.EditCut1->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral(" 123"));
    EXPECT_FALSE(modul.EditCut1->isEnabled());
    // Position 4 is the end of " 123", so the pasted word is appended and gives " 123parcela".
    edit->setCursorPosition(4);
    modul.EditPaste1->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral(" 123parcela"));

    jenCteni->setFocus();
    jenCteni->selectAll();
    // With all its text selected, a read-only edit can still be copied from, but the two commands
    // that would change it stay disabled.
    EXPECT_FALSE(modul.EditCut1->isEnabled());
    EXPECT_TRUE(modul.EditCopy1->isEnabled());
    EXPECT_FALSE(modul.EditPaste1->isEnabled());
}

// ---------------------------------------------------------------- in the main window

namespace {

// Makes the application's forms anew for each test and checks the global pointers to them. A fatal
// failure in SetUp keeps the test body from running, so the bodies use MainForm, DataModule1 and
// NastavZobrazeni without checking them again.
class AkceVHlavnimOkneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        // The settings are emptied before the forms are made, so whatever a form reads while it is
        // created cannot come from an earlier test.
        VymazNastaveni();
        formulare.Vytvor(PoradiFormularu());
        ASSERT_NE(MainForm, nullptr);
        ASSERT_NE(DataModule1, nullptr);
        ASSERT_NE(PametTextu, nullptr);
        ASSERT_NE(NastavZobrazeni, nullptr);
    }
    // Runs while the forms still exist, because the members of the fixture are destroyed only
    // after TearDown.
    void TearDown() override { InicializujSdilene(); }

    // Declared before the forms and therefore destroyed after them, so it is still in place while
    // they are being freed.
    platform::RecordingLauncher launcher;
    TFormulareAplikace formulare;
};

} // namespace

TEST_F(AkceVHlavnimOkneTest, SharedActionsTakeTheirPlacesInTheMenus)
{
    // Only the beginning of this menu is compared, so commands may follow the three shared ones.
    // The settings menu below is checked at both ends and its middle is left open.
    EXPECT_EQ(Texty(MainForm->MenuVstData(TMenuVstData::Editace)).mid(0, 3),
              QStringList({"&Vyjmout", "&Kopírovat", "V&ložit"}));
    const QStringList okno = Texty(MainForm->MenuVstData(TMenuVstData::Okno));
    EXPECT_EQ(okno.mid(0, 5), QStringList({"&Kaskáda", "&Nad sebe", "&Vedle sebe", "&Další", "—"}));
    const QStringList nastaveni = Texty(MainForm->MenuVstData(TMenuVstData::Nastaveni));
    EXPECT_EQ(nastaveni.mid(0, 8),
              QStringList({"&Formuláře s výsledky...", "&Tiskárna...", "&Propojení dílů na příslušné parcely",
                           "&Filtrovat díly", "Pamět te&xtů...", "Texty při opravách &výměr...",
                           "Druhy a způsoby využití...", "—"}));
    EXPECT_EQ(nastaveni.mid(nastaveni.size() - 4),
              QStringList({"Zobrazení", "—", "&Ulož nastavení...", "&Načti nastavení..."}));

    // One action only on each shortcut: two would be ambiguous and neither would fire.
    QHash<QString, int> zkratky;
    for (const QAction* a : MainForm->actions())
        if (!a->shortcut().isEmpty()) ++zkratky[a->shortcut().toString()];
    for (auto i = zkratky.cbegin(); i != zkratky.cend(); ++i)
        EXPECT_EQ(i.value(), 1) << i.key().toStdString();
    // The loop above would also pass if the window had no shortcuts at all. QHash gives 0 for a
    // missing key, so these lines prove that the named shortcuts are really there.
    EXPECT_EQ(zkratky.value(QStringLiteral("Alt+F4")), 1);
    EXPECT_EQ(zkratky.value(QStringLiteral("F6")), 1);
    EXPECT_EQ(zkratky.value(QStringLiteral("Shift+F2")), 1);
    EXPECT_EQ(zkratky.value(QStringLiteral("Shift+F4")), 1);
    EXPECT_EQ(zkratky.value(QStringLiteral("Shift+F5")), 1);
    // Both names must point to one and the same action. Two separate actions with Alt+F4 would be
    // just the ambiguity counted above.
    EXPECT_EQ(DataModule1->Konec, MainForm->ActionListKVZ.Konec);

    // The main window's own commands show icons of the collection.
    EXPECT_FALSE(MainForm->ActionListKVZ.Filtr->icon().isNull());
    EXPECT_FALSE(MainForm->ActionListKVZ.Konec->icon().isNull());
    EXPECT_FALSE(MainForm->ActionListKVZ.OknaKaskada->icon().isNull());
}

// The edit menu opened from the keyboard (its menu bar has the focus meanwhile) offers the
// clipboard of the memo that had the focus.
TEST_F(AkceVHlavnimOkneTest, TheEditMenuOffersTheClipboardOfTheFocusedMemo)
{
    MainForm->resize(1100, 800);
    MainForm->show();
    QApplication::setActiveWindow(MainForm);
    ASSERT_NE(VstData, nullptr);
    VstData->UkazOkno();
    VstData->UkazStranu(TVstData::StranaPopPol);
    VstData->Pro->setPlainText(QStringLiteral("rozdělení pozemku"));
    VstData->Pro->setFocus();
    VstData->Pro->selectAll();
    // Confirms the starting state, so a failure further down can be put down to the opened menu
    // and not to the selection or the focus.
    ASSERT_TRUE(DataModule1->EditCopy1->isEnabled());

    QMenu* editace = MainForm->MenuVstData(TMenuVstData::Editace);
    QTest::keyClick(VstData->Pro, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(editace->isVisible());
    EXPECT_TRUE(DataModule1->EditCut1->isEnabled());
    EXPECT_TRUE(DataModule1->EditCopy1->isEnabled());
    // Emptied after the menu has opened, so the text found at the end can only have been put there
    // by the menu command.
    QGuiApplication::clipboard()->clear();
    // K is the mnemonic of "&Kopírovat". In an open menu it is pressed without Alt.
    QTest::keyClick(editace, Qt::Key_K);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("rozdělení pozemku"));
}

TEST_F(AkceVHlavnimOkneTest, TheDisplayCommandShowsTheDisplaySettings)
{
    QAction* zobrazeni = MainForm->ActionListKVZ.Zobrazeni;
    ASSERT_TRUE(zobrazeni->isEnabled());
    // The following lines work only because trigger returns while the window is still open. A
    // display window that ran its own modal loop here would hold the test up.
    zobrazeni->trigger();
    EXPECT_TRUE(NastavZobrazeni->isVisible());
    NastavZobrazeni->ButtonZavrit->click();
    EXPECT_FALSE(NastavZobrazeni->isVisible());
}

TEST_F(AkceVHlavnimOkneTest, TheIconListsFollowTheIconSizeAndTheZoom)
{
    MainForm->NastavVelikostIkon(32);
    EXPECT_EQ(DataModule1->SVGIconVirtualImageList1.Height(), 32);
    // The zoom is given in thousandths of a percent, as the sizes show: 22 × 150000 / 100000 = 33.
    // At 100000 the second list returns to its basic 22, so the size is computed from the base and
    // not from the last result.
    MainForm->NastavZvetseni(150000);
    EXPECT_EQ(DataModule1->SVGIconVirtualImageList2.Height(), 33);
    MainForm->NastavZvetseni(100000);
    EXPECT_EQ(DataModule1->SVGIconVirtualImageList2.Height(), 22);
}

TEST_F(AkceVHlavnimOkneTest, NextWindowGoesRoundTheChildren)
{
    QMdiArea* oblast = MainForm->MdiArea();
    for (const char* nazev : {"A", "B", "C"}) {
        auto* obsah = new QWidget;
        obsah->setWindowTitle(QLatin1String(nazev));
        oblast->addSubWindow(obsah)->show();
    }
    QList<QMdiSubWindow*> okna;
    // Hidden child windows are left out because the round is expected to pass over them. The
    // application's own forms may be visible too, hence at least three windows and not exactly
    // three.
    for (QMdiSubWindow* okno : oblast->subWindowList())
        if (!okno->isHidden()) okna.append(okno);
    ASSERT_GE(okna.size(), 3);
    oblast->setActiveSubWindow(okna.at(0));
    QList<QMdiSubWindow*> navstivena;
    // As many steps as there are windows make one full round. With only A, B and C visible and A
    // active at the start, the visited list is B, C, A, the same as the list without its first
    // item followed by that item.
    for (qsizetype i = 0; i < okna.size(); ++i) {
        DataModule1->OknoDalsi->trigger();
        navstivena.append(oblast->activeSubWindow());
    }
    // Each child once, in their order, and round to the first again.
    EXPECT_EQ(navstivena, okna.mid(1) + okna.mid(0, 1));
}
