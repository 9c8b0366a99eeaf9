#pragma once
// The exports of the windows (tables as text, drawings as DXF, the job's lists): a file written
// whole through a temporary file, or the error box and the old file left as it was.

#include <QString>

#include <functional>

class QIODevice;

// "Soubor " + Jmeno + " nelze vytvořit!": the error of an export whose file cannot be written.
QString TextNelzeVytvorit(const QString& Jmeno);

// Zapis fills the file (false when it could not); the file then takes the place of Jmeno.
// On any failure the error box tells TextNelzeVytvorit and the old file stays. True when written.
bool ZapisExport(const QString& Jmeno, const std::function<bool(QIODevice&)>& Zapis);
