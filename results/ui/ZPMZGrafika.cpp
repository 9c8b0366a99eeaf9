/*
 * Draws the ZPMZ page from a TStranaZPMZ that it only refers to and that must outlive it.
 * PreberParam decides whether Vykresli may draw, so it has to run again after the parameters
 * change.
 */
#include "results/ui/ZPMZGrafika.h"

#include "document/HlaseniVypoctu.h"
#include "results/ZPMZStrana.h"
#include "results/ui/fParam.h"

void TZPMZGrafika::PreberParam(TKresba& AKresba)
{
    const QString Chyba = ZPMZPreberParam(AKresba, ParametryZPMZ());
    // An empty message means the parameters were accepted; a later good pass turns the drawing on
    // again.
    m_platneParametry = Chyba.isEmpty();
    if (!m_platneParametry) ZobrazChybu(Chyba);
}

void TZPMZGrafika::Vykresli(QPainter* ACanvas, TKresba& AKresba, bool /*KresliVykaz*/, bool /*KresliPP*/)
{
    AKresba.KrCanvas = ACanvas;
    if (m_platneParametry) m_strana.ZPMZVykresli(AKresba, ParametryZPMZ());
}

void TZPMZGrafika::NastavStranu(int /*Cislo*/) {}

int TZPMZGrafika::VratPocetStran() const
{
    return 1;
}

int TZPMZGrafika::VratAktStranu() const
{
    return 1;
}

QString TZPMZGrafika::VratNazev() const
{
    return QStringLiteral("ZPMZ");
}

void TZPMZGrafika::SpustNastaveni()
{
    if (fParam) fParam->exec();
}
