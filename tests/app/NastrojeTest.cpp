// The main window's tools and help commands: the shared tools and help menus on all five bars,
// the help pages they open, the maker's page, the update check on demand, the about box and the
// remote-support program named in "vzdalena_podpora.ini".

#include "app/About.h"
#include "app/Formulare.h"
#include "app/fAktualizace.h"
#include "app/fKvz.h"
#include "app/fPlanimetr.h"
#include "app/fPruvod.h"
#include "document/KontrolaVerze.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/Napoveda.h"
#include "platform/SettingsStore.h"
#include "results/ui/fVytRaz.h"
#include "results/ui/fZPMZ.h"
#include "results/ui/fZadost11.h"

#include "TestNastaveni.h"
#include "TestOkna.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

using platform::MessageButton;

namespace {

// The menu of that title on the bar; nullptr when the bar has none.
QMenu* MenuBaru(const QMenuBar* Bar, const QString& Titulek)
{
    // Titles are compared with their ampersands, so callers pass "Nástro&je". A plain command of
    // that title has no submenu and also gives nullptr.
    for (QAction* A : Bar->actions())
        if (A->text() == Titulek) return A->menu();
    return nullptr;
}

// After SetUp no host is stored; a test that needs the maker's address calls this first.
void ZapisHostWebu(const QString& Host)
{
    // The store object ends with this function, and the flush below makes the host visible to
    // whoever opens the settings next.
    const auto Store = OtevriNastaveni(RegistrNastaveni());
    Store->writeString(QLatin1String(SekceAktualizace), QLatin1String(KlicHostWeb), Host);
    Store->flush();
}

class Nastroje : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        // The settings are emptied before the forms are made, so a form that reads them during its
        // construction gets the defaults.
        VymazNastaveni();
        Formulare.Vytvor(PoradiFormularu());
        // The tests reach the commands through this global pointer. A fatal failure in SetUp keeps
        // the test body from running with a null one.
        ASSERT_NE(MainForm, nullptr);
        // The help folder is set for the whole process, so the previous one is kept and put back
        // in TearDown.
        PuvodniNapoveda = platform::SlozkaNapovedy();
        platform::NastavSlozkuNapovedy(QStringLiteral(KVZ_PROGRAM_DIR "/help/"));
    }
    // This runs while the forms still exist; they go afterwards, when the fixture object itself is
    // destroyed.
    void TearDown() override
    {
        platform::NastavSlozkuNapovedy(PuvodniNapoveda);
        VymazNastaveni();
        InicializujSdilene();
    }

    platform::RecordingLauncher Launcher; // nothing reaches the desktop
    // Declared after the launcher, so it is built later and destroyed earlier: the forms never
    // outlive the object that catches their launches.
    TFormulareAplikace Formulare;
    QString PuvodniNapoveda;
};

// Order matters twice. The planimeter has to stay last, because the request's list is made by
// dropping the last entry, and the guide and planimeter are looked up later at positions 8 and 9,
// with the separator at position 4 counted.
const QStringList NastrojeSPlanimetrem = {
    "&ZARNw...",   "ISKN...",       "Písemný operát ISKN...", "Nahlížení do KN...",
    "—",           "&Seznam KÚ...", "&Mezní odchylky...",     "&Informační okno (zap/vyp)",
    "Průvodce...", "Planimetr..."};
// The same list is expected on all five bars, so a new help command needs just this one change
// here.
const QStringList NapovedaMenu = {"&Témata nápovědy",       "Popis změn a nových funkcí",
                                  "Aktuální stav programů", "&Kontakt na podporu",
                                  "&Vzdálená podpora",      "—",
                                  "Zjistit poslední verzi", "&O programu..."};

} // namespace

// ---------------------------------------------------------------- menus

TEST_F(Nastroje, EveryBarCarriesTheToolsAndHelpMenusTheRequestsWithoutThePlanimeter)
{
    // The paper forms make their bars when they are first shown.
    for (QAction* Spust : {MainForm->ActionListKVZ.SpustZPMZ, MainForm->ActionListKVZ.SpustZadost,
                           MainForm->ActionListKVZ.SpustVytRaz}) {
        // Triggering a disabled action does nothing, so a disabled command would otherwise surface
        // only later, as a form that was not made.
        ASSERT_TRUE(Spust->isEnabled());
        Spust->trigger();
        Vyrid();
    }
    // These pointers are filled when the commands make their forms; the bars are checked only
    // after all three exist.
    ASSERT_NE(ZPMZ, nullptr);
    ASSERT_NE(Zadost11, nullptr);
    ASSERT_NE(VytRaz, nullptr);

    QStringList BezPlanimetru = NastrojeSPlanimetrem;
    BezPlanimetru.removeLast();
    const struct
    {
        TBary Bar;
        const char* Jmeno;
        QStringList Nastroje;
        // Tells whether the bar's settings menu has to offer the text memory. In the table the
        // results bar is the one without this check.
        bool PametTextuVNastaveni;
    } Pripady[] = {
        {TBary::VstData, "input data", NastrojeSPlanimetrem, true},
        {TBary::Vysl, "results", NastrojeSPlanimetrem, false},
        {TBary::ZPMZ, "ZPMZ", NastrojeSPlanimetrem, true},
        {TBary::Zad, "request", BezPlanimetru, true},
        {TBary::Vyt, "stake-out", NastrojeSPlanimetrem, true},
    };
    for (const auto& P : Pripady) {
        // Puts the bar's name into every failure message of the row, since the checks below are
        // the same for each bar.
        SCOPED_TRACE(P.Jmeno);
        const QMenuBar* Bar = MainForm->ActionMainMenuBar(P.Bar);
        QStringList Titulky;
        for (const QAction* A : Bar->actions())
            Titulky << A->text();
        // Guards the next line: with fewer than two titles the start position size - 2 would be
        // negative.
        ASSERT_GE(Titulky.size(), 2);
        // Only the last two titles are compared, because the menus before them differ from bar to
        // bar.
        EXPECT_EQ(Titulky.mid(Titulky.size() - 2), QStringList({"Nástro&je", "Nápo&věda"}));
        const QMenu* Nastroje = MenuBaru(Bar, QStringLiteral("Nástro&je"));
        const QMenu* Napoveda = MenuBaru(Bar, QStringLiteral("Nápo&věda"));
        // The lists below read through these pointers, so a menu not found has to end the test
        // here.
        ASSERT_NE(Nastroje, nullptr);
        ASSERT_NE(Napoveda, nullptr);
        EXPECT_EQ(Texty(Nastroje), P.Nastroje);
        EXPECT_EQ(Texty(Napoveda), NapovedaMenu);
        // Every window menu steps to the next window.
        if (P.Bar != TBary::Vysl) {
            const QMenu* Okno = MenuBaru(Bar, QStringLiteral("&Okno"));
            ASSERT_NE(Okno, nullptr);
            EXPECT_TRUE(Texty(Okno).contains(QStringLiteral("&Další")))
                << Texty(Okno).join('|').toStdString();
        }
        if (P.PametTextuVNastaveni) {
            const QMenu* Nastaveni = MenuBaru(Bar, QStringLiteral("&Nastavení"));
            ASSERT_NE(Nastaveni, nullptr);
            EXPECT_TRUE(Texty(Nastaveni).contains(QStringLiteral("Pamět te&xtů...")))
                << Texty(Nastaveni).join('|').toStdString();
        }
    }
    // The guide and the planimeter are their windows' own commands.
    const QList<QAction*> Polozky = MainForm->MenuVstData(TMenuVstData::Nastroje)->actions();
    // Compared by pointer: the menu holds the very action owned by the guide's window, not a copy
    // with the same text. value() gives nullptr for a short list, so a lost entry fails the check
    // without reading past the end.
    EXPECT_EQ(Polozky.value(8), Pruvod->SpustPruvodce);
    EXPECT_EQ(Polozky.value(9), Planimetr->Planimetruj);
    // The shortcut belongs to the shared action, so it is checked once and not for each bar.
    EXPECT_EQ(Planimetr->Planimetruj->shortcut(), QKeySequence(QStringLiteral("Shift+F5")));
}

// A paper form freed and made again (as the settings import does with the ZPMZ window) puts its
// own menus back before the shared ones, which stay on its bar once.
TEST_F(Nastroje, AFormMadeAgainKeepsTheSharedMenusOnceAtTheEnd)
{
    MainForm->ActionListKVZ.SpustZPMZ->trigger();
    Vyrid();
    ASSERT_NE(ZPMZ, nullptr);
    // Freeing the form also clears the global pointer, as the next line requires; a stale pointer
    // would make the command use a dead window.
    delete ZPMZ;
    ASSERT_EQ(ZPMZ, nullptr);
    MainForm->ActionListKVZ.SpustZPMZ->trigger();
    Vyrid();
    ASSERT_NE(ZPMZ, nullptr);
    QStringList Titulky;
    for (const QAction* A : MainForm->ActionMainMenuBar(TBary::ZPMZ)->actions())
        Titulky << A->text();
    // The whole list is compared, so it catches both a shared menu left twice and a wrong order,
    // such as "&Soubor" placed after "Nápo&věda" when the form's own menus are simply appended
    // again.
    EXPECT_EQ(Titulky, QStringList({"&Soubor", "&Nastavení", "&Okno", "Nástro&je", "Nápo&věda"}));
}

TEST_F(Nastroje, CommandsCarryTheirHints)
{
    const TActionListKVZ& L = MainForm->ActionListKVZ;
    const struct
    {
        QAction* Akce;
        const char* Napoveda;
    } Pripady[] = {
        {L.SpustZARN, "Přepnout do programu ZARNw"},
        {L.NapKontakt, "Kontakt na technickou podporu"},
        {L.NapAbout, "Informace o verzi programu"},
    };
    for (const auto& P : Pripady) {
        SCOPED_TRACE(P.Akce->objectName().toStdString());
        EXPECT_EQ(P.Akce->statusTip(), QString::fromUtf8(P.Napoveda));
        // Qt derives a tooltip from the action's text when none is set, so this holds only if the
        // hint was given as the tooltip as well.
        EXPECT_EQ(P.Akce->toolTip(), QString::fromUtf8(P.Napoveda));
    }
}

// ---------------------------------------------------------------- help

TEST_F(Nastroje, HelpCommandsOpenTheirPages)
{
    const TActionListKVZ& L = MainForm->ActionListKVZ;
    const struct
    {
        QAction* Akce;
        const char* Stranka;
    } Pripady[] = {
        {L.NapTemata, "index.html"},
        {L.NapPopis, "Historievvojeverz.html"},
        {L.NapKontakt, "360.html"},
    };
    for (const auto& P : Pripady) {
        SCOPED_TRACE(P.Stranka);
        // Forgets the page of the previous row, so that the count of one below belongs to this
        // command alone.
        Launcher.opened.clear();
        P.Akce->trigger();
        ASSERT_EQ(Launcher.opened.size(), 1);
        const QUrl Otevreno = Launcher.opened.first();
        ASSERT_TRUE(Otevreno.isLocalFile());
        // Canonical paths are compared, so a symbolic link or a doubled slash in either spelling
        // of the folder makes no difference.
        EXPECT_EQ(QFileInfo(Otevreno.toLocalFile()).canonicalFilePath(),
                  QFileInfo(QStringLiteral(KVZ_PROGRAM_DIR "/help/") + QLatin1String(P.Stranka))
                      .canonicalFilePath());
    }
}

// Every topic that the program opens has its page among the help pages built with the program,
// and the contents link to it.
TEST_F(Nastroje, EveryHelpTopicInUseHasItsPage)
{
    // The program's sources lie one level above the tests; the folders listed below are read from
    // there as plain text.
    const QString Koren = QStringLiteral(KVZ_TEST_SOURCE_DIR "/..");
    // Finds numbered topics where they are assigned: "TemaNapovedy = 380;" yields 380.
    const QRegularExpression Cislo(QStringLiteral(R"(\bTemaNapovedy\s*=\s*(\d+)\s*;)"));
    // Finds topics opened directly by name, where the literal stands in the call itself. A topic
    // passed through a variable matches neither pattern and so is not checked here.
    const QRegularExpression Nazev(
        QStringLiteral(R"re(ZobrazTemaNapovedy\(\s*QStringLiteral\("([^"]+)"\))re"));
    // A set, because several windows may share one topic and each page needs checking once.
    QSet<QString> Temata;
    for (const char* Slozka : {"app", "document", "results", "lookups", "RodoDuze", "platform"}) {
        QDirIterator Soubory(Koren + QLatin1Char('/') + QLatin1String(Slozka),
                             {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (Soubory.hasNext()) {
            QFile f(Soubory.next());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
            // Whole files are read at once, so a call broken over two lines is still found; \s
            // also matches line ends.
            const QString Text = QString::fromUtf8(f.readAll());
            for (const QRegularExpression* Vzor : {&Cislo, &Nazev})
                for (const QRegularExpressionMatch& M : Vzor->globalMatch(Text))
                    Temata.insert(M.captured(1));
        }
    }
    // The walk finds the topics of the windows and of the main window's commands.
    for (const char* Tema : {"10", "360", "380", "1200", "1400", "1500", "1900", "Historievvojeverz"})
        EXPECT_TRUE(Temata.contains(QLatin1String(Tema))) << Tema;

    QFile Obsah(QStringLiteral(KVZ_PROGRAM_DIR "/help/index.html"));
    ASSERT_TRUE(Obsah.open(QIODevice::ReadOnly));
    const QString Odkazy = QString::fromUtf8(Obsah.readAll());
    for (const QString& Tema : Temata) {
        SCOPED_TRACE(Tema.toStdString());
        // The page is looked up through the same function that the program offers for it, in the
        // help folder that SetUp chose.
        EXPECT_TRUE(QFileInfo(platform::StrankaNapovedy(Tema)).isFile());
        // The contents must hold the exact link, for topic 380 the text href="380.html".
        const bool Odkaz = Odkazy.contains(QStringLiteral("href=\"%1.html\"").arg(Tema));
        // The contents page itself needs no link from its own text.
        EXPECT_TRUE(Odkaz || Tema == QLatin1String("index"));
    }
}

TEST_F(Nastroje, CurrentStateOfProgramsOpensTheMakersPageOrTellsItsAddressIsNotSet)
{
    QAction* AktStav = MainForm->ActionListKVZ.NapAktStav;
    {
        // Each block has its own responder, so its list of messages starts empty. The first block
        // runs with no host stored.
        platform::ScriptedResponder Odpovedi;
        AktStav->trigger();
        ASSERT_EQ(Odpovedi.asked().size(), 1);
        EXPECT_EQ(Odpovedi.asked().first().caption, QStringLiteral("Informace"));
        EXPECT_EQ(Odpovedi.asked().first().text, QStringLiteral("Adresa stránek výrobce není nastavena."));
        EXPECT_TRUE(Launcher.opened.isEmpty());
    }
    // Written after the main window was made and still expected to take effect, so the command has
    // to read the host when it is triggered, not once at the start.
    ZapisHostWebu(QStringLiteral("www.vyrobce.example"));
    {
        platform::ScriptedResponder Odpovedi;
        AktStav->trigger();
        EXPECT_TRUE(Odpovedi.asked().isEmpty());
        // Only the host comes from the settings; the scheme and the path are fixed. The first
        // block opened nothing, so the list holds just this page.
        EXPECT_EQ(Launcher.opened,
                  QList<QUrl>({QUrl(QStringLiteral(
                      "https://www.vyrobce.example/rubrika/aktualni-problemy-v-programech/"))}));
    }
}

TEST_F(Nastroje, LatestVersionRunsTheCheckAsAskedForByTheUser)
{
    ASSERT_NE(Aktualizace, nullptr);
    // Without the maker's server the automatic check stays silent; this one tells.
    platform::ScriptedResponder Odpovedi;
    MainForm->ActionListKVZ.NapAktualizace->trigger();
    // Exactly one message: a user who asked for the check has to learn that it failed, and has to
    // be told once.
    ASSERT_EQ(Odpovedi.asked().size(), 1);
    EXPECT_EQ(Odpovedi.asked().first().caption, QStringLiteral("Informace"));
    EXPECT_EQ(Odpovedi.asked().first().text,
              QStringLiteral("Nepodařilo se načíst informace o poslední verzi."));
}

TEST_F(Nastroje, AboutShowsTheAboutBoxModally)
{
    ASSERT_NE(AboutBox, nullptr);
    QList<TAboutBox*> Spusteno;
    // Takes the place of the modal run and notes which box was to be shown, so the test does not
    // wait for a user.
    TAboutBox::NastavSpusteni([&](TAboutBox& Okno) {
        Spusteno << &Okno;
        return int(QDialog::Accepted);
    });
    MainForm->ActionListKVZ.NapAbout->trigger();
    // The hook refers to the local list Spusteno and TearDown does not clear it, so it has to be
    // removed before this test ends.
    TAboutBox::NastavSpusteni({});
    // One entry and the same pointer: the command runs the box that already exists, once, and does
    // not make another.
    EXPECT_EQ(Spusteno, QList<TAboutBox*>({AboutBox}));
}

// ---------------------------------------------------------------- remote support

TEST_F(Nastroje, RemoteSupportStartsTheProgramNamedInItsFileFromTheProgramFolder)
{
    const QString Odmitnuto =
        QStringLiteral("V souboru vzdalena_podpora.ini není platný název programu vzdálené "
                       "podpory: „%1“.\nUveďte jen název souboru programu, který leží ve "
                       "složce programu.");
    // Filled in two steps. Here %1 gets "%1Chybi.bin", which leaves a new %1 in the text; the loop
    // replaces that with the row's program folder, known only once its temporary folder exists.
    const QString Nespusten = QStringLiteral("Program vzdálené podpory %1 se nepodařilo spustit.");
    // A name is taken from the first line with its blanks and line ends removed, so
    // "Podpora.bin\r\n" gives "Podpora.bin". Any folder part, with either kind of slash, and ".."
    // are refused before anything starts. An absent or empty file falls back to ZarnCustomer.exe.
    const struct
    {
        const char* Jmeno;
        const char* Ini;     // nullptr: no file
        const char* Program; // the program asked for in the program folder; nullptr: none
        QString Zprava;      // the "Chyba" message, %1 the program folder; empty: none
        bool Uspech = true;
    } Pripady[] = {
        {"no file: the default program", nullptr, "ZarnCustomer.exe", {}},
        {"an empty file: the default program", "", "ZarnCustomer.exe", {}},
        {"another program on line 1", "Podpora.bin\r\ndruhý řádek\r\n", "Podpora.bin", {}},
        {"surrounding blanks", "  Podpora.bin \n", "Podpora.bin", {}},
        {"a name with a folder", "nastroje/Podpora.bin\n", nullptr, Odmitnuto.arg("nastroje/Podpora.bin")},
        {"a way out of the folder", "../Podpora.bin\n", nullptr, Odmitnuto.arg("../Podpora.bin")},
        {"an absolute path", "/bin/sh\n", nullptr, Odmitnuto.arg("/bin/sh")},
        {"a Windows folder", "nastroje\\Podpora.bin\n", nullptr, Odmitnuto.arg("nastroje\\Podpora.bin")},
        {"the parent folder", "..\n", nullptr, Odmitnuto.arg("..")},
        {"a missing program", "Chybi.bin\n", nullptr, Nespusten.arg("%1Chybi.bin")},
        {"a start that fails", "Podpora.bin\n", "Podpora.bin", Nespusten.arg("%1Podpora.bin"), false},
    };
    for (const auto& P : Pripady) {
        SCOPED_TRACE(P.Jmeno);
        // A new folder for each row, so no settings file from the row before is left in it.
        QTemporaryDir Slozka;
        ASSERT_TRUE(Slozka.isValid());
        const QString Program = Slozka.path() + QLatin1Char('/');
        ASSERT_TRUE(QDir().mkpath(Program + QStringLiteral("nastroje")));
        // The program in the subfolder really exists and can be run, so the row naming it shows
        // that the name is refused for its form and not because nothing is there.
        for (const char* Nazev : {"ZarnCustomer.exe", "Podpora.bin", "nastroje/Podpora.bin"}) {
            QFile f(Program + QLatin1String(Nazev));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            f.close();
            // The files get the right to be executed, so that a program is not turned down for the
            // lack of it.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // A null pointer means no file at all, while "" still writes an empty one; these are two
        // different rows.
        if (P.Ini) {
            const QString Ini = Program + QStringLiteral("vzdalena_podpora.ini");
            ASSERT_TRUE(testsupport::writeAll(Ini, QByteArray(P.Ini)));
        }
        // The command builds the program's path from this global folder, which has to end with a
        // slash.
        CestaProgramu = Program;
        Launcher.started.clear();
        Launcher.opened.clear();
        // With false the launcher still records the start but reports failure, so the last row
        // expects both a recorded start and an error message.
        Launcher.succeed = P.Uspech;
        platform::ScriptedResponder Odpovedi;
        MainForm->ActionListKVZ.NapPodpora->trigger();
        if (P.Program) {
            // A missing program such as Chybi.bin must not get this far: its row expects no start,
            // so the file is looked for before the launch.
            ASSERT_EQ(Launcher.started.size(), 1);
            EXPECT_EQ(Launcher.started.first().program, Program + QLatin1String(P.Program));
            EXPECT_TRUE(Launcher.started.first().arguments.isEmpty());
        } else {
            EXPECT_TRUE(Launcher.started.isEmpty());
        }
        // The program has to be started as a process, never handed to the desktop as a document to
        // open.
        EXPECT_TRUE(Launcher.opened.isEmpty());
        if (!P.Zprava.isEmpty()) {
            ASSERT_EQ(Odpovedi.asked().size(), 1);
            EXPECT_EQ(Odpovedi.asked().first().caption, QStringLiteral("Chyba"));
            EXPECT_EQ(Odpovedi.asked().first().icon, platform::MessageIcon::Error);
            // The refusal texts are already complete and have no %1 left; calling arg() on them
            // would only make Qt warn about a missing placeholder.
            EXPECT_EQ(Odpovedi.asked().first().text,
                      P.Zprava.contains(QLatin1String("%1")) ? P.Zprava.arg(Program) : P.Zprava);
        } else {
            EXPECT_TRUE(Odpovedi.asked().isEmpty());
        }
    }
    Launcher.succeed = true;
}
