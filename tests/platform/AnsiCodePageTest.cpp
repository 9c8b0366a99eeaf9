/*
 * Checks the conversion between QString and single-byte ANSI text in both directions: every byte
 * value survives a round trip, sample Czech letters land on fixed bytes, and characters without a
 * byte are replaced.
 */
#include "platform/AnsiCodePage.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(AnsiCodePage, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = fromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toAnsi(text), all);
}

TEST(AnsiCodePage, CzechLettersHaveTheirWindowsBytes)
{
    const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy ŠČŘŽÝÁÍÉŮÚŤĎŇĚ");
    const QByteArray bytes = toAnsi(text);
    EXPECT_EQ(fromAnsi(bytes), text);
    EXPECT_EQ(static_cast<unsigned char>(toAnsi(QStringLiteral("ř")).at(0)), 0xF8);
    EXPECT_EQ(static_cast<unsigned char>(toAnsi(QStringLiteral("Š")).at(0)), 0x8A);
    EXPECT_EQ(static_cast<unsigned char>(toAnsi(QStringLiteral("€")).at(0)), 0x80);
    EXPECT_EQ(static_cast<unsigned char>(toAnsi(QStringLiteral("–")).at(0)), 0x96);
}

TEST(AnsiCodePage, CharactersOutsideTheCodePageBecomePlain)
{
    // The minus sign U+2212 has a close ASCII look-alike and turns into a hyphen; U+65E5 has none
    // and turns into a question mark, for which charToAnsiByte gives -1.
    EXPECT_EQ(toAnsi(QStringLiteral("a\u2212b")), QByteArray("a-b"));
    EXPECT_EQ(toAnsi(QStringLiteral("\u65E5")), QByteArray("?"));
    EXPECT_EQ(charToAnsiByte(QChar(0x65E5)), -1);
}
