/*
 * Opens and reads files in three layers: a checked descriptor, a QFile on top of it, and a reader
 * of the whole content. Each layer calls the one below and hands its error text upward. The reader
 * counts the bytes itself instead of relying on the size checked at the open.
 */
#include "platform/RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString notARegularFileText()
{
    return QStringLiteral("Není to soubor.");
}

QString fileTooLargeText()
{
    return QStringLiteral("Soubor je příliš velký.");
}

int openRegularFileDescriptor(const QString& path, qint64 maxSize, QString& error)
{
    if (path.isEmpty()) {
        error = qt_error_string(ENOENT);
        return -1;
    }
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        error = qt_error_string(errno);
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        error = notARegularFileText();
        return -1;
    }
    // Without a writer a FIFO would block the open; whatever took the name meanwhile is
    // caught by the check of the opened file.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = qt_error_string(errno);
        return -1;
    }
    // The text is built from errno before the lambda runs, so close() cannot change the error that
    // is reported.
    const auto refuse = [&](const QString& text) {
        ::close(fd);
        error = text;
        return -1;
    };
    if (::fstat(fd, &info) != 0) return refuse(qt_error_string(errno));
    if (!S_ISREG(info.st_mode)) return refuse(notARegularFileText());
    // A negative maxSize means no bound; a file of exactly maxSize bytes passes.
    if (maxSize >= 0 && info.st_size > maxSize) return refuse(fileTooLargeText());
    // Non-blocking mode was needed only for the open; the caller gets an ordinary blocking
    // descriptor.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

QString openRegularFile(QFile& file, const QString& path, qint64 maxSize)
{
    QString error;
    const int fd = openRegularFileDescriptor(path, maxSize, error);
    if (fd < 0) return error;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

QString readRegularFile(const QString& path, qint64 maxSize, QByteArray& data)
{
    data.clear();
    QFile file;
    if (QString error = openRegularFile(file, path, maxSize); !error.isEmpty()) return error;
    // The size read at the open is only a hint: the file may change while it is read.
    const qint64 limit = maxSize >= 0 ? maxSize : std::numeric_limits<qint64>::max() - 1;
    data.reserve(qsizetype(std::min<qint64>(file.size(), limit)));
    char block[64 * 1024];
    // Reads to the end of the file, not to its reported size, which is 0 for many files under
    // /proc.
    for (;;) {
        const qint64 n = file.read(block, sizeof block);
        if (n < 0) {
            data.clear();
            return file.errorString();
        }
        if (n == 0) break;
        // With a limit of 100000, a first block of 65536 bytes fits; 34465 more would make 100001,
        // so the file is refused and no partial data is left.
        if (qint64(data.size()) + n > limit) {
            data.clear();
            return fileTooLargeText();
        }
        data.append(block, qsizetype(n));
    }
    return {};
}

} // namespace platform
