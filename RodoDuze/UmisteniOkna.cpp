/*
 * Fits a rectangle into the desktop area by cutting its size first and then shifting each axis
 * with the cut size, so that both ends lie inside once NaPlochu has moved it.
 */
#include "RodoDuze/UmisteniOkna.h"

#include <algorithm>

namespace {

// Moves a span of the given length onto [Zacatek, Zacatek + Delka): first its start, then its end.
int NaPlochu(int Pozice, int Velikost, int Zacatek, int Delka)
{
    if (Pozice < Zacatek) return Zacatek;
    // On an area from 0 to 1920, a span of 400 at 1800 moves to 1520; the span must not be longer
    // than the area, or its start would fall before it.
    if (Pozice + Velikost > Zacatek + Delka) return Zacatek + Delka - Velikost;
    return Pozice;
}

} // namespace

QRect UmisteniOknaProhlizece(const QRect& Ulozene, const QRect& Plocha)
{
    const int sirka = std::min(Ulozene.width(), Plocha.width());
    const int vyska = std::min(Ulozene.height(), Plocha.height());
    return {NaPlochu(Ulozene.left(), sirka, Plocha.left(), Plocha.width()),
            NaPlochu(Ulozene.top(), vyska, Plocha.top(), Plocha.height()), sirka, vyska};
}

QRect UmisteniDialogu(const QRect& Dialog, const std::optional<QRect>& Vlastnik, const QRect& Plocha)
{
    int levy = Dialog.left();
    int horni = Dialog.top();
    int sirka = Dialog.width();
    int vyska = Dialog.height();
    if (Vlastnik) {
        levy = Vlastnik->left() + Vlastnik->width() / 2 - sirka / 2;
        horni = Vlastnik->top() + Vlastnik->height() / 2 - vyska / 2;
    }
    // A size that just fits is kept: on a width of 1000, 1000 stays and 1100 becomes 980.
    if (sirka > Plocha.width()) sirka = Plocha.width() - 20;
    if (vyska > Plocha.height()) vyska = Plocha.height() - 20;
    return {NaPlochu(levy, sirka, Plocha.left(), Plocha.width()),
            NaPlochu(horni, vyska, Plocha.top(), Plocha.height()), sirka, vyska};
}
