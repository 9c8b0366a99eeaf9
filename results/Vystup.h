#pragma once
// The table writer: the computation writes its tables cell by cell through it, appending rows
// or addressing them relative to the last one, without touching a window.

#include "results/TabulkaVysledku.h"

#include <QColor>
#include <QString>

class TVystup
{
public:
    // The table being written; not owned.
    TTabulkaVysledku* Grid = nullptr;

    // CisloRadku > 0 appends that many rows and addresses the last; <= 0 addresses the row
    // that many above the last one. Columns are numbered from 1.
    void Vloz(int CisloRadku, int CisloSloupce, const QString& Obsah);
    void VlozVymeru(int CisloRadku, int Sloupec, std::int32_t vymera);
    void VlozNovVym(int CisloRadku, int Sloupec, std::int32_t vymera);
    void VlozParcCis(int CisloRadku, int Sloupec, const QString& Cislo);
    void VlozDil(int CisloRadku, const QString& Obsah);
    void VlozBezFormulare(int Kolikrat, const QString& Obsah);
    // Columns zac .. kon - 1.
    void Podtrhni(int CisloRadku, int zac, int kon);
    // Columns zac .. kon.
    void Skrtni(int CisloRadku, int zac, int kon);
    void NastavBarvu(int CisloRadku, int zac, int kon, const QColor& aBarva);
    // Kept for the builders that call them; they change nothing.
    void VlozSubStr(int, const QString&, int) {}
    void NastavTyp(int, int) {}
    void VlozPP(const QString&, int) {}

private:
    // The row index addressed, after appending; -1 when it falls before the first row.
    int Radek(int CisloRadku);
    bool PlatnySloupec(int Sloupec) const;
};

// X rounded half away from zero to Desetiny decimals, "." as the separator, trimmed.
QString CisloNaText(int Sirka, int Desetiny, double X);
// The same with "+" before a positive value, and empty for 0 (signed corrections).
QString CisloNaTextZnam(int Sirka, int Desetiny, double X);
