#pragma once
// A parcel number as the user types it into the lookups ("12/3", "-12", "·12/3"), and the
// sort key under which looked-up parcels are listed.

#include <QString>

struct TParcelniCislo
{
    bool Platne = false;
    // The text began with "-" or the middle dot: a building parcel.
    bool StavebniParcelaZadanim = false;
    QString Citatel;    // stem number; empty when the text is invalid
    QString Jmenovatel; // subdivision number; empty when there is none
};

// Digits with at most a leading "-" or middle dot and a "/" between stem and subdivision;
// "12/" is valid with an empty subdivision, "/", "1/", "-" and "12a" are not.
TParcelniCislo RozeberParcelniCislo(const QString& Text);

// The stem (its first "-" removed) and the subdivision, each padded with "0" to 5 digits and
// joined by "/", so that 9/10 sorts before 12/3.
QString KlicParcely(const QString& PC);
