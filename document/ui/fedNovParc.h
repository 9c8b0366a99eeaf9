#pragma once
// The dialogs of a new parcel and of a set of parcel parts.

#include "document/NovParc.h"
#include "document/ui/DialogRadku.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TAutComboBox;

class TedNovParc : public TDialogRadkuPro<TNovParc>
{
    Q_OBJECT
public:
    explicit TedNovParc(QWidget* parent = nullptr);
    ~TedNovParc() override;
    TedNovParc(const TedNovParc&) = delete;
    TedNovParc& operator=(const TedNovParc&) = delete;

    // Fills the dialog from the row, shows it and on OK writes it back; true on OK.
    bool Editace(TNovParc& Radka, int AktPolozka, bool JeNovyRadek);

    QLineEdit* Cislo = nullptr;
    QLineEdit* Vymera = nullptr;
    QPushButton* ButtonZarn = nullptr;
    TRadioGroup* Zpusob = nullptr;
    QComboBox* Kod = nullptr;
    TAutComboBox* Druh = nullptr;
    QPushButton* ButtonDruh = nullptr;
    QComboBox* TypStav = nullptr;
    QPushButton* ButtonTypStav = nullptr;
    QCheckBox* VypsatDily = nullptr;
    QCheckBox* VypsatjenLV = nullptr;
    QLineEdit* CisloKU = nullptr;
    QPushButton* ButtonKU = nullptr;

private:
    void Napln(const TNovParc& Radka);
    void Zapis(TNovParc& Radka) const override;
};

class TedSouParc : public TDialogRadkuPro<TSouParc>
{
    Q_OBJECT
public:
    explicit TedSouParc(QWidget* parent = nullptr);
    ~TedSouParc() override;
    TedSouParc(const TedSouParc&) = delete;
    TedSouParc& operator=(const TedSouParc&) = delete;

    bool Editace(TSouParc& Radka, int AktPolozka, bool JeNovyRadek);

    QLineEdit* Cislo = nullptr;
    QLineEdit* Vymera = nullptr;
    QPushButton* ButtonZarn = nullptr;
    TRadioGroup* Zpusob = nullptr; // shown, not editable: it keeps the value it was filled with
    QComboBox* Kod = nullptr;

private:
    void Zapis(TSouParc& Radka) const override;
};

// The dialogs while they exist.
extern TedNovParc* edNovParc;
extern TedSouParc* edSouParc;
