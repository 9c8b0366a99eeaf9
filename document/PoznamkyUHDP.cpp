/*
 * Keeps footnotes in a list, where position plus one is the number, and a hash from text to number
 * for quick lookup.
 */
#include "document/PoznamkyUHDP.h"

int TColUHDP::Pridej(const QString& Text, TDruhPoznamky Druh)
{
    m_polozky.append({Text, Druh});
    const int cislo = static_cast<int>(m_polozky.size());
    // A repeated text gets a new number, but the hash keeps the first.
    if (!m_cisla.contains(Text)) m_cisla.insert(Text, cislo);
    return cislo;
}

int TColUHDP::Najdi(const QString& Text) const
{
    return m_cisla.value(Text, 0);
}

void TColUHDP::NastavDruh(int Cislo, TDruhPoznamky Druh)
{
    if (Cislo >= 1 && Cislo <= m_polozky.size()) m_polozky[Cislo - 1].Druh = Druh;
}

QString TextOpravy(const QString& Vzor, const QString& Oprava, const QString& Parcely)
{
    QString text = Vzor;
    // "%o" goes first, so a "%p" inside Oprava would be replaced too.
    text.replace(QStringLiteral("%o"), Oprava, Qt::CaseInsensitive);
    text.replace(QStringLiteral("%p"), Parcely, Qt::CaseInsensitive);
    return text;
}

QString ZnackaPoznamky(int Cislo)
{
    return QLatin1Char('*') + QString::number(Cislo) + QLatin1Char(')');
}
