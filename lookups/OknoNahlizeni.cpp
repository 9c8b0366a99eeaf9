/*
 * Forwards requests from other windows to the handlers kept in one shared record; each call tests
 * its own handler first, so an unset one does nothing.
 */
#include "lookups/OknoNahlizeni.h"

namespace {

TOknoNahlizeni& Okno()
{
    static TOknoNahlizeni okno;
    return okno;
}

} // namespace

void NastavOknoNahlizeni(TOknoNahlizeni Nove)
{
    Okno() = std::move(Nove);
}

void ObnovOknoNahlizeni()
{
    if (Okno().Obnov) Okno().Obnov();
}

void SkryjOknoNahlizeni()
{
    if (Okno().Skryj) Okno().Skryj();
}

void UlozINIOknaNahlizeni(const QString& Jmeno)
{
    if (Okno().UlozINI) Okno().UlozINI(Jmeno);
}

void CtiINIOknaNahlizeni(const QString& Jmeno)
{
    if (Okno().CtiINI) Okno().CtiINI(Jmeno);
}
