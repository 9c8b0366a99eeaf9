#pragma once
// The query factory of the ISKN viewer: queries on the viewer's read-only connection, filled
// with one of the built-in SQL texts chosen by name, and two facts about the database.

#include "RodoDuze/SQLDotazy.h"
#include "RodoDuze/WhereClause.h"
#include "platform/Sqlite.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class TKatuzeList;

// A query read row by row: Open stands on the first row, Next moves on, Eof says when the
// rows are done. Fields are found by name without regard to letter case.
class TISKNQuery
{
public:
    TISKNQuery(const platform::SqliteDb& Spojeni, const QString& Jmeno);

    QString Jmeno() const { return m_jmeno; }
    // Prepares the text; an open query is closed first.
    void NastavSQL(const QString& Text);
    bool Pripraveno() const { return m_prikaz.isPrepared(); }
    int PocetParametru() const { return m_prikaz.parameterCount(); }
    // Parameters count from 1; a named parameter keeps its prefix (":par_id").
    void Parametr(int Index, const QVariant& Hodnota);
    void Parametr(const QString& Jmeno, const QVariant& Hodnota);

    void Open();
    void Close();
    bool Active() const { return m_aktivni; }
    bool Eof() const { return !m_aktivni || m_eof; }
    void Next();

    int FieldCount() const { return m_nazvy.size(); }
    QString FieldName(int Index) const { return m_nazvy.value(Index); }
    bool HasField(const QString& Jmeno) const { return m_indexy.contains(Jmeno.toLower()); }
    bool IsNull(const QString& Jmeno) const;
    // The field's text; "" for NULL.
    QString Text(const QString& Jmeno) const;
    QString Text(int Index) const;
    QVariant Value(const QString& Jmeno) const;
    // 0 for NULL or a text that is no number.
    qint64 Int(const QString& Jmeno) const;

private:
    int Index(const QString& Jmeno) const;

    const platform::SqliteDb& m_spojeni;
    QString m_jmeno;
    platform::SqliteStatement m_prikaz;
    QStringList m_nazvy;
    QHash<QString, int> m_indexy;
    bool m_aktivni = false;
    bool m_eof = true;
};

class TISKNDB
{
public:
    // On the connection of the viewer's data module (it must be open).
    TISKNDB();
    explicit TISKNDB(const platform::SqliteDb& Spojeni);
    virtual ~TISKNDB() = default;
    TISKNDB(const TISKNDB&) = delete;
    TISKNDB& operator=(const TISKNDB&) = delete;

    // A new query owned by the caller; the name is only remembered.
    std::unique_ptr<TISKNQuery> NewQuery(const QString& AName = {});

    // Closes the query, chooses the text by the key's file name ("…\sql\LV_castA.sql" gives
    // sqlLV_castA), puts in the search conditions and prepares it; `params` are bound in
    // order, then the conditions' own values.
    void NactiSQL(TISKNQuery& AQuery, const QString& ASQLFile, const QVariantList& params = {},
                  const QList<TWhereClause>& Podminky = {});

    // Appends the cadastral areas of the database (unchecked) and returns how many.
    int SeznamKatuze(TKatuzeList* AKatuzeList);

    // The code of proceedings: the last three characters of the first parcel's id.
    QString KodRizeni();
    // The database holds the block of proceedings (rows in `rl`).
    bool ObsahujeBlokRizeni();

    const platform::SqliteDb& Spojeni() const { return m_spojeni; }
    QString QueryName() const { return FQueryName; }

private:
    const platform::SqliteDb& m_spojeni;
    QString FQueryName;
    QString FKodID;
    int FObsahujeBlokRizeni = -1;
};
