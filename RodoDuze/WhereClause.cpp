/*
 * Assembles a search condition piece by piece. The Add methods append text to FWhereClause and its
 * values to m_parametry in the same step, so the order of "?" marks and values agrees as long as a
 * call passes as many values as its text has marks.
 */
#include "RodoDuze/WhereClause.h"

#include "RodoDuze/ISKNKatuze.h"

#include <QStringList>

namespace {

// "x IN (a)" -> "x = a" when the list holds one value and no subquery.
QString Zjednodus(const QString& cond)
{
    // The upper-case copy only serves the searching. For "x IN (?)" in is 1, zavorka 5 and konec
    // 7, so seznam is "?" and the result "x = ?".
    const QString velka = cond.toUpper();
    const qsizetype in = velka.indexOf(QLatin1String(" IN "));
    if (in < 0) return cond;
    const qsizetype zavorka = velka.indexOf(QLatin1Char('('), in);
    if (zavorka < 0) return cond;
    const qsizetype konec = velka.indexOf(QLatin1Char(')'), zavorka);
    if (konec < 0) return cond;
    const QString seznam = cond.mid(zavorka + 1, konec - zavorka - 1);
    if (seznam.contains(QLatin1Char(',')) || seznam.toUpper().contains(QLatin1String("SELECT"))) return cond;
    const QString hledany = QStringLiteral(" IN (") + seznam + QLatin1Char(')');
    // Other spacing between IN and the bracket is not found here and leaves the condition as it
    // was.
    const qsizetype kde = cond.indexOf(hledany, 0, Qt::CaseInsensitive);
    if (kde < 0) return cond;
    QString vysledek = cond;
    return vysledek.replace(kde, hledany.size(), QStringLiteral(" = ") + seznam);
}

} // namespace

void TWhereClause::AddCondAND(const QString& cond, const QVariantList& Parametry)
{
    if (cond.isEmpty()) return;
    if (!FWhereClause.isEmpty()) FWhereClause += QLatin1String(" AND ");
    FWhereClause += Zjednodus(cond);
    m_parametry += Parametry;
}

void TWhereClause::AddCondOR(const QString& cond, const QVariantList& Parametry)
{
    if (!FWhereClause.isEmpty()) FWhereClause += QLatin1String(" OR ");
    FWhereClause += cond;
    m_parametry += Parametry;
}

void TWhereClause::AddCondKatuze(const QString& Sloupec, const TKatuzeList* AKatuze)
{
    if (!AKatuze || AKatuze->VybranyVsechny()) return;
    const QList<int> kody = AKatuze->VybraneKody();
    // No area checked: nothing matches.
    if (kody.isEmpty()) {
        AddCondAND(QStringLiteral("1 = 0"));
        return;
    }
    QStringList otazniky;
    QVariantList hodnoty;
    for (const int kod : kody) {
        otazniky.append(QStringLiteral("?"));
        hodnoty.append(kod);
    }
    // With one area checked the text becomes "Sloupec = ?"; the mark stays, so the single value
    // still fits.
    AddCondAND(Sloupec + QStringLiteral(" IN (") + otazniky.join(QStringLiteral(", ")) + QLatin1Char(')'),
               hodnoty);
}

void TWhereClause::Clear()
{
    FWhereClause.clear();
    m_parametry.clear();
}

QString TWhereClause::WhereClause() const
{
    return FWhereClause.isEmpty() ? QStringLiteral("TRUE") : FWhereClause;
}
