#pragma once
// Pages of a printable as metafiles: each page is drawn into a metafile page cut to what it
// holds and either handed to the print program "ZarnPrint" through its peer link, or, while a
// PDF document is open, drawn onto the document's current page. The page files have fixed
// names in the private folder ("kvz.emf", and "kvz1.emf" for the second part of a page).

#include <QPicture>
#include <QString>

#include <functional>
#include <optional>

class TGrafika;
class TKresba;

// Resolution of the metafile pages: fine enough for thin lines and small print, and the same
// whichever printer is current.
inline constexpr int RozliseniMetafilu = 600;

// A metafile page: the drawing keeps its units of RozliseniMetafilu dots per inch.
class TMetafil : public QPicture
{
public:
    // A page of w × h (0.1 mm).
    TMetafil(int w, int h);
    TMetafil() = default;

protected:
    int metric(PaintDeviceMetric Metrika) const override;
};

// The page of the statement of areas whose descriptive field goes to the print program as a
// second metafile: RadkyNad lines of text stand above the field, Roztec (0.1 mm) apart.
struct TDeleniStrany
{
    int RadkyNad = 0;
    int Roztec = 0;
};
// The results window says for its printable whether the current page is such a page.
using TZdrojDeleniStrany = std::function<std::optional<TDeleniStrany>(const TGrafika&)>;
void NastavZdrojDeleniStrany(TZdrojDeleniStrany Zdroj);
// The line spacing of the text above the descriptive field: its character height × 1.6,
// rounded to the nearest whole number, halves to even.
int RoztecRadkuPP(double VyskaPisma);

// The metafile pages of one printable on one surface.
class TVystupEMF
{
public:
    static constexpr char SluzbaZarnPrint[] = "ZarnPrint";
    static constexpr char TemaZarnPrint[] = "DdeServerConv1";
    static constexpr int VnitrniOkraj = 5; // 0.5 mm around what a page holds

    TVystupEMF(TGrafika& Grafika, TKresba& Kresba);

    // The current page as metafile(s) to the print program or the open PDF document. False
    // after a failure, which has been reported in an error box.
    bool AktualniStrana();
    // Every page in turn (a new PDF page for each while a document is open); numbers that the
    // printable does not take as its pages are passed over. The page current before is
    // current again afterwards. Stops at the first failure.
    bool VsechnyStrany();

    // Draws the current page into a metafile of w × h (0.1 mm) and, unless JenMerit, writes it
    // into the private folder or onto the open PDF page. JenMerit only measures the extent.
    bool StranaDoEMF(int w, int h, bool KresliVykaz, bool KresliPP, bool JenMerit);
    // Hands the last written metafile to the print program.
    bool PosliEMF(bool DalsiCast);

    // The macro that places a metafile on the print program's page.
    static QByteArray MakroADDEMF(const QString& Soubor, int x0, int y0, const QString& Titulek);
    // The print program by its configured folder; empty when none is configured or found.
    static QString ProgramZarnPrint();
    // Full name of a metafile page in the private folder ("kvz.emf", "kvz1.emf").
    static QString SouborMetafilu(bool DruhaCast);

private:
    bool Selhani(const QString& Text);

    TGrafika& m_grafika;
    TKresba& m_kresba;
    int m_x0 = 0;
    int m_y0 = 0;
    bool m_druhaCast = false;
};

// Every page of the printable to the print program, or onto the open PDF document, on a
// surface of its own: the commands that do not show the preview.
bool VseDoZarnPrint(TGrafika& Grafika);
