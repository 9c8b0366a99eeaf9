#pragma once
// How a result grid paints one cell on screen: its colour, its text (placed by the cell's or
// the column's kind, a too-wide text running on into the empty cells to its right), its
// underline and its strike-out. The printed layout of a cell (digit groups of areas, land
// types split by "/", part designations above the parcel number) comes with the printing.

#include <QStyledItemDelegate>

class TMujGrid;

class TKresleniBunky : public QStyledItemDelegate
{
public:
    explicit TKresleniBunky(TMujGrid& Grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const TMujGrid& m_grid;
};
