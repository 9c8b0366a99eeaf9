#pragma once
// The question of the command "Dosavadní stav -> Nový": which existing parcels go into the new
// state, whether an existing new parcel is kept, and whether their KN parts are made. Its
// choices persist in the settings between uses.

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class TRadioGroup;

class TPuvNovDotaz : public QDialog
{
    Q_OBJECT
public:
    // Items of Kopirovat.
    enum TKopirovat
    {
        JenVybranou = 0,
        Vsechny = 1
    };

    explicit TPuvNovDotaz(QWidget* parent = nullptr);
    ~TPuvNovDotaz() override;
    TPuvNovDotaz(const TPuvNovDotaz&) = delete;
    TPuvNovDotaz& operator=(const TPuvNovDotaz&) = delete;

    // Shows the dialog modally; true when it closed with OK.
    bool Zobraz();
    // Runs the dialog in place of exec(): tests answer it here instead of a user.
    using TSpusteni = std::function<int(TPuvNovDotaz&)>;
    static void NastavSpusteni(TSpusteni Spusteni);

    // Section "PuvNovDotaz" of the store of that name; a missing key keeps the control's state.
    void UlozINI(const QString& Jmeno) const;
    void CtiINI(const QString& Jmeno);

    TRadioGroup* Kopirovat = nullptr;
    QCheckBox* Neprepisovat = nullptr;
    QCheckBox* TvoritDily = nullptr;
    QCheckBox* BPEJVymery = nullptr;

protected:
    void hideEvent(QHideEvent* Udalost) override;
};

// The dialog while it exists.
extern TPuvNovDotaz* PuvNovDotaz;
