// The run of the compute command: the window's options and texts go into the run over the
// document, the three tables of the results window are filled, and the descriptive field is
// handed over to the results.

#include "app/fVstData.h"

#include "document/BehVypoctu.h"
#include "document/Soubor.h"
#include "results/ParametryVysledku.h"
#include "results/ui/MujGrid.h"
#include "results/ui/fVysledky.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

namespace {

// The lines of a memo, as many as it shows: none for an empty one.
QStringList RadkyMemo(const QPlainTextEdit* Memo)
{
    const QString text = Memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

TTabulkyVypoctu TabulkyVysledku()
{
    if (!Vysledky) return {};
    return {&Vysledky->GridVypocet->Tabulka(), &Vysledky->GridVykaz->Tabulka(),
            &Vysledky->GridBPEJ->Tabulka()};
}

void TVstData::Vypocti()
{
    if (!GlobSoubor || !Vysledky) return;
    // No autosave while the document is in the middle of a run.
    NastavBehVypoctu(true);
    const auto konec = qScopeGuard([this] {
        NastavBehVypoctu(false);
        if (!Vysledky) return;
        for (TMujGrid* g : {Vysledky->GridVypocet, Vysledky->GridVykaz, Vysledky->GridBPEJ})
            g->Obnov();
    });

    Vysledky->PreberParam();
    TZadaniVypoctu zadani;
    zadani.RezimDKM = RezimDKM->isChecked();
    zadani.VyrovDily = VyrovDily->isChecked();
    zadani.KatUzemi = KatUzemi->currentText();
    zadani.CisloPlanu = CisloPlanu->text();
    zadani.MapList = MapList->text();
    zadani.VypocetZac = RadkyMemo(VypocetZac);
    zadani.VypocetKon = RadkyMemo(VypocetKon);
    zadani.VykazKonForm = RadkyMemo(VykazKonForm);

    TBehVypoctu beh(*GlobSoubor, TabulkyVysledku(), ParametryVysledku(), &Vysledky->KVXFile);
    beh.PoVykazu = [this] { PrevezmiPopisnePole(); };
    beh.PrepniKonecStr = [](int Radek) {
        TMujGrid* g = Vysledky->GridBPEJ;
        g->Obnov();
        g->setCurrentIndex(g->model()->index(Radek, 0));
        g->PrepniKonecStr();
    };
    beh.Vypocti(zadani);
}

void TVstData::PrevezmiPopisnePole() const
{
    TVysledky& v = *Vysledky;
    v.VykazPredPopPol->setPlainText(VykazPredPopPol->toPlainText());
    v.Pro->setPlainText(Pro->toPlainText());
    v.Vyhotovitel->setPlainText(Vyhotovitel->toPlainText());
    v.CisloPlanu->setText(CisloPlanu->text());
    v.MapList->setText(MapList->text());
    v.OverilDne->setText(OverilDne->text());
    v.OverilCislo->setText(OverilCislo->text());
    v.PotvrdilDne->setText(PotvrdilDne->text());
    v.PotvrdilCislo->setText(PotvrdilCislo->text());
    v.CisloKU->setText(CisloKU->text());
    const std::pair<TComboHistorie*, TAutComboBox*> combo[] = {
        {Okres, v.Okres},         {Obec, v.Obec},         {KatUzemi, v.KatUzemi},       {Overil, v.Overil},
        {OverilPol, v.OverilPol}, {Potvrdil, v.Potvrdil}, {PotvrdilPol, v.PotvrdilPol}, {Hranice, v.Hranice},
    };
    for (const auto& [z, na] : combo)
        na->setEditText(z->currentText());
}
