#include "platform/BusyBox.h"

namespace platform {
namespace {

BusyBox* g_box = nullptr;
// The text shown now; empty while the box is hidden.
QString g_text;

void show(const QString& text)
{
    g_text = text;
    if (!g_box) return;
    if (text.isEmpty())
        g_box->hideBusy();
    else
        g_box->showBusy(text);
}

} // namespace

void setBusyBox(BusyBox* box)
{
    g_box = box;
}

BusyBox* busyBox()
{
    return g_box;
}

BusyGuard::BusyGuard(const QString& text) : m_previous(g_text)
{
    show(text);
}

BusyGuard::~BusyGuard()
{
    show(m_previous);
}

void BusyGuard::change(const QString& text)
{
    show(text);
}

} // namespace platform
