#pragma once
// An acquirer of new parcels.

#include "document/AbstractRadka.h"
#include "document/KratkyText.h"

struct RecNabyvatel
{
    std::int32_t Cislo = 0;
    TKratkyText<150> Udaje; // name and address

    friend bool operator==(const RecNabyvatel&, const RecNabyvatel&) = default;
};

class TNabyvatel : public TAbstractRadka
{
public:
    RecNabyvatel Data;

    QString DejKlic() const override;
    void Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj) override;
    void PrevezmiObsah(const TAbstractRadka& Zdroj) override;
    // Job file (key sequence of the row).
    void Uloz(TDisk& D) const override;
    bool Cti(TDisk& D) override;
    QString IdfBloku() const override { return QStringLiteral("Nabyvatel"); }
    // Grid columns, numbered from 1.
    QString PrevodZRecord(int Polozka) const override;
    void PrevodNaRecord(int AktPolozka, const QString& PomStr) override;
    bool Editace(int AktPolozka, bool JeNovyRadek) override;
    void AktivaceFiltru() override {}
};
