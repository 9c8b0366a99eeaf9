/*
 * Keeps a list of cadastral areas and works out which of them are checked. The selection lives
 * only in the Checked flag of each area, so every question about it walks the list again and there
 * is no cached result to keep in step. The methods that mark areas rewrite the flag of every item,
 * so an earlier selection never survives them.
 */
#include "RodoDuze/ISKNKatuze.h"

#include "RodoDuze/ISKNChyba.h"

#include <QStringList>

namespace {

// An empty text passes too, which is why OznacPodleMasky tests for an empty mask before using this
// result.
bool JenCislice(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    }
    return true;
}

} // namespace

TKatuze* TKatuzeList::Add(std::unique_ptr<TKatuze> AKatuze)
{
    m_polozky.push_back(std::move(AKatuze));
    return m_polozky.back().get();
}

QList<int> TKatuzeList::VybraneKody() const
{
    QList<int> kody;
    for (const auto& k : m_polozky) {
        if (k->Checked) kody.append(k->Kod);
    }
    return kody;
}

QString TKatuzeList::KatuzeKody() const
{
    QStringList kody;
    for (const int kod : VybraneKody())
        kody.append(QString::number(kod));
    return kody.join(QStringLiteral(", "));
}

QString TKatuzeList::KatuzeNazvy() const
{
    QStringList nazvy;
    for (const auto& k : m_polozky) {
        if (k->Checked) nazvy.append(k->Nazev);
    }
    return nazvy.join(QStringLiteral(", "));
}

int TKatuzeList::PrvniKatuzeKod() const
{
    for (const auto& k : m_polozky) {
        if (k->Checked) return k->Kod;
    }
    return -1;
}

// An empty list gives true, since it holds no unchecked area.
bool TKatuzeList::VybranyVsechny() const
{
    for (const auto& k : m_polozky) {
        if (!k->Checked) return false;
    }
    return true;
}

bool TKatuzeList::PraveJednoKU() const
{
    return VybraneKody().size() == 1;
}

TKatuze* TKatuzeList::VybraneKU() const
{
    TKatuze* vybrane = nullptr;
    for (const auto& k : m_polozky) {
        if (!k->Checked) continue;
        // A second checked area ends the search with null, the same result as for none checked.
        if (vybrane) return nullptr;
        vybrane = k.get();
    }
    return vybrane;
}

TKatuze* TKatuzeList::NajdiKU(int Kod) const
{
    for (const auto& k : m_polozky) {
        if (k->Kod == Kod) return k.get();
    }
    return nullptr;
}

void TKatuzeList::NatavKatuze(const TKatuze* AKatuze)
{
    // Items are compared by address, not by code: null or a copy held by another list unchecks
    // everything.
    for (const auto& k : m_polozky)
        k->Checked = k.get() == AKatuze;
}

void TKatuzeList::VyberVsechny()
{
    for (const auto& k : m_polozky)
        k->Checked = true;
}

void TKatuzeList::OdznacVsechny()
{
    for (const auto& k : m_polozky)
        k->Checked = false;
}

int TKatuzeList::OznacPodleMasky(const QString& AMaska)
{
    int pocet = 0;
    const bool cislice = JenCislice(AMaska);
    const QString maska = AMaska.toUpper();
    for (const auto& k : m_polozky) {
        // For example, "60" checks the codes 60 and 6012 but not 160.
        if (AMaska.isEmpty())
            k->Checked = false;
        else if (cislice)
            k->Checked = QString::number(k->Kod).startsWith(AMaska);
        else
            k->Checked = k->Nazev.toUpper().startsWith(maska);
        if (k->Checked) ++pocet;
    }
    return pocet;
}

void TKatuzeList::Assign(const TKatuzeList* ASrc)
{
    // Without the self test, clear() would destroy the source before it is copied.
    if (!ASrc || ASrc == this) return;
    m_polozky.clear();
    for (const auto& k : ASrc->m_polozky)
        m_polozky.push_back(std::make_unique<TKatuze>(*k));
}

void TKatuzeList::NastavChecked(const TKatuzeList& ASrc)
{
    // Flags are paired by position, not by code; the length test comes first, so a mismatch
    // changes nothing.
    if (ASrc.Count() != Count())
        throw EISKNChyba(QStringLiteral("CHYBA v TKatuzeList.NastavChecked: seznamy nejsou stejně velké"));
    for (size_t i = 0; i < m_polozky.size(); ++i)
        m_polozky[i]->Checked = ASrc.m_polozky[i]->Checked;
}
