/*
 * Copies an exchanged area into a dialog once CtiZarnVymeru() succeeds: the area comes from the
 * clipboard, the method and code from shared variables.
 */
#include "document/ui/PrevezmiZarnVymeru.h"

#include "document/Sdilene.h"
#include "document/ZarnVymena.h"
#include "platform/Clipboard.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>

bool PrevezmiZarnVymeru(QLineEdit* Edit, QButtonGroup* Zpusob, QComboBox* Kod)
{
    if (!CtiZarnVymeru()) return false;
    if (Edit) Edit->setText(platform::clipboardText());

    if (Zpusob && !VymenaZpusob.isEmpty()) {
        bool cislo = false;
        int zpusob = VymenaZpusob.toInt(&cislo);
        // toInt() gives 0 for unreadable text, which would choose button 0; 99 fails the range
        // test and keeps the choice.
        if (!cislo) zpusob = 99;
        if (zpusob >= 0 && zpusob <= 2) {
            if (QAbstractButton* tlacitko = Zpusob->button(zpusob)) tlacitko->setChecked(true);
        }
    }

    if (Kod) {
        const int polozka = Kod->findText(VymenaKod);
        if (polozka >= 0) Kod->setCurrentIndex(polozka);
    }
    return true;
}
