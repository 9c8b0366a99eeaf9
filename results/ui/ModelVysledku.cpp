/*
 * Offers a result table to Qt views as plain text cells. The table changes outside the model, so
 * the model keeps the row and column counts last announced to the views, and Obnov must be called
 * after a change to bring them up to date. Edits go out through Zapis; while it is unset, cells
 * are read-only.
 */
#include "results/ui/ModelVysledku.h"

TModelVysledku::TModelVysledku(const TTabulkaVysledku& Tabulka, QObject* parent)
    : QAbstractTableModel(parent), m_tabulka(Tabulka), m_radku(Tabulka.RowCount()),
      m_sloupcu(Tabulka.ColCount())
{}

int TModelVysledku::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_radku;
}

int TModelVysledku::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_sloupcu;
}

QVariant TModelVysledku::data(const QModelIndex& index, int role) const
{
    // Between a change of the table and Obnov the view may ask for a row that is gone.
    if (!index.isValid() || index.row() >= m_tabulka.RowCount() || index.column() >= m_tabulka.ColCount())
        return {};
    // Everything else of a cell (its lines, colour, overflow) the grid paints from the table.
    return role == Qt::DisplayRole || role == Qt::EditRole
               ? QVariant(m_tabulka.Text(index.column(), index.row()))
               : QVariant();
}

Qt::ItemFlags TModelVysledku::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags Priznaky = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Zapis) Priznaky |= Qt::ItemIsEditable;
    return Priznaky;
}

bool TModelVysledku::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !Zapis) return false;
    if (index.row() >= m_tabulka.RowCount() || index.column() >= m_tabulka.ColCount()) return false;
    // Zapis takes the column before the row. Views are notified only when it returns true, but the
    // edit counts as handled either way.
    if (Zapis(index.column(), index.row(), value.toString())) emit dataChanged(index, index);
    return true;
}

void TModelVysledku::Obnov()
{
    const int Radku = m_tabulka.RowCount();
    const int Sloupcu = m_tabulka.ColCount();
    // A reset makes views drop their selection and current cell, so added rows are announced as an
    // insertion instead: growing from 10 to 12 inserts rows 10 to 11.
    if (Sloupcu != m_sloupcu || Radku < m_radku) {
        beginResetModel();
        m_radku = Radku;
        m_sloupcu = Sloupcu;
        endResetModel();
        return;
    }
    if (Radku > m_radku) {
        beginInsertRows(QModelIndex(), m_radku, Radku - 1);
        m_radku = Radku;
        endInsertRows();
    }
    // Existing cells may have changed too, so all are announced; an empty table has no corner
    // cells to name.
    if (m_radku > 0 && m_sloupcu > 0) emit dataChanged(index(0, 0), index(m_radku - 1, m_sloupcu - 1));
}
