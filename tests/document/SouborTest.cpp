/*
 * Checks the document as the owner of its tables: what a new one contains, what emptying keeps,
 * how the filter of parts is switched and what destruction leaves behind. The tables can also be
 * reached through global pointers, so these have to follow the life of the document.
 */
#include "DokumentFixture.h"

using Soubor = DokumentTest;

TEST_F(Soubor, NewDocument)
{
    EXPECT_EQ(doc->Jmeno, QStringLiteral("NoName.kvz"));
    EXPECT_TRUE(doc->Dir.isEmpty());
    for (const TAbstractCol* t : std::initializer_list<const TAbstractCol*>{
             doc->ColPuvParc, doc->ColNovParc, doc->ColSouParc, doc->ColDilParc, doc->ColPozParc,
             doc->ColDilPozParc, doc->ColNabyvatel})
        EXPECT_EQ(t->Count(), 0);
    // The other tables start empty, but the nine placeholder parcels 1N to 9N exist from the
    // beginning, because parts can refer to them.
    ASSERT_EQ(doc->ColNxParc->Count(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(doc->ColNxParc->Radek(i)->Data.pc, QString::number(i + 1) + QLatin1Char('N'));
        EXPECT_TRUE(doc->ColNxParc->Radek(i)->JeNxParc);
    }
    EXPECT_EQ(GlobColNxParc, doc->ColNxParc);
    EXPECT_EQ(GlobColDilPozParc, doc->ColDilPozParc);
}

TEST_F(Soubor, EmptyingKeepsThePlaceholders)
{
    // The list holds pointers, so the comparison after Cisti() proves that the same objects
    // survive and not just equal ones. The filter set on one of them below must still be dropped.
    QList<TAbstractRadka*> nx = doc->ColNxParc->Radky();
    puv(QStringLiteral("1"));
    dil(QStringLiteral("2N"), QStringLiteral("5"));
    doc->Jmeno = QStringLiteral("plan.kvz");
    doc->Dir = QStringLiteral("/data/");
    FiltrDilu = true;
    doc->ColDilParc->NastavFiltr(doc->ColNxParc->Items(1));
    DataZmenena = true;
    doc->Cisti();
    EXPECT_EQ(doc->ColNxParc->Radky(), nx);
    EXPECT_EQ(doc->ColPuvParc->Count() + doc->ColNovParc->Count() + doc->ColDilParc->Count(), 0);
    EXPECT_EQ(doc->ColDilParc->AktFiltr(), nullptr);
    EXPECT_FALSE(DataZmenena);
    EXPECT_EQ(doc->Jmeno, QStringLiteral("NoName.kvz"));
    EXPECT_TRUE(doc->Dir.isEmpty());
}

TEST_F(Soubor, SwitchingTheFilterTwiceKeepsTheFilterRows)
{
    TPuvParc* p = puv(QStringLiteral("1"));
    dil(QStringLiteral("1"), QStringLiteral("5"));
    dil(QStringLiteral("2"), QStringLiteral("5"));
    doc->ColDilParc->NastavFiltr(p);
    // While FiltrDilu is off, the filter list holds both parts although a parcel is set. Switching
    // it on leaves the one part of parcel 1, and switching it off brings back both without losing
    // the parcel.
    EXPECT_EQ(doc->ColDilParc->FiltrCol().size(), 2);
    doc->PrepniFiltr();
    EXPECT_TRUE(FiltrDilu);
    EXPECT_EQ(doc->ColDilParc->FiltrCol().size(), 1);
    doc->PrepniFiltr();
    EXPECT_FALSE(FiltrDilu);
    EXPECT_EQ(doc->ColDilParc->AktFiltr(), p);
    EXPECT_EQ(doc->ColDilParc->FiltrCol().size(), 2);
}

TEST_F(Soubor, DestroyingFreesPartsOnPlaceholders)
{
    dil(QStringLiteral("1N"), QStringLiteral("7"), QStringLiteral("a"));
    dil(QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("b"), QStringLiteral("S"));
    dilPoz(QStringLiteral("1"), QStringLiteral("1N"), QStringLiteral("a"), QStringLiteral("7"));
    // A link from an existing parcel to a placeholder is added to the parts that already refer to
    // placeholders. Destroying the tables has to cope with such references in whatever order it
    // frees them.
    doc->ColPuvParc->Radek(0)->NxParc = doc->ColNxParc->Radek(0);
    doc.reset();
    GlobSoubor = nullptr;
    EXPECT_EQ(GlobColDilParc, nullptr);
    EXPECT_EQ(GlobColNxParc, nullptr);
    // Sanitizers report any freed table touched or any row left behind.
}
