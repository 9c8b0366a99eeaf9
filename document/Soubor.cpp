#include "document/Soubor.h"

#include "document/Disk.h"
#include "document/HledaniParcel.h"
#include "document/Sdilene.h"

TSoubor* GlobSoubor = nullptr;
bool PokracovatVypocet = false;
std::int32_t SoucetPuvVym = 0;
std::int32_t SoucetNovVym = 0;
bool NulovaVymeraPoz = false;
TColNabyvatel* SeznamNabyvatelu = nullptr;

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
    VymazUdaje();
}

void TSoubor::VymazUdaje()
{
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

namespace {

// The first version with sets of parts.
constexpr std::uint16_t VerzeSeSoubory = 20;

} // namespace

bool TSoubor::CteTabulky(std::uint16_t v)
{
    return v >= NejstarsiCtenaVerze && v <= AktualniVerzeDat;
}

void TSoubor::Uloz(TDisk& D) const
{
    D.PisInt(QStringLiteral("Verze"), AktualniVerzeDat);
    ColPuvParc->Uloz(D, QStringLiteral("PocPuv"));
    ColNovParc->Uloz(D, QStringLiteral("PocNov"));
    ColSouParc->Uloz(D, QStringLiteral("PocSou"));
    ColDilParc->Uloz(D, QStringLiteral("PocDil"));
    ColPozParc->Uloz(D, QStringLiteral("PocPoz"));
    ColDilPozParc->Uloz(D, QStringLiteral("PocDilPoz"));
    ColNabyvatel->Uloz(D, QStringLiteral("PocNab"));
}

bool TSoubor::Cti(TDisk& D)
{
    // A file without a version reads as version 0; its search must not run the reader past
    // the frame that follows.
    const std::optional<QString> verze = D.CtiPokudJe(QStringLiteral("Verze"));
    const std::uint16_t v =
        verze ? static_cast<std::uint16_t>(qBound(0, TextNaInt(*verze).value_or(0), 0xFFFF)) : 0;
    VerzeCtenychDat = v;
    bool ok = true;
    if (CteTabulky(v)) {
        // Parcels before parts, so that the parts find them by number.
        ok = ColPuvParc->Cti(D, QStringLiteral("PocPuv")) && ok;
        ok = ColNovParc->Cti(D, QStringLiteral("PocNov")) && ok;
        if (v >= VerzeSeSoubory) ok = ColSouParc->Cti(D, QStringLiteral("PocSou")) && ok;
        {
            const TRejstrikCteni rejstrik;
            ok = ColDilParc->Cti(D, QStringLiteral("PocDil")) && ok;
        }
        ok = ColPozParc->Cti(D, QStringLiteral("PocPoz")) && ok;
        {
            const TRejstrikCteni rejstrik;
            ok = ColDilPozParc->Cti(D, QStringLiteral("PocDilPoz")) && ok;
        }
        ok = ColNabyvatel->Cti(D, QStringLiteral("PocNab")) && ok;
        // Sorted before the filter is cleared, so that the filtered view is rebuilt in the new
        // order instead of being sorted a second time.
        Serad();
        for (TAbstractCol* t : Tabulky())
            t->NastavFiltr(nullptr);
    }
    DataZmenena = false;
    return ok;
}
