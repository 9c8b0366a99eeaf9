#pragma once
// The PDF document of an export: every page of a printable is recorded as a metafile page and
// the metafile is drawn onto a new page of the document. While a document is open, the
// metafile output draws onto its current page instead of handing pages to the print program.
// The document is written beside its target and renamed over it when finished, so a failed
// export leaves an older file of that name as it was.

#include <QRect>
#include <QString>

#include <memory>

class QPicture;

class TPDFDokument
{
public:
    ~TPDFDokument();
    TPDFDokument(const TPDFDokument&) = delete;
    TPDFDokument& operator=(const TPDFDokument&) = delete;

    // A document for the file Soubor with page size SirkaPapiru × VyskaPapiru (0.1 mm): PDF/A-1b,
    // fonts embedded, title Nazev, creator the product with its version. Null, with the
    // reason in Chyba, when the file cannot be written.
    static std::unique_ptr<TPDFDokument> Vytvor(const QString& Soubor, const QString& Nazev, int SirkaPapiru,
                                                int VyskaPapiru, QString* Chyba = nullptr);

    // Makes a new page current (the first call takes the document's first page).
    void PridejStranu();
    int PocetStran() const { return m_stran; }
    // Draws the metafile stretched onto the current page, into the rectangle in millimetres.
    void KresliMetafil(const QPicture& Metafil, const QRect& Milimetry);
    // Finishes the last page and writes the file. False, with the reason in Chyba, when it
    // could not be written; the target file then stays as it was.
    bool Uloz(QString* Chyba = nullptr);

private:
    struct TImpl;
    explicit TPDFDokument(std::unique_ptr<TImpl> Impl);
    std::unique_ptr<TImpl> d;
    int m_stran = 0;
};

// The open PDF document, or null.
TPDFDokument* PDFDokument();
// The full name of the PDF chosen last; its folder is where the next PDF dialog starts.
extern QString PDFJmenoSouboru;

// The creator recorded in every PDF: the product name and version.
QString TvurcePDF();

// Opens the document for the chosen file, its pages of the current printer's paper: a file that exists but
// cannot be replaced gives the error box "Soubor … je pouze pro čtení nebo je používán jiným programem." and
// false. On success the document is open and PDFJmenoSouboru is the file.
bool OtevriPDF(const QString& Soubor, const QString& Nazev);
// Writes the open document to PDFJmenoSouboru and opens it on the desktop; a failed write is
// reported in an error box and nothing is opened. The document is freed in either case.
// False when nothing was written (no document open, or the write failed).
bool UkonciPDF();
// Frees an open document without writing anything.
void ZrusPDF();

// A proposed file name with the characters that a file name cannot hold (folder separators,
// drive marks, wildcards, control characters) replaced by "_", so that the fields of a
// document never make the dialog propose another folder.
QString BezpecnyNazevSouboru(const QString& Nazev);
// The proposed name of a result table's PDF: the cadastral-area number, "_ZPMZ_", the plan
// number before its "-" left-padded with "0" to 5 characters, and the table's print suffix ("_vymery",
// "_vykaz", "_BPEJ").
QString NazevPDFVysledku(const QString& CisloKU, const QString& CisloPlanu, const QString& PopisTis);
