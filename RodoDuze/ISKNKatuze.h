#pragma once
// The cadastral areas of a VFK database, through which the user restricts searches and lists.

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TKatuze
{
public:
    TKatuze(int AKod, const QString& ANazev) : Kod(AKod), Nazev(ANazev) {}
    TKatuze(const TKatuze&) = default;
    TKatuze& operator=(const TKatuze&) = default;

    int Kod = 0;
    QString Nazev;
    bool Checked = false;
};

// Owns its areas; pointers to them stay valid until the list is cleared.
class TKatuzeList
{
public:
    TKatuzeList() = default;
    TKatuzeList(const TKatuzeList&) = delete;
    TKatuzeList& operator=(const TKatuzeList&) = delete;

    int Count() const { return static_cast<int>(m_polozky.size()); }
    TKatuze* Items(int i) const { return m_polozky.at(static_cast<size_t>(i)).get(); }
    TKatuze* Add(std::unique_ptr<TKatuze> AKatuze);
    void Clear() { m_polozky.clear(); }

    // Codes and names of the checked areas in list order, joined by ", ".
    QString KatuzeKody() const;
    QString KatuzeNazvy() const;
    QList<int> VybraneKody() const;
    // -1 when none is checked.
    int PrvniKatuzeKod() const;
    bool VybranyVsechny() const;
    bool PraveJednoKU() const;
    // The checked area when exactly one is checked.
    TKatuze* VybraneKU() const;
    TKatuze* NajdiKU(int Kod) const;
    // Checks exactly this item and unchecks the others.
    void NatavKatuze(const TKatuze* AKatuze);
    void VyberVsechny();
    void OdznacVsechny();
    // Digits select by the start of the code, other masks by the start of the name without
    // regard to case (a typed "č" finds "Čáslav"); an empty mask selects none. Returns how many
    // are checked.
    int OznacPodleMasky(const QString& AMaska);
    // Copies of the source's areas in place of this list's; nothing for a missing source.
    void Assign(const TKatuzeList* ASrc);
    // Takes `Checked` item by item from a list of the same length.
    void NastavChecked(const TKatuzeList& ASrc);

private:
    std::vector<std::unique_ptr<TKatuze>> m_polozky;
};
