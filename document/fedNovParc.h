#pragma once
// The dialogs of a new parcel and of a set of parcel parts.

#include "document/DialogRadku.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TAutComboBox;
class TNovParc;
class TSouParc;

class TedNovParc : public TDialogRadku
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

protected:
    bool Kontrola() override;

private:
    void Napln(const TNovParc& Radka);
    void Zapis(TNovParc& Radka) const;

    const TNovParc* m_Radka = nullptr;
};

class TedSouParc : public TDialogRadku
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

protected:
    bool Kontrola() override;

private:
    void Zapis(TSouParc& Radka) const;

    const TSouParc* m_Radka = nullptr;
};

// The dialogs while they exist.
extern TedNovParc* edNovParc;
extern TedSouParc* edSouParc;
