/*
 * Pads texts with Qt's justification, which leaves longer text uncut, and cuts them at a dash.
 */
#include "document/Texty.h"

QString DoplnMezeryZleva(const QString& Text, int N)
{
    return Text.rightJustified(N, QLatin1Char(' '));
}

QString DoplnZleva(const QString& Text, const QString& Vypln, int N)
{
    // An empty filler would never reach the length.
    if (Vypln.isEmpty() || Text.size() >= N) return Text;
    // Rounds the count up: "x" to 4 with "ab" gives (4 - 1 + 2 - 1) / 2 = 2, so "ababx".
    const qsizetype kolikrat = (N - Text.size() + Vypln.size() - 1) / Vypln.size();
    return Vypln.repeated(kolikrat) + Text;
}

QString DoplnMezeryZprava(const QString& Text, int N)
{
    return Text.leftJustified(N, QLatin1Char(' '));
}

QString CastPredPomlckou(const QString& Text)
{
    const qsizetype pomlcka = Text.indexOf(QLatin1Char('-'));
    return pomlcka < 0 ? QString() : Text.left(pomlcka);
}
