#pragma once
// The plan document: every table of a geometric plan while the program runs.

#include "document/PoznamkyUHDP.h"
#include "document/Tabulky.h"
#include "document/VysledekSouboru.h"
#include "document/Zaokrouhleni.h"
#include "results/Vystup.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class QIODevice;
class TDisk;
class TKVXDokument;

// The tables a text export lists (in its own fixed order, whatever the order here).
struct TTabulkyExportu
{
    bool Puv = true;
    bool Nab = true;
    bool DilPoz = true;
    bool Poz = true;
    bool Dil = true;
    bool Soub = true;
    bool Nov = true;
};

class TSoubor
{
    // Owners of the tables, declared first so the table pointers below can be set from them.
    std::unique_ptr<TColPuvParc> m_puvParc = std::make_unique<TColPuvParc>();
    std::unique_ptr<TColNovParc> m_novParc = std::make_unique<TColNovParc>();
    std::unique_ptr<TColSouParc> m_souParc = std::make_unique<TColSouParc>();
    std::unique_ptr<TColDilParc> m_dilParc = std::make_unique<TColDilParc>();
    std::unique_ptr<TColPozParc> m_pozParc = std::make_unique<TColPozParc>();
    std::unique_ptr<TColDilPozParc> m_dilPozParc = std::make_unique<TColDilPozParc>();
    std::unique_ptr<TColNabyvatel> m_nabyvatel = std::make_unique<TColNabyvatel>();
    std::unique_ptr<TColPuvParc> m_n1PuvParc = std::make_unique<TColPuvParc>();
    std::unique_ptr<TColPuvParc> m_nxParc = std::make_unique<TColPuvParc>();

public:
    TSoubor();
    ~TSoubor();
    TSoubor(const TSoubor&) = delete;
    TSoubor& operator=(const TSoubor&) = delete;

    // Empties the document for a new job; the placeholders stay.
    void Cisti();
    // Empties the seven tables and clears their filters; the job keeps its name.
    void VymazUdaje();
    // Sorts the seven tables, each by its own key.
    void Serad();
    // Toggles the part filter and re-applies each parts table's filter row.
    void PrepniFiltr();
    // The seven tables in their fixed order: existing, new, sets, KN parts, ZE parcels,
    // ZE parts, acquirers.
    QList<TAbstractCol*> Tabulky() const;
    // The document's block of the job file: the version, then the seven tables.
    void Uloz(TDisk& D) const;
    // Reads the block into the tables as they are; the tables only when the version is one
    // this program reads (VerzeCtenychDat). False when the file ended inside the tables.
    bool Cti(TDisk& D);
    // The oldest version of the job file whose tables Cti reads.
    static constexpr std::uint16_t NejstarsiCtenaVerze = 11;
    // Whether Cti reads (and sorts) the tables of a file of version v.
    static bool CteTabulky(std::uint16_t v);

    // The computation table, written through Vystup. The builders find the parts of a
    // parcel through the living TIndexDilu of this document (one is built for the call when
    // none lives).
    void VyrNaNovou(TNovParc* NaKterou, bool VyrovCisDily, bool JeSouParc);
    void VyrNaStarou(TPuvParc* StaraParcela, bool DKM);
    void SestavDilci(TNovParc* NovParc, bool DKM);
    // NaKterou is a new parcel or a KN part.
    void VyrovnejPozNaNoveDily(TAbstractRadka* NaKterou);
    void VyrovnejDilPozNaPoz(TPozParc* DosPozParc);
    void TiskNoveParcely(int Radek, TDilParc* C, bool VlozPuvCislo, bool PisDil);
    void TiskDiluPoz(int Radek, TDilPozParc* DilPoz);
    // The statement of areas.
    void SestavVykazVymer(TPuvParc* VykPuvParc);
    void SestavVykazPoz(TPozParc* VykPozParc);
    void PridejNabyvatel(std::int32_t Cislo);
    // The BPEJ statement.
    void SestavBPEJ(TNovParc* BPEJNovParc);
    void SestavBPEJPoz(TPozParc* BPEJPozParc);

    // Adds the content of the sibling program's old fixed-record file (".zds") to the tables.
    // The whole file is read and checked first: a file that cannot be read or holds a damaged
    // record changes nothing, and the message names the file (and the record).
    TVysledekSouboru ImportZarn(const QString& AFileName);
    // The exports into F (open for writing), in the ANSI code page with CR LF: the text listing
    // of the chosen tables, and the list of affected parcels (existing, then ZE) for the
    // cadastre office. False when F is not open for writing or a write failed.
    bool ExportTXT(QIODevice& F, const TTabulkyExportu& Vyber) const;
    bool ExportCSV(QIODevice& F) const;

    TColPuvParc* const ColPuvParc = m_puvParc.get();
    TColNovParc* const ColNovParc = m_novParc.get();
    TColSouParc* const ColSouParc = m_souParc.get();
    TColDilParc* const ColDilParc = m_dilParc.get();
    TColPozParc* const ColPozParc = m_pozParc.get();
    TColDilPozParc* const ColDilPozParc = m_dilPozParc.get();
    TColNabyvatel* const ColNabyvatel = m_nabyvatel.get();
    QStringList BPEJRadkyRozdel;
    // The table writer; the computation points it at one result table after another.
    TVystup Vystup;
    std::uint16_t Bremeno = 0;
    QString Jmeno;
    QString Dir;
    TOdchylky09 OdchylkyKN09;
    TOdchylky09 OdchylkyPK09;
    // Correction footnotes; exist only while a computation runs.
    std::unique_ptr<TColUHDP> ColUHDP;
    // The exchange file of the results that the statements fill; not owned, null for none.
    TKVXDokument* KVX = nullptr;
    bool JeN1 = false;
    TColPuvParc* const ColN1PuvParc = m_n1PuvParc.get();
    TColPuvParc* const ColNxParc = m_nxParc.get();

private:
    void VymazTabulky();
    void NastavGlobalniTabulky(bool Nastavit);
};

inline const QString NoNameKvz = QStringLiteral("NoName.kvz");

// The one plan document, owned by the main window; null while none exists.
extern TSoubor* GlobSoubor;

// Computation state of the document's unit.
extern bool PokracovatVypocet;
extern std::int32_t SoucetPuvVym;
extern std::int32_t SoucetNovVym;
// A ZE parcel without an area was met: the sum of the former state is incomplete and its
// balance line is left out.
extern bool NulovaVymeraPoz;
// The acquirers listed under the statement; not owned (the compute command makes it), null
// while none is made.
extern TColNabyvatel* SeznamNabyvatelu;
