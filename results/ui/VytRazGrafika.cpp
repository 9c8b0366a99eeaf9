/*
 * Adapts the one-page stake-out sketch to the TGrafika interface. PreberParam belongs before
 * Vykresli, because it stores the letter height that the drawing uses; until then the default from
 * StranaVytRaz applies.
 */
#include "results/ui/VytRazGrafika.h"

#include "results/Formular.h"
#include "results/ui/fVytRazPar.h"

TVytRazGrafika::TVytRazGrafika(TUdajeVytRaz Udaje, QImage Logo, std::shared_ptr<const TFormular> Formular)
    : m_udaje(std::move(Udaje)), m_logo(std::move(Logo)), m_formular(std::move(Formular))
{}

void TVytRazGrafika::PreberParam(TKresba& AKresba)
{
    m_vysPis = VytRazPreberParam(AKresba, ParametryVytRaz());
}

void TVytRazGrafika::Vykresli(QPainter* ACanvas, TKresba& AKresba, bool /*KresliVykaz*/, bool /*KresliPP*/)
{
    AKresba.KrCanvas = ACanvas;
    // Null when the parameters switch the form off; the template itself is kept, so switching it
    // on again needs no new reading.
    const TFormular* Formular = ParametryVytRaz().VykrForm ? m_formular.get() : nullptr;
    VytRazVykresli(AKresba, m_udaje, m_logo, m_vysPis, Formular);
}

void TVytRazGrafika::NastavStranu(int /*Cislo*/) {}

int TVytRazGrafika::VratPocetStran() const
{
    return 1;
}

int TVytRazGrafika::VratAktStranu() const
{
    return 1;
}

QString TVytRazGrafika::VratNazev() const
{
    return QStringLiteral("VytRaz");
}

void TVytRazGrafika::SpustNastaveni()
{
    if (VytRazPar) VytRazPar->exec();
}
