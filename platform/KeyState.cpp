/*
 * Answers from the injected test if there is one, otherwise from the keyboard.
 */
#include "platform/KeyState.h"

#include <QGuiApplication>

namespace platform {
namespace {

std::function<bool()>& injected()
{
    static std::function<bool()> test;
    return test;
}

} // namespace

bool isShiftDown()
{
    if (injected()) return injected()();
    // Without a GUI application there is no keyboard to query, so Shift counts as released.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void setShiftTest(std::function<bool()> test)
{
    injected() = std::move(test);
}

} // namespace platform
