/*
 * Checks how stored SQL texts are found and run, how search conditions are put together, and how
 * cadastral areas are listed and selected. NewQuery makes a query, NactiSQL picks the text by its
 * key, puts in the TWhereClause conditions and binds the values, and Open then runs it. The
 * template database serves the tests that only need the tables, and the RealnaDatabaze fixture
 * those that need rows. Chyba returns the text of the error raised by the code it is given, or an
 * empty string if there was none.
 */
#include "RodoDuze/ISKNDB.h"
#include "RealnaDatabaze.h"
#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNKatuze.h"

#include <gtest/gtest.h>

namespace {

// Only the number of values matters here, since the template has no rows they could match.
QVariantList Hodnoty(int pocet)
{
    QVariantList v;
    for (int i = 0; i < pocet; ++i)
        v.append(QStringLiteral("1"));
    return v;
}

} // namespace

TEST(SQLDotazy, EveryTextPreparesOnTheTemplateWithTheParametersItTakes)
{
    const platform::SqliteDb sablona(vfktest::Sablona(), platform::SqliteDb::Mode::ReadOnly);
    TISKNDB db(sablona);
    // The parameters of each text, in the enumeration's order (conditions come on their own).
    const int parametru[PocetSQL] = {1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 2, 2, 2, 4, 1,
                                     0, 0, 1, 0, 0, 1, 1, 2, 2, 1, 1, 1, 1, 1, 1};
    // A text added to the enumeration needs its own count at the same place in parametru. A count
    // left out would be read as 0.
    for (int i = 0; i < PocetSQL; ++i) {
        const auto sql = static_cast<TSQLEnum>(i);
        const QString jmeno = JmenoSQL(sql);
        // The name must lead back to the same enumeration value, because the key below is built
        // from it.
        ASSERT_EQ(NajdiSQL(jmeno), sql);
        const auto q = db.NewQuery(jmeno);
        // Dropping the first three letters removes the "sql" prefix: sqlzmena_vztahu becomes
        // C:\Program\html\sql\zmena_vztahu.sql.
        const QString klic =
            QStringLiteral("C:\\Program\\html\\sql\\") + jmeno.mid(3) + QStringLiteral(".sql");
        EXPECT_EQ(Chyba([&] { db.NactiSQL(*q, klic, Hodnoty(parametru[i])); }), QString())
            << jmeno.toStdString();
        EXPECT_TRUE(q->Pripraveno()) << jmeno.toStdString();
        // Running the text as well shows that it works on the template's tables. No text may give
        // a row there.
        q->Open();
        EXPECT_TRUE(q->Eof()) << jmeno.toStdString();
    }
    // QueryName still holds the name from the last pass, so this also requires sqlzmena_vztahu to
    // be the last text of the enumeration.
    EXPECT_EQ(db.QueryName(), JmenoSQL(TSQLEnum::sqlzmena_vztahu));
}

TEST(SQLDotazy, TheKeyIsTheFileNameUpToItsFirstDot)
{
    const platform::SqliteDb sablona(vfktest::Sablona(), platform::SqliteDb::Mode::ReadOnly);
    TISKNDB db(sablona);
    const auto q = db.NewQuery();
    // Both kinds of slash end the folder part, letter case is ignored and a bare name works too.
    // In "sql\bdpa.x.sql" the key stops at the first dot, leaving "bdpa".
    for (const char* klic : {"\\sql\\bdpa.sql", "/usr/share/html/sql/BDPA.sql", "bdpa", "sql\\bdpa.x.sql"})
        EXPECT_EQ(Chyba([&] { db.NactiSQL(*q, QString::fromLatin1(klic), {QStringLiteral("1")}); }),
                  QString())
            << klic;
    // The error quotes the key just as it was passed, folder and extension included, not the
    // shortened name.
    EXPECT_EQ(Chyba([&] { db.NactiSQL(*q, QStringLiteral("sql\\neni.sql")); }),
              QStringLiteral("CHYBA: nepodařilo se najít SQL příkaz \"sql\\neni.sql\""));
    // The values never become SQL: a quote is just a value.
    db.NactiSQL(*q, QStringLiteral("sql\\bdpa.sql"), {QStringLiteral("1' OR '1'='1")});
    q->Open();
    EXPECT_TRUE(q->Eof());
}

using SQLNaRealnychDatech = RealnaDatabaze;

TEST_F(SQLNaRealnychDatech, SearchConditionsAreBoundValues)
{
    const auto q = db->NewQuery();
    TWhereClause podminka;
    // Each condition brings one value for each of its question marks, and values are bound in the
    // order in which the conditions were added.
    podminka.AddCondAND(QStringLiteral("tel.cislo_tel = ?"), {154});
    podminka.AddCondAND(QStringLiteral("tel.katuze_kod IN (?)"), {789160});
    // The empty list is for the text's own parameters, of which there are none. The condition
    // values travel inside podminka.
    db->NactiSQL(*q, QStringLiteral("sql\\LV_cislem.sql"), {}, {podminka});
    q->Open();
    ASSERT_FALSE(q->Eof());
    EXPECT_EQ(q->Text(QStringLiteral("tel_id")), QStringLiteral("31727179010"));
    EXPECT_EQ(q->Text(QStringLiteral("katuze_nazev")), QStringLiteral("Saladín"));
    EXPECT_EQ(q->Text(QStringLiteral("okresy_nazev")), QStringLiteral("Prachatice"));
    q->Next();
    EXPECT_TRUE(q->Eof());

    // Owner and area conditions; a missing one is TRUE.
    TWhereClause vlastnik;
    vlastnik.AddCondAND(QStringLiteral("opsub.ico = ?"), {57558755});
    // The same query object is loaded again, so the new text and values must fully replace those
    // of the sheet number search.
    db->NactiSQL(*q, QStringLiteral("sql\\LV_nazvem.sql"), {}, {vlastnik});
    q->Open();
    ASSERT_FALSE(q->Eof());
    EXPECT_EQ(q->Text(QStringLiteral("cislo_tel")), QStringLiteral("3"));
    EXPECT_EQ(q->Text(QStringLiteral("OPSUB_TYPE")), QStringLiteral("OPO"));
}

TEST_F(SQLNaRealnychDatech, CodeOfProceedingsAndTheBlockOfProceedings)
{
    EXPECT_EQ(db->KodRizeni(), QStringLiteral("306"));
    EXPECT_TRUE(db->ObsahujeBlokRizeni());

    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // A VFK file with no data blocks still imports into a usable database, which gives the case
    // without proceedings.
    const QString prazdna = imp.Importuj(imp.Zapis(QStringLiteral("bez.vfk"), vfktest::SouborUtf8("")));
    const platform::SqliteDb spojeni(prazdna, platform::SqliteDb::Mode::ReadOnly);
    TISKNDB bez(spojeni);
    // ObsahujeBlokRizeni answers false without an error, whereas KodRizeni has no value to return
    // and raises one. Code that can meet such a database should ask the first before the second.
    EXPECT_FALSE(bez.ObsahujeBlokRizeni());
    EXPECT_EQ(Chyba([&] { bez.KodRizeni(); }), QStringLiteral("CHYBA: nepodařilo se zjistit kód řízení."));
}

TEST_F(SQLNaRealnychDatech, CadastralAreasOfTheDatabase)
{
    TKatuzeList seznam;
    // The return value is the number of areas put into the list, so it has to agree with Count.
    EXPECT_EQ(db->SeznamKatuze(&seznam), 6);
    ASSERT_EQ(seznam.Count(), 6);
    const TKatuze* saladin = seznam.NajdiKU(789160);
    ASSERT_NE(saladin, nullptr);
    EXPECT_EQ(saladin->Nazev, QStringLiteral("Saladín"));
    // Areas arrive unchecked, and selecting them is left to the caller.
    EXPECT_FALSE(saladin->Checked);
    EXPECT_EQ(Chyba([&] { db->SeznamKatuze(nullptr); }),
              QStringLiteral("CHYBA v TISKNDB.SeznamKatuze: AKatuzeList je nil"));
}

// ---------------------------------------------------------------------------------------------

namespace {

// The tests address these areas by index, so their order matters. Two codes start with 60 and two
// names with "ad" in different case, while 789160 and Saladín contain the same characters further
// in and show that only beginnings match.
void Napln(TKatuzeList& seznam)
{
    seznam.Add(std::make_unique<TKatuze>(600016, QStringLiteral("Adamov")));
    seznam.Add(std::make_unique<TKatuze>(789160, QStringLiteral("Saladín")));
    seznam.Add(std::make_unique<TKatuze>(601234, QStringLiteral("Čáslav")));
    seznam.Add(std::make_unique<TKatuze>(700001, QStringLiteral("adršpach")));
}

} // namespace

TEST(KatuzeList, SelectionByMask)
{
    // Digits are compared with the start of the code, letters with the start of the name. Case is
    // ignored but diacritics count: "ADŘ" does not match adršpach, which has a plain r. An empty
    // mask selects nothing rather than everything.
    const struct
    {
        const char* maska;
        QString kody;
    } pripady[] = {
        {"60", QStringLiteral("600016, 601234")},
        {"6000", QStringLiteral("600016")},
        {"AD", QStringLiteral("600016, 700001")},
        {"ad", QStringLiteral("600016, 700001")},
        // Letters with diacritics compare without regard to case too.
        {"čá", QStringLiteral("601234")},
        {"Čá", QStringLiteral("601234")},
        {"ČÁS", QStringLiteral("601234")},
        {"ADŘ", QString()},
        {"", QString()},
        {"9", QString()},
    };
    for (const auto& p : pripady) {
        TKatuzeList seznam;
        Napln(seznam);
        // Everything is checked beforehand, so a mask must also uncheck the areas it does not
        // match. Without this step a method that only adds marks would pass.
        seznam.VyberVsechny();
        const int pocet = seznam.OznacPodleMasky(QString::fromUtf8(p.maska));
        EXPECT_EQ(seznam.KatuzeKody(), p.kody) << p.maska;
        // The expected count comes from the commas: "600016, 601234" has one, hence two areas. An
        // empty string would give 1 by that sum and is therefore handled apart.
        EXPECT_EQ(pocet, p.kody.isEmpty() ? 0 : p.kody.count(QLatin1Char(',')) + 1) << p.maska;
    }
}

TEST(KatuzeList, CheckedAreas)
{
    TKatuzeList seznam;
    // In an empty list no area is left unchecked, so all of them count as selected.
    EXPECT_TRUE(seznam.VybranyVsechny());
    Napln(seznam);
    // With nothing checked the first code is -1, not 0.
    EXPECT_EQ(seznam.PrvniKatuzeKod(), -1);
    EXPECT_EQ(seznam.KatuzeKody(), QString());
    EXPECT_FALSE(seznam.VybranyVsechny());

    seznam.Items(1)->Checked = true;
    seznam.Items(3)->Checked = true;
    // Codes and names follow the order of the list and use the same separator.
    EXPECT_EQ(seznam.KatuzeKody(), QStringLiteral("789160, 700001"));
    EXPECT_EQ(seznam.KatuzeNazvy(), QStringLiteral("Saladín, adršpach"));
    EXPECT_EQ(seznam.PrvniKatuzeKod(), 789160);
    // VybraneKU returns an area only if exactly one is checked. With two it gives null and does
    // not pick the first.
    EXPECT_FALSE(seznam.PraveJednoKU());
    EXPECT_EQ(seznam.VybraneKU(), nullptr);

    // NatavKatuze also unchecks the areas at 1 and 3 that were checked before, leaving index 2 as
    // the only one.
    seznam.NatavKatuze(seznam.Items(2));
    EXPECT_TRUE(seznam.PraveJednoKU());
    EXPECT_EQ(seznam.VybraneKU(), seznam.Items(2));
    EXPECT_EQ(seznam.NajdiKU(601234), seznam.Items(2));
    EXPECT_EQ(seznam.NajdiKU(1), nullptr);

    TKatuzeList kopie;
    kopie.Assign(&seznam);
    // Assigning null is ignored, so the four areas copied just before must remain.
    kopie.Assign(nullptr);
    ASSERT_EQ(kopie.Count(), 4);
    // The copy owns separate objects that carry the marks over, so unchecking the copy leaves the
    // source alone until NastavChecked is called.
    EXPECT_NE(kopie.Items(2), seznam.Items(2));
    EXPECT_TRUE(kopie.Items(2)->Checked);
    kopie.OdznacVsechny();
    seznam.NastavChecked(kopie);
    EXPECT_EQ(seznam.PrvniKatuzeKod(), -1);

    // An empty list against four areas: the lengths must agree before marks can be taken over.
    TKatuzeList kratsi;
    EXPECT_EQ(Chyba([&] { seznam.NastavChecked(kratsi); }),
              QStringLiteral("CHYBA v TKatuzeList.NastavChecked: seznamy nejsou stejně velké"));
}

TEST(WhereClause, ConditionsAndTheirValues)
{
    // With no condition the clause is TRUE, which keeps the SQL around it valid. IN with a single
    // question mark turns into an equality, whatever the case of the keyword. Two placeholders or
    // a subquery stay as written, and an empty condition is skipped without leaving a stray AND.
    const struct
    {
        QStringList podminky;
        QString vysledek;
    } pripady[] = {
        {{}, QStringLiteral("TRUE")},
        {{QStringLiteral("tel.katuze_kod IN (?)")}, QStringLiteral("tel.katuze_kod = ?")},
        {{QStringLiteral("tel.katuze_kod in (?)")}, QStringLiteral("tel.katuze_kod = ?")},
        {{QStringLiteral("tel.katuze_kod IN (?, ?)")}, QStringLiteral("tel.katuze_kod IN (?, ?)")},
        {{QStringLiteral("par.id IN (SELECT id FROM x)")}, QStringLiteral("par.id IN (SELECT id FROM x)")},
        {{QStringLiteral("a = ?"), QString(), QStringLiteral("b IN (?)")}, QStringLiteral("a = ? AND b = ?")},
    };
    for (const auto& p : pripady) {
        TWhereClause w;
        for (const QString& c : p.podminky)
            w.AddCondAND(c, QVariantList(c.count(QLatin1Char('?')), 1));
        EXPECT_EQ(w.WhereClause(), p.vysledek);
        EXPECT_EQ(w.Parametry().size(), p.vysledek.count(QLatin1Char('?')));
    }
    TWhereClause w;
    // AddCondOR keeps "IN (?)" as it is, unlike AddCondAND.
    w.AddCondOR(QStringLiteral("a = ?"), {1});
    w.AddCondOR(QStringLiteral("b IN (?)"), {2});
    EXPECT_EQ(w.WhereClause(), QStringLiteral("a = ? OR b IN (?)"));
    EXPECT_EQ(w.Parametry(), (QVariantList{1, 2}));
    // Clear has to drop the values along with the text, or the next query would bind too many.
    w.Clear();
    EXPECT_EQ(w.WhereClause(), QStringLiteral("TRUE"));
    EXPECT_TRUE(w.Parametry().isEmpty());
}
