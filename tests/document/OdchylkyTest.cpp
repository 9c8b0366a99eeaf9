// What the limit-deviation window computes for an area: the subtraction bounds and the limit
// deviations of the six quality codes, and which texts count as an area.

#include "document/Odchylky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace {

struct PripadOdchylek
{
    const char* text;
    const char* dolni;
    const char* horni;
    int kod3, kod6, kod8; // limit deviations of codes 3, 6 and 8
};

void PrintTo(const PripadOdchylek& p, std::ostream* os)
{
    *os << '"' << p.text << '"';
}

class OdchylkyPripady : public ::testing::TestWithParam<PripadOdchylek>
{};

} // namespace

TEST_P(OdchylkyPripady, BoundsAndDeviationsOfTheArea)
{
    const PripadOdchylek& p = GetParam();
    const std::optional<long double> P = VymeraOdchylek(QString::fromUtf8(p.text));
    ASSERT_TRUE(P.has_value());
    const TMezeOdpoctu meze = MezeOdpoctu(*P);
    EXPECT_EQ(meze.Dolni, QString::fromUtf8(p.dolni));
    EXPECT_EQ(meze.Horni, QString::fromUtf8(p.horni));
    const auto radky = RadkyOdchylek(*P);
    EXPECT_EQ(radky[0], (TRadekOdchylky{3, p.kod3, 2 * p.kod3}));
    EXPECT_EQ(radky[3], (TRadekOdchylky{6, p.kod6, 2 * p.kod6}));
    EXPECT_EQ(radky[5], (TRadekOdchylky{8, p.kod8, 2 * p.kod8}));
}

INSTANTIATE_TEST_SUITE_P(Odchylky, OdchylkyPripady,
                         ::testing::Values(
                             // Code 8 of 100 m²: 2 × 10 + 20.
                             PripadOdchylek{"100", "1/20 = 5", "19/20 = 95", 2, 6, 40},
                             // From 10000 m² on the bounds are fifths.
                             PripadOdchylek{"10000", "1/5 = 2000", "4/5 = 8000", 2, 33, 220},
                             PripadOdchylek{"9999.9", "1/20 = 500", "19/20 = 9500", 2, 33, 220},
                             // A negative area counts by its size.
                             PripadOdchylek{"-400", "1/20 = 20", "19/20 = 380", 2, 9, 60},
                             // 0.3 × 5 + 3 is stored a hair below 4.5: the small addition lifts it to 5.
                             PripadOdchylek{"25", "1/20 = 1", "19/20 = 24", 2, 5, 30},
                             // Spaces around, a plus sign, an exponent.
                             PripadOdchylek{" +2.5e3 ", "1/20 = 125", "19/20 = 2375", 2, 18, 120},
                             // The largest area there is computes without overflowing.
                             PripadOdchylek{"2147483647", "1/5 = 429496729", "4/5 = 1717986918", 2, 13905,
                                            92702}));

TEST(Odchylky, RowsFollowTheQualityCodesThreeToEight)
{
    // sqrt(P) = 0 leaves k2 in every row.
    const auto radky = RadkyOdchylek(0);
    const int k2[PocetRadkuOdchylek] = {2, 4, 12, 3, 8, 20};
    for (int r = 0; r < PocetRadkuOdchylek; ++r) {
        EXPECT_EQ(radky[r].KodK, r + 3);
        EXPECT_EQ(radky[r].Mezni, k2[r]);
        EXPECT_EQ(radky[r].Dvojnasobna, 2 * k2[r]);
    }
    // Code 4 of 100 m²: 0.4 × 10 + 4; code 5: 1.2 × 10 + 12; code 7: 0.8 × 10 + 8.
    const auto sto = RadkyOdchylek(100);
    EXPECT_EQ(sto[1].Mezni, 8);
    EXPECT_EQ(sto[2].Mezni, 24);
    EXPECT_EQ(sto[4].Mezni, 16);
}

TEST(Odchylky, TextsThatAreNoArea)
{
    // A decimal comma, words, several signs, values no area can take, and areas too large for
    // whole square metres are no area.
    for (const char* text : {"", "   ", "abc", "1,5", "100 m2", "++5", "+-5", "- 5", "0x10", "1e400", "inf",
                             "nan", "2147483648", "-3e9"})
        EXPECT_FALSE(VymeraOdchylek(QString::fromUtf8(text)).has_value()) << text;
    EXPECT_EQ(VymeraOdchylek(QStringLiteral("-0")), 0.0L);
    EXPECT_EQ(VymeraOdchylek(QStringLiteral(".5")), 0.5L);
}
