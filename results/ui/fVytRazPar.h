#pragma once
// The stake-out sketch's parameters, "Vytyčovací náčrt - parametry": margins, line width,
// letter size, whether the form is drawn, and the fonts of the form and the data. One instance
// lives for the whole run; it reads its settings when created and writes them whenever it is
// hidden, whichever button closed it.

#include "results/VytRazStrana.h"
#include "results/ui/TlacitkoPisma.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TVytRazPar : public QDialog
{
    Q_OBJECT
public:
    explicit TVytRazPar(QWidget* parent = nullptr);
    ~TVytRazPar() override;
    TVytRazPar(const TVytRazPar&) = delete;
    TVytRazPar& operator=(const TVytRazPar&) = delete;

    // The controls as the sketch takes them.
    TParametryVytRaz Parametry() const;

    // Section "VytRazPar" of the per-user store.
    void CtiNastaveni();
    void UlozNastaveni();

    // The font dialog by default; tests answer in its place.
    TVyberPisma VyberPisma;

    QLineEdit* OkrajHorni = nullptr;
    QLineEdit* OkrajLevy = nullptr;
    QLineEdit* SirNorm = nullptr;
    QLineEdit* VelPisma = nullptr;
    QCheckBox* VykrForm = nullptr;
    QPushButton* ButtonForm = nullptr;
    QPushButton* ButtonData = nullptr;

protected:
    void hideEvent(QHideEvent* Udalost) override;

private:
    QPushButton* TlacitkoPisma(const QString& Popis, const char* Jmeno, TPismo& Pismo);
    void UkazPisma();

    TPismo m_form;
    TPismo m_udaje;
};

// The parameter dialog while it exists.
extern TVytRazPar* VytRazPar;

// The parameters of the dialog, or the defaults while there is none.
TParametryVytRaz ParametryVytRaz();
