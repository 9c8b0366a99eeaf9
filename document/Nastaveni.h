#pragma once
// Opening the settings store and the helpers with which every form keeps its settings in it:
// window placement, fonts, string lists, and the one-time take-over of a legacy settings file.
// The same helpers serve the per-user store, an exported settings file, the snapshot of a
// settings dialog and the per-document file beside a job.

#include "platform/SettingsStore.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

// The name that selects the per-user store; any other name is an INI file.
inline constexpr char KlicNastaveni[] = "Software\\Katimor";
// The same name as a text, as the windows open the store with it.
inline QString RegistrNastaveni()
{
    return QLatin1String(KlicNastaveni);
}

// Where the path of a legacy settings file to take over is kept (per-user store); empty means none.
inline constexpr char SekceStaryINI[] = "PRG";
inline constexpr char KlicStaryINI[] = "StaryINI";

// Exactly "Software\Katimor" opens the per-user store; anything else an INI file
// (windows-1250) of that path. A relative path is taken inside the private folder, never
// the current folder. The caller owns the store; freeing it writes what changed.
std::unique_ptr<platform::SettingsStore> OtevriNastaveni(const QString& Jmeno);

// A font together with its colour, as the forms keep them.
struct TPismo
{
    QFont Font;
    QColor Barva = Qt::black;
};

// Keys Prefix + "Name", "Color", "Bold", "Ital", "Underl", "Strike". The colour is kept as a
// Windows colour value (R | G << 8 | B << 16) so settings files written elsewhere stay readable.
void UlozFont(platform::SettingsStore& Store, const TPismo& Font, const QString& Sekce,
              const QString& Prefix);
// Each key missing keeps the font's current value.
void CtiFont(const platform::SettingsStore& Store, TPismo& Font, const QString& Sekce, const QString& Prefix);

int BarvaDoWindows(const QColor& Barva);
// System colours of Windows (0xFF0000nn) map to the matching role of the palette; a value
// that names no colour (none, default) gives Vychozi.
QColor BarvaZWindows(int Hodnota, const QColor& Vychozi);

// Prefix + "Poc" = count, Prefix + "0" … = the items. Items of a longer list stored before
// stay in the store; the count decides what is read.
void UlozSeznam(platform::SettingsStore& Store, const QString& Sekce, const QString& Prefix,
                const QStringList& Seznam);
// Clears the list first.
void CtiSeznam(const platform::SettingsStore& Store, const QString& Sekce, const QString& Prefix,
               QStringList& Seznam);
// The same on the store of a results file; reading appends to the list without clearing it.
void UlozSeznamBig(platform::SettingsStore& Store, const QString& Sekce, const QString& Prefix,
                   const QStringList& Seznam);
void CtiSeznamBig(const platform::SettingsStore& Store, const QString& Sekce, const QString& Prefix,
                  QStringList& Seznam);

// A window's placement as kept under "Leva", "Horni", "Sirka", "Vyska" and "Maximized".
struct TPoziceOkna
{
    QRect Okno;
    bool Maximalizovano = false;
};
void UlozPoziciOkna(const TPoziceOkna& Pozice, platform::SettingsStore& Store, const QString& Sekce);
// Each key missing keeps the current value; with BezVelikosti the size is not read.
void CtiPoziciOkna(TPoziceOkna& Pozice, const platform::SettingsStore& Store, const QString& Sekce,
                   bool BezVelikosti);

// Fits a window onto the desktop: a side longer than the desktop's is cut to it, then the
// window is moved so that it lies inside. An empty desktop (no screen known) changes nothing.
QRect PrizpusobPlose(const QRect& Okno, const QRect& Plocha);

// Offers once to copy a legacy settings file (its path in the per-user store, see above)
// into the per-user store. The file is deleted after a complete copy or a "No"; a failed
// copy keeps it. Reports nothing.
void PreberStareNastaveni();
