/*
 * Draws either page of the request onto a TKresba surface in two steps. ZadostPreberParam turns
 * the text parameters into margins, fonts and line widths and returns the letter height, which
 * ZadostVykresli then takes as its VysPis. ZadostVykresli lays the form's picture down first, if
 * one is wanted and loaded, and writes the data over it from tables that pair a member of TZadost
 * with a point. TObrazyZadosti holds those pictures between Nacti and Uvolni. Parameters are in
 * mm, coordinates in 0.1 mm.
 */
#include "results/ZadostStrana.h"

#include "document/Disk.h"
#include "document/Systemove.h"
#include "results/Kresba.h"

#include <QDir>
#include <QSvgRenderer>

#include <cmath>
#include <optional>

namespace {

// A value beyond this (mm) is no measure of a page: it counts as not a number.
constexpr double MezHodnoty = 1000.0;

// The limit works in both directions, so "-1500" gives nullopt just as an unreadable text does. It
// also keeps the products by 10 below well inside the range of int.
std::optional<double> Cislo(const QString& Text)
{
    const std::optional<double> Hodnota = TextNaReal(Text.toLatin1());
    if (!Hodnota || std::fabs(*Hodnota) > MezHodnoty) return std::nullopt;
    return Hodnota;
}

int Zaokrouhli(double Hodnota)
{
    return int(std::lround(Hodnota));
}

struct TMistoUdaje
{
    // A pointer to member, so that the table stays constant and one loop can read the field from
    // whichever TZadost is being drawn.
    QString TZadost::*Udaj;
    int X;
    int Y;
};

// The data of the front page, centred on their points, in the order they are drawn.
const TMistoUdaje MistaUdaju[] = {
    {&TZadost::KatKraj, 834, 490},
    {&TZadost::KatUrad, 834, 550},
    {&TZadost::CisloGP, 614, 810},
    {&TZadost::KatUz, 1539, 810},
    {&TZadost::CisloPM, 634, 870},
    {&TZadost::OverPrijmeni, 394, 1094},
    {&TZadost::OverJmeno, 964, 1094},
    {&TZadost::OverTitP, 1269, 1094},
    {&TZadost::OverTitZa, 1419, 1094},
    {&TZadost::OverDatNar, 1699, 1094},
    {&TZadost::OverAdr, 404, 1204},
    {&TZadost::OverCPCE, 874, 1204},
    {&TZadost::OverCO, 1024, 1204},
    {&TZadost::OverObecCast, 1504, 1204},
    {&TZadost::OverObec, 474, 1314},
    {&TZadost::OverPSC, 1004, 1314},
    {&TZadost::OverCislo, 202, 1484},
    {&TZadost::OverTel, 427, 1612},
    {&TZadost::OverID, 427, 2370},
    {&TZadost::PoplCUctu, 819, 1985},
    {&TZadost::PrilOsvobozPodle, 1514, 2143},
};

struct TMistoKrize
{
    bool TZadost::*Volba;
    int X;
    int Y;
};

// The lower left corners of the boxes crossed when chosen.
const TMistoKrize MistaKrizu[] = {
    {&TZadost::PrilGP, 120, 1805},       {&TZadost::PoplInkaso, 126, 1976},
    {&TZadost::PoplPrevodem, 126, 2036}, {&TZadost::PoplHotove, 826, 2036},
    {&TZadost::PrilOsvoboz, 126, 2136},
};
// 2.4 mm, both the width and the height of a cross.
constexpr int VelikostKrize = 24;

void PismoUdaju(TKresba& AKresba, int VysPis)
{
    AKresba.NastavFont(TTypKresby::Udaje);
    AKresba.NastavFontVyska(VysPis);
}

// The width comes from SirNorm, so the surface must have its parameters before this is called.
void CaraUdaju(TKresba& AKresba)
{
    AKresba.NastavTypKresby(TTypKresby::Udaje);
    AKresba.NastavTypCary(TTypCar::Plna, AKresba.SirNorm);
}

} // namespace

TObrazyZadosti::TObrazyZadosti() = default;

TObrazyZadosti::~TObrazyZadosti() = default;

void TObrazyZadosti::Nacti()
{
    for (int i = 0; i < int(m_obrazy.size()); ++i) {
        auto Obraz = std::make_unique<QSvgRenderer>(QDir(SlozkaProgramu()).filePath(Soubor(TObraz(i))));
        // The index follows the order of TObraz. A renderer without a valid picture is stored as
        // null, which Obraz() passes on and ZadostVykresli takes as nothing to draw.
        m_obrazy[std::size_t(i)] = Obraz->isValid() ? std::move(Obraz) : nullptr;
    }
}

void TObrazyZadosti::Uvolni()
{
    for (auto& Obraz : m_obrazy)
        Obraz.reset();
}

QString TObrazyZadosti::Soubor(TObraz Obraz)
{
    switch (Obraz) {
    case Predni:
        return QStringLiteral("zadost/predni.svg");
    case PredniCB:
        return QStringLiteral("zadost/predni-cb.svg");
    case Zadni:
        break;
    }
    return QStringLiteral("zadost/zadni.svg");
}

QSvgRenderer* TObrazyZadosti::Obraz(TObraz Obraz) const
{
    return m_obrazy[std::size_t(Obraz)].get();
}

int ZadostPreberParam(TKresba& AKresba, const TParametryZadosti& Parametry, int Strana)
{
    AKresba.FontForm = Parametry.FontForm.Font;
    AKresba.BarvaForm = Parametry.FontForm.Barva;
    AKresba.FontUdaje = Parametry.FontUdaje.Font;
    AKresba.BarvaUdaje = Parametry.FontUdaje.Barva;
    const std::optional<double> Levy = Cislo(Strana == 2 ? Parametry.OkrajLevy2 : Parametry.OkrajLevy1);
    const std::optional<double> Horni = Cislo(Strana == 2 ? Parametry.OkrajHorni2 : Parametry.OkrajHorni1);
    const std::optional<double> Sirka = Cislo(Parametry.SirNorm);
    const std::optional<double> Pismo = Cislo(Parametry.VelPisma);
    // One unreadable value replaces all four by the fallbacks. The fonts and colours set above
    // stay in force, and the printer's offsets are not applied on this path.
    if (!Levy || !Horni || !Sirka || !Pismo) {
        AKresba.OkrajX = StranaZadosti::NahradniOkrajX;
        AKresba.OkrajY = StranaZadosti::NahradniOkrajY;
        AKresba.SirNorm = StranaZadosti::NahradniSirka;
        AKresba.SirTlus = StranaZadosti::NahradniSirka;
        return StranaZadosti::NahradniVysPis;
    }
    // Millimetres to 0.1 mm: "9.4" becomes 94.
    AKresba.OkrajX = Zaokrouhli(*Levy * 10);
    AKresba.OkrajY = Zaokrouhli(*Horni * 10);
    AKresba.SirNorm = *Sirka;
    AKresba.SirTlus = 0.3;
    AKresba.DejVelPapiruTiskarny();
    // The offsets are taken off the margin: with a margin of 94 and an offset of 40, drawing
    // starts at 54.
    AKresba.OkrajX -= AKresba.Papir.PosunX;
    AKresba.OkrajY -= AKresba.Papir.PosunY;
    return Zaokrouhli(*Pismo * 10);
}

void ZadostVykresli(TKresba& AKresba, const TZadost& Zadost, const TParametryZadosti& Parametry, int Strana,
                    int VysPis, const TObrazyZadosti* Obrazy)
{
    using namespace StranaZadosti;
    // Comes before any text because later drawing covers earlier. Strana 2 is the back page; any
    // other value draws the front.
    if (Parametry.VykrForm && Obrazy) {
        if (Strana == 2) {
            if (QSvgRenderer* Obraz = Obrazy->Obraz(TObrazyZadosti::Zadni))
                AKresba.ObrazekSVG(ZadniX1, ZadniY1, ZadniX2, ZadniY2, *Obraz);
        } else if (QSvgRenderer* Obraz =
                       Obrazy->Obraz(Parametry.CBForm ? TObrazyZadosti::PredniCB : TObrazyZadosti::Predni)) {
            AKresba.ObrazekSVG(PredniX1, PredniY1, PredniX2, PredniY2, *Obraz);
        }
    }
    PismoUdaju(AKresba, VysPis);
    CaraUdaju(AKresba);

    if (Strana == 2) {
        AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarDole);
        // One and a half letter heights: letters of 30 give a step of 45, so the lines stand at
        // 1500, 1545 and 1590.
        const int Rozestup = Zaokrouhli(VysPis * 1.5);
        for (qsizetype i = 0; i < Zadost.MemoJine.size(); ++i)
            AKresba.TextPisP(100, 1500 + int(i) * Rozestup, Zadost.MemoJine[i]);
        return;
    }

    AKresba.NastavFontZarovn(TKresba::ZarStred, TKresba::ZarDole);
    for (const TMistoUdaje& M : MistaUdaju) {
        // Bold starts at CisloGP and lasts until CisloPM restores the plain font, so KatUz between
        // them is bold too. This depends on the order of MistaUdaju: a field inserted between
        // these entries would also print bold.
        if (M.Udaj == &TZadost::CisloGP && Parametry.KUGPTluste) {
            QFont Tucne = AKresba.Pismo();
            Tucne.setBold(true);
            AKresba.NastavPismo(Tucne);
        } else if (M.Udaj == &TZadost::CisloPM && Parametry.KUGPTluste) {
            PismoUdaju(AKresba, VysPis);
        }
        AKresba.TextPisP(M.X, M.Y, Zadost.*M.Udaj);
    }

    CaraUdaju(AKresba);
    for (const TMistoKrize& K : MistaKrizu) {
        if (!(Zadost.*K.Volba)) continue;
        // The two diagonals of the box. Y grows downwards, so the upper edge is Y minus the size:
        // for PrilGP the first runs from 120, 1805 to 144, 1781.
        AKresba.CaraP(K.X, K.Y, K.X + VelikostKrize, K.Y - VelikostKrize);
        AKresba.CaraP(K.X, K.Y - VelikostKrize, K.X + VelikostKrize, K.Y);
    }
    // The mark that does not apply is struck out on the form: "č.p." or "č.e.".
    if (!Zadost.OverCP)
        AKresba.CaraP(797, 1124, 852, 1124);
    else
        AKresba.CaraP(865, 1124, 922, 1124);
}
