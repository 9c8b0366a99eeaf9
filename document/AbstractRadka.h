#pragma once
// The abstract row of every parcel table, and the part of a parcel that all parts share.

#include "document/BPEJ.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <stdexcept>

class TAbstractCol;
class TDisk;
struct TZarnRec;

// Raised when a row class is asked for an operation it does not have.
class EAbstractError : public std::logic_error
{
public:
    EAbstractError() : std::logic_error("Abstraktní chyba") {}
};

class TAbstractRadka
{
public:
    TAbstractRadka() = default;
    // Clears every reference the tables keep to this row (filter row, last edited row).
    virtual ~TAbstractRadka();
    TAbstractRadka(const TAbstractRadka&) = delete;
    TAbstractRadka& operator=(const TAbstractRadka&) = delete;

    virtual QString DejKlic() const = 0;
    virtual QString VratParcCis() const { return {}; }
    virtual QString VratParcCisPos() const { return VratParcCis(); }
    virtual void Uloz(TDisk& D) const;
    virtual bool Cti(TDisk& D);
    // The key that opens the row's block in the job file ("End" + it closes the block); empty
    // for a row without one.
    virtual QString IdfBloku() const { return {}; }
    virtual std::uint8_t VratZpu() const { return 0; }
    virtual std::int32_t VratVym() const { return 0; }
    virtual std::int32_t VratVymInf() const { return 0; }
    virtual double VratVymDesetiny() const { return 0.0; }
    virtual QString DejKlicVym() const { return {}; }
    virtual void PrevodNaRecord(int AktPolozka, const QString& PomStr);
    virtual QString PrevodZRecord(int Polozka) const;
    virtual QString PrevodNaString() const;
    virtual bool FiltrOK(const TAbstractRadka* FiltrParc) const;
    virtual void Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj);
    // Takes over everything an edit dialog may change (record, links, BPEJ units, sub-areas),
    // so an edit can work on a copy that is swapped in only when accepted.
    virtual void PrevezmiObsah(const TAbstractRadka& Zdroj);
    virtual bool Editace(int AktPolozka, bool JeNovyRadek);
    virtual void AktivaceFiltru();
    virtual void SpoctiDily(std::int32_t& Soucet) const;
    virtual bool ImportZarn(TZarnRec& ZarnRec);

    // The table that holds the row, or null.
    const TAbstractCol* Tabulka() const { return m_tabulka; }

private:
    friend class TAbstractCol;
    TAbstractCol* m_tabulka = nullptr;
};

// The window layer installs the row dialogs; without it no row can be edited in a dialog.
using TEditaceRadku = std::function<bool(TAbstractRadka& Radka, int AktPolozka, bool JeNovyRadek)>;
void NastavEditaciRadku(TEditaceRadku editace);
bool EditujVDialogu(TAbstractRadka& Radka, int AktPolozka, bool JeNovyRadek);

class TAbstractDil : public TAbstractRadka
{
public:
    TColBPEJ ColBPEJ;
    std::int32_t vym = 0;
    std::int32_t VymPredSectenim = 0;
    std::uint8_t zpu = 0;
    std::uint8_t stav = 0;
    std::int32_t oprava = 0;
    double VymDesetiny = 0.0;
    std::uint8_t kodK = 0;

    virtual double VratVymProZaok() const { return 0.0; }
    virtual QString VratDil(std::uint16_t Stavebni) const;
    // Distributes the part's working area over its BPEJ units (their oprVym).
    void VyrovnejBPEJ();
};

// Parcel numbers: stem, optionally "/" and subdivision; a "-" marks a building parcel.
bool JeStavebni(const QString& Cislo);
void RozdelParcCis(const QString& Cislo, QString& Kmen, QString& Poddeleni);
void RozlozParcCis(const QString& Cislo, QString& Stavebni, QString& Kmen, QString& Dil, QString& Poddeleni);
QString VratKlicParcCis(const QString& Cislo);
// The order of two rows by their keys, compared code unit by code unit: -1, 0 or 1.
int PorovnejRadky(const TAbstractRadka* A, const TAbstractRadka* B);
