#include "app/Formulare.h"

#include "app/About.h"
#include "app/PapiroveFormulare.h"
#include "app/akce.h"
#include "app/fAktualizace.h"
#include "app/fExportdlg.h"
#include "app/fInfOkno.h"
#include "app/fKvz.h"
#include "app/fNastavPRG.h"
#include "app/fNastavZobrazeni.h"
#include "app/fPamtxt.h"
#include "app/fPlanimetr.h"
#include "app/fPruvod.h"
#include "app/fPuvNovDotaz.h"
#include "app/fVstData.h"
#include "document/HromadnaEditace.h"
#include "document/ui/VolbaKU.h"
#include "document/ui/fDruhy.h"
#include "document/ui/fOdchyl.h"
#include "document/ui/fOprTXT.h"
#include "document/ui/fTypStavby.h"
#include "document/ui/fedDilParc.h"
#include "document/ui/fedDilParcVyber.h"
#include "document/ui/fedDilPozParc.h"
#include "document/ui/fedNabyvatel.h"
#include "document/ui/fedNovParc.h"
#include "document/ui/fedNovParcVyber.h"
#include "document/ui/fedPozParc.h"
#include "document/ui/fedPuvParc.h"
#include "document/ui/fedPuvParcVyber.h"
#include "lookups/DM3.h"
#include "lookups/dmKU.h"
#include "lookups/ui/fISKN3.h"
#include "lookups/ui/fKN_CUZK.h"
#include "lookups/ui/fNastaveniObecne.h"
#include "lookups/ui/fVyber.h"
#include "platform/ui/Hlaseni.h"
#include "results/ui/ExpDXF.h"
#include "results/ui/fNahled.h"
#include "results/ui/fParVysl.h"
#include "results/ui/fParam.h"
#include "results/ui/fSezOver.h"
#include "results/ui/fVysledky.h"
#include "results/ui/fVytRazPar.h"
#include "results/ui/fZadPar.h"

namespace {

std::unique_ptr<QObject> VytvorMainForm()
{
    return std::make_unique<TMainForm>();
}

std::unique_ptr<QObject> VytvorNastavPRG()
{
    auto Okno = std::make_unique<TNastavPRG>(MainForm);
    if (MainForm) MainForm->PripojNastavPRG(*Okno);
    return Okno;
}

// The downloads take their proxy values from the connection settings.
std::unique_ptr<QObject> VytvorFormNastaveniObecne()
{
    auto Okno = std::make_unique<TFormNastaveniObecne>(MainForm);
    NastavZdrojPripojeni(Okno.get());
    return Okno;
}

// The lookup window: the other windows reach it through its hooks, the main window shows it.
std::unique_ptr<QObject> VytvorFormKN_CUZK()
{
    auto Okno = std::make_unique<TFormKN_CUZK>(MainForm);
    if (MainForm) MainForm->PripojFormKN_CUZK(*Okno);
    return Okno;
}

std::unique_ptr<QObject> VytvorInfOkno()
{
    auto Okno = std::make_unique<TInfOkno>(MainForm);
    if (MainForm) MainForm->PripojInfOkno(*Okno);
    return Okno;
}

std::unique_ptr<QObject> VytvorOdchyl()
{
    auto Okno = std::make_unique<TOdchyl>(MainForm);
    if (MainForm) MainForm->PripojOdchyl(*Okno);
    return Okno;
}

std::unique_ptr<QObject> VytvorOprTXT()
{
    auto Okno = std::make_unique<TOprTXT>(MainForm);
    if (MainForm) MainForm->PripojOpravneTexty(Okno->AkceOprTXT);
    return Okno;
}

std::unique_ptr<QObject> VytvorVysledky()
{
    auto Okno = std::make_unique<TVysledky>();
    if (MainForm) MainForm->PripojVysledky(*Okno);
    return Okno;
}

std::unique_ptr<QObject> VytvorDruhy()
{
    auto Okno = std::make_unique<TDruhy>(MainForm);
    if (MainForm) MainForm->PripojDruhy(Okno->AkceDruhy);
    return Okno;
}

std::unique_ptr<QObject> VytvorVstData()
{
    auto Okno = std::make_unique<TVstData>();
    // The per-document settings beside a job file are the results window's.
    if (Vysledky)
        Okno->NastavNastaveniDokumentu(
            [](const QString& Jmeno) {
                if (Vysledky) Vysledky->UlozINISouboru(Jmeno);
            },
            [](const QString& Jmeno) {
                if (Vysledky) Vysledky->CtiINISouboru(Jmeno);
            });
    // The paper forms' commands and files, once the window whose folder they start in exists.
    if (MainForm) PripojPapiroveFormulare(*MainForm);
    // "Vlož výměru Zarn" does what the main window's Shift+F3 does.
    if (MainForm) Okno->NastavVkladaniZarnVymery([] {
        if (MainForm) MainForm->VlozZarnVymeru();
    });
    return Okno;
}

std::unique_ptr<QObject> VytvorDataModule1()
{
    auto Modul = std::make_unique<TDataModule1>();
    if (MainForm) MainForm->PripojSdileneAkce(*Modul);
    return Modul;
}

std::unique_ptr<QObject> VytvorParVysl()
{
    return std::make_unique<TParVysl>(MainForm);
}

std::unique_ptr<QObject> VytvorPametTextu()
{
    auto Okno = std::make_unique<TPametTextu>(MainForm);
    if (MainForm) MainForm->PripojPametTextu(Okno->AkcePametTextu);
    return Okno;
}

std::unique_ptr<QObject> VytvorNahled()
{
    return std::make_unique<TNahled>(MainForm);
}

std::unique_ptr<QObject> VytvorAboutBox()
{
    return std::make_unique<TAboutBox>(MainForm);
}

// The verifiers' list that the input window picks from, alive until the program ends.
std::unique_ptr<QObject> VytvorSezOver()
{
    auto Okno = std::make_unique<TSezOver>(MainForm);
    SezOver = Okno.get();
    return Okno;
}

std::unique_ptr<QObject> VytvorNastavZobrazeni()
{
    auto Okno = std::make_unique<TNastavZobrazeni>(MainForm);
    if (MainForm) MainForm->PripojNastavZobrazeni(*Okno);
    return Okno;
}

// The owners data module asks for its VFK files with the program's file dialog.
std::unique_ptr<QObject> VytvorDM3()
{
    auto Modul = std::make_unique<TDM3>();
    Modul->VyberSouboru = &VyberSouborVFK;
    return Modul;
}

std::unique_ptr<QObject> VytvorFormISKN3()
{
    auto Okno = std::make_unique<TFormISKN3>(MainForm);
    if (MainForm) MainForm->PripojFormISKN3(*Okno);
    return Okno;
}

// The busy box of the whole program: the logic shows its messages in it.
std::unique_ptr<QObject> VytvorHlaseni()
{
    auto Okno = std::make_unique<THlaseni>(MainForm);
    platform::setBusyBox(Okno.get());
    return Okno;
}

// The code list of cadastral areas, on the shipped or the downloaded list.
std::unique_ptr<QObject> VytvorDmCiselnik()
{
    return std::make_unique<TdmCiselnik>();
}

// The cadastral-area chooser: the dialogs reach it through their area buttons, the main window
// shows it by itself.
std::unique_ptr<QObject> VytvorVyberKu()
{
    if (!dmCiselnik) return nullptr;
    auto Okno = std::make_unique<TVyberKu>(*dmCiselnik, MainForm);
    NastavVolbuKU({&ProvedVyberKU, &ProvedVyberKUCislem});
    QObject::connect(Okno.get(), &QObject::destroyed, [] { NastavVolbuKU({}); });
    if (MainForm) MainForm->PripojVyberKU(*Okno);
    return Okno;
}

// The row dialogs and the two choosers: modal, owned by the main window.
template <class TOkno> std::unique_ptr<QObject> VytvorDialog()
{
    return std::make_unique<TOkno>(MainForm);
}

// A bulk edit dialog: the tables' bulk edit shows it through its hook while it exists.
template <class TOkno, auto Clen> std::unique_ptr<QObject> VytvorHromadny()
{
    auto Okno = std::make_unique<TOkno>(MainForm);
    const auto nastav = [](auto Dialog) {
        TDialogyHromadneEditace dialogy = DialogyHromadneEditace();
        dialogy.*Clen = std::move(Dialog);
        NastavDialogyHromadneEditace(std::move(dialogy));
    };
    nastav([okno = QPointer<TOkno>(Okno.get())](const QList<TAbstractRadka*>& Radky) {
        return okno ? okno->Edituj(Radky) : std::nullopt;
    });
    QObject::connect(Okno.get(), &QObject::destroyed, [nastav] { nastav(nullptr); });
    return Okno;
}

// The forms in their order of creation; one without a factory is not created.
constexpr TPolozkaFormulare g_poradi[] = {
    {"TMainForm", &VytvorMainForm},
    {"TNastavPRG", &VytvorNastavPRG},
    {"TFormNastaveniObecne", &VytvorFormNastaveniObecne},
    {"TInfOkno", &VytvorInfOkno},
    {"TOdchyl", &VytvorOdchyl},
    {"TPruvod", &VytvorDialog<TPruvod>},
    {"TParVysl", &VytvorParVysl},
    {"TFormKN_CUZK", &VytvorFormKN_CUZK},
    {"TDataModule1", &VytvorDataModule1},
    {"TDM3", &VytvorDM3},
    {"TVysledky", &VytvorVysledky},
    {"TVstData", &VytvorVstData},
    {"TedPuvParc", &VytvorDialog<TedPuvParc>},
    {"TedNovParc", &VytvorDialog<TedNovParc>},
    {"TedSouParc", &VytvorDialog<TedSouParc>},
    {"TedDilParc", &VytvorDialog<TedDilParc>},
    {"TedPozParc", &VytvorDialog<TedPozParc>},
    {"TedDilPozParc", &VytvorDialog<TedDilPozParc>},
    {"TedNabyvatel", &VytvorDialog<TedNabyvatel>},
    {"TNahled", &VytvorNahled},
    {"TExportdlg", &VytvorDialog<TExportdlg>},
    {"TPametTextu", &VytvorPametTextu},
    {"TfParam", &VytvorDialog<TfParam>},
    {"THlaseni", &VytvorHlaseni},
    {"TZadPar", &VytvorDialog<TZadPar>},
    {"TOprTXT", &VytvorOprTXT},
    {"TPuvNovDotaz", &VytvorDialog<TPuvNovDotaz>},
    {"TPlanimetr", &VytvorDialog<TPlanimetr>},
    {"TTypStavby", &VytvorDialog<TTypStavby>},
    {"TDruhy", &VytvorDruhy},
    {"TdmCiselnik", &VytvorDmCiselnik},
    {"TedNovParcVyber", &VytvorHromadny<TedNovParcVyber, &TDialogyHromadneEditace::NovParc>},
    {"TedPuvParcVyber", &VytvorHromadny<TedPuvParcVyber, &TDialogyHromadneEditace::PuvParc>},
    {"TedDilParcVyber", &VytvorHromadny<TedDilParcVyber, &TDialogyHromadneEditace::DilParc>},
    {"TExpDXF", &VytvorDialog<TExpDXF>},
    {"TVytRazPar", &VytvorDialog<TVytRazPar>},
    {"TFormInformace", nullptr},
    {"TAktualizace", &VytvorDialog<TAktualizace>},
    {"TDMctiVFK", nullptr},
    {"TFormTeplomerImportVFK", nullptr},
    {"TAboutBox", &VytvorAboutBox},
    {"TSezOver", &VytvorSezOver},
    {"TFormISKN3", &VytvorFormISKN3},
    {"TNastavZobrazeni", &VytvorNastavZobrazeni},
    {"TVyberKu", &VytvorVyberKu},
};

} // namespace

std::span<const TPolozkaFormulare> PoradiFormularu()
{
    return g_poradi;
}

TFormulareAplikace::~TFormulareAplikace()
{
    while (!m_vytvorene.empty()) {
        delete m_vytvorene.back().objekt.data();
        m_vytvorene.pop_back();
    }
}

void TFormulareAplikace::Vytvor(std::span<const TPolozkaFormulare> poradi)
{
    for (const TPolozkaFormulare& polozka : poradi) {
        if (!polozka.Vytvor) continue;
        std::unique_ptr<QObject> objekt = polozka.Vytvor();
        m_vytvorene.push_back({QString::fromLatin1(polozka.Nazev), objekt.get()});
        objekt.release();
    }
}

QStringList TFormulareAplikace::Vytvorene() const
{
    QStringList nazvy;
    for (const TVytvoreny& v : m_vytvorene)
        nazvy.append(v.nazev);
    return nazvy;
}
