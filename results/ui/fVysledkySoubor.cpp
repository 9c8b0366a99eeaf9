// The results window's files: new results, the results file, the per-document settings and
// the exchange file for the sibling program.

#include "app/SlozkaDialogu.h"
#include "app/VolbaSouboru.h"
#include "document/HlaseniVypoctu.h"
#include "document/Sdilene.h"
#include "document/Systemove.h"
#include "lookups/OknoNahlizeni.h"
#include "platform/MessageBox.h"
#include "results/SouborVysledku.h"
#include "results/ui/MujGrid.h"
#include "results/ui/fParVysl.h"
#include "results/ui/fVysledky.h"
#include "results/ui/fVysledkyImpl.h"

#include <QFileInfo>
#include <QLineEdit>

namespace {

// Starts, saves and opens results, together with the files that accompany them. DirVysl and
// JmenoVysl say where the results live, and VysledkyZmeneny whether they need saving. Opening goes
// through ZalozNoveVysl, which may first call UlozVysl, so unsaved work is asked about before the
// tables are emptied. A computed exchange file is written beside the results on saving, or to the
// temporary folder when it is sent to the sibling program. The document's ".ini" is written when
// named results are left and read when results are opened.
const QString FiltrVysledku = QStringLiteral("Soubory výsledků (*.vsl)");

void Varovani(const QString& Text)
{
    platform::ask(
        {QStringLiteral("Varování"), Text, platform::MessageIcon::Warning, platform::MessageButton::Ok});
}

// A plain message box, captioned with the program's name.
void Zprava(const QString& Text)
{
    platform::ask(
        {QLatin1String(NazevProduktu), Text, platform::MessageIcon::None, platform::MessageButton::Ok});
}

QString Slozka(const QString& Soubor)
{
    const QFileInfo info(Soubor);
    // absolutePath has no slash at its end, and DirVysl is joined to the file name without one, so
    // it is added here.
    return info.absolutePath() + QLatin1Char('/');
}

TTabulkySouboru TabulkyOkna(TVysledky& V)
{
    // These point into the grids' own tables, so reading a file fills the window's tables
    // directly.
    return {&V.GridVypocet->Tabulka(), &V.GridVykaz->Tabulka(), &V.GridBPEJ->Tabulka()};
}

} // namespace

// ---------------------------------------------------------------- new results

bool TVysledky::ZalozNoveVysl()
{
    if (VysledkyZmeneny) {
        const platform::MessageButton odpoved = platform::ask(
            {QStringLiteral("Dotaz"),
             QStringLiteral("Mám soubor výsledků ") + JmenoVysl + QStringLiteral(" uložit?"),
             platform::MessageIcon::Question,
             platform::MessageButton::Yes | platform::MessageButton::No | platform::MessageButton::Cancel,
             platform::MessageButton::Yes});
        // An answer other than Yes or No counts as Cancel, and nothing has been changed yet.
        if (odpoved != platform::MessageButton::Yes && odpoved != platform::MessageButton::No) return false;
        // A cancelled dialog or a failed save keeps the results as they are.
        if (odpoved == platform::MessageButton::Yes && !UlozVysl(false)) return false;
    }
    // Must come before the name is cleared below. It also follows the save, which may just have
    // given unnamed results their name.
    if (JmenoVysl != QLatin1String(NoNameVsl)) UlozINISouboru(DirVysl + JmenoVysl);
    for (TMujGrid* g : {GridVypocet, GridVykaz, GridBPEJ}) {
        g->Tabulka().Cisti();
        g->Tabulka().KonecForm = 0;
        g->UpdateGridOpt();
    }
    VymazPP();
    // The exchange data belong to the emptied results (opening a file comes here too).
    KVXFile.Vymaz();
    DirVysl.clear();
    JmenoVysl = QLatin1String(NoNameVsl);
    // Has to follow VymazPP, because clearing the controls sets the flag through ZmenaPopPol.
    VysledkyZmeneny = false;
    return true;
}

// ---------------------------------------------------------------- saving

bool TVysledky::UlozVysl(bool Jako)
{
    const bool bezJmena = JmenoVysl == QLatin1String(NoNameVsl);
    QString cesta = DirVysl + JmenoVysl;
    if (Jako || bezJmena) {
        QString navrh;
        if (bezJmena) {
            // Unnamed results take their proposed name from the last file used, else from the plan
            // number, else "NoName.vsl". In the plan number dashes and slashes become underscores,
            // since a slash would be read as a folder: "125-12/2030" becomes "125_12_2030".
            if (!PosledniSoubor.isEmpty())
                navrh = ZmenPriponu(PosledniSoubor, QStringLiteral(".vsl"));
            else if (!CisloPlanu->text().trimmed().isEmpty())
                navrh = DirVysl + QString(CisloPlanu->text())
                                      .replace(QLatin1Char('-'), QLatin1Char('_'))
                                      .replace(QLatin1Char('/'), QLatin1Char('_'));
            else
                navrh = DirVysl + JmenoVysl;
        } else {
            navrh = d->PosledniDialog.isEmpty() ? cesta : d->PosledniDialog;
        }
        TDotazNaSoubor dotaz;
        dotaz.Druh = TDotazNaSoubor::TDruh::Ulozit;
        dotaz.Titulek = QStringLiteral("Uložení souboru výsledků");
        dotaz.Filtry = {FiltrVysledku};
        dotaz.IndexFiltru = 1;
        dotaz.Slozka = PocatecniSlozkaDialogu();
        dotaz.Jmeno = navrh;
        dotaz.VychoziPripona = QStringLiteral("vsl");
        // Stored before the dialog opens, so the proposal is remembered even when the user
        // cancels.
        d->PosledniDialog = navrh;
        cesta = VolbaSouboru().Vyber(this, dotaz);
        if (cesta.isEmpty()) return false;
        d->PosledniDialog = cesta;
    }

    TPopPol popPol;
    UlozPopPol(popPol);
    if (const TVysledekSouboru ulozeni = UlozSouborVysledku(cesta, TabulkyOkna(*this), popPol);
        !ulozeni.Uspech()) {
        // The old file stays and the results stay modified, under their old name.
        ZobrazChybu(ulozeni.Zprava);
        return false;
    }
    // The name, the folder and the flag change only after a successful write. A caller such as
    // ZalozNoveVysl can thus rely on false meaning that the results are still unsaved.
    DirVysl = Slozka(cesta);
    JmenoVysl = QFileInfo(cesta).fileName();
    PosledniSoubor = DirVysl + JmenoVysl;
    VysledkyZmeneny = false;
    // Done last because the exchange file takes its name from the new results name. A failure here
    // is reported by UlozKVX and does not change the return value, as the results file is already
    // written.
    if (KVXVypocteno) UlozKVX(ZmenPriponu(DirVysl + JmenoVysl, QStringLiteral(".kvx")));
    return true;
}

// ---------------------------------------------------------------- opening

void TVysledky::OtevriVysl(const QString& Jmeno)
{
    QString cesta = Jmeno;
    if (cesta.isEmpty() || !QFileInfo(cesta).isFile()) {
        TDotazNaSoubor dotaz;
        dotaz.Druh = TDotazNaSoubor::TDruh::Otevrit;
        dotaz.Titulek = QStringLiteral("Otevření souboru výsledků");
        dotaz.Filtry = {FiltrVysledku};
        dotaz.Slozka = PocatecniSlozkaDialogu();
        cesta = VolbaSouboru().Vyber(this, dotaz);
        if (cesta.isEmpty()) return;
    }
    // Empties the tables, the descriptive field and the exchange data before reading. This matters
    // for NactiPopPol, which appends its lists to what is there. When the user cancels, the
    // present results stay.
    if (ZalozNoveVysl()) {
        TPopPol pop;
        const TCteniVysledku cteni = CtiSouborVysledku(cesta, TabulkyOkna(*this), pop);
        switch (cteni.Stav) {
        case TStavCteniVysledku::Nacteno:
            // A refused file does not give the results its name.
            DirVysl = Slozka(cesta);
            // Set only for a file that was read; after a refused one the results keep the
            // "NoName.vsl" that ZalozNoveVysl gave them.
            JmenoVysl = QFileInfo(cesta).fileName();
            NactiPopPol(pop);
            break;
        case TStavCteniVysledku::NeniVysledky:
        case TStavCteniVysledku::NovejsiVerze:
            Varovani(cteni.Zprava);
            break;
        case TStavCteniVysledku::Poskozeno:
        case TStavCteniVysledku::NelzeOtevrit:
            ZobrazChybu(cteni.Zprava);
            break;
        }
        for (TMujGrid* g : {GridVypocet, GridVykaz, GridBPEJ})
            g->UpdateGridOpt();
        NactiLogo();
        // Filling the descriptive field has set the flag, though the user has changed nothing.
        VysledkyZmeneny = false;
        if (AktGrid) NastavAktGrid(AktGrid);
    }
    CtiINISouboru(DirVysl + JmenoVysl);
}

// ---------------------------------------------------------------- per-document settings

void TVysledky::UlozINISouboru(const QString& Jmeno)
{
    // The extension is replaced, so a job file and a results file that differ only in extension
    // share one settings file.
    const QString ini = ZmenPriponu(Jmeno, QStringLiteral(".ini"));
    // The settings window may not exist; its part is then left out.
    if (ParVysl) ParVysl->UlozINI(ini);
    // The lookup window keeps its own sections there and its parcel list in "_NKN.ini".
    UlozINIOknaNahlizeni(ini);
}

void TVysledky::CtiINISouboru(const QString& Jmeno)
{
    const QString ini = ZmenPriponu(Jmeno, QStringLiteral(".ini"));
    if (ParVysl) ParVysl->CtiINI(ini);
    CtiINIOknaNahlizeni(ini);
}

// ---------------------------------------------------------------- exchange file

bool TVysledky::UlozKVX(const QString& Jmeno)
{
    const TVysledekSouboru ulozeni = UlozSouborKVX(KVXFile, KVXSouborTemp, Jmeno);
    if (!ulozeni.Uspech()) ZobrazChybu(ulozeni.Zprava);
    return ulozeni.Uspech();
}

void TVysledky::PosliZarnExecute()
{
    // KVXVypocteno refers to the flag inside KVXFile, so it describes the data that would be sent.
    if (!KVXVypocteno) {
        Zprava(QStringLiteral("Nejprve je potřeba vypočítat výsledky s novými parcelami"));
        return;
    }
    // The copy is named after the results, and unnamed results give "NoName.kvx".
    const QString soubor = VratTempCestu() + ZmenPriponu(JmenoVysl, QStringLiteral(".kvx"));
    // UlozKVX has already shown the error, so no second message is needed.
    if (!UlozKVX(soubor)) return;
    QString chyba;
    if (!PredejKVXProgramuZarnW(soubor, chyba))
        Zprava(QStringLiteral("Nepodařilo se připojit k programu Zarn - okno Parcely geometrického plánu."));
}
