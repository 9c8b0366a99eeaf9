#pragma once

// Types shared by the cadastral lookups, the web-service binding and the ISKN viewer.

#include <QString>

#include <cstdint>
#include <utility>

enum class TTypParcely
{
    tpPKN,
    tpPZE,
    tpUndef
};
enum class TTypZE
{
    evNemov,
    pozKatastr,
    grafPridel,
    zeUndef
};
enum class TDruhCislovani
{
    dcStavebni,
    dcPozemkova,
    dcKNjednotne,
    dcUndef
};
enum class TQueryResult
{
    qrOK,
    qrCancel,
    qrSpatnyKontrolniKod,
    qrParcelaNenalezena,
    qrKUnenalezeno,
    qrKUmoznosti,
    qrHttpError,
    qrSaveError,
    qrNeznamaChyba
};
enum class TRizeniTypVystupu
{
    rtvResDetailCislo,
    rtvResSeznamCislo,
    rtvResSeznamDatum
};
enum class TRizeniTypRizeni
{
    rtrVklad,
    rtrZaznam,
    rtrGeomPlan,
    rtrPodeciDenik,
    rtrPomocneRizeni
};

// The viewer's proxy settings; kept in memory only, never stored.
struct TNastaveniProxy
{
    bool UseProxy = false;
    bool BasicAuthentication = false;
    QString ProxyServer;
    int ProxyPort = -1;
    QString ProxyUsername;
    QString ProxyPassword;
};

// Raw result codes of the cadastral web-service library, one byte each. A code above
// qrNeznamaChyba is an answer the program does not know.
namespace KNTypes {
enum : std::uint8_t
{
    qrOk = 0,
    qrCancel = 1,
    qrCannotLogin = 2,
    qrSpatnyKontrolniKod = 3,
    qrParcelaNenalezena = 4,
    qrKUnenalezeno = 5,
    qrKUmoznosti = 6,
    qrHttpError = 7,
    qrSaveError = 8,
    qrTimeout = 9,
    qrNotInitialized = 10,
    qrNeznamaChyba = 11
};

// The parcel kind byte of a parcel query.
enum : std::uint8_t
{
    tpPKN = 0,
    tpZE_EvNem = 1,
    tpZE_PozKat = 2,
    tpZE_GrafPrid = 3,
    tpUndef = 4
};
} // namespace KNTypes

// A proceeding to look up.
struct TKNRizeni
{
    TRizeniTypVystupu typVystupu = TRizeniTypVystupu::rtvResDetailCislo;
    TRizeniTypRizeni typRizeni = TRizeniTypRizeni::rtrVklad;
    std::int32_t cislo = 0;      // number of the proceeding
    std::int32_t rok = 0;        // year
    std::int32_t pracoviste = 0; // office
    double datum = 0;            // days since 30 December 1899, the time as the fraction
};

// A cadastral area found by the library: its name and code.
class TKU
{
public:
    TKU(QString AKU, QString AID) : m_KU(std::move(AKU)), m_ID(std::move(AID)) {}
    const QString& KU() const { return m_KU; }
    const QString& ID() const { return m_ID; }

private:
    QString m_KU;
    QString m_ID;
};
