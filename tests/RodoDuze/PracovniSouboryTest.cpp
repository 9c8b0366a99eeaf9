// The viewer's work folder: old pages go, the templates' pictures come in.

#include "RodoDuze/PracovniSoubory.h"
#include "RealnaDatabaze.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Creates the file or overwrites its contents. It returns void because ASSERT_TRUE needs that, and
// the QFile closes on return, so the contents are on disk for the caller.
void Zapis(const QString& cesta, const QByteArray& obsah = "x")
{
    QFile f(cesta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

// Sorted by name so that whole folders can be compared as lists. The System flag also brings in
// entries such as broken links, which would otherwise be left out unnoticed.
QStringList Obsah(const QString& slozka)
{
    return QDir(slozka).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
}

// A page name is "tmp", digits, "_", digits, ".html" and nothing around it. The other names each
// break one part of that: a letter for a digit, a missing count, a prefix or a different ending.
TEST(PracovniSoubory, OnlyRegularPageFilesAreDeleted)
{
    QTemporaryDir prace;
    QTemporaryDir jinde;
    const QString cizi = jinde.filePath(QStringLiteral("tmp9_9.html"));
    Zapis(cizi);
    for (const char* jmeno : {"tmp0_0.html", "tmp12_345.html", "tmp0_0.html.bak", "tmpA_0.html", "tmp0_.html",
                              "xtmp0_0.html", "tmp0_0.htm", "zprava.html"})
        Zapis(prace.filePath(QString::fromUtf8(jmeno)));
    // A link of a page's name leads elsewhere: neither it nor its target goes.
    ASSERT_TRUE(QFile::link(cizi, prace.filePath(QStringLiteral("tmp1_1.html"))));
    // A folder with a page's name must stay as well.
    ASSERT_TRUE(QDir(prace.path()).mkdir(QStringLiteral("tmp2_2.html")));

    SmazPracovniSoubory(prace.path());

    // Of the ten entries just tmp0_0.html and tmp12_345.html are gone.
    EXPECT_EQ(Obsah(prace.path()),
              (QStringList{"tmp0_.html", "tmp0_0.htm", "tmp0_0.html.bak", "tmp1_1.html", "tmp2_2.html",
                           "tmpA_0.html", "xtmp0_0.html", "zprava.html"}));
    EXPECT_TRUE(QFile::exists(cizi));
}

TEST(PracovniSoubory, OnlyRegularPicturesAreCopied)
{
    QTemporaryDir sablony;
    QTemporaryDir prace;
    QTemporaryDir jinde;
    const QString gfx = sablony.filePath(QStringLiteral("gfx"));
    ASSERT_TRUE(QDir().mkdir(gfx));
    Zapis(gfx + QStringLiteral("/styl.css"), "novy");
    Zapis(gfx + QStringLiteral("/mapa.svg"), "<svg/>");
    // Lies outside the templates and is reachable just through the link odkaz.css.
    const QString tajne = jinde.filePath(QStringLiteral("tajne"));
    Zapis(tajne, "tajne");
    ASSERT_TRUE(QFile::link(tajne, gfx + QStringLiteral("/odkaz.css")));
    ASSERT_TRUE(QDir().mkdir(gfx + QStringLiteral("/podslozka")));
    // An older copy is replaced.
    ASSERT_TRUE(QDir().mkdir(prace.filePath(QStringLiteral("gfx"))));
    Zapis(prace.filePath(QStringLiteral("gfx/styl.css")), "stary");

    ZkopirujPracovniSoubory(sablony.path() + QLatin1Char('/'), prace.path() + QLatin1Char('/'));

    // Neither the link nor the subfolder has arrived, not even as an empty entry.
    EXPECT_EQ(Obsah(prace.filePath(QStringLiteral("gfx"))), (QStringList{"mapa.svg", "styl.css"}));
    QFile styl(prace.filePath(QStringLiteral("gfx/styl.css")));
    ASSERT_TRUE(styl.open(QIODevice::ReadOnly));
    EXPECT_EQ(styl.readAll(), QByteArray("novy"));
}

// A missing source is no error, but a target that cannot be created is.
TEST(PracovniSoubory, MissingFoldersAreToldOrSkipped)
{
    QTemporaryDir sablony;
    QTemporaryDir prace;
    // No pictures among the templates: nothing to do.
    ZkopirujPracovniSoubory(sablony.path(), prace.path());
    EXPECT_TRUE(Obsah(prace.path()).isEmpty());

    ASSERT_TRUE(QDir().mkdir(sablony.filePath(QStringLiteral("gfx"))));
    // The parent folder "neni" does not exist, so creating "gfx" inside it fails.
    const QString chybi = prace.filePath(QStringLiteral("neni/"));
    EXPECT_EQ(Chyba([&] { ZkopirujPracovniSoubory(sablony.path(), chybi); }),
              QStringLiteral("CHYBA: nepodařilo se vytvořit adresář ") + chybi + QStringLiteral("gfx"));
}

// The window comes first and the count second: window 1, count 12 gives tmp1_12.html.
TEST(PracovniSoubory, PageNamesCarryTheWindowAndTheCount)
{
    EXPECT_EQ(JmenoStranky(0, 0), QStringLiteral("tmp0_0.html"));
    EXPECT_EQ(JmenoStranky(1, 12), QStringLiteral("tmp1_12.html"));
}

} // namespace
