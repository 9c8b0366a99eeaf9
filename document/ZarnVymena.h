#pragma once
// The area exchange file "ZARNKATI.TMP" that the sibling surveying program writes:
// three text lines in windows-1250: the area in m², the method of determination 0 to 2 and
// the quality code.

#include <QString>

inline constexpr char ZarnVymenaSoubor[] = "ZARNKATI.TMP";

// Full name of the exchange file in the configured folder (the private folder when none is set).
QString CestaZarnVymeny();

// Reads the exchange file: the trimmed area goes to the clipboard, lines 2 and 3 to
// VymenaZpusob and VymenaKod. False, with the clipboard untouched, when the file is missing or
// unreadable or its area line is blank.
bool CtiZarnVymeru();
