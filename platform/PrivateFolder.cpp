#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// A folder is ours when we own it and nobody else may enter it.
bool isPrivate(const QString& path)
{
    struct stat st
    {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

bool makePrivate(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
    return isPrivate(path);
}

QString createFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime)).isDir()) {
        const QString path = QString::fromLocal8Bit(runtime) + QStringLiteral("/katimor");
        if (makePrivate(path)) return path + QLatin1Char('/');
    }
    // No runtime folder: a fresh private temp folder that lives as long as the process.
    QByteArray templ = QFile::encodeName(QDir::tempPath() + QStringLiteral("/katimor-XXXXXX"));
    if (::mkdtemp(templ.data())) return QFile::decodeName(templ) + QLatin1Char('/');
    return {};
}

} // namespace

QString privateFolder()
{
    static QMutex mutex;
    static QString folder;
    QMutexLocker lock(&mutex);
    // Re-check each time: the folder may have been removed while we ran.
    if (folder.isEmpty() || !isPrivate(folder.chopped(1))) folder = createFolder();
    return folder;
}

QString userMeetingFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(QString::fromLocal8Bit(runtime)).isDir()) {
        const QString path = QString::fromLocal8Bit(runtime) + QStringLiteral("/katimor");
        if (makePrivate(path)) return path + QLatin1Char('/');
    }
    // A fixed name in the shared temp folder is safe only while we own it and nobody else may
    // enter it; a folder planted by someone else is refused.
    const QString path = QDir::tempPath() + QStringLiteral("/katimor-") + QString::number(::getuid());
    return makePrivate(path) ? path + QLatin1Char('/') : QString();
}

QString privateFile(const QString& name)
{
    return privateFolder() + name;
}

} // namespace platform
