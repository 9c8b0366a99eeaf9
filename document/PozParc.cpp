/*
 * Ties a parcel row to the global table of its parts, which it filters, sums and clears of its own
 * rows. That table may be absent, so each use tests the pointer first.
 */
#include "document/PozParc.h"

#include "document/Ciselniky.h"
#include "document/Sdilene.h"
#include "document/Tabulky.h"

TPozParc::TPozParc()
{
    Data.kodK = VychKodPK;
    Data.CisloKU = AktCisloKU;
}

TPozParc::~TPozParc()
{
    TAbstractCol::ZapomenRadek(this);
    if (GlobColDilPozParc) GlobColDilPozParc->ZrusitRadky(this);
}

QString TPozParc::DejKlic() const
{
    // The source number keeps equal parcel numbers from different sources apart: their keys end in
    // x0 and x1.
    return VratKlicParcCis(Data.pc) + QLatin1Char('x') + QString::number(Data.DruhPodkl);
}

void TPozParc::Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj)
{
    // With Nuluj set, Data keeps what the constructor gave it.
    if (!Nuluj) Data = static_cast<const TPozParc&>(Zdroj).Data;
}

void TPozParc::PrevezmiObsah(const TAbstractRadka& Zdroj)
{
    Data = static_cast<const TPozParc&>(Zdroj).Data;
}

bool TPozParc::Editace(int AktPolozka, bool JeNovyRadek)
{
    return EditujVDialogu(*this, AktPolozka, JeNovyRadek);
}

void TPozParc::AktivaceFiltru()
{
    if (GlobColDilPozParc) GlobColDilPozParc->NastavFiltr(this);
}

void TPozParc::SpoctiDily(std::int32_t& Soucet) const
{
    if (GlobColDilPozParc) GlobColDilPozParc->SpoctiDily(this, Soucet);
}

QString TPozParc::VratZdroj() const
{
    // A source number beyond the table gives an empty text instead of reading past its end.
    return Data.DruhPodkl < ZdrojPodkladu.size() ? ZdrojPodkladu[Data.DruhPodkl].toString() : QString();
}
