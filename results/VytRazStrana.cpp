/*
 * Prepares a drawing surface from the sketch's parameters and draws the title block on it.
 * VytRazPreberParam comes first: it sets the fonts, margins and line widths and returns the letter
 * height that VytRazVykresli needs. The drawing then places the data from two fixed tables, the
 * maker as picture or lines between them, and the form template last. The template is loaded
 * separately and may be left out.
 */
#include "results/VytRazStrana.h"

#include "document/Disk.h"
#include "document/Logo.h"
#include "results/Formular.h"
#include "results/Kresba.h"

#include <cmath>
#include <optional>

namespace {

constexpr int PoradiFormulare = 6;

// A parameter in mm as a whole number of tenths; nothing when it does not read or lies outside
// [Od, Do].
std::optional<int> Desetiny(const QString& Text, double Od, double Do)
{
    const std::optional<double> Hodnota = TextNaReal(Text.toLatin1());
    if (!Hodnota || *Hodnota < Od || *Hodnota > Do) return std::nullopt;
    // Rounded, not cut: "2.5" gives 25 and "22.25" gives 223.
    return int(std::lround(*Hodnota * 10));
}

struct TText
{
    // X and Y are in 0.1 mm; the member pointer lets one constant table serve whichever record is
    // drawn.
    int X;
    int Y;
    QString TUdajeVytRaz::*Pole;
};

// The data's places (centre of the base line): the place of the job, then below the maker who
// made and who verified the sketch.
constexpr TText TextyMista[] = {
    {396, 227, &TUdajeVytRaz::Zakazka},  {396, 276, &TUdajeVytRaz::Okres},
    {396, 325, &TUdajeVytRaz::Obec},     {396, 374, &TUdajeVytRaz::KatUzemi},
    {396, 423, &TUdajeVytRaz::ListMapy}, {317, 545, &TUdajeVytRaz::HraniceOznaceny},
};
constexpr TText TextyOsob[] = {
    {957, 515, &TUdajeVytRaz::Vyhotovil},    {957, 605, &TUdajeVytRaz::VyhotovilDne},
    {1580, 515, &TUdajeVytRaz::Overil},      {1485, 605, &TUdajeVytRaz::OverilDne},
    {1785, 605, &TUdajeVytRaz::OverilCislo},
};

template <std::size_t N> void Pis(TKresba& AKresba, const TUdajeVytRaz& Udaje, const TText (&Texty)[N])
{
    for (const TText& t : Texty)
        AKresba.TextPisP(t.X, t.Y, Udaje.*(t.Pole));
}

} // namespace

QList<int> RadkyZpracovatele(int Pocet, int VysPis)
{
    // Height 25 gives a step of 35. Three lines then lie at 170, 205 and 240; two lie at 170 and
    // 205, since Pocet / 2 is a whole number and the extra line of an even count goes above the
    // centre.
    const int Krok = int(std::lround(VysPis * 1.4));
    QList<int> Y;
    for (int i = 0; i < Pocet; ++i)
        Y.append(StranaVytRaz::ZpracovatelY + (i - Pocet / 2) * Krok);
    return Y;
}

int VytRazPreberParam(TKresba& AKresba, const TParametryVytRaz& Parametry)
{
    // Fonts and colours are taken before the numbers are checked, so they apply even when the
    // defaults below are used.
    AKresba.FontForm = Parametry.FontForm.Font;
    AKresba.BarvaForm = Parametry.FontForm.Barva;
    AKresba.FontUdaje = Parametry.FontUdaje.Font;
    AKresba.BarvaUdaje = Parametry.FontUdaje.Barva;
    // Margins within the paper's size, lines up to 5 mm, letters up to 50 mm.
    const std::optional<int> Levy = Desetiny(Parametry.OkrajLevy, -1000, 1000);
    const std::optional<int> Horni = Desetiny(Parametry.OkrajHorni, -1000, 1000);
    const std::optional<double> SirNorm = TextNaReal(Parametry.SirNorm.toLatin1());
    const std::optional<int> VysPis = Desetiny(Parametry.VelPisma, 0.1, 50);
    // One bad value discards all four, so good margins are not combined with a default letter
    // height. This return also leaves the margins at 0, without the printer's offsets.
    if (!Levy || !Horni || !SirNorm || *SirNorm < 0 || *SirNorm > 5 || !VysPis) {
        AKresba.OkrajX = 0;
        AKresba.OkrajY = 0;
        AKresba.SirNorm = 0.1;
        AKresba.SirTlus = 0.1;
        return StranaVytRaz::VychoziVysPis;
    }
    AKresba.OkrajX = *Levy;
    AKresba.OkrajY = *Horni;
    AKresba.SirNorm = *SirNorm;
    AKresba.SirTlus = *SirNorm * 2.5;
    // Must stay ahead of the two lines that read Papir's offsets. A left margin of 11 mm is 110,
    // and an offset of 40 would leave 70.
    AKresba.DejVelPapiruTiskarny();
    AKresba.OkrajX -= AKresba.Papir.PosunX;
    AKresba.OkrajY -= AKresba.Papir.PosunY;
    return *VysPis;
}

void VytRazVykresli(TKresba& AKresba, const TUdajeVytRaz& Udaje, const QImage& Logo, int VysPis,
                    const TFormular* Formular)
{
    AKresba.NastavFont(TTypKresby::Udaje);
    AKresba.NastavFontVyska(VysPis);
    // The coordinates in the tables are centres of base lines, so this alignment has to be set
    // before the first Pis.
    AKresba.NastavFontZarovn(TKresba::ZarStred, TKresba::ZarUcara);
    AKresba.NastavTypKresby(TTypKresby::Udaje);
    AKresba.NastavTypCary(TTypCar::Plna, AKresba.SirNorm);
    Pis(AKresba, Udaje, TextyMista);

    // If the text names a logo but the picture is empty, the path itself is printed as the maker's
    // line.
    if (!CestaLoga(Udaje.Zpracovatel).isEmpty() && !Logo.isNull()) {
        AKresba.Obrazek(StranaVytRaz::LogoX1, StranaVytRaz::LogoY1, StranaVytRaz::LogoX2,
                        StranaVytRaz::LogoY2, Logo, false);
    } else {
        const QStringList Radky = RadkyMema(Udaje.Zpracovatel);
        const QList<int> Y = RadkyZpracovatele(int(Radky.size()), VysPis);
        for (qsizetype i = 0; i < Radky.size(); ++i)
            AKresba.TextPisP(StranaVytRaz::ZpracovatelX, Y[i], Radky[i]);
    }

    Pis(AKresba, Udaje, TextyOsob);

    if (Formular) Formular->VykresliForm(AKresba);
    AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
}

TVysledekSouboru NactiFormularVytRaz(const QString& Slozka, std::shared_ptr<TFormular>& Formular)
{
    // Cleared first, so a failed load cannot leave the caller with an earlier template.
    Formular.reset();
    QList<std::shared_ptr<TFormular>> Formulare;
    const TVysledekSouboru Cteni = NactiFormulare(Slozka, PoradiFormulare, Formulare);
    // Taken only on success, because last() needs a list that is not empty.
    if (Cteni.Uspech()) Formular = Formulare.last();
    return Cteni;
}
