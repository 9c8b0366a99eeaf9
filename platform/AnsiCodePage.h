#pragma once
// The "ANSI" code page of the system's own text files: windows-1250 (Central European).
// Qt has no codec for it, so the conversion is table-driven here.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// Every byte decodes; bytes undefined in windows-1250 map to the C1 control of the same value.
QString fromAnsi(QByteArrayView bytes);
QChar ansiByteToChar(unsigned char byte);

// Characters outside windows-1250 become their plain equivalent where there is one, else '?'.
QByteArray toAnsi(QStringView text);
// -1 when the character has no byte in windows-1250.
int charToAnsiByte(QChar c);
// A character windows-1250 cannot hold, as its plain stand-in ('?' when there is none).
char plainFallback(QChar c);

} // namespace platform
