#pragma once
// The layout and content options of the three result forms. The layout dialog edits them,
// the grids draw by them and the computation reads those that change what it writes.

#include "document/Nastaveni.h"
#include "results/DefTab.h"

#include <QString>

#include <cstdint>
#include <optional>

// The fonts of the result forms start as Arial, black and regular: the forms are laid out for
// Arial's metrics.
inline TPismo PismoFormulare()
{
    return {QFont(QStringLiteral("Arial")), Qt::black};
}

struct TParametryVypoctu
{
    QString PosX = QStringLiteral("10"); // top margin, mm
    QString PosY = QStringLiteral("10"); // left margin, mm
    QString VysRad = QStringLiteral("9.783");
    QString VysPis = QStringLiteral("2.5");
    bool KrForm = true;
    bool KrLinky = true;
    TPismo PisForm = PismoFormulare(), PisUdaje = PismoFormulare(), PisNUdaje = PismoFormulare();
    QString SirNorm = QStringLiteral("0.1");
    QString SirTlus = QStringLiteral("0.5");
    int Stavebni = 1; // building parcels as "-1234/123" (0) or "st.1234/123" (1)
    int TypOpr = 0;   // a correction: its size (0) or the corrected area (1)
    bool ZnacitNovParc = false;
    bool ZahrnVyrovnaniPK = true;
    bool ZpuOznacCisly = true; // not stored
    bool DilnadPC = true;      // not stored
};

struct TParametryVykazu
{
    QString PosX = QStringLiteral("8.5");
    QString PosY = QStringLiteral("12");
    QString VysRad = QStringLiteral("4");
    QString VysPis = QStringLiteral("2");
    QString VysPisPP = QStringLiteral("2");
    bool KrForm = true;
    TPismo PisForm = PismoFormulare(), PisPP = PismoFormulare(), PisUdaje = PismoFormulare(),
           PisUdajePP = PismoFormulare();
    QString SirNorm = QStringLiteral("0.1");
    QString SirTlus = QStringLiteral("0.5");
    int Stavebni = 1;
    int TypOpr = 2; // a correction: its size (0), the corrected area (1) or nothing (2)
    bool VypsatvKN = false;
    bool ZanikLV = true;
};

struct TParametryBPEJ
{
    QString PosX = QStringLiteral("15");
    QString PosY = QStringLiteral("12");
    QString VysRad = QStringLiteral("4");
    QString VysPis = QStringLiteral("2");
    bool KrForm = true;
    TPismo PisForm = PismoFormulare(), PisUdaje = PismoFormulare();
    QString SirNorm = QStringLiteral("0.1");
    QString SirTlus = QStringLiteral("0.5");
    int Stavebni = 1;
    bool UkonciLinky = true;
    bool VypisStavebni = false;
    bool VypisNezem = false;
    bool Rozdelit = true;
};

struct TParametryVysledku
{
    TParametryVypoctu Vyp;
    TParametryVykazu Vyk;
    TParametryBPEJ BPEJ;

    // Sections "Vyp", "Vyk" and "BPEJ" of the store of that name ("Software\Katimor" or an
    // INI file: the exported settings, the snapshot, the file beside a job). The two options
    // that are not stored stay as they are; a missing or unusable key keeps the current value.
    void UlozINI(const QString& Jmeno) const;
    void CtiINI(const QString& Jmeno);
};

// The options in force: the layout dialog keeps them, everything else reads them.
TParametryVysledku& ParametryVysledku();

// A number as the options and the result cells hold it: "." as the decimal separator, blanks
// around it allowed; nothing when the text is no finite number.
std::optional<long double> CtiCislo(const QString& Text);

// What the layout dialog accepts: a margin may be any number, a height or a line width must
// be above 0. Neither may lie beyond any paper, so that it never overflows when drawn.
enum class TDruhHodnoty : std::uint8_t
{
    Okraj = 1,
    Rozmer = 2,
};
bool PripustnaHodnota(const QString& Text, TDruhHodnoty Druh);

// Row and font heights of one table in 0.1 mm. A stored text that is no number, or whose
// value is not above 0, gives the default: the grids divide by the row height.
struct TVyskyTabulky
{
    int VysRad = 0;
    int VysPis = 0;
};
TVyskyTabulky VyskyTabulky(const TParametryVysledku& Parametry, TTypForm Typ);

// The data font of one table.
const TPismo& PismoUdaju(const TParametryVysledku& Parametry, TTypForm Typ);
