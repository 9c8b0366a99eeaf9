// The sibling program's parcel file into the document's tables: existing, new and ZE parcels,
// the parts of parcels with their merging and rounding, and the BPEJ codes. The fixtures are
// written field by field by the generator and read back by the real reader.

#include "document/ImportZGP.h"
#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/Tabulky.h"
#include "document/ZarnGP.h"

#include "DokumentFixture.h"
#include "GeneratorZarn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <limits>
#include <vector>

namespace {

using generator::TDilSOznacenim;

// Sets the flag that makes the record a KN parcel. The tests of ZE parcels start from a plain
// TGParcela instead, whose flag is off. Fields not set here keep the defaults of the record.
TGParcela ParcelaKN(std::int32_t Kmen, std::int32_t Poddeleni = 0, std::int32_t Vymera = 0)
{
    TGParcela p;
    p.ParcelaKN = true;
    p.Katuze_Kod = 600001;
    p.Kmenove_Cislo_Par = Kmen;
    p.Poddeleni_Cisla_Par = Poddeleni;
    p.Vymera_Parcely = Vymera;
    return p;
}

// The existing parcel gets no subdivision. The quality code 255 means that no worst point is
// known; a test that needs one sets it afterwards.
TDilSOznacenim Dil(std::int32_t PuvKmen, std::int32_t NovKmen, std::int32_t NovPoddeleni, double Vymera,
                   const QByteArray& Oznaceni, std::vector<TGDilBPEJ> BPEJ = {})
{
    TDilSOznacenim d;
    d.dil.Dosavadni_Kmenove_Cislo_Par = PuvKmen;
    d.dil.Nova_Kmenove_Cislo_Par = NovKmen;
    d.dil.Nova_Poddeleni_Cisla_Par = NovPoddeleni;
    d.dil.Vymera_Dilu = Vymera;
    d.dil.KodKvalityNejhorsihoBodu = 255;
    d.dil.DilyBPEJ = std::move(BPEJ);
    d.oznaceni = Oznaceni;
    return d;
}

class ImportZGPTest : public DokumentTest
{
protected:
    // Writes the file, reads it with the reader and imports what it read.
    void Importuj(const std::vector<TGParcela>& Dosavadni, const std::vector<TGParcela>& Nove,
                  const std::vector<TDilSOznacenim>& Dily = {})
    {
        // Version 5 is needed: the generator leaves the parts and the building, acquirer and
        // quality fields out of older files.
        const QByteArray data = generator::zgp(5, 997, Dosavadni, Nove, {}, Dily);
        TZarnGP zarn;
        // A failure here leaves only this function, not the test that called it, so the test goes
        // on with a document into which nothing was imported.
        ASSERT_TRUE(zarn.LoadFromStream(data, QStringLiteral("test.zgp")).Uspech());
        ImportZGP(*doc, zarn);
    }

    // These accessors cast without a check and need an index below Count(), so tests that are
    // unsure of the number of rows assert it first.
    TPuvParc* Puv(int i) const { return static_cast<TPuvParc*>(doc->ColPuvParc->Items(i)); }
    TNovParc* Nov(int i) const { return static_cast<TNovParc*>(doc->ColNovParc->Items(i)); }
    TDilParc* DilKN(int i) const { return static_cast<TDilParc*>(doc->ColDilParc->Items(i)); }
    TPozParc* Poz(int i) const { return static_cast<TPozParc*>(doc->ColPozParc->Items(i)); }
    TDilPozParc* DilPoz(int i) const { return static_cast<TDilPozParc*>(doc->ColDilPozParc->Items(i)); }
};

QList<TBPEJ> BPEJ(const TColBPEJ& Col)
{
    // Copied to a plain list so that codes, areas and their order are compared at once.
    return QList<TBPEJ>(Col.begin(), Col.end());
}

TBPEJ B(const QString& Cislo, std::int32_t Vym)
{
    TBPEJ b;
    b.Cislo = Cislo;
    b.Vym = Vym;
    return b;
}

} // namespace

TEST(SestavParcCislo, BuildingFlagStemAndSubdivision)
{
    // Only the flag 1 puts a minus in front; 0 and 2 do not. A subdivision of 0 is left out along
    // with its slash, so 1, 7, 0 gives -7 and 1, 7, 2 gives -7/2.
    struct
    {
        std::uint8_t stavebni;
        std::int32_t kmen, poddeleni;
        const char* cislo;
    } const pripady[] = {
        {0, 45, 0, "45"}, {0, 45, 3, "45/3"}, {1, 7, 0, "-7"}, {1, 7, 2, "-7/2"}, {2, 12, 0, "12"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(SestavParcCislo(p.stavebni, p.kmen, p.poddeleni), QLatin1String(p.cislo)) << p.cislo;
}

TEST_F(ImportZGPTest, TwoPiecesOfOnePartBecomeOneRowWithRoundedSummedAreas)
{
    // Both pieces lead from parcel 45 to 45/1 and differ only in their mark, which is what makes
    // them one row. The marks are joined with a plus.
    TDilSOznacenim a = Dil(45, 45, 1, 10.2, "a", {{123, 6}, {99999, 4}});
    a.dil.Zpurvy_Kod = 2;
    a.dil.KodKvalityNejhorsihoBodu = 3;
    TDilSOznacenim b = Dil(45, 45, 1, 5.6, "b", {{123, 3}, {456, 2}});
    // The pieces disagree on method and quality code. The row must end up with method 1 and code
    // 8, the values of this second piece.
    b.dil.Zpurvy_Kod = 1;
    b.dil.KodKvalityNejhorsihoBodu = 8;
    Importuj({ParcelaKN(45, 0, 500)}, {ParcelaKN(45, 1, 16)}, {a, b});

    ASSERT_EQ(doc->ColDilParc->Count(), 1);
    const TDilParc* d = DilKN(0);
    // The part points at the very rows of the two tables, so the addresses are compared and not
    // the parcel numbers.
    EXPECT_EQ(d->PuvParc, Puv(0));
    EXPECT_EQ(d->NovParc, Nov(0));
    EXPECT_EQ(d->SouParc, NeniSouParc);
    EXPECT_EQ(d->Data.npd.str(), QStringLiteral("a+b"));
    // 10 and 6, each rounded before the sum.
    EXPECT_EQ(d->Data.vym1, 16.0);
    EXPECT_EQ(d->Data.zpu107, 1);
    EXPECT_EQ(d->Data.kodK1, 8);
    // Areas of the same code are added, 6 and 3 giving 9, and the codes stay in the order in which
    // they first appear over both pieces.
    EXPECT_EQ(BPEJ(d->ColBPEJ), (QList<TBPEJ>{B(QStringLiteral("00123"), 9), B(QStringLiteral("nebonit"), 4),
                                              B(QStringLiteral("00456"), 2)}));
}

TEST_F(ImportZGPTest, PartAreasRoundToWholeMetresFromHalfAMetreElseToTwoDecimals)
{
    struct
    {
        double vymera, ocekavana;
    } const pripady[] = {{0.4, 0.4}, {0.456, 0.46}, {0.5, 1.0}, {10.2, 10.0}, {5.6, 6.0}, {12.5, 13.0}};
    // The limit is half a metre: 0.456 keeps two decimals as 0.46, while 0.5 already becomes 1.
    // Halves go up and not to the even number, so 12.5 gives 13.
    std::vector<TDilSOznacenim> dily;
    std::vector<TGParcela> nove;
    for (int i = 0; i < int(std::size(pripady)); ++i) {
        // Each case leads to a new parcel of its own, 100 and up; with a shared one the parts
        // would be merged and their areas added.
        dily.push_back(Dil(45, 100 + i, 0, pripady[i].vymera, "x"));
        nove.push_back(ParcelaKN(100 + i));
    }
    Importuj({ParcelaKN(45)}, nove, dily);
    ASSERT_EQ(doc->ColDilParc->Count(), qsizetype(std::size(pripady)));
    for (const TAbstractRadka* r : doc->ColDilParc->Radky()) {
        const auto* d = static_cast<const TDilParc*>(r);
        // The table need not keep the order of the file, so the case is found from the new
        // parcel's number: 103 belongs to index 3.
        const auto& c = pripady[d->NovParc->Data.pc.str().toInt() - 100];
        EXPECT_DOUBLE_EQ(d->Data.vym1, c.ocekavana) << c.vymera;
    }
}

TEST_F(ImportZGPTest, BPEJCodesArePaddedToFiveAndTheNoSoilCodeIsNamed)
{
    TGParcela puv = ParcelaKN(45);
    // Covers a short code, the no-soil code, a single digit and a code longer than five digits,
    // which is kept whole. The file's order is kept as well.
    puv.DilyBPEJ = {{123, 100}, {99999, 20}, {5, 3}, {1234567, 1}};
    Importuj({puv}, {});
    EXPECT_EQ(BPEJ(Puv(0)->ColBPEJ),
              (QList<TBPEJ>{B(QStringLiteral("00123"), 100), B(QStringLiteral("nebonit"), 20),
                            B(QStringLiteral("00005"), 3), B(QStringLiteral("1234567"), 1)}));
}

TEST_F(ImportZGPTest, ExistingKNParcelTakesItsFieldsFromTheFile)
{
    TGParcela p = ParcelaKN(45, 2, 500);
    // Makes it a building parcel, hence the minus in the expected -45/2.
    p.Druh_Cislovani_Par = 1;
    p.Zpurvy_Kod = 2;
    p.Druhpoz_Kod = 13;
    p.Zpvypa_Kod = 0;
    p.LV = 1234;
    p.Ident_Bud = true;
    // Building type 1 with the house number 12 comes out as the text č.p.12.
    p.TypBud_Kod = 1;
    p.Cislo_Domovni = 12;
    p.JedenNabyvatel = 4;
    Importuj({p}, {});

    ASSERT_EQ(doc->ColPuvParc->Count(), 1);
    const TPuvParc* r = Puv(0);
    EXPECT_EQ(r->Data.pc.str(), QStringLiteral("-45/2"));
    EXPECT_EQ(r->Data.vym, 500);
    EXPECT_EQ(r->Data.zpu, 2);
    // No worst point in the file, but a method: a numeric determination.
    EXPECT_EQ(r->Data.KodK, 3);
    EXPECT_EQ(r->Data.Druh.str(), QStringLiteral("13"));
    EXPECT_EQ(r->Data.CisloLV.str(), QStringLiteral("1234"));
    EXPECT_EQ(r->Data.TypStav.str(), QStringLiteral("č.p.12"));
    EXPECT_EQ(r->Data.CisloKU.str(), QStringLiteral("600001"));
    // The single acquirer 4 becomes a linked placeholder parcel numbered 4N. The link is asserted
    // because the next line goes through it.
    ASSERT_NE(r->NxParc, nullptr);
    EXPECT_EQ(r->NxParc->Data.pc.str(), QStringLiteral("4N"));
}

TEST_F(ImportZGPTest, QualityCodeOfARowWithoutWorstPointDependsOnItsMethod)
{
    // With the code 255 the method decides. An existing parcel gets VychKodKN for method 0 and 3
    // for the others tried; a new parcel gets 3 for method 1 but VychKodKN again for method 3. A
    // known code passes through whatever the method: 2 with 5 gives 5, and 0 with 8 gives 8.
    struct
    {
        std::uint8_t zpurvy, kod, puv, nov;
    } const pripady[] = {
        // A method of 3 and more does not count for a new parcel.
        {0, 255, VychKodKN, VychKodKN}, {1, 255, 3, 3}, {3, 255, 3, VychKodKN}, {2, 5, 5, 5}, {0, 8, 8, 8},
    };
    for (const auto& c : pripady) {
        // Empties the tables, so that row 0 below belongs to the current case.
        doc->VymazUdaje();
        TGParcela p = ParcelaKN(45);
        p.Zpurvy_Kod = c.zpurvy;
        p.KodKvalityNejhorsihoBodu = c.kod;
        // The same record goes in as existing and as new parcel, which sets the two rules side by
        // side on one input.
        Importuj({p}, {p});
        EXPECT_EQ(Puv(0)->Data.KodK, c.puv) << int(c.zpurvy) << "/" << int(c.kod);
        EXPECT_EQ(Nov(0)->Data.kodK, c.nov) << int(c.zpurvy) << "/" << int(c.kod);
        // A new parcel keeps only the methods 0 to 2; 3 is stored as 0.
        EXPECT_EQ(Nov(0)->Data.zpu07, c.zpurvy <= 2 ? c.zpurvy : 0);
    }
}

TEST_F(ImportZGPTest, NewParcelOfASingleAcquirerGetsAPartFromItsPlaceholder)
{
    TGParcela p = ParcelaKN(45, 3, 250);
    p.JedenNabyvatel = 3;
    p.Zpurvy_Kod = 1;
    // The flag is turned round on import: a parcel not to be written there gets VypsatjenLV set to
    // 1.
    p.ZapisovatDoVFK = false;
    p.DilyBPEJ = {{123, 250}};
    Importuj({}, {p});

    ASSERT_EQ(doc->ColNovParc->Count(), 1);
    EXPECT_EQ(Nov(0)->Data.VypsatjenLV, 1);
    // The file holds no parts at all; this row is made from the acquirer number of the new parcel.
    // It takes over the whole area of 250, the method and the BPEJ codes.
    ASSERT_EQ(doc->ColDilParc->Count(), 1);
    const TDilParc* d = DilKN(0);
    ASSERT_NE(d->PuvParc, nullptr);
    // JeNxParc tells the placeholder from a real existing parcel, so code that follows PuvParc
    // from a part has to expect both.
    EXPECT_TRUE(d->PuvParc->JeNxParc);
    EXPECT_EQ(d->PuvParc->Data.pc.str(), QStringLiteral("3N"));
    EXPECT_EQ(d->NovParc, Nov(0));
    EXPECT_EQ(d->SouParc, NeniSouParc);
    EXPECT_EQ(d->Data.vym1, 250.0);
    EXPECT_EQ(d->Data.zpu107, 1);
    EXPECT_EQ(d->Data.kodK1, 3);
    EXPECT_EQ(BPEJ(d->ColBPEJ), QList<TBPEJ>{B(QStringLiteral("00123"), 250)});
    // The placeholder is no row of the existing parcels.
    EXPECT_EQ(doc->ColPuvParc->Count(), 0);
}

TEST_F(ImportZGPTest, ZEParcelNumbersCarryTheirPartAndTheOriginFollowsTheSource)
{
    // A part without a subdivision still writes the 0 between them: stem 12 and part 2 give
    // 12/0/2, which cannot be confused with subdivision 2. A part of 0 is left out. Source 3 gives
    // origin 2, sources 6 and 7 give 1, and 4, 5 and 9 give 0.
    struct
    {
        std::uint8_t stavebni;
        std::int32_t kmen, poddeleni;
        std::uint8_t dil, zdroj;
        const char* cislo;
        std::uint16_t podklad;
    } const pripady[] = {
        {0, 12, 0, 2, 3, "12/0/2", 2}, {0, 12, 5, 2, 4, "12/5/2", 0}, {0, 13, 0, 0, 5, "13", 0},
        {1, 14, 0, 0, 6, "-14", 1},    {0, 15, 0, 0, 7, "15", 1},     {0, 16, 0, 0, 9, "16", 0},
    };
    std::vector<TGParcela> poz;
    for (const auto& c : pripady) {
        TGParcela p;
        p.Druh_Cislovani_Par = c.stavebni;
        p.Kmenove_Cislo_Par = c.kmen;
        p.Poddeleni_Cisla_Par = c.poddeleni;
        p.Dil_Parcely = c.dil;
        p.Zdpaze_Kod = c.zdroj;
        poz.push_back(p);
    }
    // The ZE parcels travel in the same list as the existing KN parcels; the import sorts them
    // into their own table by the ParcelaKN flag.
    Importuj(poz, {});
    ASSERT_EQ(doc->ColPozParc->Count(), qsizetype(std::size(pripady)));
    for (const auto& c : pripady) {
        const auto& radky = doc->ColPozParc->Radky();
        // Searches the whole table, since its order may differ from the file's. Number and origin
        // must match in the same row.
        const bool nalezen = std::any_of(radky.begin(), radky.end(), [&](const TAbstractRadka* r) {
            const auto* p = static_cast<const TPozParc*>(r);
            return p->Data.pc.str() == QLatin1String(c.cislo) && p->Data.DruhPodkl == c.podklad;
        });
        EXPECT_TRUE(nalezen) << c.cislo;
    }
}

TEST_F(ImportZGPTest, ZEParcelKeepsAreaSheetAndOneBPEJCode)
{
    // The ZE row has room for a single code: none gives an empty text, one is padded to five
    // digits, and two or more are replaced by a fixed phrase instead of being listed.
    struct
    {
        std::vector<TGDilBPEJ> bpej;
        const char* text;
    } const pripady[] = {
        {{}, ""},
        {{{123, 5}}, "00123"},
        {{{123, 5}, {456, 6}}, "více než 1"},
    };
    for (const auto& c : pripady) {
        doc->VymazUdaje();
        TGParcela p;
        p.Kmenove_Cislo_Par = 12;
        p.Vymera_Parcely = 321;
        p.LV = 77;
        p.Katuze_Kod = 600002;
        p.DilyBPEJ = c.bpej;
        Importuj({p}, {});
        ASSERT_EQ(doc->ColPozParc->Count(), 1);
        EXPECT_EQ(Poz(0)->Data.BPEJ, QString::fromUtf8(c.text));
        EXPECT_EQ(Poz(0)->Data.vym, 321);
        EXPECT_EQ(Poz(0)->Data.CisloLV.str(), QStringLiteral("77"));
        EXPECT_EQ(Poz(0)->Data.CisloKU.str(), QStringLiteral("600002"));
    }
}

TEST_F(ImportZGPTest, ZEPartOfTheNewStateJoinsItsZEParcelOrIsLeftOut)
{
    TGParcela poz;
    poz.Kmenove_Cislo_Par = 12;
    poz.Dil_Parcely = 2;
    poz.Zdpaze_Kod = 3;
    // In the list of new parcels a ZE record stands for a part of a ZE parcel and not for a parcel
    // of its own. It is a copy of poz because number, part and source have to lead back to that
    // parcel.
    TGParcela dil = poz;
    dil.Vymera_Parcely = 40;
    dil.DilyBPEJ = {{123, 30}, {99999, 10}};
    // The same number of another origin has no ZE parcel.
    TGParcela cizi = poz;
    // Source 6 gives origin 1 where source 3 gives 2, so the lookup finds no parcel despite the
    // equal number. The record is skipped and the import goes on, which leaves one row.
    cizi.Zdpaze_Kod = 6;
    Importuj({poz}, {dil, cizi});

    ASSERT_EQ(doc->ColDilPozParc->Count(), 1);
    const TDilPozParc* d = DilPoz(0);
    EXPECT_EQ(d->PozParc, Poz(0));
    // The file ties this part to no KN parcel, so both fields must hold their values for none.
    EXPECT_EQ(d->KNTyp, TKNTyp::Neni);
    EXPECT_EQ(d->KNParc, PrazdnaNovParc);
    EXPECT_EQ(d->Data.vym1, 40);
    // The ZE parts keep the bare code.
    EXPECT_EQ(BPEJ(d->ColBPEJ),
              (QList<TBPEJ>{B(QStringLiteral("123"), 30), B(QStringLiteral("nebonit"), 10)}));
}

TEST_F(ImportZGPTest, PartsMakeTheirMissingParcelsAndAddToRowsAlreadyThere)
{
    // This row is in the document before the import. The second part refers to parcel 7 and has to
    // find it instead of making another one.
    puv(QStringLiteral("7"), 90);
    // Both parcel lists are empty, so the rows 45, 46 and 8/2 can only come from the numbers in
    // the parts.
    Importuj({}, {}, {Dil(45, 46, 0, 20, "a"), Dil(7, 8, 2, 30, "b")});
    ASSERT_EQ(doc->ColDilParc->Count(), 2);
    QStringList puvodni, nove;
    for (const TAbstractRadka* r : doc->ColPuvParc->Radky())
        puvodni << r->VratParcCis();
    for (const TAbstractRadka* r : doc->ColNovParc->Radky())
        nove << r->VratParcCis();
    // The rows stand in numeric order: 7 comes before 45, which a comparison as text would
    // reverse, and 8/2 comes before 46 although the file names 46 first.
    EXPECT_EQ(puvodni, (QStringList{QStringLiteral("7"), QStringLiteral("45")}));
    EXPECT_EQ(nove, (QStringList{QStringLiteral("8/2"), QStringLiteral("46")}));
    // A parcel found in the table keeps its own area; the 30 of the part is not added to it.
    EXPECT_EQ(Puv(0)->Data.vym, 90);
}

TEST(KontrolaZGP, PartAreasAndBPEJSumsTheTablesCannotHoldRefuseTheFile)
{
    constexpr double nekonecno = std::numeric_limits<double>::infinity();
    // Areas are checked part by part after rounding, so 2147483647.4 still fits as 2147483647.
    // BPEJ areas are checked as the sum over merged parts: 2000000000 and 147483647 just fit, one
    // more does not. The limit is the same on both sides of zero, so a sum of -2147483648 is
    // refused as well. A negative area alone is no reason to refuse.
    struct
    {
        double vymera;
        std::int32_t bpej1, bpej2;
        const char* chyba; // empty: the file is imported
    } const pripady[] = {
        {10.2, 5, 7, ""},
        {-3.0, 0, 0, ""},
        {2147483647.4, 2000000000, 147483647, ""},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0, "díl parcel č. 2: výměra není konečné číslo"},
        {nekonecno, 0, 0, "díl parcel č. 2: výměra není konečné číslo"},
        {-nekonecno, 0, 0, "díl parcel č. 2: výměra není konečné číslo"},
        {3e9, 0, 0, "díl parcel č. 2: výměra 3000000000 m² se nevejde do pole výměry"},
        {1.0, 2000000000, 147483648, "díl parcel č. 2: součet výměr BPEJ dílů se nevejde do pole výměry"},
        {1.0, -2000000000, -147483648, "díl parcel č. 2: součet výměr BPEJ dílů se nevejde do pole výměry"},
    };
    for (const auto& c : pripady) {
        // Both parts join the same parcels and use the same code, so their BPEJ areas are added.
        // The first has an area of 1 and is fine by itself, which is why the messages name part 2,
        // counted from one.
        TDilSOznacenim prvni = Dil(45, 45, 1, 1.0, "a", {{123, c.bpej1}});
        TDilSOznacenim druhy = Dil(45, 45, 1, c.vymera, "b", {{123, c.bpej2}});
        const QByteArray data =
            generator::zgp(5, 997, {ParcelaKN(45)}, {ParcelaKN(45, 1)}, {}, {prvni, druhy});
        TZarnGP zarn;
        // The reader itself accepts these values. Asserting that shows the refusal below to be the
        // work of KontrolaZGP.
        ASSERT_TRUE(zarn.LoadFromStream(data, QStringLiteral("plan.zgp")).Uspech());
        // The check sees only the file's data and no document, so it can run before ImportZGP
        // touches the tables. The name is used for the message.
        const TCteniZarn v = KontrolaZGP(zarn, QStringLiteral("plan.zgp"));
        if (*c.chyba == 0) {
            EXPECT_TRUE(v.Uspech()) << c.vymera << ": " << v.Zprava.toStdString();
            continue;
        }
        EXPECT_EQ(v.Stav, TCteniZarn::TStav::Poskozeno) << c.vymera;
        EXPECT_EQ(v.Zprava,
                  QStringLiteral("Soubor plan.zgp je neúplný nebo poškozený: %1. Nebylo z něj načteno nic.")
                      .arg(QString::fromUtf8(c.chyba)));
    }
}
