// Export and import of every window's settings through a ".kvn" file. Each window writes and
// reads its own sections with its UlozINI/CtiINI, given the file's name in place of the
// per-user store's, so the file holds the same sections and keys as the store.

#include "app/VolbaSouboru.h"
#include "app/fAktualizace.h"
#include "app/fInfOkno.h"
#include "app/fKvz.h"
#include "app/fNastavPRG.h"
#include "app/fPamtxt.h"
#include "app/fPruvod.h"
#include "app/fPuvNovDotaz.h"
#include "app/fVstData.h"
#include "document/Nastaveni.h"
#include "document/NastaveniProgramu.h"
#include "document/ui/NastaveniOkna.h"
#include "document/ui/fOdchyl.h"
#include "document/ui/fOprTXT.h"
#include "lookups/OknoNahlizeni.h"
#include "lookups/ui/fNastaveniObecne.h"
#include "platform/BusyBox.h"
#include "platform/MessageBox.h"
#include "platform/RegularFile.h"
#include "platform/SettingsStore.h"
#include "results/ui/fNahled.h"
#include "results/ui/fSezOver.h"
#include "results/ui/fVysledky.h"
#include "results/ui/fZPMZ.h"
#include "results/ui/fZadost11.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace {

const QString FiltrNastaveni = QStringLiteral("Soubory s nastavením Katimor (*.kvn)");
const QString PriponaNastaveni = QStringLiteral("kvn");
const QString SekceTiskaren = QStringLiteral("Tiskarny");
const QString IdAktualni = QStringLiteral("Aktual");
// The printers of the printable kinds, in the order they are copied.
constexpr const char* IdTiskaren[] = {"BPEJ", "Vyk", "Vyp", "VytRaz", "Zadost", "ZPMZ"};

// What a window does with the store of a name.
using TPrace = std::function<void(const QString& Jmeno)>;

// One window's part of the settings file.
struct TOknoSNastavenim
{
    // Writes the window's settings into the store of that name.
    TPrace Uloz;
    // Reads them from the file of that name; the window keeps them in the per-user store at
    // once, so that a window that reads that store again (when shown) shows what was imported.
    TPrace Prevezmi;
};

enum class TVznik
{
    Nikdy,     // a window that does not exist is left out
    KdyzChybi, // a window that does not exist is made for the moment
    Vzdy       // the work is done on a window made for the moment
};

// Runs the work on the window. One made for the moment is freed afterwards, so that its global
// stays as it was, and its destruction keeps its values in the per-user store.
template <class TOkno, class FPrace> void SOknem(TOkno* Existujici, TVznik Vznik, FPrace Prace)
{
    if (Existujici && Vznik != TVznik::Vzdy) {
        Prace(*Existujici);
        return;
    }
    if (Vznik == TVznik::Nikdy) return;
    const auto Docasne = std::make_unique<TOkno>();
    Prace(*Docasne);
}

// A file without the section of a window's lists leaves that window as it is: reading it
// would empty the lists, which the window then keeps.
bool MaSekci(const QString& Jmeno, const char* Sekce)
{
    return !Sekce || OtevriNastaveni(Jmeno)->sectionExists(QLatin1String(Sekce));
}

// The pair of a window reached through its global, called when the command runs. SekceSeznamu
// names the section of the window's lists, if it has any.
template <class TOkno, class FUloz, class FCti>
TOknoSNastavenim Okno(TOkno* const& Globalni, TVznik Vznik, FUloz Uloz, FCti Cti,
                      const char* SekceSeznamu = nullptr)
{
    return {[&Globalni, Vznik, Uloz](const QString& Jmeno) {
                SOknem(Globalni, Vznik, [&](TOkno& O) { std::invoke(Uloz, O, Jmeno); });
            },
            [&Globalni, Vznik, Uloz, Cti, SekceSeznamu](const QString& Jmeno) {
                if (!MaSekci(Jmeno, SekceSeznamu)) return;
                SOknem(Globalni, Vznik, [&](TOkno& O) {
                    std::invoke(Cti, O, Jmeno);
                    std::invoke(Uloz, O, RegistrNastaveni());
                });
            }};
}

// The windows of the settings file, in the order they write and read it.
std::vector<TOknoSNastavenim> OknaVPoradi(TMainForm& Hlavni)
{
    std::vector<TOknoSNastavenim> Okna;
    Okna.push_back({[&Hlavni](const QString& Jmeno) { Hlavni.UlozINI(Jmeno); },
                    [&Hlavni](const QString& Jmeno) {
                        Hlavni.CtiINI(Jmeno);
                        Hlavni.UlozINI(RegistrNastaveni());
                    }});
    Okna.push_back(Okno(InfOkno, TVznik::Nikdy, &TInfOkno::UlozIni, &TInfOkno::CtiIni));
    // The connection values read are the ones the downloads use from now on.
    Okna.push_back(Okno(FormNastaveniObecne, TVznik::Nikdy, &TFormNastaveniObecne::UlozINI,
                        [](TFormNastaveniObecne& O, const QString& Jmeno) {
                            O.CtiINI(Jmeno);
                            O.NastavParam();
                        }));
    Okna.push_back(Okno(Nahled, TVznik::Nikdy, &TNahled::UlozINI, &TNahled::CtiINI));
    // The lookup window answers through its hooks; without it they do nothing.
    Okna.push_back({&UlozINIOknaNahlizeni, [](const QString& Jmeno) {
                        if (!MaSekci(Jmeno, "Nahliz")) return;
                        CtiINIOknaNahlizeni(Jmeno);
                        UlozINIOknaNahlizeni(RegistrNastaveni());
                    }});
    Okna.push_back(Okno(Odchyl, TVznik::Nikdy, &TOdchyl::UlozIni, &TOdchyl::CtiIni));
    Okna.push_back(Okno(Zadost11, TVznik::KdyzChybi, &TZadost11::UlozINI, &TZadost11::CtiINI, "Okno Zadost"));
    Okna.push_back(Okno(ZPMZ, TVznik::KdyzChybi, &TZPMZ::UlozINI, &TZPMZ::CtiINI, "Okno ZPMZ"));
    Okna.push_back(Okno(OprTXT, TVznik::Nikdy, &TOprTXT::UlozINI, &TOprTXT::CtiINI));
    Okna.push_back(Okno(PametTextu, TVznik::Nikdy, &TPametTextu::UlozINI, &TPametTextu::CtiINI));
    // Only the window's own settings: the open job and its defaults stay as they are.
    Okna.push_back(Okno(
        VstData, TVznik::Nikdy, &TVstData::UlozINI,
        [](TVstData& O, const QString& Jmeno) { O.CtiINI(Jmeno, TVstData::TRozsahCteni::JenOkno); },
        "VstData"));
    // The autosave period read takes effect in the input window at once.
    Okna.push_back(
        Okno(NastavPRG, TVznik::Nikdy, &TNastavPRG::UlozINI, [](TNastavPRG& O, const QString& Jmeno) {
            O.CtiINI(Jmeno);
            O.NastavDelkuAUTO();
        }));
    Okna.push_back(Okno(Pruvod, TVznik::Nikdy, &TPruvod::UlozIni, &TPruvod::CtiIni));
    Okna.push_back(Okno(PuvNovDotaz, TVznik::Nikdy, &TPuvNovDotaz::UlozINI, &TPuvNovDotaz::CtiINI));
    return Okna;
}

// The list windows, each made for the moment.
template <class TOkno> TOknoSNastavenim Seznam()
{
    return {[](const QString& Jmeno) {
                SOknem<TOkno>(nullptr, TVznik::Vzdy, [&](TOkno& O) { O.UlozINI(Jmeno); });
            },
            [](const QString& Jmeno) {
                SOknem<TOkno>(nullptr, TVznik::Vzdy, [&](TOkno& O) { O.CtiINI(Jmeno); });
            }};
}

// The windows written and read last.
std::vector<TOknoSNastavenim> OknaNaKonec()
{
    return {Okno(Vysledky, TVznik::Nikdy, &TVysledky::UlozINI, &TVysledky::CtiINI, "Vysledky"),
            Okno(Aktualizace, TVznik::Nikdy, &TAktualizace::UlozINI, &TAktualizace::CtiINI)};
}

// The current printer kept in the per-user store under "Aktual" while the printers of the
// kinds are selected one after another, and made current again at the end, also when the
// work stops on an error.
class TAktualniTiskarna
{
public:
    TAktualniTiskarna() { UlozTiskarnu(RegistrNastaveni(), SekceTiskaren, IdAktualni); }
    ~TAktualniTiskarna() { CtiTiskarnu(RegistrNastaveni(), SekceTiskaren, IdAktualni); }
    TAktualniTiskarna(const TAktualniTiskarna&) = delete;
    TAktualniTiskarna& operator=(const TAktualniTiskarna&) = delete;
};

// Copies the printer of each kind from one store into the other; a printer that cannot be
// selected stops the copy, after its error box.
void KopirujTiskarny(const QString& Z, const QString& Do, bool JenUlozene)
{
    for (const char* Id : IdTiskaren) {
        const QString Klic = QLatin1String(Id);
        // A kind the file does not name keeps the printer stored for it.
        if (JenUlozene && !OtevriNastaveni(Z)->valueExists(SekceTiskaren, QStringLiteral("TJmeno") + Klic))
            continue;
        if (!CtiTiskarnu(Z, SekceTiskaren, Klic)) return;
        UlozTiskarnu(Do, SekceTiskaren, Klic);
    }
}

// The file the windows write into: beside the target, so that it takes the target's place
// whole at the end; removed when the export does not get that far.
class TDocasnyCil
{
public:
    explicit TDocasnyCil(const QString& Cil)
    {
        const QFileInfo Info(Cil);
        // Writing over a link writes the file it names and keeps the link.
        m_Cil = Info.isSymLink() ? Info.symLinkTarget() : Info.absoluteFilePath();
        const QFileInfo CilInfo(m_Cil);
        m_Soubor.setFileTemplate(CilInfo.absolutePath() + QStringLiteral("/.") + CilInfo.fileName() +
                                 QStringLiteral(".XXXXXX"));
    }

    // The empty file made; false with Chyba.
    bool Vytvor(QString& Chyba)
    {
        if (!m_Soubor.open()) {
            Chyba = m_Soubor.errorString();
            return false;
        }
        m_Soubor.close();
        return true;
    }
    QString Jmeno() const { return m_Soubor.fileName(); }

    // Puts the written file in place of the target; false with Chyba, the target unchanged.
    bool Dokonci(QString& Chyba)
    {
        if (std::rename(QFile::encodeName(Jmeno()).constData(), QFile::encodeName(m_Cil).constData()) != 0) {
            Chyba = qt_error_string(errno);
            return false;
        }
        m_Soubor.setAutoRemove(false);
        return true;
    }

private:
    QString m_Cil;
    QTemporaryFile m_Soubor;
};

void OznamChybu(const QString& Text)
{
    platform::ask({QStringLiteral("Chyba"), Text, platform::MessageIcon::Error, platform::MessageButton::Ok});
}

QString NelzeUlozit(const QString& Soubor, const QString& Duvod)
{
    return QStringLiteral("Nastavení nelze uložit do souboru %1.\n%2")
        .arg(QDir::toNativeSeparators(Soubor), Duvod);
}

} // namespace

void TMainForm::UlozNastaveniExecute()
{
    TDotazNaSoubor Dotaz;
    Dotaz.Druh = TDotazNaSoubor::TDruh::Ulozit;
    Dotaz.Titulek = QStringLiteral("Uložit nastavení");
    Dotaz.Filtry = {FiltrNastaveni};
    Dotaz.Slozka = SlozkaDefinic();
    Dotaz.Jmeno = Dotaz.Slozka + QStringLiteral("NastaveniKVZ.kvn");
    Dotaz.VychoziPripona = PriponaNastaveni;
    const QString Soubor = VolbaSouboru().Vyber(this, Dotaz);
    if (Soubor.isEmpty()) return;

    // The windows write into a new file; the old one stays until that is complete.
    TDocasnyCil Cil(Soubor);
    QString Chyba;
    if (!Cil.Vytvor(Chyba)) {
        OznamChybu(NelzeUlozit(Soubor, Chyba));
        return;
    }
    const QString Jmeno = Cil.Jmeno();
    // A window's write that failed on the way leaves its sections out of the file.
    const int ZtraceneZapisy = platform::IniFileStore::failedWritesWhenFreed();
    try {
        platform::BusyGuard Hlaseni(QStringLiteral("Ukládám nastavení..."));
        for (const TOknoSNastavenim& Okno : OknaVPoradi(*this))
            Okno.Uloz(Jmeno);
        Hlaseni.change(QStringLiteral("Ukládám seznam ověřovatelů..."));
        Seznam<TSezOver>().Uloz(Jmeno);
        Hlaseni.change(QStringLiteral("Ukládám seznam zmocněnců..."));
        Seznam<TSezZmoc>().Uloz(Jmeno);
        Hlaseni.change(QStringLiteral("Ukládám nastavení tiskáren..."));
        {
            const TAktualniTiskarna Aktualni;
            KopirujTiskarny(RegistrNastaveni(), Jmeno, false);
        }
        for (const TOknoSNastavenim& Okno : OknaNaKonec())
            Okno.Uloz(Jmeno);
    } catch (const std::exception& Vyjimka) {
        OznamChybu(NelzeUlozit(Soubor, QString::fromUtf8(Vyjimka.what())));
        return;
    }
    if (platform::IniFileStore::failedWritesWhenFreed() != ZtraceneZapisy) {
        OznamChybu(NelzeUlozit(Soubor, QStringLiteral("Nastavení některého okna se nepodařilo zapsat.")));
        return;
    }
    if (!Cil.Dokonci(Chyba)) OznamChybu(NelzeUlozit(Soubor, Chyba));
}

void TMainForm::NactiNastaveniExecute()
{
    TDotazNaSoubor Dotaz;
    Dotaz.Titulek = QStringLiteral("Načíst nastavení");
    Dotaz.Filtry = {FiltrNastaveni};
    Dotaz.Slozka = SlozkaDefinic();
    Dotaz.VychoziPripona = PriponaNastaveni;
    const QString Soubor = VolbaSouboru().Vyber(this, Dotaz);
    if (Soubor.isEmpty()) return;

    // A file that cannot be read would give every window its defaults and empty its lists.
    QByteArray Obsah;
    if (const QString Chyba = platform::readRegularFile(Soubor, platform::MaxSettingsFileSize, Obsah);
        !Chyba.isEmpty()) {
        OznamChybu(
            QStringLiteral("Soubor %1 nelze načíst.\n%2").arg(QDir::toNativeSeparators(Soubor), Chyba));
        return;
    }

    try {
        platform::BusyGuard Hlaseni(QStringLiteral("Načítám nastavení..."));
        // The printer current now is current again at the end, whatever the windows select.
        const TAktualniTiskarna Aktualni;
        for (const TOknoSNastavenim& Okno : OknaVPoradi(*this))
            Okno.Prevezmi(Soubor);
        Hlaseni.change(QStringLiteral("Načítám seznam ověřovatelů..."));
        Seznam<TSezOver>().Prevezmi(Soubor);
        Hlaseni.change(QStringLiteral("Načítám seznam zmocněnců..."));
        Seznam<TSezZmoc>().Prevezmi(Soubor);
        Hlaseni.change(QStringLiteral("Načítám nastavení tiskáren..."));
        KopirujTiskarny(Soubor, RegistrNastaveni(), true);
        for (const TOknoSNastavenim& Okno : OknaNaKonec())
            Okno.Prevezmi(Soubor);
    } catch (const std::exception& Vyjimka) {
        OznamChybu(QStringLiteral("Nastavení ze souboru %1 nelze převzít.\n%2")
                       .arg(QDir::toNativeSeparators(Soubor), QString::fromUtf8(Vyjimka.what())));
    }
}
