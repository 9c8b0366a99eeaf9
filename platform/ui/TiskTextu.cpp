#include "platform/ui/TiskTextu.h"

#include "platform/PrintFonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// The lines cut to at most width characters each; an empty line stays one empty line.
QStringList wrapped(const QStringList& lines, qsizetype width)
{
    QStringList result;
    for (const QString& line : lines) {
        if (line.isEmpty()) result.append(line);
        for (qsizetype from = 0; from < line.size(); from += width)
            result.append(line.mid(from, width));
    }
    return result;
}

// Where the text goes, in the painter's coordinates (origin at the printable area's top left
// corner): the printable area, kept at least MinMarginMm from the paper's edges.
QRectF textArea(const QPrinter& printer)
{
    constexpr qreal MinMarginMm = 10.0;
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const qreal margin = MinMarginMm / 25.4 * printer.resolution();
    const QRectF inner = paper.adjusted(margin, margin, -margin, -margin);
    return page.intersected(inner).translated(-page.topLeft());
}

} // namespace

bool printPlainText(QPrinter& printer, const QStringList& lines, const QString& documentName)
{
    printer.setDocName(documentName);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    QFont font(fixedPitchFamily());
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(PlainTextPointSize);
    painter.setFont(font);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRectF area = textArea(printer);
    const qreal charWidth = std::max<qreal>(metrics.horizontalAdvance(QLatin1Char('M')), 1.0);
    const qreal lineHeight = std::max<qreal>(metrics.lineSpacing(), 1.0);
    const qsizetype perLine =
        std::max<qsizetype>(1, static_cast<qsizetype>(std::floor(area.width() / charWidth)));
    const qsizetype perPage =
        std::max<qsizetype>(1, static_cast<qsizetype>(std::floor(area.height() / lineHeight)));
    const QStringList printed = wrapped(lines, perLine);
    for (qsizetype i = 0; i < printed.size(); ++i) {
        const qsizetype onPage = i % perPage;
        if (onPage == 0 && i > 0) printer.newPage();
        painter.drawText(QPointF(area.left(), area.top() + onPage * lineHeight + metrics.ascent()),
                         printed[i]);
    }
    // A print engine that could not write (its file, its device) tells it by its state only.
    return painter.end() && printer.printerState() != QPrinter::Error;
}

} // namespace platform
