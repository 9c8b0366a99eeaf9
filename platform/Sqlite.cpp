/*
 * Wraps a SQLite connection, its prepared statements and its transactions so that destructors
 * release the handles, and failed opens, binds and steps are thrown as SqliteError with SQLite's
 * result code. A statement is prepared on an open connection, bound from index 1, stepped row by
 * row and reset before it is bound again; columns may be read only after step() returned true.
 * Statements keep the raw connection handle without owning it, while a transaction refers to the
 * SqliteDb object itself, which must therefore outlive it.
 */
#include "platform/Sqlite.h"

#include <QFile>

#include <sqlite3.h>

#include <utility>

namespace platform {

SqliteError::SqliteError(const QString& message, int code)
    : std::runtime_error(message.toStdString()), m_code(code)
{}

// ---------------------------------------------------------------------------------------------
// Connection

SqliteDb::~SqliteDb()
{
    close();
}

// The handle is taken out of the other object, so that only one destructor closes it. Statements
// already prepared keep working, since they hold the same sqlite3 pointer and not the SqliteDb.
SqliteDb::SqliteDb(SqliteDb&& other) noexcept
    : m_db(std::exchange(other.m_db, nullptr)), m_path(std::move(other.m_path)), m_readOnly(other.m_readOnly)
{}

SqliteDb& SqliteDb::operator=(SqliteDb&& other) noexcept
{
    if (this != &other) {
        close();
        m_db = std::exchange(other.m_db, nullptr);
        m_path = std::move(other.m_path);
        m_readOnly = other.m_readOnly;
    }
    return *this;
}

void SqliteDb::open(const QString& path, Mode mode)
{
    // The old connection goes first: if the new open fails, the object is left closed, not on its
    // former database.
    close();
    // SQLite then takes no lock of its own per connection, so one connection and its statements
    // must not be used by two threads at once.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case Mode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Mode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Mode::ReadWriteCreate:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString why =
            db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        // SQLite usually hands back a handle even when opening fails, and it must be closed too;
        // the message is read from it before that.
        sqlite3_close(db);
        throw SqliteError(QStringLiteral("%1: %2").arg(path, why), rc);
    }
    // From here on errors carry extended codes: a broken UNIQUE constraint gives 2067 and not 19.
    // The primary code is the low byte, 2067 & 255 = 19.
    sqlite3_extended_result_codes(db, 1);
    m_db = db;
    m_path = path;
    m_readOnly = mode == Mode::ReadOnly;
}

void SqliteDb::close()
{
    if (!m_db) return;
    // Statements are owned by their SqliteStatement objects; close_v2 waits for them.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void SqliteDb::fail(const QString& what, int code) const
{
    const QString why =
        m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw SqliteError(what.isEmpty() ? why : QStringLiteral("%1: %2").arg(what, why), code);
}

void SqliteDb::exec(const QString& sql)
{
    if (!m_db) throw SqliteError(QStringLiteral("database not open"), SQLITE_MISUSE);
    char* error = nullptr;
    // Runs the statements in the text in turn and stops at the first failure; those before it stay
    // in effect unless a transaction around them is rolled back.
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString why = error ? QString::fromUtf8(error) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(error);
        throw SqliteError(why, rc);
    }
}

QStringList SqliteDb::tableNames() const
{
    QStringList names;
    // In LIKE a bare _ matches any character, so without the escape a user's table called
    // sqlitedata would be left out along with sqlite_sequence.
    SqliteStatement q(*this,
                      QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT "
                                     "LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    while (q.step())
        names.append(q.columnText(0));
    return names;
}

QStringList SqliteDb::columnNames(const QString& table) const
{
    QStringList names;
    SqliteStatement q(*this, QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
    q.bind(1, table);
    while (q.step())
        names.append(q.columnText(0));
    return names;
}

QList<QPair<QString, QString>> SqliteDb::columns(const QString& table) const
{
    QList<QPair<QString, QString>> result;
    SqliteStatement q(*this, QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"));
    q.bind(1, table);
    while (q.step())
        result.append({q.columnText(0), q.columnText(1)});
    return result;
}

bool SqliteDb::isPlainName(QStringView name)
{
    if (name.isEmpty() || name.size() > 128) return false;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok =
            (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_';
        if (!ok) return false;
    }
    return true;
}

QString SqliteDb::quotedName(const QString& name)
{
    if (!isPlainName(name)) throw SqliteError(QStringLiteral("invalid SQL name"), SQLITE_MISUSE);
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// ---------------------------------------------------------------------------------------------
// Statement

SqliteStatement::~SqliteStatement()
{
    finalize();
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_db(std::exchange(other.m_db, nullptr))
{}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    if (this != &other) {
        finalize();
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

void SqliteStatement::prepare(const SqliteDb& db, const QString& sql)
{
    finalize();
    if (!db.isOpen()) throw SqliteError(QStringLiteral("database not open"), SQLITE_MISUSE);
    m_db = db.handle();
    const QByteArray text = sql.toUtf8();
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(m_db, text.constData(), static_cast<int>(text.size()),
                                      SQLITE_PREPARE_PERSISTENT, &m_stmt, &tail);
    if (rc != SQLITE_OK) fail(QString(), rc);
    // Text with only blanks or comments compiles without error but yields no statement.
    if (!m_stmt) throw SqliteError(QStringLiteral("empty SQL statement"), SQLITE_MISUSE);
    // One statement per object: a second one in the text would silently be ignored.
    for (; tail && *tail; ++tail) {
        // Only blanks and semicolons may follow: "SELECT 1; " passes, while "SELECT 1; -- note" is
        // refused, as the comment's first dash counts as further text.
        if (*tail != ' ' && *tail != '\n' && *tail != '\r' && *tail != '\t' && *tail != ';') {
            finalize();
            throw SqliteError(QStringLiteral("more than one SQL statement"), SQLITE_MISUSE);
        }
    }
}

void SqliteStatement::finalize()
{
    if (m_stmt) sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
}

QString SqliteStatement::sql() const
{
    return m_stmt ? QString::fromUtf8(sqlite3_sql(m_stmt)) : QString();
}

// The text comes from the connection's most recent error, so this has to run before another SQLite
// call on the same connection replaces it.
void SqliteStatement::fail(const QString& what, int code) const
{
    const QString why =
        m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(code));
    throw SqliteError(what.isEmpty() ? why : QStringLiteral("%1: %2").arg(what, why), code);
}

void SqliteStatement::check(int rc, const char* what) const
{
    if (rc != SQLITE_OK) fail(QString::fromLatin1(what), rc);
}

int SqliteStatement::parameterCount() const
{
    return m_stmt ? sqlite3_bind_parameter_count(m_stmt) : 0;
}

int SqliteStatement::parameterIndex(const QString& name) const
{
    return m_stmt ? sqlite3_bind_parameter_index(m_stmt, name.toUtf8().constData()) : 0;
}

QString SqliteStatement::parameterName(int index) const
{
    const char* name = m_stmt ? sqlite3_bind_parameter_name(m_stmt, index) : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

void SqliteStatement::bindNull(int index)
{
    check(sqlite3_bind_null(m_stmt, index), "bind");
}

void SqliteStatement::bind(int index, qint64 value)
{
    check(sqlite3_bind_int64(m_stmt, index, value), "bind");
}

void SqliteStatement::bind(int index, double value)
{
    check(sqlite3_bind_double(m_stmt, index, value), "bind");
}

void SqliteStatement::bind(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, as utf8 is gone when this method returns.
    check(sqlite3_bind_text64(m_stmt, index, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                              SQLITE_TRANSIENT, SQLITE_UTF8),
          "bind");
}

void SqliteStatement::bindUtf8(int index, QByteArrayView utf8)
{
    // An empty view may have no data pointer; SQLite would take that for NULL.
    static const char empty = 0;
    // SQLITE_STATIC binds without a copy: SQLite reads the caller's bytes during step(), which is
    // why they have to outlive this call.
    check(sqlite3_bind_text64(m_stmt, index, utf8.data() ? utf8.data() : &empty,
                              static_cast<sqlite3_uint64>(utf8.size()), SQLITE_STATIC, SQLITE_UTF8),
          "bind");
}

void SqliteStatement::bind(int index, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) return bindNull(index);
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return bind(index, value.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
        // These may exceed the signed 64-bit range: 18446744073709551615 would come out of
        // toLongLong() as -1, while the text keeps its digits.
        return bind(index, value.toString());
    case QMetaType::Double:
    case QMetaType::Float:
        return bind(index, value.toDouble());
    default:
        return bind(index, value.toString());
    }
}

void SqliteStatement::bind(const QString& name, const QVariant& value)
{
    const int index = parameterIndex(name);
    if (index <= 0) throw SqliteError(QStringLiteral("no SQL parameter %1").arg(name), SQLITE_RANGE);
    bind(index, value);
}

bool SqliteStatement::step()
{
    if (!m_stmt) throw SqliteError(QStringLiteral("statement not prepared"), SQLITE_MISUSE);
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    fail(QString(), rc);
}

void SqliteStatement::execute()
{
    while (step()) {
    }
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so this lets
    // the caller bind and execute again in a loop. The bound values survive the reset until
    // clearBindings() sets them to NULL.
    reset();
}

void SqliteStatement::reset()
{
    if (m_stmt) sqlite3_reset(m_stmt);
}

void SqliteStatement::clearBindings()
{
    if (m_stmt) sqlite3_clear_bindings(m_stmt);
}

int SqliteStatement::columnCount() const
{
    return m_stmt ? sqlite3_column_count(m_stmt) : 0;
}

QString SqliteStatement::columnName(int column) const
{
    const char* name = m_stmt ? sqlite3_column_name(m_stmt, column) : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

int SqliteStatement::columnIndex(const QString& name) const
{
    const int n = columnCount();
    for (int i = 0; i < n; ++i) {
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 SqliteStatement::columnInt64(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

double SqliteStatement::columnDouble(int column) const
{
    return sqlite3_column_double(m_stmt, column);
}

QString SqliteStatement::columnText(int column) const
{
    // The text is fetched before its length, since this call may convert the value to UTF-8 and
    // sqlite3_column_bytes then counts that form. Passing the length keeps text with embedded zero
    // characters whole.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, column)) : QString();
}

QVariant SqliteStatement::columnValue(int column) const
{
    // The type is that of the value in this row, not the column's declared one, and is asked
    // before any read, since a read may convert the value.
    switch (sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(columnInt64(column)));
    case SQLITE_FLOAT:
        return QVariant(columnDouble(column));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(columnText(column));
    }
}

// ---------------------------------------------------------------------------------------------
// Transaction

SqliteTransaction::SqliteTransaction(SqliteDb& db, bool immediate) : m_db(db)
{
    // IMMEDIATE takes the write lock at once, so a locked database is met here and not at the
    // first write. If BEGIN throws, the destructor does not run, and there is nothing to roll
    // back.
    m_db.exec(immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
}

SqliteTransaction::~SqliteTransaction()
{
    if (!m_open || !m_db.isOpen()) return;
    try {
        m_db.exec(QStringLiteral("ROLLBACK"));
    } catch (const SqliteError&) {
        // Nothing more can be done while unwinding; the connection rolls back when closed.
    }
}

void SqliteTransaction::commit()
{
    m_db.exec(QStringLiteral("COMMIT"));
    // Reached only if COMMIT succeeded; after a failed one m_open stays true and the destructor
    // rolls back.
    m_open = false;
}

} // namespace platform
