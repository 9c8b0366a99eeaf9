#pragma once
// A part of cadastral parcels: joins one existing parcel, one new parcel and one set.

#include "document/AbstractRadka.h"
#include "document/KratkyText.h"

class TNovParc;
class TPuvParc;
class TSouParc;

struct RecDilParc
{
    TKratkyText<10> npd; // designation of the part in the new state
    double vym1 = 0.0;   // area by the first computation, 2 decimals
    std::uint8_t zpu107 = 0;
    double vym2 = 0.0;
    std::uint8_t zpu207 = 0;
    TKratkyText<5> CisloLM; // map sheet; empty = the document's current sheet
    std::uint8_t kodK1 = 0;
    std::uint8_t kodK2 = 0;

    friend bool operator==(const RecDilParc&, const RecDilParc&) = default;
};

class TDilParc : public TAbstractDil
{
public:
    TDilParc();
    ~TDilParc() override;

    RecDilParc Data;
    TNovParc* NovParc = nullptr;
    TPuvParc* PuvParc = nullptr;
    TSouParc* SouParc;

    QString DejKlic() const override;
    QString VratParcCis() const override;
    std::uint8_t VratZpu() const override { return zpu; }
    std::int32_t VratVym() const override { return vym; }
    double VratVymDesetiny() const override { return VymDesetiny; }
    QString DejKlicVym() const override;
    bool FiltrOK(const TAbstractRadka* FiltrParc) const override;
    void Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj) override;
    void PrevezmiObsah(const TAbstractRadka& Zdroj) override;
    // Job file (key sequence of the row).
    void Uloz(TDisk& D) const override;
    bool Cti(TDisk& D) override;
    QString IdfBloku() const override { return QStringLiteral("DilParc"); }
    // Grid columns, numbered from 1.
    QString PrevodZRecord(int Polozka) const override;
    void PrevodNaRecord(int AktPolozka, const QString& PomStr) override;
    bool Editace(int AktPolozka, bool JeNovyRadek) override;
    // BPEJ units of the part, its own or inherited from its parcel.
    int BPEJPocet() const;
    QString BPEJCislo(int i) const;
    std::int32_t BPEJVym(int i) const;
    void BPEJKontrola();
    void BPEJPredSestavenim();
    // Copies the units of an existing parcel (their areas only with BPEJiVymery).
    void KopirujBPEJ(const TPuvParc& Zdroj, bool BPEJiVymery);
    // The working area out of the two computations; True when the user stops the computation.
    // JeCela: the only part of its existing parcel; DKM: the digital-map mode.
    bool Prumeruj(bool JeCela, bool DKM);
    void AktivaceFiltru() override;
    // A record of the sibling program's old fixed-record file; false when it makes no row.
    bool ImportZarn(TZarnRec& ZarnRec) override;
    double VratVymProZaok() const override;
    QString VratDil(std::uint16_t Stavebni) const override;

    // Links the part by numbers, creating a missing existing or new parcel or set.
    void NastavPointry(const QString& ppc, const QString& npc, bool PreberZPU, const QString& soupc);
};
