// The request for confirmation without a window: its ".zad" file byte for byte, the rules of
// reading it, the print title, the parameters' fallbacks and the two pages as drawn onto a
// recording surface.

#include "ZadostZaznam.h"
#include "ZaznamKresby.h"

#include "document/Sdilene.h"
#include "platform/SettingsStore.h"
#include "results/SouborZadosti.h"
#include "results/ZadostStrana.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSvgRenderer>
#include <QTemporaryDir>

namespace {

// Reads without the Text flag, so CR LF and the code page bytes arrive unchanged. A file that will
// not open gives an empty array, which then fails the caller's comparison.
QByteArray Obsah(const QString& Cesta)
{
    QFile f(Cesta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so a test may write the same path again with shorter content. A failed
// ASSERT_TRUE leaves only this helper, not the calling test. The file closes on return, before a
// store opens it.
void Zapis(const QString& Cesta, const QByteArray& Data)
{
    QFile f(Cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Data);
}

// Remembers the rectangles of the form's pictures as well.
class TZaznamZadosti : public TZaznamKresby
{
public:
    // The corners are kept as they come, in paper units without the margins. The renderer's
    // address is remembered, not owned, and can be compared only while the pictures stay loaded.
    void ObrazekSVG(int X1, int Y1, int X2, int Y2, QSvgRenderer& Obraz) override
    {
        ObrazkySVG.append({QRect(QPoint(X1, Y1), QPoint(X2, Y2)), &Obraz});
        TKresba::ObrazekSVG(X1, Y1, X2, Y2, Obraz);
    }
    struct TObraz
    {
        QRect Misto;
        const QSvgRenderer* Obraz;
    };
    QList<TObraz> ObrazkySVG;
};

} // namespace

// Writing and reading are checked apart: the bytes against a file typed by hand, then the fields
// through a second store on the same path. A mistake made alike by writer and reader would survive
// a plain round trip, but not the byte comparison.
TEST(SouborZadosti, IsWrittenByteForByteAndReadBack)
{
    QTemporaryDir Slozka;
    const QString Cesta = Slozka.filePath(QStringLiteral("zadost.zad"));
    {
        platform::IniFileStore Store(Cesta);
        UlozZadost(Store, VzorZadosti());
        Store.flush();
    }
    EXPECT_EQ(Obsah(Cesta), VzorSouboruZadosti());

    const platform::IniFileStore Store(Cesta);
    TZadost Z;
    EXPECT_EQ(CtiZadost(Store, Z), 3);
    EXPECT_EQ(Z, VzorZadosti());
}

// Reading goes over a request already filled, so absent keys show as sample values left in place.
// The memo is replaced as a whole: with MemoJinePoc=1 the sample's second line disappears. Without
// the key Verze the result is 0.
TEST(SouborZadosti, MissingKeysKeepWhatTheRequestHeld)
{
    QTemporaryDir Slozka;
    const QString Cesta = Slozka.filePath(QStringLiteral("stara.zad"));
    Zapis(Cesta, "[Zadost15]\r\nCisloGP=7-1/2023\r\nMemoJinePoc=1\r\nMemoJine0=jen toto\r\n");
    const platform::IniFileStore Store(Cesta);
    TZadost Z = VzorZadosti();
    EXPECT_EQ(CtiZadost(Store, Z), 0);
    TZadost Ocekavana = VzorZadosti();
    Ocekavana.CisloGP = QStringLiteral("7-1/2023");
    Ocekavana.MemoJine = {QStringLiteral("jen toto")};
    EXPECT_EQ(Z, Ocekavana);
}

// Both keys hold the state of "č.p.": the second one read decides; a missing key keeps the state.
TEST(SouborZadosti, TheHouseNumberPairReadsAsTheSecondKeySays)
{
    // Puvodne is the state before reading. In the first five rows it is the opposite of CP, so a
    // reader that ignored the keys would fail. Row three, 1 then 0: OverCP sets true, OverCE then
    // sets false, and false stays.
    struct Pripad
    {
        const char* Klice;
        bool Puvodne;
        bool CP;
    };
    const Pripad Pripady[] = {
        {"OverCP=1\r\nOverCE=1\r\n", false, true},
        {"OverCP=0\r\nOverCE=0\r\n", true, false},
        {"OverCP=1\r\nOverCE=0\r\n", true, false},
        {"OverCP=0\r\nOverCE=1\r\n", false, true},
        {"OverCP=0\r\n", true, false},
        {"", true, true},
        {"", false, false},
    };
    QTemporaryDir Slozka;
    for (const Pripad& p : Pripady) {
        const QString Cesta = Slozka.filePath(QStringLiteral("par.zad"));
        Zapis(Cesta, QByteArray("[Zadost15]\r\n") + p.Klice);
        TZadost Z;
        Z.OverCP = p.Puvodne;
        CtiZadost(platform::IniFileStore(Cesta), Z);
        EXPECT_EQ(Z.OverCP, p.CP) << p.Klice << p.Puvodne;
    }
    // The pair 0/0 is written back as it was read.
    const QString Cesta = Slozka.filePath(QStringLiteral("nula.zad"));
    Zapis(Cesta, "[Zadost15]\r\nOverCP=0\r\nOverCE=0\r\n");
    TZadost Z;
    CtiZadost(platform::IniFileStore(Cesta), Z);
    {
        platform::IniFileStore Store(Cesta);
        UlozZadost(Store, Z);
    }
    const platform::IniFileStore Store(Cesta);
    EXPECT_EQ(Store.readString(SouborZadosti::Sekce, QStringLiteral("OverCP")), QStringLiteral("0"));
    EXPECT_EQ(Store.readString(SouborZadosti::Sekce, QStringLiteral("OverCE")), QStringLiteral("0"));
}

// The number is the part of CisloGP before the dash, filled with zeros to five places: 123 becomes
// 00123. Without a dash it counts as empty and gives 00000. Seven digits stay whole, as padding
// does not cut.
TEST(SouborZadosti, TheTitleIsTheAreaAndThePaddedRecordNumber)
{
    const std::pair<const char*, const char*> Pripady[] = {
        {"123-45/2024", "610372_Zadost_00123"},
        {"45-2/2024", "610372_Zadost_00045"},
        {"bez pomlcky", "610372_Zadost_00000"},
        {"1234567-1/2024", "610372_Zadost_1234567"},
    };
    for (const auto& [Plan, Titul] : Pripady) {
        TZadost Z;
        Z.CisloKU = QStringLiteral("610372");
        Z.CisloGP = QString::fromUtf8(Plan);
        EXPECT_EQ(TitulZadosti(Z), QString::fromUtf8(Titul)) << Plan;
    }
}

// A value that is not a number gives the fallbacks of all four (margins, lines, letters).
TEST(StranaZadosti, ParametersThatAreNoNumbersFallBack)
{
    // The expected margins are in units of 254 per inch, ten to a millimetre: 10 gives 100 and
    // 12.34 gives 123. VysPis is scaled alike, 2.5 to 25, while Sirka stays as typed.
    struct Pripad
    {
        const char* Pole;
        const char* Hodnota;
        int Strana;
        int OkrajX, OkrajY;
        double Sirka;
        int VysPis;
    };
    // One bad value discards the good ones too: with "12,5" on the left the upper margin also goes
    // from 80 to 71. Of the margins only those of the page asked for count, so OkrajHorni2 = "x"
    // spoils page 2 and leaves page 1 at 100 and 80. "1e300" has the form of a number but is too
    // large to use, so it falls back like text.
    const Pripad Pripady[] = {
        {"", "", 1, 100, 80, 0.3, 30},
        {"", "", 2, 110, 160, 0.3, 30},
        {"VelPisma", "2.5", 1, 100, 80, 0.3, 25},
        {"SirNorm", "0.25", 2, 110, 160, 0.25, 30},
        {"OkrajLevy1", "12.34", 1, 123, 80, 0.3, 30},
        {"OkrajLevy1", "12,5", 1, 94, 71, 0.3, 30},
        {"OkrajHorni2", "x", 2, 94, 71, 0.3, 30},
        {"OkrajHorni2", "x", 1, 100, 80, 0.3, 30},
        {"SirNorm", "", 1, 94, 71, 0.3, 30},
        {"VelPisma", "1e300", 2, 94, 71, 0.3, 30},
    };
    for (const Pripad& p : Pripady) {
        TParametryZadosti P;
        P.OkrajLevy1 = QStringLiteral("10");
        P.OkrajHorni1 = QStringLiteral("8");
        P.OkrajLevy2 = QStringLiteral("11");
        P.OkrajHorni2 = QStringLiteral("16");
        const QString Pole = QString::fromUtf8(p.Pole);
        const QString Hodnota = QString::fromUtf8(p.Hodnota);
        if (Pole == QLatin1String("VelPisma")) P.VelPisma = Hodnota;
        if (Pole == QLatin1String("SirNorm")) P.SirNorm = Hodnota;
        if (Pole == QLatin1String("OkrajLevy1")) P.OkrajLevy1 = Hodnota;
        if (Pole == QLatin1String("OkrajHorni2")) P.OkrajHorni2 = Hodnota;
        TZaznamKresby k;
        // Set to another value first, so that the 0.3 expected below proves that the call wrote
        // it.
        k.SirTlus = 1.0;
        const int VysPis = ZadostPreberParam(k, P, p.Strana);
        EXPECT_EQ(k.OkrajX, p.OkrajX) << p.Pole << '=' << p.Hodnota;
        EXPECT_EQ(k.OkrajY, p.OkrajY) << p.Pole << '=' << p.Hodnota;
        EXPECT_DOUBLE_EQ(k.SirNorm, p.Sirka) << p.Pole << '=' << p.Hodnota;
        EXPECT_DOUBLE_EQ(k.SirTlus, 0.3) << p.Pole << '=' << p.Hodnota;
        EXPECT_EQ(VysPis, p.VysPis) << p.Pole << '=' << p.Hodnota;
    }
}

// ZadostPreberParam has to come first: it puts the margins and line widths on the surface and
// returns the letter height that ZadostVykresli takes. With nullptr for the pictures only the data
// are drawn.
TEST(StranaZadosti, TheFrontPagePlacesDataCrossesAndStrikeOuts)
{
    TZaznamZadosti k;
    TParametryZadosti P;
    const int VysPis = ZadostPreberParam(k, P, 1);
    TZadost Z = VzorZadosti();
    ZadostVykresli(k, Z, P, 1, VysPis, nullptr);

    struct Misto
    {
        const char* Text;
        int X, Y;
        bool Tucne;
    };
    // Places are in paper units, before margins. The rows may stand in any order, since each is
    // looked up by its text, but no two texts may be equal. The count check below makes sure that
    // nothing else, such as CisloKU or a memo line, was written.
    const Misto Mista[] = {
        {"Jihomoravský kraj", 834, 490, false},
        {"Brno-město", 834, 550, false},
        {"123-45/2024", 614, 810, true},
        {"Veveří", 1539, 810, true},
        {"123/2024", 634, 870, false},
        {"Novák", 394, 1094, false},
        {"Jan", 964, 1094, false},
        {"Ing.", 1269, 1094, false},
        {"Ph.D.", 1419, 1094, false},
        {"1.2.1970", 1699, 1094, false},
        {"Údolní", 404, 1204, false},
        {"15", 874, 1204, false},
        {"7a", 1024, 1204, false},
        {"Stránice", 1504, 1204, false},
        {"Brno", 474, 1314, false},
        {"602 00", 1004, 1314, false},
        {"1234/95", 202, 1484, false},
        {"+420 777 123 456", 427, 1612, false},
        {"abc123d", 427, 2370, false},
        {"123456789/0100", 819, 1985, false},
        {"§ 8 zákona", 1514, 2143, false},
    };
    ASSERT_EQ(k.Texty.size(), std::size(Mista));
    for (const Misto& m : Mista) {
        // Najdi compares whole texts, so "Brno" does not also find "Brno-město".
        const QList<TZaznamTextu> t = k.Najdi(QString::fromUtf8(m.Text));
        ASSERT_EQ(t.size(), 1) << m.Text;
        // The recording surface has 254 units per inch: device units are paper units plus margins.
        EXPECT_EQ(t[0].X, m.X + 94) << m.Text;
        EXPECT_EQ(t[0].Y, m.Y + 71) << m.Text;
        EXPECT_EQ(t[0].Zarovnani, TKresba::ZarStred | TKresba::ZarDole) << m.Text;
        EXPECT_EQ(t[0].Tucne, m.Tucne) << m.Text;
        EXPECT_EQ(t[0].Pismo, QStringLiteral("Times New Roman")) << m.Text;
    }

    // PrilGP, PoplInkaso, PoplHotove and PrilOsvoboz crossed; "č.p." struck out (the house is "č.e.").
    QList<QRect> Cary;
    // QRect only holds four numbers here. It compares both points as given, without swapping them,
    // so the direction of a line counts.
    for (const TZaznamCary& c : k.Cary)
        Cary.append(QRect(QPoint(c.X1 - 94, c.Y1 - 71), QPoint(c.X2 - 94, c.Y2 - 71)));
    // A cross is two diagonals of a box 24 units wide, the rising one first: (120, 1805) to (144,
    // 1781), then (120, 1781) to (144, 1805). Four crosses and one strike-out make nine lines,
    // compared in the order of drawing.
    const QList<QRect> Ocekavane = {
        QRect(QPoint(120, 1805), QPoint(144, 1781)), QRect(QPoint(120, 1781), QPoint(144, 1805)),
        QRect(QPoint(126, 1976), QPoint(150, 1952)), QRect(QPoint(126, 1952), QPoint(150, 1976)),
        QRect(QPoint(826, 2036), QPoint(850, 2012)), QRect(QPoint(826, 2012), QPoint(850, 2036)),
        QRect(QPoint(126, 2136), QPoint(150, 2112)), QRect(QPoint(126, 2112), QPoint(150, 2136)),
        QRect(QPoint(797, 1124), QPoint(852, 1124)),
    };
    EXPECT_EQ(Cary, Ocekavane);

    // The other choices: nothing crossed but "PoplPrevodem", "č.e." struck out, nothing bold.
    Z.PrilGP = Z.PoplInkaso = Z.PoplHotove = Z.PrilOsvoboz = false;
    Z.PoplPrevodem = true;
    Z.OverCP = true;
    P.KUGPTluste = false;
    // Empties the records but not the margins and widths, so ZadostPreberParam need not run again.
    // Without this the nine old lines would be counted too.
    k.Vymaz();
    ZadostVykresli(k, Z, P, 1, VysPis, nullptr);
    ASSERT_EQ(k.Cary.size(), 3);
    EXPECT_EQ(QPoint(k.Cary[0].X1 - 94, k.Cary[0].Y1 - 71), QPoint(126, 2036));
    EXPECT_EQ(
        QRect(QPoint(k.Cary[2].X1 - 94, k.Cary[2].Y1 - 71), QPoint(k.Cary[2].X2 - 94, k.Cary[2].Y2 - 71)),
        QRect(QPoint(865, 1124), QPoint(922, 1124)));
    for (const TZaznamTextu& t : k.Texty)
        EXPECT_FALSE(t.Tucne) << t.Text.toStdString();
}

// VelPisma 4 gives letters 40 units high, so the lines lie 1.5 * 40 = 60 apart, at 1500 and 1560.
// The back page has its own default margins, 96 and 155, which are added to the expected places.
TEST(StranaZadosti, TheBackPageHasTheMemoLinesOneAndAHalfLettersApart)
{
    TZaznamZadosti k;
    TParametryZadosti P;
    P.VelPisma = QStringLiteral("4");
    const int VysPis = ZadostPreberParam(k, P, 2);
    ZadostVykresli(k, VzorZadosti(), P, 2, VysPis, nullptr);
    ASSERT_EQ(k.Texty.size(), 2);
    EXPECT_EQ(k.Texty[0].Text, QStringLiteral("Žádám o urychlené vyřízení."));
    EXPECT_EQ(QPoint(k.Texty[0].X, k.Texty[0].Y), QPoint(100 + 96, 1500 + 155));
    EXPECT_EQ(QPoint(k.Texty[1].X, k.Texty[1].Y), QPoint(100 + 96, 1560 + 155));
    EXPECT_EQ(k.Texty[1].Zarovnani, TKresba::ZarVlevo | TKresba::ZarDole);
    EXPECT_TRUE(k.Cary.isEmpty());
}

// Each page gets its picture of the form stretched into its A4 box; without "Vykreslovat
// formulář" only the data are drawn.
TEST(StranaZadosti, EachPageDrawsItsPictureOfTheForm)
{
    // A global that has to be set before Nacti looks for the picture files. The end of the test
    // empties it again for the tests that run later.
    CestaProgramu = QStringLiteral(KVZ_PROGRAM_DIR "/");
    TObrazyZadosti Obrazy;
    Obrazy.Nacti();
    for (TObrazyZadosti::TObraz o :
         {TObrazyZadosti::Predni, TObrazyZadosti::PredniCB, TObrazyZadosti::Zadni}) {
        ASSERT_NE(Obrazy.Obraz(o), nullptr) << TObrazyZadosti::Soubor(o).toStdString();
        EXPECT_EQ(Obrazy.Obraz(o)->viewBox(), QRect(0, 0, 2100, 2970));
    }
    struct Pripad
    {
        int Strana;
        bool VykrForm, CBForm;
        std::optional<TObrazyZadosti::TObraz> Obraz;
        QRect Misto;
    };
    // The margins are taken off in advance. Adding 94 and 71 puts the corners at (0, 0) and (2100,
    // 2970), which is A4 in tenths of a millimetre; 96 and 155 do the same for the back.
    const QRect Predni(QPoint(-94, -71), QPoint(2006, 2899));
    const QRect Zadni(QPoint(-96, -155), QPoint(2004, 2815));
    // CBForm chooses between pictures on page 1 alone; the back has one picture for both values.
    // With VykrForm off it has no effect.
    const Pripad Pripady[] = {
        {1, true, false, TObrazyZadosti::Predni, Predni},
        {1, true, true, TObrazyZadosti::PredniCB, Predni},
        {2, true, false, TObrazyZadosti::Zadni, Zadni},
        {2, true, true, TObrazyZadosti::Zadni, Zadni},
        {1, false, false, std::nullopt, {}},
        {2, false, true, std::nullopt, {}},
    };
    for (const Pripad& p : Pripady) {
        TParametryZadosti P;
        P.VykrForm = p.VykrForm;
        P.CBForm = p.CBForm;
        TZaznamZadosti k;
        const int VysPis = ZadostPreberParam(k, P, p.Strana);
        ZadostVykresli(k, VzorZadosti(), P, p.Strana, VysPis, &Obrazy);
        EXPECT_FALSE(k.Texty.isEmpty());
        if (!p.Obraz) {
            EXPECT_TRUE(k.ObrazkySVG.isEmpty()) << p.Strana;
            continue;
        }
        ASSERT_EQ(k.ObrazkySVG.size(), 1) << p.Strana << p.CBForm;
        EXPECT_EQ(k.ObrazkySVG[0].Misto, p.Misto);
        // The address tells which picture was drawn, as Predni and PredniCB share one box. It must
        // be compared before Uvolni, after which Obraz returns nullptr.
        EXPECT_EQ(k.ObrazkySVG[0].Obraz, Obrazy.Obraz(*p.Obraz));
    }
    Obrazy.Uvolni();
    EXPECT_EQ(Obrazy.Obraz(TObrazyZadosti::Predni), nullptr);
    CestaProgramu.clear();
}
