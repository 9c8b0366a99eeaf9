#pragma once
// How a result grid paints one cell on screen: through the grid's own drawing surface with the
// same routine that prints it, plus what only the screen shows (colours, the selection, the
// marks of page breaks and of the end of the form), and the in-place editor of a cell.

#include <QLineEdit>
#include <QStyledItemDelegate>

class TMujGrid;

// The cell editor widens itself to its text, so a long text stays readable while typed.
class TMujInplaceEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TMujInplaceEdit(QWidget* parent);
    // Width of the cell; the editor is never narrower.
    void NastavSirkuBunky(int Sirka);

protected:
    void moveEvent(QMoveEvent* event) override;

private:
    void rozsir();
    int m_sirkaBunky = 0;
};

class TKresleniBunky : public QStyledItemDelegate
{
public:
    explicit TKresleniBunky(TMujGrid& Grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    TMujGrid& m_grid;
};
