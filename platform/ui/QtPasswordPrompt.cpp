/*
 * Keeps a cancel apart from an empty password: the dialog returns an empty string for both, and
 * only its flag differs.
 */
#include "platform/ui/QtPasswordPrompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace platform {

std::optional<QString> askPasswordInDialog(const QString& caption, const QString& label)
{
    bool ok = false;
    const QString password =
        QInputDialog::getText(QApplication::activeWindow(), caption, label, QLineEdit::Password, {}, &ok);
    if (!ok) return std::nullopt;
    return password;
}

} // namespace platform
