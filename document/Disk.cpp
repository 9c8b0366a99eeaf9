/*
 * Reads and writes a text of "key=value" lines held whole in memory. Writing appends lines to
 * m_data, and Zavri stores them in the file at the end; reading moves m_pozice forward through the
 * same kind of buffer, so keys must be asked for in the order they were written. Najdi marks the
 * bounds of the current line, from which the reading methods take the key or value. Errors, the
 * first missing key and the first wrong count are remembered, so a caller can read a whole block
 * and check afterwards.
 */
#include "document/Disk.h"

#include "document/KodovaStranka.h"
#include "platform/AnsiCodePage.h"
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

#include <QFileDevice>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

const QString IdfMemo = QStringLiteral("Memo");

// The raw key of a line equals Idf once converted from Kamenický. Bytes below 0x80 stay as
// they are, so an ASCII key (every key but the first line's) compares without converting.
bool KlicJe(QByteArrayView klic, const QString& Idf)
{
    // Sizes can be compared before converting because each character of a key takes one byte.
    if (klic.size() != Idf.size()) return false;
    for (qsizetype i = 0; i < klic.size(); ++i) {
        const auto b = static_cast<unsigned char>(klic[i]);
        const char16_t c = Idf[i].unicode();
        if (b < 0x80 || c < 0x80) {
            if (b != c) return false;
            continue;
        }
        // The table covers 0x80 to 0xAB, so byte 0xAB uses index 43; higher bytes are taken as
        // they are.
        const unsigned char ansi = b <= 0xAB ? KamenickaTabulka[b - 0x80] : b;
        if (platform::ansiByteToChar(ansi) != Idf[i]) return false;
    }
    return true;
}

bool JeMezera(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView Orizni(QByteArrayView t)
{
    while (!t.isEmpty() && JeMezera(t.front()))
        t = t.sliced(1);
    while (!t.isEmpty() && JeMezera(t.back()))
        t.chop(1);
    // std::from_chars accepts no leading plus, so one is dropped: "+5" becomes "5". In "+-5" it
    // stays, otherwise the text would pass as -5; a lone "+" also stays and fails as a number.
    if (t.size() > 1 && t.front() == '+' && t[1] != '-' && t[1] != '+') t = t.sliced(1);
    return t;
}

// A value may hold no line break: control characters become blanks, so no value can ever
// start a line of its own.
QString BezRidicichZnaku(const QString& text)
{
    const auto jeRidici = [](QChar c) { return c.category() == QChar::Other_Control; };
    if (std::none_of(text.cbegin(), text.cend(), jeRidici)) return text;
    QString out = text;
    for (QChar& c : out)
        if (jeRidici(c)) c = QLatin1Char(' ');
    return out;
}

// Printable ASCII: written byte for byte.
bool JeProstyText(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

void PridejProstyText(QByteArray& cil, QStringView text)
{
    const qsizetype zac = cil.size();
    cil.resize(zac + text.size());
    char* p = cil.data() + zac;
    for (const QChar c : text)
        *p++ = static_cast<char>(c.unicode());
}

} // namespace

std::optional<std::int32_t> TextNaInt(QByteArrayView Text)
{
    const QByteArrayView t = Orizni(Text);
    std::int32_t hodnota = 0;
    const char* konec = t.data() + t.size();
    const auto [kde, chyba] = std::from_chars(t.data(), konec, hodnota);
    // The whole text must be used up: "12a" stops at the "a" and gives nothing, as does
    // 2147483648, which overflows 32 bits.
    if (t.isEmpty() || chyba != std::errc() || kde != konec) return std::nullopt;
    return hodnota;
}

std::optional<std::int32_t> TextNaInt(QStringView Text)
{
    // Digits are ASCII; anything else makes it no number.
    QByteArray bajty(Text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < Text.size(); ++i) {
        // The test must precede the narrowing to char, which would turn U+0131 into 0x31, the
        // digit 1.
        if (Text[i].unicode() >= 0x80) return std::nullopt;
        bajty[i] = static_cast<char>(Text[i].unicode());
    }
    return TextNaInt(QByteArrayView(bajty));
}

std::optional<double> TextNaReal(QByteArrayView Text)
{
    const QByteArrayView t = Orizni(Text);
    double hodnota = 0;
    const char* konec = t.data() + t.size();
    const auto [kde, chyba] = std::from_chars(t.data(), konec, hodnota, std::chars_format::general);
    // std::from_chars also reads "inf" and "nan", hence the finite test. The decimal sign is a
    // point in every locale, so "1,5" stops at the comma and is refused.
    if (t.isEmpty() || chyba != std::errc() || kde != konec || !std::isfinite(hodnota)) return std::nullopt;
    return hodnota;
}

TDisk::TDisk(const QString& Jmeno, bool Cteni) : m_cteni(Cteni)
{
    // Writing does not touch the file yet; a path that cannot be written shows up only in Zavri.
    if (!Cteni) {
        m_jmeno = Jmeno;
        return;
    }
    // Only a regular file: a FIFO or a device would block the reader or never end.
    const QString chyba = platform::readRegularFile(Jmeno, MaxVelikost, m_data);
    if (!chyba.isEmpty()) NastavChybu(QFileDevice::OpenError, chyba);
}

TDisk::TDisk(QByteArray Obsah) : m_data(std::move(Obsah)), m_cteni(true) {}

// With no file name the lines just stay in memory, and Zavri writes nothing.
TDisk::TDisk() : m_cteni(false) {}

TDisk::~TDisk()
{
    // The result is lost here, so a caller that must know whether the file was stored calls Zavri
    // itself.
    if (!m_cteni && !m_zavreno) Zavri();
}

bool TDisk::Zavri()
{
    if (m_cteni || m_zavreno || m_jmeno.isEmpty()) {
        m_zavreno = true;
        return m_chyba.isEmpty();
    }
    // Set before the attempt, so a failed write is not repeated by the destructor; a further call
    // just returns false because m_chyba is kept.
    m_zavreno = true;
    platform::AtomicFile soubor(m_jmeno);
    // The conditions run in order, so commit is reached only when all bytes were accepted.
    if (!soubor.open() || soubor.write(m_data) != m_data.size() || !soubor.commit()) {
        NastavChybu(QFileDevice::WriteError, soubor.errorString());
        return false;
    }
    return true;
}

void TDisk::NastavChybu(std::uint16_t kod, const QString& text)
{
    // Code 0 means no error in Status, so an error that comes without a code gets a general one.
    m_status = kod ? kod : static_cast<std::uint16_t>(QFileDevice::UnspecifiedError);
    m_chyba = text;
}

std::uint16_t TDisk::Status()
{
    const std::uint16_t s = m_status;
    // Reading the status clears it, so a second call returns 0 until a new error; the message in
    // m_chyba remains.
    m_status = 0;
    return s;
}

void TDisk::Pis(const QString& Idf, const QString& Polozka)
{
    if (m_cteni) return;
    // Most keys and values are plain ASCII, which every code page here keeps as it is.
    if (JeProstyText(Idf))
        PridejProstyText(m_data, Idf);
    else
        m_data += platform::toAnsi(Idf);
    m_data += '=';
    // Control characters fail this test too, so a value with a line break takes the branch that
    // replaces them.
    if (JeProstyText(Polozka))
        PridejProstyText(m_data, Polozka);
    else
        m_data += TextNaKamenicky(BezRidicichZnaku(Polozka));
    m_data += "\r\n";
}

void TDisk::PisInt(const QString& Idf, std::int64_t Polozka)
{
    // The longest 64-bit number takes 20 characters with its sign, so the conversion cannot run
    // out of room.
    char cislice[24];
    const char* konec = std::to_chars(std::begin(cislice), std::end(cislice), Polozka).ptr;
    Pis(Idf, QString::fromLatin1(cislice, konec - cislice));
}

void TDisk::PisMemo(const QString& Idf, const QStringList& Polozky)
{
    // The count goes first because CtiMemo needs it to know how many lines to take; an empty list
    // is stored as the count 0 alone.
    PisInt(Idf, Polozky.size());
    for (const QString& radka : Polozky)
        Pis(IdfMemo, radka);
}

// Searches from the current position on and skips lines with other keys for good. A miss leaves
// the position at the end, so later searches fail as well, and only the first missing key is
// recorded.
bool TDisk::Najdi(const QString& Idf)
{
    const char* data = m_data.constData();
    const qsizetype delka = m_data.size();
    while (m_pozice < delka) {
        const qsizetype zac = m_pozice;
        const auto* lf = static_cast<const char*>(std::memchr(data + zac, '\n', std::size_t(delka - zac)));
        qsizetype kon = lf ? lf - data : delka;
        m_pozice = lf ? kon + 1 : delka;
        // Dropping the carriage return lets files with either kind of line end read alike.
        if (kon > zac && data[kon - 1] == '\r') --kon;
        // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
        const auto* rovna = static_cast<const char*>(std::memchr(data + zac, '=', std::size_t(kon - zac)));
        m_radkaZac = zac;
        m_radkaKon = kon;
        m_radkaRovna = rovna ? rovna - data : -1;
        // A line without "=" has an empty key.
        const QByteArrayView klic =
            rovna ? QByteArrayView(data + zac, rovna - (data + zac)) : QByteArrayView();
        if (KlicJe(klic, Idf)) {
            // Once the boundary key itself is asked for and found, it no longer limits the
            // searches that follow.
            if (!m_hranice.isNull() && Idf == m_hranice) m_hranice = QString();
            return true;
        }
        // Meeting the boundary before the wanted key ends the search, so a key missing from one
        // block is not taken from a later one.
        if (!m_hranice.isNull() && KlicJe(klic, m_hranice)) {
            m_pozice = delka;
            break;
        }
    }
    m_hranice = QString();
    if (!m_neuplny) {
        m_neuplny = true;
        m_chybejiciIdf = Idf;
    }
    return false;
}

bool TDisk::DalsiJe(const QString& Idf) const
{
    const QByteArrayView zbytek = QByteArrayView(m_data).sliced(m_pozice);
    qsizetype kon = zbytek.indexOf('\n');
    if (kon < 0) kon = zbytek.size();
    const QByteArrayView radka = zbytek.first(kon);
    const qsizetype rovna = radka.indexOf('=');
    // Only looks ahead and moves nothing. A line without "=" never matches here, while Najdi
    // treats its key as empty.
    return rovna >= 0 && KlicJe(radka.first(rovna), Idf);
}

void TDisk::OznacChybnyPocet(const QString& Idf)
{
    if (m_chybnyPocet.isEmpty()) m_chybnyPocet = Idf;
}

QByteArrayView TDisk::Hodnota() const
{
    // Without "=" the whole line is the value.
    const qsizetype zac = m_radkaRovna >= 0 ? m_radkaRovna + 1 : m_radkaZac;
    // The view points into m_data and describes the line Najdi examined last, so it is meaningful
    // only after a successful search.
    return QByteArrayView(m_data.constData() + zac, m_radkaKon - zac);
}

QString TDisk::Cti(const QString& Idf)
{
    return Najdi(Idf) ? TextZKamenickeho(Hodnota()) : QString();
}

std::optional<QString> TDisk::CtiPokudJe(const QString& Idf)
{
    // A failed Najdi changes the position, the line bounds, the boundary and the missing-key mark.
    // All are saved so that an absent optional key leaves no trace and the next read starts from
    // the same place.
    const qsizetype pozice = m_pozice, zac = m_radkaZac, rovna = m_radkaRovna, kon = m_radkaKon;
    const bool neuplny = m_neuplny;
    const QString hranice = m_hranice;
    if (Najdi(Idf)) return TextZKamenickeho(Hodnota());
    m_hranice = hranice;
    m_pozice = pozice;
    m_radkaZac = zac;
    m_radkaRovna = rovna;
    m_radkaKon = kon;
    // If a key was already missing before, Najdi left that record alone, and it must survive here.
    if (!neuplny) {
        m_neuplny = false;
        m_chybejiciIdf.clear();
    }
    return std::nullopt;
}

std::int32_t TDisk::CtiInt(const QString& Idf)
{
    // A missing key and an unreadable number both give 0, but only the missing key marks the file
    // as incomplete.
    return Najdi(Idf) ? TextNaInt(Hodnota()).value_or(0) : 0;
}

double TDisk::CtiReal(const QString& Idf)
{
    return Najdi(Idf) ? TextNaReal(Hodnota()).value_or(0.0) : 0.0;
}

void TDisk::CtiMemo(const QString& Idf, QStringList& Polozky)
{
    Polozky.clear();
    // A count of 0 or less reads no lines. With a count of 3 and two "Memo" lines left, two items
    // are returned and the failed third search marks the file as incomplete.
    const std::int32_t n = CtiInt(Idf);
    // The count is not trusted: the lines end where the file does.
    for (std::int32_t i = 0; i < n && Najdi(IdfMemo); ++i)
        Polozky.append(TextZKamenickeho(Hodnota()));
}

QString TDisk::DejIdf() const
{
    // A line without "=" has no key, and the subtraction below would give a negative length.
    if (m_radkaRovna < 0) return {};
    return TextZKamenickeho(QByteArrayView(m_data.constData() + m_radkaZac, m_radkaRovna - m_radkaZac));
}

QString TDisk::DejPolozku() const
{
    return TextZKamenickeho(Hodnota());
}
