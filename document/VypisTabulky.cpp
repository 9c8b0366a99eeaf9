/*
 * Turns a result table into text by walking its rows and cells once, collecting texts and marked
 * columns side by side and joining them into a line per row. The table is only read.
 */
#include "document/VypisTabulky.h"

#include "results/TabulkaVysledku.h"

#include <QStringList>

namespace {

QString Sloupce(const QList<int>& Cisla)
{
    QStringList s;
    for (int c : Cisla)
        s << QString::number(c);
    return s.join(QLatin1Char(','));
}

} // namespace

QString VypisTabulky(const TTabulkaVysledku& Tabulka, const QString& Nazev)
{
    QString vypis = QStringLiteral("[") + Nazev + QStringLiteral("] rows=") +
                    QString::number(Tabulka.RowCount()) + QStringLiteral(" KonecForm=") +
                    QString::number(Tabulka.KonecForm) + QLatin1Char('\n');
    for (int r = 0; r < Tabulka.RowCount(); ++r) {
        QStringList texty;
        QList<int> podtrzene, skrtnute, barevne, nove;
        for (int c = 0; c < Tabulka.ColCount(); ++c) {
            texty << Tabulka.Text(c, r);
            const TGridOpt& o = Tabulka.Opt(c, r);
            // Columns are noted from 1 while the row index at the start of a line counts from 0.
            // Cells "a", "", "b", "" with the third underlined give "0: a||b  #U3" for row 0.
            if (o.Podtrzeni) podtrzene << c + 1;
            if (o.Skrtnout) skrtnute << c + 1;
            if (o.Barva.isValid()) barevne << c + 1;
            if (o.Typ == TTypSloupce::typVymeraNov) nove << c + 1;
        }
        // Trims texts but not marks, so a mark on an empty last cell still shows.
        while (!texty.isEmpty() && texty.last().isEmpty())
            texty.removeLast();
        QString radek = QString::number(r) + QStringLiteral(": ") + texty.join(QLatin1Char('|'));
        QStringList znacky;
        if (!podtrzene.isEmpty()) znacky << QStringLiteral("U") + Sloupce(podtrzene);
        if (!skrtnute.isEmpty()) znacky << QStringLiteral("S") + Sloupce(skrtnute);
        if (!barevne.isEmpty()) znacky << QStringLiteral("Y") + Sloupce(barevne);
        if (!nove.isEmpty()) znacky << QStringLiteral("N") + Sloupce(nove);
        // The page break belongs to the row and is read from its first cell.
        if (Tabulka.Opt(0, r).KonecStrM) znacky << QStringLiteral("M");
        if (!znacky.isEmpty()) radek += QStringLiteral("  #") + znacky.join(QLatin1Char(' '));
        vypis += radek + QLatin1Char('\n');
    }
    return vypis;
}
