/*
 * Holds the fixed layouts of the three result tables. Each accessor has vytvor build its table on
 * the first call and then returns the same constant object, so references to it stay valid.
 */
#include "results/DefTab.h"

namespace {

// A table of n columns needs n + 1 edges in x, so 14 slots allow at most 13 columns. The numbers
// in typy are cast unchecked and must be TTypSloupce values.
TDefTab vytvor(TTypForm typ, std::uint8_t sloupce, const char* formular, const char* idf, const char* popis,
               std::array<int, MaxSloupcuVysledku> x, std::array<int, MaxSloupcuVysledku> typy, int zahlavi,
               int delka, int sirka, int tluste, int form)
{
    TDefTab d;
    d.TypForm = typ;
    d.PocSloupcu = sloupce;
    d.FormularName = QString::fromLatin1(formular);
    d.FormIDF = QString::fromLatin1(idf);
    d.PopisTis = QString::fromLatin1(popis);
    d.XPlt = x;
    for (int i = 0; i < MaxSloupcuVysledku; ++i)
        d.TypSloupce[i] = static_cast<TTypSloupce>(typy[i]);
    d.VyskaZahlavi = zahlavi;
    d.DelkaForm = delka;
    d.SirkaForm = sirka;
    d.IdfTluste = tluste;
    d.IdfForm = form;
    return d;
}

} // namespace

const TDefTab& DefTabVyp()
{
    // The last column runs from 1890 to 2000, beyond SirkaForm of 1890; in the other two tables
    // the last edge equals the width.
    static const TDefTab d =
        vytvor(TTypForm::typVypocet, 13, "Vypocet.emf", "Vyp", "_vymery",
               {0, 100, 240, 450, 540, 680, 780, 990, 1080, 1290, 1490, 1690, 1890, 2000},
               {4, 1, 2, 4, 1, 4, 2, 4, 2, 2, 2, 2, 5, 0}, 420, 2250, 1890, 31, 30);
    return d;
}

const TDefTab& DefTabVyk()
{
    static const TDefTab d =
        vytvor(TTypForm::typVykaz, 13, "Vykaz.emf", "Vyk", "_vykaz",
               {0, 125, 340, 485, 610, 825, 970, 1115, 1195, 1315, 1440, 1545, 1760, 1860},
               {1, 3, 6, 1, 3, 6, 6, 4, 1, 1, 4, 3, 4, 0}, 240, 2420, 1860, 21, 20);
    return d;
}

const TDefTab& DefTabBPEJ()
{
    // Five columns use the first six edges, and the zeros after them are filler.
    static const TDefTab d = vytvor(TTypForm::typBPEJ, 5, "BPEJ.emf", "BPEJ", "_BPEJ",
                                    {0, 180, 360, 510, 760, 930, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {1, 1, 4, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 220, 2440, 930, 41, 40);
    return d;
}
