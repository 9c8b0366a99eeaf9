/*
 * Checks the HTML pages for ownership sheets, buildings, sheet searches and database information
 * by generating them and looking for exact fragments of markup. Expectations for the real file are
 * mostly worked out from its own data lines, read by block, so page and source are compared
 * through two separate paths. The small database instead has fixed expectations and covers cases
 * such as several areas, escaping and older parcel kinds. The helpers cut a page at its headings
 * and count rows or fragments inside one section, so a match elsewhere on the page does not count.
 */
#include "RodoDuze/VypisLV.h"
#include "MalaDatabaze.h"
#include "RealnaDatabaze.h"
#include "RodoDuze/DBInfo.h"
#include "RodoDuze/SeznamLV.h"
#include "RodoDuze/VypisBudovy.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace {

QString SpiSoubor()
{
    return vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk"));
}

// Counts case-sensitively in the raw markup, so a change of quotes, attributes or letter case in
// the page changes the result.
int Vyskyty(const QString& text, const QString& hledany)
{
    return static_cast<int>(text.count(hledany));
}

// The part of a page from the heading that begins with `od` to the next heading of that level.
QString Cast(const QString& html, const QString& od)
{
    // Only the first occurrence counts, so `od` has to be long enough to tell the headings apart.
    const qsizetype zacatek = html.indexOf(od);
    // A page without the heading gives an empty string, in which Radku then counts 0 rows.
    if (zacatek < 0) return {};
    // The search for the end starts behind `od`, because `od` itself begins with the same heading
    // tag and would otherwise be found again.
    const qsizetype konec = html.indexOf(QStringLiteral("<h2>"), zacatek + od.size());
    // The last section has no following heading; a length of -1 makes mid() take everything to the
    // end of the page.
    return html.mid(zacatek, konec < 0 ? -1 : konec - zacatek);
}

// Data rows of a table (header rows hold <th>).
int Radku(const QString& cast)
{
    // The tag is left open on purpose of matching: a first cell with attributes counts as well as
    // a plain one, while a row whose tr carries an attribute does not.
    return Vyskyty(cast, QStringLiteral("<tr><td"));
}

// The designation of a parcel from its data line, as the listings write it.
QString Oznaceni(const QHash<QString, QString>& par)
{
    // Built from left to right: type, numbering, number, subdivision, part. A PKN parcel with
    // numbering 1, number 10 and subdivision 2 becomes "KN st.10/2"; with another numbering and no
    // subdivision it is "KN 10". For types other than PKN the prefix stays empty and the text
    // starts with the space.
    QString text =
        par.value(QStringLiteral("par_type")) == QLatin1String("PKN") ? QStringLiteral("KN") : QString();
    text += par.value(QStringLiteral("druh_cislovani_par")) == QLatin1String("1") ? QStringLiteral(" st.")
                                                                                  : QStringLiteral(" ");
    text += par.value(QStringLiteral("kmenove_cislo_par"));
    if (!par.value(QStringLiteral("poddeleni_cisla_par")).isEmpty())
        text += QLatin1Char('/') + par.value(QStringLiteral("poddeleni_cisla_par"));
    if (!par.value(QStringLiteral("dil_parcely")).isEmpty())
        text += QStringLiteral(" d") + par.value(QStringLiteral("dil_parcely"));
    return text;
}

// Reads the block through DataBloku on each call and keeps the rows that `vyber` accepts, in the
// order they came. Calling it with a sheet's or building's id in the predicate does the work of a
// join between blocks.
QList<QHash<QString, QString>> Radky(const QByteArray& blok,
                                     const std::function<bool(const QHash<QString, QString>&)>& vyber)
{
    QList<QHash<QString, QString>> vybrane;
    for (const auto& r : vfktest::DataBloku(SpiSoubor(), blok)) {
        if (vyber(r)) vybrane.append(r);
    }
    return vybrane;
}

// A column that is not in the row gives an empty string and no failure, so a mistyped name shows
// up only as a comparison that does not hold. Column names are written in lower case, block names
// in upper case.
QString Pole(const QHash<QString, QString>& r, const char* sloupec)
{
    return r.value(QLatin1String(sloupec));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The real file

using VypisLVNaRealnychDatech = RealnaDatabaze;

// Goes through the sheets of the TEL block one by one, makes the extract of each and compares its
// sections with the rows of VLA, PAR, BUD and BDP that belong to the same sheet.
TEST_F(VypisLVNaRealnychDatech, EverySheetsExtractShowsItsOwnersParcelsBuildingsAndBPEJ)
{
    const auto listy = vfktest::DataBloku(SpiSoubor(), "TEL");
    // The fixed count keeps the loop below from passing without having checked a single sheet.
    ASSERT_EQ(listy.size(), 19);
    for (const auto& tel : listy) {
        const QString id = Pole(tel, "id");
        const QString cislo = Pole(tel, "cislo_tel");
        // Adds the sheet number to each failure message inside the loop, which otherwise would not
        // tell which of the 19 sheets failed.
        SCOPED_TRACE(cislo.toStdString());
        TVypisLV vypis(vfktest::SlozkaHtml(), db.get(), id);
        const QString html = vypis.Content();
        EXPECT_EQ(vypis.NazevVypisu(), cislo);
        EXPECT_TRUE(html.contains(QStringLiteral("<h1>Výpis z listu vlastnictví č. %1</h1>").arg(cislo)));
        EXPECT_TRUE(html.contains(QStringLiteral("<td>Saladín (789160)</td>")));
        // Template tags start with "<#", as the information page test shows, so one left in the
        // page is a tag that nothing has replaced.
        EXPECT_FALSE(html.contains(QStringLiteral("<#")));

        // A: one script call per owner; every share of this file is whole and not written.
        const auto vlastnici = Radky("VLA", [&](const auto& r) { return Pole(r, "tel_id") == id; });
        // The section is cut out first, so that script calls and share cells of other sections are
        // not added to the owners' counts.
        const QString a = Cast(html, QStringLiteral("<h2>A "));
        EXPECT_EQ(Vyskyty(a, QStringLiteral("VypisOPSUB2(")), vlastnici.size());
        EXPECT_EQ(Vyskyty(a, QStringLiteral("<td class=\"cislo\"></td>")), vlastnici.size());

        // B: the current KN parcels with their areas, the buildings as links.
        const auto parcely = Radky("PAR", [&](const auto& r) {
            // Only rows with stav_dat 0 are expected; a parcel of the sheet in another state would
            // make the row count differ.
            return Pole(r, "tel_id") == id && Pole(r, "stav_dat") == QLatin1String("0");
        });
        // The space after the letter matters: without it the text would also fit the heading of
        // section B1.
        const QString b = Cast(html, QStringLiteral("<h2>B "));
        // Splitting at the sub-headings gives piece 0 for the text before the first one, so piece
        // 1 is the KN table. The small database test reads pieces 2 to 4 in the same way.
        const QString kn = b.section(QStringLiteral("<h3>"), 1, 1);
        // The equal count together with the search for each parcel's row shows both that nothing
        // is missing and that no further row has slipped in.
        EXPECT_EQ(Radku(kn), parcely.size());
        for (const auto& par : parcely)
            EXPECT_TRUE(kn.contains(QStringLiteral("<tr><td>%1</td><td class=\"cislo\">%2</td>")
                                        .arg(Oznaceni(par), Pole(par, "vymera_parcely"))))
                << Oznaceni(par).toStdString();
        // The link is compared only up to the building's id, since a comma and a parcel id may
        // follow before the closing quote.
        const auto budovy = Radky("BUD", [&](const auto& r) { return Pole(r, "tel_id") == id; });
        for (const auto& bud : budovy)
            EXPECT_TRUE(b.contains(QStringLiteral("<a href=\"budova,%1").arg(Pole(bud, "id"))));

        // B1: no right of this file is in favour of a real estate.
        EXPECT_EQ(Radku(Cast(html, QStringLiteral("<h2>B1 "))), 0);

        // F: every BPEJ unit of the sheet's parcels with its area.
        QHash<QString, QString> oznaceni;
        // Maps parcel id to designation. It serves twice: its keys decide which BDP rows belong to
        // the sheet, its values are the expected first cells.
        for (const auto& par : parcely)
            oznaceni.insert(Pole(par, "id"), Oznaceni(par));
        // A row without a BPEJ code is left out of the expectation, so the page must not list it
        // either.
        const auto bpej = Radky("BDP", [&](const auto& r) {
            return oznaceni.contains(Pole(r, "par_id")) && !Pole(r, "bpej_kod").isEmpty();
        });
        const QString f = Cast(html, QStringLiteral("<h2>F "));
        EXPECT_EQ(Radku(f), bpej.size());
        for (const auto& r : bpej)
            EXPECT_TRUE(f.contains(
                QStringLiteral("<tr><td>%1</td><td>%2</td><td class=\"cislo\">%3</td></tr>")
                    .arg(oznaceni.value(Pole(r, "par_id")), Pole(r, "bpej_kod"), Pole(r, "vymera"))));

        // PIDs: the sheet's parcels followed by its buildings.
        ASSERT_EQ(vypis.PIDs().Count(), parcely.size() + budovy.size());
        // Fixes the order, not just the total. With 3 parcels and 2 buildings, items 0 to 2 must
        // be TISKNParcela and items 3 and 4 must not be.
        for (int i = 0; i < vypis.PIDs().Count(); ++i)
            EXPECT_EQ(dynamic_cast<TISKNParcela*>(vypis.PIDs().Items(i)) != nullptr, i < parcely.size());
    }
}

// Compares row counts of sections C, D and E with numbers counted by hand for four chosen sheets,
// then looks for the names of two kinds of right.
TEST_F(VypisLVNaRealnychDatech, RestrictionsOtherEntriesAndDocumentsOfSheets)
{
    // Counted from the file's JPV, RL and TYPRAV lines of these sheets.
    const struct
    {
        const char* id;
        // Expected data rows under the headings C, D and E. The third sheet has 0, 0 and 4, so
        // sections with no rows are covered too.
        int c, d, e;
    } listy[] = {
        {"775383306", 5, 2, 2}, {"683787306", 4, 4, 1}, {"683781306", 0, 0, 4}, {"683780306", 1, 0, 1}};
    for (const auto& l : listy) {
        const QString html = TVypisLV(vfktest::SlozkaHtml(), db.get(), QString::fromLatin1(l.id)).Content();
        EXPECT_EQ(Radku(Cast(html, QStringLiteral("<h2>C "))), l.c) << l.id;
        EXPECT_EQ(Radku(Cast(html, QStringLiteral("<h2>D "))), l.d) << l.id;
        const QString e = Cast(html, QStringLiteral("<h2>E "));
        EXPECT_EQ(Radku(e), l.e) << l.id;
        // Each document names its owner by a script call and its proceeding with the code.
        EXPECT_EQ(Vyskyty(e, QStringLiteral("VypisOPSUB2(")), l.e) << l.id;
        // The row's closing tags are part of the text, so the code has to stand at the very end of
        // the last cell in each document row.
        EXPECT_EQ(Vyskyty(e, QStringLiteral("-306</td></tr>")), l.e) << l.id;
    }
    // This sheet has rows in both C and D, 5 and 2, so one page is enough to look for a name in
    // each section.
    const QString html = TVypisLV(vfktest::SlozkaHtml(), db.get(), QStringLiteral("775383306")).Content();
    EXPECT_TRUE(
        Cast(html, QStringLiteral("<h2>C ")).contains(QStringLiteral("<b>Zástavní právo zákonné</b>")));
    EXPECT_TRUE(
        Cast(html, QStringLiteral("<h2>D ")).contains(QStringLiteral("<b>Omezení dispozičních práv</b>")));
}

// Makes the page of each building and compares its title, link, parcel, sheet and owners with the
// BUD, PAR, TEL and VLA rows.
TEST_F(VypisLVNaRealnychDatech, BuildingPagesOfTheFile)
{
    const auto budovy = vfktest::DataBloku(SpiSoubor(), "BUD");
    ASSERT_EQ(budovy.size(), 8);
    // Sheet id to sheet number: the building row holds only the id, while the page shows the
    // number as the link's text.
    QHash<QString, QString> cislaLV;
    for (const auto& tel : vfktest::DataBloku(SpiSoubor(), "TEL"))
        cislaLV.insert(Pole(tel, "id"), Pole(tel, "cislo_tel"));
    for (const auto& bud : budovy) {
        const QString id = Pole(bud, "id");
        SCOPED_TRACE(id.toStdString());
        // The connection is stored on the parcel's side: several PAR rows may carry the id of the
        // same building.
        const auto parcely = Radky("PAR", [&](const auto& r) { return Pole(r, "bud_id") == id; });
        // The checks below need at least one parcel; with none, no parcel row could be found on
        // the page.
        ASSERT_FALSE(parcely.isEmpty());
        TVypisBudovy vypis(vfktest::SlozkaHtml(), db.get(), id);
        const QString html = vypis.Content();
        const QString cislo = Pole(bud, "cislo_domovni");
        // A building without a house number gets the fixed text; with number 5 the name is
        // "Saladín č.p.5". The same name is expected as the title and as the text of the link.
        const QString nazev =
            cislo.isEmpty() ? QStringLiteral("budova bez čp/če") : QStringLiteral("Saladín č.p.") + cislo;
        EXPECT_EQ(vypis.NazevVypisu(), nazev);
        // The link names the parcel only when the building stands on exactly one.
        const QString cil = parcely.size() == 1 ? id + QLatin1Char(',') + Pole(parcely.first(), "id") : id;
        EXPECT_TRUE(html.contains(
            QStringLiteral("<h1>Informace o stavbě <a href=\"budova,%1\">%2</a></h1>").arg(cil, nazev)));
        // It is enough that the page names one of the building's parcels. For a building on
        // several parcels the test does not lay down which one it is.
        bool naParcele = false;
        for (const auto& par : parcely)
            naParcele |= html.contains(QStringLiteral("<th>Na parcele</th><td>%1</td>").arg(Oznaceni(par)));
        EXPECT_TRUE(naParcele);
        EXPECT_TRUE(html.contains(QStringLiteral("<th>List vlastnictví</th><td><a href=\"lv,%1\">%2</a></td>")
                                      .arg(Pole(bud, "tel_id"), cislaLV.value(Pole(bud, "tel_id")))));
        // The building has no owner rows of its own here; the expected script calls are those of
        // the owners of its sheet.
        const auto vlastnici =
            Radky("VLA", [&](const auto& r) { return Pole(r, "tel_id") == Pole(bud, "tel_id"); });
        EXPECT_EQ(Vyskyty(html, QStringLiteral("VypisOPSUB2(")), vlastnici.size());
        EXPECT_FALSE(html.contains(QStringLiteral("<#")));
    }
}

// Runs the searches by sheet number, house number, parcel and company number over the real file
// and checks the rule they share: one match gives that sheet's extract, none or several give a
// list.
TEST_F(VypisLVNaRealnychDatech, SheetSearches)
{
    // The searches receive a pointer to this list, which has to outlive them. All areas are
    // selected, so the choice of area does not narrow the results here.
    TKatuzeList katuze;
    db->SeznamKatuze(&katuze);
    katuze.VyberVsechny();
    // The sheets of the subject with company number 1, from the OPSUB and VLA lines.
    QSet<QString> listySubjektu;
    for (const auto& o : Radky("OPSUB", [](const auto& r) { return Pole(r, "ico") == QLatin1String("1"); }))
        for (const auto& v :
             Radky("VLA", [&](const auto& r) { return Pole(r, "opsub_id") == Pole(o, "id"); }))
            listySubjektu.insert(Pole(v, "tel_id"));
    // The case that uses this number needs more than one sheet, otherwise the search would give an
    // extract instead of a list.
    ASSERT_EQ(listySubjektu.size(), 4);
    const QString sl = vfktest::SlozkaHtml();
    const struct
    {
        const char* popis;
        // A function that makes the search, so the search is created only when its row is reached.
        // The lambdas hold references to `sl` and `katuze`, which therefore stand before the
        // table.
        std::function<std::unique_ptr<TSeznamLV>()> hledani;
        int pocet;
        // Null means that the list page is expected, which holds for 0 matches as well as for
        // several.
        const char* vypis; // the sheet whose extract a single match gives
    } pripady[] = {
        {"number 149", [&] { return std::make_unique<TSeznamLV_Cislem>(sl, db.get(), &katuze, 149); }, 1,
         "149"},
        {"every number", [&] { return std::make_unique<TSeznamLV_Cislem>(sl, db.get(), &katuze, -1); }, 19,
         nullptr},
        {"no such number", [&] { return std::make_unique<TSeznamLV_Cislem>(sl, db.get(), &katuze, 777); }, 0,
         nullptr},
        {"house number 5",
         [&] { return std::make_unique<TSeznamLV_CislemPopisnym>(sl, db.get(), &katuze, 5); }, 1, "154"},
        {"house number 99",
         [&] { return std::make_unique<TSeznamLV_CislemPopisnym>(sl, db.get(), &katuze, 99); }, 0, nullptr},
        {"parcel 328",
         [&] {
             // Behind the parcel number come the subdivision and the marks; the small database
             // cases below set the first two marks for building plots and for PK. Here no mark is
             // set.
             return std::make_unique<TSeznamLV_Parcelou>(sl, db.get(), &katuze, 328, -1, false, false, false);
         },
         1, "44"},
        {"company number of one sheet",
         [&] {
             // The four name and number texts are empty, so the company number is the only
             // condition given.
             return std::make_unique<TSeznamLV_Nazvem>(sl, db.get(), &katuze, QString(), QString(), QString(),
                                                       QString(), 57558755, true);
         },
         1, "3"},
        {"company number of several sheets",
         [&] {
             return std::make_unique<TSeznamLV_Nazvem>(sl, db.get(), &katuze, QString(), QString(), QString(),
                                                       QString(), 1, true);
         },
         static_cast<int>(listySubjektu.size()), nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        const auto hledani = p.hledani();
        // The count is read before the page is made, while the small database test reads it
        // afterwards; both orders have to give the right number.
        EXPECT_EQ(hledani->PocetZaznamuVypisu(), p.pocet);
        const QString html = hledani->Content();
        EXPECT_FALSE(html.contains(QStringLiteral("<#")));
        // For a single match the search object itself takes on the title and the parcels and
        // buildings of the extract. The checks of the list do not apply to it and are skipped.
        if (p.vypis) {
            EXPECT_TRUE(html.contains(
                QStringLiteral("<h1>Výpis z listu vlastnictví č. %1</h1>").arg(QLatin1String(p.vypis))));
            EXPECT_EQ(hledani->NazevVypisu(), QLatin1String(p.vypis));
            EXPECT_GT(hledani->PIDs().Count(), 0);
            continue;
        }
        // The list: one link per sheet, one heading for the one cadastral area of the file.
        EXPECT_TRUE(html.contains(QStringLiteral("gfx/vypis.js")));
        // With 0 matches the same list page is expected, just without links and without an area
        // heading.
        EXPECT_EQ(Vyskyty(html, QStringLiteral("<a href=\"lv,")), p.pocet);
        EXPECT_EQ(Vyskyty(html, QStringLiteral("<h3>Katastrální území Saladín (789160), obec")),
                  p.pocet > 0 ? 1 : 0);
    }
}

// Compares the counts on the page with the number of data lines per block of the file, then fills
// a short template given as text.
TEST_F(VypisLVNaRealnychDatech, InformationPageCountsTheFilesDataLines)
{
    // Number of data lines by block name; the names used as keys here are in lower case.
    const auto radky = vfktest::RadkuBloku(SpiSoubor());
    TDBInfo info(vfktest::SlozkaHtml(), db.get());
    const QString html = info.Content();
    const struct
    {
        const char* nadpis;
        const char* blok;
    } pocty[] = {{"Parcel", "par"},    {"Budov", "bud"},    {"Jednotek", "jed"}, {"Listů vlastnictví", "tel"},
                 {"Řízení", "rizeni"}, {"Listin", "listin"}};
    for (const auto& p : pocty)
        EXPECT_TRUE(html.contains(QStringLiteral("<tr><th>%1</th><td class=\"cislo\">%2</td></tr>")
                                      .arg(QString::fromUtf8(p.nadpis))
                                      .arg(radky.value(QLatin1String(p.blok)))))
            << p.nadpis;
    EXPECT_TRUE(
        html.contains(QStringLiteral("<tr><th>Databáze</th><td>%1</td></tr>").arg(s_spojeni->path())));
    EXPECT_FALSE(html.contains(QStringLiteral("<#")));

    // With the file name cleared, the page is made from the text in HTMLDoc. The field tag and the
    // include give nothing, the sheet count gives 19, and the brackets and bars show that the text
    // around the tags is kept, hence "[|19|]".
    TDBInfo jine(vfktest::SlozkaHtml(), db.get());
    jine.HTMLFile.clear();
    jine.HTMLDoc = QStringLiteral("[<#fieldvalue fieldname=id>|<#UT_POCET_LV>|<#include file=x>]");
    EXPECT_EQ(jine.Content(), QStringLiteral("[|19|]"));
}

// ---------------------------------------------------------------------------------------------
// The small database

using SeznamLVMalaDatabaze = MalaDatabaze;

// Each row of the table describes one search, the areas it may look in and the page it should
// give. Lists are checked for the sheets in their exact order and for the number of area headings.
TEST_F(SeznamLVMalaDatabaze, SearchesGiveTheExtractOrAListWithAHeadingPerArea)
{
    const QString sl = vfktest::SlozkaHtml();
    const struct
    {
        const char* popis;
        // A value other than 0 is the area that is left selected in the fixture's list before the
        // search is made.
        int jenKatuze; // 0: every area
        std::function<std::unique_ptr<TSeznamLV>(const TKatuzeList*)> hledani;
        int pocet;         // matching sheets
        // One entry for each link, so a sheet may repeat. The building-plot case matches 2 sheets
        // but has 3 rows, because sheet 1002 is listed for two parcels.
        QStringList listy; // the sheets of the list's rows
        // Headings expected in a list, one per area with matches. For -1 a single match is
        // expected, and `pocet` and `listy` of that row are not read.
        int nadpisu;       // -1: the extract
    } pripady[] = {
        {"surname only, normalised",
         0,
         [&](const TKatuzeList* k) {
             // The last argument asks for a normalised comparison: lower-case "novák%" finds the
             // same three sheets as "Novák%" with the argument false in the next case.
             return std::make_unique<TSeznamLV_Nazvem>(sl, db.get(), k, QString(), QStringLiteral("novák%"),
                                                       QString(), QString(), 0, true);
         },
         3,
         {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("2001")},
         2},
        {"surname as typed",
         0,
         [&](const TKatuzeList* k) {
             return std::make_unique<TSeznamLV_Nazvem>(sl, db.get(), k, QString(), QStringLiteral("Novák%"),
                                                       QString(), QString(), 0, false);
         },
         3,
         {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("2001")},
         2},
        {"surname and first name",
         0,
         [&](const TKatuzeList* k) {
             return std::make_unique<TSeznamLV_Nazvem>(sl, db.get(), k, QStringLiteral("Petr"),
                                                       QStringLiteral("dvo%"), QString(), QString(), 0, true);
         },
         1,
         {},
         -1},
        {"birth number in one area",
         200,
         [&](const TKatuzeList* k) {
             // The birth number is the third text; the search is limited to area 200.
             return std::make_unique<TSeznamLV_Nazvem>(sl, db.get(), k, QString(), QString(),
                                                       QStringLiteral("7055121234"), QString(), 0, true);
         },
         1,
         {},
         -1},
        {"building-plot mark finds both numberings",
         0,
         [&](const TKatuzeList* k) {
             // The first mark is set, yet KN 10 is found along with KN st.10, as the two links
             // checked after the loop confirm.
             return std::make_unique<TSeznamLV_Parcelou>(sl, db.get(), k, 10, -1, true, false, false);
         },
         2,
         {QStringLiteral("1001"), QStringLiteral("1002"), QStringLiteral("1002")},
         1},
        {"PK mark",
         0,
         [&](const TKatuzeList* k) {
             return std::make_unique<TSeznamLV_Parcelou>(sl, db.get(), k, 10, -1, false, true, false);
         },
         1,
         {},
         -1},
        {"subdivision",
         0,
         [&](const TKatuzeList* k) {
             // The number after 10 is the subdivision, so this looks for parcel 10/2 and finds a
             // single sheet.
             return std::make_unique<TSeznamLV_Parcelou>(sl, db.get(), k, 10, 2, false, false, false);
         },
         1,
         {},
         -1},
        {"number in two areas",
         0,
         [&](const TKatuzeList* k) { return std::make_unique<TSeznamLV_Cislem>(sl, db.get(), k, 7); },
         2,
         {QStringLiteral("1001"), QStringLiteral("2001")},
         2},
        {"number in one area",
         100,
         [&](const TKatuzeList* k) { return std::make_unique<TSeznamLV_Cislem>(sl, db.get(), k, 7); },
         1,
         {},
         -1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The list belongs to the fixture and is shared by the cases. Without selecting everything
        // again, an area chosen by one case would also limit the following ones.
        katuze.VyberVsechny();
        if (p.jenKatuze) JenKatuze(p.jenKatuze);
        const auto hledani = p.hledani(&katuze);
        const QString html = hledani->Content();
        EXPECT_FALSE(html.contains(QStringLiteral("<#")));
        // The extract is recognised by its title and by the link to the map, which are looked for
        // only in this branch.
        if (p.nadpisu < 0) {
            EXPECT_EQ(hledani->PocetZaznamuVypisu(), 1);
            EXPECT_TRUE(html.contains(QStringLiteral("<h1>Výpis z listu vlastnictví č. ")));
            EXPECT_TRUE(html.contains(QStringLiteral("href=\"mapa,parcely_KN\"")));
            continue;
        }
        EXPECT_EQ(hledani->PocetZaznamuVypisu(), p.pocet);
        QStringList nalezene;
        static const QRegularExpression odkaz(QStringLiteral("<a href=\"lv,(\\d+)\""));
        // Collects the sheet ids in the order of the page, with repetitions, so that the
        // comparison below also covers sorting and doubled rows.
        for (auto it = odkaz.globalMatch(html); it.hasNext();)
            nalezene.append(it.next().captured(1));
        EXPECT_EQ(nalezene, p.listy);
        EXPECT_EQ(Vyskyty(html, QStringLiteral("<h3>Katastrální území ")), p.nadpisu);
    }
    // The last case leaves only area 100 selected, so the full selection is restored before the
    // next search.
    katuze.VyberVsechny();
    const QString obe = TSeznamLV_Parcelou(sl, db.get(), &katuze, 10, -1, true, false, false).Content();
    EXPECT_TRUE(obe.contains(QStringLiteral("\">KN st.10</a>")));
    EXPECT_TRUE(obe.contains(QStringLiteral("\">KN 10</a>")));
}

TEST_F(SeznamLVMalaDatabaze, NamesFromTheDatabaseAreEscaped)
{
    // The pattern has capitals and no accent, and still finds "Novák", because the normalised
    // comparison is switched on.
    const QString seznam = TSeznamLV_Nazvem(vfktest::SlozkaHtml(), db.get(), &katuze, QString(),
                                            QStringLiteral("NOVAK%"), QString(), QString(), 0, true)
                               .Content();
    EXPECT_TRUE(
        seznam.contains(QStringLiteral("<h3>Katastrální území Dolní &amp; &lt;Ves&gt; (100), obec Obec &amp; "
                                       "&lt;spol&gt;</h3>")));
    EXPECT_TRUE(seznam.contains(QStringLiteral("\"NAZEV\": \"Novák \\u0026 \\u003Csyn\\u003E\"")));
    EXPECT_FALSE(seznam.contains(QStringLiteral("<Ves>")));
    EXPECT_FALSE(seznam.contains(QStringLiteral("<syn>")));

    TVypisLV lv(vfktest::SlozkaHtml(), db.get(), QStringLiteral("1001"));
    const QString vypis = lv.Content();
    EXPECT_TRUE(vypis.contains(QStringLiteral("<td>Dolní &amp; &lt;Ves&gt; (100)</td>")));
    EXPECT_TRUE(vypis.contains(QStringLiteral("<td>Obec &amp; &lt;spol&gt; (1)</td>")));
    // Two owners with half shares each.
    EXPECT_EQ(Vyskyty(Cast(vypis, QStringLiteral("<h2>A ")), QStringLiteral("<td class=\"cislo\">1/2</td>")),
              2);
    // The historical parcel is not on the sheet.
    EXPECT_EQ(Radku(Cast(vypis, QStringLiteral("<h2>B ")).section(QStringLiteral("<h3>"), 1, 1)), 1);
}

// Sheet 1002 holds parcels of older kinds. Pieces 2 and 4 of section B are the PK and EN tables,
// and the piece between them must have no data rows.
TEST_F(SeznamLVMalaDatabaze, ZEParcelsOfASheetNameTheirKNParcel)
{
    const QString html = TVypisLV(vfktest::SlozkaHtml(), db.get(), QStringLiteral("1002")).Content();
    const QString b = Cast(html, QStringLiteral("<h2>B "));
    const QString pk = b.section(QStringLiteral("<h3>"), 2, 2);
    const QString en = b.section(QStringLiteral("<h3>"), 4, 4);
    EXPECT_EQ(Radku(pk), 1);
    EXPECT_TRUE(pk.contains(QStringLiteral("<tr><td>PK 10</td><td class=\"cislo\">80</td>")));
    // The row of PK 10 has to lead to the KN parcel with id 12; the link carries the id and the
    // text carries the designation.
    EXPECT_TRUE(pk.contains(
        QStringLiteral("<a href=\"parcela,12\" title=\"Sestavit informace o parcele\">KN 10</a>")));
    EXPECT_EQ(Radku(en), 1);
    EXPECT_TRUE(en.contains(QStringLiteral("<tr><td>EN 11</td>")));
    EXPECT_EQ(Radku(b.section(QStringLiteral("<h3>"), 3, 3)), 0);
}

// Checks the link builders alone, without a database or a page.
TEST(VypisLV, LinksToSheetsAndBuildings)
{
    EXPECT_EQ(TVypisLV::CisloTel(QStringLiteral("683769306"), 3),
              QStringLiteral("<a href=\"lv,683769306\">3</a>"));
    // With the third argument false only the number is returned, without a link.
    EXPECT_EQ(TVypisLV::CisloTel(QStringLiteral("683769306"), 3, false), QStringLiteral("3"));
    EXPECT_EQ(TVypisBudovy::CisloBudovy(QStringLiteral("21"), QStringLiteral("Saladín č.p.5"),
                                        QStringLiteral("11")),
              QStringLiteral("<a href=\"budova,21,11\">Saladín č.p.5</a>"));
    // An empty parcel id drops the comma as well, giving "budova,21" where the call above gives
    // "budova,21,11". The name is escaped on its way into the link.
    EXPECT_EQ(TVypisBudovy::CisloBudovy(QStringLiteral("21"), QStringLiteral("A & <B>"), QString()),
              QStringLiteral("<a href=\"budova,21\">A &amp; &lt;B&gt;</a>"));
}
