#pragma once
// The settings helpers that need windows: a window's placement on the screen and the printer
// chosen for each printable kind (section "Tiskarny", keys "TJmeno" + id and the device mode).

#include "platform/SettingsStore.h"

#include <QRect>
#include <QString>

#include <span>

class QLineEdit;
class QMdiSubWindow;
struct TPoziceOkna;
class QWidget;

// Writes "Leva", "Horni", "Sirka", "Vyska" and "Maximized"; a maximised window keeps its
// normal placement, so that it comes back there when restored.
void UlozPoziciOkna(const QWidget& Form, platform::SettingsStore& Store, const QString& Sekce);
// Reads the placement (the size only without BezVelikosti) with the current values as
// defaults, fits it to the available area of the screen the window lands on (a child
// window: its parent), then sets the maximised or normal state. True when the store held a
// place for the window; false leaves it where it was.
bool CtiPoziciOkna(QWidget& Form, const platform::SettingsStore& Store, const QString& Sekce,
                   bool BezVelikosti = false);

// Stores the current printer and its settings for the printable kind Id. Errors are ignored.
void UlozTiskarnu(const QString& Jmeno, const QString& Sekce, const QString& Id);
// Makes the stored printer current with its stored settings. A printer no longer installed
// (or none stored) gives the default printer with its own settings. False, after the error
// box, only when no printer can be opened.
bool CtiTiskarnu(const QString& Jmeno, const QString& Sekce, const QString& Id);

// Texts of one-line fields kept under Klic(tag) of each field's "Tag" property (1 and up);
// a field whose key is missing keeps its text, and a long text shows its beginning.
void UlozTextyPoli(platform::SettingsStore& Store, const QString& Sekce, std::span<QLineEdit* const> Pole,
                   QString (*Klic)(int));
void CtiTextyPoli(const platform::SettingsStore& Store, const QString& Sekce,
                  std::span<QLineEdit* const> Pole, QString (*Klic)(int));

// Places an MDI child inside Plocha (its area's viewport): a stored place smaller than
// 200 x 150 takes the whole area, as when nothing sensible was stored.
void UmistiVMdi(QMdiSubWindow& Okno, const TPoziceOkna& Pozice, const QRect& Plocha);
