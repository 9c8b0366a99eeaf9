#pragma once
// The cadastral web-service library, as the binding calls it: its eleven functions behind an
// interface of ours. No version of the library exists for this system, so the program installs
// no implementation; the fallback has no session, and every lookup reports that the library
// cannot be initialised. Tests install a fake.

#include "lookups/KNCommonDefs.h"

#include <QString>

#include <cstdint>
#include <span>

// Longest texts the library's fields hold: names and passwords, folders and the proxy server.
inline constexpr qsizetype DelkaTextuKN = 100;
inline constexpr qsizetype DelkaCestyKN = 1024;

// What the library is started with. Texts go as they are; the library converts what it sends.
struct TKNInitRec
{
    std::int32_t Rezerva = 0;
    std::int32_t CasovyLimit = 15000; // milliseconds one request to the service may take
    std::uint8_t Rezerva2 = 0;
    bool PouzivatDP = false; // log in for remote access
    QString JmenoDP;         // empty when PouzivatDP is off
    QString HesloDP;         // empty when PouzivatDP is off
    QString CestaProgramu;   // with a trailing separator
    QString TempCesta;       // with a trailing separator
};

// The proxy the library goes through; every field empty or 0 when no proxy is used.
struct TKNProxyRec
{
    bool BasicAuth = false;
    QString ProxyServer;
    std::int32_t ProxyPort = 0;
    QString ProxyUserName;
    QString ProxyHeslo;
};

// A cadastral area as the library hands it back.
struct TKUrec
{
    QString id;   // code
    QString name; // name
};

// The message naming the first text of the records that is longer than its field; empty when
// every text fits.
QString PrilisDlouhyTextKN(const TKNInitRec& Init, const TKNProxyRec& Proxy);

class TZarnNahlizeniKN
{
public:
    virtual ~TZarnNahlizeniKN() = default;

    virtual void knInitialize(const TKNInitRec& Init, const TKNProxyRec& Proxy) = 0;
    // A session opened by knInitialize is active.
    virtual bool knInitialized() = 0;
    virtual void knClose() = 0;
    // Raw result codes are those of KNTypes; the output file is the page the library writes.
    virtual std::uint8_t knQueryPar(const QString& Uzemi, std::uint8_t TypParcely, std::uint8_t DruhCislovani,
                                    const QString& ParCis, const QString& ParPod, const QString& OutFile) = 0;
    // Fills the area of the last parcel query; false when it is not known.
    virtual bool knGetKU(TKUrec& KU) = 0;
    // Number of areas of that name; negative when there is none.
    virtual std::int32_t knKUCount(const QString& Nazev) = 0;
    // Fills every record of the caller's array.
    virtual std::uint8_t knKUArray(const QString& Nazev, std::span<TKUrec> Zaznamy) = 0;
    virtual std::uint8_t knQueryID(const QString& Id, const QString& OutFile) = 0;
    virtual std::uint8_t knQueryXY(double X, double Y, const QString& OutFile) = 0;
    virtual std::uint8_t knQueryAdr(const QString& Adr, const QString& OutFile) = 0;
    virtual std::uint8_t knQueryRizeni(const TKNRizeni& Rizeni, const QString& OutFile) = 0;
};

// The library in use: the installed one, else the fallback without a session.
TZarnNahlizeniKN& ZarnNahlizeniKN();
// Installs an implementation (not owned); nullptr restores the fallback.
void InstalujZarnNahlizeniKN(TZarnNahlizeniKN* Knihovna);
