#pragma once
// The published list of cadastral areas: a CSV text in windows-1250, one area a line in 16
// fields separated by ";", after a header line. Its lines become the records of the code
// list's tables (regions, districts, areas, municipalities, offices).

#include <QByteArrayView>
#include <QString>

#include <array>
#include <functional>

namespace platform {
class SqliteDb;
}

// One line of the list, its fields trimmed; a field the line lacks is empty. F16 ends at the
// 16th ";" or at the end of the line.
struct TRadekSeznamuKU
{
    std::array<QString, 16> F;

    static TRadekSeznamuKU Rozloz(const QString& Radek);
    // The name of the region and of the office in F16 ("Katastrální úřad pro <kraj>,
    // Katastrální pracoviště <pracoviště>").
    QString NazevKraje() const;
    QString NazevPracoviste() const;
};

class TImportSeznamuKU
{
public:
    // Lines imported so far, after every Davka lines.
    using TPrubeh = std::function<void(qint64 Radku)>;
    static constexpr qint64 Davka = 500;

    // Imports the text into the empty tables of Db, committing every Davka lines. Regions,
    // districts, municipalities and offices go in once each, whatever the order of the lines.
    // A Prague area without a district gets the district "9999" "území Hlavního města Prahy".
    // Returns the number of lines imported; throws platform::SqliteError when the database fails.
    static qint64 Importuj(platform::SqliteDb& Db, QByteArrayView Csv, const TPrubeh& Prubeh = {});
};
