#pragma once
// The correction footnotes of a computation: each a text with the part of the results it
// belongs to. A row refers to footnote n (from 1) through its IdxOprava; the tables mark it
// "*" + n + ")".

#include <QHash>
#include <QList>
#include <QString>

// Which listing prints a footnote.
enum class TDruhPoznamky : int
{
    Vypocet = 1, // the computation of areas
    ZE = 2,      // the comparison with the simplified evidence
    Oba = 3      // both
};

struct TPoznamkaUHDP
{
    QString Text;
    TDruhPoznamky Druh = TDruhPoznamky::Vypocet;
};

class TColUHDP
{
public:
    qsizetype Count() const { return m_polozky.size(); }
    const TPoznamkaUHDP& Items(qsizetype i) const { return m_polozky.at(i); }
    // Appends the footnote; its number.
    int Pridej(const QString& Text, TDruhPoznamky Druh);
    // The number of the first footnote with this text; 0 when there is none.
    int Najdi(const QString& Text) const;
    void NastavDruh(int Cislo, TDruhPoznamky Druh);

private:
    QList<TPoznamkaUHDP> m_polozky;
    QHash<QString, int> m_cisla;
};

// A correction text with "%o" and "%p" replaced wherever they stand, in any letter case.
QString TextOpravy(const QString& Vzor, const QString& Oprava, const QString& Parcely);
// The footnote mark of number n: "*" + n + ")".
QString ZnackaPoznamky(int Cislo);
