#pragma once
// The ZPMZ survey record as a paper form.

#include "results/ui/PapirovyFormular.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TAutComboBox;

class TZPMZ : public TPapirovyFormular
{
    Q_OBJECT
public:
    TZPMZ();
    ~TZPMZ() override;

    bool Modified = false;
    bool Zmeneno() const override { return Modified; }
    void NastavZmeneno(bool Zmena) override { Modified = Zmena; }

    void Nacti(const QString& Jmeno);

    QPlainTextEdit* Zpracovatel = nullptr;
    TAutComboBox* KatKraj = nullptr;
    TAutComboBox* KatUrad = nullptr;
    QLineEdit* CisloZPMZ = nullptr;
    QLineEdit* Rok = nullptr;
    TAutComboBox* Obec = nullptr;
    TAutComboBox* KatUzemi = nullptr;
    QLineEdit* CisloKU = nullptr;
    QLineEdit* Zakazka = nullptr;
    QLineEdit* ListMapy = nullptr;
    TAutComboBox* Zameril = nullptr;
    QLineEdit* DotceneParcely = nullptr;
    QPlainTextEdit* DuvodZmeny = nullptr;
    QPlainTextEdit* Seznamen = nullptr;
    QPlainTextEdit* DalsiText = nullptr;
    TAutComboBox* Overil = nullptr;
    QLineEdit* OverilDne = nullptr;
    QLineEdit* OverilCislo = nullptr;
    QLabel* LogoImage = nullptr;

protected:
    bool UlozPrikaz() override;
    void ZalozNovy() override;
    std::unique_ptr<TGrafika> VytvorGrafiku() override;
    QString TitulTisku() const override;
};

// The record's window once its command made it; null before.
extern TZPMZ* ZPMZ;
