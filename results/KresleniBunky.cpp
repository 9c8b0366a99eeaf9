/*
 * Paints a cell of the results grid directly from the grid's table: background, text, black rules
 * and last the focus frame. Painting is clipped to the cell, so a text running over several
 * columns is drawn again by each empty cell it crosses, shifted left so that the pieces join.
 * Which cell's text that is comes from Colx in the table's cell options; it depends on column
 * widths and font, so the grid must refresh it whenever these change.
 */
#include "results/KresleniBunky.h"

#include "results/MujGrid.h"

#include <QPainter>

namespace {

Qt::Alignment Zarovnani(TTypSloupce Typ)
{
    switch (Typ) {
    case TTypSloupce::typParcela:
    case TTypSloupce::typCentr:
    case TTypSloupce::typDruh:
        return Qt::AlignHCenter;
    case TTypSloupce::typVymeraVyp:
    case TTypSloupce::typVymeraVyk:
    case TTypSloupce::typVymeraNov:
        return Qt::AlignRight;
    case TTypSloupce::typNic:
    case TTypSloupce::typLeft:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

// The grid is also the QObject parent and so deletes the delegate; the reference does not outlive
// it.
TKresleniBunky::TKresleniBunky(TMujGrid& Grid) : QStyledItemDelegate(&Grid), m_grid(Grid) {}

void TKresleniBunky::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const TTabulkaVysledku& Tabulka = m_grid.Tabulka();
    const int Radek = index.row();
    const int Sloupec = index.column();
    // An index outside the table's present size paints nothing; the lookups below rely on this.
    if (Radek >= Tabulka.RowCount() || Sloupec >= Tabulka.ColCount()) return;
    const TDefTab& DefTab = Tabulka.DefTab();
    const TGridOpt& Opt = Tabulka.Opt(Sloupec, Radek);
    const QRect R = option.rect;
    const bool Aktualni = option.state.testFlag(QStyle::State_HasFocus);
    // The current cell does not count as selected: it keeps its own colours and gets the focus
    // frame instead.
    const bool Vybrana = option.state.testFlag(QStyle::State_Selected) && !Aktualni;

    painter->save();
    painter->setClipRect(R);
    painter->setFont(m_grid.font());
    const QFontMetrics Metriky(m_grid.font());
    // Colours are for the screen only; the selection hides them.
    if (Vybrana)
        painter->fillRect(R, option.palette.highlight());
    else if (Opt.Barva.isValid())
        painter->fillRect(R, Opt.Barva);

    // An empty cell shows the part of a too-wide text to its left that runs on into it.
    int Zdroj = Sloupec;
    // A Colx that is negative or not to the left of this column leaves the cell its own text.
    if (Tabulka.Text(Sloupec, Radek).isEmpty() && Opt.Colx >= 0 && Opt.Colx < Sloupec) Zdroj = Opt.Colx;
    const QString& Text = Tabulka.Text(Zdroj, Radek);
    if (!Text.isEmpty()) {
        // Distance back to the column where the text starts: from column 1 to column 3 with widths
        // 50 and 40 it is 90 pixels.
        int Posun = 0;
        for (int c = Zdroj; c < Sloupec; ++c)
            Posun += m_grid.columnWidth(c);
        // The cell's rectangle is narrower than its column by the grid line. The same amount is
        // taken off the source column, so each cell computes the same place for the text.
        const int Mrizka = m_grid.columnWidth(Sloupec) - R.width();
        const int Okraj = Metriky.horizontalAdvance(QLatin1Char('X')) / 2;
        QRect Misto(R.left() - Posun + Okraj, R.top(), m_grid.columnWidth(Zdroj) - Mrizka - 2 * Okraj,
                    R.height());
        // A kind set on the cell wins over the column's. Both are read at the source, since a
        // continued text keeps its own placing.
        const TTypSloupce Typ = Tabulka.Opt(Zdroj, Radek).Typ != TTypSloupce::typNic
                                    ? Tabulka.Opt(Zdroj, Radek).Typ
                                    : DefTab.TypSloupce.at(static_cast<std::size_t>(Zdroj));
        Qt::Alignment Vodorovne = Zarovnani(Typ);
        const int Sirka = Metriky.horizontalAdvance(Text);
        if (Sirka > Misto.width()) {
            // Too wide: from the left edge as it is, on into the empty cells to the right.
            Vodorovne = Qt::AlignLeft;
            Misto.setWidth(Sirka);
        }
        // The computation table stands its texts on the row's bottom line, as printed.
        const Qt::Alignment Svisle =
            DefTab.TypForm == TTypForm::typVypocet ? Qt::AlignBottom : Qt::AlignVCenter;
        painter->setPen(option.palette.color(Vybrana ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(Misto, static_cast<int>(Vodorovne | Svisle | Qt::TextSingleLine), Text);
    }

    painter->setPen(QPen(Qt::black, 1));
    if (Opt.Podtrzeni) {
        painter->drawLine(R.bottomLeft(), R.bottomRight());
        if (Radek > 0 && Tabulka.Opt(Sloupec, Radek - 1).Podtrzeni)
            painter->drawLine(R.topLeft(), R.topRight());
    }
    if (Opt.Skrtnout) {
        // Half a digit's height puts the stroke through the middle of texts standing on the bottom
        // line: with a digit 12 pixels high it runs 6 above the bottom and starts 3 inside the
        // cell.
        const int h = Metriky.tightBoundingRect(QStringLiteral("6")).height() / 2;
        const int y = DefTab.TypForm == TTypForm::typVypocet ? R.bottom() - h : R.center().y();
        painter->drawLine(R.left() + h / 2, y, R.right() - h / 2, y);
    }
    painter->restore();

    // Drawn after restore(), so the clipping, font and pen set above do not affect the frame.
    if (Aktualni) {
        QStyleOptionFocusRect Fokus;
        // Copies just the common base part of the option; the members of the focus option are
        // filled in by hand.
        Fokus.QStyleOption::operator=(option);
        Fokus.rect = R;
        Fokus.backgroundColor = option.palette.color(QPalette::Base);
        m_grid.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Fokus, painter, &m_grid);
    }
}
