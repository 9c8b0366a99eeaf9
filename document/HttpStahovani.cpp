/*
 * Downloads one address into a device and reports the outcome as text, empty on success. StahniDo
 * starts an asynchronous request and waits for it in a local event loop, so the caller is blocked
 * while other events of the thread still run. During the wait, signal handlers write the body,
 * restart the inactivity timer and abort the request when a limit is passed. The helpers set up
 * the proxy, TLS and the password question before the request starts.
 */
#include "document/HttpStahovani.h"

#include "document/Sdilene.h"
#include "platform/Passwords.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace {

// NoProxy is stated outright, because a default QNetworkProxy would take the application-wide
// proxy instead of a direct connection.
QNetworkProxy VytvorProxy(const TProxyPripojeni& Proxy)
{
    if (!Proxy.Pouzit) return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy Vysledek(QNetworkProxy::HttpProxy, Proxy.Server, static_cast<quint16>(Proxy.Port));
    Vysledek.setUser(Proxy.Uzivatel);
    Vysledek.setPassword(Proxy.Heslo);
    return Vysledek;
}

// A non-empty CA list replaces the system's authorities instead of adding to them.
QSslConfiguration BezpecneTLS(const QList<QSslCertificate>& CA)
{
    QSslConfiguration Tls = QSslConfiguration::defaultConfiguration();
    Tls.setProtocol(QSsl::TlsV1_2OrLater);
    Tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!CA.isEmpty()) Tls.setCaCertificates(CA);
    return Tls;
}

// The proxy may ask for a password the settings do not hold: the user is asked once.
void PripojDotazNaHeslo(QNetworkAccessManager& Klient, const TProxyPripojeni& Proxy,
                        const TPrevzetiHeslaProxy& PrevzetiHesla)
{
    // The handler captures by value and cannot change its copies, so the flag sits behind a shared
    // pointer, which also keeps it alive after this function returns.
    auto Dotazano = std::make_shared<bool>(false);
    QObject::connect(
        &Klient, &QNetworkAccessManager::proxyAuthenticationRequired, &Klient,
        [Proxy, PrevzetiHesla, Dotazano](const QNetworkProxy&, QAuthenticator* Overeni) {
            // The signal comes again when the proxy refuses the password. Leaving Overeni unfilled
            // then lets the request fail instead of asking forever; a cancelled question counts as
            // asked too.
            if (*Dotazano || Proxy.Uzivatel.isEmpty()) return;
            *Dotazano = true;
            const std::optional<QString> Heslo = platform::askPassword(
                QStringLiteral("Heslo pro proxy server"),
                QStringLiteral("Heslo uživatele %1 pro proxy server %2:").arg(Proxy.Uzivatel, Proxy.Server));
            if (!Heslo) return;
            Overeni->setUser(Proxy.Uzivatel);
            Overeni->setPassword(*Heslo);
            // Called as soon as the password is typed, before the proxy has accepted it.
            if (PrevzetiHesla) PrevzetiHesla(*Heslo);
        });
}

QString VelikostPrekrocena(qint64 Max)
{
    return QStringLiteral("Stahovaný soubor je větší než povolených %1 bajtů.").arg(Max);
}

} // namespace

TProxyPripojeni ProxyZeSdilenych()
{
    // The values are matched by position, so their order must follow the fields of
    // TProxyPripojeni.
    return {PouzijProxy, ProxyServer, ProxyPort, BasicAuth, ProxyUserName, ProxyHeslo};
}

QString StahniDo(const QUrl& Adresa, QIODevice& Cil, const TProxyPripojeni& Proxy,
                 const TParametryStahovani& Parametry, const TPrevzetiHeslaProxy& PrevzetiHesla)
{
    // Other schemes are refused here because QNetworkAccessManager would open some of them too,
    // such as local files.
    const QString Schema = Adresa.scheme().toLower();
    if (!Adresa.isValid() || (Schema != QLatin1String("http") && Schema != QLatin1String("https")))
        return QStringLiteral("Adresa %1 není adresou HTTP ani HTTPS.").arg(Adresa.toString());
    if (Schema == QLatin1String("https") && !QSslSocket::supportsSsl())
        return QStringLiteral("Knihovna pro zabezpečené spojení (TLS) není k dispozici, adresu %1 nelze "
                              "stáhnout.")
            .arg(Adresa.toString());

    QNetworkAccessManager Klient;
    Klient.setProxy(VytvorProxy(Proxy));
    // Nothing is kept between downloads: a changed proxy or password applies at once.
    Klient.setAutoDeleteReplies(false);
    PripojDotazNaHeslo(Klient, Proxy, PrevzetiHesla);

    QNetworkRequest Pozadavek(Adresa);
    Pozadavek.setSslConfiguration(BezpecneTLS(Parametry.DuveryhodneCA));
    // Redirects never lead from https to plain http.
    Pozadavek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::NoLessSafeRedirectPolicy);
    Pozadavek.setMaximumRedirectsAllowed(Parametry.MaxPresmerovani);
    Pozadavek.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Owned here, which is why automatic deletion is off; declared after Klient, the reply is
    // destroyed before its manager.
    std::unique_ptr<QNetworkReply> Odpoved(Klient.get(Pozadavek));
    QEventLoop Smycka;
    QString Chyba;
    qint64 Zapsano = 0;
    QTimer Necinnost;
    Necinnost.setSingleShot(true);
    Necinnost.setInterval(Parametry.LimitNecinnostiMs);

    // abort() makes the reply emit finished, which ends the loop. Only the first reason is kept,
    // so later failures cannot overwrite the cause.
    auto Prerus = [&](const QString& Duvod) {
        if (Chyba.isEmpty()) Chyba = Duvod;
        Odpoved->abort();
    };
    QObject::connect(&Necinnost, &QTimer::timeout, &Smycka, [&] {
        Prerus(QStringLiteral("Server přestal odpovídat: po %1 s nepřišla žádná data.")
                   .arg(Parametry.LimitNecinnostiMs / 1000.0));
    });
    QTimer Celkem;
    Celkem.setSingleShot(true);
    QObject::connect(&Celkem, &QTimer::timeout, &Smycka, [&] {
        Prerus(QStringLiteral("Stahování nebylo dokončeno v povolených %1 s.")
                   .arg(Parametry.LimitCelkemMs / 1000.0));
    });
    // Stops on the announced length before the body is fetched in full. A missing header reads as
    // 0 and passes, which leaves the limit to the count in readyRead.
    QObject::connect(Odpoved.get(), &QNetworkReply::metaDataChanged, &Smycka, [&] {
        const qint64 Delka = Odpoved->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (Delka > Parametry.MaxVelikost) Prerus(VelikostPrekrocena(Parametry.MaxVelikost));
    });
    QObject::connect(Odpoved.get(), &QNetworkReply::readyRead, &Smycka, [&] {
        Necinnost.start();
        // Only the body of the final answer counts; redirects and errors write nothing.
        if (Odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200) return;
        const QByteArray Data = Odpoved->readAll();
        // Checked before the write, so the excess never reaches Cil: with a limit of 100 and 90
        // written, a block of 10 passes and one of 11 aborts.
        if (Zapsano + Data.size() > Parametry.MaxVelikost) {
            Prerus(VelikostPrekrocena(Parametry.MaxVelikost));
            return;
        }
        // A short write counts as a failure just like -1, since the rest of the block would be
        // lost.
        if (Cil.write(Data) != Data.size()) {
            Prerus(QStringLiteral("Zápis staženého souboru selhal: ") + Cil.errorString());
            return;
        }
        Zapsano += Data.size();
    });
    // start() on a running timer begins the interval anew, so progress in either direction puts
    // off the timeout.
    QObject::connect(Odpoved.get(), &QNetworkReply::downloadProgress, &Necinnost,
                     qOverload<>(&QTimer::start));
    QObject::connect(Odpoved.get(), &QNetworkReply::uploadProgress, &Necinnost, qOverload<>(&QTimer::start));
    QObject::connect(Odpoved.get(), &QNetworkReply::finished, &Smycka, &QEventLoop::quit);
    Necinnost.start();
    if (Parametry.LimitCelkemMs > 0) Celkem.start(Parametry.LimitCelkemMs);
    // A reply that has already finished may not signal again, and the loop would then wait for a
    // quit that never comes.
    if (!Odpoved->isFinished()) Smycka.exec();
    Necinnost.stop();
    Celkem.stop();

    // Chyba goes first: after an abort the reply's own error says only that the operation was
    // cancelled.
    if (!Chyba.isEmpty()) return Chyba;
    if (Odpoved->error() != QNetworkReply::NoError) return Odpoved->errorString();
    const int Status = Odpoved->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Statuses such as 204 are no error to Qt, yet readyRead wrote nothing for them, so they are
    // reported as failures.
    if (Status != 200)
        return QStringLiteral("Server odpověděl stavem %1 %2.")
            .arg(Status)
            .arg(Odpoved->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    return {};
}
