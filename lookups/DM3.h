#pragma once
// The owners data module: the database that the VFK import builds from VFKFileName, read-only,
// with the current cadastral area and parcel and what hangs on the parcel (ownership sheet,
// owners, BPEJ parts, building, legal relations, protection, boundary points). Every condition
// is a bound parameter.

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TNahlParc;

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

signals:
    // The current parcel changed (also to none).
    void ParcelaZmenena();
};

// Created at start-up and kept until the program ends.
extern TDM3* DM3;

// The area last chosen in a VFK database.
extern QString VFKNazevKU;
