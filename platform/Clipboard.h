#pragma once
// The clipboard as text. Uses the desktop clipboard when a GUI application runs,
// otherwise (command-line tools, core tests) a process-local one.

#include <QString>

namespace platform {

void setClipboardText(const QString& text);
QString clipboardText();

} // namespace platform
