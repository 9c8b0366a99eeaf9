// The request window: its controls and commands, the ".zad" file it writes and reads, what
// marks it modified, the defaults of new requests, the save-as proposal, the imports, the
// applicant from the list of verifiers, the parameter dialog, and the two pages printed into a
// PDF over the picture of the form.

#include "NezapisovatelnaSlozka.h"
#include "PopiskyOkna.h"
#include "TestSupport.h"
#include "ZadostZaznam.h"

#include "app/AutCBox.h"
#include "app/VolbaSouboru.h"
#include "document/GeneratorZarn.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/ui/VolbaKU.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/SeznamOsob.h"
#include "results/ui/TiskPDF.h"
#include "results/ui/fSezOver.h"
#include "results/ui/fZadPar.h"
#include "results/ui/fZadost11.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

using platform::MessageButton;

// The window changes state that outlives it: the stored settings, the current directory of the
// process and globals such as PosledniSoubor. The fixture resets settings and shared data on both
// sides of a test, so that the order of the tests does not matter, and gives each test its own
// temporary folder.
class ZadostOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without the folder there is nowhere to write. A fatal failure here makes GoogleTest skip
        // the body of the test.
        ASSERT_TRUE(Slozka.isValid());
        InicializujSdilene();
        CestaProgramu = QStringLiteral(KVZ_PROGRAM_DIR "/");
        VymazNastaveni();
        // Remembered before the body runs, because after loading a request the process stands in
        // the folder of its file.
        Puvodni = QDir::currentPath();
    }
    void TearDown() override
    {
        // Slozka is deleted with the fixture, after TearDown. The process has to leave the folder
        // first, or the next test would start in a directory that no longer exists.
        QDir::setCurrent(Puvodni);
        VymazNastaveni();
        InicializujSdilene();
    }
    // Runs before and after a test, and also inside the test of new requests, where each pass must
    // start without the defaults stored by another.
    static void VymazNastaveni()
    {
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
    }
    // Only builds a path, it creates no file. Jmeno is read as Latin-1, so a UTF-8 name with Czech
    // letters would come out garbled.
    QString Soubor(const char* Jmeno) const { return Slozka.filePath(QLatin1String(Jmeno)); }

    QTemporaryDir Slozka;
    QString Puvodni;
};

} // namespace

TEST_F(ZadostOkno, ShowsItsControlsAndCommands)
{
    TZadost11 Okno;
    EXPECT_EQ(Okno.windowTitle(), QStringLiteral("Žádost o potvrzení GP"));
    const QStringList p = Popisky(Okno);
    // Whole texts are compared, so a leading or trailing space or a missing "&" counts as a
    // difference. Labels are looked up one by one and the failing one is printed, so their order
    // in the window is free.
    for (const char* t : {"Katastrálnímu úřadu pro:",
                          "Katastrální pracoviště:",
                          " I. Údaje o geometrickém plánu",
                          "Číslo plánu",
                          "Katastrální území",
                          "Číslo řízení PM 2)",
                          "Číslo KÚ:",
                          " II. Údaje o žadateli (ověřovateli) ",
                          "příjmení",
                          "jméno",
                          "titul před",
                          "titul za",
                          "datum nar.",
                          "ulice",
                          "č.p./",
                          "č.e.",
                          "č.orient.",
                          "část obce/ měst.část:",
                          "obec",
                          "PSČ",
                          "číslo položky rejstříku AZI",
                          "kontaktní údaje žadatele 3)",
                          " III. Přílohy žádosti ",
                          "Geometrický plán a ZPMZ včetně jeho příloh",
                          " IV. Správní poplatek za přijetí žádosti bude uhrazen:  4)",
                          "převodem z účtu",
                          "úhradou v hotovosti",
                          "inkasem z účtu č.:",
                          "Přijetí žádosti osvobozeno podle",
                          " V. Převzetí potvrzeného geometrického plánu na el. adresu  5)",
                          "el. doručovací adresa",
                          "Zadní strana žádosti:",
                          "&Seznam ...",
                          "načíst z .ZPX...",
                          "&Výchozí",
                          "Vyčistit"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t;
    EXPECT_EQ(Okno.ButtonZPX->toolTip(), QStringLiteral("Načtení ze souboru *.zpx ..."));
    EXPECT_EQ(Okno.ButtonVychozi->toolTip(),
              QStringLiteral("Ulož vyplněné hodnoty jako výchozí pro nový soubor"));
    EXPECT_EQ(Okno.ButtonVycisti->toolTip(), QStringLiteral("Smazat všechny vyplněné údaje"));
    EXPECT_EQ(Okno.OverID->toolTip(),
              QStringLiteral(
                  "Údaj se nevyplňuje, má-li žadatel, příp. jeho zmocněnec zpřístupněnu datovou schránku."));
    // Fourteen regions put the last one at index 13. The count with both ends shows an entry
    // added, lost or shifted.
    EXPECT_EQ(Okno.KatKraj->count(), 14);
    EXPECT_EQ(Okno.KatKraj->itemText(0), QStringLiteral("hlavní město Prahu"));
    EXPECT_EQ(Okno.KatKraj->itemText(13), QStringLiteral("Vysočinu"));
    // A new request names no region until one is chosen.
    EXPECT_EQ(Okno.KatKraj->currentText(), QString());
    // The test does not show the window, so isVisible() would be false for a visible control too.
    // isVisibleTo() asks whether the control would appear once its window does.
    EXPECT_FALSE(Okno.Obec->isVisibleTo(&Okno));
    EXPECT_EQ(Okno.CisloKU->maxLength(), 6);
    EXPECT_TRUE(Okno.PrilGP->isChecked());
    // A new request has one of the pair checked. Which one is left open here, the rule is only
    // that they differ.
    EXPECT_NE(Okno.OverCP->isChecked(), Okno.OverCE->isChecked());

    struct Prikaz
    {
        QAction* Akce;
        const char* Titulek;
        QKeySequence Zkratka;
        bool Zapnuto;
    };
    // An empty {} stands for a command without a shortcut. The import from KVZ and the export to
    // DXF are in the menu but expected disabled; the other commands are available from the start.
    const Prikaz Prikazy[] = {
        {Okno.ZadostNovy, "&Nový", QKeySequence(Qt::CTRL | Qt::Key_N), true},
        {Okno.ZadostOtevri, "&Otevřít...", QKeySequence(Qt::CTRL | Qt::Key_O), true},
        {Okno.ZadostUloz, "&Uložit", QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {Okno.ZadostUlozJAko, "Uložit j&ako...", {}, true},
        {Okno.ZadostImportVstData, "&Import ze vstupních dat", {}, true},
        {Okno.ZadostImportKVZ, "Ze souboru &KVZ...", {}, false},
        {Okno.ZadostTisk, "&Tisk ...", QKeySequence(Qt::CTRL | Qt::Key_P), true},
        {Okno.ZadostNahled, "Ná&hled", QKeySequence(Qt::CTRL | Qt::Key_F9), true},
        {Okno.ZadostNastavTisk, "&Tiskárna ...", {}, true},
        {Okno.ZadostNastav, "&Parametry...", {}, true},
        {Okno.ZadostZarnPrint, "&ZarnPrint", {}, true},
        {Okno.ZadostZavriOkno, "Zavřít žádost", {}, true},
        {Okno.ZadostPdfTisk, "Tisk do PDF...", {}, true},
        {Okno.ZadostExportDXF, "E&xport do DXF...", {}, false},
    };
    for (const Prikaz& c : Prikazy) {
        // Fatal, because the next lines dereference the pointer.
        ASSERT_NE(c.Akce, nullptr) << c.Titulek;
        EXPECT_EQ(c.Akce->text(), QString::fromUtf8(c.Titulek));
        EXPECT_EQ(c.Akce->shortcut(), c.Zkratka) << c.Titulek;
        EXPECT_EQ(c.Akce->isEnabled(), c.Zapnuto) << c.Titulek;
    }
}

TEST_F(ZadostOkno, WritesTheGoldenFileAndReadsItBack)
{
    const QString Cesta = Soubor("vzor.zad");
    {
        // The writing window ends with this block, so the second one below can get the sample only
        // from the file.
        TZadost11 Okno;
        Okno.NastavObsah(VzorZadosti());
        // Filling the window from code counts as a change just as typing does. Saving takes the
        // mark away and remembers the path in PosledniSoubor, from which a later save-as proposal
        // may be made.
        EXPECT_TRUE(Okno.Modifikovano);
        ASSERT_TRUE(Okno.Uloz(Cesta));
        EXPECT_FALSE(Okno.Modifikovano);
        EXPECT_EQ(PosledniSoubor, Cesta);
    }
    // The whole contents are compared, so the order of the entries, the line ends and the encoding
    // are part of the format that must not change.
    EXPECT_EQ(testsupport::readAll(Cesta), VzorSouboruZadosti());

    TZadost11 Okno;
    platform::ScriptedResponder Odpovedi;
    Okno.Nacti(Cesta);
    // Reading a file of the current version has to be silent. The responder is given no answers
    // and serves only to show that nothing was asked.
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
    EXPECT_EQ(Okno.Obsah(), VzorZadosti());
    // Loading fills the same controls whose changes set the mark, so it has to be cleared after
    // they are filled.
    EXPECT_FALSE(Okno.Modifikovano);
    EXPECT_EQ(Okno.JmenoSouboru, Cesta);
    // The pair 0/0: "č.p./" unchecked, "č.e." checked.
    EXPECT_FALSE(Okno.OverCP->isChecked());
    EXPECT_TRUE(Okno.OverCE->isChecked());
    EXPECT_EQ(QDir::currentPath(), Slozka.path());
}

TEST_F(ZadostOkno, AFileOfAnotherVersionIsToldAndReadAllTheSame)
{
    const QString Cesta = Soubor("stara.zad");
    QByteArray Data = VzorSouboruZadosti();
    // Only the version differs from the sample, so the contents can be compared with the same
    // record as for a current file. Were the text not found, no message would come and the check
    // of the count below would stop the test.
    Data.replace("Verze=3", "Verze=2");
    ASSERT_TRUE(testsupport::writeAll(Cesta, Data));
    TZadost11 Okno;
    platform::ScriptedResponder Odpovedi;
    Okno.Nacti(Cesta);
    // Fatal, because the first entry is read right after it.
    ASSERT_EQ(Odpovedi.asked().size(), 1);
    EXPECT_EQ(Odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
    EXPECT_EQ(Odpovedi.asked()[0].text, QStringLiteral("Pokus o načtení neaktuální verze datového souboru!"));
    EXPECT_EQ(Odpovedi.asked()[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(Okno.Obsah(), VzorZadosti());
}

TEST_F(ZadostOkno, WhatMarksTheRequestModified)
{
    TZadost11 Okno;
    // Each entry changes one control, and the mark is cleared before each, so a control that does
    // not report its change is named. A setText() has to bring a text other than the present one,
    // as Qt signals no change for an equal text; toggle() differs from the present state whatever
    // that is.
    const std::pair<const char*, std::function<void()>> Zmeny[] = {
        {"CisloGP", [&] { Okno.CisloGP->setText(QStringLiteral("1")); }},
        {"OverTel", [&] { Okno.OverTel->setText(QStringLiteral("1")); }},
        {"OverID", [&] { Okno.OverID->setText(QStringLiteral("1")); }},
        {"PrilOsvobozPodle", [&] { Okno.PrilOsvobozPodle->setText(QStringLiteral("1")); }},
        {"MemoJine", [&] { Okno.MemoJine->setPlainText(QStringLiteral("1")); }},
        {"KatKraj", [&] { Okno.KatKraj->setEditText(QStringLiteral("1")); }},
        {"KatUrad", [&] { Okno.KatUrad->setEditText(QStringLiteral("1")); }},
        {"PrilGP", [&] { Okno.PrilGP->toggle(); }},
        {"PoplPrevodem", [&] { Okno.PoplPrevodem->toggle(); }},
        {"PoplHotove", [&] { Okno.PoplHotove->toggle(); }},
        {"PoplInkaso", [&] { Okno.PoplInkaso->toggle(); }},
        {"PrilOsvoboz", [&] { Okno.PrilOsvoboz->toggle(); }},
    };
    for (const auto& [Co, Zmena] : Zmeny) {
        Okno.Modifikovano = false;
        Zmena();
        EXPECT_TRUE(Okno.Modifikovano) << Co;
    }
    // Changing these controls alone must leave the mark clear. The pair is worked by click() and
    // not toggle(), since only click() also sends clicked(), as a user's mouse does.
    const std::pair<const char*, std::function<void()>> Nezmeny[] = {
        {"KatUz", [&] { Okno.KatUz->setEditText(QStringLiteral("2")); }},
        {"PoplCUctu", [&] { Okno.PoplCUctu->setEditText(QStringLiteral("2")); }},
        {"CisloKU", [&] { Okno.CisloKU->setText(QStringLiteral("2")); }},
        {"OverCP", [&] { Okno.OverCP->click(); }},
        {"OverCE", [&] { Okno.OverCE->click(); }},
    };
    for (const auto& [Co, Zmena] : Nezmeny) {
        Okno.Modifikovano = false;
        Zmena();
        EXPECT_FALSE(Okno.Modifikovano) << Co;
    }
    // Clicking one of the pair sets the other to its opposite.
    for (QCheckBox* v : {Okno.OverCP, Okno.OverCE, Okno.OverCE}) {
        // OverCE comes twice in a row so that it is both checked and unchecked by a click. If
        // OverCP and OverCE start as on/off, the three clicks give off/on, on/off and off/on.
        v->click();
        EXPECT_NE(Okno.OverCP->isChecked(), Okno.OverCE->isChecked());
    }
}

// "&Nový" empties the plain edits and the memo and reads the defaults; what has no stored default
// (combos, boxes, the area's number) stays as it was.
TEST_F(ZadostOkno, NewTakesTheStoredDefaultsOrKeepsWhatHasNone)
{
    // The first pass has no stored defaults, the second stores them through the button. Both then
    // fill the window with the sample before asking for a new request, so anything left over from
    // it is visible.
    for (const bool Ulozene : {false, true}) {
        SCOPED_TRACE(Ulozene);
        VymazNastaveni();
        TZadost11 Okno;
        TZadost Vychozi;
        if (Ulozene) {
            Vychozi.KatKraj = QStringLiteral("Zlínský kraj");
            Vychozi.OverPrijmeni = QStringLiteral("Veselý");
            Vychozi.PoplHotove = true;
            Vychozi.MemoJine = {QStringLiteral("výchozí")};
            Vychozi.CisloKU = QStringLiteral("777777");
            Okno.NastavObsah(Vychozi);
            // Answers the one question of the button. It ends with this block, before the
            // responder that expects no question is made.
            platform::ScriptedResponder Odpovedi({MessageButton::Yes});
            Okno.ButtonVychozi->click();
            ASSERT_EQ(Odpovedi.asked().size(), 1);
            EXPECT_EQ(
                Odpovedi.asked()[0].text,
                QStringLiteral("Opravdu uložit tyto údaje jako výchozí pro všechny nově vytvořené soubory?"));
            EXPECT_EQ(Odpovedi.asked()[0].caption, QStringLiteral("Dotaz"));
            // NastavObsah() has set the mark, and storing the values as defaults clears it again.
            EXPECT_FALSE(Okno.Modifikovano);
        }
        Okno.NastavObsah(VzorZadosti());
        // Clears the mark set by filling in the sample. Otherwise the command would first ask
        // whether to save the changes.
        Okno.Modifikovano = false;
        platform::ScriptedResponder Odpovedi;
        Okno.ZadostNovy->trigger();
        EXPECT_TRUE(Odpovedi.asked().isEmpty());
        const TZadost Z = Okno.Obsah();
        // With stored defaults the new request equals them in full, including the combos and
        // boxes. Without them it is the sample with its plain edits and memo emptied, so the
        // expected value is made by clearing just those fields.
        TZadost Ocekavana = Ulozene ? Vychozi : VzorZadosti();
        if (!Ulozene) {
            for (QString* t :
                 {&Ocekavana.CisloGP, &Ocekavana.CisloPM, &Ocekavana.OverPrijmeni, &Ocekavana.OverJmeno,
                  &Ocekavana.OverTitP, &Ocekavana.OverTitZa, &Ocekavana.OverDatNar, &Ocekavana.OverAdr,
                  &Ocekavana.OverCPCE, &Ocekavana.OverCO, &Ocekavana.OverObecCast, &Ocekavana.OverObec,
                  &Ocekavana.OverPSC, &Ocekavana.OverCislo, &Ocekavana.OverTel, &Ocekavana.OverID,
                  &Ocekavana.PrilOsvobozPodle})
                t->clear();
            Ocekavana.MemoJine.clear();
        }
        EXPECT_EQ(Z, Ocekavana);
        EXPECT_FALSE(Okno.Modifikovano);
        // Only the file's name is fixed, the folder before it is not part of the check.
        EXPECT_EQ(QFileInfo(Okno.JmenoSouboru).fileName(), QStringLiteral("NoName.zad"));
    }
}

TEST_F(ZadostOkno, DefaultsAndClearingAskFirst)
{
    TZadost11 Okno;
    Okno.NastavObsah(VzorZadosti());
    {
        // One refusal for each button. Neither may change the window.
        platform::ScriptedResponder Odpovedi({MessageButton::No, MessageButton::No});
        Okno.ButtonVychozi->click();
        Okno.ButtonVycisti->click();
        ASSERT_EQ(Odpovedi.asked().size(), 2);
        EXPECT_EQ(Odpovedi.asked()[1].text, QStringLiteral("Opravdu vymazat všechny údaje?"));
        EXPECT_EQ(Okno.Obsah(), VzorZadosti());
        // SetUp has erased the settings, so this section could come only from the refused button.
        EXPECT_FALSE(
            OtevriNastaveni(QLatin1String(KlicNastaveni))->sectionExists(QStringLiteral("Zadost15")));
    }
    platform::ScriptedResponder Odpovedi({MessageButton::Yes});
    Okno.ButtonVycisti->click();
    const TZadost Z = Okno.Obsah();
    // Starts from an empty request and adds only what clearing must leave alone. A text that
    // survives or a box that is reset therefore breaks the comparison.
    TZadost Ocekavana;
    // Boxes and the area's number stay; edits, combos and the memo are empty.
    Ocekavana.OverCP = false;
    // These are the states the sample gave to the boxes, not values set by the clearing.
    Ocekavana.PrilGP = Ocekavana.PoplInkaso = Ocekavana.PoplHotove = Ocekavana.PrilOsvoboz = true;
    Ocekavana.CisloKU = QStringLiteral("610372");
    EXPECT_EQ(Z, Ocekavana);
}

TEST_F(ZadostOkno, SaveAsProposesTheNameByItsRules)
{
    TSoubor Zakazka;
    // Nazev names the rule that should win, the next four fields are the sources NavrhJmena()
    // chooses from and Navrh is the expected proposal.
    struct Pripad
    {
        const char* Nazev;
        QString Zadost, Zakazka, Posledni, CisloGP, Navrh;
    };
    const QString d = Slozka.path() + QLatin1Char('/');
    // Each row removes the source that won before it. The request's own name comes first, unless
    // it is the default one in whatever letter case. The job's file name is cut at its first dot,
    // so "job.v2.kvz" gives "job.zad", while the dot in the folder "u.v" does not count. The last
    // saved file loses only its last extension: "x.y.vsl" gives "x.y.zad". The plan number "
    // 12-3/2024 " is trimmed and its "-" and "/" become "_". A blank number leaves the name to the
    // dialog.
    const Pripad Pripady[] = {
        {"own name", d + "a.zad", d + "job.v2.kvz", d + "x.vsl", "1-2/3", d + "a.zad"},
        {"job's name to its first dot", d + "NoName.zad", "/home/u.v/job.v2.kvz", d + "x.vsl", "1-2/3",
         "/home/u.v/job.zad"},
        {"last saved", d + "noname.ZAD", d + "NoName.kvz", d + "x.y.vsl", "1-2/3", d + "x.y.zad"},
        {"plan number", d + "NoName.zad", d + "NoName.kvz", "", " 12-3/2024 ", "12_3_2024"},
        {"dialog's name", d + "NoName.zad", d + "NoName.kvz", "", "  ", ""},
    };
    TZadost11 Okno;
    // NavrhJmena() takes no job as an argument, it gets it through this global.
    GlobSoubor = &Zakazka;
    for (const Pripad& p : Pripady) {
        Okno.JmenoSouboru = p.Zadost;
        // The job keeps its folder and its file's name apart, as opening it sets them.
        const QFileInfo Soubor(p.Zakazka);
        // The folder keeps its closing slash: "/home/u.v/job.v2.kvz" is split into "/home/u.v/"
        // and "job.v2.kvz". In this loop the local Soubor hides the fixture's method of that name.
        Zakazka.Dir = Soubor.path() + QLatin1Char('/');
        Zakazka.Jmeno = Soubor.fileName();
        PosledniSoubor = p.Posledni;
        Okno.CisloGP->setText(p.CisloGP);
        EXPECT_EQ(Okno.NavrhJmena(), p.Navrh) << p.Nazev;
    }
    // The job is a local object, so the global pointer must not be left on it when the test ends.
    GlobSoubor = nullptr;
}

TEST_F(ZadostOkno, SavingAskedForByTheQuestionCanFailOrBeCancelled)
{
    TZadost11 Okno;
    Okno.NastavObsah(VzorZadosti());
    const QString Cesta = Soubor("novy.zad");
    {
        SCOPED_TRACE("dialog cancelled");
        TSkriptovanaVolbaSouboru Volba({QString()});
        platform::ScriptedResponder Odpovedi({MessageButton::Yes});
        // The result tells the caller whether it may go on and drop the contents. The answer was
        // Yes, but nothing was saved, so it must be false and the mark must stay, or the changes
        // would be lost.
        EXPECT_FALSE(Okno.TestModifikace());
        ASSERT_EQ(Volba.Dotazy().size(), 1);
        EXPECT_EQ(Volba.Dotazy()[0].Titulek, QStringLiteral("Uložit jako"));
        EXPECT_EQ(Volba.Dotazy()[0].Filtry,
                  QStringList(QStringLiteral("Soubory Žádost o potvrzení GP (*.zad)")));
        EXPECT_EQ(Volba.Dotazy()[0].VychoziPripona, QStringLiteral("zad"));
        EXPECT_EQ(Odpovedi.asked()[0].text, QStringLiteral("Mám soubor žádosti NoName.zad uložit?"));
        EXPECT_TRUE(Okno.Modifikovano);
    }
    {
        SCOPED_TRACE("write fails");
        NezapisovatelnaSlozka Zakazano;
        TSkriptovanaVolbaSouboru Volba({Zakazano.jmeno()});
        // The first answer agrees to saving, the second closes the message about the failed write.
        platform::ScriptedResponder Odpovedi({MessageButton::Yes, MessageButton::Ok});
        EXPECT_FALSE(Okno.TestModifikace());
        ASSERT_EQ(Odpovedi.asked().size(), 2);
        EXPECT_TRUE(Odpovedi.asked()[1].text.startsWith(QStringLiteral("Soubor ")));
        EXPECT_TRUE(Okno.Modifikovano);
        // The chosen path is taken over only by a successful write. Otherwise the next save would
        // go to the unwritable file without opening the dialog.
        EXPECT_TRUE(Okno.MaVychoziJmeno());
        // The failed attempt must leave the file that is already there as it was.
        EXPECT_EQ(testsupport::readAll(Zakazano.jmeno()), Zakazano.obsah());
    }
    // The same window goes on after the two failures, so the file written now also proves that
    // they cost no data. This script stays in use to the end of the test.
    TSkriptovanaVolbaSouboru Volba({Cesta});
    platform::ScriptedResponder Odpovedi({MessageButton::Yes});
    EXPECT_TRUE(Okno.TestModifikace());
    EXPECT_EQ(Okno.JmenoSouboru, Cesta);
    EXPECT_FALSE(Okno.Modifikovano);
    EXPECT_EQ(testsupport::readAll(Cesta), VzorSouboruZadosti());
    // A named request is saved under its name without a dialog.
    Okno.OverTel->setText(QStringLiteral("+420 777 123 456"));
    Okno.ZadostUloz->trigger();
    // Still the single dialog of the first successful save.
    EXPECT_EQ(Volba.Dotazy().size(), 1);
    EXPECT_FALSE(Okno.Modifikovano);

    // Opening asks for the file, then whether to keep the changes.
    TZadost11 Druhe;
    Druhe.OverJmeno->setText(QStringLiteral("změna"));
    Volba.Pridej(Cesta);
    platform::ScriptedResponder Dalsi({MessageButton::No});
    // The answer No gives up the edit and lets the opening go on, so the contents read from the
    // file replace the changed name.
    Druhe.ZadostOtevri->trigger();
    EXPECT_EQ(Volba.Dotazy().last().Titulek, QStringLiteral("Otevření souboru s daty"));
    EXPECT_EQ(Druhe.Obsah(), VzorZadosti());
}

// The proceeding number after "PM-", the chooser on the first reserved record's area, the plan
// number of the proceeding.
TEST_F(ZadostOkno, ImportsFromAProceedingFile)
{
    // Keeps what the chooser was given, so the test can look at it after the import. The
    // replacement below writes here by reference.
    struct Vyber
    {
        int Pocet = 0;
        QString CisloKU, KatUz;
    } Volano;
    // Replaces the chooser of the cadastral area. It notes the state of the controls it gets,
    // writes a name into the area's combo and returns true as if the user had confirmed, so
    // "Zvolené" in the window proves that the choice was taken over.
    NastavVolbuKU({{},
                   [&Volano](TAutComboBox*, TAutComboBox*, TAutComboBox*, TAutComboBox* AKU, TAutComboBox*,
                             QLineEdit* AcKU, bool) {
                       ++Volano.Pocet;
                       Volano.CisloKU = AcKU->text();
                       Volano.KatUz = AKU->currentText();
                       AKU->setEditText(QStringLiteral("Zvolené"));
                       return true;
                   }});
    struct Pripad
    {
        const char* Nazev;
        QByteArray CisloRizeni;
        std::vector<TRezervovaneZPMZ> ZPMZ;
        const char* CisloPM;
        const char* CisloGP;
        const char* CisloKU;
        const char* KatUz;
    };
    // The number is what follows "PM-", trimmed: "xPM- 9/2023 " gives "9/2023". Without the mark
    // the result is the twenty characters after the first two. The plan number is joined only for
    // exactly one reserved record, 45 and the text "77" giving "45-77"; with none or two it is
    // emptied. The area comes from the first record, 600001 of the two, and without a record the
    // old area stays.
    const Pripad Pripady[] = {
        {"one reserved number", "PM-123/2024", {{610372, 45}}, "123/2024", "45-77", "610372", "Zvolené"},
        {"two numbers", "xPM- 9/2023 ", {{600001, 5}, {600002, 6}}, "9/2023", "", "600001", "Zvolené"},
        {"no reserved number", "PM-123/2024", {}, "123/2024", "", "999999", "Veveří"},
        {"no PM- mark", "AB12345678901234567890XYZ", {}, "12345678901234567890", "", "999999", "Veveří"},
    };
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.Nazev);
        const QString Cesta = Soubor("rizeni.zpx");
        // The text "77" is the second half of the expected "45-77"; the first half comes from the
        // reserved record.
        const generator::TTextyPM Texty = {"popis", "ID-1", p.CisloRizeni, "77", "beh"};
        ASSERT_TRUE(testsupport::writeAll(
            Cesta, generator::zpx("RPM001", Texty, "ZPX002", {}, p.ZPMZ, {}, {}).text("uzivatel").data));
        TZadost11 Okno;
        // Old values are put in beforehand, so that the cases can tell a field that was kept from
        // one that was emptied or replaced.
        Okno.KatUz->setEditText(QStringLiteral("Veveří"));
        Okno.CisloKU->setText(QStringLiteral("999999"));
        Okno.CisloGP->setText(QStringLiteral("staré"));
        Volano = {};
        TSkriptovanaVolbaSouboru Volba({Cesta});
        platform::ScriptedResponder Odpovedi;
        Okno.ButtonZPX->click();
        EXPECT_TRUE(Odpovedi.asked().isEmpty());
        ASSERT_EQ(Volba.Dotazy().size(), 1);
        EXPECT_EQ(Volba.Dotazy()[0].Titulek, QStringLiteral("Import čísla PM"));
        EXPECT_EQ(Okno.CisloPM->text(), QLatin1String(p.CisloPM));
        EXPECT_EQ(Okno.CisloGP->text(), QLatin1String(p.CisloGP));
        EXPECT_EQ(Okno.CisloKU->text(), QLatin1String(p.CisloKU));
        EXPECT_EQ(Okno.KatUz->currentText(), QString::fromUtf8(p.KatUz));
        // The chooser is opened once even for two reserved numbers, and not at all when there is
        // none.
        EXPECT_EQ(Volano.Pocet, p.ZPMZ.empty() ? 0 : 1);
        if (!p.ZPMZ.empty()) {
            // The old name of the area must be gone before the chooser opens, since it belongs to
            // the area the window held before the import.
            EXPECT_TRUE(Volano.KatUz.isEmpty());
        }
    }
    {
        SCOPED_TRACE("not a proceeding file");
        const QString Cesta = Soubor("cizi.zpx");
        ASSERT_TRUE(testsupport::writeAll(Cesta, "nic"));
        TZadost11 Okno;
        Okno.CisloGP->setText(QStringLiteral("staré"));
        TSkriptovanaVolbaSouboru Volba({Cesta});
        platform::ScriptedResponder Odpovedi;
        Okno.ImportZPX();
        // One message is shown and the old plan number survives, so the fields may be cleared only
        // after the file has been recognised.
        EXPECT_EQ(Odpovedi.asked().size(), 1);
        EXPECT_EQ(Okno.CisloGP->text(), QStringLiteral("staré"));
    }
    // The replacement refers to a local of this test and must not stay installed after it.
    NastavVolbuKU({});
}

// The applicant's fields from the current row of the verifiers' list; the house number's mark
// sets the pair and is cut off.
TEST_F(ZadostOkno, TakesTheApplicantFromTheListOfVerifiers)
{
    struct Pripad
    {
        const char* Dum;
        bool CP;
        const char* Cislo;
    };
    // The mark is found after the outer spaces are trimmed, and only the mark is cut off: " č.p.
    // 15 " becomes " 15", with the inner space kept. "č.e.7" becomes "7" and checks the other box.
    // "42" has no mark, so the number is taken whole and the pair stays as it was.
    const Pripad Pripady[] = {
        {" č.p. 15 ", true, " 15"},
        {"č.e.7", false, "7"},
        {"42", false, "42"},
    };
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.Dum);
        {
            const auto Seznam = TSeznamOsob::Aktualni(TSeznamOsob::TDruh::Overovatele);
            // The order of the texts is the order of the list's columns. The house number is in
            // the seventh, index 6, and goes through the cutting of its mark.
            const QStringList Radek = {"Novák",    "Jan",     "Ing.",     "Ph.D.", "1.2.1970", "Údolní",
                                       p.Dum,      "7a",      "Stránice", "Brno",  "602 00",   "1234/95",
                                       "+420 777", "abc123d", "Ano",      "Ne"};
            for (int c = 0; c < Radek.size(); ++c)
                Seznam->NastavBunku(3, c, Radek[c]);
        }
        TZadost11 Okno;
        // "č.e." is checked before, so that a mark-less number keeps the state.
        Okno.OverCE->click();
        // Takes the place of showing the dialog, which would wait for a user. Table row 2 shows
        // row 3 of the list filled above, as the list's rows are numbered one higher than the
        // table's.
        Okno.ZobrazSeznam = [](TSezOver& Seznam) {
            Seznam.Seznam->setCurrentCell(2, 0);
            return int(QDialog::Accepted);
        };
        Okno.ButtonSeznam->click();
        EXPECT_EQ(Okno.OverPrijmeni->text(), QStringLiteral("Novák"));
        EXPECT_EQ(Okno.OverTitZa->text(), QStringLiteral("Ph.D."));
        EXPECT_EQ(Okno.OverAdr->text(), QStringLiteral("Údolní"));
        EXPECT_EQ(Okno.OverCPCE->text(), QString::fromUtf8(p.Cislo));
        EXPECT_EQ(Okno.OverCP->isChecked(), p.CP);
        EXPECT_NE(Okno.OverCE->isChecked(), p.CP);
        EXPECT_EQ(Okno.OverCislo->text(), QStringLiteral("1234/95"));
        EXPECT_EQ(Okno.OverID->text(), QStringLiteral("abc123d"));

        // Storno takes nothing.
        Okno.OverPrijmeni->clear();
        // The surname was emptied first, so it would be filled again if a cancelled dialog still
        // handed over its row.
        Okno.ZobrazSeznam = [](TSezOver&) { return int(QDialog::Rejected); };
        Okno.ButtonSeznam->click();
        EXPECT_TRUE(Okno.OverPrijmeni->text().isEmpty());
    }
}

TEST_F(ZadostOkno, TheParametersStartAtTheirDefaultsAndAreKeptWhenHidden)
{
    {
        TZadPar d;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Žádost o potvrzení GP - parametry"));
        // The dialog registers itself in the global while it lives; the check after this block
        // shows that it also takes itself out.
        EXPECT_EQ(ZadPar, &d);
        const QStringList p = Popisky(d);
        for (const char* t : {" Okraje 1.strana ", " Okraje 2.strana ", "&Horní [mm]:", "&Levý [mm]:",
                              "H&orní [mm]:", "L&evý [mm]:", "&Tloušťka čar [mm]: ", "Velikost &písma [mm]: ",
                              "&Vykreslovat formulář", "&KÚ a číslo GP tlustě", "Če&rnobílý formulář",
                              " Druh písma ", "&Formulář...", "&Data...", "&OK", "Storno"})
            EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t;
        // The settings were erased in SetUp, so these are the built-in defaults. The sizes are
        // kept as the texts of their edits, not as numbers.
        const TParametryZadosti P = d.Parametry();
        EXPECT_EQ(P.OkrajHorni1, QStringLiteral("7.1"));
        EXPECT_EQ(P.OkrajLevy1, QStringLiteral("9.4"));
        EXPECT_EQ(P.OkrajHorni2, QStringLiteral("15.5"));
        EXPECT_EQ(P.OkrajLevy2, QStringLiteral("9.6"));
        EXPECT_EQ(P.SirNorm, QStringLiteral("0.3"));
        EXPECT_EQ(P.VelPisma, QStringLiteral("3"));
        EXPECT_TRUE(P.VykrForm);
        EXPECT_TRUE(P.KUGPTluste);
        EXPECT_FALSE(P.CBForm);
        // family() returns the name that was asked for, not the font the system found for it, so
        // the check holds on a machine without these fonts.
        EXPECT_EQ(P.FontForm.Font.family(), QStringLiteral("Arial"));
        EXPECT_EQ(P.FontUdaje.Font.family(), QStringLiteral("Times New Roman"));
        EXPECT_TRUE(P.FontUdaje.Font.italic());
        EXPECT_FALSE(d.ButtonForm->isEnabled());
        EXPECT_EQ(d.OkrajHorni1->maxLength(), 10);
        EXPECT_EQ(d.OkrajHorni2->maxLength(), 10);

        // Stands in for the font dialog. It changes only the family of the font it is given, so
        // the other properties pass through.
        d.VyberPisma = [](const QFont& f, QWidget*) {
            QFont Jiny = f;
            Jiny.setFamily(QStringLiteral("Liberation Mono"));
            return std::optional<QFont>(Jiny);
        };
        // The values are stored when the dialog hides. A dialog that was never shown would have
        // nothing to hide, and reject() would then store nothing.
        d.show();
        d.OkrajHorni1->setText(QStringLiteral("8"));
        d.OkrajLevy2->setText(QStringLiteral("11.5"));
        d.CBForm->setChecked(true);
        d.ButtonData->click();
        // Closing by reject() stores the values too, so cancelling does not bring the old ones
        // back.
        d.reject();
        const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        const QString S = QStringLiteral("ZadPar21");
        EXPECT_EQ(Store->readString(S, QStringLiteral("OkrajHorni1x")), QStringLiteral("8"));
        // This edit was not touched, and its default is written along with the changed values.
        EXPECT_EQ(Store->readString(S, QStringLiteral("OkrajLevy1x")), QStringLiteral("9.4"));
        EXPECT_EQ(Store->readString(S, QStringLiteral("OkrajLevy2")), QStringLiteral("11.5"));
        EXPECT_EQ(Store->readString(S, QStringLiteral("CBForm")), QStringLiteral("1"));
        EXPECT_EQ(Store->readString(S, QStringLiteral("FUdajeName")), QStringLiteral("Liberation Mono"));
    }
    EXPECT_EQ(ZadPar, nullptr);
    // The first dialog is gone, so the second can know the changed values only from the store.
    TZadPar d;
    EXPECT_EQ(d.Parametry().OkrajHorni1, QStringLiteral("8"));
    EXPECT_EQ(d.Parametry().OkrajLevy2, QStringLiteral("11.5"));
    EXPECT_TRUE(d.Parametry().CBForm);
    EXPECT_EQ(d.Parametry().FontUdaje.Font.family(), QStringLiteral("Liberation Mono"));
}

// Both pages in a PDF over the picture of the form: the title, the values in their fields.
TEST_F(ZadostOkno, PrintsTwoPagesIntoAPDFWithTheValuesInTheirFields)
{
    // The PDF is read back by the poppler tools, so without them there is nothing to compare.
    if (!testsupport::hasPoppler()) GTEST_SKIP() << "poppler-utils missing";
    // The window is not handed this dialog but reaches it through the global ZadPar, so it has to
    // live as long as the printing does.
    TZadPar Parametry;
    TZadost11 Okno;
    Okno.NastavObsah(VzorZadosti());
    const QString Pdf = Soubor("zadost.pdf");
    TSkriptovanaVolbaSouboru Volba({Pdf});
    platform::RecordingLauncher Prohlizec;
    platform::ScriptedResponder Odpovedi;
    Okno.ZadostPdfTisk->trigger();
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
    const QString Info = testsupport::poppler(QStringLiteral("pdfinfo"), {Pdf});
    EXPECT_EQ(testsupport::pdfInfoValue(Info, QStringLiteral("Pages")), QStringLiteral("2"));
    // The title joins the area's number, the word "Zadost" and the plan's number 123 padded to
    // five digits.
    EXPECT_EQ(testsupport::pdfInfoValue(Info, QStringLiteral("Title")),
              QStringLiteral("610372_Zadost_00123"));

    // Each value lies inside its field of the form's picture (paper 0.1 mm as PDF points).
    const double Bod = 72.0 / 254.0;
    struct Pole
    {
        const char* Slovo;
        int Strana;
        QRect Misto; // paper, 0.1 mm
    };
    // Pages count from 0 here. The values are looked up word by word, so the postcode is
    // represented by its first part "602".
    const Pole Policka[] = {
        {"Novák", 0, QRect(QPoint(100, 1065), QPoint(880, 1175))},
        {"Veveří", 0, QRect(QPoint(1316, 775), QPoint(2000, 890))},
        {"123-45/2024", 0, QRect(QPoint(100, 775), QPoint(1316, 890))},
        {"abc123d", 0, QRect(QPoint(100, 2350), QPoint(942, 2455))},
        {"123456789/0100", 0, QRect(QPoint(560, 2000), QPoint(1180, 2070))},
        {"602", 0, QRect(QPoint(1000, 1285), QPoint(1200, 1395))},
        {"Děkuji.", 1, QRect(QPoint(150, 1630), QPoint(2000, 1760))},
    };
    const QList<testsupport::PdfWord> Slova = testsupport::pdfWords(Pdf);
    for (const Pole& p : Policka) {
        // A point is 1/72 inch and an inch has 254 tenths of a millimetre, so the corner 100, 1065
        // becomes about 28.3, 301.9 points. A QRect made from two corners gives the same corners
        // back by right() and bottom().
        const QRectF Box(QPointF(p.Misto.left() * Bod, p.Misto.top() * Bod),
                         QPointF(p.Misto.right() * Bod, p.Misto.bottom() * Bod));
        bool Nalezeno = false;
        for (const testsupport::PdfWord& w : Slova)
            if (w.text == QString::fromUtf8(p.Slovo) && w.page == p.Strana) {
                Nalezeno = true;
                // Each occurrence of the word on that page has to lie in the field, and the flag
                // makes sure there was at least one.
                EXPECT_TRUE(Box.contains(w.box)) << p.Slovo;
            }
        EXPECT_TRUE(Nalezeno) << p.Slovo;
    }
    // Every word lies on the paper.
    for (const testsupport::PdfWord& w : Slova)
        EXPECT_TRUE(QRectF(0, 0, 2100 * Bod, 2970 * Bod).contains(w.box)) << w.text.toStdString();
    const QString Text = testsupport::poppler(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    for (const char* t : {"Jihomoravský kraj", "Brno-město", "Žádám o urychlené vyřízení."})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(t))) << t;

    // For pre-printed paper only the data, crosses and strike-outs: the heading band of group I
    // is drawn by the picture only, the cross of the attachment box in both.
    Parametry.VykrForm->setChecked(false);
    const QString Holy = Soubor("holy.pdf");
    Volba.Pridej(Holy);
    Okno.ZadostPdfTisk->trigger();
    const QString HolyText = testsupport::poppler(QStringLiteral("pdftotext"), {Holy, QStringLiteral("-")});
    EXPECT_TRUE(HolyText.contains(QStringLiteral("Novák")));
    // Counts the pixels in a rectangle of the paper that are darker than nearly white. The limit
    // of 240 also takes in pale shading, not only black lines.
    const auto Tmave = [](const QImage& Strana, const QRect& Misto) {
        // Paper 0.1 mm at 100 dots per inch.
        const double k = 100 / 254.0;
        int n = 0;
        for (int y = int(Misto.top() * k); y <= int(Misto.bottom() * k); ++y)
            for (int x = int(Misto.left() * k); x <= int(Misto.right() * k); ++x)
                if (qGray(Strana.pixel(x, y)) < 240) ++n;
        return n;
    };
    // At 100 dots per inch the band covers columns 472 to 748 and rows 285 to 301, 4709 pixels, of
    // which more than 100 must be dark. The cross has only 8 by 9, 72 pixels, hence its lower
    // limit of 10.
    const QRect Pas(QPoint(1200, 725), QPoint(1900, 765));
    const QRect Kriz(QPoint(216, 1854), QPoint(236, 1874));
    const QList<QImage> SFormularem = testsupport::pdfPages(Pdf, 100);
    const QList<QImage> BezFormulare = testsupport::pdfPages(Holy, 100);
    // Fatal, because both pages are indexed below.
    ASSERT_EQ(SFormularem.size(), 2);
    ASSERT_EQ(BezFormulare.size(), 2);
    EXPECT_GT(Tmave(SFormularem[0], Pas), 100);
    EXPECT_EQ(Tmave(BezFormulare[0], Pas), 0);
    EXPECT_GT(Tmave(SFormularem[0], Kriz), 10);
    EXPECT_GT(Tmave(BezFormulare[0], Kriz), 10);
    // The back page without the picture has nothing but its two lines.
    EXPECT_EQ(Tmave(BezFormulare[1], QRect(QPoint(0, 0), QPoint(2090, 1600))), 0);
}

// The print dialog's copies and collation: copies of the whole request, or of each page.
TEST_F(ZadostOkno, PrintsCopiesCollatedOrPageByPage)
{
    if (!testsupport::hasPoppler()) GTEST_SKIP() << "poppler-utils missing";
    TZadPar Parametry;
    // The picture of the form is not needed to tell the two pages apart, only their data are.
    Parametry.VykrForm->setChecked(false);
    TZadost11 Okno;
    Okno.NastavObsah(VzorZadosti());
    for (const bool Kompletovat : {true, false}) {
        SCOPED_TRACE(Kompletovat);
        const QString Pdf = Soubor(Kompletovat ? "k.pdf" : "n.pdf");
        // Stands in for the print dialog and sets what a user would choose there: a PDF file, two
        // copies and the collation. Returning true lets the print go on.
        Okno.DialogTisku = [&](QPrinter& P) {
            P.setOutputFormat(QPrinter::PdfFormat);
            P.setOutputFileName(Pdf);
            P.setCopyCount(2);
            P.setCollateCopies(Kompletovat);
            return true;
        };
        Okno.ZadostTisk->trigger();
        const QString Info = testsupport::poppler(QStringLiteral("pdfinfo"), {Pdf});
        // Two pages in two copies make four real pages in the file, so the copies are written out
        // and not left to a printer.
        ASSERT_EQ(testsupport::pdfInfoValue(Info, QStringLiteral("Pages")), QStringLiteral("4"));
        QList<int> Poradi;
        for (int s = 1; s <= 4; ++s) {
            // The same number as first and last page limits the text to one page; pdftotext counts
            // pages from 1.
            const QString Text = testsupport::poppler(
                QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(s), QStringLiteral("-l"),
                                              QString::number(s), Pdf, QStringLiteral("-")});
            // The memo's "Děkuji." is printed on the back page, so a page with it is number 2 and
            // a page without it number 1.
            Poradi.append(Text.contains(QStringLiteral("Děkuji.")) ? 2 : 1);
        }
        // Collated copies repeat the whole request, 1 2 1 2; otherwise each page is repeated
        // before the next, 1 1 2 2.
        EXPECT_EQ(Poradi, Kompletovat ? QList<int>({1, 2, 1, 2}) : QList<int>({1, 1, 2, 2}));
    }
}
