#pragma once
// Helpers of the window tests: letting queued work run, and reading a menu as text.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStringList>

// The layouts first, then the windows' new sizes through the platform.
inline void Vyrid()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The menu's items as captions, a separator as "—".
inline QStringList Texty(const QMenu* Menu)
{
    QStringList Seznam;
    for (const QAction* A : Menu->actions())
        Seznam.append(A->isSeparator() ? QStringLiteral("—") : A->text());
    return Seznam;
}
