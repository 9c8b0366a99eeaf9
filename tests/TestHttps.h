/*
 * Gives tests a local HTTPS or HTTP server and a tunnelling proxy, plus throwaway certificates for
 * the encrypted case. The certificates are made by running openssl in a temporary folder and are
 * kept in memory for the rest of the program. Server answers each request from a table of paths
 * filled by the test, while Proxy checks the credentials and then passes bytes both ways. Both
 * work through Qt signals, so the test has to keep its event loop running, and both count what
 * they handled so the test can check it.
 */
#pragma once
// A small HTTPS server and an HTTP proxy with Basic authentication on 127.0.0.1, run by the
// tests in their own event loop, and the certificates they need, made with openssl.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace testhttps {

// A certificate authority and a server certificate for 127.0.0.1 signed by it.
struct Certifikaty
{
    QList<QSslCertificate> ca;
    QSslCertificate server;
    QSslKey klic;
    // Empty when the set is usable; otherwise the reason, and the other members may be empty or
    // only partly filled.
    QString chyba;
};

// Returns an empty string on success and a message otherwise, so the caller can store the result
// directly as its error.
inline QString openssl(const QString& slozka, const QStringList& argumenty)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (program.isEmpty()) return QStringLiteral("openssl is not installed (scripts/setup installs it)");
    QProcess proces;
    proces.setWorkingDirectory(slozka);
    proces.start(program, argumenty);
    // The wait also returns false when the program could not start or needed more than 60 seconds.
    if (!proces.waitForFinished(60000) || proces.exitCode() != 0)
        return QStringLiteral("openssl %1 failed: %2")
            .arg(argumenty.join(QLatin1Char(' ')), QString::fromLocal8Bit(proces.readAllStandardError()));
    return {};
}

// Makes an authority, a key with a signing request and the signed server certificate, then loads
// what is needed into memory. The temporary folder disappears on return, so nothing may refer to
// its files later.
inline Certifikaty vytvorCertifikaty()
{
    Certifikaty c;
    QTemporaryDir slozka;
    const QString d = slozka.path();
    // Shared by the authority and the server key. With -nodes the keys are written without a
    // passphrase, so neither openssl nor QSslKey has to ask for one.
    const QStringList ec = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    QFile rozsireni(slozka.filePath(QStringLiteral("ext.cnf")));
    if (!rozsireni.open(QIODevice::WriteOnly) ||
        rozsireni.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                        "extendedKeyUsage=serverAuth\n") < 0) {
        c.chyba = QStringLiteral("cannot write ext.cnf");
        return c;
    }
    // Closing writes out the buffered text; openssl reads this file in the third command below.
    rozsireni.close();
    // The order is fixed: the last command signs srv.csr from the second one with ca.pem and
    // ca.key from the first. A failure ends the loop at once.
    for (const QStringList& a :
         {QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ec +
              QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                          QStringLiteral("ca.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                          QStringLiteral("-subj"), QStringLiteral("/CN=kvz test CA")},
          QStringList{QStringLiteral("req")} + ec +
              QStringList{QStringLiteral("-keyout"), QStringLiteral("srv.key"), QStringLiteral("-out"),
                          QStringLiteral("srv.csr"), QStringLiteral("-subj"),
                          QStringLiteral("/CN=127.0.0.1")},
          QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                      QStringLiteral("srv.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                      QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                      QStringLiteral("-out"), QStringLiteral("srv.pem"), QStringLiteral("-days"),
                      QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("ext.cnf")}}) {
        c.chyba = openssl(d, a);
        if (!c.chyba.isEmpty()) return c;
    }
    c.ca = QSslCertificate::fromPath(slozka.filePath(QStringLiteral("ca.pem")));
    const QList<QSslCertificate> srv = QSslCertificate::fromPath(slozka.filePath(QStringLiteral("srv.pem")));
    QFile klic(slozka.filePath(QStringLiteral("srv.key")));
    if (c.ca.isEmpty() || srv.isEmpty() || !klic.open(QIODevice::ReadOnly)) {
        c.chyba = QStringLiteral("the certificates made by openssl cannot be read");
        return c;
    }
    c.server = srv.first();
    // The algorithm has to agree with the ec key requested above, otherwise the key comes out
    // null.
    c.klic = QSslKey(klic.readAll(), QSsl::Ec);
    if (c.klic.isNull()) c.chyba = QStringLiteral("the server key made by openssl cannot be read");
    return c;
}

// Made once per test program: two authorities, the second one signing nothing we serve.
inline const Certifikaty& certifikaty()
{
    // Made at the first call and shared from then on, a failed attempt included, so `chyba` should
    // be looked at before the set is used.
    static const Certifikaty c = vytvorCertifikaty();
    return c;
}
inline const Certifikaty& cizi()
{
    // The same steps, but a separate static object and so a different authority key. A client that
    // trusts only this one has no reason to accept the certificate of Server.
    static const Certifikaty c = vytvorCertifikaty();
    return c;
}

// An answer of the server to a path: the bytes to send, and whether to close right after.
struct Odpoved
{
    QByteArray data;
    // With false the connection stays open after the bytes are sent, which leaves a client waiting
    // if the answer is incomplete.
    bool zavrit = true;
};

// The length counts bytes and not characters: "abc" gives Content-Length: 3, and text has to be
// encoded before it is passed in.
inline QByteArray odpoved200(const QByteArray& telo)
{
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(telo.size()) +
           "\r\nConnection: close\r\n\r\n" + telo;
}

// HTTPS on 127.0.0.1 with the server certificate (or plain HTTP); each path answers as set.
class Server : public QObject
{
public:
    enum class Protokol
    {
        Https,
        Http
    };
    explicit Server(Protokol protokol = Protokol::Https) : m_protokol(protokol)
    {
        if (protokol == Protokol::Https) {
            // The first HTTPS server in the program pays for the openssl runs here; later ones
            // reuse the result.
            const Certifikaty& c = certifikaty();
            QSslConfiguration konfigurace = QSslConfiguration::defaultConfiguration();
            konfigurace.setLocalCertificate(c.server);
            konfigurace.setPrivateKey(c.klic);
            // Concerns certificates of clients, which this server does not ask for. Whether the
            // client checks the server is not affected.
            konfigurace.setPeerVerifyMode(QSslSocket::VerifyNone);
            auto tls = std::make_unique<QSslServer>();
            tls->setSslConfiguration(konfigurace);
            m_server = std::move(tls);
        } else {
            m_server = std::make_unique<QTcpServer>();
        }
        // No port is given, so the system picks a free one and tests running side by side do not
        // collide. A failure shows only in bezi().
        m_server->listen(QHostAddress::LocalHost);
        // This signal comes once a connection is in the queue. QSslServer puts it there after the
        // handshake, so prijmi gets a socket that is ready for both protocols.
        connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &Server::prijmi);
    }
    bool bezi() const { return m_server->isListening(); }
    quint16 port() const { return m_server->serverPort(); }
    QString adresa(const QString& cesta) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(m_protokol == Protokol::Https ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(port())
            .arg(cesta);
    }
    // Setting the same path again replaces the answer. The path is compared exactly as it stands
    // in the request, with its leading slash and any query.
    void nastav(const QByteArray& cesta, Odpoved odpoved) { m_odpovedi.insert(cesta, std::move(odpoved)); }
    int pozadavky() const { return m_pozadavky; }

private:
    void prijmi()
    {
        while (QTcpSocket* s = m_server->nextPendingConnection()) {
            // Each connection has its own buffer, owned by the lambda, because a request may
            // arrive in several pieces.
            auto prijato = std::make_shared<QByteArray>();
            connect(s, &QTcpSocket::readyRead, s, [this, s, prijato] {
                prijato->append(s->readAll());
                if (!prijato->contains("\r\n\r\n")) return;
                // From "GET /a HTTP/1.1" the second word, /a, is the path. A line without one
                // gives an empty path, and value() does not fail.
                const QList<QByteArray> radek = prijato->left(prijato->indexOf("\r\n")).split(' ');
                // Emptied before answering, so that a further request on a connection left open is
                // read from its own beginning.
                prijato->clear();
                ++m_pozadavky;
                const QByteArray cesta = radek.value(1);
                // A path that has not been set gets a 404 and is still counted as a request.
                const Odpoved o = m_odpovedi.value(
                    cesta,
                    {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", true});
                s->write(o.data);
                if (o.zavrit) {
                    s->flush();
                    // Closes only after the data still waiting has been written, so the answer is
                    // not cut short.
                    s->disconnectFromHost();
                }
            });
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        }
    }

    Protokol m_protokol;
    std::unique_ptr<QTcpServer> m_server;
    QHash<QByteArray, Odpoved> m_odpovedi;
    int m_pozadavky = 0;
};

// An HTTP proxy that only tunnels (CONNECT) and wants Basic authentication.
class Proxy : public QObject
{
public:
    // Prepares the whole header value to compare with: user "a" and password "b" give "a:b" and so
    // "Basic YTpi". UTF-8 agrees with the charset announced in the 407 answer.
    Proxy(QString uzivatel, QString heslo)
        : m_ocekavane("Basic " + (uzivatel + QLatin1Char(':') + heslo).toUtf8().toBase64())
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, &Proxy::prijmi);
    }
    bool bezi() const { return m_server.isListening(); }
    quint16 port() const { return m_server.serverPort(); }
    // Tunnels opened with the right credentials, and refusals with 407.
    int tunely() const { return m_tunely; }
    int odmitnuti() const { return m_odmitnuti; }

private:
    void prijmi()
    {
        while (QTcpSocket* klient = m_server.nextPendingConnection()) {
            auto prijato = std::make_shared<QByteArray>();
            // Empty until the tunnel's target socket is created; it marks which of the two phases
            // the connection is in. QPointer turns null by itself if that socket is deleted.
            auto cil = std::make_shared<QPointer<QTcpSocket>>();
            connect(klient, &QTcpSocket::readyRead, klient, [this, klient, prijato, cil] {
                // Once there is a target, the data is passed on without being looked at, since it
                // is usually encrypted.
                if (*cil) {
                    (*cil)->write(klient->readAll());
                    return;
                }
                prijato->append(klient->readAll());
                if (!prijato->contains("\r\n\r\n")) return;
                const QByteArray hlavicka = prijato->left(prijato->indexOf("\r\n\r\n"));
                // Needed for the second attempt: after a 407 the client may send a new CONNECT on
                // this same connection.
                prijato->clear();
                // Header names are compared in lower case, and the name with its colon is 20
                // characters long, so mid(20) leaves the value. trimmed() also removes the
                // carriage return left by splitting at line feeds.
                QByteArray overeni;
                for (const QByteArray& r : hlavicka.split('\n'))
                    if (r.toLower().startsWith("proxy-authorization:")) overeni = r.mid(20).trimmed();
                const QList<QByteArray> prvni = hlavicka.left(hlavicka.indexOf("\r\n")).split(' ');
                if (prvni.value(0) != "CONNECT") {
                    klient->write("HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n");
                    klient->disconnectFromHost();
                    return;
                }
                // A missing header leaves `overeni` empty and is refused like a wrong one. The
                // connection stays open, so the client can repeat the request with credentials.
                if (overeni != m_ocekavane) {
                    ++m_odmitnuti;
                    klient->write("HTTP/1.1 407 Proxy Authentication Required\r\n"
                                  "Proxy-Authenticate: Basic realm=\"kvz\", charset=\"UTF-8\"\r\n"
                                  "Content-Length: 0\r\n\r\n");
                    return;
                }
                const QList<QByteArray> kam = prvni.value(1).split(':');
                // The client socket is the parent, so the target socket goes away together with
                // it.
                auto* spojeni = new QTcpSocket(klient);
                *cil = spojeni;
                // The client hears of success only when the target is connected, and only then
                // does the tunnel count. Until that answer it should not send tunnelled data.
                connect(spojeni, &QTcpSocket::connected, klient, [this, klient] {
                    ++m_tunely;
                    klient->write("HTTP/1.1 200 Connection established\r\n\r\n");
                });
                connect(spojeni, &QTcpSocket::readyRead, klient,
                        [klient, spojeni] { klient->write(spojeni->readAll()); });
                // When the target closes, the client is closed too, so it sees the end of the data
                // just as it would without the proxy.
                connect(spojeni, &QTcpSocket::disconnected, klient,
                        [klient] { klient->disconnectFromHost(); });
                spojeni->connectToHost(QString::fromLatin1(kam.value(0)), kam.value(1).toUShort());
            });
            connect(klient, &QTcpSocket::disconnected, klient, &QObject::deleteLater);
        }
    }

    QTcpServer m_server;
    QByteArray m_ocekavane;
    int m_tunely = 0;
    int m_odmitnuti = 0;
};

} // namespace testhttps
