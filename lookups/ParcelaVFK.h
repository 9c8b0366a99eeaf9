#pragma once
// A parcel of a VFK database as the owners data module lists it, and what hangs on it. Texts
// are the database's values as text (empty for none).

#include <QList>
#include <QString>
#include <QStringList>

// One row of the parcel listing.
struct TParcelaVFK
{
    QString ID;
    QString StavDat;
    QString PknId;
    QString Typ; // PAR_TYPE: "PKN" or "PZE"
    QString KatuzeKod;
    QString DruhCislovani; // 1 building, 2 land
    QString Kmen;
    QString ZdpazeKod;
    QString Poddeleni;
    QString Dil;
    QString MaplisKod;
    QString ZpurvyKod;
    QString DrupozKod;
    QString ZpvypaKod;
    QString Vymera;
    QString TelId;
    QString BudId;

    // Stem, "/" and subdivision when there is one, "-" in front of a building parcel.
    QString Cislo() const;
};

struct TDilBPEJVFK
{
    QString Kod;
    QString Vymera;
};

struct TBudovaVFK
{
    bool Je = false;
    QString TypNazev;
    QString TypZkratka;
    QString CisloDomovni;
    QString VyuzitiNazev;
    QString VyuzitiZkratka;
    QString CastObce;
    QString JeSoucasti; // "P" part of the land, "R" part of a building right
};

// A legal relation with the subject and the parcel on its other side.
struct TPravniVztahVFK
{
    QString TypNazev;
    QString Popis;
    QString Sekce;  // of the type; "D" other entries
    QString TprKod; // of the type; "96" discrepancies
    QString IdSubjektu;
    QString Subjekt;
    QString Parcela; // number of the parcel; empty when there is none
};

struct TDetailParcelyVFK
{
    QList<TDilBPEJVFK> BPEJ; // of the parcel's data state
    TBudovaVFK Budova;
    QString TitulekBudovy; // caption of the building group
    QString Vyuziti;       // use of the building, or of the land without one
    QString VyuzitiPozemkuZkratka;
    bool JeZE = false;
    QString ParcelaKN; // the KN parcel of a ZE parcel
    QStringList Vlastnici;
    QList<TPravniVztahVFK> VztahyParcely; // burdening the parcel
    QList<TPravniVztahVFK> VztahyBudovy;  // burdening its building
    QList<TPravniVztahVFK> VeProspech;    // in favour of the parcel
    QStringList Vztahy;                   // the lines of the relations memo
    QStringList Ochrana;
    int KodPresnosti = 0; // 0 when there is no parcel
    QString DruhPozemku;
    QString CisloLV;
    QString MapovyList;
    QString Obec;
    QString Okres;
    QString Kraj;
    QString ZdrojZE;
};
