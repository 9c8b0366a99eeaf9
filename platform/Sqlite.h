#pragma once
// A thin owner of the SQLite C API: one connection, prepared statements with bound
// parameters and transactions. Values never go into SQL text; only the program's own
// fixed texts and names checked against a database's schema do.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqliteError : public std::runtime_error
{
public:
    SqliteError(const QString& message, int code);
    int code() const { return m_code; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    int m_code;
};

class SqliteDb
{
public:
    enum class Mode
    {
        ReadOnly,
        ReadWrite, // the file must exist
        ReadWriteCreate
    };

    SqliteDb() = default;
    SqliteDb(const QString& path, Mode mode) { open(path, mode); }
    ~SqliteDb();
    SqliteDb(SqliteDb&& other) noexcept;
    SqliteDb& operator=(SqliteDb&& other) noexcept;
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    void open(const QString& path, Mode mode);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    bool isReadOnly() const { return m_readOnly; }
    QString path() const { return m_path; }
    sqlite3* handle() const { return m_db; }

    // Runs the program's own fixed statements (pragmas, schema scripts); never values.
    void exec(const QString& sql);

    // Names of the ordinary tables and of a table's columns, as the schema spells them.
    QStringList tableNames() const;
    QStringList columnNames(const QString& table) const;
    // Name and declared type of each column.
    QList<QPair<QString, QString>> columns(const QString& table) const;

    // A table or column name as a quoted identifier; only names made of letters, digits and
    // '_' are accepted, so a name taken from outside can never change the statement.
    static QString quotedName(const QString& name);
    static bool isPlainName(QStringView name);

private:
    [[noreturn]] void fail(const QString& what, int code) const;

    sqlite3* m_db = nullptr;
    QString m_path;
    bool m_readOnly = false;
};

class SqliteStatement
{
public:
    SqliteStatement() = default;
    SqliteStatement(const SqliteDb& db, const QString& sql) { prepare(db, sql); }
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void prepare(const SqliteDb& db, const QString& sql);
    void finalize();
    bool isPrepared() const { return m_stmt != nullptr; }
    QString sql() const;

    // Parameters count from 1, as in SQL; names include their prefix (":par_id").
    int parameterCount() const;
    int parameterIndex(const QString& name) const;
    QString parameterName(int index) const;
    void bindNull(int index);
    void bind(int index, qint64 value);
    void bind(int index, int value) { bind(index, static_cast<qint64>(value)); }
    void bind(int index, double value);
    void bind(int index, const QString& value);
    // UTF-8 bytes that stay valid until the next step or reset.
    void bindUtf8(int index, QByteArrayView utf8);
    // NULL for an invalid or null variant; numbers as numbers; anything else as text.
    void bind(int index, const QVariant& value);
    void bind(const QString& name, const QVariant& value);

    // One step: true when a row is ready, false when the statement is done.
    bool step();
    // Runs to the end and resets, for statements without result rows.
    void execute();
    void reset();
    void clearBindings();

    int columnCount() const;
    QString columnName(int column) const;
    // -1 when there is no such column; names compare without regard to letter case.
    int columnIndex(const QString& name) const;
    bool isNull(int column) const;
    qint64 columnInt64(int column) const;
    double columnDouble(int column) const;
    QString columnText(int column) const;
    QVariant columnValue(int column) const;

private:
    [[noreturn]] void fail(const QString& what, int code) const;
    void check(int rc, const char* what) const;

    sqlite3_stmt* m_stmt = nullptr;
    sqlite3* m_db = nullptr;
};

// Begins in the constructor; rolls back in the destructor unless committed.
class SqliteTransaction
{
public:
    explicit SqliteTransaction(SqliteDb& db, bool immediate = false);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    void commit();

private:
    SqliteDb& m_db;
    bool m_open = true;
};

} // namespace platform
