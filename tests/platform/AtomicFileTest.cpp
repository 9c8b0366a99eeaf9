// The one way the program writes files: whole or not at all, on a full disk too, with the
// file's mode, through links, and never over a file it must not replace.

#include "platform/AtomicFile.h"

#include "PlnyDisk.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

using platform::AtomicFile;

namespace {

// Gives the permission bits together with setuid, setgid and sticky. stat follows links, so a link
// yields its target's mode. A failed stat gives 0, which matches no mode expected below.
mode_t Mod(const QString& Cesta)
{
    struct stat info;
    return ::stat(QFile::encodeName(Cesta).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The process's umask for the length of a test.
class Umask
{
public:
    // umask() hands back the mask it replaces, and the destructor puts that back. The mask belongs
    // to the whole process, so files created anywhere during the test are affected, and copies are
    // forbidden because each would restore it again.
    explicit Umask(mode_t m) : m_puvodni(::umask(m)) {}
    ~Umask() { ::umask(m_puvodni); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t m_puvodni;
};

} // namespace

TEST(AtomicFile, OnAFullDiskNoWayOfWritingReplacesTheOldFile)
{
    struct Pripad
    {
        const char* nazev;
        // Writes into the open file; false when a write reported its failure at once.
        std::function<bool(AtomicFile&)> zapis;
    };
    const Pripad pripady[] = {
        {"the bytes at once", [](AtomicFile& f) { return f.write(QByteArray(10, 'x')) == 10; }},
        {"many short lines",
         [](AtomicFile& f) {
             // 20000 lines of 7 bytes make 140000 bytes in small pieces, so a failure may show in
             // any one write or not before the commit.
             for (int i = 0; i < 20000; ++i)
                 if (f.write("pc=12\r\n") != 7) return false;
             return true;
         }},
        {"a picture",
         [](AtomicFile& f) {
             QPicture obrazek;
             {
                 // The inner block ends the painter before the picture is saved; a QPicture is
                 // complete only once its painter has finished.
                 QPainter p(&obrazek);
                 p.drawLine(0, 0, 100, 100);
             }
             return obrazek.save(&f);
         }},
        {"a PDF writer",
         [](AtomicFile& f) {
             QPdfWriter pdf(&f);
             QPainter p;
             if (!p.begin(&pdf)) return false;
             p.drawText(100, 100, QStringLiteral("Výkaz"));
             // Ending the painter finishes the PDF, so its closing parts are written to the file
             // here, before the commit.
             return p.end();
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        PlnyDisk disk;
        const QString cesta = disk.cesta(QStringLiteral("plan.kvz"));
        // The old file has to be written before the disk is filled, or the preparation itself
        // would fail.
        ASSERT_TRUE(testsupport::writeAll(cesta, "stary obsah"));
        disk.zaplnit();
        AtomicFile f(cesta);
        ASSERT_TRUE(f.open()) << qPrintable(f.errorString());
        // The result is left unused on purpose: a way of writing may claim success although its
        // bytes did not fit. What counts is that commit() then returns false.
        p.zapis(f);
        EXPECT_FALSE(f.commit());
        disk.uvolni();
        EXPECT_FALSE(f.errorString().isEmpty());
        EXPECT_EQ(testsupport::readAll(cesta), "stary obsah");
        // A working file left behind by the failed commit would show up as a second name.
        EXPECT_EQ(disk.soubory(), QStringList{QStringLiteral("plan.kvz")});
    }
}

TEST(AtomicFile, WhatIsPutInPlace)
{
    // A fixed mask makes the mode of a new file predictable: 0666 without 022 is 0644, the value
    // the first row expects.
    const Umask umask(022);
    struct Pripad
    {
        const char* nazev;
        std::optional<mode_t> stary; // the target before, with this mode; none: no target
        AtomicFile::Existing existing;
        bool soukromy;
        bool uspech;
        mode_t mod; // of the file afterwards
    };
    // An existing target's mode wins over the umask, so 0640 stays 0640, and a private file wins
    // over both, so 0644 becomes 0600. Keep refuses only when the target exists; with no target it
    // behaves like Replace.
    const Pripad pripady[] = {
        {"a new file", std::nullopt, AtomicFile::Existing::Replace, false, true, 0644},
        {"a replaced file keeps its mode", 0640, AtomicFile::Existing::Replace, false, true, 0640},
        {"a private new file", std::nullopt, AtomicFile::Existing::Replace, true, true, 0600},
        {"a private file replacing a readable one", 0644, AtomicFile::Existing::Replace, true, true, 0600},
        {"a copy that must not replace", 0644, AtomicFile::Existing::Keep, false, false, 0644},
        {"a copy where none is", std::nullopt, AtomicFile::Existing::Keep, false, true, 0644},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir d;
        const QString cesta = d.filePath(QStringLiteral("a.ini"));
        if (p.stary) {
            ASSERT_TRUE(testsupport::writeAll(cesta, "stary"));
            // chmod sets the mode exactly, whereas a mode given at creation would be cut by the
            // umask.
            ASSERT_EQ(::chmod(QFile::encodeName(cesta).constData(), *p.stary), 0);
        }
        AtomicFile f(cesta, p.existing);
        f.setPrivate(p.soukromy);
        // The chain stops at the first step that fails, so the Keep row may be refused at opening
        // or at the commit; both satisfy the test.
        const bool uspech = f.open() && f.write("novy") == 4 && f.commit();
        EXPECT_EQ(uspech, p.uspech) << qPrintable(f.errorString());
        EXPECT_EQ(testsupport::readAll(cesta), p.uspech ? QByteArray("novy") : QByteArray("stary"));
        EXPECT_EQ(Mod(cesta), p.mod);
        // Hidden files are listed too, so a leftover working file with a leading dot is noticed,
        // also after the refused copy.
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.ini")});
    }
}

TEST(AtomicFile, ALinkStaysAndWhatIsNotCommittedIsGone)
{
    QTemporaryDir d;
    const QString cil = d.filePath(QStringLiteral("cil.kvz"));
    const QString odkaz = d.filePath(QStringLiteral("odkaz.kvz"));
    ASSERT_TRUE(testsupport::writeAll(cil, "stary"));
    ASSERT_TRUE(QFile::link(cil, odkaz));
    {
        // There is no commit here. Leaving the block destroys the object, which has to discard
        // what was written and leave the target alone.
        AtomicFile f(odkaz);
        ASSERT_TRUE(f.open());
        f.write("rozepsany");
    }
    EXPECT_EQ(testsupport::readAll(cil), "stary");
    // The path given is the link's. An empty string means success; otherwise the result is the
    // error text.
    EXPECT_EQ(platform::writeFileAtomically(odkaz, "novy"), QString());
    // Renaming a new file over the link itself would turn it into a regular file and leave cil.kvz
    // with the old text. This check and the next rule that out.
    EXPECT_TRUE(QFileInfo(odkaz).isSymLink());
    EXPECT_EQ(testsupport::readAll(cil), "novy");
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("cil.kvz"), QStringLiteral("odkaz.kvz")}));
}

TEST(AtomicFile, NeverReplacesWhatIsNotARegularFile)
{
    struct Pripad
    {
        const char* nazev;
        std::function<bool(const QString&)> priprav; // puts the thing in the way at the path
    };
    const Pripad pripady[] = {
        {"a pipe", [](const QString& c) { return ::mkfifo(QFile::encodeName(c).constData(), 0600) == 0; }},
        {"a link to a pipe",
         [](const QString& c) {
             // The pipe lies next to the link under its own name, so it has to be taken out of the
             // folder listing at the end.
             const QString roura = c + QStringLiteral(".roura");
             return ::mkfifo(QFile::encodeName(roura).constData(), 0600) == 0 && QFile::link(roura, c);
         }},
        {"a folder", [](const QString& c) { return QDir().mkdir(c); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir d;
        const QString cesta = d.filePath(QStringLiteral("Katimor.ini"));
        ASSERT_TRUE(p.priprav(cesta));
        const QFileInfo pred(cesta);
        EXPECT_FALSE(platform::writeFileAtomically(cesta, "[Kvz]\r\n").isEmpty());
        const QFileInfo po(cesta);
        EXPECT_EQ(po.isSymLink(), pred.isSymLink());
        // isFile() follows links, so this also covers a pipe behind a link that was swapped for a
        // regular file.
        EXPECT_FALSE(po.isFile());
        // QDir lists pipes only when asked for system entries, so without that flag the expected
        // name would be absent in the pipe cases.
        QStringList zbyle =
            QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        zbyle.removeAll(QStringLiteral("Katimor.ini.roura"));
        EXPECT_EQ(zbyle, QStringList{QStringLiteral("Katimor.ini")});
    }
}
