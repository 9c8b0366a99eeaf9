/*
 * Runs SQL on the viewer's SQLite connection and gives rows out by field name. TISKNDB makes a
 * query, NactiSQL puts a built-in text and its values into it, and the reader then calls Open,
 * tests Eof and calls Next. Field reads check the name first and the row second, so a misspelt
 * field throws even when there are no rows. KodRizeni and ObsahujeBlokRizeni ask the database once
 * and keep the answer in the TISKNDB object.
 */
#include "RodoDuze/ISKNDB.h"

#include "RodoDuze/DMRODODuze.h"
#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNKatuze.h"

#include <QRegularExpression>

// ---------------------------------------------------------------------------------------------
// Query

TISKNQuery::TISKNQuery(const platform::SqliteDb& Spojeni, const QString& Jmeno)
    : m_spojeni(Spojeni), m_jmeno(Jmeno)
{}

void TISKNQuery::NastavSQL(const QString& Text)
{
    Close();
    m_prikaz.prepare(m_spojeni, Text);
    m_nazvy.clear();
    m_indexy.clear();
    for (int i = 0; i < m_prikaz.columnCount(); ++i) {
        const QString jmeno = m_prikaz.columnName(i);
        m_nazvy.append(jmeno);
        // The first of two columns of the same name is the one found.
        if (!m_indexy.contains(jmeno.toLower())) m_indexy.insert(jmeno.toLower(), i);
    }
}

void TISKNQuery::Parametr(int Index, const QVariant& Hodnota)
{
    m_prikaz.bind(Index, Hodnota);
}

void TISKNQuery::Parametr(const QString& Jmeno, const QVariant& Hodnota)
{
    m_prikaz.bind(Jmeno, Hodnota);
}

void TISKNQuery::Open()
{
    if (!m_prikaz.isPrepared())
        throw EISKNChyba(QStringLiteral("CHYBA: dotaz %1 nemá příkaz SQL.").arg(m_jmeno));
    // Rewinding first lets an already open query be opened again from its first row.
    m_prikaz.reset();
    m_aktivni = true;
    m_eof = !m_prikaz.step();
}

void TISKNQuery::Close()
{
    m_prikaz.reset();
    m_aktivni = false;
    m_eof = true;
}

void TISKNQuery::Next()
{
    // A finished SQLite statement can start over when stepped again, so the end has to hold here.
    if (Eof()) return;
    m_eof = !m_prikaz.step();
}

int TISKNQuery::Index(const QString& Jmeno) const
{
    const int i = m_indexy.value(Jmeno.toLower(), -1);
    if (i < 0) throw EISKNChyba(QStringLiteral("CHYBA v dotazu: dotaz neobsahuje pole \"%1\"").arg(Jmeno));
    return i;
}

bool TISKNQuery::IsNull(const QString& Jmeno) const
{
    const int i = Index(Jmeno);
    return Eof() || m_prikaz.isNull(i);
}

QString TISKNQuery::Text(int Index) const
{
    return Eof() ? QString() : m_prikaz.columnText(Index);
}

QString TISKNQuery::Text(const QString& Jmeno) const
{
    return Text(Index(Jmeno));
}

QVariant TISKNQuery::Value(const QString& Jmeno) const
{
    const int i = Index(Jmeno);
    return Eof() ? QVariant() : m_prikaz.columnValue(i);
}

qint64 TISKNQuery::Int(const QString& Jmeno) const
{
    // Goes through the text, so a value such as "12.5" is no whole number and gives 0 too.
    return Text(Jmeno).trimmed().toLongLong();
}

// ---------------------------------------------------------------------------------------------
// Query factory

namespace {

const platform::SqliteDb& SpojeniProhlizece()
{
    if (!DMRODODuze || !DMRODODuze->Otevreno())
        throw EISKNChyba(QStringLiteral("CHYBA: databáze prohlížeče není otevřena."));
    return DMRODODuze->LiteConnection1();
}

} // namespace

TISKNDB::TISKNDB() : TISKNDB(SpojeniProhlizece()) {}

TISKNDB::TISKNDB(const platform::SqliteDb& Spojeni) : m_spojeni(Spojeni) {}

std::unique_ptr<TISKNQuery> TISKNDB::NewQuery(const QString& AName)
{
    FQueryName = AName;
    return std::make_unique<TISKNQuery>(m_spojeni, AName);
}

void TISKNDB::NactiSQL(TISKNQuery& AQuery, const QString& ASQLFile, const QVariantList& params,
                       const QList<TWhereClause>& Podminky)
{
    AQuery.Close();
    static const QRegularExpression oddelovace(QStringLiteral("[\\\\/]"));
    // Both kinds of slash separate folders, and the name ends at its first dot, so
    // "sql\listina.sql" becomes the key sqllistina.
    const QString soubor = ASQLFile.section(oddelovace, -1);
    const auto sql = NajdiSQL(QStringLiteral("sql") + soubor.section(QLatin1Char('.'), 0, 0));
    if (!sql) throw EISKNChyba(QStringLiteral("CHYBA: nepodařilo se najít SQL příkaz \"%1\"").arg(ASQLFile));
    QString text = TextSQL(*sql);
    QVariantList hodnoty = params;
    const char* const znacky[] = {ZnackaPodminky1, ZnackaPodminky2};
    // A condition whose marker isn't in the text is skipped together with its values; otherwise
    // the values would outnumber the parameters.
    for (qsizetype i = 0; i < 2; ++i) {
        const QString znacka = QString::fromLatin1(znacky[i]);
        if (!text.contains(znacka)) continue;
        // A missing condition is TRUE.
        const TWhereClause podminka = Podminky.value(i);
        text.replace(znacka, podminka.WhereClause());
        hodnoty += podminka.Parametry();
    }
    AQuery.NastavSQL(text);
    // The number of parameters is known only after the text is prepared. One value in params and a
    // condition with two values need a text with three.
    if (hodnoty.size() != AQuery.PocetParametru())
        throw EISKNChyba(QStringLiteral("CHYBA: SQL příkaz \"%1\" čeká %2 parametrů, zadáno %3.")
                             .arg(ASQLFile)
                             .arg(AQuery.PocetParametru())
                             .arg(hodnoty.size()));
    for (int i = 0; i < hodnoty.size(); ++i)
        AQuery.Parametr(i + 1, hodnoty.at(i));
}

int TISKNDB::SeznamKatuze(TKatuzeList* AKatuzeList)
{
    if (!AKatuzeList) throw EISKNChyba(QStringLiteral("CHYBA v TISKNDB.SeznamKatuze: AKatuzeList je nil"));
    platform::SqliteStatement q(m_spojeni, QStringLiteral("SELECT kod, nazev FROM katuze"));
    int pocet = 0;
    while (q.step()) {
        AKatuzeList->Add(std::make_unique<TKatuze>(static_cast<int>(q.columnInt64(0)), q.columnText(1)));
        ++pocet;
    }
    return pocet;
}

QString TISKNDB::KodRizeni()
{
    // An empty FKodID means not read yet. A failure throws before the assignment, so the next call
    // tries again.
    if (FKodID.isEmpty()) {
        platform::SqliteStatement q(m_spojeni, QStringLiteral("SELECT id FROM par LIMIT 1"));
        const QString id = q.step() ? q.columnText(0) : QString();
        if (id.size() < 3) throw EISKNChyba(QStringLiteral("CHYBA: nepodařilo se zjistit kód řízení."));
        // An id of 123456789 gives 789.
        FKodID = id.right(3);
    }
    return FKodID;
}

bool TISKNDB::ObsahujeBlokRizeni()
{
    // -1 means not asked yet, 0 no, 1 yes. The answer lasts as long as this object, so rows added
    // later don't change it.
    if (FObsahujeBlokRizeni < 0) {
        try {
            platform::SqliteStatement q(m_spojeni, QStringLiteral("SELECT EXISTS (SELECT 1 FROM rl)"));
            // A database without the table fails here with SqliteError, which counts as having no
            // rows.
            FObsahujeBlokRizeni = q.step() && q.columnInt64(0) > 0 ? 1 : 0;
        } catch (const platform::SqliteError&) {
            FObsahujeBlokRizeni = 0;
        }
    }
    return FObsahujeBlokRizeni == 1;
}
