#pragma once
// The abstract table: an ordered list that owns its rows, keeps them in the order of their
// keys, and keeps a second list of the rows that pass the current filter. It tells its views
// by signals exactly how that filtered list changes.

#include "document/AbstractRadka.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

inline constexpr int MaxPolozek = 12;

// The column description of a table.
struct TPopisPolozky
{
    std::uint8_t PocetPolozek = 0;
    std::array<QString, MaxPolozek> Hlavicka;
    std::array<std::int32_t, MaxPolozek> TextZarovnat{}; // 0 left, 1 centred, 2 right
    QChar IdfImpExp;
    std::array<QColor, MaxPolozek> Barva;
};

namespace platform {
class AnsiLineWriter;
}

class TAbstractCol : public QObject
{
    Q_OBJECT
public:
    explicit TAbstractCol(const TPopisPolozky& APopisPolozky);
    // Frees the lists, not the rows: the owner empties the table with Vymaz first.
    virtual ~TAbstractCol();
    TAbstractCol(const TAbstractCol&) = delete;
    TAbstractCol& operator=(const TAbstractCol&) = delete;

    // The list of all rows, in key order after every change.
    qsizetype Count() const { return m_radky.size(); }
    TAbstractRadka* Items(qsizetype i) const { return m_radky.at(i); }
    qsizetype IndexOf(const TAbstractRadka* r) const { return m_radky.indexOf(r); }
    const QList<TAbstractRadka*>& Radky() const { return m_radky; }
    // Appends without any question or sorting (links by number create rows this way).
    void Append(TAbstractRadka* r)
    {
        m_radky.append(r);
        r->m_tabulka = this;
    }
    // Takes the row out of the table without freeing it.
    void Extract(TAbstractRadka* r);
    // Takes many rows out at once (those of other tables are left alone): the views are told
    // of it once, not row by row.
    void Extract(const QList<TAbstractRadka*>& Radky);

    // The rows that pass the current filter, in table order; does not own them.
    const QList<TAbstractRadka*>& FiltrCol() const { return m_filtrCol; }
    TAbstractRadka* AktFiltr() const { return m_aktFiltr; }
    const TPopisPolozky& Popis() const { return m_popis; }

    virtual TAbstractRadka* NovyRadek() const = 0;
    virtual TAbstractRadka* HledejParcelu(const QString& ParcCis) const;
    virtual void Pridej(TAbstractRadka* Item);
    virtual void ZrusitRadky(const TAbstractRadka* RusenyOwner);
    // The table in the job file: the row count under Idf, then each row in table order.
    virtual void Uloz(TDisk& D, const QString& Idf) const;
    // Reads the rows into the table as Pridej would add them (a repeated key asks the
    // replace question); false when the file ended before the count of rows was read.
    virtual bool Cti(TDisk& D, const QString& Idf);
    virtual void EditujRadek(TAbstractRadka* PuvRadka, const TAbstractRadka* KopirRadka, int AktPolozka);
    virtual void EditujRadky(const QList<TAbstractRadka*>& edRadky);
    // A record of the sibling program's old fixed-record file read by a new row of the table;
    // the row is added (and the change announced) unless it refuses the record. True when added.
    bool ImportZarn(TZarnRec& ZarnRec);
    virtual void Modifikace();
    virtual QString PrevodNaString(const TAbstractRadka* Radek) const;
    virtual void PrekresliBrowse() const;
    virtual void SpoctiDily(const TAbstractRadka* AParc, std::int32_t& Soucet) const;
    virtual QColor VratBarvu(int ACol, int ARow) const;

    void Vymaz();
    bool PridejDisp(TAbstractRadka* Item);
    // Settles a clash of the key of Nova (a row of the table whose key changed in place, or
    // the copy of one) with any other row but Vynechat, as Pridej would: the replace question,
    // and on Yes the other row is freed. False when the user keeps the other row.
    bool VyresShoduKlice(const TAbstractRadka& Nova, const TAbstractRadka* Vynechat);
    void NastavFiltr(TAbstractRadka* FiltrParc);
    QString VratHlavicku() const;
    void Serad();

    // Text export: the heading line, then each row's columns in table order; both lines drop
    // their first character (the comma before the first column).
    void ExportTxt(platform::AnsiLineWriter& F) const;

    // Every live table forgets the row (called by the row's destructor).
    static void ZapomenRadek(const TAbstractRadka* r);

signals:
    // Changes of the filtered list (FiltrCol), told as a model tells its rows: each signal
    // named "Budou"/"SeZmeni"/"SeNahradi" comes just before the list changes, its pair just
    // after. Od and Do are positions in the list, both inclusive. Rows come or go; the same
    // rows take another order; or the whole list is replaced (emptied, or too many scattered
    // changes to tell one by one).
    void RadkyBudouVlozeny(int Od, int Do);
    void RadkyVlozeny(int Od, int Do);
    void RadkyBudouOdebrany(int Od, int Do);
    void RadkyOdebrany(int Od, int Do);
    void PoradiSeZmeni();
    void PoradiZmeneno();
    void ZobrazeniSeNahradi();
    void ZobrazeniNahrazeno();
    // The texts of the rows Od to Do may have changed (the list itself did not).
    void RadkyZmeneny(int Od, int Do);

protected:
    // The first row other than Vynechat whose key equals Klic.
    TAbstractRadka* NajdiKlic(const QString& Klic, const TAbstractRadka* Vynechat = nullptr) const;
    // Asks whether the existing row may be replaced by the new one.
    bool DotazNahradit(const TAbstractRadka* Puvodni, const TAbstractRadka* Nova) const;
    // Removes the row at i from both lists and frees it.
    void ZrusRadek(qsizetype i);
    // Takes out the rows that meet the condition, all at once, and frees them in table order.
    void ZrusRadky(const std::function<bool(const TAbstractRadka&)>& Podminka);

private:
    // Takes the row out of the filtered list, telling the views.
    void OdeberZeZobrazeni(const TAbstractRadka* r);
    // Makes Nove the filtered list, telling the views each step from the old one.
    void ZobrazRadky(QList<TAbstractRadka*> Nove);
    void NahradZobrazeni(QList<TAbstractRadka*> Nove);
    void VlozDoZobrazeni(qsizetype Pozice, const QList<TAbstractRadka*>& Nove, qsizetype Od, qsizetype Do);
    void OdeberZeZobrazeni(qsizetype Od, qsizetype Do);

    QList<TAbstractRadka*> m_radky;
    QList<TAbstractRadka*> m_filtrCol;
    TAbstractRadka* m_aktFiltr = nullptr;
    TPopisPolozky m_popis;
};

// Counts and area sums of a view of parts. Sums are wide: many large parts must not wrap.
struct TPocSouc
{
    std::int64_t pGraf = 0;  // to be balanced, graphical
    std::int64_t pOmer = 0;  // to be balanced, from measured dimensions
    std::int64_t pSour = 0;  // to be balanced, from coordinates
    std::int64_t pOdpoc = 0; // area by subtraction (stav 1)
    std::int64_t pNevyr = 0; // kept out of the balancing (stav 2, 4, 32, 64)
    std::int64_t pVsech = 0;
    std::int64_t sGraf = 0, sOmer = 0, sSour = 0, sNevyr = 0;
    std::int64_t sVsech = 0; // all of the above and the parts by subtraction
};

// A table of parts, with the counting and balancing of the parts of one parcel: of the
// current filtered view, or of a list of parts that the caller found.
class TAbstractColDil : public TAbstractCol
{
public:
    using TAbstractCol::TAbstractCol;

    void SpoctiPocty(TPocSouc& PocSouc) const { SpoctiPocty(FiltrCol(), PocSouc); }
    // Balances the view onto the area VyrVymera of method VyrZpu; ZeZaokr allows only the
    // part by subtraction. False when the user let the group stay unbalanced.
    bool VyrovnejVymery(std::int64_t VyrVymera, std::uint8_t VyrZpu, const TPocSouc& PocSouc,
                        bool ZeZaokr) const
    {
        return VyrovnejVymery(FiltrCol(), VyrVymera, VyrZpu, PocSouc, ZeZaokr);
    }
    static void SpoctiPocty(const QList<TAbstractRadka*>& Dily, TPocSouc& PocSouc);
    static bool VyrovnejVymery(const QList<TAbstractRadka*>& Dily, std::int64_t VyrVymera,
                               std::uint8_t VyrZpu, const TPocSouc& PocSouc, bool ZeZaokr);
};

class TColPuvParc;
class TColNovParc;
class TColSouParc;
class TColDilParc;
class TColPozParc;
class TColDilPozParc;

// The tables of the one plan document; null while no document exists.
extern TColPuvParc* GlobColPuvParc;
extern TColNovParc* GlobColNovParc;
extern TColSouParc* GlobColSouParc;
extern TColDilParc* GlobColDilParc;
extern TColPozParc* GlobColPozParc;
extern TColDilPozParc* GlobColDilPozParc;
extern TColPuvParc* GlobColNxParc;
// The row last accepted by EditujRadek (the grid selects it).
extern TAbstractRadka* PosledniRadka;
