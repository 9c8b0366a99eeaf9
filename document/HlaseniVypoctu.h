#pragma once
// The message boxes of the computation: the error box and its two questions.

#include <QString>

// Text in an error box "Chyba" with OK only.
void ZobrazChybu(const QString& Text);
// Text in a plain box captioned with the program's name, OK only.
void ZobrazZpravu(const QString& Text);
// The closure of a group exceeds its limit deviation: True to go on with the computation.
bool DotazOdchylkaSkupiny(const QString& Parcela, int DeltaP, int UMP);
// True to correct the existing parcel's area, False to balance the new parts.
bool DotazOpravitUHDP(const QString& Parcela);
