/*
 * Turns the input box's ok flag into an optional, so that an emptied field confirmed with OK stays
 * distinct from a cancel.
 */
#include "platform/ui/QtInputQuery.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace platform {

std::optional<QString> askTextInDialog(const InputRequest& request)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), request.caption, request.prompt,
                                               QLineEdit::Normal, request.value, &ok);
    if (!ok) return std::nullopt;
    return text;
}

} // namespace platform
