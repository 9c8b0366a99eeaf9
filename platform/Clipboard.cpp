/*
 * Picks the clipboard anew at every call, so text stored before a GUI application exists stays in
 * the local string and is not carried over.
 */
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace platform {
namespace {

QString& localClipboard()
{
    static QString text;
    return text;
}

QClipboard* desktopClipboard()
{
    // Null too while there is no application object at all.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                        : nullptr;
}

} // namespace

void setClipboardText(const QString& text)
{
    if (QClipboard* c = desktopClipboard())
        c->setText(text);
    else
        localClipboard() = text;
}

QString clipboardText()
{
    if (QClipboard* c = desktopClipboard()) return c->text();
    return localClipboard();
}

} // namespace platform
