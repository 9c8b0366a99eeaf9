/*
 * Checks the characters of the typed text, strips a building mark and splits the rest at the first
 * slash. Platne turns true only at the end, so each early return reports an invalid number.
 */
#include "lookups/RozborParcelnihoCisla.h"

namespace {

constexpr char16_t StredniTecka = 0x00B7;

} // namespace

TRozborParcelnihoCisla RozeberParcelniCislo(const QString& Text)
{
    TRozborParcelnihoCisla r;
    if (Text.isEmpty()) return r;
    for (const QChar c : Text)
        if ((c < QLatin1Char('0') || c > QLatin1Char('9')) && c != QLatin1Char('-') &&
            c != QLatin1Char('/') && c != QChar(StredniTecka))
            return r;
    QString Zbytek = Text;
    if (Zbytek.front() == QLatin1Char('-') || Zbytek.front() == QChar(StredniTecka)) {
        r.Stavebni = true;
        Zbytek.remove(0, 1);
        if (Zbytek.isEmpty()) return r;
    }
    // For "-12/3" the mark is already gone, so the slash is found at index 2 and the parts are 12
    // and 3.
    const qsizetype Lomitko = Zbytek.indexOf(QLatin1Char('/'));
    if (Lomitko < 0) {
        r.Citatel = Zbytek;
    } else {
        // An invalid number has no parts.
        if (Zbytek.size() - 1 < 2) return r;
        r.Citatel = Zbytek.left(Lomitko);
        r.Jmenovatel = Zbytek.mid(Lomitko + 1);
    }
    r.Platne = true;
    return r;
}
