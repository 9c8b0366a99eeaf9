// The HTML parser: what it reports of a page, what it collects, and its text helpers.

#include "lookups/jsHTMLParser.h"
#include "lookups/jsHTMLUtil.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <ostream>

namespace {

// The events of one run, each as "kind:text".
struct TUdalosti
{
    // Entries stand in the order the signals arrive, so comparing the list checks the order across
    // kinds as well as the texts.
    QStringList Seznam;
    QList<qsizetype> Pozice;
    // Stays -1 when OnParsing does not fire, which tells that apart from a reported total of 0.
    qsizetype Celkem = -1;
};

// Runs the parser once over the lines and records its signals. The lambdas refer to the local U,
// so the connections must not outlive the call; this also lets a test run the same parser again.
// What the parser collects is read from Parser.Parsed() afterwards.
TUdalosti Spust(TjsHTMLParser& Parser, const QStringList& Radky)
{
    TUdalosti U;
    // The connections end with this run.
    QObject Kontext;
    QObject::connect(&Parser, &TjsHTMLParser::OnFoundTag, &Kontext,
                     [&U](const QString& t) { U.Seznam << "tag:" + t; });
    QObject::connect(&Parser, &TjsHTMLParser::OnFoundText, &Kontext,
                     [&U](const QString& t) { U.Seznam << "text:" + t; });
    QObject::connect(&Parser, &TjsHTMLParser::OnFoundHyperlink, &Kontext,
                     [&U](const QString& t) { U.Seznam << "link:" + t; });
    QObject::connect(&Parser, &TjsHTMLParser::OnFoundComment, &Kontext,
                     [&U](const QString& t) { U.Seznam << "comment:" + t; });
    QObject::connect(&Parser, &TjsHTMLParser::OnParsing, &Kontext, [&U](qsizetype Pozice, qsizetype Celkem) {
        U.Pozice << Pozice;
        U.Celkem = Celkem;
    });
    // The input has to be set before Execute. The slots run directly inside Execute, so U is
    // complete when it returns.
    Parser.SetHTML(Radky);
    Parser.Execute();
    return U;
}

struct TPripadUdalosti
{
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* Nazev;
    QStringList Vstup;
    QStringList Udalosti;
};

// GoogleTest finds this by argument-dependent lookup; without it a failure would print the raw
// bytes of the parameter.
void PrintTo(const TPripadUdalosti& p, std::ostream* os)
{
    *os << p.Nazev;
}

class UdalostiParseru : public ::testing::TestWithParam<TPripadUdalosti>
{};

TEST_P(UdalostiParseru, ReportsTextTagsLinksAndComments)
{
    TjsHTMLParser Parser;
    EXPECT_EQ(Spust(Parser, GetParam().Vstup).Seznam, GetParam().Udalosti);
}

// Text is reported when the next tag begins, so in "a<b>c" the "c" is lost. That is why several
// inputs end in <p>, which brings out the text before it. A ">" inside quotes does not close a
// tag, so a quote left open swallows the rest of the input. Of the two link cases only the https
// one raises the hyperlink event, after its tag event.
INSTANTIATE_TEST_SUITE_P(
    Pripady, UdalostiParseru,
    ::testing::Values(TPripadUdalosti{"TextAfterLastTagNotReported", {"a<b>c"}, {"text:a", "tag:b"}},
                      TPripadUdalosti{"QuotedGreaterThanInsideOneTag",
                                      {"<a href=\"x>y.html\" title='p>q'>t</a>z"},
                                      {"tag:a href=\"x>y.html\" title='p>q'", "text:t", "tag:/a"}},
                      TPripadUdalosti{"SecureLinkFiresHyperlink",
                                      {"<a href=\"https://h.cz/y.html\">"},
                                      {"tag:a href=\"https://h.cz/y.html\"", "link:https://h.cz/y.html"}},
                      TPripadUdalosti{"PlainLinkFiresNoHyperlink",
                                      {"<a href=\"http://h.cz/y.html\">"},
                                      {"tag:a href=\"http://h.cz/y.html\""}},
                      TPripadUdalosti{"CommentWithoutBlankIsNeither", {"<!--x-->a<p>"}, {"text:a", "tag:p"}},
                      TPripadUdalosti{
                          "CommentWithBlanks", {"<!-- pozn. -->a<p>"}, {"comment:pozn.", "text:a", "tag:p"}},
                      TPripadUdalosti{"ShortCommentIsEmpty", {"<!-- >a<p>"}, {"comment:", "text:a", "tag:p"}},
                      TPripadUdalosti{"TitleTextNotReported",
                                      {"<title>a<b>c</title>d<p>"},
                                      {"tag:title", "tag:/title", "text:d", "tag:p"}},
                      TPripadUdalosti{"UnfinishedTagNotReported", {"a<b c"}, {"text:a"}},
                      TPripadUdalosti{"UnmatchedQuoteRunsToTheEnd", {"<p title=\"x>y<q>z"}, {}},
                      TPripadUdalosti{"RawTextAcrossLines",
                                      {"<td>a &amp; b", "  c</td>"},
                                      {"tag:td", "text:a &amp; b\r\n  c", "tag:/td"}},
                      TPripadUdalosti{"ClosingTagAsWritten",
                                      {"<tr><td>x</td></tr>"},
                                      {"tag:tr", "tag:td", "text:x", "tag:/td", "tag:/tr"}},
                      TPripadUdalosti{"EmptyInput", {}, {}}),
    [](const auto& info) { return std::string(info.param.Nazev); });

TEST(HTMLParser, ProgressReportsPositionsWithinTheTotal)
{
    TjsHTMLParser Parser;
    const TUdalosti U = Spust(Parser, {"a<b>cd<e>", "f"});
    // The joined text "a<b>cd<e>\r\nf\r\n" is 14 characters; each round starts after a ">".
    EXPECT_EQ(U.Celkem, 14);
    // "a<b>" is 4 characters and "cd<e>" another 5, which gives the starts 4 and 9. No tag follows
    // the second one, so there is no fourth position.
    EXPECT_EQ(U.Pozice, (QList<qsizetype>{0, 4, 9}));
    EXPECT_EQ(Parser.ParsedLines(), 0);
    EXPECT_EQ(Parser.CurrentLine(), 0);
}

TEST(HTMLParser, TitleKeepsTheTextAfterTheLastTagInside)
{
    TjsHTMLParser Parser;
    Spust(Parser, {"<html><title>a<b>c</title></html>"});
    // The inner tag splits the title into "a" and "c", and only the later piece is kept.
    EXPECT_EQ(Parser.Parsed().Title, "c");
    // The same parser runs again, so this also shows that a new title replaces the old one.
    Spust(Parser, {"<TITLE>Nahlížení do KN</TITLE><p>"});
    EXPECT_EQ(Parser.Parsed().Title, "Nahlížení do KN");
}

TEST(HTMLParser, MetaKeywordsAndDescription)
{
    struct TPripad
    {
        const char* Tag;
        QString Keyword;
        QString Description;
    };
    // Either content or value supplies the text, and content wins when both are present: value="v"
    // with content="c" gives "c". An unknown or absent name leaves both fields empty.
    const TPripad Pripady[] = {
        {"<meta name=\"keywords\" content=\"katastr, parcela\">", "katastr, parcela", ""},
        {"<META NAME=\"KEYWORD\" CONTENT='k'>", "k", ""},
        {"<meta name=\"description\" value=\"popis\">", "", "popis"},
        {"<meta name=\"description\" value=\"v\" content=\"c\">", "", "c"},
        {"<meta name=\"author\" content=\"někdo\">", "", ""},
        {"<meta name=\"keywords\" content=\"\">", "", ""},
        {"<meta charset=\"utf-8\">", "", ""},
    };
    for (const TPripad& p : Pripady) {
        TjsHTMLParser Parser;
        Spust(Parser, {QString::fromUtf8(p.Tag) + "<p>"});
        EXPECT_EQ(Parser.Parsed().Keyword, p.Keyword) << p.Tag;
        EXPECT_EQ(Parser.Parsed().Description, p.Description) << p.Tag;
    }
}

TEST(HTMLParser, LinksSortedIntoKindsAndLocalOrRemote)
{
    TjsHTMLParser Parser;
    const QStringList Stranka = {
        "<a href=\"https://h.cz/y.html\">",
        "<a href=\"http://h.cz/obr.JPG\">",
        "<a href=\"obr/mapa.png\">",
        "<a href=\"ZobrazObjekt.aspx?typ=1\">",
        "<a href=\"http://h.cz/skript.js\">",
        "<a href='film.mpeg'>",
        "<a href=\"index.php3?a=1\">",
        "<a href=\"x.phtml\">",
        "<a href=\"cgi/hledej.pl\">",
        "<a href=\"ovladac.cab\">",
        "<a href=\"mailto:podatelna@cuzk.cz\">",
        "<a href=\"ftp://h.cz/data.zip\">",
        "<a href=\"http://h.cz/slozka\">",
        "<a name=\"kotva\">",
        "<img src=\"logo.gif\" alt=\"logo\">",
        "<frame src=\"menu.htm\">",
        "<A HREF=\"stranka.HTM\">",
        "<a href=\"javascript:void(0)\">",
        "<p>",
    };
    Spust(Parser, Stranka);
    const TParsed& P = Parser.Parsed();
    // ".PHTML" holds "HTM", which is looked at first.
    EXPECT_EQ(P.HTML.Local, (QStringList{"https://h.cz/y.html", "x.phtml", "stranka.HTM"}));
    EXPECT_EQ(P.HTML.Remote, QStringList());
    EXPECT_EQ(P.Image.Remote, QStringList{"http://h.cz/obr.JPG"});
    EXPECT_EQ(P.Image.Local, QStringList{"obr/mapa.png"});
    EXPECT_EQ(P.ASP.Local, QStringList{"ZobrazObjekt.aspx?typ=1"});
    EXPECT_EQ(P.Java.Remote, QStringList{"http://h.cz/skript.js"});
    EXPECT_EQ(P.Media.Local, QStringList{"film.mpeg"});
    EXPECT_EQ(P.PHP.Local, QStringList{"index.php3?a=1"});
    EXPECT_EQ(P.PERL.Local, QStringList{"cgi/hledej.pl"});
    EXPECT_EQ(P.ActiveX.Local, QStringList{"ovladac.cab"});
    EXPECT_EQ(P.EMails, QStringList{"podatelna@cuzk.cz"});
    EXPECT_EQ(P.FTPlinks, QStringList{"ftp://h.cz/data.zip"});
    EXPECT_EQ(P.HTTPlinks,
              (QStringList{"http://h.cz/obr.JPG", "http://h.cz/skript.js", "http://h.cz/slozka"}));
    // The empty entry comes from the anchor that has a name but no href.
    EXPECT_EQ(P.Locallinks, (QStringList{"obr/mapa.png", "ZobrazObjekt.aspx?typ=1", "film.mpeg",
                                         "index.php3?a=1", "x.phtml", "cgi/hledej.pl", "ovladac.cab", "",
                                         "stranka.HTM", "javascript:void(0)"}));
    EXPECT_EQ(P.Images, QStringList{"logo.gif"});
    EXPECT_EQ(P.FramePages, QStringList{"menu.htm"});
    // The 16 are the anchors alone: 10 in Locallinks, 3 in HTTPlinks, one mail address, one FTP
    // link and the https link, which is in none of those lists. The img and frame sources are not
    // counted.
    EXPECT_EQ(P.Hyperlinks.size(), 16);
    EXPECT_EQ(P.Hyperlinks.first(), "https://h.cz/y.html");
    EXPECT_EQ(P.Hyperlinks.last(), "javascript:void(0)");
}

TEST(HTMLParser, EveryRunStartsEmpty)
{
    TjsHTMLParser Parser;
    Spust(Parser, {"<title>t</title><a href=\"a.html\"><img src=\"i.png\">"});
    // The checks below prove nothing unless the first run has collected something, so the test
    // stops here if it has not.
    ASSERT_EQ(Parser.Parsed().Hyperlinks.size(), 1);
    Spust(Parser, {"<p>"});
    EXPECT_TRUE(Parser.Parsed().Title.isEmpty());
    EXPECT_TRUE(Parser.Parsed().Hyperlinks.isEmpty());
    EXPECT_TRUE(Parser.Parsed().HTML.Local.isEmpty());
    EXPECT_TRUE(Parser.Parsed().Images.isEmpty());
}

TEST(HTMLUtil, TagNames)
{
    // The name ends at the first blank, so "!-- x --" gives "!--" but "!--x--" stays whole.
    // Leading blanks, a leading "<" and a closing ">" are left out, while a slash is kept at
    // either end.
    const std::pair<QString, QString> Pripady[] = {
        {"a href=\"x\"", "a"}, {"\t <TITLE>", "TITLE"}, {"/tr", "/tr"},
        {"!-- x --", "!--"},   {"!--x--", "!--x--"},    {"", ""},
        {"br/", "br/"},
    };
    for (const auto& [Tag, Jmeno] : Pripady)
        EXPECT_EQ(ExtractTagName(Tag), Jmeno) << qPrintable(Tag);
}

TEST(HTMLUtil, AttributesAndTheirValues)
{
    struct TPripad
    {
        QString Tag;
        QString Atribut;
        QString Text;
        QString Hodnota;
    };
    // TagAttribute returns the attribute as written, quotes included, and AttributeValue takes the
    // value out of that text. A value without a closing quote runs to the end. With blanks around
    // the equals sign the attribute ends at the first blank, so the text is just "href" and the
    // value is empty.
    const TPripad Pripady[] = {
        {"a href=\"x y.html\" title=t", "href", "href=\"x y.html\"", "x y.html"},
        {"a HREF='z.html'>", "href", "HREF='z.html'", "z.html"},
        {"a href=z.html title=t", "href", "href=z.html", "z.html"},
        {"a title=t", "href", "", ""},
        {"a href", "href", "href", ""},
        {"a href=", "href", "href=", ""},
        {"a href=\"neukonceny", "href", "href=\"neukonceny", "neukonceny"},
        {"a href = \"x\"", "href", "href", ""},
    };
    for (const TPripad& p : Pripady) {
        const QString Text = TagAttribute(p.Tag, p.Atribut);
        EXPECT_EQ(Text, p.Text) << qPrintable(p.Tag);
        EXPECT_EQ(AttributeValue(Text), p.Hodnota) << qPrintable(p.Tag);
    }
}

TEST(HTMLUtil, SplitURL)
{
    struct TPripad
    {
        QString Odkaz;
        TURLParts Casti;
    };
    const TPripad Pripady[] = {
        {"HTTP://H.CZ/A/B/Y.HTML?X=1", {"HTTP", "H.CZ/A/B/", "X=1", "Y.HTML"}},
        {"OBR/MAPA.PNG", {"http", "OBR/", "", "MAPA.PNG"}},
        {"MAILTO:A@B.CZ", {"MAILTO:", "", "", "A@B.CZ"}},
        {"HTTP://H.CZ/SLOZKA", {"HTTP", "H.CZ/SLOZKA/", "", ""}},
        {"HTTP://H.CZ/", {"HTTP", "H.CZ/", "", ""}},
        {"", {"http", "", "", ""}},
    };
    for (const TPripad& p : Pripady) {
        const TURLParts c = SplitURL(p.Odkaz);
        EXPECT_EQ(c.Protocol, p.Casti.Protocol) << qPrintable(p.Odkaz);
        EXPECT_EQ(c.Path, p.Casti.Path) << qPrintable(p.Odkaz);
        EXPECT_EQ(c.Query, p.Casti.Query) << qPrintable(p.Odkaz);
        EXPECT_EQ(c.FileName, p.Casti.FileName) << qPrintable(p.Odkaz);
    }
}

TEST(HTMLUtil, CopyChars)
{
    const QString Text = QStringLiteral("Parcela");
    EXPECT_EQ(CopyChars(Text.constData(), 4), "Parc");
    EXPECT_EQ(CopyChars(Text.constData(), 0), "");
    // A null pointer gives an empty text even when the count is not zero.
    EXPECT_EQ(CopyChars(nullptr, 3), "");
}

} // namespace
