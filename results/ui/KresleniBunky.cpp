/*
 * Draws a grid cell by lending the view's painter to the grid's GrKresba, calling VykresliBunku,
 * and then adding the screen marks and the focus frame on top. Editing runs through createEditor,
 * setEditorData and updateEditorGeometry, the last of which gives the editor its least width.
 */
#include "results/ui/KresleniBunky.h"

#include "results/ui/MujGrid.h"

#include <QPainter>

namespace {

// The marks of the screen only: page breaks along a row's top, the end of the form along the
// bottom of the last row inside it.
void KresliZnacky(QPainter& Painter, const TTabulkaVysledku& Tabulka, const QRect& R, int Radek)
{
    // The row's marks are read from column 0, yet every cell draws its own piece, which together
    // form one line across the row. KonecStrA wins when both flags are set.
    const TGridOpt& Opt0 = Tabulka.Opt(0, Radek);
    if (Opt0.KonecStrA || Opt0.KonecStrM) {
        Painter.setPen(QPen(Opt0.KonecStrA ? QColor(0, 176, 0) : QColor(230, 200, 0), 4, Qt::DotLine));
        Painter.drawLine(R.left(), R.top() + 2, R.right(), R.top() + 2);
    }
    // KonecForm is one past the last row inside the form: 10 marks row 9, and 0 marks none.
    if (Tabulka.KonecForm > 0 && Radek == Tabulka.KonecForm - 1) {
        Painter.setPen(QPen(Qt::red, 4, Qt::DotLine));
        Painter.drawLine(R.left(), R.bottom() - 1, R.right(), R.bottom() - 1);
    }
}

} // namespace

TMujInplaceEdit::TMujInplaceEdit(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    connect(this, &QLineEdit::textChanged, this, [this] { rozsir(); });
}

void TMujInplaceEdit::NastavSirkuBunky(int Sirka)
{
    m_sirkaBunky = Sirka;
    rozsir();
}

void TMujInplaceEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    rozsir();
}

void TMujInplaceEdit::rozsir()
{
    // With a cell 80 wide, a text of 95 gives 115, while a text of 40 needs only 60 and stays at
    // 80.
    const int Sirka = std::max(m_sirkaBunky, fontMetrics().horizontalAdvance(text()) + 20);
    if (Sirka != width()) resize(Sirka, height());
}

TKresleniBunky::TKresleniBunky(TMujGrid& Grid) : QStyledItemDelegate(&Grid), m_grid(Grid) {}

void TKresleniBunky::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const TTabulkaVysledku& Tabulka = m_grid.Tabulka();
    const int Radek = index.row();
    const int Sloupec = index.column();
    // The model keeps its old counts until Obnov, so the view may ask for a cell the table no
    // longer has.
    if (Radek >= Tabulka.RowCount() || Sloupec >= Tabulka.ColCount()) return;
    const QRect R = option.rect;
    const bool Aktualni = option.state.testFlag(QStyle::State_HasFocus);

    TStavBunky Stav;
    // The current cell is not painted as selected; it gets the focus frame instead.
    Stav.Vybrana = option.state.testFlag(QStyle::State_Selected) && !Aktualni;
    Stav.Zvyrazneni = option.palette.color(QPalette::Highlight);
    Stav.TextZvyrazneni = option.palette.color(QPalette::HighlightedText);
    Stav.Okno = option.palette.color(QPalette::Base);

    painter->save();
    painter->setClipRect(R);
    TKresba& Kresba = m_grid.GrKresba;
    Kresba.KrCanvas = painter;
    // Right and bottom edge on the cell's last pixels, so its lines stay inside it.
    const QRect Bunka(R.x(), R.y(), R.width() - 1, R.height() - 1);
    m_grid.VykresliBunku(Kresba, Bunka, Sloupec, Radek, &Stav);

    // An empty cell shows the part of a too-wide text to its left that runs on into it.
    const TGridOpt& Opt = Tabulka.Opt(Sloupec, Radek);
    if (Tabulka.Text(Sloupec, Radek).isEmpty() && Opt.Colx >= 0 && Opt.Colx < Sloupec) {
        // With columns 60 wide, Colx 1 and Sloupec 3, the source starts 120 to the left of this
        // cell. It is drawn there in full and the clip leaves only the part falling into this
        // cell.
        int Posun = 0;
        for (int c = Opt.Colx; c < Sloupec; ++c)
            Posun += m_grid.columnWidth(c);
        // The pixels the view keeps for its grid line: a column of 60 with a rectangle of 59 gives
        // 1, so the source is 58 wide, just as Bunka would be.
        const int Mrizka = m_grid.columnWidth(Sloupec) - R.width();
        const QRect Zdroj(R.x() - Posun, R.y(), m_grid.columnWidth(Opt.Colx) - Mrizka - 1, R.height() - 1);
        m_grid.VykresliBunku(Kresba, Zdroj, Opt.Colx, Radek);
    }
    KresliZnacky(*painter, Tabulka, R, Radek);
    // The painter belongs to the view and is valid only during this call, so the surface must not
    // keep it.
    Kresba.KrCanvas = nullptr;
    painter->restore();

    if (Aktualni) {
        QStyleOptionFocusRect Fokus;
        Fokus.QStyleOption::operator=(option);
        Fokus.rect = R;
        Fokus.backgroundColor = option.palette.color(QPalette::Base);
        m_grid.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Fokus, painter, &m_grid);
    }
}

QWidget* TKresleniBunky::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                      const QModelIndex& /*index*/) const
{
    auto* Editor = new TMujInplaceEdit(parent);
    Editor->setFont(m_grid.font());
    return Editor;
}

void TKresleniBunky::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    m_grid.OldText = index.data(Qt::EditRole).toString();
    if (auto* Editor = qobject_cast<QLineEdit*>(editor)) Editor->setText(m_grid.OldText);
}

void TKresleniBunky::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& /*index*/) const
{
    editor->setGeometry(option.rect);
    // Comes after setGeometry, which would otherwise cut a widened editor back to the cell.
    if (auto* Editor = qobject_cast<TMujInplaceEdit*>(editor)) Editor->NastavSirkuBunky(option.rect.width());
}
