#pragma once
// Plain text on a printer, as a text device prints it: the lines in a fixed-pitch font, as
// many to a page as fit, a line wider than the page going on in the next line.

#include <QString>
#include <QStringList>

class QPrinter;

namespace platform {

// The size of the printed text (points).
inline constexpr int PlainTextPointSize = 10;

// Prints the lines as one document named documentName. False when the printer cannot start.
bool printPlainText(QPrinter& printer, const QStringList& lines, const QString& documentName);

} // namespace platform
