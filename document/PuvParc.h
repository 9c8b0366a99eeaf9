#pragma once
// An existing parcel of the cadastre ("dosavadní stav").

#include "document/AbstractRadka.h"
#include "document/KratkyText.h"

namespace platform {
class AnsiLineWriter;
}

#include <QStringList>

struct RecPuvParc
{
    TKratkyText<9> pc;
    std::int32_t vym = 0;
    std::uint8_t zpu = 0;
    std::uint8_t KodK = 0;
    TKratkyText<30> Druh;
    TKratkyText<6> CisloLV;
    std::uint16_t Prepinac = 0; // 1 = correct the area by the new state
    std::int32_t TypOprTXT = 0; // 0 automatic correction text, 1 the user's own
    QString MujOprTxt;
    TKratkyText<30> TypStav;
    TKratkyText<30> CisloKU;
    std::uint16_t VBremeno = 0; // 1 = affected by an easement only

    friend bool operator==(const RecPuvParc&, const RecPuvParc&) = default;
};

class TPuvParc : public TAbstractRadka
{
public:
    TPuvParc();
    ~TPuvParc() override;

    RecPuvParc Data;
    QStringList Dily; // sub-areas recorded by the sibling program
    TColBPEJ ColBPEJ;
    std::int32_t Oprava = 0;
    std::int32_t IdxOprava = 0;
    TPuvParc* NxParc = nullptr; // the placeholder "1N".."9N" this parcel is assigned to
    bool JeNxParc = false;      // true only for the placeholders themselves

    QString DejKlic() const override;
    QString VratParcCis() const override { return Data.pc; }
    std::int32_t VratVymInf() const override { return Data.vym; }
    bool FiltrOK(const TAbstractRadka* FiltrParc) const override { return FiltrParc == NxParc; }
    void Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj) override;
    void PrevezmiObsah(const TAbstractRadka& Zdroj) override;
    // Job file (key sequence of the row).
    void Uloz(TDisk& D) const override;
    bool Cti(TDisk& D) override;
    QString IdfBloku() const override { return QStringLiteral("PuvParc"); }
    // Grid columns, numbered from 1.
    QString PrevodZRecord(int Polozka) const override;
    void PrevodNaRecord(int AktPolozka, const QString& PomStr) override;
    bool Editace(int AktPolozka, bool JeNovyRadek) override;
    // BPEJ units: a code (first 7 characters) with its area text read as an integer.
    void PridejDilBPEJ(const QString& Cislo, const QString& Vymera);
    void AktivaceFiltru() override;
    void SpoctiDily(std::int32_t& Soucet) const override;
    // A record of the sibling program's old fixed-record file; false when it makes no row.
    bool ImportZarn(TZarnRec& ZarnRec) override;

    // Resets the computation fields and checks the method against the quality code.
    void PredVypoctem();

    QString VratCisloKU() const;
    QString VratDruhCislovani() const;

    // The parcel's line of the list of affected parcels for the cadastre office.
    void ExportCSV(platform::AnsiLineWriter& F) const;
};
