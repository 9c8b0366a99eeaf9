/*
 * Plays recorded metafiles onto the pages of a PDF through one painter, which stays active from
 * Vytvor until Uloz or the destructor ends it. The output goes into an atomic file, so the painter
 * has to end before the commit, and leaving without a commit cancels the file. OtevriPDF puts the
 * single open document into g_dokument, and drawing code reaches it through PDFDokument(), calling
 * PridejStranu before it draws each page. UkonciPDF takes the document out and saves it, while
 * ZrusPDF drops it.
 */
#include "results/PDFDokument.h"

#include "document/Sdilene.h"
#include "document/Texty.h"
#include "platform/AtomicFile.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "results/Kresba.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QUrl>

// UkonciPDF and ZrusPDF leave the name set, so it outlives the document it was chosen for.
QString PDFJmenoSouboru;

namespace {

std::unique_ptr<TPDFDokument> g_dokument;

// The document must go before the application object does (its painter and fonts need it).
void UvolniPriKonci()
{
    g_dokument.reset();
    PDFJmenoSouboru.clear();
}

void HlasChybu(const QString& Text)
{
    platform::ask({QStringLiteral("Chyba"), Text, platform::MessageIcon::Error, platform::MessageButton::Ok});
}

} // namespace

// The order of the members matters: they are destroyed from the last to the first, so the painter
// goes before the writer it paints on, and the writer before the file it writes to.
struct TPDFDokument::TImpl
{
    explicit TImpl(const QString& Jmeno) : Soubor(Jmeno) {}
    platform::AtomicFile Soubor;
    std::unique_ptr<QPdfWriter> Writer;
    QPainter Painter;
};

TPDFDokument::TPDFDokument(std::unique_ptr<TImpl> Impl) : d(std::move(Impl)) {}

TPDFDokument::~TPDFDokument()
{
    // An unfinished document is ended while its writer still exists, and what that writes is then
    // thrown away by the cancel. After Uloz the painter is already inactive and this step is
    // skipped.
    if (d->Painter.isActive()) d->Painter.end();
    d->Soubor.cancel();
}

std::unique_ptr<TPDFDokument> TPDFDokument::Vytvor(const QString& Soubor, const QString& Nazev,
                                                   int SirkaPapiru, int VyskaPapiru, QString* Chyba)
{
    auto Impl = std::make_unique<TImpl>(Soubor);
    if (!Impl->Soubor.open()) {
        if (Chyba) *Chyba = Impl->Soubor.errorString();
        return nullptr;
    }
    Impl->Writer = std::make_unique<QPdfWriter>(&Impl->Soubor);
    QPdfWriter& W = *Impl->Writer;
    W.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    W.setTitle(Nazev);
    W.setCreator(TvurcePDF());
    // A metafile played back scales its fonts by the target's resolution against the default
    // one, so the page is given the default resolution; the drawing stays vector all the same.
    W.setResolution(QPicture().logicalDpiY());
    // Tenths of a millimetre become millimetres: 2100 × 2970 gives 210 × 297 mm. Anything below
    // 10, zero and negative sizes included, is raised to 1 mm, so the page is never empty.
    const QSizeF Rozmer(qMax(SirkaPapiru, 10) / 10.0, qMax(VyskaPapiru, 10) / 10.0);
    W.setPageSize(QPageSize(Rozmer, QPageSize::Millimeter));
    // Without margins the painter's origin is the corner of the paper, which KresliMetafil relies
    // on when it places its rectangle. The layout is set before begin because begin starts the
    // first page with it.
    W.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    if (!Impl->Painter.begin(&W)) {
        if (Chyba) *Chyba = QStringLiteral("PDF nelze vytvořit.");
        Impl->Soubor.cancel();
        return nullptr;
    }
    return std::unique_ptr<TPDFDokument>(new TPDFDokument(std::move(Impl)));
}

void TPDFDokument::PridejStranu()
{
    // The painter's begin has already started the first page, so a newPage on the first call would
    // leave a blank page in front. Three calls make three pages with two newPage calls.
    if (m_stran > 0) d->Writer->newPage();
    ++m_stran;
}

void TPDFDokument::KresliMetafil(const QPicture& Metafil, const QRect& Milimetry)
{
    const QRect Rozmer = Metafil.boundingRect();
    // An empty metafile would make the scale below divide by zero. It is skipped before the page
    // is counted.
    if (Rozmer.width() <= 0 || Rozmer.height() <= 0 || Milimetry.isEmpty()) return;
    // Drawing without a PridejStranu uses the first page. Counting it here makes the next
    // PridejStranu start a second page instead of drawing over this one.
    if (m_stran == 0) m_stran = 1;
    const qreal NaMm = d->Writer->resolution() / 25.4;
    QPainter& P = d->Painter;
    // The painter serves the whole document, so without save and restore the shifts and scales of
    // one metafile would carry over to the next.
    P.save();
    // The metafile's points pass through these transformations from the last to the first: its top
    // left corner goes to zero, then it is scaled, then moved to the target. At 96 dpi a box from
    // x = 5, 200 wide, drawn 100 mm wide is scaled by about 1.89, so x = 205 lands 378 dots right
    // of the target's left edge. Width and height scale separately, so the proportions may change.
    P.translate(Milimetry.left() * NaMm, Milimetry.top() * NaMm);
    // QRect's right and bottom are one short of left + width.
    P.scale(Milimetry.width() * NaMm / Rozmer.width(), Milimetry.height() * NaMm / Rozmer.height());
    P.translate(-Rozmer.topLeft());
    P.drawPicture(0, 0, Metafil);
    P.restore();
}

bool TPDFDokument::Uloz(QString* Chyba)
{
    // The document is complete only once the painter has ended it without a failed write.
    if (d->Painter.isActive() && !d->Painter.end()) {
        if (Chyba)
            *Chyba = d->Soubor.failed() ? d->Soubor.errorString() : QStringLiteral("PDF nelze dokončit.");
        d->Soubor.cancel();
        return false;
    }
    if (!d->Soubor.commit()) {
        if (Chyba) *Chyba = d->Soubor.errorString();
        return false;
    }
    return true;
}

TPDFDokument* PDFDokument()
{
    return g_dokument.get();
}

QString TvurcePDF()
{
    return QStringLiteral("Katimor ") + QLatin1String(VerzeProgramu);
}

bool OtevriPDF(const QString& Soubor, const QString& Nazev)
{
    // The initialiser of a static local runs once, so the clean-up is registered once however many
    // documents are opened.
    static const bool Registrovano = [] {
        qAddPostRoutine(&UvolniPriKonci);
        return true;
    }();
    Q_UNUSED(Registrovano);

    // A document still open is dropped unsaved, even if the new file is then refused.
    g_dokument.reset();
    const QString Hlaseni = QStringLiteral("Soubor ") + Soubor +
                            QStringLiteral(" je pouze pro čtení nebo je používán jiným programem.");
    const QFileInfo Cil(Soubor);
    // The file is replaced only when the new one is complete; one that cannot be replaced is
    // refused now, before anything is drawn.
    if (Cil.isDir() || (Cil.exists() && !Cil.isWritable())) {
        platform::ask(
            {QStringLiteral("Chyba"), Hlaseni, platform::MessageIcon::Warning, platform::MessageButton::Ok});
        return false;
    }
    TKresba Kresba;
    Kresba.DejVelPapiruTiskarny();
    g_dokument = TPDFDokument::Vytvor(Soubor, Nazev, Kresba.Papir.Sirka, Kresba.Papir.Vyska);
    if (!g_dokument) {
        platform::ask(
            {QStringLiteral("Chyba"), Hlaseni, platform::MessageIcon::Warning, platform::MessageButton::Ok});
        return false;
    }
    // Set only on success, so a refused file leaves the previous name in place.
    PDFJmenoSouboru = Cil.absoluteFilePath();
    return true;
}

bool UkonciPDF()
{
    if (!g_dokument) return false;
    // Moving the document out makes PDFDokument() null before the saving and its message boxes
    // start, and frees the document on either return.
    const std::unique_ptr<TPDFDokument> Dokument = std::move(g_dokument);
    QString Chyba;
    if (!Dokument->Uloz(&Chyba)) {
        HlasChybu(QStringLiteral("PDF dokument ") + PDFJmenoSouboru +
                  QStringLiteral(" se nepodařilo uložit.\n") + Chyba);
        return false;
    }
    platform::openAddressOrTell(QUrl::fromLocalFile(PDFJmenoSouboru));
    return true;
}

void ZrusPDF()
{
    g_dokument.reset();
}

QString BezpecnyNazevSouboru(const QString& Nazev)
{
    static const QString Zakazane = QStringLiteral("/\\:*?\"<>|");
    QString Vysledek = Nazev;
    // Each forbidden character is replaced by one "_", so the length stays the same: "12/3:a"
    // becomes "12_3_a".
    for (QChar& Znak : Vysledek)
        if (Znak.unicode() < 32 || Zakazane.contains(Znak)) Znak = QLatin1Char('_');
    // A name of dots alone would name a folder.
    if (!Vysledek.isEmpty() && Vysledek.count(QLatin1Char('.')) == Vysledek.size())
        Vysledek.fill(QLatin1Char('_'));
    return Vysledek;
}

QString NazevPDFVysledku(const QString& CisloKU, const QString& CisloPlanu, const QString& PopisTis)
{
    // The joined name is cleaned as a whole, so a separator in any of the three fields is caught.
    // Number 600123, plan "123-4" and "_BPEJ" give "600123_ZPMZ_00123_BPEJ".
    return BezpecnyNazevSouboru(CisloKU + QStringLiteral("_ZPMZ_") +
                                DoplnZleva(CastPredPomlckou(CisloPlanu), QStringLiteral("0"), 5) + PopisTis);
}
