/*
 * Routes program starts and addresses through one replaceable launcher. With none installed,
 * launcher() falls back to the desktop implementation, which checks its input before handing it to
 * the system. RecordingLauncher takes that place for its lifetime and applies the same address
 * rule, but not the program file checks.
 */
#include "platform/Launcher.h"

#include "platform/MessageBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace platform {
namespace {

class DesktopLauncher : public Launcher
{
public:
    bool startProgram(const QString& absolutePath, const QStringList& arguments,
                      const QString& workingFolder) override
    {
        const QFileInfo info(absolutePath);
        // A relative path is refused instead of being resolved against the current folder; a
        // folder or a file without execute permission is refused too.
        if (!info.isAbsolute() || !info.isFile() || !info.isExecutable()) return false;
        QProcess process;
        process.setProgram(info.absoluteFilePath());
        process.setArguments(arguments);
        if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
        // The detached program outlives the local QProcess; true means only that it started, not
        // how it ended.
        return process.startDetached();
    }

    bool openAddress(const QUrl& address) override
    {
        if (!isAllowedAddress(address)) return false;
        return QDesktopServices::openUrl(address);
    }
};

// Not owned: an installed launcher must stay alive until it is replaced.
Launcher* g_launcher = nullptr;

} // namespace

Launcher& launcher()
{
    static DesktopLauncher desktop;
    return g_launcher ? *g_launcher : desktop;
}

void setLauncher(Launcher* replacement)
{
    g_launcher = replacement;
}

bool openAddressOrTell(const QUrl& address)
{
    // A refused scheme and a failed opening both return false here, so both lead to the same
    // warning.
    if (launcher().openAddress(address)) return true;
    // Without an opener the desktop only writes to stderr, which the user never sees.
    const QString text =
        address.isLocalFile()
            ? QStringLiteral(
                  "Soubor %1 se nepodařilo otevřít: v systému není program, který by jej zobrazil.")
                  .arg(QDir::toNativeSeparators(address.toLocalFile()))
            : QStringLiteral("Adresu %1 se nepodařilo otevřít: v systému není program, který by ji zobrazil.")
                  .arg(address.toDisplayString());
    ask({QStringLiteral("Varování"), text, MessageIcon::Warning, MessageButton::Ok});
    return false;
}

bool isAllowedAddress(const QUrl& address)
{
    // An address without a scheme matches none of the four and is refused.
    if (!address.isValid()) return false;
    const QString scheme = address.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("file") || scheme == QLatin1String("mailto");
}

RecordingLauncher::RecordingLauncher() : m_previous(g_launcher)
{
    g_launcher = this;
}

RecordingLauncher::~RecordingLauncher()
{
    g_launcher = m_previous;
}

bool RecordingLauncher::startProgram(const QString& absolutePath, const QStringList& arguments,
                                     const QString& workingFolder)
{
    // Recorded before the result is given, so an attempt shows up in started even when succeed is
    // false.
    started.append({absolutePath, arguments, workingFolder});
    return succeed;
}

bool RecordingLauncher::openAddress(const QUrl& address)
{
    // A refused address is not recorded, so opened holds only those that passed the scheme rule.
    if (!isAllowedAddress(address)) return false;
    opened.append(address);
    return succeed;
}

} // namespace platform
