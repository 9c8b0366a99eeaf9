// The ZPMZ page: its fixed lines and texts with their kinds, the title by record kind, what the
// three switches leave out, the digit boxes, the logo in place of the maker, the free texts
// below, the margins taken into a surface, and the page as a DXF drawing read back by two
// readers.

#include "CteniDXF.h"
#include "TestSupport.h"
#include "ZPMZZaznam.h"
#include "ZaznamKresby.h"

#include "results/KresbaDXF.h"
#include "results/ZPMZStrana.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QPainter>
#include <QTemporaryDir>

namespace {

// Starts from the default parameters and turns off the one switch that leaves something out by
// default, so the form, the acknowledgement text and the verifier are all drawn.
TParametryZPMZ VseTisknout()
{
    TParametryZPMZ p;
    p.NetiskOverovatel = false;
    return p;
}

// Fills a page, draws it into a recorder and returns the recorded texts. The fonts are set by hand
// instead of through ZPMZPreberParam, so no margin has to be parsed; note that FontNadpis goes
// into the surface's FontNUdaje. The list is returned by value, and callers keep it in a variable
// because Na() points into it.
QList<TZaznamTextu> Nakresli(const TUdajeZPMZ& Udaje, const TParametryZPMZ& P, const QImage& Logo = {})
{
    TStranaZPMZ Strana;
    Strana.NaplnUdaje(Udaje, Logo);
    TZaznamKresby k;
    k.FontForm = P.FontForm.Font;
    k.FontUdaje = P.FontUdaje.Font;
    k.FontNUdaje = P.FontNadpis.Font;
    Strana.ZPMZVykresli(k, P);
    return k.Texty;
}

// Compares whole texts, so a label that is just part of a longer text does not count as found.
bool Obsahuje(const QList<TZaznamTextu>& Texty, const QString& Text)
{
    for (const TZaznamTextu& t : Texty)
        if (t.Text == Text) return true;
    return false;
}

// Finds the first text anchored exactly at the given point, or null. The pointer leads into the
// list, so it must not outlive it.
const TZaznamTextu* Na(const QList<TZaznamTextu>& Texty, int X, int Y)
{
    for (const TZaznamTextu& t : Texty)
        if (t.X == X && t.Y == Y) return &t;
    return nullptr;
}

} // namespace

TEST(ZPMZStrana, TheFormIsTwentyFourLinesOfThreeKinds)
{
    TStranaZPMZ Strana;
    Strana.NaplnUdaje(ZaznamZPMZ(), {});
    TZaznamKresby k;
    Strana.ZPMZVykresli(k, VseTisknout());
    // Fatal on a mismatch, because the loop below indexes the recorded lines up to 23.
    ASSERT_EQ(k.Cary.size(), 24);
    for (int i = 0; i < 24; ++i) {
        const TCaraZPMZ& c = StranaZPMZ::Cary()[std::size_t(i)];
        const TZaznamCary& z = k.Cary[i];
        SCOPED_TRACE(i + 1);
        // The rectangles serve only to compare both end points in one check; the recorded lines
        // must come in the order of the table.
        EXPECT_EQ(QRect(QPoint(z.X1, z.Y1), QPoint(z.X2, z.Y2)),
                  QRect(QPoint(c.X1, c.Y1), QPoint(c.X2, c.Y2)));
        // 0.2 mm and 0.5 mm solid at 254 units per inch, dotted one unit wide.
        const int Sirka[] = {2, 5, 1};
        const Qt::PenStyle Styl[] = {Qt::SolidLine, Qt::SolidLine, Qt::DotLine};
        // Kinds are numbered from 1 and the arrays from 0. Kind 2, for example, takes the second
        // entries: 5 units wide and solid.
        EXPECT_EQ(z.Sirka, Sirka[c.Typ - 1]);
        EXPECT_EQ(z.Styl, Styl[c.Typ - 1]);
        // The table is grouped by kind: 8 thin lines, then 4 thick ones, then 12 dotted ones.
        // Inserting a line in the middle shifts these limits as well as the fixed indexes used
        // below.
        EXPECT_EQ(c.Typ, i < 8 ? 1 : i < 12 ? 2 : 3);
    }
    // The outer box is 181 mm by 44 mm.
    EXPECT_EQ(StranaZPMZ::Cary()[8].X2, 1810);
    EXPECT_EQ(StranaZPMZ::Cary()[10].Y2, 440);
}

TEST(ZPMZStrana, TheTitleFollowsTheRecordKind)
{
    struct Pripad
    {
        int Typ;
        QString Nadpis;
    };
    for (const Pripad& p : {Pripad{0, QStringLiteral("ZÁZNAM PODROBNÉHO MĚŘENÍ ZMĚN")},
                            Pripad{1, QStringLiteral("NEMĚŘICKÝ ZÁZNAM")}}) {
        TUdajeZPMZ u = ZaznamZPMZ();
        u.TypZaznamu = p.Typ;
        const auto Texty = Nakresli(u, VseTisknout());
        // 905 is half of the box width of 1810, and Y grows downwards, so -100 is 10 mm above the
        // top of the box.
        const TZaznamTextu* t = Na(Texty, 905, -100);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text, p.Nadpis);
        EXPECT_EQ(t->Zarovnani, TKresba::ZarStred | TKresba::ZarNahore);
        EXPECT_TRUE(t->Tucne);
        EXPECT_EQ(t->Vyska, -42); // 30 × 1.4
    }
}

TEST(ZPMZStrana, TheSwitchesLeaveOutTheirParts)
{
    struct Pripad
    {
        bool NetiskForm, NetiskText, NetiskOverovatel;
        int Car;
        bool Formular, Overeni, Seznameni, Overovatel;
    };
    // Covers no switch, each switch alone and all three together. Leaving out the form removes the
    // lines, labels and title but keeps the verification and acknowledgement texts; leaving out
    // the verifier removes both the verification wording and the verifier's data.
    const Pripad Pripady[] = {
        {false, false, false, 24, true, true, true, true}, {true, false, false, 0, false, true, true, true},
        {false, true, false, 24, true, true, false, true}, {false, false, true, 24, true, false, true, false},
        {true, true, true, 0, false, false, false, false},
    };
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(testing::Message() << p.NetiskForm << p.NetiskText << p.NetiskOverovatel);
        TParametryZPMZ P;
        P.NetiskForm = p.NetiskForm;
        P.NetiskText = p.NetiskText;
        P.NetiskOverovatel = p.NetiskOverovatel;
        TStranaZPMZ Strana;
        Strana.NaplnUdaje(ZaznamZPMZ(), {});
        TZaznamKresby k;
        Strana.ZPMZVykresli(k, P);
        EXPECT_EQ(k.Cary.size(), p.Car);
        EXPECT_EQ(Obsahuje(k.Texty, QStringLiteral("Vyhotovitel")), p.Formular);
        EXPECT_EQ(Obsahuje(k.Texty, QStringLiteral("Důvod změny:")), p.Formular);
        EXPECT_EQ(Obsahuje(k.Texty, QStringLiteral("ZÁZNAM PODROBNÉHO MĚŘENÍ ZMĚN")), p.Formular);
        EXPECT_EQ(Obsahuje(k.Texty, QStringLiteral("Ověřil:")), p.Overeni);
        EXPECT_EQ(Obsahuje(k.Texty, QStringLiteral("Náležitostmi a přesností odpovídá právním předpisům")),
                  p.Overeni);
        EXPECT_EQ(Obsahuje(k.Texty, QStringLiteral("S průběhem a označením nových navrhovaných")),
                  p.Seznameni);
        EXPECT_EQ(Obsahuje(k.Texty, QStringLiteral("Ing. Petra Dvořáková")), p.Overovatel);
        EXPECT_EQ(Obsahuje(k.Texty, QStringLiteral("45/2025")), p.Overovatel);
        // The data are printed whatever the switches.
        EXPECT_TRUE(Obsahuje(k.Texty, QStringLiteral("Veveří")));
        EXPECT_TRUE(Obsahuje(k.Texty, QStringLiteral("Marie Nováková")));
    }
}

// Numbers are right-aligned in their boxes: "6103" leaves the first two of six boxes empty, and
// "123" the first two of five.
TEST(ZPMZStrana, DigitsFillTheLastBoxes)
{
    TUdajeZPMZ u = ZaznamZPMZ();
    u.CisloKU = QStringLiteral("6103");
    u.CisloZPMZ = QStringLiteral("123");
    const auto Texty = Nakresli(u, VseTisknout());
    struct Policko
    {
        int X, Y;
        const char* Text; // null: empty box
    };
    // The six boxes at Y 305 are 75 units apart, and the five at Y 80 are 90 apart.
    const Policko Policka[] = {
        {948, 305, nullptr}, {1023, 305, nullptr}, {1098, 305, "6"},    {1173, 305, "1"},
        {1248, 305, "0"},    {1323, 305, "3"},     {1405, 80, nullptr}, {1495, 80, nullptr},
        {1585, 80, "1"},     {1675, 80, "2"},      {1765, 80, "3"},
    };
    for (const Policko& p : Policka) {
        SCOPED_TRACE(p.X);
        const TZaznamTextu* t = Na(Texty, p.X, p.Y);
        if (!p.Text) {
            // An empty box may have no text at all or an empty one. The message may dereference t,
            // since it is evaluated only on failure, and then t is not null.
            EXPECT_TRUE(!t || t->Text.isEmpty()) << t->Text.toStdString();
            continue;
        }
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Text, QLatin1String(p.Text));
        EXPECT_EQ(t->Zarovnani, TKresba::ZarStred | TKresba::ZarNahore);
    }
    // The record number is in the large data font.
    EXPECT_EQ(Na(Texty, 1765, 80)->Vyska, -98);
    EXPECT_EQ(Na(Texty, 1323, 305)->Vyska, -35);
}

TEST(ZPMZStrana, TheLogoFitsItsBoxWithoutStretching)
{
    QTemporaryDir d;
    const QString Cesta = d.filePath(QStringLiteral("logo.png"));
    QImage Logo(200, 100, QImage::Format_RGB32);
    Logo.fill(Qt::red);
    ASSERT_TRUE(Logo.save(Cesta));
    TUdajeZPMZ u = ZaznamZPMZ();
    // The maker's text is the path of the picture with a line break behind it; the field must end
    // up holding the path without the break.
    u.Zpracovatel = Cesta + QStringLiteral("\n");

    TStranaZPMZ Strana;
    // The picture is handed over already loaded, separately from the path in the data.
    Strana.NaplnUdaje(u, Logo);
    EXPECT_EQ(Strana.Udaj(2).Text, Cesta);
    for (int i = 3; i <= 7; ++i)
        EXPECT_TRUE(Strana.Udaj(i).Text.isEmpty());

    // On paper at 254 units per inch: one unit is 0.1 mm.
    QImage Papir(2000, 700, QImage::Format_RGB32);
    // 10000 dots per metre are 254 per inch, so a pixel of this image equals a page unit and the
    // positions below can be read directly in page units.
    Papir.setDotsPerMeterX(10000);
    Papir.setDotsPerMeterY(10000);
    Papir.fill(Qt::white);
    QPainter Painter(&Papir);
    TZaznamKresby k;
    k.NastavRozl(&Papir, 100);
    k.OkrajY = 100; // the title above the box stays on the picture
    // The surface draws through this painter, so the painter must stay active until the page is
    // drawn and be ended before the pixels are read.
    k.KrCanvas = &Painter;
    Strana.ZPMZVykresli(k, VseTisknout());
    Painter.end();
    // With the picture drawn, neither its path nor the usual maker's name may appear as text.
    EXPECT_FALSE(Obsahuje(k.Texty, Cesta));
    EXPECT_FALSE(Obsahuje(k.Texty, QStringLiteral("GEO Brno s.r.o.")));
    QRect Cervena;
    // Only pure red counts. Pixels blended at the edge of the scaled picture are left out, which
    // the tolerance of one pixel allows for.
    for (int y = 0; y < Papir.height(); ++y)
        for (int x = 0; x < Papir.width(); ++x)
            if (Papir.pixel(x, y) == qRgb(255, 0, 0)) Cervena |= QRect(x, y, 1, 1);
    // The box (5, 50)-(580, 262) is 575 × 212; a picture twice as wide as high is 424 wide,
    // centred: 76 in from either side.
    EXPECT_NEAR(Cervena.left(), 81, 1);
    EXPECT_NEAR(Cervena.right(), 504, 1);
    EXPECT_NEAR(Cervena.top(), 150, 1);
    EXPECT_NEAR(Cervena.bottom(), 362, 1);
    EXPECT_NEAR(double(Cervena.width()) / Cervena.height(), 2.0, 0.02);

    // A picture that could not be loaded: the path is printed.
    const auto Texty = Nakresli(u, VseTisknout(), QImage());
    // Without a picture the path is an ordinary maker's line, anchored at the middle of the box:
    // (5 + 580) / 2 is 292.5, rounded to 293.
    const TZaznamTextu* t = Na(Texty, 293, 35);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Text, Cesta);
}

TEST(ZPMZStrana, TheMakersLinesFillSixBoxes)
{
    TStranaZPMZ Strana;
    TUdajeZPMZ u = ZaznamZPMZ();
    // Seven lines for the six fields 2 to 7: line n lands in field n + 1, and the seventh has no
    // field.
    u.Zpracovatel = QStringLiteral("1\n2\n3\n4\n5\n6\n7");
    Strana.NaplnUdaje(u, {});
    for (int i = 2; i <= 7; ++i)
        EXPECT_EQ(Strana.Udaj(i).Text, QString::number(i - 1));
    u.Zpracovatel = QStringLiteral("jen jeden");
    // The same page is filled again with fewer lines, so field 3, which held "2", must be emptied
    // and not keep its old value.
    Strana.NaplnUdaje(u, {});
    EXPECT_EQ(Strana.Udaj(2).Text, QStringLiteral("jen jeden"));
    EXPECT_TRUE(Strana.Udaj(3).Text.isEmpty());
}

TEST(ZPMZStrana, FreeTextsStartBelowTheLongerMemo)
{
    struct Pripad
    {
        int Duvod, Seznamen, Y;
    };
    // The start is 620 + 40 × the larger count: five entries in either memo give 820, one gives
    // 660 and none gives 620.
    for (const Pripad& p : {Pripad{3, 5, 820}, Pripad{5, 3, 820}, Pripad{0, 0, 620}, Pripad{1, 0, 660}}) {
        TUdajeZPMZ u = ZaznamZPMZ();
        u.DuvodZmeny.clear();
        u.Seznamen.clear();
        for (int i = 0; i < p.Duvod; ++i)
            u.DuvodZmeny.append(QStringLiteral("důvod %1").arg(i));
        for (int i = 0; i < p.Seznamen; ++i)
            u.Seznamen.append(QStringLiteral("seznámen %1").arg(i));
        const auto Texty = Nakresli(u, VseTisknout());
        const TZaznamTextu* Prvni = Na(Texty, 5, p.Y);
        ASSERT_NE(Prvni, nullptr) << p.Duvod << " " << p.Seznamen;
        EXPECT_EQ(Prvni->Text, QStringLiteral("Poznámka: měřeno GNSS"));
        EXPECT_EQ(Prvni->Zarovnani, TKresba::ZarVlevo | TKresba::ZarNahore);
        // The second free text follows one line pitch of 40 units lower.
        ASSERT_NE(Na(Texty, 5, p.Y + 40), nullptr);
        EXPECT_EQ(Na(Texty, 5, p.Y + 40)->Text, QStringLiteral("a totální stanicí"));
        if (p.Seznamen > 0) {
            EXPECT_EQ(Na(Texty, 1010, 540)->Text, QStringLiteral("seznámen 0"));
        }
    }
}

TEST(ZPMZStrana, MarginsAreReadWithADotWhateverTheLocale)
{
    // Holds the default locale in force before the test, to be put back at the end.
    const QLocale Predtim;
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    // The paper source is shared by all surfaces. This one reports an unprintable offset of 40 and
    // 30 units, which must be taken off the margins.
    TKresba::NastavZdrojPapiru([](TPapir& p) {
        p.PosunX = 40;
        p.PosunY = 30;
        return true;
    });
    struct Pripad
    {
        const char* Levy;
        const char* Horni;
        int OkrajX, OkrajY; // -1: refused
        const char* Chyba;
    };
    // Millimetres times ten less the offset: 15 gives 150 - 40 = 110, and 7.25 gives 72.5 - 30 =
    // 42.5, rounded to 43. Spaces around a number are accepted. The comma is refused even under
    // the Czech locale, where it is the decimal separator.
    const Pripad Pripady[] = {
        {"15", "10", 110, 70, ""},
        {"12.5", " 7.25 ", 85, 43, ""},
        {"1,5", "10", -1, -1, "'1,5' není platné číslo."},
        {"15", "", -1, -1, "'' není platné číslo."},
        {"15", "abc", -1, -1, "'abc' není platné číslo."},
    };
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.Levy);
        TParametryZPMZ P;
        P.OkrajLevy = QLatin1String(p.Levy);
        P.OkrajHorni = QLatin1String(p.Horni);
        P.FontUdaje.Font.setFamily(QStringLiteral("Liberation Serif"));
        TZaznamKresby k;
        // Recognisable starting values that show whether a refused call touched the margins.
        k.OkrajX = 1;
        k.OkrajY = 2;
        // An empty result means success; otherwise it is the message for the user.
        EXPECT_EQ(ZPMZPreberParam(k, P), QString::fromUtf8(p.Chyba));
        if (p.OkrajX < 0) {
            // Holds also when the left margin is valid and just the top one is bad, so both must
            // be converted before either is stored.
            EXPECT_EQ(k.OkrajX, 1);
            EXPECT_EQ(k.OkrajY, 2);
            continue;
        }
        EXPECT_EQ(k.OkrajX, p.OkrajX);
        EXPECT_EQ(k.OkrajY, p.OkrajY);
        EXPECT_EQ(k.FontUdaje.family(), QStringLiteral("Liberation Serif"));
        EXPECT_TRUE(k.FontNUdaje.bold());
    }
    // The source and the locale are process-wide and would shift margins in later tests. The loop
    // uses only non-fatal checks, so a failed case still reaches this clean-up.
    TKresba::NastavZdrojPapiru({});
    QLocale::setDefault(Predtim);
}

// The page as a DXF drawing, compared with the file kept beside the tests and read back by
// GDAL and by ezdxf.
TEST(ZPMZStrana, ThePageIsADXFDrawingThatTwoReadersRead)
{
    QTemporaryDir d;
    const QString Soubor = d.filePath(QStringLiteral("ZPMZ.dxf"));
    TStranaZPMZ Strana;
    Strana.NaplnUdaje(ZaznamZPMZ(), {});
    TKresbaDXF k{TVrstvyDXF{}};
    // The order matters: the drawing is begun, then takes the parameters, then receives the page,
    // and is finished before the file is read. The first, second and last step return an empty
    // text on success.
    ASSERT_EQ(k.Zacni(Soubor, QStringLiteral(KVZ_PROGRAM_DIR "/dxf.rsc")), QString());
    ASSERT_EQ(ZPMZPreberParam(k, VseTisknout()), QString());
    Strana.ZPMZVykresli(k, VseTisknout());
    ASSERT_EQ(k.Dokonci(), QString());
    const QByteArray Obsah = testsupport::readAll(Soubor);

    const QString Zlaty = QStringLiteral(KVZ_TEST_SOURCE_DIR "/results/data/zpmz.dxf");
    // With this variable set the reference file is overwritten just before it is compared, so the
    // byte comparison then proves nothing; the counts and both readers still check the drawing.
    if (qEnvironmentVariableIsSet("KVZ_PREPIS_ZLATE")) testsupport::writeAll(Zlaty, Obsah);
    EXPECT_EQ(Obsah, testsupport::readAll(Zlaty));

    // The lines add up to the 24 of the form: 20 equals the 8 thin and 12 dotted ones, and 4 the
    // thick ones. A new line or text on the page changes these counts as well as the reference
    // file.
    const QMap<QString, int> Pocty{{QStringLiteral("1:LINE"), 20},
                                   {QStringLiteral("2:LINE"), 4},
                                   {QStringLiteral("1:TEXT"), 19},
                                   {QStringLiteral("2:TEXT"), 1},
                                   {QStringLiteral("3:TEXT"), 34}};
    EXPECT_EQ(dxftest::PoctyEntit(Obsah), Pocty);

    const dxftest::TOgr Ogr = dxftest::Ogrinfo(Soubor);
    ASSERT_TRUE(Ogr.Precteno) << Ogr.Vystup.toStdString();
    QMap<QString, int> OgrPocty = Pocty;
    // Both readers must find the same counts as the test's own scan of the bytes, so an entity
    // that one of them drops or misreads shows up here.
    EXPECT_EQ(Ogr.Pocty, OgrPocty) << Ogr.Vystup.left(2000).toStdString();
    for (const char* t : {"ZÁZNAM PODROBNÉHO MĚŘENÍ ZMĚN", "Číslo geometrického plánu (zakázky)", "Veveří",
                          "Ing. Petra Dvořáková", "Eva Šťastná", "Křížová 12"})
        EXPECT_TRUE(Ogr.Texty.contains(QString::fromUtf8(t))) << t;

    const dxftest::TEzdxf Ez = dxftest::Ezdxf(Soubor);
    ASSERT_TRUE(Ez.Precteno) << Ez.Vystup.toStdString();
    // Being readable is not enough: the audit must also report no errors in the drawing's
    // structure.
    EXPECT_EQ(Ez.ChybAuditu, 0) << Ez.Vystup.toStdString();
    EXPECT_EQ(Ez.Pocty, Pocty);
    EXPECT_TRUE(Ez.Texty.contains(QStringLiteral("NEMĚŘICKÝ ZÁZNAM")) ||
                Ez.Texty.contains(QStringLiteral("ZÁZNAM PODROBNÉHO MĚŘENÍ ZMĚN")));
    EXPECT_TRUE(Ez.Texty.contains(QStringLiteral("Změnou dotčené parcely č.")));
}
