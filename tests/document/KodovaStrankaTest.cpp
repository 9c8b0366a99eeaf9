/*
 * Pins down how text moves between Kamenický, CP852, ISO 8859-2, UTF-8 and the program's own
 * strings. Kamenický is checked on two paths that must agree: straight between QString and
 * Kamenický bytes, and between ANSI and Kamenický bytes. CP852 and ISO input is first turned into
 * ANSI bytes, which platform::fromAnsi then makes into a QString. Kamenický bytes outside its
 * table pass unchanged, while text it cannot hold is written as plain ASCII.
 */
#include "document/KodovaStranka.h"

#include "platform/AnsiCodePage.h"

#include <gtest/gtest.h>

namespace {

// The Kamenický letters from 0x80 on, with "§" at 0xA7.
const QString KamenickaPismena = QStringLiteral("ČüéďäĎŤčěĚĹÍľĺÄÁÉžŽôöÓůÚýÖÜŠĽÝŘťáíóúňŇŮ§šřŕŔ");
const QString CeskySlovensky =
    QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy. ĽĹŔÄÔ ľĺŕäô ČĎĚŇŘŠŤŮÚÝŽ");

// Both ends are included, so Bajty(0x80, 0xAB) gives 44 bytes. The counter is an int because an
// unsigned char could never pass 0xFF and the loop would not end.
QByteArray Bajty(int od, int po)
{
    QByteArray b;
    for (int i = od; i <= po; ++i)
        b.append(static_cast<char>(i));
    return b;
}

// Where char is signed, 0xA7 reads as -89 and would not equal the expected 0xA7; the cast prevents
// that.
unsigned char Bajt(const QByteArray& b, qsizetype i)
{
    return static_cast<unsigned char>(b.at(i));
}

} // namespace

TEST(Kamenicky, TheFortyFourLettersConvertBothWays)
{
    const QByteArray kody = Bajty(0x80, 0xAB);
    EXPECT_EQ(TextZKamenickeho(kody), KamenickaPismena);
    EXPECT_EQ(TextNaKamenicky(KamenickaPismena), kody);
    EXPECT_EQ(PrevodNaKamenicky(platform::toAnsi(KamenickaPismena)), kody);
    EXPECT_EQ(PrevodZKamenickeho(kody), platform::toAnsi(KamenickaPismena));
    for (int i = 0; i < 44; ++i) {
        // The table holds ANSI codes in Kamenický order, so the letter at index i has to come out
        // as 0x80 + i.
        char b = static_cast<char>(KamenickaTabulka[i]);
        PrevodZnakuNaKamenicky(b);
        EXPECT_EQ(static_cast<unsigned char>(b), 0x80 + i);
    }
}

TEST(Kamenicky, SectionSignAndOCircumflex)
{
    const QByteArray paragraf = TextNaKamenicky(u"§");
    ASSERT_EQ(paragraf.size(), 1);
    EXPECT_EQ(Bajt(paragraf, 0), 0xA7);
    EXPECT_EQ(TextZKamenickeho(paragraf), QStringLiteral("§"));
    // "Ô" has no place among the 44 letters, so it keeps its ANSI byte 0xD4. That lies above 0xAB,
    // where reading changes nothing, and the letter survives the round trip.
    const QByteArray o = TextNaKamenicky(u"Ô");
    ASSERT_EQ(o.size(), 1);
    EXPECT_EQ(Bajt(o, 0), 0xD4);
    EXPECT_EQ(TextZKamenickeho(o), QStringLiteral("Ô"));
    // A file written elsewhere with the published "Ô" at 0xA7 reads it as "§".
    EXPECT_EQ(TextZKamenickeho("\xA7"), QStringLiteral("§"));
}

TEST(Kamenicky, CzechSentenceRoundTrips)
{
    const QString veta = QStringLiteral("Příliš žluťoučký kůň");
    const QByteArray ulozeno = TextNaKamenicky(veta);
    // One character gives one byte, so an index into the sentence is also an index into the stored
    // bytes.
    EXPECT_EQ(Bajt(ulozeno, 1), 0xA9);  // ř
    EXPECT_EQ(Bajt(ulozeno, 18), 0x96); // ů
    EXPECT_EQ(TextZKamenickeho(ulozeno), veta);
    EXPECT_EQ(TextZKamenickeho(TextNaKamenicky(CeskySlovensky)), CeskySlovensky);
}

TEST(Kamenicky, BytesOutsideTheTableAreLeftAsTheyAre)
{
    // The euro sign's byte is not in the table: written unchanged, read back as "Č".
    EXPECT_EQ(PrevodNaKamenicky("\x80"), QByteArray("\x80"));
    EXPECT_EQ(PrevodZKamenickeho("\x80"), QByteArray("\xC8"));
    EXPECT_EQ(PrevodZKamenickeho(Bajty(0xAC, 0xFF)), Bajty(0xAC, 0xFF));
}

TEST(Kamenicky, TextThatCannotBeHeldBecomesPlain)
{
    struct
    {
        QString text, zpet;
    } const pripady[] = {
        {QStringLiteral("a–b—c"), QStringLiteral("a-b-c")},
        {QStringLiteral("„uvozovky“ a ”dál”"), QStringLiteral("\"uvozovky\" a \"dál\"")},
        {QStringLiteral("‚jedna‘ ’dvě’"), QStringLiteral("'jedna' 'dvě'")},
        {QStringLiteral("12\u00A0345"), QStringLiteral("12 345")},
        {QStringLiteral("5 € … ™ Ł Ś"), QStringLiteral("5 ? ? ? ? ?")},
        {QStringLiteral("«x» ß"), QStringLiteral("\"x» ß")},
        {QStringLiteral("a\U0001F600b"), QStringLiteral("a?b")},
        {QStringLiteral("漢"), QStringLiteral("?")},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TextZKamenickeho(TextNaKamenicky(p.text)), p.zpet) << p.text.toStdString();
}

TEST(Kamenicky, NoCharacterComesBackAsAnotherLetter)
{
    for (char32_t u = 1; u < 0x10000; ++u) {
        // A lone surrogate is half of a pair and no character by itself.
        if (u >= 0xD800 && u <= 0xDFFF) continue;
        const QChar c(static_cast<char16_t>(u));
        const QString zpet = TextZKamenickeho(TextNaKamenicky(QStringView(&c, 1)));
        ASSERT_EQ(zpet.size(), 1);
        if (zpet.at(0) != c) {
            // A changed character may only turn into ASCII: "€" returning as "?" passes, returning
            // as "Č" fails.
            EXPECT_LT(zpet.at(0).unicode(), 0x80) << "U+" << std::hex << unsigned(u);
        }
    }
}

TEST(KodoveStranky, BytesBelow0x80AreNeverChanged)
{
    const QByteArray ascii = Bajty(0x00, 0x7F);
    EXPECT_EQ(PrevodNaKamenicky(ascii), ascii);
    EXPECT_EQ(PrevodZKamenickeho(ascii), ascii);
    EXPECT_EQ(PrevodZ852(ascii), ascii);
    EXPECT_EQ(PrevodZISO(ascii), ascii);
    // 0x80 itself moves only when read as Kamenický.
    EXPECT_EQ(PrevodZ852("\x80"), QByteArray("\x80"));
    EXPECT_EQ(PrevodZISO("\x80"), QByteArray("\x80"));
    // The input starts with a zero byte, so this also shows that the length is kept and nothing
    // stops at the zero.
    const QByteArray vse = Bajty(0x00, 0xFF);
    for (const QByteArray& b :
         {PrevodNaKamenicky(vse), PrevodZKamenickeho(vse), PrevodZ852(vse), PrevodZISO(vse)})
        EXPECT_EQ(b.size(), 256);
}

TEST(KodoveStranky, CP852TextReads)
{
    // The literal is split after some escapes because a following b or d is a hex digit and would
    // be taken into the escape.
    const QByteArray cp852("P\xFD\xA1li\xE7 \xA7lu\x9Cou\x9Fk\xEC k\x85\xE5 \xA3p\xD8l \xD4\xA0"
                           "belsk\x82 \xA2"
                           "dy. \x95\x91\xE8\x8E\xE2 \x96\x92\xEA\x84\x93 "
                           "\xAC\xD2\xB7\xD5\xFC\xE6\x9B\xDE\xE9\xED\xA6");
    EXPECT_EQ(platform::fromAnsi(PrevodZ852(cp852)), CeskySlovensky);
    EXPECT_EQ(PrevodZ852("\x85\x9F\xD8"), QByteArray("\xF9\xE8\xEC"));
    // "Ł" and the line-drawing characters are no Czech or Slovak letters: left alone.
    EXPECT_EQ(PrevodZ852("\x9D\xC4\xB3"), QByteArray("\x9D\xC4\xB3"));
}

TEST(KodoveStranky, ISOTextReads)
{
    const QByteArray iso("P\xF8\xEDli\xB9 \xBElu\xBBou\xE8k\xFD k\xF9\xF2 \xFAp\xECl \xEF\xE1"
                         "belsk\xE9 \xF3"
                         "dy. \xA5\xC5\xC0\xC4\xD4 \xB5\xE5\xE0\xE4\xF4 "
                         "\xC8\xCF\xCC\xD2\xD8\xA9\xAB\xD9\xDA\xDD\xAE");
    EXPECT_EQ(platform::fromAnsi(PrevodZISO(iso)), CeskySlovensky);
    EXPECT_EQ(PrevodZISO("\xB9\xE8"), QByteArray("\x9A\xE8"));
    EXPECT_EQ(platform::fromAnsi(PrevodZISO("\xA1\xA6\xAC\xB1\xB6\xB7\xBC")), QStringLiteral("ĄŚŹąśˇź"));
    // The result needs its explicit length 4: it starts with a zero byte, and without the length
    // the QByteArray would be empty.
    EXPECT_EQ(PrevodZISO("\x81\x83\x84\x9F"), QByteArray("\x00\x00\x7F\x7F", 4));
}

TEST(KodoveStranky, UTF8ReadAsAnsiDecodes)
{
    // Read as ANSI, the two bytes of "Ž" (C5 BD) become the two characters "Ĺ˝". The QString
    // overload has to undo that, while the other one gets the raw bytes.
    const QByteArray utf8("\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD \xE2\x82\xAC");
    EXPECT_EQ(PrevodZUTF8(platform::fromAnsi(utf8)), QStringLiteral("Žluťoučký €"));
    EXPECT_EQ(PrevodZUTF8(QByteArrayView(utf8)), QStringLiteral("Žluťoučký €"));
}
