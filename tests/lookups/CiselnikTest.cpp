// The code list of cadastral areas: the choice of the list at start, the download and rebuild
// from the published list, what a failed download keeps, the filters and the positioning.

#include "lookups/SeznamKUCSV.h"
#include "lookups/dmKU.h"
#include "platform/BusyBox.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"

#include "SeznamKUTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QProcess>

using platform::MessageButton;

namespace {

// Stands in for the busy box and notes each text shown, with "-" for each hiding, so a test can
// compare the whole sequence. It registers itself while it lives and clears the registration at
// its end; otherwise later calls would reach a destroyed object.
class ZaznamHlaseni : public platform::BusyBox
{
public:
    ZaznamHlaseni() { platform::setBusyBox(this); }
    ~ZaznamHlaseni() override { platform::setBusyBox(nullptr); }
    void showBusy(const QString& text) override { zaznam.append(text); }
    void hideBusy() override { zaznam.append(QStringLiteral("-")); }
    QStringList zaznam;
};

QStringList Nazvy(const QList<TOkresKU>& Okresy)
{
    QStringList n;
    for (const TOkresKU& o : Okresy)
        n.append(o.Nazev);
    return n;
}

// Gives the working number and the name, as in "007 Čerčany", so one comparison covers the
// padding, the filter and the order.
QStringList Nazvy(const QList<TKatastrKU>& KU)
{
    QStringList n;
    for (const TKatastrKU& k : KU)
        n.append(k.Prac + QLatin1Char(' ') + k.Nazev);
    return n;
}

// A list of one VERZE record with that version and date, in place of the downloaded list.
void VytvorSeznam(const QString& Vzor, const QString& Cil, int Verze, const QString& Datum)
{
    // QFile::copy doesn't overwrite, so the target must be gone before the call. A failed ASSERT
    // leaves just this helper, not the test that called it.
    ASSERT_TRUE(QFile::copy(Vzor, Cil));
    // The copy takes over the permissions of its source, which may lack the right to write that
    // the changes below need.
    QFile::setPermissions(Cil, QFile::ReadOwner | QFile::WriteOwner);
    platform::SqliteDb db(Cil, platform::SqliteDb::Mode::ReadWrite);
    db.exec(QStringLiteral("DELETE FROM VERZE"));
    platform::SqliteStatement q(db, QStringLiteral("INSERT INTO VERZE VALUES (?1, ?2)"));
    q.bind(1, Verze);
    q.bind(2, Datum);
    q.execute();
}

// The base class provides the folders and a local server. The shipped list lies in the program
// folder and the downloaded one in definice. Making a TdmCiselnik here stands for a start of the
// program: its constructor chooses between the two lists and opens the chosen one.
class Ciselnik : public seznamku::Slozky
{
protected:
    std::unique_ptr<TdmCiselnik> Vytvor()
    {
        auto dm = std::make_unique<TdmCiselnik>(TCestyCiselniku{program.path(), definice.path()});
        dm->AdresaServeru = server.adresa(QStringLiteral("/"));
        dm->ParametryStahovani.DuveryhodneCA = testhttps::certifikaty().ca;
        return dm;
    }
    // For downloads that should succeed. The responder would otherwise swallow a message box
    // unseen, so its text becomes a test failure. Tests that expect a failure call NactiCUZK
    // themselves and look at the messages.
    bool Stahni(TdmCiselnik& dm)
    {
        platform::ScriptedResponder odpovedi;
        const bool ok = dm.NactiCUZK();
        for (const platform::Message& m : odpovedi.asked())
            ADD_FAILURE() << m.text.toStdString();
        return ok;
    }
};

} // namespace

TEST_F(Ciselnik, WithoutADownloadTheShippedListIsUsedWithItsDistrictsInCzechOrder)
{
    const auto dm = Vytvor();
    EXPECT_EQ(dm->Databaze(), Vychozi());
    EXPECT_EQ(dm->VerzeDat(), 1);
    EXPECT_EQ(dm->Datum(), QStringLiteral("1.3.2012"));
    EXPECT_EQ(Nazvy(dm->Okresy()),
              (QStringList{"Benešov", "Beroun", "Blansko", "Brno-město", "území Hlavního města Prahy"}));
    // Nothing has been searched yet: a freshly opened list stands on the first area of its first
    // district, and the names below follow from that position.
    ASSERT_NE(dm->KU(), nullptr);
    EXPECT_EQ(dm->KU()->Nazev, QStringLiteral("Benešov u Prahy"));
    EXPECT_EQ(dm->KrajNazev(), QStringLiteral("Středočeský kraj"));
    EXPECT_EQ(dm->ObecNazev(), QStringLiteral("Benešov"));
    EXPECT_EQ(dm->PraresNazev(), QStringLiteral("Benešov"));
    EXPECT_EQ(dm->MapaNazev(), QStringLiteral("katastrální mapa digitalizovaná"));
    EXPECT_TRUE(dm->JednaCiselnaRada(QStringLiteral("602680")));
    EXPECT_FALSE(dm->JednaCiselnaRada(QStringLiteral("616273")));
    // The text must count as a plain code. Pasted into a condition it would make the condition
    // true; as a value it matches no area and gives false.
    EXPECT_FALSE(dm->JednaCiselnaRada(QStringLiteral("' OR 1=1 --")));
}

TEST_F(Ciselnik, TheDownloadedListIsBuiltFromThePublishedOneAndUsedAtTheNextStart)
{
    const auto dm = Vytvor();
    ZaznamHlaseni hlaseni;
    ASSERT_TRUE(Stahni(*dm));
    // The list has 8 areas, fewer than the 500 lines after which the first progress text appears,
    // so just the download shows.
    EXPECT_EQ(hlaseni.zaznam, (QStringList{"Stahuji soubor z 127.0.0.1 ....", "-"}));
    EXPECT_EQ(dm->Databaze(), Stazeny());
    EXPECT_EQ(dm->VerzeDat(), 2);
    const QString dnes = QDate::currentDate().toString(QStringLiteral("d.M.yyyy"));
    EXPECT_EQ(dm->Datum(), dnes);

    // Regions, districts, municipalities and offices once each, whatever the order of the lines.
    EXPECT_EQ(seznamku::Pocet(Stazeny(), "KRAJE"), 3);
    EXPECT_EQ(seznamku::Pocet(Stazeny(), "OKRESY"), 4);
    EXPECT_EQ(seznamku::Pocet(Stazeny(), "KU"), 8);
    EXPECT_EQ(seznamku::Pocet(Stazeny(), "OBCE"), 6);
    EXPECT_EQ(seznamku::Pocet(Stazeny(), "PRARES"), 4);
    // The map kinds are compared with the template, because the published lines give just a code
    // such as DKM; the import must leave their number unchanged.
    EXPECT_EQ(seznamku::Pocet(Stazeny(), "MAPY"), seznamku::Pocet(program.filePath("KUvzor.db3"), "MAPY"));

    EXPECT_EQ(Nazvy(dm->Okresy()),
              (QStringList{"Benešov", "Beroun", "Blansko", "území Hlavního města Prahy"}));
    ASSERT_TRUE(dm->NajdiKU(QStringLiteral("Benešov"), {}, QStringLiteral("Čerčany")));
    EXPECT_EQ(dm->KU()->Kod, QStringLiteral("619469"));
    EXPECT_EQ(dm->KU()->Prac, QStringLiteral("007"));
    EXPECT_EQ(dm->KU()->Mapa, QStringLiteral("DKM"));
    EXPECT_EQ(dm->KrajNazev(), QStringLiteral("Středočeský kraj"));
    EXPECT_EQ(dm->ObecNazev(), QStringLiteral("Čerčany"));
    EXPECT_EQ(dm->PraresNazev(), QStringLiteral("Benešov"));
    EXPECT_FALSE(dm->JednaCiselnaRada(QStringLiteral("619469")));
    ASSERT_TRUE(dm->NajdiKU(QStringLiteral("Beroun"), {}, QStringLiteral("Beroun")));
    EXPECT_EQ(dm->PraresNazev(), QStringLiteral("Beroun"));
    // Prague's areas: district 9999 with its name, working number padded.
    ASSERT_TRUE(dm->NajdiCisloKU(QStringLiteral("729051")));
    EXPECT_EQ(dm->Okres()->Kod, QStringLiteral("9999"));
    EXPECT_EQ(dm->Okres()->Nazev, QStringLiteral("území Hlavního města Prahy"));
    EXPECT_EQ(dm->KU()->Prac, QStringLiteral("007"));
    EXPECT_EQ(dm->KrajNazev(), QStringLiteral("hlavní město Prahu"));

    // Nothing is left of the archive, nothing is extracted, no half-built list stays.
    EXPECT_FALSE(QFileInfo::exists(platform::privateFile(QStringLiteral("SC_SEZNAMKUKRA_DOTAZ.ZIP"))));
    EXPECT_FALSE(QFileInfo::exists(platform::privateFile(QStringLiteral("SC_SEZNAMKUKRA_DOTAZ.csv"))));
    EXPECT_EQ(QDir(definice.path()).entryList(QDir::Files), QStringList{"KUstazeno.DB3"});
    EXPECT_TRUE(QFileInfo(Stazeny()).permissions().testFlag(QFileDevice::ReadOther));

    // The list opens read-only.
    EXPECT_THROW(platform::SqliteStatement(platform::SqliteDb(Stazeny(), platform::SqliteDb::Mode::ReadOnly),
                                           QStringLiteral("DELETE FROM KU"))
                     .execute(),
                 platform::SqliteError);

    const auto dalsi = Vytvor();
    EXPECT_EQ(dalsi->Databaze(), Stazeny());
    EXPECT_EQ(dalsi->VerzeDat(), 2);
}

// Versions and dates of a downloaded list against the shipped one (1, "1.3.2012").
struct VerzeStazeneho
{
    int verze;
    const char* datum;
    bool ponechan;
};

TEST_F(Ciselnik, AtStartADownloadedListOlderThanTheShippedOneIsDeleted)
{
    // A downloaded list stays if its version is at least the shipped 1 and its date isn't before
    // 1.3.2012; equal values are enough. As text, "12.2.2012" would come after "1.3.2012", because
    // "2" sorts after the dot, yet as a date it's earlier and the list goes. Version 0 loses in
    // spite of its later date, and an empty date or 31.2.2020 is no valid date, which also costs
    // the list its place.
    const VerzeStazeneho pripady[] = {
        {2, "1.1.2011", false},
        // Compared as dates, not as texts.
        {2, "12.2.2012", false},
        {2, "2.3.2012", true},
        {1, "1.3.2012", true},
        {0, "1.1.2020", false},
        {2, "", false},
        {2, "31.2.2020", false},
    };
    for (const VerzeStazeneho& p : pripady) {
        SCOPED_TRACE(std::string(p.datum) + " v" + std::to_string(p.verze));
        QFile::remove(Stazeny());
        VytvorSeznam(program.filePath(QStringLiteral("KUvzor.db3")), Stazeny(), p.verze,
                     QString::fromUtf8(p.datum));
        const auto dm = Vytvor();
        EXPECT_EQ(dm->Databaze(), p.ponechan ? Stazeny() : Vychozi());
        // A rejected list isn't just passed over but removed from the folder.
        EXPECT_EQ(QFileInfo::exists(Stazeny()), p.ponechan);
    }
}

TEST_F(Ciselnik, AFileThatIsNoListIsNotTakenForOne)
{
    ASSERT_TRUE(testsupport::writeAll(Stazeny(), "tohle není databáze"));
    const auto dm = Vytvor();
    EXPECT_EQ(dm->Databaze(), Vychozi());
    EXPECT_FALSE(QFileInfo::exists(Stazeny()));
}

// A failed download of any kind keeps the list that was in use, open again.
struct Selhani
{
    const char* nazev;
    std::function<QByteArray()> odpoved;
    QString zprava; // the message of the code list; empty: the download's own
};

const QString Nenacteno = QStringLiteral("Nepodařilo se načíst číselník KÚ ze serveru ČÚZK.");

TEST_F(Ciselnik, AFailedDownloadKeepsThePreviousList)
{
    const QByteArray zip = seznamku::ZipSeznamu();
    // The truncated archive keeps two thirds of its bytes and so loses the directory that a zip
    // has at its end. "other entry" is an archive without the expected file name. "entry too
    // large" sends the same archive that normally works, and the failure comes from the limit set
    // further down.
    const Selhani pripady[] = {
        {"404", [] { return QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"); }, {}},
        {"not a zip", [] { return testhttps::odpoved200("<html>Údržba</html>"); }, Nenacteno},
        {"truncated zip", [&] { return testhttps::odpoved200(zip.left(zip.size() * 2 / 3)); }, Nenacteno},
        {"other entry",
         [] {
             return testhttps::odpoved200(seznamku::Zip({{"../KUstazeno.DB3", "x"}, {"seznam.csv", "y"}}));
         },
         Nenacteno},
        {"entry too large", [&] { return testhttps::odpoved200(zip); }, Nenacteno},
        {"no areas",
         [] { return testhttps::odpoved200(seznamku::ZipSeznamu(QStringLiteral("KRAJ_KOD;\r\n\r\n"))); },
         Nenacteno + QStringLiteral("\n\nseznam neobsahuje žádné katastrální území")},
    };
    // A list downloaded before.
    {
        // The inner block ends the life of this code list before the file is read below and opened
        // by the next ones.
        const auto dm = Vytvor();
        ASSERT_TRUE(Stahni(*dm));
    }
    const QByteArray predtim = testsupport::readAll(Stazeny());
    for (const Selhani& p : pripady) {
        SCOPED_TRACE(p.nazev);
        server.nastav(seznamku::CestaNaServeru.toUtf8(), {p.odpoved(), true});
        const auto dm = Vytvor();
        ASSERT_EQ(dm->Databaze(), Stazeny());
        if (std::string(p.nazev) == "entry too large") dm->MaxVelikostCSV = 100;
        platform::ScriptedResponder odpovedi;
        EXPECT_FALSE(dm->NactiCUZK());
        ASSERT_EQ(odpovedi.asked().size(), 1);
        if (!p.zprava.isEmpty()) {
            EXPECT_EQ(odpovedi.asked().at(0).text, p.zprava);
            EXPECT_EQ(odpovedi.asked().at(0).caption, QStringLiteral("Chyba"));
        }
        // The downloaded file must be the same byte for byte, and the object must have it open
        // with its four districts, as callers can go on using it after a failure.
        EXPECT_EQ(testsupport::readAll(Stazeny()), predtim);
        EXPECT_EQ(dm->Databaze(), Stazeny());
        EXPECT_TRUE(dm->JeOtevren());
        EXPECT_EQ(dm->VerzeDat(), 2);
        EXPECT_EQ(dm->Okresy().size(), 4);
        EXPECT_EQ(QDir(definice.path()).entryList(QDir::Files), QStringList{"KUstazeno.DB3"});
        EXPECT_FALSE(QFileInfo::exists(platform::privateFile(QStringLiteral("SC_SEZNAMKUKRA_DOTAZ.ZIP"))));
        EXPECT_FALSE(QFileInfo::exists(platform::privateFile(QStringLiteral("KUstazeno.DB3"))));
    }
}

TEST_F(Ciselnik, AListThatCannotBeReplacedIsToldAndTheShippedOneStays)
{
    // Something that is no file stands where the list goes.
    ASSERT_TRUE(QDir(definice.path()).mkdir(QStringLiteral("KUstazeno.DB3")));
    // A folder with something in it can't be removed like a file, so the new list has no place to
    // go.
    ASSERT_TRUE(testsupport::writeAll(definice.filePath(QStringLiteral("KUstazeno.DB3/x")), "x"));
    const auto dm = Vytvor();
    EXPECT_EQ(dm->Databaze(), Vychozi());
    platform::ScriptedResponder odpovedi;
    EXPECT_FALSE(dm->NactiCUZK());
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().at(0).text,
              QStringLiteral("Soubor ") + QDir::toNativeSeparators(Stazeny()) +
                  QStringLiteral("je používán jinou aplikací, nebo uživatelem."));
    EXPECT_EQ(dm->Databaze(), Vychozi());
    EXPECT_TRUE(dm->JeOtevren());
    EXPECT_EQ(dm->Okresy().size(), 5);
    // The folder in the way isn't counted by QDir::Files, so an empty result means that no
    // half-built file lies beside it.
    EXPECT_EQ(QDir(definice.path()).entryList(QDir::Files), QStringList());
}

TEST_F(Ciselnik, ImportingBusyBoxCountsEveryFiveHundredLines)
{
    QString csv = QStringLiteral("hlavička\r\n");
    // The area code and the working number rise with i, while region, district, municipality and
    // office stay the same. The import must therefore give 1200 areas but a single municipality.
    for (int i = 0; i < 1200; ++i)
        csv += QStringLiteral("27;;3201;;Benešov;529303;Benešov;%1;%2;Oblast %2;DKM;1;;;202;"
                              "Katastrální úřad pro Středočeský kraj, Katastrální pracoviště Benešov\n")
                   .arg(600000 + i)
                   .arg(i);
    server.nastav(seznamku::CestaNaServeru.toUtf8(),
                  {testhttps::odpoved200(seznamku::ZipSeznamu(csv)), true});
    const auto dm = Vytvor();
    ZaznamHlaseni hlaseni;
    ASSERT_TRUE(Stahni(*dm));
    // Texts come at 500 and 1000 lines; the last 200 add none.
    EXPECT_EQ(hlaseni.zaznam, (QStringList{"Stahuji soubor z 127.0.0.1 ....", "Načítám číselník KÚ....500",
                                           "Načítám číselník KÚ....1000", "-"}));
    EXPECT_EQ(seznamku::Pocet(Stazeny(), "KU"), 1200);
    EXPECT_EQ(seznamku::Pocet(Stazeny(), "OBCE"), 1);
}

// ---------------------------------------------------------------- filters and positioning

struct Filtr
{
    const char* okres; // district to stand on
    const char* text;
    QStringList ocekavane;
};

TEST_F(Ciselnik, TheAreaFilterMatchesNamesInAnyCaseAndTheWorkingNumber)
{
    const auto dm = Vytvor();
    ASSERT_TRUE(Stahni(*dm));
    // A text is looked for inside the names, but the working number must match as a whole: "1"
    // finds 001 and neither 014 nor 021, while "7" finds 007 and also "Lhota 7" by its name. The
    // signs % and _ stand for themselves, not for other characters, and find nothing here. An
    // empty text gives the whole district in name order.
    const Filtr pripady[] = {
        {"Benešov", "7", {"007 Čerčany", "021 Lhota 7"}},
        {"Benešov", "ČERČ", {"007 Čerčany"}},
        {"Benešov", "u ben", {"014 Bystřice u Benešova"}},
        {"Benešov", "1", {"001 Benešov u Prahy"}},
        {"Benešov", "%", {}},
        {"Benešov", "_", {}},
        {"Benešov", "", {"001 Benešov u Prahy", "014 Bystřice u Benešova", "007 Čerčany", "021 Lhota 7"}},
        {"území Hlavního města Prahy", "7", {"007 Smíchov"}},
    };
    for (const Filtr& p : pripady) {
        SCOPED_TRACE(p.text);
        // The area filter is cleared first, so that the filter of the previous case has no part in
        // the choice of the district. A district is set by its position in the list, which is
        // looked up by name here.
        dm->NastavFiltrKU({});
        const QStringList okresy = Nazvy(dm->Okresy());
        dm->NastavAktOkres(int(okresy.indexOf(QString::fromUtf8(p.okres))));
        ASSERT_EQ(dm->Okres()->Nazev, QString::fromUtf8(p.okres));
        dm->NastavFiltrKU(QString::fromUtf8(p.text));
        EXPECT_EQ(Nazvy(dm->KatUzemi()), p.ocekavane);
    }
}

TEST_F(Ciselnik, TheDistrictFilterMatchesPartsOfNamesAndTheAreaFilterEmptiesIt)
{
    const auto dm = Vytvor();
    dm->NastavFiltrOkresu(QStringLiteral("BE"));
    EXPECT_EQ(Nazvy(dm->Okresy()), (QStringList{"Benešov", "Beroun"}));
    // The text may stand inside a name, and case doesn't matter: "MĚST" finds both Brno-město and
    // the "města" in the name of Prague's district.
    dm->NastavFiltrOkresu(QStringLiteral("MĚST"));
    EXPECT_EQ(Nazvy(dm->Okresy()), (QStringList{"Brno-město", "území Hlavního města Prahy"}));
    dm->NastavFiltrOkresu(QStringLiteral("%"));
    EXPECT_TRUE(dm->Okresy().isEmpty());
    // With no district left there's no current area either, and KU() gives null, so callers have
    // to check for it. The area filter set next drops the district filter, which brings the five
    // districts back.
    EXPECT_EQ(dm->KU(), nullptr);
    dm->NastavFiltrKU(QStringLiteral("a"));
    EXPECT_EQ(dm->FiltrOkresu(), QString());
    EXPECT_EQ(dm->Okresy().size(), 5);
}

TEST_F(Ciselnik, PositioningByNamesAndByCodeKeepsThePositionWhenNothingMatches)
{
    const auto dm = Vytvor();
    ZaznamHlaseni hlaseni;
    // The district and the area in any case, with blanks around.
    EXPECT_TRUE(dm->NajdiKU(QStringLiteral(" brno-MĚSTO "), {}, QStringLiteral("veveří ")));
    EXPECT_EQ(dm->KU()->Kod, QStringLiteral("611026"));
    EXPECT_EQ(hlaseni.zaznam, (QStringList{"Hledám katastrální území...", "-"}));
    // An area in another district than the one named is found in its own.
    EXPECT_TRUE(dm->NajdiKU(QStringLiteral("Benešov"), {}, QStringLiteral("Smíchov")));
    EXPECT_EQ(dm->Okres()->Kod, QStringLiteral("9999"));
    EXPECT_EQ(dm->KU()->Kod, QStringLiteral("729051"));
    // No such area: the position stays.
    EXPECT_FALSE(dm->NajdiKU(QStringLiteral("Beroun"), {}, QStringLiteral("Atlantida")));
    EXPECT_EQ(dm->KU()->Kod, QStringLiteral("729051"));

    hlaseni.zaznam.clear();
    EXPECT_TRUE(dm->NajdiCisloKU(QStringLiteral(" 607444 ")));
    EXPECT_EQ(dm->Okres()->Nazev, QStringLiteral("Blansko"));
    EXPECT_EQ(dm->KU()->Nazev, QStringLiteral("Blansko"));
    EXPECT_EQ(hlaseni.zaznam, (QStringList{"Hledám...", "-"}));
    // An unknown code, one with quotes and an empty one each give false, and the position stays on
    // 607444.
    for (const char* kod : {"999999", "' OR ''='", ""}) {
        EXPECT_FALSE(dm->NajdiCisloKU(QString::fromUtf8(kod)));
        EXPECT_EQ(dm->KU()->Kod, QStringLiteral("607444"));
    }
}

// ---------------------------------------------------------------- lines of the published list

struct Radek
{
    const char* radek;
    std::array<const char*, 16> pole;
    const char* kraj;
    const char* pracoviste;
};

TEST(SeznamKUCSV, LinesSplitIntoSixteenTrimmedFields)
{
    // An empty district in the municipality Praha becomes 9999 with its full name. The ninth field
    // is padded to three digits: "1" gives "001", an empty one "000", and "12345" stays. Missing
    // fields are filled with empty texts and those after the sixteenth are dropped. The names of
    // region and office are taken from the sixteenth field and stay empty if it lacks the wording;
    // the region is cut to 30 characters, which in the last case leaves a blank at the end.
    const Radek pripady[] = {
        {"19;CZ010; ;;;554782; Praha ;727181;1;Hradčany;DKM;1;;;201;Katastrální úřad pro hlavní město Prahu, "
         "Katastrální pracoviště Praha",
         {"19", "CZ010", "9999", "", "území Hlavního města Prahy", "554782", "Praha", "727181", "001",
          "Hradčany", "DKM", "1", "", "", "201",
          "Katastrální úřad pro hlavní město Prahu, Katastrální pracoviště Praha"},
         "hlavní město Prahu",
         "Praha"},
        // A district of its own is no Prague district, whatever the municipality's name.
        {"27;;3201;;Benešov;1;Praha;2;12345;X;;;;;3;Katastrální úřad pro Středočeský kraj, Katastrální "
         "pracoviště "
         "Benešov;navíc;ještě",
         {"27", "", "3201", "", "Benešov", "1", "Praha", "2", "12345", "X", "", "", "", "", "3",
          "Katastrální úřad pro Středočeský kraj, Katastrální pracoviště Benešov"},
         "Středočeský kraj",
         "Benešov"},
        {"1;2;3", {"1", "2", "3", "", "", "", "", "", "000", "", "", "", "", "", "", ""}, "", ""},
        {"1;;;;;;;;;;;;;;;Krátký",
         {"1", "", "", "", "", "", "", "", "000", "", "", "", "", "", "", "Krátký"},
         "",
         ""},
        {"1;;;;;;;;;;;;;;;Katastrální úřad pro velmi dlouhý název kraje přes třicet znaků, X",
         {"1", "", "", "", "", "", "", "", "000", "", "", "", "", "", "",
          "Katastrální úřad pro velmi dlouhý název kraje přes třicet znaků, X"},
         "velmi dlouhý název kraje přes ",
         ""},
    };
    for (const Radek& p : pripady) {
        SCOPED_TRACE(p.radek);
        const TRadekSeznamuKU r = TRadekSeznamuKU::Rozloz(QString::fromUtf8(p.radek));
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(r.F[i], QString::fromUtf8(p.pole[i])) << "F" << i + 1;
        EXPECT_EQ(r.NazevKraje(), QString::fromUtf8(p.kraj));
        EXPECT_EQ(r.NazevPracoviste(), QString::fromUtf8(p.pracoviste));
    }
}

// ---------------------------------------------------------------- the shipped list from a published one

TEST_F(Ciselnik, TheBuildImportsAPublishedListAsTheShippedOne)
{
    const QString csv = definice.filePath(QStringLiteral("seznam.csv"));
    // The list is written in the ANSI code page, the form in which the tool reads it, and not as
    // UTF-8.
    ASSERT_TRUE(testsupport::writeAll(csv, platform::toAnsi(seznamku::SeznamCSV())));
    // The tool takes the date of the list from the modification time of the file, so a fixed time
    // is set here and expected below as 17.5.2024.
    const QDateTime upraveno(QDate(2024, 5, 17), QTime(10, 0));
    QFile soubor(csv);
    ASSERT_TRUE(soubor.open(QIODevice::ReadWrite) &&
                soubor.setFileTime(upraveno, QFileDevice::FileModificationTime));
    soubor.close();
    QProcess nastroj;
    // The arguments are the published list, the template and the target, which here is the shipped
    // list that the program folder of the fixture uses.
    nastroj.start(QStringLiteral(KVZ_TOOLS_DIR "/kvz_seznam_ku"),
                  {csv, program.filePath(QStringLiteral("KUvzor.db3")), Vychozi()});
    ASSERT_TRUE(nastroj.waitForFinished(60000));
    ASSERT_EQ(nastroj.exitCode(), 0) << nastroj.readAllStandardError().toStdString();
    EXPECT_EQ(seznamku::Pocet(Vychozi(), "KU"), 8);
    EXPECT_EQ(seznamku::Pocet(Vychozi(), "KRAJE"), 3);
    const auto dm = Vytvor();
    EXPECT_EQ(dm->Databaze(), Vychozi());
    // The same published data gives version 1 here and 2 after a download; the choice at start
    // compares these versions.
    EXPECT_EQ(dm->VerzeDat(), 1);
    EXPECT_EQ(dm->Datum(), QStringLiteral("17.5.2024"));
    EXPECT_TRUE(dm->NajdiCisloKU(QStringLiteral("729051")));
    EXPECT_EQ(dm->KU()->Prac, QStringLiteral("007"));
    EXPECT_EQ(QDir(program.path()).entryList(QDir::Files), (QStringList{"KUvychozi.db3", "KUvzor.db3"}));
}
