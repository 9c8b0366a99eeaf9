#pragma once
// The sibling program's file of the survey documents of a cadastral proceeding (".zpx",
// "RPM001"): the job's texts, the parcels affected and the numbers reserved for the job.
// Read only.

#include "document/CteniZarn.h"

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

struct TParcelaPM
{
    bool ParcelaKN = false; // else a parcel of the simplified evidence
    std::int32_t Katuze_Kod = 0;
    std::uint8_t Druh_Cislovani_Par = 0; // 1 = building parcel
    std::int32_t Kmenove_Cislo_Par = 0;
    std::uint8_t Zdpaze_Kod = 0;
    std::int32_t Poddeleni_Cisla_Par = 0; // 0 = none
    std::uint8_t Dil_Parcely = 0;
    std::int64_t ID = 0; // from the list's version "ZPX002"
    friend bool operator==(const TParcelaPM&, const TParcelaPM&) = default;
};

// The parcel list keeps a version tag of its own in the file.
using TParcelyPMObjectList = std::vector<TParcelaPM>;

struct TRezervovaneZPMZ
{
    std::int32_t KatuzeKod = 0;
    std::int32_t CisloZPMZ = 0;
    friend bool operator==(const TRezervovaneZPMZ&, const TRezervovaneZPMZ&) = default;
};

struct TRezervovanaParcela
{
    std::int32_t KatuzeKod = 0;
    std::int32_t CisloZPMZ = 0;
    std::int32_t DruhCislovaniPar = 0;
    std::int32_t KmenoveCislo = 0;
    std::int32_t PoddeleniCisla = 0;
    friend bool operator==(const TRezervovanaParcela&, const TRezervovanaParcela&) = default;
};

struct TRezervovanePBPP
{
    std::int32_t KatuzeKod = 0;
    std::int32_t CisloPBPP = 0;
    friend bool operator==(const TRezervovanePBPP&, const TRezervovanePBPP&) = default;
};

class TRizeniPM
{
public:
    static constexpr const char* AktualniZnacka = "RPM001";
    static constexpr const char* AktualniZnackaParcel = "ZPX002";

    // Reads the file at Jmeno. A newer version of the file or of its parcel list is shown
    // through ZobrazChybu: the first reads nothing, the second only the five texts. On any
    // other failure the object is left as a new one and the result says why.
    TCteniZarn LoadFromFile(const QString& Jmeno);
    // The same from the file's bytes; Jmeno names the file in the messages.
    TCteniZarn LoadFromStream(QByteArrayView Data, const QString& Jmeno);

    // The plan number: the one reserved ZPMZ number, "-" and the job number; empty unless
    // exactly one ZPMZ number is reserved.
    QString VratCisloGP() const;
    // The proceeding's number in the request: the trimmed 20 characters after the first "PM-".
    QString VratCisloPM() const;

    QString PopisZakazky;
    QString ID;
    QString CisloRizeni;
    QString CisloZakazky;
    QString BehID;
    QString UzivatelRizeni; // absent in older files
    TParcelyPMObjectList DotceneParcelyObjectList;
    TParcelyPMObjectList DoplnovaneParcelyObjectList; // not in the file
    std::vector<TRezervovaneZPMZ> RezervovaneZPMZObjectList;
    // Sorted by area, ZPMZ number, numbering kind, main number and subdivision.
    std::vector<TRezervovanaParcela> RezervovaneParcelyObjectList;
    // Sorted by area and PBPP number.
    std::vector<TRezervovanePBPP> RezervovanePBPPObjectList;
    bool Byla_zmena = false;
};
