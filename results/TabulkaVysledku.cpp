/*
 * Keeps a table's cells in one list, row after row, and adds, deletes and compacts rows while
 * keeping KonecForm on the right row. A cell's index depends on the column count, so NastavDefTab
 * has to come before any cell access. Changes to the rows end in zmenenyRadky, which sets the
 * shared VysledkyZmeneny and notifies the owner; edits of single cells do neither.
 */
#include "results/TabulkaVysledku.h"

#include <algorithm>
#include <utility>

// One flag for all tables; this class sets it but does not clear it.
bool VysledkyZmeneny = false;

TTabulkaVysledku::TTabulkaVysledku()
{
    // One row but no columns yet, so there are no cells until a layout is set.
    m_pocetRadku = 1;
}

void TTabulkaVysledku::zmenenyRadky()
{
    VysledkyZmeneny = true;
    if (PoZmeneRadku) PoZmeneRadku();
}

void TTabulkaVysledku::NastavDefTab(const TDefTab& ADefTab)
{
    m_defTab = ADefTab;
    const int sloupcu = ADefTab.PocSloupcu;
    QList<TBunka> bunky(qsizetype(m_pocetRadku) * sloupcu);
    // Copies the columns both layouts have; further old ones are dropped. Going from 3 to 5
    // columns, cell 1 of row 1 moves from index 4 to 6. bunka() still counts with the old width
    // here, so m_pocetSloupcu may change just after the copy.
    for (int r = 0; r < m_pocetRadku; ++r)
        for (int c = 0; c < std::min(sloupcu, m_pocetSloupcu); ++c)
            bunky[qsizetype(r) * sloupcu + c] = bunka(c, r);
    m_bunky.swap(bunky);
    m_pocetSloupcu = sloupcu;
}

void TTabulkaVysledku::NastavText(int Sloupec, int Radek, const QString& Text)
{
    bunka(Sloupec, Radek).Text = Text;
}

TGridOpt& TTabulkaVysledku::Opt(int Sloupec, int Radek)
{
    return bunka(Sloupec, Radek).Opt;
}

void TTabulkaVysledku::PridejRadky(int Pocet)
{
    if (Pocet <= 0) return;
    m_pocetRadku += Pocet;
    m_bunky.resize(qsizetype(m_pocetRadku) * m_pocetSloupcu);
    zmenenyRadky();
}

// Typ and both page breaks survive in either mode; Vse also clears the underline, strike-out and
// colour.
void TTabulkaVysledku::vyprazdniRadek(int Radek, bool Vse)
{
    for (int c = 0; c < m_pocetSloupcu; ++c) {
        TBunka& b = bunka(c, Radek);
        b.Text.clear();
        b.Opt.Colx = -1;
        if (!Vse) continue;
        b.Opt.Podtrzeni = false;
        b.Opt.Skrtnout = false;
        b.Opt.Barva = QColor();
    }
}

void TTabulkaVysledku::SmazRadky(int OdCisla, int DoCisla)
{
    const int posledni = RowCount() - 1;
    OdCisla = std::max(OdCisla, 0);
    DoCisla = std::min(DoCisla, posledni);
    if (DoCisla < OdCisla) return;
    int smazat = DoCisla - OdCisla + 1;
    if (smazat >= RowCount()) {
        // The grid keeps one row: row 0 is emptied but keeps its kind and page breaks.
        vyprazdniRadek(0, true);
        m_pocetRadku = 1;
        m_bunky.resize(m_pocetSloupcu);
        smazat = posledni;
    } else {
        // With 10 rows and KonecForm 9, deleting 7..9 empties row 9 and removes 7 and 8. KonecForm
        // becomes 7, the new place of the kept row.
        if (DoCisla == posledni && KonecForm > 0 && KonecForm >= OdCisla) {
            // The row below the form stays, emptied.
            vyprazdniRadek(posledni, false);
            --DoCisla;
            --smazat;
        }
        if (smazat > 0) {
            m_bunky.remove(qsizetype(OdCisla) * m_pocetSloupcu, qsizetype(smazat) * m_pocetSloupcu);
            m_pocetRadku -= smazat;
        }
    }
    // Moves the form end up by the removed rows, but not above the first of them: with KonecForm
    // 10, deleting 2..4 gives 7, and deleting 5..12 from a longer table gives 5.
    if (OdCisla < KonecForm) KonecForm = std::max(KonecForm - smazat, OdCisla);
    zmenenyRadky();
}

void TTabulkaVysledku::Cisti()
{
    SmazRadky(0, RowCount() - 1);
}

bool TTabulkaVysledku::jePrazdny(int Radek) const
{
    for (int c = 0; c < m_pocetSloupcu; ++c) {
        const TBunka& b = bunka(c, Radek);
        if (b.Opt.Podtrzeni) return false;
        for (const QChar z : b.Text)
            if (z > QLatin1Char(' ')) return false;
    }
    return true;
}

void TTabulkaVysledku::SmazPrazdneRadky()
{
    // One sweep with the same outcome as deleting the empty rows one by one from the bottom:
    // the row below the form and the last remaining row stay, emptied.
    QList<bool> ponechat(m_pocetRadku, true);
    bool pod = true;  // every row below the current one went
    bool smazano = false;
    for (int i = m_pocetRadku - 1; i >= 0; --i) {
        if (!jePrazdny(i)) {
            pod = false;
            continue;
        }
        smazano = true;
        // With 6 rows, 4 and 5 empty and KonecForm 5, row 5 is emptied and kept. That clears pod,
        // so row 4 is removed and KonecForm drops to 4, where the kept row ends up.
        if (pod && (i == 0 || (KonecForm > 0 && KonecForm >= i))) {
            vyprazdniRadek(i, i == 0);
            pod = false;
            continue;
        }
        ponechat[i] = false;
        if (i < KonecForm) KonecForm = std::max(KonecForm - 1, i);
    }
    // Without an empty row nothing is rebuilt and nobody is notified.
    if (!smazano) return;
    QList<TBunka> bunky;
    bunky.reserve(m_bunky.size());
    int radku = 0;
    for (int i = 0; i < m_pocetRadku; ++i) {
        if (!ponechat[i]) continue;
        for (int c = 0; c < m_pocetSloupcu; ++c) bunky.append(std::move(bunka(c, i)));
        ++radku;
    }
    m_bunky.swap(bunky);
    m_pocetRadku = radku;
    zmenenyRadky();
}

void TTabulkaVysledku::UpdateGridOpt(const std::function<int(const QString&)>& SirkaTextu,
                                     const std::function<int(int)>& SirkaSloupce)
{
    for (int r = 0; r < m_pocetRadku; ++r) {
        // Old coverage is cleared for the whole row first, as a text may have become shorter since
        // the last call.
        for (int c = 0; c < m_pocetSloupcu; ++c) bunka(c, r).Opt.Colx = -1;
        for (int c = 0; c < m_pocetSloupcu; ++c) {
            // Measuring is the costly part: only a text with an empty cell beside it can run on.
            if (bunka(c, r).Text.isEmpty() || c + 1 >= m_pocetSloupcu || !bunka(c + 1, r).Text.isEmpty()) continue;
            const int sirka = SirkaTextu(bunka(c, r).Text);
            int pokryto = SirkaSloupce(c);
            // With columns 50 wide and a text of 120 in column 0, empty columns 1 and 2 are
            // covered, reaching 150; column 3 stays free. A cell with text stops the run.
            for (int d = c + 1; d < m_pocetSloupcu && pokryto < sirka && bunka(d, r).Text.isEmpty(); ++d) {
                bunka(d, r).Opt.Colx = c;
                pokryto += SirkaSloupce(d);
            }
        }
    }
}
