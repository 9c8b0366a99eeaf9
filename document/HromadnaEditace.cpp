/*
 * Writes the chosen values of a bulk edit into one row and keeps the dialogs that supply such
 * values. Most texts go through the row's PrevodNaRecord, while flags and methods are set straight
 * in Data. Values are applied one after another, so when one throws, those before it stay written.
 */
#include "document/HromadnaEditace.h"

#include "document/DilParc.h"
#include "document/NovParc.h"
#include "document/PrevodTextu.h"
#include "document/PuvParc.h"

namespace {

// A local static is built on first use, so it exists whichever of the two functions below is
// called first.
TDialogyHromadneEditace& dialogy()
{
    static TDialogyHromadneEditace d;
    return d;
}

} // namespace

void NastavDialogyHromadneEditace(TDialogyHromadneEditace Dialogy)
{
    dialogy() = std::move(Dialogy);
}

const TDialogyHromadneEditace& DialogyHromadneEditace()
{
    return dialogy();
}

void PouzijHromadnou(const THromadnaPuvParc& Zmena, TPuvParc& Radek)
{
    if (Zmena.Vymera) Radek.PrevodNaRecord(2, *Zmena.Vymera);
    if (Zmena.Kvalita) Radek.PrevodNaRecord(3, QString::number(*Zmena.Kvalita));
    if (Zmena.Kod) Radek.PrevodNaRecord(4, *Zmena.Kod);
    if (Zmena.Druh) Radek.PrevodNaRecord(5, *Zmena.Druh);
    if (Zmena.CisloLV) Radek.PrevodNaRecord(6, *Zmena.CisloLV);
    if (Zmena.Prepinac) Radek.Data.Prepinac = *Zmena.Prepinac ? 1 : 0;
    if (Zmena.TypOprTXT) Radek.Data.TypOprTXT = *Zmena.TypOprTXT;
    if (Zmena.MujOprTxt) Radek.Data.MujOprTxt = *Zmena.MujOprTxt;
    // A list that is set replaces the row's own: set but empty it deletes all entries, while an
    // empty optional keeps them.
    if (Zmena.BPEJ) {
        Radek.ColBPEJ.Vymaz();
        for (const TBPEJRadek& b : *Zmena.BPEJ)
            if (!b.Cislo.trimmed().isEmpty()) Radek.PridejDilBPEJ(b.Cislo, b.Vymera);
    }
    // A blank number clears the row's own, and the CSV export then uses the job's.
    if (Zmena.CisloKU) Radek.Data.CisloKU = Zmena.CisloKU->trimmed();
}

void PouzijHromadnou(const THromadnaNovParc& Zmena, TNovParc& Radek)
{
    if (Zmena.Vymera) Radek.PrevodNaRecord(2, *Zmena.Vymera);
    // The cast keeps only the low eight bits, so the method must lie within 0 to 255.
    if (Zmena.Zpusob) Radek.Data.zpu07 = static_cast<std::uint8_t>(*Zmena.Zpusob);
    if (Zmena.Kod) Radek.PrevodNaRecord(4, *Zmena.Kod);
    if (Zmena.Druh) Radek.PrevodNaRecord(5, *Zmena.Druh);
    if (Zmena.TypSt) Radek.PrevodNaRecord(6, *Zmena.TypSt);
    if (Zmena.Prepinac) Radek.Data.VypsatDily = *Zmena.Prepinac ? 1 : 0;
    if (Zmena.pVypsatJenLV) Radek.Data.VypsatjenLV = *Zmena.pVypsatJenLV ? 1 : 0;
    if (Zmena.CisloKU) Radek.Data.CisloKU = Zmena.CisloKU->trimmed();
}

void PouzijHromadnou(const THromadnaDilParc& Zmena, TDilParc& Radek)
{
    if (Zmena.Vymera1) Radek.PrevodNaRecord(4, *Zmena.Vymera1);
    if (Zmena.Zpusob1) Radek.Data.zpu107 = static_cast<std::uint8_t>(*Zmena.Zpusob1);
    if (Zmena.Kod1) Radek.PrevodNaRecord(6, *Zmena.Kod1);
    if (Zmena.Vymera2) Radek.PrevodNaRecord(7, *Zmena.Vymera2);
    if (Zmena.Zpusob2) Radek.Data.zpu207 = static_cast<std::uint8_t>(*Zmena.Zpusob2);
    if (Zmena.Kod2) Radek.PrevodNaRecord(9, *Zmena.Kod2);
    if (Zmena.CisloLM) Radek.PrevodNaRecord(10, *Zmena.CisloLM);
    if (Zmena.BPEJ) {
        Radek.ColBPEJ.Vymaz();
        for (const TBPEJRadek& b : *Zmena.BPEJ) {
            const QString cislo = b.Cislo.trimmed();
            if (cislo.isEmpty()) continue;
            Radek.ColBPEJ.Pridej({cislo, VymeraZaokrouhlena(b.Vymera), 0, 0});
        }
        // Runs once, after the whole list is in, and also when the new list is empty.
        Radek.BPEJKontrola();
    }
}
