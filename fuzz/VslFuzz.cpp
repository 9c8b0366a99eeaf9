// The results-file reader on any bytes: no crash, no hang, no huge allocation. What was read
// must save and read again to the same tables.

#include "document/Sdilene.h"
#include "results/DefTab.h"
#include "results/SouborVysledku.h"
#include "results/TabulkaVysledku.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TTabulkaVysledku vyp, vyk, bpej;
    vyp.NastavDefTab(DefTabVyp());
    vyk.NastavDefTab(DefTabVyk());
    bpej.NastavDefTab(DefTabBPEJ());
    const TTabulkySouboru tabulky{&vyp, &vyk, &bpej};
    TPopPol pop;
    const QByteArrayView bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    if (CtiTextVysledku(bajty, tabulky, pop).Stav != TStavCteniVysledku::Nacteno) return 0;

    const QByteArray text = TextSouboruVysledku(tabulky, pop);
    TTabulkaVysledku vyp2, vyk2, bpej2;
    vyp2.NastavDefTab(DefTabVyp());
    vyk2.NastavDefTab(DefTabVyk());
    bpej2.NastavDefTab(DefTabBPEJ());
    TPopPol pop2;
    if (CtiTextVysledku(text, {&vyp2, &vyk2, &bpej2}, pop2).Stav != TStavCteniVysledku::Nacteno) std::abort();
    if (TextSouboruVysledku({&vyp2, &vyk2, &bpej2}, pop2) != text) std::abort();
    return 0;
}
