/*
 * Turns bytes in memory into numbers and texts. The fixed-size readers all go through Vezmi, which
 * checks the length left, hands out a pointer and moves the position on. When it gives nullptr,
 * the position stays put and the reader returns zero or an empty value.
 */
#include "document/BinarniCteni.h"

#include "platform/AnsiCodePage.h"

#include <QtEndian>

#include <bit>

namespace {

template <typename T> T Precti(const char* p)
{
    return qFromLittleEndian<T>(p);
}

} // namespace

const char* TBinarniCteni::Vezmi(qsizetype n)
{
    if (Chyba()) return nullptr;
    if (n > Zbyva()) {
        Selhani(QStringLiteral("končí uprostřed části „%1“").arg(m_oddil));
        return nullptr;
    }
    const char* p = m_data.data() + m_pozice;
    m_pozice += n;
    return p;
}

void TBinarniCteni::Selhani(const QString& Popis)
{
    if (!Chyba()) m_chyba = Popis;
}

std::int32_t TBinarniCteni::Int32()
{
    const char* p = Vezmi(4);
    return p ? Precti<std::int32_t>(p) : 0;
}

std::int64_t TBinarniCteni::Int64()
{
    const char* p = Vezmi(8);
    return p ? Precti<std::int64_t>(p) : 0;
}

std::uint8_t TBinarniCteni::Byte()
{
    const char* p = Vezmi(1);
    return p ? std::uint8_t(*p) : 0;
}

bool TBinarniCteni::Bool()
{
    return Byte() != 0;
}

std::uint16_t TBinarniCteni::Word()
{
    const char* p = Vezmi(2);
    return p ? Precti<std::uint16_t>(p) : 0;
}

double TBinarniCteni::Double()
{
    // Going through Int64 reuses its length check and byte order; after a failure the zero bits
    // make 0.0.
    return std::bit_cast<double>(std::uint64_t(Int64()));
}

QByteArray TBinarniCteni::Bajty(qsizetype n)
{
    const char* p = Vezmi(n);
    return p ? QByteArray(p, n) : QByteArray();
}

QString TBinarniCteni::Text()
{
    // After a failed Int32 the length is 0 and passes the check below; Vezmi then gives nullptr
    // and the text stays empty.
    const std::int32_t delka = Int32();
    if (delka < 0 || delka > Zbyva()) {
        Selhani(QStringLiteral("délka textu v části „%1“ (%2) neodpovídá zbytku souboru")
                    .arg(m_oddil)
                    .arg(delka));
        return {};
    }
    const char* p = Vezmi(delka);
    return p ? platform::fromAnsi(QByteArrayView(p, delka)) : QString();
}

qsizetype TBinarniCteni::Pocet(qsizetype MinVelikost)
{
    const std::int32_t pocet = Int32();
    if (Chyba()) return 0;
    // The product is taken in 64 bits. With 100 bytes left and MinVelikost 12, a count of 8 (96
    // bytes) passes and 9 (108 bytes) is refused.
    if (pocet < 0 || qint64(pocet) * MinVelikost > Zbyva()) {
        Selhani(QStringLiteral("počet položek části „%1“ (%2) neodpovídá zbytku souboru")
                    .arg(m_oddil)
                    .arg(pocet));
        return 0;
    }
    return pocet;
}
