#include "document/Systemove.h"

#include "document/NastaveniProgramu.h"
#include "document/Sdilene.h"
#include "platform/AtomicFile.h"
#include "platform/KeyState.h"
#include "platform/Launcher.h"
#include "platform/PrivateFolder.h"
#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Only these are taken as addresses; any other "word:" is an ordinary file name.
bool JeAdresa(const QString& text)
{
    static const QRegularExpression schema(QStringLiteral("^(https?://|mailto:|file:)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return schema.match(text).hasMatch();
}

int Otevri(const QUrl& adresa)
{
    return platform::launcher().openAddress(adresa) ? SpustProgramOK : SpustProgramNelzeOtevrit;
}

// Copies the regular file Zdroj into Cil (not open yet) and commits it with Zdroj's mode; an
// error text, empty on success.
QString KopirujSoubor(const QString& Zdroj, platform::AtomicFile& Cil)
{
    QFile zdroj;
    if (QString chyba = platform::openRegularFile(zdroj, Zdroj, platform::NoSizeLimit); !chyba.isEmpty())
        return chyba;
    if (!Cil.open()) return Cil.errorString();
    QByteArray blok(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 precteno = zdroj.read(blok.data(), blok.size());
        if (precteno < 0) {
            Cil.cancel();
            return zdroj.errorString();
        }
        if (precteno == 0) break;
        if (Cil.write(blok.constData(), precteno) != precteno) break;
    }
    if (!Cil.commit()) return Cil.errorString();
    QFile::setPermissions(Cil.fileName(), zdroj.permissions());
    return {};
}

} // namespace

QString SlozkaProgramu()
{
    return CestaProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : CestaProgramu;
}

int SpustProgram(const QString& Soubor, const QStringList& Parametry, const QString& Adresar)
{
    QString cesta = Soubor.trimmed();
    if (cesta.isEmpty()) return SpustProgramNenalezen;
    if (JeAdresa(cesta)) {
        const QUrl adresa(cesta, QUrl::StrictMode);
        if (!adresa.isValid() ||
            (adresa.scheme().startsWith(QLatin1String("http")) && adresa.host().isEmpty()))
            return SpustProgramNelzeOtevrit;
        if (!adresa.isLocalFile()) return Otevri(adresa);
        cesta = adresa.toLocalFile();
    }

    const QFileInfo info(QDir(SlozkaProgramu()).absoluteFilePath(cesta));
    if (!info.exists()) return SpustProgramNenalezen;
    if (info.isFile() && info.isExecutable())
        return platform::launcher().startProgram(info.absoluteFilePath(), Parametry, Adresar)
                   ? SpustProgramOK
                   : SpustProgramNelzeSpustit;
    // Documents and folders go to the program the desktop has for them.
    return Otevri(QUrl::fromLocalFile(info.absoluteFilePath()));
}

QString VratTempCestu()
{
    return platform::privateFolder();
}

bool JeShift()
{
    return platform::isShiftDown();
}

void ZalohujSoubor(const QString& Soubor)
{
    if (!NastaveniProgramu().PrepinacZaloha || Soubor.isEmpty()) return;
    // A name already ending in "_" is its own backup name.
    if (Soubor.endsWith(QLatin1Char('_'))) return;
    const QFileInfo info(Soubor);
    if (!info.isFile()) return;

    const qsizetype posledni = Soubor.back().isLowSurrogate() && Soubor.size() > 1 ? 2 : 1;
    const QString zaloha = Soubor.chopped(posledni) + QLatin1Char('_');

    // Written beside the backup and renamed over it, so a failed copy leaves the old backup.
    platform::AtomicFile cil(zaloha);
    KopirujSoubor(Soubor, cil);
}

QString JmenoZalohyVerze(const QString& Soubor, int Verze)
{
    const QFileInfo info(Soubor);
    const QString zaklad = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return info.dir().filePath(zaklad + QStringLiteral(".k") + QString::number(Verze));
}

bool ZalohujVerzi(const QString& Soubor, int Verze, QString* Chyba)
{
    if (!QFileInfo(Soubor).isFile()) return true;
    const QString zaloha = JmenoZalohyVerze(Soubor, Verze);
    const QFileInfo cil(zaloha);
    // The first copy holds the file as that version wrote it; later ones would not.
    if (cil.isFile()) return true;
    QString duvod;
    if (cil.exists()) {
        duvod = QStringLiteral("v cestě je složka nebo jiný objekt");
    } else {
        // A copy made meanwhile by someone else is never overwritten either.
        platform::AtomicFile kopie(zaloha, platform::AtomicFile::Existing::Keep);
        duvod = KopirujSoubor(Soubor, kopie);
        if (duvod.isEmpty()) return true;
    }
    if (Chyba)
        *Chyba = QStringLiteral("Záložní kopii %1 nelze vytvořit: %2")
                     .arg(QDir::toNativeSeparators(zaloha), duvod);
    return false;
}
