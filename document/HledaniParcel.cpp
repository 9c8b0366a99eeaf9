/*
 * Finds parcels by number, through hashes while a TRejstrikCteni lives and by the table's own
 * search otherwise. Living objects are chained through m_predchozi with aktivniRejstrik at the
 * newest, so they must be destroyed in the reverse order of their creation.
 */
#include "document/HledaniParcel.h"

namespace {

TRejstrikCteni* aktivniRejstrik = nullptr;

} // namespace

TRejstrikCteni::TRejstrikCteni() : m_predchozi(aktivniRejstrik)
{
    aktivniRejstrik = this;
}

TRejstrikCteni::~TRejstrikCteni()
{
    aktivniRejstrik = m_predchozi;
}

TRejstrikCteni* TRejstrikCteni::Aktivni()
{
    return aktivniRejstrik;
}

TAbstractRadka* TRejstrikCteni::Najdi(const TAbstractCol* Tabulka, const QString& Cislo)
{
    TRejstrik& r = m_tabulky[Tabulka];
    // A new entry has pocet -1, so the first lookup fills it. Only the count is compared; a row
    // renumbered in place causes no rebuild.
    if (Tabulka->Count() != r.pocet) {
        r.radky.clear();
        r.radky.reserve(Tabulka->Count());
        // Backwards, so that of equal numbers the first in table order stays.
        for (qsizetype i = Tabulka->Count() - 1; i >= 0; --i)
            r.radky.insert(Tabulka->Items(i)->VratParcCis(), Tabulka->Items(i));
        r.pocet = Tabulka->Count();
    }
    return r.radky.value(Cislo);
}

void TRejstrikCteni::Pridano(TAbstractRadka* Radka)
{
    const TAbstractCol* tabulka = Radka->Tabulka();
    const auto it = m_tabulky.find(tabulka);
    // Extends the hash only if it was current before the append: built at 10 rows, the table must
    // now hold 11. Otherwise the next Najdi rebuilds it.
    if (it == m_tabulky.end() || it->pocet != tabulka->Count() - 1) return;
    if (!it->radky.contains(Radka->VratParcCis())) it->radky.insert(Radka->VratParcCis(), Radka);
    it->pocet = tabulka->Count();
}

TAbstractRadka* HledejCislo(const TAbstractCol* Tabulka, const QString& Cislo)
{
    if (!Tabulka) return nullptr;
    if (TRejstrikCteni* rejstrik = TRejstrikCteni::Aktivni()) return rejstrik->Najdi(Tabulka, Cislo);
    return Tabulka->HledejParcelu(Cislo);
}
