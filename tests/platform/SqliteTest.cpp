/*
 * Tests the SQLite wrapper on a real database file, which the fixture creates anew in a temporary
 * folder for each test. Statements are prepared on an open SqliteDb, filled through bind and run
 * with execute or step, and a SqliteTransaction groups such runs by scope. Failures arrive as
 * SqliteError exceptions.
 */
#include "platform/Sqlite.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::SqliteDb;
using platform::SqliteError;
using platform::SqliteStatement;
using platform::SqliteTransaction;

namespace {

class Sqlite : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cesta = slozka.filePath(QStringLiteral("t.db"));
        db.open(cesta, SqliteDb::Mode::ReadWriteCreate);
        db.exec(QStringLiteral("CREATE TABLE t (id TEXT, n INTEGER, r REAL)"));
    }
    qint64 Pocet()
    {
        SqliteStatement q(db, QStringLiteral("SELECT count(*) FROM t"));
        // No count can be -1, so a query that gives no row differs from an empty table.
        return q.step() ? q.columnInt64(0) : -1;
    }
    // Declared before db: members are destroyed in reverse order, so the database object goes
    // before its folder is deleted.
    QTemporaryDir slozka;
    QString cesta;
    SqliteDb db;
};

} // namespace

TEST_F(Sqlite, ValuesAreBoundNeverSpliced)
{
    // SQLite numbers the parameters from 1: the bare ? takes 1, :n takes the next number, 2, and
    // ?3 states its own.
    SqliteStatement vloz(db, QStringLiteral("INSERT INTO t (id, n, r) VALUES (?, :n, ?3)"));
    EXPECT_EQ(vloz.parameterCount(), 3);
    EXPECT_EQ(vloz.parameterIndex(QStringLiteral(":n")), 2);
    const QString zlomyslny = QStringLiteral("x'); DROP TABLE t; --");
    vloz.bind(1, zlomyslny);
    vloz.bind(QStringLiteral(":n"), QVariant(42));
    vloz.bind(3, QVariant(1.5));
    vloz.execute();
    // The statement is filled again without a reset in between, so execute has to leave it ready
    // for new values. Thirty digits do not fit a 64-bit integer and survive only as text.
    vloz.bind(1, QVariant(QStringLiteral("123456789012345678901234567890")));
    // An invalid QVariant is stored as NULL, the same as bindNull does for the next column.
    vloz.bind(2, QVariant());
    vloz.bindNull(3);
    vloz.execute();

    SqliteStatement q(db, QStringLiteral("SELECT id, n, r, typeof(n) FROM t ORDER BY rowid"));
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.columnText(0), zlomyslny);
    EXPECT_EQ(q.columnValue(1), QVariant(qlonglong(42)));
    EXPECT_EQ(q.columnDouble(2), 1.5);
    // Column names are matched without regard to letter case, and an unknown name gives -1.
    EXPECT_EQ(q.columnIndex(QStringLiteral("R")), 2);
    EXPECT_EQ(q.columnIndex(QStringLiteral("neni")), -1);
    ASSERT_TRUE(q.step());
    EXPECT_EQ(q.columnText(0), QStringLiteral("123456789012345678901234567890"));
    EXPECT_TRUE(q.isNull(1));
    EXPECT_FALSE(q.columnValue(2).isValid());
    EXPECT_FALSE(q.step());
    EXPECT_THROW(vloz.bind(QStringLiteral(":neni"), QVariant(1)), SqliteError);
}

TEST_F(Sqlite, TransactionsRollBackUnlessCommitted)
{
    SqliteStatement vloz(db, QStringLiteral("INSERT INTO t (n) VALUES (?)"));
    {
        // Leaving the block without commit undoes the insert. The statement was prepared outside
        // and is used again in the second transaction.
        SqliteTransaction t(db);
        vloz.bind(1, 1);
        vloz.execute();
    }
    EXPECT_EQ(Pocet(), 0);
    {
        SqliteTransaction t(db);
        vloz.bind(1, 2);
        vloz.execute();
        t.commit();
    }
    EXPECT_EQ(Pocet(), 1);
}

TEST_F(Sqlite, NamesFromOutsideAreCheckedAndReadOnlyMeansReadOnly)
{
    // SQL cannot bind a table or column name as a parameter, so names are checked and quoted
    // instead. Empty names, spaces, quotes, dots and the letter ř are refused.
    EXPECT_EQ(SqliteDb::quotedName(QStringLiteral("par_2")), QStringLiteral("\"par_2\""));
    for (const char* jmeno : {"", "a b", "t\"; DROP TABLE t; --", "ř", "t.x"})
        EXPECT_THROW(SqliteDb::quotedName(QString::fromUtf8(jmeno)), SqliteError) << jmeno;
    EXPECT_EQ(db.tableNames(), QStringList{QStringLiteral("t")});
    EXPECT_EQ(db.columnNames(QStringLiteral("t")),
              (QStringList{QStringLiteral("id"), QStringLiteral("n"), QStringLiteral("r")}));
    EXPECT_EQ(db.columns(QStringLiteral("t")).at(1).second, QStringLiteral("INTEGER"));
    // One statement per prepared object.
    EXPECT_THROW(SqliteStatement(db, QStringLiteral("SELECT 1; DELETE FROM t")), SqliteError);

    const SqliteDb cteni(cesta, SqliteDb::Mode::ReadOnly);
    EXPECT_TRUE(cteni.isReadOnly());
    EXPECT_THROW(SqliteStatement(cteni, QStringLiteral("INSERT INTO t (n) VALUES (1)")).step(), SqliteError);
    // Plain ReadWrite must not create a missing file.
    EXPECT_THROW(SqliteDb(slozka.filePath(QStringLiteral("neni.db")), SqliteDb::Mode::ReadWrite),
                 SqliteError);
}
