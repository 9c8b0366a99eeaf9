#pragma once
// A part of a ZE parcel, linked to its ZE parcel and to one cadastral row.

#include "document/AbstractRadka.h"
#include "document/KratkyText.h"

class TPozParc;

// The kind of cadastral row a ZE part is linked to.
enum class TKNTyp : std::uint8_t
{
    Puv = 0,
    Nov = 1,
    DilKN = 2,
    Neni = 3
};

struct RecDilPozParc
{
    TKratkyText<10> Dil;
    std::int32_t vym1 = 0;
    std::uint8_t zpu107 = 0;
    std::int32_t vym2 = 0;
    std::uint8_t zpu207 = 0;
    TKratkyText<5> CisloLM;
    std::uint16_t Prepinac = 0; // 1 = keep the part out of the balancing
    std::uint8_t kodK1 = 8;
    std::uint8_t kodK2 = 8;

    friend bool operator==(const RecDilPozParc&, const RecDilPozParc&) = default;
};

class TDilPozParc : public TAbstractDil
{
public:
    TDilPozParc();
    ~TDilPozParc() override;

    RecDilPozParc Data;
    TPozParc* PozParc = nullptr;
    TAbstractRadka* KNParc = nullptr;
    TKNTyp KNTyp = TKNTyp::DilKN;
    QString KVXSect;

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
    QString IdfBloku() const override { return QStringLiteral("DilPozParc"); }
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
    // Resets the working fields of the last computation.
    void PredVypoctem();
    // The working area; True when the user stops. JeCela: the only part of its ZE parcel,
    // which is not switched to correction.
    bool Prumeruj(bool JeCela);
    void AktivaceFiltru() override {}
    // A record of the sibling program's old fixed-record file; false when it makes no row.
    bool ImportZarn(TZarnRec& ZarnRec) override;
    QString VratDil(std::uint16_t Stavebni) const override;

    // Links the part by numbers; creates a missing ZE parcel, never a cadastral row.
    void NastavPointry(const QString& PozPc, const QString& ppc, const QString& npd, const QString& npc);
};
