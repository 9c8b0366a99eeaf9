/*
 * Turns the collected points into an area, a list of sides and an axis calibration. Pridej keeps
 * the points in click order, and both Plocha and Radky walk them in that order as a closed
 * polygon. The free functions share no state with the class: ZmerenaDelka supplies the measured
 * length from which KoeficientKalibrace derives the coefficient.
 */
#include "document/Planimetrie.h"

#include "document/Zaokrouhleni.h"

#include <QLocale>

#include <cmath>

void TPlanimetrie::Pridej(double X, double Y)
{
    m_Body.append(QPointF(X, Y));
}

void TPlanimetrie::Nuluj()
{
    m_Body.clear();
}

long double TPlanimetrie::Plocha(double Meritko, double Srazka) const
{
    const qsizetype n = m_Body.size();
    if (n <= 2) return 0;
    long double S = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF& Dalsi = m_Body.at((i + 1) % n);
        // Adding n before the remainder keeps the index from going negative at i = 0.
        const QPointF& Predchozi = m_Body.at((i + n - 1) % n);
        // S gathers twice the signed area: the square (0,0), (2,0), (2,2), (0,2) gives 0 + 4 + 4 +
        // 0 = 8, so 4 after halving. The sign depends on the direction of clicking, which is why
        // fabs follows.
        S += static_cast<long double>(m_Body.at(i).x()) *
             (static_cast<long double>(Dalsi.y()) - Predchozi.y());
    }
    const long double M = Meritko;
    // Half away from zero like Zaokrouhli, also for an area beyond 32 bits.
    return ZaokrouhliNa(0, std::fabs(S / 2 * Srazka * M * M));
}

QStringList TPlanimetrie::Radky(double Meritko) const
{
    const qsizetype n = m_Body.size();
    QStringList Radky;
    const auto Radek = [&](qsizetype Od, qsizetype Do, int Cislo) {
        const QPointF d = m_Body.at(Do) - m_Body.at(Od);
        const long double Delka =
            std::sqrt(static_cast<long double>(d.x()) * d.x() + static_cast<long double>(d.y()) * d.y()) *
            Meritko;
        Radky.append(QString::number(Cislo) + QStringLiteral(": ") +
                     QString::number(ZaokrouhliNa(2, Delka), 'f', 2));
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (i == 0)
            Radky.append(QStringLiteral("1: "));
        else
            Radek(i - 1, i, static_cast<int>(i + 1));
    }
    // With two points the closing side would only repeat the one already listed.
    if (n > 2) Radek(n - 1, 0, 1);
    return Radky;
}

QString TextPlochy(long double Plocha)
{
    return QString::number(static_cast<double>(Plocha), 'f', 0);
}

double ZmerenaDelka(const QPointF& Prvni1, const QPointF& Druhy1, const QPointF& Prvni2,
                    const QPointF& Druhy2)
{
    const long double dx = (static_cast<long double>(Prvni1.x()) + Prvni2.x()) / 2 -
                           (static_cast<long double>(Druhy1.x()) + Druhy2.x()) / 2;
    const long double dy = (static_cast<long double>(Prvni1.y()) + Prvni2.y()) / 2 -
                           (static_cast<long double>(Druhy1.y()) + Druhy2.y()) / 2;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

std::optional<double> KoeficientKalibrace(double SpravnaDelka, double Zmerena)
{
    if (Zmerena == 0) return std::nullopt;
    const double Koef = SpravnaDelka / Zmerena;
    // A tiny divisor can overflow the quotient to infinity, and NaN input passes the zero test.
    if (!std::isfinite(Koef)) return std::nullopt;
    return Koef;
}

QString NejkratsiText(double Cislo)
{
    return QString::number(Cislo, 'g', QLocale::FloatingPointShortest);
}
