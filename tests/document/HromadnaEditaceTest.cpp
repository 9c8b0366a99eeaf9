/*
 * Runs the bulk edit of the existing, new and part tables with lambdas in place of the dialogs,
 * then checks which fields of the rows have changed. The callbacks are set in the order existing,
 * new, parts; each gets the rows and returns a change, or an empty optional for a cancel.
 * EditujRadky applies the change to all rows passed or to none, and DataZmenena tells whether
 * anything was edited. The callbacks and that flag outlive a single call, so the tests reset them.
 */
#include "DokumentFixture.h"

#include "document/HromadnaEditace.h"
#include "platform/MessageBox.h"

namespace {

// Installs dialogs that answer with the given values (or a cancel) for the test's lifetime.
struct Dialogy {
    explicit Dialogy(TDialogyHromadneEditace d) { NastavDialogyHromadneEditace(std::move(d)); }
    // Takes the callbacks out again, because they may hold references to locals of the test.
    // Declare the object after the change it captures, so that it is destroyed first. Two objects
    // must not overlap: the end of one removes the callbacks of both.
    ~Dialogy() { NastavDialogyHromadneEditace({}); }
};

} // namespace

using Hromadna = DokumentTest;

TEST_F(Hromadna, OnlyTheChosenFieldsChange)
{
    TPuvParc* a = puv(QStringLiteral("1"), 100);
    TPuvParc* b = puv(QStringLiteral("2"), 200);
    a->Data.Druh = QStringLiteral("zahrada");
    THromadnaPuvParc zmena;
    zmena.Kod = QStringLiteral("2");  // outside 3 to 8: becomes 8
    zmena.CisloKU = QStringLiteral("  789160  ");
    const Dialogy d({[&](const QList<TAbstractRadka*>& r) {
                         EXPECT_EQ(r.size(), 2);
                         return std::optional(zmena);
                     },
                     {}, {}});
    // Cleared after the rows are made, so that the true expected below comes from the edit.
    DataZmenena = false;
    doc->ColPuvParc->EditujRadky({a, b});
    for (TPuvParc* p : {a, b}) {
        EXPECT_EQ(p->Data.KodK, 8);
        EXPECT_EQ(p->Data.CisloKU, QStringLiteral("789160"));
    }
    EXPECT_EQ(a->Data.vym, 100);
    EXPECT_EQ(b->Data.vym, 200);
    EXPECT_EQ(a->Data.Druh, QStringLiteral("zahrada"));
    EXPECT_TRUE(DataZmenena);
}

TEST_F(Hromadna, NothingChosenOrCancelledChangesNothing)
{
    TNovParc* n = nov(QStringLiteral("5"), 50);
    DataZmenena = false;
    {
        // A change with no field set is a confirmed dialog in which nothing was chosen; it must
        // leave the flag alone just like the cancel in the next block.
        const Dialogy d({{}, [](const QList<TAbstractRadka*>&) { return std::optional(THromadnaNovParc{}); }, {}});
        doc->ColNovParc->EditujRadky({n});
    }
    {
        const Dialogy d({{}, [](const QList<TAbstractRadka*>&) { return std::optional<THromadnaNovParc>(); }, {}});
        doc->ColNovParc->EditujRadky({n});
    }
    doc->ColNovParc->EditujRadky({n});  // no dialog at all
    EXPECT_EQ(n->Data.vym, 50);
    EXPECT_FALSE(DataZmenena);
}

TEST_F(Hromadna, AValueThatDoesNotFitChangesNoRow)
{
    TNovParc* a = nov(QStringLiteral("5"), 50);
    TNovParc* b = nov(QStringLiteral("6"), 60);
    THromadnaNovParc zmena;
    // Above 2147483647, the largest signed 32-bit number.
    zmena.Vymera = QStringLiteral("9999999999");
    // This value is valid by itself. That zpu07 stays 0 shows that one bad field stops the whole
    // change.
    zmena.Zpusob = 2;
    const Dialogy d({{}, [&](const QList<TAbstractRadka*>&) { return std::optional(zmena); }, {}});
    platform::ScriptedResponder odpovedi;
    doc->ColNovParc->EditujRadky({a, b});
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().first().caption, QStringLiteral("Chyba"));
    EXPECT_EQ(a->Data.vym, 50);
    EXPECT_EQ(b->Data.zpu07, 0);
}

TEST_F(Hromadna, PartsTakeAreasMethodsAndAnEmptiedBpejList)
{
    TDilParc* a = dil(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("a"));
    TDilParc* b = dil(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("b"));
    // Only the first row has a code to lose; the second shows that clearing an empty list does no
    // harm.
    a->ColBPEJ.Pridej({QStringLiteral("35011"), 10, 0, 0});
    THromadnaDilParc zmena;
    // Given with a decimal comma and more places than are kept: 12,346 is stored as 12.35.
    zmena.Vymera2 = QStringLiteral("12,346");
    zmena.Zpusob2 = 2;
    // An empty list is a choice here: it clears the codes of both rows.
    zmena.BPEJ = QList<TBPEJRadek>{};
    const Dialogy d({{}, {}, [&](const QList<TAbstractRadka*>&) { return std::optional(zmena); }});
    doc->ColDilParc->EditujRadky({a, b});
    for (TDilParc* p : {a, b}) {
        EXPECT_DOUBLE_EQ(p->Data.vym2, 12.35);
        EXPECT_EQ(p->Data.zpu207, 2);
        EXPECT_EQ(p->ColBPEJ.Count(), 0);
    }
}
