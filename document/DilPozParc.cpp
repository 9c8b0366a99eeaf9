/*
 * Ties a part of a ZE parcel to one cadastral row of varying kind and derives its keys and labels
 * from both. KNParc holds the row through its base class, and KNTyp says which kind it is, so the
 * two must change together. NastavPointry sets them from numbers, and the copying methods carry
 * them over as a pair.
 */
#include "document/DilPozParc.h"

#include "document/DilParc.h"
#include "document/HledaniParcel.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/RadkyPomocne.h"
#include "document/Sdilene.h"
#include "document/Tabulky.h"
#include "document/Texty.h"

TDilPozParc::TDilPozParc()
{
    kodK = VychKodPK;
}

TDilPozParc::~TDilPozParc()
{
    TAbstractCol::ZapomenRadek(this);
}

QString TDilPozParc::DejKlic() const
{
    // The first character is the numeric value of KNTyp, from 0 to 3, so comparing keys groups the
    // parts by kind of cadastral row before the ZE parcel counts.
    return QChar(static_cast<char16_t>(KNTyp)) + (PozParc ? PozParc->DejKlic() : QString()) +
           DoplnMezeryZprava(Data.Dil, 2) + (KNParc ? KNParc->DejKlic() : QString());
}

QString TDilPozParc::VratParcCis() const
{
    return (KNParc ? KNParc->VratParcCis() : QString()) + (PozParc ? PozParc->Data.pc.str() : QString());
}

QString TDilPozParc::DejKlicVym() const
{
    return DoplnMezeryZleva(QString::number(vym), 10) + DejKlic();
}

bool TDilPozParc::FiltrOK(const TAbstractRadka* FiltrParc) const
{
    return FiltrParc == KNParc || FiltrParc == PozParc;
}

void TDilPozParc::Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj)
{
    const auto& z = static_cast<const TDilPozParc&>(Zdroj);
    if (!Nuluj) Data = z.Data;
    KNParc = z.KNParc;
    KNTyp = z.KNTyp;
    PozParc = z.PozParc;
}

void TDilPozParc::PrevezmiObsah(const TAbstractRadka& Zdroj)
{
    const auto& z = static_cast<const TDilPozParc&>(Zdroj);
    Data = z.Data;
    KNParc = z.KNParc;
    KNTyp = z.KNTyp;
    PozParc = z.PozParc;
    ColBPEJ = z.ColBPEJ;
}

bool TDilPozParc::Editace(int AktPolozka, bool JeNovyRadek)
{
    return EditujVDialogu(*this, AktPolozka, JeNovyRadek);
}

QString TDilPozParc::VratDil(std::uint16_t Stavebni) const
{
    if (!Data.Dil.isEmpty()) return Data.Dil;
    if (!PozParc) return {};
    // Without its own designation the part is named by its ZE parcel; the source is appended to
    // the number.
    return UpravParcCis(PozParc->Data.pc, Stavebni) + PozParc->VratZdroj();
}

void TDilPozParc::NastavPointry(const QString& PozPc, const QString& ppc, const QString& npd,
                                const QString& npc)
{
    PozParc = NajdiNeboZaloz<TPozParc>(GlobColPozParc, PozPc);
    // The two numbers choose the table: no existing parcel means a new one, both mean a cadastral
    // part, and an existing one alone means that parcel. The part is sought by the designation
    // that TDilParc::VratParcCis builds, so the cadastral rows have to be in their tables before
    // this call.
    if (ppc == NemaParcela) {
        KNParc = HledejCislo(GlobColNovParc, npc);
        KNTyp = TKNTyp::Nov;
    } else if (npc != NemaParcela) {
        KNParc = HledejCislo(GlobColDilParc, OznaceniDiluKN(ppc, npc, npd));
        KNTyp = TKNTyp::DilKN;
    } else {
        KNParc = HledejCislo(GlobColPuvParc, ppc);
        KNTyp = TKNTyp::Puv;
    }
    // A failed lookup falls back to the shared blank row, and KNTyp is reset with it so that the
    // kind chosen above does not describe a row that was not found.
    if (!KNParc) {
        KNParc = PrazdnaNovParc;
        KNTyp = TKNTyp::Neni;
    }
}
