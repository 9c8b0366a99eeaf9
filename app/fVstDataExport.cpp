// The input window's text and CSV exports of the job's tables.

#include "app/SlozkaDialogu.h"
#include "app/VolbaSouboru.h"
#include "app/fExportdlg.h"
#include "app/fVstData.h"
#include "document/HlaseniVypoctu.h"
#include "document/Soubor.h"
#include "platform/AnsiCodePage.h"
#include "platform/ui/TiskTextu.h"
#include "platform/ui/Tiskarna.h"
#include "results/ExportSouboru.h"

#include <QAction>
#include <QBuffer>

#include <memory>

namespace {

// The save dialog of the job file with the filter of the export (counted from 1), proposing
// the job's folder and its name before the first "." with the export's extension.
TDotazNaSoubor DotazExportu(TDotazNaSoubor Dotaz, int Filtr, const QString& Pripona)
{
    const TSoubor& S = *GlobSoubor;
    Dotaz.IndexFiltru = Filtr;
    Dotaz.VychoziPripona = Pripona;
    Dotaz.Slozka = S.Dir.isEmpty() ? PocatecniSlozkaDialogu() : S.Dir;
    Dotaz.Jmeno = S.Dir + S.Jmeno.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.') + Pripona;
    return Dotaz;
}

// The lines of the text export, as the file would hold them.
QStringList RadkyExportu(const TTabulkyExportu& Vyber)
{
    QBuffer Buffer;
    Buffer.open(QIODevice::WriteOnly);
    GlobSoubor->ExportTXT(Buffer, Vyber);
    QStringList Radky = platform::fromAnsi(Buffer.data()).split(QStringLiteral("\r\n"));
    // The last line's CR LF leaves an empty piece behind it.
    if (!Radky.isEmpty() && Radky.last().isEmpty()) Radky.removeLast();
    return Radky;
}

} // namespace

void TVstData::PripojExporty()
{
    Akce.ExportTXT->setEnabled(true);
    Akce.ExportCSV->setEnabled(true);
    connect(Akce.ExportTXT, &QAction::triggered, this, &TVstData::ExportTXTExecute);
    connect(Akce.ExportCSV, &QAction::triggered, this, &TVstData::ExportCSVExecute);
}

void TVstData::ExportTXTExecute()
{
    if (!GlobSoubor) return;
    // The dialog made at start-up, or one for this export.
    std::unique_ptr<TExportdlg> Vlastni;
    TExportdlg* Dialog = Exportdlg;
    if (!Dialog) {
        Vlastni = std::make_unique<TExportdlg>(this);
        Dialog = Vlastni.get();
    }
    if (!Dialog->Proved()) return;
    const TTabulkyExportu Vyber = Dialog->Vyber();
    if (Dialog->NaTiskarnu()) {
        QPrinter& Tiskarna = platform::currentPrinter();
        if (!platform::printPlainText(Tiskarna, RadkyExportu(Vyber), GlobSoubor->Jmeno))
            ZobrazChybu(QStringLiteral("Na tiskárnu ") + platform::currentPrinterName() +
                        QStringLiteral(" nelze tisknout!"));
        return;
    }
    const QString Jmeno = VolbaSouboru().Vyber(this, DotazExportu(DotazUlozit(), 2, QStringLiteral("txt")));
    if (Jmeno.isEmpty()) return;
    ZapisExport(Jmeno, [&Vyber](QIODevice& F) { return GlobSoubor->ExportTXT(F, Vyber); });
}

void TVstData::ExportCSVExecute()
{
    if (!GlobSoubor) return;
    const QString Jmeno = VolbaSouboru().Vyber(this, DotazExportu(DotazUlozit(), 3, QStringLiteral("csv")));
    if (Jmeno.isEmpty()) return;
    ZapisExport(Jmeno, [](QIODevice& F) { return GlobSoubor->ExportCSV(F); });
}
