#pragma once
// The password prompt of the windows: a small dialog whose typed characters are hidden.

#include <QString>

#include <optional>

namespace platform {

// Nothing when the user cancels.
std::optional<QString> askPasswordInDialog(const QString& caption, const QString& label);

} // namespace platform
