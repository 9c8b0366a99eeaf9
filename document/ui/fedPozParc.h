/*
 * Declares a row dialog that is filled by Napln and written back by Zapis, with Editace as the
 * entry point that ties them together.
 */
#pragma once
// The dialog of a parcel of the former simplified land evidence.

#include "document/PozParc.h"
#include "document/ui/DialogRadku.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TAutComboBox;

class TedPozParc : public TDialogRadkuPro<TPozParc>
{
    Q_OBJECT
public:
    explicit TedPozParc(QWidget* parent = nullptr);
    ~TedPozParc() override;
    TedPozParc(const TedPozParc&) = delete;
    TedPozParc& operator=(const TedPozParc&) = delete;

    // Loads the row, shows the dialog and returns what Uprav reports.
    bool Editace(TPozParc& Radka, int AktPolozka, bool JeNovyRadek);

    QLineEdit* Cislo = nullptr;
    QLineEdit* Vymera = nullptr;
    QPushButton* ButtonZarn = nullptr;
    QComboBox* Kod = nullptr;
    QLineEdit* CisloLV = nullptr;
    TRadioGroup* DruhPodkl = nullptr;
    TAutComboBox* BPEJ = nullptr;
    QCheckBox* Oprava = nullptr;
    TRadioGroup* TypOprTXT = nullptr;
    // The custom correction text; it is loaded and written whichever item of TypOprTXT is
    // selected, so switching the item does not lose it.
    QLineEdit* MujOprTxt = nullptr;
    QPushButton* ButtonOprTXT = nullptr;
    QLineEdit* CisloKU = nullptr;
    QPushButton* ButtonKU = nullptr;

private:
    // Does the loading only and leaves the row unchanged.
    void Napln(const TPozParc& Radka);
    void Zapis(TPozParc& Radka) const override;
};

// The ZE-parcel dialog while it exists.
extern TedPozParc* edPozParc;
