/*
 * Passes the printable interface on to the grid that AktGrid points to at the moment of the call,
 * so a change of the active table takes effect at once. AktGrid must be set before any call except
 * SpustNastaveni.
 */
#include "results/ui/GridGrafika.h"

#include "results/ui/MujGrid.h"
#include "results/ui/fParVysl.h"
#include "results/ui/fVysledky.h"

void TGridGrafika::PreberParam(TKresba& AKresba)
{
    TMujGrid& g = *m_vysledky.AktGrid;
    g.RadekPredPP = m_vysledky.PocetRadkuPredPP();
    g.PreberParam(AKresba);
    g.UmistiNaPapir(AKresba);
}

void TGridGrafika::Vykresli(QPainter* ACanvas, TKresba& AKresba, bool KresliVykaz, bool KresliPP)
{
    m_vysledky.AktGrid->Vykresli(ACanvas, AKresba, m_vysledky.RadkyPredPP(), m_vysledky.PopisnePole(),
                                 KresliVykaz, KresliPP);
}

void TGridGrafika::NastavStranu(int Cislo)
{
    TMujGrid& g = *m_vysledky.AktGrid;
    // Both ends count: with pages 2 to 4, a request for 4 is taken and 5 leaves Strana unchanged.
    if (g.OdStrany <= Cislo && Cislo <= g.DoStrany) g.Strana = Cislo;
}

int TGridGrafika::VratPocetStran() const
{
    return m_vysledky.AktGrid->DoStrany;
}

int TGridGrafika::VratAktStranu() const
{
    return m_vysledky.AktGrid->Strana;
}

QString TGridGrafika::VratNazev() const
{
    return m_vysledky.AktGrid->DefTab().FormularName;
}

void TGridGrafika::SpustNastaveni()
{
    if (ParVysl) ParVysl->Zobraz();
}
