/*
 * One run over the tables of a document fills hashes keyed by row address, by parcel number or by
 * stem, and the lookups then answer from them without touching the tables. Each index registers
 * itself at the end of its constructor and its destructor puts the previous one back, so living
 * indexes form a stack and have to be dropped in reverse order of creation. The keys and values
 * are bare row pointers, which a row deleted meanwhile would leave dangling. After construction
 * just the cache of acquirer numbers changes, in VSeznamu and Pridano.
 */
#include "document/IndexDilu.h"

#include "document/Soubor.h"

namespace {

// Newest living index, null when there is none; the older ones hang on it through m_predchozi.
TIndexDilu* aktivniIndex = nullptr;

// One lasting empty list per element type, so that a lookup that misses can still return a
// reference.
template <class T> const QList<T>& prazdny()
{
    static const QList<T> seznam;
    return seznam;
}

} // namespace

QString KmenCisla(const QString& Cislo)
{
    QString kmen, poddeleni;
    RozdelParcCis(Cislo, kmen, poddeleni);
    return kmen;
}

TIndexDilu::TIndexDilu(const TSoubor& Soubor) : m_soubor(&Soubor), m_predchozi(aktivniIndex)
{
    // Positions count from 0 within the row's own table. One hash serves all three tables because
    // the key is the row's address, so the number alone does not tell which table it belongs to.
    const auto pozice = [this](const TAbstractCol* t) {
        for (qsizetype i = 0; i < t->Count(); ++i)
            m_pozice.insert(t->Items(i), static_cast<int>(i));
    };
    pozice(Soubor.ColPuvParc);
    pozice(Soubor.ColNovParc);
    pozice(Soubor.ColPozParc);

    for (qsizetype i = 0; i < Soubor.ColPuvParc->Count(); ++i)
        m_puvodniCisla.insert(Soubor.ColPuvParc->Radek(i)->Data.pc);
    for (qsizetype i = 0; i < Soubor.ColN1PuvParc->Count(); ++i) {
        TPuvParc* p = Soubor.ColN1PuvParc->Radek(i);
        if (p->NxParc) m_sloucene[p->NxParc].append(p);
    }
    for (qsizetype i = 0; i < Soubor.ColNovParc->Count(); ++i) {
        TNovParc* n = Soubor.ColNovParc->Radek(i);
        // "12/3" is filed under "12/3" here and under "12" below; a plain "12" is under "12" in
        // both.
        m_novePodleCisla[n->Data.pc].append(n);
        m_novePodleKmene[KmenCisla(n->Data.pc)].append(n);
    }

    for (qsizetype i = 0; i < Soubor.ColDilParc->Count(); ++i) {
        TDilParc* d = Soubor.ColDilParc->Radek(i);
        if (d->PuvParc) m_dilyKN[d->PuvParc].append(d);
        if (d->NovParc) m_dilyKN[d->NovParc].append(d);
        if (d->SouParc) m_dilyKN[d->SouParc].append(d);
        // A part from existing 12/1 to new 12/3 counts for 12/3; one from 12/1 to a new 12 does
        // not, for want of "/".
        if (d->NovParc && d->PuvParc && d->NovParc->Data.pc->contains(QLatin1Char('/')) &&
            KmenCisla(d->PuvParc->Data.pc) == KmenCisla(d->NovParc->Data.pc))
            ++m_zeStejnehoKmene[d->NovParc];
    }
    for (qsizetype i = 0; i < Soubor.ColDilPozParc->Count(); ++i) {
        TDilPozParc* d = Soubor.ColDilPozParc->Radek(i);
        if (d->PozParc) m_dilyZE[d->PozParc].append(d);
        if (d->KNParc) m_dilyZE[d->KNParc].append(d);
    }
    for (qsizetype i = 0; i < Soubor.ColNabyvatel->Count(); ++i) {
        TNabyvatel* n = Soubor.ColNabyvatel->Radek(i);
        m_nabyvatele[n->Data.Cislo].append(n);
    }
    aktivniIndex = this;
}

TIndexDilu::~TIndexDilu()
{
    aktivniIndex = m_predchozi;
}

const TIndexDilu* TIndexDilu::Aktivni(const TSoubor& Soubor)
{
    // Newest first, so a nested index of the same document hides the older one, and those of other
    // documents are passed over.
    for (const TIndexDilu* i = aktivniIndex; i; i = i->m_predchozi)
        if (i->m_soubor == &Soubor) return i;
    return nullptr;
}

const QList<TAbstractRadka*>& TIndexDilu::DilyKN(const TAbstractRadka* Parcela) const
{
    const auto it = m_dilyKN.constFind(Parcela);
    return it == m_dilyKN.cend() ? prazdny<TAbstractRadka*>() : *it;
}

const QList<TAbstractRadka*>& TIndexDilu::DilyZE(const TAbstractRadka* Parcela) const
{
    const auto it = m_dilyZE.constFind(Parcela);
    return it == m_dilyZE.cend() ? prazdny<TAbstractRadka*>() : *it;
}

int TIndexDilu::Pozice(const TAbstractRadka* Radka) const
{
    return m_pozice.value(Radka, -1);
}

const QList<TPuvParc*>& TIndexDilu::Sloucene(const TPuvParc* Nx) const
{
    const auto it = m_sloucene.constFind(Nx);
    return it == m_sloucene.cend() ? prazdny<TPuvParc*>() : *it;
}

const QList<TNovParc*>& TIndexDilu::NovePodleCisla(const QString& Cislo) const
{
    const auto it = m_novePodleCisla.constFind(Cislo);
    return it == m_novePodleCisla.cend() ? prazdny<TNovParc*>() : *it;
}

const QList<TNovParc*>& TIndexDilu::NovePodleKmene(const QString& Kmen) const
{
    const auto it = m_novePodleKmene.constFind(Kmen);
    return it == m_novePodleKmene.cend() ? prazdny<TNovParc*>() : *it;
}

const QList<TNabyvatel*>& TIndexDilu::Nabyvatele(int Cislo) const
{
    const auto it = m_nabyvatele.constFind(Cislo);
    return it == m_nabyvatele.cend() ? prazdny<TNabyvatel*>() : *it;
}

bool TIndexDilu::VSeznamu(const TColNabyvatel& Seznam, int Cislo) const
{
    if (m_seznam != &Seznam || m_pocetVSeznamu != Seznam.Count()) {
        m_cislaVSeznamu.clear();
        for (qsizetype i = 0; i < Seznam.Count(); ++i)
            m_cislaVSeznamu.insert(Seznam.Radek(i)->Data.Cislo);
        m_seznam = &Seznam;
        m_pocetVSeznamu = Seznam.Count();
    }
    return m_cislaVSeznamu.contains(Cislo);
}

void TIndexDilu::Pridano(const TColNabyvatel& Seznam, int Cislo) const
{
    // Call it after the row is in the list, since the count is taken from there: with 4 rows
    // cached and a fifth added, 5 is stored and the next VSeznamu rereads nothing. Another list is
    // ignored here, as VSeznamu will read it whole when asked.
    if (m_seznam != &Seznam) return;
    m_cislaVSeznamu.insert(Cislo);
    m_pocetVSeznamu = Seznam.Count();
}
