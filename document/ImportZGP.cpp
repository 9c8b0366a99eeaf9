#include "document/ImportZGP.h"

#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/HledaniParcel.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PresnyVypocet.h"
#include "document/PuvParc.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "document/Zaokrouhleni.h"
#include "document/ZarnGP.h"
#include "document/ZarnRec.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

// The file's mark of a quality code that was not determined.
constexpr std::uint8_t BezKodu = 255;
const QString Nebonitovano = QStringLiteral("nebonit");

// The quality code of a row: the file's code, 3 for an undetermined one of a row with a method,
// else the row's default.
std::uint8_t KodKvality(std::uint8_t KodZarn, std::uint8_t Zpusob, std::uint8_t Vychozi)
{
    if (KodZarn != BezKodu) return KodZarn;
    return Zpusob > 0 ? 3 : Vychozi;
}

// The method of a new parcel and its parts: only the numeric methods 1 and 2 count.
std::uint8_t ZpusobNove(std::uint8_t Zpurvy)
{
    return Zpurvy == 1 || Zpurvy == 2 ? Zpurvy : 0;
}

// A BPEJ code as the rows keep it; "99999" marks land without a soil unit. Padded is how the
// cadastral rows keep it, the ZE parts keep the bare number.
QString KodBPEJ(std::int32_t Kod, bool Doplnit)
{
    QString text = QString::number(Kod);
    if (text == QLatin1String("99999")) return Nebonitovano;
    if (Doplnit && !text.isEmpty()) text = text.rightJustified(5, QLatin1Char('0'));
    return text;
}

void PridejBPEJ(TColBPEJ& Cil, const std::vector<TGDilBPEJ>& Dily, bool Doplnit = true)
{
    for (const TGDilBPEJ& d : Dily) {
        TBPEJ b;
        b.Cislo = KodBPEJ(d.BPEJ_KOD, Doplnit);
        b.Vym = d.VYMERA;
        Cil.Pridej(b);
    }
}

// Land type: the code and the land use; building: its type, house number and use.
QString DruhPozemku(const TGParcela& P)
{
    const QString vyuziti = P.VyuzitiPozemku();
    return QString::number(P.Druhpoz_Kod) + (vyuziti.isEmpty() ? QString() : QLatin1Char('/') + vyuziti);
}

QString TypStavby(const TGParcela& P)
{
    QString text = P.TypBudovy();
    if (P.Cislo_Domovni > 0) text += QString::number(P.Cislo_Domovni);
    const QString vyuziti = P.VyuzitiBudovy();
    if (!vyuziti.isEmpty()) text += QLatin1Char('/') + vyuziti;
    return text;
}

QString CisloLV(std::int32_t LV)
{
    return LV != 0 ? QString::number(LV) : QString();
}

// The placeholder of the single acquirer n ("nN"), or null.
TPuvParc* Nabyvatel(const TSoubor& S, std::uint8_t n)
{
    if (n == 0) return nullptr;
    return static_cast<TPuvParc*>(HledejCislo(S.ColNxParc, QString::number(n) + QLatin1Char('N')));
}

// The number of a ZE parcel: its part follows the number, after "/0/" when it has no subdivision.
QString CisloPoz(const TGParcela& P)
{
    QString pc = P.VratParcelniCislo2();
    if (P.Dil_Parcely != 0)
        pc += (P.Poddeleni_Cisla_Par < 1 ? QStringLiteral("/0/") : QStringLiteral("/")) +
              QString::number(P.Dil_Parcely);
    return pc;
}

// The origin of a ZE parcel (0 "PK", 1 "GP", 2 "EN") from the file's source code.
std::uint16_t DruhPodkladu(std::uint8_t Zdpaze)
{
    switch (Zdpaze) {
    case 3:
        return 2;
    case 6:
    case 7:
        return 1;
    default:
        return 0;
    }
}

void PridejPuvParc(TSoubor& S, const TGParcela& P)
{
    auto* r = new TPuvParc;
    r->Data.pc = P.VratParcelniCislo2();
    r->Data.vym = P.Vymera_Parcely;
    r->Data.zpu = P.Zpurvy_Kod;
    r->Data.KodK = KodKvality(P.KodKvalityNejhorsihoBodu, P.Zpurvy_Kod, r->Data.KodK);
    r->Data.Druh = DruhPozemku(P);
    r->Data.CisloLV = CisloLV(P.LV);
    r->NxParc = Nabyvatel(S, P.JedenNabyvatel);
    if (P.Ident_Bud) r->Data.TypStav = TypStavby(P);
    PridejBPEJ(r->ColBPEJ, P.DilyBPEJ);
    r->Data.CisloKU = QString::number(P.Katuze_Kod);
    S.ColPuvParc->PridejDisp(r);
    S.ColPuvParc->Modifikace();
}

void PridejPozParc(TSoubor& S, const TGParcela& P)
{
    auto* r = new TPozParc;
    r->Data.pc = CisloPoz(P);
    r->Data.DruhPodkl = DruhPodkladu(P.Zdpaze_Kod);
    r->Data.vym = P.Vymera_Parcely;
    r->Data.CisloLV = CisloLV(P.LV);
    if (P.DilyBPEJ.size() == 1)
        r->Data.BPEJ = QString::number(P.DilyBPEJ.front().BPEJ_KOD).rightJustified(5, QLatin1Char('0'));
    else if (P.DilyBPEJ.size() > 1)
        r->Data.BPEJ = QStringLiteral("více než 1");
    r->Data.CisloKU = QString::number(P.Katuze_Kod);
    S.ColPozParc->PridejDisp(r);
    S.ColPozParc->Modifikace();
}

void PridejNovParc(TSoubor& S, const TGParcela& P)
{
    auto* r = new TNovParc;
    const QString pc = P.VratParcelniCislo2();
    r->Data.pc = pc;
    r->Data.vym = P.Vymera_Parcely;
    r->Data.zpu07 = ZpusobNove(P.Zpurvy_Kod);
    r->Data.kodK = KodKvality(P.KodKvalityNejhorsihoBodu, r->Data.zpu07, r->Data.kodK);
    r->Data.Druh = DruhPozemku(P);
    if (P.Ident_Bud) r->Data.TypStav = TypStavby(P);
    if (!P.ZapisovatDoVFK) r->Data.VypsatjenLV = 1;
    r->Data.CisloKU = QString::number(P.Katuze_Kod);
    S.ColNovParc->PridejDisp(r);
    S.ColNovParc->Modifikace();

    // The whole new parcel comes from the single acquirer's placeholder.
    const TPuvParc* nabyvatel = Nabyvatel(S, P.JedenNabyvatel);
    if (!nabyvatel) return;
    auto* d = new TDilParc;
    d->NastavPointry(nabyvatel->Data.pc, pc, false, NeniSoubor);
    d->Data.vym1 = P.Vymera_Parcely;
    d->Data.zpu107 = ZpusobNove(P.Zpurvy_Kod);
    d->Data.kodK1 = KodKvality(P.KodKvalityNejhorsihoBodu, d->Data.zpu107, d->Data.kodK1);
    PridejBPEJ(d->ColBPEJ, P.DilyBPEJ);
    S.ColDilParc->PridejDisp(d);
    S.ColDilParc->Modifikace();
}

// A ZE part of the new state belongs to a ZE parcel already in the table; without one it is
// left out.
void PridejDilPozParc(TSoubor& S, const TGParcela& P)
{
    const QString pc = CisloPoz(P);
    const std::uint16_t podklad = DruhPodkladu(P.Zdpaze_Kod);
    const auto& radky = S.ColPozParc->Radky();
    const auto poz = std::find_if(radky.begin(), radky.end(), [&](const TAbstractRadka* r) {
        const auto* p = static_cast<const TPozParc*>(r);
        return p->Data.pc == pc && p->Data.DruhPodkl == podklad;
    });
    if (poz == radky.end()) return;
    auto* d = new TDilPozParc;
    d->PozParc = static_cast<TPozParc*>(*poz);
    d->KNTyp = TKNTyp::Neni;
    d->KNParc = PrazdnaNovParc;
    d->Data.vym1 = P.Vymera_Parcely;
    PridejBPEJ(d->ColBPEJ, P.DilyBPEJ, false);
    S.ColDilPozParc->PridejDisp(d);
    S.ColDilPozParc->Modifikace();
}

// The first part between the same two parcels, or null.
TDilParc* StejnyDil(const TSoubor& S, const TDilParc& Dil)
{
    for (TAbstractRadka* r : S.ColDilParc->Radky()) {
        auto* d = static_cast<TDilParc*>(r);
        if (d != &Dil && d->PuvParc == Dil.PuvParc && d->NovParc == Dil.NovParc) return d;
    }
    return nullptr;
}

// Several pieces of one part: one row with the joined designation, the summed areas, the
// lower method and the less precise quality.
void Sluc(TDilParc& Cil, const TDilParc& Dil)
{
    Cil.Data.npd = Cil.Data.npd.str() + QLatin1Char('+') + Dil.Data.npd.str();
    Cil.Data.vym1 += Dil.Data.vym1;
    Cil.Data.zpu107 = std::min(Cil.Data.zpu107, Dil.Data.zpu107);
    Cil.Data.kodK1 = MenePresnyKod(Cil.Data.kodK1, Dil.Data.kodK1);
    for (const TBPEJ& b : Dil.ColBPEJ) {
        const auto stejny = std::find_if(Cil.ColBPEJ.begin(), Cil.ColBPEJ.end(),
                                         [&](const TBPEJ& c) { return c.Cislo == b.Cislo; });
        if (stejny != Cil.ColBPEJ.end())
            stejny->Vym += b.Vym;
        else
            Cil.ColBPEJ.Pridej(b);
    }
}

// A part's area: whole m² from half a metre on, a smaller one keeps two decimals.
double VymeraDilu(double Vymera)
{
    return ZaokrouhliNa(Vymera >= 0.5 ? 0 : 2, Vymera);
}

void PridejDilParc(TSoubor& S, const TGDilParcel& G)
{
    auto d = std::make_unique<TDilParc>();
    d->NastavPointry(
        SestavParcCislo(G.Dosavadni_Druh_Cislovani_Par, G.Dosavadni_Kmenove_Cislo_Par,
                        G.Dosavadni_Poddeleni_Cisla_Par),
        SestavParcCislo(G.Nova_Druh_Cislovani_Par, G.Nova_Kmenove_Cislo_Par, G.Nova_Poddeleni_Cisla_Par),
        false, NeniSoubor);
    d->Data.npd = G.OznaceniDilu;
    d->Data.vym1 = VymeraDilu(G.Vymera_Dilu);
    d->Data.zpu107 = G.Zpurvy_Kod;
    if (G.KodKvalityNejhorsihoBodu != BezKodu) d->Data.kodK1 = G.KodKvalityNejhorsihoBodu;
    PridejBPEJ(d->ColBPEJ, G.DilyBPEJ);
    if (TDilParc* stejny = StejnyDil(S, *d))
        Sluc(*stejny, *d);
    else
        S.ColDilParc->PridejDisp(d.release());
    S.ColDilParc->Modifikace();
}

} // namespace

QString SestavParcCislo(std::uint8_t Stavebni, std::int32_t Kmen, std::int32_t Poddeleni)
{
    QString pc = Stavebni == 1 ? QStringLiteral("-") : QString();
    pc += QString::number(Kmen);
    if (Poddeleni != 0) pc += QLatin1Char('/') + QString::number(Poddeleni);
    return pc;
}

void ImportZGP(TSoubor& S, const TZarnGP& Zarn)
{
    for (const TGParcela& p : Zarn.DosavadniParcelyObjectList) {
        if (p.ParcelaKN)
            PridejPuvParc(S, p);
        else
            PridejPozParc(S, p);
    }
    for (const TGParcela& p : Zarn.NoveParcelyObjectList) {
        if (p.ParcelaKN)
            PridejNovParc(S, p);
        else
            PridejDilPozParc(S, p);
    }
    for (const TGDilParcel& d : Zarn.DilyParcelObjectList)
        PridejDilParc(S, d);
    // The parts made missing parcels by number, without sorting them in.
    S.ColPuvParc->Modifikace();
    S.ColNovParc->Modifikace();
}

TCteniZarn KontrolaZGP(const TZarnGP& Zarn, const QString& Jmeno)
{
    std::int64_t soucetBPEJ = 0;
    for (std::size_t i = 0; i < Zarn.DilyParcelObjectList.size(); ++i) {
        const TGDilParcel& d = Zarn.DilyParcelObjectList[i];
        const QString dil = QStringLiteral("díl parcel č. %1: ").arg(i + 1);
        if (!std::isfinite(d.Vymera_Dilu))
            return PoskozenySouborZarn(Jmeno, dil + QStringLiteral("výměra není konečné číslo"));
        if (!VymeraZarn(d.Vymera_Dilu))
            return PoskozenySouborZarn(Jmeno, dil + QStringLiteral("výměra %1 m² se nevejde do pole výměry")
                                                        .arg(QString::number(d.Vymera_Dilu, 'g', 12)));
        for (const TGDilBPEJ& b : d.DilyBPEJ) {
            soucetBPEJ += std::abs(std::int64_t(b.VYMERA));
            if (soucetBPEJ > std::numeric_limits<std::int32_t>::max())
                return PoskozenySouborZarn(
                    Jmeno, dil + QStringLiteral("součet výměr BPEJ dílů se nevejde do pole výměry"));
        }
    }
    return {};
}
