#pragma once

// Types shared by the cadastral lookups, the web-service binding and the ISKN viewer.

#include <QString>

enum class TTypParcely { tpPKN, tpPZE, tpUndef };
enum class TTypZE { evNemov, pozKatastr, grafPridel, zeUndef };
enum class TDruhCislovani { dcStavebni, dcPozemkova, dcKNjednotne, dcUndef };
enum class TQueryResult {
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
enum class TRizeniTypVystupu { rtvResDetailCislo, rtvResSeznamCislo, rtvResSeznamDatum };
enum class TRizeniTypRizeni { rtrVklad, rtrZaznam, rtrGeomPlan, rtrPodeciDenik, rtrPomocneRizeni };

// The viewer's proxy settings; kept in memory only, never stored.
struct TNastaveniProxy {
  bool UseProxy = false;
  bool BasicAuthentication = false;
  QString ProxyServer;
  int ProxyPort = -1;
  QString ProxyUsername;
  QString ProxyPassword;
};
