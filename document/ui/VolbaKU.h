#pragma once
// The cadastral-area chooser as the dialogs call it. The chooser's window installs itself
// here; without it choosing does nothing and reports that nothing was written.

#include <functional>

class QLineEdit;
class TAutComboBox;

// Region, district, municipality, area, office (any may be null), the area code edit, and
// whether to choose without showing the dialog; true when values were written back.
using TVyberKU =
    std::function<bool(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                       TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky)>;

struct TVolbaKU
{
    TVyberKU ProvedVyberKU;
    // The same, starting at the area whose code the code edit holds.
    TVyberKU ProvedVyberKUCislem;
};

void NastavVolbuKU(TVolbaKU Volba);

bool VyberKU(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
             TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky);
bool VyberKUCislem(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                   TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky);
