#pragma once
// The dialog of an existing parcel.

#include "document/PuvParc.h"
#include "document/ui/DialogRadku.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TAutComboBox;

class TedPuvParc : public TDialogRadkuPro<TPuvParc>
{
    Q_OBJECT
public:
    explicit TedPuvParc(QWidget* parent = nullptr);
    ~TedPuvParc() override;
    TedPuvParc(const TedPuvParc&) = delete;
    TedPuvParc& operator=(const TedPuvParc&) = delete;

    // Fills the dialog from the row, shows it and on OK writes it back; true on OK.
    bool Editace(TPuvParc& Radka, int AktPolozka, bool JeNovyRadek);

    QLineEdit* Cislo = nullptr;
    QLineEdit* Vymera = nullptr;
    QPushButton* ButtonZarn = nullptr;
    TRadioGroup* Kvalita = nullptr;
    QComboBox* Kod = nullptr;
    TAutComboBox* Druh = nullptr;
    QPushButton* ButtonDruh = nullptr;
    QLineEdit* CisloLV = nullptr;
    QCheckBox* Oprava = nullptr;
    TRadioGroup* TypOprTXT = nullptr;
    QLineEdit* MujOprTxt = nullptr;
    QPushButton* ButtonOprTXT = nullptr;
    TBPEJGrid* BPEJ = nullptr;
    QPushButton* PridatDil = nullptr;
    QPushButton* SmazatDil = nullptr;
    QLineEdit* CisloKU = nullptr;
    QPushButton* ButtonKU = nullptr;
    QCheckBox* VBremeno = nullptr;
    QComboBox* Nabyvatel = nullptr;

private:
    void Napln(const TPuvParc& Radka);
    void Zapis(TPuvParc& Radka) const override;
};

// The existing-parcel dialog while it exists.
extern TedPuvParc* edPuvParc;
