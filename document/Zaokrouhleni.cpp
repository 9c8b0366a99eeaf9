/*
 * Rounds numbers half away from zero, to decimals or to whole 32-bit values, and derives the
 * permitted deviation of an area from its quality code. Both integer results pass through NaCele,
 * which throws when the value does not fit, so callers never receive a wrapped number.
 */
#include "document/Zaokrouhleni.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

long double Mocnina10(int n)
{
    long double f = 1;
    for (int i = 0; i < n; ++i)
        f *= 10;
    return f;
}

// Half away from zero, on a value already held in extended precision.
long double ZaokrouhliCele(long double e)
{
    return std::trunc(e >= 0 ? e + 0.5L : e - 0.5L);
}

std::int32_t NaCele(long double x)
{
    const long double r = ZaokrouhliCele(x);
    // Written as a negated range test so that NaN, which fails every comparison, throws too. The
    // check follows the rounding: 2147483647.4 passes, 2147483647.5 does not.
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        throw std::range_error("Hodnota " + QString::number(static_cast<double>(x), 'g', 17).toStdString() +
                               " je mimo rozsah celého čísla.");
    return static_cast<std::int32_t>(r);
}

} // namespace

double ZaokrouhliNa(int Desetiny, long double X)
{
    const long double x = X;
    long double vysledek;
    if (Desetiny >= 0) {
        const long double f = Mocnina10(Desetiny);
        vysledek = ZaokrouhliCele(x * f) / f;
    } else {
        const long double f = Mocnina10(-Desetiny);
        // Negative Desetiny rounds to tens or hundreds: with -2, 1250 becomes 12.5, then 13, then
        // 1300.
        vysledek = ZaokrouhliCele(x / f) * f;
    }
    // No "-0.00" in the tables.
    return vysledek == 0 ? 0.0 : static_cast<double>(vysledek);
}

std::int32_t Zaokrouhli(long double X)
{
    return NaCele(X);
}

QString RealNaStr(double X, int Sirka, int Desetiny)
{
    const int d = qMax(Desetiny, 0);
    return QString::number(ZaokrouhliNa(d, X), 'f', d).rightJustified(Sirka, QLatin1Char(' '));
}

TOdchylky09 KoeficientyOdchylky(std::uint16_t KodK)
{
    switch (KodK) {
    case 3:
        return {0, 2};
    case 4:
        return {0.4, 4};
    case 5:
        return {1.2, 12};
    case 6:
        return {0.3, 3};
    case 7:
        return {0.8, 8};
    default:
        return {2, 20};
    }
}

int MezniOdchylka(std::uint16_t KodK, long double P1, long double P2)
{
    const TOdchylky09 k = KoeficientyOdchylky(KodK);
    // The area larger in absolute value decides, so swapping P1 and P2 changes nothing.
    const long double p = std::fabs(std::fabs(P1) >= std::fabs(P2) ? P1 : P2);
    // In tenths, with the decree's decimal coefficients: binary 0.3 and 1.2 lie just below
    // them and would turn the decree's ties (0.3 * sqrt(25) + 3 = 4.5) down.
    const long double desetiny = std::round(k.k1 * 10) * std::sqrt(p) + std::round(k.k2 * 10);
    // Adding 5 tenths before the floor rounds halves up: code 6 with area 25 gives 45 tenths, then
    // 50, so 5.
    return NaCele(std::floor((desetiny + 5) / 10));
}
