// The rows read from the records of the sibling program's old fixed-record file.

#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/HledaniParcel.h"
#include "document/KodovaStranka.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/RadkyPomocne.h"
#include "document/Tabulky.h"
#include "document/ZarnRec.h"
#include "platform/AnsiCodePage.h"

namespace {

// A field without a code page of its own (numbers, marks, map sheet), as its bytes stand.
QString Text(const QByteArray& Bajty)
{
    return platform::fromAnsi(Bajty);
}

QString ZKamenickeho(const QByteArray& Bajty)
{
    return platform::fromAnsi(PrevodZKamenickeho(Bajty)).trimmed();
}

QString Z852(const QByteArray& Bajty)
{
    return platform::fromAnsi(PrevodZ852(Bajty)).trimmed();
}

// The reader has refused every record whose area fits no area field.
std::int32_t Vymera(double Vym)
{
    return VymeraZarn(Vym).value_or(0);
}

} // namespace

bool TPuvParc::ImportZarn(TZarnRec& ZarnRec)
{
    Data.pc = ParcCisZarn(ZarnRec.PCisP);
    const std::int32_t vymera = Vymera(ZarnRec.Vym1);
    Data.vym = vymera;
    Data.zpu = ZpusobZeZnaku(ZarnRec.Zp1);
    Data.Druh = ZKamenickeho(ZarnRec.DruhP);
    Data.CisloLV = QString::number(ZarnRec.LVCis);
    if (ZarnRec.ParDil != 0) {
        const QString radek = RadekDiluParcely(ZarnRec.ParDil, vymera, Data.Druh);
        if (auto* parcela = static_cast<TPuvParc*>(HledejCislo(GlobColPuvParc, Data.pc))) {
            // A culture of a parcel already in the table: it joins that row. The import has
            // checked that the sums of the cultures fit the area.
            parcela->Dily.append(radek);
            parcela->Data.vym = static_cast<std::int32_t>(std::int64_t(parcela->Data.vym) + vymera);
            return false;
        }
        Dily = QStringList{radek};
    }
    return !Data.pc->isEmpty();
}

bool TDilParc::ImportZarn(TZarnRec& ZarnRec)
{
    const QString ppc = ParcCisZarn(ZarnRec.PCisP);
    const QString npc = ParcCisZarn(ZarnRec.PCisN);
    Data.npd = OcistiOznaceni(Text(ZarnRec.Dil));
    Data.CisloLM = Text(ZarnRec.Mapa);
    Data.vym1 = ZarnRec.Vym1;
    Data.zpu107 = ZpusobZeZnaku(ZarnRec.Zp1);
    Data.vym2 = ZarnRec.Vym2;
    Data.zpu207 = ZpusobZeZnaku(ZarnRec.Zp2);
    if (!ppc.isEmpty()) {
        NastavPointry(ppc, npc, false, NeniSoubor);
        if (NovParc && NovParc->Data.Druh->isEmpty()) NovParc->Data.Druh = Z852(ZarnRec.DruhP);
        return true;
    }
    // Only the new parcel; a record without its number describes nothing.
    if (npc.isEmpty()) return false;
    if (auto* nova = NajdiNeboZaloz<TNovParc>(GlobColNovParc, npc)) {
        nova->Data.vym = Vymera(ZarnRec.Vym1);
        nova->Data.zpu07 = Data.zpu107;
        nova->Data.Druh = ZKamenickeho(ZarnRec.DruhP);
    }
    return false;
}

bool TDilPozParc::ImportZarn(TZarnRec& ZarnRec)
{
    NastavPointry(ParcCisZarn(ZarnRec.PCisK), ParcCisZarn(ZarnRec.PCisP), OcistiOznaceni(Text(ZarnRec.DilN)),
                  ParcCisZarn(ZarnRec.PCisN));
    Data.Dil = OcistiOznaceni(Text(ZarnRec.Dil));
    Data.vym1 = Vymera(ZarnRec.Vym1);
    Data.zpu107 = 0;
    Data.zpu207 = 0;
    if (PozParc && PozParc->Data.CisloLV->isEmpty()) PozParc->Data.CisloLV = QString::number(ZarnRec.LVCis);
    return true;
}
