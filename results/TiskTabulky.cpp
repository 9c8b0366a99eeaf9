/*
 * Draws result tables through a drawing surface, on paper and, cell by cell, on screen.
 * PreberParam comes first: it copies the layout options into the surface and the table, then has
 * NastavKonceStr mark the page breaks in the rows' options. Vykresli walks the rows, counts the
 * same marks to find those of page Strana, and passes each cell to VykresliBunku, then adds the
 * descriptive field, the lines and the templates. Lengths are in 0.1 mm until the surface turns
 * them into device units. Margins, fonts and alignment live in the shared surface, so a routine
 * that changes them for one step sets them back afterwards.
 */
#include "results/TiskTabulky.h"

#include "document/Ciselniky.h"
#include "document/Zaokrouhleni.h"
#include "results/ParametryVysledku.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// No length of the layout lies beyond any paper; anything larger is a damaged value.
constexpr long double MaxMm = 100000;

// A length in mm as 0.1 mm, rounded half away from zero.
std::optional<int> DesetinyMm(const QString& Text)
{
    // A text that is no number and one out of range both give nothing, which PreberParam treats as
    // damage. "12.34" gives 123. The limit keeps the result within 1000000, well inside an int.
    const std::optional<long double> x = CtiCislo(Text);
    if (!x || std::fabs(*x) > MaxMm) return std::nullopt;
    return Zaokrouhli(*x * 10);
}

// Used for line widths, which the surface takes in mm with their fraction, unlike the margins and
// heights that DesetinyMm turns into whole tenths.
std::optional<double> Milimetry(const QString& Text)
{
    const std::optional<long double> x = CtiCislo(Text);
    if (!x || std::fabs(*x) > MaxMm) return std::nullopt;
    return static_cast<double>(*x);
}

// What one table kind takes from the layout options.
struct TZdrojParametru
{
    const QString& PosX;
    const QString& PosY;
    const QString& VysRad;
    const QString& VysPis;
    const QString* VysPisPP;
    bool KrForm;
    bool KrLinky;
    const bool* UkonciLinky;
    const QString& SirNorm;
    const QString& SirTlus;
    const TPismo& Form;
    const TPismo& Udaje;
    const TPismo& NUdaje;
};

TZdrojParametru ZdrojParametru(const TParametryVysledku& P, TTypForm Typ)
{
    // The statement and the BPEJ table have no separate font for new parcels, so their data font
    // fills both places. The computation leaves the switch and takes the return below it, which
    // also gives the function a result for a value outside the enumeration.
    switch (Typ) {
    case TTypForm::typVykaz:
        return {P.Vyk.PosX,    P.Vyk.PosY,     P.Vyk.VysRad,  P.Vyk.VysPis,  &P.Vyk.VysPisPP,
                P.Vyk.KrForm,  false,          nullptr,       P.Vyk.SirNorm, P.Vyk.SirTlus,
                P.Vyk.PisForm, P.Vyk.PisUdaje, P.Vyk.PisUdaje};
    case TTypForm::typBPEJ:
        return {P.BPEJ.PosX,    P.BPEJ.PosY,     P.BPEJ.VysRad,       P.BPEJ.VysPis,  nullptr,
                P.BPEJ.KrForm,  false,           &P.BPEJ.UkonciLinky, P.BPEJ.SirNorm, P.BPEJ.SirTlus,
                P.BPEJ.PisForm, P.BPEJ.PisUdaje, P.BPEJ.PisUdaje};
    case TTypForm::typVypocet:
        break;
    }
    return {P.Vyp.PosX,    P.Vyp.PosY,     P.Vyp.VysRad,   P.Vyp.VysPis,  nullptr,
            P.Vyp.KrForm,  P.Vyp.KrLinky,  nullptr,        P.Vyp.SirNorm, P.Vyp.SirTlus,
            P.Vyp.PisForm, P.Vyp.PisUdaje, P.Vyp.PisNUdaje};
}

int Zaokr(double x)
{
    // Halves go away from zero. It turns fractions of a cell's width into device units: 0.238 of
    // 200 is 47.6 and gives 48.
    return static_cast<int>(std::lround(x));
}

// The integer part of an area with its sign, right-aligned in 8 characters and cut into the
// hectare (1-4), are (5-6) and square-metre (7-8) groups.
struct TSkupiny
{
    QString Hektary, Ary, Metry;
};

// "12345" is padded to "   12345" and gives "1", "23" and "45". A short number leaves its upper
// groups empty, and the callers skip those. A sign counts as a character: "-50" gives an empty
// hectare group, "-" for ares and "50" for square metres.
TSkupiny Skupiny(const QString& CeleCislo)
{
    const QString s = CeleCislo.rightJustified(8, QLatin1Char(' '));
    // A number longer than 8 characters keeps all its leading digits in the hectare group.
    const qsizetype n = s.size();
    return {s.left(n - 4).trimmed(), s.mid(n - 4, 2).trimmed(), s.mid(n - 2, 2).trimmed()};
}

// One leading sign is allowed, but a sign alone or an empty text is no number. A decimal point
// makes the answer false, so the callers print such a text unsplit.
bool JeCeleCislo(const QString& Text)
{
    QStringView t = QStringView(Text).trimmed();
    if (t.startsWith(u'+') || t.startsWith(u'-')) t = t.mid(1);
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// Sign as written, then the absolute integer part.
QString CeleCastSeZnamenkem(const QString& Text, long double Hodnota)
{
    // The sign comes from the text and not from the value, so a written "+" is kept and "-0.5"
    // gives "-0".
    const QString t = Text.trimmed();
    QString Znamenko;
    if (t.startsWith(QLatin1Char('+')) || t.startsWith(QLatin1Char('-'))) Znamenko = t.left(1);
    // Through double, so that no value of a damaged cell overflows an integer.
    const long double Cela = std::trunc(std::fabs(Hodnota));
    // Format 'f' with no decimals avoids an exponent for large values. The fraction was cut off
    // and not rounded, so that the decimals from DveDesetiny can stand beside this part: "1234.7"
    // gives "1234" here and ".70" there.
    return Znamenko + QString::number(static_cast<double>(Cela), 'f', 0);
}

// The two decimals of a number's text, or nothing when it has none other than zeros.
QString DveDesetiny(const QString& Text)
{
    // Further decimals are cut, not rounded: "12.5" gives ".50", "12.345" gives ".34", and
    // "12.004" gives nothing because its first two are zeros.
    const qsizetype Tecka = Text.indexOf(QLatin1Char('.'));
    if (Tecka < 0) return {};
    QString d = Text.mid(Tecka + 1).trimmed().left(2).leftJustified(2, QLatin1Char('0'));
    if (d == QLatin1String("00")) return {};
    return QLatin1Char('.') + d;
}

const QString CpCe = QStringLiteral("čp/če");
// Stands for the "/" of "čp/če" while the text is split at its "/".
const QChar ChranenoLomitko(0xE000);

// Only a text that is a bare number within the code range is replaced. Anything else comes back
// untouched, with its spaces.
QString KodNaDruh(const QString& Text)
{
    bool ok = false;
    const int Kod = Text.trimmed().toInt(&ok);
    if (ok && Kod >= KratkeDruhyOd && Kod <= KratkeDruhyDo) return ZkratkaDruhu(Kod);
    return Text;
}

// Finds the word in any letter case and changes only its third character, so the length and the
// other letters stay. Each split at "/" must run on the result, and ObnovLomitka must follow
// before a piece is looked up or drawn.
QString ChranCpCe(QString T)
{
    for (qsizetype i = T.indexOf(CpCe, 0, Qt::CaseInsensitive); i >= 0;
         i = T.indexOf(CpCe, i + 1, Qt::CaseInsensitive))
        T[i + 2] = ChranenoLomitko;
    return T;
}

QString ObnovLomitka(QString T)
{
    return T.replace(ChranenoLomitko, QLatin1Char('/'));
}

// Lowers the character height (0.1 mm, from Vyska) until the text fits the width in device
// units; false when it fits as it is, and the font is left unchanged then.
bool ZmensiNaSirku(TKresba& AKresba, const QString& Text, int Sirka, int Vyska)
{
    // The width is measured with the font set at the moment, so the caller must have set the
    // height Vyska before. After true the font stays lowered, and the caller has to set its own
    // height again.
    const int w = AKresba.TextSirka(Text);
    if (w <= Sirka) return false;
    // Starts from the height in proportion to the width: 30 high and 100 wide in a space of 80
    // starts at 24. Text width need not follow height exactly, so the loop then goes down by
    // single steps. The 64-bit product keeps the multiplication from overflowing.
    int h = std::max(1, static_cast<int>(qint64(Vyska) * std::max(Sirka, 0) / w));
    for (;;) {
        AKresba.NastavFontVyska(h);
        // Height 1 ends the loop even when the text is still too wide, as nothing smaller can be
        // set.
        if (h == 1 || AKresba.TextSirka(Text) <= Sirka) return true;
        --h;
    }
}

} // namespace

QString ZkratkaDruhu(int Kod)
{
    // The check keeps the code inside the range before it becomes an index of the table.
    if (Kod < KratkeDruhyOd || Kod > KratkeDruhyDo) return {};
    return KratkeDruhy[static_cast<std::size_t>(Kod)].toString();
}

QString ZobrazenyDruh(const QString& Text)
{
    // One part in its short form, or as it is when it names nothing of the code lists.
    const auto Kratce = [](const QString& Cast) {
        // The names are looked up with the real "/" back in place and without outer spaces. When
        // the lookup changes nothing, the part keeps the spaces it came with.
        const QString Puvodni = ObnovLomitka(Cast);
        const QString Kratky = KratkyNazev(Puvodni.trimmed());
        return Kratky == Puvodni.trimmed() ? Puvodni : Kratky;
    };
    // The word "čp/če" is protected first, so that "2/čp/če" splits after the "2" and not inside
    // the word. Only the part before the "/" may be a code; a number after it stays a number.
    const QString T = ChranCpCe(Text);
    const qsizetype Lomitko = T.indexOf(QLatin1Char('/'));
    if (Lomitko < 0) return Kratce(KodNaDruh(T));
    return Kratce(KodNaDruh(T.left(Lomitko))) + QLatin1Char('/') + Kratce(T.mid(Lomitko + 1));
}

void TTiskTabulky::PreberParam(TKresba& AKresba)
{
    PreberParam(AKresba, ParametryVysledku());
}

void TTiskTabulky::PreberParam(TKresba& AKresba, const TParametryVysledku& Parametry)
{
    const TTypForm Typ = DefTab().TypForm;
    const TZdrojParametru Z = ZdrojParametru(Parametry, Typ);
    // These values need no check and are taken before the lengths, so they apply even when a
    // length turns out damaged. They come from fixed sections of the options, whatever the table
    // kind.
    m_znacitNovParc = Parametry.Vyp.ZnacitNovParc;
    FontUdajePP = Parametry.Vyk.PisUdajePP.Font;
    BarvaUdajePP = Parametry.Vyk.PisUdajePP.Barva;
    FontPP = Parametry.Vyk.PisPP.Font;
    BarvaPP = Parametry.Vyk.PisPP.Barva;

    // Taken in this order; what was taken before a damaged value stays.
    const bool Prevzato = [&] {
        // The names cross here: PosY gives the horizontal margin OkrajX, and PosX below gives the
        // vertical OkrajY.
        const auto OkrajX = DesetinyMm(Z.PosY);
        if (!OkrajX) return false;
        AKresba.OkrajX = *OkrajX;
        const auto OkrajY = DesetinyMm(Z.PosX);
        if (!OkrajY) return false;
        AKresba.OkrajY = *OkrajY;
        // Rows per page divide by the row height: a height not above 0 is damaged too.
        const auto Rad = DesetinyMm(Z.VysRad);
        // The test runs on the rounded value, so a height of 0.04 mm, which becomes 0, is refused
        // as well. VysRad then keeps its former value.
        if (!Rad || *Rad <= 0) return false;
        VysRad = *Rad;
        const auto Pis = DesetinyMm(Z.VysPis);
        if (!Pis) return false;
        VysPis = *Pis;
        if (Z.VysPisPP) {
            const auto PisPP = DesetinyMm(*Z.VysPisPP);
            if (!PisPP) return false;
            VysPisPP = *PisPP;
        }
        VykrForm = Z.KrForm;
        VykrLinie = Z.KrLinky;
        if (Z.UkonciLinky) UkonciLinky = *Z.UkonciLinky;
        // Line widths are read before the fonts, so a damaged width leaves the surface's fonts and
        // colours as they were.
        const auto Norm = Milimetry(Z.SirNorm);
        if (!Norm) return false;
        AKresba.SirNorm = *Norm;
        const auto Tlus = Milimetry(Z.SirTlus);
        if (!Tlus) return false;
        AKresba.SirTlus = *Tlus;
        AKresba.FontForm = Z.Form.Font;
        AKresba.BarvaForm = Z.Form.Barva;
        AKresba.FontUdaje = Z.Udaje.Font;
        AKresba.BarvaUdaje = Z.Udaje.Barva;
        AKresba.FontNUdaje = Z.NUdaje.Font;
        AKresba.BarvaNUdaje = Z.NUdaje.Barva;
        return true;
    }();

    if (Prevzato) {
        // Whole rows only: a form 2000 long with rows of 45 holds 44. At least one row goes on a
        // page, even when the row is higher than the form. NastavKonceStr needs this number, so it
        // comes after.
        RadekNaStr = std::max(1, DefTab().DelkaForm / VysRad);
        NastavKonceStr();
    } else {
        // After a damaged value the margins and line widths get fixed defaults, while RadekNaStr
        // and the page breaks stay from before.
        AKresba.OkrajX = 0;
        AKresba.OkrajY = 0;
        AKresba.SirNorm = 0.2;
        AKresba.SirTlus = 0.5;
    }
    // The paper data is brought up to date before its offsets are read. A margin of 100 with an
    // offset of 42 becomes 58, and one smaller than the offset turns negative. Both branches above
    // assign the margins afresh, so repeated calls do not subtract the offset twice.
    AKresba.DejVelPapiruTiskarny();
    AKresba.OkrajX -= AKresba.Papir.PosunX;
    AKresba.OkrajY -= AKresba.Papir.PosunY;
    // Runs in both cases and last, with the fonts the surface really holds after the transfer.
    PoZmenePisma(AKresba.FontUdaje, AKresba.BarvaUdaje);
}

int TTiskTabulky::SirkaTabulky() const
{
    const TDefTab& Def = DefTab();
    if (Def.TypForm == TTypForm::typBPEJ) return 2 * Def.SirkaForm;
    // Column c lies between XPlt[c] and XPlt[c + 1], so the entry at the number of columns is the
    // right edge of the last one. The clamp keeps the index inside the array.
    return Def.XPlt[static_cast<std::size_t>(std::clamp<int>(Def.PocSloupcu, 0, MaxSloupcuVysledku - 1))];
}

void TTiskTabulky::UmistiNaPapir(TKresba& AKresba) const
{
    // OkrajX counts from the printable area's left edge; the thick frame line stays whole.
    constexpr int Rezerva = 10;
    // With a printable width of 2000 and a table of 1900 the limit is 90: a margin of 120 becomes
    // 90, one of 50 stays. A table of 2050 gives the limit -60; a margin of 30 then goes to 0, and
    // one of -20 stays, since it is already left of the edge.
    const int Nejvic = AKresba.Papir.KresSirka - SirkaTabulky() - Rezerva;
    if (AKresba.OkrajX > Nejvic) AKresba.OkrajX = std::max(Nejvic, std::min(AKresba.OkrajX, 0));
}

void TTiskTabulky::NastavKonceStr()
{
    OdStrany = 1;
    DoStrany = 1;
    // The place on its page that the next row would take. After the loop, a - 1 rows stand on the
    // last page.
    int a = 1;
    const int Radku = m_tabulka.RowCount();
    // The break flags are kept in column 0, so a table without columns has nowhere to hold them.
    if (m_tabulka.ColCount() > 0) {
        for (int r = 0; r < Radku; ++r) {
            TGridOpt& Opt = m_tabulka.Opt(0, r);
            // Only the automatic break is worked out anew; the manual one, KonecStrM, is read and
            // left alone. Either flag sits on the first row of the new page.
            Opt.KonecStrA = false;
            if (Opt.KonecStrM) {
                ++DoStrany;
                a = 1;
            }
            // With 3 rows to a page and 7 rows without manual breaks, rows 3 and 6 (from 0) get
            // the flag, which makes three pages. A manual break has just set the count back to 1,
            // so the same row does not break twice.
            if (a > RadekNaStr) {
                Opt.KonecStrA = true;
                ++DoStrany;
                a = 1;
            }
            ++a;
        }
    }
    // For the statement, with rows of 50, two lines above the field and four rows on the last
    // page, the sum is 100 + 850 + 200 = 1150; a form 1100 long then needs one more page.
    // RadekPredPP must therefore be set before this call.
    const TTypForm Typ = DefTab().TypForm;
    // The lines above the descriptive field and the 85 mm field itself must fit below the
    // last rows, or they get a page of their own.
    if (Typ == TTypForm::typVykaz &&
        qint64(VysRad) * RadekPredPP + 850 + qint64(VysRad) * (a - 1) - DefTab().DelkaForm > 0)
        ++DoStrany;
    // Two pages of the BPEJ statement to a sheet.
    if (Typ == TTypForm::typBPEJ) DoStrany = (DoStrany + 1) / 2;
    // The current page is only ever lowered here, when the table has become shorter. The hook
    // follows, so that it sees the final numbers.
    Strana = std::min(Strana, DoStrany);
    PoZmeneStran();
}

void TTiskTabulky::Vykresli(QPainter* ACanvas, TKresba& AKresba, const QStringList& PredPPLines,
                            const TPopisnePole& PPScroll, bool KresliVykaz, bool KresliPP)
{
    // Expects the values of PreberParam and up-to-date page breaks. Data comes first, then the
    // vertical lines, the dotted row lines and the templates, so lines lie over the texts.
    const TDefTab& Def = DefTab();
    const bool Vykaz = Def.TypForm == TTypForm::typVykaz;
    const bool BPEJ = Def.TypForm == TTypForm::typBPEJ;
    const int PocSloupcu = std::min<int>(Def.PocSloupcu, m_tabulka.ColCount());

    AKresba.KrCanvas = ACanvas;
    AKresba.NastavFont(TTypKresby::Udaje);
    AKresba.NastavFontVyska(VysPis);
    AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
    AKresba.NastavTypKresby(TTypKresby::Udaje);
    AKresba.NastavTypCary(TTypCar::Plna, AKresba.SirNorm);

    // Cleared before the test below, so a drawing without rows reports zero and not the counts of
    // the page before.
    m_nakreslenoRadku = 0;
    m_radkuVeFormulari = 0;
    if (KresliVykaz && PocSloupcu > 0) {
        int Stranka = 1;
        int k = 1;
        const int x0 = AKresba.OkrajX;
        int PosledniRadek = -1;
        int ZaFormularem = 0; // drawn rows at or after the end of the form
        for (int r = 0; r < m_tabulka.RowCount(); ++r) {
            const TGridOpt& Opt0 = m_tabulka.Opt(0, r);
            if (Opt0.KonecStrM || Opt0.KonecStrA) {
                ++Stranka;
                // Only the BPEJ table restarts the row position here, because one sheet shows two
                // of its pages. For the others, skipped rows do not reach the increment of k, so
                // it is still 1 at the first row drawn.
                if (BPEJ) {
                    k = 1;
                    // Odd pages go to the left half and even ones to the right: sheet 2 takes page
                    // 3 at x0 and page 4 shifted by the form's width.
                    AKresba.OkrajX = Stranka % 2 == 1 ? x0 : x0 + Def.SirkaForm;
                }
            }
            const bool Kreslit =
                BPEJ ? (Stranka == 2 * Strana - 1 || Stranka == 2 * Strana) : Stranka == Strana;
            if (!Kreslit) {
                // Past the page: nothing more of it follows.
                if (Stranka > (BPEJ ? 2 * Strana : Strana)) break;
                continue;
            }
            const int Horni = Def.VyskaZahlavi + (k - 1) * VysRad;
            const int Dolni = Def.VyskaZahlavi + k * VysRad;
            for (int c = 0; c < PocSloupcu; ++c) {
                // Both corners are converted and the size is their difference, so neighbouring
                // cells share the same device edge. Converting widths by themselves could leave
                // gaps or overlaps from rounding.
                const QPoint a(AKresba.PX(Def.XPlt[c]), AKresba.PY(Horni));
                const QPoint b(AKresba.PX(Def.XPlt[c + 1]), AKresba.PY(Dolni));
                VykresliBunku(AKresba, QRect(a.x(), a.y(), b.x() - a.x(), b.y() - a.y()), c, r);
            }
            // The maximum serves the two BPEJ halves: 30 rows on the left and 12 on the right give
            // 30.
            m_nakreslenoRadku = std::max(m_nakreslenoRadku, k);
            PosledniRadek = r;
            if (r >= m_tabulka.KonecForm) ++ZaFormularem;
            ++k;
        }
        AKresba.OkrajX = x0;
        m_radkuVeFormulari = m_nakreslenoRadku;
        // With 20 rows drawn, 3 of them from KonecForm on, 17 lie in the form. The statement's
        // frame is drawn over these alone.
        if (PosledniRadek >= 0 && PosledniRadek >= m_tabulka.KonecForm) m_radkuVeFormulari -= ZaFormularem;
    }

    const bool PopisnePole = Vykaz && Strana == DoStrany && KresliPP;
    if (PopisnePole) {
        // The field is drawn from the surface's origin, so the origin moves 195 mm down for it and
        // back afterwards.
        AKresba.OkrajY += 1950;
        // The field borrows the surface's data font and colour. They are kept here and put back
        // after the field, and the font is then set again for whatever is drawn next.
        const QFont Udaje = AKresba.FontUdaje;
        const QColor Barva = AKresba.BarvaUdaje;
        AKresba.FontUdaje = FontUdajePP;
        AKresba.BarvaUdaje = BarvaUdajePP;
        AKresba.NastavFont(TTypKresby::Udaje);
        AKresba.NastavFontVyska(VysPisPP);
        VykresliPP(AKresba, PredPPLines, PPScroll);
        AKresba.FontUdaje = Udaje;
        AKresba.BarvaUdaje = Barva;
        AKresba.NastavFont(TTypKresby::Udaje);
        AKresba.NastavFontVyska(VysPis);
        AKresba.OkrajY -= 1950;
    }

    if (VykrForm && KresliVykaz) {
        if (Vykaz && m_radkuVeFormulari > 0) {
            kresliSvisleCary(AKresba, m_radkuVeFormulari);
        } else if (BPEJ) {
            // UkonciLinky ends the lines at the last drawn row; otherwise they run down the full
            // page. Both halves get the same length, even when one holds fewer rows.
            const int Radku = UkonciLinky ? m_nakreslenoRadku : RadekNaStr;
            const int x0 = AKresba.OkrajX;
            kresliSvisleCary(AKresba, Radku);
            AKresba.OkrajX = x0 + Def.SirkaForm;
            kresliSvisleCary(AKresba, Radku);
            AKresba.OkrajX = x0;
        }
    }

    if (VykrLinie) {
        AKresba.NastavTypKresby(TTypKresby::Form);
        AKresba.NastavTypCary(TTypCar::Tecky, AKresba.SirNorm);
        // Lines go under every row place of the page, also under empty ones. They do not depend on
        // VykrForm.
        for (int k = 1; k <= RadekNaStr; ++k) {
            const int y = Def.VyskaZahlavi + k * VysRad;
            AKresba.CaraP(0, y, Def.XPlt[PocSloupcu], y);
        }
    }

    if (!VykrForm) return;
    // A statement page without any row of the form, such as one holding just the descriptive
    // field, gets no table template.
    if (KresliVykaz && (!Vykaz || m_radkuVeFormulari > 0) && Formular) Formular->Vykresli(AKresba);
    if (PopisnePole && PopPolForm) {
        // The template needs the same shift as the field's data, and it borrows the form font and
        // colour in the same way.
        AKresba.OkrajY += 1950;
        const QFont Form = AKresba.FontForm;
        const QColor Barva = AKresba.BarvaForm;
        AKresba.FontForm = FontPP;
        AKresba.BarvaForm = BarvaPP;
        PopPolForm->Vykresli(AKresba);
        AKresba.FontForm = Form;
        AKresba.BarvaForm = Barva;
        AKresba.OkrajY -= 1950;
    }
}

void TTiskTabulky::kresliSvisleCary(TKresba& AKresba, int Radku)
{
    if (Radku <= 0) return;
    const TDefTab& Def = DefTab();
    const bool BPEJ = Def.TypForm == TTypForm::typBPEJ;
    const int PocSloupcu = Def.PocSloupcu;
    const int y1 = Def.VyskaZahlavi;
    const int y2 = Def.VyskaZahlavi + Radku * VysRad;
    // Edge e is the left side of column e, and the last one is the right side of the table. Thick
    // edges close the table and separate its groups of columns, at fixed places for each kind.
    const auto Tlusta = [BPEJ](int Hrana) {
        return BPEJ ? (Hrana == 0 || Hrana == 5) : (Hrana == 0 || Hrana == 3 || Hrana == 8 || Hrana == 13);
    };
    // The dotted lines split an area column into hectares, ares and square metres.
    const int Ary = BPEJ ? 110 : 90;
    const int Metry = BPEJ ? 180 : 152;
    // Runs to PocSloupcu inclusive, as there is one edge more than columns.
    for (int e = 0; e <= PocSloupcu; ++e) {
        if (Tlusta(e)) {
            AKresba.NastavTypKresby(TTypKresby::Tluste);
            AKresba.NastavTypCary(TTypCar::Plna, AKresba.SirTlus);
        } else {
            AKresba.NastavTypKresby(TTypKresby::Form);
            AKresba.NastavTypCary(TTypCar::Plna, AKresba.SirNorm);
        }
        const int x = Def.XPlt[e];
        AKresba.CaraP(x, y1, x, y2);
        // The offsets count from the column's left edge: in a statement column that starts at 400,
        // the dotted lines stand at 490 and 552.
        if (e < PocSloupcu && Def.TypSloupce[e] == TTypSloupce::typVymeraVyk) {
            AKresba.NastavTypKresby(TTypKresby::Form);
            AKresba.NastavTypCary(TTypCar::Tecky, AKresba.SirNorm);
            AKresba.CaraP(x + Ary, y1, x + Ary, y2);
            AKresba.CaraP(x + Metry, y1, x + Metry, y2);
        }
    }
    AKresba.NastavTypKresby(TTypKresby::Udaje);
    AKresba.NastavTypCary(TTypCar::Plna, AKresba.SirNorm);
}

void TTiskTabulky::VykresliPP(TKresba& AKresba, const QStringList& PredPPLines, const TPopisnePole& PPScroll)
{
    // The place of an item in 0.1 mm from the field's origin. With Stred set, x is the middle of
    // the text and not its left end.
    struct TMisto
    {
        int x, y;
        bool Stred;
    };
    static constexpr TMisto Mista[16] = {
        {20, 150, false},  {155, 345, false}, {155, 475, false}, {155, 520, false},
        {155, 565, false}, {155, 610, false}, {155, 655, false}, {940, 110, true},
        {1035, 175, true}, {760, 240, true},  {1100, 240, true}, {1610, 110, true},
        {1705, 175, true}, {1430, 240, true}, {1770, 240, true}, {270, 770, true},
    };
    AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
    // The step between lines is 1.6 times the character height: 30 gives 48.
    const int L = static_cast<int>(std::nearbyint(VysPisPP * 1.6));

    // The last line stands at 10 and the earlier ones go up from it. Three lines with a step of 48
    // stand at -86, -38 and 10, so they reach above the field into the room that NastavKonceStr
    // counts for them.
    const int n = static_cast<int>(PredPPLines.size());
    for (int i = 0; i < n; ++i)
        AKresba.TextPisP(0, 10 + (i - (n - 1)) * L, PredPPLines[i]);

    for (const TPolozkaPP& Polozka : PPScroll.Polozky) {
        // Tags outside 1 to 16 have no place in the table and are passed over, which also keeps
        // the index Tag - 1 valid.
        if (Polozka.Tag < 1 || Polozka.Tag > 16) continue;
        const TMisto& M = Mista[Polozka.Tag - 1];
        if (Polozka.Tag <= 2) {
            // Joined without a separator, so that a file name broken over several lines becomes
            // whole again. The file is only tested for being there; the picture drawn is the
            // loaded Logo. If either is missing, the text itself is printed.
            const QString Soubor = Polozka.Radky.join(QString()).trimmed();
            if (Polozka.Tag == 2 && !PPScroll.Logo.isNull() && !Soubor.isEmpty() &&
                QFileInfo(Soubor).isFile()) {
                AKresba.Obrazek(155, 345, 535, 465, PPScroll.Logo, false);
                continue;
            }
            // A memo prints five lines at most.
            for (int i = 0; i < std::min<int>(5, static_cast<int>(Polozka.Radky.size())); ++i)
                AKresba.TextPisP(M.x, M.y + i * L, Polozka.Radky[i]);
            continue;
        }
        // The remaining items go on one line, with their lines joined by spaces.
        const QString Text = Polozka.Radky.join(QLatin1Char(' '));
        if (M.Stred) {
            AKresba.NastavFontZarovn(TKresba::ZarStred, TKresba::ZarNahore);
            AKresba.TextPisP(M.x, M.y, Text);
            AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
        } else {
            AKresba.TextPisP(M.x, M.y, Text);
        }
    }
}

void TTiskTabulky::VykresliBunku(TKresba& AKresba, const QRect& ARect, int Sloupec, int Radek,
                                 const TStavBunky* Obrazovka)
{
    // A cell outside the table is skipped before its options are read.
    if (Radek < 0 || Radek >= m_tabulka.RowCount() || Sloupec < 0 || Sloupec >= m_tabulka.ColCount()) return;
    const TDefTab& Def = DefTab();
    const bool Vypocet = Def.TypForm == TTypForm::typVypocet;
    const TGridOpt& Opt = m_tabulka.Opt(Sloupec, Radek);
    const QRect R0 = ARect;
    // Edges as on paper: right and bottom are the next cell's left and top.
    int Levy = ARect.x();
    int Pravy = ARect.x() + ARect.width();
    const int Horni = ARect.y();
    const int Dolni = ARect.y() + ARect.height();
    // The full edges are kept because Levy and Pravy move inwards for the text, while underlines,
    // strikes, outer brackets and group offsets go by the whole cell.
    const int Levy0 = Levy;
    const int Pravy0 = Pravy;

    if (Obrazovka && AKresba.KrCanvas) {
        // The selection colour takes precedence over the cell's own colour.
        if (Obrazovka->Vybrana)
            AKresba.KrCanvas->fillRect(R0, Obrazovka->Zvyrazneni);
        else if (Opt.Barva.isValid() && Opt.Barva != Obrazovka->Okno)
            AKresba.KrCanvas->fillRect(R0, Opt.Barva);
    }

    AKresba.NastavFont(TTypKresby::Udaje);
    AKresba.NastavFontVyska(VysPis);
    AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
    // Comes after NastavFont, so that the highlight colour is the one in force when the text is
    // drawn.
    if (Obrazovka && Obrazovka->Vybrana) AKresba.NastavBarvuTextu(Obrazovka->TextZvyrazneni);

    QString T = m_tabulka.Text(Sloupec, Radek);
    if (!T.isEmpty()) {
        // Half the width of an "X" stays free on each side, measured in the current font so that
        // it follows the character size.
        const int Okraj = AKresba.TextSirka(QStringLiteral("X")) / 2;
        Levy += Okraj;
        Pravy -= Okraj;
        const int Vyska = AKresba.TextVyska(T);
        // The computation stands its texts on the row's bottom; the other tables centre them.
        const int y = Vypocet ? Dolni - Vyska : Horni + (Dolni - Horni - Vyska) / 2;

        // From "a//12" the "a" goes one text height above the row's text and "12" continues as the
        // cell's text. The height is set back before that rest is measured below.
        const qsizetype Dvojite = T.indexOf(QLatin1String("//"));
        if (Dvojite >= 0) {
            // The part designation stands above the parcel number, within the cell.
            const QString Nad = T.left(Dvojite);
            const bool Mensi = ZmensiNaSirku(AKresba, Nad, Pravy - Levy, VysPis);
            AKresba.NastavFontZarovn(TKresba::ZarStred, TKresba::ZarNahore);
            AKresba.TextPis((Levy + Pravy) / 2, y - Vyska, Nad);
            AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
            if (Mensi) AKresba.NastavFontVyska(VysPis);
            T = T.mid(Dvojite + 2);
        }

        const TTypSloupce TypSloupce = Def.TypSloupce[static_cast<std::size_t>(Sloupec)];
        // A cell's own type overrides that of its column unless it is typNic. The short land-type
        // names below still go by the column.
        const TTypSloupce Typ = Opt.Typ != TTypSloupce::typNic ? Opt.Typ : TypSloupce;
        if (TypSloupce == TTypSloupce::typDruh) T = ZobrazenyDruh(T);
        const QRect R(Levy, Horni, Pravy - Levy, Dolni - Horni);
        // A land type with two parts is not treated as too wide, since kresliDruh sets it on two
        // lines. From KonecForm on, this exception does not hold and a wide text runs on to the
        // right.
        const bool DruhNaDva = TypSloupce == TTypSloupce::typDruh && T.indexOf(QLatin1Char('/')) >= 1 &&
                               Radek < m_tabulka.KonecForm;
        if (AKresba.TextSirka(T) > Pravy - Levy && !DruhNaDva) {
            // Too wide for its cell: it runs on into the empty cells to its right, never over a
            // neighbour's text nor beyond the last column, and is drawn smaller where even they
            // are too narrow.
            const int Konec = konecBehu(AKresba, ARect, Sloupec, Radek) - Okraj;
            int yText = y;
            const bool Mensi = ZmensiNaSirku(AKresba, T, Konec - Levy, VysPis);
            // Smaller text has a smaller height, so its place is worked out again: in a row of 60,
            // a height of 40 starts at 10 and one of 20 starts at 20.
            if (Mensi) {
                const int h = AKresba.TextVyska(T);
                yText = Vypocet ? Dolni - h : Horni + (Dolni - Horni - h) / 2;
            }
            AKresba.TextPis(Levy, yText, T);
            if (Mensi) AKresba.NastavFontVyska(VysPis);
        } else {
            switch (Typ) {
            case TTypSloupce::typParcela:
            case TTypSloupce::typCentr:
                AKresba.NastavFontZarovn(TKresba::ZarStred, TKresba::ZarNahore);
                AKresba.TextPis((Levy + Pravy) / 2, y, T);
                break;
            case TTypSloupce::typVymeraVyp:
            case TTypSloupce::typVymeraVyk:
                kresliPlochu(AKresba, R, QRect(Levy0, Horni, Pravy0 - Levy0, Dolni - Horni), y, T, Typ);
                break;
            case TTypSloupce::typDruh:
                kresliDruh(AKresba, R, y, T);
                break;
            case TTypSloupce::typVymeraNov:
                // Only whole numbers are split into groups; any other text is printed as it stands
                // from the left.
                if (JeCeleCislo(T)) {
                    const std::optional<long double> Hodnota = CtiCislo(T);
                    // Height and highlight colour are set again after the change of font. The data
                    // font returns at the end of this branch, before anything else is drawn.
                    AKresba.NastavFont(TTypKresby::NovParc);
                    AKresba.NastavFontVyska(VysPis);
                    if (Obrazovka && Obrazovka->Vybrana) AKresba.NastavBarvuTextu(Obrazovka->TextZvyrazneni);
                    const TSkupiny S = Skupiny(CeleCastSeZnamenkem(T, Hodnota.value_or(0)));
                    const int w = Pravy0 - Levy0;
                    AKresba.NastavFontZarovn(TKresba::ZarVpravo, TKresba::ZarNahore);
                    if (!S.Metry.isEmpty()) AKresba.TextPis(Pravy, y, S.Metry);
                    // The groups end at fixed fractions of the whole cell's width: with 200, ares
                    // end 48 and hectares 95 left of the square metres, so they line up from row
                    // to row.
                    if (!S.Ary.isEmpty()) AKresba.TextPis(Pravy - Zaokr(0.238 * w), y, S.Ary);
                    if (!S.Hektary.isEmpty()) AKresba.TextPis(Pravy - Zaokr(0.476 * w), y, S.Hektary);
                    if (m_znacitNovParc) {
                        AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
                        // The second asterisk starts where the square metres end, in the free
                        // margin on the right.
                        AKresba.TextPis(Levy, y, QStringLiteral("*"));
                        AKresba.TextPis(Pravy, y, QStringLiteral("*"));
                    }
                    AKresba.NastavFont(TTypKresby::Udaje);
                    AKresba.NastavFontVyska(VysPis);
                } else {
                    AKresba.TextPis(Levy, y, T);
                }
                break;
            case TTypSloupce::typLeft:
            case TTypSloupce::typNic:
                AKresba.TextPis(Levy, y, T);
                break;
            }
            AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
        }
    }

    if (Opt.Podtrzeni || Opt.Skrtnout) {
        AKresba.NastavTypKresby(TTypKresby::Udaje);
        AKresba.NastavTypCary(TTypCar::Plna, AKresba.SirNorm);
    }
    if (Opt.Podtrzeni) {
        AKresba.Cara(Levy0, Dolni, Pravy0, Dolni);
        // The edge is shared with the cell above, and this cell's background fill covers it. The
        // upper cell's underline is therefore drawn once more.
        if (Radek > 0 && m_tabulka.Opt(Sloupec, Radek - 1).Podtrzeni)
            AKresba.Cara(Levy0, Horni, Pravy0, Horni);
    }
    if (Opt.Skrtnout) {
        // Half the height of a digit. In the computation, where texts stand on the row's bottom,
        // the strike lies this far above it; elsewhere it goes through the middle of the row.
        const int h = AKresba.TextVyska(QStringLiteral("6")) / 2;
        const int y = Vypocet ? Dolni - h : (Horni + Dolni) / 2;
        AKresba.Cara(Levy0 + h / 2, y, Pravy0 - h / 2, y);
    }
}

void TTiskTabulky::kresliPlochu(TKresba& AKresba, const QRect& R, const QRect& R0, int y, const QString& T,
                                TTypSloupce Typ)
{
    const bool Vykaz = Typ == TTypSloupce::typVymeraVyk;
    const int Levy = R.x();
    const int Pravy = R.x() + R.width();
    const int Levy0 = R0.x();
    const int Pravy0 = R0.x() + R0.width();
    const int w = R0.width();

    // The last space parts a leading text from the number: "a (1234)" gives "a" and "(1234)".
    // Without a space the index is -1, so the whole text is the number.
    const qsizetype Mezera = T.lastIndexOf(QLatin1Char(' '));
    QString Pred = Mezera >= 0 ? T.left(Mezera) : QString();
    const QString Cislo = T.mid(Mezera + 1);
    if (Vykaz) Pred = Pred.trimmed();
    QString Cisty = Cislo;
    // Brackets are taken off before the number is read and drawn separately, so that the digits
    // keep their columns with or without them.
    const bool Zavorka = Cisty.endsWith(QLatin1Char(')'));
    if (Zavorka) Cisty.chop(1);
    const bool Oteviraci = Cisty.startsWith(QLatin1Char('('));
    if (Oteviraci) Cisty.remove(0, 1);
    const std::optional<long double> Hodnota = CtiCislo(Cisty);
    // What is not a number is printed whole, with its leading text and brackets.
    if (!Hodnota) {
        AKresba.TextPis(Levy, y, T);
        return;
    }

    const auto KresliSkupiny = [&](const TSkupiny& S, double Ary, double Hektary) {
        AKresba.NastavFontZarovn(TKresba::ZarVpravo, TKresba::ZarNahore);
        if (!S.Metry.isEmpty()) AKresba.TextPis(Pravy, y, S.Metry);
        if (!S.Ary.isEmpty()) AKresba.TextPis(Pravy - Zaokr(Ary * w), y, S.Ary);
        if (!S.Hektary.isEmpty()) AKresba.TextPis(Pravy - Zaokr(Hektary * w), y, S.Hektary);
    };

    if (!Vykaz) {
        // In the computation both brackets stand at the cell's outer edges, outside the text
        // margins.
        if (Zavorka) {
            AKresba.NastavFontZarovn(TKresba::ZarVpravo, TKresba::ZarNahore);
            AKresba.TextPis(Pravy0, y, QStringLiteral(")"));
        }
        if (Oteviraci) {
            AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
            AKresba.TextPis(Levy0, y, QStringLiteral("("));
        }
        KresliSkupiny(Skupiny(CeleCastSeZnamenkem(Cisty, *Hodnota)), 0.238, 0.476);
        const QString Desetiny = DveDesetiny(Cisty);
        if (!Desetiny.isEmpty()) {
            // The height is measured before the font is lowered, so the small decimals rise by a
            // full text height. "1234.5" prints 12 and 34 with ".50" above their right end.
            const int Vyska = AKresba.TextVyska(Cisty);
            AKresba.NastavFontVyska(Zaokr(0.6 * VysPis));
            AKresba.NastavFontZarovn(TKresba::ZarVpravo, TKresba::ZarNahore);
            AKresba.TextPis(Pravy, y - Vyska, Desetiny);
            AKresba.NastavFontVyska(VysPis);
        }
    } else if (JeCeleCislo(Cisty)) {
        if (Zavorka) {
            AKresba.NastavFontZarovn(TKresba::ZarVpravo, TKresba::ZarNahore);
            AKresba.TextPis(Pravy0, y, QStringLiteral(")"));
        }
        // The statement's opening bracket stays with the digits and counts as a character: "(1234"
        // gives "(" in the hectare group, then "12" and "34". The closing one stands at the outer
        // edge and moves nothing.
        const QString Cele =
            (Oteviraci ? QStringLiteral("(") : QString()) + CeleCastSeZnamenkem(Cisty, *Hodnota);
        KresliSkupiny(Skupiny(Cele), 0.3, 0.6);
    } else {
        // A statement area with decimals is not split. It prints as written, brackets included,
        // and ends at the right margin.
        AKresba.NastavFontZarovn(TKresba::ZarVpravo, TKresba::ZarNahore);
        AKresba.TextPis(Pravy, y, Cislo);
    }

    if (!Pred.isEmpty()) {
        AKresba.NastavFontZarovn(TKresba::ZarVlevo, TKresba::ZarNahore);
        // Four or more characters in front of a statement's number are set at a third of the row
        // height, at most VysPis, to leave room for the digits. Rows of 60 with text of 30 give
        // 20.
        const bool Mensi = Vykaz && Pred.size() >= 4;
        if (Mensi) AKresba.NastavFontVyska(std::min(Zaokr(VysRad / 3.0), VysPis));
        AKresba.TextPis(Levy, y, Pred);
        if (Mensi) AKresba.NastavFontVyska(VysPis);
    }
}

int TTiskTabulky::konecBehu(const TKresba& AKresba, const QRect& ARect, int Sloupec, int Radek) const
{
    const TDefTab& Def = DefTab();
    const int PocSloupcu = std::min<int>(Def.PocSloupcu, m_tabulka.ColCount());
    // With column edges at 0, 100, 250 and 400, a cell in column 0 followed by one empty cell
    // stops at column 2 and gains 150. If the next cell has text, the difference is zero and the
    // cell's own right edge is the result. The caller takes off the text margin.
    int Dalsi = Sloupec + 1;
    while (Dalsi < PocSloupcu && m_tabulka.Text(Dalsi, Radek).isEmpty())
        ++Dalsi;
    return ARect.x() + ARect.width() +
           AKresba.MX(Def.XPlt[static_cast<std::size_t>(Dalsi)] -
                      Def.XPlt[static_cast<std::size_t>(Sloupec) + 1]);
}

void TTiskTabulky::kresliDruh(TKresba& AKresba, const QRect& R, int y, QString T)
{
    const int Levy = R.x();
    const int Pravy = R.x() + R.width();
    const int Stred = (Levy + Pravy) / 2;
    // The "/" of "čp/če" does not split the cell.
    T = ChranCpCe(T);
    const qsizetype Lomitko = T.indexOf(QLatin1Char('/'));
    if (Lomitko < 0) {
        // A text that comes here too wide for the cell (its only "/" that of "čp/če") keeps to
        // the cell, smaller.
        const QString Text = ObnovLomitka(KodNaDruh(T));
        // The text is centred vertically again when it was made smaller; otherwise the row's
        // common y holds.
        const bool Mensi = ZmensiNaSirku(AKresba, Text, R.width(), VysPis);
        AKresba.NastavFontZarovn(TKresba::ZarStred, TKresba::ZarNahore);
        AKresba.TextPis(Stred, Mensi ? R.y() + (R.height() - AKresba.TextVyska(Text)) / 2 : y, Text);
        if (Mensi) AKresba.NastavFontVyska(VysPis);
        return;
    }
    const int Horni = R.y();
    const int Dolni = R.y() + R.height();
    const int Polovina = (Horni + Dolni) / 2;
    const int Mensi = std::min(Zaokr(VysRad / 3.0), VysPis);
    // Each line is centred in the cell: one too wide for it is drawn smaller still.
    const auto Radek = [&](const QString& Text, int Svisle, int yRadku) {
        // The height is set for each line anew, because the line before may have been lowered
        // further and ZmensiNaSirku measures with the font in force.
        AKresba.NastavFontVyska(Mensi);
        ZmensiNaSirku(AKresba, Text, R.width(), Mensi);
        AKresba.NastavFontZarovn(TKresba::ZarStred, Svisle);
        AKresba.TextPis(Stred, yRadku, Text);
    };
    // The upper part stands on the middle line and the lower one hangs just under it, so each
    // grows away from the line whatever its height. Only the upper part may be a code and be
    // replaced by its short name.
    Radek(ObnovLomitka(KodNaDruh(T.left(Lomitko))), TKresba::ZarDole, Polovina);
    Radek(ObnovLomitka(T.mid(Lomitko + 1)), TKresba::ZarNahore, Polovina + 1);
    AKresba.Cara(Levy, Polovina, Pravy, Polovina);
    AKresba.NastavFontVyska(VysPis);
}
