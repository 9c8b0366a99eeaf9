/*
 * Checks the padding and cutting helpers against a table of inputs, and the constant code lists
 * against rules they must keep. The list tests compare the constants with one another: short land
 * types must match the land type list code by code, and numbered lists must carry a code equal to
 * the position plus one. An entry added or moved in one list without its counterpart therefore
 * fails here.
 */
#include "document/Texty.h"
#include "document/Ciselniky.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>

TEST(Texty, Padding)
{
    // The helpers run while the table is being built; the loop below just compares. With filler ab
    // and width 4, 7 grows to ab7 and then, still too short, to abab7. An empty filler leaves the
    // text as it was.
    struct
    {
        QString vysledek, ocekavano;
    } const pripady[] = {
        {DoplnZleva(QStringLiteral("7"), QStringLiteral("0"), 5), QStringLiteral("00007")},
        {DoplnZleva(QStringLiteral("12345"), QStringLiteral("0"), 5), QStringLiteral("12345")},
        {DoplnZleva(QStringLiteral("123456"), QStringLiteral("0"), 5), QStringLiteral("123456")},
        // the filler goes in whole, so the result may pass N
        {DoplnZleva(QStringLiteral("7"), QStringLiteral("ab"), 4), QStringLiteral("abab7")},
        {DoplnZleva(QStringLiteral("7"), QString(), 4), QStringLiteral("7")},
        {DoplnZleva(QStringLiteral("12"), QStringLiteral(" "), 4), QStringLiteral("  12")},
        {DoplnMezeryZleva(QStringLiteral("žába"), 6), QStringLiteral("  žába")},
        {DoplnMezeryZleva(QStringLiteral("dlouhý"), 3), QStringLiteral("dlouhý")},
        {DoplnMezeryZprava(QStringLiteral("ab"), 4), QStringLiteral("ab  ")},
        {DoplnMezeryZprava(QStringLiteral("abcde"), 4), QStringLiteral("abcde")},
        {CastPredPomlckou(QStringLiteral("12-2024")), QStringLiteral("12")},
        {CastPredPomlckou(QStringLiteral("12")), QString()},
        {CastPredPomlckou(QStringLiteral("-5")), QString()},
        {CastPredPomlckou(QStringLiteral("1-2-3")), QStringLiteral("1")},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(p.vysledek, p.ocekavano);
}

TEST(Ciselniky, QualityCodesRankFromMostToLeastPrecise)
{
    // Starts in descending order, which a stable sort keeps for codes of equal priority.
    QList<int> kody = {8, 7, 6, 5, 4, 3};
    std::stable_sort(kody.begin(), kody.end(),
                     [](int a, int b) { return KvalitaPriorita[a] < KvalitaPriorita[b]; });
    EXPECT_EQ(kody, (QList<int>{3, 6, 4, 7, 5, 8}));
}

TEST(Ciselniky, ShortLandTypesAgreeWithTheLandTypeList)
{
    for (const TPolozkaCiselniku& druh : SeznamDruhu) {
        const int kod = druh.kod.toInt();
        // The range checks stop the test on failure, because kod is an index into KratkeDruhy two
        // lines below.
        ASSERT_GE(kod, KratkeDruhyOd);
        ASSERT_LE(kod, KratkeDruhyDo);
        EXPECT_EQ(KratkeDruhy[kod], druh.zkratka) << kod;
    }
    EXPECT_EQ(KratkeDruhy[8], QStringView(u"travní p."));
    EXPECT_TRUE(KratkeDruhy[9].isEmpty());
    EXPECT_TRUE(KratkeDruhy[12].isEmpty());
    EXPECT_EQ(ZdrojPodkladu[2], QStringView(u"EN"));
}

TEST(Ciselniky, NumberedListsRunFromOneWithDistinctNames)
{
    const auto kontrola = [](const auto& seznam, const char* jmeno) {
        // The set drops repeated names, so two equal names make it smaller than the list.
        QSet<QStringView> nazvy;
        for (qsizetype i = 0; i < qsizetype(seznam.size()); ++i) {
            EXPECT_EQ(seznam[i].kod.toInt(), i + 1) << jmeno;
            EXPECT_FALSE(seznam[i].zkratka.isEmpty()) << jmeno << i;
            nazvy.insert(seznam[i].nazev);
        }
        EXPECT_EQ(nazvy.size(), qsizetype(seznam.size())) << jmeno;
    };
    kontrola(SeznamVyuziti, "SeznamVyuziti");
    kontrola(SeznamTypuStaveb, "SeznamTypuStaveb");
    kontrola(SeznamVyuzitiStaveb, "SeznamVyuzitiStaveb");
    // Index 3 is the entry with code 4; index 26 below is the one with code 27.
    EXPECT_EQ(SeznamVyuziti[3].zkratka, QStringView(u"les(ne hospodář)"));
    EXPECT_EQ(SeznamVyuzitiStaveb[26].nazev,
              QStringView(u"stavba k plaveb.účelům v korytech nebo na březích vod.toků"));
}
