#pragma once
// The one way the program writes a file: whole or not at all. The bytes go to a temporary
// file beside the target; commit() renames it over the target only when every write, the
// flush to the disk and a check of the size on the disk succeeded. Until then, and after any
// failure, the target stays as it was. A full disk, a quota or a failing device therefore
// never leaves an empty or half file in place of the old one.
//
// It is a QIODevice, so that writers of their own (QPdfWriter, QPicture::save, text streams)
// write into it; errors are held by the device (errorString()) as QFile does.

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <sys/types.h>

namespace platform {

class AtomicFile final : public QIODevice
{
public:
    enum class Existing
    {
        Replace, // an existing target is replaced
        Keep     // an existing target is never touched: commit() fails instead
    };

    explicit AtomicFile(const QString& path, Existing existing = Existing::Replace);
    // Not committed: the temporary file is removed and the target left as it was.
    ~AtomicFile() override;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The file only its owner may read and write (0600), whatever it was before.
    void setPrivate(bool isPrivate) { m_private = isPrivate; }

    // Creates the temporary file; only WriteOnly is accepted. False with errorString().
    bool open(OpenMode mode = WriteOnly) override;
    // Writes what is buffered, flushes it to the disk, checks that the disk holds every byte
    // written, then puts the file in place of the target. False with errorString() after any
    // failure on the way, and the target is unchanged.
    bool commit();
    // Drops what was written; the target is unchanged.
    void cancel();

    // The target's path (a link is followed to the file it names).
    const QString& fileName() const { return m_path; }
    // A write has failed; every later write fails too and commit() will.
    bool failed() const { return m_failed; }

    bool isSequential() const override { return false; }
    bool seek(qint64 pos) override;
    qint64 size() const override { return m_end; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override;

private:
    bool flushBuffer();
    bool writeAll(const char* data, qsizetype len);
    bool fail(const QString& reason);
    bool failErrno(int error);
    void closeAndRemove();

    QString m_path;
    QString m_temp;
    Existing m_existing;
    bool m_private = false;
    int m_fd = -1;
    bool m_failed = false;
    QByteArray m_buffer;
    qint64 m_bufferPos = 0; // file offset of the buffer's first byte
    qint64 m_end = 0;       // the size the file must have: the furthest byte written
};

// The whole of data as the file at path, through an AtomicFile; its folder is made when
// missing. An error text, empty on success.
QString writeFileAtomically(const QString& path, QByteArrayView data, bool isPrivate = false);

} // namespace platform
