/*
 * Declares a dialog that collects one set of values for many parts, where a check box beside each
 * value says whether it takes part. The constructor creates the controls and Hodnota later reads
 * them into a THromadnaDilParc.
 */
#pragma once
// The bulk edit dialog of selected parts of cadastral parcels.

#include "document/DilParc.h"
#include "document/ui/DialogHromadny.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The template arguments are the row type and the type that Hodnota returns, so the override must
// keep to the second.
class TedDilParcVyber : public TDialogHromadnyPro<TDilParc, THromadnaDilParc>
{
    Q_OBJECT
public:
    explicit TedDilParcVyber(QWidget* parent = nullptr);

    THromadnaDilParc Hodnota() const override;

    // A box and its control share the name after "cb"; a new value needs both, and a line in
    // Hodnota.
    QCheckBox* cbVymera1 = nullptr;
    QCheckBox* cbZpusob1 = nullptr;
    QCheckBox* cbKod1 = nullptr;
    QCheckBox* cbVymera2 = nullptr;
    QCheckBox* cbZpusob2 = nullptr;
    QCheckBox* cbKod2 = nullptr;
    QCheckBox* cbCisloLM = nullptr;
    QCheckBox* cbBPEJ = nullptr;

    // Null only until the constructor fills them in. This class deletes none of them.
    QLineEdit* Vymera1 = nullptr;
    TRadioGroup* Zpusob1 = nullptr;
    QComboBox* Kod1 = nullptr;
    QLineEdit* Vymera2 = nullptr;
    TRadioGroup* Zpusob2 = nullptr;
    QComboBox* Kod2 = nullptr;
    QLineEdit* CisloLM = nullptr;
    QGroupBox* BoxBPEJ = nullptr;
    TBPEJGrid* BPEJ = nullptr;
    QPushButton* PridatDil = nullptr;
    QPushButton* SmazatDil = nullptr;

private:
    // One computation: its area, quality code and method, each with its check box.
    QGroupBox* Vypocet(const QString& Titulek, const QString& TextKodu, const QString& TitulekZpusobu,
                       int Cislo, QLineEdit*& Vymera, QComboBox*& Kod, TRadioGroup*& Zpusob,
                       QCheckBox*& cbVymera, QCheckBox*& cbKod, QCheckBox*& cbZpusob);
};
