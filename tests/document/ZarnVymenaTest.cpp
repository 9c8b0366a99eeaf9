/*
 * Checks the reading of a small exchange file: CtiZarnVymeru puts the first line on the clipboard
 * and the second and third into VymenaZpusob and VymenaKod. The clipboard, the two variables and
 * the program settings outlive a single test, so the fixture sets them before each one and resets
 * the settings and variables afterwards. The file lies in a temporary folder that the settings
 * point to, or in the private folder when no folder is set.
 */
#include "document/ZarnVymena.h"
#include "document/NastaveniProgramu.h"
#include "document/Sdilene.h"

#include "TestSupport.h"
#include "platform/Clipboard.h"
#include "platform/PrivateFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString Puvodni = QStringLiteral("beze změny");

class CtiZarnVymeruTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(slozka.isValid());
        NastaveniProgramu().CestaZARNvym = slozka.path();
        platform::setClipboardText(Puvodni);
        // Old values, so a test can see that a failed read empties both variables rather than
        // leaving them alone.
        VymenaZpusob = QStringLiteral("staré");
        VymenaKod = QStringLiteral("staré");
    }
    void TearDown() override
    {
        NastaveniProgramu() = TNastaveniProgramu();
        VymenaZpusob.clear();
        VymenaKod.clear();
    }
    bool Zapis(const QByteArray& obsah) const
    {
        return testsupport::writeAll(slozka.filePath(QStringLiteral("ZARNKATI.TMP")), obsah);
    }

    QTemporaryDir slozka;
};

struct Pripad
{
    const char* obsah;
    bool ok;
    const char* vymera; // what the clipboard holds afterwards
    const char* zpusob;
    const char* kod;
};

TEST_F(CtiZarnVymeruTest, ReadsTheThreeLines)
{
    // Blanks around a line are dropped, and CR LF, LF and CR each end one. An empty second line
    // keeps its place, so 40, an empty line and 6 give the code 6. An empty first line fails the
    // whole read, even with good lines after it.
    const Pripad pripady[] = {
        {"123.45\r\n1\r\n5\r\n", true, "123.45", "1", "5"},
        {"  87 \r\n", true, "87", "", ""},
        {"87", true, "87", "", ""},
        {"12\n2\n8\n", true, "12", "2", "8"},
        {"12\r2\r8", true, "12", "2", "8"},
        {" 15.5 \r\n 0 \r\n 3 \r\nnavíc\r\n", true, "15.5", "0", "3"},
        {"40\r\n\r\n6\r\n", true, "40", "", "6"},
        {"40\r\nx\r\n\xE8\r\n", true, "40", "x", "\xC4\x8D"}, // windows-1250 "č"
        {"\r\n1\r\n5\r\n", false, "beze změny", "", ""},
        {"   \r\n1\r\n5\r\n", false, "beze změny", "", ""},
        {"", false, "beze změny", "", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.obsah);
        platform::setClipboardText(Puvodni);
        ASSERT_TRUE(Zapis(p.obsah));
        EXPECT_EQ(CtiZarnVymeru(), p.ok);
        EXPECT_EQ(platform::clipboardText(), QString::fromUtf8(p.vymera));
        EXPECT_EQ(VymenaZpusob, QString::fromUtf8(p.zpusob));
        EXPECT_EQ(VymenaKod, QString::fromUtf8(p.kod));
    }
}

TEST_F(CtiZarnVymeruTest, AMissingFileLeavesTheClipboardAndClearsTheLines)
{
    EXPECT_FALSE(CtiZarnVymeru());
    EXPECT_EQ(platform::clipboardText(), Puvodni);
    EXPECT_TRUE(VymenaZpusob.isEmpty());
    EXPECT_TRUE(VymenaKod.isEmpty());
    // A folder of that name is no exchange file either.
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("ZARNKATI.TMP")));
    EXPECT_FALSE(CtiZarnVymeru());
}

TEST_F(CtiZarnVymeruTest, TheFolderSettingIsJoinedAsAPath)
{
    for (const QString& nastaveni : {slozka.path(), slozka.path() + QLatin1Char('/'),
                                     QStringLiteral("  ") + slozka.path() + QStringLiteral(" ")}) {
        NastaveniProgramu().CestaZARNvym = nastaveni;
        EXPECT_EQ(CestaZarnVymeny(), slozka.filePath(QStringLiteral("ZARNKATI.TMP")));
    }
    NastaveniProgramu().CestaZARNvym.clear();
    EXPECT_EQ(CestaZarnVymeny(), platform::privateFile(QStringLiteral("ZARNKATI.TMP")));
    ASSERT_TRUE(testsupport::writeAll(CestaZarnVymeny(), "250\r\n2\r\n4\r\n"));
    EXPECT_TRUE(CtiZarnVymeru());
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("250"));
    // The private folder isn't deleted with the fixture's temporary one, so the file must be
    // removed here.
    QFile::remove(CestaZarnVymeny());
}

} // namespace
