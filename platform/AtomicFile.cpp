#include "platform/AtomicFile.h"

#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Small writes (the job file's lines, the PDF's objects) are gathered into writes of this size.
constexpr qsizetype BufferSize = 64 * 1024;

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QString randomSuffix()
{
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix(6, Qt::Uninitialized);
    for (QChar& c : suffix)
        c = QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof(Letters) - 1))]);
    return suffix;
}

// Puts the finished temporary file in place of the target without ever replacing one.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without that flag: a second link fails as well when the target exists.
    if (::link(from.constData(), to.constData()) != 0) return -1;
    ::unlink(from.constData());
    return 0;
}

// Makes the rename itself durable; a folder that cannot be synced loses nothing written.
void syncFolder(const QString& path)
{
    const int fd =
        ::open(native(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

AtomicFile::AtomicFile(const QString& path, Existing existing) : m_existing(existing)
{
    const QFileInfo info(path);
    // Writing over a link writes the file it names and keeps the link.
    m_path = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

AtomicFile::~AtomicFile()
{
    closeAndRemove();
}

bool AtomicFile::open(OpenMode mode)
{
    if (isOpen() || m_fd >= 0) return fail(QStringLiteral("Soubor je již otevřen."));
    if ((mode & ReadOnly) || !(mode & WriteOnly) || (mode & Append))
        return fail(QStringLiteral("Soubor lze jen celý zapsat."));
    m_failed = false;
    m_buffer.clear();
    m_bufferPos = 0;
    m_end = 0;

    struct stat target;
    const bool exists = ::stat(native(m_path).constData(), &target) == 0;
    if (exists && S_ISDIR(target.st_mode)) return failErrno(EISDIR);
    // A pipe or a device (also behind a link) is never replaced by a file.
    if (exists && !S_ISREG(target.st_mode)) return fail(notARegularFileText());
    if (exists && m_existing == Existing::Keep) return failErrno(EEXIST);

    // Only the owner can see the file while it is written; its final mode is set at the end.
    const mode_t createMode = m_private ? S_IRUSR | S_IWUSR : 0666;
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temp = m_path + QLatin1Char('.') + randomSuffix();
        m_fd = ::open(native(m_temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                      createMode);
        if (m_fd < 0 && errno != EEXIST) {
            const int error = errno;
            m_temp.clear();
            return failErrno(error);
        }
    }
    if (m_fd < 0) {
        m_temp.clear();
        return failErrno(EEXIST);
    }
    // A replaced file keeps its mode.
    if (exists && !m_private && S_ISREG(target.st_mode)) ::fchmod(m_fd, target.st_mode & 07777);
    m_failed = false;
    setErrorString(QString());
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 AtomicFile::writeData(const char* data, qint64 len)
{
    if (m_failed || m_fd < 0) return -1;
    m_end = std::max(m_end, m_bufferPos + m_buffer.size() + len);
    if (m_buffer.size() + len < BufferSize) {
        m_buffer.append(data, qsizetype(len));
        return len;
    }
    // A large write goes to the file as it is, without a copy in the buffer.
    if (!flushBuffer() || !writeAll(data, qsizetype(len))) return -1;
    m_bufferPos += len;
    return len;
}

bool AtomicFile::flushBuffer()
{
    if (m_failed || !writeAll(m_buffer.constData(), m_buffer.size())) return false;
    m_bufferPos += m_buffer.size();
    m_buffer.clear();
    return true;
}

bool AtomicFile::writeAll(const char* data, qsizetype len)
{
    while (len > 0) {
        const ssize_t n = ::write(m_fd, data, std::size_t(len));
        if (n < 0 && errno == EINTR) continue;
        // A file that takes no byte more is full.
        if (n <= 0) return failErrno(n < 0 ? errno : ENOSPC);
        data += n;
        len -= n;
    }
    return true;
}

bool AtomicFile::seek(qint64 pos)
{
    if (m_fd < 0 || pos < 0 || !flushBuffer()) return false;
    if (::lseek(m_fd, pos, SEEK_SET) != pos) return failErrno(errno);
    m_bufferPos = pos;
    return QIODevice::seek(pos);
}

bool AtomicFile::commit()
{
    if (m_fd < 0) {
        if (!m_failed) fail(QStringLiteral("Soubor nebyl otevřen."));
        closeAndRemove();
        return false;
    }
    const auto failed = [this] {
        cancel();
        return false;
    };
    if (!flushBuffer()) return failed();
    // Space the file system only promised shows as missing here (quotas, network disks).
    if (::fsync(m_fd) != 0 && errno != EINVAL) {
        failErrno(errno);
        return failed();
    }
    struct stat written;
    if (::fstat(m_fd, &written) != 0) {
        failErrno(errno);
        return failed();
    }
    if (written.st_size != m_end) {
        fail(QStringLiteral("Na disk se zapsalo jen %1 z %2 bajtů.").arg(written.st_size).arg(m_end));
        return failed();
    }
    if (m_private) ::fchmod(m_fd, S_IRUSR | S_IWUSR);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        failErrno(errno);
        return failed();
    }
    const QByteArray from = native(m_temp);
    const QByteArray to = native(m_path);
    const int result =
        m_existing == Existing::Keep ? renameNoReplace(from, to) : ::rename(from.constData(), to.constData());
    if (result != 0) {
        failErrno(errno);
        return failed();
    }
    m_temp.clear();
    syncFolder(m_path);
    if (isOpen()) QIODevice::close();
    return true;
}

void AtomicFile::cancel()
{
    closeAndRemove();
    if (isOpen()) QIODevice::close();
}

void AtomicFile::closeAndRemove()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty()) {
        ::unlink(native(m_temp).constData());
        m_temp.clear();
    }
    m_buffer.clear();
}

bool AtomicFile::fail(const QString& reason)
{
    // The first failure is the one worth telling.
    if (!m_failed) setErrorString(reason);
    m_failed = true;
    return false;
}

bool AtomicFile::failErrno(int error)
{
    return fail(qt_error_string(error));
}

QString writeFileAtomically(const QString& path, QByteArrayView data, bool isPrivate)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath()))
        return QStringLiteral("Nelze vytvořit složku %1.").arg(QDir::toNativeSeparators(info.absolutePath()));
    AtomicFile file(path);
    file.setPrivate(isPrivate);
    if (!file.open() || file.write(data.data(), data.size()) != data.size() || !file.commit())
        return file.errorString();
    return {};
}

} // namespace platform
