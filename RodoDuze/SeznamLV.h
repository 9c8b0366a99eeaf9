#pragma once
// Searches for ownership sheets: by owner, by parcel, by number and by house number. A search
// that matches exactly one sheet gives that sheet's extract; otherwise the list of the matching
// sheets with a heading before the first sheet of each cadastral area.

#include "RodoDuze/ISKNVypis.h"
#include "RodoDuze/WhereClause.h"

#include <QString>

class TKatuzeList;

class TSeznamLV : public TISKNVypis
{
public:
    // With an area list whose areas are not all checked, only sheets of the checked areas.
    TSeznamLV(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuzeList);

    QString Content() override;
    // The number of matching sheets; counts them on first use.
    int PocetZaznamuVypisu();

protected:
    void NastavPocitani(const QString& SQL, const QVariantList& Parametry);
    // The page template's tags: the list of sheets, nothing else.
    virtual QString StrankaTag(const QString& TagName, const TParametryTagu& TagParams);
    // A row's tags: the area heading, else the field values.
    virtual QString SeznamTag(const QString& TagName, const TParametryTagu& TagParams);
    // The conditions that go into the list's SQL text.
    virtual QList<TWhereClause> Podminky() const { return {FWhereClause}; }

    TWhereClause FWhereClause;
    QString FDotazFile;

private:
    void Spocitej();

    QString FPocetZaznamuSQL;
    QVariantList FPocetZaznamuParametry;
    int FAktKatuze = -1;
    int FPocetZaznamu = -1;
    QString FJedinyTelID;
};

class TSeznamLV_Nazvem : public TSeznamLV
{
public:
    TSeznamLV_Nazvem(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuzeList,
                     const QString& AJmeno, const QString& APrijmeni, const QString& ARC,
                     const QString& ANazev, qint64 AICO, bool Normalizovat);

protected:
    QString SeznamTag(const QString& TagName, const TParametryTagu& TagParams) override;
    QList<TWhereClause> Podminky() const override { return {FNazevWhereClause, FWhereClause}; }

private:
    TWhereClause FNazevWhereClause;
};

class TSeznamLV_Parcelou : public TSeznamLV
{
public:
    // APoddeleni -1 for a number without subdivision; the marks are those of the typed number.
    TSeznamLV_Parcelou(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuzeList,
                       int AKmenoveCislo, int APoddeleni, bool StavebniParcelaZadanim, bool PKParcelaZadanim,
                       bool PridelParcelaZadanim);

protected:
    QString SeznamTag(const QString& TagName, const TParametryTagu& TagParams) override;
};

class TSeznamLV_Cislem : public TSeznamLV
{
public:
    // ACisloTel -1 for every sheet.
    TSeznamLV_Cislem(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuzeList, qint64 ACisloTel);
};

class TSeznamLV_CislemPopisnym : public TSeznamLV
{
public:
    TSeznamLV_CislemPopisnym(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuzeList,
                             int ACisloPopisne);
};
