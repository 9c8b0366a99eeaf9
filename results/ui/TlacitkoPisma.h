#pragma once
// The font buttons of the settings dialogs: a button shows the font it holds (its family, style
// and colour at the dialog's own size, as the size is kept elsewhere), and a click chooses
// another one.

#include "document/Nastaveni.h"

#include <QFont>

#include <functional>
#include <optional>

class QPushButton;
class QWidget;

// The platform's font dialog starting from Puvodni; nothing when the user cancels.
std::optional<QFont> DialogPisma(const QFont& Puvodni, QWidget* Rodic);

// The button shows Pismo at the size of Zaklad.
void UkazPismo(QPushButton* Tlacitko, const TPismo& Pismo, const QFont& Zaklad);

// Takes into Pismo what the settings keep of a chosen font: family, bold, italic, underline and
// strike-out.
void PrevezmiPismo(TPismo& Pismo, const QFont& Zvolene);

// Chooses a font starting from the given one; nothing when the user cancels.
using TVyberPisma = std::function<std::optional<QFont>(const QFont&, QWidget*)>;

// A font button of a settings dialog: a click asks Vyber (read at the click, so a test may
// replace it) starting from Pismo's font, takes the choice into Pismo and runs Zmeneno.
QPushButton* VytvorTlacitkoPisma(QWidget* Dialog, const QString& Popis, const char* Jmeno, TPismo& Pismo,
                                 const TVyberPisma& Vyber, std::function<void()> Zmeneno);
// UkazPismo, and room around the caption for a bold or wide font.
void UkazTlacitkoPisma(QPushButton* Tlacitko, const TPismo& Pismo, const QFont& Zaklad);
