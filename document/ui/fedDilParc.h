#pragma once
// The dialog of a part of cadastral parcels.

#include "document/DilParc.h"
#include "document/ui/DialogRadku.h"

class QComboBox;

class TedDilParc : public TDialogRadkuPro<TDilParc>, public TPoleDilu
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

private:
    void Napln(const TDilParc& Radka, bool JeNovyRadek);
    void Zapis(TDilParc& Radka) const override;
};

// The cadastral-part dialog while it exists.
extern TedDilParc* edDilParc;
