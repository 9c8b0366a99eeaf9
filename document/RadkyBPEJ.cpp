// BPEJ units of the rows. A part without units of its own inherits the only code of its
// parcel: the one unit of its existing parcel, or the code of its ZE parcel.

#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/Disk.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"

namespace {

// The code the part inherits, or nothing.
std::optional<QString> ZdedenyKod(const TPuvParc* Parcela)
{
    if (Parcela && Parcela->ColBPEJ.Count() == 1) return Parcela->ColBPEJ.Items(0).Cislo.str();
    return std::nullopt;
}

std::optional<QString> ZdedenyKod(const TPozParc* Parcela)
{
    if (Parcela && !Parcela->Data.BPEJ.isEmpty()) return Parcela->Data.BPEJ;
    return std::nullopt;
}

int Pocet(const TColBPEJ& Vlastni, const std::optional<QString>& Zdedeny)
{
    if (Vlastni.Count() > 0) return static_cast<int>(Vlastni.Count());
    return Zdedeny ? 1 : 0;
}

QString Cislo(const TColBPEJ& Vlastni, const std::optional<QString>& Zdedeny, int i)
{
    if (Vlastni.Count() > 0) return i >= 0 && i < Vlastni.Count() ? Vlastni.Items(i).Cislo.str() : QString();
    return Zdedeny.value_or(QString());
}

std::int32_t Vymera(const TColBPEJ& Vlastni, int i)
{
    return i >= 0 && i < Vlastni.Count() ? Vlastni.Items(i).Vym : 0;
}

// One unit of its own that only repeats the inherited code goes: the part inherits it.
void Kontrola(TColBPEJ& Vlastni, const std::optional<QString>& Zdedeny)
{
    if (Vlastni.Count() == 1 && Zdedeny && Vlastni.Items(0).Cislo == *Zdedeny) Vlastni.Vymaz();
}

// The statements list units of the part itself: the inherited code becomes one, area unknown.
void PredSestavenim(TColBPEJ& Vlastni, const std::optional<QString>& Zdedeny)
{
    if (Vlastni.Count() > 0 || !Zdedeny) return;
    TBPEJ b;
    b.Cislo = *Zdedeny;
    Vlastni.Pridej(b);
}

} // namespace

void TPuvParc::PridejDilBPEJ(const QString& Cislo, const QString& Vymera)
{
    TBPEJ b;
    b.Cislo = Cislo.trimmed();
    b.Vym = TextNaInt(Vymera).value_or(0);
    ColBPEJ.Pridej(b);
}

int TDilParc::BPEJPocet() const
{
    return Pocet(ColBPEJ, ZdedenyKod(PuvParc));
}

QString TDilParc::BPEJCislo(int i) const
{
    return Cislo(ColBPEJ, ZdedenyKod(PuvParc), i);
}

std::int32_t TDilParc::BPEJVym(int i) const
{
    return Vymera(ColBPEJ, i);
}

void TDilParc::BPEJKontrola()
{
    Kontrola(ColBPEJ, ZdedenyKod(PuvParc));
}

void TDilParc::BPEJPredSestavenim()
{
    PredSestavenim(ColBPEJ, ZdedenyKod(PuvParc));
}

int TDilPozParc::BPEJPocet() const
{
    return Pocet(ColBPEJ, ZdedenyKod(PozParc));
}

QString TDilPozParc::BPEJCislo(int i) const
{
    return Cislo(ColBPEJ, ZdedenyKod(PozParc), i);
}

std::int32_t TDilPozParc::BPEJVym(int i) const
{
    return Vymera(ColBPEJ, i);
}

void TDilPozParc::BPEJKontrola()
{
    Kontrola(ColBPEJ, ZdedenyKod(PozParc));
}

void TDilPozParc::BPEJPredSestavenim()
{
    PredSestavenim(ColBPEJ, ZdedenyKod(PozParc));
}
