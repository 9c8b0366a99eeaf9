#pragma once
// Reading a VFK exchange file as a stream: bytes from a plain file or from the first entry of
// a ZIP archive, physical and logical lines (continuations joined), the fields of a line and
// their conversion from the file's code page to UTF-8. Nothing here holds the whole file.

#include "document/VysledekSouboru.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>
#include <memory>
#include <stdexcept>

enum class TypKodovaniVFK
{
    tkUndef,
    tkUTF8,
    tkLatin2,
    tkWin1250
};

// A line that cannot be read as VFK: the number of its first physical line and why.
class EVadnyRadekVFK : public std::runtime_error
{
public:
    EVadnyRadekVFK(qint64 CisloRadku, const QString& Duvod);
    qint64 CisloRadku() const { return m_cisloRadku; }
    QString Duvod() const { return m_duvod; }

private:
    qint64 m_cisloRadku;
    QString m_duvod;
};

// Where the bytes come from.
class TZdrojVFK
{
public:
    virtual ~TZdrojVFK() = default;
    // Up to `kolik` bytes; 0 at the end; -1 on a read error.
    virtual qint64 Cti(char* kam, qint64 kolik) = 0;
    // Size of the whole stream in bytes (for the percentage), -1 when unknown.
    virtual qint64 Velikost() const = 0;
};

// The file itself, or for a name ending ".zip" (any letter case) the archive's first entry,
// read straight out of the archive, into Zdroj. Only a regular file is opened, without
// waiting; the result names the file and what is wrong, and Zdroj is then null.
TVysledekSouboru OtevriZdrojVFK(const QString& JmenoVFK, std::unique_ptr<TZdrojVFK>& Zdroj);

// Bytes held in memory (tests, fuzzing, generated files).
class TZdrojVFKPamet : public TZdrojVFK
{
public:
    explicit TZdrojVFKPamet(QByteArray data) : m_data(std::move(data)) {}
    qint64 Cti(char* kam, qint64 kolik) override;
    qint64 Velikost() const override { return m_data.size(); }

private:
    QByteArray m_data;
    qint64 m_pozice = 0;
};

class TCteniVFK
{
public:
    // A longer logical line is taken for damage rather than read into memory.
    static constexpr qint64 MaxDelkaRadku = 64 * 1024 * 1024;

    // The buffer grows only for a longer line; a scan of the header needs a small one.
    explicit TCteniVFK(TZdrojVFK& zdroj, qsizetype VelikostBufferu = 1 << 20);

    // The continuation marker "¤" is two bytes in a UTF-8 file, else one.
    void NastavKodovani(TypKodovaniVFK kodovani) { m_utf8 = kodovani == TypKodovaniVFK::tkUTF8; }

    // The next physical line without its line end; false at the end of the stream.
    // The view stays valid until the next read.
    bool CtiFyzickyRadek(QByteArrayView& radek);
    // The next logical line: a line ending in the marker is cut there and continues, after
    // CR LF, with the next physical line. An empty line never continues.
    bool CtiRadek(QByteArrayView& radek);

    // Number (from 1) of the first physical line of the last logical line read.
    qint64 CisloRadku() const { return m_cisloRadku; }
    // Bytes consumed so far.
    qint64 Pozice() const { return m_pozice; }
    qint64 Velikost() const { return m_zdroj.Velikost(); }

private:
    bool Doplnit();
    bool KonciZnackou(QByteArrayView radek) const;

    TZdrojVFK& m_zdroj;
    QByteArray m_buffer;
    qsizetype m_zacatek = 0; // first unread byte in m_buffer
    qsizetype m_konec = 0;   // end of valid bytes in m_buffer
    bool m_konecDat = false;
    QByteArray m_spojeny;
    qint64 m_cisloFyzickeho = 0;
    qint64 m_cisloRadku = 0;
    qint64 m_pozice = 0;
    bool m_utf8 = false;
};

// Splits a line at ";" outside quotes. A quote opens a section copied without its quotes up
// to the next quote; a pair of quotes at the start of a field is dropped, so "" is an empty
// field and a doubled quote inside a quoted value disappears. Views point into `radek` or
// into `pracovni`, which must outlive them. False when a quoted section is never closed.
bool RozdelRadekVFK(QByteArrayView radek, QList<QByteArrayView>& pole, QByteArray& pracovni);

// A field whose bytes are all blanks or control characters counts as empty.
bool JePrazdnePoleVFK(QByteArrayView pole);

// The first physical line shows a VFK file.
bool ObsahujeDataVFK(QByteArrayView PrvniRadek);

// The header rules, read from the start of the stream while the previous line began "&H":
// the file says it holds no personal data ("&HOSOBDATA;0") and no earlier "&HSKUPINA"
// line grants a map-only file ("PKMP" among the groups, or just "GMPL").
bool ChybiOsobniUdaje(TCteniVFK& cteni);
// The code page of the last "&HCODEPAGE" header line; tkUndef without one.
TypKodovaniVFK ZjistiKodovaniVFK(TCteniVFK& cteni);

// Conversion of the file's bytes to UTF-8 (what SQLite stores) and to program text.
// windows-1250 and files without a code page read as the program's 8-bit code page.
class TPrevodVFK
{
public:
    explicit TPrevodVFK(TypKodovaniVFK kodovani);
    TypKodovaniVFK Kodovani() const { return m_kodovani; }

    // UTF-8 bytes of the field: the field itself when it needs no change, else in `buffer`.
    // False for bytes that are not valid UTF-8 in a UTF-8 file.
    bool NaUtf8(QByteArrayView pole, QByteArrayView& vysledek, QByteArray& buffer) const;
    // Program text; invalid UTF-8 becomes replacement characters.
    QString NaText(QByteArrayView pole) const;

private:
    TypKodovaniVFK m_kodovani;
    // UTF-8 bytes of the 128 upper byte values of an 8-bit code page, up to 3 each.
    struct TZnak
    {
        char bajty[3];
        unsigned char delka;
    };
    TZnak m_horni[128] = {};
};

bool JePlatneUtf8(QByteArrayView bajty);
bool JeAscii(QByteArrayView bajty);

// A VFK date "dd.mm.yyyy hh:mm:ss" as the program writes dates: "d.m.yyyy", with " H:mm:ss"
// behind it when the time is not midnight; its length, or -1 (and nothing written) for
// anything else.
inline constexpr qsizetype MaxDelkaDatumu = 19;
qsizetype PrevedDatumVFK(QByteArrayView datum, std::array<char, MaxDelkaDatumu>& vysledek);
