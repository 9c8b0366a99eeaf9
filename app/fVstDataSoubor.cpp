// The input-data window's job-file commands: new, open, save, save as, the automatic save,
// the backups made before writing and the handling of files of other versions.

#include "app/fVstData.h"

#include "app/SlozkaDialogu.h"
#include "app/VolbaSouboru.h"
#include "app/fKvz.h"
#include "document/Disk.h"
#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "document/NastaveniProgramu.h"
#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Systemove.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>

namespace {

const QString NazevAutoUlozeni = QStringLiteral("AutoUlozeni.kvz");
const QString NazevPrevodniku = QStringLiteral("Vorlen.Exe");

// Marks a job-file command as running for as long as it lives; the autosave waits meanwhile,
// also while the command waits on a question in a nested event loop.
class TBehPrikazu
{
public:
    explicit TBehPrikazu(int& Pocet) : m_Pocet(Pocet) { ++m_Pocet; }
    ~TBehPrikazu() { --m_Pocet; }
    TBehPrikazu(const TBehPrikazu&) = delete;
    TBehPrikazu& operator=(const TBehPrikazu&) = delete;

private:
    int& m_Pocet;
};

// The name with its last extension replaced.
QString ZmenPriponu(const QString& Soubor, const QString& Pripona)
{
    const QFileInfo info(Soubor);
    const QString jmeno = (info.suffix().isEmpty() ? info.fileName() : info.completeBaseName()) + Pripona;
    return info.path() == QLatin1String(".") ? jmeno : info.path() + QLatin1Char('/') + jmeno;
}

bool StejnySoubor(const QString& A, const QString& B)
{
    return QFileInfo(A).absoluteFilePath() == QFileInfo(B).absoluteFilePath();
}

// The converter of old job files: in the program folder only, never on the search path.
QString NajdiPrevodnik()
{
    const QDir slozka(CestaProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : CestaProgramu);
    // Its name as the maker ships it, in any letter case.
    const QStringList nalezene = slozka.entryList({NazevPrevodniku}, QDir::Files | QDir::Executable);
    if (nalezene.isEmpty()) return {};
    return slozka.absoluteFilePath(nalezene.contains(NazevPrevodniku) ? NazevPrevodniku : nalezene.first());
}

void SpustPrevodnik(const QString& Soubor)
{
    const QString prevodnik = NajdiPrevodnik();
    if (prevodnik.isEmpty()) {
        const QString slozka =
            CestaProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : CestaProgramu;
        ZobrazChybu(
            QStringLiteral("Převodní program %1 není ve složce programu %2.\nSoubor %3 nebyl převeden.")
                .arg(NazevPrevodniku, QDir::toNativeSeparators(slozka), QDir::toNativeSeparators(Soubor)));
        return;
    }
    if (SpustProgram(prevodnik, {Soubor}) <= 32)
        ZobrazChybu(QStringLiteral("Převodní program %1 nelze spustit.\nSoubor %2 nebyl převeden.")
                        .arg(QDir::toNativeSeparators(prevodnik), QDir::toNativeSeparators(Soubor)));
}

} // namespace

TDotazNaSoubor TVstData::DotazOtevrit(int IndexFiltru)
{
    TDotazNaSoubor d;
    d.Druh = TDotazNaSoubor::TDruh::Otevrit;
    d.Titulek = QStringLiteral("Otevření souboru s daty");
    d.Filtry = {QStringLiteral("Soubory s daty (*.kvz)"), QStringLiteral("Soubory Zarn DOS (*.zds)"),
                QStringLiteral("Soubory Zarn ISKN (*.zgp)")};
    d.IndexFiltru = IndexFiltru;
    d.Slozka = PocatecniSlozkaDialogu();
    return d;
}

TDotazNaSoubor TVstData::DotazUlozit()
{
    TDotazNaSoubor d;
    d.Druh = TDotazNaSoubor::TDruh::Ulozit;
    d.Titulek = QStringLiteral("Uložit jako");
    d.Filtry = {QStringLiteral("Soubory s daty (*.kvz)"), QStringLiteral("Textové soubory (*.txt)"),
                QStringLiteral("Soubory CSV (*.csv)")};
    d.IndexFiltru = 1;
    d.VychoziPripona = QStringLiteral("kvz");
    return d;
}

// ---------------------------------------------------------------- wiring

void TVstData::PripojPrikazySouboru()
{
    for (QAction* a : {Akce.SoubNovy, Akce.SoubOtevri, Akce.SoubUloz, Akce.SoubUlozJako})
        a->setEnabled(true);
    connect(Akce.SoubNovy, &QAction::triggered, this, [this] {
        ZalozNovy();
        Aktualizace();
    });
    connect(Akce.SoubOtevri, &QAction::triggered, this, [this] { Otevri(); });
    connect(Akce.SoubUloz, &QAction::triggered, this, [this] { UlozJako(false, false); });
    connect(Akce.SoubUlozJako, &QAction::triggered, this, [this] { UlozJako(true, false); });

    // The window, and so the program, closes only once the job may be dropped.
    NastavDotazPredZavrenim([this] { return ZalozNovy(); });
    NastavAutomatickeUlozeni([this] { AutomatickeUlozeni(); });

    if (MainForm) {
        // The main window outlives this window: its command line must not call a freed one.
        const QPointer<TVstData> okno(this);
        TPrikazovaRadka& radka = MainForm->PrikazovaRadka();
        radka.RegistrujPriponu(QStringLiteral(".kvz"), [okno](const QString& Soubor) {
            if (okno) okno->Otevri(Soubor);
        });
        radka.RegistrujOtevreni([okno] {
            if (okno) okno->Otevri();
        });
    }
}

void TVstData::NastavNastaveniDokumentu(std::function<void(const QString&)> UlozINISouboru,
                                        std::function<void(const QString&)> CtiINISouboru)
{
    m_UlozINISouboru = std::move(UlozINISouboru);
    m_CtiINISouboru = std::move(CtiINISouboru);
}

void TVstData::NastavBehVypoctu(bool Bezi)
{
    m_BeziVypocet = Bezi;
}

// ---------------------------------------------------------------- new

bool TVstData::ZalozNovy()
{
    const TBehPrikazu beh(m_BeziPrikaz);
    TSoubor* const S = GlobSoubor;
    if (DataZmenena) {
        const platform::MessageButton odpoved = platform::ask(
            {QStringLiteral("Dotaz"),
             QStringLiteral("Mám soubor dat ") + JmenoDokumentu() + QStringLiteral(" uložit?"),
             platform::MessageIcon::Question,
             platform::MessageButton::Yes | platform::MessageButton::No | platform::MessageButton::Cancel});
        // A save that was cancelled or failed keeps the job, as Cancel does.
        if (odpoved == platform::MessageButton::Yes) {
            if (!UlozJako(false, false)) return false;
        } else if (odpoved != platform::MessageButton::No) {
            return false;
        }
    }
    if (S && S->Jmeno != NoNameKvz && m_UlozINISouboru) m_UlozINISouboru(S->Dir + S->Jmeno);

    VymazData();
    m_PuvodniSoubor.clear();
    m_PuvodniVerze = 0;
    UkazStranu(StranaGenTexty);
    VerzeCtenychDat = AktualniVerzeDat;
    AktCisloKU.clear();
    try {
        const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        CtiVychozi(*Store);
    } catch (const platform::SettingsError& Chyba) {
        ZobrazChybu(QString::fromUtf8(Chyba.what()));
    }
    // The field may already have shown the default number, so that it told nobody.
    AktCisloKU = CisloKU->text();
    ZobrazLogo();
    Aktualizace();
    DataZmenena = false;
    return true;
}

// ---------------------------------------------------------------- open

void TVstData::Otevri(const QString& FileName)
{
    if (!GlobSoubor) return;
    const TBehPrikazu beh(m_BeziPrikaz);
    QString soubor = FileName;
    if (soubor.isEmpty()) {
        soubor = VolbaSouboru().Vyber(this, DotazOtevrit(1));
        if (soubor.isEmpty()) return;
        NastavPocatecniSlozkuDialogu(QFileInfo(soubor).absolutePath());
    } else if (!QFileInfo::exists(soubor)) {
        return;
    }
    soubor = QFileInfo(soubor).absoluteFilePath();

    // A file that cannot be read at all costs nothing: the job stays, nobody is asked.
    {
        TDisk zkouska(soubor, true);
        if (zkouska.Status() != 0) {
            ZobrazChybu(QStringLiteral("Soubor %1 nelze otevřít: %2")
                            .arg(QDir::toNativeSeparators(soubor), zkouska.ChybaText()));
            return;
        }
    }
    if (!ZalozNovy()) {
        PoOtevreni(false);
        return;
    }

    using TStav = TVysledekZakazky::TStav;
    const TVysledekZakazky vysledek = NactiData(soubor);
    switch (vysledek.Stav) {
    case TStav::NelzeOtevrit:
        // Gone since it was tried: the job stays new and unnamed.
        ZobrazChybu(vysledek.Zprava);
        return;
    case TStav::StarsiVerze:
        if (platform::ask({QStringLiteral("Dotaz"),
                           QStringLiteral("Pokus o načtení starší verze datového souboru. Má se soubor "
                                          "překonvertovat?"),
                           platform::MessageIcon::Question,
                           platform::MessageButton::Yes | platform::MessageButton::No}) ==
            platform::MessageButton::Yes)
            SpustPrevodnik(soubor);
        break;
    case TStav::NovejsiVerze:
        ZobrazChybu(QStringLiteral("Pokus o načtení novější verze datového souboru!"));
        break;
    case TStav::Neuplna:
        ZobrazChybu(vysledek.Zprava);
        break;
    case TStav::Ok:
    case TStav::NelzeZapsat:
        break;
    }

    const QFileInfo info(soubor);
    GlobSoubor->Jmeno = info.fileName();
    GlobSoubor->Dir = info.absolutePath() + QLatin1Char('/');
    // What the job could not hold of the file must survive its first save over it.
    const bool cely = vysledek.Stav == TStav::Ok && vysledek.Verze == AktualniVerzeDat;
    m_PuvodniSoubor = cely ? QString() : soubor;
    m_PuvodniVerze = vysledek.Verze;
    PoOtevreni(true);
}

void TVstData::PoOtevreni(bool Nacteno)
{
    // The unnamed job has no settings beside it.
    if (GlobSoubor && !GlobSoubor->Dir.isEmpty() && m_CtiINISouboru)
        m_CtiINISouboru(GlobSoubor->Dir + GlobSoubor->Jmeno);
    UkazStranu(StranaParcely);
    Aktualizace();
    if (Nacteno) DataZmenena = false;
    UkazOkno();
}

TVysledekZakazky TVstData::NactiData(const QString& FileName)
{
    VerzeCtenychDat = AktualniVerzeDat;
    TRamecZakazky ramec;
    TVysledekZakazky vysledek = CtiZakazku(FileName, *GlobSoubor, ramec);
    if (vysledek.Stav != TVysledekZakazky::TStav::NelzeOtevrit) NactiZRamce(ramec);
    JeStavebniPrvni = cbStavebniPrvni->isChecked();
    return vysledek;
}

// ---------------------------------------------------------------- save

TVysledekZakazky TVstData::ZapisData(const QString& FileName) const
{
    TRamecZakazky ramec;
    UlozDoRamce(ramec);
    return UlozZakazku(FileName, *GlobSoubor, ramec);
}

bool TVstData::UlozJako(bool DotazNaJmeno, bool UlozAUTO)
{
    if (!GlobSoubor) return false;
    const TBehPrikazu beh(m_BeziPrikaz);
    TSoubor& S = *GlobSoubor;

    if (UlozAUTO) {
        // Beside a job that has a folder; the job keeps its name, its flag and its backups.
        if (S.Dir.trimmed().isEmpty()) return false;
        const TVysledekZakazky vysledek = ZapisData(S.Dir + NazevAutoUlozeni);
        // Reported where it does not stop the user's work.
        if (!vysledek.Uspech() && MainForm) MainForm->NastavTextPanelu(0, vysledek.Zprava);
        return vysledek.Uspech();
    }

    const QString puvodniJmeno = S.Jmeno;
    const QString puvodniDir = S.Dir;
    if (S.Jmeno == NoNameKvz || DotazNaJmeno) {
        TDotazNaSoubor dotaz = DotazUlozit();
        dotaz.Slozka = S.Dir.isEmpty() ? PocatecniSlozkaDialogu() : S.Dir;
        dotaz.Jmeno = S.Dir + S.Jmeno;
        if (S.Jmeno == NoNameKvz) {
            const QString cisloPlanu = CisloPlanu->text();
            if (!PosledniSoubor.isEmpty())
                dotaz.Jmeno = ZmenPriponu(PosledniSoubor, QStringLiteral(".kvz"));
            else if (!cisloPlanu.trimmed().isEmpty())
                dotaz.Jmeno = QString(cisloPlanu)
                                  .replace(QLatin1Char('-'), QLatin1Char('_'))
                                  .replace(QLatin1Char('/'), QLatin1Char('_'));
        }
        const QString vybrany = VolbaSouboru().Vyber(this, dotaz);
        if (vybrany.isEmpty()) return false;
        const QFileInfo info(vybrany);
        S.Jmeno = info.fileName();
        S.Dir = info.absolutePath() + QLatin1Char('/');
        NastavPocatecniSlozkuDialogu(info.absolutePath());
    }

    const QString cesta = S.Dir + S.Jmeno;
    const auto nezdar = [&](const QString& Zprava) {
        S.Jmeno = puvodniJmeno;
        S.Dir = puvodniDir;
        ZobrazChybu(Zprava);
        return false;
    };
    if (QString chyba; !ZalohujPredZapisem(cesta, chyba))
        return nezdar(chyba +
                      QStringLiteral("\nSoubor %1 nebyl uložen, aby se neztratila jeho dosavadní podoba.")
                          .arg(QDir::toNativeSeparators(cesta)));
    const TVysledekZakazky vysledek = ZapisData(cesta);
    if (!vysledek.Uspech()) return nezdar(vysledek.Zprava);

    PosledniSoubor = cesta;
    DataZmenena = false;
    Aktualizace();
    return true;
}

bool TVstData::ZalohujPredZapisem(const QString& Cesta, QString& Chyba)
{
    if (m_PuvodniSoubor.isEmpty() || !StejnySoubor(Cesta, m_PuvodniSoubor)) {
        ZalohujSoubor(Cesta);
        return true;
    }
    // The file as its version wrote it, once; later saves back up what this program wrote.
    if (!ZalohujVerzi(Cesta, m_PuvodniVerze, &Chyba)) return false;
    m_PuvodniSoubor.clear();
    return true;
}

// ---------------------------------------------------------------- automatic save

void TVstData::AutomatickeUlozeni()
{
    if (!NastaveniProgramu().PrepinacAUTO) return;
    // Never inside another operation: a computation, a job-file command or any modal
    // question may hold the job half changed.
    if (m_BeziVypocet || m_BeziPrikaz > 0 || QApplication::activeModalWidget() ||
        QGuiApplication::modalWindow())
        return;
    UlozJako(false, true);
}
