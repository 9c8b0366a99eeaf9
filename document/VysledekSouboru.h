#pragma once
// How reading or writing a file of the program ended; every file format reports this way.
// Zprava is empty on success; otherwise it is the text for the user: it names the file and
// says what is wrong. Formats that tell more (a version, a kind of failure) add to it.

#include <QString>

struct TVysledekSouboru
{
    QString Zprava;

    bool Uspech() const { return Zprava.isEmpty(); }
};
