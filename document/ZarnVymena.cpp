#include "document/ZarnVymena.h"

#include "document/NastaveniProgramu.h"
#include "document/Sdilene.h"
#include "platform/AnsiCodePage.h"
#include "platform/Clipboard.h"
#include "platform/PrivateFolder.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// Three short lines; anything past this is not ours to read.
constexpr qint64 NejvyssiDelka = 64 * 1024;

// Lines as a text file reader sees them: CR LF, LF or CR ends a line, and a last line
// without an end still counts.
QStringList Radky(const QString& text)
{
    QStringList radky;
    qsizetype zacatek = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        radky.append(text.mid(zacatek, i - zacatek));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) ++i;
        zacatek = i + 1;
    }
    if (zacatek < text.size()) radky.append(text.mid(zacatek));
    return radky;
}

} // namespace

QString CestaZarnVymeny()
{
    const QString slozka = NastaveniProgramu().CestaZARNvym.trimmed();
    return QDir(slozka.isEmpty() ? platform::privateFolder() : slozka)
        .filePath(QString::fromLatin1(ZarnVymenaSoubor));
}

bool CtiZarnVymeru()
{
    VymenaZpusob.clear();
    VymenaKod.clear();

    // A pipe or device under that name would block the reader.
    QFile soubor;
    if (!platform::openRegularFile(soubor, CestaZarnVymeny(), platform::NoSizeLimit).isEmpty()) return false;
    const QByteArray obsah = soubor.read(NejvyssiDelka);
    if (soubor.error() != QFileDevice::NoError) return false;

    const QStringList radky = Radky(platform::fromAnsi(obsah));
    const QString vymera = radky.value(0).trimmed();
    if (vymera.isEmpty()) return false;

    VymenaZpusob = radky.value(1).trimmed();
    VymenaKod = radky.value(2).trimmed();
    platform::setClipboardText(vymera);
    return true;
}
