/*
 * Checks the helpers that keep lists, fonts, colours and window placement in a settings store, and
 * the one-time takeover of an older settings file. OtevriNastaveni picks the per-user store or a
 * file by name, and the helpers then work on whichever store they are handed. Many tests write
 * through one store, let it go out of scope so that it reaches the disk, and then read through a
 * second one or compare the raw bytes. The per-user store and PomocnyINI are shared by the
 * process, so the fixture empties the former before each test. The takeover tests add a fixed
 * order: clear the store, put the old file in place, record its path, script the answer, then run
 * the takeover.
 */
#include "document/Nastaveni.h"

#include "document/Sdilene.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"
#include "platform/SettingsStore.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QTemporaryDir>

using platform::MessageButton;

namespace {

// Has to match KlicNastaveni letter for letter: with any other spelling OtevriNastaveni would open
// a file of that name.
const QString Registr = QLatin1String(KlicNastaveni);

// Every test starts from an empty per-user store.
class NastaveniTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        VycistiRegistr();
    }

    static void VycistiRegistr()
    {
        platform::UserRegistry::instance().eraseKey({});
        // The flush brings the emptied store to disk at once. FailedCopyKeepsTheFile relies on the
        // store's file being there after SetUp, since it asserts that the file can be removed.
        platform::UserRegistry::instance().flush();
    }

    QTemporaryDir m_dir;
};

// The same helpers on both kinds of store: the per-user store and a settings file.
class NastaveniObaDruhy : public NastaveniTest, public ::testing::WithParamInterface<bool>
{
protected:
    // The parameter decides which name is passed to OtevriNastaveni: true gives the per-user
    // store, false a file in the test's own folder. The test bodies stay the same for both.
    QString JmenoUloziste() const
    {
        return GetParam() ? Registr : m_dir.filePath(QStringLiteral("nastaveni.kvn"));
    }
};

TEST_P(NastaveniObaDruhy, SectionsAndKeysIgnoreLetterCase)
{
    TPismo Pismo;
    Pismo.Font.setFamily(QStringLiteral("DejaVu Serif"));
    Pismo.Font.setItalic(true);
    Pismo.Font.setStrikeOut(true);
    Pismo.Barva = QColor(0x12, 0x34, 0x56);
    const QStringList Seznam{QStringLiteral("Novák"), QStringLiteral("Dvořák")};
    {
        // The inner block matters: the store is written out when it is destroyed, so the second
        // OtevriNastaveni below reads what was really stored.
        const auto Store = OtevriNastaveni(JmenoUloziste());
        UlozSeznam(*Store, QStringLiteral("SezOver"), QStringLiteral("Over"), Seznam);
        UlozFont(*Store, Pismo, QStringLiteral("Graf"), QStringLiteral("Nadpis"));
    }
    const auto Store = OtevriNastaveni(JmenoUloziste());
    // The old item must be gone afterwards, because CtiSeznam replaces the content of the list and
    // does not add to it.
    QStringList Precteny{QStringLiteral("stará položka")};
    CtiSeznam(*Store, QStringLiteral("SEZOVER"), QStringLiteral("oVER"), Precteny);
    EXPECT_EQ(Precteny, Seznam);

    TPismo Zpet;
    CtiFont(*Store, Zpet, QStringLiteral("graf"), QStringLiteral("NADPIS"));
    EXPECT_EQ(Zpet.Font.family(), QStringLiteral("DejaVu Serif"));
    EXPECT_TRUE(Zpet.Font.italic());
    EXPECT_TRUE(Zpet.Font.strikeOut());
    // Bold was never set, so a reader that mixed up the style keys would be caught here.
    EXPECT_FALSE(Zpet.Font.bold());
    EXPECT_EQ(Zpet.Barva, Pismo.Barva);
}

TEST_P(NastaveniObaDruhy, ShorterListOverLongerKeepsTheOldKeysAndReadsTheNewCount)
{
    {
        const auto Store = OtevriNastaveni(JmenoUloziste());
        // A list is stored as a count under the prefix plus "Poc" and items numbered from 0. Five
        // items give PPoc=5 and P0 to P4; the second call rewrites PPoc=3 and P0 to P2 and leaves
        // P3=d and P4=e behind. Only the count keeps these leftovers out of the list that is read
        // back.
        UlozSeznam(*Store, QStringLiteral("S"), QStringLiteral("P"),
                   {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                    QStringLiteral("e")});
        UlozSeznam(*Store, QStringLiteral("S"), QStringLiteral("P"),
                   {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    }
    const auto Store = OtevriNastaveni(JmenoUloziste());
    EXPECT_EQ(Store->readString(QStringLiteral("S"), QStringLiteral("P3")), QStringLiteral("d"));
    EXPECT_EQ(Store->readString(QStringLiteral("S"), QStringLiteral("P4")), QStringLiteral("e"));
    QStringList Seznam;
    CtiSeznam(*Store, QStringLiteral("S"), QStringLiteral("P"), Seznam);
    EXPECT_EQ(Seznam, (QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}));
}

// Bool() yields false and true, and the lambda turns them into the suffixes "Soubor" and
// "Registr", so a failing run names the kind of store.
INSTANTIATE_TEST_SUITE_P(Uloziste, NastaveniObaDruhy, ::testing::Bool(),
                         [](const auto& Info) { return Info.param ? "Registr" : "Soubor"; });

TEST_F(NastaveniTest, OnlyTheExactRegistryNameOpensTheUserStore)
{
    {
        // The block ends before the file is looked at, because the entry reaches the disk when the
        // store is destroyed.
        const auto Store = OtevriNastaveni(Registr);
        Store->writeString(QStringLiteral("Kvz"), QStringLiteral("Kde"), QStringLiteral("registr"));
    }
    EXPECT_TRUE(testsupport::readAll(platform::UserRegistry::filePath()).contains("Kde=registr"));

    // Another letter case is a file name, resolved in the private folder, not the current one.
    const QString Jinak = QStringLiteral("software\\katimor");
    {
        // A backslash is an ordinary character in a file name here, so the whole text names one
        // file and no subfolder is involved.
        const auto Store = OtevriNastaveni(Jinak);
        Store->writeString(QStringLiteral("Kvz"), QStringLiteral("Kde"), QStringLiteral("soubor"));
    }
    const QString Soubor = platform::privateFile(Jinak);
    // The whole file is compared, which also fixes the format: CR LF line ends and an empty line
    // after the section.
    EXPECT_EQ(testsupport::readAll(Soubor), QByteArray("[Kvz]\r\nKde=soubor\r\n\r\n"));
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(Jinak)));
    // The same section and key hold "registr" here and "soubor" in the file, so neither store
    // wrote into the other.
    const auto Store = OtevriNastaveni(Registr);
    EXPECT_EQ(Store->readString(QStringLiteral("KVZ"), QStringLiteral("kde")), QStringLiteral("registr"));
    // The private folder is outside m_dir, so the fixture does not clean this file up.
    QFile::remove(Soubor);
}

TEST_F(NastaveniTest, SettingsFileIsWindows1250)
{
    const QString Cesta = m_dir.filePath(QStringLiteral("export.kvn"));
    {
        const auto Store = OtevriNastaveni(Cesta);
        UlozSeznam(*Store, QStringLiteral("Text"), QStringLiteral("R"), {QStringLiteral("Žluťoučký kůň")});
    }
    // Each Czech letter takes one byte: Ž is 8E, ť 9D, č E8, ý FD, ů F9 and ň F2. In UTF-8 each
    // would take two. The one-item list gives RPoc=1 and R0. When changing the text, mind that a
    // hex escape swallows any following character from 0-9 or a-f.
    EXPECT_EQ(testsupport::readAll(Cesta),
              QByteArray("[Text]\r\nRPoc=1\r\nR0=\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2\r\n\r\n"));
}

TEST_F(NastaveniTest, ReadingAListClearsItButTheResultsFileVariantAppends)
{
    // This store stays open throughout, so the reads below see values that were written through
    // the same object, without a flush in between.
    const auto Store = OtevriNastaveni(m_dir.filePath(QStringLiteral("a.vsl")));
    UlozSeznamBig(*Store, QStringLiteral("PopPol"), QStringLiteral("R"),
                  {QStringLiteral("1"), QStringLiteral("2")});

    // The order of the two reads matters. CtiSeznamBig keeps the "0" and appends, giving 0, 1, 2;
    // CtiSeznam then has three items to discard before it returns 1, 2.
    QStringList Seznam{QStringLiteral("0")};
    CtiSeznamBig(*Store, QStringLiteral("poppol"), QStringLiteral("r"), Seznam);
    EXPECT_EQ(Seznam, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}));
    CtiSeznam(*Store, QStringLiteral("PopPol"), QStringLiteral("R"), Seznam);
    EXPECT_EQ(Seznam, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(NastaveniTest, DamagedCountNeverReadsMoreItemsThanTheSectionHolds)
{
    struct Pripad
    {
        const char* Poc;
        qsizetype Ocekavano;
    };
    // A negative or unreadable count is taken as 0. A count that is too high is cut to the number
    // of keys in the section, so 2147483647 ends after 3 items and not after two billion. The
    // count key itself is included in that limit, hence 3 and not 2.
    const Pripad Pripady[] = {
        {"2", 2}, {"0", 0}, {"-7", 0}, {"abc", 0}, {"2147483647", 3}, // 3 keys: Poc, P0, P1
    };
    for (const Pripad& P : Pripady) {
        SCOPED_TRACE(P.Poc);
        const QString Cesta = m_dir.filePath(QStringLiteral("poskozeny.ini"));
        // The file is written as raw bytes because UlozSeznam always stores the true count and
        // could not produce these cases.
        ASSERT_TRUE(
            testsupport::writeAll(Cesta, QByteArray("[S]\r\nPPoc=") + P.Poc + "\r\nP0=a\r\nP1=b\r\n"));
        const auto Store = OtevriNastaveni(Cesta);
        QStringList Seznam;
        CtiSeznam(*Store, QStringLiteral("S"), QStringLiteral("P"), Seznam);
        EXPECT_EQ(Seznam.size(), P.Ocekavano);
        // Only the first two items are compared: in the oversized case the third comes from P2, a
        // key the section does not have.
        if (P.Ocekavano >= 2) {
            EXPECT_EQ(Seznam.mid(0, 2), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        }
    }
}

TEST_F(NastaveniTest, ColoursAreWindowsColourValues)
{
    struct Pripad
    {
        QColor Barva;
        int Windows;
    };
    // Red sits in the lowest byte and blue in the third, the reverse of the usual RRGGBB notation:
    // the colour 12 34 56 becomes 0x563412, and pure red is 255.
    const Pripad Pripady[] = {
        {QColor(255, 0, 0), 255},          {QColor(0, 255, 0), 0x00FF00},
        {QColor(0, 0, 255), 0xFF0000},     {QColor(0x12, 0x34, 0x56), 0x563412},
        {QColor(255, 255, 255), 0xFFFFFF}, {QColor(0, 0, 0), 0},
    };
    for (const Pripad& P : Pripady) {
        SCOPED_TRACE(P.Windows);
        EXPECT_EQ(BarvaDoWindows(P.Barva), P.Windows);
        // Magenta is none of the listed colours, so a conversion that fell back to its default
        // would be noticed.
        EXPECT_EQ(BarvaZWindows(P.Windows, Qt::magenta), P.Barva);
    }
    // Values that are no RGB colour: system colours follow the palette, the rest keep the default.
    const QColor Vychozi(1, 2, 3);
    // A top byte of FF marks a system colour and the low byte is its index: 8 maps to the window
    // text, 5 to the base colour, and FE has no counterpart, so the default stays. The cast is
    // needed because the value is above the largest positive int; as a signed number it is
    // -16777208.
    EXPECT_EQ(BarvaZWindows(static_cast<int>(0xFF000008u), Vychozi),
              QGuiApplication::palette().color(QPalette::WindowText));
    EXPECT_EQ(BarvaZWindows(static_cast<int>(0xFF000005u), Vychozi),
              QGuiApplication::palette().color(QPalette::Base));
    EXPECT_EQ(BarvaZWindows(static_cast<int>(0xFF0000FEu), Vychozi), Vychozi);
    EXPECT_EQ(BarvaZWindows(0x1FFFFFFF, Vychozi), Vychozi); // none
    EXPECT_EQ(BarvaZWindows(0x20000000, Vychozi), Vychozi); // default
    // A top byte of 02 does not make the value special: it is dropped and the remaining 0000FF is
    // plain red.
    EXPECT_EQ(BarvaZWindows(0x020000FF, Vychozi), QColor(255, 0, 0));
}

TEST_F(NastaveniTest, FontWrittenElsewhereIsReadAndMissingKeysKeepTheFont)
{
    const QString Cesta = m_dir.filePath(QStringLiteral("cizi.kvn"));
    // The colour is stored as a signed decimal: -16777208 is 0xFF000008, the system colour for
    // window text. The italic and strikeout keys are left out on purpose.
    ASSERT_TRUE(testsupport::writeAll(Cesta, "[Graf]\r\nPismoName=Arial\r\nPismoColor=-16777208\r\n"
                                             "PismoBold=1\r\nPismoUnderl=1\r\n"));
    const auto Store = OtevriNastaveni(Cesta);
    TPismo Pismo;
    // Italic and red are set beforehand to tell the two cases apart: red must be replaced because
    // its key exists, italic must survive because its key does not.
    Pismo.Font.setItalic(true);
    Pismo.Barva = Qt::red;
    CtiFont(*Store, Pismo, QStringLiteral("Graf"), QStringLiteral("Pismo"));
    EXPECT_EQ(Pismo.Font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(Pismo.Barva, QGuiApplication::palette().color(QPalette::WindowText));
    EXPECT_TRUE(Pismo.Font.bold());
    EXPECT_TRUE(Pismo.Font.underline());
    EXPECT_TRUE(Pismo.Font.italic()); // no "Ital" key: kept
    EXPECT_FALSE(Pismo.Font.strikeOut());

    TPismo Nezmeneny;
    Nezmeneny.Font.setFamily(QStringLiteral("DejaVu Sans"));
    Nezmeneny.Barva = Qt::blue;
    // No key starts with "Jiny", so both the family and the colour have to come through untouched.
    CtiFont(*Store, Nezmeneny, QStringLiteral("Graf"), QStringLiteral("Jiny"));
    EXPECT_EQ(Nezmeneny.Font.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(Nezmeneny.Barva, QColor(Qt::blue));
}

TEST_F(NastaveniTest, CancelledDialogRestoresItsSnapshotFromThePrivateFolder)
{
    // PomocnyINI is the global name of the snapshot file; the snapshot is written and read back
    // through it.
    PomocnyINI = platform::privateFile(QStringLiteral("KVZPom.INI"));
    const QString SdilenaKopie = QDir::temp().filePath(QStringLiteral("KVZPom.INI"));
    // A file of this name may already lie in the shared temporary folder, so the test remembers
    // whether it was there and later checks only that this has not changed.
    const bool SdilenaByla = QFileInfo::exists(SdilenaKopie);

    QStringList Overovatele{QStringLiteral("Ing. Novák"), QStringLiteral("Ing. Svoboda")};
    TPismo Pismo;
    Pismo.Font.setFamily(QStringLiteral("DejaVu Sans"));
    Pismo.Font.setBold(true);
    Pismo.Barva = QColor(10, 20, 30);

    // Shown: the dialog writes its snapshot.
    {
        const auto Store = OtevriNastaveni(PomocnyINI);
        UlozSeznam(*Store, QStringLiteral("SezOver"), QStringLiteral("Over"), Overovatele);
        // Styles that are off have to be stored too. CtiFont leaves a style alone when its key is
        // missing, so without a stored value for underline the one switched on below would survive
        // the cancel.
        UlozFont(*Store, Pismo, QStringLiteral("ParVysl"), QStringLiteral("Hlav"));
    }
    const QStringList PuvodniSeznam = Overovatele;
    const TPismo PuvodniPismo = Pismo;

    // The user edits, then cancels: the snapshot puts everything back.
    Overovatele = {QStringLiteral("někdo jiný")};
    Pismo.Font.setFamily(QStringLiteral("DejaVu Serif"));
    // One style is switched off and another on, so the restore is checked in both directions.
    Pismo.Font.setBold(false);
    Pismo.Font.setUnderline(true);
    Pismo.Barva = Qt::green;
    {
        const auto Store = OtevriNastaveni(PomocnyINI);
        CtiSeznam(*Store, QStringLiteral("SezOver"), QStringLiteral("Over"), Overovatele);
        CtiFont(*Store, Pismo, QStringLiteral("ParVysl"), QStringLiteral("Hlav"));
    }
    EXPECT_EQ(Overovatele, PuvodniSeznam);
    EXPECT_EQ(Pismo.Font.family(), PuvodniPismo.Font.family());
    EXPECT_TRUE(Pismo.Font.bold());
    EXPECT_FALSE(Pismo.Font.underline());
    EXPECT_EQ(Pismo.Barva, PuvodniPismo.Barva);

    const QFileInfo Snimek(PomocnyINI);
    EXPECT_TRUE(Snimek.isFile());
    // absolutePath() returns the folder without a closing slash while privateFolder() includes
    // one, hence the added character.
    EXPECT_EQ(Snimek.absolutePath() + QLatin1Char('/'), platform::privateFolder());
    // The mask picks the group and other bits, and none may be set: only the owner can get at the
    // snapshot.
    EXPECT_EQ(QFileInfo(platform::privateFolder()).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                   QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
    EXPECT_EQ(QFileInfo::exists(SdilenaKopie), SdilenaByla);
    QFile::remove(PomocnyINI);
}

TEST(PrizpusobPlose, WindowEndsUpInsideTheDesktop)
{
    struct Pripad
    {
        const char* Popis;
        QRect Okno;
        QRect Plocha;
        QRect Ocekavano;
    };
    // QRect takes x, y, width and height. The two side monitors do not start at 0, which catches
    // code that measures from the origin and not from the edge of the desktop given.
    const QRect FullHD(0, 0, 1920, 1080);
    const QRect Vpravo(1920, 0, 1280, 1024); // a second monitor
    const QRect Vlevo(-1280, 0, 1280, 1024);
    // A window too large is first cut to the desktop, then moved in: at x 700 and 2500 wide it
    // becomes 1920 wide and has to start at 0. One that fits is only moved: from 1500 with width
    // 800 to 1920 - 800 = 1120, and on the right monitor from 3000 to 1920 + 1280 - 800 = 2400. An
    // empty desktop leaves the window as it is, since fitting into it would take away its size.
    const Pripad Pripady[] = {
        {"inside stays", {100, 100, 800, 600}, FullHD, {100, 100, 800, 600}},
        {"wider than the desktop", {-50, 10, 2500, 500}, FullHD, {0, 10, 1920, 500}},
        {"wider and off to the right", {700, 10, 2500, 500}, FullHD, {0, 10, 1920, 500}},
        {"taller than the desktop", {10, 40, 800, 3000}, FullHD, {10, 0, 800, 1080}},
        {"left of the desktop", {-300, 100, 800, 600}, FullHD, {0, 100, 800, 600}},
        {"beyond the right edge", {1500, 100, 800, 600}, FullHD, {1120, 100, 800, 600}},
        {"above the desktop", {100, -20, 800, 600}, FullHD, {100, 0, 800, 600}},
        {"below the bottom", {100, 900, 800, 600}, FullHD, {100, 480, 800, 600}},
        {"exactly the desktop", FullHD, FullHD, FullHD},
        {"second monitor, left of it", {100, 100, 800, 600}, Vpravo, {1920, 100, 800, 600}},
        {"second monitor, beyond it", {3000, 100, 800, 600}, Vpravo, {2400, 100, 800, 600}},
        {"monitor left of the origin", {-2000, 50, 1500, 400}, Vlevo, {-1280, 50, 1280, 400}},
        {"far away", {2000000000, -2000000000, 800, 600}, FullHD, {1120, 0, 800, 600}},
        {"no desktop known", {-50, 10, 2500, 500}, QRect(), {-50, 10, 2500, 500}},
    };
    for (const Pripad& P : Pripady) {
        SCOPED_TRACE(P.Popis);
        EXPECT_EQ(PrizpusobPlose(P.Okno, P.Plocha), P.Ocekavano);
    }
}

TEST_F(NastaveniTest, WindowPlacementReadsWithCurrentValuesAsDefaults)
{
    const QString Cesta = m_dir.filePath(QStringLiteral("okna.ini"));
    // Three sections cover a complete entry, one with a single key, and one with values at the
    // limits of int. "Chybi" in the table below is deliberately absent.
    ASSERT_TRUE(testsupport::writeAll(Cesta, "[Uplne]\r\nLeva=10\r\nHorni=20\r\nSirka=300\r\nVyska=200\r\n"
                                             "Maximized=1\r\n[Cast]\r\nHorni=5\r\n"
                                             "[Poskozene]\r\nLeva=2147483647\r\nHorni=-2147483648\r\n"
                                             "Sirka=2147483647\r\nVyska=-5\r\n"));
    const auto Store = OtevriNastaveni(Cesta);
    struct Pripad
    {
        const char* Sekce;
        bool BezVelikosti;
        QRect Ocekavano;
        bool Maximalizovano;
    };
    // The reader changes this value in place, so whatever a section lacks stays: "Cast" stores
    // only Horni=5 and gives {1, 5, 640, 480}.
    const TPoziceOkna Puvodni{{1, 2, 640, 480}, false};
    // With the size left out, the stored 300 x 200 is ignored and 640 x 480 stays, but position
    // and maximised state are still read. Damaged numbers are limited to 2^24 either way and a
    // negative height becomes 0; left plus width then stays far below the int limit, whereas two
    // values of 2147483647 would overflow.
    const Pripad Pripady[] = {
        {"Uplne", false, {10, 20, 300, 200}, true},
        {"Uplne", true, {10, 20, 640, 480}, true},
        {"Cast", false, {1, 5, 640, 480}, false},
        {"Chybi", false, {1, 2, 640, 480}, false},
        {"Poskozene", false, {1 << 24, -(1 << 24), 1 << 24, 0}, false},
    };
    for (const Pripad& P : Pripady) {
        SCOPED_TRACE(std::string(P.Sekce) + (P.BezVelikosti ? " without size" : ""));
        TPoziceOkna Pozice = Puvodni;
        CtiPoziciOkna(Pozice, *Store, QLatin1String(P.Sekce), P.BezVelikosti);
        EXPECT_EQ(Pozice.Okno, P.Ocekavano);
        EXPECT_EQ(Pozice.Maximalizovano, P.Maximalizovano);
    }

    // Negative positions are stored as they are; writing does not fit the window to any desktop.
    TPoziceOkna Zapsana{{-8, -8, 1936, 1056}, true};
    const auto Jiny = OtevriNastaveni(m_dir.filePath(QStringLiteral("zapis.ini")));
    UlozPoziciOkna(Zapsana, *Jiny, QStringLiteral("Kvz"));
    // The store is still open when the bytes are compared, so it has to be flushed explicitly.
    Jiny->flush();
    EXPECT_EQ(testsupport::readAll(m_dir.filePath(QStringLiteral("zapis.ini"))),
              QByteArray("[Kvz]\r\nLeva=-8\r\nHorni=-8\r\nSirka=1936\r\nVyska=1056\r\nMaximized=1\r\n\r\n"));
}

// ---------------------------------------------------------------- legacy settings file

class PrevzetiStarehoNastaveni : public NastaveniTest
{
protected:
    void SetUp() override
    {
        // The base must run first, because it checks the folder that m_stary is then placed in.
        NastaveniTest::SetUp();
        m_stary = m_dir.filePath(QStringLiteral("KVZ.INI"));
        ASSERT_TRUE(PripravStary());
    }

    // Kept apart from SetUp because a takeover deletes the file, and the test with two answers has
    // to put it back for its second round.
    bool PripravStary() const { return testsupport::writeAll(m_stary, Obsah); }

    // Written on Windows: windows-1250, CR LF.
    static constexpr char Obsah[] =
        "[Kvz]\r\nLeva=10\r\nJmeno=K\xF9\xF2\r\n\r\n[Tiskarny]\r\nTJmenoVyp=HP LaserJet\r\n";

    void NastavCestu(const QString& Cesta)
    {
        // The store is released on return, so the path is already saved when PreberStareNastaveni
        // looks for it.
        const auto Store = OtevriNastaveni(Registr);
        Store->writeString(QLatin1String(SekceStaryINI), QLatin1String(KlicStaryINI), Cesta);
    }

    static QString Hodnota(const char* Sekce, const char* Klic)
    {
        // Every call opens the store anew and so sees what the takeover wrote. A missing key gives
        // an empty string, which compares equal to QString().
        return OtevriNastaveni(Registr)->readString(QLatin1String(Sekce), QLatin1String(Klic));
    }

    QString m_stary;
};

TEST_F(PrevzetiStarehoNastaveni, AnswerDecidesCopyAndTheFileIsAskedForOnce)
{
    struct Pripad
    {
        const char* Popis;
        MessageButton Odpoved;
        bool Zkopirovano;
    };
    const Pripad Pripady[] = {{"yes", MessageButton::Yes, true}, {"no", MessageButton::No, false}};
    for (const Pripad& P : Pripady) {
        SCOPED_TRACE(P.Popis);
        // Without this the values copied in the "yes" round would still be there in the "no"
        // round. It has to precede NastavCestu, since it would erase the path as well.
        VycistiRegistr();
        ASSERT_TRUE(PripravStary());
        NastavCestu(m_stary);
        // The responder must exist before the takeover, because it answers the question in place
        // of the user and records what was asked.
        platform::ScriptedResponder Odpovedi({P.Odpoved});
        PreberStareNastaveni();

        // A fatal check, since first() on an empty list would be invalid.
        ASSERT_EQ(Odpovedi.asked().size(), 1);
        const platform::Message& Dotaz = Odpovedi.asked().first();
        EXPECT_EQ(Dotaz.caption, QStringLiteral("Dotaz"));
        EXPECT_EQ(Dotaz.text, QStringLiteral("Přebrat stávající nastavení z KVZ.INI předchozí verze?"));
        EXPECT_EQ(Dotaz.icon, platform::MessageIcon::Question);
        EXPECT_EQ(Dotaz.buttons, platform::MessageButton::Yes | platform::MessageButton::No);

        // The file goes away after either answer: declining discards it, and that is why the
        // question does not come back.
        EXPECT_FALSE(QFileInfo::exists(m_stary));
        // The file says "Kvz" and "Leva", so this also shows that the copied entries are found
        // whatever the letter case. In the next line the bytes F9 F2 have to arrive as "ůň".
        EXPECT_EQ(Hodnota("kvz", "leva"), P.Zkopirovano ? QStringLiteral("10") : QString());
        EXPECT_EQ(Hodnota("Kvz", "Jmeno"), P.Zkopirovano ? QStringLiteral("Kůň") : QString());
        EXPECT_EQ(Hodnota("Tiskarny", "TJmenoVyp"),
                  P.Zkopirovano ? QStringLiteral("HP LaserJet") : QString());

        // Asked once: the next start finds no file and asks nothing.
        PreberStareNastaveni();
        EXPECT_EQ(Odpovedi.asked().size(), 1);
    }
}

TEST_F(PrevzetiStarehoNastaveni, WithoutAPathOrAFileNothingHappens)
{
    // The last case is a bare name: a KVZ.INI does exist in the test's folder, yet a relative path
    // does not lead to it.
    const QString Pripady[] = {QString(), m_dir.filePath(QStringLiteral("neni.ini")),
                               QStringLiteral("KVZ.INI")};
    for (const QString& Cesta : Pripady) {
        SCOPED_TRACE(Cesta.toStdString());
        NastavCestu(Cesta);
        // The script says yes, so a question asked by mistake would also copy the values and fail
        // the later checks.
        platform::ScriptedResponder Odpovedi({MessageButton::Yes});
        PreberStareNastaveni();
        EXPECT_TRUE(Odpovedi.asked().isEmpty());
        EXPECT_TRUE(QFileInfo::exists(m_stary));
        EXPECT_TRUE(Hodnota("Kvz", "Leva").isEmpty());
    }
}

TEST_F(PrevzetiStarehoNastaveni, FailedCopyKeepsTheFile)
{
    // The per-user store cannot be written: its file's place is taken by a folder.
    const QString Soubor = platform::UserRegistry::filePath();
    // A folder under the store's file name makes every write fail, whatever rights the user
    // running the tests has.
    ASSERT_TRUE(QFile::remove(Soubor));
    ASSERT_TRUE(QDir().mkdir(Soubor));
    NastavCestu(m_stary); // kept in memory only: the store cannot be written

    platform::ScriptedResponder Odpovedi({MessageButton::Yes});
    PreberStareNastaveni();
    EXPECT_EQ(Odpovedi.asked().size(), 1);
    // The user agreed, but the old file must remain byte for byte: it may be deleted only once its
    // content is stored, otherwise a failed write would lose the settings.
    EXPECT_EQ(testsupport::readAll(m_stary), QByteArray(Obsah));

    // The folder has to go before the flush, which can then write the store's file again for the
    // tests that follow.
    ASSERT_TRUE(QDir().rmdir(Soubor));
    platform::UserRegistry::instance().flush();
}

} // namespace
