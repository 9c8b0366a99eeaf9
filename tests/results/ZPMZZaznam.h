#pragma once
// A filled-in ZPMZ record as the page tests draw it.

#include "results/ZPMZStrana.h"

inline TUdajeZPMZ ZaznamZPMZ()
{
    TUdajeZPMZ z;
    z.Rok = QStringLiteral("2025");
    z.Zpracovatel = QStringLiteral("GEO Brno s.r.o.\nKřížová 12\n603 00 Brno");
    z.KatKraj = QStringLiteral("Jihomoravský kraj");
    z.KatUrad = QStringLiteral("Brno-město");
    z.Obec = QStringLiteral("Brno");
    z.KatUzemi = QStringLiteral("Veveří");
    z.CisloKU = QStringLiteral("610372");
    z.CisloZPMZ = QStringLiteral("123");
    z.DotceneParcely = QStringLiteral("1234/5, 1236");
    z.ListMapy = QStringLiteral("Brno 4-3/22");
    z.Zakazka = QStringLiteral("15-2025");
    z.Zameril = QStringLiteral("Ing. Jan Novák");
    z.Overil = QStringLiteral("Ing. Petra Dvořáková");
    z.OverilDne = QStringLiteral("12.3.2025");
    z.OverilCislo = QStringLiteral("45/2025");
    z.DuvodZmeny = {QStringLiteral("rozdělení pozemku"), QStringLiteral("změna hranice"),
                    QStringLiteral("oprava geometrie")};
    z.Seznamen = {QStringLiteral("Marie Nováková"), QStringLiteral("Josef Černý"),
                  QStringLiteral("Eva Šťastná"), QStringLiteral("Petr Říha"), QStringLiteral("Obec Brno")};
    z.DalsiText = {QStringLiteral("Poznámka: měřeno GNSS"), QStringLiteral("a totální stanicí")};
    return z;
}
