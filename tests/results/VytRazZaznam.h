/*
 * Builds one record whose fields all hold different texts, so a test can tell from a printed text
 * which field it came from.
 */
#pragma once
// A filled-in stake-out sketch as the page and window tests use it.

#include "results/UdajeVytRaz.h"

inline TUdajeVytRaz ZaznamVytRaz()
{
    TUdajeVytRaz u;
    // The maker is one string with lines parted by a newline, so a test can append a third.
    u.Zpracovatel = QStringLiteral("GEO Brno s.r.o.\nKřížová 12");
    u.Okres = QStringLiteral("Brno-město");
    u.Obec = QStringLiteral("Brno");
    u.KatUzemi = QStringLiteral("Veveří");
    u.CisloKU = QStringLiteral("610372");
    u.Zakazka = QStringLiteral("45-7/2024");
    u.ListMapy = QStringLiteral("Brno 5-3/21");
    u.HraniceOznaceny = QStringLiteral("kameny");
    u.Vyhotovil = QStringLiteral("Jan Novák");
    u.VyhotovilDne = QStringLiteral("3.4.2024");
    u.Overil = QStringLiteral("Ing. Petra Dvořáková");
    u.OverilDne = QStringLiteral("5.4.2024");
    u.OverilCislo = QStringLiteral("112/2024");
    return u;
}
