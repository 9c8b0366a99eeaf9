#pragma once
// Single-byte texts of older files. The program's own 8-bit code page is windows-1250; the job
// file keeps its values in Kamenický, the sibling program's fixed-record file holds Kamenický
// and CP852 texts, and VFK files come in ISO-8859-2, windows-1250 or UTF-8. Every conversion
// here is byte for byte (UTF-8 excepted), keeps the length and leaves bytes below 0x80 alone.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

// Entry i (0 to 43) is the windows-1250 byte of the character with Kamenický code 0x80 + i.
// 0xA7 holds "§", not the published "Ô", as the job files always had it.
extern const std::array<unsigned char, 44> KamenickaTabulka;

// windows-1250 -> Kamenický, one byte in place.
void PrevodZnakuNaKamenicky(char& znak);
// windows-1250 -> Kamenický (values written to a job file).
QByteArray PrevodNaKamenicky(QByteArrayView text);
// Kamenický -> windows-1250 (values read from a job file and the sibling program's records).
QByteArray PrevodZKamenickeho(QByteArrayView text);
// CP852 -> windows-1250: only the Czech and Slovak letters move.
QByteArray PrevodZ852(QByteArrayView text);
// ISO-8859-2 -> windows-1250.
QByteArray PrevodZISO(QByteArrayView text);
// A text whose characters stand for the bytes of UTF-8 text, as read in windows-1250,
// decoded as UTF-8.
QString PrevodZUTF8(QStringView text);
QString PrevodZUTF8(QByteArrayView bytes);

// A program text as Kamenický bytes for a job file. A character that neither windows-1250 nor
// the Kamenický table can hold becomes its plain stand-in ("–" -> "-", "„" -> "\"", no-break
// space -> space, anything else "?"), so it never reads back as another letter.
QByteArray TextNaKamenicky(QStringView text);
// Kamenický bytes of a job file as a program text.
QString TextZKamenickeho(QByteArrayView bytes);
