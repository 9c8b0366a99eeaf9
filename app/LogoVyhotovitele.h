#pragma once
// The maker's memo and its logo picture as the windows with a maker show them (input data,
// results, ZPMZ record, stake-out sketch): one rule for all (document/Logo.h).

#include <QImage>

class QLabel;
class QPlainTextEdit;
class QWidget;

// Clears the picture; when the memo names a logo file, the memo's text becomes that path alone
// (without a change signal) and the picture shows the file scaled into the label. The image
// as read, for printing; empty when there is no logo or it does not read.
QImage ZobrazLogo(QPlainTextEdit& Memo, QLabel& Obrazek);

// "Logo ...": the picture dialog, proposing the memo's logo when it names one; the memo's
// text becomes the path chosen (trimmed). False when the user cancelled.
bool VyberLogo(QPlainTextEdit& Memo, QWidget* Rodic);
