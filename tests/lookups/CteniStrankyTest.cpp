// The reading of the service's pages: the abbreviation pass, the lines built from a page, the
// links to follow and the parcel read from the lines.

#include "lookups/CteniStranky.h"
#include "TestSupport.h"
#include "lookups/NahlParc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <ostream>

namespace {

// Written without a trailing slash, so cutting it off an absolute address leaves a path that
// starts with "/". ServerNameWithTrailingSlash covers the other form.
const QString Server = QStringLiteral("https://nahlizenidokn.cuzk.gov.cz");

TEST(Zkratky, ReplacesFixedPairsCodesAndShortNames)
{
    const std::pair<QString, QString> Pripady[] = {
        {"Výměra [m2]:", "Výměra []:"},
        {"st. 45/2", "-45/2"},
        {"Ze souřadnic v S-JTSK", "2"},
        {"JINÝM ČÍSELNÝM ZPŮSOBEM", "1"},
        {"Graficky nebo v digitalizované mapě", "0"},
        {"Typ parcely: Parcela katastru nemovitostí", "Typ parcely: PKN"},
        {"Pozemkový katastr", "PK"},
        {"Přídělový plán nebo jiný podklad", "GP"},
        {"evidence nemovitostí", "EN"},
        {"Parcela nemá BPEJ", "nemá"},
        {"https://nahlizenidokn.cuzk.gov.cz/ZobrazObjekt.aspx?encrypted=A", "/ZobrazObjekt.aspx?encrypted=A"},
        {"HTTPS://NAHLIZENIDOKN.CUZK.GOV.CZ/x", "/x"},
        {"Litovice, č. p. 12", "Litovice, č.p. 12"},
        {"č. e. 5", "č.e. 5"},
        {"č. ev. 5", "č.e. 5"},
        {"Druh pozemku: zastavěná plocha a nádvoří", "Druh pozemku: 13"},
        {"Orná půda", "2"},
        {"trvalý travní porost", "7"},
        {"Způsob využití: ostatní komunikace", "Způsob využití: ostat.komunikace"},
        {"rodinný dům", "rod.dům"},
        {"stavba pro rodinnou rekreaci", "rod.rekr"},
        {"budova s číslem popisným", "budova s čp"},
        {"vodní dílo", "vod. dílo"},
        // The land types go first, so the use that holds one keeps the rest.
        {"vodní plocha, na které je budova", "11, na které je budova"},
        {"Dvořák Petr, Polní 211", "Dvořák Petr, Polní 211"},
        {"", ""},
    };
    // A failed EXPECT lets the loop go on, so the text is printed to tell which pair went wrong.
    for (const auto& [Text, Vysledek] : Pripady)
        EXPECT_EQ(Zkratky(Text, Server), Vysledek) << qPrintable(Text);
}

TEST(Zkratky, EmptyServerNameRemovesNothing)
{
    // A QString finds an empty text at position 0, so an empty server name has to count as nothing
    // to remove and not as a match.
    EXPECT_EQ(Zkratky(QStringLiteral("abc"), QString()), "abc");
}

TEST(CteniStranky, EachTableRowBecomesOneLine)
{
    TCteniStranky Cteni(Server);
    // White space within and between cells shrinks to one blank, so "a", a line break and " b\nc "
    // give "a b c". The lines come out already abbreviated, "st. 5" as "-5". As the capital
    // "</TR>" starts no line, the area row is joined to the one before it, and the empty third
    // line is what stands after the last row.
    ASSERT_TRUE(Cteni.CtiText("<html><table><tr><td>a</td>\n<td> b\nc </td></tr>"
                              "<TR><td>st. 5</td></TR><tr><td>Výměra [m2]:</td><td>12</td></tr></table>x"));
    // "/TR" in capitals does not start a line; the text after the last tag is not reported.
    EXPECT_EQ(Cteni.Radky(), (QStringList{"a b c", "-5 Výměra []: 12", ""}));
}

TEST(CteniStranky, DecodesUtf8WithReplacementAndSkipsTheMark)
{
    TCteniStranky Cteni(Server);
    // The first three bytes are the UTF-8 byte order mark, which must not reach the first line.
    // The byte FF never occurs in valid UTF-8, so it becomes U+FFFD while the text around it stays
    // readable. A hex escape in C++ takes in every hex digit after it; here "<" and the blank end
    // the two escapes.
    ASSERT_TRUE(Cteni.CtiText("\xEF\xBB\xBF<p>Parcelní \xFF číslo</p>"));
    EXPECT_EQ(Cteni.Radky(), QStringList{QStringLiteral("Parcelní \uFFFD číslo")});
}

TEST(CteniStranky, EachPageStartsWithNoLines)
{
    TCteniStranky Cteni(Server);
    // The first page leaves both a line and a link behind and the second has no link, so a reader
    // that only appended would fail both checks below.
    ASSERT_TRUE(Cteni.CtiText("<p>první</p><a href=\"a.html\">"));
    ASSERT_TRUE(Cteni.CtiText("<p>druhá</p>"));
    EXPECT_EQ(Cteni.Radky(), QStringList{"druhá"});
    EXPECT_TRUE(Cteni.Odkazy().isEmpty());
}

TEST(CteniStranky, UnreadablePageGivesFalseAndNoLines)
{
    // Three ways to fail are tried: a missing file, a folder in place of a file and a page over
    // the size limit. A good page is read before each of them, because the empty lists prove
    // something only when the reader held lines and links just before.
    QTemporaryDir Slozka;
    ASSERT_TRUE(Slozka.isValid());
    TCteniStranky Cteni(Server);
    const QByteArray Stara = "<p>stará</p><a href=\"ZobrazObjekt.aspx?a=1\">x</a><p>";
    ASSERT_TRUE(Cteni.CtiText(Stara));
    EXPECT_FALSE(Cteni.Cti(Slozka.filePath("chybi.html")));
    EXPECT_TRUE(Cteni.Radky().isEmpty());
    EXPECT_TRUE(Cteni.Odkazy().isEmpty());
    ASSERT_TRUE(Cteni.CtiText(Stara));
    // The path of the folder itself exists but cannot be read as a file, so a check for existence
    // alone would not be enough.
    EXPECT_FALSE(Cteni.Cti(Slozka.path()));
    EXPECT_TRUE(Cteni.Odkazy().isEmpty());
    ASSERT_TRUE(Cteni.CtiText(Stara));
    // The page is longer than MaxVelikost by the length of Stara. As it begins with good content,
    // reading just the part within the limit would leave a line and a link and fail the checks
    // below.
    EXPECT_FALSE(Cteni.CtiText(Stara + QByteArray(TCteniStranky::MaxVelikost, 'x')));
    EXPECT_TRUE(Cteni.Radky().isEmpty());
    EXPECT_TRUE(Cteni.Odkazy().isEmpty());
    // An empty file is a page without content and not a failure, so the result is true.
    const QString Prazdna = Slozka.filePath("prazdna.html");
    ASSERT_TRUE(testsupport::writeAll(Prazdna, QByteArray()));
    EXPECT_TRUE(Cteni.Cti(Prazdna));
}

TEST(OdkazyKNasledovani, OnlyServiceLinksToObjectPages)
{
    // The numbers tell which link is missing or too many when the lists differ. The server name
    // has to end where the path begins: in 2 it runs on into another host, in 3 it is the user
    // part before "@", and 4 and 5 look like paths but lead to another host. Link 7 differs only
    // in its scheme, 12 only in the case of the page name, and the last one is refused although
    // its server and page are right, since its query holds another address.
    const QStringList Odkazy = {
        "https://jinde.example.org/ZobrazObjekt.aspx?encrypted=1",
        "https://nahlizenidokn.cuzk.gov.cz.example.org/ZobrazObjekt.aspx?encrypted=2",
        "https://nahlizenidokn.cuzk.gov.cz@example.org/ZobrazObjekt.aspx?encrypted=3",
        "//example.org/ZobrazObjekt.aspx?encrypted=4",
        "/\\example.org/ZobrazObjekt.aspx?encrypted=5",
        "javascript:open('ZobrazObjekt.aspx?encrypted=6')",
        "http://nahlizenidokn.cuzk.gov.cz/ZobrazObjekt.aspx?encrypted=7",
        "https://nahlizenidokn.cuzk.gov.cz/Napoveda.aspx",
        "/Napoveda.aspx?ZobrazObjekt",
        "https://nahlizenidokn.cuzk.gov.cz/ZobrazObjekt.aspx?encrypted=8",
        "HTTPS://NAHLIZENIDOKN.CUZK.GOV.CZ/ZobrazObjekt.aspx?encrypted=9",
        "ZobrazObjekt.aspx?encrypted=10",
        " /ZobrazObjekt.aspx?encrypted=11",
        "/zobrazobjekt.aspx?encrypted=12",
        "https8//jinde.example.org/x://nahlizenidokn.cuzk.gov.cz/ZobrazObjekt.aspx?encrypted=13",
        "https://nahlizenidokn.cuzk.gov.cz/ZobrazObjekt.aspx?zpet=https://jinde.example.org/",
    };
    // Accepted links lose the server name and keep the page's order. Link 11 also loses its
    // leading blank, and 10 stays relative with no slash added.
    EXPECT_EQ(OdkazyKNasledovani(Odkazy, Server),
              (QStringList{"/ZobrazObjekt.aspx?encrypted=8", "/ZobrazObjekt.aspx?encrypted=9",
                           "ZobrazObjekt.aspx?encrypted=10", "/ZobrazObjekt.aspx?encrypted=11"}));
}

TEST(OdkazyKNasledovani, AtMostTwentyInPageOrder)
{
    QStringList Odkazy;
    QStringList Ocekavane;
    // Refused and accepted links alternate, so the limit has to count the accepted ones alone.
    // Counting each link looked at would stop after i = 9 with ten results, not twenty.
    for (int i = 0; i < 30; ++i) {
        Odkazy << QStringLiteral("https://jinde.example.org/ZobrazObjekt.aspx?i=%1").arg(i);
        Odkazy << Server + QStringLiteral("/ZobrazObjekt.aspx?i=%1").arg(i);
        if (i < 20) Ocekavane << QStringLiteral("/ZobrazObjekt.aspx?i=%1").arg(i);
    }
    EXPECT_EQ(OdkazyKNasledovani(Odkazy, Server), Ocekavane);
}

TEST(OdkazyKNasledovani, ServerNameWithTrailingSlash)
{
    // The slash goes away with the server name, and the rest, now without a leading "/", must
    // still be recognised as an object page.
    EXPECT_EQ(OdkazyKNasledovani({Server + "/ZobrazObjekt.aspx?a=1"}, Server + "/"),
              QStringList{"ZobrazObjekt.aspx?a=1"});
}

// One parcel from lines given directly.
struct TPripadRadku
{
    // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
    // underscores and needs each name to be unique.
    const char* Nazev;
    QStringList Radky;
    // Field checks as "field=value"; lists as "field=a|b".
    QStringList Ocekavane;
};

// Turns the field name of an expected "field=value" into the parcel's value as text, so that one
// comparison serves both texts and lists. A new field has to be entered in one of the two tables
// before a case can name it.
QString Pole(const TNahlParc& P, const QString& Jmeno)
{
    const std::pair<const char*, QString> Texty[] = {
        {"PC", P.PC},   {"vym", P.vym},   {"ku", P.ku},   {"typ", P.typ}, {"ML", P.ML},
        {"kva", P.kva}, {"druh", P.druh}, {"vyu", P.vyu}, {"LV", P.LV},   {"ParcKN", P.ParcKN},
    };
    for (const auto& [j, t] : Texty)
        if (Jmeno == QLatin1String(j)) return t;
    const std::pair<const char*, const QStringList*> Seznamy[] = {
        {"Vlastnici", &P.Vlastnici},       {"BPEJ", &P.BPEJ},
        {"VybranaPrava", &P.VybranaPrava}, {"Omezeni", &P.Omezeni},
        {"JineZapisy", &P.JineZapisy},     {"Nesoulady", &P.Nesoulady},
        {"Ochrana", &P.Ochrana},           {"Dalsi", &P.Dalsi},
    };
    // The joined text checks the content and the order at once. An empty list gives an empty text,
    // which is what "Omezeni=" expects; a list of one empty item would look the same.
    for (const auto& [j, s] : Seznamy)
        if (Jmeno == QLatin1String(j)) return s->join(QLatin1Char('|'));
    // Without this failure a misspelt name with nothing after its "=" would pass, as the empty
    // text returned below equals the empty value expected.
    ADD_FAILURE() << "unknown field " << qPrintable(Jmeno);
    return {};
}

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// namespace of TPripadRadku. Without it a failure would show the parameter as raw bytes.
void PrintTo(const TPripadRadku& p, std::ostream* os)
{
    *os << p.Nazev;
}

class RadkyStranky : public ::testing::TestWithParam<TPripadRadku>
{};

TEST_P(RadkyStranky, FieldsAndBlocks)
{
    // The result is null when the lines hold no parcel number, so every case needs a "Parcelní
    // číslo" line.
    const std::unique_ptr<TNahlParc> P = ZpracujStranku(GetParam().Radky);
    ASSERT_TRUE(P);
    for (const QString& o : GetParam().Ocekavane) {
        // Splits at the first "=", so a value may hold further ones: "vym=1520" has r = 3 and
        // gives "vym" and "1520".
        const qsizetype r = o.indexOf(QLatin1Char('='));
        EXPECT_EQ(Pole(*P, o.left(r)), o.mid(r + 1)) << qPrintable(o);
    }
}

// Most cases pin down where a value or block ends. In the last one each heading closes the block
// before it, "Vlastnické právo k části" is not taken for an owner, and nothing is read after
// "Řízení, v rámci kterých", so LV stays empty. The blank after "[600121]" is expected for the
// type PKN but not for a parcel whose type comes from "Zdroj parcely ZE".
INSTANTIATE_TEST_SUITE_P(
    Pripady, RadkyStranky,
    ::testing::Values(
        TPripadRadku{"AreaCutAtFirstBlank",
                     {"Parcelní číslo: 12", "Výměra []: 1520 z toho 20 zastavěno"},
                     {"vym=1520", "PC=12"}},
        TPripadRadku{"KnParcelAreaGetsItsBlank",
                     {"Parcelní číslo: 12", "Katastrální území: Litovice [600121]", "Typ parcely: PKN"},
                     {"ku=Litovice [600121] ", "typ=PKN"}},
        TPripadRadku{"ZeSourceReplacesType",
                     {"Parcelní číslo: 12 díl 1", "Katastrální území: Litovice [600121]",
                      "Typ parcely: Parcela zjednodušené evidence", "Zdroj parcely ZE: EN"},
                     {"ku=Litovice [600121]", "typ=EN", "PC=12 díl 1"}},
        TPripadRadku{"BuildingIsPartOfTheParcel",
                     {"Parcelní číslo: -70", "Součástí je stavba: Litovice, č.p. 12; rod.dům"},
                     {"vyu=Litovice, č.p. 12; rod.dům", "Dalsi=Stavba je součástí pozemku"}},
        TPripadRadku{"BuildingOnTheParcel",
                     {"Parcelní číslo: 71", "Stavba na pozemku: bez čp/če, garáž", "Způsob využití: zeleň"},
                     {"vyu=zeleň", "Dalsi=Stavba není součástí pozemku"}},
        TPripadRadku{"NoRestrictionsStartNoBlock",
                     {"Parcelní číslo: 1", "Omezení vlastnického práva Nejsou evidována žádná omezení.",
                      "Mapový list: DKM", "Jiné zápisy Typ", "Změna výměr obnovou operátu"},
                     {"Omezeni=", "ML=DKM", "JineZapisy=Změna výměr obnovou operátu"}},
        TPripadRadku{"BlockEndsAtTheLastLine",
                     {"Parcelní číslo: 1", "Seznam BPEJ BPEJ Výměra", "52611 10", "52654 20"},
                     {"BPEJ=52611 10|52654 20"}},
        TPripadRadku{"OwnersNeedTextAfterTheirHeading",
                     {"Parcelní číslo: 1", "Vlastníci, jiní oprávnění", "Dvořák Petr", "Nesoulady"},
                     {"Vlastnici="}},
        TPripadRadku{
            "OwnersOnTheirHeadingLineAreSkipped",
            {"Parcelní číslo: 1", "Vlastníci, jiní oprávnění Vlastnické právo Podíl", "Dvořák Petr 1/2",
             "Vlastnické právo k části", "Černý Karel 1/2", "Způsob ochrany nemovitosti Název",
             "zemědělský půdní fond", "Seznam BPEJ BPEJ Výměra", "nemá", "Vybraná jiná práva Typ",
             "Předkupní právo", "Nemovitost je v obvodu úřadu", "Omezení vlastnického práva Typ",
             "Věcné břemeno", "Jiné zápisy Typ", "Poznámka", "Řízení, v rámci kterých", "Číslo LV: 99"},
            {"Vlastnici=Dvořák Petr 1/2|Černý Karel 1/2", "Ochrana=zemědělský půdní fond", "BPEJ=nemá",
             "VybranaPrava=Předkupní právo", "Omezeni=Věcné břemeno", "JineZapisy=Poznámka", "LV="}}),
    [](const auto& info) { return std::string(info.param.Nazev); });

TEST(ZpracujStranku, NoParcelNumberGivesNoParcel)
{
    // Lines that are otherwise readable still give a null pointer and not a half-filled parcel
    // when the number is missing, and so does an empty list.
    EXPECT_FALSE(ZpracujStranku({"Katastrální území: Litovice [600121]", "Výměra []: 12"}));
    EXPECT_FALSE(ZpracujStranku({}));
}

} // namespace
