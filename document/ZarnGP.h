#pragma once
// The sibling program's parcel file of a geometric plan (".zgp", "ZGP002" to "ZGP005"): the
// existing and new parcels, the ZPMZ entries and the parts of parcels. Read only; the program
// never writes this format.

#include "document/CteniZarn.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

// A BPEJ share of a parcel or a part.
struct TGDilBPEJ
{
    std::int32_t BPEJ_KOD = 0;
    std::int32_t VYMERA = 0;
    friend bool operator==(const TGDilBPEJ&, const TGDilBPEJ&) = default;
};

// A protection code of a parcel.
struct TGZpusobOchrany
{
    std::int32_t Kod = 0;
    // The text of a code 1 to 37; empty for any other.
    static QString Text(std::int32_t Kod);
    QString Text() const { return Text(Kod); }
    friend bool operator==(const TGZpusobOchrany&, const TGZpusobOchrany&) = default;
};

struct TGParcela
{
    std::int64_t ID = 0;
    bool ParcelaKN = false; // else a parcel of the simplified evidence
    std::int32_t Katuze_Kod = 0;
    std::uint8_t Druh_Cislovani_Par = 0; // 1 = building parcel
    std::int32_t Kmenove_Cislo_Par = 0;
    std::uint8_t Zdpaze_Kod = 0;
    std::int32_t Poddeleni_Cisla_Par = 0; // 0 = none
    std::uint8_t Dil_Parcely = 0;
    std::int32_t Maplist_Kod = 0;
    std::uint8_t Zpurvy_Kod = 0;
    std::uint8_t Druhpoz_Kod = 0;
    std::uint8_t Zpvypa_Kod = 0; // a code above 100 in the file is read as 0
    std::uint8_t Typ_Parcely = 0;
    std::int32_t Vymera_Parcely = 0;
    std::int64_t Tel_ID = 0;
    std::int64_t Bud_ID = 0;
    bool Ident_Bud = false;
    std::vector<TGDilBPEJ> DilyBPEJ;
    std::int32_t LV = 0;
    // From "ZGP002".
    std::int64_t PKN_ID = 0;
    std::int32_t Katuze_Kod_Puv = 0;
    std::int64_t Par_ID = 0;
    // From "ZGP003".
    std::vector<TGZpusobOchrany> ZpusobyOchrany;
    // From "ZGP004".
    bool Soucasti = false;
    std::int64_t PS_ID = 0;
    bool Ident_PS = false;
    // From "ZGP005".
    std::uint8_t TypBud_Kod = 0;
    std::uint8_t ZpVyBu_Kod = 0;
    std::int32_t Cislo_Domovni = 0;
    bool ZapisovatDoVFK = true;
    std::uint8_t JedenNabyvatel = 0;
    std::uint8_t KodKvalityNejhorsihoBodu = 255;
    std::uint16_t AtributyParcely = 0;

    // "-" for a building parcel, the main number, "/" and the subdivision when there is one.
    QString VratParcelniCislo2() const;
    // Short names of the building type, the building use and the land use; empty for a code
    // outside their lists.
    QString TypBudovy() const;
    QString VyuzitiBudovy() const;
    QString VyuzitiPozemku() const;

    friend bool operator==(const TGParcela&, const TGParcela&) = default;
};

struct TGZPMZ
{
    std::int32_t KATUZE_KOD = 0;
    std::int32_t CISLO_ZPMZ = 0;
    std::uint8_t TYPSOS_KOD = 0;
    std::int32_t PracovniCisloKU = 0; // not in the file
    friend bool operator==(const TGZPMZ&, const TGZPMZ&) = default;
};

// A part of a parcel: the area of an existing parcel that goes to a new one.
struct TGDilParcel
{
    std::int32_t Dosavadni_Katuze_Kod = 0;
    std::uint8_t Dosavadni_Druh_Cislovani_Par = 0;
    std::int32_t Dosavadni_Kmenove_Cislo_Par = 0;
    std::int32_t Dosavadni_Poddeleni_Cisla_Par = 0;
    std::int32_t Nova_Katuze_Kod = 0;
    std::uint8_t Nova_Druh_Cislovani_Par = 0;
    std::int32_t Nova_Kmenove_Cislo_Par = 0;
    std::int32_t Nova_Poddeleni_Cisla_Par = 0;
    std::uint8_t Zpurvy_Kod = 0;
    double Vymera_Dilu = 0;
    std::uint8_t KodKvalityNejhorsihoBodu = 0;
    double DefBodY = 0;
    double DefBodX = 0;
    std::uint16_t AtributyDilu = 0;
    std::int32_t RozliseniDiluStejnychParcel = 0; // several parts between the same two parcels
    QString OznaceniDilu;
    std::vector<TGDilBPEJ> DilyBPEJ;
    // Not in the file: set by whoever matches the parts with the parcels (not owned).
    const TGParcela* Dosavadni_Parcela = nullptr;
    const TGParcela* Nova_Parcela = nullptr;
    friend bool operator==(const TGDilParcel&, const TGDilParcel&) = default;
};

class TZarnGP
{
public:
    static constexpr const char* AktualniZnacka = "ZGP005";

    TZarnGP() = default;
    // The parts may point at the parcels, so the lists are moved, never copied.
    TZarnGP(const TZarnGP&) = delete;
    TZarnGP& operator=(const TZarnGP&) = delete;
    TZarnGP(TZarnGP&&) = default;
    TZarnGP& operator=(TZarnGP&&) = default;

    // Reads the file at Jmeno. On any failure the object is left as a new one and the result
    // says why; a newer version gives its error text, which the caller shows.
    TCteniZarn LoadFromFile(const QString& Jmeno);
    // The same from the file's bytes; Jmeno names the file in the messages.
    TCteniZarn LoadFromStream(QByteArrayView Data, const QString& Jmeno);

    std::int64_t VolneIDNoveParcely = 997; // the next free identifier of a new parcel
    std::vector<TGParcela> DosavadniParcelyObjectList;
    std::vector<TGParcela> NoveParcelyObjectList;
    std::vector<TGZPMZ> ZPMZObjectList;
    std::vector<TGDilParcel> DilyParcelObjectList;
    bool Byla_zmena = false;
};
