// The stake-out sketch's title block on paper: the data at their places, the maker's lines
// centred on one point or the logo in its box, the parameters taken into a surface with their
// fallbacks, and the shipped template that the block is printed over.

#include "VytRazZaznam.h"
#include "ZaznamKresby.h"

#include "results/Formular.h"
#include "results/VytRazStrana.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace {

const QString SlozkaProgramu = QStringLiteral(KVZ_PROGRAM_DIR);

// The sketch with a third line of the maker, so that the block holds all of them.
TUdajeVytRaz Vyplnene()
{
    TUdajeVytRaz u = ZaznamVytRaz();
    u.Zpracovatel += QStringLiteral("\n603 00 Brno");
    return u;
}

// The paper point of a text drawn on a surface of 254 units per inch without margins.
QPoint Misto(const TZaznamKresby& k, const QString& Text)
{
    const QList<TZaznamTextu> t = k.Najdi(Text);
    return t.size() == 1 ? QPoint(t[0].X, t[0].Y) : QPoint(-1, -1);
}

} // namespace

TEST(VytRazStrana, EveryValueStandsCentredOnItsPlace)
{
    TZaznamKresby k;
    VytRazVykresli(k, Vyplnene(), {}, 25, nullptr);
    const struct
    {
        const char* Text;
        QPoint Bod;
    } Pripady[] = {
        {"45-7/2024", {396, 227}}, {"Brno-město", {396, 276}},  {"Brno", {396, 325}},
        {"Veveří", {396, 374}},    {"Brno 5-3/21", {396, 423}}, {"kameny", {317, 545}},
        {"Jan Novák", {957, 515}}, {"3.4.2024", {957, 605}},    {"Ing. Petra Dvořáková", {1580, 515}},
        {"5.4.2024", {1485, 605}}, {"112/2024", {1785, 605}}};
    for (const auto& p : Pripady) {
        SCOPED_TRACE(p.Text);
        EXPECT_EQ(Misto(k, QString::fromUtf8(p.Text)), p.Bod);
        for (const TZaznamTextu& t : k.Najdi(QString::fromUtf8(p.Text))) {
            EXPECT_EQ(t.Zarovnani, TKresba::ZarStred | TKresba::ZarUcara);
            EXPECT_EQ(t.Vyska, -35); // characters 2.5 mm high: an em of 3.5 mm at 254 units per inch
        }
    }
    // The area's number is not printed on the block.
    EXPECT_TRUE(k.Najdi(QStringLiteral("610372")).isEmpty());
}

// The maker's lines are centred on y 205, round(letter height × 1.4) apart.
TEST(VytRazStrana, TheMakersLinesAreCentredOnTheirPoint)
{
    const struct
    {
        int Radku;
        int VysPis;
        QList<int> Y;
    } Pripady[] = {{1, 25, {205}},
                   {2, 25, {170, 205}},
                   {3, 25, {170, 205, 240}},
                   {4, 25, {135, 170, 205, 240}},
                   {3, 30, {163, 205, 247}}};
    for (const auto& p : Pripady) {
        SCOPED_TRACE(p.Radku);
        QStringList Radky;
        for (int i = 0; i < p.Radku; ++i)
            Radky << QStringLiteral("řádek %1").arg(i);
        TUdajeVytRaz u;
        u.Zpracovatel = Radky.join(QLatin1Char('\n'));
        TZaznamKresby k;
        VytRazVykresli(k, u, {}, p.VysPis, nullptr);
        for (int i = 0; i < p.Radku; ++i)
            EXPECT_EQ(Misto(k, Radky[i]), QPoint(957, p.Y[i])) << i;
    }
}

TEST(VytRazStrana, ALogoFileTakesTheMakersBoxKeepingItsShape)
{
    QTemporaryDir d;
    const QString Cesta = d.filePath(QStringLiteral("logo.png"));
    QImage Logo(200, 100, QImage::Format_RGB32);
    Logo.fill(Qt::darkBlue);
    ASSERT_TRUE(Logo.save(Cesta));

    const struct
    {
        const char* Nazev;
        QString Zpracovatel;
        QImage Obrazek;
        bool Vlozeno;
    } Pripady[] = {{"logo file and picture", Cesta, Logo, true},
                   {"logo file without a picture", Cesta, QImage(), false},
                   {"a picture but lines", QStringLiteral("GEO Brno"), Logo, false}};
    for (const auto& p : Pripady) {
        SCOPED_TRACE(p.Nazev);
        TUdajeVytRaz u;
        u.Zpracovatel = p.Zpracovatel;
        TZaznamKresby k;
        VytRazVykresli(k, u, p.Obrazek, 25, nullptr);
        if (p.Vlozeno) {
            ASSERT_EQ(k.Obrazky.size(), 1);
            EXPECT_EQ(k.Obrazky[0], QRect(QPoint(655, 45), QPoint(1260, 370)));
            EXPECT_TRUE(k.Najdi(p.Zpracovatel).isEmpty());
        } else {
            EXPECT_TRUE(k.Obrazky.isEmpty());
            EXPECT_EQ(Misto(k, p.Zpracovatel), QPoint(957, 205));
        }
    }
}

TEST(VytRazStrana, TheParametersGoIntoTheSurfaceOrFallBack)
{
    TKresba::NastavZdrojPapiru([](TPapir& p) {
        p.PosunX = 40;
        p.PosunY = 30;
        return true;
    });
    const struct
    {
        const char* Nazev;
        TParametryVytRaz P;
        int OkrajX, OkrajY;
        double SirNorm, SirTlus;
        int VysPis;
    } Pripady[] = {
        {"defaults", {}, 110 - 40, 2220 - 30, 0.2, 0.5, 25},
        {"own values",
         {QStringLiteral("200.5"), QStringLiteral(" 5 "), QStringLiteral("0.4"), QStringLiteral("3")},
         50 - 40,
         2005 - 30,
         0.4,
         1.0,
         30},
        {"a comma", {QStringLiteral("222"), QStringLiteral("1,5")}, 0, 0, 0.1, 0.1, 25},
        {"no number",
         {QStringLiteral("222"), QStringLiteral("11"), QStringLiteral("tenká")},
         0,
         0,
         0.1,
         0.1,
         25},
        {"an empty size",
         {QStringLiteral("222"), QStringLiteral("11"), QStringLiteral("0.2"), QString()},
         0,
         0,
         0.1,
         0.1,
         25},
        {"no letters",
         {QStringLiteral("222"), QStringLiteral("11"), QStringLiteral("0.2"), QStringLiteral("0")},
         0,
         0,
         0.1,
         0.1,
         25},
        {"a margin beyond any paper", {QStringLiteral("1e300")}, 0, 0, 0.1, 0.1, 25},
        {"not finite", {QStringLiteral("nan")}, 0, 0, 0.1, 0.1, 25},
    };
    for (const auto& p : Pripady) {
        SCOPED_TRACE(p.Nazev);
        TZaznamKresby k;
        const int VysPis = VytRazPreberParam(k, p.P);
        EXPECT_EQ(k.OkrajX, p.OkrajX);
        EXPECT_EQ(k.OkrajY, p.OkrajY);
        EXPECT_DOUBLE_EQ(k.SirNorm, p.SirNorm);
        EXPECT_DOUBLE_EQ(k.SirTlus, p.SirTlus);
        EXPECT_EQ(VysPis, p.VysPis);
        EXPECT_EQ(k.FontUdaje.family(), QStringLiteral("Times New Roman"));
        EXPECT_TRUE(k.FontUdaje.italic());
        EXPECT_EQ(k.FontForm.family(), QStringLiteral("Arial"));
    }
    TKresba::NastavZdrojPapiru({});
}

// The block is printed over the sixth shipped template, which lies inside an A4 sheet at the
// default margins and has a cell round every value.
TEST(VytRazStrana, TheShippedTemplateFramesTheBlockOnTheSheet)
{
    std::shared_ptr<TFormular> F;
    ASSERT_TRUE(NactiFormularVytRaz(SlozkaProgramu, F).Uspech());
    ASSERT_TRUE(F);
    EXPECT_FALSE(F->Prazdny());
    QRect Ramec;
    for (const TDXFLinie& l : F->Linie + F->LinieTl)
        Ramec |= QRect(QPoint(std::min(l.X1, l.X2), std::min(l.Y1, l.Y2)),
                       QPoint(std::max(l.X1, l.X2), std::max(l.Y1, l.Y2)));
    EXPECT_EQ(Ramec, QRect(QPoint(0, 0), QPoint(1900, 650)));
    // 11 mm + 190 mm and 222 mm + 65 mm fit into 210 × 297 mm.
    EXPECT_LE(110 + Ramec.right(), 2100);
    EXPECT_LE(2220 + Ramec.bottom(), 2970);
    for (const TDXFText& t : F->Texty + F->TextyTl)
        EXPECT_TRUE(Ramec.contains(t.X, t.Y)) << t.Hodnota.toStdString();

    // Every value's base line has lines of the template left, right, above and below it: the
    // value sits in a cell, its letters (2.5 mm) under the line above.
    const auto Mezi = [&F](int X, int Y) {
        bool Vlevo = false, Vpravo = false, Nad = false, Pod = false;
        for (const TDXFLinie& l : F->Linie + F->LinieTl) {
            if (l.X1 == l.X2 && std::min(l.Y1, l.Y2) <= Y && std::max(l.Y1, l.Y2) >= Y) {
                Vlevo |= l.X1 < X;
                Vpravo |= l.X1 > X;
            }
            if (l.Y1 == l.Y2 && std::min(l.X1, l.X2) < X && std::max(l.X1, l.X2) > X) {
                Nad |= l.Y1 <= Y - 30;
                Pod |= l.Y1 > Y;
            }
        }
        return Vlevo && Vpravo && Nad && Pod;
    };
    TZaznamKresby k;
    VytRazVykresli(k, Vyplnene(), {}, 25, nullptr);
    for (const TZaznamTextu& t : k.Texty)
        EXPECT_TRUE(Mezi(t.X, t.Y)) << t.Text.toStdString();
}

TEST(VytRazStrana, AMissingTemplateFileIsNamed)
{
    QTemporaryDir d;
    std::shared_ptr<TFormular> F = std::make_shared<TFormular>();
    const TVysledekSouboru Cteni = NactiFormularVytRaz(d.path(), F);
    EXPECT_FALSE(F);
    EXPECT_EQ(Cteni.Zprava, QStringLiteral("Soubor formulářů ") + d.filePath(QStringLiteral("Linie.RSC")) +
                                QStringLiteral(" nelze otevřít."));
}
