#pragma once
// A parcel number as the user types it into the lookup windows: "-" or the middle dot before a
// building parcel, the stem, and "/" with the subdivision.

#include <QString>

struct TRozborParcelnihoCisla
{
    bool Platne = false;
    bool Stavebni = false; // StavebniParcelaZadanim: a building-parcel mark was typed
    QString Citatel;       // the stem
    QString Jmenovatel;    // the subdivision, empty when there is none
};

// Only digits, "-", "/" and the middle dot are allowed; a leading "-" or middle dot marks a
// building parcel; "12/" is valid with an empty subdivision, "/", "1/", "12a" and "-" are not
// (an invalid number has neither stem nor subdivision).
TRozborParcelnihoCisla RozeberParcelniCislo(const QString& Text);
