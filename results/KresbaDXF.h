#pragma once
// A drawing surface that writes an ASCII DXF drawing instead of painting: lines become LINE
// entities and texts TEXT entities on four layers (form lines, thick lines, data, new
// parcels), so the routine that prints a page also exports it. The file begins with the
// header "dxf.rsc" shipped beside the program, which leaves a TABLES section open; the layer
// table, the entities and the end follow. Units are millimetres, the paper's top-left corner
// is the origin and the page lies below the x axis. Texts are windows-1250.
//
// The file is written whole or not at all: Zacni() starts it in a temporary file beside the
// target, Dokonci() ends it and puts it in place of the target.

#include "platform/AtomicFile.h"
#include "results/Kresba.h"

#include <QByteArray>
#include <QString>

#include <memory>

// A layer and its colour (1 to 255).
struct TVrstvaDXF
{
    QString Jmeno;
    int Barva = 7;
    friend bool operator==(const TVrstvaDXF&, const TVrstvaDXF&) = default;
};

// The layers of the four kinds of drawing, as the export dialog fills them.
struct TVrstvyDXF
{
    TVrstvaDXF Form{QStringLiteral("1"), 7};
    TVrstvaDXF Tluste{QStringLiteral("2"), 5};
    TVrstvaDXF Udaje{QStringLiteral("3"), 7};
    TVrstvaDXF NovParc{QStringLiteral("4"), 1};
    friend bool operator==(const TVrstvyDXF&, const TVrstvyDXF&) = default;
};

// The header file's name in the program folder.
inline constexpr char SouborHlavickyDXF[] = "dxf.rsc";
// The header file's path in the program folder.
QString HlavickaDXF();

// A number as DXF writes it: "." as the decimal separator, the shortest text that reads back
// to the same value, no "-0".
QByteArray CisloDXF(double Hodnota);
// A text as a DXF value: windows-1250 with the plain stand-ins of what it cannot hold; line
// breaks and other control characters become a blank, so a text never adds a group.
QByteArray TextDXF(const QString& Text);

class TKresbaDXF : public TKresba
{
public:
    explicit TKresbaDXF(TVrstvyDXF Vrstvy);
    ~TKresbaDXF() override;

    // Starts the file: the header from the file Hlavicka, the layer table and the start of the
    // entities. An error text (the header missing or unreadable, the file not creatable),
    // empty on success; after an error nothing is written.
    QString Zacni(const QString& FileName, const QString& Hlavicka);
    // Ends the file and puts it in place of the target; an error text, empty on success (the
    // old file then stays).
    QString Dokonci();

    // Paper coordinates in 0.1 mm: the margins are added, nothing is scaled.
    int PX(int hodnota) const override;
    int PY(int hodnota) const override;
    int MX(int hodnota) const override;
    int MY(int hodnota) const override;
    void NastavFont(TTypKresby TypKresby) override;
    void NastavFontVyska(int Vyska) override;
    void NastavFontSirka(int Sirka) override;
    void NastavFontStoceni(double Stoceni) override;
    void NastavFontZarovn(int Vodorovne, int Svisle) override;
    int TextVyska(const QString& Obsah) const override;
    int TextSirka(const QString& Obsah) const override;
    void TextPis(int X, int Y, const QString& Obsah) override;
    void TextPisP(int X, int Y, const QString& Obsah) override;
    void Cara(int X1, int Y1, int X2, int Y2) override;
    void CaraP(int X1, int Y1, int X2, int Y2) override;
    void NastavTypKresby(TTypKresby TypKresby) override;
    void NastavTypCary(TTypCar TypCary, double Sir) override;
    // Pictures are not exported.
    void Obrazek(int X1, int Y1, int X2, int Y2, const QImage& Graphics, bool Natahnout) override;

    // Code right-aligned in three characters on one line, the value on the next.
    void PisSkupinu(int kod, QByteArrayView hodnota);

    // The current values of the groups, as they go into the file.
    const QByteArray& TypCary() const { return m_tc; }
    double VyskaPisma() const { return m_vysPis; }
    double SirkaPisma() const { return m_sirPis; }
    const TVrstvaDXF& Vrstva() const { return m_vrstva; }
    int ZarVodorovne() const { return m_zarVodorovne; }
    int ZarSvisle() const { return m_zarSvisle; }

private:
    TVrstvyDXF m_vrstvy;
    std::unique_ptr<platform::AtomicFile> m_tis;
    QByteArray m_tc = "CONTINUOUS";
    QByteArray m_txtFont = "STANDARD";
    double m_vysPis = 25 / 1.1 / 10;
    double m_sirPis = 0.75;
    double m_stoc = 0.0;
    TVrstvaDXF m_vrstva{QStringLiteral("5"), 7};
    int m_zarVodorovne = 0;
    int m_zarSvisle = 3;
};

// The file of page Strana of a printable of PocetStran pages exported to Soubor: Soubor itself
// for one page, else its folder + its name without extension + the page number + its extension.
QString JmenoStranyDXF(const QString& Soubor, int Strana, int PocetStran);

// Pages Od to Do of a printable, each drawn into its DXF file with the header file Hlavicka.
// Stops at the first failure with its error text; empty on success.
QString ExportujDXF(TGrafika& Grafika, int Od, int Do, const QString& Soubor, const TVrstvyDXF& Vrstvy,
                    const QString& Hlavicka);
