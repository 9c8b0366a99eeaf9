#pragma once

// Settings of the ISKN viewer: the parcel lists and the remembered inputs of the two query dialogs.

#include "lookups/KNCommonDefs.h"

#include <QFlags>
#include <QString>

enum class TTypVypisuParcel { vpStandard, vpRozsireny, vpPlny };

class TNastaveniVypisu {
public:
  TTypVypisuParcel TypVypisu = TTypVypisuParcel::vpStandard;
  bool VypisovatSumarizaci = true;
  bool VypisovatPravniVztahy = true;

  // Read and write "TypVypisuParcely", "Sumarizace" and "PravniVztahy" under the given key.
  bool LoadConfiguration(const QString &aKey);
  bool SaveConfiguration(const QString &aKey) const;
};

enum class TZpusobZadaniLV { zzCislem, zzNazvem, zzParcelou, zzCislemPopisnym, zzUnknown };
enum class TZpusobZadani { zhCislem, zhSeznamem, zhKN, zhCislemPopisnym, zhUnknown };

// Registers a ZE parcel may come from.
enum class TZdrojZE { tpPZE_EN = 0x1, tpPZE_PK = 0x2, tpPZE_GP = 0x4, tpPZE_JineKU = 0x8 };
Q_DECLARE_FLAGS(TZdrojeZE, TZdrojZE)
Q_DECLARE_OPERATORS_FOR_FLAGS(TZdrojeZE)

// What the LV query dialog remembers between its uses while the program runs.
struct TNastaveniDlgLV {
  TZpusobZadaniLV ZpusobZadani = TZpusobZadaniLV::zzCislem;
  int CisloTel = 0;
  QString Prijmeni;
  QString Jmeno;
  QString Nazev;
  int ICO = 0;
  QString RC;
  int CisloPopisne = 0;
};

// What the parcel query dialog remembers between its uses while the program runs.
struct TNastaveniDlgPar {
  TZpusobZadani ZpusobZadani = TZpusobZadani::zhCislem;
  TTypParcely TypParcely = TTypParcely::tpPKN;
  TZdrojeZE ZdrojZE;
  TDruhCislovani DruhCislovani = TDruhCislovani::dcStavebni;
  int CisloPopisne = 0;
  QString CisloParcely;
  QString CisloParcelyKN;
};
