#pragma once
// The body shared by the windows that keep ten one-line texts to choose one from: a radio
// button and a field per text in a group box, and the dialog's OK and "Storno" buttons.

#include <QString>

#include <array>
#include <functional>

class QButtonGroup;
class QDialog;
class QDialogButtonBox;
class QGroupBox;
class QLineEdit;

constexpr int PocetTextuVolby = 10;

struct TDeseTextu
{
    QButtonGroup* Volba = nullptr;
    // Edit1 to Edit10; each carries its tag 1 to 10 in the property "Tag".
    std::array<QLineEdit*, PocetTextuVolby> Edit{};
};

// Fills Skupina; Popisek gives the radio caption of a tag, SirkaPole the fields' least width.
TDeseTextu VytvorDeseTextu(QGroupBox* Skupina, const std::function<QString(int)>& Popisek, int SirkaPole);

// "&OK" (default) accepts and "Storno" rejects the dialog.
QDialogButtonBox* TlacitkaOKStorno(QDialog* Dialog);
