// The binding of the cadastral web-service library, against a fake library that records what
// it is called with and writes the pages it is asked for.

#include "lookups/KNQueryZarnEdge.h"
#include "FalesnaKnihovna.h"
#include "Roura.h"
#include "TestSupport.h"
#include "document/Sdilene.h"
#include "lookups/ZarnNahlizeniKN.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <optional>
#include <span>

namespace {

using platform::ScriptedResponder;

// Shown when a query finds no open session and cannot open one. It gives no cause, unlike the
// messages for overlong settings, which add one after a colon.
const QString ZpravaStraze =
    QStringLiteral("Nelze inicializovat doplněk pro komunikaci s Katastrem nemovitostí.");

// Starts every test from the program's connection values and area, and puts them back after.
class KNQueryZarnEdgeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_cestaProgramu = CestaProgramu;
        Vychozi();
    }
    void TearDown() override
    {
        // The order matters: Vychozi sets the path to its fixed test value, so the saved one has
        // to be put back after it. The other settings stay switched off and empty and do not
        // return to what they held before the test.
        Vychozi();
        CestaProgramu = m_cestaProgramu;
    }

    // The connection values switched off and emptied, no area resolved.
    static void Vychozi()
    {
        CestaProgramu = QStringLiteral("/opt/katimor/");
        PouzijProxy = BasicAuth = PouzivatDP = false;
        ProxyServer = ProxyUserName = ProxyHeslo = JmenoDP = HesloDP = QString();
        ProxyPort = 0;
        // Parcel queries write these two globals when they resolve an area, so without clearing
        // them one test would pass its area on to the next.
        AktKUKod.clear();
        AktKUNazev.clear();
    }

    // Returns the texts in the order shown and checks on the way that each message is an error
    // captioned "Chyba". Comparing the result with a list therefore also checks the number of
    // messages.
    static QStringList Texty(const ScriptedResponder& odpovedi)
    {
        QStringList texty;
        for (const platform::Message& m : odpovedi.asked()) {
            EXPECT_EQ(m.caption, QStringLiteral("Chyba"));
            EXPECT_EQ(m.icon, platform::MessageIcon::Error);
            texty << m.text;
        }
        return texty;
    }

private:
    QString m_cestaProgramu;
};

// --- the records the library is started with -------------------------------------------------

TEST_F(KNQueryZarnEdgeTest, RecordsCarryTheConnectionValuesOnlyWhereTheirSwitchIsOn)
{
    struct Pripad
    {
        const char* nazev;
        bool dp, proxy, basic;
    };
    // The flags stand for remote access, proxy and basic authentication. The first case leaves
    // basic authentication on with the proxy off and must still send false, because that flag
    // counts only together with the proxy.
    const Pripad pripady[] = {
        {"both off", false, false, true},
        {"remote access on", true, false, false},
        {"proxy on, basic authentication on", false, true, true},
        {"proxy on, basic authentication off", true, true, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        PouzivatDP = p.dp;
        // The values are filled in for each case, so an empty field in a record comes from its
        // switch and not from a setting that was empty anyway.
        JmenoDP = QStringLiteral("měřič");
        HesloDP = QStringLiteral("tajné");
        PouzijProxy = p.proxy;
        BasicAuth = p.basic;
        ProxyServer = QStringLiteral("proxy.example");
        ProxyPort = 3128;
        ProxyUserName = QStringLiteral("uživatel");
        ProxyHeslo = QStringLiteral("heslo");

        // The fake must exist before the binding, since the binding's constructor already starts
        // the library: the count is 1 before a query is made.
        TFalesnaKnihovna kn;
        const TKNQueryZarnEdge knq;
        ASSERT_EQ(kn.PocetInicializaci(), 1);

        EXPECT_EQ(kn.init.Rezerva, 0);
        EXPECT_EQ(kn.init.CasovyLimit, 15000);
        EXPECT_EQ(kn.init.Rezerva2, 0);
        EXPECT_EQ(kn.init.PouzivatDP, p.dp);
        EXPECT_EQ(kn.init.JmenoDP, p.dp ? QStringLiteral("měřič") : QString());
        EXPECT_EQ(kn.init.HesloDP, p.dp ? QStringLiteral("tajné") : QString());
        EXPECT_EQ(kn.init.CestaProgramu, QStringLiteral("/opt/katimor/"));
        EXPECT_EQ(kn.init.TempCesta, platform::privateFolder());

        EXPECT_EQ(kn.proxy.BasicAuth, p.proxy && p.basic);
        EXPECT_EQ(kn.proxy.ProxyServer, p.proxy ? QStringLiteral("proxy.example") : QString());
        EXPECT_EQ(kn.proxy.ProxyPort, p.proxy ? 3128 : 0);
        EXPECT_EQ(kn.proxy.ProxyUserName, p.proxy ? QStringLiteral("uživatel") : QString());
        EXPECT_EQ(kn.proxy.ProxyHeslo, p.proxy ? QStringLiteral("heslo") : QString());
    }
}

TEST_F(KNQueryZarnEdgeTest, TextLongerThanItsFieldIsRefusedWithAMessage)
{
    struct Pripad
    {
        const char* nazev;
        std::function<void()> nastav;
        QString zprava; // empty: the library is started
    };
    const QString dlouhy101(101, QLatin1Char('x'));
    const QString dlouhy1025(1025, QLatin1Char('x'));
    const QString uvod =
        QStringLiteral("Nelze inicializovat doplněk pro komunikaci s Katastrem nemovitostí: ");
    // Names and passwords are refused at 101 characters, the program folder and the proxy server
    // at 1025; a user name of 100 and a server of 1024 still pass. A value is measured only when
    // it would be sent, so an overlong user name or proxy password does not matter while its
    // switch is off. The program folder has no switch and is checked with everything off.
    const Pripad pripady[] = {
        {"user name of 100 characters fits",
         [] {
             PouzivatDP = true;
             JmenoDP = QString(100, QLatin1Char('x'));
         },
         {}},
        {"user name of 101 characters",
         [&] {
             PouzivatDP = true;
             JmenoDP = dlouhy101;
         },
         uvod + QStringLiteral("Jméno pro dálkový přístup je delší než 100 znaků.")},
        {"password of 101 characters",
         [&] {
             PouzivatDP = true;
             HesloDP = dlouhy101;
         },
         uvod + QStringLiteral("Heslo pro dálkový přístup je delší než 100 znaků.")},
        {"long user name while remote access is off", [&] { JmenoDP = dlouhy101; }, {}},
        {"program folder of 1025 characters", [&] { CestaProgramu = dlouhy1025; },
         uvod + QStringLiteral("Složka programu je delší než 1024 znaků.")},
        {"proxy server of 1024 characters fits",
         [] {
             PouzijProxy = true;
             ProxyServer = QString(1024, QLatin1Char('x'));
         },
         {}},
        {"proxy server of 1025 characters",
         [&] {
             PouzijProxy = true;
             ProxyServer = dlouhy1025;
         },
         uvod + QStringLiteral("Proxy server je delší než 1024 znaků.")},
        {"proxy user of 101 characters",
         [&] {
             PouzijProxy = true;
             ProxyUserName = dlouhy101;
         },
         uvod + QStringLiteral("Jméno uživatele proxy je delší než 100 znaků.")},
        {"proxy password of 101 characters",
         [&] {
             PouzijProxy = true;
             ProxyHeslo = dlouhy101;
         },
         uvod + QStringLiteral("Heslo proxy je delší než 100 znaků.")},
        {"long proxy password while the proxy is off", [&] { ProxyHeslo = dlouhy101; }, {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Without this reset an overlong value would stay on for the cases after it; the program
        // folder of 1025 characters, for one, would get the later ones refused as well.
        Vychozi();
        p.nastav();
        TFalesnaKnihovna kn;
        // The responder has to be in place before the binding is made, because the refusal is
        // shown from the constructor.
        const ScriptedResponder odpovedi;
        const TKNQueryZarnEdge knq;
        if (p.zprava.isEmpty()) {
            EXPECT_EQ(kn.PocetInicializaci(), 1);
            EXPECT_TRUE(odpovedi.asked().isEmpty());
        } else {
            EXPECT_EQ(kn.PocetInicializaci(), 0);
            EXPECT_EQ(Texty(odpovedi), QStringList{p.zprava});
        }
    }
}

TEST_F(KNQueryZarnEdgeTest, NewSessionClosesTheOldOneAndTakesTheCurrentValues)
{
    TFalesnaKnihovna kn;
    TKNQueryZarnEdge knq;
    // The settings change only after the binding is made, so the new server name can reach the
    // library only if NewHTTPRequest1 reads the globals again.
    PouzijProxy = true;
    ProxyServer = QStringLiteral("nova.proxy");
    kn.volani.clear();
    knq.NewHTTPRequest1();
    EXPECT_EQ(kn.volani, (QStringList{QStringLiteral("knClose"), QStringLiteral("knInitialize")}));
    EXPECT_EQ(kn.proxy.ProxyServer, QStringLiteral("nova.proxy"));
}

TEST_F(KNQueryZarnEdgeTest, DestructionClosesAnOpenSessionOnly)
{
    for (const bool otevira : {true, false}) {
        SCOPED_TRACE(otevira);
        TFalesnaKnihovna kn;
        // Set before the binding is made, because it decides whether the constructor's
        // knInitialize succeeds. When that fails there is no session, and the destructor must not
        // call knClose.
        kn.otevira = otevira;
        {
            // The inner block ends the life of the binding while the fake is still there to record
            // the call.
            const TKNQueryZarnEdge knq;
        }
        EXPECT_EQ(kn.volani.count(QStringLiteral("knClose")), otevira ? 1 : 0);
    }
}

// --- the guard ---------------------------------------------------------------------------------

// Every query, run on a binding made beforehand.
const std::pair<const char*, std::function<TQueryResult(TKNQueryZarnEdge&)>> Dotazy[] = {
    {"parcel",
     [](TKNQueryZarnEdge& q) {
         return q.Query(QStringLiteral("Kunratice"), TTypParcely::tpPKN, TTypZE::zeUndef,
                        TDruhCislovani::dcPozemkova, QStringLiteral("12"), QStringLiteral("3"));
     }},
    {"identifier", [](TKNQueryZarnEdge& q) { return q.Query(QStringLiteral("123456")); }},
    {"coordinates", [](TKNQueryZarnEdge& q) { return q.QueryXY(740000.5, 1045000.25); }},
    {"address", [](TKNQueryZarnEdge& q) { return q.QueryAdr(QStringLiteral("ZobrazObjekt.aspx?typ=x")); }},
    {"proceeding",
     [](TKNQueryZarnEdge& q) { return q.QueryRizeni(TKNRizeni{}, q.TmpPath() + QStringLiteral("r.html")); }},
};

TEST_F(KNQueryZarnEdgeTest, WithoutAnInstalledLibraryEveryQueryShowsTheGuardsMessage)
{
    // The queries in the table share one guard, so a query that skipped it would fail here under
    // its own trace name.
    for (const auto& [nazev, dotaz] : Dotazy) {
        SCOPED_TRACE(nazev);
        // No fake is made here, so the binding finds no library. The responder comes after the
        // binding and records only what the query shows.
        TKNQueryZarnEdge knq;
        const ScriptedResponder odpovedi;
        EXPECT_EQ(dotaz(knq), TQueryResult::qrNeznamaChyba);
        EXPECT_EQ(Texty(odpovedi), QStringList{ZpravaStraze});
    }
}

TEST_F(KNQueryZarnEdgeTest, GuardTriesOneInitialisationAndCallsNoQuery)
{
    for (const auto& [nazev, dotaz] : Dotazy) {
        SCOPED_TRACE(nazev);
        TFalesnaKnihovna kn;
        // The constructor's attempt fails as well, so the query starts without a session. Clearing
        // the calls afterwards leaves only what the query does: one more knInitialize, then the
        // message, and no query reaches the library.
        kn.otevira = false;
        TKNQueryZarnEdge knq;
        kn.volani.clear();
        const ScriptedResponder odpovedi;
        EXPECT_EQ(dotaz(knq), TQueryResult::qrNeznamaChyba);
        EXPECT_EQ(kn.volani, QStringList{QStringLiteral("knInitialize")});
        EXPECT_EQ(Texty(odpovedi), QStringList{ZpravaStraze});
    }
}

TEST_F(KNQueryZarnEdgeTest, GuardReopensASessionThatEndedByItself)
{
    for (const auto& [nazev, dotaz] : Dotazy) {
        SCOPED_TRACE(nazev);
        TFalesnaKnihovna kn;
        // A parcel query looks up its area, and an area that cannot be found shows a message.
        // Setting one keeps the check for no messages valid for that query too.
        kn.ku = TKUrec{QStringLiteral("668231"), QStringLiteral("Kunratice")};
        TKNQueryZarnEdge knq;
        // The constructor has opened the session by now, so this imitates one that ended behind
        // the binding's back. With the calls cleared, the one initialisation counted below is the
        // guard's own.
        kn.relace = false;
        kn.volani.clear();
        const ScriptedResponder odpovedi;
        EXPECT_EQ(dotaz(knq), TQueryResult::qrOK);
        EXPECT_EQ(kn.PocetInicializaci(), 1);
        EXPECT_FALSE(kn.Dotazy().isEmpty());
        EXPECT_TRUE(odpovedi.asked().isEmpty());
    }
}

TEST_F(KNQueryZarnEdgeTest, EmptyIdentifierOrAddressIsRefusedWithoutACall)
{
    TFalesnaKnihovna kn;
    TKNQueryZarnEdge knq;
    kn.volani.clear();
    const ScriptedResponder odpovedi;
    EXPECT_EQ(knq.Query(QString()), TQueryResult::qrSpatnyKontrolniKod);
    EXPECT_EQ(knq.QueryAdr(QString()), TQueryResult::qrSpatnyKontrolniKod);
    EXPECT_TRUE(kn.volani.isEmpty());
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    // Refused queries leave the output name alone, so this is still the initial name without a
    // folder; an accepted query sets a full path in the work folder.
    EXPECT_EQ(knq.OutFName(), QStringLiteral("tmp.html"));
}

// --- results ---------------------------------------------------------------------------------

TEST_F(KNQueryZarnEdgeTest, RawCodesGiveTheirResultsAndMessages)
{
    struct Pripad
    {
        std::uint8_t kod;
        TQueryResult vysledek;
        QString zprava;
    };
    // Codes 0, 1 and 3 to 8 have results of their own and show nothing here. Codes 2, 9, 10 and 11
    // share qrNeznamaChyba, and only the message tells them apart. A code above those gives the
    // same result with its number in the text, as in "Neznámá odpověď: 12"; 255 is the largest
    // value the byte can hold.
    const Pripad pripady[] = {
        {0, TQueryResult::qrOK, {}},
        {1, TQueryResult::qrCancel, {}},
        {2, TQueryResult::qrNeznamaChyba,
         QStringLiteral("Do aplikace Nahlížení se nelze přihlásit. Zkontrolujte přístupové údaje k DP pro "
                        "Nahlížení v Nastavení - Obecné - záložka \"Internet\"")},
        {3, TQueryResult::qrSpatnyKontrolniKod, {}},
        {4, TQueryResult::qrParcelaNenalezena, {}},
        {5, TQueryResult::qrKUnenalezeno, {}},
        {6, TQueryResult::qrKUmoznosti, {}},
        {7, TQueryResult::qrHttpError, {}},
        {8, TQueryResult::qrSaveError, {}},
        {9, TQueryResult::qrNeznamaChyba, QStringLiteral("Vypršel časový limit")},
        {10, TQueryResult::qrNeznamaChyba, QStringLiteral("Nahlížení není inicializováno")},
        {11, TQueryResult::qrNeznamaChyba, QStringLiteral("Neznámá chyba !!")},
        {12, TQueryResult::qrNeznamaChyba, QStringLiteral("Neznámá odpověď: 12")},
        {255, TQueryResult::qrNeznamaChyba, QStringLiteral("Neznámá odpověď: 255")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        TFalesnaKnihovna kn;
        kn.kod = p.kod;
        TKNQueryZarnEdge knq;
        const ScriptedResponder odpovedi;
        EXPECT_EQ(knq.Query(QStringLiteral("123456")), p.vysledek);
        EXPECT_EQ(Texty(odpovedi), p.zprava.isEmpty() ? QStringList() : QStringList{p.zprava});
    }
}

TEST_F(KNQueryZarnEdgeTest, ParcelKindAndNumberingGoAsTheirBytes)
{
    struct Pripad
    {
        TTypParcely typ;
        TTypZE ze;
        TDruhCislovani cislovani;
        int bajtTypu, bajtCislovani;
    };
    // The second value counts only for tpPZE: tpPKN sends 0 even with grafPridel, and tpUndef
    // sends 4 even with evNemov. For tpPZE the values evNemov, pozKatastr, grafPridel and zeUndef
    // send 1, 2, 3 and 4. The numbering travels separately as 0 to 3, with dcUndef as 3.
    const Pripad pripady[] = {
        {TTypParcely::tpPKN, TTypZE::grafPridel, TDruhCislovani::dcStavebni, 0, 0},
        {TTypParcely::tpPZE, TTypZE::evNemov, TDruhCislovani::dcPozemkova, 1, 1},
        {TTypParcely::tpPZE, TTypZE::pozKatastr, TDruhCislovani::dcKNjednotne, 2, 2},
        {TTypParcely::tpPZE, TTypZE::grafPridel, TDruhCislovani::dcUndef, 3, 3},
        {TTypParcely::tpPZE, TTypZE::zeUndef, TDruhCislovani::dcPozemkova, 4, 1},
        {TTypParcely::tpUndef, TTypZE::evNemov, TDruhCislovani::dcPozemkova, 4, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.bajtTypu);
        TFalesnaKnihovna kn;
        kn.ku = TKUrec{QStringLiteral("668231"), QStringLiteral("Kunratice")};
        TKNQueryZarnEdge knq;
        knq.Query(QStringLiteral("Kunratice"), p.typ, p.ze, p.cislovani, QStringLiteral("12"),
                  QStringLiteral("3"));
        // For the first case this is "knQueryPar Kunratice|0|0|12|3|" followed by the path of the
        // page. The path is filled in last, so a percent sign in the folder cannot be taken for a
        // placeholder by a later arg call.
        EXPECT_EQ(kn.Dotazy().value(0), QStringLiteral("knQueryPar Kunratice|%1|%2|12|3|%3")
                                            .arg(p.bajtTypu)
                                            .arg(p.bajtCislovani)
                                            .arg(knq.TmpPath() + QStringLiteral("Kunratice_12_3.html")));
    }
}

// --- the cadastral areas of a parcel query ----------------------------------------------------

TEST_F(KNQueryZarnEdgeTest, ParcelQueryResolvesTheArea)
{
    struct Pripad
    {
        const char* nazev;
        std::uint8_t kod;
        bool znama; // knGetKU knows the area
        TQueryResult vysledek;
        QList<std::pair<QString, QString>> seznam; // name, code
        QString kod1, nazev1;                      // AktKUKod, AktKUNazev after it
        QStringList zpravy;
    };
    const auto predchozi = std::pair{QStringLiteral("Předchozí"), QStringLiteral("111111")};
    const auto kunratice = std::pair{QStringLiteral("Kunratice"), QStringLiteral("668231")};
    // When the area is known, the list and both globals take the library's spelling, "Kunratice"
    // for the typed "kunratice", even if the parcel is not found. When it is unknown, the list
    // holds the typed name with an empty code, the globals stay and a message is shown. Several
    // matches fill the list but leave the globals alone. With code 5 even the list of the earlier
    // query remains.
    const Pripad pripady[] = {
        {"found", 0, true, TQueryResult::qrOK, {kunratice}, kunratice.second, kunratice.first, {}},
        {"parcel not found, area known",
         4,
         true,
         TQueryResult::qrParcelaNenalezena,
         {kunratice},
         kunratice.second,
         kunratice.first,
         {}},
        {"found, area unknown",
         0,
         false,
         TQueryResult::qrOK,
         {{QStringLiteral("kunratice"), QString()}},
         QStringLiteral("000000"),
         QStringLiteral("Staré"),
         {QStringLiteral("Nepodařilo se získat KU dotazu")}},
        {"parcel not found, area unknown",
         4,
         false,
         TQueryResult::qrParcelaNenalezena,
         {{QStringLiteral("kunratice"), QString()}},
         QStringLiteral("000000"),
         QStringLiteral("Staré"),
         {QStringLiteral("Nepodařilo se získat KU dotazu")}},
        {"several areas match",
         6,
         true,
         TQueryResult::qrKUmoznosti,
         {{QStringLiteral("Kunratice"), QStringLiteral("668231")},
          {QStringLiteral("Kunratice u Cvikova"), QStringLiteral("676314")}},
         QStringLiteral("000000"),
         QStringLiteral("Staré"),
         {}},
        {"area not found",
         5,
         true,
         TQueryResult::qrKUnenalezeno,
         {predchozi},
         QStringLiteral("000000"),
         QStringLiteral("Staré"),
         {}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        AktKUKod = QStringLiteral("000000");
        AktKUNazev = QStringLiteral("Staré");
        TFalesnaKnihovna kn;
        TKNQueryZarnEdge knq;
        // A list left by an earlier query.
        kn.ku = TKUrec{predchozi.second, predchozi.first};
        // This earlier query puts one area into the list, so the last case can tell a kept list
        // from an emptied one. It also writes the globals, which is why they are set again below.
        knq.Query(predchozi.first, TTypParcely::tpPKN, TTypZE::zeUndef, TDruhCislovani::dcPozemkova,
                  QStringLiteral("1"), QString());
        AktKUKod = QStringLiteral("000000");
        AktKUNazev = QStringLiteral("Staré");

        kn.kod = p.kod;
        // The area of the earlier query must go, or the cases with an unknown area would still
        // resolve to it.
        kn.ku.reset();
        if (p.znama) kn.ku = TKUrec{kunratice.second, kunratice.first};
        kn.kandidati = {{QStringLiteral("668231"), QStringLiteral("Kunratice")},
                        {QStringLiteral("676314"), QStringLiteral("Kunratice u Cvikova")}};
        const ScriptedResponder odpovedi;
        EXPECT_EQ(knq.Query(QStringLiteral("kunratice"), TTypParcely::tpPKN, TTypZE::zeUndef,
                            TDruhCislovani::dcPozemkova, QStringLiteral("12"), QStringLiteral("3")),
                  p.vysledek);
        QList<std::pair<QString, QString>> seznam;
        for (const TKU& k : knq.KUList())
            seznam.append({k.KU(), k.ID()});
        EXPECT_EQ(seznam, p.seznam);
        EXPECT_EQ(AktKUKod, p.kod1);
        EXPECT_EQ(AktKUNazev, p.nazev1);
        EXPECT_EQ(Texty(odpovedi), p.zpravy);
    }
}

TEST_F(KNQueryZarnEdgeTest, CandidateAreasAskForTheTypedNameAndReportFailures)
{
    struct Pripad
    {
        std::optional<std::int32_t> pocet; // what knKUCount answers; none: the number of candidates
        std::uint8_t kod;                  // what knKUArray answers
        QStringList zpravy;
        qsizetype vSeznamu;
    };
    const QString server = QStringLiteral("https://nahlizeni.example");
    // A count of -1 ends the search before the array is asked for. The other cases get as far as
    // knKUArray, whose codes are read differently from those of a query: 3 is an unknown answer
    // here, and 7 names the server with a slash added to its address. Code 1 leaves the list empty
    // without a message.
    const Pripad pripady[] = {
        {{}, 0, {}, 2},
        {-1, 0, {QStringLiteral("Katastrální území nenalezeno")}, 0},
        {{}, 1, {}, 0},
        {{}, 2, {QStringLiteral("Nelze se přihlásit")}, 0},
        {{}, 3, {QStringLiteral("Neznámá odpověď: 3")}, 0},
        {{}, 5, {QStringLiteral("Katastrální území nenalezeno")}, 0},
        {{},
         7,
         {QStringLiteral("Nepodařilo se připojit k serveru   https://nahlizeni.example/\r\rMožné důvody: "
                         "počítač není připojen do Internetu, nebo server neodpovídá. ")},
         0},
        {{}, 9, {QStringLiteral("Vypršel časový limit")}, 0},
        {{}, 10, {QStringLiteral("Not Initialized")}, 0},
        {{}, 11, {QStringLiteral("Neznámá chyba !!")}, 0},
        {{}, 12, {QStringLiteral("Neznámá odpověď: 12")}, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kod);
        TFalesnaKnihovna kn;
        TKNQueryZarnEdge knq;
        knq.SetServerName(server);
        // Makes the parcel query itself report several matching areas, which sends the binding on
        // to ask for candidates. A failure there does not change the result: qrKUmoznosti is
        // returned in each case, just with an empty list.
        kn.kod = KNTypes::qrKUmoznosti;
        kn.kandidati = {{QStringLiteral("668231"), QStringLiteral("Kunratice")},
                        {QStringLiteral("676314"), QStringLiteral("Kunratice u Cvikova")}};
        kn.pocetKandidatu = p.pocet;
        kn.kodKandidatu = p.kod;
        const ScriptedResponder odpovedi;
        EXPECT_EQ(knq.Query(QStringLiteral("Kunr"), TTypParcely::tpPKN, TTypZE::zeUndef,
                            TDruhCislovani::dcPozemkova, QStringLiteral("12"), QString()),
                  TQueryResult::qrKUmoznosti);
        // The parcel query and the count both get the name as typed. The empty last text leaves
        // its field empty, hence "12||" in the call and "Kunr_12_.html" in the file name.
        QStringList ocekavane{QStringLiteral("knQueryPar Kunr|0|1|12||") + knq.TmpPath() +
                                  QStringLiteral("Kunr_12_.html"),
                              QStringLiteral("knKUCount Kunr")};
        if (!p.pocet) ocekavane << QStringLiteral("knKUArray Kunr|2");
        EXPECT_EQ(kn.Dotazy(), ocekavane);
        EXPECT_EQ(Texty(odpovedi), p.zpravy);
        ASSERT_EQ(knq.KUList().size(), p.vSeznamu);
        if (p.vSeznamu) {
            EXPECT_EQ(knq.KUList().at(1).KU(), QStringLiteral("Kunratice u Cvikova"));
        }
    }
}

// --- the pages ---------------------------------------------------------------------------------

TEST_F(KNQueryZarnEdgeTest, PagesAreNamedByTheQueryInTheWorkFolder)
{
    TFalesnaKnihovna kn;
    // A known area keeps the parcel queries from showing a message, which the last check of this
    // test rules out.
    kn.ku = TKUrec{QStringLiteral("668231"), QStringLiteral("Kunratice")};
    TKNQueryZarnEdge knq;
    const ScriptedResponder odpovedi;
    const QString slozka = platform::privateFolder();
    EXPECT_EQ(knq.TmpPath(), slozka);
    const QString rizeni = slozka + QStringLiteral("rizeni.html");
    // Parcel and identifier pages carry the query in their names. Coordinates and addresses have
    // the fixed names XY.html and adr.html, so a further query of that kind goes to the same file.
    // A proceeding goes exactly where the caller says.
    const std::pair<std::function<void()>, QString> pripady[] = {
        {[&] {
             knq.Query(QStringLiteral("Kunratice"), TTypParcely::tpPKN, TTypZE::zeUndef,
                       TDruhCislovani::dcPozemkova, QStringLiteral("12"), QStringLiteral("3"));
         },
         QStringLiteral("Kunratice_12_3.html")},
        {[&] {
             knq.Query(QStringLiteral("Kunratice"), TTypParcely::tpPKN, TTypZE::zeUndef,
                       TDruhCislovani::dcPozemkova, QStringLiteral("12"), QString());
         },
         QStringLiteral("Kunratice_12_.html")},
        {[&] { knq.Query(QStringLiteral("2389451101")); }, QStringLiteral("2389451101.html")},
        {[&] { knq.QueryXY(1, 2); }, QStringLiteral("XY.html")},
        {[&] { knq.QueryAdr(QStringLiteral("ZobrazObjekt.aspx?typ=parcela&id=1")); },
         QStringLiteral("adr.html")},
        {[&] { knq.QueryRizeni(TKNRizeni{}, rizeni); }, QStringLiteral("rizeni.html")},
    };
    for (const auto& [dotaz, jmeno] : pripady) {
        SCOPED_TRACE(qPrintable(jmeno));
        kn.volani.clear();
        dotaz();
        EXPECT_EQ(knq.OutFName(), slozka + jmeno);
        EXPECT_TRUE(kn.Dotazy().value(0).endsWith(QLatin1Char('|') + slozka + jmeno));
        EXPECT_TRUE(QFileInfo::exists(knq.OutFName()));
    }
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST_F(KNQueryZarnEdgeTest, UnsafeTextsNameFilesInsideTheWorkFolderOnly)
{
    TFalesnaKnihovna kn;
    kn.ku = TKUrec{QStringLiteral("1"), QStringLiteral("x")};
    TKNQueryZarnEdge knq;
    const QString slozka = knq.TmpPath();
    struct Pripad
    {
        QString uzemi, parcis, parpod, jmeno;
    };
    // Slashes, backslashes, control characters and a leading dot each become one underscore, while
    // later dots stay. So "../../etc" turns into "_._.._etc", and the empty last part still leaves
    // its separator after "12". In the last case "1" with a carriage return gives "1_" and the
    // null character "_", joined by one more underscore.
    const Pripad pripady[] = {
        {QStringLiteral("../../etc"), QStringLiteral("12"), QString(), QStringLiteral("_._.._etc_12_.html")},
        {QStringLiteral(".skryte"), QStringLiteral("1"), QStringLiteral("2"),
         QStringLiteral("_skryte_1_2.html")},
        {QStringLiteral("Kunratice"), QStringLiteral("/12"), QStringLiteral("3\\4"),
         QStringLiteral("Kunratice__12_3_4.html")},
        {QStringLiteral("A\nB\tC"), QStringLiteral("1\r"), QString(QChar(0)),
         QStringLiteral("A_B_C_1___.html")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(qPrintable(p.jmeno));
        kn.volani.clear();
        knq.Query(p.uzemi, TTypParcely::tpPKN, TTypZE::zeUndef, TDruhCislovani::dcPozemkova, p.parcis,
                  p.parpod);
        EXPECT_EQ(knq.OutFName(), slozka + p.jmeno);
        EXPECT_EQ(QFileInfo(knq.OutFName()).absolutePath() + QLatin1Char('/'), slozka);
        // The library gets the texts as typed.
        EXPECT_TRUE(
            kn.Dotazy().value(0).startsWith(QStringLiteral("knQueryPar ") + p.uzemi + QLatin1Char('|')));
    }
    for (const auto& [id, jmeno] : {std::pair{QStringLiteral("../x"), QStringLiteral("_._x.html")},
                                    std::pair{QStringLiteral("a/b\\c"), QStringLiteral("a_b_c.html")}}) {
        SCOPED_TRACE(qPrintable(jmeno));
        knq.Query(id);
        EXPECT_EQ(knq.OutFName(), slozka + jmeno);
    }
}

TEST_F(KNQueryZarnEdgeTest, WorkFolderThatDoesNotExistGivesThePrivateFolder)
{
    TKNQueryZarnEdge knq;
    const QTemporaryDir slozka;
    knq.SetTmpPath(slozka.path());
    // The folder was given without a closing slash and comes back with one, so a file name can be
    // appended to it directly.
    EXPECT_EQ(knq.TmpPath(), slozka.path() + QLatin1Char('/'));
    // A missing folder falls back to the private folder and not to the one set before, although
    // that one still exists.
    knq.SetTmpPath(slozka.path() + QStringLiteral("/neni"));
    EXPECT_EQ(knq.TmpPath(), platform::privateFolder());
}

TEST_F(KNQueryZarnEdgeTest, ProceedingIsAskedForByNumberOrByDate)
{
    struct Pripad
    {
        TRizeniTypVystupu vystup;
        QString volani;
    };
    // By number, the number and the year are sent and the date is 0; by date, it is the other way
    // round. The first field is the kind of output, and 2 and 306 go along in each case.
    const Pripad pripady[] = {
        {TRizeniTypVystupu::rtvResDetailCislo, QStringLiteral("knQueryRizeni 0|2|1234|2024|306|0|")},
        {TRizeniTypVystupu::rtvResSeznamCislo, QStringLiteral("knQueryRizeni 1|2|1234|2024|306|0|")},
        {TRizeniTypVystupu::rtvResSeznamDatum, QStringLiteral("knQueryRizeni 2|2|0|0|306|45292.5|")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(qPrintable(p.volani));
        TFalesnaKnihovna kn;
        TKNQueryZarnEdge knq;
        // Number, year and date are filled in whatever the kind of output, so the zeros in the
        // expected calls come from the binding.
        const TKNRizeni rizeni{p.vystup, TRizeniTypRizeni::rtrGeomPlan, 1234, 2024, 306, 45292.5};
        const QString soubor = knq.TmpPath() + QStringLiteral("r.html");
        EXPECT_EQ(knq.QueryRizeni(rizeni, soubor), TQueryResult::qrOK);
        EXPECT_EQ(kn.Dotazy(), QStringList{p.volani + soubor});
    }
}

TEST_F(KNQueryZarnEdgeTest, ProceedingPageGetsAbsoluteLinksToTheService)
{
    const QByteArray stranka =
        QByteArrayLiteral("<html><body>\r\n"
                          "<a href=\"/ZobrazObjekt.aspx?typ=rizeni&amp;id=1\">V-1/2024</a>\r\n"
                          "<A HREF=\"/Rizeni.aspx\">Řízení</A><a Href=\"/\">úvod</a>\r\n"
                          "<a href=\"https://jinde.example/ZobrazObjekt.aspx\">jinde</a>\r\n"
                          "<a href=\"Relativni.aspx\">relativní</a><a href='/apostrof'>x</a>\r\n"
                          "</body></html>");
    // Only an href in double quotes whose address starts with a slash is completed. It is found in
    // any letter case but written back in lower case, so HREF="/Rizeni.aspx" gets a small href
    // along with the server. Full addresses, relative ones without a slash and those in
    // apostrophes stay as they are.
    const QByteArray upravena = QByteArrayLiteral(
        "<html><body>\r\n"
        "<a href=\"https://nahlizeni.example/ZobrazObjekt.aspx?typ=rizeni&amp;id=1\">V-1/2024</a>\r\n"
        "<A href=\"https://nahlizeni.example/Rizeni.aspx\">Řízení</A><a "
        "href=\"https://nahlizeni.example/\">úvod</a>\r\n"
        "<a href=\"https://jinde.example/ZobrazObjekt.aspx\">jinde</a>\r\n"
        "<a href=\"Relativni.aspx\">relativní</a><a href='/apostrof'>x</a>\r\n"
        "</body></html>");
    struct Pripad
    {
        const char* nazev;
        QString server;
        std::uint8_t kod;
        QByteArray vysledek;
    };
    // The server address may end in a slash or not, and both give a single slash in the link.
    // After a failed query, here code 7, the page must stay byte for byte as it was.
    const Pripad pripady[] = {
        {"address without a slash", QStringLiteral("https://nahlizeni.example"), 0, upravena},
        {"address with a slash", QStringLiteral("https://nahlizeni.example/"), 0, upravena},
        {"query failed", QStringLiteral("https://nahlizeni.example"), 7, stranka},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TFalesnaKnihovna kn;
        TKNQueryZarnEdge knq;
        knq.SetServerName(p.server);
        const QString soubor = knq.TmpPath() + QStringLiteral("rizeni.html");
        ASSERT_TRUE(testsupport::writeAll(soubor, stranka));
        kn.stranka = stranka;
        kn.kod = p.kod;
        knq.QueryRizeni(TKNRizeni{}, soubor);
        EXPECT_EQ(testsupport::readAll(soubor), p.vysledek);
    }
}

TEST_F(KNQueryZarnEdgeTest, AnOutputFileThatIsNoRegularFileIsLeftAlone)
{
    TFalesnaKnihovna kn;
    // The fake leaves the path alone, so the test exercises only the binding's own work on the
    // page after a successful query.
    kn.piseStranku = false;
    TKNQueryZarnEdge knq;
    knq.SetServerName(QStringLiteral("https://nahlizeni.example"));
    Roura roura(knq.TmpPath() + QStringLiteral("rizeni-roura.html"));
    ASSERT_TRUE(roura.platna());
    // Starts with a value other than the expected one, so a query that did not finish cannot pass
    // for qrOK.
    TQueryResult vysledek = TQueryResult::qrNeznamaChyba;
    // Links are rewritten after a successful proceeding query, which means opening the output
    // file. Opening something that is not a regular file can block, so the test checks that the
    // call comes back in time as well as its result.
    EXPECT_TRUE(roura.VratiSeVcas([&] { vysledek = knq.QueryRizeni(TKNRizeni{}, roura.cesta()); }));
    EXPECT_EQ(vysledek, TQueryResult::qrOK);
    EXPECT_FALSE(QFileInfo(roura.cesta()).isFile());
    QFile::remove(roura.cesta());
}

TEST_F(KNQueryZarnEdgeTest, DisplayOpensThePageOrSaysItIsMissing)
{
    TFalesnaKnihovna kn;
    TKNQueryZarnEdge knq;
    const platform::RecordingLauncher spoustec;
    {
        const ScriptedResponder odpovedi;
        knq.Query(QStringLiteral("2389451101"));
        knq.Display();
        EXPECT_TRUE(odpovedi.asked().isEmpty());
        EXPECT_EQ(spoustec.opened,
                  QList<QUrl>{QUrl::fromLocalFile(knq.TmpPath() + QStringLiteral("2389451101.html"))});
    }
    {
        // The binding keeps the output name after the file is gone, so Display still has a path to
        // put in the message. It looks for the file when it is called, not when the query ends.
        QFile::remove(knq.OutFName());
        const ScriptedResponder odpovedi;
        knq.Display();
        EXPECT_EQ(Texty(odpovedi), QStringList{QStringLiteral("Soubor s daty Nahlížení ") + knq.OutFName() +
                                               QStringLiteral(" neexistuje!")});
        EXPECT_EQ(spoustec.opened.size(), 1);
    }
}

} // namespace
