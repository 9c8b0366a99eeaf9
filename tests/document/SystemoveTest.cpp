/*
 * Covers starting programs and documents, the temporary folder, the test of the Shift key and the
 * two kinds of backup. A recording launcher takes the requests to start or open something, so the
 * tests see what would have run. The backups work on real files in a temporary folder, and
 * settings held in globals are put back after each test.
 */
#include "document/Systemove.h"
#include "document/NastaveniProgramu.h"
#include "document/Sdilene.h"

#include "TestSupport.h"
#include "platform/KeyState.h"
#include "platform/Launcher.h"
#include "platform/PrivateFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using testsupport::readAll;
using testsupport::writeAll;

namespace {

// The program folder is pointed at a temporary folder that holds one executable and one document.
// CestaProgramu is a global, so its old value is kept and restored.
class SpustProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(slozka.isValid());
        puvodniCesta = CestaProgramu;
        CestaProgramu = slozka.path() + QLatin1Char('/');
        ASSERT_TRUE(writeAll(slozka.filePath(QStringLiteral("Vorlen")), "#!/bin/sh\n"));
        // The right to execute is what sets this file apart from vystup.pdf, which is left without
        // it and has to be opened as a document.
        QFile::setPermissions(slozka.filePath(QStringLiteral("Vorlen")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(writeAll(slozka.filePath(QStringLiteral("vystup.pdf")), "%PDF-1.4\n"));
    }
    void TearDown() override { CestaProgramu = puvodniCesta; }

    QTemporaryDir slozka;
    QString puvodniCesta;
    platform::RecordingLauncher launcher;
};

// The arguments contain a semicolon, a substitution and a space. They must arrive as the same
// three items, which shows that no shell splits or interprets them.
TEST_F(SpustProgramTest, StartsAnExecutableByPathWithItsArgumentsVerbatim)
{
    const QStringList argumenty = {QStringLiteral("/tmp/plan; rm -rf ~"), QStringLiteral("$(id)"),
                                   QStringLiteral("a b")};
    // Results above 32 mean success and those up to 32 failure, the convention of ShellExecute on
    // Windows.
    EXPECT_GT(SpustProgram(slozka.filePath(QStringLiteral("Vorlen")), argumenty, QStringLiteral("/tmp")), 32);
    // A bare name lies in the program folder.
    EXPECT_GT(SpustProgram(QStringLiteral("Vorlen")), 32);
    ASSERT_EQ(launcher.started.size(), 2);
    EXPECT_EQ(launcher.started[0].program, slozka.filePath(QStringLiteral("Vorlen")));
    EXPECT_EQ(launcher.started[0].arguments, argumenty);
    EXPECT_EQ(launcher.started[0].folder, QStringLiteral("/tmp"));
    EXPECT_EQ(launcher.started[1].program, slozka.filePath(QStringLiteral("Vorlen")));
    EXPECT_TRUE(launcher.opened.isEmpty());
}

TEST_F(SpustProgramTest, DocumentsFoldersAndAddressesGoToTheDesktop)
{
    EXPECT_GT(SpustProgram(slozka.filePath(QStringLiteral("vystup.pdf"))), 32);
    EXPECT_GT(SpustProgram(QStringLiteral("vystup.pdf")), 32);
    EXPECT_GT(SpustProgram(slozka.path()), 32);
    EXPECT_GT(SpustProgram(QStringLiteral("https://example.org/napoveda?t=1")), 32);
    // The scheme is recognised in capitals as well.
    EXPECT_GT(SpustProgram(QStringLiteral("MAILTO:podpora@example.org")), 32);
    // The document is expected twice, once for its full path and once for the bare name looked up
    // in the program folder.
    const QUrl pdf = QUrl::fromLocalFile(slozka.filePath(QStringLiteral("vystup.pdf")));
    EXPECT_EQ(launcher.opened, (QList<QUrl>{pdf, pdf, QUrl::fromLocalFile(slozka.path()),
                                            QUrl(QStringLiteral("https://example.org/napoveda?t=1")),
                                            QUrl(QStringLiteral("MAILTO:podpora@example.org"))}));
    EXPECT_TRUE(launcher.started.isEmpty());
}

TEST_F(SpustProgramTest, NothingElseRuns)
{
    struct
    {
        QString soubor;
        int vysledek;
    } const pripady[] = {
        {QString(), SpustProgramNenalezen},
        {QStringLiteral("neni.exe"), SpustProgramNenalezen},
        {QStringLiteral("sh"), SpustProgramNenalezen}, // on the search path, not in the program folder
        {QStringLiteral("javascript:alert(1)"), SpustProgramNenalezen},
        {QStringLiteral("smb://server/sdileni"), SpustProgramNenalezen},
        {QStringLiteral("https://"), SpustProgramNelzeOtevrit},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SpustProgram(p.soubor), p.vysledek) << p.soubor.toStdString();
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_TRUE(launcher.opened.isEmpty());
}

TEST_F(SpustProgramTest, FailureIsThirtyTwoOrLess)
{
    // The launcher now reports failure for programs, documents and addresses alike, and each path
    // has to pass that on.
    launcher.succeed = false;
    EXPECT_LE(SpustProgram(QStringLiteral("Vorlen")), 32);
    EXPECT_LE(SpustProgram(QStringLiteral("vystup.pdf")), 32);
    EXPECT_LE(SpustProgram(QStringLiteral("https://example.org")), 32);
}

TEST(Systemove, TempFolderIsThePrivateFolderAndShiftIsAsked)
{
    EXPECT_EQ(VratTempCestu(), platform::privateFolder());
    EXPECT_TRUE(VratTempCestu().endsWith(QLatin1Char('/')));
    // The test of the key is replaced, so the result does not depend on a real keyboard. The empty
    // function at the end takes the replacement away again.
    platform::setShiftTest([] { return true; });
    EXPECT_TRUE(JeShift());
    platform::setShiftTest([] { return false; });
    EXPECT_FALSE(JeShift());
    platform::setShiftTest({});
}

// Backups are switched on for each test, and the whole settings object is reset afterwards because
// it is shared.
class ZalohujSouborTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(slozka.isValid());
        NastaveniProgramu().PrepinacZaloha = true;
    }
    void TearDown() override { NastaveniProgramu() = TNastaveniProgramu(); }
    QString cesta(const char* jmeno) const { return slozka.filePath(QString::fromUtf8(jmeno)); }

    QTemporaryDir slozka;
};

TEST_F(ZalohujSouborTest, CopiesToTheNameEndingInUnderscoreOverAnOldBackup)
{
    ASSERT_TRUE(writeAll(cesta("plán.kvz"), "nový obsah\r\n"));
    // An older backup is in the way and must be replaced, not kept. The name comes from changing
    // the last character: plán.kvz gives plán.kv_.
    ASSERT_TRUE(writeAll(cesta("plán.kv_"), "stará záloha"));
    // The source is readable by its owner alone. The backup must have the same permissions, or it
    // would open the content to others.
    QFile::setPermissions(cesta("plán.kvz"), QFile::ReadOwner | QFile::WriteOwner);
    ZalohujSoubor(cesta("plán.kvz"));
    EXPECT_EQ(readAll(cesta("plán.kv_")), QByteArray("nový obsah\r\n"));
    EXPECT_EQ(readAll(cesta("plán.kvz")), QByteArray("nový obsah\r\n"));
    EXPECT_EQ(QFile::permissions(cesta("plán.kv_")), QFile::permissions(cesta("plán.kvz")));
    // Two files mean that the copying left no temporary file behind.
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(ZalohujSouborTest, DoesNothingWhenOffMissingOrAlreadyABackupName)
{
    ASSERT_TRUE(writeAll(cesta("a.kvz"), "a"));
    NastaveniProgramu().PrepinacZaloha = false;
    ZalohujSoubor(cesta("a.kvz"));
    NastaveniProgramu().PrepinacZaloha = true;
    ZalohujSoubor(cesta("chybi.kvz"));
    ASSERT_TRUE(writeAll(cesta("b.kv_"), "b"));
    // The name already ends in an underscore, so the backup would be the file itself. Copying it
    // over itself could destroy it, hence nothing is done.
    ZalohujSoubor(cesta("b.kv_"));
    ZalohujSoubor(QString());
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("a.kvz"), QStringLiteral("b.kv_")}));
    EXPECT_EQ(readAll(cesta("b.kv_")), QByteArray("b"));
}

TEST_F(ZalohujSouborTest, AFailedCopyIsIgnored)
{
    ASSERT_TRUE(writeAll(cesta("c.kvz"), "c"));
    // A folder under the name of the backup makes the copy impossible. The function returns
    // nothing, so the caller goes on, and neither the source nor the folder may be touched.
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("c.kv_")));
    ZalohujSoubor(cesta("c.kvz"));
    EXPECT_EQ(readAll(cesta("c.kvz")), QByteArray("c"));
    EXPECT_TRUE(QFileInfo(cesta("c.kv_")).isDir());
    EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files), QStringList{QStringLiteral("c.kvz")});
}

TEST_F(ZalohujSouborTest, TheNameOfAVersionsCopyReplacesTheLastExtension)
{
    // Just the last extension is replaced, so a.b.kvz becomes a.b.k19. A name without one gets it
    // appended.
    const std::pair<const char*, const char*> pripady[] = {{"/data/plán.kvz", "/data/plán.k19"},
                                                           {"/data/a.b.kvz", "/data/a.b.k19"},
                                                           {"/data/bez", "/data/bez.k19"}};
    for (const auto& [soubor, zaloha] : pripady)
        EXPECT_EQ(JmenoZalohyVerze(QString::fromUtf8(soubor), 19), QString::fromUtf8(zaloha)) << soubor;
}

// This copy keeps the state before a change of version, so it does not depend on the backup
// switch. The first copy wins: after the file has moved on to "verze 22", another call succeeds
// but leaves "verze 19" in place.
TEST_F(ZalohujSouborTest, AVersionsCopyIsMadeOnceWhateverTheSwitchAndNeverOverwritten)
{
    NastaveniProgramu().PrepinacZaloha = false;
    ASSERT_TRUE(writeAll(cesta("plán.kvz"), "verze 19"));
    EXPECT_TRUE(ZalohujVerzi(cesta("plán.kvz"), 19));
    EXPECT_EQ(readAll(cesta("plán.k19")), QByteArray("verze 19"));

    ASSERT_TRUE(writeAll(cesta("plán.kvz"), "verze 22"));
    EXPECT_TRUE(ZalohujVerzi(cesta("plán.kvz"), 19));
    EXPECT_EQ(readAll(cesta("plán.k19")), QByteArray("verze 19"));

    // Nothing to keep is no failure.
    EXPECT_TRUE(ZalohujVerzi(cesta("chybi.kvz"), 19));
    EXPECT_FALSE(QFileInfo::exists(cesta("chybi.k19")));
}

TEST_F(ZalohujSouborTest, AVersionsCopyThatCannotBeMadeSaysWhere)
{
    ASSERT_TRUE(writeAll(cesta("d.kvz"), "d"));
    // Unlike a regular file, which counts as a copy already made, a folder of that name is a
    // failure. The caller gets false and the path, written with the separators of the platform.
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("d.k20")));
    QString chyba;
    EXPECT_FALSE(ZalohujVerzi(cesta("d.kvz"), 20, &chyba));
    EXPECT_TRUE(chyba.contains(QDir::toNativeSeparators(cesta("d.k20"))));
    EXPECT_TRUE(QFileInfo(cesta("d.k20")).isDir());
    EXPECT_EQ(readAll(cesta("d.kvz")), QByteArray("d"));
}

} // namespace
