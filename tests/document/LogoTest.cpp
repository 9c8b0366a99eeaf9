// The maker's memo naming a logo picture, as every window and printed page tells it.

#include "document/Logo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

struct TPripad
{
    const char* Nazev;
    QString Text; // "%1" stands for the folder
    bool JeLogo;
};

// CestaLoga joins the memo's lines with nothing between them, strips blanks at both ends and
// returns the path if it names a regular file, otherwise an empty string.
TEST(Logo, TheMemoNamesALogoOnlyWhenItsJoinedLinesNameARegularFile)
{
    QTemporaryDir Slozka;
    ASSERT_TRUE(Slozka.isValid());
    // The space in the name shows that blanks inside the path are kept.
    const QString Obrazek = Slozka.filePath(QStringLiteral("logo firmy.png"));
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(Obrazek));
    // A pipe exists but is no regular file, and opening one to read can block until somebody
    // writes to it.
    ASSERT_EQ(mkfifo(QFile::encodeName(Slozka.filePath(QStringLiteral("roura"))).constData(), 0600), 0);

    const QString Cesta = Slozka.path() + QStringLiteral("/logo firmy.png");
    // The second case breaks the path after seven characters, so the "\r" has to go together with
    // the "\n".
    const QList<TPripad> Pripady = {
        {"path", Cesta, true},
        {"path broken over two lines", Cesta.left(7) + QStringLiteral("\r\n") + Cesta.mid(7), true},
        {"blanks around", QStringLiteral("  ") + Cesta + QStringLiteral(" \n"), true},
        {"maker's lines", QStringLiteral("Geodet s.r.o.\nHlavní 1\nPraha"), false},
        {"empty", QString(), false},
        {"missing file", Slozka.path() + QStringLiteral("/jine.png"), false},
        {"folder", Slozka.path(), false},
        {"pipe", Slozka.path() + QStringLiteral("/roura"), false},
    };
    for (const TPripad& p : Pripady) {
        SCOPED_TRACE(p.Nazev);
        EXPECT_EQ(CestaLoga(p.Text), p.JeLogo ? Cesta : QString());
    }
}

TEST(Logo, AFileThatIsNoPictureGivesNoLogoAndNoPathGivesNone)
{
    QTemporaryDir Slozka;
    ASSERT_TRUE(Slozka.isValid());
    const QString Obrazek = Slozka.filePath(QStringLiteral("logo.png"));
    // Unequal sides would reveal a swapped width and height.
    ASSERT_TRUE(QImage(6, 3, QImage::Format_RGB32).save(Obrazek));
    // The name promises a picture but the content is text, so the content has to decide.
    QFile Text(Slozka.filePath(QStringLiteral("logo.jpg")));
    ASSERT_TRUE(Text.open(QIODevice::WriteOnly));
    Text.write("není to obrázek");
    // Closing writes out the buffered text before NactiLogo reads the file.
    Text.close();

    EXPECT_EQ(NactiLogo(Obrazek).size(), QSize(6, 3));
    EXPECT_TRUE(NactiLogo(Text.fileName()).isNull());
    EXPECT_TRUE(NactiLogo(QString()).isNull());
    EXPECT_TRUE(NactiLogo(Slozka.path()).isNull());
}

} // namespace
