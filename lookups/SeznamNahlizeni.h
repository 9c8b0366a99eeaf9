#pragma once
// The list of looked-up parcels: each parcel with its check mark, kept in the order in which the
// lookup window shows them, and stored with the settings or beside a job.

#include "lookups/NahlParc.h"

#include <QString>

#include <memory>
#include <vector>

// The text of a parcel's item: ku, a blank, typ, a blank, PC.
QString TextPolozky(const TNahlParc& Parcela);

// Where the list of the store named Jmeno is kept: "Software\Katimor" keeps it in its subkey NKN;
// a file whose name ends in ".ini" (any case) in the file beside it with "_NKN.ini" in place of
// that extension; any other file in itself.
QString JmenoSeznamuNKN(const QString& Jmeno);

class TSeznamNahlizeni
{
public:
    qsizetype Pocet() const { return static_cast<qsizetype>(m_Polozky.size()); }
    const TNahlParc& Parcela(qsizetype Index) const { return *m_Polozky.at(Index).Parcela; }
    bool Vybrano(qsizetype Index) const { return m_Polozky.at(Index).Vybrano; }
    void NastavVybrano(qsizetype Index, bool Vybrano) { m_Polozky.at(Index).Vybrano = Vybrano; }
    void NastavVybranoVse(bool Vybrano);

    // Adds the parcel, sorts the list and gives the parcel's index.
    qsizetype Pridej(std::unique_ptr<TNahlParc> Parcela, bool Vybrano = true);
    void Odeber(qsizetype Index);
    void Vymaz() { m_Polozky.clear(); }

    // By area, kind and parcel number (KlicParcely), in Czech order without regard to case; a
    // KN parcel's area text ends with a blank, so it comes before the ZE parcels of its area.
    // Items of equal keys keep their order.
    void Serad();

    // Sections Info (Verze, Pocet) and P0, P1, … in the store that JmenoSeznamuNKN names; the
    // subkey NKN is erased before it is written. The message of a failed write, else empty.
    QString Uloz(const QString& Jmeno) const;
    // Replaces the list by the one stored, sorted; no more items than sections present.
    void Cti(const QString& Jmeno);

private:
    struct TPolozka
    {
        std::unique_ptr<TNahlParc> Parcela;
        bool Vybrano = true;
    };
    std::vector<TPolozka> m_Polozky;
};
