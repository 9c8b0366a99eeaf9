/*
 * Counts grid refresh requests and calls the one installed handler directly, so putting off the
 * redraw is left to that handler.
 */
#include "platform/UiNotify.h"

namespace platform {
namespace {

std::function<void()>& handler()
{
    static std::function<void()> h;
    return h;
}

int g_count = 0;

} // namespace

void postGridRefresh()
{
    ++g_count;
    if (handler()) handler()();
}

void setGridRefreshHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

int gridRefreshCount()
{
    return g_count;
}

} // namespace platform
