#pragma once

// Settings of the ISKN viewer: the configuration that every viewer window reads, the parcel
// lists and the remembered inputs of the two query dialogs.

#include "lookups/KNCommonDefs.h"

#include <QFlags>
#include <QRect>
#include <QString>

enum class TTypVypisuParcel
{
    vpStandard,
    vpRozsireny,
    vpPlny
};

class TNastaveniVypisu
{
public:
    TTypVypisuParcel TypVypisu = TTypVypisuParcel::vpStandard;
    bool VypisovatSumarizaci = true;
    bool VypisovatPravniVztahy = true;

    // Read and write "TypVypisuParcely", "Sumarizace" and "PravniVztahy" under the given key
    // (its path below "Software\Katimor"). Never throw: a failure gives false; values read
    // before it stay.
    bool LoadConfiguration(const QString& aKey);
    bool SaveConfiguration(const QString& aKey) const;
};

enum class TZpusobZadaniLV
{
    zzCislem,
    zzNazvem,
    zzParcelou,
    zzCislemPopisnym,
    zzUnknown
};
enum class TZpusobZadani
{
    zhCislem,
    zhSeznamem,
    zhKN,
    zhCislemPopisnym,
    zhUnknown
};

// Registers a ZE parcel may come from.
enum class TZdrojZE
{
    tpPZE_EN = 0x1,
    tpPZE_PK = 0x2,
    tpPZE_GP = 0x4,
    tpPZE_JineKU = 0x8
};
Q_DECLARE_FLAGS(TZdrojeZE, TZdrojZE)
Q_DECLARE_OPERATORS_FOR_FLAGS(TZdrojeZE)

// What the LV query dialog remembers between its uses while the program runs.
struct TNastaveniDlgLV
{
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
struct TNastaveniDlgPar
{
    TZpusobZadani ZpusobZadani = TZpusobZadani::zhCislem;
    TTypParcely TypParcely = TTypParcely::tpPKN;
    TZdrojeZE ZdrojZE;
    TDruhCislovani DruhCislovani = TDruhCislovani::dcStavebni;
    int CisloPopisne = 0;
    QString CisloParcely;
    QString CisloParcelyKN;
};

// The viewer's key below "Software\Katimor".
inline constexpr char KlicKonfiguraceISKN[] = "RODODuze";

// Stored as 0, 1 and 2.
enum class TStavOkna
{
    wsNormal,
    wsMinimized,
    wsMaximized
};

// The work folder of the viewer's pages: "RODODuze/" in the program's private folder, made
// (mode 0700) when missing. Empty when it cannot be made.
QString PracovniSlozkaISKN();

// True for an existing folder (not a link) that this user owns and nobody else may write.
bool JeBezpecnaPracovniSlozka(const QString& Cesta);

// The configuration of the ISKN viewer, read by every viewer window and kept in the per-user
// store under "Software\Katimor\RODODuze".
class TISKNKonfigurace
{
public:
    // The defaults of a new configuration; makes the work folder when missing.
    TISKNKonfigurace();

    int WndLeft = 100;
    int WndTop = 100;
    int WndWidth = 600;
    int WndHeight = 500;
    TStavOkna WndState = TStavOkna::wsNormal;
    // Milliseconds; edited and stored, read by nothing else.
    int TimeOut = -1;
    TNastaveniProxy NastaveniProxy;
    TNastaveniVypisu NastaveniVypisuParcel;
    bool SkryvatOkno = false;
    bool StayOnTop = true;
    bool OtevritVNovemProhlizeci = true;
    TNastaveniDlgLV NastaveniDlgLV;
    TNastaveniDlgPar NastaveniDlgPar;

    // Folders, each with a trailing '/'.
    const QString& TmpPath() const { return FTmpPath; }
    const QString& HTMLPath() const { return FHTMLPath; }
    const QString& ConfigDir() const { return FConfigDir; }
    const QString& ISKNPath() const { return FISKNPath; }
    // Makes the folder when missing (one level, mode 0700); throws EISKNChyba when it cannot.
    void SetTmpPath(const QString& Cesta);
    // Each throws EISKNChyba when the folder does not exist; the value then stays.
    void SetHTMLPath(const QString& Cesta);
    void SetConfigDir(const QString& Cesta);
    void SetISKNPath(const QString& Cesta);

    // Reads the stored values over the current ones; false (nothing changed) without the key,
    // false on any failure (the values read before it stay). Never throws.
    bool LoadConfiguration();
    // Writes every value in its order, creating the key; false on any failure. Never throws.
    bool SaveConfiguration() const;

    // Takes a window's placement and state.
    void SetFormPos(const QRect& Oblast, TStavOkna Stav);

private:
    QString FTmpPath;
    QString FHTMLPath;
    QString FConfigDir;
    QString FISKNPath;
};

// What the main program sets when the store holds no configuration: templates in "html/" of
// the program folder (throws EISKNChyba when it is missing), pages in the work folder, time-out
// 0, addresses through the desktop, windows not hidden and on top, its connection settings.
void NastavVychoziKonfiguraciHostitele(TISKNKonfigurace& Konfigurace, const TNastaveniProxy& Pripojeni);
