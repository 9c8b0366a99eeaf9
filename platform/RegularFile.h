#pragma once
// The one way the program opens a file it reads: only a regular file, and never blocking.
// The path is checked before it is opened (a FIFO, a device or a folder is never opened) and
// the opened file again (nothing swapped in between gets through); the open does not wait
// for a writer. A size bound refuses a file larger than its reader can hold.
//
// Each function returns an error text, empty on success.

#include <QByteArray>
#include <QString>

class QFile;

namespace platform {

// No size bound.
inline constexpr qint64 NoSizeLimit = -1;

// Texts of the refusals (the operating system's own text for everything else).
QString notARegularFileText();
QString fileTooLargeText();

// An open descriptor of the regular file at path, or -1 with the error in error; the caller
// closes it.
int openRegularFileDescriptor(const QString& path, qint64 maxSize, QString& error);
// Opens file (read only) on the regular file at path. The file is opened by its descriptor,
// so fileName() is empty afterwards.
QString openRegularFile(QFile& file, const QString& path, qint64 maxSize);
// The whole regular file; a file that grows past maxSize while it is read is refused too.
QString readRegularFile(const QString& path, qint64 maxSize, QByteArray& data);

} // namespace platform
