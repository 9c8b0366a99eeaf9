/*
 * Turns the drawing calls of a page into DXF groups, a code line followed by a value line, which
 * PisSkupinu writes to the file that Zacni opens and Dokonci commits. The setters only store state
 * (font, alignment, line type, layer); TextPis and Cara read it when they write an entity, so a
 * setter must run before the drawing it is meant for. Coordinates come in as whole tenths of a
 * millimetre with y growing downwards and go out divided by ten with y negated. ExportujDXF
 * repeats the whole cycle for each page with a new surface and file.
 */
#include "results/KresbaDXF.h"

#include "document/Sdilene.h"
#include "platform/AnsiCodePage.h"
#include "platform/RegularFile.h"
#include "results/ExportSouboru.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// The header is a short text file; anything larger is not it.
constexpr qint64 MaxVelikostHlavicky = 1024 * 1024;

QString nelzeVytvorit(const QString& Jmeno, const QString& Duvod)
{
    return TextNelzeVytvorit(Jmeno) + QLatin1Char('\n') + Duvod;
}

} // namespace

QByteArray CisloDXF(double Hodnota)
{
    // The shortest text of a double has at most 24 characters, so the buffer suffices and the
    // error code needs no test.
    char Buf[32];
    // Adding 0.0 turns -0.0 into 0.0.
    const auto Vysledek = std::to_chars(Buf, Buf + sizeof Buf, Hodnota + 0.0);
    // std::to_chars writes no terminating zero; the length must come from the returned pointer.
    return QByteArray(Buf, Vysledek.ptr - Buf);
}

QByteArray TextDXF(const QString& Text)
{
    QString Cisty = Text;
    // CR, LF and tab are control characters, but the two Unicode separators have categories of
    // their own and are tested by name. Each character is replaced singly, so "a\r\nb" gets two
    // blanks.
    for (QChar& c : Cisty)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return platform::toAnsi(Cisty);
}

TKresbaDXF::TKresbaDXF(TVrstvyDXF Vrstvy) : m_vrstvy(std::move(Vrstvy)) {}

TKresbaDXF::~TKresbaDXF() = default;

QString TKresbaDXF::Zacni(const QString& FileName, const QString& Hlavicka)
{
    // Dropped before anything can fail: after an error m_tis is null, and PisSkupinu and Dokonci
    // do nothing.
    m_tis.reset();
    QByteArray Obsah;
    if (const QString Chyba = platform::readRegularFile(Hlavicka, MaxVelikostHlavicky, Obsah);
        !Chyba.isEmpty())
        return nelzeVytvorit(FileName, QStringLiteral("Hlavičku DXF ") + Hlavicka +
                                           QStringLiteral(" nelze načíst: ") + Chyba);
    auto Tis = std::make_unique<platform::AtomicFile>(FileName);
    if (!Tis->open()) return nelzeVytvorit(FileName, Tis->errorString());
    m_tis = std::move(Tis);
    // The header goes in byte for byte and the first group follows directly, so it must end with a
    // complete line.
    m_tis->write(Obsah);
    PisSkupinu(0, "TABLE");
    PisSkupinu(2, "LAYER");
    // The number of layers in the loop below; the two must change together.
    PisSkupinu(70, "4");
    for (const TVrstvaDXF* V : {&m_vrstvy.Form, &m_vrstvy.Tluste, &m_vrstvy.Udaje, &m_vrstvy.NovParc}) {
        PisSkupinu(0, "LAYER");
        PisSkupinu(2, TextDXF(V->Jmeno));
        PisSkupinu(70, "0");
        PisSkupinu(62, "7");
        PisSkupinu(6, "CONTINUOUS");
    }
    PisSkupinu(0, "ENDTAB");
    // Closes the section that the header left open, not one begun here.
    PisSkupinu(0, "ENDSEC");
    PisSkupinu(0, "SECTION");
    PisSkupinu(2, "ENTITIES");
    return {};
}

QString TKresbaDXF::Dokonci()
{
    // Without a started file, or on a second call, there is nothing to end and the result is empty
    // as on success.
    if (!m_tis) return {};
    PisSkupinu(0, "ENDSEC");
    PisSkupinu(0, "EOF");
    // The move leaves m_tis null whatever the commit returns, so later drawing calls write
    // nothing, while the file object lives long enough to give its error text.
    const std::unique_ptr<platform::AtomicFile> Tis = std::move(m_tis);
    if (!Tis->commit()) return nelzeVytvorit(Tis->fileName(), Tis->errorString());
    return {};
}

void TKresbaDXF::PisSkupinu(int kod, QByteArrayView hodnota)
{
    // Drawing before Zacni or after Dokonci is silently dropped.
    if (!m_tis) return;
    char Radek[16];
    const int n = std::snprintf(Radek, sizeof Radek, "%3d\r\n", kod);
    m_tis->write(Radek, n);
    m_tis->write(hodnota.data(), hodnota.size());
    m_tis->write("\r\n", 2);
}

int TKresbaDXF::PX(int hodnota) const
{
    return hodnota + OkrajX;
}

int TKresbaDXF::PY(int hodnota) const
{
    return hodnota + OkrajY;
}

int TKresbaDXF::MX(int hodnota) const
{
    // Lengths, unlike the positions of PX and PY, take no margin.
    return hodnota;
}

int TKresbaDXF::MY(int hodnota) const
{
    return hodnota;
}

void TKresbaDXF::NastavFont(TTypKresby /*TypKresby*/)
{
    m_txtFont = "STANDARD";
}

void TKresbaDXF::NastavFontVyska(int Vyska)
{
    // Tenths of a millimetre become a text height in millimetres: 25 gives 25 / 1.1 / 10 = 2.27.
    // The width factor is reset too, so NastavFontSirka has to be called after this method.
    m_vysPis = Vyska / 1.1 / 10;
    m_sirPis = 0.75;
}

void TKresbaDXF::NastavFontSirka(int Sirka)
{
    // The factor is character width over height: 20 at a height of 2.27 gives about 0.88. A zero
    // height would divide by zero, so the old factor stays.
    if (m_vysPis != 0.0) m_sirPis = Sirka / m_vysPis / 10;
}

void TKresbaDXF::NastavFontStoceni(double Stoceni)
{
    m_stoc = Stoceni;
}

void TKresbaDXF::NastavFontZarovn(int Vodorovne, int Svisle)
{
    // Translates to the values of group 72 (0 left, 1 centre, 2 right) and below to those of group
    // 73 (0 baseline, 1 bottom, 3 top). An unknown value keeps the alignment set before.
    switch (Vodorovne) {
    case ZarVlevo:
        m_zarVodorovne = 0;
        break;
    case ZarVpravo:
        m_zarVodorovne = 2;
        break;
    case ZarStred:
        m_zarVodorovne = 1;
        break;
    default:
        break;
    }
    switch (Svisle) {
    case ZarNahore:
        m_zarSvisle = 3;
        break;
    case ZarDole:
        m_zarSvisle = 1;
        break;
    case ZarUcara:
        m_zarSvisle = 0;
        break;
    default:
        break;
    }
}

int TKresbaDXF::TextVyska(const QString& /*Obsah*/) const
{
    return int(std::lround(m_vysPis * 1.4 * 10));
}

int TKresbaDXF::TextSirka(const QString& Obsah) const
{
    // An estimate without font metrics, each character counting as 0.75 of the height: ten
    // characters at 2.27 mm give 170, that is 17 mm.
    return int(std::lround(m_vysPis * 0.75 * 10 * double(Obsah.size())));
}

void TKresbaDXF::TextPis(int X, int Y, const QString& Obsah)
{
    if (Obsah.isEmpty()) return;
    // X = 1234 and Y = 567 become "123.4" and "-56.7".
    const QByteArray x = CisloDXF(X / 10.0);
    const QByteArray y = CisloDXF(-Y / 10.0);
    PisSkupinu(0, "TEXT");
    PisSkupinu(8, TextDXF(m_vrstva.Jmeno));
    PisSkupinu(62, QByteArray::number(m_vrstva.Barva));
    PisSkupinu(10, x);
    PisSkupinu(20, y);
    PisSkupinu(30, "0.0");
    PisSkupinu(40, CisloDXF(m_vysPis));
    PisSkupinu(1, TextDXF(Obsah));
    PisSkupinu(50, m_stoc == 0.0 ? QByteArray("0.0") : CisloDXF(m_stoc));
    PisSkupinu(7, m_txtFont);
    PisSkupinu(41, CisloDXF(m_sirPis));
    PisSkupinu(72, QByteArray::number(m_zarVodorovne));
    PisSkupinu(73, QByteArray::number(m_zarSvisle));
    // DXF places a text by this second point once group 72 or 73 is not zero, so the same point is
    // repeated and serves every alignment.
    PisSkupinu(11, x);
    PisSkupinu(21, y);
}

void TKresbaDXF::TextPisP(int X, int Y, const QString& Obsah)
{
    TextPis(PX(X), PY(Y), Obsah);
}

void TKresbaDXF::Cara(int X1, int Y1, int X2, int Y2)
{
    PisSkupinu(0, "LINE");
    PisSkupinu(6, m_tc);
    PisSkupinu(8, TextDXF(m_vrstva.Jmeno));
    PisSkupinu(62, QByteArray::number(m_vrstva.Barva));
    PisSkupinu(10, CisloDXF(X1 / 10.0));
    PisSkupinu(20, CisloDXF(-Y1 / 10.0));
    PisSkupinu(30, "0.0");
    PisSkupinu(11, CisloDXF(X2 / 10.0));
    PisSkupinu(21, CisloDXF(-Y2 / 10.0));
    PisSkupinu(31, "0.0");
}

void TKresbaDXF::CaraP(int X1, int Y1, int X2, int Y2)
{
    Cara(PX(X1), PY(Y1), PX(X2), PY(Y2));
}

void TKresbaDXF::NastavTypKresby(TTypKresby TypKresby)
{
    switch (TypKresby) {
    case TTypKresby::Form:
        m_vrstva = m_vrstvy.Form;
        break;
    case TTypKresby::Tluste:
        m_vrstva = m_vrstvy.Tluste;
        break;
    case TTypKresby::Udaje:
        m_vrstva = m_vrstvy.Udaje;
        break;
    case TTypKresby::NovParc:
        m_vrstva = m_vrstvy.NovParc;
        break;
    case TTypKresby::Nic:
        // Only the name changes here; the colour of the kind chosen before stays.
        m_vrstva.Jmeno = QStringLiteral("5");
        break;
    }
}

void TKresbaDXF::NastavTypCary(TTypCar TypCary, double /*Sir*/)
{
    // The width is not used. No line type definitions are written by this class, so the names rely
    // on the header for them.
    switch (TypCary) {
    case TTypCar::Plna:
        m_tc = "CONTINUOUS";
        break;
    case TTypCar::Carky:
        m_tc = "DASHED";
        break;
    case TTypCar::Tecky:
        m_tc = "DOT";
        break;
    }
}

void TKresbaDXF::Obrazek(int, int, int, int, const QImage&, bool) {}

QString HlavickaDXF()
{
    const QString Slozka = CestaProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : CestaProgramu;
    return QDir(Slozka).filePath(QLatin1String(SouborHlavickyDXF));
}

QString JmenoStranyDXF(const QString& Soubor, int Strana, int PocetStran)
{
    // The page count of the whole printable decides, not the exported range: one page out of three
    // still gets its number.
    if (PocetStran == 1) return Soubor;
    const QFileInfo f(Soubor);
    // Only the last extension is split off: page 2 of "a.b.dxf" becomes "a.b2.dxf". A name without
    // extension gets no dot.
    const QString Pripona = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
    return f.dir().filePath(f.completeBaseName() + QString::number(Strana) + Pripona);
}

QString ExportujDXF(TGrafika& Grafika, int Od, int Do, const QString& Soubor, const TVrstvyDXF& Vrstvy,
                    const QString& Hlavicka)
{
    const int Stran = Grafika.VratPocetStran();
    for (int Strana = Od; Strana <= Do; ++Strana) {
        // A new surface for each page starts again from the default font, line type and layer.
        // Files of pages finished before a failure stay, and an empty range (Od > Do) succeeds
        // without writing.
        TKresbaDXF Kresba(Vrstvy);
        if (QString Chyba = Kresba.Zacni(JmenoStranyDXF(Soubor, Strana, Stran), Hlavicka); !Chyba.isEmpty())
            return Chyba;
        Grafika.PreberParam(Kresba);
        Grafika.NastavStranu(Strana);
        Grafika.Vykresli(nullptr, Kresba, true, true);
        if (QString Chyba = Kresba.Dokonci(); !Chyba.isEmpty()) return Chyba;
    }
    return {};
}
