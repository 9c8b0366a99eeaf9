/*
 * Keeps one folder name for the whole program, empty until set.
 */
#include "app/SlozkaDialogu.h"

namespace {
QString g_slozka;
} // namespace

QString PocatecniSlozkaDialogu()
{
    return g_slozka;
}

void NastavPocatecniSlozkuDialogu(const QString& slozka)
{
    g_slozka = slozka;
}
