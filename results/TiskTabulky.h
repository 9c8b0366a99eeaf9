#pragma once
// A result table on paper: its print parameters taken from the layout options, its split into
// pages, and the drawing of one page, one cell and the statement's descriptive field through
// a drawing surface. The screen grid draws its cells with the same routine.

#include "results/Kresba.h"
#include "results/SablonaFormulare.h"
#include "results/TabulkaVysledku.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>

#include <memory>

struct TParametryVysledku;

// One item of the statement's descriptive field: the Tag of its control and its text lines.
struct TPolozkaPP
{
    int Tag = 0;
    QStringList Radky;
};

// The descriptive field as the results window holds it.
struct TPopisnePole
{
    QList<TPolozkaPP> Polozky;
    // The maker's logo, loaded when the maker's text names a picture file.
    QImage Logo;
};

// How a cell looks on screen beyond its print.
struct TStavBunky
{
    bool Vybrana = false; // selected but not the current cell
    QColor Zvyrazneni;
    QColor TextZvyrazneni;
    QColor Okno = Qt::white; // a cell colour equal to it is no colour
};

// Short land-type names of the bare codes 2..14; empty for other codes.
QString ZkratkaDruhu(int Kod);
// A land-type or building-type cell's text as its narrow column shows it: a bare land-type code
// and every full name of the code lists (the type before "/", the use after it) in their short
// form; anything else as it is.
QString ZobrazenyDruh(const QString& Text);

class TTiskTabulky
{
public:
    TTiskTabulky() = default;
    virtual ~TTiskTabulky() = default;
    TTiskTabulky(const TTiskTabulky&) = delete;
    TTiskTabulky& operator=(const TTiskTabulky&) = delete;

    TTabulkaVysledku& Tabulka() { return m_tabulka; }
    const TTabulkaVysledku& Tabulka() const { return m_tabulka; }
    const TDefTab& DefTab() const { return m_tabulka.DefTab(); }

    // Row and font heights in 0.1 mm.
    int VysRad = 0;
    int VysPis = 0;
    int VysPisPP = 0; // descriptive field (statement)
    bool VykrForm = false;
    bool VykrLinie = false;
    bool UkonciLinky = false;
    int Strana = 1;
    int OdStrany = 1;
    int DoStrany = 1;
    int RadekNaStr = 1;
    int RadekPredPP = 0; // text lines above the descriptive field
    // Fonts of the descriptive field (statement): its data and its template texts.
    QFont FontUdajePP;
    QColor BarvaUdajePP = Qt::black;
    QFont FontPP;
    QColor BarvaPP = Qt::black;
    // Templates of the table and of the statement's descriptive field; none draw nothing.
    std::shared_ptr<const TSablonaFormulare> Formular;
    std::shared_ptr<const TSablonaFormulare> PopPolForm;

    // Takes the layout options of the table's kind into the surface and the table; recomputes
    // the pages.
    void PreberParam(TKresba& AKresba);
    void PreberParam(TKresba& AKresba, const TParametryVysledku& Parametry);
    // Moves the table left when, at the margin that PreberParam took, it would run past the
    // right edge of the printer's printable area (the surface's Papir), where no printer
    // prints: it then ends 1 mm inside that edge, and never moves past the area's left edge.
    void UmistiNaPapir(TKresba& AKresba) const;
    // The table's width on paper (0.1 mm): its columns, or both halves of the BPEJ statement.
    int SirkaTabulky() const;
    // Recomputes the page breaks, OdStrany and DoStrany.
    void NastavKonceStr();
    // Draws page Strana; ACanvas is null for a surface without a canvas.
    void Vykresli(QPainter* ACanvas, TKresba& AKresba, const QStringList& PredPPLines,
                  const TPopisnePole& PPScroll, bool KresliVykaz, bool KresliPP);
    // Draws one cell into a device rectangle; Obrazovka is given on screen only.
    void VykresliBunku(TKresba& AKresba, const QRect& ARect, int Sloupec, int Radek,
                       const TStavBunky* Obrazovka = nullptr);
    // The descriptive field at the surface's origin.
    void VykresliPP(TKresba& AKresba, const QStringList& PredPPLines, const TPopisnePole& PPScroll);

    // Lines drawn by the last page drawing, and how many of them lie inside the form.
    int NakreslenoRadku() const { return m_nakreslenoRadku; }
    int RadkuVeFormulari() const { return m_radkuVeFormulari; }

protected:
    // The pages changed (the grid repaints).
    virtual void PoZmeneStran() {}
    // The data font of the layout (the grid's screen font follows it).
    virtual void PoZmenePisma(const QFont& /*Pismo*/, const QColor& /*Barva*/) {}

private:
    void kresliPlochu(TKresba& AKresba, const QRect& R, const QRect& R0, int y, const QString& T,
                      TTypSloupce Typ);
    void kresliDruh(TKresba& AKresba, const QRect& R, int y, QString T);
    void kresliSvisleCary(TKresba& AKresba, int Radku);
    // Device x where a too-wide text of the cell must end: the right edge of the last of the
    // empty cells that follow it in its row.
    int konecBehu(const TKresba& AKresba, const QRect& ARect, int Sloupec, int Radek) const;

    TTabulkaVysledku m_tabulka;
    int m_nakreslenoRadku = 0;
    int m_radkuVeFormulari = 0;
    bool m_znacitNovParc = false;
};
