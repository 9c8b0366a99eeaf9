#pragma once
// The exchange file of the results for the sibling surveying program: a section per new
// parcel ("KNnov" + n) and per new part of a ZE parcel ("ZEnov" + n) with numbers, area, land
// type and use, written by the statement of areas; the BPEJ statement adds the soil-quality
// units. The results window keeps the document and saves it beside the results.

#include "platform/IniDocument.h"

#include <QString>

class TDilPozParc;
class TNovParc;

class TKVXDokument
{
public:
    platform::IniDocument Ini;
    int PocetKN = 0;
    int PocetZE = 0;
    bool Vypocteno = false; // a computation has written its new parcels into it

    // Empty, with "Verze" = 1 in "Hlavicka", both counters 0 and nothing computed.
    void Zaloz();
    // No section at all, both counters 0 and nothing computed: the results hold no job's parcels.
    void Vymaz();
    // The counters into "Hlavicka" ("PocetKNnov", "PocetZEnov"), before the file is saved.
    void ZapisPocty();
    void Nastav(const QString& Sekce, const QString& Klic, const QString& Hodnota);
    void Nastav(const QString& Sekce, const QString& Klic, long long Hodnota);
};

// The section of a new parcel (its KVXSect becomes the section's name).
void VypsatKVX(TKVXDokument& KVX, TNovParc& Parcela);
// The section of a part of a ZE parcel that is not in the cadastre.
void VypsatKVX(TKVXDokument& KVX, TDilPozParc& Dil);
