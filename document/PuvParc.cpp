/*
 * Links an original parcel row to two global tables, the parts of parcels and the parts of the
 * simplified evidence. Filtering and destruction reach both tables, while the sum of parts comes
 * from the first alone. Either table may be absent, so each pointer is tested.
 */
#include "document/PuvParc.h"

#include "document/Sdilene.h"
#include "document/Tabulky.h"

TPuvParc::TPuvParc()
{
    Data.KodK = VychKodKN;
    Data.CisloKU = AktCisloKU;
}

TPuvParc::~TPuvParc()
{
    // All three calls pass this row's address, so they must run while it still exists.
    TAbstractCol::ZapomenRadek(this);
    if (GlobColDilParc) GlobColDilParc->ZrusitRadky(this);
    if (GlobColDilPozParc) GlobColDilPozParc->ZrusitRadky(this);
}

QString TPuvParc::DejKlic() const
{
    return VratKlicParcCis(Data.pc);
}

void TPuvParc::Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj)
{
    if (!Nuluj) Data = static_cast<const TPuvParc&>(Zdroj).Data;
}

void TPuvParc::PrevezmiObsah(const TAbstractRadka& Zdroj)
{
    const auto& z = static_cast<const TPuvParc&>(Zdroj);
    Data = z.Data;
    // Kopiruj takes only Data; taking over the content also brings the parts, the BPEJ collection
    // and NxParc.
    Dily = z.Dily;
    ColBPEJ = z.ColBPEJ;
    NxParc = z.NxParc;
}

bool TPuvParc::Editace(int AktPolozka, bool JeNovyRadek)
{
    return EditujVDialogu(*this, AktPolozka, JeNovyRadek);
}

void TPuvParc::AktivaceFiltru()
{
    if (GlobColDilParc) GlobColDilParc->NastavFiltr(this);
    if (GlobColDilPozParc) GlobColDilPozParc->NastavFiltr(this);
}

void TPuvParc::SpoctiDily(std::int32_t& Soucet) const
{
    if (GlobColDilParc) GlobColDilParc->SpoctiDily(this, Soucet);
}

QString TPuvParc::VratCisloKU() const
{
    // An empty own value falls back to the current AktCisloKU, read at each call.
    return Data.CisloKU.isEmpty() ? AktCisloKU : Data.CisloKU.str();
}

QString TPuvParc::VratDruhCislovani() const
{
    return JeStavebni(Data.pc) ? QStringLiteral("1") : QStringLiteral("2");
}
