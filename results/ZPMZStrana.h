#pragma once
// The page of the ZPMZ survey record: a fixed grid of boxes with their labels, the record's
// data centred in the boxes and the free texts below, drawn from tables built into the
// program onto any drawing surface (printer, preview, PDF, DXF). All coordinates are 0.1 mm
// relative to the surface's margins.

#include "document/Nastaveni.h"
#include "results/Kresba.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The record's fields that the page shows.
struct TUdajeZPMZ
{
    QString Rok;
    QString Zpracovatel; // the maker's lines, or the path of a logo picture
    QString KatUrad;
    QString Obec;
    QString KatUzemi;
    QString CisloKU;
    QString CisloZPMZ;
    QString DotceneParcely;
    QString ListMapy;
    QString Zakazka;
    QString Zameril;
    QString KatKraj;
    QString Overil;
    QString OverilDne;
    QString OverilCislo;
    QStringList DuvodZmeny;
    QStringList Seznamen;
    QStringList DalsiText;
    int TypZaznamu = 0; // 1: the record of a change that was not surveyed
};

// The page's parameters as the parameter dialog keeps them.
struct TParametryZPMZ
{
    QString OkrajHorni = QStringLiteral("10"); // mm, "." as the decimal separator
    QString OkrajLevy = QStringLiteral("15");
    bool NetiskText = false;
    bool NetiskOverovatel = true;
    bool NetiskForm = false;
    bool PamatujVyhot = true;
    int Stavebni = 1; // building parcels as "st.1234/123" (1) or "-1234/123" (0)
    TPismo FontForm{QFont(QStringLiteral("Arial"))};
    TPismo FontNadpis{[] {
        QFont f(QStringLiteral("Arial"));
        f.setBold(true);
        return f;
    }()};
    TPismo FontUdaje{[] {
        QFont f(QStringLiteral("Times New Roman"));
        f.setItalic(true);
        return f;
    }()};
};

// A text of the page: position, text and index (from 1) into the font table.
struct TNapis
{
    int X = 0;
    int Y = 0;
    QString Text;
    int Font = 1;
};

// A form line and its line type (index from 1).
struct TCaraZPMZ
{
    int X1, Y1, X2, Y2;
    int Typ;
};

namespace StranaZPMZ {
inline constexpr int PocetCar = 24;
inline constexpr int PocetTextu = 20;
inline constexpr int PocetUdaju = 29;
// The form's lines and texts.
const std::array<TCaraZPMZ, PocetCar>& Cary();
const std::array<TNapis, PocetTextu>& Texty();
// The title by record kind.
QString Nadpis(int TypZaznamu);
// The box that holds the logo in place of the maker's lines.
inline constexpr int LogoX1 = 5, LogoY1 = 50, LogoX2 = 580, LogoY2 = 262;
// Where the lines of the three memos start and how far apart they are.
inline constexpr int PrvniRadekMemo = 540;
inline constexpr int RozestupMemo = 40;
} // namespace StranaZPMZ

// A margin in mm ("." as the decimal separator whatever the locale) in 0.1 mm, rounded; none
// when the text is not a number.
std::optional<int> OkrajZPMZ(const QString& Text);

// Prepares a drawing surface: margins, fonts, the printer's page and its offsets. An error text
// when a margin is not a number (the surface is then unchanged), empty on success.
QString ZPMZPreberParam(TKresba& AKresba, const TParametryZPMZ& Parametry);

class TStranaZPMZ
{
public:
    TStranaZPMZ();

    // The data texts, the memos and the record kind from the record; the logo is drawn in place
    // of the maker's lines when they name an existing picture file.
    void NaplnUdaje(const TUdajeZPMZ& Udaje, const QImage& Logo);
    // Draws the page.
    void ZPMZVykresli(TKresba& AKresba, const TParametryZPMZ& Parametry) const;

    // Data text i (from 1).
    const TNapis& Udaj(int i) const { return m_udaje[std::size_t(i - 1)]; }

private:
    std::array<TNapis, StranaZPMZ::PocetUdaju> m_udaje;
    QStringList m_duvodZmeny;
    QStringList m_seznamen;
    QStringList m_dalsiText;
    int m_typZaznamu = 0;
    QImage m_logo;
};
