#include "results/TabulkaVysledku.h"

#include <algorithm>
#include <utility>

bool VysledkyZmeneny = false;

TTabulkaVysledku::TTabulkaVysledku()
{
    m_radky.append(prazdnyRadek());
}

QList<TBunka> TTabulkaVysledku::prazdnyRadek() const
{
    return QList<TBunka>(m_pocetSloupcu);
}

void TTabulkaVysledku::zmenenyRadky()
{
    VysledkyZmeneny = true;
    if (PoZmeneRadku) PoZmeneRadku();
}

void TTabulkaVysledku::NastavDefTab(const TDefTab& ADefTab)
{
    m_defTab = ADefTab;
    m_pocetSloupcu = ADefTab.PocSloupcu;
    for (QList<TBunka>& radek : m_radky)
        radek.resize(m_pocetSloupcu);
}

void TTabulkaVysledku::NastavText(int Sloupec, int Radek, const QString& Text)
{
    m_radky[Radek][Sloupec].Text = Text;
}

TGridOpt& TTabulkaVysledku::Opt(int Sloupec, int Radek)
{
    return m_radky[Radek][Sloupec].Opt;
}

void TTabulkaVysledku::PridejRadky(int Pocet)
{
    if (Pocet <= 0) return;
    m_radky.reserve(m_radky.size() + Pocet);
    for (int i = 0; i < Pocet; ++i)
        m_radky.append(prazdnyRadek());
    zmenenyRadky();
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
        for (TBunka& b : m_radky[0]) {
            b.Text.clear();
            b.Opt.Colx = -1;
            b.Opt.Podtrzeni = false;
            b.Opt.Skrtnout = false;
            b.Opt.Barva = QColor();
        }
        m_radky.resize(1);
        smazat = posledni;
    } else {
        if (DoCisla == posledni && KonecForm > 0 && KonecForm >= OdCisla) {
            // The row below the form stays, emptied.
            for (TBunka& b : m_radky[posledni]) {
                b.Text.clear();
                b.Opt.Colx = -1;
            }
            --DoCisla;
            --smazat;
        }
        if (smazat > 0) m_radky.remove(OdCisla, smazat);
    }
    if (OdCisla < KonecForm) KonecForm = std::max(KonecForm - smazat, OdCisla);
    zmenenyRadky();
}

void TTabulkaVysledku::Cisti()
{
    SmazRadky(0, RowCount() - 1);
}

void TTabulkaVysledku::SmazPrazdneRadky()
{
    const auto prazdny = [](const QList<TBunka>& radek) {
        return std::none_of(radek.cbegin(), radek.cend(), [](const TBunka& b) {
            return b.Opt.Podtrzeni ||
                   std::any_of(b.Text.cbegin(), b.Text.cend(), [](QChar c) { return c > QLatin1Char(' '); });
        });
    };
    // One notification for the whole sweep, not one per row.
    const std::function<void()> poZmene = std::exchange(PoZmeneRadku, nullptr);
    bool smazano = false;
    for (int i = RowCount() - 1; i >= 0; --i) {
        if (!prazdny(m_radky.at(i))) continue;
        SmazRadky(i, i);
        smazano = true;
    }
    PoZmeneRadku = poZmene;
    if (smazano && PoZmeneRadku) PoZmeneRadku();
}

void TTabulkaVysledku::UpdateGridOpt(const std::function<int(const QString&)>& SirkaTextu,
                                     const std::function<int(int)>& SirkaSloupce)
{
    for (QList<TBunka>& radek : m_radky) {
        for (TBunka& b : radek)
            b.Opt.Colx = -1;
        for (int c = 0; c < m_pocetSloupcu; ++c) {
            if (radek.at(c).Text.isEmpty()) continue;
            const int sirka = SirkaTextu(radek.at(c).Text);
            int pokryto = SirkaSloupce(c);
            for (int d = c + 1; d < m_pocetSloupcu && pokryto < sirka && radek.at(d).Text.isEmpty(); ++d) {
                radek[d].Opt.Colx = c;
                pokryto += SirkaSloupce(d);
            }
        }
    }
}
