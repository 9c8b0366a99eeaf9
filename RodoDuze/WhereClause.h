#pragma once
// The condition of a search, built from fixed condition texts. The values they compare are
// bound parameters ("?") kept beside the text in the order the text needs them.

#include <QString>
#include <QVariantList>

class TKatuzeList;

class TWhereClause
{
public:
    TWhereClause() = default;

    // Adds " AND " and the condition; an IN list of a single value becomes an equality.
    // An empty condition adds nothing.
    void AddCondAND(const QString& cond, const QVariantList& Parametry = {});
    void AddCondOR(const QString& cond, const QVariantList& Parametry = {});
    // "Sloupec IN (?, ...)" of the checked areas when not every area of the list is checked;
    // nothing without a list.
    void AddCondKatuze(const QString& Sloupec, const TKatuzeList* AKatuze);
    void Clear();

    // The clause, or "TRUE" when it is empty.
    QString WhereClause() const;
    const QVariantList& Parametry() const { return m_parametry; }

private:
    QString FWhereClause;
    QVariantList m_parametry;
};
