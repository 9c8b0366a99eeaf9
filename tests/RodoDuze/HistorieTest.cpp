// The page history of a viewer window.

#include "RodoDuze/Historie.h"
#include "RealnaDatabaze.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Collects the file names in list order, so a test can compare the whole history at once and not
// just the current page.
QStringList Soubory(const THistory& h)
{
    QStringList jmena;
    for (int i = 0; i < h.GetCount(); ++i)
        jmena << h.Items(i)->FileName();
    return jmena;
}

// The null entity list stands for a page that shows no entities.
void Pridej(THistory& h, const char* jmeno)
{
    h.AddItem(std::make_unique<THistoryItem>(QString::fromUtf8(jmeno), nullptr));
}

TEST(Historie, ANewPageGoesRightAfterTheCurrentOne)
{
    THistory h;
    EXPECT_EQ(h.Pos(), -1);
    EXPECT_EQ(h.GetCurrentItem(), nullptr);
    Pridej(h, "a");
    Pridej(h, "b");
    Pridej(h, "c");
    // Two steps back from "c", at index 2, reach "a" at index 0, the lowest position, where
    // MuzeZpet turns false.
    h.GoBack();
    h.GoBack();
    EXPECT_EQ(h.GetCurrentItem()->FileName(), QStringLiteral("a"));
    EXPECT_FALSE(h.MuzeZpet());
    // Adding at index 0 puts "d" at index 1 and makes it current, while "b" and "c" move to 2 and
    // 3 and are not dropped.
    Pridej(h, "d");
    EXPECT_EQ(Soubory(h), (QStringList{"a", "d", "b", "c"}));
    EXPECT_EQ(h.Pos(), 1);
    // Forward leads to the pages that were ahead.
    EXPECT_TRUE(h.MuzeVpred());
    h.GoForward();
    EXPECT_EQ(h.GetCurrentItem()->FileName(), QStringLiteral("b"));
}

TEST(Historie, MovesStayInsideTheList)
{
    THistory h;
    // On an empty history both moves do nothing and the position stays -1.
    h.GoBack();
    h.GoForward();
    EXPECT_EQ(h.Pos(), -1);
    EXPECT_FALSE(h.MuzeVpred());
    Pridej(h, "a");
    h.GoForward();
    h.GoBack();
    EXPECT_EQ(h.Pos(), 0);
    EXPECT_FALSE(h.MuzeZpet());
    EXPECT_FALSE(h.MuzeVpred());
    // With one page only index 0 is valid. GoToPos reports -1 and 1 as errors, while GoBack and
    // GoForward quietly stay put.
    for (const int pozice : {-1, 1})
        EXPECT_EQ(Chyba([&] { h.GoToPos(pozice); }),
                  QStringLiteral(
                      "CHYBA v THistory.GoToPos: nelze přejít na požadovanou pozici, index mimo rozsah."));
    EXPECT_EQ(h.FindFile(QStringLiteral("a")), 0);
    EXPECT_EQ(h.FindFile(QStringLiteral("A")), -1);
}

TEST(Historie, AnItemKeepsItsOwnCopyOfTheEntities)
{
    TISKNSeznam seznam;
    auto parcela = std::make_unique<TISKNParcela>();
    parcela->SetID(QStringLiteral("42"));
    seznam.Add(std::move(parcela));
    const THistoryItem polozka(QStringLiteral("x"), &seznam);
    // Emptying the source list must not reach the item, whose copy also has to keep the derived
    // class and not just the ID.
    seznam.Clear();
    ASSERT_EQ(polozka.ObjektyNaVypisu().Count(), 1);
    EXPECT_EQ(polozka.ObjektyNaVypisu().Items(0)->ID(), QStringLiteral("42"));
    EXPECT_NE(dynamic_cast<const TISKNParcela*>(polozka.ObjektyNaVypisu().Items(0)), nullptr);
}

TEST(Historie, DeleteFilesNamesWhatItCouldNotDelete)
{
    QTemporaryDir slozka;
    THistory h;
    const QString a = slozka.filePath(QStringLiteral("tmp0_0.html"));
    QFile soubor(a);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    soubor.close();
    h.AddItem(std::make_unique<THistoryItem>(a, nullptr));
    const QString chybi = slozka.filePath(QStringLiteral("tmp0_1.html"));
    // This file is never created, so its deletion fails. DeleteFiles must still remove the first
    // one and name only the path that failed.
    h.AddItem(std::make_unique<THistoryItem>(chybi, nullptr));
    QString zprava;
    EXPECT_FALSE(h.DeleteFiles(zprava));
    EXPECT_EQ(zprava, chybi);
    EXPECT_FALSE(QFile::exists(a));
}

} // namespace
