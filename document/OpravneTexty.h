#pragma once
// The ten texts that explain corrections of areas: the computation writes texts 1 to 5 into
// its footnotes ("%o" the correction, "%p" the parcel numbers); the row dialogs let the user
// pick any of them as a row's own text. The correction-texts window edits them.

#include <QString>

#include <array>

struct TOpravneTexty {
    TOpravneTexty();
    std::array<QString, 10> Texty;  // index 0 = text 1
    int Vybrany = 0;                // the text chosen for pasting, 0 to 9

    // The text of number TypChyby (1 to 10); empty outside.
    QString VratTextAuto(int TypChyby) const;
    // The chosen text.
    QString VratText() const { return VratTextAuto(Vybrany + 1); }
};

// The texts in force.
TOpravneTexty& OpravneTexty();
