/*
 * Builds the keys, labels, copies and links of a part row, whose place among the parcels is held
 * by the pointers PuvParc, NovParc and SouParc. NastavPointry sets these pointers from parcel
 * numbers; the keys, the filter test and the labels then read them, and a missing existing or new
 * parcel adds just an empty text. Dependent ZE parts are reached through GlobColDilPozParc.
 */
#include "document/DilParc.h"

#include "document/HledaniParcel.h"
#include "document/NovParc.h"
#include "document/PuvParc.h"
#include "document/RadkyPomocne.h"
#include "document/Sdilene.h"
#include "document/Tabulky.h"
#include "document/Texty.h"

TDilParc::TDilParc() : SouParc(NeniSouParc)
{
    Data.kodK1 = VychKodKN;
    Data.kodK2 = VychKodKN;
}

TDilParc::~TDilParc()
{
    TAbstractCol::ZapomenRadek(this);
    if (GlobColDilPozParc) GlobColDilPozParc->ZrusitRadky(this);
}

QString TDilParc::DejKlic() const
{
    return (NovParc ? NovParc->DejKlic() : QString()) + (PuvParc ? PuvParc->DejKlic() : QString()) +
           DoplnMezeryZprava(Data.npd, 2);
}

QString TDilParc::VratParcCis() const
{
    return OznaceniDiluKN(PuvParc ? PuvParc->Data.pc.str() : QString(),
                          NovParc ? NovParc->Data.pc.str() : QString(), Data.npd);
}

QString TDilParc::DejKlicVym() const
{
    // Padding to ten places makes text order follow number order for areas that are not negative:
    // 9 sorts before 10, which bare digits would reverse.
    return DoplnMezeryZleva(QString::number(vym), 10) + DejKlic();
}

bool TDilParc::FiltrOK(const TAbstractRadka* FiltrParc) const
{
    return FiltrParc == PuvParc || FiltrParc == NovParc || FiltrParc == SouParc;
}

void TDilParc::Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj)
{
    const auto& z = static_cast<const TDilParc&>(Zdroj);
    // With Nuluj the row keeps its own Data and takes just the two parcels; the set and the BPEJ
    // units stay untouched either way, unlike in PrevezmiObsah.
    if (!Nuluj) Data = z.Data;
    NovParc = z.NovParc;
    PuvParc = z.PuvParc;
}

void TDilParc::PrevezmiObsah(const TAbstractRadka& Zdroj)
{
    const auto& z = static_cast<const TDilParc&>(Zdroj);
    Data = z.Data;
    NovParc = z.NovParc;
    PuvParc = z.PuvParc;
    SouParc = z.SouParc;
    ColBPEJ = z.ColBPEJ;
}

bool TDilParc::Editace(int AktPolozka, bool JeNovyRadek)
{
    return EditujVDialogu(*this, AktPolozka, JeNovyRadek);
}

void TDilParc::AktivaceFiltru()
{
    if (GlobColDilPozParc) GlobColDilPozParc->NastavFiltr(this);
}

double TDilParc::VratVymProZaok() const
{
    return Data.zpu107 == 1 || Data.zpu107 == 2 ? Data.vym1 : Data.vym2;
}

QString TDilParc::VratDil(std::uint16_t Stavebni) const
{
    if (!Data.npd.isEmpty()) return Data.npd;
    return UpravParcCis(PuvParc ? PuvParc->Data.pc.str() : QString(), Stavebni);
}

void TDilParc::NastavPointry(const QString& ppc, const QString& npc, bool PreberZPU, const QString& soupc)
{
    // A match in GlobColNxParc wins; only after a miss there is an existing parcel looked up or
    // created.
    PuvParc = static_cast<TPuvParc*>(HledejCislo(GlobColNxParc, ppc.toUpper()));
    if (!PuvParc) PuvParc = NajdiNeboZaloz<TPuvParc>(GlobColPuvParc, ppc);
    NovParc = NajdiNeboZaloz<TNovParc>(GlobColNovParc, npc);
    if (soupc == NeniSoubor)
        SouParc = NeniSouParc;
    else if (GlobColSouParc)
        SouParc = NajdiNeboZaloz<TSouParc>(GlobColSouParc, soupc);
    if (PreberZPU && PuvParc) {
        // With JeNxParc the values come from the new parcel, so NovParc must be linked before this
        // point; without one they stay unchanged.
        if (PuvParc->JeNxParc) {
            if (NovParc) {
                Data.zpu107 = NovParc->Data.zpu07;
                Data.kodK1 = NovParc->Data.kodK;
            }
        } else {
            Data.zpu107 = PuvParc->Data.zpu;
            Data.kodK1 = PuvParc->Data.KodK;
        }
    }
}
