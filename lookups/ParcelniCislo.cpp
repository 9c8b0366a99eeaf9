/*
 * Splits a typed parcel number into stem and subdivision and, independently of that, turns a
 * parcel number into a padded key whose plain text order follows the numbers.
 */
#include "lookups/ParcelniCislo.h"

namespace {

constexpr QChar StredniTecka(0x00B7);

bool JeZnakCisla(QChar Znak)
{
    return (Znak >= QLatin1Char('0') && Znak <= QLatin1Char('9')) || Znak == QLatin1Char('-') ||
           Znak == QLatin1Char('/') || Znak == StredniTecka;
}

} // namespace

TParcelniCislo RozeberParcelniCislo(const QString& Text)
{
    TParcelniCislo Cislo;
    if (Text.isEmpty()) return Cislo;
    for (const QChar Znak : Text)
        if (!JeZnakCisla(Znak)) return Cislo;

    QString Zbytek = Text;
    if (Zbytek.front() == QLatin1Char('-') || Zbytek.front() == StredniTecka) {
        // The mark is recorded before validity is known, so a lone "-" returns with this flag set
        // and Platne still false.
        Cislo.StavebniParcelaZadanim = true;
        Zbytek.remove(0, 1);
        if (Zbytek.isEmpty()) return Cislo;
    }
    const qsizetype Lomitko = Zbytek.indexOf(QLatin1Char('/'));
    if (Lomitko < 0) {
        Cislo.Citatel = Zbytek;
    } else {
        // What is left without the slash must still be a number and a subdivision mark.
        if (Zbytek.size() - 1 < 2) return Cislo;
        Cislo.Citatel = Zbytek.left(Lomitko);
        Cislo.Jmenovatel = Zbytek.mid(Lomitko + 1);
    }
    Cislo.Platne = true;
    return Cislo;
}

QString KlicParcely(const QString& PC)
{
    const qsizetype Lomitko = PC.indexOf(QLatin1Char('/'));
    QString Kmen = (Lomitko < 0 ? PC : PC.left(Lomitko)).trimmed();
    const qsizetype Minus = Kmen.indexOf(QLatin1Char('-'));
    if (Minus >= 0) Kmen.remove(Minus, 1);
    // rightJustified pads but does not cut here: "-12/3" ends up as "00012/00003", while a stem
    // longer than five digits stays whole.
    QString Klic = Kmen.rightJustified(5, QLatin1Char('0'));
    if (Lomitko >= 0)
        Klic += QLatin1Char('/') + PC.mid(Lomitko + 1).trimmed().rightJustified(5, QLatin1Char('0'));
    return Klic;
}
