// Exporting a long computation table to PDF the way the results window does: every page drawn
// into a metafile page and that page drawn onto a page of the PDF document, which is then
// written. "--rows N" sets the rows (default 6000), "--out FILE" keeps the document (default: a
// temporary folder). The last line printed is "rows=N pages=N pdf_s=S bytes=B".

#include "VypocetBench.h"

#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "results/Formular.h"
#include "results/MetafilovyVystup.h"
#include "results/PDFDokument.h"
#include "results/TiskTabulky.h"
#include "results/Vystup.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InicializujSdilene();
    const bench::TArgumenty Argumenty = bench::CtiArgumenty(app.arguments(), QLatin1String("--out"));
    QString Soubor =
        Argumenty.Hodnota.isEmpty() ? QString() : QFileInfo(Argumenty.Hodnota).absoluteFilePath();
    QTemporaryDir Slozka;
    if (Soubor.isEmpty()) Soubor = Slozka.filePath(QStringLiteral("vypocet.pdf"));

    TTiskTabulky Vypocet;
    TVystup Vystup;
    bench::NaplnVypocet(Vypocet, Vystup, Argumenty.Radku, false);
    // The computation's template, when the build has put the template files beside the bench.
    QList<std::shared_ptr<TFormular>> Sablony;
    if (const TVysledekSouboru Cteni = NactiFormulare(QCoreApplication::applicationDirPath(), 2, Sablony);
        Cteni.Uspech())
        Vypocet.Formular = Sablony.at(1);
    else
        std::fprintf(stderr, "without templates: %s\n", qPrintable(Cteni.Zprava));
    bench::TTabulkaGrafika Grafika(Vypocet);

    // The document is not handed to a viewer.
    platform::RecordingLauncher Spoustec;
    QElapsedTimer Cas;
    Cas.start();
    const bool Uspech = OtevriPDF(Soubor, Grafika.VratNazev()) && VseDoZarnPrint(Grafika) && UkonciPDF();
    const double Sekund = static_cast<double>(Cas.nsecsElapsed()) / 1e9;
    if (!Uspech) {
        std::fprintf(stderr, "export failed\n");
        return 1;
    }
    std::printf("rows=%d pages=%d pdf_s=%.3f bytes=%lld\n", Vypocet.Tabulka().RowCount(), Vypocet.DoStrany,
                Sekund, static_cast<long long>(QFileInfo(Soubor).size()));
    return 0;
}
