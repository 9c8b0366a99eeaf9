// The request window among the main window's children: made by its command, its bars while it
// is active, a close that hides it and brings the input window's bars back, a ".zad" file on the
// command line, and the import from the input data.

#include "app/AutCBox.h"
#include "app/Formulare.h"
#include "app/PapiroveFormulare.h"
#include "app/akce.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/Sdilene.h"
#include "document/ui/VolbaKU.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/ui/fZadPar.h"
#include "results/ui/fZadost11.h"

#include "TestNastaveni.h"
#include "TestOkna.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// Each test gets its own set of forms on freshly initialised shared data and cleared settings. A
// failed ASSERT in SetUp skips the test body, so the tests may use MainForm without checking it
// again.
class ZadostHlavniOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        VymazNastaveni();
        Formulare.Vytvor(PoradiFormularu());
        ASSERT_NE(MainForm, nullptr);
        MainForm->resize(1000, 800);
        MainForm->show();
        Vyrid();
        MainForm->FormShow();
        Vyrid();
    }
    // Runs while the forms still exist; they are destroyed afterwards, together with the fixture's
    // members.
    void TearDown() override
    {
        VymazNastaveni();
        InicializujSdilene();
    }

    // Declared before Formulare and so destroyed after it: the recorder is still in place while
    // the forms are being torn down.
    platform::RecordingLauncher Launcher; // nothing reaches the desktop
    TFormulareAplikace Formulare;
};

// Keeps the ampersands of the menu texts, so a comparison covers the access keys and the order of
// the menus as well as their names.
QStringList Menu(QMenuBar* Bar)
{
    QStringList m;
    for (QAction* a : Bar->actions())
        m << a->text();
    return m;
}

} // namespace

TEST_F(ZadostHlavniOkno, ItsCommandShowsItAsAChildAndItsCloseHidesIt)
{
    ASSERT_NE(ZadPar, nullptr);
    // The parameter form exists from the start, but the request window is made only when its
    // command first runs.
    EXPECT_EQ(Zadost11, nullptr);
    QAction* Spust = MainForm->ActionListKVZ.SpustZadost;
    ASSERT_TRUE(Spust->isEnabled());
    EXPECT_EQ(Spust->text(), QStringLiteral("&4 Žádost o potvrzení GP"));
    Spust->trigger();
    Vyrid();
    ASSERT_NE(Zadost11, nullptr);
    QMdiSubWindow* Okno = Zadost11->Okno();
    ASSERT_NE(Okno, nullptr);
    EXPECT_TRUE(MainForm->MdiArea()->subWindowList().contains(Okno));
    EXPECT_EQ(MainForm->MdiArea()->activeSubWindow(), Okno);
    // isHidden reads the bar's own hidden flag, so the answer does not depend on whether its
    // parents are on screen.
    EXPECT_FALSE(MainForm->ActionMainMenuBar(TBary::Zad)->isHidden());
    EXPECT_FALSE(MainForm->ToolBar(TBary::Zad)->isHidden());
    EXPECT_TRUE(MainForm->ActionMainMenuBar(TBary::VstData)->isHidden());
    EXPECT_EQ(Menu(MainForm->ActionMainMenuBar(TBary::Zad)),
              QStringList({"&Soubor", "&Editace", "&Nastavení", "&Okno", "Nástro&je", "Nápo&věda"}));
    // The shared cut, copy and paste act on the request's edits.
    Zadost11->OverJmeno->setText(QStringLiteral("Jan"));
    // Cut and copy need a focused edit with a selection; the enabled states are read only after
    // Vyrid.
    Zadost11->OverJmeno->setFocus();
    Zadost11->OverJmeno->selectAll();
    Vyrid();
    EXPECT_TRUE(DataModule1->EditCut1->isEnabled());
    EXPECT_TRUE(DataModule1->EditCopy1->isEnabled());
    DataModule1->EditCut1->trigger();
    EXPECT_TRUE(Zadost11->OverJmeno->text().isEmpty());
    EXPECT_TRUE(DataModule1->EditPaste1->isEnabled());
    DataModule1->EditPaste1->trigger();
    EXPECT_EQ(Zadost11->OverJmeno->text(), QStringLiteral("Jan"));
    // The test's own typing must not count as a change here, because the close below has no
    // scripted answer for a save question.
    Zadost11->Modifikovano = false;

    // Closing an unchanged request hides it; the input window's bars come back.
    Okno->close();
    Vyrid();
    EXPECT_TRUE(Okno->isHidden());
    EXPECT_FALSE(MainForm->ActionMainMenuBar(TBary::VstData)->isHidden());
    EXPECT_TRUE(MainForm->ActionMainMenuBar(TBary::Zad)->isHidden());

    // The same window again; a changed request asks, and Cancel keeps it shown and filled.
    TZadost11* Stejne = Zadost11;
    Spust->trigger();
    Vyrid();
    // The pointer is compared to show that the command brings back the hidden window instead of
    // building a second one.
    EXPECT_EQ(Zadost11, Stejne);
    EXPECT_FALSE(Okno->isHidden());
    Zadost11->OverJmeno->setText(QStringLiteral("Jan"));
    {
        // The script holds one answer and lives only in this block; the count of asked questions
        // shows that closing asked exactly once.
        platform::ScriptedResponder Odpovedi({platform::MessageButton::Cancel});
        Zadost11->ZadostZavriOkno->trigger();
        Vyrid();
        ASSERT_EQ(Odpovedi.asked().size(), 1);
        EXPECT_EQ(Odpovedi.asked()[0].text, QStringLiteral("Mám soubor žádosti NoName.zad uložit?"));
    }
    EXPECT_FALSE(Okno->isHidden());
    EXPECT_EQ(Zadost11->OverJmeno->text(), QStringLiteral("Jan"));
    {
        // No discards the change: the window hides and its fields are emptied, so "Jan" does not
        // wait for the next opening.
        platform::ScriptedResponder Odpovedi({platform::MessageButton::No});
        Zadost11->ZadostZavriOkno->trigger();
        Vyrid();
    }
    EXPECT_TRUE(Okno->isHidden());
    EXPECT_TRUE(Zadost11->OverJmeno->text().isEmpty());
}

TEST_F(ZadostHlavniOkno, AFileOnTheCommandLineOpensInTheWindow)
{
    QTemporaryDir Slozka;
    const QString Cesta = Slozka.filePath(QStringLiteral("žádost.zad"));
    // The file is written in a single-byte encoding: \xe1 has to come back as "á". Read as UTF-8
    // the surname would not match "Novák".
    ASSERT_TRUE(
        testsupport::writeAll(Cesta, "[Zadost15]\r\nVerze=3\r\nOverPrijmeni=Nov\xe1k\r\nCisloKU=610372\r\n"));
    MainForm->PrikazovaRadka().Zpracuj({Cesta});
    Vyrid();
    // No command was triggered in this test, so opening the file must itself have made the window.
    ASSERT_NE(Zadost11, nullptr);
    EXPECT_EQ(Zadost11->JmenoSouboru, Cesta);
    EXPECT_EQ(Zadost11->OverPrijmeni->text(), QStringLiteral("Novák"));
    EXPECT_EQ(Zadost11->CisloKU->text(), QStringLiteral("610372"));
    // Filling the edits from a file must leave the request unchanged, or closing it at once would
    // ask about saving.
    EXPECT_FALSE(Zadost11->Modifikovano);
    EXPECT_EQ(MainForm->MdiArea()->activeSubWindow(), Zadost11->Okno());
}

TEST_F(ZadostHlavniOkno, ImportsThePlanAndTheAreaFromTheInputData)
{
    ASSERT_NE(VstData, nullptr);
    VstData->KatUzemi->setEditText(QStringLiteral("Veveří"));
    VstData->CisloPlanu->setText(QStringLiteral("123-45/2024"));
    VstData->Okres->setEditText(QStringLiteral("Brno-město"));
    int Volano = 0;
    // Stands in for the area chooser and writes its result straight into the controls it is
    // handed. It captures the local counter by reference, so it has to be removed before the test
    // returns.
    NastavVolbuKU({[&Volano](TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec,
                             TAutComboBox* AKU, TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky) {
                       ++Volano;
                       EXPECT_TRUE(AKraj && AObec && AKU && AKaturad && AcKU);
                       EXPECT_EQ(AOkres, nullptr);
                       EXPECT_FALSE(Automaticky);
                       // The region was set to "Zlínský kraj" before the import, so an empty box
                       // here shows that the import clears the old region before it asks.
                       EXPECT_TRUE(AKraj->currentText().isEmpty());
                       AcKU->setText(QStringLiteral("610372"));
                       AKraj->setEditText(QStringLiteral("Jihomoravský kraj"));
                       return true;
                   },
                   {}});
    TZadost11& Okno = SpustZadost();
    Okno.KatKraj->setEditText(QStringLiteral("Zlínský kraj"));
    Okno.ZadostImportVstData->trigger();
    // The expectations inside the replaced chooser count only if it was called; this proves that
    // it ran, and just once.
    EXPECT_EQ(Volano, 1);
    EXPECT_EQ(Okno.KatUz->currentText(), QStringLiteral("Veveří"));
    EXPECT_EQ(Okno.CisloGP->text(), QStringLiteral("123-45/2024"));
    // The district of the input window ends up in KatUrad, not in a district box; the chooser
    // above was handed a null one.
    EXPECT_EQ(Okno.KatUrad->currentText(), QStringLiteral("Brno-město"));
    EXPECT_EQ(Okno.KatKraj->currentText(), QStringLiteral("Jihomoravský kraj"));
    EXPECT_EQ(Okno.CisloKU->text(), QStringLiteral("610372"));
    EXPECT_TRUE(Okno.Modifikovano);
    // Leaves no unsaved request behind for the teardown of the forms.
    Okno.Modifikovano = false;
    NastavVolbuKU({});
}
