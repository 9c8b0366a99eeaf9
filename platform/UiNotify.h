#pragma once
// Requests from the logic to the windows that must not block the logic: the table grids
// are redrawn after the current event handler returns, as a posted message would be.

#include <functional>

namespace platform {

// Asks the active window to redraw its table grids (posted, not sent).
void postGridRefresh();
// The window layer installs the handler; without one the request is counted only.
void setGridRefreshHandler(std::function<void()> handler);
// How many requests were posted (for tests).
int gridRefreshCount();

} // namespace platform
