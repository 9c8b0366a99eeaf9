/*
 * Holds the fixed wording of the correction texts and hands out the one table that callers read
 * and edit.
 */
#include "document/OpravneTexty.h"

// Texts 1 to 6 start with a default wording; 7 to 10 start empty.
TOpravneTexty::TOpravneTexty()
    : Texty{QStringLiteral("Změna výměry %o m2 podle §37odst.(1) katastrální vyhlášky u parcely č.%p"),
            QStringLiteral("Rozdíl %o m2 (bod 14.6 přílohy katastrální vyhlášky) u dosavadní parcely č.%p"),
            QStringLiteral("Rozdíl %o m2 (bod 14.7 přílohy katastrální vyhlášky) u dílů nové parcely č. %p"),
            QStringLiteral("Rozdíl %o m2 vzniklý zaokrouhlením výměr (bod 14.7b přílohy katastrální vyhlášky) u "
                           "dílů nové parcely č. %p"),
            QStringLiteral("Rozdíl %o m2 mezi výměrou p.č.%p a součtem výměr dílů (překročení mez.odch. při "
                           "vyrovnání dle bodu 14.8 kat.vyhl.)"),
            QStringLiteral("Rozdíl %o m2 mezi výměrou p.č.%p evidovanou v KN součtem výměr dílů je menší než "
                           "hodnota mez.odch.dle bodu 14.10 katastrální vyhl."),
            {},
            {},
            {},
            {}}
{
}

QString TOpravneTexty::VratTextAuto(int TypChyby) const
{
    // Numbers count from 1 and the array from 0, so 10 reads the last entry; 0 or 11 gives an
    // empty string.
    return TypChyby >= 1 && TypChyby <= 10 ? Texty[TypChyby - 1] : QString();
}

TOpravneTexty& OpravneTexty()
{
    // Built on the first call and returned by reference, so an edit through it is seen by each
    // later caller.
    static TOpravneTexty texty;
    return texty;
}
