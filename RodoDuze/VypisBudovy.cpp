/*
 * Fills the building template from the first row of one query. Content resolves the includes,
 * opens the query for FBudID and lends it to the tag handling through FQuery while the tags are
 * expanded. RadekTag answers the building's own tags from that row or from further lookups by id,
 * and leaves the rest to the base class.
 */
#include "RodoDuze/VypisBudovy.h"

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/VypisLV.h"

#include <QScopeGuard>

TVypisBudovy::TVypisBudovy(const QString& APath, TISKNDB* ISKNDB, const QString& ABudID)
    : TISKNVypis(APath, ISKNDB), FBudID(ABudID)
{
    HTMLFile = FPath + QStringLiteral("budova.html");
}

QString TVypisBudovy::CisloBudovy(const QString& bud_id, const QString& ACislo, const QString& par_id)
{
    QString cil = bud_id;
    if (!par_id.isEmpty()) cil += QLatin1Char(',') + par_id;
    // Both values go into one arg call, which does not search the inserted text for place markers,
    // so a percent sign in them stays as it is.
    return QStringLiteral("<a href=\"budova,%1\">%2</a>").arg(HtmlText(cil), HtmlText(ACislo));
}

QString TVypisBudovy::Content()
{
    if (!FISKNDB) throw EISKNChyba(QStringLiteral("CHYBA: výpis nemá databázi."));
    const QString text = IncludeFiles(true);
    auto dotaz = FISKNDB->NewQuery(QStringLiteral("budova"));
    FISKNDB->NactiSQL(*dotaz, QStringLiteral("\\sql\\budova.sql"), {FBudID});
    dotaz->Open();
    // Without a row the text is returned before the tags are expanded, and FNazevVypisu keeps its
    // former value.
    if (dotaz->Eof()) return text;
    FQuery = dotaz.get();
    // FQuery only borrows the local query, so it is cleared on every exit, an exception included,
    // before dotaz is destroyed.
    const auto konec = qScopeGuard([this] { FQuery = nullptr; });
    // Set before the expansion, because UT_CISLO_BUDOVY uses it as the text of its link.
    FNazevVypisu = TISKNBudova::Vypis(FQuery->Text(QStringLiteral("casobc_nazev")),
                                      static_cast<int>(FQuery->Int(QStringLiteral("cislo_domovni"))),
                                      static_cast<int>(FQuery->Int(QStringLiteral("typbud_kod"))));
    return Expand(text, OnHTMLTag);
}

QString TVypisBudovy::RadekTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // The base result is computed for every tag and serves as the answer when no case below
    // applies.
    const QString pole = TISKNVypis::RadekTag(TagName, TagParams);
    if (!FQuery) return pole;
    if (TagName == QLatin1String("UT_CISLO_BUDOVY"))
        return CisloBudovy(FBudID, FNazevVypisu, TISKNBudova::ZjistiIDParcely(*FISKNDB, FBudID));
    if (TagName == QLatin1String("UT_OCHRANA_BUDOVY"))
        return HtmlText(TISKNBudova().VypisZPOCH(*FISKNDB, FQuery->Text(QStringLiteral("id_budovy"))));
    if (TagName == QLatin1String("UT_NA_PARCELE")) {
        TISKNParcela parcela;
        parcela.Query(*FISKNDB, FQuery->Text(QStringLiteral("na_parcele")));
        return HtmlText(parcela.Vypis());
    }
    if (TagName == QLatin1String("UT_CISLO_TEL")) {
        const qint64 cislo = FQuery->Int(QStringLiteral("cislo_tel"));
        if (cislo != 0) return TVypisLV::CisloTel(FQuery->Text(QStringLiteral("id_tel")), cislo);
        return QStringLiteral("<div class=\"cervenyText\">Budova není zapsána na listu vlastnictví</div>");
    }
    if (TagName.compare(QLatin1String("include"), Qt::CaseInsensitive) == 0 &&
        TagParams.Values(QStringLiteral("list")) == QLatin1String("opsub"))
        return VypisVlastnictvi(QStringLiteral("sql\\opsub_bud.sql"), {FBudID},
                                SouborSablony(TagParams.Values(QStringLiteral("templ"))));
    if (TagName == QLatin1String("ut_idkod")) return HtmlText(FISKNDB->KodRizeni());
    return pole;
}
