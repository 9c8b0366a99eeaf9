#pragma once
// The extract of an ownership sheet (LV): its head, the owners (A), the real estates (B), the
// rights in its favour (B1), the restrictions (C), other entries (D), the documents (E) and
// the BPEJ units of its parcels (F), built from the template "LV.html".

#include "RodoDuze/ISKNVypis.h"

#include <QString>

#include <memory>

// Code of a protection kind to its name, from the table `zpochn`.
class TCiselnikZpochn : public TCiselnikStringList
{
public:
    void Load(TISKNDB& AISKNDB);
};

class TVypisLV : public TISKNVypis
{
public:
    TVypisLV(const QString& APath, TISKNDB* ISKNDB, const QString& ATelID);
    ~TVypisLV() override;

    QString Content() override;

    // "<a href="lv,ID">N</a>", or only the number without `href`.
    static QString CisloTel(const QString& tel_id, qint64 cislo_tel, bool href = true);

private:
    // Object id ("par" or "bud") to the names of its protection kinds, in id order.
    std::unique_ptr<TCiselnikStringList> NactiZpoch(const TCiselnikZpochn& Ciselnik, const QString& Tabulka);

    QString StrankaTag(const QString& TagName, const TParametryTagu& TagParams);
    QString SeznamSablonou(const QString& ASQLFile, const QVariantList& params,
                           const TParametryTagu& TagParams, const TObsluhaTagu& Obsluha);
    QString PravaSablonou(const QList<QPair<QString, QVariantList>>& Dotazy, const TParametryTagu& TagParams);

    QString PozemekKNTag(const QString& TagName, const TParametryTagu& TagParams);
    QString BudovaTag(const QString& TagName, const TParametryTagu& TagParams);
    QString JednotkaTag(const QString& TagName, const TParametryTagu& TagParams);
    QString PozemekZETag(const QString& TagName, const TParametryTagu& TagParams);
    QString BPEJTag(const QString& TagName, const TParametryTagu& TagParams);
    QString ListinaTag(const QString& TagName, const TParametryTagu& TagParams);

    // The sheet's parcel or building, else loaded from the database.
    const TISKNParcela* Parcela(const QString& AID);
    const TISKNBudova* Budova(const QString& AID);

    QString FTelID;
    std::unique_ptr<TCiselnikStringList> FZpochPar;
    std::unique_ptr<TCiselnikStringList> FZpochBud;
    std::unique_ptr<TCiselnikStringList> FOpsubCache;
    std::unique_ptr<TISKNLV> FISKNLV;
    // Parcels and buildings of other sheets loaded during one page.
    TISKNSeznam m_cizi;
    std::unique_ptr<TISKNQuery> m_opsub;
};
