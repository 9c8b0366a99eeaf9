/*
 * Turns the memo's text into a checked path and that path into an image, with each failure giving
 * an empty result.
 */
#include "document/Logo.h"

#include "platform/RegularFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace {
// A logo file larger than this is no logo.
constexpr qint64 NejvetsiLogo = qint64(64) * 1024 * 1024;
} // namespace

QString CestaLoga(const QString& TextMema)
{
    QString cesta = TextMema;
    cesta.remove(QLatin1Char('\r'));
    cesta.remove(QLatin1Char('\n'));
    cesta = cesta.trimmed();
    if (cesta.isEmpty()) return {};
    if (!QFileInfo(cesta).isFile()) return {};
    return cesta;
}

QImage NactiLogo(const QString& Cesta)
{
    if (Cesta.isEmpty()) return {};
    QByteArray data;
    if (!platform::readRegularFile(Cesta, NejvetsiLogo, data).isEmpty()) return {};
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader cteni(&buffer);
    // The format comes from the bytes themselves, as a buffer has no file name whose extension
    // could tell it.
    cteni.setDecideFormatFromContent(true);
    return cteni.read();
}
