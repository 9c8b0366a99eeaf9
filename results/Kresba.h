#pragma once
// The drawing surface of everything printed, previewed or exported: the caller draws in paper
// coordinates of 0.1 mm from the paper's top-left corner plus a margin, and the surface turns
// them into device units of the canvas it is bound to (screen grid, printer page, metafile
// page, PDF page). A DXF surface overrides the same operations and writes a file instead.
//
// A printable (TGrafika) is a paged document that the preview, the PDF export and the print
// program hand-over draw page by page without knowing what they draw.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPen>
#include <QString>

#include <functional>
#include <optional>

class QPainter;
class QPaintDevice;
class QSvgRenderer;

// Selects font and pen.
enum class TTypKresby
{
    Nic,
    Form,
    Tluste,
    Udaje,
    NovParc
};
// Line style.
enum class TTypCar
{
    Plna,
    Carky,
    Tecky
};

// The printer page in 0.1 mm.
struct TPapir
{
    int Sirka = 2100; // physical size
    int Vyska = 2970;
    int PosunX = 0; // unprintable offset of the printable area
    int PosunY = 0;
    int KresSirka = 2100; // printable size
    int KresVyska = 2970;
    friend bool operator==(const TPapir&, const TPapir&) = default;
};

class TKresba
{
public:
    // Text alignment flags, the values the stored drawings and the DXF writer know:
    // horizontal and vertical parts are or-ed together.
    static constexpr int ZarVlevo = 0;
    static constexpr int ZarVpravo = 2;
    static constexpr int ZarStred = 6;
    static constexpr int ZarNahore = 0;
    static constexpr int ZarDole = 8;
    static constexpr int ZarUcara = 24; // baseline

    TKresba();
    virtual ~TKresba();
    TKresba(const TKresba&) = delete;
    TKresba& operator=(const TKresba&) = delete;

    QFont FontForm;   // the form's own texts (templates)
    QFont FontUdaje;  // data
    QFont FontNUdaje; // new data (new-parcel areas)
    // Text colours of the three fonts.
    QColor BarvaForm = Qt::black;
    QColor BarvaUdaje = Qt::black;
    QColor BarvaNUdaje = Qt::black;
    double SirNorm = 0.2;         // normal line, mm
    double SirTlus = 0.5;         // thick line, mm
    QPainter* KrCanvas = nullptr; // not owned; bound by the user before drawing
    int RozlX = 254;              // device units per inch, zoom included
    int RozlY = 254;
    int OkrajX = 0; // origin offset from the device origin, 0.1 mm
    int OkrajY = 0;
    int MaxX = -200000; // extent of what has been drawn, 0.1 mm
    int MaxY = -200000;
    TPapir Papir;

    virtual void NastavRozl(const QPaintDevice* PomHandle, int Zoom);
    virtual int PX(int hodnota) const;
    virtual int PY(int hodnota) const;
    virtual int MX(int hodnota) const;
    virtual int MY(int hodnota) const;
    virtual void MaxXY(int X, int Y);
    virtual void NastavFont(TTypKresby TypKresby);
    // Character height in 0.1 mm.
    virtual void NastavFontVyska(int Vyska);
    virtual void NastavFontSirka(int Sirka);
    // Rotation of the text in degrees, counter-clockwise.
    virtual void NastavFontStoceni(double Stoceni);
    virtual void NastavFontZarovn(int Vodorovne, int Svisle);
    // Height and width of a text in device units.
    virtual int TextVyska(const QString& Obsah) const;
    virtual int TextSirka(const QString& Obsah) const;
    // Text at device coordinates (the reference point given by the alignment).
    virtual void TextPis(int X, int Y, const QString& Obsah);
    // Text at paper coordinates.
    virtual void TextPisP(int X, int Y, const QString& Obsah);
    // Line between device coordinates.
    virtual void Cara(int X1, int Y1, int X2, int Y2);
    // Line between paper coordinates.
    virtual void CaraP(int X1, int Y1, int X2, int Y2);
    virtual void NastavTypKresby(TTypKresby TypKresby);
    // Sir: width of a solid line in mm; dashed and dotted lines are one device unit wide.
    virtual void NastavTypCary(TTypCar TypCary, double Sir);
    // The picture into a paper rectangle, stretched or with its aspect ratio kept.
    virtual void Obrazek(int X1, int Y1, int X2, int Y2, const QImage& Graphics, bool Natahnout);
    // A vector picture stretched into a paper rectangle, drawn as vectors at any resolution.
    virtual void ObrazekSVG(int X1, int Y1, int X2, int Y2, QSvgRenderer& Obraz);

    // Nothing drawn yet.
    void NulujXY();
    // Reads the current printer's page into Papir; A4 without offsets when it cannot be asked.
    void DejVelPapiruTiskarny();

    // The current font, pen, alignment and rotation (also without a canvas: a DXF writer or a
    // recording surface reads them). The font is reported as asked for; "Arial" is drawn and
    // measured in the Arial-metric font that the set-up installs.
    const QFont& Pismo() const { return m_pismo; }
    void NastavPismo(const QFont& Pismo);
    const QPen& Pero() const { return m_pero; }
    // Texts are drawn in the colour of their font; the screen overrides it for a selection.
    const QColor& BarvaTextu() const { return m_barvaTextu; }
    void NastavBarvuTextu(const QColor& Barva) { m_barvaTextu = Barva; }
    int Zarovnani() const { return m_zarovnani; }
    double Stoceni() const { return m_stoceni; }
    // Font height in the platform's font model (negative: character height in device units).
    int FontVyska() const { return -m_pismo.pixelSize(); }

    // Where the printer page comes from; the windows install the current printer's. Returns
    // false when the printer cannot be asked.
    using TZdrojPapiru = std::function<bool(TPapir&)>;
    static void NastavZdrojPapiru(TZdrojPapiru Zdroj);

protected:
    // The font and pen as they are now, onto the bound canvas.
    void pouzijNaCanvas();
    void naCanvas(const QFont& Pismo, const QPen& Pero);

private:
    // Metrics of the current font on the bound device, made again only when either changed.
    const QFontMetrics& metriky() const;
    void zmenenePismo();

    // The font as asked for (what Pismo() reports) and as it is drawn and measured.
    QFont m_pismo;
    QFont m_pismoTisku;
    mutable std::optional<QFontMetrics> m_metriky;
    mutable const QPaintDevice* m_metrikyZarizeni = nullptr;
    mutable int m_metrikyDpi = 0;
    QPen m_pero;
    QColor m_barvaTextu = Qt::black;
    int m_zarovnani = ZarVlevo | ZarNahore;
    double m_stoceni = 0.0;
};

// A paged printable document.
class TGrafika
{
public:
    TGrafika() = default;
    virtual ~TGrafika() = default;
    TGrafika(const TGrafika&) = delete;
    TGrafika& operator=(const TGrafika&) = delete;

    // Takes the printable's print parameters (margins, fonts, line widths, row heights) into
    // the surface and itself; called before a page is drawn on a new surface.
    virtual void PreberParam(TKresba& AKresba) = 0;
    // Draws the current page; ACanvas is null for a surface without a canvas (DXF). The flags
    // ask for the data part and the descriptive field of a statement.
    virtual void Vykresli(QPainter* ACanvas, TKresba& AKresba, bool KresliVykaz, bool KresliPP) = 0;
    virtual void NastavStranu(int Cislo) = 0;
    virtual int VratPocetStran() const = 0;
    virtual int VratAktStranu() const = 0;
    // Title: names of the metafile pages, PDF file name proposal.
    virtual QString VratNazev() const = 0;
    // The printable's settings dialog (modal).
    virtual void SpustNastaveni() = 0;
};
