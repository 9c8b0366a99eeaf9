// The rows in the job file: the key sequence of each row class, with the defaults of the
// versions that did not write a key yet.

#include "document/HledaniParcel.h"

#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/Disk.h"
#include "document/Nabyvatel.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/RadkyPomocne.h"
#include "document/Sdilene.h"
#include "document/Tabulky.h"
#include "document/Zaokrouhleni.h"

namespace {

// Written under "Nx" by a parcel assigned to no placeholder. Placeholder numbers run from "1N" to
// "9N", so the word cannot be taken for one.
const QString NxZadna = QStringLiteral("neni");

// The opening key of a row re-synchronises the reader; when it is missing, the file has
// ended and there is no row. A key of the row not found before the row's end counts as
// missing: it must not be taken from a row further on.
bool CtiZacatek(TDisk& D, const QString& Idf)
{
    // The value read is dropped: only finding the key matters. The limit is set after it, since
    // the end key, such as "EndPuvParc", has to be the one closing the row just opened.
    D.Cti(Idf);
    if (D.Neuplny()) return false;
    D.Ohranic(QStringLiteral("End") + Idf);
    return true;
}

// A method code of a part or a new parcel: anything but 0 to 2 becomes 0.
std::uint8_t Zpusob(std::int32_t kod)
{
    // The range is tested on the 32-bit value, before the cast. Cast first, 257 would become 1 and
    // pass for a valid method.
    return kod >= 0 && kod <= 2 ? static_cast<std::uint8_t>(kod) : 0;
}

// The quality code that files before "Kod" imply: 3 for a determination from measured
// dimensions or coordinates, else 8.
std::uint8_t KodDleZpusobu(std::uint8_t zpu)
{
    // A method outside 0 to 2 also ends at 8, which matters for existing parcels: their method
    // comes here without passing through Zpusob.
    return zpu == 1 || zpu == 2 ? 3 : 8;
}

// Writes the count, then a code and an area for each unit. CtiBPEJ asks for the keys in this same
// order; an empty collection leaves only "PocBPEJ" with 0.
void UlozBPEJ(TDisk& D, const TColBPEJ& ColBPEJ)
{
    D.PisInt(QStringLiteral("PocBPEJ"), ColBPEJ.Count());
    for (const TBPEJ& b : ColBPEJ) {
        D.Pis(QStringLiteral("BPEJc"), b.Cislo);
        D.PisInt(QStringLiteral("BPEJv"), b.Vym);
    }
}

// The count is not trusted: the items end where the file does.
template <class Pridej> void CtiBPEJ(TDisk& D, Pridej pridej)
{
    const std::int32_t m = D.CtiInt(QStringLiteral("PocBPEJ"));
    for (std::int32_t i = 0; i < m && !D.Neuplny(); ++i) {
        const QString cislo = D.Cti(QStringLiteral("BPEJc"));
        const QString vym = D.Cti(QStringLiteral("BPEJv"));
        // Checked once both keys were asked for, so a unit cut off between its code and its area
        // is not handed on.
        if (D.Neuplny()) break;
        pridej(cislo, vym);
    }
}

// For a TColBPEJ argument the compiler prefers this overload to the template; the lambda inside
// selects the template, so the call does not recurse. Units are appended, so callers empty the
// collection first. An area that is no number is stored as 0.
void CtiBPEJ(TDisk& D, TColBPEJ& ColBPEJ)
{
    CtiBPEJ(D, [&](const QString& cislo, const QString& vym) {
        TBPEJ b;
        b.Cislo = cislo;
        b.Vym = TextNaInt(vym).value_or(0);
        ColBPEJ.Pridej(b);
    });
}

} // namespace

// ---------------------------------------------------------------- existing parcel

void TPuvParc::Uloz(TDisk& D) const
{
    // No Uloz here tests a version: the keys of the current format are written, and only Cti deals
    // with the older ones. A key added here therefore needs the same place in Cti and a version
    // test there.
    D.PisInt(IdfBloku(), 1);
    D.Pis(QStringLiteral("pc"), Data.pc);
    D.PisInt(QStringLiteral("vym"), Data.vym);
    D.PisInt(QStringLiteral("zpu"), Data.zpu);
    D.Pis(QStringLiteral("dr"), Data.Druh);
    D.Pis(QStringLiteral("lv"), Data.CisloLV);
    D.PisInt(QStringLiteral("prep"), Data.Prepinac);
    D.PisInt(QStringLiteral("pocDil"), Dily.size());
    for (const QString& radka : Dily)
        D.Pis(QStringLiteral("dil"), radka);
    D.PisInt(QStringLiteral("TypOpr"), Data.TypOprTXT);
    D.Pis(QStringLiteral("MujOpr"), Data.MujOprTxt);
    D.PisInt(QStringLiteral("Kod"), Data.KodK);
    UlozBPEJ(D, ColBPEJ);
    D.Pis(QStringLiteral("ts"), Data.TypStav);
    D.Pis(QStringLiteral("KUc"), Data.CisloKU);
    D.PisInt(QStringLiteral("vbrem"), Data.VBremeno);
    D.Pis(QStringLiteral("Nx"), NxParc ? NxParc->Data.pc.str() : NxZadna);
    D.PisInt(QStringLiteral("End") + IdfBloku(), 1);
}

// Returns false only when the opening key is missing. A key missing later still gives true, and
// the caller learns of it from D.Neuplny(). The version tests follow the growth of the format:
// version 16, for instance, has "BPEJ", "TypOpr", "MujOpr" and "Kod" but stops before the list of
// units.
bool TPuvParc::Cti(TDisk& D)
{
    if (!CtiZacatek(D, IdfBloku())) return false;
    // The version is shared by the rows of the file. Asking an older file for a key it never had
    // would count as a missing key and make the file look damaged.
    const std::uint16_t v = VerzeCtenychDat;
    ColBPEJ.Vymaz();
    Data.pc = D.Cti(QStringLiteral("pc"));
    Data.vym = D.CtiInt(QStringLiteral("vym"));
    Data.zpu = static_cast<std::uint8_t>(D.CtiInt(QStringLiteral("zpu")));
    Data.Druh = D.Cti(QStringLiteral("dr"));
    Data.CisloLV = D.Cti(QStringLiteral("lv"));
    Data.Prepinac = static_cast<std::uint16_t>(D.CtiInt(QStringLiteral("prep")));
    Dily.clear();
    const std::int32_t n = D.CtiInt(QStringLiteral("pocDil"));
    for (std::int32_t i = 0; i < n && !D.Neuplny(); ++i) {
        const QString radka = D.Cti(QStringLiteral("dil"));
        if (!D.Neuplny()) Dily.append(radka);
    }
    // Versions 12 to 16 kept one code without an area. It becomes a single unit with area 0, so
    // parts can inherit it as the parcel's only code; from version 17 on the list after "Kod"
    // takes its place.
    if (v >= 12 && v <= 16) {
        const QString bpej = D.Cti(QStringLiteral("BPEJ"));
        if (!bpej.trimmed().isEmpty()) PridejDilBPEJ(bpej, QStringLiteral("0"));
    }
    if (v > 11) {
        Data.TypOprTXT = D.CtiInt(QStringLiteral("TypOpr"));
        Data.MujOprTxt = D.Cti(QStringLiteral("MujOpr"));
    }
    // Before version 15 the code is derived from Data.zpu, which therefore has to be read first:
    // method 1 gives 3, method 0 gives 8.
    Data.KodK =
        v >= 15 ? static_cast<std::uint8_t>(D.CtiInt(QStringLiteral("Kod"))) : KodDleZpusobu(Data.zpu);
    if (v > 16) {
        CtiBPEJ(D, [this](const QString& cislo, const QString& vym) { PridejDilBPEJ(cislo, vym); });
        Data.TypStav = D.Cti(QStringLiteral("ts"));
    }
    if (v > 17) Data.CisloKU = D.Cti(QStringLiteral("KUc"));
    if (v > 20) Data.VBremeno = static_cast<std::uint16_t>(D.CtiInt(QStringLiteral("vbrem")));
    NxParc = nullptr;
    // The placeholders have to be in GlobColNxParc before the parcels are read, or the number
    // finds no row. The cast is unchecked and relies on that collection holding TPuvParc rows.
    if (v > 21) NxParc = static_cast<TPuvParc*>(HledejCislo(GlobColNxParc, D.Cti(QStringLiteral("Nx"))));
    D.Cti(QStringLiteral("End") + IdfBloku());
    return true;
}

// ---------------------------------------------------------------- new parcel and set

void TNovParc::Uloz(TDisk& D) const
{
    D.PisInt(IdfBloku(), 1);
    D.Pis(QStringLiteral("pc"), Data.pc);
    D.PisInt(QStringLiteral("vym"), Data.vym);
    D.PisInt(QStringLiteral("zpu"), Data.zpu07);
    D.Pis(QStringLiteral("dr"), Data.Druh);
    // Two flags share one number: bit 0 is VypsatDily, bit 1 is VypsatjenLV. With only the second
    // set, 2 is written, and Cti gets 2 & 1 = 0 and (2 >> 1) & 1 = 1. A nonzero flag comes back as
    // 1.
    D.PisInt(QStringLiteral("vypdily"), (Data.VypsatDily != 0 ? 1 : 0) | (Data.VypsatjenLV != 0 ? 2 : 0));
    D.Pis(QStringLiteral("ts"), Data.TypStav);
    D.PisInt(QStringLiteral("Kod"), Data.kodK);
    D.Pis(QStringLiteral("KUc"), Data.CisloKU);
    D.PisInt(QStringLiteral("End") + IdfBloku(), 1);
}

bool TNovParc::Cti(TDisk& D)
{
    if (!CtiZacatek(D, IdfBloku())) return false;
    const std::uint16_t v = VerzeCtenychDat;
    Data.pc = D.Cti(QStringLiteral("pc"));
    Data.vym = D.CtiInt(QStringLiteral("vym"));
    Data.zpu07 = Zpusob(D.CtiInt(QStringLiteral("zpu")));
    Data.Druh = D.Cti(QStringLiteral("dr"));
    const std::int32_t vypDily = D.CtiInt(QStringLiteral("vypdily"));
    Data.VypsatDily = vypDily & 1;
    Data.VypsatjenLV = (vypDily >> 1) & 1;
    // New parcels have this key from version 14 on, existing parcels only from 17.
    if (v > 13) Data.TypStav = D.Cti(QStringLiteral("ts"));
    Data.kodK =
        v >= 15 ? static_cast<std::uint8_t>(D.CtiInt(QStringLiteral("Kod"))) : KodDleZpusobu(Data.zpu07);
    if (v > 17) Data.CisloKU = D.Cti(QStringLiteral("KUc"));
    D.Cti(QStringLiteral("End") + IdfBloku());
    return true;
}

// ---------------------------------------------------------------- part of KN parcels

void TDilParc::Uloz(TDisk& D) const
{
    D.PisInt(IdfBloku(), 1);
    D.Pis(QStringLiteral("pcNov"), NovParc ? NovParc->Data.pc.str() : QString());
    D.Pis(QStringLiteral("pcPuv"), PuvParc ? PuvParc->Data.pc.str() : QString());
    D.Pis(QStringLiteral("npd"), Data.npd);
    D.Pis(QStringLiteral("vym1"), RealNaStr(Data.vym1, 0, 2));
    D.PisInt(QStringLiteral("zpu1"), Data.zpu107);
    D.Pis(QStringLiteral("vym2"), RealNaStr(Data.vym2, 0, 2));
    D.PisInt(QStringLiteral("zpu2"), Data.zpu207);
    D.Pis(QStringLiteral("lm"), Data.CisloLM);
    UlozBPEJ(D, ColBPEJ);
    D.PisInt(QStringLiteral("Kod1"), Data.kodK1);
    D.PisInt(QStringLiteral("Kod2"), Data.kodK2);
    D.Pis(QStringLiteral("pcSou"), SouParc ? SouParc->Data.pc.str() : NeniSoubor);
    D.PisInt(QStringLiteral("End") + IdfBloku(), 1);
}

bool TDilParc::Cti(TDisk& D)
{
    if (!CtiZacatek(D, IdfBloku())) return false;
    const std::uint16_t v = VerzeCtenychDat;
    const QString npc = D.Cti(QStringLiteral("pcNov"));
    const QString ppc = D.Cti(QStringLiteral("pcPuv"));
    Data.npd = D.Cti(QStringLiteral("npd"));
    Data.vym1 = D.CtiReal(QStringLiteral("vym1"));
    Data.zpu107 = Zpusob(D.CtiInt(QStringLiteral("zpu1")));
    Data.vym2 = D.CtiReal(QStringLiteral("vym2"));
    Data.zpu207 = Zpusob(D.CtiInt(QStringLiteral("zpu2")));
    Data.CisloLM = D.Cti(QStringLiteral("lm"));
    ColBPEJ.Vymaz();
    CtiBPEJ(D, ColBPEJ);
    if (v >= 15) {
        Data.kodK1 = static_cast<std::uint8_t>(D.CtiInt(QStringLiteral("Kod1")));
        Data.kodK2 = static_cast<std::uint8_t>(D.CtiInt(QStringLiteral("Kod2")));
    } else {
        Data.kodK1 = KodDleZpusobu(Data.zpu107);
        Data.kodK2 = KodDleZpusobu(Data.zpu207);
    }
    // Older files know no sets. They get the same mark that Uloz writes for a part without one, so
    // both cases reach NastavPointry alike.
    const QString soupc = v >= 20 ? D.Cti(QStringLiteral("pcSou")) : NeniSoubor;
    D.Cti(QStringLiteral("End") + IdfBloku());
    // Numbers are cut to the width of the field they are searched in.
    NastavPointry(ppc.left(9), npc.left(9), false, soupc.left(9));
    // Has to follow NastavPointry, since it compares with the code of the linked PuvParc. If the
    // part's single unit repeats the parcel's only code, it is removed with its area, and
    // BPEJPocet still gives 1 by inheritance.
    BPEJKontrola();
    return true;
}

// ---------------------------------------------------------------- ZE parcel

void TPozParc::Uloz(TDisk& D) const
{
    D.PisInt(IdfBloku(), 1);
    D.Pis(QStringLiteral("pc"), Data.pc);
    D.PisInt(QStringLiteral("vym"), Data.vym);
    D.Pis(QStringLiteral("lv"), Data.CisloLV);
    D.PisInt(QStringLiteral("podkl"), Data.DruhPodkl);
    D.PisInt(QStringLiteral("prep"), Data.Prepinac);
    D.Pis(QStringLiteral("BPEJ"), Data.BPEJ);
    D.PisInt(QStringLiteral("TypOpr"), Data.TypOprTXT);
    D.Pis(QStringLiteral("MujOpr"), Data.MujOprTxt);
    D.PisInt(QStringLiteral("Kod"), Data.kodK);
    D.Pis(QStringLiteral("KUc"), Data.CisloKU);
    D.PisInt(QStringLiteral("End") + IdfBloku(), 1);
}

bool TPozParc::Cti(TDisk& D)
{
    if (!CtiZacatek(D, IdfBloku())) return false;
    const std::uint16_t v = VerzeCtenychDat;
    Data.pc = D.Cti(QStringLiteral("pc"));
    Data.vym = D.CtiInt(QStringLiteral("vym"));
    Data.CisloLV = D.Cti(QStringLiteral("lv"));
    const std::int32_t podkl = D.CtiInt(QStringLiteral("podkl"));
    // The fallback differs from that of the methods: a value such as -1 or 7 becomes 2, not 0.
    Data.DruhPodkl = podkl >= 0 && podkl <= 2 ? static_cast<std::uint16_t>(podkl) : 2;
    if (v > 11) {
        Data.Prepinac = static_cast<std::uint16_t>(D.CtiInt(QStringLiteral("prep")));
        Data.BPEJ = D.Cti(QStringLiteral("BPEJ"));
        Data.TypOprTXT = D.CtiInt(QStringLiteral("TypOpr"));
        Data.MujOprTxt = D.Cti(QStringLiteral("MujOpr"));
    }
    Data.kodK = v >= 15 ? static_cast<std::uint8_t>(D.CtiInt(QStringLiteral("Kod"))) : 8;
    if (v > 17) Data.CisloKU = D.Cti(QStringLiteral("KUc"));
    D.Cti(QStringLiteral("End") + IdfBloku());
    return true;
}

// ---------------------------------------------------------------- part of a ZE parcel

void TDilPozParc::Uloz(TDisk& D) const
{
    // The link by its kind, from the linked row's own fields: a label cut into columns
    // would lose the numbers of 9 characters.
    QString cPuv = NemaParcela, cNov = NemaParcela, nDil;
    // Both numbers start as NemaParcela and stay so unless KNParc really is of the class KNTyp
    // names. A link to existing parcel 12 thus gives "12" in cPuv, NemaParcela in cNov and an
    // empty nDil.
    switch (KNTyp) {
    case TKNTyp::Puv:
        if (const auto* p = dynamic_cast<const TPuvParc*>(KNParc)) cPuv = p->Data.pc;
        break;
    case TKNTyp::Nov:
        if (const auto* n = dynamic_cast<const TNovParc*>(KNParc)) cNov = n->Data.pc;
        break;
    case TKNTyp::DilKN:
        if (const auto* d = dynamic_cast<const TDilParc*>(KNParc)) {
            // Within a cadastral part a missing side is written as an empty number rather than as
            // NemaParcela.
            cPuv = d->PuvParc ? d->PuvParc->Data.pc.str() : QString();
            cNov = d->NovParc ? d->NovParc->Data.pc.str() : QString();
            nDil = d->Data.npd;
        }
        break;
    case TKNTyp::Neni:
        break;
    }
    D.PisInt(IdfBloku(), 1);
    D.Pis(QStringLiteral("cPoz"), PozParc ? PozParc->Data.pc.str() : QString());
    D.Pis(QStringLiteral("cNov"), cNov);
    D.Pis(QStringLiteral("nDil"), nDil);
    D.Pis(QStringLiteral("cPuv"), cPuv);
    D.Pis(QStringLiteral("dil"), Data.Dil);
    D.PisInt(QStringLiteral("vym1"), Data.vym1);
    D.PisInt(QStringLiteral("zpu1"), Data.zpu107);
    D.PisInt(QStringLiteral("vym2"), Data.vym2);
    D.PisInt(QStringLiteral("zpu2"), Data.zpu207);
    D.Pis(QStringLiteral("lm"), Data.CisloLM);
    D.PisInt(QStringLiteral("prep"), Data.Prepinac);
    UlozBPEJ(D, ColBPEJ);
    D.PisInt(QStringLiteral("Kod1"), Data.kodK1);
    D.PisInt(QStringLiteral("Kod2"), Data.kodK2);
    D.PisInt(QStringLiteral("End") + IdfBloku(), 1);
}

bool TDilPozParc::Cti(TDisk& D)
{
    if (!CtiZacatek(D, IdfBloku())) return false;
    const std::uint16_t v = VerzeCtenychDat;
    const QString cPoz = D.Cti(QStringLiteral("cPoz"));
    const QString cNov = D.Cti(QStringLiteral("cNov"));
    const QString nDil = D.Cti(QStringLiteral("nDil"));
    const QString cPuv = D.Cti(QStringLiteral("cPuv"));
    Data.Dil = D.Cti(QStringLiteral("dil"));
    Data.vym1 = D.CtiInt(QStringLiteral("vym1"));
    // A ZE part's method is always graphical, whatever the file says.
    D.Cti(QStringLiteral("zpu1"));
    Data.zpu107 = 0;
    Data.vym2 = D.CtiInt(QStringLiteral("vym2"));
    D.Cti(QStringLiteral("zpu2"));
    Data.zpu207 = 0;
    Data.CisloLM = D.Cti(QStringLiteral("lm"));
    Data.Prepinac = static_cast<std::uint16_t>(D.CtiInt(QStringLiteral("prep")));
    ColBPEJ.Vymaz();
    CtiBPEJ(D, ColBPEJ);
    if (v >= 15) {
        Data.kodK1 = static_cast<std::uint8_t>(D.CtiInt(QStringLiteral("Kod1")));
        Data.kodK2 = static_cast<std::uint8_t>(D.CtiInt(QStringLiteral("Kod2")));
    } else {
        Data.kodK1 = 8;
        Data.kodK2 = 8;
    }
    D.Cti(QStringLiteral("End") + IdfBloku());
    NastavPointry(cPoz.left(9), cPuv.left(9), nDil.left(10), cNov.left(9));
    // Here the comparison is with the BPEJ code of the linked ZE parcel, so the pointer has to be
    // set first.
    BPEJKontrola();
    return true;
}

// ---------------------------------------------------------------- acquirer

void TNabyvatel::Uloz(TDisk& D) const
{
    D.PisInt(IdfBloku(), 1);
    D.PisInt(QStringLiteral("Cislo"), Data.Cislo);
    D.Pis(QStringLiteral("udaj"), Data.Udaje);
    D.PisInt(QStringLiteral("End") + IdfBloku(), 1);
}

bool TNabyvatel::Cti(TDisk& D)
{
    // The keys below are read without a version test, so each file with this row is expected to
    // have both.
    if (!CtiZacatek(D, IdfBloku())) return false;
    Data.Cislo = D.CtiInt(QStringLiteral("Cislo"));
    Data.Udaje = D.Cti(QStringLiteral("udaj"));
    D.Cti(QStringLiteral("End") + IdfBloku());
    return true;
}
