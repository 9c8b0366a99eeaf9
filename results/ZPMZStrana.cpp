/*
 * Lays out and draws the title page of a survey record from constant tables of lines, labels and
 * data places. ZPMZPreberParam puts margins and fonts into the drawing surface, NaplnUdaje copies
 * a record into the numbered data places, and ZPMZVykresli then draws the form, the labels, the
 * data and the free texts in that order. Places, labels, fonts and line types are all numbered
 * from 1 while the arrays start at 0, and the print switches work on ranges of those numbers, so
 * the order of the tables matters.
 */
#include "results/ZPMZStrana.h"

#include <QFileInfo>

#include <charconv>
#include <cmath>

namespace {

struct TTypCaryZPMZ
{
    double Sirka; // mm
    TTypCar Styl;
};

// Found by a line's Typ less 1: type 1 is thin, type 2 thick, type 3 dotted.
constexpr std::array<TTypCaryZPMZ, 3> TypyCar{{
    {0.2, TTypCar::Plna},
    {0.5, TTypCar::Plna},
    {0.0, TTypCar::Tecky},
}};

struct TFontZPMZ
{
    int Vyska; // 0.1 mm
    TTypKresby Druh;
};

// Found by font number less 1, so the order must match the numbers used in the tables below.
// Number 3 is the 2.5 mm data font, number 5 the title's.
constexpr std::array<TFontZPMZ, 5> Fonty{{
    {22, TTypKresby::Form},
    {23, TTypKresby::NovParc},
    {25, TTypKresby::Udaje},
    {70, TTypKresby::Udaje},
    {30, TTypKresby::NovParc},
}};

// Each entry is X1, Y1, X2, Y2 and the line type. The four lines of type 2 frame the area from 0,
// 0 to 1810, 440. The dotted lines at 985 to 1285 split 910 to 1360 into six boxes 75 wide, and
// those at 1450 to 1720 split 1360 to 1810 into five boxes 90 wide.
constexpr std::array<TCaraZPMZ, StranaZPMZ::PocetCar> CaryFormulare{{
    {585, 0, 585, 350, 1},     {1360, 0, 1360, 350, 1},   {910, 350, 910, 440, 1},
    {585, 65, 1360, 65, 1},    {585, 135, 1360, 135, 1},  {585, 200, 1360, 200, 1},
    {0, 265, 1810, 265, 1},    {0, 350, 1810, 350, 1},    {0, 0, 1810, 0, 2},
    {0, 440, 1810, 440, 2},    {0, 0, 0, 440, 2},         {1810, 0, 1810, 440, 2},
    {910, 265, 910, 350, 3},   {985, 265, 985, 350, 3},   {1060, 265, 1060, 350, 3},
    {1135, 265, 1135, 350, 3}, {1210, 265, 1210, 350, 3}, {1285, 265, 1285, 350, 3},
    {1360, 65, 1810, 65, 3},   {1360, 200, 1810, 200, 3}, {1450, 65, 1450, 200, 3},
    {1540, 65, 1540, 200, 3},  {1630, 65, 1630, 200, 3},  {1720, 65, 1720, 200, 3},
}};

// Positions and fonts of the data texts; their texts come from the record.
constexpr struct
{
    // X is the centre of the text. The first box of the six runs from 910 to 985, so its character
    // stands at 948; moving a dotted line means moving these places too. The order must agree with
    // the numbers that NaplnUdaje fills.
    int X, Y, Font;
} MistaUdaju[StranaZPMZ::PocetUdaju] = {
    {1715, -60, 3}, {293, 35, 3},   {293, 73, 3},    {293, 111, 3},   {293, 149, 3},   {293, 187, 3},
    {293, 225, 3},  {1110, 80, 3},  {1110, 150, 3},  {1110, 215, 3},  {948, 305, 3},   {1023, 305, 3},
    {1098, 305, 3}, {1173, 305, 3}, {1248, 305, 3},  {1323, 305, 3},  {1405, 80, 4},   {1495, 80, 4},
    {1585, 80, 4},  {1675, 80, 4},  {1765, 80, 4},   {1360, 390, 3},  {1585, 305, 3},  {293, 305, 3},
    {455, 390, 3},  {1110, 15, 3},  {1500, 2410, 3}, {1500, 2450, 3}, {1500, 2490, 3},
};

// Fills the boxes First..Last (from 1) with the characters of Text, the last character in the
// last box; the boxes before them stay empty, characters beyond the boxes are dropped.
void doPolicek(std::array<TNapis, StranaZPMZ::PocetUdaju>& Udaje, int Prvni, int Posledni,
               const QString& Text)
{
    const int Policek = Posledni - Prvni + 1;
    // For boxes 11 to 16, "1234" gives n = 4 and fills boxes 13 to 16. "1234567" gives n = 6, so
    // the first six characters fill the boxes and the 7 is dropped.
    const int n = std::min<int>(int(Text.size()), Policek);
    // All boxes are emptied first, or a shorter number would leave characters of the previous
    // record in front of it.
    for (int i = Prvni; i <= Posledni; ++i)
        Udaje[std::size_t(i - 1)].Text.clear();
    for (int k = 0; k < n; ++k)
        Udaje[std::size_t(Posledni - n + k)].Text = Text.at(k);
}

// Sets a font of the table once, until another one is asked for.
class TVolbaFontu
{
public:
    explicit TVolbaFontu(TKresba& Kresba) : m_kresba(Kresba) {}
    void operator()(int Font)
    {
        // A number outside the table is ignored and the current font stays.
        if (Font == m_posledni || Font < 1 || Font > int(Fonty.size())) return;
        Vyber(m_kresba, Font);
        m_posledni = Font;
    }
    // Sets the font without noting it in m_posledni. A later call of the operator with the
    // remembered number would then skip the change, so use this only before the operator's first
    // call or when another number follows.
    static void Vyber(TKresba& Kresba, int Font)
    {
        const TFontZPMZ& f = Fonty[std::size_t(Font - 1)];
        Kresba.NastavFont(f.Druh);
        Kresba.NastavFontVyska(f.Vyska);
    }

private:
    TKresba& m_kresba;
    // 0 is no font number, so the first valid request is carried out.
    int m_posledni = 0;
};

} // namespace

namespace StranaZPMZ {

const std::array<TCaraZPMZ, PocetCar>& Cary()
{
    return CaryFormulare;
}

const std::array<TNapis, PocetTextu>& Texty()
{
    // Built at the first call and kept, so the returned reference stays valid. The order carries
    // meaning: texts 1 to 13 belong to the form, 14 to 17 to the verifier and 18 to 20 to the
    // statement about the boundaries, and ZPMZVykresli switches them by these numbers.
    static const std::array<TNapis, PocetTextu> T{{
        {5, 5, QStringLiteral("Vyhotovitel"), 1},
        {590, 5, QStringLiteral("Katastrální úřad pro"), 1},
        {590, 70, QStringLiteral("Katastrální pracoviště"), 1},
        {1490, 5, QStringLiteral("Číslo záznamu"), 1},
        {590, 140, QStringLiteral("Obec"), 1},
        {590, 205, QStringLiteral("Katastrální území"), 1},
        {5, 270, QStringLiteral("Číslo geometrického plánu (zakázky)"), 1},
        {590, 270, QStringLiteral("Číslo kat. území"), 1},
        {5, 355, QStringLiteral("Vyhotovila odborně způsobilá osoba"), 1},
        {915, 355, QStringLiteral("Změnou dotčené parcely č."), 1},
        {1445, 270, QStringLiteral("List katastrální mapy"), 1},
        {1545, -60, QStringLiteral("Rok:"), 2},
        {5, 490, QStringLiteral("Důvod změny:"), 2},
        {1100, 2410, QStringLiteral("Ověřil:"), 1},
        {1100, 2450, QStringLiteral("Dne:"), 1},
        {1100, 2490, QStringLiteral("Číslo ověření:"), 1},
        {1000, 2540, QStringLiteral("Náležitostmi a přesností odpovídá právním předpisům"), 1},
        {1010, 460, QStringLiteral("S průběhem a označením nových navrhovaných"), 1},
        {1010, 500, QStringLiteral("nebo změněných hranic byl v terénu seznámen:"), 1},
        {0, 2530, QString(), 1},
    }};
    return T;
}

QString Nadpis(int TypZaznamu)
{
    // Only type 1 gets the first title; every other value falls to the second.
    return TypZaznamu == 1 ? QStringLiteral("NEMĚŘICKÝ ZÁZNAM")
                           : QStringLiteral("ZÁZNAM PODROBNÉHO MĚŘENÍ ZMĚN");
}

} // namespace StranaZPMZ

std::optional<int> OkrajZPMZ(const QString& Text)
{
    const QByteArray t = Text.trimmed().toLatin1();
    double Hodnota = 0;
    const char* Konec = t.constData() + t.size();
    // Reads with a decimal point whatever the locale. "12.5" gives 125, while "12,5" stops at the
    // comma, so Ptr is not at the end and the text is refused.
    const auto [Ptr, Chyba] = std::from_chars(t.constData(), Konec, Hodnota);
    // from_chars also accepts "inf" and "nan", and a NaN would pass the size comparison, hence
    // isfinite. The limit keeps the tenths within 1000000, which fits an int.
    if (t.isEmpty() || Chyba != std::errc() || Ptr != Konec || !std::isfinite(Hodnota) ||
        std::fabs(Hodnota) > 100000.0)
        return std::nullopt;
    return int(std::lround(Hodnota * 10));
}

QString ZPMZPreberParam(TKresba& AKresba, const TParametryZPMZ& Parametry)
{
    // Both margins are read before the surface is changed, so a message returned here leaves
    // AKresba as it was. An empty result means success.
    const std::optional<int> Levy = OkrajZPMZ(Parametry.OkrajLevy);
    if (!Levy) return QLatin1Char('\'') + Parametry.OkrajLevy + QStringLiteral("' není platné číslo.");
    const std::optional<int> Horni = OkrajZPMZ(Parametry.OkrajHorni);
    if (!Horni) return QLatin1Char('\'') + Parametry.OkrajHorni + QStringLiteral("' není platné číslo.");
    AKresba.OkrajX = *Levy;
    AKresba.OkrajY = *Horni;
    AKresba.FontForm = Parametry.FontForm.Font;
    AKresba.BarvaForm = Parametry.FontForm.Barva;
    AKresba.FontUdaje = Parametry.FontUdaje.Font;
    AKresba.BarvaUdaje = Parametry.FontUdaje.Barva;
    AKresba.FontNUdaje = Parametry.FontNadpis.Font;
    AKresba.BarvaNUdaje = Parametry.FontNadpis.Barva;
    // Comes before the printer's offsets in Papir are read; the margins set above are then reduced
    // by them.
    AKresba.DejVelPapiruTiskarny();
    AKresba.OkrajX -= AKresba.Papir.PosunX;
    AKresba.OkrajY -= AKresba.Papir.PosunY;
    return {};
}

TStranaZPMZ::TStranaZPMZ()
{
    // Positions and fonts are fixed here once; NaplnUdaje replaces only the texts, so one page can
    // be filled again with another record.
    for (std::size_t i = 0; i < m_udaje.size(); ++i)
        m_udaje[i] = {MistaUdaju[i].X, MistaUdaju[i].Y, QString(), MistaUdaju[i].Font};
}

void TStranaZPMZ::NaplnUdaje(const TUdajeZPMZ& Udaje, const QImage& Logo)
{
    // Gives access by the place's number, counted from 1.
    auto U = [this](int i) -> QString& { return m_udaje[std::size_t(i - 1)].Text; };
    U(1) = Udaje.Rok;
    const QString Cesta = Udaje.Zpracovatel.trimmed();
    // When the maker's text names an existing file, place 2 holds the path and places 3 to 7 are
    // emptied, so no lines of an earlier record remain.
    if (!Cesta.isEmpty() && QFileInfo(Cesta).isFile()) {
        U(2) = Cesta;
        for (int i = 3; i <= 7; ++i)
            U(i).clear();
    } else {
        const QStringList Radky = Udaje.Zpracovatel.split(QLatin1Char('\n'));
        // Six places are available: a seventh line is dropped, and missing lines become empty.
        for (int i = 0; i < 6; ++i)
            U(2 + i) = i < Radky.size() ? Radky[i] : QString();
    }
    U(8) = Udaje.KatUrad;
    U(9) = Udaje.Obec;
    U(10) = Udaje.KatUzemi;
    // The two numbers are spread one character to a box, which is why they take places 11 to 16
    // and 17 to 21.
    doPolicek(m_udaje, 11, 16, Udaje.CisloKU);
    doPolicek(m_udaje, 17, 21, Udaje.CisloZPMZ);
    U(22) = Udaje.DotceneParcely;
    U(23) = Udaje.ListMapy;
    U(24) = Udaje.Zakazka;
    U(25) = Udaje.Zameril;
    U(26) = Udaje.KatKraj;
    U(27) = Udaje.Overil;
    U(28) = Udaje.OverilDne;
    U(29) = Udaje.OverilCislo;
    m_duvodZmeny = Udaje.DuvodZmeny;
    m_seznamen = Udaje.Seznamen;
    m_dalsiText = Udaje.DalsiText;
    m_typZaznamu = Udaje.TypZaznamu;
    m_logo = Logo;
}

void TStranaZPMZ::ZPMZVykresli(TKresba& AKresba, const TParametryZPMZ& Parametry) const
{
    TVolbaFontu NastavFont(AKresba);
    const auto& Texty = StranaZPMZ::Texty();
    // This switch drops the lines, the title and labels 1 to 13; the remaining labels have
    // switches of their own below.
    if (!Parametry.NetiskForm) {
        for (const TCaraZPMZ& C : StranaZPMZ::Cary()) {
            const TTypCaryZPMZ& Typ = TypyCar[std::size_t(C.Typ - 1)];
            // The 0.5 mm type passes the limit and is drawn as thick; the 0.2 mm and dotted types
            // count as form lines.
            AKresba.NastavTypKresby(Typ.Sirka > 0.3 ? TTypKresby::Tluste : TTypKresby::Form);
            AKresba.NastavTypCary(Typ.Styl, Typ.Sirka);
            AKresba.CaraP(C.X1, C.Y1, C.X2, C.Y2);
        }
        AKresba.NastavTypKresby(TTypKresby::Tluste);
        // Bypasses the remembered font, which works here because NastavFont has not been called
        // yet: the first label still sets its own font.
        TVolbaFontu::Vyber(AKresba, 5);
        AKresba.NastavFontZarovn(TKresba::ZarStred, TKresba::ZarNahore);
        AKresba.TextPisP(905, -100, StranaZPMZ::Nadpis(m_typZaznamu));
        AKresba.NastavTypKresby(TTypKresby::Form);
        AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
        for (int i = 0; i < 13; ++i) {
            NastavFont(Texty[std::size_t(i)].Font);
            AKresba.TextPisP(Texty[std::size_t(i)].X, Texty[std::size_t(i)].Y, Texty[std::size_t(i)].Text);
        }
    }
    for (int i = 14; i <= 20; ++i) {
        if (Parametry.NetiskText && i >= 18) continue;
        // Labels 14 to 17 go together with data places 27 to 29, which the same switch drops in
        // the loop below.
        if (Parametry.NetiskOverovatel && i <= 17) continue;
        const TNapis& T = Texty[std::size_t(i - 1)];
        NastavFont(T.Font);
        AKresba.TextPisP(T.X, T.Y, T.Text);
    }

    AKresba.NastavTypKresby(TTypKresby::Udaje);
    AKresba.NastavFontZarovn(TKresba::ZarStred, TKresba::ZarNahore);
    for (int i = 1; i <= StranaZPMZ::PocetUdaju; ++i) {
        if (Parametry.NetiskOverovatel && i >= 27) continue;
        const TNapis& U = Udaj(i);
        if (i == 2 && !m_logo.isNull()) {
            const QString Cesta = U.Text.trimmed();
            // The file is tested again at drawing time. If it has disappeared since the page was
            // filled, the path is printed as text.
            if (!Cesta.isEmpty() && QFileInfo(Cesta).isFile()) {
                AKresba.Obrazek(StranaZPMZ::LogoX1, StranaZPMZ::LogoY1, StranaZPMZ::LogoX2,
                                StranaZPMZ::LogoY2, m_logo, false);
                continue;
            }
        }
        NastavFont(U.Font);
        AKresba.TextPisP(U.X, U.Y, U.Text);
    }

    AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
    // The free texts set no font and use that of the last data place drawn. This is font 3 whether
    // the loop ends with place 29 or, without the verifier, with place 26.
    const auto Radky = [&AKresba](const QStringList& Memo, int X, int Y0) {
        for (int i = 0; i < Memo.size(); ++i)
            AKresba.TextPisP(X, Y0 + StranaZPMZ::RozestupMemo * i, Memo[i]);
    };
    Radky(m_duvodZmeny, 5, StranaZPMZ::PrvniRadekMemo);
    Radky(m_seznamen, 1010, StranaZPMZ::PrvniRadekMemo);
    // The further text starts below the longer of the two texts above it, with two rows left
    // blank. With 3 and 5 lines m is 5, so it begins at row 7 counted from 0, and rows 5 and 6
    // stay empty.
    const int m = int(std::max(m_duvodZmeny.size(), m_seznamen.size()));
    Radky(m_dalsiText, 5, StranaZPMZ::PrvniRadekMemo + StranaZPMZ::RozestupMemo * (m + 2));
}
