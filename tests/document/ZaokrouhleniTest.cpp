/*
 * Pins down how areas and other numbers are rounded, written as text and turned into permitted
 * deviations. Halves go away from zero, judged on the binary value actually stored and not on the
 * decimal as written. Two table-driven suites pass rows of a case struct through one parameterised
 * body, while the plain tests cover the 32-bit limits, padded text and the coefficient pairs. The
 * cases share no state, so rows can be added or reordered.
 */
#include "document/Zaokrouhleni.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace {

struct PripadZaokrouhleni
{
    // Negative counts round to the left of the decimal point: -1 takes 15 to 20, -2 takes -150 to
    // -200.
    int desetiny;
    long double x;
    double ocekavano;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Seventeen digits tell neighbouring doubles apart, so 0.49999999999999994 is not
// printed as 0.5.
void PrintTo(const PripadZaokrouhleni& p, std::ostream* os)
{
    *os << "ZaokrouhliNa(" << p.desetiny << ", " << std::setprecision(17) << static_cast<double>(p.x) << ")";
}

class ZaokrouhliNaTest : public ::testing::TestWithParam<PripadZaokrouhleni>
{};

TEST_P(ZaokrouhliNaTest, HalfAwayFromZeroOnTheStoredValue)
{
    const PripadZaokrouhleni& p = GetParam();
    const double r = ZaokrouhliNa(p.desetiny, p.x);
    EXPECT_DOUBLE_EQ(r, p.ocekavano) << "d=" << p.desetiny << " x=" << static_cast<double>(p.x);
    // The comparison above cannot see the sign of a zero, since -0.0 equals 0. The row -0.001 at
    // two decimals would pass it with either.
    EXPECT_FALSE(std::signbit(r) && r == 0) << "negative zero";
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, ZaokrouhliNaTest,
    ::testing::Values(
        // 1.005 and 2.675 are stored just below, 1234.5675 just above; 1.125 is an exact tie.
        PripadZaokrouhleni{2, 1.005, 1.00}, PripadZaokrouhleni{2, 2.675, 2.67},
        PripadZaokrouhleni{2, 1.125, 1.13}, PripadZaokrouhleni{2, -1.125, -1.13},
        PripadZaokrouhleni{0, 2.5, 3}, PripadZaokrouhleni{0, -2.5, -3},
        PripadZaokrouhleni{0, 0.49999999999999994, 0}, PripadZaokrouhleni{0, -0.49999999999999994, 0},
        PripadZaokrouhleni{1, 0.05, 0.1}, PripadZaokrouhleni{2, -0.001, 0},
        PripadZaokrouhleni{3, 1234.5675, 1234.568}, PripadZaokrouhleni{-1, 15, 20},
        PripadZaokrouhleni{-2, -150, -200}, PripadZaokrouhleni{0, 1e15 + 0.5, 1e15 + 1}));

TEST(Zaokrouhli, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(Zaokrouhli(2.5), 3);
    EXPECT_EQ(Zaokrouhli(-2.5), -3);
    // Adding 0.5 to this value in double gives exactly 1, so a plain floor(x + 0.5) would wrongly
    // return 1.
    EXPECT_EQ(Zaokrouhli(0.49999999999999994), 0);
    EXPECT_EQ(Zaokrouhli(1.4999999999999998), 1);
}

TEST(Zaokrouhli, TheMeanOfTwoDeterminationsIsRoundedFromItsExtendedValue)
{
    // (60.3 + 140.7) / 2 is 100.4999… from the stored values; in double the sum ties to 201.
    const long double prumer = (static_cast<long double>(60.3) + static_cast<long double>(140.7)) / 2;
    // Holds only where long double is wider than double; with equal widths the sum is 201, its
    // half 100.5, and the result 101.
    EXPECT_EQ(Zaokrouhli(prumer), 100);
}

TEST(Zaokrouhli, OutsideThirtyTwoBitsIsARangeError)
{
    // The limit applies after rounding: .4 beyond either end still rounds back to the last 32-bit
    // value, while .5 goes one past it.
    EXPECT_EQ(Zaokrouhli(2147483647.4), 2147483647);
    EXPECT_EQ(Zaokrouhli(-2147483648.4), std::numeric_limits<std::int32_t>::min());
    for (const long double x :
         {2147483647.5L, -2147483648.5L, 1e12L, std::numeric_limits<long double>::quiet_NaN(),
          std::numeric_limits<long double>::infinity()}) {
        try {
            Zaokrouhli(x);
            // Reached when nothing was thrown; the failure is recorded and the loop goes on to the
            // next value.
            ADD_FAILURE() << "no error for " << static_cast<double>(x);
        } catch (const std::range_error& e) {
            EXPECT_NE(std::string(e.what()).find("mimo rozsah"), std::string::npos) << e.what();
        }
    }
}

TEST(RealNaStr, RightAlignedFixedDecimalsNeverCut)
{
    EXPECT_EQ(RealNaStr(3.14159, 8, 2), QStringLiteral("    3.14"));
    EXPECT_EQ(RealNaStr(1.005, 6, 2), QStringLiteral("  1.00"));
    // The width is a minimum: the four characters of 1.13 come out whole even for width 0.
    EXPECT_EQ(RealNaStr(1.125, 0, 2), QStringLiteral("1.13"));
    EXPECT_EQ(RealNaStr(-2.5, 3, 0), QStringLiteral(" -3"));
    EXPECT_EQ(RealNaStr(12345.678, 4, 1), QStringLiteral("12345.7"));
    EXPECT_EQ(RealNaStr(-0.001, 6, 2), QStringLiteral("  0.00"));
}

struct PripadOdchylky
{
    std::uint16_t kod;
    // The larger absolute value of the two areas goes under the root: -900 with 100 gives 2 · 30 +
    // 20 = 80, in either order.
    long double p1;
    long double p2;
    int ocekavano;
};

void PrintTo(const PripadOdchylky& p, std::ostream* os)
{
    *os << "MezniOdchylka(" << p.kod << ", " << static_cast<double>(p.p1) << ", " << static_cast<double>(p.p2)
        << ")";
}

class MezniOdchylkaTest : public ::testing::TestWithParam<PripadOdchylky>
{};

TEST_P(MezniOdchylkaTest, MatchesTheDecree)
{
    const PripadOdchylky& p = GetParam();
    EXPECT_EQ(MezniOdchylka(p.kod, p.p1, p.p2), p.ocekavano)
        << "kod=" << p.kod << " P1=" << static_cast<double>(p.p1) << " P2=" << static_cast<double>(p.p2);
}

// Squares and quarter-squares make the ties exact: 4.5 must give 5 for every code.
INSTANTIATE_TEST_SUITE_P(
    Kody, MezniOdchylkaTest,
    ::testing::Values(
        // 3: 2 m² for any area
        PripadOdchylky{3, 400, 0, 2}, PripadOdchylky{3, 1e6, -5, 2}, PripadOdchylky{3, 0, 0, 2},
        // 4: 0.4 sqrt(P) + 4
        PripadOdchylky{4, 400, 0, 12}, PripadOdchylky{4, 1.5625, 0, 5}, PripadOdchylky{4, 10, 0, 5},
        PripadOdchylky{4, 0, 0, 4},
        // 5: 1.2 sqrt(P) + 12
        PripadOdchylky{5, 400, 0, 36}, PripadOdchylky{5, 1.5625, 0, 14}, PripadOdchylky{5, 10, 0, 16},
        PripadOdchylky{5, 2500, 100, 72},
        // 6: 0.3 sqrt(P) + 3
        PripadOdchylky{6, 400, -410, 9}, PripadOdchylky{6, 25, 0, 5}, PripadOdchylky{6, 400, 0, 9},
        PripadOdchylky{6, 2500, 0, 18},
        // 7: 0.8 sqrt(P) + 8
        PripadOdchylky{7, 0.390625, 0, 9}, PripadOdchylky{7, 400, 0, 24}, PripadOdchylky{7, 3, 0, 9},
        // 8 and any other code: 2 sqrt(P) + 20
        PripadOdchylky{8, 0.0625, 0, 21}, PripadOdchylky{8, 400, 0, 60}, PripadOdchylky{8, -900, 100, 80},
        PripadOdchylky{8, 100, -900, 80}, PripadOdchylky{8, 1000, 0, 83}, PripadOdchylky{0, 400, 0, 60},
        PripadOdchylky{2, 400, 0, 60}, PripadOdchylky{9, 400, 0, 60}, PripadOdchylky{255, 400, 0, 60}));

TEST(KoeficientyOdchylky, PairsOfTheQualityCodes)
{
    struct
    {
        std::uint16_t kod;
        double k1, k2;
    } const tabulka[] = {{3, 0, 2},   {4, 0.4, 4}, {5, 1.2, 12}, {6, 0.3, 3},
                         {7, 0.8, 8}, {8, 2, 20},  {1, 2, 20}};
    for (const auto& r : tabulka) {
        const TOdchylky09 k = KoeficientyOdchylky(r.kod);
        // Compared without tolerance, so the function must return the very doubles of the table.
        EXPECT_EQ(k.k1, r.k1) << r.kod;
        EXPECT_EQ(k.k2, r.k2) << r.kod;
    }
}

} // namespace
