#pragma once
// Small objects standing for a parcel, a building, an ownership sheet (LV) or a document of
// the VFK database: loaded by id, able to print their usual short designation, to copy
// themselves and to be kept in lists sorted by id. Ids are the database's, held as text.

#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <vector>

class TISKNDB;
class TISKNQuery;

enum class TISKNTypParcely
{
    _tpPKN,
    _tpPZE
};

enum class TISKNTypParcelyEx
{
    tpPKN,
    tpPZE_EN,
    tpPZE_PK,
    tpPZE_GP,
    tpPZE_JineKU
};

enum class TISKNDruhCislovani
{
    dcStavebni,
    dcPozemkova
};

enum class TISKNTypNemovitosti
{
    nParcela,
    nBudova,
    nJednotka,
    nUnknown
};

// The host of the public cadastral viewer whose object pages the listings link to.
extern QString HostNahlizeniDoKN;

class TISKNEntity
{
public:
    TISKNEntity() = default;
    virtual ~TISKNEntity() = default;
    TISKNEntity(const TISKNEntity&) = delete;
    TISKNEntity& operator=(const TISKNEntity&) = delete;

    QString ID() const { return FID; }
    void SetID(const QString& AID) { FID = AID; }

    virtual void Query(TISKNDB& AISKNDB, const QString& AID);
    // Copies what both objects have in common.
    virtual void Assign(const TISKNEntity& ASrc);
    // A new object of the same class with the same values.
    virtual std::unique_ptr<TISKNEntity> Clone() const;
    virtual QString Vypis() const { return {}; }

protected:
    QString FID;
};

class TISKNNemovitost : public TISKNEntity
{
public:
    void Assign(const TISKNEntity& ASrc) override;
    std::unique_ptr<TISKNEntity> Clone() const override;

    // Names of the protection kinds of the object `AID`, joined by ", ".
    QString VypisZPOCH(TISKNDB& AISKNDB, const QString& AID) const;

    bool Plomba = false;
    QString TelID;
    int CisloTel = 0;

protected:
    TISKNTypNemovitosti FZpochField = TISKNTypNemovitosti::nUnknown;
};

class TISKNParcela : public TISKNNemovitost
{
public:
    TISKNParcela() { FZpochField = TISKNTypNemovitosti::nParcela; }

    void Query(TISKNDB& AISKNDB, const QString& AID) override;
    void Assign(const TISKNEntity& ASrc) override;
    std::unique_ptr<TISKNEntity> Clone() const override;
    // "KN st.123/4", "PK 55 d2"; empty without a main number.
    QString Vypis() const override;

    // Takes the number, kind and type from a row of `par` (the names of its columns).
    void NactiZRadku(const TISKNQuery& AQuery);

    // The designation of the parcel in the current row of any query with the parcel's
    // number columns.
    static QString CisloParcely(const TISKNQuery& AQuery);
    // A link to the parcel's map and one to its page; empty without a designation.
    static QString VypisHTML(const QString& AID, const QString& ACislo);
    // Parses a parcel number as the user typed it ("PK 12/3", "(12)", "-45", "P7", "12/3/4").
    static bool AnalyzaParcCisla(const QString& ParCis, QString& Citatel, QString& Jmenovatel, QString& Dil,
                                 bool& StavebniParcelaZadanim, bool& PKParcelaZadanim,
                                 bool& PridelParcelaZadanim);

    int KmenoveCislo = 0;
    int Poddeleni = 0;
    int Dil = 0;
    TISKNTypParcelyEx TypParcely = TISKNTypParcelyEx::tpPKN;
    TISKNDruhCislovani DruhCislovani = TISKNDruhCislovani::dcStavebni;
    int KatuzeKod = 0;
    QString BudID;
};

class TISKNBudova : public TISKNNemovitost
{
public:
    TISKNBudova() { FZpochField = TISKNTypNemovitosti::nBudova; }
    ~TISKNBudova() override;

    void Query(TISKNDB& AISKNDB, const QString& AID) override;
    void Assign(const TISKNEntity& ASrc) override;
    std::unique_ptr<TISKNEntity> Clone() const override;
    // "Kobylisy č.p.15", "budova bez čp/če".
    QString Vypis() const override;
    static QString Vypis(const QString& ACastObce, int ACisloDomovni, int ATypBudovy);

    // One prepared detail query for many buildings.
    void InitQuery(TISKNDB& AISKNDB);
    void QueryParam(const QString& AID);
    void CloseQuery();

    // The parcel the building stands on, when exactly one; "" otherwise.
    static QString ZjistiIDParcely(TISKNDB& AISKNDB, const QString& bud_id);
    // The building's LV; false when it has none (or the id is empty).
    static bool ZjistiLVBudovy(TISKNDB& AISKNDB, const QString& bud_id, QString& tel_id, qint64& cislo_tel);

    QString CastObce;
    int CisloDomovni = 0;
    QString ParID;
    // 1 to 6 from the database, 7 until known, 0 adds nothing to the designation.
    int TypBudovy = 7;

private:
    std::unique_ptr<TISKNQuery> FBudovaQuery;
};

class TISKNSeznam;
class TCiselnikStringList;

class TISKNListina : public TISKNEntity
{
public:
    ~TISKNListina() override;
    void InitQueries(TISKNDB& AISKNDB);
    // The document's text; both queries must be prepared.
    QString VypisParam(const QString& AID);
    static QString Vypis(TISKNDB& AISKNDB, const QString& AID);

private:
    std::unique_ptr<TISKNQuery> FDulQuery;
    std::unique_ptr<TISKNQuery> FListinaQuery;
};

class TISKNRizeni
{
public:
    // "V-1234/2019-306" and an empty link to the proceeding's page of the public viewer.
    static QString VypisHTML(const QString& AID, const QString& ATyp, qint64 APoradoveCislo,
                             const QString& ARok, const QString& ARizeniKod);
};

class TISKNKatuze2
{
public:
    static QString Vypis(TISKNDB& AISKNDB, int AKod);
};

// An owning list of entities; FindByID needs it sorted by SortByID.
class TISKNSeznam
{
public:
    TISKNSeznam() = default;
    TISKNSeznam(const TISKNSeznam&) = delete;
    TISKNSeznam& operator=(const TISKNSeznam&) = delete;

    int Count() const { return static_cast<int>(m_polozky.size()); }
    TISKNEntity* Items(int i) const { return m_polozky.at(static_cast<size_t>(i)).get(); }
    void SetItems(int i, std::unique_ptr<TISKNEntity> AObject)
    {
        m_polozky.at(static_cast<size_t>(i)) = std::move(AObject);
    }
    TISKNEntity* Add(std::unique_ptr<TISKNEntity> AObject);
    void Clear() { m_polozky.clear(); }
    // Copies (Clone) of the source's items in place of this list's; nothing for no source.
    void Assign(const TISKNSeznam* ASrc);
    // Ids compare as text without regard to letter case; of equal ids the first is found.
    TISKNEntity* FindByID(const QString& AID) const;
    void SortByID();

private:
    std::vector<std::unique_ptr<TISKNEntity>> m_polozky;
};

// Keys with a text each, searched by binary search once sorted (keys without regard to case).
class TCiselnikStringList
{
public:
    void Add(const QString& AKlic, const QString& AHodnota);
    void Sort();
    bool Sorted() const { return m_serazeno; }
    // The index of the first item with the key, -1 when none; binary when sorted.
    int Find(const QString& AKlic) const;
    // Inserts in sorted order (the list stays sorted).
    void Insert(const QString& AKlic, const QString& AHodnota);
    int Count() const { return m_polozky.size(); }
    QString Klic(int i) const { return m_polozky.at(i).first; }
    QString Hodnota(int i) const { return m_polozky.at(i).second; }
    void Clear() { m_polozky.clear(); }

private:
    QList<QPair<QString, QString>> m_polozky;
    bool m_serazeno = false;
};

class TISKNLV : public TISKNEntity
{
public:
    TISKNLV();
    ~TISKNLV() override;
    void Query(TISKNDB& AISKNDB, const QString& AID) override;

    int CisloTel = 0;
    TISKNSeznam& Parcely() { return *FParcely; }
    TISKNSeznam& Budovy() { return *FBudovy; }
    TCiselnikStringList& Listiny() { return *FListiny; }

private:
    std::unique_ptr<TISKNSeznam> FParcely;
    std::unique_ptr<TISKNSeznam> FBudovy;
    std::unique_ptr<TCiselnikStringList> FListiny;
};

// Text escaped for HTML content and attribute values.
QString HtmlText(const QString& Text);
