/*
 * Builds files in memory with the generator, loads them through TRizeniPM and compares both the
 * filled object and the returned TCteniZarn. The constants below serve as input and as
 * expectation. Soubor() is the complete file, BezUzivatele() the same file without its last text,
 * and the damaged inputs come from replacing the six-byte tag, cutting bytes off or appending
 * wrong counts. A ScriptedResponder stands in for message boxes, so a test can prove that a box
 * was shown or that none was.
 */
#include "document/RizeniPM.h"

#include "GeneratorZarn.h"
#include "TestSupport.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using generator::TZapis;
using TStav = TCteniZarn::TStav;

// The name goes into the messages together with its space and folder; the data passed to
// LoadFromStream comes from memory, so no such file has to exist.
const QString Jmeno = QStringLiteral("/rizeni/PM 7.zpx");
constexpr QChar CR = QLatin1Char('\r');

// The texts are bytes of an 8-bit Central European code page, not UTF-8: 0xEC must come back as ě
// and 0xED as í. ExpectTexty holds the same five values in Unicode, so a change here needs the
// same change there.
const generator::TTextyPM Texty = {"Rozd\xECle"
                                   "n\xED pozemku",
                                   "ID-77", "PGP-123/2024", "2024", "b\xECh 5"};

// The last value of each row is the identifier. 1000000000001 does not fit in 32 bits, so a reader
// that took it as a 32-bit number would fail the comparison.
const std::vector<TParcelaPM> Parcely = {
    {true, 600001, 2, 451, 0, 3, 0, 1000000000001},
    {false, 600002, 1, 12, 2, 0, 1, 1000000000002},
};

// Written in an order the reader sorts.
const std::vector<TRezervovanaParcela> Rezervovane = {
    {600002, 5, 2, 10, 0}, {600001, 9, 2, 10, 0}, {600001, 5, 2, 11, 0},
    {600001, 5, 2, 10, 2}, {600001, 5, 1, 99, 0}, {600001, 5, 2, 10, 1},
};
// The rows are ordered by their fields from left to right. {600001, 5, 1, 99, 0} comes before
// {600001, 5, 2, 10, 1} because the third field decides (1 before 2) and the larger 99 behind it
// no longer counts. The last field decides between the two rows that are equal up to 10.
const std::vector<TRezervovanaParcela> RezervovaneSerazene = {
    {600001, 5, 1, 99, 0}, {600001, 5, 2, 10, 1}, {600001, 5, 2, 10, 2},
    {600001, 5, 2, 11, 0}, {600001, 9, 2, 10, 0}, {600002, 5, 2, 10, 0},
};
// The second field sorts as a number: 4 comes before 30, while a comparison as text would put "30"
// first.
const std::vector<TRezervovanePBPP> PBPP = {{600002, 1}, {600001, 30}, {600001, 4}};
const std::vector<TRezervovanePBPP> PBPPSerazene = {{600001, 4}, {600001, 30}, {600002, 1}};

// A file up to the PBPP numbers.
QByteArray BezUzivatele(const QByteArray& znacka = "RPM001", const QByteArray& znackaParcel = "ZPX002",
                        const std::vector<TRezervovaneZPMZ>& zpmz = {{600001, 123}})
{
    // Both tags and the ZPMZ list are parameters, so a test can change one of them and keep the
    // rest of the file identical. A different outcome then comes from that one change.
    return generator::zpx(znacka, Texty, znackaParcel, Parcely, zpmz, Rezervovane, PBPP).data;
}

QByteArray Soubor()
{
    // The literal is split after \x9D because a hex escape takes in every hex digit that follows.
    // Unsplit, the "a" of "astn" would be read as part of the escape.
    return BezUzivatele() + TZapis()
                                .text("Ing. \x8A\x9D"
                                      "astn\xFD")
                                .data;
}

// Describes the object after a load that gave nothing: texts and lists empty, and no change
// flagged. The failure tests call it on an object that had been loaded before, so it also proves
// that the old content is gone.
void ExpectPrazdny(const TRizeniPM& r)
{
    for (const QString* text :
         {&r.PopisZakazky, &r.ID, &r.CisloRizeni, &r.CisloZakazky, &r.BehID, &r.UzivatelRizeni})
        EXPECT_TRUE(text->isEmpty());
    EXPECT_TRUE(r.DotceneParcelyObjectList.empty());
    EXPECT_TRUE(r.DoplnovaneParcelyObjectList.empty());
    EXPECT_TRUE(r.RezervovaneZPMZObjectList.empty());
    EXPECT_TRUE(r.RezervovaneParcelyObjectList.empty());
    EXPECT_TRUE(r.RezervovanePBPPObjectList.empty());
    EXPECT_FALSE(r.Byla_zmena);
}

// These are the Unicode forms of the bytes in Texty. The user is left out because files with and
// without it share this check.
void ExpectTexty(const TRizeniPM& r)
{
    EXPECT_EQ(r.PopisZakazky, QStringLiteral("Rozdělení pozemku"));
    EXPECT_EQ(r.ID, QStringLiteral("ID-77"));
    EXPECT_EQ(r.CisloRizeni, QStringLiteral("PGP-123/2024"));
    EXPECT_EQ(r.CisloZakazky, QStringLiteral("2024"));
    EXPECT_EQ(r.BehID, QStringLiteral("běh 5"));
}

TEST(RizeniPMTest, ReadsTextsParcelsAndSortedReservations)
{
    // No answers are scripted, since a good file must not ask anything; the empty list of
    // questions at the end confirms it.
    platform::ScriptedResponder odpovedi;
    TRizeniPM r;
    const TCteniZarn v = r.LoadFromStream(Soubor(), Jmeno);
    // A failed load stops the test here and prints the reader's own message, which says more than
    // a row of failed comparisons.
    ASSERT_EQ(v.Stav, TStav::Nacteno) << qPrintable(v.Zprava);
    ExpectTexty(r);
    EXPECT_EQ(r.UzivatelRizeni, QStringLiteral("Ing. Šťastný"));
    EXPECT_EQ(r.DotceneParcelyObjectList, Parcely);
    EXPECT_EQ(r.RezervovaneZPMZObjectList, (std::vector<TRezervovaneZPMZ>{{600001, 123}}));
    EXPECT_EQ(r.RezervovaneParcelyObjectList, RezervovaneSerazene);
    EXPECT_EQ(r.RezervovanePBPPObjectList, PBPPSerazene);
    EXPECT_TRUE(r.DoplnovaneParcelyObjectList.empty());
    // Filling the object by loading must not count as a change.
    EXPECT_FALSE(r.Byla_zmena);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// The user is an optional tail. A file that ends exactly behind the PBPP numbers is complete and
// loads without a message.
TEST(RizeniPMTest, FileEndingAfterThePBPPNumbersHasNoUser)
{
    platform::ScriptedResponder odpovedi;
    TRizeniPM r;
    const TCteniZarn v = r.LoadFromStream(BezUzivatele(), Jmeno);
    ASSERT_EQ(v.Stav, TStav::Nacteno) << qPrintable(v.Zprava);
    ExpectTexty(r);
    EXPECT_TRUE(r.UzivatelRizeni.isEmpty());
    EXPECT_EQ(r.RezervovanePBPPObjectList, PBPPSerazene);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// With the tag ZPX001 the parcels come back equal except for the identifier, which is 0. The PBPP
// check at the end shows that the reader was still at the right byte after the parcel records; a
// wrong record size would shift every list behind them.
TEST(RizeniPMTest, OlderParcelListHasNoIdentifiers)
{
    TRizeniPM r;
    ASSERT_TRUE(r.LoadFromStream(BezUzivatele("RPM001", "ZPX001"), Jmeno).Uspech());
    ASSERT_EQ(r.DotceneParcelyObjectList.size(), 2u);
    for (std::size_t i = 0; i < Parcely.size(); ++i) {
        TParcelaPM vzor = Parcely[i];
        vzor.ID = 0;
        EXPECT_EQ(r.DotceneParcelyObjectList[i], vzor);
    }
    EXPECT_EQ(r.RezervovanePBPPObjectList, PBPPSerazene);
}

// With one reserved number, 123, the result is "123-2024". With two numbers, or none, there is no
// single one to choose, and the result is an empty text and not a guess.
TEST(RizeniPMTest, PlanNumberNeedsExactlyOneReservedZPMZ)
{
    const std::pair<std::vector<TRezervovaneZPMZ>, const char*> pripady[] = {
        {{{600001, 123}}, "123-2024"},
        {{{600001, 123}, {600001, 124}}, ""},
        {{}, ""},
    };
    for (const auto& [zpmz, cislo] : pripady) {
        SCOPED_TRACE(cislo);
        TRizeniPM r;
        ASSERT_TRUE(r.LoadFromStream(BezUzivatele("RPM001", "ZPX002", zpmz), Jmeno).Uspech());
        EXPECT_EQ(r.VratCisloGP(), QString::fromLatin1(cislo));
    }
}

// A newer version is told apart from damage: one error box is shown, and the same text is returned
// in Zprava. Both places where a version is written are covered, the tag of the file and the tag
// of the parcel list inside it.
TEST(RizeniPMTest, NewerVersionsAreShownInTheErrorBox)
{
    const QString konec = QStringLiteral("   Aktuální datová verze: ");
    const QString pozadavek =
        QString(CR) + CR + QStringLiteral("Pro úspěšné načtení je nutná nová verze programu.");
    {
        SCOPED_TRACE("file");
        platform::ScriptedResponder odpovedi({platform::MessageButton::Ok});
        TRizeniPM r;
        // mid(6) drops the tag RPM001 and keeps the rest, so the version number is the one
        // difference from a good file.
        const TCteniZarn v = r.LoadFromStream("RPM002" + Soubor().mid(6), Jmeno);
        EXPECT_EQ(v.Stav, TStav::NovejsiVerze);
        // Zobrazeno is true where a box has been shown. The damaged files in the next test return
        // false and record no box, so a caller can tell from it whether the message still has to
        // be displayed.
        EXPECT_TRUE(v.Zobrazeno);
        const QString text = QStringLiteral("Program nedokáže načíst novější verzi podkladů měření (PM).") +
                             CR + CR + QStringLiteral("Načítaná verze dat: RPM002") + konec +
                             QStringLiteral("RPM001") + pozadavek;
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
        EXPECT_EQ(odpovedi.asked()[0].icon, platform::MessageIcon::Error);
        EXPECT_EQ(odpovedi.asked()[0].text, text);
        EXPECT_EQ(v.Zprava, text);
        // The file tag stands before all the data, so with a newer version nothing has been read
        // yet.
        ExpectPrazdny(r);
    }
    {
        SCOPED_TRACE("parcel list");
        platform::ScriptedResponder odpovedi({platform::MessageButton::Ok});
        TRizeniPM r;
        const TCteniZarn v = r.LoadFromStream(BezUzivatele("RPM001", "ZPX003"), Jmeno);
        // This tag stands behind the five texts, so they are already read when the version is
        // refused. That is why the outcome has its own state and is not an empty object as with
        // the file tag.
        EXPECT_EQ(v.Stav, TStav::NovejsiVyberParcel);
        EXPECT_TRUE(v.Zobrazeno);
        const QString text = QStringLiteral("Program nedokáže načíst novější verzi výběru parcel.") + CR +
                             CR + QStringLiteral("Načítaná verze dat: ZPX003") + konec +
                             QStringLiteral("ZPX002") + pozadavek;
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].text, text);
        // The texts are kept, the lists are not read.
        ExpectTexty(r);
        EXPECT_TRUE(r.DotceneParcelyObjectList.empty());
        EXPECT_TRUE(r.RezervovaneZPMZObjectList.empty());
        EXPECT_TRUE(r.RezervovaneParcelyObjectList.empty());
        EXPECT_TRUE(r.RezervovanePBPPObjectList.empty());
        EXPECT_TRUE(r.UzivatelRizeni.isEmpty());
        // The number is derived from the ZPMZ list, which was not reached.
        EXPECT_TRUE(r.VratCisloGP().isEmpty());
    }
}

TEST(RizeniPMTest, OtherTagsAndDamagedCountsAreRefused)
{
    // A file up to the parcel list with five empty texts. An empty text is just its four-byte
    // length, so chopped(4) removes exactly the fifth one and lets a case put another length in
    // its place.
    const QByteArray hlava = "RPM001" + TZapis().text("").text("").text("").text("").text("").data;
    struct Pripad
    {
        const char* nazev;
        QByteArray data;
        TStav stav;
        QString zprava;
    };
    const QString poskozeny = QStringLiteral("Soubor /rizeni/PM 7.zpx je neúplný nebo poškozený: ");
    const QString nic = QStringLiteral(". Nebylo z něj načteno nic.");
    // A length or count is refused when the rest of the file cannot hold it, and the message names
    // the part and the number. For example, 0x7FFFFFFF is reported as 2147483647 with 64 bytes
    // left, and a ZPMZ count of 3 is followed by just four 32-bit values. The last case ends
    // within the four bytes of a length, so there is no number to report and the message says
    // where the file ends.
    const Pripad pripady[] = {
        {"other tag", "ZGP005" + Soubor().mid(6), TStav::NeniSoubor,
         QStringLiteral(
             "Soubor /rizeni/PM 7.zpx není soubor podkladů měření (PM): nezačíná značkou formátu.")},
        {"short tag", "RPM", TStav::NeniSoubor,
         QStringLiteral(
             "Soubor /rizeni/PM 7.zpx není soubor podkladů měření (PM): nezačíná značkou formátu.")},
        {"huge text", "RPM001" + TZapis().i32(0x7FFFFFFF).data + QByteArray(64, 'a'), TStav::Poskozeno,
         poskozeny +
             QStringLiteral("délka textu v části „popis zakázky“ (2147483647) neodpovídá zbytku souboru") +
             nic},
        {"negative text", hlava.chopped(4) + TZapis().i32(-1).data, TStav::Poskozeno,
         poskozeny + QStringLiteral("délka textu v části „ID běhu“ (-1) neodpovídá zbytku souboru") + nic},
        {"list tag", hlava + "XPZ002" + QByteArray(16, '\0'), TStav::Poskozeno,
         poskozeny + QStringLiteral("výběr parcel nezačíná značkou formátu") + nic},
        {"huge parcel count", hlava + "ZPX002" + TZapis().i32(0x40000000).data + QByteArray(64, '\0'),
         TStav::Poskozeno,
         poskozeny +
             QStringLiteral("počet položek části „dotčené parcely“ (1073741824) neodpovídá zbytku souboru") +
             nic},
        {"count of ZPMZ beyond the end",
         hlava + "ZPX002" + TZapis().i32(0).i32(3).i32(1).i32(2).i32(0).i32(0).data, TStav::Poskozeno,
         poskozeny +
             QStringLiteral("počet položek části „rezervovaná čísla ZPMZ“ (3) neodpovídá zbytku souboru") +
             nic},
        {"huge user", BezUzivatele() + TZapis().i32(1000).data + "abc", TStav::Poskozeno,
         poskozeny +
             QStringLiteral("délka textu v části „uživatel řízení“ (1000) neodpovídá zbytku souboru") + nic},
        {"user length cut", BezUzivatele() + "\x05\x00", TStav::Poskozeno,
         poskozeny + QStringLiteral("končí uprostřed části „uživatel řízení“") + nic},
    };
    platform::ScriptedResponder odpovedi;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TRizeniPM r;
        // The good file is loaded first so that the object is full. Without this, ExpectPrazdny
        // would pass even if a failed load left the old content in place.
        r.LoadFromStream(Soubor(), Jmeno);
        const TCteniZarn v = r.LoadFromStream(p.data, Jmeno);
        EXPECT_EQ(v.Stav, p.stav);
        EXPECT_EQ(v.Zprava, p.zprava);
        EXPECT_FALSE(v.Zobrazeno);
        ExpectPrazdny(r);
    }
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// Each possible length shorter than the whole file is tried, so a missing end check anywhere in
// the reader shows up. With n = 5 the tag itself is incomplete and the data is not such a file at
// all; from n = 6 the tag is recognised and the shortage counts as damage.
TEST(RizeniPMTest, FileCutAtAnyByteGivesTheMessageAndNothing)
{
    platform::ScriptedResponder odpovedi;
    const QByteArray cely = Soubor();
    // The one cut that leaves a valid file lies here, between the PBPP numbers and the length of
    // the user text. One byte more begins that length and makes the file damaged again.
    const qsizetype bezUzivatele = BezUzivatele().size();
    for (qsizetype n = 0; n < cely.size(); ++n) {
        SCOPED_TRACE(n);
        TRizeniPM r;
        r.LoadFromStream(cely, Jmeno);
        const TCteniZarn v = r.LoadFromStream(cely.first(n), Jmeno);
        if (n == bezUzivatele) {
            // The one legitimate short end: an older file without the user.
            EXPECT_EQ(v.Stav, TStav::Nacteno);
            EXPECT_TRUE(r.UzivatelRizeni.isEmpty());
            EXPECT_EQ(r.RezervovanePBPPObjectList, PBPPSerazene);
            continue;
        }
        EXPECT_EQ(v.Stav, n < 6 ? TStav::NeniSoubor : TStav::Poskozeno);
        EXPECT_TRUE(v.Zprava.startsWith(QStringLiteral("Soubor /rizeni/PM 7.zpx ")));
        ExpectPrazdny(r);
    }
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST(RizeniPMTest, LoadsFromAFileAndNamesAFileItCannotOpen)
{
    QTemporaryDir slozka;
    ASSERT_TRUE(slozka.isValid());
    const QString cesta = slozka.filePath(QStringLiteral("rizeni.zpx"));
    ASSERT_TRUE(testsupport::writeAll(cesta, Soubor()));
    TRizeniPM r;
    ASSERT_TRUE(r.LoadFromFile(cesta).Uspech());
    EXPECT_EQ(r.VratCisloGP(), QStringLiteral("123-2024"));

    const QString chybi = slozka.filePath(QStringLiteral("chybi.zpx"));
    // The object still holds the file loaded above, so this also checks that a file that cannot be
    // opened empties it.
    const TCteniZarn v = r.LoadFromFile(chybi);
    EXPECT_EQ(v.Stav, TStav::NelzeOtevrit);
    // The reason behind the colon is left out of the comparison.
    EXPECT_TRUE(v.Zprava.startsWith(QStringLiteral("Soubor ") + chybi + QStringLiteral(" nelze otevřít: ")));
    ExpectPrazdny(r);
}

} // namespace
