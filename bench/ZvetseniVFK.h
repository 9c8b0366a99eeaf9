#pragma once
// A larger VFK file made from a real one, for measuring the import on more data.

#include <QString>

// Writes `Vystup`: the file `Vstup` (plain or zipped) with the same header and blocks, every
// data line `N` times and the identifiers made fresh in each copy. Whole logical lines are
// copied, so a line continued with "¤" stays one continued line in every copy. Returns the
// number of data lines written, or -1 with `Chyba` set.
qint64 ZvetsiVFK(int N, const QString& Vstup, const QString& Vystup, QString& Chyba);
