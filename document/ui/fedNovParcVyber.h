/*
 * Declares a dialog whose widgets come in pairs, a field and the tick box that brings it into the
 * result. Hodnota is the single place where the pairs are read.
 */
#pragma once
// The bulk edit dialog of selected new parcels.

#include "document/NovParc.h"
#include "document/ui/DialogHromadny.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TAutComboBox;

class TedNovParcVyber : public TDialogHromadnyPro<TNovParc, THromadnaNovParc>
{
    Q_OBJECT
public:
    explicit TedNovParcVyber(QWidget* parent = nullptr);

    THromadnaNovParc Hodnota() const override;

    // A new field needs its box here, its pairing in the constructor and its line in Hodnota;
    // without the last, its value is never passed on.
    QCheckBox* cbVymera = nullptr;
    QCheckBox* cbZpusob = nullptr;
    QCheckBox* cbKod = nullptr;
    QCheckBox* cbDruh = nullptr;
    QCheckBox* cbTypSt = nullptr;
    QCheckBox* cbPrepinac = nullptr;
    QCheckBox* cbpVypsatJenLV = nullptr;
    QCheckBox* cbCisloKU = nullptr;

    QLineEdit* Vymera = nullptr;
    TRadioGroup* Zpusob = nullptr;
    QComboBox* Kod = nullptr;
    TAutComboBox* Druh = nullptr;
    QPushButton* ButtonDruh = nullptr;
    QComboBox* TypSt = nullptr;
    QPushButton* ButtonTypSt = nullptr;
    QCheckBox* Prepinac = nullptr;
    QCheckBox* pVypsatJenLV = nullptr;
    QLineEdit* CisloKU = nullptr;
    QPushButton* ButtonKU = nullptr;
};
