/*
 * Checks how pages about parcels, buildings, owners and rights are built from HTML templates and
 * SQL rows. A template goes through several passes: each one replaces the tags it can answer and
 * writes the others back for a later pass. The row renderers turn the current row of an open query
 * into text, so the query has to stand on a row and outlive its use. The first tests use rows of
 * constants or small imported files, where the exact output can be given; the last ones run the
 * program's own SQL files and templates on the database of the RealnaDatabaze fixture.
 */
#include "RodoDuze/ISKNVypis.h"
#include "RealnaDatabaze.h"
#include "RodoDuze/ISKNChyba.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

// A listing that exposes the engine's passes, as the concrete listings use them.
class TZkusebniVypis : public TISKNVypis
{
public:
    using TISKNVypis::TISKNVypis;
    using TISKNVypis::VypisJPV;
    using TISKNVypis::VypisSeznam;
    using TISKNVypis::VypisVlastnictvi;
    // Returns the pointer by reference so that a test can set the current row itself. The test
    // keeps ownership of the query and clears the pointer before the query is destroyed.
    TISKNQuery*& Dotaz() { return FQuery; }
    QString Radek(const QString& n, const TParametryTagu& p) { return RadekTag(n, p); }
    // Runs one pass over a text in memory, with the listing's own tag handler and no template
    // file.
    QString Pruchod(const QString& text) { return Expand(text, OnHTMLTag); }
};

// A query on a few fixed values, to give the renderers a current row.
std::unique_ptr<TISKNQuery> Radek(TISKNDB& db, const QString& select)
{
    // Open leaves the query on its first row, ready for a renderer. The caller owns the query and
    // must keep db alive as long as it.
    auto q = db.NewQuery();
    q->NastavSQL(select);
    q->Open();
    return q;
}

QString Sablona(const QString& jmeno)
{
    return vfktest::SlozkaHtml() + jmeno;
}

int Vyskyty(const QString& text, const QString& hledany)
{
    return static_cast<int>(text.count(hledany));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Tags and passes

TEST(ISKNVypis, UnknownTagsAreWrittenBackAndReadTheSameInTheNextPass)
{
    TZkusebniVypis vypis(QString(), nullptr);
    // A tag without parameters comes back as it was. Otherwise each parameter is followed by a
    // line break, and the quoted value keeps its quotes because it contains a blank. The last tag
    // has no closing bracket and is copied as plain text.
    const QString prvni =
        vypis.Pruchod(QStringLiteral("a<#x>b<#fieldvalue fieldname=neni>c<#y p=\"1 2\" q=3>d<#neuzavreny"));
    EXPECT_EQ(prvni, QStringLiteral(
                         "a<#x>b<#fieldvalue fieldname=neni\r\n>c<#y p=\"1 2\"\r\nq=3\r\n>d<#neuzavreny"));
    QStringList tagy;
    // Parses the output once more with a handler that records what it is given. The added line
    // breaks must act as separators only: the third tag has to give y[p=1 2|q=3], and the unclosed
    // one is not reported at all.
    TPageProducer::Expand(prvni, [&](const QString& jmeno, const TParametryTagu& p) {
        QStringList parametry;
        for (const TParametrTagu& t : p.Polozky)
            parametry.append(t.Jmeno + QLatin1Char('=') + t.Hodnota);
        tagy.append(jmeno + QLatin1Char('[') + parametry.join(QLatin1Char('|')) + QLatin1Char(']'));
        return QString();
    });
    EXPECT_EQ(tagy, (QStringList{QStringLiteral("x[]"), QStringLiteral("fieldvalue[fieldname=neni]"),
                                 QStringLiteral("y[p=1 2|q=3]")}));
}

TEST(ISKNVypis, FieldValuesAreEscapedAndMissingColumnsWaitForALaterPass)
{
    const platform::SqliteDb sablona(vfktest::Sablona(), platform::SqliteDb::Mode::ReadOnly);
    TISKNDB db(sablona);
    TZkusebniVypis vypis(QString(), &db);
    // The two queries stand for two stages of a page: the first row has nazev but no katuze_nazev,
    // the second the reverse.
    const auto hlavicka = Radek(db, QStringLiteral("SELECT '<b>Řád & \"spol\"</b>' AS nazev"));
    const auto seznam = Radek(db, QStringLiteral("SELECT 'Saladín' AS katuze_nazev"));
    vypis.Dotaz() = hlavicka.get();
    // Neither the spelling of the tag name nor that of the column matters here: FieldValue and
    // NAZEV find the column nazev. The column missing from this row sends its tag back instead of
    // leaving a gap.
    const QString text =
        vypis.Pruchod(QStringLiteral("<#FieldValue fieldname=NAZEV>/<#fieldvalue fieldname=katuze_nazev>"));
    EXPECT_EQ(text,
              QStringLiteral(
                  "&lt;b&gt;Řád &amp; &quot;spol&quot;&lt;/b&gt;/<#fieldvalue fieldname=katuze_nazev\r\n>"));
    // The second pass reads the result of the first. The value already inserted has its brackets
    // escaped, so it is not taken for a tag and is not escaped twice.
    vypis.Dotaz() = seznam.get();
    EXPECT_EQ(vypis.Pruchod(text), QStringLiteral("&lt;b&gt;Řád &amp; &quot;spol&quot;&lt;/b&gt;/Saladín"));
    // The query was declared after the listing and is destroyed before it, so the pointer is
    // cleared first.
    vypis.Dotaz() = nullptr;
}

TEST(ISKNVypis, IncompleteDataWarning)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    const QString bezRizeni = imp.Importuj(imp.Zapis(QStringLiteral("bez.vfk"), vfktest::SouborUtf8("")));
    // Differs from the file above only by the RL block with one row; that block is what makes the
    // warning disappear.
    const QString sRizenim = imp.Importuj(
        imp.Zapis(QStringLiteral("s.vfk"), vfktest::SouborUtf8("&BRL;ID N30;LISTIN_ID N30\r\n&DRL;1;2\r\n")));
    // An empty result means that the tag was answered with nothing, whereas a tag that comes back
    // was not answered. The last two rows come back: this name is matched with its case, unlike
    // fieldvalue, and without a database the question can't be decided.
    const struct
    {
        QString db;
        const char* tag;
        QString vysledek;
    } pripady[] = {
        {bezRizeni, "<#ut_neuplna_data>", QStringLiteral("Výpis byl vyhotoven z neúplných dat!")},
        {sRizenim, "<#ut_neuplna_data>", QString()},
        {bezRizeni, "<#UT_NEUPLNA_DATA>", QStringLiteral("<#UT_NEUPLNA_DATA>")},
        {QString(), "<#ut_neuplna_data>", QStringLiteral("<#ut_neuplna_data>")},
    };
    for (const auto& p : pripady) {
        // The connection is declared before the database object that refers to it, so it is
        // destroyed after it. Both stay null in the row without a path, and the listing then gets
        // a null database.
        std::unique_ptr<platform::SqliteDb> spojeni;
        std::unique_ptr<TISKNDB> db;
        if (!p.db.isEmpty()) {
            spojeni = std::make_unique<platform::SqliteDb>(p.db, platform::SqliteDb::Mode::ReadOnly);
            db = std::make_unique<TISKNDB>(*spojeni);
        }
        TZkusebniVypis vypis(QString(), db.get());
        EXPECT_EQ(vypis.Pruchod(QString::fromLatin1(p.tag)), p.vysledek) << p.tag;
    }
}

TEST(ISKNVypis, IncludePassInsertsFilesAndKeepsTheirTagsForLater)
{
    QTemporaryDir slozka;
    const QString cesta = slozka.path() + QLatin1Char('/');
    // Holds both kinds of include: one names a file, the other a list that a later pass fills.
    testsupport::writeAll(
        cesta + QStringLiteral("stranka.html"),
        "<h1><#fieldvalue fieldname=x></h1><#include file=\"vlozeny.html\"><#include list=opsub>");
    // Names a file that is never created. The test passes because the include tag inside an
    // inserted file is not followed.
    testsupport::writeAll(cesta + QStringLiteral("vlozeny.html"),
                          "<p>1 <#include file=\"dalsi.html\"></p>\n<p>2</p>\n");
    testsupport::writeAll(cesta + QStringLiteral("chybny.html"), "<#include file=\"neni.html\">");
    testsupport::writeAll(cesta + QStringLiteral("ven.html"), "<#include file=\"../stranka.html\">");

    TZkusebniVypis vypis(cesta, nullptr);
    vypis.HTMLFile = cesta + QStringLiteral("stranka.html");
    // Only one level is inserted: the inner include stays exactly as written, without the line
    // break a rewritten tag gets. Line ends of the inserted file become CR LF, and the fieldvalue
    // and list tags are kept for later.
    EXPECT_EQ(
        vypis.IncludeFiles(true),
        QStringLiteral(
            "<h1><#fieldvalue fieldname=x\r\n></h1><p>1 <#include file=\"dalsi.html\"></p>\r\n<p>2</p>\r\n"
            "<#include list=opsub\r\n>"));
    // With false, a file include is replaced by nothing, while the other tags are still written
    // back.
    EXPECT_EQ(vypis.IncludeFiles(false),
              QStringLiteral("<h1><#fieldvalue fieldname=x\r\n></h1><#include list=opsub\r\n>"));

    vypis.HTMLFile = cesta + QStringLiteral("chybny.html");
    EXPECT_EQ(Chyba([&] { vypis.IncludeFiles(true); }),
              QStringLiteral("CHYBA v TVypisInclude.OnTag: soubor pro vložení neni.html nebyl nalezen."));
    // A path that leads out of the template folder gives a different error from a file that is
    // merely absent, so the two refusals can be told apart.
    vypis.HTMLFile = cesta + QStringLiteral("ven.html");
    EXPECT_TRUE(Chyba([&] { vypis.IncludeFiles(true); }).startsWith(QStringLiteral("CHYBA v šabloně")));
    // Here the page itself is absent, which IncludeFiles reports with the full path; for an
    // include it gives only the name from the tag.
    vypis.HTMLFile = cesta + QStringLiteral("neni.html");
    EXPECT_EQ(Chyba([&] { vypis.IncludeFiles(true); }),
              QStringLiteral("CHYBA v IncludeFiles: napodařilo se  načíst soubor \"") + cesta +
                  QStringLiteral("neni.html\""));
}

TEST(ISKNVypis, OneListPassAtATime)
{
    const platform::SqliteDb sablona(vfktest::Sablona(), platform::SqliteDb::Mode::ReadOnly);
    TISKNDB db(sablona);
    TZkusebniVypis vypis(vfktest::SlozkaHtml(), &db);
    EXPECT_EQ(Chyba([&] {
                  // A complete pass comes first and has to succeed, otherwise its own message
                  // would reach the comparison below. The handler answers each tag it gets with an
                  // empty text.
                  vypis.VypisSeznam(
                      QStringLiteral("sql\\SoupisParcel_hlavicka.sql"), {1},
                      [&](const QString&, const TParametryTagu&) { return QString(); },
                      Sablona(QStringLiteral("soupis_hlavicka_ku.html")));
                  const auto q = db.NewQuery();
                  // Imitates a pass that is still running. VypisSeznam must refuse to start
                  // instead of replacing the query of the outer pass.
                  vypis.Dotaz() = q.get();
                  // Declared after q, so when the exception unwinds the lambda the pointer is
                  // cleared before q is destroyed.
                  const auto uklid = qScopeGuard([&] { vypis.Dotaz() = nullptr; });
                  vypis.VypisSeznam(QStringLiteral("sql\\bdpa.sql"), {1}, {},
                                    Sablona(QStringLiteral("LV_bpej.html")));
              }),
              QStringLiteral("CHYBA: FQuery není nil."));
    EXPECT_EQ(vypis.Dotaz(), nullptr);
    EXPECT_TRUE(Chyba([&] {
                    vypis.VypisSeznam(QStringLiteral("sql\\bdpa.sql"), {1}, {},
                                      Sablona(QStringLiteral("neni.html")));
                }).startsWith(QStringLiteral("CHYBA: soubor šablony")));
}

// ---------------------------------------------------------------------------------------------
// Row renderers

TEST(ISKNVypis, SharesAndHeadingsOfOwnershipRows)
{
    const platform::SqliteDb sablona(vfktest::Sablona(), platform::SqliteDb::Mode::ReadOnly);
    TISKNDB db(sablona);
    // A share is written only when both parts are present: 1 with NULL gives an empty text. A
    // denominator of 1 does not hide the share by itself, as 3 and 1 give 3/1.
    const struct
    {
        const char *citatel, *jmenovatel, *podil;
    } podily[] = {{"NULL", "NULL", ""}, {"'1'", "'1'", ""}, {"'1'", "'2'", "1/2"}, {"'3'", "'1'", "3/1"}};
    for (const auto& p : podily) {
        const auto q = Radek(
            db, QStringLiteral("SELECT %1 AS podil_citatel, %2 AS podil_jmenovatel, '30' AS typrav_kod, "
                               "'Vlastnické právo' AS typrav_nazev")
                    .arg(QLatin1String(p.citatel), QLatin1String(p.jmenovatel)));
        // A new renderer for each row of the table, because a renderer remembers the last heading
        // it wrote.
        TVypisVlastnictvi radek(&db, q.get());
        radek.HTMLDoc = QStringLiteral("<#ut_podil>");
        EXPECT_EQ(radek.Content(), QString::fromLatin1(p.podil)) << p.citatel << p.jmenovatel;
    }

    // The column n fixes the order of the rows, since UNION ALL alone promises none, and the
    // headings depend on which row came before.
    const auto q =
        Radek(db, QStringLiteral("SELECT * FROM (SELECT 1 AS n, '30' AS typrav_kod, 'Vlastnické právo' AS "
                                 "typrav_nazev UNION ALL SELECT 2, '30', 'Vlastnické právo' UNION ALL SELECT "
                                 "3, NULL, NULL UNION ALL SELECT 4, '109', 'Právo hospodařit <s majetkem>') "
                                 "ORDER BY n"));
    // One renderer serves all four rows. The first writes its heading, the second has the same
    // code 30 and writes none, the third has no code and stays empty, and the fourth changes to
    // 109 and writes a new heading, escaped for HTML.
    TVypisVlastnictvi radek(&db, q.get());
    radek.HTMLDoc = QStringLiteral("[<#ut_typ_prav>|<#fieldvalue fieldname=n>]");
    QString text;
    // Content renders the row on which the query stands and does not move it; the loop has to do
    // that.
    for (; !q->Eof(); q->Next())
        text += radek.Content();
    EXPECT_EQ(text, QStringLiteral("[Vlastnické právo|1][|2][|3][Právo hospodařit &lt;s majetkem&gt;|4]"));
}

TEST(ISKNVypis, ASubjectBecomesOneWellFormedScriptCall)
{
    const platform::SqliteDb sablona(vfktest::Sablona(), platform::SqliteDb::Mode::ReadOnly);
    TISKNDB db(sablona);
    // The name collects what could break a script string: quotes, a backslash, a line break and a
    // closing script tag. NULL stands for a missing company number.
    const auto q =
        Radek(db, QStringLiteral("SELECT 'OPO' AS opsub_type, 'Firma \"U \\ lípy\"' || char(13, 10) || "
                                 "'</script><script>alert(1)</script>' AS nazev, NULL AS ico"));
    const QString text = TVypisOPSUB(&db, q.get()).Content();
    EXPECT_EQ(text, QStringLiteral(
                        "<script type=\"text/javascript\">VypisOPSUB2({\"OPSUB_TYPE\": \"OPO\", \"NAZEV\": "
                        "\"Firma \\\"U \\\\ lípy\\\"\\r\\n\\u003C/script\\u003E\\u003Cscript\\u003Ealert(1)"
                        "\\u003C/script\\u003E\", \"ICO\": \"\"}, false);</script>"));
    // The one match is the end of the element itself. A second would mean that the name could
    // close the script early.
    EXPECT_EQ(Vyskyty(text, QStringLiteral("</script>")), 1);
}

TEST(ISKNVypis, TheCommonPropertyOfSpousesListsBothPartners)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // The first row is the couple and points to the other two by their ids, on and ona. The couple
    // has only NAZEV, the partners only JMENO and PRIJMENI.
    const QString db3 = imp.Importuj(imp.Zapis(
        QStringLiteral("sjm.vfk"),
        vfktest::SouborUtf8("&BOPSUB;ID T255;OPSUB_TYPE T10;NAZEV T255;JMENO T100;PRIJMENI T100;"
                            "ID_JE_1_PARTNER_BSM T255;ID_JE_2_PARTNER_BSM T255\r\n"
                            "&DOPSUB;\"sjm\";\"BSM\";\"Novák Jan a Nováková Jana\";;;\"on\";\"ona\"\r\n"
                            "&DOPSUB;\"on\";\"OFO\";;\"Jan\";\"Novák\";;\r\n&DOPSUB;\"ona\";\"OFO\";;"
                            "\"Jana\";\"Nováková\";;\r\n")));
    const platform::SqliteDb spojeni(db3, platform::SqliteDb::Mode::ReadOnly);
    TISKNDB db(spojeni);
    const auto q = Radek(db, QStringLiteral("SELECT * FROM opsub WHERE id = 'sjm'"));
    const QString text = TVypisOPSUB(&db, q.get()).Content();
    // The couple's own call ends with false and those of the partners with true; that flag is how
    // the script can tell them apart.
    EXPECT_EQ(Vyskyty(text, QStringLiteral("}, false);</script>")), 1);
    EXPECT_EQ(Vyskyty(text, QStringLiteral("}, true);</script>")), 2);
    EXPECT_EQ(Vyskyty(text, QStringLiteral("<br>")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("\"PRIJMENI\": \"Novák\"")));
    EXPECT_TRUE(text.contains(QStringLiteral("\"PRIJMENI\": \"Nováková\"")));
    // The couple's row can still be read from the query, but the partners have to be looked up, so
    // a null database is an error here.
    EXPECT_EQ(Chyba([&] { TVypisOPSUB(nullptr, q.get()).Content(); }),
              QStringLiteral("CHYBA ve VypisSJM: nebyla nastavena databáze."));
}

TEST(ISKNVypis, RightsNameTheirObjectsAsLinks)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // The small file gives one object of each kind: parcel 11, building 21 with a number, building
    // 22 with neither municipality part nor number, and unit 31 in building 21.
    const QString db3 = imp.Importuj(imp.Zapis(
        QStringLiteral("jpv.vfk"),
        vfktest::SouborUtf8(
            "&BPAR;ID N30;PAR_TYPE T10;DRUH_CISLOVANI_PAR N1;KMENOVE_CISLO_PAR N5;PODDELENI_CISLA_PAR N3\r\n"
            "&DPAR;11;\"PKN\";2;368;2\r\n"
            "&BBUD;ID N30;CAOBCE_KOD N6;CISLO_DOMOVNI N4;TYPBUD_KOD N1\r\n&DBUD;21;1;15;1\r\n&DBUD;22;;;3\r\n"
            "&BCASOBC;KOD N6;NAZEV T48\r\n&DCASOBC;1;\"Kobylisy\"\r\n"
            "&BJED;ID N30;BUD_ID N30;CISLO_JEDNOTKY N10\r\n&DJED;31;21;3\r\n")));
    const platform::SqliteDb spojeni(db3, platform::SqliteDb::Mode::ReadOnly);
    TISKNDB db(spojeni);
    // One row carries every case. The column name decides how a value is shown: the id columns
    // become links to objects, and other columns are plain text. The subject x does not exist in
    // the file.
    const auto q =
        Radek(db, QStringLiteral("SELECT '11' AS KparID, '21' AS PRObudID, '22' AS KbudID, '31' AS PROjedID, "
                                 "'x' AS PROopsubID, 'Věcné břemeno / DOPLKOD 5' AS popis_pravniho_vztahu, "
                                 "'' AS KopsubID, '<i>' AS nazev"));
    TVypisJPV jpv(&db);
    jpv.SetQuery(q.get());
    // This renderer is the last to see its tags, so an unknown tag or column gives an empty text
    // instead of being written back. The unit links to its building 21, not to itself. The
    // description is cut before the slash and keeps the blank in front of it. An unknown subject
    // gives a notice, an empty id nothing.
    const struct
    {
        const char* tag;
        QString vysledek;
    } pripady[] = {
        {"<#fieldvalue fieldname=KparID>",
         QStringLiteral(
             "parcela <a href=\"parcela,11\" title=\"Sestavit informace o parcele\">KN 368/2</a>")},
        {"<#fieldvalue fieldname=PRObudID>",
         QStringLiteral(
             "budova <a href=\"budova,21\" title=\"Sestavit informace o budově\">Kobylisy 15</a>")},
        {"<#fieldvalue fieldname=KbudID>",
         QStringLiteral(
             "budova <a href=\"budova,22\" title=\"Sestavit informace o budově\">budova bez čp/če</a>")},
        {"<#fieldvalue fieldname=PROjedID>",
         QStringLiteral(
             "jednotka <a href=\"budova,21\" title=\"Sestavit informace o budově\">Kobylisy č.p.15/3</a>")},
        {"<#fieldvalue fieldname=PROopsubID>", QStringLiteral("<small>Oprávněný subjekt nenalezen</small>")},
        {"<#fieldvalue fieldname=popis_pravniho_vztahu>", QStringLiteral("Věcné břemeno ")},
        {"<#fieldvalue fieldname=KopsubID>", QString()},
        {"<#fieldvalue fieldname=neni>", QString()},
        {"<#fieldvalue fieldname=nazev>", QStringLiteral("&lt;i&gt;")},
        {"<#jiny>", QString()},
    };
    for (const auto& p : pripady) {
        jpv.HTMLDoc = QString::fromLatin1(p.tag);
        EXPECT_EQ(jpv.Content(), p.vysledek) << p.tag;
    }
    // A building of the sheet's list is named as the list has it.
    TISKNSeznam budovy;
    // Has the id of the imported building 21 but another place and number, so the result shows
    // which source was used: Saladín from the list instead of Kobylisy from the database.
    auto b = std::make_unique<TISKNBudova>();
    b->SetID(QStringLiteral("21"));
    b->CastObce = QStringLiteral("Saladín");
    b->CisloDomovni = 5;
    b->TypBudovy = 1;
    // The list takes over the building, so b is empty from here on.
    budovy.Add(std::move(b));
    jpv.SetBudovy(&budovy);
    jpv.HTMLDoc = QStringLiteral("<#fieldvalue fieldname=PRObudID>");
    EXPECT_EQ(jpv.Content(),
              QStringLiteral("budova <a href=\"budova,21\" title=\"Sestavit informace o budově\">Saladín "
                             "č.p.5</a>"));
    jpv.SetQuery(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Listings of the real file: owners and rights of a sheet, a parcel and a building

using VypisyNaRealnychDatech = RealnaDatabaze;

namespace {

// The subject ids, in order, of the script calls of a page.
QStringList Subjekty(const QString& html)
{
    QStringList ico;
    // Compiled once and kept between calls. The dot does not match a line break, so a call has to
    // stand on one line; it does, as line breaks inside values are written as \r\n escapes.
    static const QRegularExpression volani(
        QStringLiteral("VypisOPSUB2\\(\\{.*?\"ICO\": \"([^\"]*)\".*?\\}, (?:true|false)\\)"));
    for (auto it = volani.globalMatch(html); it.hasNext();)
        ico.append(it.next().captured(1));
    return ico;
}

} // namespace

TEST_F(VypisyNaRealnychDatech, OwnersOfASheet)
{
    TZkusebniVypis vypis(vfktest::SlozkaHtml(), db.get());
    // The parameter is the database id of the sheet, not the sheet number 3 that people use.
    const QString html =
        vypis.VypisVlastnictvi(QStringLiteral("sql\\LV_castA.sql"), {QStringLiteral("683769306")},
                               Sablona(QStringLiteral("LV_opsub.html")));
    // LV 3: the state owns it, a state enterprise manages it; the rights in descending code order.
    EXPECT_EQ(Subjekty(html), (QStringList{QStringLiteral("1"), QStringLiteral("57558755")}));
    const qsizetype vlastnicke = html.indexOf(QStringLiteral("<td class=\"typPrava\">Vlastnické právo</td>"));
    const qsizetype hospodarit =
        html.indexOf(QStringLiteral("<td class=\"typPrava\">Právo hospodařit s majetkem státu</td>"));
    // indexOf gives -1 for a text that is not found, so the first position is checked before the
    // order; otherwise a missing ownership row would pass the second check.
    EXPECT_GE(vlastnicke, 0);
    EXPECT_GT(hospodarit, vlastnicke);
    EXPECT_EQ(Vyskyty(html, QStringLiteral("<td class=\"cislo\"></td>")), 2); // whole shares are not written
}

TEST_F(VypisyNaRealnychDatech, RestrictionsAndOtherEntriesOfASheet)
{
    TZkusebniVypis vypis(vfktest::SlozkaHtml(), db.get());
    // The sheet and the subject list are declared before the renderer because it is given their
    // addresses and must not outlive them.
    TISKNLV lv;
    lv.Query(*db, QStringLiteral("775383306"));
    TCiselnikStringList subjekty;
    subjekty.Sort();
    TVypisJPV jpv(db.get());
    jpv.HTMLFile = Sablona(QStringLiteral("LV_jpv.html"));
    jpv.SetParcely(&lv.Parcely());
    jpv.SetBudovy(&lv.Budovy());
    jpv.SetListiny(&lv.Listiny());
    jpv.SetOpsub(&subjekty);
    // The first parameter picks the section of the sheet, the second the sheet id. The same
    // renderer serves both sections, so its lists need to be set only once.
    const QString c = vypis.VypisJPV(QStringLiteral("sql\\LV_castCD_par.sql"),
                                     {QStringLiteral("C"), QStringLiteral("775383306")}, jpv);
    const QString d = vypis.VypisJPV(QStringLiteral("sql\\LV_castCD_par.sql"),
                                     {QStringLiteral("D"), QStringLiteral("775383306")}, jpv);
    // The five rows are accounted for by the three rights below: 2 + 2 + 1.
    EXPECT_EQ(Vyskyty(c, QStringLiteral("<tr>")), 5);
    EXPECT_EQ(Vyskyty(c, QStringLiteral("<b>Zástavní právo zákonné</b>")), 2);
    EXPECT_EQ(Vyskyty(c, QStringLiteral("<b>Předkupní právo</b>")), 2);
    EXPECT_EQ(Vyskyty(c, QStringLiteral("<b>Věcné břemeno užívání</b>")), 1);
    EXPECT_TRUE(
        c.contains(QStringLiteral("parcela <a href=\"parcela,61253177010\" title=\"Sestavit informace o "
                                  "parcele\">KN 368</a>")));
    // The statutory lien is in favour of the state (the subject with company number 1).
    EXPECT_TRUE(Subjekty(c).contains(QStringLiteral("1")));
    // The test adds nothing to this list itself; the renderer has entered the subjects it met
    // while listing.
    EXPECT_GT(subjekty.Count(), 0);
    EXPECT_EQ(Vyskyty(d, QStringLiteral("<tr>")), 2);
    EXPECT_EQ(Vyskyty(d, QStringLiteral("<b>Omezení dispozičních práv</b>")), 2);
    // Liens belong to section C, so finding none in D shows that the section parameter really
    // filters the rows.
    EXPECT_FALSE(d.contains(QStringLiteral("Zástavní")));
}

TEST_F(VypisyNaRealnychDatech, OwnersAndRightsOfAParcel)
{
    TZkusebniVypis vypis(vfktest::SlozkaHtml(), db.get());
    const QString vlastnici =
        vypis.VypisVlastnictvi(QStringLiteral("sql\\opsub_par.sql"), {QStringLiteral("61253177010")},
                               Sablona(QStringLiteral("LV_opsub.html")));
    EXPECT_EQ(Vyskyty(vlastnici, QStringLiteral("VypisOPSUB2(")), 1);
    EXPECT_TRUE(vlastnici.contains(QStringLiteral("\"OPSUB_TYPE\": \"OFO\"")));
    EXPECT_TRUE(vlastnici.contains(QStringLiteral("<td class=\"typPrava\">Vlastnické právo</td>")));

    // A precondition on the data rather than a result: the listing of restrictions is tried on a
    // database that contains the proceedings block.
    ASSERT_TRUE(db->ObsahujeBlokRizeni());
    TVypisJPV jpv(db.get());
    // No lists of a sheet are set this time, so the renderer works from the database alone.
    jpv.HTMLFile = Sablona(QStringLiteral("LV_jpv.html"));
    // The SQL file has two places for the parcel id, and both get the same value.
    const QString prava = vypis.VypisJPV(QStringLiteral("sql\\PAR_omezeni.sql"),
                                         {QStringLiteral("61253177010"), QStringLiteral("61253177010")}, jpv);
    for (const char* pravo : {"Zástavní právo zákonné", "Předkupní právo", "Omezení dispozičních práv"})
        EXPECT_EQ(Vyskyty(prava, QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(pravo))), 1) << pravo;
    // Together with the single match of each right above, three rows mean that there is no fourth
    // entry.
    EXPECT_EQ(Vyskyty(prava, QStringLiteral("<tr>")), 3);
}

TEST_F(VypisyNaRealnychDatech, OwnersOfABuilding)
{
    TZkusebniVypis vypis(vfktest::SlozkaHtml(), db.get());
    // This SQL path begins with a backslash while others do not; both forms must lead to the same
    // folder.
    const QString html =
        vypis.VypisVlastnictvi(QStringLiteral("\\sql\\opsub_bud.sql"), {QStringLiteral("300857306")},
                               Sablona(QStringLiteral("LV_opsub.html")));
    // The building on LV 154 has the one owner of that sheet.
    EXPECT_EQ(Vyskyty(html, QStringLiteral("VypisOPSUB2(")), 1);
    // The id is compared whole and as opaque text. Its plus, slash and equals signs must reach the
    // script unchanged, since an altered id would no longer match the stored one.
    EXPECT_TRUE(html.contains(
        QStringLiteral("\"ID\": \"VGv/Ox3cjM3aVrEFulv+WgdM52/LrK9DJbXH9k6vJDIsyxQAGOSBajJb+YTus7yE20dod1"
                       "I7shjjvl4s+rBkBS2Co8HGHqeFZkJQ0priUpQ=\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("Vlastnické právo")));

    const auto q = db->NewQuery();
    // Loads the statement and its parameter only; the query has no row until Open is called.
    db->NactiSQL(*q, QStringLiteral("\\sql\\budova.sql"), {QStringLiteral("300857306")});
    q->Open();
    // Stops the test when the building is not found, as the checks below need a current row.
    ASSERT_FALSE(q->Eof());
    // The name is built from place, number and building type in one static call, so no TISKNBudova
    // object is needed. Place Saladín and number 5 give "Saladín č.p.5".
    EXPECT_EQ(TISKNBudova::Vypis(q->Text(QStringLiteral("casobc_nazev")),
                                 static_cast<int>(q->Int(QStringLiteral("cislo_domovni"))),
                                 static_cast<int>(q->Int(QStringLiteral("typbud_kod")))),
              QStringLiteral("Saladín č.p.5"));
    EXPECT_EQ(q->Text(QStringLiteral("cislo_tel")), QStringLiteral("154"));
    EXPECT_EQ(q->Text(QStringLiteral("na_parcele")), QStringLiteral("2933121306"));
    EXPECT_EQ(q->Text(QStringLiteral("katuze_nazev")), QStringLiteral("Saladín"));
}

TEST_F(VypisyNaRealnychDatech, TheSheetTemplateTakesInItsHeadAndKeepsItsListsForLater)
{
    const QDir html(vfktest::SlozkaHtml());
    // The page refers to its script and style by relative paths, which the include pass does not
    // open, so their presence is checked separately.
    ASSERT_TRUE(html.exists(QStringLiteral("gfx/vypis.js")));
    ASSERT_TRUE(html.exists(QStringLiteral("gfx/styl.css")));
    TZkusebniVypis vypis(vfktest::SlozkaHtml(), db.get());
    vypis.HTMLFile = Sablona(QStringLiteral("LV.html"));
    const QString stranka = vypis.IncludeFiles(true);
    EXPECT_TRUE(stranka.contains(QStringLiteral("gfx/styl.css")));
    // As a pass inserts only one level, this also holds the inserted files to having no file
    // includes of their own.
    EXPECT_FALSE(stranka.contains(QStringLiteral("<#include file")));
    // The twelve lists are filled by later passes. Adding a list to the template or removing one
    // means changing this number.
    EXPECT_EQ(Vyskyty(stranka, QStringLiteral("<#include list=")), 12);
}
