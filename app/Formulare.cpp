#include "app/Formulare.h"

#include "app/fKvz.h"

namespace {

std::unique_ptr<QObject> VytvorMainForm()
{
    return std::make_unique<TMainForm>();
}

// Each window takes its factory at its place here when it becomes part of the program.
constexpr TPolozkaFormulare g_poradi[] = {
    {"TMainForm", &VytvorMainForm},
    {"TNastavPRG", nullptr},
    {"TFormNastaveniObecne", nullptr},
    {"TInfOkno", nullptr},
    {"TOdchyl", nullptr},
    {"TPruvod", nullptr},
    {"TParVysl", nullptr},
    {"TFormKN_CUZK", nullptr},
    {"TDataModule1", nullptr},
    {"TDM3", nullptr},
    {"TVysledky", nullptr},
    {"TVstData", nullptr},
    {"TedPuvParc", nullptr},
    {"TedNovParc", nullptr},
    {"TedSouParc", nullptr},
    {"TedDilParc", nullptr},
    {"TedPozParc", nullptr},
    {"TedDilPozParc", nullptr},
    {"TedNabyvatel", nullptr},
    {"TNahled", nullptr},
    {"TExportdlg", nullptr},
    {"TPametTextu", nullptr},
    {"TfParam", nullptr},
    {"THlaseni", nullptr},
    {"TZadPar", nullptr},
    {"TOprTXT", nullptr},
    {"TPuvNovDotaz", nullptr},
    {"TPlanimetr", nullptr},
    {"TTypStavby", nullptr},
    {"TDruhy", nullptr},
    {"TdmCiselnik", nullptr},
    {"TedNovParcVyber", nullptr},
    {"TedPuvParcVyber", nullptr},
    {"TedDilParcVyber", nullptr},
    {"TExpDXF", nullptr},
    {"TVytRazPar", nullptr},
    {"TFormInformace", nullptr},
    {"TAktualizace", nullptr},
    {"TDMctiVFK", nullptr},
    {"TFormTeplomerImportVFK", nullptr},
    {"TAboutBox", nullptr},
    {"TSezOver", nullptr},
    {"TFormISKN3", nullptr},
    {"TNastavZobrazeni", nullptr},
    {"TVyberKu", nullptr},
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
