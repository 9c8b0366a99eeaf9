#pragma once
// The font buttons of the settings dialogs: a button shows the font it holds (its family, style
// and colour at the dialog's own size, as the size is kept elsewhere), and a click chooses
// another one.

#include "document/Nastaveni.h"

#include <QFont>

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
