// The main window's settings export and import: every window's settings into one ".kvn" file
// and from it into another settings home, the windows that exist only for the moment, the
// printers, the lists of persons, the open job, passwords and failed writes.

#include "app/AutCBox.h"
#include "app/Formulare.h"
#include "app/VolbaSouboru.h"
#include "app/fAktualizace.h"
#include "app/fKvz.h"
#include "app/fNastavPRG.h"
#include "app/fPamtxt.h"
#include "app/fPruvod.h"
#include "app/fPuvNovDotaz.h"
#include "app/fVstData.h"
#include "document/KontrolaVerze.h"
#include "document/Nastaveni.h"
#include "document/NastaveniProgramu.h"
#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "lookups/ui/fNastaveniObecne.h"
#include "platform/BusyBox.h"
#include "platform/IniDocument.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Tiskarna.h"
#include "results/SeznamOsob.h"
#include "results/ui/fNahled.h"
#include "results/ui/fVysledky.h"
#include "results/ui/fZPMZ.h"
#include "results/ui/fZadost11.h"

#include "FalesnaKlicenka.h"
#include "FalesneTiskarny.h"
#include "PlnyDisk.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <unistd.h>

using platform::MessageButton;
using testsupport::readAll;
using testsupport::writeAll;

namespace {

// Plain ASCII, so toLatin1() loses nothing and a search of the exported bytes can find either
// string in its plain, hex or Base64 form.
const QString HesloProxy = QStringLiteral("TajneHesloProxy7");
const QString HesloDalkovehoPristupu = QStringLiteral("TajneHesloDP9");

// The captions of the message window in the order shown; "-" when it hides.
class ZaznamHlaseni final : public platform::BusyBox
{
public:
    // Takes the place of the current message window for as long as the object lives. Two of them
    // in one scope would have to go in reverse order, because each puts back the one it found.
    ZaznamHlaseni() : m_predchozi(platform::busyBox()) { platform::setBusyBox(this); }
    ~ZaznamHlaseni() override { platform::setBusyBox(m_predchozi); }
    ZaznamHlaseni(const ZaznamHlaseni&) = delete;
    ZaznamHlaseni& operator=(const ZaznamHlaseni&) = delete;

    // Every call is appended, repeated captions too, so a test can compare the whole sequence and
    // not just the last text.
    void showBusy(const QString& text) override { kroky.append(text); }
    void hideBusy() override { kroky.append(QStringLiteral("-")); }

    QStringList kroky;

private:
    // Not owned, only put back by the destructor, so it has to outlive this object.
    platform::BusyBox* m_predchozi;
};

// A settings file as another machine wrote it (windows-1250).
struct THodnota
{
    // Section and key are read as Latin-1 through QLatin1String. Only the value is a QString,
    // since the values carry Czech letters.
    const char* Sekce;
    const char* Klic;
    QString Hodnota;
};
// Returns false when the file could not be written, so callers wrap it in ASSERT_TRUE before they
// import the file. Sections and keys may repeat in the list: entries are set one after another in
// the given order.
bool ZapisSoubor(const QString& Cesta, std::initializer_list<THodnota> Hodnoty)
{
    platform::IniDocument Soubor;
    for (const THodnota& h : Hodnoty)
        Soubor.setValue(QLatin1String(h.Sekce), QLatin1String(h.Klic), h.Hodnota);
    return writeAll(Cesta, Soubor.serialize(platform::TextEncoding::Ansi));
}

// The caller has to name the right encoding: Ansi for an exported ".kvn" file, Utf8 for the
// store's own file. With the wrong one the Czech values would not compare equal.
platform::IniDocument Nacti(const QString& Cesta, platform::TextEncoding Kodovani)
{
    return platform::IniDocument::parse(readAll(Cesta), Kodovani);
}

// The lookup window's parcel list lies in its own subkey of the store; in the file its count
// shares the section "Info" with the information window's placement.
QString SekceVUlozisti(const QString& Sekce, const QString& Klic)
{
    // The pattern is anchored at both ends and needs at least one digit: "P12" and "p3" are parcel
    // sections, while "PRG" and "P1x" are not.
    static const QRegularExpression SekceParcely(QStringLiteral("^P\\d+$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    // For "Info" the key decides. "Info" with "Pocet" is looked up in "NKN\Info", but "Info" with
    // any key other than "Verze" and "Pocet" stays in "Info".
    const bool Seznam = SekceParcely.match(Sekce).hasMatch() ||
                        (Sekce.compare(QStringLiteral("Info"), Qt::CaseInsensitive) == 0 &&
                         (Klic.compare(QStringLiteral("Verze"), Qt::CaseInsensitive) == 0 ||
                          Klic.compare(QStringLiteral("Pocet"), Qt::CaseInsensitive) == 0));
    return Seznam ? QStringLiteral("NKN\\") + Sekce : Sekce;
}

// Gives each test a temporary folder with its own settings homes, a false keyring and false
// printers. Members are destroyed in reverse order, so the keyring and the printers would go
// before the forms; TearDown() therefore frees the forms first, while both still exist.
class ExportNastaveniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A test that closes the last visible window must not end the application the other tests
        // share.
        QApplication::setQuitOnLastWindowClosed(false);
        // Read before the first PrepniDomov(), which overwrites the variable; TearDown() puts this
        // value back.
        m_puvodniDomov = qgetenv("XDG_CONFIG_HOME");
        PrepniDomov(QStringLiteral("domov-a"));
        // Called again after each change of the home, so that the shared state does not carry over
        // from the previous one.
        InicializujSdilene();
        // Lies in the temporary folder and goes away with it. The tests that list the folder's
        // files also expect that this one has not appeared.
        PomocnyINI = dir.filePath(QStringLiteral("KVZPom.INI"));
    }
    void TearDown() override
    {
        // The forms store their settings when freed, so this comes while the test's home is still
        // set. After a test that has already called Ukonci() there are no forms left to free.
        Ukonci();
        // Pending values have to reach the test's file before the variable points back to the
        // original home.
        platform::UserRegistry::instance().flush();
        qputenv("XDG_CONFIG_HOME", m_puvodniDomov);
        InicializujSdilene();
    }

    // A settings home of its own, empty when first used.
    void PrepniDomov(const QString& Jmeno)
    {
        // Flushed first, while the path still leads to the old home; otherwise values waiting to
        // be written could end up in the new one.
        platform::UserRegistry::instance().flush();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(Jmeno)));
    }
    static void Zapis(const QString& Sekce, const QString& Klic, const QString& Hodnota)
    {
        // Goes straight to the store, past the windows. The tests call it before Spust(), so the
        // forms find the values when they start.
        OtevriNastaveni(RegistrNastaveni())->writeString(Sekce, Klic, Hodnota);
    }
    static platform::IniDocument Uloziste()
    {
        // The file is parsed from disk, so values still held in memory have to be written out
        // first.
        platform::UserRegistry::instance().flush();
        return Nacti(platform::UserRegistry::filePath(), platform::TextEncoding::Utf8);
    }

    // The program's forms, as at its start.
    void Spust()
    {
        // The forms are built anew each time, so a second Spust() after Ukonci() acts as a second
        // start of the program, with whatever home is set by then.
        formulare = std::make_unique<TFormulareAplikace>();
        formulare->Vytvor(PoradiFormularu());
        // A failed ASSERT leaves only this function, not the test, which is why callers wrap
        // Spust() in ASSERT_NO_FATAL_FAILURE. ZPMZ and Zadost11 are not checked here: the tests
        // expect them to stay null.
        ASSERT_NE(MainForm, nullptr);
        ASSERT_NE(VstData, nullptr);
        ASSERT_NE(NastavPRG, nullptr);
        ASSERT_NE(FormNastaveniObecne, nullptr);
        ASSERT_NE(PametTextu, nullptr);
        ASSERT_NE(Pruvod, nullptr);
        ASSERT_NE(PuvNovDotaz, nullptr);
        ASSERT_NE(Aktualizace, nullptr);
        ASSERT_NE(Nahled, nullptr);
    }
    // The forms freed as at the program's end, when they store their settings.
    void Ukonci()
    {
        // These two windows may not exist, hence the null checks. The marks of changed data are
        // cleared so that nothing counts as unsaved when the forms are freed.
        if (ZPMZ) ZPMZ->Modified = false;
        if (Zadost11) Zadost11->Modifikovano = false;
        DataZmenena = false;
        formulare.reset();
    }

    static void Exportuj(const QString& Soubor)
    {
        // Answers the file dialog with this one path. An empty string stands for Cancel.
        TSkriptovanaVolbaSouboru volba({Soubor});
        MainForm->UlozNastaveniExecute();
        // Zero left means the dialog really was shown and took the answer; without this an export
        // that never asked would pass unnoticed.
        EXPECT_EQ(volba.Zbyva(), 0);
    }
    static void Importuj(const QString& Soubor)
    {
        TSkriptovanaVolbaSouboru volba({Soubor});
        MainForm->NactiNastaveniExecute();
        EXPECT_EQ(volba.Zbyva(), 0);
    }

    // Values that differ from every window's defaults, set where the user sets them.
    static void NastavJinakNezVychozi()
    {
        // Places within the screen, which a window read back keeps.
        MainForm->setGeometry(20, 20, 740, 540);
        Nahled->resize(600, 450);
        // The whole set is read, three values are changed and the set is put back, so the other
        // settings keep what the form holds.
        TNastaveniProgramu n = NastavPRG->Hodnoty();
        n.CestaZarnPRINT = QStringLiteral("/opt/zarn/print/");
        n.PrepinacZaloha = false;
        n.DelkaAUTO = 12;
        NastavPRG->NastavHodnoty(n);
        // Closes the dialog with the same result accept() gives, so the values are taken as
        // confirmed and not only typed in.
        NastavPRG->done(QDialog::Accepted);
        FormNastaveniObecne->EditProxyServer->setText(QStringLiteral("proxy.example.cz"));
        // Letters such as "č" and "í" lie outside ASCII, so these texts also test the way through
        // the windows-1250 file and the UTF-8 store.
        PametTextu->Edit[0]->setText(QStringLiteral("parc. č. 125/4"));
        PametTextu->Edit[3]->setText(QStringLiteral("vlastník Ing. Novák"));
        // Check boxes are flipped, not set to a fixed state, so they differ from the default
        // whatever the default is.
        Pruvod->PriStartu->setChecked(!Pruvod->PriStartu->isChecked());
        PuvNovDotaz->TvoritDily->setChecked(!PuvNovDotaz->TvoritDily->isChecked());
        Aktualizace->CheckAutoKontrola->setChecked(!Aktualizace->CheckAutoKontrola->isChecked());
        MainForm->ActionListKVZ.Vazby->setChecked(!MainForm->ActionListKVZ.Vazby->isChecked());
        // A list is stored as a count and numbered items: these two would be OkresPoc=2, Okres0
        // and Okres1, the keys a later test writes by hand.
        VstData->Okres->NastavPolozky({QStringLiteral("Brno-venkov"), QStringLiteral("Blansko")});
        const auto Overovatele = TSeznamOsob::Aktualni(TSeznamOsob::TDruh::Overovatele);
        // The first number is the person, the second the column. The name set at (2, 0) is what
        // Osoba(2).first() returns, and its key follows the pattern of "P1x0", so "P2x0".
        Overovatele->NastavBunku(2, 0, QStringLiteral("Ing. Jan Novák"));
        Overovatele->NastavCislo(2);
        TSeznamOsob::Aktualni(TSeznamOsob::TDruh::Zmocnenci)
            ->NastavBunku(1, 0, QStringLiteral("Mgr. Eva Malá"));
    }

    // Declared first and so destroyed last: the folder is removed only after everything that may
    // still have files in it.
    QTemporaryDir dir;
    std::unique_ptr<TFormulareAplikace> formulare;
    // Tests fill "hesla" with the passwords to be found, and check "zapisy" to see that nothing
    // was written to the keyring.
    FalesnaKlicenka klicenka;
    FalesneTiskarny tiskarny{{QStringLiteral("Laser"), QStringLiteral("Inkoust"), QStringLiteral("Plotr")},
                             QStringLiteral("Laser")};

private:
    QByteArray m_puvodniDomov;
};

} // namespace

// The path of the values: store and windows of home A, the file, the windows of home B, the store
// of home B. The last comparison runs over the file's own keys, so a setting a window newly
// exports is covered without a change here.
TEST_F(ExportNastaveniTest, SettingsExportedFromOneHomeAreTheSettingsOfAnotherAfterTheImport)
{
    // Passwords kept in the keyring for the stored user names.
    Zapis(QStringLiteral("Internet"), QStringLiteral("UserName"), QStringLiteral("novak"));
    Zapis(QStringLiteral("Internet"), QStringLiteral("JmenoDP"), QStringLiteral("novak.dp"));
    klicenka.hesla.insert(QStringLiteral("ProxyHeslo"), HesloProxy);
    klicenka.hesla.insert(QStringLiteral("HesloDP"), HesloDalkovehoPristupu);
    // The printers of two printable kinds chosen before, with their own paper.
    Zapis(QStringLiteral("Tiskarny"), QStringLiteral("TJmenoVyk"), QStringLiteral("Plotr"));
    Zapis(QStringLiteral("Tiskarny"), QStringLiteral("TPapirVyk"), QStringLiteral("8"));
    Zapis(QStringLiteral("Tiskarny"), QStringLiteral("TJmenoZPMZ"), QStringLiteral("Inkoust"));
    Zapis(QStringLiteral("Tiskarny"), QStringLiteral("TOrientZPMZ"), QStringLiteral("0"));
    ASSERT_NO_FATAL_FAILURE(Spust());
    // Makes sure the password really is loaded in the window. If it were not, its absence from the
    // file would prove nothing.
    ASSERT_EQ(FormNastaveniObecne->EditHeslo->text(), HesloProxy);
    NastavJinakNezVychozi();
    // Makes the current printer differ from "Laser", which home B will use, so an import that
    // carried it over would show.
    ASSERT_TRUE(platform::selectPrinter(QStringLiteral("Inkoust")));

    // An older file of that name with a section no window writes.
    const QString soubor = dir.filePath(QStringLiteral("NastaveniKVZ.kvn"));
    ASSERT_TRUE(writeAll(soubor, "[Cizi]\r\nKlic=1\r\n"));
    {
        // A responder without answers: any message box, a question about overwriting included,
        // would appear in asked() and fail the test.
        platform::ScriptedResponder zadne;
        TSkriptovanaVolbaSouboru volba({soubor});
        MainForm->UlozNastaveniExecute();
        EXPECT_TRUE(zadne.asked().isEmpty());
        ASSERT_EQ(volba.Dotazy().size(), 1);
        const TDotazNaSoubor& dotaz = volba.Dotazy().first();
        EXPECT_EQ(dotaz.Druh, TDotazNaSoubor::TDruh::Ulozit);
        EXPECT_EQ(dotaz.Titulek, QStringLiteral("Uložit nastavení"));
        EXPECT_EQ(dotaz.Filtry, QStringList{QStringLiteral("Soubory s nastavením Katimor (*.kvn)")});
        EXPECT_EQ(dotaz.VychoziPripona, QStringLiteral("kvn"));
        // The folder and the name are joined without a separator, so the proposed name depends on
        // SlozkaDefinic() ending with one.
        EXPECT_EQ(dotaz.Jmeno, SlozkaDefinic() + QStringLiteral("NastaveniKVZ.kvn"));
    }
    // Only the file itself in the folder: nothing written on the way is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("NastaveniKVZ.kvn")});
    // The raw bytes are kept beside the parsed form because the password search must cover the
    // whole file, not only known keys.
    const QByteArray obsah = readAll(soubor);
    const platform::IniDocument vypis = Nacti(soubor, platform::TextEncoding::Ansi);
    EXPECT_FALSE(vypis.hasSection(QStringLiteral("Cizi"))) << "the file is written anew";
    // The windows never opened are in the file and still unopened.
    EXPECT_TRUE(vypis.hasSection(QStringLiteral("Okno ZPMZ")));
    // Both windows have their sections although neither was opened by the test. The null pointers
    // checked next show that the export leaves no such window behind.
    EXPECT_TRUE(vypis.hasSection(QStringLiteral("Okno Zadost")));
    EXPECT_EQ(ZPMZ, nullptr);
    EXPECT_EQ(Zadost11, nullptr);
    // The stake-out window's settings are not part of it.
    EXPECT_FALSE(vypis.hasSection(QStringLiteral("VytRaz")));
    for (const char* Sekce : {"Kvz", "Internet", "PRG", "SezOver15", "SezZmoc15", "Tiskarny", "VstData"})
        EXPECT_TRUE(vypis.hasSection(QLatin1String(Sekce))) << Sekce;
    EXPECT_EQ(vypis.value(QStringLiteral("Internet"), QStringLiteral("UserName")), QStringLiteral("novak"));
    EXPECT_EQ(vypis.value(QStringLiteral("Tiskarny"), QStringLiteral("TJmenoVyk")), QStringLiteral("Plotr"));
    EXPECT_EQ(vypis.value(QStringLiteral("Tiskarny"), QStringLiteral("TPapirVyk")), QStringLiteral("8"));
    // No printer was stored for this kind, yet it has a key. It comes out as "Laser" and not as
    // "Inkoust", the printer current during the export.
    EXPECT_EQ(vypis.value(QStringLiteral("Tiskarny"), QStringLiteral("TJmenoBPEJ")), QStringLiteral("Laser"));
    EXPECT_FALSE(vypis.hasKey(QStringLiteral("Tiskarny"), QStringLiteral("TJmenoAktual")));
    // No password in any form.
    for (const QString& Heslo : {HesloProxy, HesloDalkovehoPristupu}) {
        // Three forms are searched for, so a password that was merely encoded under some other key
        // is found as well.
        EXPECT_FALSE(obsah.contains(Heslo.toLatin1())) << Heslo.toStdString();
        EXPECT_FALSE(obsah.contains(Heslo.toLatin1().toHex())) << Heslo.toStdString();
        EXPECT_FALSE(obsah.contains(Heslo.toLatin1().toBase64())) << Heslo.toStdString();
    }
    // Writing the settings of each printable kind must not leave another printer selected than the
    // one before the export.
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("Inkoust"));
    // Has to come before the switch of the home, or the forms would store home A's values into
    // home B and the import would have nothing to prove.
    Ukonci();

    // A fresh home on another machine, whose current printer is another one.
    PrepniDomov(QStringLiteral("domov-b"));
    InicializujSdilene();
    // The other machine knows no passwords. Only "hesla" is emptied; "zapisy" keeps its record
    // from home A.
    klicenka.hesla.clear();
    ASSERT_TRUE(platform::selectPrinter(QStringLiteral("Laser")));
    ASSERT_NO_FATAL_FAILURE(Spust());
    {
        platform::ScriptedResponder zadne;
        TSkriptovanaVolbaSouboru volba({soubor});
        MainForm->NactiNastaveniExecute();
        EXPECT_TRUE(zadne.asked().isEmpty());
        ASSERT_EQ(volba.Dotazy().size(), 1);
        const TDotazNaSoubor& dotaz = volba.Dotazy().first();
        EXPECT_EQ(dotaz.Druh, TDotazNaSoubor::TDruh::Otevrit);
        EXPECT_EQ(dotaz.Titulek, QStringLiteral("Načíst nastavení"));
        EXPECT_EQ(dotaz.Filtry, QStringList{QStringLiteral("Soubory s nastavením Katimor (*.kvn)")});
        EXPECT_EQ(dotaz.Slozka, SlozkaDefinic());
    }
    // The windows show the values at once; the current printer stays this machine's.
    EXPECT_EQ(NastaveniProgramu().CestaZarnPRINT, QStringLiteral("/opt/zarn/print/"));
    EXPECT_EQ(FormNastaveniObecne->EditProxyServer->text(), QStringLiteral("proxy.example.cz"));
    // The shared variable is checked beside the edit field, since an import that only filled the
    // window would leave the running program with the old proxy.
    EXPECT_EQ(ProxyServer, QStringLiteral("proxy.example.cz"));
    EXPECT_EQ(PametTextu->Edit[3]->text(), QStringLiteral("vlastník Ing. Novák"));
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("Laser"));
    EXPECT_EQ(ZPMZ, nullptr);
    EXPECT_EQ(Zadost11, nullptr);
    // As the record was not cleared between the homes, this holds for the export and the import
    // together.
    EXPECT_TRUE(klicenka.zapisy.isEmpty());
    // The import is visible in the windows already, but the store is compared only after the forms
    // have written their values at the end.
    Ukonci();

    // After the program's end every key of the file is in the store with its value; only the
    // current printer is this machine's own.
    const platform::IniDocument uloziste = Uloziste();
    for (const QString& Sekce : vypis.sections())
        for (const QString& Klic : vypis.keys(Sekce)) {
            // Left out of the loop because the two machines differ here on purpose; its value is
            // checked on its own after the loop.
            if (Sekce == QStringLiteral("Kvz") && Klic == QStringLiteral("PrinterName")) continue;
            // The file and the store name some sections differently, so the section is translated
            // first. A missing key gives an empty optional, which stops the test before it is
            // dereferenced.
            const std::optional<QString> Ulozena = uloziste.value(SekceVUlozisti(Sekce, Klic), Klic);
            ASSERT_TRUE(Ulozena) << Sekce.toStdString() << "/" << Klic.toStdString() << " is missing";
            // Compared as std::string so that a failure prints readable text.
            EXPECT_EQ(Ulozena->toStdString(), vypis.value(Sekce, Klic)->toStdString())
                << Sekce.toStdString() << "/" << Klic.toStdString();
        }
    EXPECT_EQ(uloziste.value(QStringLiteral("Kvz"), QStringLiteral("PrinterName")), QStringLiteral("Laser"));
}

TEST_F(ExportNastaveniTest, TheMessageWindowTellsEachStepAndHidesAtTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(Spust());
    const QString soubor = dir.filePath(QStringLiteral("kroky.kvn"));
    {
        // Created after Spust(), so captions from the start are not recorded. Each block has its
        // own recorder, so the import's list starts empty.
        ZaznamHlaseni hlaseni;
        Exportuj(soubor);
        // The whole list is compared: a missing, extra or reordered caption fails, and "-" may
        // come only once, at the very end.
        EXPECT_EQ(hlaseni.kroky,
                  (QStringList{QStringLiteral("Ukládám nastavení..."),
                               QStringLiteral("Ukládám seznam ověřovatelů..."),
                               QStringLiteral("Ukládám seznam zmocněnců..."),
                               QStringLiteral("Ukládám nastavení tiskáren..."), QStringLiteral("-")}));
    }
    {
        ZaznamHlaseni hlaseni;
        // Reads the file the export above has just written, so the two blocks depend on their
        // order.
        Importuj(soubor);
        EXPECT_EQ(hlaseni.kroky,
                  (QStringList{QStringLiteral("Načítám nastavení..."),
                               QStringLiteral("Načítám seznam ověřovatelů..."),
                               QStringLiteral("Načítám seznam zmocněnců..."),
                               QStringLiteral("Načítám nastavení tiskáren..."), QStringLiteral("-")}));
    }
}

TEST_F(ExportNastaveniTest, CancelInEitherDialogChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Spust());
    // Taken after the start, so anything the forms store while starting is already in it and
    // cannot be mistaken for a change made by the dialogs.
    const QByteArray pred = Uloziste().serialize(platform::TextEncoding::Utf8);
    ZaznamHlaseni hlaseni;
    Exportuj(QString());
    Importuj(QString());
    // A cancelled dialog must end the action before the first caption, not merely hide the window
    // afterwards.
    EXPECT_TRUE(hlaseni.kroky.isEmpty());
    EXPECT_EQ(Uloziste().serialize(platform::TextEncoding::Utf8), pred);
    // Only files are listed: the settings home is a subfolder and does not count.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ExportNastaveniTest, AnImportKeepsTheOpenJobAsItIs)
{
    ASSERT_NO_FATAL_FAILURE(Spust());
    const QString soubor = dir.filePath(QStringLiteral("nastaveni.kvn"));
    Exportuj(soubor);

    // A job with tables, then changed and not saved.
    // A copy: the job's own settings file is written beside it.
    const QString zakazka = dir.filePath(QStringLiteral("vypocet.kvz"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KVZ_TEST_SOURCE_DIR "/app/data/vypocet.kvz"), zakazka));
    // QFile::copy() also copies the permissions, so a read-only source tree would give a job that
    // cannot be written.
    QFile::setPermissions(zakazka, QFile::ReadOwner | QFile::WriteOwner);
    VstData->Otevri(zakazka);
    ASSERT_NE(GlobSoubor, nullptr);
    // Without rows in the tables the byte comparison at the end would say nothing about them.
    ASSERT_GT(GlobSoubor->ColPuvParc->Count(), 0);
    // These texts exist only in the window, not in the job's file, so an import that reloaded the
    // job from disk would lose them.
    VstData->CisloPlanu->setText(QStringLiteral("321-2026"));
    VstData->Obec->setEditText(QStringLiteral("Kuřim"));
    VstData->Pro->setPlainText(QStringLiteral("Pro Obec Kuřim"));
    VstData->VypocetZac->setPlainText(QStringLiteral("Úvodní text výpočtu"));
    // Set by hand, because the import must neither clear the mark nor depend on how the fields set
    // it.
    DataZmenena = true;
    const QString pred = dir.filePath(QStringLiteral("pred.kvz"));
    const QString po = dir.filePath(QStringLiteral("po.kvz"));
    // The state before the import, written to a file of its own; the same call after the import
    // gives the file to compare with.
    ASSERT_EQ(VstData->ZapisData(pred).Stav, TVysledekZakazky::TStav::Ok);

    Importuj(soubor);

    EXPECT_TRUE(DataZmenena);
    EXPECT_EQ(VstData->CisloPlanu->text(), QStringLiteral("321-2026"));
    EXPECT_EQ(VstData->Obec->currentText(), QStringLiteral("Kuřim"));
    EXPECT_EQ(VstData->Pro->toPlainText(), QStringLiteral("Pro Obec Kuřim"));
    EXPECT_EQ(VstData->VypocetZac->toPlainText(), QStringLiteral("Úvodní text výpočtu"));
    // The whole job, tables included, as it was.
    ASSERT_EQ(VstData->ZapisData(po).Stav, TVysledekZakazky::TStav::Ok);
    // Compared byte by byte, which also covers the parts of the job that the test does not name.
    EXPECT_EQ(readAll(po), readAll(pred));
}

TEST_F(ExportNastaveniTest, AFileWithoutAListKeepsTheStoredListAndOneWithItReplacesIt)
{
    // Held through both imports. The new name is later read through the same pointer, so an import
    // has to fill this list in place.
    const auto Overovatele = TSeznamOsob::Aktualni(TSeznamOsob::TDruh::Overovatele);
    Overovatele->NastavBunku(1, 0, QStringLiteral("Ing. Petr Dvořák"));
    ASSERT_NO_FATAL_FAILURE(Spust());
    VstData->Okres->NastavPolozky({QStringLiteral("Blansko")});
    // Reads the combo box afresh on each call, so it gives the state after each import.
    const auto Okresy = [] {
        QStringList Polozky;
        for (int i = 0; i < VstData->Okres->count(); ++i)
            Polozky.append(VstData->Okres->itemText(i));
        return Polozky;
    };

    const QString bezSeznamu = dir.filePath(QStringLiteral("bez.kvn"));
    // One unrelated key and no list section. A missing list means "leave it", not "empty it".
    ASSERT_TRUE(ZapisSoubor(bezSeznamu, {{"PRG", "delkaAUTO", QStringLiteral("7")}}));
    Importuj(bezSeznamu);
    EXPECT_EQ(Overovatele->Osoba(1).first(), QStringLiteral("Ing. Petr Dvořák"));
    EXPECT_EQ(Okresy(), QStringList{QStringLiteral("Blansko")});
    // Shows that the file was really read; otherwise the unchanged lists would also fit an import
    // that did nothing.
    EXPECT_EQ(NastaveniProgramu().DelkaAUTO, 7);

    const QString seSeznamem = dir.filePath(QStringLiteral("se.kvn"));
    // "P1xPoc" is the number of columns of person 1 and "P1x0" the first of them; "OkresPoc" gives
    // two items, "Okres0" and "Okres1".
    ASSERT_TRUE(ZapisSoubor(seSeznamem, {{"SezOver15", "Cislo", QStringLiteral("1")},
                                         {"SezOver15", "P1xPoc", QStringLiteral("1")},
                                         {"SezOver15", "P1x0", QStringLiteral("Ing. Eva Nová")},
                                         {"VstData", "OkresPoc", QStringLiteral("2")},
                                         {"VstData", "Okres0", QStringLiteral("Brno-město")},
                                         {"VstData", "Okres1", QStringLiteral("Vyškov")}}));
    Importuj(seSeznamem);
    EXPECT_EQ(Overovatele->Osoba(1).first(), QStringLiteral("Ing. Eva Nová"));
    // "Blansko" is gone: the two imported items replace the old list and are not added to it.
    EXPECT_EQ(Okresy(), (QStringList{QStringLiteral("Brno-město"), QStringLiteral("Vyškov")}));
    // The lists reach the store when the forms are freed, so the store is read only after this.
    Ukonci();
    const platform::IniDocument uloziste = Uloziste();
    EXPECT_EQ(uloziste.value(QStringLiteral("SezOver15"), QStringLiteral("P1x0")),
              QStringLiteral("Ing. Eva Nová"));
    EXPECT_EQ(uloziste.value(QStringLiteral("VstData"), QStringLiteral("Okres1")), QStringLiteral("Vyškov"));
}

TEST_F(ExportNastaveniTest, PasswordKeysInAnImportedFileAreIgnored)
{
    klicenka.hesla.insert(QStringLiteral("ProxyHeslo"), HesloProxy);
    ASSERT_NO_FATAL_FAILURE(Spust());
    const QString soubor = dir.filePath(QStringLiteral("hesla.kvn"));
    // An ordinary key stands beside the two password keys in the same section, so the test can
    // tell skipping single keys from skipping the whole section.
    ASSERT_TRUE(ZapisSoubor(soubor, {{"Internet", "UserName", QStringLiteral("cizi")},
                                     {"Internet", "ProxyHeslo", QStringLiteral("Podvržené")},
                                     {"Internet", "HesloDP", QStringLiteral("Podvržené")}}));
    Importuj(soubor);
    // The user name did come in, so the file was read and only the password keys were passed over.
    EXPECT_EQ(FormNastaveniObecne->EditUserName->text(), QStringLiteral("cizi"));
    EXPECT_TRUE(klicenka.zapisy.isEmpty());
    EXPECT_EQ(klicenka.hesla.value(QStringLiteral("ProxyHeslo")), HesloProxy);
    Ukonci();
    const platform::IniDocument uloziste = Uloziste();
    EXPECT_EQ(uloziste.value(QStringLiteral("Internet"), QStringLiteral("UserName")), QStringLiteral("cizi"));
    // Looked up after the forms have stored their values, so a password that got in by way of a
    // window would be found too.
    EXPECT_FALSE(uloziste.hasKey(QStringLiteral("Internet"), QStringLiteral("ProxyHeslo")));
    EXPECT_FALSE(uloziste.hasKey(QStringLiteral("Internet"), QStringLiteral("HesloDP")));
}

TEST_F(ExportNastaveniTest, TheUpdateChecksKeyAndHostsNeitherLeaveNorEnterTheStore)
{
    const QString Sekce = QLatin1String(SekceAktualizace);
    const QStringList Klice{QStringLiteral("KlicPodpisu"), QLatin1String(KlicHostStahovani),
                            QLatin1String(KlicHostWeb)};
    // Each value is made from its key, as in "nas-KlicPodpisu", so a value swapped between keys
    // would be noticed as well.
    for (const QString& Klic : Klice)
        Zapis(Sekce, Klic, QStringLiteral("nas-") + Klic);
    ASSERT_NO_FATAL_FAILURE(Spust());

    const QString soubor = dir.filePath(QStringLiteral("aktualizace.kvn"));
    Exportuj(soubor);
    const platform::IniDocument vypis = Nacti(soubor, platform::TextEncoding::Ansi);
    // Without the section the checks for missing keys would hold trivially.
    ASSERT_TRUE(vypis.hasSection(Sekce));
    for (const QString& Klic : Klice)
        EXPECT_FALSE(vypis.hasKey(Sekce, Klic)) << Klic.toStdString();

    const QString cizi = dir.filePath(QStringLiteral("cizi.kvn"));
    // None of these values begins with "nas-", so a single one taken from the file would break the
    // comparison below.
    ASSERT_TRUE(ZapisSoubor(cizi, {{SekceAktualizace, "KlicPodpisu", QStringLiteral("cizi-klic")},
                                   {SekceAktualizace, KlicHostStahovani, QStringLiteral("cizi.example")},
                                   {SekceAktualizace, KlicHostWeb, QStringLiteral("cizi.example")}}));
    Importuj(cizi);
    Ukonci();
    const platform::IniDocument uloziste = Uloziste();
    // Checks both directions at once: the keys were neither overwritten by the import nor dropped
    // when the forms stored their settings.
    for (const QString& Klic : Klice)
        EXPECT_EQ(uloziste.value(Sekce, Klic), QStringLiteral("nas-") + Klic) << Klic.toStdString();
}

TEST_F(ExportNastaveniTest, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    const auto Overovatele = TSeznamOsob::Aktualni(TSeznamOsob::TDruh::Overovatele);
    Overovatele->NastavBunku(1, 0, QStringLiteral("Ing. Petr Dvořák"));
    ASSERT_NO_FATAL_FAILURE(Spust());
    VstData->Okres->NastavPolozky({QStringLiteral("Blansko")});
    const QString chybi = dir.filePath(QStringLiteral("chybi.kvn"));
    // One answer for the one message expected; the size of asked() then shows that it came exactly
    // once.
    platform::ScriptedResponder odpovedi({MessageButton::Ok});
    ZaznamHlaseni hlaseni;
    Importuj(chybi);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().first().caption, QStringLiteral("Chyba"));
    // Only the beginning is compared, because what follows the line break may differ from system
    // to system.
    EXPECT_TRUE(odpovedi.asked().first().text.startsWith(QStringLiteral("Soubor ") + chybi +
                                                         QStringLiteral(" nelze načíst.\n")));
    // The file is tried before the first caption, so a failed read never shows the message window.
    EXPECT_TRUE(hlaseni.kroky.isEmpty());
    EXPECT_EQ(Overovatele->Osoba(1).first(), QStringLiteral("Ing. Petr Dvořák"));
    EXPECT_EQ(VstData->Okres->count(), 1);
}

// A write that fails keeps the old file whole and leaves nothing beside it.
TEST_F(ExportNastaveniTest, AnExportThatCannotBeWrittenIsReportedAndKeepsTheOldFile)
{
    ASSERT_NO_FATAL_FAILURE(Spust());
    // The key "Stary" marks the old content: a file written anew or cut short could not equal
    // these bytes.
    const QByteArray stary = "[Kvz]\r\nVerzeINI=1\r\nStary=1\r\n";
    enum class Zpusob
    {
        SlozkaJenProCteni,
        PlnyDisk
    };
    for (const Zpusob zpusob : {Zpusob::SlozkaJenProCteni, Zpusob::PlnyDisk}) {
        SCOPED_TRACE(zpusob == Zpusob::PlnyDisk ? "full disk" : "read-only folder");
        // Created only for the full disk; its being null is how the steps below tell the two cases
        // apart.
        std::unique_ptr<PlnyDisk> disk;
        QTemporaryDir slozka;
        QString cil;
        if (zpusob == Zpusob::SlozkaJenProCteni) {
            // Root writes into any folder: the full disk stands for it there.
            if (::geteuid() == 0) continue;
            cil = slozka.filePath(QStringLiteral("NastaveniKVZ.kvn"));
            ASSERT_TRUE(writeAll(cil, stary));
            // The folder can be entered and read, but no file in it can be created, renamed or
            // removed. The old file itself keeps its write permission.
            ASSERT_TRUE(QFile::setPermissions(slozka.path(), QFile::ReadOwner | QFile::ExeOwner));
        } else {
            disk = std::make_unique<PlnyDisk>();
            cil = disk->cesta(QStringLiteral("NastaveniKVZ.kvn"));
            // The old file has to be there before the disk is filled, as afterwards there would be
            // no room for it.
            ASSERT_TRUE(writeAll(cil, stary));
            disk->zaplnit();
        }
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        ZaznamHlaseni hlaseni;
        Exportuj(cil);
        // The fault is lifted before the checks, so that it affects the export alone.
        if (disk) {
            disk->uvolni();
        } else {
            // Without the write permission back, QTemporaryDir could not remove its content at the
            // end of the pass.
            QFile::setPermissions(slozka.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }

        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().first().caption, QStringLiteral("Chyba"));
        EXPECT_EQ(odpovedi.asked().first().icon, platform::MessageIcon::Error);
        EXPECT_TRUE(odpovedi.asked().first().text.startsWith(
            QStringLiteral("Nastavení nelze uložit do souboru ") + cil + QStringLiteral(".\n")))
            << odpovedi.asked().first().text.toStdString();
        EXPECT_EQ(readAll(cil), stary);
        // Hidden files are listed too, so a temporary file left by the failed write would be seen.
        const QStringList soubory =
            disk ? disk->soubory() : QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(soubory, QStringList{QStringLiteral("NastaveniKVZ.kvn")});
        // The message window does not stay.
        EXPECT_TRUE(hlaseni.kroky.isEmpty() || hlaseni.kroky.last() == QStringLiteral("-"))
            << hlaseni.kroky.join(u'|').toStdString();
        // The windows made just for the export have to be freed on the failing path as well.
        EXPECT_EQ(ZPMZ, nullptr);
        EXPECT_EQ(Zadost11, nullptr);
    }
}

// A window that cannot write its part while the disk fills up is not left out silently, also
// when the window after it still finds room for its own smaller part.
TEST_F(ExportNastaveniTest, AWindowsPartLostOnTheWayFailsTheExport)
{
    ASSERT_NO_FATAL_FAILURE(Spust());
    // The results window's part much longer than the update check's, which comes after it.
    for (auto* combo : Vysledky->findChildren<TAutComboBox*>())
        combo->NastavPolozky(QStringList(20, QString(60, u'x')));
    // A full export to an ordinary folder comes first, only to measure the file and the results
    // window's share of it.
    const QString cely = dir.filePath(QStringLiteral("cely.kvn"));
    Exportuj(cely);
    const QByteArray obsah = readAll(cely);
    const qsizetype zacatek = obsah.indexOf("[Vysledky]");
    ASSERT_GE(zacatek, 0);
    // The section ends where the next line starting with "[" begins. When it is the last one,
    // nothing is found and the end of the file is taken.
    qsizetype konec = obsah.indexOf("\r\n[", zacatek);
    if (konec < 0) konec = obsah.size();
    // The limit below is the whole size less half of this. With a file of 10000 bytes and a part
    // of 4000 it is 8000: the other 6000 bytes fit, the whole does not.
    const qsizetype vysledky = konec - zacatek;
    // Every combo box got 20 items of 60 characters, 1200 characters in all, so one stored list is
    // enough to pass. A small part would not leave a clear gap between "fits" and "does not fit".
    ASSERT_GT(vysledky, 1000);

    const QByteArray stary = "[Kvz]\r\nVerzeINI=1\r\nStary=1\r\n";
    PlnyDisk disk;
    const QString cil = disk.cesta(QStringLiteral("NastaveniKVZ.kvn"));
    // Written before the limit is set, so the old file is whole when the export starts.
    ASSERT_TRUE(writeAll(cil, stary));
    // Room for everything but the results window's part.
    disk.omezitSoubory(rlim_t(obsah.size() - vysledky / 2));
    platform::ScriptedResponder odpovedi({MessageButton::Ok});
    Exportuj(cil);
    disk.uvolni();

    // One message for the whole export, even though a later window could still write its own part.
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().first().caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(odpovedi.asked().first().text.startsWith(
        QStringLiteral("Nastavení nelze uložit do souboru ") + cil + QStringLiteral(".\n")));
    // The old file wins over an incomplete new one: a file that lacks a window's settings must not
    // replace it.
    EXPECT_EQ(readAll(cil), stary);
    EXPECT_EQ(disk.soubory(), QStringList{QStringLiteral("NastaveniKVZ.kvn")});
}
