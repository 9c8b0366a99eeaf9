/*
 * Turns parcel numbers, part designations and method codes into the forms that the rows use, store
 * or import, by padding, cutting or filtering text. No function here keeps any state, and unusable
 * input gives an empty text or method 0 rather than an error.
 */
#include "document/RadkyPomocne.h"

#include "document/Texty.h"

QString UpravParcCis(const QString& Cislo, std::uint16_t Styl)
{
    const qsizetype pomlcka = Cislo.indexOf(QLatin1Char('-'));
    if (Styl != 1 || pomlcka < 0) return Cislo;
    QString cislo = Cislo;
    cislo.remove(pomlcka, 1);
    return QStringLiteral("st.") + cislo;
}

QString OznaceniDiluKN(const QString& Puvodni, const QString& Nove, const QString& Dil)
{
    return QLatin1Char(' ') + DoplnMezeryZprava(Puvodni.trimmed(), 8) + QLatin1Char(' ') +
           DoplnMezeryZprava(Nove.trimmed(), 8) + DoplnMezeryZleva(Dil.trimmed(), 2);
}

// The columns match OznaceniDiluKN: a space and 8 characters, twice, then the part from position
// 18. A label of 12, 12/1 and a gives back "12", "12/1" and "a".
void RozdelOznaceniDiluKN(const QString& Oznaceni, QString& Puvodni, QString& Nove, QString& Dil)
{
    Puvodni = Oznaceni.mid(0, 9).trimmed();
    Nove = Oznaceni.mid(9, 9).trimmed();
    Dil = Oznaceni.mid(18, 10).trimmed();
}

QString RadekDiluParcely(std::uint8_t Zpusob, std::int32_t Vymera, const QString& Druh)
{
    return DoplnMezeryZleva(QString::number(Zpusob), 2) + DoplnMezeryZleva(QString::number(Vymera), 7) +
           QLatin1Char(' ') + Druh;
}

std::uint8_t ZpusobZTextu(const QString& Text)
{
    bool ok = false;
    const int kod = Text.trimmed().toInt(&ok);
    return ok && kod >= 0 && kod <= 2 ? static_cast<std::uint8_t>(kod) : 0;
}

std::uint8_t OmezZpusob(std::uint8_t Kod)
{
    return Kod > 2 ? 0 : Kod;
}

// Text such as "123/ x" comes out as "123": the other characters go first, then a slash left at
// the end.
QString OcistiParcCis(const QString& Text)
{
    QString out;
    for (const QChar c : Text)
        if (c == QLatin1Char('-') || c == QLatin1Char('/') ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            out += c;
    if (out.endsWith(QLatin1Char('/'))) out.chop(1);
    return out.trimmed();
}

// "č.1a" gives "1a"; characters past the tenth kept one are ignored.
QString OcistiOznaceni(const QString& Text)
{
    QString out;
    for (const QChar c : Text) {
        if (c.unicode() < 128 && c.isLetterOrNumber()) out += c;
        if (out.size() == 10) break;
    }
    return out;
}

std::uint8_t ZpusobZeZnaku(QChar Znak)
{
    if (Znak == QLatin1Char('1')) return 1;
    if (Znak == QLatin1Char('2')) return 2;
    return 0;
}
