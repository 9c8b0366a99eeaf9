// The proceeding-file reader on any bytes: no crash, no hang, no huge allocation. A file that
// is not read leaves nothing behind; what is read has its reservations sorted.

#include "document/RizeniPM.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace {

// Answers the error box of a newer version without printing it.
class TTicheOdpovedi : public platform::MessageResponder
{
public:
    platform::MessageButton answer(const platform::Message&) override { return platform::MessageButton::Ok; }
};

// Tests the texts and lists that a failed read must leave empty; a new member of the record is
// checked only once it is added here.
bool Prazdny(const TRizeniPM& r)
{
    return r.PopisZakazky.isEmpty() && r.ID.isEmpty() && r.CisloRizeni.isEmpty() &&
           r.CisloZakazky.isEmpty() && r.BehID.isEmpty() && r.UzivatelRizeni.isEmpty() &&
           r.DotceneParcelyObjectList.empty() && r.RezervovaneZPMZObjectList.empty() &&
           r.RezervovaneParcelyObjectList.empty() && r.RezervovanePBPPObjectList.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Static, because the responder stays registered by address after this call returns.
    static TTicheOdpovedi odpovedi;
    platform::setMessageResponder(&odpovedi);
    using TStav = TCteniZarn::TStav;
    TRizeniPM r;
    const QByteArrayView bajty(reinterpret_cast<const char*>(data), qsizetype(size));
    const TCteniZarn v = r.LoadFromStream(bajty, QStringLiteral("fuzz.zpx"));
    if (v.Uspech() != v.Zprava.isEmpty() || v.Uspech() != (v.Stav == TStav::Nacteno)) std::abort();
    // This state has to be handled before the general failure below, which demands a wholly empty
    // record. Here just two lists must be empty, and the other members are not checked.
    if (v.Stav == TStav::NovejsiVyberParcel) {
        if (!r.DotceneParcelyObjectList.empty() || !r.RezervovaneZPMZObjectList.empty()) std::abort();
        return 0;
    }
    if (!v.Uspech()) {
        if (!Prazdny(r)) std::abort();
        return 0;
    }
    // Keys compare from left to right: a lower KatuzeKod comes first whatever its CisloZPMZ, and
    // PoddeleniCisla decides only when the four before it are equal.
    const auto parcely = [](const TRezervovanaParcela& a, const TRezervovanaParcela& b) {
        return std::tie(a.KatuzeKod, a.CisloZPMZ, a.DruhCislovaniPar, a.KmenoveCislo, a.PoddeleniCisla) <
               std::tie(b.KatuzeKod, b.CisloZPMZ, b.DruhCislovaniPar, b.KmenoveCislo, b.PoddeleniCisla);
    };
    const auto pbpp = [](const TRezervovanePBPP& a, const TRezervovanePBPP& b) {
        return std::tie(a.KatuzeKod, a.CisloPBPP) < std::tie(b.KatuzeKod, b.CisloPBPP);
    };
    // Entries with equal keys pass, as is_sorted rejects only an entry that is less than the one
    // before it.
    if (!std::is_sorted(r.RezervovaneParcelyObjectList.begin(), r.RezervovaneParcelyObjectList.end(),
                        parcely) ||
        !std::is_sorted(r.RezervovanePBPPObjectList.begin(), r.RezervovanePBPPObjectList.end(), pbpp))
        std::abort();
    (void)r.VratCisloGP();
    return 0;
}
