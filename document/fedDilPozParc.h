#pragma once
// The dialog of a part of a ZE parcel: its ZE parcel and the cadastral row it belongs to.

#include "document/DialogRadku.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TDilPozParc;

class TedDilPozParc : public TDialogRadku
{
    Q_OBJECT
public:
    // The kinds of cadastral link, in the order of the radio group.
    static constexpr int PocetTypu = 4;

    explicit TedDilPozParc(QWidget* parent = nullptr);
    ~TedDilPozParc() override;
    TedDilPozParc(const TedDilPozParc&) = delete;
    TedDilPozParc& operator=(const TedDilPozParc&) = delete;

    // Refuses without ZE parcels; on OK refuses a kind of link without a chosen row; true on OK
    // when the part has both links.
    bool Editace(TDilPozParc& Radka, int AktPolozka, bool JeNovyRadek);

    // The numbers offered for each kind of link (existing parcel, new parcel, cadastral part,
    // none) and the position chosen in each; -1 = none.
    std::array<QStringList, PocetTypu> ListParc;
    std::array<int, PocetTypu> SelParc{-1, -1, -1, -1};

    TRadioGroup* KNTyp = nullptr;
    QLabel* HlavickaKN = nullptr;
    QListWidget* ParcelaKN = nullptr;
    QComboBox* PozParc = nullptr;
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
    QCheckBox* Nevyrovnavat = nullptr;
    TBPEJGrid* BPEJ = nullptr;
    QPushButton* PridatDil = nullptr;
    QPushButton* SmazatDil = nullptr;
    QLabel* SoucetBPEJ = nullptr;
    QLabel* RozdilBPEJ = nullptr;

protected:
    bool Kontrola() override;

private:
    void Napln(const TDilPozParc& Radka, bool JeNovyRadek);
    // False when the chosen kind of link has no row chosen.
    bool Zapis(TDilPozParc& Radka) const;
    void ZmenaTypu(int Typ);
    void SectiBPEJ();

    int m_Typ = -1; // the kind whose list is shown
    const TDilPozParc* m_Radka = nullptr;
};

// The ZE-part dialog while it exists.
extern TedDilPozParc* edDilPozParc;
