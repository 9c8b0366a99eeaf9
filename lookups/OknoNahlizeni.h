#pragma once
// What other windows ask of the cadastral lookup window. The window installs its handlers when
// it is created; before that (and in programs without it) the calls do nothing.

#include <QString>

#include <functional>

struct TOknoNahlizeni
{
    // The current area changed (AktKUKod, AktKUNazev): refresh the inputs from it.
    std::function<void()> Obnov;
    // Hide the window when it is visible.
    std::function<void()> Skryj;
    // Write and read the window's settings and parcel list in the store of that name.
    std::function<void(const QString& Jmeno)> UlozINI;
    std::function<void(const QString& Jmeno)> CtiINI;
};

void NastavOknoNahlizeni(TOknoNahlizeni Okno);

void ObnovOknoNahlizeni();
void SkryjOknoNahlizeni();
void UlozINIOknaNahlizeni(const QString& Jmeno);
void CtiINIOknaNahlizeni(const QString& Jmeno);
