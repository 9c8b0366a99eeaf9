#pragma once
// Rounding of areas and the limit deviation of an area.
// Rounding is half away from zero on the exact stored value, with extended-precision
// intermediates: 1.005 (stored just below it) rounds to 1.00 at two decimals.

#include <QString>

#include <cstdint>

// X is taken as long double so that a caller's extended intermediate (the mean of two
// determinations) is rounded as it is, not from a double copy of it.

// X rounded to Desetiny decimals (a negative count rounds to tens, hundreds…).
double ZaokrouhliNa(int Desetiny, long double X);
// X rounded to a whole number; std::range_error when that lies outside 32 bits.
std::int32_t Zaokrouhli(long double X);
// X with Desetiny decimals and '.', right-aligned in Sirka characters (never cut).
QString RealNaStr(double X, int Sirka, int Desetiny);

// Coefficients of the limit deviation k1 * sqrt(P) + k2 of one quality code.
struct TOdchylky09
{
    double k1 = 0;
    double k2 = 0;
};

TOdchylky09 KoeficientyOdchylky(std::uint16_t KodK);
// Limit deviation in m² between two determinations P1 and P2 of one area: k1 * sqrt(P) + k2
// rounded half away from zero, P the larger of the two in absolute value.
int MezniOdchylka(std::uint16_t KodK, long double P1, long double P2);
