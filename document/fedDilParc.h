#pragma once
// The dialog of a part of cadastral parcels.

#include "document/DialogRadku.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TDilParc;

class TedDilParc : public TDialogRadku
{
    Q_OBJECT
public:
    explicit TedDilParc(QWidget* parent = nullptr);
    ~TedDilParc() override;
    TedDilParc(const TedDilParc&) = delete;
    TedDilParc& operator=(const TedDilParc&) = delete;

    // Refuses without existing or new parcels; true on OK when the part has both parcels.
    bool Editace(TDilParc& Radka, int AktPolozka, bool JeNovyRadek);

    QComboBox* PuvParc = nullptr;
    QComboBox* NovParc = nullptr;
    QComboBox* SouParc = nullptr;
    QLineEdit* Dil = nullptr;
    QLineEdit* Vymera1 = nullptr;
    QPushButton* ButtonZarn1 = nullptr;
    TRadioGroup* Zpusob1 = nullptr;
    QComboBox* Kod1 = nullptr;
    QLineEdit* Vymera2 = nullptr;
    QPushButton* ButtonZarn2 = nullptr;
    TRadioGroup* Zpusob2 = nullptr;
    QComboBox* Kod2 = nullptr;
    QLineEdit* CisloLM = nullptr;
    TBPEJGrid* BPEJ = nullptr;
    QPushButton* PridatDil = nullptr;
    QPushButton* SmazatDil = nullptr;
    // The sum of the BPEJ areas and that sum minus the part's area.
    QLabel* SoucetBPEJ = nullptr;
    QLabel* RozdilBPEJ = nullptr;

protected:
    bool Kontrola() override;

private:
    void Napln(const TDilParc& Radka, bool JeNovyRadek);
    void Zapis(TDilParc& Radka) const;
    void SectiBPEJ();

    const TDilParc* m_Radka = nullptr;
};

// The cadastral-part dialog while it exists.
extern TedDilParc* edDilParc;
