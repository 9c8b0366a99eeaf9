#include "document/PresnyVypocet.h"

#include <gtest/gtest.h>

namespace {

struct PripadRozdeleni
{
    const char* nazev;
    QList<std::int64_t> vahy; // largest first, as the balancing orders them
    std::int64_t D;
    QList<std::int64_t> opravy;
};

void PrintTo(const PripadRozdeleni& p, std::ostream* os)
{
    *os << p.nazev;
}

class Rozdeleni : public ::testing::TestWithParam<PripadRozdeleni>
{};

} // namespace

TEST_P(Rozdeleni, SharesAndRemainderAddUpToTheDifference)
{
    const PripadRozdeleni& p = GetParam();
    std::int64_t S = 0;
    for (const std::int64_t v : p.vahy)
        S += v;
    EXPECT_EQ(RozdelUmerne(p.vahy, p.D, S), p.opravy);
}

INSTANTIATE_TEST_SUITE_P(
    PresnyVypocet, Rozdeleni,
    ::testing::Values(
        // Shares 1.6 and 0.6 tie exactly after the step of -1; the larger area takes it.
        PripadRozdeleni{"tie of 136 and 51 onto 258", {136, 58, 51, 10}, 3, {1, 1, 1, 0}},
        PripadRozdeleni{"500 and 300 onto 806", {500, 300}, 6, {4, 2}},
        PripadRozdeleni{"three equal areas onto one more", {100, 100, 100}, 1, {1, 0, 0}},
        PripadRozdeleni{"three equal areas onto one less", {100, 100, 100}, -1, {-1, 0, 0}},
        // Both halves round up to 1; the step back goes to the first of two equal areas.
        PripadRozdeleni{"halves rounded away from zero", {50, 50}, 1, {0, 1}},
        PripadRozdeleni{"whole shares need no remainder", {3, 2}, -5, {-3, -2}},
        PripadRozdeleni{"one member takes everything", {1000}, 5, {5}}),
    [](const ::testing::TestParamInfo<PripadRozdeleni>& i) { return "Pripad" + std::to_string(i.index); });

TEST(PresnyVypocet, FractionsRoundHalfAwayFromZero)
{
    const struct
    {
        std::int64_t c, j, r;
    } pripady[] = {{5, 2, 3}, {-5, 2, -3}, {1, 3, 0}, {2, 3, 1}, {-1, 2, -1}, {7, 1, 7}, {-1, 3, 0}};
    for (const auto& p : pripady)
        EXPECT_EQ(ZaokrouhliZlomek(p.c, p.j), p.r) << p.c << "/" << p.j;
}

TEST(PresnyVypocet, IntegerPartPlusHalfOfTheExactValue)
{
    const struct
    {
        long double x;
        std::int64_t r;
    } pripady[] = {{0.5L, 1},
                   {0.49999999999999994L, 0},
                   {2.5L, 3},
                   // The mean of the stored 60.3 and 140.7 lies just below 100.5.
                   {(static_cast<long double>(60.3) + static_cast<long double>(140.7)) / 2, 100},
                   {-0.7L, 0},
                   {-2.3L, -1},
                   {-2.7L, -2}};
    for (const auto& p : pripady)
        EXPECT_EQ(CelaCastPlusPul(p.x), p.r) << static_cast<double>(p.x);
}

TEST(PresnyVypocet, LessPreciseCodeByRankNotByValue)
{
    EXPECT_EQ(MenePresnyKod(3, 6), 6);
    EXPECT_EQ(MenePresnyKod(6, 4), 4); // 6 ranks before 4
    EXPECT_EQ(MenePresnyKod(8, 5), 8);
    EXPECT_EQ(MenePresnyKod(7, 7), 7);
    EXPECT_TRUE(JeMenePresny(5, 7));
    EXPECT_FALSE(JeMenePresny(6, 6));
    // Codes outside the table count as the least precise, equal to 8: the second wins.
    EXPECT_EQ(MenePresnyKod(9, 8), 8);
    EXPECT_EQ(CisliceZpusobu(2, 4), 2);
    EXPECT_EQ(CisliceZpusobu(2, 5), 0);
    EXPECT_EQ(CisliceZpusobu(7, 3), 0);
}
