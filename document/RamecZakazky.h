#pragma once
// The whole job file: the frame of the input-data window's fields around the document's
// block, kept as plain data so that a job is written and read without a window.

#include "document/VysledekSouboru.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TDisk;
class TSoubor;

// The fields of the input-data window that the job file holds, named after its controls.
struct TRamecZakazky
{
    int MerKN = 5; // item index of the KN scale group
    QString GlobCisloLM;
    QString GlobCisloLMPoz;
    int MerPK = 5;         // item index of the ZE scale group
    bool RezimKMD = false; // "DKM, KMD": areas determined once
    QStringList VypocetZac;
    QStringList VypocetKon;
    QStringList VykazKonForm;
    QStringList VykazPredPopPol;
    // The descriptive field.
    QStringList Pro;
    QStringList Vyhotovitel;
    QString CisloPlanu;
    QString Okres;
    QString Obec;
    QString KatUzemi;
    QString MapList;
    QString Hranice;
    QString Overil;
    QString OverilDne;
    QString OverilCislo;
    QString Potvrdil;
    QString PotvrdilDne;
    QString PotvrdilCislo;
    QString CisloKU;
    QString OverilPol;
    QString PotvrdilPol;
    bool StavebniPrvni = false; // building parcels sort first

    friend bool operator==(const TRamecZakazky&, const TRamecZakazky&) = default;
};

// Zprava is set exactly when Stav is not Ok.
struct TVysledekZakazky : TVysledekSouboru
{
    enum class TStav
    {
        Ok,
        NelzeOtevrit, // the file could not be read
        NelzeZapsat,  // the file could not be written; the old file stays
        StarsiVerze,  // below version 11 (or no version): the tables were not read
        NovejsiVerze, // above the current version: the tables were not read
        Neuplna,      // a key was missing (what follows it is empty), or a count is damaged
    };
    TStav Stav = TStav::Ok;
    std::uint16_t Verze = 0; // the version read
};

// The job's lines in write order: the first line, the document's block, the frame.
void UlozZakazku(TDisk& D, const TSoubor& Soubor, const TRamecZakazky& Ramec);
// Reads them in the same order into the document (as it is; the caller empties it first)
// and the frame: VerzeCtenychDat, JeStavebniPrvni with the tables sorted again, AktCisloKU,
// and DataZmenena cleared. True when nothing was missing and every count matched.
bool CtiZakazku(TDisk& D, TSoubor& Soubor, TRamecZakazky& Ramec);

// Writes the job file at Cesta through a temporary file beside it.
TVysledekZakazky UlozZakazku(const QString& Cesta, const TSoubor& Soubor, const TRamecZakazky& Ramec);
// Reads the job file at Cesta.
TVysledekZakazky CtiZakazku(const QString& Cesta, TSoubor& Soubor, TRamecZakazky& Ramec);
