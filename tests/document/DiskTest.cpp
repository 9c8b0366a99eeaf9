/*
 * Pins the text format that TDisk reads and writes: lines of key=value in the Kamenický code page,
 * ended by CR LF. Most cases work in memory, building the bytes with one TDisk or by hand and
 * reading them with another, and the last one uses real files. Reading only moves forward, so the
 * order of the calls in a test matters as much as the keys. A key that is not found yields an
 * empty value or zero and marks the reader incomplete instead of raising an error.
 */
#include "document/Disk.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Every line gets CR LF, the last one too. A test that needs an unfinished last line appends it by
// hand.
QByteArray radky(std::initializer_list<const char*> r)
{
    QByteArray out;
    for (const char* s : r)
        out += QByteArray(s) + "\r\n";
    return out;
}

// A TDisk made without arguments collects its output in memory, and Obsah returns those bytes.
QByteArray zapis(const std::function<void(TDisk&)>& pis)
{
    TDisk D;
    pis(D);
    return D.Obsah();
}

} // namespace

TEST(Disk, ValuesAreKamenickyAndNeverBreakALine)
{
    struct Pripad
    {
        const char16_t* hodnota;
        QByteArray bajty;     // the value in the file
        const char16_t* zpet; // read back
    };
    // The Šťastný literal is split after \x9F because the following "a" is a hex digit and would
    // be read as part of the escape.
    const Pripad pripady[] = {
        {u"a=b", "a=b", u"a=b"},
        {u"ů", "\x96", u"ů"},
        {u"Čučice, Šťastný",
         "\x80u\x87ice, \x9B\x9F"
         "astn\x98",
         u"Čučice, Šťastný"},
        // windows-1250 letters above the Kamenický range stay at their own byte.
        {u"łoß", "\xB3o\xDF", u"łoß"},
        // Those inside it would read back as another letter: "ź" is "ť" in Kamenický.
        {u"źŁ", "??", u"??"},
        // A line break or another control character inside a value is a blank.
        {u"x\r\nKod=7\tz", "x  Kod=7 z", u"x  Kod=7 z"},
        // What the code page cannot hold becomes its plain stand-in.
        {u"1–2 „a“ €", "1-2 \"a\" ?", u"1-2 \"a\" ?"},
    };
    for (const Pripad& p : pripady) {
        const QString hodnota = QString::fromUtf16(p.hodnota);
        SCOPED_TRACE(hodnota.toStdString());
        // The second key shows that the value stayed on its line. "x\r\nKod=7\tz" becomes "x", two
        // blanks for CR and LF, then "Kod=7 z", so no separate Kod line appears and n still reads
        // as 5.
        const QByteArray obsah = zapis([&](TDisk& D) {
            D.Pis(QStringLiteral("k"), hodnota);
            D.PisInt(QStringLiteral("n"), 5);
        });
        EXPECT_EQ(obsah, "k=" + p.bajty + "\r\nn=5\r\n");
        TDisk D(obsah);
        EXPECT_EQ(D.Cti(QStringLiteral("k")), QString::fromUtf16(p.zpet));
        EXPECT_EQ(D.CtiInt(QStringLiteral("n")), 5);
        EXPECT_FALSE(D.Neuplny());
    }
}

TEST(Disk, MemoIsItsCountAndOneLinePerLine)
{
    // The empty line must survive as "Memo=", and "x=y" must be split at the first equals sign
    // only.
    const QStringList memo{QStringLiteral("první"), QString(), QStringLiteral("x=y")};
    const QByteArray obsah = zapis([&](TDisk& D) { D.PisMemo(QStringLiteral("VypZac"), memo); });
    EXPECT_EQ(obsah, radky({"VypZac=3", "Memo=prvn\xA1", "Memo=", "Memo=x=y"}));
    TDisk D(obsah);
    // The list starts with an old line to show that reading replaces its contents rather than
    // adding to them.
    QStringList precteno{QStringLiteral("stará řádka")};
    D.CtiMemo(QStringLiteral("VypZac"), precteno);
    EXPECT_EQ(precteno, memo);
    EXPECT_FALSE(D.Neuplny());
}

TEST(Disk, ReadingSearchesForwardAndStopsAtTheEnd)
{
    // The line "x" has no equals sign and is passed over, while "=bez klice" is a proper line
    // whose key is empty.
    TDisk D(radky({"a=1", "b=2", "pc=10", "x", "pc=11", "=bez klice", "c=3"}) + "d=4");
    EXPECT_EQ(D.Cti(QStringLiteral("b")), QStringLiteral("2")); // "a" skipped
    EXPECT_EQ(D.Cti(QStringLiteral("pc")), QStringLiteral("10"));
    EXPECT_EQ(D.Cti(QStringLiteral("pc")), QStringLiteral("11")); // the next one, never the same
    EXPECT_EQ(D.Cti(QString()), QStringLiteral("bez klice"));     // an empty key
    // DejIdf gives the key of the line last read, here the empty one.
    EXPECT_EQ(D.DejIdf(), QString());
    EXPECT_EQ(D.Cti(QStringLiteral("d")), QStringLiteral("4")); // the last line has no line end
    EXPECT_TRUE(D.NaKonci());
    EXPECT_FALSE(D.Neuplny());

    TDisk E(radky({"a=1", "b=2", "c=3"}));
    EXPECT_EQ(E.Cti(QStringLiteral("b")), QStringLiteral("2"));
    // The search starts after "b", passes "c" and uses up the file, which is why even "c" is empty
    // from here on.
    EXPECT_EQ(E.Cti(QStringLiteral("a")), QString()); // behind: runs to the end
    EXPECT_TRUE(E.Neuplny());
    EXPECT_EQ(E.ChybejiciIdf(), QStringLiteral("a"));
    EXPECT_EQ(E.Cti(QStringLiteral("c")), QString()); // everything after is empty
    EXPECT_EQ(E.CtiInt(QStringLiteral("c")), 0);
    // The first missing key is kept, and later failed reads do not replace it.
    EXPECT_EQ(E.ChybejiciIdf(), QStringLiteral("a"));
    // The current line is still the last one the search passed, "c=3", although neither read
    // returned it.
    EXPECT_EQ(E.DejIdf(), QStringLiteral("c"));
    EXPECT_EQ(E.DejPolozku(), QStringLiteral("3"));
}

TEST(Disk, AKeyMissingFromItsBlockIsNotTakenFromTheNext)
{
    TDisk D(radky({"R=1", "a=1", "EndR=1", "R=1", "a=2", "b=2", "EndR=1"}));
    D.Cti(QStringLiteral("R"));
    // From here a search may not go beyond the EndR line, until that key itself is read.
    D.Ohranic(QStringLiteral("EndR"));
    EXPECT_EQ(D.Cti(QStringLiteral("a")), QStringLiteral("1"));
    EXPECT_EQ(D.Cti(QStringLiteral("b")), QString()); // not "2" of the next block
    EXPECT_TRUE(D.Neuplny());
    EXPECT_EQ(D.ChybejiciIdf(), QStringLiteral("b"));
    // The bound counts as the end, even though a whole second block follows it.
    EXPECT_TRUE(D.NaKonci());

    TDisk E(radky({"R=1", "a=1", "EndR=1", "x=5"}));
    E.Cti(QStringLiteral("R"));
    E.Ohranic(QStringLiteral("EndR"));
    E.Cti(QStringLiteral("a"));
    E.Cti(QStringLiteral("EndR")); // the block's end lifts the bound
    EXPECT_EQ(E.CtiInt(QStringLiteral("x")), 5);
    EXPECT_FALSE(E.Neuplny());
}

TEST(Disk, OptionalKeyLeavesTheReaderWhereItWas)
{
    TDisk D(radky({"a=1", "b=2"}));
    EXPECT_EQ(D.CtiPokudJe(QStringLiteral("Verze")), std::nullopt);
    EXPECT_FALSE(D.Neuplny());
    EXPECT_EQ(D.Cti(QStringLiteral("a")), QStringLiteral("1"));
    // When the key is there, the value is returned as Cti would. The test covers only a key on the
    // very next line.
    EXPECT_EQ(D.CtiPokudJe(QStringLiteral("b")), QStringLiteral("2"));
}

TEST(Disk, LinesEndedByLineFeedAloneRead)
{
    // Mixes LF, CR LF and a blank line, which is skipped.
    TDisk D(QByteArray("a=1\nb=2\r\n\nc=\xA0\n"));
    EXPECT_EQ(D.CtiInt(QStringLiteral("a")), 1);
    EXPECT_EQ(D.CtiInt(QStringLiteral("b")), 2);
    EXPECT_EQ(D.Cti(QStringLiteral("c")), QStringLiteral("á"));
}

TEST(Disk, NumbersIgnoreTheLocale)
{
    struct Pripad
    {
        const char* text;
        std::int32_t cele;
        double realne;
    };
    // Text that is not wholly a number of the asked kind gives 0 and is never cut short: "1234.50"
    // is 0 as an integer, not 1234. 2147483648 is one above the 32-bit maximum, so it gives 0 as
    // an integer but keeps its value as a real. A decimal comma is refused in both.
    const Pripad pripady[] = {
        {"42", 42, 42}, {" -7 ", -7, -7}, {"+3", 3, 3},   {"1234.50", 0, 1234.5},          {"12x", 0, 0},
        {"1,5", 0, 0},  {"", 0, 0},       {"-", 0, 0},    {"2147483648", 0, 2147483648.0}, {"1e3", 0, 1000},
        {"nan", 0, 0},  {"inf", 0, 0},    {"0x10", 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.text);
        const QByteArray obsah = "i=" + QByteArray(p.text) + "\r\nr=" + QByteArray(p.text) + "\r\n";
        TDisk D(obsah);
        EXPECT_EQ(D.CtiInt(QStringLiteral("i")), p.cele);
        EXPECT_EQ(D.CtiReal(QStringLiteral("r")), p.realne);
    }
}

TEST(Disk, HugeMemoCountEndsWithTheFile)
{
    // The count is only an upper limit: two lines are found, both are kept, and the reader is
    // marked incomplete.
    TDisk D(radky({"pro=2000000000", "Memo=a", "Memo=b"}));
    QStringList memo;
    D.CtiMemo(QStringLiteral("pro"), memo);
    EXPECT_EQ(memo, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(D.Neuplny());
}

TEST(Disk, FileErrorsAreReportedNotRaised)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // True opens the file for reading, false for writing.
    TDisk chybi(dir.filePath(QStringLiteral("neni.kvz")), true);
    EXPECT_NE(chybi.Status(), 0);
    EXPECT_EQ(chybi.Status(), 0); // reading the status resets it
    // The error text outlives the reset of the status.
    EXPECT_FALSE(chybi.ChybaText().isEmpty());
    EXPECT_EQ(chybi.Cti(QStringLiteral("a")), QString());

    // A folder in the way of the file: the write fails and says so.
    const QString slozka = dir.filePath(QStringLiteral("slozka.kvz"));
    ASSERT_TRUE(QDir().mkdir(slozka));
    TDisk zapis(slozka, false);
    zapis.Pis(QStringLiteral("a"), QStringLiteral("1"));
    // The failure shows when the file is closed, so a caller that wants to know must call Zavri
    // and look at its result.
    EXPECT_FALSE(zapis.Zavri());
    EXPECT_NE(zapis.Status(), 0);
    EXPECT_TRUE(QFileInfo(slozka).isDir());

    const QString cesta = dir.filePath(QStringLiteral("ok.kvz"));
    {
        // The inner block ends the writer's life before the file is read below. No Zavri is
        // called, as the destructor does the writing.
        TDisk D(cesta, false);
        D.Pis(QStringLiteral("a"), QStringLiteral("ů"));
    } // written when freed
    EXPECT_EQ(testsupport::readAll(cesta), QByteArray("a=\x96\r\n"));
    TDisk D(cesta, true);
    EXPECT_EQ(D.Status(), 0);
    EXPECT_EQ(D.Cti(QStringLiteral("a")), QStringLiteral("ů"));
}
