/*
 * Tests settings kept in INI files: RegistryStore works on the one per-user file behind
 * UserRegistry, IniFileStore on a file given by its path. The first RegistryStore argument does
 * not select the data, since stores made with different ones read the same values. Many tests
 * write inside a block and read through a new store afterwards, so they check what outlives the
 * object. File bytes and access rights are checked directly on the disk.
 */
#include "platform/SettingsStore.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace platform;

TEST(SettingsStore, UserStoreReadsBackWhateverTheLetterCase)
{
    {
        RegistryStore store(QStringLiteral("Software\\Katimor"));
        store.writeInteger(QStringLiteral("Kvz"), QStringLiteral("Leva"), -12);
        store.writeBool(QStringLiteral("Kvz"), QStringLiteral("Filtr"), true);
        // KVZ joins the section first written as Kvz, which is why sections() below lists a single
        // name.
        store.writeString(QStringLiteral("KVZ"), QStringLiteral("PoslPustVerze"), QStringLiteral("22.0.06"));
    }
    // The block above never calls flush, yet the file must exist once the store is gone.
    EXPECT_TRUE(QFileInfo::exists(UserRegistry::filePath()));
    RegistryStore store(QStringLiteral("Software\\Katimor"));
    EXPECT_EQ(store.readInteger(QStringLiteral("kvz"), QStringLiteral("LEVA"), 0), -12);
    EXPECT_TRUE(store.readBool(QStringLiteral("kVz"), QStringLiteral("filtr"), false));
    EXPECT_EQ(store.readString(QStringLiteral("kvz"), QStringLiteral("poslpustverze")),
              QStringLiteral("22.0.06"));
    EXPECT_EQ(store.sections(), QStringList{QStringLiteral("Kvz")});
    EXPECT_EQ(store.readInteger(QStringLiteral("Kvz"), QStringLiteral("Chybi"), 7), 7);
}

TEST(SettingsStore, DamagedNumbersGiveTheDefault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    ASSERT_TRUE(testsupport::writeAll(path, "[S]\r\nn=abc\r\nb=maybe\r\nh=$10\r\n"));
    IniFileStore store(path);
    // Text that is no number or no yes/no value gives the caller's default, here 5 and true. The
    // dollar sign marks hexadecimal, so $10 is 1 * 16 + 0 = 16; its default of 0 shows that it was
    // really parsed.
    EXPECT_EQ(store.readInteger(QStringLiteral("S"), QStringLiteral("n"), 5), 5);
    EXPECT_TRUE(store.readBool(QStringLiteral("S"), QStringLiteral("b"), true));
    EXPECT_EQ(store.readInteger(QStringLiteral("S"), QStringLiteral("h"), 0), 16);
}

TEST(SettingsStore, SubkeysAreSectionsOfTheirOwnView)
{
    {
        RegistryStore root(QStringLiteral("Software\\Katimor"));
        root.writeString(QStringLiteral("Tiskarny"), QStringLiteral("TJmenoVyp"), QStringLiteral("PDF"));
        // The second argument names a subkey. Sections written through this view are listed there
        // as plain Okna and do not appear under the subkey's name in the root's list.
        RegistryStore viewer(QStringLiteral("Software\\Katimor\\RODODuze"), QStringLiteral("RODODuze"));
        viewer.writeString(QStringLiteral("Okna"), QStringLiteral("Pocet"), QStringLiteral("2"));
        viewer.flush();
    }
    RegistryStore root(QStringLiteral("Software\\Katimor"));
    EXPECT_FALSE(root.sections().contains(QStringLiteral("RODODuze\\Okna")));
    // The same subkey is reached in another letter case and with another first argument.
    RegistryStore viewer(QStringLiteral("x"), QStringLiteral("rododuze"));
    EXPECT_EQ(viewer.sections(), QStringList{QStringLiteral("Okna")});

    // The erase goes to the shared registry and not through a store. The viewer was made earlier
    // and must still see the change, while the root's own section stays.
    UserRegistry::instance().eraseKey(QStringLiteral("RODODUZE"));
    UserRegistry::instance().flush();
    EXPECT_TRUE(viewer.sections().isEmpty());
    EXPECT_EQ(root.readString(QStringLiteral("Tiskarny"), QStringLiteral("TJmenoVyp")),
              QStringLiteral("PDF"));
}

TEST(SettingsStore, ChangesMadeByAnotherProgramAreSeen)
{
    {
        RegistryStore(QStringLiteral("r"))
            .writeString(QStringLiteral("PRG"), QStringLiteral("Vzhled2"), QStringLiteral("Fusion"));
    }
    // Another process (the reset utility) rewrites the file.
    ASSERT_TRUE(testsupport::writeAll(UserRegistry::filePath(), "[PRG]\r\nJine=1\r\n\r\n[Dalsi]\r\nx=1\r\n"));
    RegistryStore store(QStringLiteral("r"));
    // The value written a moment ago must be gone: data kept in memory from the first store may
    // not hide the new content of the file.
    EXPECT_FALSE(store.valueExists(QStringLiteral("PRG"), QStringLiteral("Vzhled2")));
    EXPECT_TRUE(store.valueExists(QStringLiteral("Dalsi"), QStringLiteral("x")));
}

TEST(SettingsStore, FileStoreIsWindows1250AndFailedWritesAreReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.kvn"));
    {
        IniFileStore store(path);
        store.writeString(QStringLiteral("Sekce"), QStringLiteral("Text"), QStringLiteral("kůň"));
        store.writeBinary(QStringLiteral("Sekce"), QStringLiteral("Bin"), QByteArray("\x01\xFF", 2));
        store.flush();
    }
    // In Windows-1250 ů is F9 and ň is F2. Binary data is stored as two hexadecimal digits for
    // each byte, so the bytes 01 and FF become 01FF.
    EXPECT_EQ(testsupport::readAll(path), QByteArray("[Sekce]\r\nText=k\xF9\xF2\r\nBin=01FF\r\n\r\n"));
    IniFileStore back(path);
    EXPECT_EQ(back.readBinary(QStringLiteral("sekce"), QStringLiteral("bin")), QByteArray("\x01\xFF", 2));

    // The target is a folder: nothing can be written there, and the failure is reported.
    QDir(dir.path()).mkdir(QStringLiteral("taken.ini"));
    IniFileStore blocked(dir.filePath(QStringLiteral("taken.ini")));
    blocked.writeString(QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c"));
    // The write before this raises nothing; the error comes out of flush, so a caller that has to
    // know whether the data was saved must call it.
    EXPECT_THROW(blocked.flush(), SettingsError);
}

TEST(SettingsStore, OnlyItsOwnerReadsThePerUserFile)
{
    // With this mask a file created with the usual 0666 would end up as 0644, so the 0600 expected
    // below has to come from the store itself.
    const mode_t umask = ::umask(022);
    struct Pripad
    {
        const char* nazev;
        bool existuje; // a readable file was there before
    };
    for (const Pripad p : {Pripad{"a new file", false}, Pripad{"a readable file", true}}) {
        SCOPED_TRACE(p.nazev);
        QFile::remove(UserRegistry::filePath());
        if (p.existuje) {
            ASSERT_TRUE(testsupport::writeAll(UserRegistry::filePath(), "[Kvz]\r\nLeva=1\r\n"));
            // Sets the wide rights explicitly, whatever writeAll left, so the test proves that
            // saving also narrows a file that was there before.
            ASSERT_EQ(::chmod(QFile::encodeName(UserRegistry::filePath()).constData(), 0644), 0);
        }
        {
            RegistryStore store(QStringLiteral("Software\\Katimor"));
            // Writes Horni and not Leva, so that a save which lost the old content would be
            // noticed: Leva must read 1 from the file that existed, and the default 0 from the new
            // one.
            store.writeInteger(QStringLiteral("Kvz"), QStringLiteral("Horni"), 2);
            store.flush();
        }
        struct stat info;
        ASSERT_EQ(::stat(QFile::encodeName(UserRegistry::filePath()).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(
            RegistryStore(QStringLiteral("x")).readInteger(QStringLiteral("Kvz"), QStringLiteral("Leva"), 0),
            p.existuje ? 1 : 0);
    }
    ::umask(umask);
}
