#pragma once
// Parcel lists: the search for the parcels to list (by number, by a typed list of numbers, by
// the KN parcel a ZE parcel was merged into, by house number, by id) and the lists in three
// depths: standard (with a variant for ZE parcels), extended (with the owners) and full (one
// block per parcel; the full list of one parcel is the viewer's parcel page).

#include "RodoDuze/ISKNKonfigurace.h"
#include "RodoDuze/ISKNVypis.h"
#include "RodoDuze/WhereClause.h"

#include <QString>
#include <QStringList>

#include <memory>

class TKatuzeList;

class THledaniParcel
{
public:
    // Neither is owned; AKatuze may be none (every area).
    THledaniParcel(TISKNDB* AISKNDB, const TKatuzeList* AKatuze);

    // The found parcel ids in their final order.
    QStringList& IDParcel() { return FIDParcel; }
    const QStringList& IDParcel() const { return FIDParcel; }
    // Lines of typed lists that found nothing; the searches never clear it.
    const QStringList& SeznamNenalezenychParcel() const { return FSeznamNenalezenychParcel; }

    bool RozlisovatStavebni = false;
    bool VsechnaPoddeleni = false;
    bool IgnorovatEvidenci = false;

    // 1 when the id was added, else 0.
    int NajdiParceluPodleID(const QString& par_id, bool ClearList, bool CheckValid);
    // Current parcels of the typed number (empty: every parcel) of that kind and sources;
    // returns how many were found.
    int NajdiParcelyPodleCisla(const QString& CisloParcely, TTypParcely TypParcely, TZdrojeZE ZdrojZE,
                               TISKNDruhCislovani DruhCislovani);
    int NajdiParcelyPodleCisla(const TISKNParcela& AParcela, bool ClearList);
    // One typed number per line; blank lines are skipped.
    void NajdiParcelyPodleTextu(const QStringList& parcely);
    // ZE parcels merged into the parcels of the typed KN number.
    void NajdiParcelyZEPodleKN(const QString& par_kn);
    // Parcels under the buildings of the house number (above 0).
    void NajdiParcelyPodleCislaPopisneho(int CisloPopisne);

private:
    struct TNalez
    {
        QString ID;
        bool Platna;
    };
    // The search by one typed number, current and historical parcels alike.
    QList<TNalez> NajdiCislo(const QString& Text);
    QStringList Najdi(const QString& SQL, const TWhereClause& Podminka) const;
    void Serad();

    TISKNDB* FISKNDB;
    const TKatuzeList* FKatuze;
    QStringList FIDParcel;
    QStringList FSeznamNenalezenychParcel;
};

class TSoupisParcel : public TISKNVypis
{
public:
    TSoupisParcel(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuze);

    void NastavIDParcelProVypis(const QStringList& IDParcel) { FIDParcel = IDParcel; }

    bool VypisovatPravniVztahy() const { return FVypisovatPravniVztahy; }
    void SetVypisovatPravniVztahy(bool Hodnota) { FVypisovatPravniVztahy = Hodnota; }
    bool VypisovatSumarizaci() const { return FVypisovatSumarizaci; }
    void SetVypisovatSumarizaci(bool Hodnota) { FVypisovatSumarizaci = Hodnota; }

    // The page; empty when there are no ids. Afterwards PIDs holds the listed parcels.
    QString Content() override;

protected:
    // A row's tags.
    virtual QString SeznamTag(const QString& TagName, const TParametryTagu& TagParams) = 0;
    // The page's tags: the summary, else the default handling.
    virtual QString StrankaTag(const QString& TagName, const TParametryTagu& TagParams);

    // The sub-template expanded with the row tags once for every id, on one prepared statement.
    QString VypisSeznamu(const QString& ASQLFile, const QString& ASablona);
    // An area heading before the first row of each cadastral area.
    QString HlavickaKatuze(const TParametryTagu& TagParams, bool MusiExistovat);
    // "-" without a sheet, else the sheet's link.
    QString CisloLV() const;
    // The parcel's designation with links to its map and its page; empty when it has none.
    QString ParcelaKN(const QString& AID);
    // "P   " for a parcel with an active seal.
    QString Plomba();

    const TKatuzeList* FKatuze;
    QStringList FIDParcel;
    int FCounter = 0;
    int FAktKatuze = -1;
    bool FVypisovatPravniVztahy = false;
    bool FVypisovatSumarizaci = true;

private:
    QString CelkovaVymera();
    void NactiPIDs();

    std::unique_ptr<TISKNQuery> m_parcela;
};

class TSoupisStandard : public TSoupisParcel
{
public:
    TSoupisStandard(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuze);
    ~TSoupisStandard() override;

protected:
    QString SeznamTag(const QString& TagName, const TParametryTagu& TagParams) override;
    QString StrankaTag(const QString& TagName, const TParametryTagu& TagParams) override;

    // The building standing on the parcel ("budova <link> na LV <link>"), else the use.
    QString VyuzitiParcely();

    std::unique_ptr<TISKNBudova> FBudova;
};

class TSoupisStandardZE : public TSoupisParcel
{
public:
    TSoupisStandardZE(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuze);

protected:
    QString SeznamTag(const QString& TagName, const TParametryTagu& TagParams) override;
    QString StrankaTag(const QString& TagName, const TParametryTagu& TagParams) override;
};

class TSoupisRozsireny : public TSoupisStandard
{
public:
    TSoupisRozsireny(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuze);

protected:
    QString SeznamTag(const QString& TagName, const TParametryTagu& TagParams) override;
    QString StrankaTag(const QString& TagName, const TParametryTagu& TagParams) override;
};

class TSoupisPlny : public TSoupisRozsireny
{
public:
    TSoupisPlny(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuze);
    ~TSoupisPlny() override;

protected:
    QString SeznamTag(const QString& TagName, const TParametryTagu& TagParams) override;
    QString StrankaTag(const QString& TagName, const TParametryTagu& TagParams) override;

private:
    QString PlnySeznam(const TParametryTagu& TagParams);
    QString BPEJ();
    QString ZmenaVztahu();
    QString Omezeni(const TParametryTagu& TagParams);
    QString Ochrana();

    std::unique_ptr<TVypisJPV> m_jpv;
    std::unique_ptr<TISKNQuery> m_zpoch;
};
