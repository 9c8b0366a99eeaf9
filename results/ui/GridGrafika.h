#pragma once
// The active table of the results window as a printable: what the preview, the print program
// and the PDF export draw page by page.

#include "results/Kresba.h"

class TVysledky;

class TGridGrafika : public TGrafika
{
public:
    explicit TGridGrafika(TVysledky& Vysledky) : m_vysledky(Vysledky) {}

    // The active table's layout options, then its place on the printer's printable area: the
    // preview, the print program, the PDF and the printer all draw at that place.
    void PreberParam(TKresba& AKresba) override;
    void Vykresli(QPainter* ACanvas, TKresba& AKresba, bool KresliVykaz, bool KresliPP) override;
    // Pages outside OdStrany..DoStrany are ignored.
    void NastavStranu(int Cislo) override;
    int VratPocetStran() const override;
    int VratAktStranu() const override;
    QString VratNazev() const override;
    void SpustNastaveni() override;

private:
    TVysledky& m_vysledky;
};
