#pragma once
// One GET over HTTP(S) as every download of the program makes it: through the proxy of the
// connection settings, TLS 1.2 or newer with the server's certificate verified, redirects
// only to https or the same scheme and at most a few of them, a limit on the size of the
// body and a limit on how long the transfer may stand still. No download can hang the
// program or fetch more than it allows.

#include <QIODevice>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// The proxy as the connection settings give it.
struct TProxyPripojeni
{
    bool Pouzit = false;
    QString Server;
    int Port = 0;
    bool BasicAuth = false;
    QString Uzivatel;
    QString Heslo;
};

// The proxy values of the shared connection values.
TProxyPripojeni ProxyZeSdilenych();

struct TParametryStahovani
{
    // The certificate authorities trusted; empty: the system's.
    QList<QSslCertificate> DuveryhodneCA;
    qint64 MaxVelikost = qint64(256) * 1024 * 1024;
    // How long the transfer may stand still before it is given up.
    int LimitNecinnostiMs = 30000;
    // How long the whole transfer may take; 0: as long as data keep coming.
    int LimitCelkemMs = 0;
    int MaxPresmerovani = 5;
};

// Called with a password the user typed when the proxy asked for one, so that it lasts for
// the session.
using TPrevzetiHeslaProxy = std::function<void(const QString& Heslo)>;

// GETs Adresa into Cil (open for writing). Empty on a complete answer with status 200, else
// the reason in words. Cil may then hold part of the body.
QString StahniDo(const QUrl& Adresa, QIODevice& Cil, const TProxyPripojeni& Proxy,
                 const TParametryStahovani& Parametry, const TPrevzetiHeslaProxy& PrevzetiHesla = {});
