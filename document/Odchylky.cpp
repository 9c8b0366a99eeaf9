/*
 * Checks an area typed as text, then derives from it the limits of a subtraction and a table of
 * deviations based on its square root.
 */
#include "document/Odchylky.h"

#include "document/PrevodTextu.h"
#include "document/Zaokrouhleni.h"

#include <cmath>
#include <limits>

namespace {

constexpr long double NejvetsiVymera = std::numeric_limits<std::int32_t>::max();
constexpr long double HraniceDvacetin = 10000;
// Lifts a deviation that lies a hair below a half over it, as the published tables round.
constexpr long double Pridavek = 0.00001L;

} // namespace

std::optional<long double> VymeraOdchylek(const QString& Text)
{
    const std::optional<double> hodnota = CisloSTeckou(Text);
    if (!hodnota) return std::nullopt;
    // The sign is dropped before the limit is tested, so "-500" gives 500.
    const long double p = std::fabs(static_cast<long double>(*hodnota));
    if (p > NejvetsiVymera) return std::nullopt;
    return p;
}

TMezeOdpoctu MezeOdpoctu(long double P)
{
    // An area of 8000 gives 400 and 7600; from 10000 on fifths apply, giving 2000 and 8000.
    if (P < HraniceDvacetin)
        return {QStringLiteral("1/20 = ") + QString::number(Zaokrouhli(P / 20)),
                QStringLiteral("19/20 = ") + QString::number(Zaokrouhli(P * 19 / 20))};
    return {QStringLiteral("1/5 = ") + QString::number(Zaokrouhli(P / 5)),
            QStringLiteral("4/5 = ") + QString::number(Zaokrouhli(P * 4 / 5))};
}

std::array<TRadekOdchylky, PocetRadkuOdchylek> RadkyOdchylek(long double P)
{
    const long double odmocnina = P > 0 ? std::sqrt(P) : 0;
    std::array<TRadekOdchylky, PocetRadkuOdchylek> radky{};
    for (int r = 0; r < PocetRadkuOdchylek; ++r) {
        const auto kod = static_cast<std::uint16_t>(r + 3);
        const TOdchylky09 k = KoeficientyOdchylky(kod);
        const int u = Zaokrouhli(static_cast<long double>(k.k1) * odmocnina + k.k2 + Pridavek);
        // Doubling follows rounding, so the second figure is exactly twice the first: 2.4 gives 2
        // and 4, not 5.
        radky[r] = {kod, u, 2 * u};
    }
    return radky;
}
