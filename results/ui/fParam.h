#pragma once
// The parameters of the ZPMZ page, "ZPMZ - Nastavení parametrů": margins, what is left out of
// the page, the notation of building parcels and the three fonts. One instance lives for the
// whole run; it reads its settings when created and writes them whenever it is hidden, whichever
// button closed it, so "Storno" keeps what was changed.

#include "results/ZPMZStrana.h"

#include <QDialog>

#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

class TfParam : public QDialog
{
    Q_OBJECT
public:
    explicit TfParam(QWidget* parent = nullptr);
    ~TfParam() override;
    TfParam(const TfParam&) = delete;
    TfParam& operator=(const TfParam&) = delete;

    // The controls as the page takes them.
    TParametryZPMZ Parametry() const;

    // Section "ZPMZ Nastaveni" and the fonts in "ZPMZ" of the per-user store.
    void CtiNastaveni();
    void UlozNastaveni();

    // Chooses a font starting from the given one; nothing when the user cancels. The font
    // dialog by default; tests answer in its place.
    std::function<std::optional<QFont>(const QFont&, QWidget*)> VyberPisma;

    QLineEdit* OkrajHorni = nullptr;
    QLineEdit* OkrajLevy = nullptr;
    QCheckBox* NetiskText = nullptr;
    QCheckBox* NetiskOverovatel = nullptr;
    QCheckBox* NetiskForm = nullptr;
    QCheckBox* PamatujVyhot = nullptr;
    QButtonGroup* Stavebni = nullptr;
    QPushButton* Button3 = nullptr; // form font
    QPushButton* Button4 = nullptr; // heading font
    QPushButton* Button5 = nullptr; // data font

protected:
    void hideEvent(QHideEvent* Udalost) override;

private:
    QPushButton* TlacitkoPisma(const QString& Popis, const char* Jmeno, TPismo& Pismo);
    void UkazPisma();

    TPismo m_form;
    TPismo m_nadpis;
    TPismo m_udaje;
};

// The parameter dialog while it exists.
extern TfParam* fParam;

// The parameters of the dialog, or the defaults while there is none.
TParametryZPMZ ParametryZPMZ();
