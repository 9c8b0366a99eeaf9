#pragma once
// The owners data module: the database that the VFK import builds from VFKFileName, read-only,
// with the current cadastral area and parcel and what hangs on the parcel (ownership sheet,
// owners, BPEJ parts, building, legal relations, protection, boundary points). Every condition
// is a bound parameter.

#include "RodoDuze/DMctiVFK.h"
#include "lookups/ParcelaVFK.h"
#include "platform/Sqlite.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TNahlParc;
class TSoubor;

class TDM3 : public QObject
{
    Q_OBJECT
public:
    explicit TDM3(QObject* Rodic = nullptr);
    ~TDM3() override;

    bool Otevreno() const;
    // Opens the database of VFKFileName (importing the file when needed); false when it is
    // missing or the import or opening failed (the module is then closed).
    bool Otevri();
    // Asks for a VFK file (VyberSouboru), stores it in VFKFileName and opens it; false when
    // cancelled or opening failed.
    bool OtevriVFK();
    void zavri();

    // The window layer's file dialog (".vfk" and ".zip"); given the folder to start in, it returns
    // the chosen file or "" when cancelled.
    std::function<QString(const QString& VychoziAdresar)> VyberSouboru;

    // The names of all cadastral areas in their order; lifts the area restriction.
    QStringList NazvyKU();
    // Areas whose name equals the text, compared without regard to case (Czech letters
    // included), the text taken literally; a blank text lifts the restriction.
    void OmezKUNazvem(const QString& Nazev);
    // Areas whose code equals the text.
    void OmezKUKodem(const QString& Kod);
    void ZrusOmezeniKU();

    // A restriction of the parcels of the current area; an empty optional adds no condition.
    struct TOmezeniParcel
    {
        std::optional<int> DruhCislovani; // DRUH_CISLOVANI_PAR: 1 building, 2 land
        std::optional<int> ZdrojZE;       // ZDPAZE_KOD
        std::optional<QString> Typ;       // PAR_TYPE, "PKN" or "PZE"
        std::optional<int> StavDat;       // STAV_DAT
        std::optional<QString> Kmen;      // KMENOVE_CISLO_PAR
        // PODDELENI_CISLA_PAR; an empty text matches a parcel without a subdivision (NULL).
        std::optional<QString> Poddeleni;
        std::optional<QString> ID;
    };
    // Restricts the parcels and makes the first the current one; the number of parcels shown.
    int OmezParcely(const TOmezeniParcel& Omezeni);
    void ZrusOmezeniParcel();
    int PocetParcel() const;
    // Makes the parcel at that index (0-based, in the listing's order) the current one.
    bool NastavParcelu(int Index);

    // The current parcel as a looked-up parcel; null when there is none or it has no number.
    std::unique_ptr<TNahlParc> NahlParc() const;

    // ---- what the parcel database window shows

    // The current area (the first of the restricted areas); empty texts when there is none.
    QString KodKU() const;
    QString NazevKU() const;
    // The parcel shown at that index, and the current one (null when there is none).
    const TParcelaVFK& ParcelaNa(int Index) const { return m_parcely.at(Index); }
    const TParcelaVFK* Parcela() const;
    int IndexParcely() const { return m_aktParcela; }
    // What hangs on the current parcel (empty when there is none).
    const TDetailParcelyVFK& Detail() const { return m_detail; }

    // The text of the subject of that ID; empty when there is no such subject.
    QString Pridej(const QString& IdSubjektu) const;
    // The owner lines of the ownership sheet of that ID.
    QStringList RadkyVlastniku(const QString& IdListu) const;

    // Takes the current parcel into the job: a KN parcel as an existing parcel, a ZE parcel
    // as a ZE parcel. False when there is no parcel or the table refused the row.
    bool ImportujParcelu(TSoubor& Soubor) const;

    // The importer that builds the databases (its template and policy can be set).
    TDMctiVFK& Importer() { return m_importer; }
    const platform::SqliteDb& Spojeni() const { return m_spojeni; }

signals:
    // The current parcel changed (also to none).
    void ParcelaZmenena();
    // The list of parcels shown changed (restriction, area, opening or closing).
    void SeznamParcelZmenen();

private:
    struct TKatuze
    {
        QString Kod;
        QString Nazev;
    };

    void NactiKatuze();
    void NactiParcely();
    void NactiDetail();
    QList<QStringList> Dotaz(const QString& Sql, const QVariantList& Parametry) const;
    QStringList Radek(const QString& Sql, const QVariantList& Parametry) const;
    QString Hodnota(const QString& Sql, const QVariantList& Parametry) const;
    QString CisloParcely(const QString& Id) const;
    int KodPresnosti(const TParcelaVFK& Parcela) const;
    QList<TPravniVztahVFK> Vztahy(const QString& Sql, const QString& Id) const;
    TBudovaVFK Budova(const QString& IdBudovy) const;

    TDMctiVFK m_importer;
    platform::SqliteDb m_spojeni;
    bool m_otevreno = false;
    QList<TKatuze> m_vsechnaKatuze;
    QList<TKatuze> m_katuze; // the restricted areas, the first being the current one
    TOmezeniParcel m_omezeni;
    QList<TParcelaVFK> m_parcely;
    int m_aktParcela = -1;
    TDetailParcelyVFK m_detail;
};

// Created at start-up and kept until the program ends.
extern TDM3* DM3;

// The area last chosen in a VFK database.
extern QString VFKNazevKU;
