// What every file format of the program shares: a write on a full disk keeps the old file and
// says so, a reader opens only regular files and never waits on one, and each format tells
// what is wrong through one kind of result that names the file.

#include "RodoDuze/CteniVFK.h"
#include "document/KVXVymena.h"
#include "document/NastaveniProgramu.h"
#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Systemove.h"
#include "document/VysledekSouboru.h"
#include "platform/SettingsStore.h"
#include "results/Formular.h"
#include "results/PDFDokument.h"

#include "PlnyDisk.h"
#include "Roura.h"
#include "TabulkySouboru.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// The message of a store that cannot be written, empty when it was written.
QString ChybaZapisu(platform::SettingsStore& Store)
{
    // Only a flush reports a failed write, by an exception; turned into text here, it can be
    // compared like the messages of the other formats. An exception of another type passes through
    // and fails the test.
    try {
        Store.flush();
    } catch (const platform::SettingsError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// The per-user store lives where XDG_CONFIG_HOME says while this lives.
class KonfiguraceV
{
public:
    // The old value is taken in the initializer, before the body overwrites the variable.
    explicit KonfiguraceV(const QString& Slozka) : m_puvodni(qgetenv("XDG_CONFIG_HOME"))
    {
        // The environment holds bytes, so the path is converted with the encoding used for file
        // names.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Slozka));
    }
    ~KonfiguraceV()
    {
        // The variable goes back first, so that the call on the shared registry below already runs
        // with the old folder in force.
        qputenv("XDG_CONFIG_HOME", m_puvodni);
        platform::UserRegistry::instance().document();
    }
    // A copy would restore the variable a second time, possibly in the middle of another
    // redirection.
    KonfiguraceV(const KonfiguraceV&) = delete;
    KonfiguraceV& operator=(const KonfiguraceV&) = delete;

private:
    QByteArray m_puvodni;
};

// Messages may show a path with the system's own separators; this gives that form for the
// comparison.
QString Nazev(const QString& Cesta)
{
    return QDir::toNativeSeparators(Cesta);
}

// Program settings and shared data are global, and some cases here change them. They are reset
// before each test and again after it, so that a backup switched on here does not reach tests of
// other fixtures.
class SouboryProgramu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InicializujSdilene();
        NastaveniProgramu() = TNastaveniProgramu();
    }
    void TearDown() override
    {
        NastaveniProgramu() = TNastaveniProgramu();
        InicializujSdilene();
    }
};

} // namespace

TEST_F(SouboryProgramu, AFullDiskKeepsEveryOldFileAndSaysWhy)
{
    // One way of writing a file: the files that stand there beforehand, the name expected in the
    // message and the write itself.
    struct Pripad
    {
        const char* nazev;
        QStringList stare;     // files there before, which must stay as they were
        const char* jmenovany; // the file the message names
        // Writes onto the full disk; the message of the failure, empty when it reported none.
        std::function<QString(const PlnyDisk&)> zapis;
    };
    const Pripad pripady[] = {
        {"job file",
         {"plan.kvz"},
         "plan.kvz",
         [](const PlnyDisk& d) {
             // The job is an empty document; what matters is only that its write fails and that
             // the message comes back.
             TSoubor doc;
             return UlozZakazku(d.cesta(QStringLiteral("plan.kvz")), doc, TRamecZakazky{}).Zprava;
         }},
        {"job file after its backup",
         {"plan.kvz", "plan.kv_"},
         "plan.kvz",
         [](const PlnyDisk& d) {
             // The backup is made on the full disk as well, so plan.kv_ must also keep its old
             // content. The switch stays on for the cases that follow, until TearDown.
             NastaveniProgramu().PrepinacZaloha = true;
             // Its outcome is not looked at: the message checked is that of the write after it,
             // which names plan.kvz.
             ZalohujSoubor(d.cesta(QStringLiteral("plan.kvz")));
             TSoubor doc;
             return UlozZakazku(d.cesta(QStringLiteral("plan.kvz")), doc, TRamecZakazky{}).Zprava;
         }},
        {"results file after its backup",
         {"plan.vsl", "plan.vs_"},
         "plan.vsl",
         [](const PlnyDisk& d) {
             NastaveniProgramu().PrepinacZaloha = true;
             // Must live through the call, because soubor() hands over pointers to the tables
             // inside it.
             Tabulky t;
             return UlozSouborVysledku(d.cesta(QStringLiteral("plan.vsl")), t.soubor(), TPopPol{}).Zprava;
         }},
        {"exchange file",
         {"vysledky.KVX", "plan.kvx"},
         "vysledky.KVX",
         [](const PlnyDisk& d) {
             TKVXDokument kvx;
             kvx.Zaloz();
             // Takes two paths, and both old files must survive; the message is expected to name
             // the first.
             return UlozSouborKVX(kvx, d.cesta(QStringLiteral("vysledky.KVX")),
                                  d.cesta(QStringLiteral("plan.kvx")))
                 .Zprava;
         }},
        {"settings file",
         {"nastaveni.ini"},
         "nastaveni.ini",
         [](const PlnyDisk& d) {
             platform::IniFileStore store(d.cesta(QStringLiteral("nastaveni.ini")));
             store.writeString(QStringLiteral("Vyp"), QStringLiteral("Font"), QStringLiteral("Arial"));
             // The value has only been given to the store so far; the flush inside is what meets
             // the full disk.
             return ChybaZapisu(store);
         }},
        {"per-user settings",
         {"Katimor/Katimor.ini"},
         "Katimor.ini",
         [](const PlnyDisk& d) {
             // Declared before the store, so that the redirection is in force when the store is
             // made and ends only after it is destroyed. The key Software\Katimor then lies in
             // Katimor/Katimor.ini under the given folder.
             const KonfiguraceV konfigurace(d.slozka());
             platform::RegistryStore store(QStringLiteral("Software\\Katimor"));
             store.writeString(QStringLiteral("Kvz"), QStringLiteral("Leva"), QStringLiteral("10"));
             return ChybaZapisu(store);
         }},
        {"PDF document",
         {"plan.pdf"},
         "",
         [](const PlnyDisk& d) {
             QString chyba;
             auto pdf = TPDFDokument::Vytvor(d.cesta(QStringLiteral("plan.pdf")), QStringLiteral("Plán"),
                                             2100, 2970, &chyba);
             // A full disk may stop the document at its creation or only when it is saved; a
             // message from either place will do.
             if (!pdf) return chyba;
             QPicture stranka;
             {
                 // The painter lives in a block of its own, because the recording in the QPicture
                 // is finished only when the painter ends.
                 QPainter p(&stranka);
                 p.drawRect(0, 0, 500, 500);
                 p.drawText(10, 10, QStringLiteral("Výkaz výměr"));
             }
             pdf->PridejStranu();
             pdf->KresliMetafil(stranka, QRect(10, 10, 100, 100));
             // A failed save without a text gives "?", so that it is not mistaken for a success,
             // which returns an empty string.
             if (!pdf->Uloz(&chyba)) return chyba.isEmpty() ? QStringLiteral("?") : chyba;
             return QString();
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Each case gets a disk of its own, so nothing left by one can be counted in the next.
        PlnyDisk disk;
        QStringList stare;
        for (const QString& s : p.stare) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(disk.cesta(s)).absolutePath()));
            // The content carries the file's name, so a file overwritten by its neighbour or by
            // its backup is noticed as well.
            ASSERT_TRUE(testsupport::writeAll(disk.cesta(s), "stary obsah " + s.toUtf8()));
            // Only the bare name is kept, because the directory listings compared at the end give
            // names without folders.
            stare.append(QFileInfo(s).fileName());
        }
        // The old files must be written before the disk is filled, and the space is freed again
        // before anything is checked.
        disk.zaplnit();
        const QString zprava = p.zapis(disk);
        disk.uvolni();
        EXPECT_FALSE(zprava.isEmpty()) << "the failure was not reported";
        EXPECT_TRUE(zprava.contains(QLatin1String(p.jmenovany))) << zprava.toStdString();
        for (const QString& s : p.stare)
            EXPECT_EQ(testsupport::readAll(disk.cesta(s)), "stary obsah " + s.toUtf8()) << s.toStdString();
        // No half-written temporary file is left behind either.
        QStringList zbyle = disk.soubory();
        // An old file in a subfolder, such as Katimor/Katimor.ini, needs that folder's listing
        // added. It is added once for each such file, so two of them in one subfolder would be
        // counted twice.
        for (const QString& s : p.stare)
            if (s.contains(QLatin1Char('/')))
                zbyle += QDir(disk.cesta(QFileInfo(s).path())).entryList(QDir::Files);
        // The order of a directory listing says nothing here; sorted, the two lists differ only if
        // a file is missing or left over.
        stare.sort();
        zbyle.sort();
        EXPECT_EQ(zbyle, stare);
    }
}

TEST_F(SouboryProgramu, ReadersOpenOnlyRegularFilesAndNeverWaitOnOne)
{
    // Each reader on the path; true when it refused it.
    struct Ctenar
    {
        const char* nazev;
        const char* jmeno; // what the thing in the way is called
        std::function<bool(const QString& Slozka)> cti;
    };
    // Refusal looks different in each format: the job and results files have a status for it,
    // templates and VFK sources fail and hand out nothing, and a settings store, which returns no
    // status when read, simply has no sections.
    const Ctenar ctenari[] = {
        {"job file", "plan.kvz",
         [](const QString& s) {
             TSoubor doc;
             TRamecZakazky ramec;
             return CtiZakazku(s + QStringLiteral("/plan.kvz"), doc, ramec).Stav ==
                    TVysledekZakazky::TStav::NelzeOtevrit;
         }},
        {"results file", "plan.vsl",
         [](const QString& s) {
             Tabulky t;
             TPopPol p;
             return CtiSouborVysledku(s + QStringLiteral("/plan.vsl"), t.soubor(), p).Stav ==
                    TStavCteniVysledku::NelzeOtevrit;
         }},
        {"form templates", "Linie.RSC",
         [](const QString& s) {
             QList<std::shared_ptr<TFormular>> f;
             // Takes the folder and not a file; the list must stay empty even though the other
             // template file there can be read.
             return !NactiFormulare(s, 1, f).Uspech() && f.isEmpty();
         }},
        {"VFK file", "data.vfk",
         [](const QString& s) {
             std::unique_ptr<TZdrojVFK> z;
             // The failure alone is not enough: no source object may be handed out with it.
             return !OtevriZdrojVFK(s + QStringLiteral("/data.vfk"), z).Uspech() && !z;
         }},
        {"zipped VFK file", "data.zip",
         [](const QString& s) {
             std::unique_ptr<TZdrojVFK> z;
             return !OtevriZdrojVFK(s + QStringLiteral("/data.zip"), z).Uspech() && !z;
         }},
        {"settings file", "nastaveni.ini",
         [](const QString& s) {
             const platform::IniFileStore store(s + QStringLiteral("/nastaveni.ini"));
             return store.sections().isEmpty();
         }},
        {"per-user settings", "Katimor/Katimor.ini",
         [](const QString& s) {
             // As with writing, the redirection must come before the store and outlive it.
             const KonfiguraceV konfigurace(s);
             const platform::RegistryStore store(QStringLiteral("Software\\Katimor"));
             return store.sections().isEmpty();
         }},
    };
    // What stands in the place of the regular file: something that may block on opening, something
    // without an end, and something that is no file at all.
    enum class Druh
    {
        Roura,
        Zarizeni,
        Slozka
    };
    for (const Ctenar& c : ctenari) {
        // Seven readers times three obstacles, each in a new folder, make 21 passes.
        for (const Druh druh : {Druh::Roura, Druh::Zarizeni, Druh::Slozka}) {
            SCOPED_TRACE(std::string(c.nazev) + (druh == Druh::Roura      ? " / pipe"
                                                 : druh == Druh::Zarizeni ? " / device"
                                                                          : " / folder"));
            QTemporaryDir d;
            const QString cesta = d.filePath(QLatin1String(c.jmeno));
            // Creates the subfolder for names such as Katimor/Katimor.ini; for the others the
            // folder is already there.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(cesta).absolutePath()));
            // The other template file is there and good.
            ASSERT_TRUE(testsupport::writeAll(d.filePath(QStringLiteral("Texty.RSC")), QByteArray(20, '\0')));
            // Lives to the end of the pass so that the pipe is still there while the reader runs.
            // In the other passes it gets no path and is not asked whether it is valid.
            Roura roura(druh == Druh::Roura ? cesta : QString());
            // The device is reached through a link, which opening a file follows. /dev/zero never
            // ends, so a reader that read it to the end would not return.
            const bool pripraveno = druh == Druh::Roura      ? roura.platna()
                                    : druh == Druh::Zarizeni ? QFile::link(QStringLiteral("/dev/zero"), cesta)
                                                             : QDir().mkdir(cesta);
            ASSERT_TRUE(pripraveno);
            bool odmitnuto = false;
            // Works on the variables of this pass by reference, so it must finish before the pass
            // does.
            const auto cti = [&] { odmitnuto = c.cti(d.path()); };
            // Opening a pipe for reading can block until somebody writes to it, so this call runs
            // under a time limit. The device and the folder are tried directly.
            if (druh == Druh::Roura)
                EXPECT_TRUE(roura.VratiSeVcas(cti)) << "the reader waited on the pipe";
            else
                cti();
            EXPECT_TRUE(odmitnuto);
        }
    }
}

// Results of different types are all turned into TVysledekSouboru, so that one loop can check that
// each failed and named its file.
TEST_F(SouboryProgramu, EveryFormatTellsWhatIsWrongByAResultNamingTheFile)
{
    QTemporaryDir d;
    // Never created, so that reading it must fail.
    const QString chybi = d.filePath(QStringLiteral("chybi"));
    // A folder in the way of a file to be written.
    const QString slozka = d.filePath(QStringLiteral("slozka"));
    ASSERT_TRUE(QDir().mkdir(slozka));
    struct Pripad
    {
        const char* nazev;
        QString soubor; // the file the message names
        std::function<TVysledekSouboru()> vysledek;
    };
    // Shared by the cases below, whose functions hold them by reference; they must therefore be
    // declared before the table and live as long as it does.
    TSoubor doc;
    TRamecZakazky ramec;
    Tabulky t;
    TPopPol pop;
    TKVXDokument kvx;
    kvx.Zaloz();
    const Pripad pripady[] = {
        {"job file read", chybi, [&] { return TVysledekSouboru(CtiZakazku(chybi, doc, ramec)); }},
        {"job file written", slozka, [&] { return TVysledekSouboru(UlozZakazku(slozka, doc, ramec)); }},
        {"results file read", chybi,
         [&] { return TVysledekSouboru(CtiSouborVysledku(chybi, t.soubor(), pop)); }},
        {"results file written", slozka, [&] { return UlozSouborVysledku(slozka, t.soubor(), pop); }},
        {"exchange file written", slozka, [&] { return UlozSouborKVX(kvx, QString(), slozka); }},
        {"VFK file opened", chybi,
         [&] {
             std::unique_ptr<TZdrojVFK> z;
             return OtevriZdrojVFK(chybi, z);
         }},
        {"form templates read", chybi + QStringLiteral("/Linie.RSC"),
         [&] {
             QList<std::shared_ptr<TFormular>> f;
             return NactiFormulare(chybi, 1, f);
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const TVysledekSouboru v = p.vysledek();
        EXPECT_FALSE(v.Uspech());
        // Either form of the path is accepted, with the system's separators or with Qt's slashes;
        // where the system uses slashes the two are the same.
        EXPECT_TRUE(v.Zprava.contains(Nazev(p.soubor)) || v.Zprava.contains(p.soubor))
            << v.Zprava.toStdString();
    }
}
