/*
 * Leads from the name of a VFK file to an open database. ImportujVFK yields a path or "", which
 * the caller has to test before handing it to OtevriDatabaziVFK.
 */
#include "RodoDuze/OtevreniVFK.h"

#include "document/Sdilene.h"
#include "platform/BusyBox.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>

QString ImportujVFK(TDMctiVFK& Importer, const QString& JmenoVFK)
{
    const QFileInfo vfk(JmenoVFK);
    if (!vfk.isFile()) return {};
    QString jmenoVFK = JmenoVFK;
    // Only the last extension is replaced: "obec.2.vfk" gives "obec.2.db3" in the same folder.
    QString jmenoDB3 = vfk.dir().filePath(vfk.completeBaseName() + QStringLiteral(".db3"));
    Importer.CtiVFK(jmenoVFK, jmenoDB3);
    if (jmenoDB3.isEmpty() || !QFileInfo::exists(jmenoDB3)) return {};
    return jmenoDB3;
}

bool OtevriDatabaziVFK(platform::SqliteDb& Spojeni, const QString& JmenoDB3,
                       const std::function<void()>& Nacti)
{
    try {
        Spojeni.open(JmenoDB3, platform::SqliteDb::Mode::ReadOnly);
        // Declared inside the try block, so the guard is destroyed before the handler below asks
        // its question, both on success and on an error from Nacti.
        const platform::BusyGuard hlaseni(QStringLiteral("Probíhá otevírání databáze..."));
        Nacti();
        return true;
    } catch (const platform::SqliteError&) {
        platform::ask(
            {QString::fromLatin1(NazevProduktu),
             QStringLiteral("Chyba při otevírání pomocné databáze VFK.\r\r(možný problém při neexistenci "
                            "souboru tabulky nebo nepovolení zápisu)"),
             platform::MessageIcon::None, platform::MessageButton::Ok});
        Spojeni.close();
        return false;
    }
}
