#pragma once
// The stake-out sketch's title block as data, and its keys in a settings store: the sketch's
// own file (section "VytRaz" of a ".vyt" file) and the defaults of new sketches (the same
// section of the per-user store).

#include <QString>
#include <QStringList>

namespace platform {
class SettingsStore;
}

inline const QString SekceVytRaz = QStringLiteral("VytRaz");

struct TUdajeVytRaz
{
    // The maker's lines, or the full path of a logo picture.
    QString Zpracovatel;
    QString Okres;
    QString Obec;
    QString KatUzemi;
    QString CisloKU;
    QString Zakazka;
    QString ListMapy;
    QString HraniceOznaceny;
    QString Vyhotovil;
    QString VyhotovilDne;
    QString Overil;
    QString OverilDne;
    QString OverilCislo;
    friend bool operator==(const TUdajeVytRaz&, const TUdajeVytRaz&) = default;
};

// The lines of a memo's text as a list keeps them: none for an empty text, and a final line
// break adds no empty line.
QStringList RadkyMema(const QString& Text);

// Keys in this order: "Verze" = 1, the maker's lines as a list ("ZpracovatelPoc",
// "Zpracovatel0" ...), the texts, and "ZpracovatelLogo" = the maker's text when it names a logo
// file, else empty.
void ZapisVytRaz(platform::SettingsStore& Store, const QString& Sekce, const TUdajeVytRaz& Udaje);
// The version is not looked at. The maker's lines replace Udaje's; each text key missing keeps
// the text that Udaje holds; a logo path that is not empty becomes the maker's only line.
void CtiVytRaz(const platform::SettingsStore& Store, const QString& Sekce, TUdajeVytRaz& Udaje);
