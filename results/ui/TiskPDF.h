#pragma once
// The PDF export of a printable as the windows run it: the save dialog, every page drawn onto
// the document through the metafile output, the document written and opened.

#include <QString>

class QWidget;
class TGrafika;

// The save dialog "Uložit PDF dokument" proposing Nazev + ".pdf" in the folder Adresar, then
// the document for the chosen file. False when the user cancels or the file cannot be
// replaced (after the error box); no document is open then.
bool ZacniPDF(const QString& Nazev, const QString& Adresar, QWidget* Rodic = nullptr);

// ZacniPDF in the folder of the PDF chosen last, every page of the printable, UkonciPDF.
// True when the file was written.
bool TiskDoPDF(TGrafika& Grafika, const QString& Nazev, QWidget* Rodic = nullptr);
