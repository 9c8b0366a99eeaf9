#pragma once
// The plan document: every table of a geometric plan while the program runs.

#include "document/Tabulky.h"
#include "document/Zaokrouhleni.h"
#include "results/Vystup.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class TDisk;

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
    std::unique_ptr<QStringList> ColUHDP;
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
