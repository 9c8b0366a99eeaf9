#pragma once
// The stake-out sketch as a printable: its data over the sketch's form template, with the
// parameters of the sketch's parameter dialog. One page.

#include "results/Kresba.h"
#include "results/VytRazStrana.h"

#include <memory>

class TFormular;

class TVytRazGrafika : public TGrafika
{
public:
    // Formular is the sketch's template (read by NactiFormularVytRaz).
    TVytRazGrafika(TUdajeVytRaz Udaje, QImage Logo, std::shared_ptr<const TFormular> Formular);

    void PreberParam(TKresba& AKresba) override;
    void Vykresli(QPainter* ACanvas, TKresba& AKresba, bool KresliVykaz, bool KresliPP) override;
    void NastavStranu(int Cislo) override;
    int VratPocetStran() const override;
    int VratAktStranu() const override;
    QString VratNazev() const override;
    void SpustNastaveni() override;

private:
    TUdajeVytRaz m_udaje;
    QImage m_logo;
    std::shared_ptr<const TFormular> m_formular;
    int m_vysPis = StranaVytRaz::VychoziVysPis; // letter height, 0.1 mm
};
