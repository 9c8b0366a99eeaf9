#pragma once
// Editing a result table by hand: rows inserted above a selection, cells cleared, the table's
// own clipboard of cells with their options, the toggles of underline, strike-out and
// new-area kind, search, and the text export. Each change sets the results-modified flag.

#include "results/TabulkaVysledku.h"

#include <QList>
#include <QString>

class QIODevice;

// A block of cells, both corners included.
struct TVyber
{
    int Levy = 0;
    int Horni = 0;
    int Pravy = 0;
    int Dolni = 0;
    int Sirka() const { return Pravy - Levy + 1; }
    int Vyska() const { return Dolni - Horni + 1; }
};

// The grid's own clipboard: one list per column of the copied block.
struct TSchrankaTabulky
{
    QList<QList<TBunka>> ClipCols;
    int ClipSirka = 0;
    int ClipVyska = 0;
    bool Prazdna() const { return ClipSirka == 0 || ClipVyska == 0; }
};

// What the find dialog asks for.
struct THledani
{
    QString Text;
    bool RozlisovatVelikost = false; // match case
    bool CelaSlova = false;          // the whole cell
    bool Dolu = true;
    bool DalsiVyskyt = false; // start at the cell after the current one
};

namespace EditaceTabulky {

// Pocet empty rows above row Radek; the end of the form moves down with them.
void VlozRadky(TTabulkaVysledku& Tabulka, int Radek, int Pocet);
// Clears text, underline, kind and strike-out; a selection over all columns deletes its rows.
void SmazVyber(TTabulkaVysledku& Tabulka, const TVyber& Vyber);
// Fills the clipboard; returns the text for the system clipboard (tabs, CR LF after each row).
QString KopirujVyber(const TTabulkaVysledku& Tabulka, const TVyber& Vyber, TSchrankaTabulky& Schranka);
// Writes the clipboard's block from the cell on; whole rows pasted in column 0 are inserted
// first. False when the clipboard is empty.
bool VlozVyber(TTabulkaVysledku& Tabulka, const TSchrankaTabulky& Schranka, int Sloupec, int Radek);
void PrepniPodtrzeni(TTabulkaVysledku& Tabulka, const TVyber& Vyber);
void PrepniSkrtnout(TTabulkaVysledku& Tabulka, const TVyber& Vyber);
void PrepniNovVym(TTabulkaVysledku& Tabulka, const TVyber& Vyber);
// Stores a text into a cell; true when it changed (the results-modified flag is set then).
bool VlozText(TTabulkaVysledku& Tabulka, int Sloupec, int Radek, const QString& Text);
// Finds the next matching cell from (Sloupec, Radek) and moves there; false when none.
bool Hledej(const TTabulkaVysledku& Tabulka, const THledani& Hledani, int& Sloupec, int& Radek);
// Every cell's text followed by a tab, each row ended by CR LF, in the Windows code page.
bool ExportTXT(const TTabulkaVysledku& Tabulka, QIODevice& F);

} // namespace EditaceTabulky
