/*
 * Checks the parcel searches and the HTML lists made from their results, first on the import of a
 * real file and then on a small database. A THledaniParcel gathers parcel ids, which are handed to
 * a list object through NastavIDParcelProVypis; Content then builds the page, and the tests read
 * ids and fragments out of its text. The ids have to be set before Content, since a list without
 * them yields an empty page. For the full lists of the real file, the expected totals are computed
 * from the lines of the file itself, not from the database.
 */
#include "RodoDuze/SoupisParcel.h"
#include "MalaDatabaze.h"
#include "RealnaDatabaze.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Matches the text literally and with regard to case, so markup in the searched text needs no
// escaping. The cast gives EXPECT_EQ an int to compare with int counts.
int Vyskyty(const QString& text, const QString& hledany)
{
    return static_cast<int>(text.count(hledany));
}

// The ids the expression captures, in order.
QStringList Zachycene(const QString& html, const QRegularExpression& vyraz)
{
    // The expression needs a first group holding the id, as only that group is collected. Repeated
    // ids are kept, which lets callers check duplicates as well as order.
    QStringList ids;
    for (auto it = vyraz.globalMatch(html); it.hasNext();)
        ids.append(it.next().captured(1));
    return ids;
}

// The parcel ids of the page's rows, in order.
QStringList Parcely(const QString& html)
{
    // The trailing " title" is part of the match, so a parcel link without that attribute directly
    // after its address is not counted as a row.
    static const QRegularExpression odkaz(QStringLiteral("<a href=\"parcela,(\\d+)\" title"));
    return Zachycene(html, odkaz);
}

// The parcel ids of the full list's blocks, in order.
QStringList Bloky(const QString& html)
{
    // The number in the heading's id is only the position of the block on the page; the parcel id
    // is captured from the map link that follows it.
    static const QRegularExpression blok(QStringLiteral("<h1 id=\"parcela\\d+\"><a href=\"mapa,(\\d+)\""));
    return Zachycene(html, blok);
}

using TVytvorSoupis = std::function<std::unique_ptr<TSoupisParcel>(TISKNDB*)>;

// Wraps the choice of list class in a function, so one table can run the same checks over
// different classes. The database is a parameter because the fixture creates it anew for each
// test, and every call makes a new list with no settings left from an earlier row.
template <class T> TVytvorSoupis Soupis()
{
    return [](TISKNDB* db) { return std::make_unique<T>(vfktest::SlozkaHtml(), db, nullptr); };
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Lists of the real file

using SoupisParcelNaRealnychDatech = RealnaDatabaze;

TEST_F(SoupisParcelNaRealnychDatech, TheListsOfAllParcelsWithAndWithoutTheSummary)
{
    // The lines are read straight from the file, so the expected numbers do not depend on the
    // import or on the queries under test.
    const auto parcely = vfktest::DataBloku(vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk")), "PAR");
    const auto vla = vfktest::DataBloku(vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk")), "VLA");
    qint64 vymera = 0;
    int vlastniku = 0;
    for (const auto& par : parcely) {
        vymera += par.value(QStringLiteral("vymera_parcely")).toLongLong();
        // Pairs parcels with owner lines through tel_id and counts every pair: a tel_id with 2
        // owner lines and 3 parcels adds 6, because the lists repeat the owners at each parcel.
        for (const auto& v : vla)
            vlastniku += v.value(QStringLiteral("tel_id")) == par.value(QStringLiteral("tel_id")) ? 1 : 0;
    }
    THledaniParcel hledani(db.get(), nullptr);
    // An empty number sets no limit, so the search has to return as many parcels as the file has
    // PAR lines.
    EXPECT_EQ(
        hledani.NajdiParcelyPodleCisla(QString(), TTypParcely::tpPKN, {}, TISKNDruhCislovani::dcStavebni),
        parcely.size());
    const QStringList ids = hledani.IDParcel();

    const struct
    {
        const char* popis;
        TVytvorSoupis vytvor;
        bool souhrn;
        // Zero for the standard list, which must show no owners at all; the other two must show
        // every pair counted above.
        int vlastniku;
        // Tells whether the page consists of blocks or rows. It selects the expression that reads
        // the ids, and pages of blocks are also expected to have no area heading.
        bool bloky;
    } pripady[] = {
        {"standard", Soupis<TSoupisStandard>(), true, 0, false},
        {"standard without summary", Soupis<TSoupisStandard>(), false, 0, false},
        {"extended", Soupis<TSoupisRozsireny>(), true, vlastniku, false},
        {"extended without summary", Soupis<TSoupisRozsireny>(), false, vlastniku, false},
        {"full", Soupis<TSoupisPlny>(), true, vlastniku, true},
        {"full without summary", Soupis<TSoupisPlny>(), false, vlastniku, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        const auto soupis = p.vytvor(db.get());
        soupis->NastavIDParcelProVypis(ids);
        soupis->SetVypisovatSumarizaci(p.souhrn);
        const QString html = soupis->Content();
        EXPECT_FALSE(html.contains(QStringLiteral("<#")));
        EXPECT_TRUE(html.contains(QStringLiteral("gfx/vypis.js")));
        // Comparing whole lists also checks that the page keeps the order of the search and
        // neither drops nor repeats a parcel.
        EXPECT_EQ(p.bloky ? Bloky(html) : Parcely(html), ids);
        // Comparing with the flag checks both directions: the line must be there with the summary
        // and must be missing without it.
        EXPECT_EQ(html.contains(QStringLiteral("<tr><th>Počet parcel</th><td class=\"cislo\">%1</td></tr>")
                                    .arg(parcely.size())),
                  p.souhrn);
        EXPECT_EQ(
            html.contains(QStringLiteral("<tr><th>Celková výměra [m²]</th><td class=\"cislo\">%1</td></tr>")
                              .arg(vymera)),
            p.souhrn);
        EXPECT_EQ(Vyskyty(html, QStringLiteral("VypisOPSUB2(")), p.vlastniku);
        // The one cadastral area of the file is headed once.
        EXPECT_EQ(Vyskyty(html, QStringLiteral("Katastrální území Saladín (789160), obec")), p.bloky ? 0 : 1);
        if (p.bloky) {
            // The blocks are numbered from 0.
            for (int i = 0; i < ids.size(); ++i)
                EXPECT_EQ(Vyskyty(html, QStringLiteral("<h1 id=\"parcela%1\">").arg(i)), 1) << i;
            // Numbering from 0 ends at the count less one, so a block carrying the count itself
            // would be one too many.
            EXPECT_FALSE(html.contains(QStringLiteral("<h1 id=\"parcela%1\">").arg(ids.size())));
        }
        EXPECT_EQ(soupis->PIDs().Count(), ids.size());
        // With several parcels the name is that of the first one followed by dots; a single parcel
        // gives its bare name, as "KN 368" in the next test.
        EXPECT_EQ(soupis->NazevVypisu(), soupis->PIDs().Items(0)->Vypis() + QStringLiteral("..."));
        // The built-up parcel st. 5 shows its building and that building's sheet.
        EXPECT_TRUE(html.contains(
            QStringLiteral("budova <a href=\"budova,300857306,2933121306\">Saladín č.p.5</a> na LV "
                           "<a href=\"lv,31727179010\">154</a>")));
    }
}

TEST_F(SoupisParcelNaRealnychDatech, TheParcelPageWithAndWithoutRights)
{
    // Both settings run on the same parcel, so the headings of the rights are the part that must
    // differ, while the sheet link and the block heading must be present each time.
    for (const bool prava : {true, false}) {
        TSoupisPlny stranka(vfktest::SlozkaHtml(), db.get(), nullptr);
        stranka.NastavIDParcelProVypis({QStringLiteral("61253177010")});
        stranka.SetVypisovatSumarizaci(false);
        stranka.SetVypisovatPravniVztahy(prava);
        const QString html = stranka.Content();
        EXPECT_EQ(stranka.NazevVypisu(), QStringLiteral("KN 368"));
        EXPECT_FALSE(html.contains(QStringLiteral("Počet parcel")));
        EXPECT_TRUE(html.contains(QStringLiteral("<h1 id=\"parcela0\">")));
        EXPECT_TRUE(html.contains(
            QStringLiteral("<th>List vlastnictví</th><td><a href=\"lv,775383306\">149</a></td>")));
        for (const char* pravo : {"Zástavní právo zákonné", "Předkupní právo", "Omezení dispozičních práv"})
            EXPECT_EQ(html.contains(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(pravo))), prava)
                << pravo;
        EXPECT_FALSE(html.contains(QStringLiteral("<#")));
    }
    // No ids are set here, and Content must then return an empty text instead of a page without
    // rows. QString compares null and empty as equal, so either passes.
    TSoupisStandard prazdny(vfktest::SlozkaHtml(), db.get(), nullptr);
    EXPECT_EQ(prazdny.Content(), QString());
}

TEST_F(SoupisParcelNaRealnychDatech, ParcelsByHouseNumberAndById)
{
    THledaniParcel hledani(db.get(), nullptr);
    hledani.NajdiParcelyPodleCislaPopisneho(5);
    EXPECT_EQ(hledani.IDParcel(), QStringList{QStringLiteral("2933121306")});
    hledani.NajdiParcelyPodleCislaPopisneho(0);
    EXPECT_EQ(hledani.IDParcel(), QStringList{QStringLiteral("2933121306")});
    // The second argument decides whether the list starts anew: with false the id is added behind
    // the one already found. The result is 1 although the list now holds two, so it counts what
    // this call added.
    EXPECT_EQ(hledani.NajdiParceluPodleID(QStringLiteral("61253177010"), false, true), 1);
    EXPECT_EQ(hledani.IDParcel(), (QStringList{QStringLiteral("2933121306"), QStringLiteral("61253177010")}));
    // The third argument asks for a check that the parcel exists. With it the unknown id 999
    // raises an error; without it, below, the same id is accepted and listed unverified.
    EXPECT_EQ(Chyba([&] { hledani.NajdiParceluPodleID(QStringLiteral("999"), true, true); }),
              QStringLiteral("CHYBA: nepodařilo se ověřit, zda parcela 999 existuje."));
    EXPECT_EQ(hledani.NajdiParceluPodleID(QStringLiteral("999"), true, false), 1);
    EXPECT_EQ(hledani.IDParcel(), QStringList{QStringLiteral("999")});
}

// ---------------------------------------------------------------------------------------------
// Searches and lists of the small database

using SoupisParcelMalaDatabaze = MalaDatabaze;

TEST_F(SoupisParcelMalaDatabaze, SearchesByNumber)
{
    const struct
    {
        const char* popis;
        const char* cislo;
        TTypParcely typ;
        TZdrojeZE zdroje;
        // Zero leaves all areas selected; another value is the code of the only area to search.
        int jenKatuze;
        // These go to RozlisovatStavebni, VsechnaPoddeleni and IgnorovatEvidenci in this order.
        // For number 10 the plain search gives 11 and 12; the first flag with land numbering
        // leaves 12, the second adds 13, which is 10/2, and the third adds the ZE parcel 14.
        bool stavebni, vsechnaPoddeleni, ignorovat;
        TISKNDruhCislovani druh;
        // The order matters too. The search over several ZE sources expects 15 before 14, although
        // 15 is EN 11 and 14 is PK 10, so the parcel number alone does not decide it.
        QStringList ids;
    } pripady[] = {
        {"KN without subdivision",
         "10",
         TTypParcely::tpPKN,
         {},
         0,
         false,
         false,
         false,
         TISKNDruhCislovani::dcStavebni,
         {QStringLiteral("11"), QStringLiteral("12")}},
        {"land numbering",
         "10",
         TTypParcely::tpPKN,
         {},
         0,
         true,
         false,
         false,
         TISKNDruhCislovani::dcPozemkova,
         {QStringLiteral("12")}},
        {"every subdivision, ordered by area",
         "10",
         TTypParcely::tpPKN,
         {},
         0,
         false,
         true,
         false,
         TISKNDruhCislovani::dcStavebni,
         {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")}},
        {"one area",
         "10",
         TTypParcely::tpPKN,
         {},
         200,
         false,
         true,
         false,
         TISKNDruhCislovani::dcStavebni,
         {QStringLiteral("13")}},
        {"subdivision",
         "10/2",
         TTypParcely::tpPKN,
         {},
         0,
         false,
         false,
         false,
         TISKNDruhCislovani::dcStavebni,
         {QStringLiteral("13")}},
        {"ZE from PK",
         "10",
         TTypParcely::tpPZE,
         TZdrojZE::tpPZE_PK,
         0,
         false,
         false,
         false,
         TISKNDruhCislovani::dcStavebni,
         {QStringLiteral("14")}},
        {"ZE from EN, PK and GP",
         "",
         TTypParcely::tpPZE,
         TZdrojZE::tpPZE_EN | TZdrojZE::tpPZE_PK | TZdrojZE::tpPZE_GP,
         0,
         false,
         false,
         false,
         TISKNDruhCislovani::dcStavebni,
         {QStringLiteral("15"), QStringLiteral("14")}},
        {"ZE from EN",
         "",
         TTypParcely::tpPZE,
         TZdrojZE::tpPZE_EN,
         0,
         false,
         false,
         false,
         TISKNDruhCislovani::dcStavebni,
         {QStringLiteral("15")}},
        {"KN and ZE alike",
         "10",
         TTypParcely::tpPKN,
         {},
         0,
         false,
         false,
         true,
         TISKNDruhCislovani::dcStavebni,
         {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14")}},
        {"historical parcels are not found",
         "20",
         TTypParcely::tpPKN,
         {},
         0,
         false,
         false,
         false,
         TISKNDruhCislovani::dcStavebni,
         {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // The area selection belongs to the fixture and outlives a row. Without this reset the row
        // limited to area 200 would hide the parcels of the other areas from the rows after it.
        katuze.VyberVsechny();
        if (p.jenKatuze) JenKatuze(p.jenKatuze);
        // A new search object for each row, since found ids can pile up in one object and the
        // returned count is compared with the whole expected list.
        THledaniParcel hledani(db.get(), &katuze);
        hledani.RozlisovatStavebni = p.stavebni;
        hledani.VsechnaPoddeleni = p.vsechnaPoddeleni;
        hledani.IgnorovatEvidenci = p.ignorovat;
        EXPECT_EQ(hledani.NajdiParcelyPodleCisla(QString::fromLatin1(p.cislo), p.typ, p.zdroje, p.druh),
                  p.ids.size());
        EXPECT_EQ(hledani.IDParcel(), p.ids);
    }
    THledaniParcel hledani(db.get(), &katuze);
    // Chyba turns the raised error into its text and gives an empty text when nothing is raised,
    // so a missing error fails the comparison as well.
    EXPECT_EQ(Chyba([&] {
                  hledani.NajdiParcelyPodleCisla(QStringLiteral("10"), TTypParcely::tpUndef, {},
                                                 TISKNDruhCislovani::dcStavebni);
              }),
              QStringLiteral("CHYBA: neznámý typ parcely"));
    EXPECT_EQ(Chyba([&] {
                  hledani.NajdiParcelyPodleCisla(QStringLiteral("x"), TTypParcely::tpPKN, {},
                                                 TISKNDruhCislovani::dcStavebni);
              }),
              QStringLiteral("CHYBA: nepodařilo se analyzovat parcelní číslo"));
    // This overload takes a loaded parcel instead of a typed number, so Query has to fill it
    // first. The search by id then starts the list anew with 11, and the false passed to the
    // overload keeps that entry, which puts 14 behind it.
    TISKNParcela pk;
    pk.Query(*db, QStringLiteral("14"));
    hledani.NajdiParceluPodleID(QStringLiteral("11"), true, false);
    EXPECT_EQ(hledani.NajdiParcelyPodleCisla(pk, false), 1);
    EXPECT_EQ(hledani.IDParcel(), (QStringList{QStringLiteral("11"), QStringLiteral("14")}));
}

TEST_F(SoupisParcelMalaDatabaze, ATypedListKeepsTheLinesThatFoundNothing)
{
    THledaniParcel hledani(db.get(), &katuze);
    // "99" does not exist, the second "10" finds only parcels already listed, "20" only a
    // historical one: each is reported, and the search goes on.
    hledani.NajdiParcelyPodleTextu({QStringLiteral("10"), QString(), QStringLiteral("  "),
                                    QStringLiteral(" 99 "), QStringLiteral("10"), QStringLiteral("20"),
                                    QStringLiteral("10/2")});
    // The first "10" gives 11, 12 and 14, KN and ZE parcels alike, and "10/2" at the end adds 13.
    // The ids stay in the order in which the lines found them.
    EXPECT_EQ(hledani.IDParcel(), (QStringList{QStringLiteral("11"), QStringLiteral("12"),
                                               QStringLiteral("14"), QStringLiteral("13")}));
    // Blank lines are skipped without being reported, and " 99 " is reported without its spaces.
    EXPECT_EQ(hledani.SeznamNenalezenychParcel(),
              (QStringList{QStringLiteral("99"), QStringLiteral("10"), QStringLiteral("20")}));
    EXPECT_EQ(Chyba([&] {
                  hledani.NajdiParcelyPodleTextu({QStringLiteral("10"), QStringLiteral("1a")});
              }),
              QStringLiteral("CHYBA: nepodařilo se analyzovat parcelní číslo"));
    // The leading "10" of the failed call would again find only listed parcels, yet the report
    // must stay at the three entries of the earlier call.
    EXPECT_EQ(hledani.SeznamNenalezenychParcel().size(), 3);
}

TEST_F(SoupisParcelMalaDatabaze, ZEParcelsByTheirKNParcel)
{
    THledaniParcel hledani(db.get(), &katuze);
    hledani.NajdiParcelyZEPodleKN(QStringLiteral("10"));
    EXPECT_EQ(hledani.IDParcel(), (QStringList{QStringLiteral("14"), QStringLiteral("15")}));
    // A number that finds nothing leaves the earlier results in place and raises no error.
    hledani.NajdiParcelyZEPodleKN(QStringLiteral("99"));
    EXPECT_EQ(hledani.IDParcel(), (QStringList{QStringLiteral("14"), QStringLiteral("15")}));

    TSoupisStandardZE soupis(vfktest::SlozkaHtml(), db.get(), &katuze);
    soupis.NastavIDParcelProVypis(hledani.IDParcel());
    const QString html = soupis.Content();
    EXPECT_FALSE(html.contains(QStringLiteral("<#")));
    // Each ZE parcel is followed by the KN parcel it belongs to. Both belong to 12, so that id
    // appears twice even though only 14 and 15 were put in the list.
    EXPECT_EQ(Parcely(html), (QStringList{QStringLiteral("14"), QStringLiteral("12"), QStringLiteral("15"),
                                          QStringLiteral("12")}));
    EXPECT_TRUE(html.contains(QStringLiteral("title=\"Sestavit informace o parcele\">PK 10</a>")));
    EXPECT_TRUE(html.contains(QStringLiteral("title=\"Sestavit informace o parcele\">EN 11</a>")));
    EXPECT_EQ(Vyskyty(html, QStringLiteral("<td><a href=\"lv,1002\">8</a></td>")), 2);
    // The names contain & and angle brackets, which must reach the page as entities or the browser
    // would read them as markup. Both parcels share the area, so the heading appears once.
    EXPECT_EQ(
        Vyskyty(html, QStringLiteral("<h3>Katastrální území Dolní &amp; &lt;Ves&gt; (100), obec Obec &amp; "
                                     "&lt;spol&gt;, okres Prachatice</h3>")),
        1);
    EXPECT_TRUE(
        html.contains(QStringLiteral("<tr><th>Celková výměra [m²]</th><td class=\"cislo\">120</td></tr>")));
    EXPECT_EQ(soupis.NazevVypisu(), QStringLiteral("PK 10..."));
}

TEST_F(SoupisParcelMalaDatabaze, AreaHeadingsOncePerRunOfOneArea)
{
    TSoupisStandard soupis(vfktest::SlozkaHtml(), db.get(), &katuze);
    soupis.NastavIDParcelProVypis({QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13")});
    const QString html = soupis.Content();
    // Three parcels but two headings: 11 and 12 follow each other in one area, and 13 lies in area
    // 200. A heading is due only where the area changes from one parcel to the next.
    EXPECT_EQ(Vyskyty(html, QStringLiteral("<h3>Katastrální území ")), 2);
    EXPECT_LT(html.indexOf(QStringLiteral("Dolní &amp;")),
              html.indexOf(QStringLiteral("<h3>Katastrální území Horní")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><th>Počet parcel</th><td class=\"cislo\">3</td></tr>")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("<tr><th>Celková výměra [m²]</th><td class=\"cislo\">920</td></tr>")));
    EXPECT_EQ(soupis.PIDs().Count(), 3);
}
