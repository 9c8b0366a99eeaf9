/*
 * Exercises the reading of VFK data from raw bytes to finished values: physical lines joined into
 * logical ones, lines split into fields, the encoding found in the header, text converted and
 * dates rewritten. Most tests walk a table of inputs and expected results, feeding the reader from
 * memory. The field splitter is also compared with TStringParser on generated lines, so the two
 * have to keep the same quoting rules; the last test pins down that tokenizer by itself.
 */
#include "RodoDuze/CteniVFK.h"
#include "RodoDuze/StringParser.h"
#include "VfkTestSupport.h"
#include "platform/AnsiCodePage.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Each line is copied out of its view, so the result outlives the local source and reader. The
// line number is taken right after the read it belongs to.
QList<QByteArray> LogickeRadky(const QByteArray& data, TypKodovaniVFK kodovani,
                               QList<qint64>* cisla = nullptr)
{
    TZdrojVFKPamet zdroj(data);
    TCteniVFK cteni(zdroj);
    cteni.NastavKodovani(kodovani);
    QList<QByteArray> radky;
    QByteArrayView r;
    while (cteni.CtiRadek(r)) {
        radky.append(r.toByteArray());
        if (cisla) cisla->append(cteni.CisloRadku());
    }
    return radky;
}

// The fields arrive as views, so they are copied before the local work buffer goes out of scope.
QList<QByteArray> Pole(const QByteArray& radek, bool* ok = nullptr)
{
    QList<QByteArrayView> pole;
    QByteArray pracovni;
    const bool v = RozdelRadekVFK(radek, pole, pracovni);
    if (ok) *ok = v;
    QList<QByteArray> vysledek;
    for (const QByteArrayView p : pole)
        vysledek.append(p.toByteArray());
    return vysledek;
}

// The importer's tokenizer settings for data lines.
QStringList TokenyParseru(const QString& radek, int pocet)
{
    TStringParser parser;
    parser.Delimiters = QStringLiteral(";");
    parser.IgnoreMultipleDelim = false;
    QStringList tokeny{parser.GetFirst(radek)};
    // Asking beyond the last token is allowed: GetNext then returns an empty string, which pads
    // the list up to pocet.
    while (tokeny.size() < pocet)
        tokeny.append(parser.GetNext());
    return tokeny;
}

} // namespace

TEST(CteniVFK, LineEndsAndContinuations)
{
    // A joined line loses its markers but keeps the CR LF between its parts, and it carries the
    // number of its first physical line: three joined lines are number 1 and the next line is 4.
    // The marker is the byte A4 in the 8-bit encodings and C2 A4 in UTF-8, so the encoding must be
    // set before reading.
    const struct
    {
        const char* pripad;
        QByteArray data;
        TypKodovaniVFK kodovani;
        QList<QByteArray> radky;
        QList<qint64> cisla;
    } pripady[] = {
        {"CR LF and LF, last line without end",
         "a\r\nb\nc",
         TypKodovaniVFK::tkUTF8,
         {"a", "b", "c"},
         {1, 2, 3}},
        {"empty lines stay", "a\r\n\r\nb\r\n", TypKodovaniVFK::tkUTF8, {"a", "", "b"}, {1, 2, 3}},
        {"UTF-8 marker joins",
         "a\xC2\xA4\r\nb\xC2\xA4\r\nc\r\nd\r\n",
         TypKodovaniVFK::tkUTF8,
         {"a\r\nb\r\nc", "d"},
         {1, 4}},
        {"8-bit marker joins", "a\xA4\r\nb\r\n", TypKodovaniVFK::tkWin1250, {"a\r\nb"}, {1}},
        {"8-bit marker in a UTF-8 file is a letter",
         "a\xA4\r\nb\r\n",
         TypKodovaniVFK::tkUTF8,
         {"a\xA4", "b"},
         {1, 2}},
        {"marker on the last line", "a\xA4", TypKodovaniVFK::tkLatin2, {"a"}, {1}},
    };
    for (const auto& p : pripady) {
        QList<qint64> cisla;
        EXPECT_EQ(LogickeRadky(p.data, p.kodovani, &cisla), p.radky) << p.pripad;
        EXPECT_EQ(cisla, p.cisla) << p.pripad;
    }
}

TEST(CteniVFK, LinesLongerThanTheBufferAndPositions)
{
    // The position counts line ends too: 11 bytes of header line, 3145745 of x with 2 for its end,
    // and 4 for the last line give 3145762, the whole size.
    const QByteArray dlouhy(3 * 1024 * 1024 + 17, 'x');
    const QByteArray data = "&HVERZE;1\r\n" + dlouhy + "\r\n&K\r\n";
    TZdrojVFKPamet zdroj(data);
    TCteniVFK cteni(zdroj);
    QByteArrayView r;
    ASSERT_TRUE(cteni.CtiRadek(r));
    ASSERT_TRUE(cteni.CtiRadek(r));
    EXPECT_EQ(r.size(), dlouhy.size());
    ASSERT_TRUE(cteni.CtiRadek(r));
    EXPECT_EQ(r, QByteArrayView("&K"));
    EXPECT_EQ(cteni.Pozice(), data.size());
    EXPECT_FALSE(cteni.CtiRadek(r));
}

TEST(CteniVFK, FieldsOfADataLine)
{
    // Quotes are never part of a field, not even doubled ones, and they may open in the middle of
    // it: a"b;c"d is the single field ab;cd. A delimiter at the end adds an empty field, and an
    // empty line still has one field.
    const struct
    {
        QByteArray radek;
        QList<QByteArray> pole;
    } pripady[] = {
        {"&DX;1;;\"a;b\";\"\"", {"&DX", "1", "", "a;b", ""}},
        {"&DX;\"Ř\"\"x\";2", {"&DX", "Řx", "2"}},
        {"&DX;\"\"\"uvnitř\"\"\";", {"&DX", "uvnitř", ""}},
        {"&DX;a\"b;c\"d;e", {"&DX", "ab;cd", "e"}},
        {"&DX", {"&DX"}},
        {"", {""}},
        {";", {"", ""}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(Pole(p.radek), p.pole) << p.radek.data();
    // Starting from true makes the check depend on the splitter itself reporting the unclosed
    // quote.
    bool ok = true;
    Pole("&DX;\"neuzavřený", &ok);
    EXPECT_FALSE(ok);
}

TEST(CteniVFK, FieldsMatchTheTokenizerOnRandomLines)
{
    // The fast splitter and the tokenizer must agree on every line with closed quotes.
    QRandomGenerator nahoda(20220201);
    // So small an alphabet makes quotes and delimiters frequent, and the fixed seed repeats the
    // same lines on each run.
    const char znaky[] = {';', '"', 'a', 'b', ' ', '1'};
    int porovnano = 0;
    for (int i = 0; i < 5000; ++i) {
        QByteArray radek = "&DX;";
        const int delka = nahoda.bounded(20);
        for (int j = 0; j < delka; ++j)
            radek.append(znaky[nahoda.bounded(6)]);
        bool ok = false;
        const QList<QByteArray> pole = Pole(radek, &ok);
        if (!ok) continue;
        // Two tokens more than there are fields are requested. QList::value gives an empty array
        // past the end, so any text the tokenizer still finds there shows up as a mismatch.
        const QStringList tokeny =
            TokenyParseru(QString::fromLatin1(radek), static_cast<int>(pole.size()) + 2);
        for (qsizetype k = 0; k < tokeny.size(); ++k)
            EXPECT_EQ(tokeny[k].toLatin1(), pole.value(k)) << radek.data() << " field " << k;
        ++porovnano;
    }
    // Lines with an unclosed quote are skipped, so this keeps the test from passing with hardly
    // anything compared.
    EXPECT_GT(porovnano, 1000);
}

TEST(CteniVFK, BlankFieldsAreEmpty)
{
    EXPECT_TRUE(JePrazdnePoleVFK(""));
    EXPECT_TRUE(JePrazdnePoleVFK(" \t\r\n"));
    EXPECT_FALSE(JePrazdnePoleVFK(" 0 "));
}

TEST(CteniVFK, HeaderScans)
{
    // A UTF-8 byte order mark in front of the first line must not hide the header.
    EXPECT_TRUE(ObsahujeDataVFK("&HVERZE;\"6.0\""));
    EXPECT_TRUE(ObsahujeDataVFK("\xEF\xBB\xBF&HVYTVORENO;\"x\""));
    EXPECT_FALSE(ObsahujeDataVFK("&BPAR;ID N30"));

    // The last recognised name wins: UTF-8 followed by EE8MSWIN1250 gives tkWin1250, while an
    // unknown name leaves the earlier result alone. An empty field before the name is passed over,
    // and without any name the result is tkUndef.
    const struct
    {
        QByteArray hlavicka;
        TypKodovaniVFK kodovani;
    } pripady[] = {
        {"&HVERZE;\"6.0\"\r\n&HCODEPAGE;\"UTF-8\"\r\n", TypKodovaniVFK::tkUTF8},
        {"&HVERZE;\"6.0\"\r\n&HCODEPAGE;;\"WE8ISO8859P2\"\r\n", TypKodovaniVFK::tkLatin2},
        {"&HCODEPAGE;\"EE8MSWIN1250\"\r\n&HCODEPAGE;\"jiný\"\r\n", TypKodovaniVFK::tkWin1250},
        {"&HCODEPAGE;\"UTF-8\"\r\n&HCODEPAGE;\"EE8MSWIN1250\"\r\n", TypKodovaniVFK::tkWin1250},
        {"&HVERZE;\"6.0\"\r\n", TypKodovaniVFK::tkUndef},
        // Only the header counts.
        {"&HVERZE;\"6.0\"\r\n&BX;A N1\r\n&HCODEPAGE;\"UTF-8\"\r\n", TypKodovaniVFK::tkUndef},
    };
    for (const auto& p : pripady) {
        TZdrojVFKPamet zdroj(p.hlavicka + "&DX;1\r\n&K\r\n");
        TCteniVFK cteni(zdroj);
        EXPECT_EQ(ZjistiKodovaniVFK(cteni), p.kodovani) << p.hlavicka.data();
    }
}

TEST(CteniVFK, ConversionToUtf8)
{
    const QString text = QStringLiteral("Řepešín 5 ¤");
    // An undefined encoding is converted like windows-1250. The Latin 2 literal is split because a
    // hex escape takes in every hex digit after it, so the e following \xD8 would become part of
    // the escape.
    const struct
    {
        TypKodovaniVFK kodovani;
        QByteArray bajty;
    } pripady[] = {
        {TypKodovaniVFK::tkUTF8, text.toUtf8()},
        {TypKodovaniVFK::tkWin1250, platform::toAnsi(text)},
        {TypKodovaniVFK::tkUndef, platform::toAnsi(text)},
        // ISO-8859-2 differs from windows-1250 in "š" (0xB9 against 0x9A).
        {TypKodovaniVFK::tkLatin2, QByteArray("\xD8"
                                              "epe\xB9"
                                              "\xED"
                                              "n 5 \xA4")},
    };
    for (const auto& p : pripady) {
        const TPrevodVFK prevod(p.kodovani);
        QByteArrayView utf8;
        QByteArray buffer;
        ASSERT_TRUE(prevod.NaUtf8(p.bajty, utf8, buffer));
        EXPECT_EQ(QString::fromUtf8(utf8), text) << static_cast<int>(p.kodovani);
        EXPECT_EQ(prevod.NaText(p.bajty), text);
    }
    const TPrevodVFK utf8(TypKodovaniVFK::tkUTF8);
    QByteArrayView v;
    QByteArray b;
    // In order: a lead byte without its continuation, an overlong slash, a surrogate, a code above
    // U+10FFFF and a lone continuation byte. The four-byte U+1F600 below is valid and has to pass.
    for (const QByteArray& vadne : {QByteArray("\xC5"), QByteArray("a\xC0\xAF"), QByteArray("\xED\xA0\x80"),
                                    QByteArray("\xF5\x80\x80\x80"), QByteArray("\x9A")})
        EXPECT_FALSE(utf8.NaUtf8(vadne, v, b)) << vadne.toHex().data();
    EXPECT_TRUE(utf8.NaUtf8("\xF0\x9F\x98\x80", v, b));
}

TEST(CteniVFK, DatesAsTheProgramWritesThem)
{
    // Day, month and hour lose their leading zero, minutes and seconds keep two digits, and a
    // midnight time is dropped altogether. The input must have its full width, so 1.1.2005 and an
    // hour of one digit are refused.
    const struct
    {
        const char* vstup;
        const char* vystup;
        bool prevedeno;
    } pripady[] = {
        {"01.01.2005 00:00:00", "1.1.2005", true},
        {"15.04.2020 09:06:33", "15.4.2020 9:06:33", true},
        {"19.06.1991", "19.6.1991", true},
        {"31.12.1999 23:59:59", "31.12.1999 23:59:59", true},
        {"2005-01-01", "", false},
        {"1.1.2005", "", false},
        {"01.01.2005 0:00:00", "", false},
    };
    for (const auto& p : pripady) {
        std::array<char, MaxDelkaDatumu> vysledek{};
        // A negative length means the text was not converted; otherwise it tells how many
        // characters of the array are valid, and the comparison uses just those.
        const qsizetype delka = PrevedDatumVFK(p.vstup, vysledek);
        EXPECT_EQ(delka >= 0, p.prevedeno) << p.vstup;
        if (p.prevedeno) {
            EXPECT_EQ(QByteArray(vysledek.data(), delka), QByteArray(p.vystup)) << p.vstup;
        }
    }
}

TEST(StringParser, TokensPositionsAndDelimiters)
{
    TStringParser parser;
    // Poradi is -1 until a token has been read, and an empty text leaves it there; after that it
    // counts the tokens from 1.
    EXPECT_EQ(parser.Poradi(), -1);
    EXPECT_EQ(parser.GetFirst(QString()), QString());
    EXPECT_EQ(parser.Poradi(), -1);

    // Default: blanks, several count as one, quotes group.
    EXPECT_EQ(parser.GetFirst(QStringLiteral("  jedna   \"dva tři\" čtyři")), QStringLiteral("jedna"));
    EXPECT_EQ(parser.Poradi(), 1);
    EXPECT_EQ(parser.GetNext(), QStringLiteral("dva tři"));
    EXPECT_EQ(parser.GetNext(), QStringLiteral("čtyři"));
    EXPECT_EQ(parser.Poradi(), 3);
    EXPECT_EQ(parser.GetNext(), QString());

    parser.Delimiters = QStringLiteral(";");
    parser.IgnoreMultipleDelim = false;
    // SetFirst only loads the text, so the position is back at -1 and the first GetNext returns
    // the first token. With repeated delimiters counted, both the gap between the semicolons and
    // the quoted empty string give an empty token.
    parser.SetFirst(QStringLiteral("a;;\"\";\"x;y\""));
    EXPECT_EQ(parser.Poradi(), -1);
    QStringList tokeny;
    for (int i = 0; i < 4; ++i)
        tokeny.append(parser.GetNext());
    EXPECT_EQ(tokeny, (QStringList{QStringLiteral("a"), QString(), QString(), QStringLiteral("x;y")}));

    // Characters above code 255 are never delimiters.
    parser.Delimiters = QStringLiteral("ř;");
    // The letter ř has code 345, so it stays inside the token although it is listed, while the
    // semicolon beside it still splits.
    EXPECT_EQ(parser.GetFirst(QStringLiteral("přes;x")), QStringLiteral("přes"));
}
