/*
 * Builds a text key that sorts parcel numbers by value: "-12/3" gives "00012/00003".
 */
#include "lookups/KlicParcely.h"

QString KlicParcely(const QString& PC)
{
    const qsizetype Lomitko = PC.indexOf(QLatin1Char('/'));
    QString Kmen = (Lomitko < 0 ? PC : PC.left(Lomitko)).trimmed();
    const qsizetype Minus = Kmen.indexOf(QLatin1Char('-'));
    if (Minus >= 0) Kmen.remove(Minus, 1);
    // Padding never shortens, so a stem of over five digits stays whole.
    QString Klic = Kmen.rightJustified(5, QLatin1Char('0'));
    if (Lomitko >= 0)
        Klic += QLatin1Char('/') + PC.mid(Lomitko + 1).trimmed().rightJustified(5, QLatin1Char('0'));
    return Klic;
}
