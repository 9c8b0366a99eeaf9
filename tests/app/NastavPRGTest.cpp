// The program settings: first start, OK and Cancel, the folders and their chooser, the
// autosave interval that reaches the input-data window, the visual style, and the command of
// the main window.

#include "TestNastaveni.h"
#include "app/fKvz.h"
#include "app/fNastavPRG.h"
#include "app/fVstData.h"
#include "document/Nastaveni.h"
#include "document/NastaveniProgramu.h"
#include "document/Sdilene.h"
#include "document/ZarnVymena.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

using platform::MessageButton;

namespace {

// Tests call this before they make a TNastavPRG, because making the dialog is what reads the store
// and puts its values in force.
void ZapisPRG(const QString& Klic, const QString& Hodnota)
{
    const auto store = OtevriNastaveni(RegistrNastaveni());
    store->writeString(QStringLiteral("PRG"), Klic, Hodnota);
    // Pushes the value out while this store object still lives, so that another object opened on
    // the same settings finds it.
    store->flush();
}

class NastavPRGTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests show and close dialogs repeatedly; by Qt's default, closing the last visible
        // window would ask the application to quit.
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        VymazNastaveni();
        // The values live in two places, the store and this copy in memory, and both must be
        // reset. Otherwise a test would start with what the one before it left behind.
        NastaveniProgramu() = TNastaveniProgramu();
        ASSERT_TRUE(slozka.isValid());
        PomocnyINI = slozka.filePath(QStringLiteral("KVZPom.INI"));
        // Making or reading a dialog may change the style of the whole application, so the one in
        // force is remembered here for TearDown and for the comparisons.
        vzhled = QApplication::style()->name();
    }
    void TearDown() override
    {
        // Both hooks are static and outlive a test, while the lambdas given to them capture its
        // local variables by reference. An empty function takes them out before such a reference
        // can be used again.
        TNastavPRG::NastavSpusteni({});
        TNastavPRG::NastavVyberSlozky({});
        // Setting a style makes Qt polish all widgets again, so it is done only when a test really
        // changed it.
        if (QApplication::style()->name() != vzhled) QApplication::setStyle(vzhled);
        NastaveniProgramu() = TNastaveniProgramu();
        PomocnyINI.clear();
        InicializujSdilene();
    }

    // The framework makes a new fixture object for each test, so each one gets an empty folder of
    // its own, removed together with the object.
    QTemporaryDir slozka;
    QString vzhled;
};

} // namespace

// No button is pressed here: what is checked comes from construction alone, over the store that
// SetUp emptied.
TEST_F(NastavPRGTest, FirstStartTakesTheDefaults)
{
    TNastavPRG okno;
    // The constructor registers the dialog in the global pointer.
    EXPECT_EQ(NastavPRG, &okno);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Nastavení programu"));
    EXPECT_TRUE(okno.PrepinacZaloha->isChecked());
    EXPECT_TRUE(okno.PrepinacAUTO->isChecked());
    EXPECT_EQ(okno.delkaAuto->text(), QStringLiteral("5"));
    // Three digits cap the period at 999 minutes, which is 59,940,000 ms and still fits the
    // timer's int.
    EXPECT_EQ(okno.delkaAuto->maxLength(), 3);
    // No folder is set: the exchange file lies in the private folder, never the shared /tmp.
    EXPECT_TRUE(okno.CestaZARNvym->text().isEmpty());
    // The edit itself stays empty and the folder is shown only as a hint, so an empty text is the
    // stored form of "use the private folder".
    EXPECT_EQ(okno.CestaZARNvym->placeholderText(), platform::privateFolder());
    EXPECT_TRUE(CestaZarnVymeny().startsWith(platform::privateFolder()));
    EXPECT_TRUE(okno.CestaDefinice->text().isEmpty());
    EXPECT_EQ(SlozkaDefinic(), VychoziSlozkaDefinic());
    EXPECT_TRUE(okno.CestaZarnPRINT->text().isEmpty());
    // The style in force stays.
    EXPECT_EQ(okno.cbxVclStyles->currentText().toLower(), vzhled.toLower());
    EXPECT_EQ(QApplication::style()->name(), vzhled);
    // Hodnoty() gives the values held by the dialog; comparing whole structures shows that the
    // dialog and the settings in force agree in every field that the comparison covers.
    EXPECT_EQ(NastaveniProgramu(), okno.Hodnoty());

    EXPECT_EQ(okno.ButtonZARNvym->text(), QStringLiteral("&..."));
    EXPECT_EQ(okno.ButtonZARNvym->toolTip(), QStringLiteral("výběr adresáře..."));
    EXPECT_EQ(okno.ButtonDleWindows->text(), QStringLiteral("dle Windows"));
    EXPECT_EQ(okno.ButtonDleWindows->toolTip(), QStringLiteral("nastavit dle dočasného adresáře Windows"));
    EXPECT_EQ(okno.PrepinacZaloha->text(), QStringLiteral("Vytvářet záložní soubory *.*_ při ukládání"));
    EXPECT_EQ(okno.PrepinacAUTO->text(), QStringLiteral("Automaticky ukládat soubor AutoUlozeni.KVZ"));
}

TEST_F(NastavPRGTest, StoredSettingsAreInForceFromTheStart)
{
    // Stored without its last slash on purpose: the edit is expected to show "/opt/zarn/print/",
    // so loading completes a folder just as OK does.
    ZapisPRG(QStringLiteral("CestaZarnPrint"), QStringLiteral("/opt/zarn/print"));
    ZapisPRG(QStringLiteral("CestaZARNvym"), QStringLiteral("/home/geodet/vymena/"));
    ZapisPRG(QStringLiteral("PrepinacZaloha"), QStringLiteral("0"));
    ZapisPRG(QStringLiteral("PrepinacAuto"), QStringLiteral("0"));
    ZapisPRG(QStringLiteral("delkaAUTO"), QStringLiteral("2"));
    TNastavPRG nastaveni;
    EXPECT_EQ(nastaveni.CestaZarnPRINT->text(), QStringLiteral("/opt/zarn/print/"));
    EXPECT_FALSE(NastaveniProgramu().PrepinacZaloha);
    EXPECT_FALSE(NastaveniProgramu().PrepinacAUTO);
    EXPECT_EQ(NastaveniProgramu().CestaZARNvym, QStringLiteral("/home/geodet/vymena/"));
    // The exchange file's path is the folder directly followed by the file name, which is why the
    // folder has to end with a slash.
    EXPECT_EQ(CestaZarnVymeny(), QStringLiteral("/home/geodet/vymena/ZARNKATI.TMP"));

    // The input-data window, created after it, runs its autosave at the stored period.
    TMainForm hlavni;
    TVstData vstup;
    // The stored 2 minutes give 2 * 60000 = 120000 ms. The timer is expected to run even though
    // PrepinacAuto was stored as 0, so that switch must not be read as stopping the timer.
    EXPECT_EQ(vstup.Timer1->interval(), 120000);
    EXPECT_TRUE(vstup.Timer1->isActive());
}

TEST_F(NastavPRGTest, OkSetsTheAutosavePeriodAndATextThatIsNoPeriodBecomesFive)
{
    TMainForm hlavni;
    TNastavPRG nastaveni;
    TVstData vstup;
    // The window starts at the default of 5 minutes, so each interval checked below got there
    // through OK and not through the window's construction.
    ASSERT_EQ(vstup.Timer1->interval(), 300000);
    // Each row gives the typed text, the text left in the edit and the period in milliseconds.
    // "12" gives 12 * 60000 = 720000. "x" is no number and "0" is no usable period, so both become
    // 5. Because "12" comes first, the "x" row also shows that the fallback is the fixed 5 and not
    // the last accepted value.
    const struct
    {
        const char* text;
        const char* ukazano;
        int perioda;
    } pripady[] = {{"12", "12", 720000}, {"x", "5", 300000}, {"0", "5", 300000}, {"999", "999", 59940000}};
    for (const auto& p : pripady) {
        // OK hides the dialog, so it has to be shown again for each row.
        nastaveni.show();
        nastaveni.delkaAuto->setText(QString::fromUtf8(p.text));
        nastaveni.ButtonOK->click();
        EXPECT_FALSE(nastaveni.isVisible());
        EXPECT_EQ(nastaveni.delkaAuto->text(), QString::fromUtf8(p.ukazano)) << p.text;
        EXPECT_EQ(vstup.Timer1->interval(), p.perioda) << p.text;
        // A store opened afresh shows what was really saved: the corrected text, thus "5" and not
        // "x".
        const auto store = OtevriNastaveni(RegistrNastaveni());
        EXPECT_EQ(store->readString("PRG", "delkaAUTO"), QString::fromUtf8(p.ukazano));
    }
}

TEST_F(NastavPRGTest, CancelPutsEveryValueBack)
{
    // One key is stored and the others are left out, so the end of the test can tell a value kept
    // from a value newly written.
    ZapisPRG(QStringLiteral("CestaDefinice"), QStringLiteral("/srv/sdilene/"));
    TNastavPRG okno;
    // A copy taken before the edits change; Cancel has to bring the dialog back to exactly this.
    const TNastaveniProgramu pred = okno.Hodnoty();
    okno.show();
    okno.CestaDefinice->setText(QStringLiteral("/jinam/"));
    okno.CestaZARNvym->setText(QStringLiteral("/tmp/zmena"));
    okno.PrepinacZaloha->setChecked(false);
    okno.PrepinacAUTO->setChecked(false);
    okno.delkaAuto->setText(QStringLiteral("30"));
    // Takes the next style and wraps from the last to the first. With a single style the index
    // stays as it was, and the other edits still carry the test.
    okno.cbxVclStyles->setCurrentIndex((okno.cbxVclStyles->currentIndex() + 1) % okno.cbxVclStyles->count());
    okno.ButtonStorno->click();
    EXPECT_FALSE(okno.isVisible());
    // Hiding the dialog is not enough. The same object is shown again later, so its edits have to
    // return to the old values too.
    EXPECT_EQ(okno.Hodnoty(), pred);
    EXPECT_EQ(okno.CestaDefinice->text(), QStringLiteral("/srv/sdilene/"));
    EXPECT_EQ(NastaveniProgramu(), pred);
    const auto store = OtevriNastaveni(RegistrNastaveni());
    EXPECT_EQ(store->readString("PRG", "CestaDefinice"), QStringLiteral("/srv/sdilene/"));
    // Neither loading the defaults nor Cancel may write them: a key that was absent stays absent.
    EXPECT_FALSE(store->valueExists("PRG", "delkaAUTO"));
}

TEST_F(NastavPRGTest, FoldersAreFullPathsWithATrailingSlash)
{
    TNastavPRG okno;
    okno.show();
    // A folder typed without its trailing slash gets one on OK.
    okno.CestaZarnPRINT->setText(QStringLiteral("/opt/zarn/print"));
    // Blanks around the path are dropped before the slash is added, so " /srv/sdilene " becomes
    // "/srv/sdilene/".
    okno.CestaDefinice->setText(QStringLiteral(" /srv/sdilene "));
    okno.CestaZARNvym->setText(QStringLiteral("/home/geodet/vymena/"));
    okno.ButtonOK->click();
    EXPECT_EQ(okno.result(), QDialog::Accepted);
    EXPECT_EQ(okno.CestaZarnPRINT->text(), QStringLiteral("/opt/zarn/print/"));
    EXPECT_EQ(okno.CestaDefinice->text(), QStringLiteral("/srv/sdilene/"));
    EXPECT_EQ(NastaveniProgramu().CestaZarnPRINT, QStringLiteral("/opt/zarn/print/"));
    EXPECT_EQ(SlozkaDefinic(), QStringLiteral("/srv/sdilene/"));

    // A relative folder would depend on where the program runs: OK refuses it.
    okno.show();
    // A path with a drive letter does not start with a slash, so here it counts as relative.
    okno.CestaZarnPRINT->setText(QStringLiteral("c:\\Zarn\\ZarnPRINT\\"));
    {
        // Answers the expected message with OK and records it. The block ends its life before the
        // test goes on to Cancel.
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        okno.ButtonOK->click();
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
        EXPECT_TRUE(odpovedi.asked()[0].text.contains(QStringLiteral("c:\\Zarn\\ZarnPRINT\\")));
    }
    // A refused OK leaves the dialog open for correction and the settings in force untouched;
    // Cancel then returns to the last accepted folder, not to the one from the start.
    EXPECT_TRUE(okno.isVisible());
    EXPECT_EQ(NastaveniProgramu().CestaZarnPRINT, QStringLiteral("/opt/zarn/print/"));
    okno.ButtonStorno->click();
    EXPECT_EQ(okno.CestaZarnPRINT->text(), QStringLiteral("/opt/zarn/print/"));

    // The chooser starts at the edit's folder and gives the chosen one with its slash.
    QStringList zacatky;
    // Stands in for the folder chooser and notes where each call starts. The first call picks a
    // folder, without a slash; later ones return an empty string, which means that the user
    // cancelled.
    TNastavPRG::NastavVyberSlozky([&](const QString& Zacatek) {
        zacatky.append(Zacatek);
        return zacatky.size() == 1 ? QStringLiteral("/media/data/zarn") : QString();
    });
    okno.ButtonZarnPRINT->click();
    EXPECT_EQ(okno.CestaZarnPRINT->text(), QStringLiteral("/media/data/zarn/"));
    // Cancelling the chooser changes nothing; an empty exchange folder starts in the private one.
    okno.CestaZARNvym->clear();
    okno.ButtonZARNvym->click();
    EXPECT_EQ(zacatky, QStringList({"/opt/zarn/print/", platform::privateFolder()}));
    EXPECT_TRUE(okno.CestaZARNvym->text().isEmpty());
}

TEST_F(NastavPRGTest, TheTemporaryFolderButtonPointsAtThePrivateFolder)
{
    TNastavPRG okno;
    okno.show();
    okno.CestaZARNvym->setText(QStringLiteral("/home/geodet/vymena/"));
    okno.ButtonDleWindows->click();
    okno.ButtonOK->click();
    // The button empties the edit instead of writing the private folder's path into it, so the
    // setting keeps meaning "private folder" wherever that lies.
    EXPECT_TRUE(NastaveniProgramu().CestaZARNvym.isEmpty());
    EXPECT_EQ(CestaZarnVymeny(), platform::privateFile(QStringLiteral("ZARNKATI.TMP")));
    // The file name is part of the prefix, so only a file lying directly in the shared temporary
    // folder fails; a private folder somewhere below it would pass.
    EXPECT_FALSE(CestaZarnVymeny().startsWith(QDir::tempPath() + QStringLiteral("/ZARNKATI")));
}

TEST_F(NastavPRGTest, EverySettingGoesThroughASettingsFile)
{
    const QString soubor = slozka.filePath(QStringLiteral("export.kvn"));
    {
        TNastavPRG okno;
        // The folders, both switches and the period all differ from their defaults, so a field
        // lost on the way through the file would show up as its default.
        TNastaveniProgramu n;
        n.CestaZarnPRINT = QStringLiteral("/opt/print/");
        n.CestaDefinice = QStringLiteral("/srv/sdilene/");
        n.CestaZARNvym = QStringLiteral("/home/u/vymena/");
        n.PrepinacZaloha = false;
        n.PrepinacAUTO = false;
        n.DelkaAUTO = 15;
        n.Vzhled = okno.cbxVclStyles->itemText(okno.cbxVclStyles->count() - 1);
        okno.NastavHodnoty(n);
        // OK is not pressed on this dialog, so the file is what has to carry the values to the
        // second one.
        okno.UlozINI(soubor);
    }
    TNastavPRG druhe;
    druhe.CtiINI(soubor);
    EXPECT_EQ(druhe.CestaZarnPRINT->text(), QStringLiteral("/opt/print/"));
    EXPECT_EQ(druhe.CestaDefinice->text(), QStringLiteral("/srv/sdilene/"));
    EXPECT_EQ(druhe.CestaZARNvym->text(), QStringLiteral("/home/u/vymena/"));
    EXPECT_FALSE(druhe.PrepinacZaloha->isChecked());
    EXPECT_FALSE(druhe.PrepinacAUTO->isChecked());
    EXPECT_EQ(druhe.delkaAuto->text(), QStringLiteral("15"));
    EXPECT_EQ(druhe.cbxVclStyles->currentIndex(), druhe.cbxVclStyles->count() - 1);
    // Reading puts them in force; the style waits for the next start.
    EXPECT_EQ(NastaveniProgramu(), druhe.Hodnoty());
    EXPECT_EQ(QApplication::style()->name(), vzhled);
}

TEST_F(NastavPRGTest, TheStoredStyleAppliesAtStartAndAnUnknownOneGivesTheDefault)
{
    const QStringList styly = QStyleFactory::keys();
    QString jiny;
    // Keeps the last style that differs from the current one. The comparison ignores case, since a
    // key and a style's own name may differ in it.
    for (const QString& s : styly)
        if (s.compare(vzhled, Qt::CaseInsensitive) != 0) jiny = s;
    if (jiny.isEmpty()) GTEST_SKIP() << "only one style on this machine";

    // Stored in capitals to show that the lookup ignores case, while the combo box still shows the
    // style factory's own spelling.
    ZapisPRG(QStringLiteral("Vzhled2"), jiny.toUpper());
    {
        TNastavPRG okno;
        EXPECT_EQ(okno.cbxVclStyles->currentText(), jiny);
        EXPECT_EQ(QApplication::style()->name().toLower(), jiny.toLower());
    }
    // The second half expects the starting style, so the one applied above has to go before
    // another dialog is made.
    QApplication::setStyle(vzhled);

    ZapisPRG(QStringLiteral("Vzhled2"), QStringLiteral("Neznámý vzhled"));
    TNastavPRG okno;
    EXPECT_EQ(okno.cbxVclStyles->currentText().toLower(), vzhled.toLower());
    EXPECT_EQ(QApplication::style()->name(), vzhled);
    // The unknown name is replaced in the settings in force as well, not just in the combo box.
    EXPECT_EQ(NastaveniProgramu().Vzhled.toLower(), vzhled.toLower());
}

TEST_F(NastavPRGTest, TheMainWindowsCommandShowsTheDialog)
{
    TMainForm hlavni;
    QAction* prg = hlavni.ActionListKVZ.PRG;
    EXPECT_EQ(prg->text(), QStringLiteral("&Základní..."));
    EXPECT_EQ(prg->statusTip(), QStringLiteral("Nastavení cest k pomocným programům, datům"));
    // The command stays disabled until a dialog is attached, as there is nothing it could show
    // before that.
    EXPECT_FALSE(prg->isEnabled());
    EXPECT_TRUE(hlavni.MenuVstData(TMenuVstData::Nastaveni)->actions().contains(prg));

    TNastavPRG okno;
    hlavni.PripojNastavPRG(okno);
    EXPECT_TRUE(prg->isEnabled());
    int zobrazeno = 0;
    // Replaces the modal run, which would otherwise wait for a user. It presses OK itself and
    // returns the result, so trigger() comes back at once.
    TNastavPRG::NastavSpusteni([&](TNastavPRG& Dialog) {
        ++zobrazeno;
        Dialog.show();
        Dialog.ButtonOK->click();
        return Dialog.result();
    });
    prg->trigger();
    EXPECT_EQ(zobrazeno, 1);
}
