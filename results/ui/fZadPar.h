#pragma once
// The parameters of the request's pages, "Žádost o potvrzení GP - parametry": the margins of
// each page, the line width, the letter size, whether the form's picture is drawn (in colour or
// black and white), the bold area and plan number, and the fonts. One instance lives for the
// whole run; it reads its settings when created and writes them whenever it is hidden,
// whichever button closed it.

#include "results/ZadostStrana.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TZadPar : public QDialog
{
    Q_OBJECT
public:
    explicit TZadPar(QWidget* parent = nullptr);
    ~TZadPar() override;
    TZadPar(const TZadPar&) = delete;
    TZadPar& operator=(const TZadPar&) = delete;

    // The controls as the pages take them.
    TParametryZadosti Parametry() const;

    // Section "ZadPar21" of the per-user store.
    void CtiNastaveni();
    void UlozNastaveni();

    // Chooses a font starting from the given one; nothing when the user cancels. The font
    // dialog by default; tests answer in its place.
    std::function<std::optional<QFont>(const QFont&, QWidget*)> VyberPisma;

    QLineEdit* OkrajHorni1 = nullptr;
    QLineEdit* OkrajLevy1 = nullptr;
    QLineEdit* OkrajHorni2 = nullptr;
    QLineEdit* OkrajLevy2 = nullptr;
    QLineEdit* SirNorm = nullptr;
    QLineEdit* VelPisma = nullptr;
    QCheckBox* VykrForm = nullptr;
    QCheckBox* KUGPTluste = nullptr;
    QCheckBox* CBForm = nullptr;
    QPushButton* ButtonForm = nullptr;
    QPushButton* ButtonData = nullptr;

protected:
    void hideEvent(QHideEvent* Udalost) override;

private:
    void UkazPisma();

    TPismo m_form;
    TPismo m_udaje;
};

// The parameter dialog while it exists.
extern TZadPar* ZadPar;

// The parameters of the dialog, or the defaults while there is none.
TParametryZadosti ParametryZadosti();
