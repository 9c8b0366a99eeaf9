// The parcel-file reader on any bytes: no crash, no hang, no huge allocation. A file that is
// not read leaves nothing behind.

#include "document/ZarnGP.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TZarnGP gp;
    const QByteArrayView bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    const TCteniZarn v = gp.LoadFromStream(bajty, QStringLiteral("fuzz.zgp"));
    // The success flag, the empty message and the state Nacteno must agree, so a refusal without a
    // message aborts as well.
    if (v.Uspech() != v.Zprava.isEmpty() || v.Uspech() != (v.Stav == TCteniZarn::TStav::Nacteno))
        std::abort();
    if (!v.Uspech()) {
        // A refused file must leave the four lists empty and VolneIDNoveParcely at exactly 997,
        // even if reading stopped halfway.
        if (!gp.DosavadniParcelyObjectList.empty() || !gp.NoveParcelyObjectList.empty() ||
            !gp.ZPMZObjectList.empty() || !gp.DilyParcelObjectList.empty() || gp.VolneIDNoveParcely != 997)
            std::abort();
        return 0;
    }
    // Old and new parcels share one type and pass the same checks; the accessor results are
    // discarded, since running them is the test.
    for (const auto* seznam : {&gp.DosavadniParcelyObjectList, &gp.NoveParcelyObjectList})
        for (const TGParcela& p : *seznam) {
            if (p.Zpvypa_Kod > 100) std::abort();
            (void)p.VratParcelniCislo2();
            (void)p.TypBudovy();
            (void)p.VyuzitiBudovy();
            (void)p.VyuzitiPozemku();
            for (const TGZpusobOchrany& o : p.ZpusobyOchrany)
                (void)o.Text();
        }
    return 0;
}
