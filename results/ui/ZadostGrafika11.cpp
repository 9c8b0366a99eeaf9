/*
 * Serves the request page by page, with Strana choosing what is drawn. PreberParam depends on that
 * number as well, so the order is NastavStranu, PreberParam, Vykresli.
 */
#include "results/ui/ZadostGrafika11.h"

#include "results/ZadostStrana.h"
#include "results/ui/fZadPar.h"

#include <algorithm>

TZadostGrafika11::TZadostGrafika11(TZadost Zadost, const TObrazyZadosti* Obrazy)
    : m_zadost(std::move(Zadost)), m_obrazy(Obrazy)
{}

void TZadostGrafika11::PreberParam(TKresba& AKresba)
{
    VysPis = ZadostPreberParam(AKresba, ParametryZadosti(), Strana);
}

void TZadostGrafika11::Vykresli(QPainter* ACanvas, TKresba& AKresba, bool /*KresliVykaz*/, bool /*KresliPP*/)
{
    AKresba.KrCanvas = ACanvas;
    ZadostVykresli(AKresba, m_zadost, ParametryZadosti(), Strana, VysPis, m_obrazy);
}

void TZadostGrafika11::NastavStranu(int Cislo)
{
    // A step past either end stays on the nearest page: 3 becomes 2 and 0 becomes 1, so callers
    // may ask without checking.
    Strana = std::clamp(Cislo, 1, 2);
}

int TZadostGrafika11::VratPocetStran() const
{
    return 2;
}

int TZadostGrafika11::VratAktStranu() const
{
    return Strana;
}

QString TZadostGrafika11::VratNazev() const
{
    return QStringLiteral("Zadost");
}

void TZadostGrafika11::SpustNastaveni()
{
    if (ZadPar) ZadPar->exec();
}
