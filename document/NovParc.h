#pragma once
// A new parcel, and a set of parcel parts (which shares its record).

#include "document/AbstractRadka.h"
#include "document/KratkyText.h"

struct RecNovParc
{
    TKratkyText<9> pc; // "nemá" marks a row that stands for no new parcel
    std::int32_t vym = 0;
    std::uint8_t zpu07 = 0;
    TKratkyText<30> Druh;
    std::int32_t Nabyvatel = 0;
    std::uint16_t VypsatDily = 1;
    std::uint16_t VypsatjenLV = 0;
    TKratkyText<30> TypStav;
    std::uint8_t kodK = 0;
    TKratkyText<30> CisloKU;

    friend bool operator==(const RecNovParc&, const RecNovParc&) = default;
};

class TNovParc : public TAbstractRadka
{
public:
    TNovParc();
    ~TNovParc() override;

    RecNovParc Data;
    std::uint8_t Stav = 0;
    std::int32_t VypocVymera = 0;
    std::uint8_t VypZpu = 0;
    std::int32_t IdxOprava = 0;
    QString KVXSect;

    QString DejKlic() const override;
    QString VratParcCis() const override { return Data.pc; }
    QString VratParcCisPos() const override;
    std::uint8_t VratZpu() const override { return VypZpu; }
    std::int32_t VratVym() const override { return VypocVymera; }
    std::int32_t VratVymInf() const override { return Data.vym; }
    QString DejKlicVym() const override;
    void Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj) override;
    void PrevezmiObsah(const TAbstractRadka& Zdroj) override;
    // Job file (key sequence of the row).
    void Uloz(TDisk& D) const override;
    bool Cti(TDisk& D) override;
    QString IdfBloku() const override { return QStringLiteral("NovParc"); }
    // Grid columns, numbered from 1.
    QString PrevodZRecord(int Polozka) const override;
    void PrevodNaRecord(int AktPolozka, const QString& PomStr) override;
    bool Editace(int AktPolozka, bool JeNovyRadek) override;
    void AktivaceFiltru() override;
    void SpoctiDily(std::int32_t& Soucet) const override;
    // Puts the computation fields into their starting state.
    void NulujStavNovParc();
    // Whether the BPEJ statement lists the parcel's soil-quality units (result layout options).
    bool VypsatBPEJ() const;
};

class TSouParc : public TNovParc
{
public:
    TSouParc();
    ~TSouParc() override;
};

inline const QString NemaParcela = QStringLiteral("nemá");
inline const QString NeniSoubor = QStringLiteral("není");

// Placeholders that belong to no table and live for the whole run: the empty new parcel of
// the ZE parts without a cadastral row, and the set "není" of parts in no set.
extern TNovParc* const PrazdnaNovParc;
extern TSouParc* const NeniSouParc;
