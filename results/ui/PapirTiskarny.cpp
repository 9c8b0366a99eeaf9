/*
 * Gives the drawing surface a function that reads the current printer's page and converts its
 * millimetres to whole tenths.
 */
#include "results/ui/PapirTiskarny.h"

#include "platform/ui/Tiskarna.h"
#include "results/Kresba.h"

#include <cmath>

namespace {

int Desetiny(double Milimetry)
{
    return static_cast<int>(std::lround(Milimetry * 10.0));
}

bool CtiPapir(TPapir& Papir)
{
    const QPrinter& Tiskarna = platform::currentPrinter();
    const QRectF Stranka = Tiskarna.pageRect(QPrinter::Millimeter);
    const QRectF Papir0 = Tiskarna.paperRect(QPrinter::Millimeter);
    // Both rectangles are checked before anything is written, so a false result leaves Papir
    // untouched.
    if (!Stranka.isValid() || !Papir0.isValid()) return false;
    Papir.Sirka = Desetiny(Papir0.width());
    Papir.Vyska = Desetiny(Papir0.height());
    // The printable area's offset from the paper's edge: 4.2 mm becomes 42.
    Papir.PosunX = Desetiny(Stranka.x() - Papir0.x());
    Papir.PosunY = Desetiny(Stranka.y() - Papir0.y());
    Papir.KresSirka = Desetiny(Stranka.width());
    Papir.KresVyska = Desetiny(Stranka.height());
    return true;
}

} // namespace

void InstalujPapirTiskarny()
{
    static const bool Instalovano = [] {
        TKresba::NastavZdrojPapiru(&CtiPapir);
        return true;
    }();
    (void)Instalovano;
}
