// Metafile pages of a printable and their hand-over to the print program, checked against a
// fake print program listening where the real one would.

#include "NahledTestPomucky.h"
#include "TestSupport.h"
#include "app/QtTisk.h"

#include "document/NastaveniProgramu.h"
#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/Peer.h"
#include "platform/PrivateFolder.h"
#include "results/MetafilovyVystup.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

// Starts the fake print program in place of the real one and remembers what it was asked.
class TSpoustecZarnPrint : public platform::RecordingLauncher
{
public:
    // Records the call through the base class, then brings up the fake, which is already listening
    // when this returns, so a connection tried right after the start finds it. A later call keeps
    // the same fake and what it has received. The result is false only if the fake cannot listen.
    bool startProgram(const QString& Program, const QStringList& Argumenty, const QString& Slozka) override
    {
        RecordingLauncher::startProgram(Program, Argumenty, Slozka);
        if (!ZarnPrint) {
            ZarnPrint = std::make_unique<TFalesnyZarnPrint>();
            if (!ZarnPrint->Posloucha()) return false;
        }
        return true;
    }
    std::unique_ptr<TFalesnyZarnPrint> ZarnPrint;
};

// Builds the exact bytes expected of an ADDEMF macro: the quote follows the word without a space,
// the file name is in the file system's encoding and the title in Latin-1. Pozice is taken as it
// is, so each test states its numbers openly.
QByteArray Addemf(const QString& Soubor, const QByteArray& Pozice, const QString& Titulek)
{
    return "ADDEMF\"" + QFile::encodeName(Soubor) + "\" " + Pozice + " \"" + Titulek.toLatin1() + '"';
}

// The file that carries the table part of a page.
QString Kvz()
{
    return platform::privateFile(QStringLiteral("kvz.emf"));
}

// The file that carries the descriptive field when a page is sent in two parts.
QString Kvz1()
{
    return platform::privateFile(QStringLiteral("kvz1.emf"));
}

// Converts 0.1 mm to whole dots at 600 dpi, with 254 tenths to the inch: 1710 gives 4039 (from
// 4039.37) and 2360 gives 5575 (from 5574.80).
int Body(int Desetiny)
{
    return int(std::lround(Desetiny * 600.0 / 254.0));
}

// The program's settings and the source of page splitting are global, so they are reset both
// before and after each test; a split left set would add macros to the pages of another test.
class VystupDoZarnPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InicializujSdilene();
        NastaveniProgramu() = TNastaveniProgramu{};
        NastavZdrojDeleniStrany({});
        // Some tests check which files exist afterwards, so both must be gone before the test
        // starts.
        QFile::remove(Kvz());
        QFile::remove(Kvz1());
    }
    void TearDown() override
    {
        NastavZdrojDeleniStrany({});
        NastaveniProgramu() = TNastaveniProgramu{};
        InicializujSdilene();
    }

    TTestGrafika Grafika;
};

} // namespace

TEST_F(VystupDoZarnPrint, AllPagesOfATableSendOnePageEachInOrder)
{
    TFalesnyZarnPrint ZarnPrint;
    ASSERT_TRUE(ZarnPrint.Posloucha());
    platform::ScriptedResponder Odpovedi;
    // Starting on the middle page shows that sending begins at page 1 whatever is current.
    Grafika.Akt = 2;

    ASSERT_TRUE(VseDoZarnPrint(Grafika));

    // Every page goes through the same kvz.emf; only the title tells the pages apart.
    const QList<QByteArray> Ocekavane = {
        Addemf(Kvz(), "19.5 14.5", QStringLiteral("Kvz Tabulka1")), "ACTIVATE",
        Addemf(Kvz(), "19.5 14.5", QStringLiteral("Kvz Tabulka2")), "ACTIVATE",
        Addemf(Kvz(), "19.5 14.5", QStringLiteral("Kvz Tabulka3")), "ACTIVATE",
    };
    EXPECT_EQ(ZarnPrint.Prijate(Ocekavane.size()), Ocekavane);
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
    // The page current before is current again.
    EXPECT_EQ(Grafika.Akt, 2);
}

TEST_F(VystupDoZarnPrint, PageNumbersThePrintableDoesNotTakeAreNotSentAgain)
{
    // Pages 2 and 3 only, as a table that starts on its second sheet.
    class TOdDruhe : public TTestGrafika
    {
    public:
        void NastavStranu(int Cislo) override
        {
            // A request for page 1 is ignored and the current page stays as it was.
            if (Cislo >= 2) TTestGrafika::NastavStranu(Cislo);
        }
    } OdDruhe;
    // With page 3 current, the ignored request for page 1 leaves page 3 selected. Sending without
    // asking which page is really current would hand over page 3 first and then once more at its
    // turn.
    OdDruhe.Akt = 3;
    TFalesnyZarnPrint ZarnPrint;
    ASSERT_TRUE(ZarnPrint.Posloucha());

    ASSERT_TRUE(VseDoZarnPrint(OdDruhe));

    const QList<QByteArray> Ocekavane = {
        Addemf(Kvz(), "19.5 14.5", QStringLiteral("Kvz Tabulka2")),
        "ACTIVATE",
        Addemf(Kvz(), "19.5 14.5", QStringLiteral("Kvz Tabulka3")),
        "ACTIVATE",
    };
    EXPECT_EQ(ZarnPrint.Prijate(Ocekavane.size()), Ocekavane);
    EXPECT_EQ(OdDruhe.Akt, 3);
}

TEST_F(VystupDoZarnPrint, TheStatementsLastPageSendsItsFieldAsASecondPartOfThatPage)
{
    TFalesnyZarnPrint ZarnPrint;
    ASSERT_TRUE(ZarnPrint.Posloucha());
    // Two lines of text above the field, 3.2 mm apart.
    NastavZdrojDeleniStrany([](const TGrafika& G) -> std::optional<TDeleniStrany> {
        // Pages before the last get no split and are sent whole.
        if (G.VratAktStranu() != G.VratPocetStran()) return std::nullopt;
        // The two lines have a pitch of 20 * 1.6 = 32, so the field starts at 2100 - 2 * 32 =
        // 2036, which gives (2036 - 5) / 10 = 203.1 in the macro below.
        return TDeleniStrany{2, RoztecRadkuPP(20)};
    });
    Grafika.Nazev = QStringLiteral("Vykaz");

    ASSERT_TRUE(VseDoZarnPrint(Grafika));

    // y of the field: 15 mm + 195 mm less the two lines, less the inner margin.
    const QList<QByteArray> Ocekavane = {
        Addemf(Kvz(), "19.5 14.5", QStringLiteral("Kvz Vykaz1")),
        "ACTIVATE",
        Addemf(Kvz(), "19.5 14.5", QStringLiteral("Kvz Vykaz2")),
        "ACTIVATE",
        Addemf(Kvz(), "19.5 14.5", QStringLiteral("Kvz Vykaz3")),
        "ACTIVATE",
        "PREVPAGE",
        Addemf(Kvz1(), "19.5 203.1", QStringLiteral("Kvz Vykazx3")),
        "GOTONEWPAGE",
        "ACTIVATE",
    };
    EXPECT_EQ(ZarnPrint.Prijate(Ocekavane.size()), Ocekavane);
}

TEST_F(VystupDoZarnPrint, AnEmptyTablePartOfTheStatementIsNotHandedOverButItsFieldIs)
{
    TFalesnyZarnPrint ZarnPrint;
    ASSERT_TRUE(ZarnPrint.Posloucha());
    NastavZdrojDeleniStrany([](const TGrafika&) {
        // No lines above the field, so it starts at 2100 and its position is (2100 - 5) / 10 =
        // 209.5.
        return std::optional<TDeleniStrany>(TDeleniStrany{0, 32});
    });

    // A table part of a title only still has something drawn; one of nothing does not.
    class TJenPole : public TTestGrafika
    {
    public:
        // Draws nothing when only the table is asked for, so the table's metafile comes out empty
        // and its ADDEMF must be left out, while the field still goes out between PREVPAGE and
        // GOTONEWPAGE.
        void Vykresli(QPainter* C, TKresba& K, bool KresliVykaz, bool KresliPP) override
        {
            if (KresliPP) TTestGrafika::Vykresli(C, K, false, true);
            Q_UNUSED(KresliVykaz);
        }
    } JenPole;
    JenPole.Stran = 1;

    ASSERT_TRUE(VseDoZarnPrint(JenPole));
    const QList<QByteArray> Ocekavane = {
        "PREVPAGE", Addemf(Kvz1(), "19.5 209.5", QStringLiteral("Kvz Tabulkax1")), "GOTONEWPAGE", "ACTIVATE"};
    EXPECT_EQ(ZarnPrint.Prijate(Ocekavane.size()), Ocekavane);
    // SetUp removed this file, so its absence means that the empty table part was not left on disk
    // either.
    EXPECT_FALSE(QFile::exists(Kvz()));
}

TEST_F(VystupDoZarnPrint, TheMetafilePageIsCutToWhatThePageHolds)
{
    TFalesnyZarnPrint ZarnPrint;
    ASSERT_TRUE(ZarnPrint.Posloucha());
    // With a single page, kvz.emf still holds that page when it is read below.
    Grafika.Stran = 1;
    ASSERT_TRUE(VseDoZarnPrint(Grafika));
    ZarnPrint.Prijate(2);

    QFile Soubor(Kvz());
    ASSERT_TRUE(Soubor.open(QIODevice::ReadOnly));
    TMetafil Metafil;
    ASSERT_TRUE(Metafil.load(&Soubor));
    // The ruled table is 170 mm wide and the field's text stands at 235 mm, plus 0.5 mm
    // around.
    EXPECT_EQ(Metafil.boundingRect(), QRect(0, 0, Body(1710), Body(2360)));
    // Written whole: no temporary file is left beside it.
    EXPECT_EQ(QDir(platform::privateFolder()).entryList({QStringLiteral("kvz*")}, QDir::Files),
              QStringList({QStringLiteral("kvz.emf")}));
}

TEST_F(VystupDoZarnPrint, APageThatDrawsNothingIsNotHandedOver)
{
    TFalesnyZarnPrint ZarnPrint;
    ASSERT_TRUE(ZarnPrint.Posloucha());
    // The printable still reports three pages, but each draws nothing. That counts as success, not
    // as an error.
    Grafika.Prazdna = true;
    EXPECT_TRUE(VseDoZarnPrint(Grafika));
    // Waiting for 0 macros skips the first wait and leaves only the short extra one, long enough
    // for an unwanted macro to show.
    EXPECT_TRUE(ZarnPrint.Prijate(0).isEmpty());
}

TEST_F(VystupDoZarnPrint, ThePrintProgramIsStartedByItsConfiguredPathOnlyOnce)
{
    QTemporaryDir Slozka;
    ASSERT_TRUE(Slozka.isValid());
    // Only the file's presence matters: the launcher below stands in for starting it, so its
    // content is not run.
    ASSERT_TRUE(testsupport::writeAll(Slozka.filePath(QStringLiteral("ZarnPrint")), "#!/bin/false\n"));
    NastaveniProgramu().CestaZarnPRINT = Slozka.path() + QLatin1Char('/');
    TSpoustecZarnPrint Spoustec;
    platform::ScriptedResponder Odpovedi;
    // Two pages show that the second uses the program started for the first: four macros arrive,
    // but there is one start.
    Grafika.Stran = 2;

    ASSERT_TRUE(VseDoZarnPrint(Grafika));

    ASSERT_EQ(Spoustec.started.size(), 1);
    EXPECT_EQ(Spoustec.started.first().program, Slozka.filePath(QStringLiteral("ZarnPrint")));
    EXPECT_TRUE(Spoustec.started.first().arguments.isEmpty());
    // Must be ASSERT, because the next line goes through the pointer.
    ASSERT_TRUE(Spoustec.ZarnPrint);
    EXPECT_EQ(Spoustec.ZarnPrint->Prijate(4).size(), 4);
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
}

// Each case gets one step further: no folder, a folder without the program, and a program whose
// start fails. Only the last reaches the launcher.
TEST_F(VystupDoZarnPrint, NoPrintProgramGivesTheLinkErrorOnceAndStops)
{
    struct TPripad
    {
        const char* Popis;
        bool Slozka;       // a folder is configured
        bool SpustitelnY;  // a file is in it
        const char* Duvod; // beginning of the second line
    };
    const TPripad Pripady[] = {
        {"no folder configured", false, false, "Složka programu ZarnPrint není"},
        {"no program in the folder", true, false, "Program ZarnPrint nebyl ve složce"},
        {"the program does not answer", true, true, nullptr},
    };
    for (const TPripad& P : Pripady) {
        SCOPED_TRACE(P.Popis);
        QTemporaryDir Slozka;
        if (P.Slozka)
            NastaveniProgramu().CestaZarnPRINT = Slozka.path() + QLatin1Char('/');
        else
            NastaveniProgramu().CestaZarnPRINT.clear();
        if (P.SpustitelnY) testsupport::writeAll(Slozka.filePath(QStringLiteral("ZarnPrint.exe")), "x");
        platform::RecordingLauncher Spoustec;
        // The launcher still records the attempt but reports failure, so nothing comes to listen.
        Spoustec.succeed = false;
        platform::ScriptedResponder Odpovedi;

        EXPECT_FALSE(VseDoZarnPrint(Grafika));

        // The printable has three pages, so a single message shows that sending stopped at the
        // first failure instead of reporting each page.
        ASSERT_EQ(Odpovedi.asked().size(), 1);
        const platform::Message& Hlaseni = Odpovedi.asked().first();
        EXPECT_EQ(Hlaseni.caption, QStringLiteral("Chyba"));
        const QStringList Radky = Hlaseni.text.split(QLatin1Char('\n'));
        EXPECT_EQ(Radky.first(), QStringLiteral("Nepodarilo se pripojit k DDE serveru."));
        if (P.Duvod) {
            EXPECT_TRUE(Radky.value(1).startsWith(QString::fromUtf8(P.Duvod))) << Hlaseni.text.toStdString();
        }
        EXPECT_EQ(Spoustec.started.size(), P.SpustitelnY ? 1 : 0);
        EXPECT_EQ(Grafika.Akt, 1);
    }
}

// Runs without the fixture, so it has to reset the settings itself at its end. The case of
// "zarnprint" expects no match and so relies on a file system that tells upper and lower case
// apart.
TEST(ProgramZarnPrint, IsFoundOnlyInTheConfiguredFolder)
{
    struct TPripad
    {
        const char* Popis;
        QStringList Soubory;
        const char* Ocekavany; // empty: none
    };
    const TPripad Pripady[] = {
        {"the Windows name first", {"ZarnPrint.exe", "ZarnPrint"}, "ZarnPrint.exe"},
        {"the native name without the other", {"ZarnPrint"}, "ZarnPrint"},
        {"nothing there", {"zarnprint"}, ""},
        {"a folder of that name is no program", {"ZarnPrint.exe/"}, ""},
    };
    for (const TPripad& P : Pripady) {
        SCOPED_TRACE(P.Popis);
        QTemporaryDir Slozka;
        // A name ending in a slash is made as a folder, with the slash cut off; the others become
        // small files.
        for (const QString& Soubor : P.Soubory)
            Soubor.endsWith(QLatin1Char('/')) ? QDir(Slozka.path()).mkdir(Soubor.chopped(1))
                                              : testsupport::writeAll(Slozka.filePath(Soubor), "x");
        NastaveniProgramu().CestaZarnPRINT = Slozka.path() + QLatin1Char('/');
        const QString Ocekavany = *P.Ocekavany ? Slozka.filePath(QLatin1String(P.Ocekavany)) : QString();
        EXPECT_EQ(TVystupEMF::ProgramZarnPrint(), Ocekavany);
    }
    // A relative folder would depend on the current folder.
    NastaveniProgramu().CestaZarnPRINT = QStringLiteral("ZarnPrint/");
    EXPECT_TRUE(TVystupEMF::ProgramZarnPrint().isEmpty());
    NastaveniProgramu() = TNastaveniProgramu{};
}

// Each coordinate is in 0.1 mm, less 5 and divided by ten, and a zero decimal is dropped: 105
// gives 10, 5 gives 0, and 0 gives -0,5, so a negative position is passed on rather than cut to
// zero.
TEST(MakroADDEMF, PositionsInMillimetresWithTheSystemsDecimalSeparator)
{
    struct TPripad
    {
        int x0, y0;
        char Oddelovac;
        const char* Pozice;
    };
    const TPripad Pripady[] = {
        {200, 150, '.', "19.5 14.5"}, {200, 150, ',', "19,5 14,5"}, {105, 55, ',', "10 5"},
        {2036, 5, '.', "203.1 0"},    {0, 0, ',', "-0,5 -0,5"},
    };
    for (const TPripad& P : Pripady) {
        // The separator is a shared global, which is why the shared values are initialised again
        // after the loop.
        PuvodniOddelovac = QLatin1Char(P.Oddelovac);
        EXPECT_EQ(
            TVystupEMF::MakroADDEMF(QStringLiteral("/p/kvz.emf"), P.x0, P.y0, QStringLiteral("Kvz Výkaz1")),
            QByteArray("ADDEMF\"/p/kvz.emf\" ") + P.Pozice + " \"Kvz V\xFDkaz1\"");
    }
    InicializujSdilene();
}

// The last three heights are chosen so that the product falls on a half: 0.3125 gives 0.5 and goes
// to 0, 0.9375 gives 1.5 and goes to 2, and 1.5625 gives 2.5 and goes to 2. Rounding halves up
// would give 1, 2 and 3, so the first and last of them tell the two rules apart.
TEST(RoztecRadkuPP, IsTheHeightTimesOnePointSixHalvesToEven)
{
    const std::pair<double, int> Pripady[] = {{20, 32},    {2.5, 4},    {25, 40},
                                              {0.3125, 0}, {0.9375, 2}, {1.5625, 2}};
    for (const auto& [Vyska, Roztec] : Pripady)
        EXPECT_EQ(RoztecRadkuPP(Vyska), Roztec) << Vyska;
}
