/*
 * Works out command states, page order and print titles from plain values, without touching a
 * window or printer.
 */
#include "results/AkceVysledku.h"

TStavAkciVysledku StavAkciVysledku(int GridSFokusem, bool SchrankaPrazdna)
{
    TStavAkciVysledku s;
    // A tag outside 1 to 3 leaves every command disabled.
    const bool grid = GridSFokusem >= 1 && GridSFokusem <= 3;
    s.VyjmiVyber = s.KopirujVyber = s.SmazVyber = grid;
    s.PridejRadky = s.OdstranRadky = s.Hledej = grid;
    s.VlozVyber = grid && !SchrankaPrazdna;
    s.GridoveViditelne = grid;
    s.PrepniTypNovVym = GridSFokusem == 1;
    s.NastavKonecForm = GridSFokusem == 2;
    s.Prepnipodtrzeni = s.PrepniSkrtnout = s.PrepniKonecStr = s.EditujBunku = grid;
    return s;
}

QList<int> PoradiStran(int OdStrany, int DoStrany, int Kopii, bool Kompletovat)
{
    QList<int> strany;
    // Pages 1 to 2 in two copies give 1, 2, 1, 2 collated and 1, 1, 2, 2 otherwise. No copies, or
    // a reversed range, give an empty list.
    if (Kompletovat) {
        for (int k = 0; k < Kopii; ++k)
            for (int s = OdStrany; s <= DoStrany; ++s)
                strany.append(s);
    } else {
        for (int s = OdStrany; s <= DoStrany; ++s)
            for (int k = 0; k < Kopii; ++k)
                strany.append(s);
    }
    return strany;
}

QString NazevTiskuVysledku(const QString& CisloKU, const QString& CisloPlanu, const QString& PopisTis)
{
    const qsizetype pomlcka = CisloPlanu.indexOf(QLatin1Char('-'));
    // "123-45" gives "00123" and no dash gives "00000"; a part longer than five characters is not
    // cut.
    const QString cislo = pomlcka < 0 ? QString() : CisloPlanu.left(pomlcka);
    return CisloKU + QStringLiteral("_ZPMZ_") + cislo.rightJustified(5, QLatin1Char('0')) + PopisTis;
}
