#pragma once
// Finding a parcel by its number for the links of the parts, and creating a missing one.

#include "document/AbstractCol.h"

#include <QHash>
#include <QString>

// While one lives, numbers are found through hashes built once per table instead of a
// search of the whole table per part (a job file of thousands of parts links in linear
// time). The hashes keep the first row of each number in table order, as a search would
// find it. The tables must lose no row while it lives: keep it to reading one parts table.
class TRejstrikCteni
{
public:
    TRejstrikCteni();
    ~TRejstrikCteni();
    TRejstrikCteni(const TRejstrikCteni&) = delete;
    TRejstrikCteni& operator=(const TRejstrikCteni&) = delete;

    // The one living now, or null.
    static TRejstrikCteni* Aktivni();

    TAbstractRadka* Najdi(const TAbstractCol* Tabulka, const QString& Cislo);
    // A row just appended to its table.
    void Pridano(TAbstractRadka* Radka);

private:
    // The numbers (VratParcCis) of one table; rebuilt when the table grew behind its back.
    struct TRejstrik
    {
        qsizetype pocet = -1;
        QHash<QString, TAbstractRadka*> radky;
    };
    QHash<const TAbstractCol*, TRejstrik> m_tabulky;
    TRejstrikCteni* m_predchozi;
};

// The first row of the table whose number equals Cislo (HledejParcelu), or null; null
// for no table.
TAbstractRadka* HledejCislo(const TAbstractCol* Tabulka, const QString& Cislo);

// The row of that number, or a new one numbered so and appended to the table without any
// question or sorting (the caller sorts and announces the change).
template <class T> T* NajdiNeboZaloz(TAbstractCol* Tabulka, const QString& Cislo)
{
    if (!Tabulka) return nullptr;
    if (auto* r = static_cast<T*>(HledejCislo(Tabulka, Cislo))) return r;
    auto* r = new T;
    r->Data.pc = Cislo;
    Tabulka->Append(r);
    if (TRejstrikCteni* rejstrik = TRejstrikCteni::Aktivni()) rejstrik->Pridano(r);
    return r;
}
