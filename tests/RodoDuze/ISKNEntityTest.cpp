/*
 * Checks how cadastral entities are parsed from typed text, described in words or HTML, kept in
 * lists and loaded from a database. Loading goes through Query, or through InitQuery once and then
 * QueryParam for each ID. It fills the fields from which Vypis builds the description. Some tests
 * set the fields by hand, others import a small VFK text written for the case, and the last ones
 * read the RealnaDatabaze fixture. Static methods such as TISKNListina::Vypis take the database
 * and an ID and need no loaded object.
 */
#include "RodoDuze/ISKNEntity.h"
#include "RealnaDatabaze.h"
#include "RodoDuze/ISKNChyba.h"

#include <gtest/gtest.h>

TEST(AnalyzaParcCisla, TypedParcelNumbers)
{
    // Marks in front of the number set the flags: "PK" or enclosing brackets set pk, a hyphen,
    // middle dot or full stop sets stavebni, and "P" sets pridel. Slashes then split the rest, so
    // "12/3/4" gives 12, 3 and 4. In "PK -(12)" the prefix and the hyphen are taken off but the
    // brackets stay in the numerator.
    const struct
    {
        const char* text;
        bool ok;
        const char *citatel, *jmenovatel, *dil;
        bool stavebni, pk, pridel;
    } pripady[] = {
        {"PK 12/3", true, "12", "3", "", false, true, false},
        {"(12)", true, "12", "", "", false, true, false},
        {"-45", true, "45", "", "", true, false, false},
        {"·45", true, "45", "", "", true, false, false},
        {".45", true, "45", "", "", true, false, false},
        {"P7", true, "7", "", "", false, false, true},
        {"12/", true, "12", "", "", false, false, false},
        {"12/3/4", true, "12", "3", "4", false, false, false},
        {"  -12/3  ", true, "12", "3", "", true, false, false},
        {"PK -(12)", true, "(12)", "", "", true, true, false},
        {"K12", true, "K12", "", "", false, false, false},
        {"/5", false, "", "", "", false, false, false},
        {"12a", false, "", "", "", false, false, false},
        {"", false, "", "", "", false, false, false},
        {"PK", false, "", "", "", false, true, false},
        {"1//", false, "", "", "", false, false, false},
        {"12//", true, "12", "", "", false, false, false},
    };
    for (const auto& p : pripady) {
        QString citatel, jmenovatel, dil;
        // The flags start as true, so the method must write false itself where a mark is absent.
        bool stavebni = true, pk = true, pridel = true;
        const bool ok = TISKNParcela::AnalyzaParcCisla(QString::fromUtf8(p.text), citatel, jmenovatel, dil,
                                                       stavebni, pk, pridel);
        EXPECT_EQ(ok, p.ok) << p.text;
        // For refused text only the return value is checked. The other columns of such rows, like
        // pk for "PK", are not compared.
        if (!p.ok) continue;
        EXPECT_EQ(citatel, QString::fromUtf8(p.citatel)) << p.text;
        EXPECT_EQ(jmenovatel, QString::fromUtf8(p.jmenovatel)) << p.text;
        EXPECT_EQ(dil, QString::fromUtf8(p.dil)) << p.text;
        EXPECT_EQ(stavebni, p.stavebni) << p.text;
        EXPECT_EQ(pk, p.pk) << p.text;
        EXPECT_EQ(pridel, p.pridel) << p.text;
    }
}

TEST(ISKNEntity, DesignationsOfParcelsAndBuildings)
{
    // Zero means that a part is absent: 55 with division 0 and part 2 reads "PK 55 d2". A root
    // number of 0 empties the whole text even if the other parts are set. For tpPZE_JineKU there
    // is no abbreviation, yet the space after it remains, hence " 7".
    const struct
    {
        int kmen, poddeleni, dil;
        TISKNTypParcelyEx typ;
        TISKNDruhCislovani druh;
        const char* vypis;
    } parcely[] = {
        {123, 4, 0, TISKNTypParcelyEx::tpPKN, TISKNDruhCislovani::dcStavebni, "KN st.123/4"},
        {12, 3, 1, TISKNTypParcelyEx::tpPKN, TISKNDruhCislovani::dcPozemkova, "KN 12/3 d1"},
        {55, 0, 2, TISKNTypParcelyEx::tpPZE_PK, TISKNDruhCislovani::dcPozemkova, "PK 55 d2"},
        {7, 0, 0, TISKNTypParcelyEx::tpPZE_JineKU, TISKNDruhCislovani::dcPozemkova, " 7"},
        {0, 3, 1, TISKNTypParcelyEx::tpPZE_EN, TISKNDruhCislovani::dcPozemkova, ""},
    };
    for (const auto& p : parcely) {
        TISKNParcela parcela;
        parcela.KmenoveCislo = p.kmen;
        parcela.Poddeleni = p.poddeleni;
        parcela.Dil = p.dil;
        parcela.TypParcely = p.typ;
        parcela.DruhCislovani = p.druh;
        EXPECT_EQ(parcela.Vypis(), QString::fromUtf8(p.vypis));
    }
    EXPECT_EQ(TISKNBudova::Vypis(QString(), 0, 3), QStringLiteral("budova bez čp/če"));
    // The third argument decides how the number is introduced: 1 writes "č.p." before it and 0
    // writes the bare number.
    EXPECT_EQ(TISKNBudova::Vypis(QStringLiteral("Kobylisy"), 15, 1), QStringLiteral("Kobylisy č.p.15"));
    EXPECT_EQ(TISKNBudova::Vypis(QStringLiteral("Kobylisy"), 15, 0), QStringLiteral("Kobylisy 15"));
    // A building that was never loaded has a text of its own, different from that of one without a
    // house number.
    TISKNBudova neznama;
    EXPECT_EQ(neznama.Vypis(), QStringLiteral("budova XXX"));
}

TEST(ISKNEntity, ListsFindByIdAndCopyTheirClasses)
{
    TISKNSeznam seznam;
    // The IDs are added out of order on purpose, and SortByID runs before the first lookup.
    for (const char* id : {"30", "10", "2A", "20"}) {
        auto p = std::make_unique<TISKNParcela>();
        p->SetID(QString::fromLatin1(id));
        // A root number is needed for the comparison of texts below, as a parcel with 0 would
        // describe itself as empty.
        p->KmenoveCislo = 5;
        seznam.Add(std::move(p));
    }
    auto b = std::make_unique<TISKNBudova>();
    // This ID equals the parcel's "2A" once case is ignored. The parcel was added first, and
    // sorting has to leave it ahead of the building for the lookup below to find it.
    b->SetID(QStringLiteral("2a"));
    b->CisloDomovni = 15;
    seznam.Add(std::move(b));
    seznam.SortByID();
    EXPECT_EQ(seznam.FindByID(QStringLiteral("99")), nullptr);
    ASSERT_NE(seznam.FindByID(QStringLiteral("20")), nullptr);
    // Equal ids without regard to case: the first of them is found.
    EXPECT_NE(dynamic_cast<TISKNParcela*>(seznam.FindByID(QStringLiteral("2A"))), nullptr);

    TISKNSeznam kopie;
    kopie.Assign(&seznam);
    // Assigning null leaves the five copied entities in place.
    kopie.Assign(nullptr);
    ASSERT_EQ(kopie.Count(), 5);
    for (int i = 0; i < kopie.Count(); ++i) {
        // Each copy must be a new object of the same derived class. Copying through the base class
        // alone would lose the building's or parcel's fields, and with them the text.
        EXPECT_NE(kopie.Items(i), seznam.Items(i));
        EXPECT_EQ(typeid(*kopie.Items(i)), typeid(*seznam.Items(i)));
        EXPECT_EQ(kopie.Items(i)->Vypis(), seznam.Items(i)->Vypis());
    }

    TCiselnikStringList ciselnik;
    ciselnik.Add(QStringLiteral("b"), QStringLiteral("2"));
    ciselnik.Add(QStringLiteral("A"), QStringLiteral("1"));
    // Find also works before sorting, where "A" is still at index 1, and it ignores case.
    EXPECT_EQ(ciselnik.Find(QStringLiteral("a")), 1);
    ciselnik.Sort();
    // After sorting, the keys are "A" and "b". "aa" is put between them at index 1, so the order
    // holds without another Sort, and its value has to move with the key.
    ciselnik.Insert(QStringLiteral("aa"), QStringLiteral("3"));
    EXPECT_EQ(ciselnik.Hodnota(ciselnik.Find(QStringLiteral("AA"))), QStringLiteral("3"));
    EXPECT_EQ(ciselnik.Klic(1), QStringLiteral("aa"));
    EXPECT_EQ(ciselnik.Find(QStringLiteral("c")), -1);
}

TEST(ISKNEntity, ProceedingLinkEscapesItsValues)
{
    // The ampersand in the ID becomes &amp; inside the address, so "1&2" appears as "1&amp;2". The
    // readable designation stands before the link, whose own content is empty.
    EXPECT_EQ(
        TISKNRizeni::VypisHTML(QStringLiteral("1&2"), QStringLiteral("V"), 1234, QStringLiteral("2019"),
                               QStringLiteral("306")),
        QStringLiteral(
            "V-1234/2019-306\n\r<a href=\"https://nahlizenidokn.cuzk.cz/ZobrazObjekt.aspx?typ=rizeni&amp;"
            "id=1&amp;2\" target=\"_blank\" class=\"odkazNaCUZK\" title=\"Zobrazit řízení v Nahlížení do "
            "KN\"></a>"));
    // Without a text there is nothing to click on, so the whole link is left out.
    EXPECT_EQ(TISKNParcela::VypisHTML(QStringLiteral("5"), QString()), QString());
    EXPECT_TRUE(TISKNParcela::VypisHTML(QStringLiteral("5"), QStringLiteral("KN <5>"))
                    .contains(QStringLiteral(
                        "href=\"parcela,5\" title=\"Sestavit informace o parcele\">KN &lt;5&gt;</a>")));
}

TEST(ISKNEntity, DocumentTexts)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // Document 100 belongs to proceeding 10, is linked to part A and has no DATUM_PRAV_MOCI.
    // Document 101 belongs to proceeding 11, has that date, but lacks a date of issue, a year and
    // a part. Between them they cover both endings of the text and the optional pieces in the
    // middle.
    const QString db3 = imp.Importuj(
        imp.Zapis(QStringLiteral("listiny.vfk"),
                  vfktest::SouborUtf8(
                      "&BTYPLIS;KOD N8;NAZEV T60\r\n&DTYPLIS;107;\"Smlouva kupní\"\r\n"
                      "&BRIZENI;ID N30;TYPRIZ_KOD T3;PORADOVE_CISLO N8;ROK D;DATUM D\r\n"
                      "&DRIZENI;10;\"V\";1234;\"01.01.2019 00:00:00\";\"05.02.2019 10:00:00\"\r\n"
                      "&DRIZENI;11;\"Z\";55;\"01.01.2018 00:00:00\";\"03.03.2018 00:00:00\"\r\n"
                      "&BLISTIN;ID N30;TYPLIST_KOD N8;POPIS T2000;DATUM_VYHOTOVENI D;ZHOTOVITEL T60;"
                      "PORADOVE_CISLO_ZHOTOVITELE T8;ROK_ZHOTOVITELE D;RIZENI_ID N30;DATUM_PRAV_MOCI D\r\n"
                      "&DLISTIN;100;107;\"kupní smlouva\";\"02.01.2019 00:00:00\";\"Notář \";\"12\";"
                      "\"01.01.2019 00:00:00\";10;\"\"\r\n"
                      "&DLISTIN;101;107;\"ověření\";\"\";\"GP \";\"7\";\"\";11;\"04.03.2018 00:00:00\"\r\n"
                      "&BDUL;KOD T3;NAZEV T60\r\n&DDUL;\"A\";\"část A\"\r\n"
                      "&BLDU;LISTIN_ID N30;DUL_KOD T3\r\n&DLDU;100;\"A\"\r\n")));
    const platform::SqliteDb spojeni(db3, platform::SqliteDb::Mode::ReadOnly);
    TISKNDB db(spojeni);
    // The ending takes its date from the proceeding, 5.2.2019 10:00:00. The time is written
    // because it is not midnight.
    EXPECT_EQ(
        TISKNListina::Vypis(db, QStringLiteral("100")),
        QStringLiteral(
            "Smlouva kupní  část A Notář 12/1.1.2019 kupní smlouva ze dne 2.1.2019. Právní účinky vkladu "
            "práva ke dni 5.2.2019 10:00:00"));
    // Absent pieces vanish together with their words, so there is no slash after 7 and no "ze
    // dne". The midnight time of 4.3.2018 is dropped.
    EXPECT_EQ(TISKNListina::Vypis(db, QStringLiteral("101")),
              QStringLiteral("Smlouva kupní GP 7 ověření. Právní moc ke dni 4.3.2018"));
    // An unknown ID gives an empty text, not an error.
    EXPECT_EQ(TISKNListina::Vypis(db, QStringLiteral("999")), QString());
    // VypisParam works on a query prepared beforehand, and calling it on a fresh object is
    // reported as an error.
    TISKNListina bezDotazu;
    EXPECT_EQ(Chyba([&] { bezDotazu.VypisParam(QStringLiteral("100")); }),
              QStringLiteral("CHYBA v TISKNListina.VypisParam: je třeba inicializovat query."));
}

TEST(ISKNEntity, ParcelsOfUnknownKindAreErrors)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // Each of the first three parcels has one value that is not accepted: numbering kind 3, source
    // 5 and type XYZ. The fourth is valid and shows that source 6 is written as GP.
    const QString db3 = imp.Importuj(
        imp.Zapis(QStringLiteral("vadne.vfk"),
                  vfktest::SouborUtf8(
                      "&BPAR;ID N30;PAR_TYPE T10;DRUH_CISLOVANI_PAR N1;KMENOVE_CISLO_PAR N5;ZDPAZE_KOD N1\r\n"
                      "&DPAR;1;\"PKN\";3;5;\r\n&DPAR;2;\"PZE\";2;5;5\r\n&DPAR;3;\"XYZ\";2;5;\r\n"
                      "&DPAR;4;\"PZE\";2;5;6\r\n")));
    const platform::SqliteDb spojeni(db3, platform::SqliteDb::Mode::ReadOnly);
    TISKNDB db(spojeni);
    TISKNParcela p;
    EXPECT_EQ(Chyba([&] { p.Query(db, QStringLiteral("1")); }),
              QStringLiteral("CHYBA: \"3\" je neznámý druh číslovaní"));
    EXPECT_EQ(Chyba([&] { p.Query(db, QStringLiteral("2")); }),
              QStringLiteral("CHYBA: neznámý zdroj evidence ZE"));
    EXPECT_EQ(Chyba([&] { p.Query(db, QStringLiteral("3")); }),
              QStringLiteral("CHYBA: \"XYZ\" neznámý typ parcely"));
    // The same object is used after three failed loads, which must not spoil the next good one.
    p.Query(db, QStringLiteral("4"));
    EXPECT_EQ(p.Vypis(), QStringLiteral("GP 5"));
    // The base class names no field for VypisZPOCH to search by, so the call is an error there.
    // For a parcel it works, as the test on real data shows.
    TISKNNemovitost nic;
    EXPECT_EQ(Chyba([&] { nic.VypisZPOCH(db, QStringLiteral("1")); }),
              QStringLiteral("CHYBA ve TISKNNemovitost.VypisZPOCH: nebylo zadán FZpochField"));
}

using EntityNaRealnychDatech = RealnaDatabaze;

TEST_F(EntityNaRealnychDatech, ParcelBuildingAndSheetLoadFromTheDatabase)
{
    TISKNParcela parcela;
    parcela.Query(*db, QStringLiteral("2933121306"));
    EXPECT_EQ(parcela.Vypis(), QStringLiteral("KN st.5/1"));
    EXPECT_EQ(parcela.KatuzeKod, 789160);
    EXPECT_EQ(parcela.VypisZPOCH(*db, parcela.ID()), QStringLiteral("rozsáhlé chráněné území"));

    TISKNBudova budova;
    budova.Query(*db, QStringLiteral("300857306"));
    EXPECT_EQ(budova.Vypis(), QStringLiteral("Saladín č.p.5"));
    EXPECT_EQ(budova.ParID, QStringLiteral("2933121306"));
    EXPECT_EQ(budova.CisloTel, 154);
    EXPECT_EQ(TISKNBudova::ZjistiIDParcely(*db, QStringLiteral("300857306")), QStringLiteral("2933121306"));
    QString telId;
    qint64 cisloTel = 0;
    // The sheet's ID and number come back through the last two arguments, and the return value
    // tells whether a sheet was found. An empty building ID gives false.
    EXPECT_TRUE(TISKNBudova::ZjistiLVBudovy(*db, QStringLiteral("300857306"), telId, cisloTel));
    EXPECT_EQ(telId, QStringLiteral("31727179010"));
    EXPECT_EQ(cisloTel, 154);
    EXPECT_FALSE(TISKNBudova::ZjistiLVBudovy(*db, QString(), telId, cisloTel));
    EXPECT_EQ(TISKNKatuze2::Vypis(*db, 789151), QStringLiteral("Řepešín"));
    // An unknown area code gives an empty name without an error.
    EXPECT_EQ(TISKNKatuze2::Vypis(*db, 1), QString());

    TISKNLV lv;
    lv.Query(*db, QStringLiteral("31727179010"));
    EXPECT_EQ(lv.CisloTel, 154);
    ASSERT_EQ(lv.Parcely().Count(), 6);
    // Each ID must be greater than the one before it, so duplicates fail as well. The comparison
    // is by text and not by number, which would put "10" before "9".
    for (int i = 1; i < lv.Parcely().Count(); ++i)
        EXPECT_LT(lv.Parcely().Items(i - 1)->ID().toStdString(), lv.Parcely().Items(i)->ID().toStdString());
    ASSERT_EQ(lv.Budovy().Count(), 1);
    EXPECT_EQ(lv.Budovy().Items(0)->Vypis(), QStringLiteral("Saladín č.p.5"));
    EXPECT_TRUE(lv.Listiny().Sorted());
    EXPECT_GT(lv.Listiny().Count(), 0);
}

TEST_F(EntityNaRealnychDatech, ABuildingMissingFromTheDatabaseKeepsNothingOfTheOneReadBefore)
{
    TISKNBudova budova;
    // The query is prepared once and then run for two IDs on the same object, the usage in which
    // old values could linger.
    budova.InitQuery(*db);
    budova.QueryParam(QStringLiteral("300857306"));
    EXPECT_EQ(budova.Vypis(), QStringLiteral("Saladín č.p.5"));
    EXPECT_EQ(budova.TelID, QStringLiteral("31727179010"));
    EXPECT_EQ(budova.ParID, QStringLiteral("2933121306"));
    // No row exists for this ID, so QueryParam has to reset the fields itself. Otherwise the
    // missing building would appear with the address, parcel and ownership sheet of building
    // 300857306.
    budova.QueryParam(QStringLiteral("999"));
    EXPECT_EQ(budova.CastObce, QString());
    EXPECT_EQ(budova.CisloDomovni, 0);
    EXPECT_EQ(budova.TelID, QString());
    EXPECT_EQ(budova.CisloTel, 0);
    EXPECT_EQ(budova.ParID, QString());
}
