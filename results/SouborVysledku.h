#pragma once
// The results file (".vsl"): the three result tables cell by cell and the descriptive field of
// the plan, as INI-style text in the ANSI code page with CR LF line ends. Kept apart from the
// window so that it can be written, read and checked without one.

#include "document/VysledekSouboru.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

class TKVXDokument;
class TTabulkaVysledku;

// The descriptive field of the plan as the results file keeps it (section "PopPol").
struct TPopPol
{
    QStringList TextPred; // the text printed above the descriptive field
    QStringList Pro;
    QStringList Vyhot;
    QString cGP, okres, obec, KU, ML, hranice, over, overpol, overdne, overc, potvr, potvrpol, potvrdne,
        potvrc, CisloKU;
    friend bool operator==(const TPopPol&, const TPopPol&) = default;
};

// The three tables in the order of the file's identifiers "Vyp", "Vyk", "Bpej".
struct TTabulkySouboru
{
    TTabulkaVysledku* Vyp = nullptr;
    TTabulkaVysledku* Vyk = nullptr;
    TTabulkaVysledku* BPEJ = nullptr;
};

inline constexpr int VerzeSouboruVysledku = 1;
// More rows than this is a damaged file, not a table of a plan.
inline constexpr int MaxRadkuSouboruVysledku = 100000;
// A larger file is not read: its cells take up to twenty times their size in memory, so the
// bound keeps a damaged or foreign file below the memory the job reader may take. It holds
// some 750,000 cells, a table at the row limit above.
inline constexpr qint64 MaxVelikostSouboruVysledku = qint64(32) * 1024 * 1024;

// The whole file as it is written.
QByteArray TextSouboruVysledku(const TTabulkySouboru& Tabulky, const TPopPol& PopPol);

// Writes the file through a temporary file beside it (a backup copy first when backups are
// on). On failure the old file stays and the result says why.
TVysledekSouboru UlozSouborVysledku(const QString& Jmeno, const TTabulkySouboru& Tabulky,
                                    const TPopPol& PopPol);

enum class TStavCteniVysledku
{
    Nacteno,
    NeniVysledky, // no "Verze" in "Hlavicka": not a results file of this program
    NovejsiVerze, // written by a newer version
    Poskozeno,    // cut short, or a count the file cannot hold
    NelzeOtevrit,
};

// Zprava is set exactly when Stav is not Nacteno.
struct TCteniVysledku : TVysledekSouboru
{
    TStavCteniVysledku Stav = TStavCteniVysledku::Nacteno;
};

// Reads the file's text into the tables (each emptied first) and the descriptive field (its
// lists appended to). Nothing is changed unless the result is Nacteno. From the text alone
// the message of a damaged file says only what is wrong; from a file it names the file.
TCteniVysledku CtiTextVysledku(QByteArrayView Data, const TTabulkySouboru& Tabulky, TPopPol& PopPol);
TCteniVysledku CtiSouborVysledku(const QString& Jmeno, const TTabulkySouboru& Tabulky, TPopPol& PopPol);

// The exchange file for the sibling program: its counters into "Hlavicka", then written to
// the temporary file Temp (the private folder's copy) and copied over Jmeno. The result names
// the file that could not be written.
TVysledekSouboru UlozSouborKVX(TKVXDokument& KVX, const QString& Temp, const QString& Jmeno);

// Jmeno with its extension replaced by Pripona (".ini", ".kvx"); a name without an extension
// gets it appended.
QString ZmenPriponu(const QString& Jmeno, const QString& Pripona);

// Hands the exchange file Soubor to the running sibling program (service "ZarnW", topic
// "DdeServerConv1"): the macro "ImportKVX" followed by the full path, in the ANSI code page.
// False, with the reason in Chyba, when no peer answers.
bool PredejKVXProgramuZarnW(const QString& Soubor, QString& Chyba);
