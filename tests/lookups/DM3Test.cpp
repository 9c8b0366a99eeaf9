// The owners data module: opening, restrictions, owners' texts, the accuracy code, the
// looked-up parcel and the import into the job, on small fixtures and on the real files.

#include "DM3Support.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "lookups/NahlParc.h"

#include <gtest/gtest.h>

#include <QDir>

using dm3test::TModul;

namespace {

// Expected text of subject o1. Titles go before and after the name, house number 12 and
// orientation number 3a are joined by a slash, and the city part "Praha 1" is written in place of
// the town "Praha".
const QString Nova =
    QStringLiteral("Ing. Nováková Jana CSc., Hlavní 12/3a, Lhota, 11000 Praha 1 Česká republika, "
                   "RČ/IČO:7055121234");
// Subject o2 has no street, city part, state or birth number. Empty fields still leave their
// commas and spaces, so the comparison pins the punctuation exactly.
const QString Novak = QStringLiteral("Novák Petr,  , , 38501 Vimperk , RČ/IČO:");

// A parcel's number rules of the ZE import, the accuracy code and the restrictions need one
// fixture opened per test.
class MalyDM3 : public ::testing::Test
{
protected:
    // The fatal assertions matter here: when one fails in SetUp, GoogleTest skips the test body,
    // so no test runs against a closed module.
    void SetUp() override
    {
        ASSERT_TRUE(m.Otevri(m.Zapis(QStringLiteral("mala.vfk"), dm3test::MalySoubor())));
        ASSERT_TRUE(m.dm.Otevreno());
        // Without this the current area would be the first by name, "50% Lhota" (300), which holds
        // a single parcel. The tests' IDs 11 to 23 lie in area 100.
        m.dm.OmezKUKodem(QStringLiteral("100"));
    }
    // GoogleTest builds a new fixture for each test, so the folder, the database and the
    // restrictions start afresh, and the destructor of TModul puts the global VFKFileName back.
    TModul m;
};

} // namespace

// ---------------------------------------------------------------- opening

TEST(DM3Otevreni, AFileWhoseImportFailsLeavesTheModuleClosedEvenAfterAnotherDatabase)
{
    TModul m;
    // A good database is opened first, so the checks after the failed import can tell a module
    // that really closed from one that never held data.
    ASSERT_TRUE(m.Otevri(m.Zapis(QStringLiteral("mala.vfk"), dm3test::MalySoubor())));
    EXPECT_GT(m.dm.PocetParcel(), 0);
    ASSERT_NE(m.dm.Parcela(), nullptr);

    // Damaged: a data line without its block.
    EXPECT_FALSE(
        m.Otevri(m.Zapis(QStringLiteral("vadna.vfk"), vfktest::SouborUtf8("&BPAR;ID N30\r\n&DXYZ;1\r\n"))));
    // Nothing of the earlier database may show through: the count, the current parcel, the area
    // names and the looked-up parcel all have to come back empty, the pointers as null.
    EXPECT_FALSE(m.dm.Otevreno());
    EXPECT_EQ(m.dm.PocetParcel(), 0);
    EXPECT_EQ(m.dm.Parcela(), nullptr);
    EXPECT_TRUE(m.dm.NazvyKU().isEmpty());
    EXPECT_EQ(m.dm.NahlParc(), nullptr);

    // Missing file: closed again, silently.
    ASSERT_TRUE(m.Otevri(m.slozka.filePath(QStringLiteral("mala.vfk"))));
    // The number of questions is taken just before the attempt, since the damaged file above may
    // have added its own message. An equal number afterwards means the missing file raised none.
    const qsizetype otazek = m.odpovedi.asked().size();
    EXPECT_FALSE(m.Otevri(m.slozka.filePath(QStringLiteral("chybi.vfk"))));
    EXPECT_FALSE(m.dm.Otevreno());
    EXPECT_EQ(m.odpovedi.asked().size(), otazek);
}

TEST(DM3Otevreni, ChoosingAFileStoresItAndCancellingKeepsTheOldOne)
{
    TModul m;
    const QString mala = m.Zapis(QStringLiteral("mala.vfk"), dm3test::MalySoubor());
    // The old file need not exist: its path only supplies the folder offered to the chooser and
    // the value that a cancelled choice must leave in place.
    VFKFileName = m.slozka.filePath(QStringLiteral("stary.vfk"));
    QStringList slozky;
    QString odpoved;
    // The callback captures odpoved by reference, so one callback serves both attempts: an empty
    // string stands for cancelling, and the later assignment makes the next call return the real
    // file.
    m.dm.VyberSouboru = [&](const QString& slozka) {
        slozky.append(slozka);
        return odpoved;
    };
    EXPECT_FALSE(m.dm.OtevriVFK());
    EXPECT_EQ(VFKFileName, m.slozka.filePath(QStringLiteral("stary.vfk")));
    odpoved = mala;
    EXPECT_TRUE(m.dm.OtevriVFK());
    EXPECT_EQ(VFKFileName, mala);
    EXPECT_TRUE(m.dm.Otevreno());
    // Both calls receive the folder of the old file, because the cancelled choice did not change
    // VFKFileName before the second one.
    EXPECT_EQ(slozky,
              QStringList({QDir(m.slozka.path()).absolutePath(), QDir(m.slozka.path()).absolutePath()}));
}

// ---------------------------------------------------------------- restrictions

TEST_F(MalyDM3, AreasAreMatchedWholeWithoutRegardToCaseAndTypedCharactersAreLiteral)
{
    // The order follows character codes, not the Czech alphabet: the digit comes first, then H,
    // and Č after the plain Latin letters. The blank-text check below relies on it, as the first
    // name decides the current area.
    EXPECT_EQ(m.dm.NazvyKU(), QStringList({"50% Lhota", "Horní Ves", "Čistá Řeka"}));
    struct Pripad
    {
        const char* nazev;
        const char* kod; // of the area that remains, "" when none
        int parcel;      // shown without a parcel restriction
    };
    // The counts include the future parcel 16, hence 9 for area 100. "horní ves" gives 0 parcels
    // but still a code, which separates an area without parcels from a name that matches nothing.
    // The percent sign and underscore would match as wildcards if the text were used as a pattern.
    const Pripad pripady[] = {
        {"čISTÁ řEKA", "100", 9}, {"Čistá Řeka", "100", 9}, {"čistá", "", 0},     {"%", "", 0},
        {"50% lhota", "300", 1},  {"50_ Lhota", "", 0},     {"Horn_ Ves", "", 0}, {"horní ves", "200", 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        m.dm.OmezKUNazvem(QString::fromUtf8(p.nazev));
        EXPECT_EQ(m.dm.KodKU(), QString::fromUtf8(p.kod));
        EXPECT_EQ(m.dm.PocetParcel(), p.parcel);
    }
    // A blank text lifts the restriction: the first area by name is the current one.
    m.dm.OmezKUNazvem(QStringLiteral("  "));
    EXPECT_EQ(m.dm.KodKU(), QStringLiteral("300"));
    m.dm.OmezKUKodem(QStringLiteral("100"));
    EXPECT_EQ(m.dm.NazevKU(), QStringLiteral("Čistá Řeka"));
}

TEST_F(MalyDM3, ParcelRestrictionsCountWhatTheLookupWindowShows)
{
    m.dm.OmezKUNazvem(QStringLiteral("ČISTÁ ŘEKA"));
    // Each call starts from a fresh TOmezeniParcel, so the conditions of one check do not carry
    // over into the next.
    const auto Pocet = [&](auto nastav) {
        TDM3::TOmezeniParcel o;
        nastav(o);
        return m.dm.OmezParcely(o);
    };
    EXPECT_EQ(Pocet([](auto&) {}), 9);
    EXPECT_EQ(Pocet([](auto& o) { o.StavDat = 0; }), 8);
    EXPECT_EQ(Pocet([](auto& o) { o.StavDat = 1; }), 1);
    // Stem 10 belongs to parcel 11 (10, present) and parcel 16 (10/1, future).
    EXPECT_EQ(Pocet([](auto& o) { o.Kmen = QStringLiteral("10"); }), 2);
    // Poddeleni left unset does not restrict, while an empty string assigned to it asks for
    // parcels without a subdivision. That drops 10/1 and leaves 1 of the 2.
    EXPECT_EQ(Pocet([](auto& o) {
                  o.Kmen = QStringLiteral("10");
                  o.Poddeleni = QString();
              }),
              1);
    // The only 10/1 is parcel 16, which has state 1, so asking for state 0 as well leaves nothing:
    // the conditions are joined by AND.
    EXPECT_EQ(Pocet([](auto& o) {
                  o.Kmen = QStringLiteral("10");
                  o.Poddeleni = QStringLiteral("1");
                  o.StavDat = 0;
              }),
              0);
    // Wildcards and query text typed as a stem have to be compared as plain values; otherwise
    // these three checks would find parcels.
    EXPECT_EQ(Pocet([](auto& o) { o.Kmen = QStringLiteral("1%"); }), 0);
    EXPECT_EQ(Pocet([](auto& o) { o.Kmen = QStringLiteral("%"); }), 0);
    EXPECT_EQ(Pocet([](auto& o) { o.Kmen = QStringLiteral("10 OR 1=1"); }), 0);
    EXPECT_EQ(Pocet([](auto& o) { o.Typ = QStringLiteral("PZE"); }), 3);
    EXPECT_EQ(Pocet([](auto& o) { o.Typ = QStringLiteral("P%"); }), 0);
    // Of the ZE parcels 21, 22 and 23, with sources 4, 3 and 6, only 22 fits.
    EXPECT_EQ(Pocet([](auto& o) {
                  o.Typ = QStringLiteral("PZE");
                  o.ZdrojZE = 3;
              }),
              1);
    EXPECT_EQ(Pocet([](auto& o) { o.DruhCislovani = 1; }), 1);
    EXPECT_EQ(Pocet([](auto& o) { o.ID = QStringLiteral("22"); }), 1);
    EXPECT_EQ(m.dm.Parcela()->ID, QStringLiteral("22"));
    // The parcels of another area are not the current area's.
    EXPECT_EQ(Pocet([](auto& o) { o.ID = QStringLiteral("31"); }), 0);
    // Only the parcel restriction is lifted. The area stays, so the count is 9 and not the 10 of
    // the whole file.
    m.dm.ZrusOmezeniParcel();
    EXPECT_EQ(m.dm.PocetParcel(), 9);
}

TEST_F(MalyDM3, ParcelsAreListedByNumberingStemSubdivisionSourceAndPart)
{
    m.dm.OmezKUKodem(QStringLiteral("100"));
    QStringList poradi;
    for (int i = 0; i < m.dm.PocetParcel(); ++i)
        poradi.append(m.dm.ParcelaNa(i).ID);
    // Parcel 23 leads because its numbering kind is 1 and the others have 2. Stem 10 precedes 10/1
    // (11, 16), and 15 without a subdivision precedes 15/2 (22, 21).
    EXPECT_EQ(poradi, QStringList({"23", "11", "16", "12", "13", "14", "15", "22", "21"}));
    EXPECT_EQ(m.dm.Parcela()->ID, QStringLiteral("23"));
    EXPECT_TRUE(m.dm.NastavParcelu(8));
    EXPECT_EQ(m.dm.Parcela()->ID, QStringLiteral("21"));
    // Nine parcels have indexes 0 to 8. An index past the end is refused and the current parcel
    // stays where it was.
    EXPECT_FALSE(m.dm.NastavParcelu(9));
    EXPECT_EQ(m.dm.IndexParcely(), 8);
}

// ---------------------------------------------------------------- subjects and owners

TEST_F(MalyDM3, OwnerLinesWriteSharesOtherThanWholeAndTheSpousesUnderTheirJointProperty)
{
    EXPECT_EQ(m.dm.Pridej(QStringLiteral("o1")), Nova);
    EXPECT_EQ(m.dm.Pridej(QStringLiteral("o2")), Novak);
    EXPECT_EQ(m.dm.Pridej(QStringLiteral("b1")), QStringLiteral("Společné jmění "));
    EXPECT_EQ(m.dm.Pridej(QStringLiteral("f1")),
              QStringLiteral("Firma s.r.o.  ,  , ,   , RČ/IČO: 12345678 5"));
    // An unknown subject gives an empty text, not a line of bare separators.
    EXPECT_EQ(m.dm.Pridej(QStringLiteral("nikdo")), QString());

    // The share 1/1 is left out, whereas on sheet 2 each half is written in front of the owner.
    EXPECT_EQ(m.dm.RadkyVlastniku(QStringLiteral("1")),
              QStringList({QStringLiteral("Firma s.r.o.  ,  , ,   , RČ/IČO: 12345678 5")}));
    EXPECT_EQ(m.dm.RadkyVlastniku(QStringLiteral("2")), QStringList({"1/2 " + Nova, "1/2 " + Novak}));
    // The joint property b1 names o1 and o2 as its partners. They follow it as indented lines
    // without shares of their own.
    EXPECT_EQ(m.dm.RadkyVlastniku(QStringLiteral("3")),
              QStringList({QStringLiteral("SJM Společné jmění "), "    " + Nova, "    " + Novak}));
    // A share the file does not give is not written as "/ ".
    EXPECT_EQ(m.dm.RadkyVlastniku(QStringLiteral("4")), QStringList({Novak}));

    // The current parcel's owners are those of its sheet.
    ASSERT_TRUE(m.Parcela(QStringLiteral("13")));
    EXPECT_EQ(m.dm.Detail().Vlastnici, m.dm.RadkyVlastniku(QStringLiteral("3")));
    // Parcel 13 refers to sheet ID 3, whose number is 9. The ID selects the owners and the number
    // is what is displayed.
    EXPECT_EQ(m.dm.Detail().CisloLV, QStringLiteral("9"));
    ASSERT_TRUE(m.Parcela(QStringLiteral("14")));
    EXPECT_TRUE(m.dm.Detail().Vlastnici.isEmpty());
    EXPECT_EQ(m.dm.NahlParc()->LV, QStringLiteral("Parcela není zapsána na LV"));
}

// ---------------------------------------------------------------- accuracy code

TEST_F(MalyDM3, TheAccuracyCodeTakesTheLeastPreciseBoundaryPoint)
{
    struct Pripad
    {
        const char* id;
        int kod;
        const char* popis;
    };
    const Pripad pripady[] = {
        {"11", 8, "codes 3 and 8 (one line each way), area not computed"},
        {"12", 3, "codes 3 and 8, area computed, no 4"},
        {"13", 4, "codes 3, 8 and 4, area computed"},
        {"14", 3, "no boundary points"},
        {"15", 3, "codes 3 and 9: a code outside the table is left out"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        ASSERT_TRUE(m.Parcela(QString::fromLatin1(p.id)));
        EXPECT_EQ(m.dm.Detail().KodPresnosti, p.kod);
        EXPECT_EQ(m.dm.NahlParc()->KK, QString::number(p.kod));
    }
}

// ---------------------------------------------------------------- import of ZE parcels

TEST_F(MalyDM3, ZEParcelsAreImportedWithTheirPartInTheNumber)
{
    TSoubor soubor;
    // The job is a local object, so the global pointer is cleared again at the end of the test,
    // before the object goes away.
    GlobSoubor = &soubor;
    struct Pripad
    {
        const char* id;
        const char* pc;
        int druhPodkl;
        int vym;
        const char* lv;
        const char* bpej;
    };
    // Source codes 4, 3 and 6 become DruhPodkl 0, 2 and 1. Parcel 22 has a part but no
    // subdivision, so a 0 fills the gap: without it, 15/1 would read as subdivision 1. The minus
    // sign marks a building parcel.
    const Pripad pripady[] = {
        {"21", "15/2/1", 0, 80, "7", "53211"},
        {"22", "15/0/1", 2, 60, "", ""},
        {"23", "-7", 1, 40, "", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.id);
        ASSERT_TRUE(m.Parcela(QString::fromLatin1(p.id)));
        ASSERT_TRUE(m.dm.ImportujParcelu(soubor));
        const TPozParc* r = nullptr;
        // Rows of earlier cases stay in the table, so the row is sought by its number. The pointer
        // stays null both when no row has that number and when the row is not a TPozParc.
        for (const TAbstractRadka* radka : soubor.ColPozParc->Radky())
            if (radka->VratParcCis() == QString::fromLatin1(p.pc)) r = dynamic_cast<const TPozParc*>(radka);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Data.CisloKU.str(), QStringLiteral("100"));
        EXPECT_EQ(r->Data.DruhPodkl, p.druhPodkl);
        EXPECT_EQ(r->Data.vym, p.vym);
        EXPECT_EQ(r->Data.CisloLV.str(), QString::fromLatin1(p.lv));
        EXPECT_EQ(r->Data.BPEJ, QString::fromLatin1(p.bpej));
    }
    EXPECT_EQ(soubor.ColPozParc->Count(), 3);
    EXPECT_EQ(soubor.ColPuvParc->Count(), 0);
    GlobSoubor = nullptr;
}

TEST_F(MalyDM3, TheLookedUpZEParcelShowsItsPartSourceAndKNParcel)
{
    ASSERT_TRUE(m.Parcela(QStringLiteral("21")));
    const auto n = m.dm.NahlParc();
    ASSERT_NE(n, nullptr);
    // The lookup writes the part in words, while the import above writes the same parcel as
    // 15/2/1.
    EXPECT_EQ(n->PC, QStringLiteral("15/2 díl 1"));
    EXPECT_EQ(n->typ, QStringLiteral("PK"));
    EXPECT_EQ(n->ku, QStringLiteral("Čistá Řeka [100]"));
    // The ZE parcel carries the ID 11 of its KN parcel; what is shown is that parcel's number, 10.
    EXPECT_EQ(n->ParcKN, QStringLiteral("10"));
    EXPECT_EQ(n->BPEJ, QStringList({"53211 80"}));
    EXPECT_TRUE(m.dm.Detail().JeZE);
    ASSERT_TRUE(m.Parcela(QStringLiteral("23")));
    EXPECT_EQ(m.dm.NahlParc()->typ, QStringLiteral("GP"));
    EXPECT_EQ(m.dm.NahlParc()->PC, QStringLiteral("-7"));
    ASSERT_TRUE(m.Parcela(QStringLiteral("22")));
    EXPECT_EQ(m.dm.NahlParc()->typ, QStringLiteral("EN"));
    ASSERT_TRUE(m.Parcela(QStringLiteral("11")));
    // For a KN parcel the area text ends with a space, which the ZE text above lacks; the
    // comparison is exact.
    EXPECT_EQ(m.dm.NahlParc()->ku, QStringLiteral("Čistá Řeka [100] "));
    EXPECT_EQ(m.dm.NahlParc()->typ, QStringLiteral("PKN"));
}
