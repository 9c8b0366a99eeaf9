#include "document/Soubor.h"

#include "document/Sdilene.h"

TSoubor* GlobSoubor = nullptr;
bool PokracovatVypocet = false;
std::int32_t SoucetPuvVym = 0;
std::int32_t SoucetNovVym = 0;

TSoubor::TSoubor()
{
    Jmeno = NoNameKvz;
    for (int i = 1; i <= 9; ++i) {
        auto* nx = new TPuvParc;
        nx->Data.pc = QString::number(i) + QLatin1Char('N');
        nx->JeNxParc = true;
        ColNxParc->Append(nx);
    }
    NastavGlobalniTabulky(true);
}

void TSoubor::NastavGlobalniTabulky(bool Nastavit)
{
    GlobColPuvParc = Nastavit ? ColPuvParc : nullptr;
    GlobColNovParc = Nastavit ? ColNovParc : nullptr;
    GlobColSouParc = Nastavit ? ColSouParc : nullptr;
    GlobColDilParc = Nastavit ? ColDilParc : nullptr;
    GlobColPozParc = Nastavit ? ColPozParc : nullptr;
    GlobColDilPozParc = Nastavit ? ColDilPozParc : nullptr;
    GlobColNxParc = Nastavit ? ColNxParc : nullptr;
}

QList<TAbstractCol*> TSoubor::Tabulky() const
{
    return {ColPuvParc, ColNovParc, ColSouParc, ColDilParc, ColPozParc, ColDilPozParc, ColNabyvatel};
}

void TSoubor::VymazTabulky()
{
    // Parts go first: the same rows are freed as when parcels take their parts with them,
    // without searching the parts tables once per parcel.
    ColDilPozParc->Vymaz();
    ColDilParc->Vymaz();
    ColPuvParc->Vymaz();
    ColNovParc->Vymaz();
    ColSouParc->Vymaz();
    ColPozParc->Vymaz();
    ColNabyvatel->Vymaz();
}

TSoubor::~TSoubor()
{
    VymazTabulky();
    ColN1PuvParc->Vymaz();
    ColNxParc->Vymaz();
    NastavGlobalniTabulky(false);
}

void TSoubor::Cisti()
{
    Jmeno = NoNameKvz;
    Dir.clear();
    Bremeno = 0;
    DataZmenena = false;
    VymazTabulky();
    for (TAbstractCol* t : Tabulky())
        t->NastavFiltr(nullptr);
}

void TSoubor::Serad()
{
    for (TAbstractCol* t : Tabulky())
        t->Serad();
}

void TSoubor::PrepniFiltr()
{
    FiltrDilu = !FiltrDilu;
    ColDilParc->NastavFiltr(ColDilParc->AktFiltr());
    ColDilPozParc->NastavFiltr(ColDilPozParc->AktFiltr());
}
