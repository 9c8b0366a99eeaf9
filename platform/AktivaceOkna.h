#pragma once
// Bringing another program's window to the front by a part of its title.

#include <QString>

namespace platform {

// Walks the top-level windows of the desktop in their order and activates the first one whose
// title (at most 255 characters), upper-cased, contains Cast upper-cased: through the window
// manager when one runs, else the window is raised and given the input focus. The program's own
// windows are passed over. False when no window matched or the display server is not X11.
bool AktivujOknoSTitulkem(const QString& Cast);

} // namespace platform
