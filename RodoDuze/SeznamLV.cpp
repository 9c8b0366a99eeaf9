/*
 * Searches for ownership sheets and turns the result into HTML: one sheet's extract or a list.
 * Each derived constructor chooses a page template and an SQL file, adds its conditions and hands
 * a counting query to NastavPocitani. Content has the matches counted on first use and keeps the
 * number; a single match goes to TVypisLV, any other count expands the page template, whose tags
 * pass through StrankaTag and then, row by row, SeznamTag. While rows are printed, FQuery stands
 * on the current one and FAktKatuze remembers the last area that got a heading.
 */
#include "RodoDuze/SeznamLV.h"

#include "RodoDuze/DMctiVFK.h"
#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/VypisLV.h"

#include <QFileInfo>

#include <cstdlib>

namespace {

// Turns the collected conditions into the tail of a counting query. The leading space matters
// because the text is appended straight to a table name or join condition. The callers have added
// a condition of their own by then, so something follows WHERE.
QString Kde(const TWhereClause& Podminka)
{
    return QStringLiteral(" WHERE ") + Podminka.WhereClause();
}

} // namespace

TSeznamLV::TSeznamLV(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuzeList)
    : TISKNVypis(APath, ISKNDB)
{
    // The area condition goes in before a derived constructor adds its own. Text and values are
    // added together, which keeps the question marks and the bound values in the same order.
    FWhereClause.AddCondKatuze(QStringLiteral("tel.katuze_kod"), AKatuzeList);
}

// Stores the query without running it. Column 0 must be tel.id and each sheet must give one row,
// because Spocitej counts rows. A call made after the counting does not change the number already
// kept.
void TSeznamLV::NastavPocitani(const QString& SQL, const QVariantList& Parametry)
{
    FPocetZaznamuSQL = SQL;
    FPocetZaznamuParametry = Parametry;
}

// Counts by walking through the rows, which also yields the first sheet's id without a second
// query.
void TSeznamLV::Spocitej()
{
    if (!FISKNDB) throw EISKNChyba(QStringLiteral("CHYBA: výpis nemá databázi."));
    const auto dotaz = FISKNDB->NewQuery(QStringLiteral("počet LV"));
    dotaz->NastavSQL(FPocetZaznamuSQL);
    // Parameters are numbered from 1, the list from 0.
    for (int i = 0; i < FPocetZaznamuParametry.size(); ++i)
        dotaz->Parametr(i + 1, FPocetZaznamuParametry.at(i));
    int pocet = 0;
    for (dotaz->Open(); !dotaz->Eof(); dotaz->Next()) {
        if (pocet == 0) FJedinyTelID = dotaz->Text(0);
        ++pocet;
    }
    // Stored after the loop: if the query throws, the count stays at -1 and the next request
    // counts again.
    FPocetZaznamu = pocet;
}

int TSeznamLV::PocetZaznamuVypisu()
{
    // Below zero means not counted yet; a result of 0 is kept like any other and is not counted
    // again.
    if (FPocetZaznamu < 0) Spocitej();
    return FPocetZaznamu;
}

QString TSeznamLV::Content()
{
    if (PocetZaznamuVypisu() == 1) {
        TVypisLV lv(FPath, FISKNDB, FJedinyTelID);
        const QString text = lv.Content();
        // The ids and the title are taken over while lv still exists, so that this object answers
        // for the extract as it would for a list.
        PIDs().Assign(&lv.PIDs());
        FNazevVypisu = lv.NazevVypisu();
        return text;
    }
    // Without this reset a second call would leave out the heading of the first area if the
    // previous list had ended in it.
    FAktKatuze = -1;
    return Expand(Sablona(), [this](const QString& n, const TParametryTagu& p) { return StrankaTag(n, p); });
}

QString TSeznamLV::StrankaTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (TagName.compare(QLatin1String("include"), Qt::CaseInsensitive) != 0 ||
        TagParams.Values(QStringLiteral("list")) != QLatin1String("seznamLV"))
        return {};
    // Podminky is virtual: the owner search supplies two clauses, the others one, and their order
    // has to suit the SQL text in FDotazFile.
    return VypisSeznam(
        FDotazFile, {}, [this](const QString& n, const TParametryTagu& p) { return SeznamTag(n, p); },
        SouborSablony(TagParams.Values(QStringLiteral("templ"))), Podminky());
}

// Gives the heading when the area code differs from the previous row's. Rows with codes 5, 5, 7
// get headings before the first and the third; the query must keep an area's rows together, or its
// heading would appear again.
QString TSeznamLV::SeznamTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (TagName.compare(QLatin1String("ut_hlavicka"), Qt::CaseInsensitive) != 0)
        return RadekTag(TagName, TagParams);
    const int katuze = static_cast<int>(FQuery->Int(QStringLiteral("katuze_kod")));
    if (katuze == FAktKatuze) return {};
    const QString soubor = SouborSablony(TagParams.Values(QStringLiteral("templ")));
    if (!QFileInfo(soubor).isFile())
        throw EISKNChyba(QStringLiteral("CHYBA v šabloně: soubor %1 nenalezen.").arg(soubor));
    FAktKatuze = katuze;
    // The heading's own tags go directly to the base RadekTag, so a heading cannot call for
    // another heading.
    return Expand(NactiSoubor(soubor),
                  [this](const QString& n, const TParametryTagu& p) { return TISKNVypis::RadekTag(n, p); });
}

// ---------------------------------------------------------------------------------------------
// By owner

TSeznamLV_Nazvem::TSeznamLV_Nazvem(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuzeList,
                                   const QString& AJmeno, const QString& APrijmeni, const QString& ARC,
                                   const QString& ANazev, qint64 AICO, bool Normalizovat)
    : TSeznamLV(APath, ISKNDB, AKatuzeList)
{
    HTMLFile = FPath + QStringLiteral("seznamLV_nazvem.html");
    FDotazFile = QStringLiteral("sql\\LV_nazvem.sql");
    const auto text = [Normalizovat](const QString& t) { return Normalizovat ? NormalizujJmeno(t) : t; };
    // Normalised text is compared with the columns ending in _u, so the text and the suffix must
    // change together.
    const QString sufix = Normalizovat ? QStringLiteral("_u") : QString();
    const QString prijmeni = text(APrijmeni);
    const QString jmeno = text(AJmeno);
    const QString nazev = text(ANazev);
    if (!prijmeni.isEmpty() && jmeno.isEmpty() && nazev.isEmpty() && AICO == 0 && ARC.isEmpty()) {
        // A surname alone may also be the name of a company.
        FNazevWhereClause.AddCondAND(
            QStringLiteral("(opsub.prijmeni%1 LIKE ? OR opsub.nazev%1 LIKE ?)").arg(sufix),
            {prijmeni, prijmeni});
    } else {
        if (!prijmeni.isEmpty())
            FNazevWhereClause.AddCondAND(QStringLiteral("opsub.prijmeni%1 LIKE ?").arg(sufix), {prijmeni});
        if (!jmeno.isEmpty())
            FNazevWhereClause.AddCondAND(QStringLiteral("opsub.jmeno%1 LIKE ?").arg(sufix), {jmeno});
        if (!nazev.isEmpty())
            FNazevWhereClause.AddCondAND(QStringLiteral("opsub.nazev%1 LIKE ?").arg(sufix), {nazev});
        if (AICO != 0) FNazevWhereClause.AddCondAND(QStringLiteral("opsub.ico = ?"), {AICO});
        if (!ARC.isEmpty()) FNazevWhereClause.AddCondAND(QStringLiteral("opsub.rodne_cislo = ?"), {ARC});
    }
    // The values must follow the question marks, name conditions first and area second. DISTINCT
    // makes an owner entered twice on one sheet count as one match.
    NastavPocitani(QStringLiteral("SELECT DISTINCT tel.id FROM vla JOIN opsub ON opsub.id = vla.opsub_id "
                                  "JOIN tel ON tel.id = vla.tel_id WHERE (") +
                       FNazevWhereClause.WhereClause() + QStringLiteral(") AND (") +
                       FWhereClause.WhereClause() + QLatin1Char(')'),
                   FNazevWhereClause.Parametry() + FWhereClause.Parametry());
}

QString TSeznamLV_Nazvem::SeznamTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // The owner's text is built from the current row of FQuery; the remaining tags go to the base
    // class.
    if (TagName.compare(QLatin1String("ut_vypis_opsub"), Qt::CaseInsensitive) == 0)
        return TVypisOPSUB(FISKNDB, FQuery).Content();
    return TSeznamLV::SeznamTag(TagName, TagParams);
}

// ---------------------------------------------------------------------------------------------
// By parcel

TSeznamLV_Parcelou::TSeznamLV_Parcelou(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuzeList,
                                       int AKmenoveCislo, int APoddeleni, bool, bool PKParcelaZadanim,
                                       bool PridelParcelaZadanim)
    : TSeznamLV(APath, ISKNDB, AKatuzeList)
{
    HTMLFile = FPath + QStringLiteral("seznamLV_parcelou.html");
    FDotazFile = QStringLiteral("sql\\LV_parcelou.sql");
    // Both numberings match: the building-plot mark adds no condition.
    FWhereClause.AddCondAND(QStringLiteral("par.kmenove_cislo_par = ?"), {std::abs(AKmenoveCislo)});
    // A comparison with NULL by "=" is not true in SQL, so a number without subdivision needs IS
    // NULL.
    if (APoddeleni == -1)
        FWhereClause.AddCondAND(QStringLiteral("par.poddeleni_cisla_par IS NULL"));
    else
        FWhereClause.AddCondAND(QStringLiteral("par.poddeleni_cisla_par = ?"), {APoddeleni});
    if (PKParcelaZadanim) FWhereClause.AddCondAND(QStringLiteral("par.zdpaze_kod = 4"));
    if (PridelParcelaZadanim) FWhereClause.AddCondAND(QStringLiteral("par.zdpaze_kod = 6"));
    // Three matching parcels on one sheet would be three rows; DISTINCT makes them one, so Content
    // still opens the extract.
    NastavPocitani(QStringLiteral("SELECT DISTINCT tel.id FROM par JOIN tel ON tel.id = par.tel_id") +
                       Kde(FWhereClause),
                   FWhereClause.Parametry());
}

QString TSeznamLV_Parcelou::SeznamTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (TagName.compare(QLatin1String("ut_cislo_parcely"), Qt::CaseInsensitive) == 0)
        return HtmlText(TISKNParcela::CisloParcely(*FQuery));
    return TSeznamLV::SeznamTag(TagName, TagParams);
}

// ---------------------------------------------------------------------------------------------
// By number

TSeznamLV_Cislem::TSeznamLV_Cislem(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuzeList,
                                   qint64 ACisloTel)
    : TSeznamLV(APath, ISKNDB, AKatuzeList)
{
    HTMLFile = FPath + QStringLiteral("seznamLV_cislem.html");
    FDotazFile = QStringLiteral("sql\\LV_cislem.sql");
    if (ACisloTel == -1) {
        // Every sheet of the database is counted; the list keeps the area condition.
        NastavPocitani(QStringLiteral("SELECT tel.id FROM tel"), {});
        return;
    }
    FWhereClause.AddCondAND(QStringLiteral("tel.cislo_tel = ?"), {ACisloTel});
    NastavPocitani(QStringLiteral("SELECT DISTINCT tel.id FROM tel") + Kde(FWhereClause),
                   FWhereClause.Parametry());
}

// ---------------------------------------------------------------------------------------------
// By house number

TSeznamLV_CislemPopisnym::TSeznamLV_CislemPopisnym(const QString& APath, TISKNDB* ISKNDB,
                                                   const TKatuzeList* AKatuzeList, int ACisloPopisne)
    : TSeznamLV(APath, ISKNDB, AKatuzeList)
{
    HTMLFile = FPath + QStringLiteral("seznamLV_cislemPopisnym.html");
    FDotazFile = QStringLiteral("sql\\LV_cislemPopisnym.sql");
    FWhereClause.AddCondAND(QStringLiteral("bud.cislo_domovni = ?"), {ACisloPopisne});
    // Several buildings with this number on one sheet likewise count as one match.
    NastavPocitani(QStringLiteral("SELECT DISTINCT tel.id FROM bud JOIN tel ON tel.id = bud.tel_id") +
                       Kde(FWhereClause),
                   FWhereClause.Parametry());
}
