/*
 * Builds small scenes of parcels and parts and checks how their rows hold together: what a
 * deletion takes along, how typed numbers become links, how rows are sorted, labelled, summed and
 * coloured. Parts name their parcels by number, and a KN part creates those it cannot find, so
 * scenes add the parcels first where their data matter. Order is checked after Modifikace, and
 * views after NastavFiltr.
 */
#include "DokumentFixture.h"

#include "document/RadkyPomocne.h"

#include <functional>

namespace {

// Keeps the order of Radky(), so a comparison checks the sequence as well as the content.
QStringList cisla(const TAbstractCol* t)
{
    QStringList out;
    for (TAbstractRadka* r : t->Radky())
        out << r->VratParcCis();
    return out;
}

} // namespace

using Radky = DokumentTest;

TEST_F(Radky, DeletingARowTakesWhatHangsOnIt)
{
    struct Pripad
    {
        const char* nazev;
        // Each case deletes the row object itself and calls no table method, so the tables have to
        // follow from the deletion alone.
        std::function<void(TSoubor&)> smaz;
        // Counts left after the deletion. Deleting parcel 10 takes parts a and b and the ZE part
        // on a, which leaves 1, 1 and 0. Deleting the set removes no part: c merely joins a and b
        // as parts without a set, hence 3, 2 and 3.
        int dilyKN, dilyZE, vSouboruNeni;
    };
    // The scene: existing parcel 10 with parts a (carrying ZE part) and b; existing 11 with part c
    // in set S1; new parcels 20 and 21; ZE parcel 5 with a part on the existing parcel 11.
    const Pripad pripady[] = {
        {"existing parcel 10", [](TSoubor& d) { delete d.ColPuvParc->HledejParcelu(QStringLiteral("10")); },
         1, 1, 0},
        {"new parcel 20", [](TSoubor& d) { delete d.ColNovParc->HledejParcelu(QStringLiteral("20")); }, 2, 1,
         1},
        {"set S1", [](TSoubor& d) { delete d.ColSouParc->HledejParcelu(QStringLiteral("S1")); }, 3, 2, 3},
        {"part a", [](TSoubor& d) { delete d.ColDilParc->Radek(0); }, 2, 1, 1},
        {"ZE parcel 5", [](TSoubor& d) { delete d.ColPozParc->HledejParcelu(QStringLiteral("5")); }, 3, 0, 2},
        {"existing parcel 11", [](TSoubor& d) { delete d.ColPuvParc->HledejParcelu(QStringLiteral("11")); },
         2, 1, 2},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Every case needs an untouched document. The pair stays balanced with the SetUp and
        // TearDown that the framework runs around the whole test.
        TearDown();
        SetUp();
        puv(QStringLiteral("10"));
        puv(QStringLiteral("11"));
        nov(QStringLiteral("20"));
        nov(QStringLiteral("21"));
        sou(QStringLiteral("S1"));
        dil(QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("a"));
        dil(QStringLiteral("10"), QStringLiteral("21"), QStringLiteral("b"));
        dil(QStringLiteral("11"), QStringLiteral("21"), QStringLiteral("c"), QStringLiteral("S1"));
        doc->ColDilParc->Modifikace();
        dilPoz(QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("a"), QStringLiteral("20"));
        dilPoz(QStringLiteral("5"), QStringLiteral("11"), {}, NemaParcela);
        // The counts make sense only if one ZE part hangs on a part and the other directly on a
        // parcel, so the scene is checked before anything is deleted.
        ASSERT_EQ(doc->ColDilPozParc->Radek(0)->KNTyp, TKNTyp::DilKN);
        ASSERT_EQ(doc->ColDilPozParc->Radek(1)->KNTyp, TKNTyp::Puv);
        // The view is narrowed to parcel 10 beforehand so that it can hold rows about to vanish; a
        // stale pointer would then be caught by the last loop.
        FiltrDilu = true;
        doc->ColDilParc->NastavFiltr(doc->ColPuvParc->HledejParcelu(QStringLiteral("10")));

        p.smaz(*doc);
        EXPECT_EQ(doc->ColDilParc->Count(), p.dilyKN);
        EXPECT_EQ(doc->ColDilPozParc->Count(), p.dilyZE);
        int neni = 0;
        for (qsizetype i = 0; i < doc->ColDilParc->Count(); ++i)
            if (doc->ColDilParc->Radek(i)->SouParc == NeniSouParc) ++neni;
        EXPECT_EQ(neni, p.vSouboruNeni);
        // The filtered views hold only living rows of their own table.
        for (const TAbstractCol* t :
             {static_cast<TAbstractCol*>(doc->ColDilParc), static_cast<TAbstractCol*>(doc->ColDilPozParc)})
            for (TAbstractRadka* r : t->FiltrCol())
                EXPECT_GE(t->IndexOf(r), 0);
    }
}

TEST_F(Radky, LinkingByNumber)
{
    TNovParc* n = nov(QStringLiteral("15"));
    n->Data.zpu07 = 2;
    n->Data.kodK = 6;
    // Linking comes before Append here. The number "1n" is raised to "1N" and leads to a
    // placeholder outside the table, which stays empty, while the method and code of new parcel 15
    // are copied into the first computation.
    auto* d = new TDilParc;
    d->NastavPointry(QStringLiteral("1n"), QStringLiteral("15"), true, NeniSoubor);
    doc->ColDilParc->Append(d);
    EXPECT_TRUE(d->PuvParc->JeNxParc);
    EXPECT_EQ(d->PuvParc->Data.pc, QStringLiteral("1N"));
    EXPECT_EQ(d->Data.zpu107, 2);
    EXPECT_EQ(d->Data.kodK1, 6);
    EXPECT_EQ(doc->ColPuvParc->Count(), 0);

    // Numbers no table holds create the existing and the new parcel and the set.
    dil(QStringLiteral("77"), QStringLiteral("78"), {}, QStringLiteral("S9"));
    EXPECT_EQ(cisla(doc->ColPuvParc), QStringList{"77"});
    EXPECT_EQ(cisla(doc->ColNovParc), (QStringList{"15", "78"}));
    EXPECT_EQ(cisla(doc->ColSouParc), QStringList{"S9"});

    // A ZE part never creates a cadastral row.
    TDilPozParc* z = dilPoz(QStringLiteral("3"), QStringLiteral("99"), {}, NemaParcela);
    // Number 99 is unknown, so the link falls back to the shared empty row. The ZE parcel 3 is
    // still created, as the check of ColPozParc shows.
    EXPECT_EQ(z->KNParc, PrazdnaNovParc);
    EXPECT_EQ(z->KNTyp, TKNTyp::Neni);
    EXPECT_EQ(cisla(doc->ColPuvParc), QStringList{"77"});
    EXPECT_EQ(cisla(doc->ColPozParc), QStringList{"3"});
    TDilPozParc* zn = dilPoz(QStringLiteral("3"), NemaParcela, {}, QStringLiteral("78"));
    EXPECT_EQ(zn->KNTyp, TKNTyp::Nov);
    // The label joins the linked parcel's number and the ZE number without a separator: 78 and 3.
    EXPECT_EQ(zn->VratParcCis(), QStringLiteral("783"));
}

TEST_F(Radky, KeysAndLabels)
{
    TNovParc* nema = nov(NemaParcela);
    nov(QStringLiteral("1"));
    doc->ColNovParc->Modifikace();
    // The row without a parcel number sorts ahead of "1".
    EXPECT_EQ(doc->ColNovParc->Items(0), nema);

    TDilParc* d = dil(QStringLiteral("12"), QStringLiteral("12/1"), QStringLiteral("a"));
    // A blank comes first, then two columns nine characters wide and the part letter.
    // RozdelOznaceniDiluKN relies on this layout to get the three texts back without padding.
    EXPECT_EQ(d->VratParcCis(), QStringLiteral(" 12       12/1     a"));
    QString p, n, dl;
    RozdelOznaceniDiluKN(d->VratParcCis(), p, n, dl);
    EXPECT_EQ(QStringList({p, n, dl}), (QStringList{"12", "12/1", "a"}));

    // The same ZE number from two sources is two rows.
    TPozParc* pk = poz(QStringLiteral("8"), 0);
    TPozParc* gp = poz(QStringLiteral("8"), 1);
    EXPECT_NE(pk->DejKlic(), gp->DejKlic());
    EXPECT_EQ(gp->VratParcCisDruh(), QStringLiteral("8GP"));

    // ZE parts sort first by the kind of their link.
    TDilPozParc* naNovou = dilPoz(QStringLiteral("8"), NemaParcela, {}, QStringLiteral("1"));
    TDilPozParc* naPuvodni = dilPoz(QStringLiteral("8"), QStringLiteral("12"), {}, NemaParcela);
    doc->ColDilPozParc->Modifikace();
    // The link to a new parcel was added first yet ends up second, so the order comes from the
    // sorting and not from insertion.
    EXPECT_EQ(doc->ColDilPozParc->Items(0), naPuvodni);
    EXPECT_EQ(doc->ColDilPozParc->Items(1), naNovou);
    // A leading minus becomes "st." only when the second argument is 1.
    EXPECT_EQ(UpravParcCis(QStringLiteral("-123/4"), 1), QStringLiteral("st.123/4"));
    EXPECT_EQ(UpravParcCis(QStringLiteral("-123/4"), 0), QStringLiteral("-123/4"));
}

TEST_F(Radky, SumsOfAParcelsParts)
{
    struct Pripad
    {
        double vym1;
        int zpu1;
        double vym2;
        int zpu2;
        int soucet;
    };
    // The higher method wins, so 13.0 with 2 beats 12.4 with 1; equal methods give the mean, 12.7,
    // rounded to 13. A zero area is left out, and 7.5 alone rounds to 8. Larger digits do not
    // simply win: 5 loses to 2, and 4 does not beat 3.
    const Pripad kn[] = {{12.4, 1, 13.0, 2, 13}, {12.4, 1, 13.0, 1, 13}, {12.4, 1, 0, 2, 12},
                         {0, 0, 7.5, 0, 8},      {10, 2, 11, 5, 10},     {10.2, 4, 11.2, 3, 11}};
    for (const Pripad& p : kn) {
        TearDown();
        SetUp();
        TPuvParc* parc = puv(QStringLiteral("1"));
        TDilParc* d = dil(QStringLiteral("1"), QStringLiteral("2"));
        d->Data.vym1 = p.vym1;
        d->Data.zpu107 = static_cast<std::uint8_t>(p.zpu1);
        d->Data.vym2 = p.vym2;
        d->Data.zpu207 = static_cast<std::uint8_t>(p.zpu2);
        // Starting at -1 exposes a sum that was never written.
        std::int32_t s = -1;
        parc->SpoctiDily(s);
        EXPECT_EQ(s, p.soucet) << p.vym1 << " " << p.vym2;
    }
    // ZE areas are whole numbers, so only the mean can need rounding: 100 and 105 make 102.5, then
    // 103.
    const Pripad ze[] = {{100, 2, 104, 0, 100}, {100, 1, 104, 1, 102}, {100, 1, 105, 1, 103}};
    for (const Pripad& p : ze) {
        TearDown();
        SetUp();
        TPozParc* parc = poz(QStringLiteral("1"));
        TDilPozParc* d = dilPoz(QStringLiteral("1"), QStringLiteral("9"), {}, NemaParcela);
        d->Data.vym1 = static_cast<std::int32_t>(p.vym1);
        d->Data.zpu107 = static_cast<std::uint8_t>(p.zpu1);
        d->Data.vym2 = static_cast<std::int32_t>(p.vym2);
        d->Data.zpu207 = static_cast<std::uint8_t>(p.zpu2);
        std::int32_t s = -1;
        parc->SpoctiDily(s);
        EXPECT_EQ(s, p.soucet);
    }
}

TEST_F(Radky, PredominantSourceAndLinkColours)
{
    doc->ColPozParc->UrciPrevahu();
    // An empty table has no predominant source and reports 999.
    EXPECT_EQ(doc->ColPozParc->Prevaha, 999);
    for (std::uint16_t z : {0, 1, 1, 0})
        poz(QString::number(doc->ColPozParc->Count()), z);
    doc->ColPozParc->UrciPrevahu();
    // Two parcels of each source are a tie, which goes to 0.
    EXPECT_EQ(doc->ColPozParc->Prevaha, 0);

    puv(QStringLiteral("4"));
    dilPoz(QStringLiteral("0"), QStringLiteral("4"), {}, NemaParcela);
    dilPoz(QStringLiteral("1"), QStringLiteral("x"), {}, NemaParcela);
    // VratBarvu looks rows up in the filtered view, so the view has to be built first.
    doc->ColDilPozParc->NastavFiltr(nullptr);
    const TColDilPozParc& t = *doc->ColDilPozParc;
    // The second argument is the row, counted from 1. In column 0 the linked part is blue and the
    // one whose parcel "x" does not exist is black.
    EXPECT_EQ(t.VratBarvu(0, 1), QColor(0, 0, 255));
    EXPECT_EQ(t.VratBarvu(0, 2), QColor(0, 0, 0));
    EXPECT_EQ(t.VratBarvu(0, 3), QColor(0, 0, 0)); // no such row in the view
    EXPECT_EQ(t.VratBarvu(1, 1), QColor(0, 128, 0));
}
