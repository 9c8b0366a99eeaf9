#pragma once
// The dialog of a part of a ZE parcel: its ZE parcel and the cadastral row it belongs to.

#include "document/DilPozParc.h"
#include "document/ui/DialogRadku.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;

class TedDilPozParc : public TDialogRadkuPro<TDilPozParc>, public TPoleDilu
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
    QCheckBox* Nevyrovnavat = nullptr;

private:
    void Napln(const TDilPozParc& Radka, bool JeNovyRadek);
    // Leaves the row as it was when the chosen kind of link has no row chosen.
    void Zapis(TDilPozParc& Radka) const override;
    // The cadastral row the chosen kind of link points to; nothing when the kind needs a row
    // and none is chosen.
    std::optional<TAbstractRadka*> VybranaKN() const;
    void ZmenaTypu(int Typ);

    int m_Typ = -1; // the kind whose list is shown
};

// The ZE-part dialog while it exists.
extern TedDilPozParc* edDilPozParc;
