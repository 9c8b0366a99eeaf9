// The reader of the published list of cadastral areas on any bytes: every line goes into the
// tables of the template without a crash, and every region, district, municipality and office
// goes in once.

#include "lookups/SeznamKUCSV.h"
#include "platform/Sqlite.h"

#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString schema = [] {
        QFile f(QStringLiteral(KVZ_SOURCE_DIR "/data/KUvzor.sql"));
        if (!f.open(QIODevice::ReadOnly)) std::abort();
        return QString::fromUtf8(f.readAll());
    }();
    platform::SqliteDb db(QStringLiteral(":memory:"), platform::SqliteDb::Mode::ReadWriteCreate);
    db.exec(schema);
    const QByteArrayView csv(reinterpret_cast<const char*>(data), qsizetype(size));
    const qint64 radku = TImportSeznamuKU::Importuj(db, csv);
    platform::SqliteStatement ku(db, QStringLiteral("SELECT count(*) FROM KU"));
    if (!ku.step() || ku.columnInt64(0) != radku) std::abort();
    // Counted in bytes: SQLite's length() of a text stops at a NUL character.
    platform::SqliteStatement prac(
        db, QStringLiteral("SELECT count(*) FROM KU WHERE length(CAST(KU_PRAC AS BLOB)) < 3"));
    if (!prac.step() || prac.columnInt64(0) != 0) std::abort();
    return 0;
}
