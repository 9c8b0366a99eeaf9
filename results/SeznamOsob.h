#pragma once
// The lists of persons that the user enters again and again: the verifiers (section
// "SezOver15") and the authorised representatives (section "SezZmoc15"), nine persons each.
// Each kind has one current list, read from the per-user store when it is first taken and
// written back there whenever it changes; every window of the kind is a view of it, so no
// window can write back rows that another window or an import replaced meanwhile.

#include "platform/SettingsStore.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class TSeznamOsob : public QObject
{
    Q_OBJECT
public:
    enum class TDruh
    {
        Overovatele,
        Zmocnenci
    };
    static constexpr int PocetOsob = 9;

    // The current list of the kind, shared by all who hold it; the first holder reads it
    // from the per-user store, and it lives while someone holds it.
    static std::shared_ptr<TSeznamOsob> Aktualni(TDruh Druh);

    ~TSeznamOsob() override;
    TSeznamOsob(const TSeznamOsob&) = delete;
    TSeznamOsob& operator=(const TSeznamOsob&) = delete;

    TDruh Druh() const { return m_Druh; }
    // "SezOver15" or "SezZmoc15".
    QString Sekce() const;
    // The column headings; their count is the number of cells of a person.
    const QStringList& Hlavicky() const;
    int PocetSloupcu() const { return static_cast<int>(Hlavicky().size()); }

    // Person 1 to 9; each has exactly PocetSloupcu() cells.
    const QStringList& Osoba(int Cislo) const;
    // Stores a changed cell in the per-user store at once and tells the views.
    void NastavBunku(int Cislo, int Sloupec, const QString& Text);

    // The current person (1 to 9), kept with the rows; moving it writes nothing.
    int Cislo() const { return m_Cislo; }
    void NastavCislo(int Cislo);

    // Reads "Cislo" and the nine rows from the store (a missing row is empty, missing cells
    // are empty, an empty flag cell says "Ano"), then writes them to the per-user store.
    void Cti(const platform::SettingsStore& Store);
    // Writes "Cislo" and the nine rows "P1x" to "P9x".
    void Uloz(platform::SettingsStore& Store) const;

signals:
    // Rows or the current person changed by a reading or a cell edit.
    void Zmeneno();

private:
    explicit TSeznamOsob(TDruh Druh);
    // Reads without writing anything back.
    void Nacti(const platform::SettingsStore& Store);
    void UlozDoRegistru() const;

    TDruh m_Druh;
    QList<QStringList> m_Osoby;
    int m_Cislo = 1;
};
