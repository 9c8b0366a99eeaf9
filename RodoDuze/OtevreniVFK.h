#pragma once
// Opening the database of a VFK file, shared by the data modules that read one: the import
// when needed, then a read-only connection whose first reads run under the busy box.

#include "RodoDuze/DMctiVFK.h"
#include "platform/Sqlite.h"

#include <QString>

#include <functional>

// The database of JmenoVFK ("the name with ".db3""), imported or reused; "" when the file does
// not exist or the import failed (the importer has shown why).
QString ImportujVFK(TDMctiVFK& Importer, const QString& JmenoVFK);

// Connects read-only to JmenoDB3 and runs Nacti under the busy box "Probíhá otevírání
// databáze...". A database error shows the message about the auxiliary database, closes the
// connection and gives false.
bool OtevriDatabaziVFK(platform::SqliteDb& Spojeni, const QString& JmenoDB3,
                       const std::function<void()>& Nacti);
