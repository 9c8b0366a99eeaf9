// The version file of the update check, when the automatic check is due, its status line and
// the addresses built from the hosts of the settings.

#include "document/KontrolaVerze.h"
#include "document/Nastaveni.h"

#include <gtest/gtest.h>

namespace {

// The elements are pasted in without escaping, so a case can also pass malformed content.
QByteArray Soubor(const QByteArray& Prvky)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KVZ>" + Prvky + "</KVZ>\n";
}

// The update limit, updateod, is left out on purpose: cases add it themselves or show that it
// defaults to 0. The values must match those in Informace, which is what a reader of these
// elements has to return.
const QByteArray Zaklad = "<verze>22.0.10</verze><datum>1.3.2026</datum><verzekvz>22010</verzekvz>"
                          "<URL>https://stahovani.example/kvz_inst.exe</URL>"
                          "<detaily>https://web.example/zmeny/</detaily>";

// One input and its outcome. The name becomes part of the test's name, so it has to be unique and
// made of letters and digits.
struct PripadSouboru
{
    const char* nazev;
    QByteArray data;
    // Empty when the file has to be refused as a whole; there is no partly filled result.
    std::optional<TInformaceOVerzi> ocekavano;
};

// Builds the expected result for Zaklad, with the two addresses as defaults. The values are given
// by position, so a change in the field order of TInformaceOVerzi has to be followed here. Empty
// strings stand for addresses that are missing or refused.
TInformaceOVerzi Informace(int updateod,
                           QString URL = QStringLiteral("https://stahovani.example/kvz_inst.exe"),
                           QString detaily = QStringLiteral("https://web.example/zmeny/"))
{
    return {QStringLiteral("22.0.10"), QStringLiteral("1.3.2026"), 22010, updateod, std::move(URL),
            std::move(detaily)};
}

class CteniSouboruVerze : public ::testing::TestWithParam<PripadSouboru>
{};

// The optionals are compared whole: a refused file equals only nullopt, and a file that is read
// must match in every field.
TEST_P(CteniSouboruVerze, GivesTheElementsOrNothing)
{
    const PripadSouboru& p = GetParam();
    EXPECT_EQ(CtiSouborVerze(p.data), p.ocekavano);
}

// The padding alone is as long as the limit, so the markup around it pushes the file over. The
// elements themselves are complete and valid, which leaves the size as the only reason to refuse
// it.
QByteArray Nadmerny()
{
    QByteArray Vypln(MaxVelikostSouboruVerze, ' ');
    return Soubor(Zaklad + "<updateod>22000</updateod>" + Vypln);
}

// Version, date and build are required, and a file lacking one gives nothing. A missing updateod
// is 0, but an unreadable one refuses the file. An address that is not http or https is dropped
// and the rest is kept. Blanks around a number are accepted, and 99999999999 is refused because it
// exceeds an int (2147483647). "Truncated" keeps 60 bytes, which end just after the "</" that
// follows the version number.
INSTANTIATE_TEST_SUITE_P(
    Pripady, CteniSouboruVerze,
    ::testing::Values(
        PripadSouboru{"Good", Soubor(Zaklad + "<updateod>22000</updateod>"), Informace(22000)},
        PripadSouboru{"UpdateodMissingIsZero", Soubor(Zaklad), Informace(0)},
        PripadSouboru{"ElementsInAnyOrderAndUnknownOnesSkipped",
                      Soubor("<novinka><a>x</a></novinka><updateod> 22007 </updateod>" + Zaklad),
                      Informace(22007)},
        PripadSouboru{"AddressesMayBeMissing",
                      Soubor("<verze>22.0.10</verze><datum>1.3.2026</datum><verzekvz>22010</verzekvz>"),
                      Informace(0, {}, {})},
        PripadSouboru{"OnlyWebAddressesAreKept",
                      Soubor("<verze>22.0.10</verze><datum>1.3.2026</datum><verzekvz>22010</verzekvz>"
                             "<URL>file:///etc/passwd</URL><detaily>javascript:alert(1)</detaily>"),
                      Informace(0, {}, {})},
        PripadSouboru{
            "PlainHttpAddressesAreKept",
            Soubor("<verze>22.0.10</verze><datum>1.3.2026</datum><verzekvz>22010</verzekvz>"
                   "<URL>http://s.example/i.exe</URL><detaily>http://w.example/z</detaily>"),
            Informace(0, QStringLiteral("http://s.example/i.exe"), QStringLiteral("http://w.example/z"))},
        PripadSouboru{"BuildMissing",
                      Soubor("<verze>22.0.10</verze><datum>1.3.2026</datum><URL>https://s.example/</URL>"),
                      std::nullopt},
        PripadSouboru{"VersionMissing", Soubor("<datum>1.3.2026</datum><verzekvz>22010</verzekvz>"),
                      std::nullopt},
        PripadSouboru{"DateMissing", Soubor("<verze>22.0.10</verze><verzekvz>22010</verzekvz>"),
                      std::nullopt},
        PripadSouboru{"BuildNotANumber",
                      Soubor("<verze>22.0.10</verze><datum>1.3.2026</datum><verzekvz>22.0.10</verzekvz>"),
                      std::nullopt},
        PripadSouboru{"UpdateodNotANumber", Soubor(Zaklad + "<updateod>brzy</updateod>"), std::nullopt},
        PripadSouboru{"BuildTooLarge",
                      Soubor("<verze>22.0.10</verze><datum>1.3.2026</datum><verzekvz>99999999999</verzekvz>"),
                      std::nullopt},
        PripadSouboru{"NotXml", "verze=22.0.10\r\nverzekvz=22010\r\n", std::nullopt},
        PripadSouboru{"AnHtmlErrorPage", "<html><body><h1>404</h1></body>", std::nullopt},
        PripadSouboru{"Truncated", Soubor(Zaklad).left(60), std::nullopt},
        PripadSouboru{"Empty", QByteArray(), std::nullopt},
        PripadSouboru{"Oversized", Nadmerny(), std::nullopt}),
    [](const ::testing::TestParamInfo<PripadSouboru>& i) { return std::string(i.param.nazev); });

TEST(KontrolaVerze, TheFileAtTheLimitIsRead)
{
    const QByteArray Jadro = Soubor(Zaklad);
    // The spaces fill the difference between the bare file and the limit, so the size is exactly
    // the limit, which still has to be accepted. Blanks before the closing tag do not alter what
    // is read.
    const QByteArray Presne = Soubor(Zaklad + QByteArray(MaxVelikostSouboruVerze - Jadro.size(), ' '));
    ASSERT_EQ(Presne.size(), MaxVelikostSouboruVerze);
    EXPECT_EQ(CtiSouborVerze(Presne), Informace(0));
}

// One interval setting and the age of the last check in days; fractions put a case just short of a
// boundary.
struct PripadIntervalu
{
    const char* nazev;
    int interval;
    double dnuOdPosledni; // negative: the last check lies ahead
    bool naRade;
};

class IntervalKontroly : public ::testing::TestWithParam<PripadIntervalu>
{};

TEST_P(IntervalKontroly, DecidesWhetherTheAutomaticCheckIsDue)
{
    const PripadIntervalu& p = GetParam();
    // A fixed moment keeps the outcome independent of the day the test runs.
    const QDateTime Ted(QDate(2026, 3, 10), QTime(8, 30));
    // Days become milliseconds: 0.5 is 43,200,000 ms before Ted. A value of -3 turns the sign and
    // puts the last check on 13 March, three days after Ted.
    const QDateTime Posledni = Ted.addMSecs(-qint64(p.dnuOdPosledni * 24 * 60 * 60 * 1000));
    EXPECT_EQ(JeKontrolaNaRade(p.interval, Posledni, Ted), p.naRade);
}

// A check is due once the full interval has passed, the exact moment included: 7.0 days is due,
// 6.9 is not. A month counts as 30 days, so 29.9 is still too early. A last check in the future is
// due as well; otherwise a clock once set ahead would hold back checks until that date.
INSTANTIATE_TEST_SUITE_P(
    Pripady, IntervalKontroly,
    ::testing::Values(PripadIntervalu{"AlwaysRightAfterACheck", VzdyPriSpusteni, 0, true},
                      PripadIntervalu{"DailyAfterHalfADay", Denne, 0.5, false},
                      PripadIntervalu{"DailyAfterOneDay", Denne, 1.0, true},
                      PripadIntervalu{"WeeklyAfter6Point9Days", Tydne, 6.9, false},
                      PripadIntervalu{"WeeklyAfter7Days", Tydne, 7.0, true},
                      PripadIntervalu{"MonthlyAfter29Days", Mesicne, 29.9, false},
                      PripadIntervalu{"MonthlyAfter30Days", Mesicne, 30.0, true},
                      PripadIntervalu{"ALastCheckAheadOfTheClock", Mesicne, -3, true}),
    [](const ::testing::TestParamInfo<PripadIntervalu>& i) { return std::string(i.param.nazev); });

// A null QDateTime means that no check has been made yet, and it has to win over the longest
// interval too.
TEST(KontrolaVerze, NeverCheckedIsDueWhateverTheInterval)
{
    for (int Interval : {VzdyPriSpusteni, Denne, Tydne, Mesicne})
        EXPECT_TRUE(JeKontrolaNaRade(Interval, QDateTime(), QDateTime::currentDateTime())) << Interval;
}

// The first number is the offered build, the second the oldest build entitled to a free update.
// The expectations fit an installed build of 22006: 22006 is no news, and 22007 with a limit of
// 22006 is free. 23001 with a limit of 22007 has to be paid for. An older offer such as 21050
// counts as up to date whatever its limit. The installed build is not passed in, so these numbers
// depend on it.
TEST(KontrolaVerze, TheStatusLine)
{
    EXPECT_EQ(StavNezjisteno(), QStringLiteral("nepodařilo se zjistit informace o nové verzi"));
    EXPECT_EQ(StavVerze(22006, 0), QStringLiteral("je nainstalována aktuální verze programu"));
    EXPECT_EQ(StavVerze(21050, 22007), QStringLiteral("je nainstalována aktuální verze programu"));
    EXPECT_EQ(StavVerze(22007, 22006), QStringLiteral("je k dispozici běžný update programu"));
    EXPECT_EQ(StavVerze(22010, 0), QStringLiteral("je k dispozici běžný update programu"));
    EXPECT_EQ(StavVerze(23001, 22007), QStringLiteral("je k dispozici placený upgrade programu"));
}

TEST(KontrolaVerze, AHostIsANameOrAnAddressWithAnOptionalPortAndNothingElse)
{
    // An IPv6 address needs its brackets, which keep its colons apart from the one before the
    // port.
    for (const char* Dobry : {"katimor.example", "stahovani.katimor.example:8443", "localhost",
                              "127.0.0.1:4433", "[::1]", "[::1]:4433", "a-b.c1.example"})
        EXPECT_TRUE(JePlatnyHost(QString::fromUtf8(Dobry))) << Dobry;
    // A port has to lie between 1 and 65535, so 0 and 65536 both fail, as does a colon with no
    // port after it. The final newline has its own case because a pattern ending in "$" can match
    // just before it.
    for (const char* Spatny :
         {"", "https://katimor.example", "http://katimor.example", "katimor.example/KVZver.xml",
          "user@katimor.example", "user:heslo@katimor.example", "katimor.example:", "katimor.example:0",
          "katimor.example:65536", "katimor.example:443:1", "katimor example", "-katimor.example",
          "katimor.example?x=1", "katimor.example#x", "[::1", "[zz::1]", "katimor..example",
          "kat\u00edmor.example", "katimor.example\n"})
        EXPECT_FALSE(JePlatnyHost(QString::fromUtf8(Spatny))) << Spatny;
}

// The address functions take no host as an argument and read it from the user's settings. Both
// hosts are therefore emptied before and after each test, so that no value reaches another test.
class AdresyVyrobce : public ::testing::Test
{
protected:
    void SetUp() override { Nastav({}, {}); }
    void TearDown() override { Nastav({}, {}); }
    // Writes both hosts at once, an empty string meaning none. The flush comes before the
    // functions under test open the settings for themselves.
    static void Nastav(const QString& Stahovani, const QString& Web)
    {
        const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        Store->writeString(QLatin1String(SekceAktualizace), QLatin1String(KlicHostStahovani), Stahovani);
        Store->writeString(QLatin1String(SekceAktualizace), QLatin1String(KlicHostWeb), Web);
        Store->flush();
    }
};

TEST_F(AdresyVyrobce, NoHostNoAddress)
{
    EXPECT_TRUE(AdresaSouboruVerze().isEmpty());
    EXPECT_TRUE(AdresaStrankyVyrobce(QStringLiteral("inpage/kontakt/")).isEmpty());
}

// The port stays part of the host, and the page's path is appended after a single slash.
TEST_F(AdresyVyrobce, TheAddressesAreHttpsOnTheirHosts)
{
    Nastav(QStringLiteral("stahovani.example:8443"), QStringLiteral("web.example"));
    EXPECT_EQ(AdresaSouboruVerze(), QUrl(QStringLiteral("https://stahovani.example:8443/KVZver.xml")));
    EXPECT_EQ(AdresaStrankyVyrobce(QStringLiteral("inpage/kontakt/")),
              QUrl(QStringLiteral("https://web.example/inpage/kontakt/")));
}

TEST_F(AdresyVyrobce, AHostWithASchemeOrAPathGivesNoAddress)
{
    Nastav(QStringLiteral("http://stahovani.example"), QStringLiteral("web.example/jinam"));
    EXPECT_TRUE(AdresaSouboruVerze().isEmpty());
    EXPECT_TRUE(AdresaStrankyVyrobce(QStringLiteral("inpage/kontakt/")).isEmpty());
}

} // namespace
