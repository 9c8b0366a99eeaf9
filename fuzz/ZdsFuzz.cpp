// The reader of the old fixed-record file on any bytes: no crash, no hang, no huge
// allocation. A file that is refused keeps no record; a file that is read keeps one record
// per whole block, each with texts that fit their fields and areas that fit the rows.

#include "document/ZarnRec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TSouborZds soubor;
    const QByteArrayView bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    const TCteniZarn v = soubor.LoadFromStream(bajty, QStringLiteral("fuzz.zds"));
    if (v.Uspech() != v.Zprava.isEmpty()) std::abort();
    if (!v.Uspech()) {
        if (!soubor.Zaznamy.empty() || v.Stav != TCteniZarn::TStav::Poskozeno) std::abort();
        return 0;
    }
    if (qsizetype(soubor.Zaznamy.size()) != bajty.size() / TZarnRec::Velikost) std::abort();
    for (const TZarnRec& z : soubor.Zaznamy) {
        if (z.PCisP.size() > 10 || z.PCisN.size() > 10 || z.Dil.size() > 2 || z.DruhP.size() > 32 ||
            z.Mapa.size() > 5 || z.PCisK.size() > 10 || z.DilN.size() > 2)
            std::abort();
        const QChar druh = z.Druh();
        if ((druh == QLatin1Char('D') || druh == QLatin1Char('N') || druh == QLatin1Char('P')) &&
            !VymeraZarn(z.Vym1))
            std::abort();
        if (druh == QLatin1Char('N') && !VymeraZarn(z.Vym2)) std::abort();
        if (ParcCisZarn(z.PCisP).size() > 9) std::abort();
    }
    return 0;
}
