/*
 * Keeps one database connection in step with the chosen VFK file. Both ways of opening end in
 * Otevri, which closes the old connection, imports and connects anew.
 */
#include "RodoDuze/DMRODODuze.h"

#include "RodoDuze/OtevreniVFK.h"
#include "document/Sdilene.h"

#include <QFileInfo>

TDMRODODuze* DMRODODuze = nullptr;

TDMRODODuze::TDMRODODuze()
{
    DMctiVFK = &m_importer;
    DMRODODuze = this;
}

TDMRODODuze::~TDMRODODuze()
{
    Zavri();
    if (DMctiVFK == &m_importer) DMctiVFK = nullptr;
    if (DMRODODuze == this) DMRODODuze = nullptr;
}

bool TDMRODODuze::OtevreniDatabaze(bool CistSouborVFK, const QString& VychoziAdresar)
{
    m_vychoziAdresar = VychoziAdresar;
    if (CistSouborVFK) return OtevriVFK();
    if (m_otevreno) return true;
    return Otevri();
}

bool TDMRODODuze::OtevriVFK()
{
    const QString soubor = VyberSouboru ? VyberSouboru(m_vychoziAdresar) : QString();
    // A cancelled choice returns before Otevri, so the database open until now stays open.
    if (soubor.isEmpty()) return false;
    VFKFileName = soubor;
    return Otevri();
}

bool TDMRODODuze::Otevri()
{
    Zavri();
    const QString jmenoDB3 = ImportujVFK(m_importer, VFKFileName);
    if (jmenoDB3.isEmpty()) return false;
    // Open while the busy box shows; reading the parcels proves the database readable.
    m_otevreno = true;
    const bool otevreno = OtevriDatabaziVFK(m_spojeni, jmenoDB3, [this] {
        platform::SqliteStatement(m_spojeni, QStringLiteral("SELECT * FROM par LIMIT 1")).step();
    });
    // The flag was set before connecting, so a failure must take it back along with the
    // connection.
    if (!otevreno) Zavri();
    return otevreno;
}

void TDMRODODuze::Zavri()
{
    m_otevreno = false;
    m_spojeni.close();
}
