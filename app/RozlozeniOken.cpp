/*
 * Computes sizes and positions of windows from the arguments alone, without any state. The two
 * tiling functions cut an area at boundaries given by one helper, and the two placing functions
 * walk a list of window sizes with a running position. Results keep the order of the windows, so
 * the caller can match them by index.
 */
#include "app/RozlozeniOken.h"

#include "document/Nastaveni.h"

#include <algorithm>

std::optional<QSize> FormCanResize(const QSize& nova)
{
    // 500 x 300 is refused, while 500 x 700 becomes 600 x 700.
    if (nova.width() < MinSirkaHlavnihoOkna && nova.height() < MinVyskaHlavnihoOkna) return std::nullopt;
    return QSize(std::max(nova.width(), MinSirkaHlavnihoOkna), std::max(nova.height(), MinVyskaHlavnihoOkna));
}

namespace {

// Splits `delka` into `pocet` parts whose sum is exactly `delka`.
int Hranice(int delka, int pocet, int i)
{
    // Boundary i rounded down: 100 in 3 parts gives 0, 33, 66 and 100, so the parts are 33, 33 and
    // 34 without a gap or overlap. The wider type keeps the product from overflowing.
    return static_cast<int>(static_cast<long long>(delka) * i / pocet);
}

} // namespace

QList<QRect> DlazdiceNadSebe(const QRect& plocha, int pocet)
{
    QList<QRect> vysledek;
    for (int i = 0; i < pocet; ++i) {
        const int horni = Hranice(plocha.height(), pocet, i);
        const int dolni = Hranice(plocha.height(), pocet, i + 1);
        vysledek.append(QRect(plocha.left(), plocha.top() + horni, plocha.width(), dolni - horni));
    }
    return vysledek;
}

QList<QRect> DlazdiceVedleSebe(const QRect& plocha, int pocet)
{
    QList<QRect> vysledek;
    for (int i = 0; i < pocet; ++i) {
        const int leva = Hranice(plocha.width(), pocet, i);
        const int prava = Hranice(plocha.width(), pocet, i + 1);
        vysledek.append(QRect(plocha.left() + leva, plocha.top(), prava - leva, plocha.height()));
    }
    return vysledek;
}

QList<QPoint> PoziceIkon(const QRect& plocha, const QList<QSize>& velikosti)
{
    QList<QPoint> vysledek;
    int x = plocha.left();
    int spodek = plocha.bottom() + 1;
    int vyskaRady = 0;
    for (const QSize& velikost : velikosti) {
        // In an area 300 wide, windows of 160 stand one to a row, since 160 + 160 exceeds 300. The
        // next row rises by the tallest window of the finished one.
        if (x > plocha.left() && x + velikost.width() > plocha.right() + 1) {
            x = plocha.left();
            spodek -= vyskaRady;
            vyskaRady = 0;
        }
        vysledek.append(QPoint(x, spodek - velikost.height()));
        x += velikost.width();
        vyskaRady = std::max(vyskaRady, velikost.height());
    }
    return vysledek;
}

QList<QPoint> MistaNastroju(const QRect& Hlavni, int Horni, const QRect& Plocha,
                            const QList<QSize>& Velikosti)
{
    int Nejsirsi = 0;
    for (const QSize& Velikost : Velikosti)
        Nejsirsi = std::max(Nejsirsi, Velikost.width());
    // The widest window decides for all, so they share one column. With right edges at 1499 and
    // 1919, widths up to 420 fit beside.
    const bool Vedle = Hlavni.right() + Nejsirsi <= Plocha.right();
    QList<QPoint> Mista;
    int y = Vedle ? Hlavni.top() : Horni;
    for (const QSize& Velikost : Velikosti) {
        const int x = Vedle ? Hlavni.right() + 1 : Hlavni.right() + 1 - Velikost.width();
        Mista.append(PrizpusobPlose(QRect(QPoint(x, y), Velikost), Plocha).topLeft());
        y += Velikost.height();
    }
    return Mista;
}
