#pragma once
// Where the viewer's windows and dialogs go on the desktop (its available area).

#include <QRect>

#include <optional>

// A viewer window at its stored place, made to fit the desktop and moved onto it.
QRect UmisteniOknaProhlizece(const QRect& Ulozene, const QRect& Plocha);

// A dialog centred on its owner (when it has one), no larger than the desktop less 20 pixels
// and moved onto it.
QRect UmisteniDialogu(const QRect& Dialog, const std::optional<QRect>& Vlastnik, const QRect& Plocha);
