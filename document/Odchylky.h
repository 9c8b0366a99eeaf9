#pragma once
// What the limit-deviation window shows for one area: the limit deviation and twice it for
// each quality code 3 to 8, and the fractions of the area that bound a part computed by
// subtraction.

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

inline constexpr int PocetRadkuOdchylek = 6;

// The area P of a typed text ("." as the decimal separator, spaces around allowed), as its
// absolute value. No value for a text that is not a number, and for one beyond 2^31 - 1 m²,
// whose fractions and deviations no whole number of square metres would hold.
std::optional<long double> VymeraOdchylek(const QString& Text);

// The two subtraction bounds: "1/20 = " and "19/20 = " below 10000 m², "1/5 = " and
// "4/5 = " from there on, each followed by the rounded fraction of P.
struct TMezeOdpoctu
{
    QString Dolni;
    QString Horni;
    friend bool operator==(const TMezeOdpoctu&, const TMezeOdpoctu&) = default;
};
TMezeOdpoctu MezeOdpoctu(long double P);

struct TRadekOdchylky
{
    std::uint16_t KodK = 0;
    int Mezni = 0;       // round(k1 × sqrt(P) + k2 + 0.00001)
    int Dvojnasobna = 0; // twice that
    friend bool operator==(const TRadekOdchylky&, const TRadekOdchylky&) = default;
};
// Row r is quality code r + 3. A text that is no area is shown with P = 0 (each row k2).
std::array<TRadekOdchylky, PocetRadkuOdchylek> RadkyOdchylek(long double P);
