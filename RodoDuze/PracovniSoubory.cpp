/*
 * Prepares the work folder for page files and names them. JmenoStranky and the pattern in
 * SmazPracovniSoubory have to agree, since only names of that form are deleted later. Deleting and
 * copying stop at the first failure with an exception and leave what was done before it.
 */
#include "RodoDuze/PracovniSoubory.h"

#include "RodoDuze/ISKNChyba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString SeLomitkem(const QString& Slozka)
{
    return Slozka.endsWith(QLatin1Char('/')) ? Slozka : Slozka + QLatin1Char('/');
}

} // namespace

void SmazPracovniSoubory(const QString& TmpPath)
{
    static const QRegularExpression Jmeno(QStringLiteral("^tmp[0-9]+_[0-9]+\\.html$"));
    const QDir Slozka(TmpPath);
    // The list is complete before the first deletion, so removing files does not disturb the loop.
    // Hidden and system entries are included, which is why links are sorted out below.
    const QFileInfoList Soubory = Slozka.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& Soubor : Soubory) {
        if (Soubor.isSymLink() || !Soubor.isFile() || !Jmeno.match(Soubor.fileName()).hasMatch()) continue;
        if (!QFile::remove(Soubor.filePath()))
            throw EISKNChyba(QStringLiteral("CHYBA: nepodařilo se smazat pracovní soubory"));
    }
}

void ZkopirujPracovniSoubory(const QString& HTMLPath, const QString& TmpPath)
{
    const QDir Zdroj(SeLomitkem(HTMLPath) + QStringLiteral("gfx"));
    if (!Zdroj.exists()) return;
    QFileInfoList Soubory;
    for (const QFileInfo& Soubor : Zdroj.entryInfoList(QDir::Files, QDir::Name))
        if (!Soubor.isSymLink() && Soubor.isFile()) Soubory << Soubor;

    const QString Cil = SeLomitkem(TmpPath) + QStringLiteral("gfx");
    const QFileInfo CilInfo(Cil);
    // The link test comes first because isDir follows links and would accept a link to a folder.
    // Only one level is created, so the work folder itself must exist.
    if (CilInfo.isSymLink() || (!CilInfo.isDir() && !QDir().mkdir(Cil)))
        throw EISKNChyba(QStringLiteral("CHYBA: nepodařilo se vytvořit adresář ") + SeLomitkem(TmpPath) +
                         QStringLiteral("gfx"));
    for (const QFileInfo& Soubor : Soubory) {
        const QString CilSouboru = Cil + QLatin1Char('/') + Soubor.fileName();
        // exists() is false for a link whose target is gone, hence the separate link test. A real
        // folder in the way counts as a failure.
        const QFileInfo Stary(CilSouboru);
        // An older copy is replaced; what stands there as a link or folder is not followed.
        const bool Odstraneno = !Stary.exists() && !Stary.isSymLink() ? true
                                : Stary.isDir() && !Stary.isSymLink() ? false
                                                                      : QFile::remove(CilSouboru);
        // QFile::copy does not overwrite, so the old entry has to be gone first.
        if (!Odstraneno || !QFile::copy(Soubor.filePath(), CilSouboru))
            throw EISKNChyba(
                QStringLiteral("CHYBA: napodařilo se zkopírovat soubor \"%1\" do pracovního adresáře")
                    .arg(Soubor.filePath()));
    }
}

QString JmenoStranky(int CisloOkna, int PocetStranek)
{
    // Window 3 with no earlier pages gives "tmp3_0.html".
    return QStringLiteral("tmp%1_%2.html").arg(CisloOkna).arg(PocetStranek);
}
