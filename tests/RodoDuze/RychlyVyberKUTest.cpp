/*
 * Checks type-ahead selection in a list of cadastral areas, and the arithmetic that places windows
 * in a desktop rectangle. The type-ahead tests fill a list, attach it to the selector, send keys
 * one at a time and then compare the checked codes, the mask and the running flag. The placement
 * tests pass plain rectangles to two functions and compare the returned rectangle, so no window is
 * opened. In the table-driven tests the row's own text is printed with a failure.
 */
#include "RodoDuze/RychlyVyberKU.h"
#include "RodoDuze/UmisteniOkna.h"

#include "KatuzeTestSupport.h"

#include <gtest/gtest.h>

using katuzetest::Napln;

TEST(RychlyVyberKU, TypedLettersCheckTheAreasBeginningWithThemInAnyCase)
{
    const struct
    {
        const char* klavesy; // "\b" is Backspace
        QString kody;
        QString maska;
        // Not the same as a non-empty mask: after "x" the mask is empty but the type-ahead is
        // running, while after "br\b\b" the mask is empty and it has ended.
        bool probiha;
    } pripady[] = {
        {"b", QStringLiteral("610003, 610011, 700001, 700002"), QStringLiteral("b"), true},
        {"br", QStringLiteral("610003, 610011, 700001"), QStringLiteral("br"), true},
        {"BRN", QStringLiteral("610003, 610011"), QStringLiteral("BRN"), true},
        // A key that finds nothing is dropped.
        {"brx", QStringLiteral("610003, 610011, 700001"), QStringLiteral("br"), true},
        // Digits and other signs are not typed.
        {"b1", QStringLiteral("610003, 610011, 700001, 700002"), QStringLiteral("b"), true},
        {"b-", QStringLiteral("610003, 610011, 700001, 700002"), QStringLiteral("b"), true},
        // Every Czech letter is typed and compared without regard to case.
        {"č", QStringLiteral("601234"), QStringLiteral("č"), true},
        {"ČÁ", QStringLiteral("601234"), QStringLiteral("ČÁ"), true},
        {"bí", QStringLiteral("700002"), QStringLiteral("bí"), true},
        {"br\b", QStringLiteral("610003, 610011, 700001, 700002"), QStringLiteral("b"), true},
        // Removing the whole mask restores the checks from before and ends the type-ahead.
        {"br\b\b", QStringLiteral("789160"), QString(), false},
        {"x", QStringLiteral("789160"), QString(), true},
    };
    for (const auto& p : pripady) {
        // A fresh list and selector for each row, because the keys change the checks and the
        // selector remembers what to restore; a shared pair would carry one row's result into the
        // next.
        TKatuzeList seznam;
        Napln(seznam);
        TRychlyVyberKU vyber;
        vyber.SetKatuzeList(&seznam);
        // Decoding first makes "č" one key; iterating over the raw bytes would send its two UTF-8
        // bytes as two keys.
        for (const QChar z : QString::fromUtf8(p.klavesy)) {
            if (z == QLatin1Char('\b'))
                vyber.Uber();
            else
                vyber.Pridej(z);
        }
        EXPECT_EQ(seznam.KatuzeKody(), p.kody) << p.klavesy;
        EXPECT_EQ(vyber.Maska(), p.maska) << p.klavesy;
        EXPECT_EQ(vyber.Probiha(), p.probiha) << p.klavesy;
    }
}

TEST(RychlyVyberKU, EscRestoresTheChecksAndEnterKeepsThem)
{
    TKatuzeList seznam;
    Napln(seznam);
    TRychlyVyberKU vyber;
    EXPECT_FALSE(vyber.Pridej(QLatin1Char('b'))) << "without a list nothing happens";
    vyber.SetKatuzeList(&seznam);

    ASSERT_TRUE(vyber.Pridej(QLatin1Char('b')));
    ASSERT_TRUE(vyber.Pridej(QLatin1Char('r')));
    vyber.Obnov();
    EXPECT_EQ(seznam.KatuzeKody(), QStringLiteral("789160"));
    EXPECT_FALSE(vyber.Probiha());
    EXPECT_TRUE(vyber.Maska().isEmpty());

    // "S" ends with the same code that was checked at the start, so it is the "č" below that tells
    // keeping (601234) from restoring (789160).
    ASSERT_TRUE(vyber.Pridej(QLatin1Char('S')));
    vyber.Ukonci();
    EXPECT_EQ(seznam.KatuzeKody(), QStringLiteral("789160"));
    // The key is taken from a QString because "č" lies outside Latin-1 and QLatin1Char cannot hold
    // it.
    ASSERT_TRUE(vyber.Pridej(QStringLiteral("č").front()));
    vyber.Ukonci();
    EXPECT_EQ(seznam.KatuzeKody(), QStringLiteral("601234"));
    // After the end, Esc has nothing to restore.
    vyber.Obnov();
    EXPECT_EQ(seznam.KatuzeKody(), QStringLiteral("601234"));
}

TEST(UmisteniOkna, DialogsAreCentredOnTheirOwnerAndKeptOnTheDesktop)
{
    const QRect plocha(0, 0, 1024, 768);
    // The origin is away from zero, so the rows using it fail if a window is held to 0 instead of
    // to the desktop's own edges. Its right edge is 1920 + 1280 = 3200 and its bottom 100 + 1024 =
    // 1124.
    const QRect druha(1920, 100, 1280, 1024);
    const struct
    {
        const char* pripad;
        QRect dialog;
        std::optional<QRect> vlastnik;
        QRect plocha;
        // Centring gives 100 + (600 - 300) / 2 = 250, and the result is then pushed back inside:
        // at the right and bottom 950 and 750 become 1024 - 300 = 724 and 768 - 200 = 568. The too
        // large dialog loses 20 from each desktop dimension, and its place is 0, 0 rather than 10,
        // 10, which fits centring by the size it had before shrinking.
        QRect vysledek;
    } pripady[] = {
        {"centred", {0, 0, 300, 200}, QRect(100, 100, 600, 500), plocha, {250, 250, 300, 200}},
        {"odd sizes", {0, 0, 301, 201}, QRect(100, 100, 601, 501), plocha, {250, 250, 301, 201}},
        {"no owner stays", {40, 50, 300, 200}, std::nullopt, plocha, {40, 50, 300, 200}},
        {"off the left and top", {0, 0, 300, 200}, QRect(-400, -300, 200, 100), plocha, {0, 0, 300, 200}},
        {"off the right and bottom",
         {0, 0, 300, 200},
         QRect(900, 700, 400, 300),
         plocha,
         {724, 568, 300, 200}},
        {"too large", {0, 0, 2000, 900}, QRect(0, 0, 1024, 768), plocha, {0, 0, 1004, 748}},
        {"second screen", {0, 0, 300, 200}, QRect(3000, 1000, 400, 300), druha, {2900, 924, 300, 200}},
        {"second screen, left of it",
         {0, 0, 300, 200},
         QRect(1000, 0, 400, 300),
         druha,
         {1920, 100, 300, 200}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(UmisteniDialogu(p.dialog, p.vlastnik, p.plocha), p.vysledek) << p.pripad;
}

TEST(UmisteniOkna, ViewerWindowsFitTheDesktop)
{
    const QRect plocha(0, 0, 1024, 768);
    const QRect druha(1920, 100, 1280, 1024);
    const struct
    {
        const char* pripad;
        QRect ulozene;
        QRect plocha;
        // Unlike a dialog, a window larger than the desktop gets the whole of it, with no 20
        // pixels left free. Otherwise the size is kept and only the place moves: past the right
        // and bottom it becomes 1024 - 600 = 424 and 768 - 500 = 268, on the second screen 3200 -
        // 600 = 2600 and 1124 - 500 = 624.
        QRect vysledek;
    } pripady[] = {
        {"stored place", {100, 100, 600, 500}, plocha, {100, 100, 600, 500}},
        {"larger than the desktop", {50, 60, 1600, 1200}, plocha, {0, 0, 1024, 768}},
        {"left of and above", {-50, -20, 600, 500}, plocha, {0, 0, 600, 500}},
        {"past the right and bottom", {800, 600, 600, 500}, plocha, {424, 268, 600, 500}},
        {"second screen, past its right", {3000, 900, 600, 500}, druha, {2600, 624, 600, 500}},
        {"second screen, on the first", {100, 100, 600, 500}, druha, {1920, 100, 600, 500}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(UmisteniOknaProhlizece(p.ulozene, p.plocha), p.vysledek) << p.pripad;
}
