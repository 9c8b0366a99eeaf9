/*
 * Two inline builders return fixed, filled-in values: one a whole record for the pages to draw,
 * the other the descriptive field of a job for an import to copy into a record. Each call builds a
 * new object, so a test may change its copy without touching another's. The two differ in place,
 * plan and verifier, so a field taken over by an import can be told from one left as it was.
 */
#pragma once
// A filled-in ZPMZ record as the page tests draw it.

#include "document/RamecZakazky.h"
#include "results/ZPMZStrana.h"

inline TUdajeZPMZ ZaznamZPMZ()
{
    TUdajeZPMZ z;
    z.Rok = QStringLiteral("2025");
    // The line breaks belong to this one string, unlike the lists below, which hold one line per
    // entry.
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

// The descriptive field of a job as a job file keeps it, for the imports into the record.
inline TRamecZakazky ZakazkaProZPMZ()
{
    TRamecZakazky r;
    r.Pro = {QStringLiteral("rozdělení pozemku"), QStringLiteral("změna hranice")};
    r.Vyhotovitel = {QStringLiteral("GEO Plzeň s.r.o."), QStringLiteral("Náměstí 1")};
    r.CisloPlanu = QStringLiteral("45-7/2024");
    r.Okres = QStringLiteral("Plzeň-město");
    r.Obec = QStringLiteral("Plzeň");
    r.KatUzemi = QStringLiteral("Doubravka");
    r.MapList = QStringLiteral("Plzeň 7-4/12");
    r.Overil = QStringLiteral("Ing. Říha");
    r.OverilDne = QStringLiteral("2.2.2024");
    r.OverilCislo = QStringLiteral("7/24");
    r.Potvrdil = QStringLiteral("Ing. Jiný");
    // The same number as in the record above, so this field alone does not show whether an import
    // wrote it.
    r.CisloKU = QStringLiteral("610372");
    return r;
}
