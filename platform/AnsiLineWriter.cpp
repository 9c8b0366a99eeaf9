/*
 * Sends the text and its CR LF in one write; a short write counts as failed.
 */
#include "platform/AnsiLineWriter.h"

#include "platform/AnsiCodePage.h"

namespace platform {

bool AnsiLineWriter::writeLine(QStringView line)
{
    if (!m_ok) return false;
    QByteArray bytes = toAnsi(line);
    bytes.append("\r\n", 2);
    m_ok = m_device.write(bytes) == bytes.size();
    return m_ok;
}

} // namespace platform
