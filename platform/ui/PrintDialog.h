#pragma once
// The choice of the printer and its settings before printing: the print dialog, or the answer
// a test installs in its place, so that no test waits on the dialog.

#include <QAbstractPrintDialog>

#include <functional>

class QPrinter;
class QWidget;

namespace platform {

// Asks through answer when it is set, else through the print dialog with the options; false when
// the user cancelled.
bool askPrinter(QPrinter& printer, QWidget* parent, const std::function<bool(QPrinter&)>& answer,
                QAbstractPrintDialog::PrintDialogOptions options = {});

} // namespace platform
