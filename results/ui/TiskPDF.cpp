/*
 * Leads an export to PDF from the choice of a file to the written document. ZacniPDF drops any
 * open document before it asks, so a cancelled dialog leaves none behind. TiskDoPDF then has
 * VseDoZarnPrint draw the pages and either finishes with UkonciPDF or discards the result with
 * ZrusPDF.
 */
#include "results/ui/TiskPDF.h"

#include "app/VolbaSouboru.h"
#include "results/MetafilovyVystup.h"
#include "results/PDFDokument.h"

#include <QApplication>
#include <QFileInfo>

bool ZacniPDF(const QString& Nazev, const QString& Adresar, QWidget* Rodic)
{
    ZrusPDF();
    TDotazNaSoubor Dotaz;
    Dotaz.Druh = TDotazNaSoubor::TDruh::Ulozit;
    Dotaz.Titulek = QStringLiteral("Uložit PDF dokument");
    Dotaz.Filtry = {QStringLiteral("PDF soubory (*.pdf)"), QStringLiteral("Všechny soubory (*.*)")};
    Dotaz.IndexFiltru = 1;
    Dotaz.Slozka = Adresar;
    Dotaz.Jmeno = BezpecnyNazevSouboru(Nazev) + QStringLiteral(".pdf");
    Dotaz.VychoziPripona = QStringLiteral("pdf");
    const QString Soubor = VolbaSouboru().Vyber(Rodic, Dotaz);
    if (Soubor.isEmpty()) return false;
    return OtevriPDF(Soubor, Nazev);
}

bool TiskDoPDF(TGrafika& Grafika, const QString& Nazev, QWidget* Rodic)
{
    // Without an earlier file name the dialog gets an empty folder, so none is proposed.
    const QString Adresar = PDFJmenoSouboru.isEmpty() ? QString() : QFileInfo(PDFJmenoSouboru).absolutePath();
    if (!ZacniPDF(Nazev, Adresar, Rodic)) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool Nakresleno = VseDoZarnPrint(Grafika);
    QApplication::restoreOverrideCursor();
    // A page that failed has been reported; half a document is not written.
    if (!Nakresleno) {
        ZrusPDF();
        return false;
    }
    return UkonciPDF();
}
