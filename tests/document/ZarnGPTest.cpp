/*
 * Feeds parcel files built in memory to TZarnGP and checks the lists it fills. Parcela and Dil
 * supply the records, Soubor has the generator lay them out in a chosen version, and
 * LoadFromStream answers with a TCteniZarn that carries a state and a message text. A load that
 * fails must leave the reader as empty as a new one, so the failure tests end in ExpectPrazdny.
 * The last test needs no file and checks the texts made from numbers and codes.
 */
#include "document/ZarnGP.h"

#include "GeneratorZarn.h"
#include "TestSupport.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using generator::TDilSOznacenim;
using TStav = TCteniZarn::TStav;

const QString Jmeno = QStringLiteral("/plany/GP 12.zgp");
constexpr QChar CR = QLatin1Char('\r');

// A parcel whose fields all differ from their defaults.
TGParcela Parcela(int n)
{
    // The number n is added to the identifiers and several other fields, so that neighbouring
    // records can't be mistaken for each other: Parcela(3) has Katuze_Kod 600003,
    // Kmenove_Cislo_Par 103 and LV 703.
    TGParcela p;
    p.ID = 1000000000000 + n;
    p.ParcelaKN = true;
    p.Katuze_Kod = 600000 + n;
    p.Druh_Cislovani_Par = 1;
    p.Kmenove_Cislo_Par = 100 + n;
    p.Zdpaze_Kod = 2;
    p.Poddeleni_Cisla_Par = n;
    p.Dil_Parcely = 3;
    p.Maplist_Kod = 4000 + n;
    p.Zpurvy_Kod = 2;
    p.Druhpoz_Kod = 14;
    p.Zpvypa_Kod = 21;
    p.Typ_Parcely = 5;
    p.Vymera_Parcely = 1234 + n;
    p.Tel_ID = 2000000000000 + n;
    p.Bud_ID = 3000000000000 + n;
    p.Ident_Bud = true;
    // The two shares add up to Vymera_Parcely: 800 + 434 + n is 1234 + n, which makes 1237 for n =
    // 3. Keep the sum when changing either side.
    p.DilyBPEJ = {{52101, 800}, {52611, 434 + n}};
    p.LV = 700 + n;
    p.PKN_ID = 4000000000000 + n;
    p.Katuze_Kod_Puv = 500000 + n;
    p.Par_ID = 5000000000000 + n;
    p.ZpusobyOchrany = {{27}, {37}};
    p.Soucasti = true;
    p.PS_ID = 6000000000000 + n;
    p.Ident_PS = true;
    p.TypBud_Kod = 1;
    p.ZpVyBu_Kod = 7;
    p.Cislo_Domovni = 1500 + n;
    // False is the unusual value here: a record from a version without this field is expected to
    // come back with true.
    p.ZapisovatDoVFK = false;
    p.JedenNabyvatel = 1;
    p.KodKvalityNejhorsihoBodu = 3;
    p.AtributyParcely = 0xA55A;
    return p;
}

// OznaceniDilu is left unset, because the generator takes the mark as separate raw bytes. A test
// that compares a loaded part must first put the decoded mark into its copy.
TGDilParcel Dil()
{
    TGDilParcel d;
    d.Dosavadni_Katuze_Kod = 600001;
    d.Dosavadni_Druh_Cislovani_Par = 2;
    d.Dosavadni_Kmenove_Cislo_Par = 101;
    d.Dosavadni_Poddeleni_Cisla_Par = 1;
    d.Nova_Katuze_Kod = 600002;
    d.Nova_Druh_Cislovani_Par = 1;
    d.Nova_Kmenove_Cislo_Par = 102;
    d.Nova_Poddeleni_Cisla_Par = 2;
    d.Zpurvy_Kod = 2;
    d.Vymera_Dilu = 123.45;
    d.KodKvalityNejhorsihoBodu = 4;
    d.DefBodY = 745123.25;
    d.DefBodX = 1043567.5;
    d.AtributyDilu = 0x0102;
    d.RozliseniDiluStejnychParcel = 2;
    d.DilyBPEJ = {{52101, 100}};
    return d;
}

const std::vector<TGZPMZ> ZPMZ = {{600001, 1234, 1, 0}, {600002, 88, 2, 0}};

// One existing parcel, two new ones, two ZPMZ entries and two parts, the first with a mark in
// windows-1250 bytes (ED is í, E8 is č) and the second with none. 1005 is the number the reader
// must return as VolneIDNoveParcely. The tests rely on these counts.
QByteArray Soubor(int verze)
{
    return generator::zgp(verze, 1005, {Parcela(1)}, {Parcela(2), Parcela(3)}, ZPMZ,
                          {{Dil(), "D\xEDl \xE8.1"}, {Dil(), ""}});
}

// Nothing of an earlier file and nothing of this one: a new reader's state.
void ExpectPrazdny(const TZarnGP& gp)
{
    // The files used here carry 1005 or 1 as this number, so 997 shows that it too is back at its
    // starting value and not left over from a header that was already read.
    EXPECT_EQ(gp.VolneIDNoveParcely, 997);
    EXPECT_TRUE(gp.DosavadniParcelyObjectList.empty());
    EXPECT_TRUE(gp.NoveParcelyObjectList.empty());
    EXPECT_TRUE(gp.ZPMZObjectList.empty());
    EXPECT_TRUE(gp.DilyParcelObjectList.empty());
    EXPECT_FALSE(gp.Byla_zmena);
}

TEST(ZarnGPTest, ReadsEachVersionWithTheDefaultsOfItsMissingFields)
{
    // Each version from 2 on adds one group of fields to those before it, so a flag that has
    // turned true stays true in later rows. A false flag means the file lacks the group and the
    // default is expected.
    struct Pripad
    {
        int verze;
        bool sKN; // PKN_ID, Katuze_Kod_Puv, Par_ID
        bool sOchranou;
        bool sSoucasti;
        bool sBudovou; // the fields of "ZGP005"
    };
    const Pripad pripady[] = {
        {1, false, false, false, false}, {2, true, false, false, false}, {3, true, true, false, false},
        {4, true, true, true, false},    {5, true, true, true, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.verze);
        TZarnGP gp;
        const TCteniZarn v = gp.LoadFromStream(Soubor(p.verze), Jmeno);
        ASSERT_EQ(v.Stav, TStav::Nacteno) << qPrintable(v.Zprava);
        EXPECT_TRUE(v.Zprava.isEmpty());
        EXPECT_EQ(gp.VolneIDNoveParcely, 1005);
        ASSERT_EQ(gp.DosavadniParcelyObjectList.size(), 1u);
        ASSERT_EQ(gp.NoveParcelyObjectList.size(), 2u);
        EXPECT_EQ(gp.ZPMZObjectList, ZPMZ);
        EXPECT_FALSE(gp.Byla_zmena);

        // The second new parcel is the last of three in the file. One field too many or too few
        // read for its version would shift it, so its values also prove the length of the records
        // before it.
        const TGParcela& a = gp.NoveParcelyObjectList[1];
        const TGParcela vzor = Parcela(3);
        EXPECT_EQ(a.ID, vzor.ID);
        EXPECT_EQ(a.Katuze_Kod, 600003);
        EXPECT_EQ(a.Kmenove_Cislo_Par, 103);
        EXPECT_EQ(a.Maplist_Kod, 4003);
        EXPECT_EQ(a.Vymera_Parcely, 1237);
        EXPECT_EQ(a.Tel_ID, vzor.Tel_ID);
        EXPECT_EQ(a.Bud_ID, vzor.Bud_ID);
        EXPECT_EQ(a.DilyBPEJ, vzor.DilyBPEJ);
        EXPECT_EQ(a.LV, 703);
        EXPECT_EQ(a.PKN_ID, p.sKN ? vzor.PKN_ID : 0);
        EXPECT_EQ(a.Katuze_Kod_Puv, p.sKN ? 500003 : 0);
        EXPECT_EQ(a.Par_ID, p.sKN ? vzor.Par_ID : 0);
        EXPECT_EQ(a.ZpusobyOchrany.size(), p.sOchranou ? 2u : 0u);
        EXPECT_EQ(a.Soucasti, p.sSoucasti);
        EXPECT_EQ(a.PS_ID, p.sSoucasti ? vzor.PS_ID : 0);
        EXPECT_EQ(a.Ident_PS, p.sSoucasti);
        EXPECT_EQ(a.TypBud_Kod, p.sBudovou ? 1 : 0);
        EXPECT_EQ(a.ZpVyBu_Kod, p.sBudovou ? 7 : 0);
        EXPECT_EQ(a.Cislo_Domovni, p.sBudovou ? 1503 : 0);
        EXPECT_EQ(a.ZapisovatDoVFK, !p.sBudovou);
        EXPECT_EQ(a.JedenNabyvatel, p.sBudovou ? 1 : 0);
        // 255 is the default for a missing quality code, not 0 as for the numbers around it.
        EXPECT_EQ(a.KodKvalityNejhorsihoBodu, p.sBudovou ? 3 : 255);
        EXPECT_EQ(a.AtributyParcely, p.sBudovou ? 0xA55A : 0);
        if (p.verze == 5) {
            EXPECT_EQ(a, vzor);
        }
        EXPECT_EQ(gp.DilyParcelObjectList.size(), p.sBudovou ? 2u : 0u);
    }
}

TEST(ZarnGPTest, ReadsThePartsWithTheirMarks)
{
    TZarnGP gp;
    ASSERT_TRUE(gp.LoadFromStream(Soubor(5), Jmeno).Uspech());
    ASSERT_EQ(gp.DilyParcelObjectList.size(), 2u);
    TGDilParcel vzor = Dil();
    vzor.OznaceniDilu = QStringLiteral("Díl č.1");
    EXPECT_EQ(gp.DilyParcelObjectList[0], vzor);
    // An empty mark is a length 0 and no bytes: the BPEJ shares after it are read in place.
    vzor.OznaceniDilu.clear();
    EXPECT_EQ(gp.DilyParcelObjectList[1], vzor);
    // Loading leaves both pointers null: a part read from a file names its parcels by their
    // numbers and isn't linked to the parcel lists yet.
    EXPECT_EQ(gp.DilyParcelObjectList[1].Dosavadni_Parcela, nullptr);
    EXPECT_EQ(gp.DilyParcelObjectList[1].Nova_Parcela, nullptr);
}

TEST(ZarnGPTest, LandUseAboveOneHundredIsReadAsZero)
{
    // Byte in the file, then the value after reading. 100 is the highest that is kept and 101 the
    // lowest that becomes 0; in either case the load itself succeeds.
    const std::pair<std::uint8_t, std::uint8_t> pripady[] = {
        {150, 0}, {101, 0}, {255, 0}, {100, 100}, {30, 30}};
    for (const auto& [vSouboru, precteno] : pripady) {
        SCOPED_TRACE(vSouboru);
        TGParcela p = Parcela(1);
        p.Zpvypa_Kod = vSouboru;
        TZarnGP gp;
        ASSERT_TRUE(gp.LoadFromStream(generator::zgp(5, 1, {p}, {}, {}, {}), Jmeno).Uspech());
        EXPECT_EQ(gp.DosavadniParcelyObjectList.at(0).Zpvypa_Kod, precteno);
    }
}

TEST(ZarnGPTest, NewerVersionIsRefusedWithItsErrorText)
{
    platform::ScriptedResponder odpovedi;
    TZarnGP gp;
    gp.LoadFromStream(Soubor(5), Jmeno);
    const TCteniZarn v = gp.LoadFromStream(Soubor(6), Jmeno);
    EXPECT_EQ(v.Stav, TStav::NovejsiVerze);
    EXPECT_FALSE(v.Zobrazeno);
    EXPECT_EQ(v.Zprava, QStringLiteral("Program nedokáže načíst novější verzi parcel geometrického plánu.") +
                            CR + CR +
                            QStringLiteral("Načítaná verze dat: ZGP006   Aktuální datová verze: ZGP005") +
                            CR + CR + QStringLiteral("Pro úspěšné načtení je nutná nová verze programu."));
    ExpectPrazdny(gp);
    // The caller shows it.
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST(ZarnGPTest, OtherTagsAreNotParcelFiles)
{
    // Each text replaces the six-byte tag in front of otherwise good data. After the shorter ones,
    // bytes of the next field fall into the tag's place. "ZGP006" is absent, because a higher
    // number counts as a newer version and not as a foreign file.
    const QByteArray pripady[] = {"", "ZGP", "ZGP00", "ABC005", "zgp005", "ZGP00x", "ZGP 05", "RPM001"};
    for (const QByteArray& znacka : pripady) {
        SCOPED_TRACE(znacka.constData());
        TZarnGP gp;
        const TCteniZarn v = gp.LoadFromStream(znacka + Soubor(5).mid(6), Jmeno);
        EXPECT_EQ(v.Stav, TStav::NeniSoubor);
        EXPECT_EQ(v.Zprava, QStringLiteral("Soubor /plany/GP 12.zgp není soubor parcel geometrického plánu: "
                                           "nezačíná značkou formátu."));
        ExpectPrazdny(gp);
    }
}

TEST(ZarnGPTest, DamagedCountsAndLengthsAreRefusedBeforeAnythingIsAllocated)
{
    using generator::TZapis;
    // Builds a file whose single part claims a mark of the given length. The empty file ends with
    // the 4-byte count of parts, so chopping that off and adding a count of 1 lets the altered
    // part follow.
    const auto sMarkem = [](std::int32_t delka) {
        TZapis z;
        generator::dil(z, Dil(), "");
        QByteArray dil = z.data;
        // The mark's length follows the fixed fields of the part.
        qToLittleEndian(delka, dil.data() + 58);
        return generator::zgp(5, 1, {}, {}, {}, {}).chopped(4) + TZapis().i32(1).data + dil;
    };
    // Tag, free number and a false count, followed by 200 zero bytes. A count of 2 must fail as
    // well, since 200 bytes are too few for two parcels of this version.
    const auto sPocty = [](std::int32_t dosavadni) {
        return TZapis().bajty("ZGP005").i64(1).i32(dosavadni).data + QByteArray(200, '\0');
    };
    // The altered count sits inside a parcel, so the error names the parcel list and not a list of
    // its own. The three zeros at the end are the counts of new parcels, ZPMZ entries and parts.
    const auto sBPEJ = [](std::int32_t pocet) {
        TZapis z;
        generator::parcela(z, 5, Parcela(1));
        QByteArray p = z.data;
        // The BPEJ count follows the first 53 bytes of the parcel.
        qToLittleEndian(pocet, p.data() + 53);
        return TZapis().bajty("ZGP005").i64(1).i32(1).data + p + TZapis().i32(0).i32(0).i32(0).data;
    };
    struct Pripad
    {
        const char* nazev;
        QByteArray data;
        QString chyba;
    };
    const Pripad pripady[] = {
        {"huge parcel count", sPocty(0x7FFFFFFF),
         QStringLiteral("počet položek části „dosavadní parcely“ (2147483647) neodpovídá zbytku souboru")},
        {"negative parcel count", sPocty(-1),
         QStringLiteral("počet položek části „dosavadní parcely“ (-1) neodpovídá zbytku souboru")},
        {"parcel count beyond the end", sPocty(2),
         QStringLiteral("počet položek části „dosavadní parcely“ (2) neodpovídá zbytku souboru")},
        {"huge BPEJ count", sBPEJ(0x10000000),
         QStringLiteral("počet položek části „dosavadní parcely“ (268435456) neodpovídá zbytku souboru")},
        {"huge mark", sMarkem(0x7FFFFFF0),
         QStringLiteral("délka textu v části „díly parcel“ (2147483632) neodpovídá zbytku souboru")},
        {"negative mark", sMarkem(-5),
         QStringLiteral("délka textu v části „díly parcel“ (-5) neodpovídá zbytku souboru")},
        {"no part list", generator::zgp(5, 1, {}, {}, {}, {}).chopped(4),
         QStringLiteral("končí uprostřed části „díly parcel“")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TZarnGP gp;
        const TCteniZarn v = gp.LoadFromStream(p.data, Jmeno);
        EXPECT_EQ(v.Stav, TStav::Poskozeno);
        EXPECT_EQ(v.Zprava, QStringLiteral("Soubor /plany/GP 12.zgp je neúplný nebo poškozený: ") + p.chyba +
                                QStringLiteral(". Nebylo z něj načteno nic."));
        ExpectPrazdny(gp);
    }
}

TEST(ZarnGPTest, FileCutAtAnyByteGivesTheMessageAndNothing)
{
    platform::ScriptedResponder odpovedi;
    for (int verze : {2, 5}) {
        const QByteArray cely = Soubor(verze);
        for (qsizetype n = 0; n < cely.size(); ++n) {
            SCOPED_TRACE(testing::Message() << "ZGP00" << verze << " cut at " << n);
            TZarnGP gp;
            // Loaded anew for every cut, otherwise the reader would be empty already and the check
            // below couldn't show that old contents are cleared.
            gp.LoadFromStream(Soubor(5), Jmeno);
            const TCteniZarn v = gp.LoadFromStream(cely.first(n), Jmeno);
            // With fewer than six bytes the tag itself is incomplete and the file isn't
            // recognised; from six bytes on the version is known and the file counts as damaged.
            EXPECT_EQ(v.Stav, n < 6 ? TStav::NeniSoubor : TStav::Poskozeno);
            EXPECT_TRUE(v.Zprava.startsWith(QStringLiteral("Soubor /plany/GP 12.zgp ")));
            ExpectPrazdny(gp);
        }
    }
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST(ZarnGPTest, LoadsFromAFileAndNamesAFileItCannotOpen)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("plan.zgp"));
    ASSERT_TRUE(testsupport::writeAll(cesta, Soubor(5)));
    TZarnGP gp;
    ASSERT_TRUE(gp.LoadFromFile(cesta).Uspech());
    EXPECT_EQ(gp.NoveParcelyObjectList.size(), 2u);

    // A missing file and a folder. The first round starts with the plan loaded above, so it also
    // shows that a failed opening clears the reader.
    for (const QString& spatna : {slozka.filePath(QStringLiteral("chybi.zgp")), slozka.path()}) {
        SCOPED_TRACE(qPrintable(spatna));
        const TCteniZarn v = gp.LoadFromFile(spatna);
        EXPECT_EQ(v.Stav, TStav::NelzeOtevrit);
        EXPECT_TRUE(
            v.Zprava.startsWith(QStringLiteral("Soubor ") + spatna + QStringLiteral(" nelze otevřít: ")))
            << qPrintable(v.Zprava);
        ExpectPrazdny(gp);
    }
}

TEST(ZarnGPTest, ParcelNumberAndCodeTexts)
{
    // Kind 1 puts a hyphen in front, 0 and 2 don't, and a subdivision of 0 leaves out the slash:
    // (1, 12, 3) gives "-12/3" and (2, 456, 0) gives "456".
    const auto cislo = [](std::uint8_t druh, std::int32_t kmen, std::int32_t pod) {
        TGParcela p;
        p.Druh_Cislovani_Par = druh;
        p.Kmenove_Cislo_Par = kmen;
        p.Poddeleni_Cisla_Par = pod;
        return p.VratParcelniCislo2();
    };
    EXPECT_EQ(cislo(1, 12, 0), QStringLiteral("-12"));
    EXPECT_EQ(cislo(1, 12, 3), QStringLiteral("-12/3"));
    EXPECT_EQ(cislo(2, 456, 0), QStringLiteral("456"));
    EXPECT_EQ(cislo(0, 456, 17), QStringLiteral("456/17"));

    // One code is tried in four tables at once, and an empty text means the table has no entry for
    // it. The rows include the ends: 7 has a building type and 8 has none, 30 has a land use and
    // 31 has none, 37 has a protection and 38 has none.
    struct Kod
    {
        int kod;
        const char16_t* typBudovy;
        const char16_t* vyuzitiBudovy;
        const char16_t* vyuzitiPozemku;
        const char16_t* ochrana;
    };
    const Kod kody[] = {
        {0, u"", u"", u"", u""},
        {1, u"č.p.", u"prům.obj", u"skleník-pařeniš.", u"menší chráněné území"},
        {4, u"rozestav", u"les.hosp", u"les(ne hospodář.)", u"památkově chráněné území"},
        {7, u"s roz.jed", u"rod.dům", u"tok přirozený", u"národní park - II.zóna"},
        {8, u"", u"rod.rekr", u"tok umělý", u"národní park - III.zóna"},
        {21, u"", u"skleník", u"pohřebiště", u"přír. léč. zdroj nebo zdroj přír. miner. vody"},
        {30, u"", u"rozest.j", u"mez, stráň", u"ochranné pásmo vodního díla 1.stupně"},
        {31, u"", u"", u"", u"ochranné pásmo vodního díla 2.stupně"},
        {37, u"", u"", u"", u"zemědělský půdní fond - dočasně odňato"},
        {38, u"", u"", u"", u""},
        {255, u"", u"", u"", u""},
    };
    for (const Kod& k : kody) {
        SCOPED_TRACE(k.kod);
        TGParcela p;
        p.TypBud_Kod = std::uint8_t(k.kod);
        p.ZpVyBu_Kod = std::uint8_t(k.kod);
        p.Zpvypa_Kod = std::uint8_t(k.kod);
        EXPECT_EQ(p.TypBudovy(), QString::fromUtf16(k.typBudovy));
        EXPECT_EQ(p.VyuzitiBudovy(), QString::fromUtf16(k.vyuzitiBudovy));
        EXPECT_EQ(p.VyuzitiPozemku(), QString::fromUtf16(k.vyuzitiPozemku));
        EXPECT_EQ(TGZpusobOchrany{k.kod}.Text(), QString::fromUtf16(k.ochrana));
    }
    EXPECT_EQ(TGZpusobOchrany::Text(-1), QString());
}

} // namespace
