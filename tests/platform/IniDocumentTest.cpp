/*
 * Checks the INI model in memory: the tests fill a document through setValue or
 * IniDocument::parse, read it back through the lookup calls, and in several cases send it through
 * serialize and parse again. Lookup ignores letter case, while the listings keep the spelling that
 * was stored first. Parsing is lenient, so a line that fits nowhere raises no error. Each test
 * builds its own documents, so the order of the tests does not matter.
 */
#include "platform/IniDocument.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(IniDocument, SectionsAndKeysIgnoreLetterCase)
{
    IniDocument doc;
    doc.setValue(QStringLiteral("Kvz"), QStringLiteral("Leva"), QStringLiteral("10"));
    EXPECT_EQ(doc.value(QStringLiteral("KVZ"), QStringLiteral("LEVA")).value(), QStringLiteral("10"));
    // The same key in another letter case is overwritten in place: one section and one key remain,
    // both in the spelling of the first write.
    doc.setValue(QStringLiteral("kvz"), QStringLiteral("leva"), QStringLiteral("20"));
    EXPECT_EQ(doc.sections(), QStringList{QStringLiteral("Kvz")});
    EXPECT_EQ(doc.keys(QStringLiteral("KVZ")), QStringList{QStringLiteral("Leva")});
    EXPECT_EQ(doc.value(QStringLiteral("Kvz"), QStringLiteral("Leva")).value(), QStringLiteral("20"));
    // Czech names fold too.
    doc.setValue(QStringLiteral("Čísla"), QStringLiteral("Šířka"), QStringLiteral("1"));
    EXPECT_TRUE(doc.hasKey(QStringLiteral("ČÍSLA"), QStringLiteral("šÍŘKA")));
}

TEST(IniDocument, ValuesStayRawAndLinesEndWithCrLf)
{
    IniDocument doc;
    doc.setValue(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral(" x=y ; z "));
    const QByteArray bytes = doc.serialize(TextEncoding::Ansi);
    // The value is written without quotes or escapes, and an empty line closes the section. On
    // reading, the key ends at the first equals sign, so everything after "k=", outer spaces
    // included, is the value again.
    EXPECT_EQ(bytes, QByteArray("[A]\r\nk= x=y ; z \r\n\r\n"));
    const IniDocument back = IniDocument::parse(bytes, TextEncoding::Ansi);
    EXPECT_EQ(back.value(QStringLiteral("a"), QStringLiteral("K")).value(), QStringLiteral(" x=y ; z "));
    EXPECT_TRUE(back == doc);
}

TEST(IniDocument, ReadsLfFilesCommentsAndJunk)
{
    // The text mixes LF with CR LF, and its last line has no line end at all, yet b must still be
    // read.
    const QByteArray text = "; comment\nloose=1\n[S]\nno equals sign\n a = 1\n=orphan\n[T]\r\nb=2";
    const IniDocument doc = IniDocument::parse(text, TextEncoding::Utf8);
    EXPECT_EQ(doc.sections(), (QStringList{QStringLiteral("S"), QStringLiteral("T")}));
    // Spaces around the key are trimmed but those after the equals sign stay, so " a = 1" gives
    // the key "a" with the value " 1".
    EXPECT_EQ(doc.value(QStringLiteral("S"), QStringLiteral("a")).value(), QStringLiteral(" 1"));
    EXPECT_EQ(doc.value(QStringLiteral("T"), QStringLiteral("b")).value(), QStringLiteral("2"));
    // The line loose=1 stands before the first header, so it must not slip into the section that
    // follows.
    EXPECT_FALSE(doc.value(QStringLiteral("S"), QStringLiteral("loose")).has_value());
}

TEST(IniDocument, EveryKindOfLineEndEndsALine)
{
    struct Pripad
    {
        const char* nazev;
        QByteArray text;
    };
    // The same content in four styles. A CR directly followed by LF is one line end, while LF
    // followed by CR is two, which only adds an empty line that the parser has to skip.
    const Pripad pripady[] = {
        {"CR LF", "[Kvz]\r\nLeva=10\r\nHorni=20\r\n\r\n[PRG]\r\nStaryINI=\r\n"},
        {"LF", "[Kvz]\nLeva=10\nHorni=20\n\n[PRG]\nStaryINI=\n"},
        {"CR alone", "[Kvz]\rLeva=10\rHorni=20\r\r[PRG]\rStaryINI="},
        {"mixed", "[Kvz]\rLeva=10\nHorni=20\r\n\r[PRG]\n\rStaryINI=\r"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (const TextEncoding kodovani : {TextEncoding::Utf8, TextEncoding::Ansi}) {
            const IniDocument doc = IniDocument::parse(p.text, kodovani);
            EXPECT_EQ(doc.sections(), (QStringList{QStringLiteral("Kvz"), QStringLiteral("PRG")}));
            EXPECT_EQ(doc.keys(QStringLiteral("Kvz")),
                      (QStringList{QStringLiteral("Leva"), QStringLiteral("Horni")}));
            EXPECT_EQ(doc.value(QStringLiteral("Kvz"), QStringLiteral("Leva")), QStringLiteral("10"));
            EXPECT_EQ(doc.value(QStringLiteral("Kvz"), QStringLiteral("Horni")), QStringLiteral("20"));
            // A key with nothing after the equals sign exists and is empty. A missing key would
            // give an optional without a value, which does not compare equal to QString().
            EXPECT_EQ(doc.value(QStringLiteral("PRG"), QStringLiteral("StaryINI")), QString());
        }
    }
}

TEST(IniDocument, SectionsOfFewAndOfManyKeysFindThemWhateverTheLetterCase)
{
    // Lookup must behave the same however many keys a section holds, so the whole sequence of
    // changes runs for each size.
    for (const int pocet : {1, 16, 17, 40}) {
        SCOPED_TRACE(pocet);
        QByteArray text = "[Sekce]\r\n";
        for (int i = 0; i < pocet; ++i)
            text += "Klic" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
        // Repeats the first key in another letter case: the later line wins the value but adds no
        // key, so the count stays at pocet.
        text += "klic0=opakovany\r\n";
        IniDocument doc = IniDocument::parse(text, TextEncoding::Ansi);
        EXPECT_EQ(doc.keys(QStringLiteral("sekce")).size(), pocet);
        EXPECT_EQ(doc.value(QStringLiteral("SEKCE"), QStringLiteral("KLIC0")), QStringLiteral("opakovany"));
        for (int i = 1; i < pocet; ++i)
            EXPECT_EQ(doc.value(QStringLiteral("Sekce"), QStringLiteral("kLiC%1").arg(i)),
                      QString::number(i));
        // With a pocet of 1 this changes Klic0, the very key removed next, which is why the check
        // for the changed value is skipped for that size.
        doc.setValue(QStringLiteral("sekce"), QStringLiteral("KLIC%1").arg(pocet - 1),
                     QStringLiteral("zmena"));
        // After the first key is gone, the last one must still be found by name, with the value it
        // was just given.
        ASSERT_TRUE(doc.removeKey(QStringLiteral("Sekce"), QStringLiteral("klic0")));
        EXPECT_FALSE(doc.hasKey(QStringLiteral("Sekce"), QStringLiteral("Klic0")));
        EXPECT_EQ(doc.keys(QStringLiteral("Sekce")).size(), pocet - 1);
        if (pocet > 1) {
            EXPECT_EQ(doc.value(QStringLiteral("Sekce"), QStringLiteral("Klic%1").arg(pocet - 1)),
                      QStringLiteral("zmena"));
        }
        // A key added after a removal must be findable as well, again in any letter case.
        doc.setValue(QStringLiteral("Sekce"), QStringLiteral("Novy"), QStringLiteral("n"));
        EXPECT_EQ(doc.value(QStringLiteral("sekce"), QStringLiteral("NOVY")), QStringLiteral("n"));
    }
}

TEST(IniDocument, EncodingsOfTheTwoKindsOfFile)
{
    IniDocument doc;
    doc.setValue(QStringLiteral("Sekce"), QStringLiteral("Text"), QStringLiteral("žluťoučký"));
    const QByteArray ansi = doc.serialize(TextEncoding::Ansi);
    // The expected bytes are Windows-1250: ž is 9E, ť is 9D, č is E8 and ý is FD. The \x75 is a
    // plain u.
    EXPECT_TRUE(ansi.contains("\x9Elu\x9Do\x75\xE8k\xFD"));
    EXPECT_TRUE(IniDocument::parse(ansi, TextEncoding::Ansi) == doc);
    EXPECT_TRUE(IniDocument::parse(doc.serialize(TextEncoding::Utf8), TextEncoding::Utf8) == doc);
}

TEST(IniDocument, RemovingKeysAndSectionsKeepsTheRestFindable)
{
    IniDocument doc;
    // S0 ends up with k and k0 to k4, and S1 to S4 with k alone, so the removals below take
    // entries from the middle of both the sections and the keys.
    for (int i = 0; i < 5; ++i) {
        doc.setValue(QStringLiteral("S%1").arg(i), QStringLiteral("k"), QString::number(i));
        doc.setValue(QStringLiteral("S0"), QStringLiteral("k%1").arg(i), QString::number(i));
    }
    EXPECT_TRUE(doc.removeSection(QStringLiteral("s2")));
    EXPECT_TRUE(doc.removeKey(QStringLiteral("S0"), QStringLiteral("K1")));
    // A second removal finds nothing and says so by returning false.
    EXPECT_FALSE(doc.removeKey(QStringLiteral("S0"), QStringLiteral("K1")));
    EXPECT_EQ(doc.value(QStringLiteral("S4"), QStringLiteral("k")).value(), QStringLiteral("4"));
    EXPECT_EQ(doc.value(QStringLiteral("S0"), QStringLiteral("k4")).value(), QStringLiteral("4"));
    EXPECT_FALSE(doc.hasSection(QStringLiteral("S2")));
}

TEST(IniDocument, ALineBreakInAValueNeverMakesAnotherKey)
{
    IniDocument doc;
    doc.setValue(QStringLiteral("S"), QStringLiteral("Text"), QStringLiteral("a\r\nKlic=b\nc"));
    const IniDocument back = IniDocument::parse(doc.serialize(TextEncoding::Ansi), TextEncoding::Ansi);
    // Each character of a line break comes back as one space: two for CR LF, one for the lone LF.
    // If the breaks reached the file, "Klic=b" would stand on a line of its own and be read as
    // another key.
    EXPECT_EQ(back.value(QStringLiteral("S"), QStringLiteral("Text")).value_or(QString()),
              QStringLiteral("a  Klic=b c"));
    EXPECT_FALSE(back.hasKey(QStringLiteral("S"), QStringLiteral("Klic")));
}
