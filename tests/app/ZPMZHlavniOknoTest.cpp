// The ZPMZ record among the main window's children: "&3 ZPMZ" makes it an MDI child with its own
// bars, its close hides it and brings the input window back, the program's end asks its
// question, a ".zpm" on the command line opens into it, and the import from the input data.

#include "app/AutCBox.h"
#include "app/PapiroveFormulare.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "document/ui/VolbaKU.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/ui/fParam.h"
#include "results/ui/fZPMZ.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

using platform::MessageButton;

namespace {

// Each test gets a real main window and input window in a temporary folder. The tests also work
// with globals such as ZPMZ and GlobSoubor, so setup and teardown have to keep their order.
class ZPMZHlavniOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failure here ends SetUp and the test body is not run, so no test works without its
        // folder.
        ASSERT_TRUE(dir.isValid());
        // The current folder belongs to the whole process, so it is remembered here and put back
        // in TearDown.
        puvodniSlozka = QDir::currentPath();
        QDir::setCurrent(dir.path());
        // Tests close and hide windows; without this Qt could take the last one closing as the end
        // of the application.
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        // Points the helper INI into the temporary folder, so it disappears with it.
        PomocnyINI = dir.filePath(QStringLiteral("KVZPom.INI"));
        hlavni = std::make_unique<TMainForm>();
        vstData = std::make_unique<TVstData>();
        PripojPapiroveFormulare(*hlavni);
        hlavni->resize(1200, 850);
        hlavni->show();
        vstData->UkazOkno();
    }
    void TearDown() override
    {
        // Windows go in reverse order of creation, and the shared state is initialised again only
        // when both are gone.
        vstData.reset();
        hlavni.reset();
        // Leaves the temporary folder before dir removes it; Windows does not delete a folder that
        // is a process's current one.
        QDir::setCurrent(puvodniSlozka);
        InicializujSdilene();
    }
    // True only when both the menu bar and the toolbar of that kind are unhidden; one hidden bar
    // is enough for false.
    bool vidimBary(TBary bary) const
    {
        return !hlavni->ActionMainMenuBar(bary)->isHidden() && !hlavni->ToolBar(bary)->isHidden();
    }

    // Declared before the windows, so the folder outlives them.
    QTemporaryDir dir;
    QString puvodniSlozka;
    std::unique_ptr<TMainForm> hlavni;
    std::unique_ptr<TVstData> vstData;
};

} // namespace

TEST_F(ZPMZHlavniOkno, TheCommandShowsTheSameChildAgainAfterAClose)
{
    // The record does not exist until the command first asks for it, so the trigger below covers
    // its creation.
    ASSERT_EQ(ZPMZ, nullptr);
    hlavni->ActionListKVZ.SpustZPMZ->trigger();
    ASSERT_NE(ZPMZ, nullptr);
    // Both pointers are kept to prove later that the second command reuses the same objects.
    TZPMZ* zpmz = ZPMZ;
    QMdiSubWindow* okno = zpmz->Okno();
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(hlavni->MdiArea()->activeSubWindow(), okno);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_TRUE(vidimBary(TBary::ZPMZ));
    // The bars are exchanged, not added: those of the input window must go when the record becomes
    // active.
    EXPECT_FALSE(vidimBary(TBary::VstData));
    QStringList menu;
    for (const QAction* a : hlavni->ActionMainMenuBar(TBary::ZPMZ)->actions())
        menu << a->text();
    EXPECT_EQ(menu,
              QStringList({QStringLiteral("&Soubor"), QStringLiteral("&Nastavení"), QStringLiteral("&Okno"),
                           QStringLiteral("Nástro&je"), QStringLiteral("Nápo&věda")}));
    EXPECT_TRUE(hlavni->ToolBar(TBary::ZPMZ)->actions().contains(zpmz->Akce.ZPMZTisk));

    // An edit makes the record modified, so closing it has to ask.
    zpmz->Zakazka->setText(QStringLiteral("1-2/2025"));
    {
        // Answers No to the one expected question. The block limits the scripted answers to this
        // close.
        platform::ScriptedResponder odpovedi({MessageButton::No});
        zpmz->Akce.ZPMZZavriOkno->trigger();
        EXPECT_EQ(odpovedi.asked().size(), 1);
    }
    // Closing only hides the window. After No the typed number is gone, though the record object
    // stays alive.
    EXPECT_TRUE(okno->isHidden());
    EXPECT_EQ(zpmz->Zakazka->text(), QString());
    EXPECT_TRUE(vidimBary(TBary::VstData));
    EXPECT_FALSE(vidimBary(TBary::ZPMZ));

    // Shows the hidden child again: same record, same subwindow, active and with its own bars.
    hlavni->ActionListKVZ.SpustZPMZ->trigger();
    EXPECT_EQ(ZPMZ, zpmz);
    EXPECT_EQ(zpmz->Okno(), okno);
    EXPECT_FALSE(okno->isHidden());
    EXPECT_EQ(hlavni->MdiArea()->activeSubWindow(), okno);
    EXPECT_TRUE(vidimBary(TBary::ZPMZ));
}

TEST_F(ZPMZHlavniOkno, CancelAtTheProgramsEndKeepsTheProgramAndTheRecord)
{
    TZPMZ& zpmz = SpustZPMZ();
    zpmz.Zakazka->setText(QStringLiteral("7-1/2025"));
    platform::ScriptedResponder odpovedi({MessageButton::Cancel});
    // close() returns false when the window refuses its close event, which is how Cancel stops the
    // program's end.
    EXPECT_FALSE(hlavni->close());
    ASSERT_EQ(odpovedi.asked().size(), 1);
    // A record never saved is named NoName.zpm in the question.
    EXPECT_EQ(odpovedi.asked()[0].text, QStringLiteral("Mám soubor ZPMZ NoName.zpm uložit?"));
    EXPECT_TRUE(hlavni->isVisible());
    EXPECT_FALSE(zpmz.Okno()->isHidden());
    EXPECT_EQ(zpmz.Zakazka->text(), QStringLiteral("7-1/2025"));
    // Cancel neither saves nor discards, so the edit stays pending and the next close would have
    // something to ask about.
    EXPECT_TRUE(zpmz.Modified);
}

TEST_F(ZPMZHlavniOkno, AZpmOnTheCommandLineOpensIntoTheWindow)
{
    const QString jmeno = dir.filePath(QStringLiteral("prikaz.zpm"));
    // The key 0 under DuvodZmeny is the first line of the multi-line reason; Zakazka fills a
    // single edit field.
    testsupport::writeAll(jmeno, "[Polozky]\r\nZakazka=88-1/2025\r\n[DuvodZmeny]\r\n0=oprava\r\n");
    // No command has opened the record yet, so handling the file name must create it as well as
    // load it.
    hlavni->PrikazovaRadka().Zpracuj({jmeno});
    ASSERT_NE(ZPMZ, nullptr);
    EXPECT_EQ(ZPMZ->Zakazka->text(), QStringLiteral("88-1/2025"));
    EXPECT_EQ(ZPMZ->DuvodZmeny->toPlainText(), QStringLiteral("oprava"));
    EXPECT_EQ(ZPMZ->JmenoSouboru, jmeno);
    // Loading fills the same fields a user edits, yet the record must end up unmodified.
    EXPECT_FALSE(ZPMZ->Modified);
    EXPECT_EQ(hlavni->MdiArea()->activeSubWindow(), ZPMZ->Okno());
}

TEST_F(ZPMZHlavniOkno, ImportFromTheInputData)
{
    // The loop below switches its PamatujVyhot box, which decides whether the import keeps the
    // surveyor's name.
    TfParam parametry;
    TZPMZ& zpmz = SpustZPMZ();
    // The area chooser confirms the area; here it reports what it was given.
    int vyberu = 0;
    // The hook captures local variables by reference, so it must be taken off before the test
    // returns.
    NastavVolbuKU({[&](TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                       TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky) {
                       ++vyberu;
                       // The record has no district box, so AOkres is null while the other boxes
                       // are its own.
                       EXPECT_EQ(AKraj, zpmz.KatKraj);
                       EXPECT_EQ(AOkres, nullptr);
                       EXPECT_EQ(AObec, zpmz.Obec);
                       EXPECT_EQ(AKU, zpmz.KatUzemi);
                       EXPECT_EQ(AKaturad, zpmz.KatUrad);
                       EXPECT_EQ(AcKU, zpmz.CisloKU);
                       EXPECT_FALSE(Automaticky);
                       // The area name must already be copied when the chooser is called.
                       EXPECT_EQ(zpmz.KatUzemi->currentText(), QStringLiteral("Veveří"));
                       // The chooser supplies the area number; returning true confirms the choice,
                       // and the loop checks that the number stays in the record.
                       AcKU->setText(QStringLiteral("611026"));
                       return true;
                   },
                   {}});
    // The input is in the accusative, "změnu" and "opravu"; the import must turn it into the
    // nominative, "změna" and "oprava".
    vstData->Pro->setPlainText(QStringLiteral("změnu hranice a opravu výměry"));
    vstData->Vyhotovitel->setPlainText(QStringLiteral("GEO Brno\nKřížová 12"));
    vstData->CisloPlanu->setText(QStringLiteral("12/2025"));
    // The district is expected in the record's KatUrad box.
    vstData->Okres->setEditText(QStringLiteral("Brno-město"));
    vstData->Obec->setEditText(QStringLiteral("Brno"));
    vstData->KatUzemi->setEditText(QStringLiteral("Veveří"));
    vstData->MapList->setText(QStringLiteral("Brno 4-3/22"));
    vstData->Overil->setEditText(QStringLiteral("Ing. Říha"));
    vstData->OverilDne->setText(QStringLiteral("1.2.2025"));
    vstData->OverilCislo->setText(QStringLiteral("5/25"));

    struct Pripad
    {
        const char* nazev;
        QStringList puvodni;
        QStringList pozemkove;
        bool pamatuj;
        const char* parcely;
    };
    // A leading minus becomes "st.", so -56 reads st.56, and parcels of the second table get "PK".
    // Original parcels come first, joined by a comma and a space with none at the end.
    const Pripad pripady[] = {
        {"no parcels", {}, {}, true, ""},
        {"one parcel, no trailing separator", {QStringLiteral("-56")}, {}, false, "st.56"},
        {"both tables", {QStringLiteral("12/1")}, {QStringLiteral("8")}, true, "12/1, 8PK"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TSoubor& s = *GlobSoubor;
        // The document is shared by all rows; without clearing, the parcels of one row would
        // appear in the next.
        s.Cisti();
        for (const QString& pc : p.puvodni) {
            auto* r = new TPuvParc;
            r->Data.pc = pc;
            s.ColPuvParc->Append(r);
        }
        for (const QString& pc : p.pozemkove) {
            auto* r = new TPozParc;
            r->Data.pc = pc;
            s.ColPozParc->Append(r);
        }
        parametry.PamatujVyhot->setChecked(p.pamatuj);
        // Set again for each row, because the row with PamatujVyhot off leaves the field empty and
        // the next one needs a name to keep.
        zpmz.Zameril->setEditText(QStringLiteral("Ing. Novák"));
        // Cleared so that the check at the end of the row proves the import itself sets it.
        zpmz.Modified = false;
        zpmz.Akce.ZPMZImportVstData->trigger();
        EXPECT_EQ(zpmz.DuvodZmeny->toPlainText(), QStringLiteral("změna hranice a oprava výměry"));
        EXPECT_EQ(zpmz.Zpracovatel->toPlainText(), QStringLiteral("GEO Brno\nKřížová 12"));
        EXPECT_EQ(zpmz.Zakazka->text(), QStringLiteral("12/2025"));
        // The import leaves the record's own number empty, although it takes over the plan number
        // as Zakazka.
        EXPECT_EQ(zpmz.CisloZPMZ->text(), QString());
        EXPECT_EQ(zpmz.KatUrad->currentText(), QStringLiteral("Brno-město"));
        EXPECT_EQ(zpmz.KatUzemi->currentText(), QStringLiteral("Veveří"));
        EXPECT_EQ(zpmz.ListMapy->text(), QStringLiteral("Brno 4-3/22"));
        EXPECT_EQ(zpmz.Overil->currentText(), QStringLiteral("Ing. Říha"));
        EXPECT_EQ(zpmz.OverilDne->text(), QStringLiteral("1.2.2025"));
        EXPECT_EQ(zpmz.OverilCislo->text(), QStringLiteral("5/25"));
        // The year comes from today's date, not from the verification date 1.2.2025.
        EXPECT_EQ(zpmz.Rok->text(), QString::number(QDate::currentDate().year()));
        EXPECT_EQ(zpmz.Zameril->currentText(), p.pamatuj ? QStringLiteral("Ing. Novák") : QString());
        EXPECT_EQ(zpmz.DotceneParcely->text(), QString::fromUtf8(p.parcely));
        EXPECT_EQ(zpmz.CisloKU->text(), QStringLiteral("611026"));
        EXPECT_TRUE(zpmz.Modified);
    }
    // One call per row: three imports, three choices.
    EXPECT_EQ(vyberu, 3);
    // Removes the hook before vyberu goes out of scope.
    NastavVolbuKU({});
    // The last import left the record modified; clearing the flag leaves no unsaved change for the
    // teardown.
    zpmz.Modified = false;
}
