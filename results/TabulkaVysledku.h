#pragma once
// The content of a result table: rows of cells, each with its text and its options
// (underline, strike-out, kind, colour, page ends). The result grid on screen shows it, the
// table writer fills it, the results file keeps it.

#include "results/DefTab.h"

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

// The results differ from their file.
extern bool VysledkyZmeneny;

struct TGridOpt
{
    int Colx = -1;          // the empty cell is covered by the text of this column to its left
    bool Podtrzeni = false; // a line under the cell
    TTypSloupce Typ = TTypSloupce::typNic;
    bool Skrtnout = false;
    QColor Barva;           // background on screen; invalid = none
    bool KonecStrM = false; // column 0: a page break set by hand before this row
    bool KonecStrA = false; // column 0: an automatic page break before this row

    // Everything but the two page breaks.
    void Kopiruj(const TGridOpt& Zdroj)
    {
        Colx = Zdroj.Colx;
        Podtrzeni = Zdroj.Podtrzeni;
        Typ = Zdroj.Typ;
        Skrtnout = Zdroj.Skrtnout;
        Barva = Zdroj.Barva;
    }
    friend bool operator==(const TGridOpt&, const TGridOpt&) = default;
};

struct TBunka
{
    QString Text;
    TGridOpt Opt;
    friend bool operator==(const TBunka&, const TBunka&) = default;
};

class TTabulkaVysledku
{
public:
    TTabulkaVysledku();

    // Takes the layout; the column count becomes its number of columns.
    void NastavDefTab(const TDefTab& ADefTab);
    const TDefTab& DefTab() const { return m_defTab; }

    int RowCount() const { return m_pocetRadku; }
    int ColCount() const { return m_pocetSloupcu; }
    const QString& Text(int Sloupec, int Radek) const { return bunka(Sloupec, Radek).Text; }
    void NastavText(int Sloupec, int Radek, const QString& Text);
    const TGridOpt& Opt(int Sloupec, int Radek) const { return bunka(Sloupec, Radek).Opt; }
    TGridOpt& Opt(int Sloupec, int Radek);

    // Appends rows of empty cells.
    void PridejRadky(int Pocet);
    // Deletes rows OdCisla..DoCisla (clamped), keeping one row and the row below the form.
    void SmazRadky(int OdCisla, int DoCisla);
    // One empty row remains.
    void Cisti();
    // Deletes the rows without a visible text and without an underline.
    void SmazPrazdneRadky();
    // Recomputes which empty cells a too-wide text to their left covers.
    void UpdateGridOpt(const std::function<int(const QString&)>& SirkaTextu,
                       const std::function<int(int)>& SirkaSloupce);

    // Building-parcel notation of parcel numbers: 0 keeps "-", 1 writes "st.".
    std::uint16_t Stavebni = 0;
    // The first row below the printed form; 0 = none.
    int KonecForm = 0;
    // Called after rows were added or removed (the grid recomputes its pages and repaints).
    std::function<void()> PoZmeneRadku;

private:
    const TBunka& bunka(int Sloupec, int Radek) const { return m_bunky.at(qsizetype(Radek) * m_pocetSloupcu + Sloupec); }
    TBunka& bunka(int Sloupec, int Radek) { return m_bunky[qsizetype(Radek) * m_pocetSloupcu + Sloupec]; }
    bool jePrazdny(int Radek) const;
    void vyprazdniRadek(int Radek, bool Vse);
    void zmenenyRadky();

    TDefTab m_defTab;
    int m_pocetSloupcu = 0;
    // Row after row in one list: a long table is one allocation, not one per row.
    QList<TBunka> m_bunky;
    int m_pocetRadku = 0;
};
