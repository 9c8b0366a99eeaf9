// The DXF drawing surface: the groups it writes for lines and texts, the file around them, the
// code page of its texts, the file of each page of a printable, and what happens when the file
// cannot be started or the header is missing.

#include "CteniDXF.h"
#include "TestSupport.h"

#include "document/Sdilene.h"
#include "results/KresbaDXF.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

using dxftest::Hodnota;
using dxftest::TSkupina;

namespace {

QString Hlavicka()
{
    return QStringLiteral(KVZ_PROGRAM_DIR "/dxf.rsc");
}

class KresbaDXF : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works without its
    // folder.
    void SetUp() override { ASSERT_TRUE(Slozka.isValid()); }

    // The entities that Kresli writes on a fresh surface with the default layers.
    QList<QList<TSkupina>> Nakresli(const std::function<void(TKresbaDXF&)>& Kresli)
    {
        // The name is the same on every call, so each drawing replaces the previous one and Obsah
        // holds the bytes of the last. An empty string from Zacni and Dokonci means success.
        const QString Soubor = Slozka.filePath(QStringLiteral("kresba.dxf"));
        TKresbaDXF k{TVrstvyDXF{}};
        EXPECT_EQ(k.Zacni(Soubor, Hlavicka()), QString());
        Kresli(k);
        EXPECT_EQ(k.Dokonci(), QString());
        // The file can be read after Dokonci at the earliest, since the target is not in place
        // before that.
        Obsah = testsupport::readAll(Soubor);
        return dxftest::Entity(Obsah);
    }

    QTemporaryDir Slozka;
    QByteArray Obsah;
};

// A page of Stran pages that draws its number as a text.
class TStrany : public TGrafika
{
public:
    explicit TStrany(int Stran) : m_stran(Stran) {}
    // The margin of 100 is how the page test sees that the export asks the printable for its
    // parameters: a text at x 0 then lands at 10 in the file.
    void PreberParam(TKresba& AKresba) override { AKresba.OkrajX = 100; }
    void Vykresli(QPainter*, TKresba& AKresba, bool, bool) override
    {
        // The drawn number comes from the last NastavStranu, so a page exported without being
        // selected first would show the wrong number in its file.
        AKresba.TextPisP(0, 0, QStringLiteral("strana %1").arg(m_akt));
    }
    void NastavStranu(int Cislo) override { m_akt = Cislo; }
    int VratPocetStran() const override { return m_stran; }
    int VratAktStranu() const override { return m_akt; }
    QString VratNazev() const override { return QStringLiteral("Test"); }
    void SpustNastaveni() override {}

private:
    int m_stran;
    int m_akt = 1;
};

} // namespace

TEST_F(KresbaDXF, TheWorkedCasesWriteTheirGroups)
{
    // Each case draws one entity, and the groups listed are the ones compared; the rest of the
    // entity is not looked at.
    struct Pripad
    {
        const char* Nazev;
        std::function<void(TKresbaDXF&)> Kresli;
        QList<QPair<int, QByteArray>> Skupiny; // expected groups of the first entity
    };
    const Pripad Pripady[] = {
        {"line with margins 200 and 150",
         [](TKresbaDXF& k) {
             // Units are tenths of a millimetre and DXF's y grows upwards, so x is (0 + 200) / 10
             // = 20 and y is -(0 + 150) / 10 = -15. The far end gives 300 / 10 = 30 and -200 / 10
             // = -20.
             k.OkrajX = 200;
             k.OkrajY = 150;
             k.CaraP(0, 0, 100, 50);
         },
         {{0, "LINE"}, {10, "20"}, {20, "-15"}, {30, "0.0"}, {11, "30"}, {21, "-20"}, {31, "0.0"}}},
        {"text of height 25",
         [](TKresbaDXF& k) {
             // The font height includes a tenth on top of the characters, so 25 / 1.1 / 10 gives
             // about 2.27 mm in group 40. With no width set, the width factor in group 41 is 0.75.
             k.NastavFontVyska(25);
             k.TextPisP(10, 20, QStringLiteral("A"));
         },
         {{0, "TEXT"},
          {10, "1"},
          {20, "-2"},
          {40, CisloDXF(25 / 1.1 / 10)},
          {41, "0.75"},
          {50, "0.0"},
          {7, "STANDARD"}}},
        {"width factor from the width",
         [](TKresbaDXF& k) {
             // Height 22 makes characters of 2 mm, and width 30 is 3 mm, so the factor is 3 / 2 =
             // 1.5.
             k.NastavFontVyska(22);
             k.NastavFontSirka(30);
             k.TextPis(0, 0, QStringLiteral("A"));
         },
         {{41, CisloDXF(30 / (22 / 1.1 / 10) / 10)}}},
        {"left, top", [](TKresbaDXF& k) { k.TextPis(0, 0, QStringLiteral("A")); }, {{72, "0"}, {73, "3"}}},
        {"right, bottom",
         [](TKresbaDXF& k) {
             // Group 72 holds the horizontal alignment, 0 left, 1 centre and 2 right. Group 73
             // holds the vertical one, 0 base line, 1 bottom and 3 top.
             k.NastavFontZarovn(TKresba::ZarVpravo, TKresba::ZarDole);
             k.TextPis(0, 0, QStringLiteral("A"));
         },
         {{72, "2"}, {73, "1"}}},
        {"centre, base line",
         [](TKresbaDXF& k) {
             k.NastavFontZarovn(TKresba::ZarStred, TKresba::ZarUcara);
             k.TextPis(0, 0, QStringLiteral("A"));
         },
         {{72, "1"}, {73, "0"}}},
        {"other values keep the previous ones",
         [](TKresbaDXF& k) {
             // A setting other than the default comes first; otherwise ignoring 5 and 7 could not
             // be told from falling back to left and top.
             k.NastavFontZarovn(TKresba::ZarVpravo, TKresba::ZarDole);
             k.NastavFontZarovn(5, 7);
             k.TextPis(0, 0, QStringLiteral("A"));
         },
         {{72, "2"}, {73, "1"}}},
        {"the alignment point is the insertion point",
         [](TKresbaDXF& k) { k.TextPis(123, 456, QStringLiteral("A")); },
         {{10, "12.3"}, {20, "-45.6"}, {11, "12.3"}, {21, "-45.6"}}},
        {"rotation",
         [](TKresbaDXF& k) {
             k.NastavFontStoceni(90);
             k.TextPis(0, 0, QStringLiteral("A"));
         },
         {{50, "90"}}},
        {"layers of the kinds",
         [](TKresbaDXF& k) {
             k.NastavTypKresby(TTypKresby::Tluste);
             k.Cara(0, 0, 1, 1);
         },
         {{8, "2"}, {62, "5"}}},
        {"no kind: layer 5 with the colour kept",
         [](TKresbaDXF& k) {
             // NovParc sets colour 1 first. Nic then changes the layer to 5 and leaves the colour
             // alone, so the result depends on the kind set before it.
             k.NastavTypKresby(TTypKresby::NovParc);
             k.NastavTypKresby(TTypKresby::Nic);
             k.Cara(0, 0, 1, 1);
         },
         {{8, "5"}, {62, "1"}}},
        {"dashed",
         [](TKresbaDXF& k) {
             k.NastavTypCary(TTypCar::Carky, 0.5);
             k.Cara(0, 0, 1, 1);
         },
         {{6, "DASHED"}}},
        {"dotted",
         [](TKresbaDXF& k) {
             k.NastavTypCary(TTypCar::Tecky, 0.5);
             k.Cara(0, 0, 1, 1);
         },
         {{6, "DOT"}}},
        {"solid",
         [](TKresbaDXF& k) {
             // Dots are set first so that the test sees a real change back to a solid line and not
             // the initial state.
             k.NastavTypCary(TTypCar::Tecky, 0.5);
             k.NastavTypCary(TTypCar::Plna, 0.5);
             k.Cara(0, 0, 1, 1);
         },
         {{6, "CONTINUOUS"}}},
    };
    for (const Pripad& p : Pripady) {
        SCOPED_TRACE(p.Nazev);
        const auto e = Nakresli(p.Kresli);
        ASSERT_EQ(e.size(), 1);
        for (const auto& [Kod, Ocekavana] : p.Skupiny)
            EXPECT_EQ(Hodnota(e[0], Kod), Ocekavana) << "group " << Kod;
    }
    // The expected heights above are made by CisloDXF itself, so this line ties them to a known
    // number.
    EXPECT_TRUE(CisloDXF(25 / 1.1 / 10).startsWith("2.27"));
}

// Compares the complete list of codes, so an added, missing or moved group fails. A line carries
// its line type in group 6, a text does not. In a text the alignment codes 72 and 73 come before
// the point 11, 21 they apply to.
TEST_F(KresbaDXF, EntitiesCarryTheirGroupsInTheirOrder)
{
    const auto e = Nakresli([](TKresbaDXF& k) {
        k.Cara(0, 0, 10, 10);
        k.TextPis(0, 0, QStringLiteral("A"));
    });
    ASSERT_EQ(e.size(), 2);
    const auto Kody = [](const QList<TSkupina>& s) {
        QList<int> k;
        for (const TSkupina& g : s)
            k.append(g.Kod);
        return k;
    };
    EXPECT_EQ(Kody(e[0]), QList<int>({0, 6, 8, 62, 10, 20, 30, 11, 21, 31}));
    EXPECT_EQ(Kody(e[1]), QList<int>({0, 8, 62, 10, 20, 30, 40, 1, 50, 7, 41, 72, 73, 11, 21}));
}

TEST_F(KresbaDXF, NumbersAreTheShortestTextThatReadsBack)
{
    struct Pripad
    {
        double Cislo;
        const char* Text;
    };
    // Negative zero is to be written without its sign. Adding 0.0 to the expected value below
    // turns -0.0 into 0.0 in the same way.
    for (const Pripad& p : {Pripad{20, "20"}, Pripad{-1.5, "-1.5"}, Pripad{-0.0, "0"}, Pripad{0.1, "0.1"},
                            Pripad{1e-7, "1e-07"}, Pripad{123456.7, "123456.7"}}) {
        EXPECT_EQ(CisloDXF(p.Cislo), QByteArray(p.Text)) << p.Cislo;
        EXPECT_EQ(std::stod(CisloDXF(p.Cislo).toStdString()), p.Cislo + 0.0);
    }
    // A third has no finite decimal form, so it shows that enough digits are written to get
    // exactly the same double back.
    const double Tretina = 1.0 / 3;
    EXPECT_EQ(std::stod(CisloDXF(Tretina).toStdString()), Tretina);
    // No locale takes part.
    EXPECT_FALSE(CisloDXF(2.5).contains(','));
}

TEST_F(KresbaDXF, TextsAreWindows1250OnOneLine)
{
    const auto e = Nakresli([](TKresbaDXF& k) {
        k.TextPis(0, 0, QStringLiteral("Číslo záznamu ŘŽ"));
        // A DXF value takes one line, so a break inside a text would be read as the next group
        // code. CR, LF and tab each become a space, which is why two spaces are expected between
        // the rows.
        k.TextPis(0, 0, QStringLiteral("řádek 1\r\nřádek\t2"));
        // The quotation marks exist in the code page as 84 and 93 hexadecimal. The Greek letter
        // does not and becomes a question mark.
        k.TextPis(0, 0, QStringLiteral("„cena“ α"));
        k.TextPis(0, 0, QString());
    });
    // An empty text writes nothing.
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(Hodnota(e[0], 1), platform::toAnsi(u"Číslo záznamu ŘŽ"));
    EXPECT_EQ(Hodnota(e[0], 1).at(0), char(0xC8));
    EXPECT_EQ(Hodnota(e[1], 1), platform::toAnsi(u"řádek 1  řádek 2"));
    // The literal is split after \x84 because c and e are hexadecimal digits and would otherwise
    // be taken into the escape.
    EXPECT_EQ(Hodnota(e[2], 1), QByteArray("\x84"
                                           "cena"
                                           "\x93 ?"));
    EXPECT_EQ(dxftest::Skupiny(Obsah).last().Hodnota, QByteArray("EOF"));
}

TEST_F(KresbaDXF, TheFileIsTheHeaderTheLayersTheEntitiesAndItsEnd)
{
    TVrstvyDXF Vrstvy;
    // A name with an accented letter shows that layer names go through the same code page as the
    // texts. Its colour 3 does not appear in the layer table, where every layer is written with
    // colour 7.
    Vrstvy.Form = {QStringLiteral("RÁMEC"), 3};
    const QString Soubor = Slozka.filePath(QStringLiteral("v.dxf"));
    TKresbaDXF k(Vrstvy);
    ASSERT_EQ(k.Zacni(Soubor, Hlavicka()), QString());
    // Nothing is in place of the target before the end.
    EXPECT_FALSE(QFile::exists(Soubor));
    ASSERT_EQ(k.Dokonci(), QString());
    const QByteArray Obsah = testsupport::readAll(Soubor);
    const QByteArray Zahlavi = testsupport::readAll(Hlavicka());
    ASSERT_FALSE(Zahlavi.isEmpty());
    EXPECT_TRUE(Obsah.startsWith(Zahlavi));
    EXPECT_TRUE(Zahlavi.contains("$DWGCODEPAGE\r\n  3\r\nANSI_1250\r\n"));
    EXPECT_TRUE(Zahlavi.contains("AC1009"));
    // The header ends inside an open section, so the part written here starts with the layer table
    // and its first ENDSEC closes that section. Nothing was drawn, which leaves the entities
    // section empty.
    const QByteArray Dale = Obsah.mid(Zahlavi.size());
    const QByteArray Vrstva = "  0\r\nLAYER\r\n  2\r\n%1\r\n 70\r\n0\r\n 62\r\n7\r\n  6\r\nCONTINUOUS\r\n";
    EXPECT_EQ(Dale, "  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n4\r\n" +
                        QByteArray(Vrstva).replace("%1", platform::toAnsi(u"RÁMEC")) +
                        QByteArray(Vrstva).replace("%1", "2") + QByteArray(Vrstva).replace("%1", "3") +
                        QByteArray(Vrstva).replace("%1", "4") +
                        "  0\r\nENDTAB\r\n  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
                        "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    // Every line ends with CR LF.
    EXPECT_EQ(Obsah.count('\n'), Obsah.count("\r\n"));
}

// The old file at the target has to survive a failed start. The message begins with the target and
// also names the header that could not be found.
TEST_F(KresbaDXF, AMissingHeaderIsToldAndNothingIsWritten)
{
    const QString Soubor = Slozka.filePath(QStringLiteral("stary.dxf"));
    ASSERT_TRUE(testsupport::writeAll(Soubor, "stary"));
    const QString Chybi = Slozka.filePath(QStringLiteral("neni/dxf.rsc"));
    TKresbaDXF k{TVrstvyDXF{}};
    const QString Chyba = k.Zacni(Soubor, Chybi);
    EXPECT_TRUE(Chyba.startsWith(QStringLiteral("Soubor ") + Soubor + QStringLiteral(" nelze vytvořit!\n")));
    EXPECT_TRUE(Chyba.contains(Chybi)) << Chyba.toStdString();
    // After a failed Zacni, drawing and Dokonci do nothing and Dokonci returns an empty string.
    // The caller therefore has to take the error from Zacni.
    k.Cara(0, 0, 1, 1);
    EXPECT_EQ(k.Dokonci(), QString());
    EXPECT_EQ(testsupport::readAll(Soubor), QByteArray("stary"));
    // Listing the folder also proves that no temporary file is left beside the old one.
    EXPECT_EQ(QDir(Slozka.path()).entryList(QDir::Files), QStringList({QStringLiteral("stary.dxf")}));
}

TEST_F(KresbaDXF, AFileThatCannotBeStartedIsTold)
{
    TKresbaDXF k{TVrstvyDXF{}};
    // The header is present here and the target's folder is not, so the failure comes from the
    // output side.
    const QString Soubor = Slozka.filePath(QStringLiteral("neni/v.dxf"));
    EXPECT_TRUE(k.Zacni(Soubor, Hlavicka()).startsWith(QStringLiteral("Soubor ") + Soubor));
}

TEST_F(KresbaDXF, AnExportNotFinishedKeepsTheOldFile)
{
    const QString Soubor = Slozka.filePath(QStringLiteral("stary.dxf"));
    ASSERT_TRUE(testsupport::writeAll(Soubor, "stary"));
    {
        // The inner scope destroys the surface without Dokonci, as when an export is abandoned.
        // The line already drawn must be dropped and the old file kept.
        TKresbaDXF k{TVrstvyDXF{}};
        ASSERT_EQ(k.Zacni(Soubor, Hlavicka()), QString());
        k.Cara(0, 0, 1, 1);
    }
    EXPECT_EQ(testsupport::readAll(Soubor), QByteArray("stary"));
    EXPECT_EQ(QDir(Slozka.path()).entryList(QDir::Files), QStringList({QStringLiteral("stary.dxf")}));
}

TEST_F(KresbaDXF, EachPageGoesIntoAFileOfItsOwn)
{
    struct Pripad
    {
        int Stran;
        QStringList Soubory;
    };
    // A single page keeps the given name; with two pages each gets its number, counted from 1.
    for (const Pripad& p : {Pripad{1, {"Vyk.dxf"}}, Pripad{2, {"Vyk1.dxf", "Vyk2.dxf"}}}) {
        // A new folder for each case keeps the files of the previous one out of the listing.
        QTemporaryDir d;
        TStrany Grafika(p.Stran);
        ASSERT_EQ(
            ExportujDXF(Grafika, 1, p.Stran, d.filePath(QStringLiteral("Vyk.dxf")), TVrstvyDXF{}, Hlavicka()),
            QString());
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), p.Soubory);
        for (int s = 1; s <= p.Stran; ++s) {
            const auto e = dxftest::Entity(testsupport::readAll(d.filePath(p.Soubory[s - 1])));
            ASSERT_EQ(e.size(), 1);
            EXPECT_EQ(Hodnota(e[0], 1), QStringLiteral("strana %1").arg(s).toLatin1());
            // The printable's margin.
            EXPECT_EQ(Hodnota(e[0], 10), QByteArray("10"));
        }
    }
    // The page number goes before the extension. The dot in the folder b.c does not count as one,
    // and of several dots in the name the last decides, so Vyp.x.dxf becomes Vyp.x3.dxf.
    EXPECT_EQ(JmenoStranyDXF(QStringLiteral("/a/b.c/Vyp"), 3, 4), QStringLiteral("/a/b.c/Vyp3"));
    EXPECT_EQ(JmenoStranyDXF(QStringLiteral("/a/Vyp.x.dxf"), 3, 4), QStringLiteral("/a/Vyp.x3.dxf"));
}

TEST_F(KresbaDXF, TheHeaderComesFromTheProgramFolder)
{
    const QString Predtim = CestaProgramu;
    // The file name is appended directly, so the path carries its own closing slash. The variable
    // is global and is put back at the end for the tests that follow.
    CestaProgramu = QStringLiteral("/nekde/program/");
    EXPECT_EQ(HlavickaDXF(), QStringLiteral("/nekde/program/dxf.rsc"));
    CestaProgramu = Predtim;
}

TEST_F(KresbaDXF, MeasuresAndUnitsArePaperUnits)
{
    TKresbaDXF k{TVrstvyDXF{}};
    // Margins move positions but not lengths: PX(5) is 5 + 30 = 35, while MX(77) stays 77. No file
    // is started, so measuring does not depend on Zacni.
    k.OkrajX = 30;
    k.OkrajY = 40;
    // Height 22 means characters of 22 / 1.1 = 20 units, the 2 mm from which both text measures
    // below are worked out.
    k.NastavFontVyska(22);
    EXPECT_EQ(k.PX(5), 35);
    EXPECT_EQ(k.PY(5), 45);
    EXPECT_EQ(k.MX(77), 77);
    EXPECT_EQ(k.MY(77), 77);
    EXPECT_EQ(k.TextVyska(QStringLiteral("x")), 28);    // 2 mm × 1.4 × 10
    EXPECT_EQ(k.TextSirka(QStringLiteral("abcd")), 60); // 2 mm × 0.75 × 10 × 4
}
