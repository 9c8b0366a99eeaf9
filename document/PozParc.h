#pragma once
// A parcel of the former simplified land evidence ("ZE").

#include "document/AbstractRadka.h"
#include "document/KratkyText.h"

namespace platform {
class AnsiLineWriter;
}

struct RecPozParc
{
    TKratkyText<9> pc;
    std::int32_t vym = 0;
    TKratkyText<6> CisloLV;
    std::uint16_t DruhPodkl = 0; // evidence source: 0 "PK", 1 "GP", 2 "EN"
    QString BPEJ;
    std::uint16_t Prepinac = 0;
    std::int32_t TypOprTXT = 0;
    QString MujOprTxt;
    std::uint8_t kodK = 0;
    TKratkyText<30> CisloKU;

    friend bool operator==(const RecPozParc&, const RecPozParc&) = default;
};

class TPozParc : public TAbstractRadka
{
public:
    TPozParc();
    ~TPozParc() override;

    RecPozParc Data;
    std::int32_t Oprava = 0;
    std::int32_t IdxOprava = 0;

    QString DejKlic() const override;
    QString VratParcCis() const override { return Data.pc; }
    std::int32_t VratVymInf() const override { return Data.vym; }
    void Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj) override;
    void PrevezmiObsah(const TAbstractRadka& Zdroj) override;
    // Job file (key sequence of the row).
    void Uloz(TDisk& D) const override;
    bool Cti(TDisk& D) override;
    QString IdfBloku() const override { return QStringLiteral("PozParc"); }
    // Grid columns, numbered from 1.
    QString PrevodZRecord(int Polozka) const override;
    void PrevodNaRecord(int AktPolozka, const QString& PomStr) override;
    bool Editace(int AktPolozka, bool JeNovyRadek) override;
    void AktivaceFiltru() override;
    void SpoctiDily(std::int32_t& Soucet) const override;

    // Resets the correction of the last computation.
    void PredVypoctem();

    // The source code of the evidence: "PK", "GP" or "EN".
    QString VratZdroj() const;
    QString VratParcCisDruh() const { return Data.pc.str() + VratZdroj(); }

    // The parcel's line of the list of affected parcels for the cadastre office.
    void ExportCSV(platform::AnsiLineWriter& F) const;
};
