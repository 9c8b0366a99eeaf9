/*
 * Edits, copies, searches and exports a result table through its cell texts and options.
 * Selections are first clipped by Orizni, so callers may pass ones that reach past the table. Each
 * edit that goes through sets the shared flag VysledkyZmeneny, while a rejected one leaves it
 * alone. KopirujVyber fills a TSchrankaTabulky that VlozVyber later reads, and VlozVyber relies on
 * VlozRadky to make room for whole rows.
 */
#include "results/EditaceTabulky.h"

#include "platform/AnsiLineWriter.h"

#include <QIODevice>

#include <algorithm>

namespace EditaceTabulky {

namespace {

// The selection within the table; nothing when it lies wholly outside.
bool Orizni(const TTabulkaVysledku& Tabulka, TVyber& Vyber)
{
    // Changes the selection in place: columns -1 to 20 of a 13-column table become 0 to 12. In an
    // empty table the upper bounds become -1, so the result is false.
    Vyber.Levy = std::max(Vyber.Levy, 0);
    Vyber.Horni = std::max(Vyber.Horni, 0);
    Vyber.Pravy = std::min(Vyber.Pravy, Tabulka.ColCount() - 1);
    Vyber.Dolni = std::min(Vyber.Dolni, Tabulka.RowCount() - 1);
    return Vyber.Levy <= Vyber.Pravy && Vyber.Horni <= Vyber.Dolni;
}

// Takes the selection by value, so clipping does not alter the caller's. The change flag is set
// only when at least one cell was reached.
template <typename F> void ProKazdou(TTabulkaVysledku& Tabulka, TVyber Vyber, F Zmena)
{
    if (!Orizni(Tabulka, Vyber)) return;
    for (int r = Vyber.Horni; r <= Vyber.Dolni; ++r)
        for (int c = Vyber.Levy; c <= Vyber.Pravy; ++c)
            Zmena(Tabulka.Opt(c, r));
    VysledkyZmeneny = true;
}

} // namespace

void VlozRadky(TTabulkaVysledku& Tabulka, int Radek, int Pocet)
{
    const int Radku = Tabulka.RowCount();
    // Radek equal to the row count is allowed and appends.
    if (Pocet <= 0 || Radek < 0 || Radek > Radku) return;
    const int Sloupcu = Tabulka.ColCount();
    // New rows are appended and the rows from Radek on moved down over them.
    Tabulka.PridejRadky(Pocet);
    // Goes from the bottom up so that no row is overwritten before it has moved. Inserting 2 rows
    // at 1 into 5 moves 4 to 6, 3 to 5, 2 to 4 and 1 to 3.
    for (int r = Radku - 1; r >= Radek; --r) {
        for (int c = 0; c < Sloupcu; ++c) {
            Tabulka.NastavText(c, r + Pocet, Tabulka.Text(c, r));
            Tabulka.Opt(c, r + Pocet) = Tabulka.Opt(c, r);
        }
    }
    // The moved rows left their old texts and options behind, so the gap is blanked.
    for (int r = Radek; r < Radek + Pocet; ++r) {
        for (int c = 0; c < Sloupcu; ++c) {
            Tabulka.NastavText(c, r, QString());
            Tabulka.Opt(c, r) = TGridOpt();
        }
    }
    // KonecForm moves along only when the rows go in above it; an insertion exactly at it leaves
    // it unchanged.
    if (Radek < Tabulka.KonecForm) Tabulka.KonecForm += Pocet;
    VysledkyZmeneny = true;
}

void SmazVyber(TTabulkaVysledku& Tabulka, const TVyber& Vyber)
{
    TVyber V = Vyber;
    if (!Orizni(Tabulka, V)) return;
    // A selection across all columns removes the rows themselves; a narrower one only empties its
    // cells and keeps the row count.
    if (V.Levy == 0 && V.Pravy == Tabulka.ColCount() - 1) {
        Tabulka.SmazRadky(V.Horni, V.Dolni);
    } else {
        for (int r = V.Horni; r <= V.Dolni; ++r) {
            for (int c = V.Levy; c <= V.Pravy; ++c) {
                Tabulka.NastavText(c, r, QString());
                TGridOpt& Opt = Tabulka.Opt(c, r);
                Opt.Podtrzeni = false;
                Opt.Typ = TTypSloupce::typNic;
                Opt.Skrtnout = false;
            }
        }
    }
    VysledkyZmeneny = true;
}

QString KopirujVyber(const TTabulkaVysledku& Tabulka, const TVyber& Vyber, TSchrankaTabulky& Schranka)
{
    // Emptied first, so a selection wholly outside the table leaves nothing to paste from an
    // earlier copy.
    Schranka = TSchrankaTabulky();
    TVyber V = Vyber;
    if (!Orizni(Tabulka, V)) return {};
    Schranka.ClipSirka = V.Sirka();
    Schranka.ClipVyska = V.Vyska();
    // The table's own clipboard is stored column by column, while the returned text below runs row
    // by row.
    for (int c = V.Levy; c <= V.Pravy; ++c) {
        QList<TBunka> Sloupec;
        Sloupec.reserve(V.Vyska());
        for (int r = V.Horni; r <= V.Dolni; ++r) {
            TBunka b;
            b.Text = Tabulka.Text(c, r);
            b.Opt.Kopiruj(Tabulka.Opt(c, r));
            Sloupec.append(b);
        }
        Schranka.ClipCols.append(Sloupec);
    }
    QString Text;
    for (int r = V.Horni; r <= V.Dolni; ++r) {
        for (int c = V.Levy; c <= V.Pravy; ++c) {
            if (c > V.Levy) Text += QLatin1Char('\t');
            Text += Tabulka.Text(c, r);
        }
        // Every row ends with a line break, the last one too: a 2 x 2 block gives
        // "a\tb\r\nc\td\r\n".
        Text += QLatin1String("\r\n");
    }
    return Text;
}

bool VlozVyber(TTabulkaVysledku& Tabulka, const TSchrankaTabulky& Schranka, int Sloupec, int Radek)
{
    if (Schranka.Prazdna() || Schranka.ClipCols.size() < Schranka.ClipSirka) return false;
    if (Radek < 0 || Radek >= Tabulka.RowCount() || Sloupec < 0 || Sloupec >= Tabulka.ColCount())
        return false;
    // A block as wide as the table, pasted at the first column, gets new rows; any other block
    // overwrites the cells there.
    if (Schranka.ClipSirka == Tabulka.ColCount() && Sloupec == 0)
        VlozRadky(Tabulka, Radek, Schranka.ClipVyska);
    for (int i = 0; i < Schranka.ClipSirka; ++i) {
        const int c = Sloupec + i;
        // What reaches past the right or bottom edge is dropped: a block 3 wide pasted at the last
        // column writes only its first column.
        if (c >= Tabulka.ColCount()) break;
        const QList<TBunka>& Bunky = Schranka.ClipCols[i];
        for (int j = 0; j < std::min<int>(Schranka.ClipVyska, static_cast<int>(Bunky.size())); ++j) {
            const int r = Radek + j;
            if (r >= Tabulka.RowCount()) break;
            Tabulka.NastavText(c, r, Bunky[j].Text);
            Tabulka.Opt(c, r).Kopiruj(Bunky[j].Opt);
        }
    }
    VysledkyZmeneny = true;
    return true;
}

void PrepniPodtrzeni(TTabulkaVysledku& Tabulka, const TVyber& Vyber)
{
    // Each cell flips on its own, so a mixed selection stays mixed with its states swapped.
    ProKazdou(Tabulka, Vyber, [](TGridOpt& Opt) { Opt.Podtrzeni = !Opt.Podtrzeni; });
}

void PrepniSkrtnout(TTabulkaVysledku& Tabulka, const TVyber& Vyber)
{
    ProKazdou(Tabulka, Vyber, [](TGridOpt& Opt) { Opt.Skrtnout = !Opt.Skrtnout; });
}

void PrepniNovVym(TTabulkaVysledku& Tabulka, const TVyber& Vyber)
{
    ProKazdou(Tabulka, Vyber, [](TGridOpt& Opt) {
        // Any other kind is replaced, and switching back gives typNic, not the earlier kind, so
        // the column's kind applies again.
        Opt.Typ = Opt.Typ == TTypSloupce::typVymeraNov ? TTypSloupce::typNic : TTypSloupce::typVymeraNov;
    });
}

bool VlozText(TTabulkaVysledku& Tabulka, int Sloupec, int Radek, const QString& Text)
{
    if (Radek < 0 || Radek >= Tabulka.RowCount() || Sloupec < 0 || Sloupec >= Tabulka.ColCount())
        return false;
    // False also means an unchanged text, so confirming an edit without a change does not mark the
    // results as changed.
    if (Tabulka.Text(Sloupec, Radek) == Text) return false;
    Tabulka.NastavText(Sloupec, Radek, Text);
    VysledkyZmeneny = true;
    return true;
}

bool Hledej(const TTabulkaVysledku& Tabulka, const THledani& Hledani, int& Sloupec, int& Radek)
{
    const int Sloupcu = Tabulka.ColCount();
    const int Radku = Tabulka.RowCount();
    // An empty text would match every cell.
    if (Hledani.Text.isEmpty() || Sloupcu <= 0) return false;
    const Qt::CaseSensitivity Velikost = Hledani.RozlisovatVelikost ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const int Krok = Hledani.Dolu ? 1 : -1;
    int c = std::clamp(Sloupec, 0, Sloupcu - 1);
    int r = Radek;
    // Steps through the cells in reading order or its reverse. With 13 columns, down from column
    // 12 of row 3 leads to column 0 of row 4, and up from column 0 to column 12 of row 2.
    const auto Dalsi = [&] {
        c += Krok;
        if (c < 0 || c >= Sloupcu) {
            r += Krok;
            c = Hledani.Dolu ? 0 : Sloupcu - 1;
        }
    };
    // Leaves the starting cell before searching; otherwise a repeated search would find the same
    // cell again.
    if (Hledani.DalsiVyskyt) Dalsi();
    // Ends at the table's edge without wrapping round, and Sloupec and Radek then keep their
    // values.
    for (; r >= 0 && r < Radku; Dalsi()) {
        const QString& Text = Tabulka.Text(c, r);
        // CelaSlova compares the whole cell text, not single words within it.
        const bool Shoda = Hledani.CelaSlova ? Text.compare(Hledani.Text, Velikost) == 0
                                             : Text.contains(Hledani.Text, Velikost);
        if (Shoda) {
            Sloupec = c;
            Radek = r;
            return true;
        }
    }
    return false;
}

bool ExportTXT(const TTabulkaVysledku& Tabulka, QIODevice& F)
{
    platform::AnsiLineWriter Vystup(F);
    for (int r = 0; r < Tabulka.RowCount(); ++r) {
        QString Radek;
        for (int c = 0; c < Tabulka.ColCount(); ++c) {
            Radek += Tabulka.Text(c, r);
            // A tab follows the last cell as well, unlike in the text from KopirujVyber.
            Radek += QLatin1Char('\t');
        }
        if (!Vystup.writeLine(Radek)) return false;
    }
    return Vystup.ok();
}

} // namespace EditaceTabulky
