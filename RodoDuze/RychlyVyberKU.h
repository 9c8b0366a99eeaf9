#pragma once
// The type-ahead over a list of cadastral areas: the typed characters check the areas whose
// names (or codes, for digits only) begin with them, compared without regard to case; Esc
// brings back the checks from before the typing.

#include "RodoDuze/ISKNKatuze.h"

#include <QString>

class TRychlyVyberKU
{
public:
    TRychlyVyberKU() = default;
    TRychlyVyberKU(const TRychlyVyberKU&) = delete;
    TRychlyVyberKU& operator=(const TRychlyVyberKU&) = delete;

    // The list it works on (not owned); a new list ends a type-ahead without restoring.
    void SetKatuzeList(TKatuzeList* AKatuzeList);
    TKatuzeList* KatuzeList() const { return FKatuzeList; }

    // Space, the letters of the Czech alphabet in both cases and [ \ ] ^ _ `.
    static bool PovolenyZnak(QChar Znak);

    // A typed character: when some area matches the longer mask, the list takes that
    // selection and true is returned; otherwise nothing changes. Without a list, false.
    bool Pridej(QChar Znak);
    // Backspace: the shorter mask selects again; an empty mask restores the old checks and
    // ends the type-ahead. False when nothing was typed.
    bool Uber();
    // Esc: restores the checks from before the type-ahead and ends it.
    void Obnov();
    // Enter or leaving the edit: ends the type-ahead, keeping the checks.
    void Ukonci();

    bool Probiha() const { return FVyberKUNazvem; }
    const QString& Maska() const { return FKatuzeMask; }

private:
    void Zacni();
    // Marks a copy by the mask; when something matches, the list takes it.
    bool Oznac(const QString& Maska);

    TKatuzeList* FKatuzeList = nullptr;
    bool FVyberKUNazvem = false;
    TKatuzeList FOldKUList;
    QString FKatuzeMask;
};
