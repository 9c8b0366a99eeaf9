#pragma once
// The request's two pages as a printable: what printing, the preview, the print program and
// the PDF export draw. Its parameters are those of the parameter dialog.

#include "results/Kresba.h"
#include "results/SouborZadosti.h"

class TObrazyZadosti;

class TZadostGrafika11 : public TGrafika
{
public:
    // Obrazy (not owned, may be null) are the pictures of the form drawn under the data.
    TZadostGrafika11(TZadost Zadost, const TObrazyZadosti* Obrazy);

    void PreberParam(TKresba& AKresba) override;
    void Vykresli(QPainter* ACanvas, TKresba& AKresba, bool KresliVykaz, bool KresliPP) override;
    void NastavStranu(int Cislo) override;
    int VratPocetStran() const override;
    int VratAktStranu() const override;
    QString VratNazev() const override;
    void SpustNastaveni() override;

    // Letter height in 0.1 mm, from the last parameters taken.
    int VysPis = 30;
    // The current page, 1 or 2.
    int Strana = 1;

private:
    TZadost m_zadost;
    const TObrazyZadosti* m_obrazy;
};
