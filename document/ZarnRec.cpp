/*
 * Cuts an old parcel file into fixed blocks and decodes each into a TZarnRec, checking text
 * lengths and the areas that the record's kind needs. TCteniZaznamu walks one block with a
 * position that each read moves on, so the calls in LoadFromStream() must follow the field order.
 * A fault does not stop the walk: the first one is remembered and asked for when the block is
 * done. The records gather in a local list that replaces Zaznamy once the last block has passed.
 */
#include "document/ZarnRec.h"

#include "document/RadkyPomocne.h"
#include "platform/AnsiCodePage.h"

#include <QtEndian>

#include <cmath>
#include <limits>

namespace {

// One record's bytes read field by field; the first fault is kept as the text for the user.
class TCteniZaznamu
{
public:
    // The reads do not look for the end of the block, so the caller must hand over a whole record;
    // the fields read add up to exactly TZarnRec::Velikost.
    explicit TCteniZaznamu(QByteArrayView Zaznam) : m_data(Zaznam) {}

    QByteArray Text(qsizetype Pole, const char* Nazev)
    {
        // Without the cast a length byte above 127 could become negative where char is signed and
        // slip past the check below.
        const auto delka = static_cast<unsigned char>(m_data[m_pozice]);
        const QByteArrayView pole = m_data.sliced(m_pozice + 1, Pole);
        // Moved by the full field before the length is judged, so the next field starts in its
        // place even after a fault.
        m_pozice += 1 + Pole;
        if (delka > Pole) {
            Chyba(QStringLiteral("délka textu v poli „%1“ (%2) přesahuje jeho velikost %3")
                      .arg(QString::fromUtf8(Nazev))
                      .arg(int(delka))
                      .arg(Pole));
            return {};
        }
        return pole.first(delka).toByteArray();
    }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(m_data[m_pozice++]); }
    std::int32_t Int32()
    {
        const auto h = qFromLittleEndian<std::int32_t>(m_data.data() + m_pozice);
        m_pozice += 4;
        return h;
    }
    QChar Znak()
    {
        const auto h = qFromLittleEndian<std::uint16_t>(m_data.data() + m_pozice);
        m_pozice += 2;
        return QChar(h);
    }
    double Real48()
    {
        const double h = Real48NaDouble(m_data.sliced(m_pozice, 6));
        m_pozice += 6;
        return h;
    }
    // An area the record's kind imports must fit the rows' area fields.
    void KontrolaVymery(double Vymera, int Cislo)
    {
        if (!std::isfinite(Vymera))
            Chyba(QStringLiteral("výměra %1 není konečné číslo").arg(Cislo));
        else if (!VymeraZarn(Vymera))
            Chyba(QStringLiteral("výměra %1 (%2 m²) se nevejde do pole výměry")
                      .arg(Cislo)
                      .arg(QString::number(Vymera, 'g', 12)));
    }

    const QString& PopisChyby() const { return m_chyba; }

private:
    void Chyba(const QString& Popis)
    {
        if (m_chyba.isEmpty()) m_chyba = Popis;
    }

    QByteArrayView m_data;
    qsizetype m_pozice = 0;
    QString m_chyba;
};

} // namespace

double Real48NaDouble(QByteArrayView Bajty)
{
    const auto b = [&](int i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(Bajty[i])); };
    const int exponent = int(b(0));
    if (exponent == 0) return 0.0;
    // Bytes 84 00 00 00 00 20 (hexadecimal) give the fraction 2^37, the mantissa 1.25 and the
    // power 132 - 129 = 3, so 10; with A0 as the last byte the result is -10.
    const std::uint64_t zlomek = b(1) | b(2) << 8 | b(3) << 16 | b(4) << 24 | (b(5) & 0x7F) << 32;
    const double mantisa = 1.0 + std::ldexp(double(zlomek), -39);
    const double hodnota = std::ldexp(mantisa, exponent - 129);
    return (b(5) & 0x80) ? -hodnota : hodnota;
}

std::optional<std::int32_t> VymeraZarn(double Vymera)
{
    // NaN would pass both range comparisons below, as each is false for it, and reach the cast.
    if (!std::isfinite(Vymera)) return std::nullopt;
    // 2.5 gives 3 and -2.5 gives -2.
    const long double cela = std::floor(static_cast<long double>(Vymera) + 0.5L);
    if (cela < std::numeric_limits<std::int32_t>::min() || cela > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(cela);
}

QString ParcCisZarn(const QByteArray& Pole)
{
    // Cleaned before it is cut, so dropped characters do not use up the nine places.
    return OcistiParcCis(platform::fromAnsi(Pole)).left(9);
}

TCteniZarn TSouborZds::LoadFromFile(const QString& Jmeno)
{
    // Cleared here as well, because a failed read returns before LoadFromStream() gets to do it.
    Zaznamy.clear();
    QByteArray data;
    if (TCteniZarn v = NactiSouborZarn(Jmeno, data, MaxVelikost); !v.Uspech()) return v;
    return LoadFromStream(data, Jmeno);
}

TCteniZarn TSouborZds::LoadFromStream(QByteArrayView Data, const QString& Jmeno)
{
    Zaznamy.clear();
    // Whole division leaves out a short tail: 230 bytes give 2 records and the last 20 bytes are
    // ignored.
    const qsizetype pocet = Data.size() / TZarnRec::Velikost;
    std::vector<TZarnRec> zaznamy;
    zaznamy.reserve(std::size_t(pocet));
    for (qsizetype i = 0; i < pocet; ++i) {
        TCteniZaznamu c(Data.sliced(i * TZarnRec::Velikost, TZarnRec::Velikost));
        TZarnRec z;
        z.PCisP = c.Text(10, "číslo dosavadní parcely");
        z.ParDil = c.Byte();
        z.PCisN = c.Text(10, "číslo nové parcely");
        z.Dil = c.Text(2, "označení dílu");
        z.DruhP = c.Text(32, "druh pozemku");
        z.Nabyv = c.Int32();
        z.LVCis = c.Int32();
        z.Mapa = c.Text(5, "mapový list");
        z.Vym1 = c.Real48();
        z.Zp1 = c.Znak();
        z.Vym2 = c.Real48();
        z.Zp2 = c.Znak();
        z.PCisK = c.Text(10, "číslo parcely ZE");
        z.DilN = c.Text(2, "označení dílu KN");
        z.Kod = c.Znak();
        // The second area matters for "N" alone; a record of another kind passes with neither area
        // checked.
        const QChar druh = z.Druh();
        if (druh == QLatin1Char('D') || druh == QLatin1Char('N') || druh == QLatin1Char('P'))
            c.KontrolaVymery(z.Vym1, 1);
        if (druh == QLatin1Char('N')) c.KontrolaVymery(z.Vym2, 2);
        if (!c.PopisChyby().isEmpty())
            return PoskozenySouborZarn(
                Jmeno, QStringLiteral("záznam č. %1: %2").arg(QString::number(i + 1), c.PopisChyby()));
        zaznamy.push_back(std::move(z));
    }
    Zaznamy = std::move(zaznamy);
    return {};
}
