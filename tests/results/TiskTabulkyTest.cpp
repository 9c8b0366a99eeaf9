// A result table on paper: the print parameters, the page breaks, what a page draws (rows,
// header height, vertical lines, templates, the descriptive field) and how a cell is drawn.

#include "results/TiskTabulky.h"
#include "results/ParametryVysledku.h"

#include "ZaznamKresby.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>

namespace {

struct TPocitanaSablona : TSablonaFormulare
{
    mutable int Kresleno = 0;
    mutable int OkrajY = 0;
    mutable QString Pismo;
    void Vykresli(TKresba& AKresba) const override
    {
        ++Kresleno;
        OkrajY = AKresba.OkrajY;
        Pismo = AKresba.FontForm.family();
    }
};

// A table of the kind with Radku rows, each row's first cell naming its row, on a surface of
// 254 units per inch without margins: device units are paper units.
class TiskTabulky : public ::testing::Test
{
protected:
    void Priprav(const TDefTab& Def, int Radku, int VysRad, int VysPis)
    {
        T.Tabulka().NastavDefTab(Def);
        T.Tabulka().PridejRadky(Radku - T.Tabulka().RowCount());
        for (int r = 0; r < Radku; ++r)
            T.Tabulka().NastavText(0, r, QStringLiteral("r%1").arg(r));
        T.VysRad = VysRad;
        T.VysPis = VysPis;
        T.RadekNaStr = Def.DelkaForm / VysRad;
        T.NastavKonceStr();
    }
    void Kresli(int Strana, bool KresliVykaz = true, bool KresliPP = true)
    {
        K.Vymaz();
        T.Strana = Strana;
        T.Vykresli(nullptr, K, PredPP, PP, KresliVykaz, KresliPP);
    }
    // Rows drawn, in the order drawn.
    QList<int> NakreslenaCisla() const
    {
        QList<int> Cisla;
        for (const TZaznamTextu& t : K.Texty)
            if (t.Text.startsWith(u'r')) Cisla.append(t.Text.mid(1).toInt());
        return Cisla;
    }
    // Width of a drawn text in the font it was drawn in.
    int SirkaNakreslene(const TZaznamTextu& t)
    {
        QFont Pismo = K.Pismo();
        Pismo.setPixelSize(-t.Vyska);
        K.NastavPismo(Pismo);
        return K.TextSirka(t.Text);
    }
    QList<int> AutomatickeKonce() const
    {
        QList<int> Konce;
        for (int r = 0; r < T.Tabulka().RowCount(); ++r)
            if (T.Tabulka().Opt(0, r).KonecStrA) Konce.append(r);
        return Konce;
    }

    TTiskTabulky T;
    TZaznamKresby K;
    QStringList PredPP;
    TPopisnePole PP;
};

QList<int> Rozsah(int Od, int Do)
{
    QList<int> r;
    for (int i = Od; i <= Do; ++i)
        r.append(i);
    return r;
}

} // namespace

TEST_F(TiskTabulky, PageBreaksFollowTheRowsPerPageAndTheManualBreaks)
{
    struct Pripad
    {
        const char* Nazev;
        const TDefTab& Def;
        int VysRad, Radku, RadekPredPP;
        QList<int> Rucne;
        QList<int> Automaticky;
        int Stran;
    };
    const Pripad Pripady[] = {
        // Computation, 2250 / 45 = 50 rows per page.
        {"120 rows", DefTabVyp(), 45, 120, 0, {}, {50, 100}, 3},
        {"manual before 10", DefTabVyp(), 45, 120, 0, {10}, {60, 110}, 4},
        {"exactly one page", DefTabVyp(), 45, 50, 0, {}, {}, 1},
        {"one row more", DefTabVyp(), 45, 51, 0, {}, {50}, 2},
        {"manual before row 0", DefTabVyp(), 45, 10, 0, {0}, {}, 2},
        // BPEJ, 2440 / 244 = 10 rows: five pages, three sheets.
        {"BPEJ five pages", DefTabBPEJ(), 244, 45, 0, {}, {10, 20, 30, 40}, 3},
        {"BPEJ four pages", DefTabBPEJ(), 244, 40, 0, {}, {10, 20, 30}, 2},
        // Statement, 2420 / 40 = 60 rows: 40 * 2 + 850 + 40 * 45 - 2420 = 310 > 0.
        {"statement, field on its own page", DefTabVyk(), 40, 45, 2, {}, {}, 2},
        {"statement, field fits", DefTabVyk(), 40, 10, 2, {}, {}, 1},
        {"statement, second page full", DefTabVyk(), 40, 105, 2, {}, {60}, 3},
    };
    for (const Pripad& p : Pripady) {
        T.RadekPredPP = p.RadekPredPP;
        T.Tabulka().NastavDefTab(p.Def);
        T.Tabulka().PridejRadky(p.Radku - T.Tabulka().RowCount());
        for (int r : p.Rucne)
            T.Tabulka().Opt(0, r).KonecStrM = true;
        T.VysRad = p.VysRad;
        T.RadekNaStr = p.Def.DelkaForm / p.VysRad;
        T.Strana = 99;
        T.NastavKonceStr();
        EXPECT_EQ(AutomatickeKonce(), p.Automaticky) << p.Nazev;
        EXPECT_EQ(T.OdStrany, 1) << p.Nazev;
        EXPECT_EQ(T.DoStrany, p.Stran) << p.Nazev;
        EXPECT_EQ(T.Strana, p.Stran) << p.Nazev; // a page beyond the last is lowered to it
        T.Tabulka().Cisti();
        T.Tabulka().Opt(0, 0).KonecStrM = false;
    }
}

TEST_F(TiskTabulky, APageDrawsItsRowsBelowTheHeaderLineByLine)
{
    Priprav(DefTabVyp(), 120, 45, 25);
    ASSERT_EQ(T.DoStrany, 3);
    struct Pripad
    {
        int Strana;
        QList<int> Radky;
    };
    for (const Pripad& p :
         {Pripad{1, Rozsah(0, 49)}, Pripad{2, Rozsah(50, 99)}, Pripad{3, Rozsah(100, 119)}}) {
        Kresli(p.Strana);
        EXPECT_EQ(NakreslenaCisla(), p.Radky) << p.Strana;
        EXPECT_EQ(T.NakreslenoRadku(), p.Radky.size()) << p.Strana;
    }

    // Page 2's first row stands on the bottom of the first line below the 42 mm header,
    // centred in column 0 (0 to 10 mm); its last row on the bottom of line 50.
    Kresli(2);
    const TZaznamTextu Prvni = K.Najdi(QStringLiteral("r50")).value(0);
    const int Vyska = K.TextVyska(QStringLiteral("r50"));
    EXPECT_EQ(Prvni.Y, 420 + 45 - Vyska);
    EXPECT_EQ(Prvni.X, 50);
    EXPECT_EQ(Prvni.Zarovnani, TKresba::ZarStred);
    EXPECT_EQ(Prvni.Vyska, -K.MY(35));
    EXPECT_EQ(K.Najdi(QStringLiteral("r99")).value(0).Y, 420 + 50 * 45 - Vyska);

    // The margins move the whole page.
    K.OkrajX = 100;
    K.OkrajY = 80;
    Kresli(2);
    EXPECT_EQ(K.Najdi(QStringLiteral("r50")).value(0).Y, 80 + 420 + 45 - Vyska);
    EXPECT_EQ(K.Najdi(QStringLiteral("r50")).value(0).X, 150);
}

TEST_F(TiskTabulky, TheComputationDrawsDottedLinesUnderEveryLineOfThePage)
{
    Priprav(DefTabVyp(), 3, 98, 25);
    T.VykrLinie = true;
    Kresli(1);
    QList<int> Y;
    for (const TZaznamCary& c : K.Cary) {
        EXPECT_EQ(c.Styl, Qt::DotLine);
        EXPECT_EQ(c.X1, 0);
        EXPECT_EQ(c.X2, 2000);
        Y.append(c.Y1);
    }
    ASSERT_EQ(Y.size(), 2250 / 98);
    EXPECT_EQ(Y.first(), 420 + 98);
    EXPECT_EQ(Y.last(), 420 + 22 * 98);
}

TEST_F(TiskTabulky, TheStatementsVerticalLinesRunOverTheRowsInsideTheForm)
{
    struct Pripad
    {
        const char* Nazev;
        int KonecForm;
        int Car;     // lines inside the form
        int Sablona; // the template drawn
    };
    const Pripad Pripady[] = {
        {"all rows inside", 10, 10, 1},
        {"five rows after the form", 5, 5, 1},
        {"no end of the form: nothing counts as inside", 0, 0, 0},
    };
    for (const Pripad& p : Pripady) {
        Priprav(DefTabVyk(), 10, 40, 20);
        auto Sablona = std::make_shared<TPocitanaSablona>();
        T.Formular = Sablona;
        T.VykrForm = true;
        T.Tabulka().KonecForm = p.KonecForm;
        K.SirNorm = 0.1;
        K.SirTlus = 0.5;
        Kresli(1, true, false);
        EXPECT_EQ(T.RadkuVeFormulari(), p.Car) << p.Nazev;
        EXPECT_EQ(Sablona->Kresleno, p.Sablona) << p.Nazev;
        QList<int> Tluste, Tenke, Teckovane;
        for (const TZaznamCary& c : K.Cary) {
            EXPECT_EQ(c.X1, c.X2);
            EXPECT_EQ(c.Y1, 240) << p.Nazev;
            EXPECT_EQ(c.Y2, 240 + p.Car * 40) << p.Nazev;
            if (c.Styl == Qt::DotLine)
                Teckovane.append(c.X1);
            else
                (c.Sirka == 5 ? Tluste : Tenke).append(c.X1);
        }
        if (p.Car == 0) {
            EXPECT_TRUE(K.Cary.isEmpty()) << p.Nazev;
            continue;
        }
        EXPECT_EQ(Tluste, (QList<int>{0, 485, 1195, 1860})) << p.Nazev;
        EXPECT_EQ(Tenke.size(), 10) << p.Nazev;
        // Hectares | ares | square metres in the three area columns.
        EXPECT_EQ(Teckovane, (QList<int>{215, 277, 700, 762, 1635, 1697})) << p.Nazev;
    }
}

TEST_F(TiskTabulky, TheBPEJStatementPrintsTwoPagesToASheet)
{
    Priprav(DefTabBPEJ(), 45, 244, 20);
    T.VykrForm = true;
    T.UkonciLinky = true;
    ASSERT_EQ(T.DoStrany, 3);

    Kresli(2);
    EXPECT_EQ(NakreslenaCisla(), Rozsah(20, 39));
    // Page 3 on the left half, page 4 on the right, each from the first line.
    const TZaznamTextu Vlevo = K.Najdi(QStringLiteral("r20")).value(0);
    const TZaznamTextu Vpravo = K.Najdi(QStringLiteral("r30")).value(0);
    EXPECT_EQ(Vlevo.X, 90);
    EXPECT_EQ(Vpravo.X, 90 + 930);
    EXPECT_EQ(Vlevo.Y, Vpravo.Y);
    QList<int> Tluste;
    for (const TZaznamCary& c : K.Cary)
        if (c.Styl == Qt::SolidLine && c.Sirka == K.MY(50) / 10) Tluste.append(c.X1);
    EXPECT_EQ(Tluste, (QList<int>{0, 930, 930, 1860}));

    // The last sheet holds page 5 alone, on its left half; the lines end with its rows.
    Kresli(3);
    EXPECT_EQ(NakreslenaCisla(), Rozsah(40, 44));
    EXPECT_EQ(K.Najdi(QStringLiteral("r40")).value(0).X, 90);
    for (const TZaznamCary& c : K.Cary)
        EXPECT_EQ(c.Y2, 220 + 5 * 244);

    // Without ending the lines at the data they run over the whole page.
    T.UkonciLinky = false;
    Kresli(3);
    for (const TZaznamCary& c : K.Cary)
        EXPECT_EQ(c.Y2, 220 + 10 * 244);
}

TEST_F(TiskTabulky, TheStatementsLastPageCarriesTheDescriptiveField)
{
    Priprav(DefTabVyk(), 45, 40, 20);
    T.VysPisPP = 20;
    T.RadekPredPP = 2;
    T.FontUdajePP = QFont(QStringLiteral("Serif"));
    T.NastavKonceStr();
    ASSERT_EQ(T.DoStrany, 2);
    QTemporaryDir Slozka;
    const QString Logo = Slozka.filePath(QStringLiteral("logo.png"));
    QImage Obrazek(30, 10, QImage::Format_RGB32);
    Obrazek.fill(Qt::blue);
    ASSERT_TRUE(Obrazek.save(Logo));

    PredPP = QStringList{QStringLiteral("první"), QStringLiteral("druhý")};
    PP.Polozky = {
        {1, {"a", "b", "c", "d", "e", "šestý"}},
        {3, {"12-2024"}},
        {8, {"Ing. Ověřil"}},
        {16, {"kameny"}},
        {17, {"nikdy"}},
        {0, {"nikdy"}},
    };
    const auto Zaznam = [this](const char* Text) { return K.Najdi(QString::fromUtf8(Text)).value(0); };

    // Page 1 has rows only; page 2 (the field's own page) has no rows, only the field.
    Kresli(1);
    EXPECT_TRUE(K.Najdi(QStringLiteral("první")).isEmpty());
    EXPECT_EQ(NakreslenaCisla().size(), 45);
    Kresli(2);
    EXPECT_TRUE(NakreslenaCisla().isEmpty());

    // Line spacing 2 mm × 1.6; the last line above the field 1 mm below its top.
    const int L = 32;
    EXPECT_EQ(Zaznam("druhý").Y, 1950 + 10);
    EXPECT_EQ(Zaznam("první").Y, 1950 + 10 - L);
    EXPECT_EQ(Zaznam("první").Vyska, -K.MY(28));
    EXPECT_EQ(Zaznam("první").Pismo, QStringLiteral("Serif"));
    EXPECT_EQ(Zaznam("a").X, 20);
    EXPECT_EQ(Zaznam("a").Y, 1950 + 150);
    EXPECT_EQ(Zaznam("e").Y, 1950 + 150 + 4 * L);
    EXPECT_TRUE(K.Najdi(QStringLiteral("šestý")).isEmpty());
    EXPECT_EQ(Zaznam("12-2024").X, 155);
    EXPECT_EQ(Zaznam("12-2024").Zarovnani, TKresba::ZarVlevo);
    EXPECT_EQ(Zaznam("Ing. Ověřil").X, 940);
    EXPECT_EQ(Zaznam("Ing. Ověřil").Y, 1950 + 110);
    EXPECT_EQ(Zaznam("Ing. Ověřil").Zarovnani, TKresba::ZarStred);
    EXPECT_EQ(Zaznam("kameny").X, 270);
    EXPECT_TRUE(K.Najdi(QStringLiteral("nikdy")).isEmpty());
    EXPECT_TRUE(K.Obrazky.isEmpty());
    // The data font is back for the rest of the page.
    EXPECT_EQ(K.Pismo().family(), K.FontUdaje.family());

    // Without the field asked for, nothing of it.
    Kresli(2, true, false);
    EXPECT_TRUE(K.Texty.isEmpty());

    // The maker's text naming a picture that is loaded: the logo instead of the lines.
    PP.Polozky.append({2, {Logo.left(5), Logo.mid(5)}});
    PP.Logo = Obrazek;
    Kresli(2);
    ASSERT_EQ(K.Obrazky.size(), 1);
    EXPECT_TRUE(K.Najdi(Logo.left(5)).isEmpty());
    EXPECT_EQ(K.Obrazky.first(), QRect(QPoint(155, 345), QPoint(535, 465)));

    // A name of no file: the lines are printed.
    PP.Polozky.last() = {2, {QStringLiteral("Geodezie s.r.o."), QStringLiteral("Brno")}};
    Kresli(2);
    EXPECT_TRUE(K.Obrazky.isEmpty());
    EXPECT_EQ(Zaznam("Brno").Y, 1950 + 345 + L);
}

TEST_F(TiskTabulky, TheDescriptiveFieldTemplateIsDrawnBelowWithItsOwnFont)
{
    Priprav(DefTabVyk(), 5, 40, 20);
    T.VykrForm = true;
    T.Tabulka().KonecForm = 5;
    T.FontPP = QFont(QStringLiteral("Serif"));
    auto Tabulka = std::make_shared<TPocitanaSablona>();
    auto Pole = std::make_shared<TPocitanaSablona>();
    T.Formular = Tabulka;
    T.PopPolForm = Pole;
    K.OkrajY = 70;
    K.FontForm = QFont(QStringLiteral("Sans"));
    Kresli(1);
    EXPECT_EQ(Tabulka->Kresleno, 1);
    EXPECT_EQ(Tabulka->OkrajY, 70);
    EXPECT_EQ(Pole->Kresleno, 1);
    EXPECT_EQ(Pole->OkrajY, 70 + 1950);
    EXPECT_EQ(Pole->Pismo, QStringLiteral("Serif"));
    EXPECT_EQ(K.OkrajY, 70);
    EXPECT_EQ(K.FontForm.family(), QStringLiteral("Sans"));

    T.VykrForm = false;
    Kresli(1);
    EXPECT_EQ(Tabulka->Kresleno, 1);
    EXPECT_EQ(Pole->Kresleno, 1);
}

namespace {

struct TOcekavanyText
{
    const char* Text;
    int X;     // device x relative to the cell's shrunk right edge (Vpravo) or left edge (Vlevo)
    int Kotva; // 0: from the shrunk left edge, 1: from the shrunk right edge, 2: cell's own left, 3: own
               // right
    int Zarovnani;
};

} // namespace

TEST_F(TiskTabulky, AreasAreDrawnInHectareAreAndSquareMetreGroups)
{
    struct Pripad
    {
        const TDefTab& Def;
        int Sloupec;
        const char* Text;
        QList<TOcekavanyText> Texty;
    };
    const int V = TKresba::ZarVpravo;
    const int L = TKresba::ZarVlevo;
    // Column 2 of the computation is 21 mm wide: groups at 0, 50 and 100 from the right;
    // column 1 of the statement 21.5 mm: at 0, 65 and 129.
    const Pripad Pripady[] = {
        {DefTabVyp(), 2, "1234567", {{"67", 0, 1, V}, {"45", -50, 1, V}, {"123", -100, 1, V}}},
        {DefTabVyp(), 2, "12", {{"12", 0, 1, V}}},
        {DefTabVyp(), 2, "-5", {{"-5", 0, 1, V}}},
        {DefTabVyp(), 2, "+1234", {{"34", 0, 1, V}, {"12", -50, 1, V}, {"+", -100, 1, V}}},
        {DefTabVyp(), 2, "(12)", {{")", 0, 3, V}, {"(", 0, 2, L}, {"12", 0, 1, V}}},
        {DefTabVyp(), 2, "ZE 1234", {{"34", 0, 1, V}, {"12", -50, 1, V}, {"ZE", 0, 0, L}}},
        {DefTabVyp(), 2, "abc", {{"abc", 0, 0, L}}},
        {DefTabVyk(), 1, "(1234)", {{")", 0, 3, V}, {"34", 0, 1, V}, {"12", -65, 1, V}, {"(", -129, 1, V}}},
        {DefTabVyk(), 1, "12.5", {{"12.5", 0, 1, V}}},
        {DefTabVyk(), 1, "x", {{"x", 0, 0, L}}},
    };
    for (const Pripad& p : Pripady) {
        Priprav(p.Def, 1, 98, 25);
        T.Tabulka().NastavText(0, 0, QString());
        T.Tabulka().NastavText(p.Sloupec, 0, QString::fromUtf8(p.Text));
        const int Levy0 = p.Def.XPlt[p.Sloupec];
        const int Pravy0 = p.Def.XPlt[p.Sloupec + 1];
        K.Vymaz();
        T.VykresliBunku(K, QRect(Levy0, 420, Pravy0 - Levy0, 98), p.Sloupec, 0);
        const int Okraj = K.TextSirka(QStringLiteral("X")) / 2;
        ASSERT_EQ(K.Texty.size(), p.Texty.size()) << p.Text;
        for (int i = 0; i < p.Texty.size(); ++i) {
            const TOcekavanyText& o = p.Texty[i];
            const int Zaklad[] = {Levy0 + Okraj, Pravy0 - Okraj, Levy0, Pravy0};
            const TZaznamTextu& t = K.Texty[i];
            EXPECT_EQ(t.Text, QString::fromUtf8(o.Text)) << p.Text;
            EXPECT_EQ(t.X, Zaklad[o.Kotva] + o.X) << p.Text << " " << o.Text;
            EXPECT_EQ(t.Zarovnani, o.Zarovnani) << p.Text << " " << o.Text;
            // The computation stands on the bottom of the cell, the statement is centred.
            const int Vyska = K.TextVyska(t.Text);
            EXPECT_EQ(t.Y, p.Def.TypForm == TTypForm::typVypocet ? 420 + 98 - Vyska : 420 + (98 - Vyska) / 2)
                << p.Text;
        }
    }
}

TEST_F(TiskTabulky, DecimalsOfAnAreaStandRaisedInASmallerFont)
{
    Priprav(DefTabVyp(), 1, 98, 25);
    T.Tabulka().NastavText(0, 0, QString());
    T.Tabulka().NastavText(2, 0, QStringLiteral("1234567.35"));
    T.VykresliBunku(K, QRect(240, 420, 210, 98), 2, 0);
    ASSERT_EQ(K.Texty.size(), 4);
    const TZaznamTextu& Desetiny = K.Texty.last();
    EXPECT_EQ(Desetiny.Text, QStringLiteral(".35"));
    const int Vyska = K.TextVyska(QStringLiteral("1"));
    EXPECT_EQ(Desetiny.Y, 420 + 98 - 2 * Vyska);
    EXPECT_EQ(Desetiny.X, K.Texty.first().X);
    EXPECT_EQ(Desetiny.Vyska, -K.MY(21)); // 0.6 × 2.5 mm, times 1.4
    EXPECT_EQ(K.FontVyska(), -K.MY(35));
}

TEST_F(TiskTabulky, AnAreaBeyondAnyParcelKeepsAllItsDigits)
{
    Priprav(DefTabVyp(), 1, 98, 25);
    T.Tabulka().NastavText(0, 0, QString());
    for (const char* Text : {"12345678901", "1e30"}) {
        T.Tabulka().NastavText(2, 0, QString::fromLatin1(Text));
        K.Vymaz();
        T.VykresliBunku(K, QRect(240, 420, 210, 98), 2, 0);
        QString Cislice;
        for (auto t = K.Texty.crbegin(); t != K.Texty.crend(); ++t)
            Cislice += t->Text;
        EXPECT_EQ(Cislice, QString::number(QString::fromLatin1(Text).toDouble(), 'f', 0)) << Text;
    }
}

TEST_F(TiskTabulky, NewAreasUseTheNewDataFontAndTheirMarks)
{
    for (const bool Znacit : {false, true}) {
        TParametryVysledku Parametry;
        Parametry.Vyp.ZnacitNovParc = Znacit;
        Parametry.Vyp.PisNUdaje.Font = QFont(QStringLiteral("Serif"));
        Priprav(DefTabVyp(), 1, 98, 25);
        T.PreberParam(K, Parametry);
        K.OkrajX = K.OkrajY = 0;
        T.Tabulka().NastavText(0, 0, QString());
        T.Tabulka().NastavText(6, 0, QStringLiteral("1234"));
        T.Tabulka().Opt(6, 0).Typ = TTypSloupce::typVymeraNov;
        K.Vymaz();
        T.VykresliBunku(K, QRect(780, 420, 210, 98), 6, 0);
        const int Okraj = K.TextSirka(QStringLiteral("X")) / 2;
        ASSERT_EQ(K.Texty.size(), Znacit ? 4 : 2);
        EXPECT_EQ(K.Texty[0].Text, QStringLiteral("34"));
        EXPECT_EQ(K.Texty[0].Pismo, QStringLiteral("Serif"));
        EXPECT_EQ(K.Texty[1].X, 990 - Okraj - 50);
        if (Znacit) {
            EXPECT_EQ(K.Texty[2].Text, QStringLiteral("*"));
            EXPECT_EQ(K.Texty[2].X, 780 + Okraj);
            EXPECT_EQ(K.Texty[3].X, 990 - Okraj);
            EXPECT_EQ(K.Texty[3].Zarovnani, TKresba::ZarVlevo);
        }
        EXPECT_NE(K.Pismo().family(), QStringLiteral("Serif"));
    }
}

TEST_F(TiskTabulky, LandTypesSplitAtTheSlashAndShowNamesForBareCodes)
{
    struct Pripad
    {
        const char* Text;
        QStringList Texty;
        bool Cara;
    };
    const Pripad Pripady[] = {
        {"2/1", {"orná půda", "1"}, true},
        {"čp/če", {"čp/če"}, false},
        {"ČP/ČE", {"ČP/ČE"}, false},
        {"7", {"travní p."}, false},
        {"14", {"ostat. pl."}, false},
        {"15", {"15"}, false},
        {"13/čp/če", {"zast. pl.", "čp/če"}, true},
    };
    for (const Pripad& p : Pripady) {
        Priprav(DefTabVyk(), 1, 40, 20);
        T.Tabulka().NastavText(0, 0, QString());
        T.Tabulka().NastavText(2, 0, QString::fromUtf8(p.Text));
        T.Tabulka().KonecForm = 1;
        K.Vymaz();
        T.VykresliBunku(K, QRect(340, 240, 145, 40), 2, 0);
        QStringList Texty;
        for (const TZaznamTextu& t : K.Texty)
            Texty.append(t.Text);
        EXPECT_EQ(Texty, p.Texty) << p.Text;
        EXPECT_EQ(K.Cary.size(), p.Cara ? 1 : 0) << p.Text;
        const int Stred = (340 + 485) / 2;
        for (const TZaznamTextu& t : K.Texty)
            EXPECT_EQ(t.X, Stred) << p.Text;
        if (!p.Cara) continue;
        // Above and below the line across the middle, in a font of a third of the row.
        EXPECT_EQ(K.Texty[0].Y, 260);
        EXPECT_EQ(K.Texty[0].Zarovnani, TKresba::ZarStred | TKresba::ZarDole);
        EXPECT_EQ(K.Texty[1].Y, 261);
        EXPECT_EQ(K.Texty[1].Zarovnani, TKresba::ZarStred | TKresba::ZarNahore);
        EXPECT_EQ(K.Texty[0].Vyska, -K.MY(18)); // min(40 / 3, 20) = 13, times 1.4
        EXPECT_EQ(K.Cary[0].Y1, 260);
        EXPECT_EQ(K.Cary[0].Y2, 260);
    }
}

TEST_F(TiskTabulky, UnderlinesAndStrikeOutsLieWhereTheTableKindPutsThem)
{
    struct Pripad
    {
        const TDefTab& Def;
        bool Podtrzeni, NadPodtrzena, Skrtnout;
        QList<int> Y; // lines in this order: bottom, top, strike-out
    };
    const int h = [] {
        TZaznamKresby k;
        k.NastavFont(TTypKresby::Udaje);
        k.NastavFontVyska(25);
        return k.TextVyska(QStringLiteral("6")) / 2;
    }();
    const Pripad Pripady[] = {
        {DefTabVyp(), true, false, false, {518}},
        {DefTabVyp(), true, true, false, {518, 420}},
        {DefTabVyp(), false, false, true, {518 - h}}, // the computation near the bottom
        {DefTabVyk(), false, true, true, {469}},      // the statement at the middle
    };
    for (const Pripad& p : Pripady) {
        Priprav(p.Def, 2, 98, 25);
        T.Tabulka().NastavText(0, 0, QString());
        T.Tabulka().NastavText(0, 1, QString());
        T.Tabulka().Opt(4, 0).Podtrzeni = p.NadPodtrzena;
        T.Tabulka().Opt(4, 1).Podtrzeni = p.Podtrzeni;
        T.Tabulka().Opt(4, 1).Skrtnout = p.Skrtnout;
        K.Vymaz();
        T.VykresliBunku(K, QRect(540, 420, 140, 98), 4, 1);
        QList<int> Y;
        for (const TZaznamCary& c : K.Cary) {
            EXPECT_EQ(c.Y1, c.Y2);
            Y.append(c.Y1);
        }
        EXPECT_EQ(Y, p.Y);
        if (p.Skrtnout) {
            EXPECT_EQ(K.Cary.last().X1, 540 + h / 2);
            EXPECT_EQ(K.Cary.last().X2, 680 - h / 2);
        }
    }
}

TEST_F(TiskTabulky, APartDesignationStandsAboveTheParcelNumber)
{
    Priprav(DefTabVyp(), 1, 98, 25);
    T.Tabulka().NastavText(0, 0, QString());
    T.Tabulka().NastavText(4, 0, QStringLiteral("a//123/4"));
    T.VykresliBunku(K, QRect(540, 420, 140, 98), 4, 0);
    ASSERT_EQ(K.Texty.size(), 2);
    const int Vyska = K.TextVyska(QStringLiteral("1"));
    EXPECT_EQ(K.Texty[0].Text, QStringLiteral("a"));
    EXPECT_EQ(K.Texty[0].Y, 518 - 2 * Vyska);
    EXPECT_EQ(K.Texty[1].Text, QStringLiteral("123/4"));
    EXPECT_EQ(K.Texty[1].Y, 518 - Vyska);
    EXPECT_EQ(K.Texty[0].X, 610);
    EXPECT_EQ(K.Texty[1].X, 610);
}

TEST_F(TiskTabulky, ATooWideTextRunsOnFromTheLeftEdge)
{
    Priprav(DefTabVyk(), 1, 40, 20);
    const QString Dlouhy = QStringLiteral("Parcela zapsaná na listu vlastnictví 1234/5");
    T.Tabulka().NastavText(0, 0, Dlouhy);
    T.VykresliBunku(K, QRect(0, 240, 125, 40), 0, 0);
    ASSERT_EQ(K.Texty.size(), 1);
    EXPECT_EQ(K.Texty[0].X, K.TextSirka(QStringLiteral("X")) / 2);
    EXPECT_EQ(K.Texty[0].Zarovnani, TKresba::ZarVlevo);
}

TEST_F(TiskTabulky, TheLayoutOptionsGoIntoTheSurfaceAndTheTable)
{
    TKresba::NastavZdrojPapiru([](TPapir& p) {
        p = TPapir{2100, 2970, 42, 38, 2016, 2894};
        return true;
    });
    struct Pripad
    {
        const char* Nazev;
        const TDefTab& Def;
        std::function<void(TParametryVysledku&)> Zmena;
        int OkrajX, OkrajY, VysRad, RadekNaStr;
        double SirNorm, SirTlus;
        bool VykrLinie;
    };
    const Pripad Pripady[] = {
        {"computation", DefTabVyp(), [](TParametryVysledku&) {}, 100 - 42, 100 - 38, 98, 22, 0.1, 0.5, true},
        {"statement", DefTabVyk(), [](TParametryVysledku&) {}, 120 - 42, 85 - 38, 40, 60, 0.1, 0.5, false},
        {"BPEJ", DefTabBPEJ(), [](TParametryVysledku&) {}, 120 - 42, 150 - 38, 40, 61, 0.1, 0.5, false},
        {"halves away from zero", DefTabVyp(),
         [](TParametryVysledku& p) {
             p.Vyp.PosY = QStringLiteral("1.25");
             p.Vyp.PosX = QStringLiteral("-0.25");
             p.Vyp.SirNorm = QStringLiteral("0.3");
         },
         13 - 42, -3 - 38, 98, 22, 0.3, 0.5, true},
        // Damaged values: margins 0, default widths, rows per page as they were.
        {"damaged margin", DefTabVyp(), [](TParametryVysledku& p) { p.Vyp.PosX = QStringLiteral("abc"); },
         -42, -38, 7, 3, 0.2, 0.5, false},
        {"zero row height", DefTabVyp(), [](TParametryVysledku& p) { p.Vyp.VysRad = QStringLiteral("0"); },
         -42, -38, 7, 3, 0.2, 0.5, false},
        {"damaged line width", DefTabVyk(),
         [](TParametryVysledku& p) { p.Vyk.SirTlus = QStringLiteral("x"); }, -42, -38, 40, 3, 0.2, 0.5,
         false},
    };
    for (const Pripad& p : Pripady) {
        TParametryVysledku Parametry;
        p.Zmena(Parametry);
        TTiskTabulky t;
        t.Tabulka().NastavDefTab(p.Def);
        t.VysRad = 7;
        t.RadekNaStr = 3;
        TKresba k;
        k.SirNorm = 9;
        t.PreberParam(k, Parametry);
        EXPECT_EQ(k.OkrajX, p.OkrajX) << p.Nazev;
        EXPECT_EQ(k.OkrajY, p.OkrajY) << p.Nazev;
        EXPECT_EQ(t.VysRad, p.VysRad) << p.Nazev;
        EXPECT_EQ(t.RadekNaStr, p.RadekNaStr) << p.Nazev;
        EXPECT_DOUBLE_EQ(k.SirNorm, p.SirNorm) << p.Nazev;
        EXPECT_DOUBLE_EQ(k.SirTlus, p.SirTlus) << p.Nazev;
        EXPECT_EQ(t.VykrLinie, p.VykrLinie) << p.Nazev;
    }
    TKresba::NastavZdrojPapiru(nullptr);
}

// A text too wide for its cell runs on only into the empty cells to its right, up to the last
// column: where a neighbour holds text, or the row ends, it is drawn smaller, so that it never
// lies over the neighbour's text nor beyond the form.
TEST_F(TiskTabulky, ATooWideTextRunsOnOnlyIntoEmptyCellsAndIsDrawnSmallerWhereTheyEnd)
{
    struct Pripad
    {
        const char* Nazev;
        int Sloupec; // the cell of the too-wide text
        int Soused;  // a neighbour that holds text, -1 none
        int Konec;   // where the text must end (0.1 mm), the right edge of the cells it may use
        bool Mensi;  // drawn smaller than the data font
    };
    const QList<int> X = {0, 125, 340, 485, 610, 825, 970, 1115, 1195, 1315, 1440, 1545, 1760, 1860};
    const Pripad Pripady[] = {
        {"the next cell holds the footnote mark", 0, 1, 125, true},
        {"two empty cells, then text", 0, 3, 485, false},
        {"nothing beside it", 0, -1, 1860, false},
        {"the last column", 12, -1, 1860, true},
    };
    const QString Text = QStringLiteral("987654321EN");
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.Nazev);
        Priprav(DefTabVyk(), 1, 40, 20);
        for (int c = 0; c < T.Tabulka().ColCount(); ++c)
            T.Tabulka().NastavText(c, 0, QString());
        T.Tabulka().NastavText(p.Sloupec, 0, Text);
        if (p.Soused >= 0) T.Tabulka().NastavText(p.Soused, 0, QStringLiteral("*4) 1234"));
        K.Vymaz();
        const int Levy = X[p.Sloupec];
        T.VykresliBunku(K, QRect(Levy, 240, X[p.Sloupec + 1] - Levy, 40), p.Sloupec, 0);
        // The font of the table is back for the next cell.
        EXPECT_EQ(K.FontVyska(), -K.MY(28));
        const QList<TZaznamTextu> Nalezene = K.Najdi(Text);
        ASSERT_EQ(Nalezene.size(), 1);
        const TZaznamTextu& t = Nalezene.first();
        EXPECT_EQ(t.Zarovnani, TKresba::ZarVlevo);
        EXPECT_EQ(t.Vyska != -K.MY(28), p.Mensi) << t.Vyska;
        // Measured in the font it was drawn in, it ends before the edge, half an "X" inside.
        const int Okraj = K.TextSirka(QStringLiteral("X")) / 2;
        EXPECT_EQ(t.X, Levy + Okraj);
        EXPECT_LE(t.X + SirkaNakreslene(t), p.Konec - Okraj);
        // The text of a smaller font still stands in the middle of its row.
        if (p.Mensi) {
            EXPECT_EQ(t.Y, 240 + (40 - K.TextVyska(Text)) / 2);
        }
    }
}

// The statement's land-type and building-type columns are narrow: they show the short names of
// the code lists, whether a cell holds a code or a full name, and a use on a line of its own.
TEST_F(TiskTabulky, LandAndBuildingTypesShowTheShortNamesOfTheirColumns)
{
    struct Pripad
    {
        const char* Text;
        QStringList Texty;
    };
    const Pripad Pripady[] = {
        {"zastavěná plocha a nádvoří", {"zast. pl."}},
        {"Trvalý  travní porost", {"travní p."}},
        {"13/společný dvůr", {"zast. pl.", "společný dvůr"}},
        {"ostatní plocha/ostatní komunikace", {"ostat. pl.", "ostat.komunikace"}},
        {"rozestavěná budova/rodinný dům", {"rozestav.", "rod.dům"}},
        {"budova bez čísla popisného nebo evidenčního", {"bez čp/če"}},
        {"bez čp/če/garáž", {"bez čp/če", "garáž"}},
        {"stavba bez čp/če u garáží", {"stavba bez čp/če u garáží"}},
        {"zahrada", {"zahrada"}},
        {"louka u potoka", {"louka u potoka"}},
    };
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.Text);
        EXPECT_EQ(ZobrazenyDruh(QString::fromUtf8(p.Text)), p.Texty.join(u'/'));
        Priprav(DefTabVyk(), 1, 40, 20);
        for (int c = 0; c < T.Tabulka().ColCount(); ++c)
            T.Tabulka().NastavText(c, 0, QString());
        T.Tabulka().NastavText(0, 0, QStringLiteral("13"));
        T.Tabulka().NastavText(3, 0, QStringLiteral("13/1"));
        T.Tabulka().NastavText(5, 0, QString::fromUtf8(p.Text));
        T.Tabulka().NastavText(6, 0, QStringLiteral("0"));
        T.Tabulka().KonecForm = 1;
        K.Vymaz();
        T.VykresliBunku(K, QRect(825, 240, 145, 40), 5, 0);
        QStringList Texty;
        for (const TZaznamTextu& t : K.Texty) {
            Texty.append(t.Text);
            // Each line within the cell: a name centred, a text of no code list from the left.
            const int w = SirkaNakreslene(t);
            const int Levy = (t.Zarovnani & TKresba::ZarStred) == TKresba::ZarStred ? t.X - w / 2 : t.X;
            EXPECT_GE(Levy, 825) << t.Text.toStdString();
            EXPECT_LE(Levy + w, 970) << t.Text.toStdString();
        }
        EXPECT_EQ(Texty, p.Texty);
    }
}

// A part designation above a parcel number keeps to its cell.
TEST_F(TiskTabulky, APartDesignationTooWideForItsCellIsDrawnSmaller)
{
    Priprav(DefTabVyp(), 1, 98, 25);
    T.Tabulka().NastavText(0, 0, QString());
    T.Tabulka().NastavText(4, 0, QStringLiteral("díl \"12\" do//123/4"));
    T.VykresliBunku(K, QRect(540, 420, 140, 98), 4, 0);
    ASSERT_EQ(K.Texty.size(), 2);
    const TZaznamTextu& Dil = K.Texty[0];
    EXPECT_EQ(Dil.Text, QStringLiteral("díl \"12\" do"));
    EXPECT_EQ(Dil.X, 610);
    const int Okraj = K.TextSirka(QStringLiteral("X"));
    EXPECT_LE(SirkaNakreslene(Dil), 140 - Okraj);
    EXPECT_EQ(K.Texty[1].Vyska, -K.MY(35));
}

// A table that would run past the printer's printable area at its margin moves left, to end
// 1 mm inside it; one that fits stays at its margin; none moves past the area's left edge.
TEST_F(TiskTabulky, ATableWiderThanTheRoomRightOfItsMarginMovesOntoThePrintableArea)
{
    struct Pripad
    {
        const char* Nazev;
        const TDefTab& Def;
        TPapir Papir;
        int OkrajX; // taken from the layout, from the printable area's left edge
        int Ocekavany;
    };
    const TPapir A4Virtualni{2100, 2970, 35, 35, 2029, 2899};
    const Pripad Pripady[] = {
        {"computation, 10 mm on the virtual A4 printer", DefTabVyp(), A4Virtualni, 100 - 35,
         2029 - 2000 - 10},
        {"statement fits", DefTabVyk(), A4Virtualni, 120 - 35, 120 - 35},
        {"BPEJ fits", DefTabBPEJ(), A4Virtualni, 120 - 35, 120 - 35},
        {"BPEJ at a wide margin", DefTabBPEJ(), A4Virtualni, 300, 2029 - 1860 - 10},
        {"A4 without offsets", DefTabVyp(), TPapir{}, 100, 2100 - 2000 - 10},
        {"a margin inside the offsets stays", DefTabVyp(), TPapir{2100, 2970, 35, 35, 2029, 2899}, -20, -20},
        {"no room at all", DefTabVyp(), TPapir{1480, 2100, 40, 40, 1400, 2020}, 60, 0},
    };
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.Nazev);
        T.Tabulka().NastavDefTab(p.Def);
        TKresba k;
        k.Papir = p.Papir;
        k.OkrajX = p.OkrajX;
        T.UmistiNaPapir(k);
        EXPECT_EQ(k.OkrajX, p.Ocekavany);
    }
}
