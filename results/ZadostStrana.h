#pragma once
// The two pages of the request for confirmation as they are printed: the data, the crosses of
// the chosen boxes and the strike-out of the house-number mark placed into the fields of the
// official form, over a picture of that form or onto pre-printed paper. All coordinates are
// 0.1 mm relative to the surface's margins, which differ by page.

#include "document/Nastaveni.h"
#include "results/SouborZadosti.h"

#include <QFont>
#include <QString>

#include <array>
#include <memory>

class QSvgRenderer;
class TKresba;

// The parameters as the parameter dialog keeps them (numbers as texts, "." as the decimal
// separator).
struct TParametryZadosti
{
    QString OkrajHorni1 = QStringLiteral("7.1"); // mm
    QString OkrajLevy1 = QStringLiteral("9.4");
    QString OkrajHorni2 = QStringLiteral("15.5");
    QString OkrajLevy2 = QStringLiteral("9.6");
    QString SirNorm = QStringLiteral("0.3"); // mm
    QString VelPisma = QStringLiteral("3");  // mm
    bool VykrForm = true;                    // the picture of the form under the data
    bool KUGPTluste = true;                  // plan number and area in bold
    bool CBForm = false;                     // the black-and-white front page
    TPismo FontForm{QFont(QStringLiteral("Arial"))};
    TPismo FontUdaje{[] {
        QFont f(QStringLiteral("Times New Roman"));
        f.setItalic(true);
        return f;
    }()};
};

// The pictures of the official form from the program folder: the colour and the black-and-white
// front page and the back page. They are read only for the time of printing; a picture that
// cannot be read is not drawn.
class TObrazyZadosti
{
public:
    enum TObraz
    {
        Predni,
        PredniCB,
        Zadni
    };
    TObrazyZadosti();
    ~TObrazyZadosti();
    void Nacti();
    void Uvolni();
    TObrazyZadosti(const TObrazyZadosti&) = delete;
    TObrazyZadosti& operator=(const TObrazyZadosti&) = delete;

    // File names inside the program folder.
    static QString Soubor(TObraz Obraz);
    // Null when the picture is not read.
    QSvgRenderer* Obraz(TObraz Obraz) const;

private:
    std::array<std::unique_ptr<QSvgRenderer>, 3> m_obrazy;
};

namespace StranaZadosti {
// Where the pictures lie: each an A4 page placed so that with the default margins it covers the
// paper from its corner.
inline constexpr int PredniX1 = -94, PredniY1 = -71, PredniX2 = 2006, PredniY2 = 2899;
inline constexpr int ZadniX1 = -96, ZadniY1 = -155, ZadniX2 = 2004, ZadniY2 = 2815;
// Fallbacks of parameters that are not numbers.
inline constexpr int NahradniOkrajX = 94, NahradniOkrajY = 71, NahradniVysPis = 30;
inline constexpr double NahradniSirka = 0.3;
} // namespace StranaZadosti

// Prepares the surface for a page (1 or 2): its margins, fonts, line widths and the printer's
// offsets. Returns the letter height in 0.1 mm. Any value that is not a number gives the
// fallbacks (margins 94 and 71, lines 0.3 mm, letters 3 mm) without a message.
int ZadostPreberParam(TKresba& AKresba, const TParametryZadosti& Parametry, int Strana);

// Draws a page (1 or 2) with letters VysPis high; the picture when the parameters ask for it
// and Obrazy holds it.
void ZadostVykresli(TKresba& AKresba, const TZadost& Zadost, const TParametryZadosti& Parametry, int Strana,
                    int VysPis, const TObrazyZadosti* Obrazy);
