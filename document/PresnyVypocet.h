#pragma once
// The exact arithmetic of the balancing: shares and their errors as fractions over one
// denominator, so that ties are ties, rounding half away from zero of exact values, and the
// precision order of quality codes.

#include <QList>

#include <cstdint>

// Numerator / Denominator (Denominator > 0) rounded half away from zero.
std::int64_t ZaokrouhliZlomek(std::int64_t Citatel, std::int64_t Jmenovatel);

// The integer part of X + 0.5, taken exactly (the areas of a part are rounded so).
std::int64_t CelaCastPlusPul(long double X);

// The difference D distributed over members of areas Vahy (in the order in which ties are
// settled: largest area first) in proportion to their areas of sum S (S >= 1): each gets its
// share D / S * area rounded half away from zero, and the remainder goes in steps of one to
// the member whose share stays nearest to its correction (the first one on a tie). Returns
// the corrections, which add up to D.
QList<std::int64_t> RozdelUmerne(const QList<std::int64_t>& Vahy, std::int64_t D, std::int64_t S);

// True when code A is a less precise determination than code B.
bool JeMenePresny(std::uint8_t A, std::uint8_t B);
// The less precise of two quality codes; B when they are equally precise.
std::uint8_t MenePresnyKod(std::uint8_t A, std::uint8_t B);

// The method digit written beside an area: the method (above 2 counts as 0) of a numeric
// determination (quality codes 3 and 4), otherwise 0.
int CisliceZpusobu(std::uint8_t Zpusob, std::uint8_t KodK);
