/*
 * Runs the answer function if one is given, building no dialog; otherwise the dialog puts the
 * accepted settings into the caller's printer.
 */
#include "platform/ui/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace platform {

bool askPrinter(QPrinter& printer, QWidget* parent, const std::function<bool(QPrinter&)>& answer,
                QAbstractPrintDialog::PrintDialogOptions options)
{
    if (answer) return answer(printer);
    QPrintDialog dialog(&printer, parent);
    if (options) dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace platform
