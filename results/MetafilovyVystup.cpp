/*
 * Draws pages into metafiles and hands them to the print program or to the open PDF document.
 * AktualniStrana sends each part of a page through StranaDoEMF twice: a measuring pass on a full
 * A4 page leaves the extent in MaxX and MaxY of the surface, then a second pass draws into a
 * metafile cut to that extent. PosliEMF afterwards sends the macros that place the written file.
 * The members m_x0, m_y0 and m_druhaCast carry position and choice of file between these steps, so
 * their order matters.
 */
#include "results/MetafilovyVystup.h"

#include "document/NastaveniProgramu.h"
#include "document/Sdilene.h"
#include "platform/AnsiCodePage.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"
#include "platform/Peer.h"
#include "platform/PrivateFolder.h"
#include "results/Kresba.h"
#include "results/PDFDokument.h"

#include <QFileInfo>
#include <QLocale>
#include <QPainter>

#include <cmath>
#include <exception>

namespace {

TZdrojDeleniStrany& zdrojDeleni()
{
    // Created on first use, and empty until NastavZdrojDeleniStrany is called; an empty source
    // means that no page is split.
    static TZdrojDeleniStrany Zdroj;
    return Zdroj;
}

// Nearest whole number, halves to even.
int ZaokrouhliSude(double Hodnota)
{
    return int(std::nearbyint(Hodnota));
}

// Device units of a length in 0.1 mm at the metafile's resolution.
int Body(int Desetiny)
{
    // At 600 dots per inch 254 tenths of a millimetre give 600 units, and the A4 width of 2100
    // gives 4961.
    return int(std::lround(Desetiny * double(RozliseniMetafilu) / 254.0));
}

// A position in mm as the shortest decimal text, with the system's decimal separator.
QString Pozice(int Desetiny)
{
    // The content starts VnitrniOkraj inside the metafile, so the metafile's edge lies that much
    // before the content's position: 123 gives 11.8, and 105 gives "10" without decimals.
    QString Text =
        QString::number((Desetiny - TVystupEMF::VnitrniOkraj) / 10.0, 'g', QLocale::FloatingPointShortest);
    Text.replace(QLatin1Char('.'), PuvodniOddelovac);
    return Text;
}

const QString& ChybaSpojeni()
{
    static const QString Text = QStringLiteral("Nepodarilo se pripojit k DDE serveru.");
    return Text;
}

} // namespace

TMetafil::TMetafil(int w, int h)
{
    // At least one unit each way, so that a zero size still gives a valid rectangle.
    setBoundingRect(QRect(0, 0, qMax(Body(w), 1), qMax(Body(h), 1)));
}

int TMetafil::metric(PaintDeviceMetric Metrika) const
{
    // Painter and fonts take their scale from these values, so all four resolutions must agree.
    // The size in millimetres is computed back from the rectangle: 4961 units give 210.
    switch (Metrika) {
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return RozliseniMetafilu;
    case PdmWidthMM:
        return int(std::lround(boundingRect().width() * 25.4 / RozliseniMetafilu));
    case PdmHeightMM:
        return int(std::lround(boundingRect().height() * 25.4 / RozliseniMetafilu));
    default:
        return QPicture::metric(Metrika);
    }
}

void NastavZdrojDeleniStrany(TZdrojDeleniStrany Zdroj)
{
    zdrojDeleni() = std::move(Zdroj);
}

int RoztecRadkuPP(double VyskaPisma)
{
    return ZaokrouhliSude(VyskaPisma * 1.6);
}

TVystupEMF::TVystupEMF(TGrafika& Grafika, TKresba& Kresba) : m_grafika(Grafika), m_kresba(Kresba) {}

QString TVystupEMF::SouborMetafilu(bool DruhaCast)
{
    return platform::privateFile(DruhaCast ? QStringLiteral("kvz1.emf") : QStringLiteral("kvz.emf"));
}

QString TVystupEMF::ProgramZarnPrint()
{
    const QString Slozka = NastaveniProgramu().CestaZarnPRINT;
    // A relative folder counts as none, so the result does not depend on the working directory.
    if (Slozka.isEmpty() || !QFileInfo(Slozka).isAbsolute()) return {};
    // Installed beside Windows programs the file keeps its ".exe"; a native one has none.
    for (const char* Jmeno : {"ZarnPrint.exe", "ZarnPrint"}) {
        const QFileInfo Program(SlozkaSLomitkem(Slozka) + QLatin1String(Jmeno));
        if (Program.isFile()) return Program.absoluteFilePath();
    }
    return {};
}

QByteArray TVystupEMF::MakroADDEMF(const QString& Soubor, int x0, int y0, const QString& Titulek)
{
    const QString Makro = QStringLiteral("ADDEMF\"") + Soubor + QStringLiteral("\" ") + Pozice(x0) +
                          QLatin1Char(' ') + Pozice(y0) + QStringLiteral(" \"") + Titulek + QLatin1Char('"');
    return platform::toAnsi(Makro);
}

bool TVystupEMF::Selhani(const QString& Text)
{
    // The constant false lets callers report and fail in one return statement.
    platform::ask({QStringLiteral("Chyba"), Text, platform::MessageIcon::Error, platform::MessageButton::Ok});
    return false;
}

bool TVystupEMF::StranaDoEMF(int w, int h, bool KresliVykaz, bool KresliPP, bool JenMerit)
{
    TMetafil Metafil(w, h);
    {
        // The inner block ends the painter before the metafile is drawn or saved; a QPicture is
        // complete only then.
        QPainter Canvas(&Metafil);
        m_kresba.KrCanvas = &Canvas;
        m_kresba.NastavRozl(&Metafil, 100);
        try {
            m_grafika.Vykresli(&Canvas, m_kresba, KresliVykaz, KresliPP);
        } catch (const std::exception& Chyba) {
            // KrCanvas points to the local painter, so it is cleared on this way out as well as on
            // the normal one.
            m_kresba.KrCanvas = nullptr;
            return Selhani(QString::fromLocal8Bit(Chyba.what()));
        }
        m_kresba.KrCanvas = nullptr;
    }
    // After measuring, the metafile is thrown away; what counts is the extent left in m_kresba.
    if (JenMerit) return true;

    if (TPDFDokument* Pdf = PDFDokument()) {
        // The PDF page is addressed in whole millimetres, halves going to the even number: m_x0 =
        // 130 gives 12.5 and so 12.
        const int Vlevo = ZaokrouhliSude((m_x0 - VnitrniOkraj) / 10.0);
        const int Nahore = ZaokrouhliSude((m_y0 - VnitrniOkraj) / 10.0);
        Pdf->KresliMetafil(Metafil, QRect(Vlevo, Nahore, ZaokrouhliSude(w / 10.0), ZaokrouhliSude(h / 10.0)));
        return true;
    }
    // Written whole and renamed into place: the print program never reads half a page.
    platform::AtomicFile Soubor(SouborMetafilu(m_druhaCast));
    if (!Soubor.open() || !Metafil.save(&Soubor) || !Soubor.commit())
        return Selhani(QStringLiteral("Stránku nelze zapsat do souboru ") + Soubor.fileName() +
                       QStringLiteral(".\n") + Soubor.errorString());
    return true;
}

bool TVystupEMF::PosliEMF(bool DalsiCast)
{
    // StranaDoEMF has already drawn the page into the document, so there is nothing to send.
    if (PDFDokument()) return true;

    const QString Program = ProgramZarnPrint();
    platform::PeerLink Spojeni;
    // Program may be empty here; what is missing in the settings is explained only if the
    // connection fails.
    if (!Spojeni.connect(QLatin1String(SluzbaZarnPrint), QLatin1String(TemaZarnPrint), Program)) {
        QString Duvod;
        if (NastaveniProgramu().CestaZarnPRINT.isEmpty())
            Duvod = QStringLiteral("Složka programu ZarnPrint není v nastavení programu zadána.");
        else if (Program.isEmpty())
            Duvod = QStringLiteral("Program ZarnPrint nebyl ve složce ") +
                    NastaveniProgramu().CestaZarnPRINT + QStringLiteral(" nalezen.");
        return Selhani(Duvod.isEmpty() ? ChybaSpojeni() : ChybaSpojeni() + QLatin1Char('\n') + Duvod);
    }

    const QString Titulek = QStringLiteral("Kvz ") + m_grafika.VratNazev() +
                            (DalsiCast ? QStringLiteral("x") : QString()) +
                            QString::number(m_grafika.VratAktStranu());
    QList<QByteArray> Makra;
    // For the second part the placing macro stands between PREVPAGE and GOTONEWPAGE, so this order
    // must be kept.
    if (DalsiCast) Makra.append("PREVPAGE");
    Makra.append(MakroADDEMF(SouborMetafilu(m_druhaCast), m_x0, m_y0, Titulek));
    if (DalsiCast) Makra.append("GOTONEWPAGE");
    Makra.append("ACTIVATE");
    for (const QByteArray& Makro : Makra)
        if (!Spojeni.execute(Makro))
            return Selhani(ChybaSpojeni() + QLatin1Char('\n') + Spojeni.errorString());
    Spojeni.close();
    return true;
}

bool TVystupEMF::AktualniStrana()
{
    TKresba& K = m_kresba;
    // The page's own margins place the metafile on the paper; the metafile itself starts at
    // what the page holds.
    m_x0 = K.OkrajX + K.Papir.PosunX;
    m_y0 = K.OkrajY + K.Papir.PosunY;
    // Position and margins must be saved above before they are cleared. From zero margins the
    // measuring pass gets the extent of the content alone.
    K.Papir.PosunX = K.Papir.PosunY = K.OkrajX = K.OkrajY = 0;
    K.NulujXY();
    m_druhaCast = false;

    const bool DoPDF = PDFDokument() != nullptr;
    const auto& Zdroj = zdrojDeleni();
    const std::optional<TDeleniStrany> Deleni = Zdroj ? Zdroj(m_grafika) : std::nullopt;
    // An extent of zero in either direction counts as an empty page.
    const auto Obsah = [&K] { return K.MaxX > 0 && K.MaxY > 0; };

    if (Deleni) {
        const int NL = Deleni->RadkyNad * Deleni->Roztec;
        if (!StranaDoEMF(2100, 2970, true, false, true)) return false;
        if (Obsah()) {
            K.OkrajX = K.OkrajY = VnitrniOkraj;
            // The added 10 is VnitrniOkraj on both sides.
            if (!StranaDoEMF(K.MaxX + 10, K.MaxY + 10, true, false, false) || !PosliEMF(false)) return false;
        }
        K.NulujXY();
        // Set before drawing, because StranaDoEMF and PosliEMF both choose the file name by it.
        m_druhaCast = true;
        K.OkrajX = 0;
        K.OkrajY = DoPDF ? 25 : -1925;
        if (!StranaDoEMF(2100, 2970, false, true, true)) return false;
        // The first part has already been handed over, so an empty second part is a success.
        if (!Obsah()) return true;
        K.OkrajX = VnitrniOkraj;
        // The field sits low on the page, so for the print program it is moved up here and the
        // metafile is placed lower by the same amount below. With NL = 120 the margin is -1825 and
        // m_y0 grows by 1830; with the 5 that Pozice takes off, the shifts cancel out. In a PDF
        // the part keeps its place on the page and needs no shift.
        K.OkrajY = DoPDF ? VnitrniOkraj : VnitrniOkraj - 1950 + NL;
        if (!StranaDoEMF(K.MaxX + 10, K.MaxY + 10 + NL, false, true, false)) return false;
        m_y0 += 1950 - NL;
        return PosliEMF(true);
    }

    if (!StranaDoEMF(2100, 2970, true, true, true)) return false;
    // A page that draws nothing has nothing to hand over.
    if (!Obsah()) return true;
    K.OkrajX = K.OkrajY = VnitrniOkraj;
    return StranaDoEMF(K.MaxX + 10, K.MaxY + 10, true, true, false) && PosliEMF(false);
}

bool TVystupEMF::VsechnyStrany()
{
    const int Puvodni = m_grafika.VratAktStranu();
    const int Pocet = m_grafika.VratPocetStran();
    bool Uspech = true;
    for (int Strana = 1; Strana <= Pocet && Uspech; ++Strana) {
        m_grafika.NastavStranu(Strana);
        // A printable whose pages start later ignores the numbers before them; the page
        // current then must not go out twice.
        if (m_grafika.VratAktStranu() != Strana) continue;
        // Added only once the number has proved to be a page, so skipped numbers leave no blank
        // PDF page.
        if (TPDFDokument* Pdf = PDFDokument()) Pdf->PridejStranu();
        // AktualniStrana leaves the surface's margins and paper shift changed, so the parameters
        // are taken over again before each page.
        m_kresba.DejVelPapiruTiskarny();
        m_grafika.PreberParam(m_kresba);
        Uspech = AktualniStrana();
    }
    // Reached after a failure too, since the loop ends through its condition and not by a return.
    m_grafika.NastavStranu(Puvodni);
    return Uspech;
}

bool VseDoZarnPrint(TGrafika& Grafika)
{
    TKresba Kresba;
    TVystupEMF Vystup(Grafika, Kresba);
    return Vystup.VsechnyStrany();
}
