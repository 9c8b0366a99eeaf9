#include "RodoDuze/DMRODODuze.h"

#include "document/Sdilene.h"
#include "platform/BusyBox.h"
#include "platform/MessageBox.h"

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
    if (soubor.isEmpty()) return false;
    VFKFileName = soubor;
    return Otevri();
}

bool TDMRODODuze::Otevri()
{
    Zavri();
    const QFileInfo vfk(VFKFileName);
    if (!vfk.isFile()) return false;
    QString jmenoVFK = VFKFileName;
    QString jmenoDB3 = vfk.dir().filePath(vfk.completeBaseName() + QStringLiteral(".db3"));
    m_importer.CtiVFK(jmenoVFK, jmenoDB3);
    if (jmenoDB3.isEmpty() || !QFileInfo::exists(jmenoDB3)) return false;
    try {
        m_spojeni.open(jmenoDB3, platform::SqliteDb::Mode::ReadOnly);
        m_otevreno = true;
        const platform::BusyGuard hlaseni(QStringLiteral("Probíhá otevírání databáze..."));
        // Reading the parcels proves the database readable.
        platform::SqliteStatement(m_spojeni, QStringLiteral("SELECT * FROM par LIMIT 1")).step();
        return true;
    } catch (const platform::SqliteError&) {
        platform::ask(
            {QString::fromLatin1(NazevProduktu),
             QStringLiteral("Chyba při otevírání pomocné databáze VFK.\r\r(možný problém při neexistenci "
                            "souboru tabulky nebo nepovolení zápisu)"),
             platform::MessageIcon::None, platform::MessageButton::Ok});
        m_spojeni.close();
        m_otevreno = false;
        return false;
    }
}

void TDMRODODuze::Zavri()
{
    m_otevreno = false;
    m_spojeni.close();
}
