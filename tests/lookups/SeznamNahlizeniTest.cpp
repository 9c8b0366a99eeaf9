// The looked-up parcels: the list's order and its storage with the
// settings and beside a job.

#include "lookups/SeznamNahlizeni.h"
#include "document/Nastaveni.h"
#include "lookups/KlicParcely.h"
#include "platform/SettingsStore.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Checks how looked-up parcels are ordered and how their list survives being written and read
// back. The padded key of a parcel number is tested first, then the order of the rows as
// TextPolozky prints them. The storage tests share one list of three parcels, filled by NaplnTri
// and checked by OcekavejTri, once through the registry and once through files. They read into a
// separate list object, so what the saving list holds in memory cannot make them pass.
TEST(KlicParcely, PadsStemAndSubdivisionAndDropsTheBuildingMark)
{
    const std::pair<const char*, const char*> pripady[] = {
        {"12/3", "00012/00003"},     {"9/10", "00009/00010"}, {"-7", "00007"},
        {" 15 / 2 ", "00015/00002"}, {"123456", "123456"},    {"", "00000"},
    };
    for (const auto& [pc, klic] : pripady)
        EXPECT_EQ(KlicParcely(QString::fromUtf8(pc)), QString::fromUtf8(klic)) << pc;
}

// Sets just the area, kind and number; the other fields keep their defaults. The area text goes in
// as given, so the caller decides whether it ends with a blank.
std::unique_ptr<TNahlParc> Parcela(const QString& ku, const QString& typ, const QString& pc)
{
    auto p = std::make_unique<TNahlParc>();
    p->ku = ku;
    p->typ = typ;
    p->PC = pc;
    return p;
}

// The rows in list order, so one comparison covers both order and content. TextPolozky puts one
// blank before the kind, so an area that itself ends with a blank shows two.
QStringList Texty(const TSeznamNahlizeni& Seznam)
{
    QStringList t;
    for (qsizetype i = 0; i < Seznam.Pocet(); ++i)
        t << TextPolozky(Seznam.Parcela(i));
    return t;
}

TEST(SeznamNahlizeni, SortsByAreaKindAndPaddedNumberInCzechOrder)
{
    // The EN parcel goes in first and has to end up last, although EN precedes PKN in the
    // alphabet. The padded numbers put 9/10 before 12, because 00009 is less than 00012.
    TSeznamNahlizeni s;
    // A KN parcel's area ends with a blank.
    s.Pridej(Parcela(QStringLiteral("Kunratice [1]"), QStringLiteral("EN"), QStringLiteral("12")));
    s.Pridej(Parcela(QStringLiteral("Kunratice [1] "), QStringLiteral("PKN"), QStringLiteral("12/3")));
    s.Pridej(Parcela(QStringLiteral("Kunratice [1] "), QStringLiteral("PKN"), QStringLiteral("9/10")));
    s.Pridej(Parcela(QStringLiteral("Kunratice [1] "), QStringLiteral("PKN"), QStringLiteral("12")));
    s.Pridej(Parcela(QStringLiteral("Chodov [3] "), QStringLiteral("PKN"), QStringLiteral("1")));
    s.Pridej(Parcela(QStringLiteral("hostivař [2] "), QStringLiteral("PKN"), QStringLiteral("1")));
    s.Pridej(Parcela(QStringLiteral("Čakovice [4] "), QStringLiteral("PKN"), QStringLiteral("1")));
    s.Pridej(Parcela(QStringLiteral("Cholupice [5] "), QStringLiteral("PKN"), QStringLiteral("1")));
    // Pridej returns the row where the parcel landed, not the order of adding: this ninth parcel
    // comes back as 0 because Beroun sorts before the rest.
    const qsizetype index =
        s.Pridej(Parcela(QStringLiteral("Beroun [6] "), QStringLiteral("PKN"), QStringLiteral("1")));
    EXPECT_EQ(index, 0);
    // "ch" comes after "h" in Czech, "č" after "c"; letter case does not count.
    EXPECT_EQ(Texty(s),
              QStringList({"Beroun [6]  PKN 1", "Čakovice [4]  PKN 1", "hostivař [2]  PKN 1",
                           "Chodov [3]  PKN 1", "Cholupice [5]  PKN 1", "Kunratice [1]  PKN 9/10",
                           "Kunratice [1]  PKN 12", "Kunratice [1]  PKN 12/3", "Kunratice [1] EN 12"}));
}

// "-12" and "12" share the key 00012, as the building mark is dropped from it, so just the order
// of adding tells them apart. Sorting once more must not swap them.
TEST(SeznamNahlizeni, ItemsOfEqualKeysKeepTheirOrder)
{
    TSeznamNahlizeni s;
    s.Pridej(Parcela(QStringLiteral("A [1] "), QStringLiteral("PKN"), QStringLiteral("-12")));
    s.Pridej(Parcela(QStringLiteral("A [1] "), QStringLiteral("PKN"), QStringLiteral("12")));
    EXPECT_EQ(Texty(s), QStringList({"A [1]  PKN -12", "A [1]  PKN 12"}));
    s.Serad();
    EXPECT_EQ(Texty(s), QStringList({"A [1]  PKN -12", "A [1]  PKN 12"}));
}

TEST(SeznamNahlizeni, TheListOfAStoreLiesBesideItsFile)
{
    // A name ending in .ini, in either letter case, gets _NKN before a lowercase extension, and a
    // registry key gets a subkey. An .ini in a folder name or before another extension does not
    // count, and such a name stays as it is.
    const std::pair<const char*, const char*> pripady[] = {
        {"Software\\Katimor", "Software\\Katimor\\NKN"},
        {"/data/job.ini", "/data/job_NKN.ini"},
        {"/data/JOB.INI", "/data/JOB_NKN.ini"},
        {"/data/x.ini/job.ini", "/data/x.ini/job_NKN.ini"},
        {"/data/x.ini/NastaveniKVZ.kvn", "/data/x.ini/NastaveniKVZ.kvn"},
        {"/data/job.ini.bak", "/data/job.ini.bak"},
    };
    for (const auto& [jmeno, seznam] : pripady)
        EXPECT_EQ(JmenoSeznamuNKN(QString::fromUtf8(jmeno)), QString::fromUtf8(seznam)) << jmeno;
}

// A parcel with every stored field and list filled.
std::unique_ptr<TNahlParc> PlnaParcela()
{
    auto p = Parcela(QStringLiteral("Kunratice [728047] "), QStringLiteral("PKN"), QStringLiteral("12/3"));
    p->vym = QStringLiteral("523");
    p->ML = QStringLiteral("Praha 5-4/12");
    p->kva = QStringLiteral("2");
    // Filled although it is not stored, so that an empty KK after reading shows it was left out of
    // the storage.
    p->KK = QStringLiteral("3");
    p->druh = QStringLiteral("13");
    p->vyu = QStringLiteral("č.p. 12; rod.dům");
    p->LV = QStringLiteral("456");
    p->ParcKN = QStringLiteral("7/1");
    p->Vlastnici = {QStringLiteral("1/2 Novák Jan, Praha"), QStringLiteral("1/2 Nováková Jana")};
    p->BPEJ = {QStringLiteral("5.11.00 300"), QStringLiteral("5.12.00 223")};
    p->VybranaPrava = {QStringLiteral("Věcné břemeno")};
    // The uneven blanks around the second colon have to come back unchanged, as does the order of
    // the entries.
    p->Omezeni = {QStringLiteral("Zástavní právo: smluvní"), QStringLiteral("oprávněný :  Banka")};
    p->JineZapisy = {QStringLiteral("Poznámka")};
    p->Nesoulady = {QStringLiteral("Nesoulad")};
    p->Ochrana = {QStringLiteral("památkově chráněné území")};
    p->Dalsi = {QStringLiteral("Stavba je součástí pozemku")};
    return p;
}

// Compares with a freshly built PlnaParcela through member pointers. A field newly added to the
// storage is checked only once it is filled there and listed here.
void OcekavejPlnouParcelu(const TNahlParc& p)
{
    const auto vzor = PlnaParcela();
    for (QString TNahlParc::*text :
         {&TNahlParc::PC, &TNahlParc::ku, &TNahlParc::typ, &TNahlParc::vym, &TNahlParc::ML, &TNahlParc::kva,
          &TNahlParc::druh, &TNahlParc::vyu, &TNahlParc::LV, &TNahlParc::ParcKN})
        EXPECT_EQ(p.*text, vzor.get()->*text);
    EXPECT_EQ(p.KK, QString()); // the accuracy code is not stored
    for (QStringList TNahlParc::*seznam :
         {&TNahlParc::Vlastnici, &TNahlParc::BPEJ, &TNahlParc::VybranaPrava, &TNahlParc::Omezeni,
          &TNahlParc::JineZapisy, &TNahlParc::Nesoulady, &TNahlParc::Ochrana, &TNahlParc::Dalsi})
        EXPECT_EQ(p.*seznam, vzor.get()->*seznam);
}

// Adds the parcels out of sorted order, the second one unselected. After sorting, the third is row
// 0, the full parcel row 1 and the unselected one row 2, which is what OcekavejTri relies on.
void NaplnTri(TSeznamNahlizeni& s)
{
    s.Pridej(PlnaParcela());
    s.Pridej(Parcela(QStringLiteral("Kunratice [728047]"), QStringLiteral("PK"), QStringLiteral("5 díl 2")),
             false);
    s.Pridej(Parcela(QStringLiteral("Kunratice [728047] "), QStringLiteral("PKN"), QStringLiteral("1")));
}

void OcekavejTri(const TSeznamNahlizeni& s)
{
    // The fixed row numbers below need three rows. A failed ASSERT leaves only this helper, and
    // the calling test goes on.
    ASSERT_EQ(s.Pocet(), 3);
    EXPECT_EQ(Texty(s), QStringList({"Kunratice [728047]  PKN 1", "Kunratice [728047]  PKN 12/3",
                                     "Kunratice [728047] PK 5 díl 2"}));
    EXPECT_TRUE(s.Vybrano(0));
    EXPECT_TRUE(s.Vybrano(1));
    EXPECT_FALSE(s.Vybrano(2));
    OcekavejPlnouParcelu(s.Parcela(1));
}

TEST(SeznamNahlizeni, RegistryKeepsTheListInItsSubkeyAndErasesItFirst)
{
    const QString registr = QLatin1String(KlicNastaveni);
    {
        // Stores four parcels first, so that sections P0 to P3 exist. The shorter list saved next
        // fills P0 to P2, and a P3 still present would mean the old sections were not erased.
        TSeznamNahlizeni s;
        NaplnTri(s);
        s.Pridej(Parcela(QStringLiteral("Zbraslav [9] "), QStringLiteral("PKN"), QStringLiteral("4")));
        ASSERT_EQ(s.Uloz(registr), QString());
    }
    TSeznamNahlizeni s;
    NaplnTri(s);
    ASSERT_EQ(s.Uloz(registr), QString());
    // The fourth section of the longer list before is gone.
    EXPECT_FALSE(platform::RegistryStore(registr, QStringLiteral("NKN")).sectionExists(QStringLiteral("P3")));
    EXPECT_EQ(platform::RegistryStore(registr, QStringLiteral("NKN"))
                  .readInteger(QStringLiteral("Info"), QStringLiteral("Verze"), 0),
              1);

    TSeznamNahlizeni precteny;
    // Reading replaces what the list holds. Were this parcel kept, the count would be 4 and not 3.
    precteny.Pridej(Parcela(QStringLiteral("X"), QStringLiteral("PKN"), QStringLiteral("1")));
    precteny.Cti(registr);
    OcekavejTri(precteny);
}

TEST(SeznamNahlizeni, AJobsListLiesInItsNknFileAndTheSettingsFileKeepsItInItself)
{
    QTemporaryDir slozka;
    // The folder's own name ends in .ini, so a name built by changing the first .ini of the path
    // would lead to a folder that does not exist.
    ASSERT_TRUE(QDir(slozka.path()).mkdir(QStringLiteral("x.ini")));
    const QString ini = slozka.filePath(QStringLiteral("x.ini/job.ini"));
    TSeznamNahlizeni s;
    NaplnTri(s);
    ASSERT_EQ(s.Uloz(ini), QString());
    EXPECT_TRUE(QFileInfo::exists(slozka.filePath(QStringLiteral("x.ini/job_NKN.ini"))));
    // Saving a job's list must not create the job file itself.
    EXPECT_FALSE(QFileInfo::exists(ini));
    TSeznamNahlizeni z;
    z.Cti(ini);
    OcekavejTri(z);

    // The settings export file holds the list beside its other sections.
    const QString kvn = slozka.filePath(QStringLiteral("NastaveniKVZ.kvn"));
    // The file starts with a foreign section and a leftover P7. Saving has to keep the first and
    // erase the second, even though P7 lies well beyond the three sections written.
    ASSERT_TRUE(testsupport::writeAll(kvn, "[Nahliz]\r\nKU=Kunratice\r\n[P7]\r\nPC=99\r\n"));
    ASSERT_EQ(s.Uloz(kvn), QString());
    const auto store = OtevriNastaveni(kvn);
    EXPECT_EQ(store->readString(QStringLiteral("Nahliz"), QStringLiteral("KU")), QStringLiteral("Kunratice"));
    EXPECT_FALSE(store->sectionExists(QStringLiteral("P7")));
    TSeznamNahlizeni k;
    k.Cti(kvn);
    OcekavejTri(k);
}

TEST(SeznamNahlizeni, ACountLargerThanTheSectionsPresentReadsOnlyThose)
{
    QTemporaryDir slozka;
    const QString ini = slozka.filePath(QStringLiteral("job.ini"));
    ASSERT_TRUE(testsupport::writeAll(slozka.filePath(QStringLiteral("job_NKN.ini")),
                                      "[Info]\r\nVerze=1\r\nPocet=2000000000\r\n[P0]\r\nPC=1\r\nku=A\r\n"
                                      "typ=PKN\r\nvyber=0\r\n[P1]\r\nPC=2\r\nku=A\r\ntyp=EN\r\n"));
    TSeznamNahlizeni s;
    s.Cti(ini);
    // The file gives ku=A to both parcels, yet the PKN row has to print the two blanks of a KN
    // parcel. The stored count of two billion must not add rows past P1.
    EXPECT_EQ(Texty(s), QStringList({"A  PKN 1", "A EN 2"}));
    EXPECT_FALSE(s.Vybrano(0));
    // P1 has no vyber entry, and a parcel without one counts as selected.
    EXPECT_TRUE(s.Vybrano(1));
}

} // namespace
