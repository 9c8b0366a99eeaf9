// The sibling program's old fixed-record file (".zds"): its 6-byte reals, the check of every
// record before anything is imported, and the import into the tables with its joins,
// normalisations and code pages. Files are written by the generator from the record table.

#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/ZarnRec.h"
#include "platform/MessageBox.h"

#include "DokumentFixture.h"
#include "GeneratorZds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

using generator::TZdsZaznam;

namespace {

// "orná půda" and "zastavěná plocha" in the two code pages of the file.
const QByteArray OrnaKamenicky("orn\xA0 p\x96"
                               "da");
// No split is needed in this literal, because n is not a hex digit and ends the escape. In the one
// above, "da" would have been read as part of \x96.
const QByteArray ZastavenaKamenicky("zastav\x88n\xA0 plocha");
// á is 0xA0 in both code pages; the byte of ě, 0x88 against 0xD8, is what shows which table
// decoded the text.
const QByteArray Zastavena852("zastav\xD8n\xA0 plocha");

// Record of an existing parcel. With parDil 0 it stands for the whole parcel; another number makes
// it one culture, whose area is added to the parcel's row and which gets its own text line there.
TZdsZaznam D(const QByteArray& pc, double vym, std::uint8_t parDil = 0, const QByteArray& druh = {})
{
    TZdsZaznam z;
    z.Kod = u'D';
    z.PCisP = pc;
    z.Vym1 = vym;
    z.ParDil = parDil;
    z.DruhP = druh;
    return z;
}

// Record of a KN part that joins existing parcel ppc to new parcel npc. If ppc is empty or
// normalises to nothing, the import makes no part and just fills in the new parcel.
TZdsZaznam N(const QByteArray& ppc, const QByteArray& npc, const QByteArray& dil, double vym1)
{
    TZdsZaznam z;
    z.Kod = u'N';
    z.PCisP = ppc;
    z.PCisN = npc;
    z.Dil = dil;
    z.Vym1 = vym1;
    return z;
}

class ZarnDosTest : public DokumentTest
{
protected:
    // The path is the same on each call, so a later file replaces the earlier one, and tests can
    // rebuild the name for the expected messages. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    QString Soubor(const QByteArray& obsah)
    {
        const QString cesta = slozka.filePath(QStringLiteral("stary.zds"));
        EXPECT_TRUE(testsupport::writeAll(cesta, obsah));
        return cesta;
    }
    TVysledekSouboru Importuj(const QByteArray& obsah) { return doc->ImportZarn(Soubor(obsah)); }
    TPuvParc* Puv(const QString& pc) const
    {
        // The cast is unchecked and relies on this table holding TPuvParc rows. A null result
        // passes through it unchanged, so callers can test the pointer.
        return static_cast<TPuvParc*>(doc->ColPuvParc->HledejParcelu(pc));
    }
    TNovParc* Nov(const QString& pc) const
    {
        return static_cast<TNovParc*>(doc->ColNovParc->HledejParcelu(pc));
    }
    // Adds up the rows of all the document's tables, so that zero proves a refused file left
    // nothing behind in any of them, not just in the parcel tables.
    qsizetype PocetRadku() const
    {
        qsizetype n = 0;
        for (const TAbstractCol* t : doc->Tabulky())
            n += t->Count();
        return n;
    }

    // Removed with its contents when the fixture is destroyed, so no test sees the file of
    // another.
    QTemporaryDir slozka;
    // Its asked() list lets a test check that an import put no question to the user.
    platform::ScriptedResponder odpovedi;
};

} // namespace

// ---------------------------------------------------------------- numbers of the record

TEST(ZarnRecTest, SixByteRealsDecodeExponentFractionAndSign)
{
    struct Pripad
    {
        // The first byte is the exponent, where 129 means 2^0. The fraction follows with its
        // lowest byte first, and the top bit of the last byte is the sign. For {130, …, 0x40} the
        // fraction is 0x40/0x80 = 0.5, so the value is 1.5 · 2 = 3.
        std::array<unsigned char, 6> bajty;
        double hodnota;
    };
    const Pripad pripady[] = {
        {{0, 0, 0, 0, 0, 0}, 0.0},
        {{0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0.0}, // exponent 0 is zero whatever follows
        {{129, 0, 0, 0, 0, 0}, 1.0},
        {{129, 0, 0, 0, 0, 0x80}, -1.0},
        {{128, 0, 0, 0, 0, 0}, 0.5},
        {{130, 0, 0, 0, 0, 0x40}, 3.0},
        {{137, 0, 0, 0, 0, 0x16}, 300.0},
        {{129, 1, 0, 0, 0, 0}, 1.0 + std::ldexp(1.0, -39)}, // least significant byte first
        {{255, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, std::ldexp(2.0 - std::ldexp(1.0, -39), 126)},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.hodnota);
        const QByteArray b(reinterpret_cast<const char*>(p.bajty.data()), 6);
        EXPECT_EQ(Real48NaDouble(b), p.hodnota);
        // Exponent 255 is an ordinary one here, 2^126, and not the mark of infinity or NaN it
        // would suggest to a reader used to IEEE formats.
        EXPECT_TRUE(std::isfinite(Real48NaDouble(b)));
    }
    // These values fit the 39 fraction bits exactly, so the round trip through the generator can
    // be compared without tolerance.
    for (const double h : {0.25, 12.75, 1234567.5, -40.125, std::ldexp(1.5, 100)})
        EXPECT_EQ(Real48NaDouble(generator::real48(h)), h) << h;
}

TEST(ZarnRecTest, AreasRoundHalvesUpAndMustFitThirtyTwoBits)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Pripad
    {
        double vymera;
        // Empty when the rounded area does not fit. Halves go up and not away from zero, so -2.5
        // gives -2. The ends are therefore uneven: -2147483648.5 rounds up to the minimum and
        // fits, while 2147483647.5 rounds up past the maximum.
        std::optional<std::int32_t> cela;
    };
    const Pripad pripady[] = {
        {0.5, 1},
        {2.5, 3},
        {2.49, 2},
        {-0.5, 0},
        {-2.5, -2},
        {2147483647.25, 2147483647},
        {2147483647.5, std::nullopt},
        {-2147483648.5, std::numeric_limits<std::int32_t>::min()},
        {-2147483649.0, std::nullopt},
        {1e30, std::nullopt},
        {std::nan(""), std::nullopt},
        {inf, std::nullopt},
        {-inf, std::nullopt},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(VymeraZarn(p.vymera), p.cela) << p.vymera;
}

// ---------------------------------------------------------------- the whole file is checked first

TEST_F(ZarnDosTest, DamagedRecordNamesFileAndRecordAndImportsNothing)
{
    struct Pripad
    {
        const char* popis;
        TZdsZaznam zaznam;
        // Counted from the start of the record, not of the file.
        int offset;
        QByteArray zaplata; // written over the second record at offset
        // Just the part of the message after the record number; the frame around it is built in
        // the loop.
        const char* chyba;
    };
    TZdsZaznam n = N("45", "101", "a", 10);
    TZdsZaznam p = D("45", 10);
    // Lower case on purpose: the record must still be checked as a ZE part, including its area.
    p.Kod = u'p';
    // A kind the import skips. Its text lengths are checked all the same, so a damaged one refuses
    // the whole file.
    TZdsZaznam x = D("45", 10);
    x.Kod = u'X';
    // The text cases overwrite one byte, the length stored in front of the text, mostly with one
    // more than the field can hold: 11 for a number of 10 characters. The area cases replace the
    // whole 6-byte real.
    const Pripad pripady[] = {
        {"existing number", D("45", 10), generator::offset::PCisP, QByteArray(1, 11),
         "délka textu v poli „číslo dosavadní parcely“ (11) přesahuje jeho velikost 10"},
        {"new number", n, generator::offset::PCisN, QByteArray(1, 11),
         "délka textu v poli „číslo nové parcely“ (11) přesahuje jeho velikost 10"},
        {"part mark", n, generator::offset::Dil, QByteArray(1, 3),
         "délka textu v poli „označení dílu“ (3) přesahuje jeho velikost 2"},
        {"land type", D("45", 10), generator::offset::DruhP, QByteArray(1, 33),
         "délka textu v poli „druh pozemku“ (33) přesahuje jeho velikost 32"},
        {"map sheet", n, generator::offset::Mapa, QByteArray(1, 6),
         "délka textu v poli „mapový list“ (6) přesahuje jeho velikost 5"},
        {"ZE number", p, generator::offset::PCisK, QByteArray(1, char(255)),
         "délka textu v poli „číslo parcely ZE“ (255) přesahuje jeho velikost 10"},
        {"KN part mark", p, generator::offset::DilN, QByteArray(1, 3),
         "délka textu v poli „označení dílu KN“ (3) přesahuje jeho velikost 2"},
        {"record of another kind", x, generator::offset::PCisP, QByteArray(1, 12),
         "délka textu v poli „číslo dosavadní parcely“ (12) přesahuje jeho velikost 10"},
        {"huge existing area", D("45", 10), generator::offset::Vym1, generator::real48(1e30),
         "výměra 1 (1e+30 m²) se nevejde do pole výměry"},
        {"area of a ZE part", p, generator::offset::Vym1, generator::real48(2147483647.5),
         "výměra 1 (2147483647.5 m²) se nevejde do pole výměry"},
        {"second area of a KN part", n, generator::offset::Vym2, generator::real48(-3e9),
         "výměra 2 (-3000000000 m²) se nevejde do pole výměry"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        // The cases share one document, so tables and flag are reset first; otherwise something
        // left by one case could be blamed on the next.
        doc->Cisti();
        DataZmenena = false;
        // The sound record in front shows that counting starts at 1 and that good records before
        // the damaged one are not imported either.
        QByteArray obsah = generator::zds({D("7", 100), c.zaznam});
        // Velikost steps over the first record. As many bytes are replaced as are written, so the
        // file keeps its length and the later fields keep their places.
        obsah.replace(TZarnRec::Velikost + c.offset, c.zaplata.size(), c.zaplata);
        const TVysledekSouboru v = Importuj(obsah);
        EXPECT_EQ(
            v.Zprava,
            QStringLiteral("Soubor %1 je neúplný nebo poškozený: záznam č. 2: %2. Nebylo z něj načteno nic.")
                .arg(QDir::toNativeSeparators(slozka.filePath(QStringLiteral("stary.zds"))),
                     QString::fromUtf8(c.chyba)));
        EXPECT_EQ(PocetRadku(), 0);
        EXPECT_FALSE(DataZmenena);
    }
}

TEST_F(ZarnDosTest, AreasTheRecordDoesNotImportAreNotChecked)
{
    TZdsZaznam d = D("45", 10);
    d.Vym2 = 1e30; // an existing parcel takes only its first area
    TZdsZaznam x = D("46", 1e30);
    x.Kod = u'X'; // skipped
    ASSERT_TRUE(Importuj(generator::zds({d, x})).Uspech());
    ASSERT_EQ(doc->ColPuvParc->Count(), 1);
    EXPECT_EQ(Puv(QStringLiteral("45"))->Data.vym, 10);
}

TEST_F(ZarnDosTest, FileThatCannotBeReadGivesItsMessageAndImportsNothing)
{
    const QString chybi = slozka.filePath(QStringLiteral("chybi.zds"));
    const QString prefix = QStringLiteral("Soubor %1 nelze otevřít: ");
    // One name does not exist and the other is a directory; both must fail at opening, with the
    // same message.
    for (const QString& jmeno : {chybi, slozka.path()}) {
        SCOPED_TRACE(jmeno.toStdString());
        const TVysledekSouboru v = doc->ImportZarn(jmeno);
        EXPECT_TRUE(v.Zprava.startsWith(prefix.arg(QDir::toNativeSeparators(jmeno))))
            << v.Zprava.toStdString();
        // Converting the separators swaps characters one for one, so the plain name gives a prefix
        // of the same length.
        EXPECT_GT(v.Zprava.size(), prefix.arg(jmeno).size()); // and says why
        EXPECT_EQ(PocetRadku(), 0);
        EXPECT_FALSE(DataZmenena);
    }
}

TEST_F(ZarnDosTest, SumsOfCulturesThatDoNotFitRefuseTheFile)
{
    // Two cultures of 2e9 m², and one culture added to a row that holds 2e9 m² already.
    ASSERT_EQ(
        Importuj(generator::zds({D("8", 1), D("45", 2e9, 1), D("45", 2e9, 2)})).Zprava,
        QStringLiteral("Soubor %1 nelze načíst: záznam č. 3: součet výměr parcely 45 se nevejde do pole "
                       "výměry. Nebylo z něj načteno nic.")
            .arg(QDir::toNativeSeparators(slozka.filePath(QStringLiteral("stary.zds")))));
    EXPECT_EQ(PocetRadku(), 0);

    // The row now exists before the import. 2e9 fits alone, but the sum of 4e9 exceeds 2147483647,
    // so the file is refused and the row must keep both its area and its empty list of lines.
    puv(QStringLiteral("45"), 2000000000);
    EXPECT_FALSE(Importuj(generator::zds({D("45", 2e9, 1)})).Uspech());
    ASSERT_EQ(doc->ColPuvParc->Count(), 1);
    EXPECT_EQ(Puv(QStringLiteral("45"))->Data.vym, 2000000000);
    EXPECT_TRUE(Puv(QStringLiteral("45"))->Dily.isEmpty());
}

TEST_F(ZarnDosTest, ShortLastBlockEndsTheReading)
{
    QByteArray obsah = generator::zds({D("1", 10), D("2", 20)});
    // Sixty bytes of a third record are too few to be read as one. They are dropped without an
    // error, and the two whole records still count.
    obsah += generator::zds(D("3", 30)).left(60);
    ASSERT_TRUE(Importuj(obsah).Uspech());
    ASSERT_EQ(doc->ColPuvParc->Count(), 2);
    EXPECT_EQ(doc->ColPuvParc->Items(0)->VratParcCis(), QStringLiteral("1"));
    EXPECT_EQ(doc->ColPuvParc->Items(1)->VratParcCis(), QStringLiteral("2"));
    EXPECT_TRUE(DataZmenena);
}

// ---------------------------------------------------------------- existing parcels

TEST_F(ZarnDosTest, CulturesOfOneParcelMakeOneRowWithTheirLines)
{
    ASSERT_TRUE(
        Importuj(generator::zds({D("45", 300, 1, OrnaKamenicky), D("45", 200, 2, "zahrada")})).Uspech());
    ASSERT_EQ(doc->ColPuvParc->Count(), 1);
    const TPuvParc* p = Puv(QStringLiteral("45"));
    EXPECT_EQ(p->Data.vym, 500);
    // The row takes its land type from the first culture; "zahrada" of the second appears just in
    // its own line.
    EXPECT_EQ(p->Data.Druh, QStringLiteral("orná půda"));
    EXPECT_EQ(p->Dily,
              (QStringList{QStringLiteral(" 1    300 orná půda"), QStringLiteral(" 2    200 zahrada")}));
    EXPECT_TRUE(odpovedi.asked().isEmpty());

    // A culture of a parcel the table holds already joins that row.
    ASSERT_TRUE(Importuj(generator::zds({D("45/", 25.5, 3, "vinice")})).Uspech());
    ASSERT_EQ(doc->ColPuvParc->Count(), 1);
    // The number "45/" normalises to 45 and so finds the same row, which is why p can still be
    // used. The area 25.5 rounds to 26, giving 500 + 26 = 526.
    EXPECT_EQ(p->Data.vym, 526);
    EXPECT_EQ(p->Dily.last(), QStringLiteral(" 3     26 vinice"));
}

TEST_F(ZarnDosTest, WholeParcelTakesItsFieldsWithoutCultures)
{
    // The blanks around the land type must be trimmed on import.
    TZdsZaznam z = D("120", 120.5, 0, QByteArray("  ") + ZastavenaKamenicky + "  ");
    z.Zp1 = u'1';
    z.LVCis = 1234567;
    ASSERT_TRUE(Importuj(generator::zds({z, D("abc", 5)})).Uspech());
    ASSERT_EQ(doc->ColPuvParc->Count(), 1); // a number that normalises to nothing makes no row
    const TPuvParc* p = Puv(QStringLiteral("120"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Data.vym, 121);
    EXPECT_EQ(p->Data.zpu, 1);
    EXPECT_EQ(p->Data.Druh, QStringLiteral("zastavěná plocha"));
    // The sheet number 1234567 is cut to its first six characters.
    EXPECT_EQ(p->Data.CisloLV, QStringLiteral("123456"));
    EXPECT_TRUE(p->Dily.isEmpty());
}

TEST_F(ZarnDosTest, ParcelNumbersKeepDigitsDashesAndSlashes)
{
    // Characters other than digits, dashes and slashes are dropped, then a single slash at the
    // end, so "12//" keeps one. The result is limited to nine characters, although the field of
    // the record holds ten.
    const std::pair<const char*, const char*> pripady[] = {
        {"12/", "12"},    {"st. 12/3a", "12/3"},       {" 4 5 ", "45"}, {"1.2", "12"},
        {"-7/1", "-7/1"}, {"1234567890", "123456789"}, {"12//", "12/"},
    };
    for (const auto& [zapsane, cislo] : pripady) {
        SCOPED_TRACE(zapsane);
        doc->Cisti();
        ASSERT_TRUE(Importuj(generator::zds({D(zapsane, 1)})).Uspech());
        ASSERT_EQ(doc->ColPuvParc->Count(), 1);
        EXPECT_EQ(doc->ColPuvParc->Items(0)->VratParcCis(), QString::fromLatin1(cislo));
    }
}

TEST_F(ZarnDosTest, MethodCharactersOtherThanZeroToTwoGiveZero)
{
    // The low byte of U+0131 is 0x31, the digit 1. A conversion that cut the character to eight
    // bits would take it for method 1 instead of giving 0.
    const std::pair<char16_t, std::uint8_t> pripady[] = {{u'0', 0}, {u'1', 1}, {u'2', 2},     {u'7', 0},
                                                         {u'a', 0}, {u' ', 0}, {u'\u0131', 0}};
    for (const auto& [znak, zpusob] : pripady) {
        SCOPED_TRACE(int(znak));
        doc->Cisti();
        TZdsZaznam d = D("1", 1);
        d.Zp1 = znak;
        TZdsZaznam n = N("1", "2", "", 1);
        n.Zp1 = znak;
        n.Zp2 = znak;
        ASSERT_TRUE(Importuj(generator::zds({d, n})).Uspech());
        EXPECT_EQ(Puv(QStringLiteral("1"))->Data.zpu, zpusob);
        ASSERT_EQ(doc->ColDilParc->Count(), 1);
        const auto* dil = static_cast<TDilParc*>(doc->ColDilParc->Items(0));
        EXPECT_EQ(dil->Data.zpu107, zpusob);
        EXPECT_EQ(dil->Data.zpu207, zpusob);
    }
}

TEST_F(ZarnDosTest, KindsAreReadInEitherLetterCaseAndOthersSkipped)
{
    const std::pair<char16_t, qsizetype> pripady[] = {{u'D', 1}, {u'd', 1}, {u'X', 0}, {u' ', 0}, {u'E', 0}};
    for (const auto& [kod, radku] : pripady) {
        SCOPED_TRACE(int(kod));
        doc->Cisti();
        DataZmenena = false;
        TZdsZaznam d = D("9", 1);
        d.Kod = kod;
        ASSERT_TRUE(Importuj(generator::zds({d})).Uspech());
        EXPECT_EQ(doc->ColPuvParc->Count(), radku);
        // A file with nothing but skipped kinds is read successfully, yet must not mark the
        // document as changed.
        EXPECT_EQ(DataZmenena, radku > 0);
    }
}

// ---------------------------------------------------------------- parts

TEST_F(ZarnDosTest, KnPartLinksItsParcelsAndGivesTheNewParcelItsLandType)
{
    // The dot of the part mark is dropped on import, leaving "a".
    TZdsZaznam prvni = N("45", "101", "a.", 12.75);
    prvni.Vym2 = 13.25;
    prvni.Zp1 = u'1';
    prvni.Zp2 = u'2';
    prvni.Mapa = "3-4";
    prvni.DruhP = Zastavena852;
    TZdsZaznam druhy = N("46", "101", "b", 1);
    druhy.DruhP = "orna puda"; // the new parcel has its land type already
    // The existing parcel comes later in the file, yet its pass runs first.
    ASSERT_TRUE(Importuj(generator::zds({prvni, druhy, D("45", 30, 0, "les")})).Uspech());

    ASSERT_EQ(doc->ColDilParc->Count(), 2);
    const auto* dil = static_cast<TDilParc*>(doc->ColDilParc->Items(0));
    EXPECT_EQ(dil->PuvParc, Puv(QStringLiteral("45")));
    // The area proves the order of the passes: 30 comes from the D record at the end of the file,
    // and the part points to that very row instead of a bare one made for the link.
    EXPECT_EQ(dil->PuvParc->Data.vym, 30);
    EXPECT_EQ(dil->NovParc, Nov(QStringLiteral("101")));
    EXPECT_EQ(dil->SouParc, NeniSouParc);
    EXPECT_EQ(dil->Data.npd, QStringLiteral("a"));
    EXPECT_EQ(dil->Data.CisloLM, QStringLiteral("3-4"));
    // Areas of a KN part keep their decimals, unlike those of parcels and ZE parts, which are
    // rounded to whole metres.
    EXPECT_EQ(dil->Data.vym1, 12.75);
    EXPECT_EQ(dil->Data.vym2, 13.25);
    EXPECT_EQ(dil->Data.zpu107, 1);
    EXPECT_EQ(dil->Data.zpu207, 2);
    EXPECT_EQ(Nov(QStringLiteral("101"))->Data.Druh, QStringLiteral("zastavěná plocha"));
    EXPECT_TRUE(Puv(QStringLiteral("46"))); // made by the link
    EXPECT_EQ(doc->ColNovParc->Count(), 1);
}

TEST_F(ZarnDosTest, KnPartWithoutExistingNumberMakesOnlyTheNewParcel)
{
    // This row is there before the import, so record 103 has to overwrite its area of 5 with 40.4
    // rounded to 40, and not add a second row.
    nov(QStringLiteral("103"), 5);
    TZdsZaznam z = N("", "102", "a", 250.5);
    z.Zp1 = u'2';
    z.DruhP = ZastavenaKamenicky;
    // "x" normalises to nothing and counts as a missing existing number. The last record of the
    // file has neither number and makes no row at all.
    TZdsZaznam jiz = N("x", "103", "", 40.4);
    ASSERT_TRUE(Importuj(generator::zds({z, jiz, N("", "", "", 7)})).Uspech());
    EXPECT_EQ(doc->ColDilParc->Count(), 0);
    EXPECT_EQ(doc->ColPuvParc->Count(), 0);
    ASSERT_EQ(doc->ColNovParc->Count(), 2);
    const TNovParc* p = Nov(QStringLiteral("102"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Data.vym, 251);
    EXPECT_EQ(p->Data.zpu07, 2);
    EXPECT_EQ(p->Data.Druh, QStringLiteral("zastavěná plocha"));
    EXPECT_EQ(Nov(QStringLiteral("103"))->Data.vym, 40);
    EXPECT_TRUE(DataZmenena);
}

TEST_F(ZarnDosTest, ZePartLinksItsParcelAndTheKnPartOfTheFile)
{
    // A ZE parcel that already has its sheet number; the 55 of the file must not replace it.
    poz(QStringLiteral("8"))->Data.CisloLV = QStringLiteral("9");
    TZdsZaznam p = D("45", 20.5);
    p.Kod = u'P';
    p.PCisK = "7";
    // New parcel 101 and part mark "a" lead to the KN part that the N record makes, while Dil is
    // the mark of the ZE part itself.
    p.PCisN = "101";
    p.DilN = "a";
    p.Dil = "b";
    p.Zp1 = u'2';
    p.LVCis = 55;
    TZdsZaznam p8 = p;
    p8.PCisK = "8/";
    p8.Dil = "c";
    // The ZE parts come first in the file; the KN part they belong to is read before them.
    ASSERT_TRUE(Importuj(generator::zds({p, p8, N("45", "101", "a", 30)})).Uspech());

    ASSERT_EQ(doc->ColDilParc->Count(), 1);
    ASSERT_EQ(doc->ColDilPozParc->Count(), 2);
    const auto* zePart = static_cast<TDilPozParc*>(doc->ColDilPozParc->Items(0));
    ASSERT_TRUE(zePart->PozParc);
    EXPECT_EQ(zePart->PozParc->Data.pc, QStringLiteral("7"));
    EXPECT_EQ(zePart->PozParc->Data.CisloLV, QStringLiteral("55"));
    EXPECT_EQ(zePart->KNTyp, TKNTyp::DilKN);
    // KNTyp says what KNParc points to, here a KN part and not a parcel, so the two have to be
    // checked together.
    EXPECT_EQ(zePart->KNParc, doc->ColDilParc->Items(0));
    EXPECT_EQ(zePart->Data.Dil, QStringLiteral("b"));
    EXPECT_EQ(zePart->Data.vym1, 21);
    // The record carries method 2, but a ZE part does not take it over.
    EXPECT_EQ(zePart->Data.zpu107, 0);
    EXPECT_EQ(zePart->Data.zpu207, 0);
    const auto* druhy = static_cast<TDilPozParc*>(doc->ColDilPozParc->Items(1));
    EXPECT_EQ(druhy->PozParc->Data.pc, QStringLiteral("8"));
    EXPECT_EQ(druhy->PozParc->Data.CisloLV, QStringLiteral("9")); // kept
    EXPECT_EQ(doc->ColPozParc->Count(), 2);
}

TEST_F(ZarnDosTest, LandTypesAreReadInTheCodePageOfTheirRecord)
{
    // The same letters in the two code pages: an existing parcel and a new parcel without an
    // existing number read Kamenický, the new parcel of a KN part reads CP852.
    TZdsZaznam n852 = N("1", "20", "", 1);
    // Existing number 1 is given, so this record makes a KN part and its land type is read as
    // CP852; the empty part mark makes no difference.
    n852.DruhP = Zastavena852;
    TZdsZaznam nKam = N("", "21", "", 1);
    nKam.DruhP = ZastavenaKamenicky;
    ASSERT_TRUE(Importuj(generator::zds({D("1", 1, 0, ZastavenaKamenicky), n852, nKam})).Uspech());
    const QString zastavena = QStringLiteral("zastavěná plocha");
    EXPECT_EQ(Puv(QStringLiteral("1"))->Data.Druh, zastavena);
    EXPECT_EQ(Nov(QStringLiteral("20"))->Data.Druh, zastavena);
    EXPECT_EQ(Nov(QStringLiteral("21"))->Data.Druh, zastavena);
}
