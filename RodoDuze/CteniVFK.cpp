/*
 * Turns the bytes of a VFK exchange file into lines, fields and UTF-8 values, stage by stage.
 * OtevriZdrojVFK picks a byte source, TCteniVFK cuts its bytes into physical and logical lines,
 * RozdelRadekVFK splits a line into fields, and TPrevodVFK and PrevedDatumVFK rewrite single
 * values. Lines and fields travel as views into reused buffers, so they must be used or copied
 * before the next read. The header scans consume lines from their reader and expect it at the
 * start of the stream. A UTF-8 code page must reach NastavKodovani before CtiRadek, or the
 * two-byte continuation marker is not recognised.
 */
#include "RodoDuze/CteniVFK.h"

#include "RodoDuze/StringParser.h"
#include "document/KodovaStranka.h"
#include "platform/AnsiCodePage.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <cstring>
#include <unistd.h>

// The reason alone becomes the what() text; the line number travels separately, so the catcher can
// word the whole message.
EVadnyRadekVFK::EVadnyRadekVFK(qint64 CisloRadku, const QString& Duvod)
    : std::runtime_error(Duvod.toStdString()), m_cisloRadku(CisloRadku), m_duvod(Duvod)
{}

// ---------------------------------------------------------------------------------------------
// Sources

namespace {

class TZdrojSoubor : public TZdrojVFK
{
public:
    // An error text, empty when open.
    QString Otevri(const QString& jmeno)
    {
        return platform::openRegularFile(m_soubor, jmeno, platform::NoSizeLimit);
    }
    qint64 Cti(char* kam, qint64 kolik) override { return m_soubor.read(kam, kolik); }
    qint64 Velikost() const override { return m_soubor.size(); }

private:
    QFile m_soubor;
};

struct TZavriArchiv
{
    // Discarding closes the archive without writing anything back to it.
    void operator()(zip_t* archiv) const { zip_discard(archiv); }
};
struct TZavriPolozku
{
    void operator()(zip_file_t* polozka) const { zip_fclose(polozka); }
};

class TZdrojZip : public TZdrojVFK
{
public:
    bool Otevri(const QString& jmeno, QString& chyba)
    {
        const int fd = platform::openRegularFileDescriptor(jmeno, platform::NoSizeLimit, chyba);
        if (fd < 0) return false;
        int kod = 0;
        // The archive takes the descriptor over when it opens.
        m_archiv.reset(zip_fdopen(fd, ZIP_RDONLY, &kod));
        // On failure the descriptor still belongs to this method and must be closed here; after
        // success, closing the archive closes it too.
        if (!m_archiv) {
            ::close(fd);
            zip_error_t z;
            zip_error_init_with_code(&z, kod);
            chyba = QString::fromUtf8(zip_error_strerror(&z));
            zip_error_fini(&z);
            return false;
        }
        if (zip_get_num_entries(m_archiv.get(), 0) < 1) {
            chyba = QStringLiteral("archiv je prázdný");
            return false;
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The size is optional information in an archive. When it is not stated, m_velikost stays
        // -1 and progress has no total to work with.
        if (zip_stat_index(m_archiv.get(), 0, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
            m_velikost = static_cast<qint64>(stat.size);
        m_polozka.reset(zip_fopen_index(m_archiv.get(), 0, 0));
        if (!m_polozka) {
            // The text belongs to the archive, so it is copied into a QString before the failed
            // source is destroyed together with the archive.
            chyba = QString::fromUtf8(zip_strerror(m_archiv.get()));
            return false;
        }
        return true;
    }
    qint64 Cti(char* kam, qint64 kolik) override
    {
        // zip_fread gives 0 at the end and -1 on an error, which is just what the Cti contract
        // asks for.
        return zip_fread(m_polozka.get(), kam, static_cast<zip_uint64_t>(kolik));
    }
    qint64 Velikost() const override { return m_velikost; }

private:
    // The entry is closed before the archive.
    std::unique_ptr<zip_t, TZavriArchiv> m_archiv;
    std::unique_ptr<zip_file_t, TZavriPolozku> m_polozka;
    qint64 m_velikost = -1;
};

} // namespace

// The name's suffix decides, not the content. Zdroj is cleared first and filled only after a
// successful open, so whether it is null tells success from failure below.
TVysledekSouboru OtevriZdrojVFK(const QString& JmenoVFK, std::unique_ptr<TZdrojVFK>& Zdroj)
{
    Zdroj.reset();
    QString chyba;
    if (QFileInfo(JmenoVFK).suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0) {
        auto zip = std::make_unique<TZdrojZip>();
        if (zip->Otevri(JmenoVFK, chyba)) Zdroj = std::move(zip);
    } else {
        auto soubor = std::make_unique<TZdrojSoubor>();
        chyba = soubor->Otevri(JmenoVFK);
        if (chyba.isEmpty()) Zdroj = std::move(soubor);
    }
    if (Zdroj) return {};
    return {QDir::toNativeSeparators(JmenoVFK) + QStringLiteral(": ") + chyba};
}

// At the end the remainder is 0, so 0 is returned as the contract demands. With 10 bytes and
// requests for 4, the calls give 4, 4, 2 and then 0.
qint64 TZdrojVFKPamet::Cti(char* kam, qint64 kolik)
{
    const qint64 n = std::min(kolik, m_data.size() - m_pozice);
    if (n > 0) std::memcpy(kam, m_data.constData() + m_pozice, static_cast<size_t>(n));
    m_pozice += n;
    return n;
}

// ---------------------------------------------------------------------------------------------
// Lines

TCteniVFK::TCteniVFK(TZdrojVFK& zdroj, qsizetype VelikostBufferu) : m_zdroj(zdroj)
{
    // The minimum matters: an empty buffer would stay empty when doubled, and a request for 0
    // bytes would look like the end of the data.
    m_buffer.resize(std::max<qsizetype>(VelikostBufferu, 16));
}

// Adds more bytes behind the unread ones; false means the source has ended. It may move or
// reallocate the buffer, so earlier views and absolute offsets are invalid afterwards. Errors name
// m_cisloFyzickeho + 1, because the line being read has not been counted yet.
bool TCteniVFK::Doplnit()
{
    if (m_konecDat) return false;
    // Keep the unread rest at the front; grow only for a line longer than the buffer.
    const qsizetype zbytek = m_konec - m_zacatek;
    if (m_zacatek > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_zacatek, static_cast<size_t>(zbytek));
        m_zacatek = 0;
        m_konec = zbytek;
    }
    // Still full after the move means one unfinished line occupies the whole buffer. Doubling
    // keeps the total copying proportional to the line's length.
    if (m_konec == m_buffer.size()) {
        if (m_buffer.size() >= MaxDelkaRadku)
            throw EVadnyRadekVFK(m_cisloFyzickeho + 1,
                                 QStringLiteral("řádek je delší než %1 MB").arg(MaxDelkaRadku >> 20));
        m_buffer.resize(m_buffer.size() * 2);
    }
    const qint64 n = m_zdroj.Cti(m_buffer.data() + m_konec, m_buffer.size() - m_konec);
    if (n < 0) throw EVadnyRadekVFK(m_cisloFyzickeho + 1, QStringLiteral("soubor nelze dočíst"));
    if (n == 0) {
        // Remembered so that the source is not asked again once it has reported its end.
        m_konecDat = true;
        return false;
    }
    m_konec += n;
    return true;
}

// Searches for LF from hledatOd, which skips the bytes already searched in earlier rounds, so a
// long line is not rescanned after each refill. m_pozice counts the line end too, while the
// returned view leaves out LF and one CR before it.
bool TCteniVFK::CtiFyzickyRadek(QByteArrayView& radek)
{
    qsizetype hledatOd = m_zacatek;
    for (;;) {
        const char* zacatek = m_buffer.constData() + hledatOd;
        const auto* lf =
            static_cast<const char*>(std::memchr(zacatek, '\n', static_cast<size_t>(m_konec - hledatOd)));
        if (lf) {
            const qsizetype konec = lf - m_buffer.constData();
            qsizetype delka = konec - m_zacatek;
            if (delka > 0 && m_buffer.at(m_zacatek + delka - 1) == '\r') --delka;
            radek = QByteArrayView(m_buffer.constData() + m_zacatek, delka);
            m_pozice += konec + 1 - m_zacatek;
            m_zacatek = konec + 1;
            ++m_cisloFyzickeho;
            return true;
        }
        // Kept as a distance from m_zacatek, since Doplnit may shift the unread bytes to the front
        // and change m_zacatek.
        const qsizetype prohledano = m_konec - m_zacatek;
        if (!Doplnit()) {
            // Nothing left means the data ended right after a line end, so no extra empty line is
            // reported.
            if (m_zacatek == m_konec) return false;
            // The last line has no line end.
            qsizetype delka = m_konec - m_zacatek;
            if (m_buffer.at(m_zacatek + delka - 1) == '\r') --delka;
            radek = QByteArrayView(m_buffer.constData() + m_zacatek, delka);
            m_pozice += m_konec - m_zacatek;
            m_zacatek = m_konec;
            ++m_cisloFyzickeho;
            return true;
        }
        hledatOd = m_zacatek + prohledano;
    }
}

// In UTF-8 the byte 0xA4 alone proves nothing: "ä" is C3 A4 and may well end a line, so C2 must
// come before it. The length is tested first because an empty or one-byte line has no second last
// byte.
bool TCteniVFK::KonciZnackou(QByteArrayView radek) const
{
    if (m_utf8)
        return radek.size() >= 2 && static_cast<unsigned char>(radek[radek.size() - 2]) == 0xC2 &&
               static_cast<unsigned char>(radek[radek.size() - 1]) == 0xA4;
    return !radek.isEmpty() && static_cast<unsigned char>(radek.back()) == 0xA4;
}

bool TCteniVFK::CtiRadek(QByteArrayView& radek)
{
    if (!CtiFyzickyRadek(radek)) return false;
    m_cisloRadku = m_cisloFyzickeho;
    if (!KonciZnackou(radek)) return true;
    const qsizetype znacka = m_utf8 ? 2 : 1;
    // A copy is needed because reading the next physical line may overwrite the buffer behind the
    // view. "abc¤" followed by "def" gives "abc", CR LF, "def". If the stream ends after a marker,
    // the text gathered so far is returned without it.
    m_spojeny = radek.chopped(znacka).toByteArray();
    QByteArrayView dalsi;
    while (CtiFyzickyRadek(dalsi)) {
        // The 2 stands for the CR LF about to be added. The check comes before appending, so the
        // joined line cannot pass the limit.
        if (m_spojeny.size() + dalsi.size() + 2 > MaxDelkaRadku)
            throw EVadnyRadekVFK(m_cisloRadku,
                                 QStringLiteral("řádek je delší než %1 MB").arg(MaxDelkaRadku >> 20));
        m_spojeny.append("\r\n", 2);
        if (!KonciZnackou(dalsi)) {
            m_spojeny.append(dalsi);
            break;
        }
        m_spojeny.append(dalsi.chopped(znacka));
    }
    radek = m_spojeny;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Fields

bool RozdelRadekVFK(QByteArrayView radek, QList<QByteArrayView>& pole, QByteArray& pracovni)
{
    // Each round of the loop below starts at the beginning of a field and appends exactly one. An
    // empty line therefore gives one empty field, and "a;" gives two, the second empty.
    pole.clear();
    // Copies never outgrow the line, so views into `pracovni` stay put.
    if (pracovni.size() < radek.size()) pracovni.resize(radek.size());
    char* cil = pracovni.data();
    const char* p = radek.data();
    const char* const konec = p + radek.size();
    for (;;) {
        while (konec - p >= 2 && p[0] == '"' && p[1] == '"')
            p += 2;
        // The common case: one quoted value, or none, right up to the separator.
        if (p < konec && *p == '"') {
            const auto* uvozovka =
                static_cast<const char*>(std::memchr(p + 1, '"', static_cast<size_t>(konec - p - 1)));
            if (!uvozovka) return false;
            // The closing quote must be followed by the separator or the line's end for the field
            // to be a plain view. In "a""b" another quote follows, so the field drops to the
            // copying part and comes out as ab.
            if (uvozovka + 1 == konec || uvozovka[1] == ';') {
                pole.append(QByteArrayView(p + 1, uvozovka - p - 1));
                p = uvozovka + 1;
                if (p == konec) return true;
                ++p;
                continue;
            }
        } else {
            if (p == konec) {
                pole.append(QByteArrayView());
                return true;
            }
            const auto* strednik =
                static_cast<const char*>(std::memchr(p, ';', static_cast<size_t>(konec - p)));
            const char* q = strednik ? strednik : konec;
            // A quote before the separator found here may enclose that very separator, as in
            // a"b;c"d, so such a field is left to the copying loop, which yields ab;cd.
            if (!std::memchr(p, '"', static_cast<size_t>(q - p))) {
                pole.append(QByteArrayView(p, q - p));
                if (q == konec) return true;
                p = q + 1;
                continue;
            }
        }
        // Quotes in the middle: copy the field without them.
        char* const zacatekPole = cil;
        // Stops only at a separator outside quotes, as a quoted section is copied in one step,
        // semicolons included.
        while (p < konec && *p != ';') {
            if (*p == '"') {
                const auto* uvozovka =
                    static_cast<const char*>(std::memchr(p + 1, '"', static_cast<size_t>(konec - p - 1)));
                if (!uvozovka) return false;
                const qsizetype n = uvozovka - p - 1;
                std::memcpy(cil, p + 1, static_cast<size_t>(n));
                cil += n;
                p = uvozovka + 1;
            } else {
                *cil++ = *p++;
            }
        }
        pole.append(QByteArrayView(zacatekPole, cil - zacatekPole));
        if (p == konec) return true;
        ++p;
    }
}

bool JePrazdnePoleVFK(QByteArrayView pole)
{
    for (const char c : pole) {
        // Compared as unsigned, so bytes from 0x80 up count as content and not as negative values
        // below a blank.
        if (static_cast<unsigned char>(c) > ' ') return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Header

bool ObsahujeDataVFK(QByteArrayView PrvniRadek)
{
    return PrvniRadek.indexOf(QByteArrayView("&HVERZE")) >= 0 ||
           PrvniRadek.indexOf(QByteArrayView("&HVYTVO")) >= 0;
}

namespace {

// Reads the header lines from where the reader stands: the first line always, then more
// while the line before began "&H". The callback gets each line trimmed.
template <typename F> void ProjdiHlavicku(TCteniVFK& cteni, F&& radek)
{
    QByteArrayView r;
    while (cteni.CtiFyzickyRadek(r)) {
        const QByteArrayView t = r.trimmed();
        // Taken from the current line but tested after the callback, so the first line without
        // "&H" is still passed on before the walk ends.
        const bool dale = t.startsWith("&H");
        if (!radek(t)) return;
        if (!dale) return;
    }
}

} // namespace

bool ChybiOsobniUdaje(TCteniVFK& cteni)
{
    bool povoleno = false;
    bool chybi = false;
    ProjdiHlavicku(cteni, [&](QByteArrayView t) {
        // "PKMP" counts when it directly follows the name, whatever comes after it; "GMPL" must be
        // the line's sole value.
        if (t.indexOf(QByteArrayView("&HSKUPINA;\"PKMP\"")) >= 0 || t == QByteArrayView("&HSKUPINA;\"GMPL\""))
            povoleno = true;
        if (t == QByteArrayView("&HOSOBDATA;0")) {
            // The verdict falls at this line and ends the walk, so a group line further down no
            // longer has any effect.
            chybi = !povoleno;
            return false;
        }
        return true;
    });
    return chybi;
}

TypKodovaniVFK ZjistiKodovaniVFK(TCteniVFK& cteni)
{
    TypKodovaniVFK kodovani = TypKodovaniVFK::tkUndef;
    TStringParser parser;
    parser.Delimiters = QStringLiteral(";");
    parser.IgnoreMultipleDelim = true;
    ProjdiHlavicku(cteni, [&](QByteArrayView t) {
        // The code page is not known yet, so the line is read as 8-bit text; the names compared
        // here are plain ASCII and do not depend on that.
        if (parser.GetFirst(platform::fromAnsi(t)) == QLatin1String("&HCODEPAGE")) {
            const QString hodnota = parser.GetNext();
            if (hodnota == QLatin1String("UTF-8"))
                kodovani = TypKodovaniVFK::tkUTF8;
            else if (hodnota == QLatin1String("WE8ISO8859P2"))
                kodovani = TypKodovaniVFK::tkLatin2;
            else if (hodnota == QLatin1String("EE8MSWIN1250"))
                kodovani = TypKodovaniVFK::tkWin1250;
        }
        // Going on through the whole header lets a later code page line win; a value not listed
        // above leaves the earlier result in place.
        return true;
    });
    return kodovani;
}

// ---------------------------------------------------------------------------------------------
// Code pages

TPrevodVFK::TPrevodVFK(TypKodovaniVFK kodovani) : m_kodovani(kodovani)
{
    // Precomputing the upper half makes converting a byte a table lookup. An ISO 8859-2 byte is
    // first turned into the program's code page, the one ansiByteToChar reads. A single QChar
    // below the surrogates needs at most 3 bytes, as "€" does with E2 82 AC.
    for (int b = 0x80; b <= 0xFF; ++b) {
        char bajt = static_cast<char>(b);
        if (kodovani == TypKodovaniVFK::tkLatin2) bajt = PrevodZISO(QByteArrayView(&bajt, 1)).at(0);
        const QByteArray utf8 = QString(platform::ansiByteToChar(static_cast<unsigned char>(bajt))).toUtf8();
        TZnak& z = m_horni[b - 0x80];
        z.delka = static_cast<unsigned char>(std::min<qsizetype>(utf8.size(), 3));
        std::memcpy(z.bajty, utf8.constData(), z.delka);
    }
}

bool JePlatneUtf8(QByteArrayView bajty)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bajty.data());
    const auto* const konec = p + bajty.size();
    while (p < konec) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int dalsich = 0;
        char32_t kod = 0;
        // Lead bytes C0 and C1 are left out because they could only encode values below 0x80,
        // which have a one-byte form.
        if (c >= 0xC2 && c <= 0xDF) {
            dalsich = 1;
            kod = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            dalsich = 2;
            kod = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            dalsich = 3;
            kod = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and all its followers must fit: E2 82 at the very end has 2 bytes left
        // where 3 are needed, so it fails before anything past the end is read.
        if (konec - p <= dalsich) return false;
        for (int i = 1; i <= dalsich; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            // Each follower adds six bits: E2 82 AC goes from 0x02 over 0x82 to 0x20AC.
            kod = (kod << 6) | (p[i] & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF.
        if ((dalsich == 2 && kod < 0x800) || (dalsich == 3 && (kod < 0x10000 || kod > 0x10FFFF)) ||
            (kod >= 0xD800 && kod <= 0xDFFF))
            return false;
        p += dalsich + 1;
    }
    return true;
}

bool JeAscii(QByteArrayView bajty)
{
    const char* p = bajty.data();
    const char* const konec = p + bajty.size();
    // Eight bytes at a time: any with the top bit set is not ASCII.
    for (; konec - p >= 8; p += 8) {
        quint64 slovo;
        // Copying avoids a misaligned read, and as the mask is the same for each byte, byte order
        // does not matter.
        std::memcpy(&slovo, p, 8);
        if (slovo & 0x8080808080808080ULL) return false;
    }
    for (; p < konec; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80) return false;
    }
    return true;
}

bool TPrevodVFK::NaUtf8(QByteArrayView pole, QByteArrayView& vysledek, QByteArray& buffer) const
{
    qsizetype i = 0;
    while (i < pole.size() && static_cast<unsigned char>(pole[i]) < 0x80)
        ++i;
    // Pure ASCII is the same in all supported code pages, so the field is returned without
    // touching the buffer.
    if (i == pole.size()) {
        vysledek = pole;
        return true;
    }
    if (m_kodovani == TypKodovaniVFK::tkUTF8) {
        vysledek = pole;
        return JePlatneUtf8(pole.sliced(i));
    }
    // Three bytes per input byte is the worst case of the table, so the loop can write without
    // checking for space.
    buffer.resize(pole.size() * 3);
    char* cil = buffer.data();
    std::memcpy(cil, pole.data(), static_cast<size_t>(i));
    cil += i;
    for (; i < pole.size(); ++i) {
        const auto c = static_cast<unsigned char>(pole[i]);
        if (c < 0x80) {
            *cil++ = static_cast<char>(c);
        } else {
            const TZnak& z = m_horni[c - 0x80];
            std::memcpy(cil, z.bajty, z.delka);
            cil += z.delka;
        }
    }
    vysledek = QByteArrayView(buffer.constData(), cil - buffer.constData());
    return true;
}

QString TPrevodVFK::NaText(QByteArrayView pole) const
{
    switch (m_kodovani) {
    case TypKodovaniVFK::tkUTF8:
        return QString::fromUtf8(pole);
    case TypKodovaniVFK::tkLatin2:
        return platform::fromAnsi(PrevodZISO(pole));
    default:
        return platform::fromAnsi(pole);
    }
}

// ---------------------------------------------------------------------------------------------
// Dates

qsizetype PrevedDatumVFK(QByteArrayView datum, std::array<char, MaxDelkaDatumu>& vysledek)
{
    const auto cislice = [&](qsizetype i) { return datum[i] >= '0' && datum[i] <= '9'; };
    const auto jsouCislice = [&](std::initializer_list<qsizetype> pozice) {
        for (const qsizetype i : pozice) {
            if (!cislice(i)) return false;
        }
        return true;
    };
    // The length is settled before any byte is indexed. A date without a time, 10 bytes long, is
    // accepted too.
    if (datum.size() != 10 && datum.size() != 19) return -1;
    if (!jsouCislice({0, 1, 3, 4, 6, 7, 8, 9}) || datum[2] != '.' || datum[5] != '.') return -1;
    const bool sCasem = datum.size() == 19;
    if (sCasem &&
        (datum[10] != ' ' || datum[13] != ':' || datum[16] != ':' || !jsouCislice({11, 12, 14, 15, 17, 18})))
        return -1;
    qsizetype n = 0;
    const auto pridej = [&](char c) { vysledek[static_cast<size_t>(n++)] = c; };
    // Just a leading zero is dropped: "01.02.2003 00:00:00" gives "1.2.2003", and "31.12.2010
    // 08:05:09" gives "31.12.2010 8:05:09". Minutes and seconds keep both digits.
    if (datum[0] != '0') pridej(datum[0]);
    pridej(datum[1]);
    pridej('.');
    if (datum[3] != '0') pridej(datum[3]);
    pridej(datum[4]);
    pridej('.');
    for (qsizetype i = 6; i < 10; ++i)
        pridej(datum[i]);
    if (sCasem && datum.sliced(11) != QByteArrayView("00:00:00")) {
        pridej(' ');
        if (datum[11] != '0') pridej(datum[11]);
        for (qsizetype i = 12; i < 19; ++i)
            pridej(datum[i]);
    }
    return n;
}
