#pragma once
// A result table as plain text, one line per row with the marks of its cells, so that a
// computed table can be compared with a listing kept beside the tests or looked at in a file.

#include <QString>

class TTabulkaVysledku;

// A heading line "[" + Nazev + "] rows=" + n + " KonecForm=" + k, then each row as its index,
// ": ", the texts of its cells joined by "|" (empty cells at the end left out) and, when any
// cell is marked, "  #" followed by the marked columns (from 1) of each kind: "U" underlined,
// "S" struck out, "Y" coloured, "N" a new area; "M" closes a row with a page break set by hand.
QString VypisTabulky(const TTabulkaVysledku& Tabulka, const QString& Nazev);
