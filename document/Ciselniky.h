#pragma once
// Constant code lists of the cadastre and the codes of an area's determination.
// Codes and full names follow the cadastre's published code lists; the short names are ours,
// for narrow columns.

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

struct TPolozkaCiselniku
{
    QStringView kod;     // the code as text
    QStringView nazev;   // full name
    QStringView zkratka; // short name
};

// Land types.
extern const std::array<TPolozkaCiselniku, 10> SeznamDruhu;
// Land uses, code = position 1 to 30.
extern const std::array<TPolozkaCiselniku, 30> SeznamVyuziti;
// Building types, code = position 1 to 7.
extern const std::array<TPolozkaCiselniku, 7> SeznamTypuStaveb;
// Building uses, code = position 1 to 30.
extern const std::array<TPolozkaCiselniku, 30> SeznamVyuzitiStaveb;

// The short name of a land type, land use, building type or building use written by its full
// name (blanks and letter case aside); the text as it is when it names none of them.
QString KratkyNazev(const QString& Nazev);

// Short land-type names indexed by the land-type code itself (2 to 14; 0 and 1 are empty).
inline constexpr int KratkeDruhyOd = 2;
inline constexpr int KratkeDruhyDo = 14;
inline constexpr std::array<QStringView, KratkeDruhyDo + 1> KratkeDruhy = {
    u"",          u"",          u"orná půda", u"chmelnice", u"vinice",     // 0 to 4
    u"zahrada",   u"ovoc. sad", u"travní p.", u"travní p.", u"",           // 5 to 9
    u"lesní poz", u"vodní pl.", u"",          u"zast. pl.", u"ostat. pl.", // 10 to 14
};

// Evidence source of a parcel of the former land evidence, indexed 0 to 2.
inline constexpr std::array<QStringView, 3> ZdrojPodkladu = {u"PK", u"GP", u"EN"};

// Precision rank of the quality codes 0 to 8: lower is more precise, so the codes in use
// run 3, 6, 4, 7, 5, 8 from most to least precise.
inline constexpr std::array<std::uint8_t, 9> KvalitaPriorita = {0, 0, 0, 1, 3, 5, 2, 4, 6};
