#pragma once
// The paper form "Vytyčovací náčrt".

#include "results/ui/PapirovyFormular.h"

class TVytRaz : public TPapirovyFormular
{
    Q_OBJECT
public:
    TVytRaz();
    ~TVytRaz() override;

    bool Modifikovano = false;
    bool Zmeneno() const override { return Modifikovano; }
    void NastavZmeneno(bool Zmena) override { Modifikovano = Zmena; }

    void Nacti(const QString& Jmeno);

protected:
    bool UlozPrikaz() override;
    void ZalozNovy() override;
    std::unique_ptr<TGrafika> VytvorGrafiku() override;
    QString TitulTisku() const override;
};

// The window once its command made it; null before.
extern TVytRaz* VytRaz;
