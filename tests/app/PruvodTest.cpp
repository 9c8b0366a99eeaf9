// The guide window among the program's forms: its pages and texts, what entering each page does
// in the other windows, the page buttons running the real commands, showing and hiding, the
// help topic, its command in the tools menu and its settings.

#include "app/Formulare.h"
#include "app/fKvz.h"
#include "app/fPruvod.h"
#include "app/fPuvNovDotaz.h"
#include "app/fVstData.h"
#include "document/Nastaveni.h"
#include "document/NovParc.h"
#include "document/PuvParc.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/DialogRadku.h"
#include "document/ui/VolbaKU.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/Napoveda.h"
#include "platform/SettingsStore.h"
#include "results/ui/MujGrid.h"
#include "results/ui/fVysledky.h"
#include "results/ui/fZPMZ.h"
#include "results/ui/fZadost11.h"

#include "TestNastaveni.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using platform::MessageButton;

namespace {

// Closes the modal window a command opens as soon as its loop runs and keeps its class name; a
// command that opens none leaves the name empty.
class TZaviracModalnich
{
public:
    // Construct it right before the click that opens the window. The click blocks in that window's
    // own event loop, and the zero-delay timer fires there, when the window is already the active
    // modal one.
    TZaviracModalnich()
    {
        QTimer::singleShot(0, &m_hlidac, [this] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                // The name comes from Qt's meta-object, so a window class without Q_OBJECT would
                // be reported under the name of its base class.
                trida = QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        });
    }
    QString trida;

private:
    // Declared after trida and so destroyed before it: a timer still pending is dropped with its
    // context object, and the callback cannot write into a string that is gone.
    QObject m_hlidac; // a command that opened nothing: the check goes with the guard
};

// Each test builds the program's set of forms anew and reaches them through global pointers such
// as MainForm, Pruvod and VstData. Dialogs and questions are replaced by callbacks or scripted
// answers, so the tests run without a user.
class PruvodTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // With Qt's default, closing the last visible window would ask the application to quit in
        // the middle of the test run.
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        // Has to come before the forms are created. The guide takes its start-up option from the
        // stored settings, and a "0" left there by an earlier test would keep it hidden and fail
        // the last check of this method.
        VymazNastaveni();
        PomocnyINI = dir.filePath(QStringLiteral("KVZPom.INI"));
        formulare = std::make_unique<TFormulareAplikace>();
        formulare->Vytvor(PoradiFormularu());
        ASSERT_NE(MainForm, nullptr);
        ASSERT_NE(Pruvod, nullptr);
        ASSERT_NE(VstData, nullptr);
        ASSERT_NE(Vysledky, nullptr);
        // Within the screen, so that a window centred over it is not pushed aside.
        MainForm->setGeometry(20, 20, 740, 540);
        MainForm->show();
        // The main window's first showing, which shows the guide: its option is on by default.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // The tests start with the guide visible and on page 0.
        // EnteringEachPageTurnsTheProgramToItsStep relies on it: its first Next must reach page 1.
        ASSERT_TRUE(Pruvod->isVisible());
    }
    // googletest runs this also after a failed ASSERT in SetUp, when the forms may not exist;
    // hence the null checks, and reset() accepts an empty pointer.
    void TearDown() override
    {
        // The callbacks that tests install capture local variables by reference. Empty ones are
        // put in their place here, because those variables ended with the test body.
        TDialogRadku::NastavSpusteni({});
        TPuvNovDotaz::NastavSpusteni({});
        NastavVolbuKU({});
        // These two windows come into being when their guide page is entered, so in many tests
        // they are null. The flags are cleared while the windows still exist, before the forms are
        // freed.
        if (ZPMZ) ZPMZ->Modified = false;
        if (Zadost11) Zadost11->Modifikovano = false;
        // The forms go first, so the shared data is initialised again when they no longer use it.
        formulare.reset();
        InicializujSdilene();
    }

    // From page 0 to the page by Next, as the user moves.
    static void NaStranu(int Stranka)
    {
        // Showing a window that is already visible does nothing in Qt, so it is hidden first; the
        // new showing then puts the wizard back on page 0.
        Pruvod->hide();
        Pruvod->show();
        // The pages on the way are entered too and their handlers run. Going to page 9 passes page
        // 8, so the ZPMZ window exists afterwards as well.
        for (int i = 0; i < Stranka; ++i)
            Pruvod->ButNext->click();
        // An ASSERT in a helper leaves just the helper; the calling test goes on, with the failure
        // recorded.
        ASSERT_EQ(Pruvod->Wizard1->PageIndex(), Stranka);
    }
    static QWidget* AktivniDite()
    {
        // Null when no subwindow is active, so a comparison with a form then fails as an ordinary
        // expectation instead of crashing.
        QMdiSubWindow* okno = MainForm->MdiArea()->activeSubWindow();
        return okno ? okno->widget() : nullptr;
    }
    // The widget that has the focus in the main window, or gets it when the window is activated.
    static QWidget* FokusHlavnihoOkna() { return MainForm->focusWidget(); }

    // Members are destroyed in reverse order: the forms first, then the launcher, and the folder
    // that PomocnyINI points into last.
    QTemporaryDir dir;
    // Constructed with the fixture, so it is in place before SetUp builds the forms. What is
    // opened is kept in its list and not shown on the desktop.
    platform::RecordingLauncher launcher;
    std::unique_ptr<TFormulareAplikace> formulare;
};

} // namespace

TEST_F(PruvodTest, TheWindowItsPagesAndTheirTexts)
{
    EXPECT_EQ(Pruvod->windowTitle(), QStringLiteral("Průvodce"));
    EXPECT_TRUE(Pruvod->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(Pruvod->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(Pruvod->isModal());
    EXPECT_EQ(Pruvod->ButPrev->text(), QStringLiteral("< &Zpět"));
    EXPECT_EQ(Pruvod->ButNext->text(), QStringLiteral("&Další >"));
    EXPECT_EQ(Pruvod->Button3->text(), QStringLiteral("Storno"));
    EXPECT_EQ(Pruvod->PriStartu->text(), QStringLiteral("&Spouštět průvodce vždy při startu programu"));
    EXPECT_TRUE(Pruvod->PriStartu->isChecked());
    EXPECT_EQ(Pruvod->LabelZkratka->text(), QStringLiteral("Klávesová zkratka:"));
    const QFont pismo = Pruvod->StaticText1->font();
    // pixelSize() returns -1 for a font set in points, so this also holds the heading to a size
    // given in pixels.
    EXPECT_EQ(pismo.pixelSize(), 16);
    EXPECT_TRUE(pismo.bold());
    EXPECT_TRUE(pismo.italic());
    EXPECT_EQ(Pruvod->StaticText1->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(Pruvod->StaticText2->palette().color(QPalette::WindowText), QColor(Qt::red));
    ASSERT_EQ(Pruvod->Wizard1->count(), 10);

    // The row number is the page index, not the number in the heading: the two agree up to 7, then
    // page 8 is headed "9." and page 9 is headed "10.". The texts are compared letter by letter,
    // so a new wording in the guide must be entered here too.
    const struct
    {
        const char* hlavicka;
        const char* info;
        QStringList tlacitka;
    } stranky[] = {
        {"Úvod", "", {}},
        {"1. Grafické podklady", "V okně se vstupnímy daty (F7) stiskem kláves Alt+8", {}},
        {"2. Popisové pole", "V okně se vstupnímy daty (F7) stiskem kláves Alt+7", {}},
        {"3. Dosavadní stav",
         "V okně se vstupnímy daty (F7) stiskem kláves Alt+1",
         {"&Přidat řádek", "&Zrušit řádek", "&Edituj řádek"}},
        {"4. Nový stav", "V okně se vstupnímy daty (F7) stiskem kláves Alt+2", {"Dosavadní stav -> Nový"}},
        {"5. Díly parcel KN", "V okně se vstupnímy daty (F7) stiskem kláves Alt+3", {}},
        {"6. Výpočet", "F9", {"Vypočti"}},
        {"7. Tisk výsledků", "CTRL+F9, CTRL+P", {"&Náhled...", "&Tisk..."}},
        {"9. ZPMZ", "", {"Ze &vstupních dat", "Ná&hled", "&Tisk ..."}},
        {"10. Žádost o potvrzení GP", "", {"Ze &vstupních dat", "Ná&hled", "&Tisk ..."}},
    };
    Pruvod->Wizard1->OnEnteringPage = nullptr; // the texts only
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        Pruvod->Wizard1->setPageIndex(i);
        EXPECT_EQ(Pruvod->StaticText1->text(), QString::fromUtf8(stranky[i].hlavicka));
        EXPECT_EQ(Pruvod->StaticText2->text(), QString::fromUtf8(stranky[i].info));
        // Without a shortcut the label above it goes too.
        EXPECT_EQ(Pruvod->LabelZkratka->isVisible(), !QString::fromUtf8(stranky[i].info).isEmpty());
        QStringList tlacitka;
        // findChildren returns the buttons in the order of the object tree, so the table lists
        // them in that order. Tool buttons count as well, such as the one on page 4 that takes its
        // text from an action.
        for (const QAbstractButton* b : Pruvod->Wizard1->widget(i)->findChildren<QAbstractButton*>())
            tlacitka << b->text();
        EXPECT_EQ(tlacitka, stranky[i].tlacitka);
        // Each page explains its step; the explanation fits inside the window.
        const auto* vysvetleni = Pruvod->Wizard1->widget(i)->findChild<QLabel*>();
        ASSERT_NE(vysvetleni, nullptr);
        EXPECT_GT(vysvetleni->text().size(), 150);
        // The label's position is relative to its page, so it is mapped to the guide's coordinates
        // before it is compared with the window's rectangle.
        EXPECT_TRUE(
            Pruvod->rect().contains(QRect(vysvetleni->mapTo(Pruvod, QPoint(0, 0)), vysvetleni->size())));
        // heightForWidth gives the height the wrapped text needs at the present width; a lower
        // label would cut off its last lines.
        EXPECT_GE(vysvetleni->height(), vysvetleni->heightForWidth(vysvetleni->width()));
    }
    const QString uvod = Pruvod->Wizard1->widget(0)->findChild<QLabel*>()->text();
    for (const char* slovo : {"„Další“", "„Zpět“", "„Storno“", "Esc"})
        EXPECT_TRUE(uvod.contains(QString::fromUtf8(slovo))) << slovo;
}

TEST_F(PruvodTest, WithoutAStoredPlaceItComesUpOverTheMainWindow)
{
    // SetUp cleared the settings, so no place is stored. The frame geometry includes the title bar
    // and borders, and the centres of the two outer rectangles are compared.
    const QPoint odchylka = Pruvod->frameGeometry().center() - MainForm->frameGeometry().center();
    // The length is the sum of both distances: an offset of 8 and -9 gives 17 and passes, 12 and 9
    // gives 21 and fails.
    EXPECT_LE(odchylka.manhattanLength(), 20) << odchylka.x() << "," << odchylka.y();
}

// The cases are one continuous walk by Next, not independent trials. Each starts from the windows
// and the focus that the previous page left, so their order must follow the page numbers.
TEST_F(PruvodTest, EnteringEachPageTurnsTheProgramToItsStep)
{
    const struct
    {
        int stranka;
        std::function<void()> over;
    } pripady[] = {
        {1,
         [] {
             EXPECT_EQ(AktivniDite(), VstData);
             EXPECT_EQ(VstData->AktualniStrana(), TVstData::StranaGrafPodkl);
         }},
        {2,
         [] {
             EXPECT_EQ(AktivniDite(), VstData);
             EXPECT_EQ(VstData->AktualniStrana(), TVstData::StranaPopPol);
         }},
        {3,
         [] {
             EXPECT_EQ(VstData->AktualniStrana(), TVstData::StranaParcely);
             // Pages 3, 4 and 5 share one page of the input window and differ in the grid that
             // gets the focus, so the focus is what tells them apart.
             EXPECT_EQ(FokusHlavnihoOkna(), VstData->GridPuvParc);
         }},
        {4,
         [] {
             EXPECT_EQ(VstData->AktualniStrana(), TVstData::StranaParcely);
             EXPECT_EQ(FokusHlavnihoOkna(), VstData->GridNovParc);
         }},
        {5,
         [] {
             EXPECT_EQ(VstData->AktualniStrana(), TVstData::StranaParcely);
             EXPECT_EQ(FokusHlavnihoOkna(), VstData->GridDilParc);
         }},
        // Nothing happens on entering the computation: the input window stays as it was.
        {6,
         [] {
             EXPECT_EQ(AktivniDite(), VstData);
             EXPECT_EQ(FokusHlavnihoOkna(), VstData->GridDilParc);
         }},
        {7,
         [] {
             EXPECT_EQ(AktivniDite(), Vysledky);
             // The focus may sit on the tab control itself or on a widget inside it, depending on
             // what the shown results page offers; both are accepted.
             QWidget* f = FokusHlavnihoOkna();
             EXPECT_TRUE(f == Vysledky->PageControl || Vysledky->PageControl->isAncestorOf(f));
         }},
        {8,
         [] {
             ASSERT_NE(ZPMZ, nullptr);
             EXPECT_EQ(AktivniDite(), ZPMZ);
         }},
        {9,
         [] {
             ASSERT_NE(Zadost11, nullptr);
             EXPECT_EQ(AktivniDite(), Zadost11);
         }},
    };
    // Null at the start, so the later checks on pages 8 and 9 prove that entering the page is what
    // creates the window.
    ASSERT_EQ(ZPMZ, nullptr);
    ASSERT_EQ(Zadost11, nullptr);
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.stranka);
        Pruvod->ButNext->click();
        ASSERT_EQ(Pruvod->Wizard1->PageIndex(), p.stranka);
        p.over();
    }
    // The same handler runs on the way back.
    Pruvod->ButPrev->click();
    EXPECT_EQ(AktivniDite(), ZPMZ);
    // Six steps back from page 8 end on page 2, passing the results, the computation and the three
    // parcel pages again.
    for (int i = 0; i < 6; ++i)
        Pruvod->ButPrev->click();
    ASSERT_EQ(Pruvod->Wizard1->PageIndex(), 2);
    EXPECT_EQ(AktivniDite(), VstData);
    EXPECT_EQ(VstData->AktualniStrana(), TVstData::StranaPopPol);
    // The guide stays visible over the windows it turned to.
    EXPECT_TRUE(Pruvod->isVisible());
}

TEST_F(PruvodTest, TheRowButtonsRunTheRowCommandsOnTheFocusedGrid)
{
    QStringList dialogy;
    // The callback runs in place of the dialog. Rejected means that no row is added or changed, so
    // the single row put in below is still the only one when it comes to deleting.
    TDialogRadku::NastavSpusteni([&dialogy](TDialogRadku& d) {
        dialogy << QString::fromLatin1(d.metaObject()->className());
        return int(QDialog::Rejected);
    });
    auto* p = new TPuvParc;
    p->Data.pc = QStringLiteral("3");
    GlobSoubor->ColPuvParc->Pridej(p);
    GlobSoubor->ColPuvParc->Modifikace();
    // The row went straight into the collection, so the input window is refreshed before the
    // buttons work on its grid.
    VstData->Aktualizace();
    NaStranu(TPruvod::StrDosavadni);

    // The grid that the page focused: the existing parcels.
    Pruvod->ButPridejRadek->click();
    Pruvod->ButEditujRadek->click();
    EXPECT_EQ(dialogy, QStringList({"TedPuvParc", "TedPuvParc"}));
    // A grid the user turned to in the meantime.
    dialogy.clear();
    // The same Add button now has to open the dialog of another table: the focus decides which
    // one, not the page of the guide.
    VstData->GridNovParc->setFocus();
    Pruvod->ButPridejRadek->click();
    EXPECT_EQ(dialogy, QStringList({"TedNovParc"}));
    // Another page of the input window: the parcels come back, with the existing parcels' grid.
    dialogy.clear();
    VstData->UkazStranu(TVstData::StranaGenTexty);
    VstData->VypocetZac->setFocus();
    Pruvod->ButEditujRadek->click();
    EXPECT_EQ(dialogy, QStringList({"TedPuvParc"}));
    EXPECT_EQ(VstData->AktualniStrana(), TVstData::StranaParcely);

    {
        // The scripted Yes is valid within this block. One recorded question shows that deleting
        // asked once and took that answer.
        platform::ScriptedResponder ano({MessageButton::Yes});
        Pruvod->ButZrusRadek->click();
        EXPECT_EQ(ano.asked().size(), 1);
    }
    EXPECT_EQ(GlobSoubor->ColPuvParc->Count(), 0);
}

TEST_F(PruvodTest, TheCopyAndTheComputeButtonsAreTheirCommands)
{
    NaStranu(TPruvod::StrNovy);
    // The button holds the command's own QAction, so its text, enabled state and click come from
    // the command and cannot drift away from it.
    EXPECT_EQ(Pruvod->ButPuvNov->defaultAction(), VstData->Akce.PuvNov);
    EXPECT_EQ(Pruvod->ButPuvNov->text(), VstData->Akce.PuvNov->text());
    EXPECT_TRUE(Pruvod->ButPuvNov->isEnabled());
    EXPECT_EQ(Pruvod->ButVypocti->defaultAction(), MainForm->ActionListKVZ.Vypocti);

    auto* p = new TPuvParc;
    p->Data.pc = QStringLiteral("15");
    p->Data.vym = 120;
    GlobSoubor->ColPuvParc->Pridej(p);
    GlobSoubor->ColPuvParc->Modifikace();
    int dotazu = 0;
    TPuvNovDotaz::NastavSpusteni([&dotazu](TPuvNovDotaz& d) {
        ++dotazu;
        // The choice is set as the user would set it before accepting. With a single existing
        // parcel, copying all of them must give exactly one new parcel.
        d.Kopirovat->SetItemIndex(TPuvNovDotaz::Vsechny);
        return int(QDialog::Accepted);
    });
    Pruvod->ButPuvNov->click();
    EXPECT_EQ(dotazu, 1);
    ASSERT_EQ(GlobSoubor->ColNovParc->Count(), 1);

    int vypoctu = 0;
    // Counting the action's signal shows that the button runs the command itself, and runs it
    // once.
    QObject::connect(MainForm->ActionListKVZ.Vypocti, &QAction::triggered, [&vypoctu] { ++vypoctu; });
    NaStranu(TPruvod::StrVypocet);
    {
        // Three answers are prepared for messages the computation may show. How many are used is
        // not checked, so the test does not depend on their number.
        platform::ScriptedResponder odpovedi({MessageButton::Ok, MessageButton::Ok, MessageButton::Ok});
        Pruvod->ButVypocti->click();
    }
    EXPECT_EQ(vypoctu, 1);
    EXPECT_EQ(AktivniDite(), Vysledky);
    EXPECT_GT(Vysledky->GridVypocet->Tabulka().RowCount(), 0);
}

TEST_F(PruvodTest, TheResultsButtonsPreviewAndPrint)
{
    NaStranu(TPruvod::StrTisk);
    // Entering the page has already brought the results to the front. The input window is
    // activated again, so that the check after the click proves the button itself turns back to
    // the results.
    VstData->UkazOkno();
    {
        TZaviracModalnich zavirac;
        Pruvod->ButNahled->click();
        EXPECT_EQ(zavirac.trida, QStringLiteral("TNahled"));
    }
    EXPECT_EQ(AktivniDite(), Vysledky);

    VstData->UkazOkno();
    int tisku = 0;
    // Stands in for the print dialog and returns false, as after a cancel, so the test needs no
    // printer.
    Vysledky->DialogTisku = [&tisku](QPrinter&, int&, int&, int&, bool&) {
        ++tisku;
        return false;
    };
    Pruvod->ButTisk->click();
    Vysledky->DialogTisku = nullptr;
    EXPECT_EQ(tisku, 1);
    EXPECT_EQ(AktivniDite(), Vysledky);
}

TEST_F(PruvodTest, ThePaperFormButtonsFillPreviewAndPrint)
{
    VstData->CisloPlanu->setText(QStringLiteral("77-12/2025"));
    VstData->KatUzemi->setEditText(QStringLiteral("Veveří"));
    int vyberu = 0;
    // Replaces the chooser of the cadastral area: it counts the calls and returns false, as if
    // nothing had been chosen. The second callback is left empty.
    NastavVolbuKU({[&vyberu](TAutComboBox*, TAutComboBox*, TAutComboBox*, TAutComboBox*, TAutComboBox*,
                             QLineEdit*, bool) {
                       ++vyberu;
                       return false;
                   },
                   {}});
    // One row describes a paper form through pointers to the guide's button members, so both forms
    // go through the same steps. The window is given by a function because ZPMZ and Zadost11 are
    // still null when the table is built; they are read after the page has been entered.
    struct TFormular
    {
        const char* nazev;
        int stranka;
        QPushButton* TPruvod::*vstupniData;
        QPushButton* TPruvod::*nahled;
        QPushButton* TPruvod::*tisk;
        std::function<TPapirovyFormular*()> okno;
        std::function<QString()> cisloPlanu;
    };
    // This local table hides the fixture's member of the same name for the rest of the test.
    const TFormular formulare[] = {
        {"ZPMZ", TPruvod::StrZPMZ, &TPruvod::ButZPMZVstData, &TPruvod::ButZPMZNahled, &TPruvod::ButZPMZTisk,
         [] { return ZPMZ; }, [] { return ZPMZ->Zakazka->text(); }},
        {"request", TPruvod::StrZadost, &TPruvod::ButZadostVstData, &TPruvod::ButZadostNahled,
         &TPruvod::ButZadostTisk, [] { return Zadost11; }, [] { return Zadost11->CisloGP->text(); }},
    };
    for (const TFormular& f : formulare) {
        SCOPED_TRACE(f.nazev);
        // Cleared before the way to the page, so the single call expected below covers the
        // entering of the pages as well as the click.
        vyberu = 0;
        NaStranu(f.stranka);
        TPapirovyFormular* okno = f.okno();
        ASSERT_NE(okno, nullptr);

        VstData->UkazOkno();
        (Pruvod->*f.vstupniData)->click();
        EXPECT_EQ(AktivniDite(), okno);
        EXPECT_EQ(f.cisloPlanu(), QStringLiteral("77-12/2025"));
        EXPECT_EQ(vyberu, 1);

        VstData->UkazOkno();
        {
            TZaviracModalnich zavirac;
            (Pruvod->*f.nahled)->click();
            EXPECT_EQ(zavirac.trida, QStringLiteral("TNahled"));
        }
        EXPECT_EQ(AktivniDite(), okno);

        VstData->UkazOkno();
        int tisku = 0;
        // The callback belongs to the common base of both forms. It captures the counter of this
        // pass and is therefore removed right after the click.
        okno->DialogTisku = [&tisku](QPrinter&) {
            ++tisku;
            return false;
        };
        (Pruvod->*f.tisk)->click();
        okno->DialogTisku = nullptr;
        EXPECT_EQ(tisku, 1);
        EXPECT_EQ(AktivniDite(), okno);
    }
}

TEST_F(PruvodTest, ShowingStartsOnPageZeroAndStornoEscAndFinishHide)
{
    const struct
    {
        const char* nazev;
        std::function<void()> skryj;
    } pripady[] = {
        {"Storno", [] { Pruvod->Button3->click(); }},
        {"Esc", [] { QTest::keyClick(Pruvod, Qt::Key_Escape); }},
        {"finish on the last page",
         [] {
             // Each case begins two pages in, so seven clicks lead from page 2 to page 9, where
             // Next becomes the finish button.
             for (int i = Pruvod->Wizard1->PageIndex(); i < TPruvod::StrZadost; ++i)
                 Pruvod->ButNext->click();
             EXPECT_EQ(Pruvod->ButNext->text(), QStringLiteral("&Ukončit"));
             Pruvod->ButNext->click();
             // Finishing hides the guide but leaves it on its last page; the return to page 0
             // happens at the next showing.
             EXPECT_EQ(Pruvod->Wizard1->PageIndex(), TPruvod::StrZadost);
         }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // On the first pass the guide is visible already and on page 0; later passes find it as
        // the end of the previous one left it, which is the same state.
        Pruvod->show();
        Pruvod->ButNext->click();
        Pruvod->ButNext->click();
        p.skryj();
        EXPECT_FALSE(Pruvod->isVisible());
        Pruvod->show();
        EXPECT_EQ(Pruvod->Wizard1->PageIndex(), 0);
        EXPECT_EQ(Pruvod->StaticText1->text(), QStringLiteral("Úvod"));
        // Back to the first page's buttons, also after the finish on the last page.
        EXPECT_EQ(Pruvod->ButNext->text(), QStringLiteral("&Další >"));
        EXPECT_FALSE(Pruvod->ButPrev->isEnabled());
    }
}

TEST_F(PruvodTest, TheToolsMenuShowsTheGuide)
{
    ASSERT_NE(Pruvod->SpustPruvodce, nullptr);
    EXPECT_EQ(Pruvod->SpustPruvodce->text(), QStringLiteral("Průvodce..."));
    const QList<QAction*> nastroje = MainForm->MenuVstData(TMenuVstData::Nastroje)->actions();
    // indexOf gives -1 for an absent command, and the position after it would then be 0, the first
    // item of the menu; the assertion stops before that.
    const qsizetype info = nastroje.indexOf(MainForm->ActionListKVZ.SpustInfOkno);
    ASSERT_GE(info, 0);
    // value() returns null past the end of the list, so a guide command that is not there fails
    // the check without an invalid access.
    EXPECT_EQ(nastroje.value(info + 1), Pruvod->SpustPruvodce);
    Pruvod->hide();
    Pruvod->SpustPruvodce->trigger();
    EXPECT_TRUE(Pruvod->isVisible());
    EXPECT_EQ(Pruvod->Wizard1->PageIndex(), 0);
}

TEST_F(PruvodTest, HelpOpensTheTopicOfThePageOrTheWindow)
{
    // The help folder is global to the process, so the previous one is kept and put back at the
    // end.
    const QString puvodni = platform::SlozkaNapovedy();
    platform::NastavSlozkuNapovedy(dir.path());
    ASSERT_TRUE(testsupport::writeAll(dir.filePath(QStringLiteral("670.html")), "<html></html>"));
    ASSERT_TRUE(testsupport::writeAll(dir.filePath(QStringLiteral("12.html")), "<html></html>"));
    // Returns the file name of the last page opened and empties the list, so each call answers
    // just for what happened since the previous one.
    const auto otevreno = [this] {
        const QList<QUrl> o = launcher.opened;
        launcher.opened.clear();
        return o.isEmpty() ? QString() : QFileInfo(o.last().toLocalFile()).fileName();
    };
    // Without a context there is nothing to show.
    QTest::keyClick(Pruvod, Qt::Key_F1);
    EXPECT_EQ(otevreno(), QString());
    Pruvod->setProperty(TWizard::VlastnostKontextu, 12);
    // Qt sends this event when the question mark in a window's title bar is pressed; it must lead
    // to the same help as F1.
    QEvent tlacitko(QEvent::EnterWhatsThisMode);
    QApplication::sendEvent(Pruvod, &tlacitko);
    EXPECT_EQ(otevreno(), QStringLiteral("12.html"));
    // A page's own topic wins, also while the page is marked as skipped.
    TWizard::NastavKontextNapovedy(*Pruvod->Wizard1->widget(1), 670);
    Pruvod->Wizard1->SetSkipPage(1, true);
    // Without the handler the move to page 1 changes nothing in the other windows. Setting the
    // index directly also reaches a page marked as skipped.
    Pruvod->Wizard1->OnEnteringPage = nullptr;
    Pruvod->Wizard1->setPageIndex(1);
    QTest::keyClick(Pruvod, Qt::Key_F1);
    EXPECT_EQ(otevreno(), QStringLiteral("670.html"));
    platform::NastavSlozkuNapovedy(puvodni);
}

TEST_F(PruvodTest, SettingsRoundTripInTheirSection)
{
    const QString soubor = dir.filePath(QStringLiteral("nastaveni.kvn"));
    const QRect plocha = Pruvod->screen()->availableGeometry();
    // Places are taken relative to the available area of the screen, so the test holds wherever a
    // panel or a second screen moves its origin.
    Pruvod->move(plocha.topLeft() + QPoint(40, 30));
    Pruvod->PriStartu->setChecked(false);
    Pruvod->UlozIni(soubor);
    {
        const auto ini = OtevriNastaveni(soubor);
        for (const char* klic : {"Leva", "Horni", "Sirka", "Vyska", "Maximized", "PriStartu"})
            EXPECT_TRUE(ini->valueExists(QStringLiteral("Pruvodce"), QLatin1String(klic))) << klic;
        EXPECT_EQ(ini->readString(QStringLiteral("Pruvodce"), QStringLiteral("PriStartu")),
                  QStringLiteral("0"));
    }

    // Both values are changed after saving; otherwise reading could do nothing and the checks
    // would still pass.
    Pruvod->PriStartu->setChecked(true);
    Pruvod->move(plocha.topLeft() + QPoint(200, 150));
    Pruvod->CtiIni(soubor);
    EXPECT_FALSE(Pruvod->PriStartu->isChecked());
    EXPECT_EQ(Pruvod->pos(), plocha.topLeft() + QPoint(40, 30));

    // A place beyond the desktop comes back inside it; the stored size is not taken.
    const QSize velikost = Pruvod->size();
    // The written place lies 500 pixels beyond the corner: an area ending at 1919 gives Leva=2419.
    // The width of 3000 and height of 20 could not be missed if they were applied.
    ASSERT_TRUE(testsupport::writeAll(
        soubor,
        QStringLiteral("[Pruvodce]\r\nLeva=%1\r\nHorni=%2\r\nSirka=3000\r\nVyska=20\r\nPriStartu=1\r\n")
            .arg(plocha.right() + 500)
            .arg(plocha.bottom() + 500)
            .toUtf8()));
    Pruvod->CtiIni(soubor);
    EXPECT_TRUE(Pruvod->PriStartu->isChecked());
    EXPECT_EQ(Pruvod->size(), velikost);
    EXPECT_TRUE(plocha.contains(Pruvod->frameGeometry()));
}

// Runs without the fixture because it needs the guide alone, created twice: what the first one
// stores when destroyed decides whether the second one shows itself.
TEST(Pruvod, TheStartUpOptionLivesInTheRegistry)
{
    QApplication::setQuitOnLastWindowClosed(false);
    VymazNastaveni();
    {
        TPruvod pruvod;
        EXPECT_TRUE(pruvod.PriStartu->isChecked());
        pruvod.UkazPriStartu();
        EXPECT_TRUE(pruvod.isVisible());
        pruvod.hide();
        pruvod.PriStartu->setChecked(false);
    }
    // Read after the block has ended, since the option is expected in the settings once the guide
    // has been destroyed.
    EXPECT_EQ(OtevriNastaveni(QLatin1String(KlicNastaveni))
                  ->readString(QStringLiteral("Pruvodce"), QStringLiteral("PriStartu")),
              QStringLiteral("0"));
    {
        TPruvod pruvod;
        EXPECT_FALSE(pruvod.PriStartu->isChecked());
        pruvod.UkazPriStartu();
        EXPECT_FALSE(pruvod.isVisible());
    }
    // The "0" is removed again, so later tests find the option at its default, which is on.
    VymazNastaveni();
}
