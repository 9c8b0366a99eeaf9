#pragma once
// The parts of every parcel and the positions of the parcels, found through hashes built
// once for a run of the computation instead of a filter of the whole parts table per parcel.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class TAbstractRadka;
class TColNabyvatel;
class TNabyvatel;
class TNovParc;
class TPuvParc;
class TSoubor;

// While one lives, the computation of its document finds parts through it (the builders that
// find none build their own for the one call). The tables must keep their rows while it lives:
// make it after the placeholders are merged and drop it before they are put back.
class TIndexDilu
{
public:
    explicit TIndexDilu(const TSoubor& Soubor);
    ~TIndexDilu();
    TIndexDilu(const TIndexDilu&) = delete;
    TIndexDilu& operator=(const TIndexDilu&) = delete;

    // The one living now for this document, or null.
    static const TIndexDilu* Aktivni(const TSoubor& Soubor);

    // KN parts whose existing parcel, new parcel or set is Parcela, in table order.
    const QList<TAbstractRadka*>& DilyKN(const TAbstractRadka* Parcela) const;
    // ZE parts whose ZE parcel or cadastral row (existing or new parcel, KN part) is Parcela.
    const QList<TAbstractRadka*>& DilyZE(const TAbstractRadka* Parcela) const;
    // Position of an existing, new or ZE parcel in its table; -1 when it stands in none.
    int Pozice(const TAbstractRadka* Radka) const;
    // The existing parcels set aside into a placeholder, in their order.
    const QList<TPuvParc*>& Sloucene(const TPuvParc* Nx) const;
    // New parcels numbered Cislo, or whose number before "/" is Kmen, in table order.
    const QList<TNovParc*>& NovePodleCisla(const QString& Cislo) const;
    const QList<TNovParc*>& NovePodleKmene(const QString& Kmen) const;
    // Some existing parcel of the table has this number.
    bool JePuvodniCislo(const QString& Cislo) const { return m_puvodniCisla.contains(Cislo); }
    // Parts of a new parcel numbered with "/" that come from an existing parcel whose number
    // before "/" is the same as the new parcel's.
    int DilyZeStejnehoKmene(const TNovParc* Parcela) const { return m_zeStejnehoKmene.value(Parcela); }
    // The acquirers of the document numbered Cislo, in table order.
    const QList<TNabyvatel*>& Nabyvatele(int Cislo) const;
    // Whether the list holds an acquirer numbered Cislo; the numbers of the list are kept
    // while only this index adds to it (Pridano), and read again when it changed otherwise.
    bool VSeznamu(const TColNabyvatel& Seznam, int Cislo) const;
    void Pridano(const TColNabyvatel& Seznam, int Cislo) const;

private:
    const TSoubor* m_soubor;
    TIndexDilu* m_predchozi;
    QHash<const TAbstractRadka*, QList<TAbstractRadka*>> m_dilyKN;
    QHash<const TAbstractRadka*, QList<TAbstractRadka*>> m_dilyZE;
    QHash<const TAbstractRadka*, int> m_pozice;
    QHash<const TPuvParc*, QList<TPuvParc*>> m_sloucene;
    QHash<QString, QList<TNovParc*>> m_novePodleCisla;
    QHash<QString, QList<TNovParc*>> m_novePodleKmene;
    QSet<QString> m_puvodniCisla;
    QHash<const TNovParc*, int> m_zeStejnehoKmene;
    QHash<int, QList<TNabyvatel*>> m_nabyvatele;
    mutable const TColNabyvatel* m_seznam = nullptr;
    mutable qsizetype m_pocetVSeznamu = -1;
    mutable QSet<int> m_cislaVSeznamu;
};

// The number before "/", trimmed; the whole trimmed number when it has none.
QString KmenCisla(const QString& Cislo);
