#pragma once
// Geometry of the main window and its MDI children, kept apart from the widgets.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

// The smallest size the main window accepts.
inline constexpr int MinSirkaHlavnihoOkna = 600;
inline constexpr int MinVyskaHlavnihoOkna = 400;

// The size the main window takes when asked for `nova`: none (the change is refused) when both
// sides are below the minimum, otherwise the size with each side raised to its minimum.
std::optional<QSize> FormCanResize(const QSize& nova);

// Rectangles of `pocet` windows tiled over `plocha`: one above the other, or side by side.
QList<QRect> DlazdiceNadSebe(const QRect& plocha, int pocet);
QList<QRect> DlazdiceVedleSebe(const QRect& plocha, int pocet);

// Top-left corners of minimised windows lined up from the bottom-left corner of `plocha`,
// a new row above when a row is full.
QList<QPoint> PoziceIkon(const QRect& plocha, const QList<QSize>& velikosti);

// Top-left corners for tool windows of the given frame sizes that have no place of their own:
// one below the other beside the right edge of the main window (Hlavni, its frame) from its top
// when the screen's area (Plocha) has room there, otherwise inside that edge from Horni down
// (below the main window's menu and tool bars). Always on the screen.
QList<QPoint> MistaNastroju(const QRect& Hlavni, int Horni, const QRect& Plocha,
                            const QList<QSize>& Velikosti);
