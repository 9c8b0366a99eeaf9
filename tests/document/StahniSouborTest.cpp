// Downloads over HTTPS from a server of the test: only a complete 200 replaces the target;
// every failure is told and leaves the old file as it was, with no partial file beside it.

#include "document/StahniSoubor.h"
#include "document/Sdilene.h"
#include "platform/MessageBox.h"
#include "platform/Passwords.h"

#include "TestHttps.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QSslServer>
#include <QTemporaryDir>
#include <QTimer>

using platform::MessageButton;

namespace {

const QByteArray StaryObsah = "starý obsah\r\n";

// Every test starts with a working server, an old file at the target and the test's own
// certificate authority as the trusted one. A test then changes just the parameters or the answers
// it is about.
class StahniSouborTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Nothing below can work without certificates, so the stored reason is printed here and
        // does not surface later as a failed connection.
        ASSERT_TRUE(testhttps::certifikaty().chyba.isEmpty()) << qPrintable(testhttps::certifikaty().chyba);
        ASSERT_TRUE(server.bezi());
        ASSERT_TRUE(slozka.isValid());
        // The proxy settings are globals. They are reset before and after each test so that a
        // proxy switched on by one test does not catch the downloads of another.
        InicializujSdilene();
        cil = slozka.filePath(QStringLiteral("seznam.zip"));
        ASSERT_TRUE(testsupport::writeAll(cil, StaryObsah));
        parametry.DuveryhodneCA = testhttps::certifikaty().ca;
        // The flag behind the answer tells the server to close the connection once it is sent. The
        // silent server in the failure cases uses false to keep it open.
        server.nastav("/ok", {testhttps::odpoved200("nový obsah"), true});
    }
    void TearDown() override { InicializujSdilene(); }

    // What the download told the user, for a failure message of the test.
    static std::string Hlaseni(const platform::ScriptedResponder& odpovedi)
    {
        QStringList texty;
        for (const platform::Message& m : odpovedi.asked())
            texty.append(m.text);
        return texty.join(QLatin1Char('\n')).toStdString();
    }

    // Hidden files are listed too, so a partial download under a name starting with a dot would
    // also be noticed.
    QStringList SouboryVeSlozce() const { return QDir(slozka.path()).entryList(QDir::Files | QDir::Hidden); }

    testhttps::Server server;
    QTemporaryDir slozka;
    QString cil;
    TParametryStahovani parametry;
};

TEST_F(StahniSouborTest, AnAnswer200ReplacesTheFile)
{
    platform::ScriptedResponder odpovedi;
    EXPECT_TRUE(StahniSoubor(server.adresa(QStringLiteral("/ok")), cil, parametry));
    EXPECT_EQ(testsupport::readAll(cil), QByteArray("nový obsah"));
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    // The target is the one file in the folder, so the temporary data of the download has been
    // moved or removed.
    EXPECT_EQ(SouboryVeSlozce(), QStringList{QStringLiteral("seznam.zip")});
}

TEST_F(StahniSouborTest, ARedirectWithinHttpsIsFollowed)
{
    // The Location is relative and has to be resolved against the address of the request, which
    // also keeps it on HTTPS.
    server.nastav("/jinam", {"HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\n\r\n", true});
    platform::ScriptedResponder odpovedi;
    EXPECT_TRUE(StahniSoubor(server.adresa(QStringLiteral("/jinam")), cil, parametry));
    EXPECT_EQ(testsupport::readAll(cil), QByteArray("nový obsah"));
}

// One way for a download to fail. With an empty odpoved the test registers no answer: /chybi then
// gets the server's own 404, and /ok uses the answer set up by the fixture.
struct Selhani
{
    const char* nazev;
    const char* cesta;
    QByteArray odpoved;
    bool zavrit;
    const char* vZprave; // a piece of the message
};

// GoogleTest finds this function by its name and argument types. Without it a failing case would
// be printed as raw bytes of the structure.
void PrintTo(const Selhani& s, std::ostream* os)
{
    *os << s.nazev;
}

class StahniSouborSelhani : public StahniSouborTest, public ::testing::WithParamInterface<Selhani>
{};

TEST_P(StahniSouborSelhani, TellsTheReasonAndKeepsTheOldFileByteForByte)
{
    const Selhani& s = GetParam();
    if (!s.odpoved.isEmpty()) server.nastav(s.cesta, {s.odpoved, s.zavrit});
    // The limit applies to every case. The interrupted transfers announce exactly 1000 bytes,
    // which is still allowed, so they fail for their own reason and not because of the size.
    parametry.MaxVelikost = 1000;
    // Only the silent server waits out the stall limit; the others keep the default, as a busy
    // machine may take longer than that between two answers.
    if (QByteArray(s.nazev) == "prenosSeZastavil") parametry.LimitNecinnostiMs = 500;
    // The server keeps its certificate, but the client now trusts a different authority, so the
    // chain cannot be verified.
    if (QByteArray(s.nazev) == "neduveryhodnyCertifikat") parametry.DuveryhodneCA = testhttps::cizi().ca;

    platform::ScriptedResponder odpovedi;
    EXPECT_FALSE(StahniSoubor(server.adresa(QString::fromLatin1(s.cesta)), cil, parametry));
    // Exactly one message: a failure must neither pass in silence nor be told twice.
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().first().caption, QStringLiteral("KATIMOR"));
    // Just a piece of the text is compared, without regard to case, because part of the wording
    // comes from the network library.
    EXPECT_TRUE(odpovedi.asked().first().text.contains(QString::fromUtf8(s.vZprave), Qt::CaseInsensitive))
        << qPrintable(odpovedi.asked().first().text);
    EXPECT_EQ(testsupport::readAll(cil), StaryObsah);
    EXPECT_EQ(SouboryVeSlozce(), QStringList{QStringLiteral("seznam.zip")});
}

// Five times the limit of 1000 bytes. It is sent once with a length, so the header alone is enough
// to refuse it, and once without, so the received bytes have to be counted.
const QByteArray Velke(5000, 'x');

// The first member becomes part of the test's name and must therefore consist of letters and
// digits. Two of the names, prenosSeZastavil and neduveryhodnyCertifikat, are also compared in the
// test body, so renaming them here alone would drop their special settings.
INSTANTIATE_TEST_SUITE_P(
    Pripady, StahniSouborSelhani,
    ::testing::Values(
        Selhani{"stav404", "/chybi", {}, true, "Not Found"},
        Selhani{"spojeniPreruseneUprostredTela", "/preruseni",
                "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(100, 'x'), true, "closed"},
        Selhani{"neduveryhodnyCertifikat", "/ok", {}, true, "certific"},
        Selhani{"presmerovaniNaHttp", "/na-http",
                "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/ok\r\nContent-Length: 0\r\n\r\n", true,
                "redirect"},
        Selhani{"presmerovaniDokola", "/dokola",
                "HTTP/1.1 302 Found\r\nLocation: /dokola\r\nContent-Length: 0\r\n\r\n", true, "redirect"},
        Selhani{"teloNadLimitPodleDelky", "/velke", testhttps::odpoved200(Velke), true, "1000 bajtů"},
        Selhani{"teloNadLimitBezDelky", "/velke-bez-delky",
                "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + Velke, true, "1000 bajtů"},
        Selhani{"jinyStavNez200", "/prazdne", "HTTP/1.1 204 No Content\r\n\r\n", true, "204"},
        Selhani{"prenosSeZastavil", "/ticho",
                "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(10, 'x'), false,
                "nepřišla žádná data"}),
    [](const ::testing::TestParamInfo<Selhani>& info) { return std::string(info.param.nazev); });

// A server that keeps sending a byte now and then never trips the stall limit; the limit on
// the whole transfer ends it.
TEST_F(StahniSouborTest, ATransferThatDragsOnEndsAtTheTotalLimit)
{
    // This test needs its own server, as the shared one sends prepared answers and cannot drip.
    QSslServer kapajici;
    QSslConfiguration konfigurace = QSslConfiguration::defaultConfiguration();
    konfigurace.setLocalCertificate(testhttps::certifikaty().server);
    konfigurace.setPrivateKey(testhttps::certifikaty().klic);
    kapajici.setSslConfiguration(konfigurace);
    ASSERT_TRUE(kapajici.listen(QHostAddress::LocalHost));
    QTimer kapka;
    kapka.setInterval(100);
    // A socket can be deleted while the timer is still running. QPointer then becomes null and the
    // timer skips it, where a plain pointer would dangle.
    QList<QPointer<QTcpSocket>> spojeni;
    QObject::connect(&kapajici, &QTcpServer::pendingConnectionAvailable, [&] {
        while (QTcpSocket* s = kapajici.nextPendingConnection()) {
            spojeni.append(s);
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                // The header is sent once the end of the request has been seen. It promises 100000
                // bytes, which at ten a second would take almost three hours.
                if (s->readAll().contains("\r\n\r\n"))
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
            });
        }
    });
    QObject::connect(&kapka, &QTimer::timeout, [&] {
        for (const QPointer<QTcpSocket>& s : spojeni)
            if (s) s->write("x");
    });
    kapka.start();
    // The stall limit keeps its default, so the total limit is what has to end this transfer.
    parametry.LimitCelkemMs = 1500;

    platform::ScriptedResponder odpovedi;
    QElapsedTimer cas;
    cas.start();
    EXPECT_FALSE(
        StahniSoubor(QStringLiteral("https://127.0.0.1:%1/").arg(kapajici.serverPort()), cil, parametry));
    // The bound is far above the 1.5 s limit to allow for a slow machine, yet far below the time
    // the full body would need.
    EXPECT_LT(cas.elapsed(), 10000);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().first().text,
              QStringLiteral("Stahování nebylo dokončeno v povolených 1.5 s."));
    EXPECT_EQ(testsupport::readAll(cil), StaryObsah);
}

// The scheme is checked first: a local path must not be read through the download, even though the
// network library can open file addresses. The message repeats the refused address.
TEST_F(StahniSouborTest, AnAddressThatIsNotHttpIsRefused)
{
    platform::ScriptedResponder odpovedi;
    EXPECT_FALSE(StahniSoubor(QStringLiteral("file:///etc/passwd"), cil, parametry));
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().first().text,
              QStringLiteral("Adresa file:///etc/passwd není adresou HTTP ani HTTPS."));
    EXPECT_EQ(testsupport::readAll(cil), StaryObsah);
}

// The proxy of the shared values: through it while it is on, direct once it is off.
TEST_F(StahniSouborTest, GoesThroughTheProxyWhileItIsOnAndDirectAfterItIsSwitchedOff)
{
    // The proxy accepts just this name and password and counts the tunnels it opens, which shows
    // afterwards which way a download went.
    testhttps::Proxy proxy(QStringLiteral("jana"), QStringLiteral("tajne-heslo"));
    ASSERT_TRUE(proxy.bezi());
    PouzijProxy = true;
    ProxyServer = QStringLiteral("127.0.0.1");
    ProxyPort = proxy.port();
    BasicAuth = true;
    ProxyUserName = QStringLiteral("jana");
    ProxyHeslo = QStringLiteral("tajne-heslo");
    platform::ScriptedResponder odpovedi;

    EXPECT_TRUE(StahniSoubor(server.adresa(QStringLiteral("/ok")), cil, parametry)) << Hlaseni(odpovedi);
    EXPECT_EQ(proxy.tunely(), 1);

    PouzijProxy = false;
    // The first download has already put the new content there. Writing the old one back makes the
    // second download prove itself.
    ASSERT_TRUE(testsupport::writeAll(cil, StaryObsah));
    EXPECT_TRUE(StahniSoubor(server.adresa(QStringLiteral("/ok")), cil, parametry));
    EXPECT_EQ(testsupport::readAll(cil), QByteArray("nový obsah"));
    // The tunnel count stays at 1 while the server has seen two requests, so the second one went
    // direct and the changed setting took effect without a restart.
    EXPECT_EQ(proxy.tunely(), 1);
    EXPECT_EQ(server.pozadavky(), 2);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// A password the proxy wants and the settings do not hold is asked for once and kept for
// the session.
TEST_F(StahniSouborTest, AMissingProxyPasswordIsAskedForAndKeptForTheSession)
{
    testhttps::Proxy proxy(QStringLiteral("jana"), QStringLiteral("tajne-heslo"));
    PouzijProxy = true;
    ProxyServer = QStringLiteral("127.0.0.1");
    ProxyPort = proxy.port();
    ProxyUserName = QStringLiteral("jana");
    QStringList dotazy;
    // The prompt replaces the dialog and records each question, so the test can tell that it was
    // asked once and with which text.
    platform::setPasswordPrompt([&](const QString&, const QString& text) -> std::optional<QString> {
        dotazy.append(text);
        return QStringLiteral("tajne-heslo");
    });
    platform::ScriptedResponder odpovedi;

    EXPECT_TRUE(StahniSoubor(server.adresa(QStringLiteral("/ok")), cil, parametry)) << Hlaseni(odpovedi);
    // The prompt is removed before the checks because it refers to the local list of questions and
    // must not remain set after the test has ended.
    platform::setPasswordPrompt({});
    EXPECT_EQ(dotazy, QStringList{QStringLiteral("Heslo uživatele jana pro proxy server 127.0.0.1:")});
    // The answer is stored in the shared setting, which is where the next download looks for it.
    EXPECT_EQ(ProxyHeslo, QStringLiteral("tajne-heslo"));
    EXPECT_EQ(proxy.tunely(), 1);
}

TEST_F(StahniSouborTest, AProxyThatRefusesTheLoginGivesAMessageAndKeepsTheFile)
{
    testhttps::Proxy proxy(QStringLiteral("jana"), QStringLiteral("tajne-heslo"));
    PouzijProxy = true;
    ProxyServer = QStringLiteral("127.0.0.1");
    ProxyPort = proxy.port();
    ProxyUserName = QStringLiteral("jana");
    // A password is present but wrong. The proxy refuses it, no tunnel is opened, and the download
    // ends with one message and no prompt set up by the test.
    ProxyHeslo = QStringLiteral("špatné");
    platform::ScriptedResponder odpovedi;

    EXPECT_FALSE(StahniSoubor(server.adresa(QStringLiteral("/ok")), cil, parametry));
    EXPECT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(proxy.tunely(), 0);
    EXPECT_EQ(testsupport::readAll(cil), StaryObsah);
}

} // namespace
