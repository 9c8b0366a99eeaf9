/*
 * Binds a row class to a table base class, so that a table creates and returns rows of its own
 * type without casts at the callers. A table's constructor hands its column description through
 * the inherited constructors to the base. NovyRadek is the hook through which code that knows just
 * the base gets a row of the right class. The two tables of parts stand on TAbstractColDil and
 * supply summing and removal by owner; the others stand on TAbstractCol.
 */
#pragma once
// The seven tables of the plan document, one per row class.

#include "document/AbstractCol.h"
#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/Nabyvatel.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"

// Typed access on top of a table of rows of one class.
template <class TRadek, class TZaklad> class TTabulka : public TZaklad
{
public:
    using TZaklad::TZaklad;
    // The row is a plain pointer from new, so the caller has to hand it to an owner.
    TRadek* NovyRadek() const override { return new TRadek; }
    // The cast is unchecked: a row of another class put into the table would be misread here.
    TRadek* Radek(qsizetype i) const { return static_cast<TRadek*>(this->Items(i)); }
};

// Column descriptions of the tables.
const TPopisPolozky& PopisPuvParc();
const TPopisPolozky& PopisNovParc();
const TPopisPolozky& PopisSouParc();
const TPopisPolozky& PopisDilParc();
const TPopisPolozky& PopisPozParc();
const TPopisPolozky& PopisDilPozParc();
const TPopisPolozky& PopisNabyvatel();

class TColPuvParc : public TTabulka<TPuvParc, TAbstractCol>
{
public:
    TColPuvParc() : TTabulka(PopisPuvParc()) {}
    TPuvParc* ObsahujePc(const QString& OverovaneCislo) const;
    void EditujRadky(const QList<TAbstractRadka*>& edRadky) override;
};

class TColNovParc : public TTabulka<TNovParc, TAbstractCol>
{
public:
    TColNovParc() : TTabulka(PopisNovParc()) {}
    void EditujRadky(const QList<TAbstractRadka*>& edRadky) override;
};

class TColSouParc : public TTabulka<TSouParc, TAbstractCol>
{
public:
    TColSouParc() : TTabulka(PopisSouParc()) {}
    // Sets have no bulk edit.
    void EditujRadky(const QList<TAbstractRadka*>&) override {}
};

class TColDilParc : public TTabulka<TDilParc, TAbstractColDil>
{
public:
    TColDilParc() : TTabulka(PopisDilParc()) {}
    int PocetDiluNoveParcely(const TNovParc* TestNovParc) const;
    void ZrusitRadky(const TAbstractRadka* RusenyOwner) override;
    void SpoctiDily(const TAbstractRadka* AParc, std::int32_t& Soucet) const override;
    void EditujRadky(const QList<TAbstractRadka*>& edRadky) override;
};

class TColPozParc : public TTabulka<TPozParc, TAbstractCol>
{
public:
    TColPozParc() : TTabulka(PopisPozParc()) {}
    // The statements add the source text to a ZE parcel when its DruhPodkl differs from this
    // value, so it has to be settled before they are built.
    std::uint16_t Prevaha = 999; // predominant evidence source of the ZE parcels
    void UrciPrevahu();
};

class TColDilPozParc : public TTabulka<TDilPozParc, TAbstractColDil>
{
public:
    TColDilPozParc() : TTabulka(PopisDilPozParc()) {}
    void ZrusitRadky(const TAbstractRadka* RusenyOwner) override;
    void SpoctiDily(const TAbstractRadka* AParc, std::int32_t& Soucet) const override;
    QColor VratBarvu(int ACol, int ARow) const override;
};

class TColNabyvatel : public TTabulka<TNabyvatel, TAbstractCol>
{
public:
    TColNabyvatel() : TTabulka(PopisNabyvatel()) {}
};
