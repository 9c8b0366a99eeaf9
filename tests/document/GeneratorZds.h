#pragma once
// Writes records of the sibling program's old fixed-record file (".zds") field by field from
// the record table, for fixtures and fuzz seeds; independent of the reader.

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace generator {

// One record; texts are given as the bytes the file holds (Kamenický, CP852 or ASCII).
struct TZdsZaznam
{
    QByteArray PCisP;
    std::uint8_t ParDil = 0;
    QByteArray PCisN;
    QByteArray Dil;
    QByteArray DruhP;
    std::int32_t Nabyv = 0;
    std::int32_t LVCis = 0;
    QByteArray Mapa;
    double Vym1 = 0.0;
    char16_t Zp1 = u'0';
    double Vym2 = 0.0;
    char16_t Zp2 = u'0';
    QByteArray PCisK;
    QByteArray DilN;
    char16_t Kod = u'D';
};

// Where each field starts in a record, for tests that damage one.
namespace offset {
inline constexpr int PCisP = 0, ParDil = 11, PCisN = 12, Dil = 23, DruhP = 26, Nabyv = 59, LVCis = 63,
                     Mapa = 67, Vym1 = 73, Zp1 = 79, Vym2 = 81, Zp2 = 87, PCisK = 89, DilN = 100, Kod = 103;
}

// A 6-byte real: the exponent biased by 129, then the 39-bit fraction below the leading 1,
// least significant byte first, the sign in the top bit of the last byte.
inline QByteArray real48(double hodnota)
{
    QByteArray b(6, '\0');
    if (hodnota == 0.0) return b;
    int exponent = 0;
    const double m = std::frexp(std::fabs(hodnota), &exponent); // 0.5 <= m < 1
    std::uint64_t zlomek = std::uint64_t(std::llround(std::ldexp(2.0 * m - 1.0, 39)));
    if (zlomek >> 39) { // rounded up to the next power of two
        zlomek = 0;
        ++exponent;
    }
    b[0] = char(exponent + 128);
    for (int i = 0; i < 5; ++i)
        b[1 + i] = char((zlomek >> (8 * i)) & 0xFF);
    if (hodnota < 0) b[5] = char(b[5] | 0x80);
    return b;
}

inline void text(QByteArray& z, const QByteArray& t, int pole)
{
    z.append(char(t.size()));
    z.append(t.left(pole).leftJustified(pole, ' '));
}

template <typename T> void cislo(QByteArray& z, T h)
{
    char bajty[sizeof(T)];
    qToLittleEndian(h, bajty);
    z.append(bajty, sizeof(T));
}

inline QByteArray zds(const TZdsZaznam& r)
{
    QByteArray z;
    text(z, r.PCisP, 10);
    z.append(char(r.ParDil));
    text(z, r.PCisN, 10);
    text(z, r.Dil, 2);
    text(z, r.DruhP, 32);
    cislo<std::int32_t>(z, r.Nabyv);
    cislo<std::int32_t>(z, r.LVCis);
    text(z, r.Mapa, 5);
    z.append(real48(r.Vym1));
    cislo<std::uint16_t>(z, r.Zp1);
    z.append(real48(r.Vym2));
    cislo<std::uint16_t>(z, r.Zp2);
    text(z, r.PCisK, 10);
    text(z, r.DilN, 2);
    cislo<std::uint16_t>(z, r.Kod);
    return z;
}

inline QByteArray zds(std::initializer_list<TZdsZaznam> zaznamy)
{
    QByteArray soubor;
    for (const TZdsZaznam& r : zaznamy)
        soubor += zds(r);
    return soubor;
}

} // namespace generator
