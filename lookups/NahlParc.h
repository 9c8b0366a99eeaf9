#pragma once
// One parcel found by the cadastral lookup window, read from a page of the web service or from
// a VFK database; its text of details and its way into the input data.

#include <QString>
#include <QStringList>

class TSoubor;

class TNahlParc
{
public:
    // Parcel number as shown: "-" before a building parcel, " díl " and the part of a ZE part.
    QString PC;
    QString vym;    // area in m2
    QString ku;     // area name, " [", code, "]"; a KN parcel's text ends with one more blank
    QString typ;    // "PKN", or the source of a ZE parcel ("EN", "PK", "GP", ...)
    QString ML;     // map sheet
    QString kva;    // area-determination code
    QString KK;     // accuracy code (VFK database only)
    QString druh;   // land type code
    QString vyu;    // use or building text
    QString LV;     // ownership sheet number, or "Parcela není zapsána na LV"
    QString ParcKN; // the KN parcel of a ZE parcel

    QStringList Vlastnici;
    QStringList BPEJ; // a code, a blank and an area per line
    QStringList VybranaPrava;
    QStringList Omezeni;
    QStringList JineZapisy;
    QStringList Nesoulady;
    QStringList Ochrana;
    QStringList Dalsi;

    // Appends the details to the lines (the memo's and the printout's text).
    void VratTXT(QStringList& Radky) const;
    // The digits between "[" and "]" of ku; empty when they are not an integer.
    QString VratCisloKU() const;
    // Adds the parcel as a row of the existing parcels (typ "PKN") or of the ZE parcels. An area
    // that is not a number stops it with the program's error box: false, nothing added.
    bool ImportDoVstDat(TSoubor& Soubor) const;
};
