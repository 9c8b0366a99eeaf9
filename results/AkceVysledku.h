#pragma once
// Which edit commands of the results window are enabled, from where the focus is.

#include <QList>
#include <QString>

struct TStavAkciVysledku
{
    // The grid's own clipboard and row commands; with the focus in a grid they also take the
    // shortcuts of the program-wide cut, copy and paste, which are hidden meanwhile.
    bool VyjmiVyber = false;
    bool KopirujVyber = false;
    bool VlozVyber = false;
    bool SmazVyber = false;
    bool PridejRadky = false;
    bool OdstranRadky = false;
    bool Hledej = false;
    bool GridoveViditelne = false; // the commands above shown, the program-wide ones hidden
    bool PrepniTypNovVym = false;
    bool NastavKonecForm = false;
    bool Prepnipodtrzeni = false;
    bool PrepniSkrtnout = false;
    bool PrepniKonecStr = false;
    bool EditujBunku = false;
    friend bool operator==(const TStavAkciVysledku&, const TStavAkciVysledku&) = default;
};

// GridSFokusem: the Tag of the grid that has the focus (1 computation, 2 statement, 3 BPEJ),
// 0 when none has it.
TStavAkciVysledku StavAkciVysledku(int GridSFokusem, bool SchrankaPrazdna);

// The pages in the order they are printed: collated, each copy runs through all pages; not
// collated, each page is repeated for all its copies.
QList<int> PoradiStran(int OdStrany, int DoStrany, int Kopii, bool Kompletovat);

// The title of a printed table and the proposed name of its PDF: the cadastral-area number,
// "_ZPMZ_", the plan number's part before its first "-" (none without a "-") left-padded with
// "0" to 5 characters, and the table's print suffix.
QString NazevTiskuVysledku(const QString& CisloKU, const QString& CisloPlanu, const QString& PopisTis);
