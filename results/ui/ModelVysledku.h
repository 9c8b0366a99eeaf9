#pragma once
// The rows and cells of one result table as a view sees them. The model reads the table in
// place; the table is written elsewhere (the table writer, the results file) and the model is
// told afterwards, so it keeps the shape that its views know until then.

#include "results/TabulkaVysledku.h"

#include <QAbstractTableModel>

#include <functional>

class TModelVysledku : public QAbstractTableModel
{
    Q_OBJECT
public:
    TModelVysledku(const TTabulkaVysledku& Tabulka, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Stores an edited cell text (column, row, text); true when the cell changed.
    std::function<bool(int, int, const QString&)> Zapis;

    // The table changed: rows appended at its end reach the views as inserted rows (cheap, and
    // the selection stays); any other change of its shape resets them; every cell is re-read.
    void Obnov();

private:
    const TTabulkaVysledku& m_tabulka;
    int m_radku = 0;
    int m_sloupcu = 0;
};
