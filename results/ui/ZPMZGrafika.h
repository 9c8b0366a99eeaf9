#pragma once
// The ZPMZ page as a printable: what the preview, the print program and the PDF export draw.
// Its parameters are those of the parameter dialog.

#include "results/Kresba.h"

class TStranaZPMZ;

class TZPMZGrafika : public TGrafika
{
public:
    explicit TZPMZGrafika(const TStranaZPMZ& Strana) : m_strana(Strana) {}

    // A margin that is not a number is told and the page then draws nothing.
    void PreberParam(TKresba& AKresba) override;
    void Vykresli(QPainter* ACanvas, TKresba& AKresba, bool KresliVykaz, bool KresliPP) override;
    void NastavStranu(int Cislo) override;
    int VratPocetStran() const override;
    int VratAktStranu() const override;
    QString VratNazev() const override;
    void SpustNastaveni() override;

private:
    const TStranaZPMZ& m_strana;
    bool m_platneParametry = true;
};
