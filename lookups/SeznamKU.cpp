// Build tool: the shipped code list of cadastral areas imported from a published list.
// kvz_seznam_ku LIST.csv KUvzor.db3 OUT.db3 — the list gets version 1 and the date of the CSV
// file, so that any list downloaded later replaces it.

#include "lookups/SeznamKUCSV.h"
#include "platform/RegularFile.h"
#include "platform/Sqlite.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s LIST.csv KUvzor.db3 OUT.db3\n", argv[0]);
        return 2;
    }
    const QString csvSoubor = QFile::decodeName(argv[1]);
    const QString vzor = QFile::decodeName(argv[2]);
    const QString cil = QFile::decodeName(argv[3]);
    // The database is built under this name and takes the final name only when complete.
    const QString docasny = cil + QStringLiteral(".tmp");
    QByteArray csv;
    const QString chyba = platform::readRegularFile(csvSoubor, qint64(256) * 1024 * 1024, csv);
    if (!chyba.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(chyba));
        return 1;
    }
    // QFile::copy refuses to overwrite, so a temporary file left by an interrupted run has to go
    // first.
    QFile::remove(docasny);
    if (!QFile::copy(vzor, docasny)) {
        std::fprintf(stderr, "%s: cannot copy\n", argv[2]);
        return 1;
    }
    // The copy takes over the template's permissions; from a read-only template it could not be
    // opened for writing.
    QFile::setPermissions(docasny,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    try {
        // The connection and the statement live inside this block, so both are destroyed before
        // the file is removed or renamed.
        platform::SqliteDb db(docasny, platform::SqliteDb::Mode::ReadWrite);
        const qint64 radku = TImportSeznamuKU::Importuj(db, csv);
        // A version row brought along by the template would otherwise remain beside the one
        // inserted next.
        db.exec(QStringLiteral("DELETE FROM VERZE"));
        platform::SqliteStatement verze(db,
                                        QStringLiteral("INSERT INTO VERZE (VerzeDat, Datum) VALUES (1, ?1)"));
        verze.bind(1, QFileInfo(csvSoubor).lastModified().date().toString(QStringLiteral("d.M.yyyy")));
        verze.execute();
        // SQLite refuses VACUUM inside a transaction; Importuj has committed its last one by now.
        db.exec(QStringLiteral("VACUUM"));
        std::printf("%lld areas\n", static_cast<long long>(radku));
    } catch (const platform::SqliteError& e) {
        std::fprintf(stderr, "%s: %s\n", argv[3], e.what());
        QFile::remove(docasny);
        return 1;
    }
    // QFile::rename does not replace an existing file. The old output is given up only here, after
    // the import has succeeded.
    QFile::remove(cil);
    if (!QFile::rename(docasny, cil)) {
        std::fprintf(stderr, "%s: cannot rename\n", argv[3]);
        return 1;
    }
    return 0;
}
