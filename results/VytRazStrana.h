#pragma once
// The stake-out sketch's title block on paper: the data at their places over the sixth form
// template, with the margins, line width, letter size and fonts of the sketch's parameters.
// Coordinates are in 0.1 mm from the margins.

#include "document/Nastaveni.h"
#include "document/VysledekSouboru.h"
#include "results/UdajeVytRaz.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

class TFormular;
class TKresba;

struct TParametryVytRaz
{
    // mm, "." as the decimal separator
    QString OkrajHorni = QStringLiteral("222");
    QString OkrajLevy = QStringLiteral("11");
    QString SirNorm = QStringLiteral("0.2");
    QString VelPisma = QStringLiteral("2.5");
    bool VykrForm = true;
    TPismo FontForm{QFont(QStringLiteral("Arial"))};
    TPismo FontUdaje{[] {
        QFont f(QStringLiteral("Times New Roman"));
        f.setItalic(true);
        return f;
    }()};
};

namespace StranaVytRaz {
// The box of the logo picture.
inline constexpr int LogoX1 = 655;
inline constexpr int LogoY1 = 45;
inline constexpr int LogoX2 = 1260;
inline constexpr int LogoY2 = 370;
// The maker's lines are centred on this point.
inline constexpr int ZpracovatelX = 957;
inline constexpr int ZpracovatelY = 205;
// Letter height (0.1 mm) when the parameters do not read.
inline constexpr int VychoziVysPis = 25;
} // namespace StranaVytRaz

// The base lines of the maker's Pocet lines: centred on ZpracovatelY, a line and 0.4 of a
// letter apart.
QList<int> RadkyZpracovatele(int Pocet, int VysPis);

// Margins, fonts and line widths into the surface (the printer's unprintable offsets taken off
// the margins); the letter height of the data in 0.1 mm. When a value does not read as a number
// that fits, the margins are 0, both lines 0.1 mm wide and the letters 2.5 mm high.
int VytRazPreberParam(TKresba& AKresba, const TParametryVytRaz& Parametry);

// The data; the maker as Logo in its box when the maker's text names a logo file and the
// picture is not empty, else as lines; then Formular when given.
void VytRazVykresli(TKresba& AKresba, const TUdajeVytRaz& Udaje, const QImage& Logo, int VysPis,
                    const TFormular* Formular);

// The sketch's template: the sixth of the template files in the folder; null with the result
// naming the file that is missing or damaged.
TVysledekSouboru NactiFormularVytRaz(const QString& Slozka, std::shared_ptr<TFormular>& Formular);
