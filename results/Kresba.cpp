/*
 * Converts paper coordinates to device units and draws texts, lines and pictures on the bound
 * painter, noting the extent reached even when there is no canvas. Font, pen, alignment and
 * rotation live in the surface and are put on the painter as they change and again before texts
 * and lines. Character heights and line widths are converted when they are set, so the resolution
 * has to be set before them.
 */
#include "results/Kresba.h"

#include "platform/PrintFonts.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// One source for all surfaces, made on first use.
TKresba::TZdrojPapiru& zdrojPapiru()
{
    static TKresba::TZdrojPapiru zdroj;
    return zdroj;
}

// Coordinates stay far below the int range for any paper; a result beyond it is a fault.
int naInt(qint64 Hodnota)
{
    if (Hodnota > std::numeric_limits<int>::max() || Hodnota < std::numeric_limits<int>::min())
        throw std::overflow_error("Přetečení souřadnice kresby");
    return int(Hodnota);
}

int zaokrouhli(double Hodnota)
{
    return int(std::lround(Hodnota));
}

} // namespace

TKresba::TKresba()
    : FontForm(QStringLiteral("Arial")), FontUdaje(QStringLiteral("Arial")),
      FontNUdaje(QStringLiteral("Arial")), m_pismo(FontUdaje), m_pismoTisku(platform::printFont(m_pismo)),
      m_pero(Qt::black, 0, Qt::SolidLine)
{}

TKresba::~TKresba() = default;

void TKresba::NastavZdrojPapiru(TZdrojPapiru Zdroj)
{
    zdrojPapiru() = std::move(Zdroj);
}

void TKresba::NastavRozl(const QPaintDevice* PomHandle, int Zoom)
{
    if (!PomHandle) return;
    // Zoom is in percent: 96 dpi at 150 gives 144. Without a device the old resolution stays.
    RozlX = Zoom * PomHandle->logicalDpiX() / 100;
    RozlY = Zoom * PomHandle->logicalDpiY() / 100;
}

int TKresba::PX(int hodnota) const
{
    // 254 tenths of a millimetre make an inch: 1000 with a margin of 100 at 600 dpi is 1100 * 600
    // / 254 = 2598. MX and MY convert lengths and so leave the margin out.
    return naInt((qint64(hodnota) + OkrajX) * RozlX / 254);
}

int TKresba::PY(int hodnota) const
{
    return naInt((qint64(hodnota) + OkrajY) * RozlY / 254);
}

int TKresba::MX(int hodnota) const
{
    return naInt(qint64(hodnota) * RozlX / 254);
}

int TKresba::MY(int hodnota) const
{
    return naInt(qint64(hodnota) * RozlY / 254);
}

// An X beyond the limit is ignored, not clamped: 2200 leaves MaxX as it was. Y has no limit.
void TKresba::MaxXY(int X, int Y)
{
    // The width is that of an A4 page: what lies beyond is not part of the drawing.
    if (X > MaxX && X <= 2100) MaxX = X;
    if (Y > MaxY) MaxY = Y;
}

// Replaces the whole font, so a height or bold set earlier is lost; the height has to be set
// afterwards.
void TKresba::NastavFont(TTypKresby TypKresby)
{
    switch (TypKresby) {
    case TTypKresby::Form:
        m_pismo = FontForm;
        m_barvaTextu = BarvaForm;
        break;
    case TTypKresby::Udaje:
        m_pismo = FontUdaje;
        m_barvaTextu = BarvaUdaje;
        break;
    case TTypKresby::NovParc:
        m_pismo = FontNUdaje;
        m_barvaTextu = BarvaNUdaje;
        break;
    default:
        break;
    }
    m_pismo.setFixedPitch(false);
    zmenenePismo();
    pouzijNaCanvas();
}

// A height of 25 becomes 35, which is 35 pixels at 254 units per inch. The lower bound of 1 is
// there because Qt refuses a pixel size of 0.
void TKresba::NastavFontVyska(int Vyska)
{
    // The cell's character height; the font's em square is 1.4 times as high.
    m_pismo.setPixelSize(std::max(1, MY(zaokrouhli(Vyska * 1.4))));
    zmenenePismo();
    pouzijNaCanvas();
}

void TKresba::NastavFontSirka(int /*Sirka*/) {}

void TKresba::NastavFontStoceni(double Stoceni)
{
    // Kept to tenths of a degree: 0.04 becomes 0 and TextPis draws without turning.
    m_stoceni = std::round(Stoceni * 10.0) / 10.0;
}

void TKresba::NastavFontZarovn(int Vodorovne, int Svisle)
{
    m_zarovnani = Vodorovne | Svisle;
}

int TKresba::TextVyska(const QString& /*Obsah*/) const
{
    return metriky().height();
}

int TKresba::TextSirka(const QString& Obsah) const
{
    return metriky().horizontalAdvance(Obsah);
}

const QFontMetrics& TKresba::metriky() const
{
    // A device made at the address of a freed one is told apart by its resolution.
    const QPaintDevice* Zarizeni = KrCanvas ? KrCanvas->device() : nullptr;
    const int Dpi = Zarizeni ? Zarizeni->logicalDpiY() : 0;
    if (!m_metriky || m_metrikyZarizeni != Zarizeni || m_metrikyDpi != Dpi) {
        m_metriky.emplace(Zarizeni ? QFontMetrics(m_pismoTisku, Zarizeni) : QFontMetrics(m_pismoTisku));
        m_metrikyZarizeni = Zarizeni;
        m_metrikyDpi = Dpi;
    }
    return *m_metriky;
}

void TKresba::TextPis(int X, int Y, const QString& Obsah)
{
    // Back from device units to 0.1 mm; the check avoids a division by zero.
    if (RozlX > 0 && RozlY > 0)
        MaxXY(naInt((qint64(X) + TextSirka(Obsah)) * 254 / RozlX), naInt(qint64(Y) * 254 / RozlY));
    if (!KrCanvas) return;
    naCanvas(m_pismoTisku, QPen(m_barvaTextu));
    const QFontMetrics& fm = metriky();
    int dx = 0;
    // ZarStred (6) contains the bit of ZarVpravo (2), so the masked value is compared whole, not
    // bit by bit. ZarUcara and ZarDole overlap in the same way.
    switch (m_zarovnani & ZarStred) {
    case ZarStred:
        dx = -fm.horizontalAdvance(Obsah) / 2;
        break;
    case ZarVpravo:
        dx = -fm.horizontalAdvance(Obsah);
        break;
    default:
        break;
    }
    // drawText places the baseline, so a text aligned to its top moves down by the ascent.
    int dy = fm.ascent();
    switch (m_zarovnani & ZarUcara) {
    case ZarUcara:
        dy = 0;
        break;
    case ZarDole:
        dy = -fm.descent();
        break;
    default:
        break;
    }
    if (m_stoceni == 0.0) {
        KrCanvas->drawText(X + dx, Y + dy, Obsah);
        return;
    }
    // The origin moves to the reference point first, so the text turns about it and the alignment
    // shift turns along. The sign changes because QPainter turns clockwise for positive angles.
    KrCanvas->save();
    KrCanvas->translate(X, Y);
    KrCanvas->rotate(-m_stoceni);
    KrCanvas->drawText(dx, dy, Obsah);
    KrCanvas->restore();
}

void TKresba::TextPisP(int X, int Y, const QString& Obsah)
{
    MaxXY(X, Y);
    TextPis(PX(X), PY(Y), Obsah);
}

void TKresba::Cara(int X1, int Y1, int X2, int Y2)
{
    if (!KrCanvas) return;
    naCanvas(m_pismoTisku, m_pero);
    KrCanvas->drawLine(X1, Y1, X2, Y2);
}

void TKresba::CaraP(int X1, int Y1, int X2, int Y2)
{
    MaxXY(X1, Y1);
    MaxXY(X2, Y2);
    Cara(PX(X1), PY(Y1), PX(X2), PY(Y2));
}

void TKresba::NastavTypKresby(TTypKresby TypKresby)
{
    switch (TypKresby) {
    case TTypKresby::Form:
    case TTypKresby::Udaje:
        m_pero.setColor(Qt::black);
        m_pero.setStyle(Qt::SolidLine);
        break;
    case TTypKresby::Tluste:
        m_pero.setColor(Qt::black);
        m_pero.setStyle(Qt::SolidLine);
        m_pismo.setBold(true);
        zmenenePismo();
        break;
    default:
        break;
    }
    pouzijNaCanvas();
}

void TKresba::NastavTypCary(TTypCar TypCary, double Sir)
{
    switch (TypCary) {
    case TTypCar::Plna:
        m_pero.setStyle(Qt::SolidLine);
        // The width passes the integer conversion in hundredths of a millimetre to keep a digit
        // more: 0.5 mm is 50, at 600 dpi 118, then 11 units.
        m_pero.setWidth(std::max(0, MY(zaokrouhli(Sir * 100.0)) / 10));
        break;
    case TTypCar::Carky:
        m_pero.setStyle(Qt::DashLine);
        m_pero.setWidth(1);
        break;
    case TTypCar::Tecky:
        m_pero.setStyle(Qt::DotLine);
        m_pero.setWidth(1);
        break;
    }
    pouzijNaCanvas();
}

void TKresba::Obrazek(int X1, int Y1, int X2, int Y2, const QImage& Graphics, bool Natahnout)
{
    if (!Natahnout && !Graphics.isNull() && Y2 != Y1) {
        const double r = double(Graphics.width()) / Graphics.height();
        const double sirka = X2 - X1;
        const double vyska = Y2 - Y1;
        // The rectangle shrinks around its centre along the side that is too long. A 200 x 100
        // picture in a 1000 x 1000 square has r = 2, so Y1 and Y2 each move in by 250.
        if (r < sirka / vyska) {
            const int d = zaokrouhli((sirka - r * vyska) / 2.0);
            X1 += d;
            X2 -= d;
        } else {
            const int d = zaokrouhli((vyska - sirka / r) / 2.0);
            Y1 += d;
            Y2 -= d;
        }
    }
    MaxXY(X1, Y1);
    MaxXY(X2, Y2);
    if (!KrCanvas || Graphics.isNull()) return;
    const QPoint a(PX(X1), PY(Y1));
    const QPoint b(PX(X2), PY(Y2));
    // A QRect made from two points includes both, hence the step back by one unit.
    KrCanvas->drawImage(QRect(a, b - QPoint(1, 1)), Graphics);
}

void TKresba::ObrazekSVG(int X1, int Y1, int X2, int Y2, QSvgRenderer& Obraz)
{
    MaxXY(X1, Y1);
    MaxXY(X2, Y2);
    if (!KrCanvas || !Obraz.isValid()) return;
    KrCanvas->save();
    Obraz.setAspectRatioMode(Qt::IgnoreAspectRatio);
    Obraz.render(KrCanvas, QRectF(QPointF(PX(X1), PY(Y1)), QPointF(PX(X2), PY(Y2))));
    KrCanvas->restore();
}

void TKresba::NulujXY()
{
    MaxX = -200000;
    MaxY = -200000;
}

void TKresba::DejVelPapiruTiskarny()
{
    TPapir papir;
    const auto& zdroj = zdrojPapiru();
    if (zdroj && zdroj(papir))
        Papir = papir;
    else
        Papir = TPapir{};
}

void TKresba::NastavPismo(const QFont& Pismo)
{
    m_pismo = Pismo;
    zmenenePismo();
    pouzijNaCanvas();
}

void TKresba::zmenenePismo()
{
    // Has to follow every change of m_pismo, or texts would be measured and drawn in the previous
    // font.
    m_metriky.reset();
    m_pismoTisku = platform::printFont(m_pismo);
}

void TKresba::pouzijNaCanvas()
{
    if (KrCanvas) naCanvas(m_pismoTisku, m_pero);
}

// Needs a bound canvas; the callers check. Texts pass their colour as a pen, so Cara passes m_pero
// again before it draws.
void TKresba::naCanvas(const QFont& Pismo, const QPen& Pero)
{
    // A metafile records every change of state: only real changes are made.
    if (KrCanvas->font() != Pismo) KrCanvas->setFont(Pismo);
    if (KrCanvas->pen() != Pero) KrCanvas->setPen(Pero);
}
