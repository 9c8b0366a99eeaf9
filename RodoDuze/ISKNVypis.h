#pragma once
// The engine of the viewer's listings: HTML templates filled from the VFK database in passes
// over one text (includes, a header row, lists of rows), and the row renderers that several
// listings share: subjects, ownership rows and rights with restrictions. Every value taken
// from the database goes into the page HTML-escaped.

#include "RodoDuze/ISKNDB.h"
#include "RodoDuze/ISKNEntity.h"
#include "RodoDuze/PageProducer.h"
#include "RodoDuze/WhereClause.h"

#include <QString>

#include <map>
#include <memory>

class TISKNVypis : public TPageProducer
{
public:
    TISKNVypis(const QString& APath, TISKNDB* ISKNDB);
    ~TISKNVypis() override;

    // The template folder with a trailing '/'.
    QString Path() const { return FPath; }
    TISKNSeznam& PIDs() { return *FPIDs; }
    QString NazevVypisu() const { return FNazevVypisu; }

    // The listing's own template with its includes expanded (DoInclude) or dropped; every
    // other tag is kept for the later passes.
    QString IncludeFiles(bool DoInclude);

protected:
    // "fieldvalue" from the current row of FQuery, else the default handling.
    virtual QString RadekTag(const QString& TagName, const TParametryTagu& TagParams);
    // "ut_neuplna_data" with a database; any other tag is written back for a later pass.
    QString VychoziTag(const QString& TagName, const TParametryTagu& TagParams);

    // The sub-template expanded once for every row of the named SQL text.
    QString VypisSeznam(const QString& ASQLFile, const QVariantList& params, const TObsluhaTagu& Obsluha,
                        const QString& ASablona, const QList<TWhereClause>& Podminky = {});
    // Ownership rows (subject, share, a heading at each new type of right), one per row.
    QString VypisVlastnictvi(const QString& ASQLFile, const QVariantList& params, const QString& ASablona);
    // Rights and restrictions, one per row, each rendered by the given renderer with its template.
    QString VypisJPV(const QString& ASQLFile, const QVariantList& params, class TVypisJPV& Radek);

    // A file of the template folder; names that would leave it are refused.
    QString SouborSablony(const QString& Jmeno) const;

    // The text of a template file, read once for the listing's life.
    const QString& TextSablony(const QString& ASablona);

    // The named SQL text with these values bound, prepared on first use and kept for the
    // listing's life, so that a list pass prepares each statement once.
    TISKNQuery& PripravenyDotaz(const QString& ASQLFile, const QVariantList& params);

    QString FPath;
    TISKNQuery* FQuery = nullptr;
    TISKNDB* FISKNDB = nullptr;
    std::unique_ptr<TISKNSeznam> FPIDs;
    QString FNazevVypisu;

private:
    std::map<QString, std::unique_ptr<TISKNQuery>> m_pripravene;
    std::map<QString, QString> m_sablony;
};

// The include pass.
class TVypisInclude : public TISKNVypis
{
public:
    TVypisInclude(const QString& APath, bool DoInclude);

private:
    QString IncludeTag(const QString& TagName, const TParametryTagu& TagParams);
    bool FDoInclude;
};

// A subject of the current row as a call of the templates' script function VypisOPSUB2;
// the partners of a common property of spouses follow.
class TVypisOPSUB : public TISKNVypis
{
public:
    TVypisOPSUB(TISKNDB* AISKNDB, const TISKNQuery* AQuery);
    QString Content() override;

    static QString Skript(const TISKNQuery& Radek, bool Partner);
    // A text as a JavaScript string literal that is also safe inside an HTML script element.
    static QString JsRetezec(const QString& Text);

private:
    const TISKNQuery* m_radek;
};

// One ownership row: the caller sets the sub-template and expands it for every row.
class TVypisVlastnictvi : public TISKNVypis
{
public:
    TVypisVlastnictvi(TISKNDB* AISKNDB, TISKNQuery* AQuery);

private:
    QString VlastnictviTag(const QString& TagName, const TParametryTagu& TagParams);
    QString FTypPravKod;
    bool m_bylTypPrav = false;
};

// One right or restriction (a row of jpv with its type, document and proceeding), with links
// to the parcels, buildings, units and subjects it names.
class TVypisJPV : public TISKNVypis
{
public:
    explicit TVypisJPV(TISKNDB* ISKNDB);
    ~TVypisJPV() override;

    void SetQuery(TISKNQuery* AQuery) { FQuery = AQuery; }
    void SetListiny(const TCiselnikStringList* AListiny) { FListiny = AListiny; }
    void SetParcely(const TISKNSeznam* AParcely) { FParcely = AParcely; }
    void SetBudovy(const TISKNSeznam* ABudovy) { FBudovy = ABudovy; }
    void SetOpsub(TCiselnikStringList* AOpsub) { FOpsub = AOpsub; }

    QString Content() override;

private:
    QString JPVTag(const QString& TagName, const TParametryTagu& TagParams);
    QString Pole(const QString& Sloupec, const QString& Hodnota);
    QString Parcela(const QString& AID);
    QString Budova(const QString& AID);
    QString Jednotka(const QString& AID);
    QString Subjekt(const QString& AID);

    const TCiselnikStringList* FListiny = nullptr;
    const TISKNSeznam* FParcely = nullptr;
    const TISKNSeznam* FBudovy = nullptr;
    TCiselnikStringList* FOpsub = nullptr;
    std::unique_ptr<TISKNQuery> FPermQueryPar;
    std::unique_ptr<TISKNQuery> FPermQueryOPSUB;
    std::unique_ptr<TISKNQuery> FPermQueryBud;
    std::unique_ptr<TISKNQuery> FPermQueryJed;
};
