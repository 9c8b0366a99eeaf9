// The drawing surface: paper to device units, the drawn extent, fonts, pens, pictures and
// the printer page.

#include "results/Kresba.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace {

struct ZdrojPapiruTest : ::testing::Test
{
    void TearDown() override { TKresba::NastavZdrojPapiru(nullptr); }
};

// Pixels of the area that are (nearly) of the colour.
int BoduBarvy(const QImage& Obraz, const QRect& Oblast, QColor Barva)
{
    int Pocet = 0;
    for (int y = Oblast.top(); y <= Oblast.bottom(); ++y)
        for (int x = Oblast.left(); x <= Oblast.right(); ++x)
            if (Obraz.pixelColor(x, y) == Barva) ++Pocet;
    return Pocet;
}

} // namespace

TEST(Kresba, PaperCoordinatesBecomeDeviceUnitsTruncated)
{
    struct Pripad
    {
        int Rozl, Okraj, Hodnota, P, M;
    };
    const Pripad Pripady[] = {
        {600, 100, 254, 836, 600},                        // (254 + 100) * 600 div 254
        {254, 0, 1234, 1234, 1234}, {96, 0, 210, 79, 79}, // 79.37 is cut, not rounded
        {300, -50, 10, -47, 11},                          // a negative margin: truncated toward zero
        {96, 0, -3, -1, -1},
    };
    for (const Pripad& p : Pripady) {
        TKresba k;
        k.RozlX = k.RozlY = p.Rozl;
        k.OkrajX = k.OkrajY = p.Okraj;
        EXPECT_EQ(k.PX(p.Hodnota), p.P) << p.Rozl << " " << p.Hodnota;
        EXPECT_EQ(k.PY(p.Hodnota), p.P) << p.Rozl << " " << p.Hodnota;
        EXPECT_EQ(k.MX(p.Hodnota), p.M) << p.Rozl << " " << p.Hodnota;
        EXPECT_EQ(k.MY(p.Hodnota), p.M) << p.Rozl << " " << p.Hodnota;
    }
}

TEST(Kresba, CoordinatesBeyondTheIntegerRangeAreAnErrorNotAWrapAround)
{
    TKresba k;
    k.RozlX = 600;
    k.OkrajX = 0;
    EXPECT_THROW(k.PX(2000000000), std::overflow_error);
}

TEST(Kresba, TheResolutionIsTheDevicesAtTheZoom)
{
    QImage Obraz(10, 10, QImage::Format_RGB32);
    Obraz.setDotsPerMeterX(11811); // 300 dpi
    Obraz.setDotsPerMeterY(5906);  // 150 dpi
    TKresba k;
    k.NastavRozl(&Obraz, 100);
    EXPECT_EQ(k.RozlX, 300);
    EXPECT_EQ(k.RozlY, 150);
    k.NastavRozl(&Obraz, 150);
    EXPECT_EQ(k.RozlX, 450);
    EXPECT_EQ(k.RozlY, 225);
}

TEST(Kresba, TheExtentGrowsWithWhatIsDrawnAndStopsAtTheA4Width)
{
    struct Krok
    {
        int X, Y, MaxX, MaxY;
    };
    const Krok Kroky[] = {
        {100, 50, 100, 50},
        {50, 40, 100, 50},        // smaller: nothing changes
        {2101, 60, 100, 60},      // beyond the A4 width: x stays, y is taken
        {2100, 5000, 2100, 5000}, // y has no bound
    };
    TKresba k;
    k.NulujXY();
    EXPECT_EQ(k.MaxX, -200000);
    EXPECT_EQ(k.MaxY, -200000);
    for (const Krok& s : Kroky) {
        k.MaxXY(s.X, s.Y);
        EXPECT_EQ(k.MaxX, s.MaxX) << s.X;
        EXPECT_EQ(k.MaxY, s.MaxY) << s.Y;
    }
    k.NulujXY();
    k.RozlX = k.RozlY = 254;
    k.OkrajX = 30;
    k.CaraP(10, 20, 300, 400);
    EXPECT_EQ(k.MaxX, 300);
    EXPECT_EQ(k.MaxY, 400);
}

TEST(Kresba, PensFollowTheLineKindAndWidth)
{
    struct Pripad
    {
        TTypCar Typ;
        double Sir;
        Qt::PenStyle Styl;
        int Sirka;
    };
    const Pripad Pripady[] = {
        {TTypCar::Plna, 0.5, Qt::SolidLine, 5}, // MY(50) div 10 at 254 per inch
        {TTypCar::Plna, 0.1, Qt::SolidLine, 1},
        {TTypCar::Plna, 0.05, Qt::SolidLine, 0}, // thinner than a unit: the thinnest line
        {TTypCar::Tecky, 3.0, Qt::DotLine, 1},   // dotted: one unit, whatever the width
        {TTypCar::Carky, 0.5, Qt::DashLine, 1},
    };
    for (const Pripad& p : Pripady) {
        TKresba k;
        k.RozlX = k.RozlY = 254;
        k.NastavTypCary(p.Typ, p.Sir);
        EXPECT_EQ(k.Pero().style(), p.Styl) << p.Sir;
        EXPECT_EQ(k.Pero().width(), p.Sirka) << p.Sir;
    }
    TKresba k;
    k.RozlY = 600;
    k.NastavTypCary(TTypCar::Plna, 0.5);
    EXPECT_EQ(k.Pero().width(), 11); // 50 * 600 div 254 = 118, div 10
}

TEST(Kresba, FontsFollowTheDrawingKindAndTheCharacterHeight)
{
    TKresba k;
    k.RozlX = k.RozlY = 254;
    k.FontForm = QFont(QStringLiteral("Serif"));
    k.FontUdaje = QFont(QStringLiteral("Sans"));
    k.FontNUdaje = QFont(QStringLiteral("Monospace"));
    k.FontNUdaje.setFixedPitch(true);
    k.BarvaNUdaje = Qt::blue;

    k.NastavFont(TTypKresby::Form);
    EXPECT_EQ(k.Pismo().family(), QStringLiteral("Serif"));
    k.NastavFont(TTypKresby::NovParc);
    EXPECT_EQ(k.Pismo().family(), QStringLiteral("Monospace"));
    EXPECT_FALSE(k.Pismo().fixedPitch());
    EXPECT_EQ(k.BarvaTextu(), QColor(Qt::blue));
    k.NastavFont(TTypKresby::Nic);
    EXPECT_EQ(k.Pismo().family(), QStringLiteral("Monospace"));
    k.NastavFont(TTypKresby::Udaje);
    EXPECT_EQ(k.Pismo().family(), QStringLiteral("Sans"));

    // A character height of 2.5 mm: the font's height is 1.4 times that, in device units.
    k.NastavFontVyska(25);
    EXPECT_EQ(k.FontVyska(), -35);
    k.RozlY = 600;
    k.NastavFontVyska(25);
    EXPECT_EQ(k.FontVyska(), -82); // 35 * 600 div 254

    EXPECT_FALSE(k.Pismo().bold());
    k.NastavTypKresby(TTypKresby::Tluste);
    EXPECT_TRUE(k.Pismo().bold());
    EXPECT_EQ(k.Pero().style(), Qt::SolidLine);

    k.NastavFontStoceni(12.345);
    EXPECT_DOUBLE_EQ(k.Stoceni(), 12.3);
    k.NastavFontZarovn(TKresba::ZarStred, TKresba::ZarDole);
    EXPECT_EQ(k.Zarovnani(), 6 | 8);
}

TEST(Kresba, APictureKeepsItsAspectRatioUnlessStretched)
{
    struct Pripad
    {
        QSize Obrazek;
        QRect Cil; // paper: X1, Y1 and X2, Y2 as the corners
        bool Natahnout;
        QRect Ocekavano;
    };
    const Pripad Pripady[] = {
        // A square into 200 x 100: 100 x 100, centred horizontally (50 in from each side).
        {{40, 40}, QRect(QPoint(0, 0), QPoint(200, 100)), false, QRect(QPoint(50, 0), QPoint(150, 100))},
        // A wide picture into a square: centred vertically.
        {{80, 40}, QRect(QPoint(0, 0), QPoint(100, 100)), false, QRect(QPoint(0, 25), QPoint(100, 75))},
        {{40, 40}, QRect(QPoint(0, 0), QPoint(200, 100)), true, QRect(QPoint(0, 0), QPoint(200, 100))},
    };
    for (const Pripad& p : Pripady) {
        QImage Platno(240, 140, QImage::Format_RGB32);
        Platno.fill(Qt::white);
        QImage Obrazek(p.Obrazek, QImage::Format_RGB32);
        Obrazek.fill(Qt::red);
        QPainter Painter(&Platno);
        TKresba k;
        k.RozlX = k.RozlY = 254;
        k.OkrajX = k.OkrajY = 10;
        k.KrCanvas = &Painter;
        k.NulujXY();
        k.Obrazek(p.Cil.left(), p.Cil.top(), p.Cil.right(), p.Cil.bottom(), Obrazek, p.Natahnout);
        Painter.end();
        // The extent names the corners actually used.
        EXPECT_EQ(k.MaxX, p.Ocekavano.right());
        EXPECT_EQ(k.MaxY, p.Ocekavano.bottom());
        const QRect Nakresleno = p.Ocekavano.translated(10, 10).adjusted(0, 0, -1, -1);
        EXPECT_EQ(BoduBarvy(Platno, Nakresleno, Qt::red), Nakresleno.width() * Nakresleno.height());
        EXPECT_EQ(BoduBarvy(Platno, Platno.rect(), Qt::red), Nakresleno.width() * Nakresleno.height());
    }
}

TEST(Kresba, TextsAndLinesLandOnTheCanvasAtTheirPlaces)
{
    QImage Platno(400, 200, QImage::Format_RGB32);
    Platno.fill(Qt::white);
    QPainter Painter(&Platno);
    TKresba k;
    k.RozlX = k.RozlY = 254;
    k.OkrajX = 20;
    k.OkrajY = 10;
    k.KrCanvas = &Painter;
    k.NastavFont(TTypKresby::Udaje);
    k.NastavFontVyska(30);
    k.NastavTypKresby(TTypKresby::Form);
    k.NastavTypCary(TTypCar::Plna, 0.1);
    k.CaraP(0, 100, 300, 100);
    k.NastavFontZarovn(TKresba::ZarVpravo, TKresba::ZarNahore);
    k.TextPisP(300, 20, QStringLiteral("12345"));
    Painter.end();

    EXPECT_EQ(Platno.pixelColor(170, 110), QColor(Qt::black));
    EXPECT_EQ(Platno.pixelColor(170, 108), QColor(Qt::white));
    // Right-aligned: the text ends at x 320 and nothing of it lies right of that.
    const int Sirka = k.TextSirka(QStringLiteral("12345"));
    int Vlevo = 400, Vpravo = -1;
    for (int y = 30; y < 30 + k.TextVyska(QStringLiteral("1")); ++y)
        for (int x = 0; x < 400; ++x)
            if (qGray(Platno.pixel(x, y)) < 128) {
                Vlevo = std::min(Vlevo, x);
                Vpravo = std::max(Vpravo, x);
            }
    EXPECT_LE(Vpravo, 320);
    EXPECT_GE(Vpravo, 320 - Sirka / 5);
    EXPECT_GE(Vlevo, 320 - Sirka);
}

TEST_F(ZdrojPapiruTest, ThePrinterPageIsReadOrA4WhenThePrinterCannotBeAsked)
{
    TKresba k;
    k.Papir.Sirka = 1;
    k.DejVelPapiruTiskarny();
    EXPECT_EQ(k.Papir, (TPapir{2100, 2970, 0, 0, 2100, 2970}));

    TKresba::NastavZdrojPapiru([](TPapir&) { return false; });
    k.Papir.Sirka = 1;
    k.DejVelPapiruTiskarny();
    EXPECT_EQ(k.Papir, (TPapir{2100, 2970, 0, 0, 2100, 2970}));

    TKresba::NastavZdrojPapiru([](TPapir& p) {
        p = TPapir{2970, 4200, 42, 38, 2886, 4124};
        return true;
    });
    k.DejVelPapiruTiskarny();
    EXPECT_EQ(k.Papir, (TPapir{2970, 4200, 42, 38, 2886, 4124}));
}

TEST(Kresba, ARotatedTextTurnsAboutItsPoint)
{
    QImage Platno(300, 300, QImage::Format_RGB32);
    Platno.fill(Qt::white);
    QPainter Painter(&Platno);
    TKresba k;
    k.RozlX = k.RozlY = 254;
    k.KrCanvas = &Painter;
    k.NastavFont(TTypKresby::Udaje);
    k.NastavFontVyska(30);
    k.NastavFontStoceni(90);
    k.TextPis(150, 250, QStringLiteral("MMMMM"));
    Painter.end();
    QRect Tmave;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if (qGray(Platno.pixel(x, y)) < 128) Tmave |= QRect(x, y, 1, 1);
    // Counter-clockwise by 90 degrees: the text runs upwards from its point, to its right.
    EXPECT_GT(Tmave.height(), 2 * Tmave.width());
    EXPECT_LE(Tmave.bottom(), 250);
    EXPECT_GE(Tmave.left(), 150);
}

// The forms are laid out for Arial: the surface draws and measures "Arial" in the Arial-metric
// Liberation Sans that the set-up installs, whatever the machine would make of "Arial" itself
// (this test also runs where fontconfig knows no Arial and falls back to DejaVu Sans). The font
// is still reported as asked for; other families are drawn as they are.
TEST(Kresba, ArialIsDrawnAndMeasuredInTheArialMetricFont)
{
    QImage Obraz(400, 100, QImage::Format_RGB32);
    QPainter P(&Obraz);
    TKresba K;
    K.KrCanvas = &P;
    K.NastavRozl(&Obraz, 100);
    K.FontUdaje = QFont(QStringLiteral("Arial"));
    K.NastavFont(TTypKresby::Udaje);
    K.NastavFontVyska(25);
    EXPECT_EQ(K.Pismo().family(), QStringLiteral("Arial"));
    EXPECT_EQ(QFontInfo(P.font()).family(), QStringLiteral("Liberation Sans"));
    QFont Liberation(QStringLiteral("Liberation Sans"));
    Liberation.setPixelSize(K.Pismo().pixelSize());
    const QString Text = QStringLiteral("1234567.35 orná půda");
    EXPECT_EQ(K.TextSirka(Text), QFontMetrics(Liberation, &Obraz).horizontalAdvance(Text));
    K.NastavTypKresby(TTypKresby::Tluste);
    EXPECT_TRUE(QFontInfo(P.font()).bold());
    EXPECT_EQ(QFontInfo(P.font()).family(), QStringLiteral("Liberation Sans"));

    K.FontUdaje = QFont(QStringLiteral("DejaVu Serif"));
    K.NastavFont(TTypKresby::Udaje);
    EXPECT_EQ(QFontInfo(P.font()).family(), QStringLiteral("DejaVu Serif"));
}
