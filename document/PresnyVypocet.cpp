#include "document/PresnyVypocet.h"

#include "document/Ciselniky.h"
#include "document/RadkyPomocne.h"

#include <cmath>
#include <set>
#include <tuple>

namespace {

// Products of an area and a difference need more than 64 bits to stay exact in every case.
__extension__ typedef __int128 Siroke;

Siroke Abs(Siroke x)
{
    return x < 0 ? -x : x;
}

std::int64_t Zaokrouhli(Siroke Citatel, Siroke Jmenovatel)
{
    const Siroke q = (2 * Abs(Citatel) + Jmenovatel) / (2 * Jmenovatel);
    return static_cast<std::int64_t>(Citatel < 0 ? -q : q);
}

int Poradi(std::uint8_t KodK)
{
    // Codes outside the table rank as the least precise one in use (8).
    return KodK < KvalitaPriorita.size() ? KvalitaPriorita[KodK] : KvalitaPriorita[8];
}

} // namespace

std::int64_t ZaokrouhliZlomek(std::int64_t Citatel, std::int64_t Jmenovatel)
{
    return Zaokrouhli(Citatel, Jmenovatel);
}

std::int64_t CelaCastPlusPul(long double X)
{
    // Beyond these bounds no area of a plan lies; saturate instead of overflowing.
    constexpr long double Mez = 1e15L;
    if (!(X < Mez)) return static_cast<std::int64_t>(Mez);
    if (!(X > -Mez)) return -static_cast<std::int64_t>(Mez);
    const long double t = std::trunc(X);
    const long double f = X - t; // exact: X and t share their leading bits
    const auto cela = static_cast<std::int64_t>(t);
    if (X >= 0) return f >= 0.5L ? cela + 1 : cela;
    if (cela == 0) return 0;
    return f > -0.5L ? cela + 1 : cela;
}

QList<std::int64_t> RozdelUmerne(const QList<std::int64_t>& Vahy, std::int64_t D, std::int64_t S)
{
    QList<std::int64_t> opravy(Vahy.size(), 0);
    if (S < 1) return opravy;
    std::int64_t zbytek = D;
    for (qsizetype i = 0; i < Vahy.size(); ++i) {
        opravy[i] = Zaokrouhli(static_cast<Siroke>(Vahy[i]) * D, S);
        zbytek -= opravy[i];
    }
    if (zbytek == 0) return opravy;
    const std::int64_t krok = zbytek > 0 ? 1 : -1;
    // The error of a member after one more step, times S: |D * area - (correction + step) * S|.
    const auto chyba = [&](qsizetype i) {
        return Abs(static_cast<Siroke>(D) * Vahy[i] - static_cast<Siroke>(opravy[i] + krok) * S);
    };
    // Smallest error first; on a tie the larger area, then the earlier member.
    using Klic = std::tuple<Siroke, std::int64_t, qsizetype>;
    std::set<Klic> poradi;
    for (qsizetype i = 0; i < Vahy.size(); ++i)
        poradi.insert({chyba(i), -Vahy[i], i});
    const Siroke pocatecniChyba = static_cast<Siroke>(1000) * S;
    while (zbytek != 0 && !poradi.empty()) {
        const Klic nejlepsi = *poradi.begin();
        if (std::get<0>(nejlepsi) > pocatecniChyba) break;
        poradi.erase(poradi.begin());
        const qsizetype i = std::get<2>(nejlepsi);
        opravy[i] += krok;
        zbytek -= krok;
        poradi.insert({chyba(i), -Vahy[i], i});
    }
    return opravy;
}

bool JeMenePresny(std::uint8_t A, std::uint8_t B)
{
    return Poradi(A) > Poradi(B);
}

std::uint8_t MenePresnyKod(std::uint8_t A, std::uint8_t B)
{
    return JeMenePresny(A, B) ? A : B;
}

int CisliceZpusobu(std::uint8_t Zpusob, std::uint8_t KodK)
{
    return KodK < 5 ? OmezZpusob(Zpusob) : 0;
}
