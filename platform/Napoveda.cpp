/*
 * Builds a page path from the help folder and a topic, checks that the file exists and hands it to
 * the launcher. The folder must be set before a topic is shown.
 */
#include "platform/Napoveda.h"

#include "platform/Launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace platform {
namespace {

QString g_slozka;

} // namespace

void NastavSlozkuNapovedy(const QString& slozka)
{
    g_slozka = slozka;
    // StrankaNapovedy joins by plain concatenation: "help" becomes "help/", giving
    // "help/index.html". An empty folder stays empty, since a lone slash would mean the root.
    if (!g_slozka.isEmpty() && !g_slozka.endsWith(QLatin1Char('/'))) g_slozka += QLatin1Char('/');
}

QString SlozkaNapovedy()
{
    return g_slozka;
}

QString StrankaNapovedy(const QString& tema)
{
    return g_slozka + tema + QStringLiteral(".html");
}

bool ZobrazTemaNapovedy(const QString& tema)
{
    // Topics are names, never paths.
    if (tema.isEmpty() || tema.contains(QLatin1Char('/')) || tema.contains(QLatin1Char('\\'))) return false;
    const QFileInfo stranka(StrankaNapovedy(tema));
    if (!stranka.isFile()) return false;
    return openAddressOrTell(QUrl::fromLocalFile(stranka.absoluteFilePath()));
}

bool ZobrazObsahNapovedy()
{
    return ZobrazTemaNapovedy(QStringLiteral("index"));
}

} // namespace platform
