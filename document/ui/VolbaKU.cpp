/*
 * Keeps the installed chooser functions in one static object and forwards the dialogs' calls to
 * them.
 */
#include "document/ui/VolbaKU.h"

namespace {

TVolbaKU& Volba()
{
    // Built on first use, so it is ready even for a call during static initialisation.
    static TVolbaKU volba;
    return volba;
}

} // namespace

void NastavVolbuKU(TVolbaKU Nova)
{
    Volba() = std::move(Nova);
}

bool VyberKU(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
             TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky)
{
    // An empty function is tested first, since calling it would throw std::bad_function_call.
    const TVyberKU& vyber = Volba().ProvedVyberKU;
    return vyber && vyber(AKraj, AOkres, AObec, AKU, AKaturad, AcKU, Automaticky);
}

bool VyberKUCislem(TAutComboBox* AKraj, TAutComboBox* AOkres, TAutComboBox* AObec, TAutComboBox* AKU,
                   TAutComboBox* AKaturad, QLineEdit* AcKU, bool Automaticky)
{
    const TVyberKU& vyber = Volba().ProvedVyberKUCislem;
    return vyber && vyber(AKraj, AOkres, AObec, AKU, AKaturad, AcKU, Automaticky);
}
