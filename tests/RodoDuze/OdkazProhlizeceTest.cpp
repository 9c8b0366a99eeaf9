// The links of the viewer's pages and the outside addresses they lead to.

#include "RodoDuze/OdkazProhlizece.h"
#include "RealnaDatabaze.h"
#include "RodoDuze/ISKNChyba.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

// One row: the absolute address and the kind expected for it.
struct PripadOdkazu
{
    // UTF-8 text, converted with fromUtf8 before it becomes a QUrl.
    const char* adresa;
    TDruhOdkazu druh;
};

// What the engine hands over: relative links resolved against the page's folder.
const PripadOdkazu PripadyOdkazu[] = {
    {"file:///tmp/RODODuze/parcela,123", TDruhOdkazu::Parcela},
    {"file:///tmp/RODODuze/budova,55,123", TDruhOdkazu::Budova},
    {"file:///tmp/RODODuze/lv,77", TDruhOdkazu::LV},
    {"file:///tmp/RODODuze/mapa,parcely_vsechny", TDruhOdkazu::Mapa},
    {"file:///tmp/RODODuze/dlg_parcely", TDruhOdkazu::DlgParcely},
    // Upper-case "LV" is not the sheet link.
    {"file:///tmp/RODODuze/dlg_LV", TDruhOdkazu::DlgLV},
    {"about:blank", TDruhOdkazu::AboutBlank},
    {"https://nahlizenidokn.cuzk.cz/ZobrazObjekt.aspx?typ=parcela&id=1", TDruhOdkazu::Http},
    {"file:///tmp/RODODuze/tmp0_1.html", TDruhOdkazu::Zadny},
    // A folder or user name holding a keyword changes nothing.
    {"file:///home/lvoves/RODODuze/tmp0_0.html", TDruhOdkazu::Zadny},
    {"file:///home/user/http-data/tmp0_0.html", TDruhOdkazu::Zadny},
    {"file:///home/lvoves/RODODuze/parcela,9", TDruhOdkazu::Parcela},
    {"file:///srv/http/lv/budova,4", TDruhOdkazu::Budova},
    {"file:///home/mapa/parcela/welcome.html", TDruhOdkazu::Zadny},
};

// Both steps are checked together: the address is first reduced to the link as written, and the
// kind is read from that. Without the first step "lvoves" in a folder name would pass for a sheet
// link.
TEST(OdkazProhlizece, TheKindComesFromTheLinkAsThePageWroteIt)
{
    for (const PripadOdkazu& p : PripadyOdkazu) {
        const QString odkaz = OdkazJakoNapsany(QUrl(QString::fromUtf8(p.adresa)));
        EXPECT_EQ(LinkKind(odkaz), p.druh) << p.adresa << " -> " << odkaz.toStdString();
    }
}

TEST(OdkazProhlizece, KeywordsAreTriedInTheirOrder)
{
    // "http" wins over everything, "parcela" over "lv" and "mapa".
    EXPECT_EQ(LinkKind(QStringLiteral("http://x/parcela,1")), TDruhOdkazu::Http);
    // Both words are in the text, so the result depends on which is tried first.
    EXPECT_EQ(LinkKind(QStringLiteral("parcela,lv")), TDruhOdkazu::Parcela);
    EXPECT_EQ(LinkKind(QStringLiteral("budova,mapa")), TDruhOdkazu::Budova);
    // An empty link contains no keyword and falls through to no kind.
    EXPECT_EQ(LinkKind(QString()), TDruhOdkazu::Zadny);
}

// In "budova,55,123" the parameter is 55, the building, while the map takes 123, the parcel behind
// the second comma. With one parameter both functions give the same id.
TEST(OdkazProhlizece, TheParameterIsTheTextBetweenTheFirstAndTheNextComma)
{
    const struct
    {
        const char* odkaz;
        const char* parametr;
        const char* proMapu;
        // Needed because "lv," and "parcela" both give an empty parameter; just the first has a
        // comma and so counts as having one.
        bool ma;
    } pripady[] = {
        {"parcela,123", "123", "123", true},
        {"budova,55,123", "55", "123", true},
        {"lv,", "", "", true},
        {"parcela", "", "", false},
    };
    for (const auto& p : pripady) {
        const QString odkaz = QString::fromUtf8(p.odkaz);
        EXPECT_EQ(ParametrOdkazu(odkaz), QString::fromUtf8(p.parametr)) << p.odkaz;
        EXPECT_EQ(IdProMapu(odkaz), QString::fromUtf8(p.proMapu)) << p.odkaz;
        EXPECT_EQ(MaParametr(odkaz), p.ma) << p.odkaz;
    }
}

// The information page takes the first id of a link and the map takes the parcel if there is one.
// The whole address is compared in its encoded form, so the order of parameters and the doubled
// "&" count too.
TEST(OdkazProhlizece, OutsideAddressesAreHttpsWithTheIdEncoded)
{
    EXPECT_EQ(AdresaInformaciCUZK(QStringLiteral("parcela,123")).toString(QUrl::FullyEncoded),
              QStringLiteral("https://nahlizenidokn.cuzk.cz/ZobrazObjekt.aspx?typ=parcela&id=123"));
    // The parcel 123 is left out here: the information page is about building 55.
    EXPECT_EQ(AdresaInformaciCUZK(QStringLiteral("budova,55,123")).toString(QUrl::FullyEncoded),
              QStringLiteral("https://nahlizenidokn.cuzk.cz/ZobrazObjekt.aspx?typ=budova&id=55"));
    // A building without parcel shows the building's id on the map.
    EXPECT_EQ(AdresaMapyCUZK(QStringLiteral("budova,55")).toString(QUrl::FullyEncoded),
              QStringLiteral(
                  "https://sgi.nahlizenidokn.cuzk.cz/marushka/default.aspx?themeid=3&&MarQueryId=2EDA9E08"
                  "&MarQParam0=55&MarQParamCount=1&MarWindowName=Marushka"));
    // The same kind of link with a parcel behind it now asks for 123 instead of 55.
    EXPECT_EQ(AdresaMapyCUZK(QStringLiteral("budova,55,123")).query(QUrl::FullyEncoded),
              QStringLiteral(
                  "themeid=3&&MarQueryId=2EDA9E08&MarQParam0=123&MarQParamCount=1&MarWindowName=Marushka"));
    // An id that would add parameters of its own stays one value.
    EXPECT_EQ(
        AdresaInformaciCUZK(QStringLiteral("parcela,1&typ=x#y")).toString(QUrl::FullyEncoded),
        QStringLiteral("https://nahlizenidokn.cuzk.cz/ZobrazObjekt.aspx?typ=parcela&id=1%26typ%3Dx%23y"));
    // A sheet has neither a map nor an information page, so both functions refuse it. Chyba runs
    // the lambda and gives back the error's text, which names the action that failed.
    EXPECT_EQ(Chyba([] { AdresaMapyCUZK(QStringLiteral("lv,5")); }),
              QStringLiteral("CHYBA v acZobrazitMapuCUZKExecute: neočekávaný objekt pro zobrazení."));
    EXPECT_EQ(Chyba([] { AdresaInformaciCUZK(QStringLiteral("lv,5")); }),
              QStringLiteral("CHYBA v acZobrazitInfoCUZKExecute: neočekávaný objekt pro zobrazení."));
}

// One setting holds a plain host name and is used; the other carries a path and a query and is
// dropped as a whole, so the default host stands in.
TEST(OdkazProhlizece, HostsComeFromTheSettingsAndStayHosts)
{
    {
        // The inner block ends the life of the writing store before the addresses are built.
        platform::RegistryStore registr(QStringLiteral("Software\\Katimor"));
        registr.writeString(QStringLiteral("RODODuze"), QStringLiteral("HostNahlizeni"),
                            QStringLiteral("nahlizeni.example.cz"));
        registr.writeString(QStringLiteral("RODODuze"), QStringLiteral("HostMapy"),
                            QStringLiteral("evil.example/x?y"));
    }
    EXPECT_EQ(AdresaInformaciCUZK(QStringLiteral("parcela,1")).host(),
              QStringLiteral("nahlizeni.example.cz"));
    // Not a host name: the public one.
    EXPECT_EQ(AdresaMapyCUZK(QStringLiteral("parcela,1")).host(),
              QStringLiteral("sgi.nahlizenidokn.cuzk.cz"));
    // The settings outlive the test, and the tests that expect the public hosts would fail if
    // these values stayed.
    platform::RegistryStore(QStringLiteral("Software\\Katimor")).eraseSection(QStringLiteral("RODODuze"));
}

// A bare "firefox" is treated like no setting at all and gives an empty result; "/usr/bin/firefox"
// comes back unchanged.
TEST(OdkazProhlizece, ABrowserProgramMustBeGivenByAbsolutePath)
{
    const struct
    {
        const char* ulozeno;
        const char* program;
    } pripady[] = {{"", ""}, {"firefox", ""}, {"/usr/bin/firefox", "/usr/bin/firefox"}};
    for (const auto& p : pripady) {
        {
            // Written anew for each row, so a row does not read the value of the one before it.
            platform::RegistryStore registr(QStringLiteral("Software\\Katimor"));
            registr.writeString(QStringLiteral("RODODuze"), QStringLiteral("ProgramProhlizece"),
                                QString::fromUtf8(p.ulozeno));
        }
        EXPECT_EQ(ProgramProhlizece(), QString::fromUtf8(p.program)) << p.ulozeno;
    }
    platform::RegistryStore(QStringLiteral("Software\\Katimor")).eraseSection(QStringLiteral("RODODuze"));
}

// The map link carries a parcel id: the first parameter of a parcel link, the second of a building
// link.
TEST(OdkazProhlizece, ParcelAndBuildingLinksBecomeMapLinks)
{
    EXPECT_EQ(OdkazProZARN(QStringLiteral("parcela,123")), QStringLiteral("mapa,123"));
    EXPECT_EQ(OdkazProZARN(QStringLiteral("budova,55,123")), QStringLiteral("mapa,123"));
    // Without the second parameter there is no parcel to put in the link, so this is an error.
    // AdresaMapyCUZK differs: it falls back to the building's id.
    EXPECT_EQ(Chyba([] { UpravLinkProBudovu(QStringLiteral("budova,55")); }),
              QStringLiteral("CHYBA v UpravLinkProBudovu: neočekávaný formát parametrů"));
}

} // namespace
