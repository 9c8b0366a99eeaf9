/*
 * Fills the page dbinfo.html by answering its tags with values from the open database. The
 * constructor sets the page and registers InfoTag as the tag callback; InfoTag returns the
 * database path or passes a table name to Pocet.
 */
#include "RodoDuze/DBInfo.h"

#include "RodoDuze/ISKNChyba.h"

#include <QDir>

TDBInfo::TDBInfo(const QString& APath, TISKNDB* ISKNDB) : TISKNVypis(APath, ISKNDB)
{
    HTMLFile = FPath + QStringLiteral("dbinfo.html");
    OnHTMLTag = [this](const QString& n, const TParametryTagu& p) { return InfoTag(n, p); };
}

// NULLIF turns an empty id into NULL, which COUNT skips: ids 5, '' and NULL count as 1.
qint64 TDBInfo::Pocet(const char* Tabulka) const
{
    // The table is one of the fixed names below, never taken from outside.
    platform::SqliteStatement q(
        FISKNDB->Spojeni(),
        QStringLiteral("SELECT COUNT(NULLIF(id, '')) FROM %1").arg(QLatin1String(Tabulka)));
    return q.step() ? q.columnInt64(0) : 0;
}

QString TDBInfo::InfoTag(const QString& TagName, const TParametryTagu&)
{
    if (!FISKNDB) throw EISKNChyba(QStringLiteral("CHYBA: výpis nemá databázi."));
    const auto je = [&](const char* jmeno) {
        return TagName.compare(QLatin1String(jmeno), Qt::CaseInsensitive) == 0;
    };
    if (je("ut_databaze")) return HtmlText(QDir::toNativeSeparators(FISKNDB->Spojeni().path()));
    const struct
    {
        const char* tag;
        const char* tabulka;
    } pocty[] = {{"ut_pocet_parcel", "par"}, {"ut_pocet_budov", "bud"},     {"ut_pocet_jednotek", "jed"},
                 {"ut_pocet_LV", "tel"},     {"ut_pocet_rizeni", "rizeni"}, {"ut_pocet_listin", "listin"}};
    for (const auto& p : pocty) {
        if (je(p.tag)) return QString::number(Pocet(p.tabulka));
    }
    // A tag not known here gives an empty text, not an error.
    return {};
}
