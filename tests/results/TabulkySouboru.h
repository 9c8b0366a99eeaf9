#pragma once
// The three result tables with their definitions, as the results file holds them.

#include "results/DefTab.h"
#include "results/SouborVysledku.h"
#include "results/TabulkaVysledku.h"

struct Tabulky
{
    TTabulkaVysledku Vyp, Vyk, BPEJ;
    Tabulky()
    {
        Vyp.NastavDefTab(DefTabVyp());
        Vyk.NastavDefTab(DefTabVyk());
        BPEJ.NastavDefTab(DefTabBPEJ());
    }
    TTabulkySouboru soubor() { return {&Vyp, &Vyk, &BPEJ}; }
};
