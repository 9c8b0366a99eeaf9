/*
 * Declares a dialog whose check boxes, named with the prefix cb, select which of the value
 * controls count. The base template ties it to the parcel row and to the THromadnaPuvParc that
 * carries the chosen changes.
 */
#pragma once
// The bulk edit dialog of selected existing parcels.

#include "document/PuvParc.h"
#include "document/ui/DialogHromadny.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class TAutComboBox;

class TedPuvParcVyber : public TDialogHromadnyPro<TPuvParc, THromadnaPuvParc>
{
    Q_OBJECT
public:
    explicit TedPuvParcVyber(QWidget* parent = nullptr);

    // Leaves a member of the result at its default when its check box is clear.
    THromadnaPuvParc Hodnota() const override;

    QCheckBox* cbVymera = nullptr;
    QCheckBox* cbKvalita = nullptr;
    QCheckBox* cbKod = nullptr;
    QCheckBox* cbDruh = nullptr;
    QCheckBox* cbCisloLV = nullptr;
    // Says whether Prepinac is applied at all, not which value it has.
    QCheckBox* cbPrepinac = nullptr;
    QCheckBox* cbTypOprTXT = nullptr;
    QCheckBox* cbMujOprTXT = nullptr;
    QCheckBox* cbBPEJ = nullptr;
    QCheckBox* cbCisloKU = nullptr;

    QLineEdit* Vymera = nullptr;
    TRadioGroup* Kvalita = nullptr;
    QComboBox* Kod = nullptr;
    TAutComboBox* Druh = nullptr;
    QPushButton* ButtonDruh = nullptr;
    QLineEdit* CisloLV = nullptr;
    QCheckBox* Prepinac = nullptr;
    TRadioGroup* TypOprTXT = nullptr;
    QLineEdit* MujOprTxt = nullptr;
    QPushButton* ButtonOprTXT = nullptr;
    QGroupBox* BoxBPEJ = nullptr;
    TBPEJGrid* BPEJ = nullptr;
    QPushButton* PridatDil = nullptr;
    QPushButton* SmazatDil = nullptr;
    QLineEdit* CisloKU = nullptr;
    QPushButton* ButtonKU = nullptr;
};
