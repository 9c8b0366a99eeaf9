#pragma once
// The window-free part of the update check: where the maker's version file and web pages
// are, when the automatic check is due, reading the version file and the status it gives.

#include "document/HttpStahovani.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>

#include <optional>

// The installed version and its build number.
inline constexpr char InstalovanaVerze[] = "22.0.06";
inline constexpr int InstalovanaVerzeKvz = 22006;

// A version file larger than this is not a version file.
inline constexpr qint64 MaxVelikostSouboruVerze = qint64(64) * 1024;

// Section of the per-user store with the update check's settings, and the keys of the two
// hosts (a host with an optional ":port"). The hosts are set by the administrator only: they
// never travel through a settings file.
inline constexpr char SekceAktualizace[] = "Aktualizace";
inline constexpr char KlicHostStahovani[] = "HostStahovani";
inline constexpr char KlicHostWeb[] = "HostWeb";

// What the version file tells about the published version.
struct TInformaceOVerzi
{
    QString verze;
    QString datum;
    int verzekvz = 0;
    // The lowest installed build that gets the new version as a free update; 0 when missing.
    int updateod = 0;
    // Address of the installer (http or https; anything else is left out).
    QString URL;
    // Address of the description of changes (http or https; anything else is left out).
    QString detaily;

    bool operator==(const TInformaceOVerzi&) const = default;
};

// Reads the version file: "verze", "datum" and an integer "verzekvz" are needed, "updateod"
// (an integer), "URL" and "detaily" may be missing. Nothing when the bytes are not such a
// file or are larger than MaxVelikostSouboruVerze.
std::optional<TInformaceOVerzi> CtiSouborVerze(const QByteArray& Data);

// Items of "Interval kontroly".
enum TIntervalKontroly
{
    VzdyPriSpusteni = 0,
    Denne = 1,
    Tydne = 2,
    Mesicne = 3
};

// Whether the automatic check with the interval of that index is due at Ted when the last
// successful check was at Posledni (invalid: never). A last check later than now (the clock
// was set back) does not hold the check off.
bool JeKontrolaNaRade(int Interval, const QDateTime& Posledni, const QDateTime& Ted);

// The status line for a published build and its free-update bound.
QString StavVerze(int Novaverzekvz, int updateod);
// The status line while nothing is known.
QString StavNezjisteno();
// Whether the published build is newer than the installed one.
bool JeNovaVerze(int Novaverzekvz);

// True for a host name or address with an optional ":port" and nothing else.
bool JePlatnyHost(const QString& Host);
// The hosts from the per-user store; empty when not set or not valid.
QString HostStahovani();
QString HostWeb();

// "https://" + the download host + "/KVZver.xml"; empty when the host is not set.
QUrl AdresaSouboruVerze();
// A page of the maker's web site ("inpage/kontakt/"); empty when the host is not set.
QUrl AdresaStrankyVyrobce(const QString& Cesta);
// Opens that page in the browser (https only), or tells that the maker's address is not set.
// False when nothing was opened.
bool OtevriStrankuVyrobce(const QString& Cesta);

// The limits of fetching the version file: the automatic check must never hold up the start.
TParametryStahovani ParametrySouboruVerze(bool AutoKontrola);

// Fetches and reads the version file. Nothing on any failure (no host, no answer, an
// unreadable file).
std::optional<TInformaceOVerzi> NactiInformaceOVerzi(bool AutoKontrola);
