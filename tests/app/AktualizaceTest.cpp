// The update check against a version file served over HTTPS by the test: the statuses, when
// the dialog comes up, the silenced build, Cancel, the settings, the web buttons, and that
// neither a bad file nor a dead or unsafe server ever holds up the start or reaches the user
// of the automatic check.

#include "app/fAktualizace.h"
#include "document/KontrolaVerze.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include "TestHttps.h"
#include "results/PopiskyOkna.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSslConfiguration>
#include <QTcpServer>
#include <QTemporaryDir>

using platform::MessageButton;

namespace {

// Runs the update dialog against a local HTTPS server and checks what it fetches, shows, stores
// and opens. The fixture points the stored host at that server, accepts its certificate authority
// and replaces the dialog's modal run with a function that records the labels, plays the user's
// part and closes the dialog. A test publishes a version file, calls KontrolujVerzi with true for
// the automatic check or false for the asked one, then compares the recorded displays, messages,
// opened addresses and request count. Dialogs pass their settings to one another through the
// user's settings store, so the hosts must be written before a dialog checks.
QString Sekce()
{
    return QLatin1String(SekceAktualizace);
}

// Writes one host key straight into the user's settings and flushes it, so a check made afterwards
// finds it. Tests also call it with an empty or malformed host to replace the good one from SetUp.
void ZapisHost(const char* Klic, const QString& Host)
{
    const auto Store = OtevriNastaveni(RegistrNastaveni());
    Store->writeString(Sekce(), QLatin1String(Klic), Host);
    Store->flush();
}

// Builds a version file for the given build. Navic goes in just before the closing tag, so it can
// carry a further element such as updateod or plain padding, and the file stays well-formed XML.
QByteArray SouborVerze(int Verzekvz, const QByteArray& Navic = {})
{
    // The remainder has no leading zero: 22010 gives 22.0.10, but 22006 % 100 is 6 and would give
    // 22.0.6. The installed build is therefore spelled out as 22.0.06.
    const QByteArray Verze = Verzekvz == 22006 ? "22.0.06" : "22.0." + QByteArray::number(Verzekvz % 100);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KVZ><verze>" + Verze +
           "</verze><datum>1.3.2026</datum><verzekvz>" + QByteArray::number(Verzekvz) +
           "</verzekvz><URL>https://127.0.0.1/kvz_inst.exe</URL><detaily>https://127.0.0.1/zmeny/</detaily>" +
           Navic + "</KVZ>";
}

// What the dialog looked like each time it came up.
struct Zobrazeni
{
    // Both texts are copied right after show() and before the simulated user acts, so later
    // changes to the labels do not alter them.
    QString NovaVerze;
    QString Stav;
};

class AktualizaceTest : public ::testing::Test
{
protected:
    // The order matters: the settings are erased first and the hosts written afterwards, and the
    // TLS defaults are in place before a test body can start a fetch.
    void SetUp() override
    {
        ASSERT_TRUE(testhttps::certifikaty().chyba.isEmpty()) << qPrintable(testhttps::certifikaty().chyba);
        ASSERT_TRUE(server.bezi());
        ASSERT_TRUE(slozka.isValid());
        // The dialogs here are often the last visible window. Closing one would otherwise make Qt
        // quit the application in the middle of a test.
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        // Showing the dialog writes its snapshot to this path, so it has to point into the test's
        // own temporary folder.
        PomocnyINI = slozka.filePath(QStringLiteral("KVZPom.INI"));
        // The test's authority is trusted for this test only, as the system's would be.
        puvodniTLS = QSslConfiguration::defaultConfiguration();
        // The authority is added to a copy of the defaults, which keeps the system's own list.
        // Connections opened later pick the default up, so this has to come before the first
        // check.
        QSslConfiguration Tls = puvodniTLS;
        Tls.setCaCertificates(Tls.caCertificates() + testhttps::certifikaty().ca);
        QSslConfiguration::setDefaultConfiguration(Tls);
        // The port belongs to this fixture's server and is known only at run time, so the host
        // cannot be a constant.
        ZapisHost(KlicHostStahovani, QStringLiteral("127.0.0.1:%1").arg(server.port()));
        ZapisHost(KlicHostWeb, QStringLiteral("web.example"));
        // Takes the place of the modal run, which would wait for a real user. It records the
        // texts, lets akce act and returns the dialog's result as the modal run would.
        TAktualizace::NastavSpusteni([this](TAktualizace& Dialog) {
            Dialog.show();
            zobrazeni.append({Dialog.LabelNovaVerze->text(), Dialog.LabelStav->text()});
            if (akce) akce(Dialog);
            // An action that accepted the dialog has already hidden it, so its result stays. If it
            // is still visible, this is the Cancel of a user who only looked or changed settings.
            if (Dialog.isVisible()) Dialog.reject();
            return Dialog.result();
        });
    }
    void TearDown() override
    {
        // The installed function captures the fixture, so it must be removed before the fixture is
        // destroyed.
        TAktualizace::NastavSpusteni({});
        QSslConfiguration::setDefaultConfiguration(puvodniTLS);
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        // The temporary folder disappears with the fixture, and the global path must not go on
        // pointing into it.
        PomocnyINI.clear();
    }

    // Serves the given body with status 200 at the path the check asks for. A second call replaces
    // the first, which is how a test releases a newer build halfway through.
    void Publikuj(const QByteArray& Soubor)
    {
        server.nastav("/KVZver.xml", {testhttps::odpoved200(Soubor), true});
    }

    testhttps::Server server;
    QTemporaryDir slozka;
    QSslConfiguration puvodniTLS;
    // Collects the message boxes instead of showing them; an empty asked() means the user was told
    // nothing.
    platform::ScriptedResponder odpovedi;
    platform::RecordingLauncher spoustec;
    // Grows by one each time the dialog is run, so its size is the number of times it came up.
    QList<Zobrazeni> zobrazeni;
    // What the user does in the dialog; nothing: Cancel.
    std::function<void(TAktualizace&)> akce;
};

// Expects exactly one message, the notice of a failed check, with a single OK button. The ASSERT
// guards first() against an empty list, but it leaves only this helper: the calling test goes on.
void OcekavejNeuspech(const platform::ScriptedResponder& Odpovedi)
{
    ASSERT_EQ(Odpovedi.asked().size(), 1);
    const platform::Message& m = Odpovedi.asked().first();
    EXPECT_EQ(m.caption, QStringLiteral("Informace"));
    EXPECT_EQ(m.text, QStringLiteral("Nepodařilo se načíst informace o poslední verzi."));
    EXPECT_EQ(m.icon, platform::MessageIcon::Information);
    EXPECT_EQ(m.buttons, platform::MessageButtons(MessageButton::Ok));
}

TEST_F(AktualizaceTest, TheDialogShowsItsCaptionsAndNothingKnownYet)
{
    TAktualizace Dialog;
    // The constructor sets the global pointer to the new dialog.
    EXPECT_EQ(Aktualizace, &Dialog);
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Aktualizace"));
    const QStringList Texty = Popisky(Dialog);
    for (const char* Text :
         {"Stávající verze:", "22.0.06", "Nová verze:", "nezjištěno",
          "nepodařilo se zjistit informace o nové verzi", "Zobrazit popis změn v programu",
          "Nainstalovat novou verzi", "Kontakt na obchodní oddělení", "Na tuto verzi dále neupozorňovat",
          " Nastavení ", "Automatická kontrola verze při spuštění programu", "&Interval kontroly:", "&OK",
          "Storno"})
        EXPECT_TRUE(Texty.contains(QString::fromUtf8(Text))) << Text;
    EXPECT_EQ(Dialog.LabelNovaVerze->text(), QStringLiteral("nezjištěno"));
    EXPECT_EQ(Dialog.LabelStav->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QStringList Intervaly;
    for (int i = 0; i < Dialog.ComboInterval->count(); ++i)
        Intervaly << Dialog.ComboInterval->itemText(i);
    // The order is part of the contract: the tests set and compare the combo's index through
    // VzdyPriSpusteni, Denne, Tydne and Mesicne, so a moved entry would change the meaning of a
    // stored index.
    EXPECT_EQ(Intervaly, (QStringList{QStringLiteral("vždy při spuštění"), QStringLiteral("denně"),
                                      QStringLiteral("týdně"), QStringLiteral("měsíčně")}));
    EXPECT_EQ(Dialog.ComboInterval->currentText(), QStringLiteral("denně"));
    EXPECT_TRUE(Dialog.CheckAutoKontrola->isChecked());
    // An invalid time means that no check has succeeded yet. The interval then holds nothing back,
    // which is why the automatic checks of the tests below go out at once with fresh settings.
    EXPECT_FALSE(Dialog.PosledniKontrola.isValid());
}

TEST_F(AktualizaceTest, TheInstalledVersionIsCurrentAndOnlyTheAskedCheckShowsIt)
{
    Publikuj(SouborVerze(22006));
    TAktualizace Dialog;
    // The published build equals the installed 22006, so the automatic check updates the labels
    // and the time but does not bring the dialog up.
    Dialog.KontrolujVerzi(true);
    EXPECT_TRUE(zobrazeni.isEmpty());
    EXPECT_EQ(Dialog.LabelStav->text(), QStringLiteral("je nainstalována aktuální verze programu"));
    EXPECT_EQ(Dialog.LabelNovaVerze->text(), QStringLiteral("22.0.06 (1.3.2026)"));
    EXPECT_TRUE(Dialog.PosledniKontrola.isValid());

    // The interval is daily and a check has just succeeded, yet this one goes out as well: an
    // asked check does not wait for the interval. Hence two requests in the end.
    Dialog.KontrolujVerzi(false);
    ASSERT_EQ(zobrazeni.size(), 1);
    EXPECT_EQ(zobrazeni[0].Stav, QStringLiteral("je nainstalována aktuální verze programu"));
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_EQ(server.pozadavky(), 2);
}

// One published file for build 22010 and the outcome expected from it.
struct PripadNoveVerze
{
    const char* nazev;
    // Extra XML for the version file; empty leaves the updateod element out.
    QByteArray navic;
    const char* stav;
    // The lowest build that gets the update free, as the dialog is expected to have read it; 0
    // when the file does not give it.
    int updateod;
};

class NovaVerze : public AktualizaceTest, public ::testing::WithParamInterface<PripadNoveVerze>
{};

TEST_P(NovaVerze, TheAutomaticCheckShowsTheDialogWithTheStatus)
{
    const PripadNoveVerze& p = GetParam();
    Publikuj(SouborVerze(22010, p.navic));
    TAktualizace Dialog;
    Dialog.KontrolujVerzi(true);
    ASSERT_EQ(zobrazeni.size(), 1);
    EXPECT_EQ(zobrazeni[0].NovaVerze, QStringLiteral("22.0.10 (1.3.2026)"));
    EXPECT_EQ(zobrazeni[0].Stav, QString::fromUtf8(p.stav));
    EXPECT_EQ(Dialog.Novaverzekvz, 22010);
    EXPECT_EQ(Dialog.updateod, p.updateod);
    EXPECT_EQ(Dialog.URLstazeni, QStringLiteral("https://127.0.0.1/kvz_inst.exe"));
    // The tool tips show where the buttons lead, so they have to follow the addresses read from
    // the file.
    EXPECT_EQ(Dialog.ButNainstalovat->toolTip(), Dialog.URLstazeni);
    EXPECT_EQ(Dialog.URLodkaz, QStringLiteral("https://127.0.0.1/zmeny/"));
    EXPECT_EQ(Dialog.ButPopisZmen->toolTip(), Dialog.URLodkaz);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// The installed 22006 is compared with updateod. With 22000 it is at or above the bound and the
// update is free; with 22007 it is one build short and the upgrade is paid. A missing bound reads
// as 0, which 22006 also passes.
INSTANTIATE_TEST_SUITE_P(Pripady, NovaVerze,
                         ::testing::Values(PripadNoveVerze{"FreeUpdate", "<updateod>22000</updateod>",
                                                           "je k dispozici běžný update programu", 22000},
                                           PripadNoveVerze{"FreeUpdateWithoutBound", "",
                                                           "je k dispozici běžný update programu", 0},
                                           PripadNoveVerze{"PaidUpgrade", "<updateod>22007</updateod>",
                                                           "je k dispozici placený upgrade programu", 22007}),
                         [](const ::testing::TestParamInfo<PripadNoveVerze>& i) {
                             // GoogleTest makes this a part of the test's name, so it must be
                             // unique and consist of letters, digits and underscores.
                             return std::string(i.param.nazev);
                         });

TEST_F(AktualizaceTest, ASilencedBuildStaysQuietUntilTheNextOne)
{
    Publikuj(SouborVerze(22010));
    {
        TAktualizace Dialog;
        // With the default daily interval, the next automatic check would be skipped because this
        // one had just succeeded, and the silence would prove nothing about the button.
        Dialog.ComboInterval->setCurrentIndex(VzdyPriSpusteni);
        // The button stores the offered build in Ignoverzekvz and also accepts the dialog, so
        // Cancel does not undo the choice.
        akce = [](TAktualizace& D) { D.ButNeupozornovat->click(); };
        Dialog.KontrolujVerzi(true);
        ASSERT_EQ(zobrazeni.size(), 1);
        EXPECT_EQ(Dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Dialog.Ignoverzekvz, 22010);
    }
    // From here on the displays end in Cancel again, without another click on the silencing
    // button.
    akce = {};
    // The choice outlives the program.
    TAktualizace Dialog;
    EXPECT_EQ(Dialog.Ignoverzekvz, 22010);
    Dialog.KontrolujVerzi(true);
    // Still one display: 22010 is the silenced build. The labels are filled in all the same, with
    // a note that the notice is off.
    EXPECT_EQ(zobrazeni.size(), 1);
    EXPECT_EQ(Dialog.LabelNovaVerze->text(), QStringLiteral("22.0.10 (1.3.2026) - upozornění vypnuto"));
    EXPECT_EQ(Dialog.LabelStav->text(), QStringLiteral("je k dispozici běžný update programu"));
    // Asked for, the dialog tells it anyway.
    Dialog.KontrolujVerzi(false);
    ASSERT_EQ(zobrazeni.size(), 2);
    EXPECT_EQ(zobrazeni[1].NovaVerze, QStringLiteral("22.0.10 (1.3.2026) - upozornění vypnuto"));

    // 22011 is above the silenced 22010, so the automatic check speaks up again and the note is
    // gone from the label.
    Publikuj(SouborVerze(22011));
    Dialog.KontrolujVerzi(true);
    ASSERT_EQ(zobrazeni.size(), 3);
    EXPECT_EQ(zobrazeni[2].NovaVerze, QStringLiteral("22.0.11 (1.3.2026)"));
}

TEST_F(AktualizaceTest, CancelPutsTheSettingsBackAndOkKeepsThem)
{
    Publikuj(SouborVerze(22010));
    TAktualizace Dialog;
    // A value other than the default shows that Cancel goes back to what was set before the dialog
    // opened and not to the defaults.
    Dialog.Ignoverzekvz = 21000;
    // Changes three settings and leaves the dialog open, so the fixture's function cancels it.
    akce = [](TAktualizace& D) {
        D.ComboInterval->setCurrentIndex(Mesicne);
        D.CheckAutoKontrola->setChecked(false);
        D.Ignoverzekvz = 1;
    };
    Dialog.KontrolujVerzi(false);
    ASSERT_EQ(zobrazeni.size(), 1);
    EXPECT_EQ(Dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Dialog.ComboInterval->currentIndex(), int(Denne));
    EXPECT_TRUE(Dialog.CheckAutoKontrola->isChecked());
    EXPECT_EQ(Dialog.Ignoverzekvz, 21000);
    // The successful check itself stays.
    EXPECT_TRUE(Dialog.PosledniKontrola.isValid());

    // accept() hides the dialog, so the fixture's function does not cancel it and the new interval
    // stays.
    akce = [](TAktualizace& D) {
        D.ComboInterval->setCurrentIndex(Tydne);
        D.accept();
    };
    Dialog.KontrolujVerzi(false);
    EXPECT_EQ(Dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Dialog.ComboInterval->currentIndex(), int(Tydne));
}

TEST_F(AktualizaceTest, TheIntervalCountsFromTheLastSuccessfulCheck)
{
    Publikuj(SouborVerze(22010));
    TAktualizace Dialog;
    Dialog.ComboInterval->setCurrentIndex(Tydne);
    // Computed in 64 bits: a week is 604,800,000 ms, but the product Den * 69 below is
    // 5,961,600,000 before the division and would not fit into 32 bits.
    const qint64 Den = qint64(24) * 60 * 60 * 1000;
    // 6.9 days ago, just inside the weekly interval, so not even a request may go out.
    Dialog.PosledniKontrola = QDateTime::currentDateTime().addMSecs(-Den * 69 / 10);
    Dialog.KontrolujVerzi(true);
    EXPECT_EQ(server.pozadavky(), 0);
    EXPECT_TRUE(zobrazeni.isEmpty());

    // Exactly seven days ago. The clock only moves on until the check looks at it, so the interval
    // has run out.
    Dialog.PosledniKontrola = QDateTime::currentDateTime().addMSecs(-Den * 7);
    Dialog.KontrolujVerzi(true);
    EXPECT_EQ(server.pozadavky(), 1);
    EXPECT_EQ(zobrazeni.size(), 1);
    // The successful check moved the time from a week ago to now; a minute is allowed for a slow
    // run.
    EXPECT_LT(Dialog.PosledniKontrola.msecsTo(QDateTime::currentDateTime()), 60000);

    // The box off: no automatic check at all.
    Dialog.ComboInterval->setCurrentIndex(VzdyPriSpusteni);
    // The interval was set to every start just before, so the cleared box is the one thing left to
    // stop the check. The request count stays at 1.
    Dialog.CheckAutoKontrola->setChecked(false);
    Dialog.KontrolujVerzi(true);
    EXPECT_EQ(server.pozadavky(), 1);
}

struct PripadSelhani
{
    const char* nazev;
    // The complete raw HTTP answer with its status line and headers, so that a case can also spoil
    // the status or leave out the length.
    QByteArray odpoved;
};

class NectiSoubor : public AktualizaceTest, public ::testing::WithParamInterface<PripadSelhani>
{};

TEST_P(NectiSoubor, TheAutomaticCheckIsSilentAndTheAskedOneTells)
{
    server.nastav("/KVZver.xml", {GetParam().odpoved, true});
    TAktualizace Dialog;
    // Forty days exceeds even the monthly interval, so the automatic check does go out. The time
    // is also valid, which lets the test see that a failure leaves it as it was.
    const QDateTime Posledni = QDateTime::currentDateTime().addDays(-40);
    Dialog.PosledniKontrola = Posledni;
    Dialog.KontrolujVerzi(true);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_TRUE(zobrazeni.isEmpty());
    EXPECT_EQ(Dialog.PosledniKontrola, Posledni);

    Dialog.KontrolujVerzi(false);
    OcekavejNeuspech(odpovedi);
    EXPECT_TRUE(zobrazeni.isEmpty());
    EXPECT_EQ(Dialog.PosledniKontrola, Posledni);
    EXPECT_EQ(Dialog.LabelNovaVerze->text(), QStringLiteral("nezjištěno"));
    // Two requests confirm that the automatic check did ask the server and kept quiet about the
    // failure, and was not just skipped.
    EXPECT_EQ(server.pozadavky(), 2);
}

// The oversized files are well-formed and offer 22010, padded with 70 * 1024 = 71,680 spaces, so
// their size is the reason to refuse them. The variant without a Content-Length header ends when
// the connection closes, so its size shows only while it is being read.
INSTANTIATE_TEST_SUITE_P(
    Pripady, NectiSoubor,
    ::testing::Values(
        PripadSelhani{"NotXml", testhttps::odpoved200("verzekvz=22010")},
        PripadSelhani{"BuildMissing", testhttps::odpoved200("<KVZ><verze>22.0.10</verze></KVZ>")},
        PripadSelhani{"Oversized", testhttps::odpoved200(SouborVerze(22010, QByteArray(70 * 1024, ' ')))},
        PripadSelhani{"OversizedWithoutLength", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" +
                                                    SouborVerze(22010, QByteArray(70 * 1024, ' '))},
        PripadSelhani{"NotFound",
                      "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"}),
    [](const ::testing::TestParamInfo<PripadSelhani>& i) { return std::string(i.param.nazev); });

TEST_F(AktualizaceTest, WithoutAHostNothingIsFetched)
{
    // A good file is waiting on the server, so zero requests at the end can be put down to the
    // host alone.
    Publikuj(SouborVerze(22010));
    // No host, a host with a plain HTTP scheme, and a host that brings its own path and question
    // mark. A path appended to the last one would fall into the query.
    for (const QString& Host : {QString(), QStringLiteral("http://127.0.0.1:%1").arg(server.port()),
                                QStringLiteral("127.0.0.1:%1/KVZver.xml?").arg(server.port())}) {
        ZapisHost(KlicHostStahovani, Host);
        // A fresh responder per host takes the messages over from the fixture's, so each round can
        // expect exactly one.
        platform::ScriptedResponder Odpovedi;
        TAktualizace Dialog;
        Dialog.KontrolujVerzi(true);
        EXPECT_TRUE(Odpovedi.asked().isEmpty()) << qPrintable(Host);
        Dialog.KontrolujVerzi(false);
        OcekavejNeuspech(Odpovedi);
    }
    EXPECT_EQ(server.pozadavky(), 0);
    EXPECT_TRUE(zobrazeni.isEmpty());
}

TEST_F(AktualizaceTest, ARedirectToPlainHttpIsNotFollowed)
{
    // The redirect's target is a live server with a perfectly good newer version. If the redirect
    // were followed, the check would succeed and the dialog would come up.
    QTcpServer Http;
    ASSERT_TRUE(Http.listen(QHostAddress::LocalHost));
    int Spojeni = 0;
    QObject::connect(&Http, &QTcpServer::newConnection, [&] {
        ++Spojeni;
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* s = Http.nextPendingConnection()) {
            s->write(testhttps::odpoved200(SouborVerze(22010)));
            s->disconnectFromHost();
        }
    });
    server.nastav("/KVZver.xml", {"HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:" +
                                      QByteArray::number(Http.serverPort()) +
                                      "/KVZver.xml\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                                  true});
    TAktualizace Dialog;
    Dialog.KontrolujVerzi(true);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    Dialog.KontrolujVerzi(false);
    OcekavejNeuspech(odpovedi);
    // The redirect is refused before a connection to its target is made, not after its answer has
    // been read.
    EXPECT_EQ(Spojeni, 0);
    EXPECT_TRUE(zobrazeni.isEmpty());
}

TEST_F(AktualizaceTest, AServerOfAnotherAuthorityIsNotTrusted)
{
    // Takes the test's authority out again. The file is good and the server is up, so the
    // certificate is what makes the check fail.
    QSslConfiguration::setDefaultConfiguration(puvodniTLS);
    Publikuj(SouborVerze(22010));
    TAktualizace Dialog;
    Dialog.KontrolujVerzi(false);
    OcekavejNeuspech(odpovedi);
    EXPECT_TRUE(zobrazeni.isEmpty());
}

// Servers that never answer: the automatic check gives up within seconds and stays silent.
TEST_F(AktualizaceTest, ADeadServerNeverHoldsUpTheStart)
{
    // Three ways of being dead: a server that takes the request and does not answer it, a plain
    // TCP listener that stays silent when the TLS handshake begins, and a port nobody listens on.
    server.nastav("/KVZver.xml", {QByteArray(), false});
    QTcpServer Mlcici;
    ASSERT_TRUE(Mlcici.listen(QHostAddress::LocalHost));
    QTcpServer Zavreny;
    ASSERT_TRUE(Zavreny.listen(QHostAddress::LocalHost));
    // Must be read before close(), because serverPort() returns 0 once the server no longer
    // listens.
    const quint16 ZavrenyPort = Zavreny.serverPort();
    Zavreny.close();

    for (const quint16 Port : {server.port(), Mlcici.serverPort(), ZavrenyPort}) {
        ZapisHost(KlicHostStahovani, QStringLiteral("127.0.0.1:%1").arg(Port));
        TAktualizace Dialog;
        QElapsedTimer Cas;
        Cas.start();
        Dialog.KontrolujVerzi(true);
        // In milliseconds and separate for each port: the whole call has to return within 12
        // seconds, whichever stage it got stuck in.
        EXPECT_LT(Cas.elapsed(), 12000) << Port;
        EXPECT_TRUE(odpovedi.asked().isEmpty()) << Port;
        EXPECT_TRUE(zobrazeni.isEmpty()) << Port;
        // A check that got no answer leaves no time behind, so the interval does not hold back the
        // next start.
        EXPECT_FALSE(Dialog.PosledniKontrola.isValid()) << Port;
    }
    // Only the first of the three gets as far as an HTTP request on this server; the other two
    // ports belong to nobody or to the silent listener.
    EXPECT_EQ(server.pozadavky(), 1);
}

TEST_F(AktualizaceTest, TheWebButtonsOpenTheMakersPages)
{
    TAktualizace Dialog;
    // Before a check there is no address from a version file, so the button falls back to a page
    // on the web host from the settings. After the check below, the same button opens the address
    // the file gave.
    Dialog.ButPopisZmen->click();
    Dialog.ButKontakt->click();
    Publikuj(SouborVerze(22010));
    Dialog.KontrolujVerzi(false);
    Dialog.ButPopisZmen->click();
    EXPECT_EQ(spoustec.opened,
              (QList<QUrl>{QUrl(QStringLiteral("https://web.example/inpage/aktualni-zmeny-katimor/")),
                           QUrl(QStringLiteral("https://web.example/inpage/kontakt/")),
                           QUrl(QStringLiteral("https://127.0.0.1/zmeny/"))}));
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST_F(AktualizaceTest, AnAddressOtherThanWebFromTheFileNeverReachesTheDesktop)
{
    // Build and version are in order, but both addresses use the file scheme. They are dropped on
    // reading, so the fields stay empty and the button opens the fallback page on the web host.
    server.nastav("/KVZver.xml", {testhttps::odpoved200("<KVZ><verze>22.0.10</verze><datum>1.3.2026</datum>"
                                                        "<verzekvz>22010</verzekvz><URL>file:///bin/sh</URL>"
                                                        "<detaily>file:///etc/passwd</detaily></KVZ>"),
                                  true});
    TAktualizace Dialog;
    Dialog.KontrolujVerzi(false);
    EXPECT_TRUE(Dialog.URLstazeni.isEmpty());
    EXPECT_TRUE(Dialog.URLodkaz.isEmpty());
    Dialog.ButPopisZmen->click();
    EXPECT_EQ(spoustec.opened,
              QList<QUrl>{QUrl(QStringLiteral("https://web.example/inpage/aktualni-zmeny-katimor/"))});
}

TEST_F(AktualizaceTest, WithoutTheWebHostTheUserIsTold)
{
    // Without a host no page address can be put together; the button then shows a message and
    // launches nothing.
    ZapisHost(KlicHostWeb, QString());
    TAktualizace Dialog;
    Dialog.ButKontakt->click();
    EXPECT_TRUE(spoustec.opened.isEmpty());
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Informace"));
    EXPECT_EQ(odpovedi.asked()[0].text, QStringLiteral("Adresa stránek výrobce není nastavena."));
}

TEST_F(AktualizaceTest, TheSettingsLiveInTheStoreAndTheHostsNeverTravel)
{
    {
        TAktualizace Dialog;
        Dialog.CheckAutoKontrola->setChecked(false);
        Dialog.ComboInterval->setCurrentIndex(Mesicne);
        Dialog.Ignoverzekvz = 22010;
        // Whole seconds, since the time has to come back equal after being stored as text. The end
        // of the block destroys the dialog, and the next one reads what it saved.
        Dialog.PosledniKontrola = QDateTime(QDate(2026, 3, 1), QTime(9, 15, 30));
    }
    TAktualizace Dialog;
    EXPECT_FALSE(Dialog.CheckAutoKontrola->isChecked());
    EXPECT_EQ(Dialog.ComboInterval->currentIndex(), int(Mesicne));
    EXPECT_EQ(Dialog.Ignoverzekvz, 22010);
    EXPECT_EQ(Dialog.PosledniKontrola, QDateTime(QDate(2026, 3, 1), QTime(9, 15, 30)));

    // The export holds the four settings and neither host nor key.
    const QString Export = slozka.filePath(QStringLiteral("export.ini"));
    Dialog.UlozINI(Export);
    // The keys are sorted so that the comparison does not depend on the order in which the store
    // lists them.
    QStringList Klice = OtevriNastaveni(Export)->keys(Sekce());
    Klice.sort(Qt::CaseInsensitive);
    // The stored key is spelled Ignorverzekvz, unlike the member Ignoverzekvz. Renaming it would
    // lose the choice in settings already saved.
    EXPECT_EQ(Klice, (QStringList{QStringLiteral("AutoKontrola"), QStringLiteral("Ignorverzekvz"),
                                  QStringLiteral("IntervalKontroly"), QStringLiteral("PosledniKontrola")}));

    // An imported file cannot point the check elsewhere.
    {
        // Adds foreign hosts and a key to the exported file. It is flushed and closed before
        // CtiINI opens the same file.
        const auto Import = OtevriNastaveni(Export);
        Import->writeString(Sekce(), QLatin1String(KlicHostStahovani), QStringLiteral("jinam.example"));
        Import->writeString(Sekce(), QLatin1String(KlicHostWeb), QStringLiteral("jinam.example"));
        Import->writeString(Sekce(), QStringLiteral("KlicPodpisu"), QStringLiteral("cizi"));
        Import->flush();
    }
    Dialog.CtiINI(Export);
    // Saving back to the user's settings would carry over anything the import had picked up, so
    // the checks that follow look at the store and not just at the dialog.
    Dialog.UlozINI(RegistrNastaveni());
    EXPECT_EQ(HostStahovani(), QStringLiteral("127.0.0.1:%1").arg(server.port()));
    EXPECT_EQ(HostWeb(), QStringLiteral("web.example"));
    EXPECT_FALSE(OtevriNastaveni(RegistrNastaveni())->valueExists(Sekce(), QStringLiteral("KlicPodpisu")));
}

TEST_F(AktualizaceTest, ShowingTakesASnapshotOfTheSettings)
{
    Publikuj(SouborVerze(22010));
    TAktualizace Dialog;
    Dialog.ComboInterval->setCurrentIndex(Tydne);
    // Runs while the dialog is open, so the snapshot must already be on disk by then. The time of
    // the check is in it too, which means it was recorded before the dialog came up.
    akce = [](TAktualizace&) {
        const auto Snimek = OtevriNastaveni(PomocnyINI);
        // The section and key are written out as literals to pin the stored names. The default of
        // -1 is no valid index, so a missing key cannot pass for one.
        EXPECT_EQ(Snimek->readInteger(QStringLiteral("Aktualizace"), QStringLiteral("IntervalKontroly"), -1),
                  int(Tydne));
        EXPECT_FALSE(
            Snimek->readString(QStringLiteral("Aktualizace"), QStringLiteral("PosledniKontrola")).isEmpty());
    };
    Dialog.KontrolujVerzi(false);
    EXPECT_EQ(zobrazeni.size(), 1);
}

} // namespace
