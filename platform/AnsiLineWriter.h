#pragma once
// Lines of the system's own text files: each line in the ANSI code page (windows-1250) with
// CR LF after it. The first failed write is remembered and every later line is skipped, so a
// writer tells once, at its end, whether the whole text reached the device.

#include <QIODevice>
#include <QStringView>

namespace platform {

class AnsiLineWriter
{
public:
    explicit AnsiLineWriter(QIODevice& device) : m_device(device) {}

    // False once any line could not be written.
    bool writeLine(QStringView line);
    bool ok() const { return m_ok; }

private:
    QIODevice& m_device;
    bool m_ok = true;
};

} // namespace platform
