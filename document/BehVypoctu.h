#pragma once
// One run of the computation over the plan document: the computation of areas, the statement
// of areas and the BPEJ statement, written through the document's table writer into three
// result tables. The windows gather what the run reads from their controls; the run itself
// needs no window.

#include "document/PoznamkyUHDP.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class TDilParc;
class TDilPozParc;
class TIndexDilu;
class TKVXDokument;
class TNovParc;
class TPuvParc;
class TSoubor;
class TTabulkaVysledku;
class TColNabyvatel;
struct TParametryVysledku;

// The three result tables of a run; not owned.
struct TTabulkyVypoctu
{
    TTabulkaVysledku* Vypocet = nullptr;
    TTabulkaVysledku* Vykaz = nullptr;
    TTabulkaVysledku* BPEJ = nullptr;
};

// What the run takes from the input-data window.
struct TZadaniVypoctu
{
    bool RezimDKM = false;  // the areas are determined once (digital map)
    bool VyrovDily = false; // balance numeric parts onto the new numeric area
    QString KatUzemi;
    QString CisloPlanu;
    QString MapList;
    QStringList VypocetZac;   // lines above the computation table
    QStringList VypocetKon;   // lines below it
    QStringList VykazKonForm; // lines below the statement's form
};

enum class TKonecBehu
{
    Dokoncen,
    // A No to the limit-deviation question of a KN part's two computations.
    ZastavenPrumerovanim,
    // A No to a balancing question onto the existing parcels.
    ZastavenVyrovnanim,
};

// What the compute command sets up around a run and puts back after it, also when the run
// ends by an error: the part filter on, the building-parcel notation of the three tables, the
// correction footnotes, the method marks, the part marks above the parcel number and the map
// sheets of the run; the seven tables sorted.
class TRezimVypoctu
{
public:
    TRezimVypoctu(TSoubor& Soubor, const TTabulkyVypoctu& Tabulky, const TParametryVysledku& Parametry,
                  const QString& CisloLM, const QString& CisloLMPoz);
    ~TRezimVypoctu();
    TRezimVypoctu(const TRezimVypoctu&) = delete;
    TRezimVypoctu& operator=(const TRezimVypoctu&) = delete;

private:
    TSoubor& m_soubor;
    bool m_filtrBylVypnut;
};

class TBehVypoctu
{
public:
    // KVX is the exchange file the statement fills (null: none is written).
    TBehVypoctu(TSoubor& Soubor, const TTabulkyVypoctu& Tabulky, const TParametryVysledku& Parametry,
                TKVXDokument* KVX);
    // Puts merged existing parcels back when the run ended by an error; the document lets go
    // of the tables, the exchange file and the acquirer list of the run.
    ~TBehVypoctu();
    TBehVypoctu(const TBehVypoctu&) = delete;
    TBehVypoctu& operator=(const TBehVypoctu&) = delete;

    // Called when the statement of areas is written (the window copies its descriptive field).
    std::function<void()> PoVykazu;
    // Toggles the manual page end before row Radek of the BPEJ table; without it the run
    // toggles the row's flag itself.
    std::function<void(int Radek)> PrepniKonecStr;

    TKonecBehu Vypocti(const TZadaniVypoctu& Zadani);

    // Rows per page of the BPEJ statement with the layout options of the run.
    int RadekNaStrBPEJ() const;

private:
    // The parts index and the existing parcels in its order, once the placeholders are merged.
    void VytvorIndex();
    bool VypocetVymer();
    void VykazVymer();
    void VykazBPEJ();
    void SloucitDoNx();
    void ZeBlok();
    void RozdelBPEJ();

    bool PrumerujDilKN(TDilParc* Dil);
    bool PrumerujDilZE(TDilPozParc* Dil);
    void VyrovnejZENaNoveDily(TNovParc* Parcela);
    void VlozTexty(int Sloupec, bool BezFormulare, const QStringList& Radky);
    void VypisPoznamky(TDruhPoznamky Druh);
    void VypisRozdilVymer();
    void ObnovPuvParcely();

    TSoubor& m_soubor;
    TTabulkyVypoctu m_tabulky;
    const TParametryVysledku& m_parametry;
    TKVXDokument* m_kvx;
    TZadaniVypoctu m_zadani;
    std::unique_ptr<TIndexDilu> m_index;
    QList<TPuvParc*> m_puvParc;
    std::unique_ptr<TColNabyvatel> m_nabyvatele;
    bool m_slouceno = false;
};

// Where the BPEJ statement of Radku rows is split onto two pages: the row (from 0) before which
// the second page starts, chosen from the candidate rows (numbers from 1, as decimal texts) as
// the one nearest to half of the rows; -1 for no split.
int RadekRozdeleniBPEJ(int Radku, int RadekNaStr, const QStringList& Kandidati);

// The results file beside a job file: the job's name up to its first "." and "vsl".
QString JmenoVysledku(const QString& JmenoZakazky);
