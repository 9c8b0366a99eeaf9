#pragma once
// The layout of a result table on paper (lengths in 0.1 mm) and the kinds of its cells.

#include <QString>

#include <array>
#include <cstdint>

// How a cell's text is laid out when drawn.
enum class TTypSloupce : std::uint8_t
{
    typNic = 0,       // the column's kind applies
    typParcela = 1,   // centred parcel number
    typVymeraVyp = 2, // area of the computation table, in digit groups
    typVymeraVyk = 3, // area of the statement
    typCentr = 4,
    typLeft = 5,
    typDruh = 6,      // land type
    typVymeraNov = 7, // new-parcel area, in the new-data font
};

enum class TTypForm : std::uint8_t
{
    typVypocet,
    typVykaz,
    typBPEJ
};

inline constexpr int MaxSloupcuVysledku = 14;

struct TDefTab
{
    TTypForm TypForm = TTypForm::typVypocet;
    std::uint8_t PocSloupcu = 0;
    QString FormularName;                       // background picture of the table in the program folder
    QString FormIDF;                            // "Vyp", "Vyk", "BPEJ": file sections, printers, export names
    QString PopisTis;                           // suffix of the print title and the PDF name
    std::array<int, MaxSloupcuVysledku> XPlt{}; // column i runs from XPlt[i] to XPlt[i + 1]
    std::array<TTypSloupce, MaxSloupcuVysledku> TypSloupce{};
    int VyskaZahlavi = 0;
    int DelkaForm = 0;
    int SirkaForm = 0;
    int IdfTluste = 0;
    int IdfForm = 0;
};

// The three tables: the computation of areas, the statement of areas, the BPEJ statement.
const TDefTab& DefTabVyp();
const TDefTab& DefTabVyk();
const TDefTab& DefTabBPEJ();
