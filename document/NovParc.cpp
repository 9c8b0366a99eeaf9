/*
 * Links parcel rows with the tables of their parts: rows build text keys from their record, pass
 * filter and sum requests on to those tables, and clear up references when they are destroyed. The
 * global tables may be absent, so each use is preceded by a null check.
 */
#include "document/NovParc.h"

#include "document/DilParc.h"
#include "document/RadkyPomocne.h"
#include "document/Sdilene.h"
#include "document/Tabulky.h"
#include "document/Texty.h"

namespace {

TNovParc& prazdnaNovParc()
{
    static TNovParc radek;
    return radek;
}

TSouParc& neniSouParc()
{
    static TSouParc radek;
    return radek;
}

} // namespace

TNovParc* const PrazdnaNovParc = &prazdnaNovParc();
TSouParc* const NeniSouParc = [] {
    TSouParc* r = &neniSouParc();
    r->Data.pc = NeniSoubor;
    return r;
}();

TNovParc::TNovParc()
{
    Data.kodK = VychKodKN;
    Data.CisloKU = AktCisloKU;
}

TNovParc::~TNovParc()
{
    TAbstractCol::ZapomenRadek(this);
    if (GlobColDilParc) GlobColDilParc->ZrusitRadky(this);
    if (GlobColDilPozParc) GlobColDilPozParc->ZrusitRadky(this);
}

QString TNovParc::DejKlic() const
{
    // A row without a parcel gets a key of seven spaces instead of one built from the word "nemá".
    if (Data.pc == NemaParcela) return QString(7, QLatin1Char(' '));
    return VratKlicParcCis(Data.pc);
}

QString TNovParc::VratParcCisPos() const
{
    return QString(9, QLatin1Char(' ')) + Data.pc.str();
}

QString TNovParc::DejKlicVym() const
{
    return DoplnMezeryZleva(QString::number(Data.vym), 10) + DejKlic();
}

void TNovParc::Kopiruj(const TAbstractRadka& Zdroj, bool Nuluj)
{
    if (!Nuluj) Data = static_cast<const TNovParc&>(Zdroj).Data;
}

void TNovParc::PrevezmiObsah(const TAbstractRadka& Zdroj)
{
    Data = static_cast<const TNovParc&>(Zdroj).Data;
}

bool TNovParc::Editace(int AktPolozka, bool JeNovyRadek)
{
    return EditujVDialogu(*this, AktPolozka, JeNovyRadek);
}

void TNovParc::AktivaceFiltru()
{
    if (GlobColDilParc) GlobColDilParc->NastavFiltr(this);
    if (GlobColDilPozParc) GlobColDilPozParc->NastavFiltr(this);
}

void TNovParc::SpoctiDily(std::int32_t& Soucet) const
{
    if (GlobColDilParc) GlobColDilParc->SpoctiDily(this, Soucet);
}

TSouParc::TSouParc()
{
    // The base constructor has already run, so this kodK replaces the default set there.
    Data.zpu07 = 2;
    Data.kodK = 3;
}

TSouParc::~TSouParc()
{
    TAbstractCol::ZapomenRadek(this);
    if (!GlobColDilParc) return;
    // Parts of the set survive it and move to the placeholder. This must precede the base
    // destructor, which calls ZrusitRadky for this same row.
    for (TAbstractRadka* r : GlobColDilParc->Radky()) {
        auto* dil = static_cast<TDilParc*>(r);
        if (dil->SouParc == this) dil->SouParc = NeniSouParc;
    }
    GlobColDilParc->NastavFiltr(GlobColDilParc->AktFiltr());
}
