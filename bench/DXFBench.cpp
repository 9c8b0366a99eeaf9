// The DXF export of a long computation table: the 6,001 rows of the print benchmark, every page
// into a DXF file of its own in a temporary folder, as the results window exports them. The
// last line printed is "pages=N seconds=S".

#include "VypocetBench.h"

#include "document/Sdilene.h"
#include "results/KresbaDXF.h"
#include "results/TiskTabulky.h"
#include "results/Vystup.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    InicializujSdilene();
    TTiskTabulky Vypocet;
    TVystup Vystup;
    bench::NaplnVypocet(Vypocet, Vystup, 6000, true);
    QTemporaryDir Slozka;
    if (!Slozka.isValid()) return 1;
    bench::TTabulkaGrafika Grafika(Vypocet);

    QElapsedTimer Cas;
    Cas.start();
    const QString Chyba =
        ExportujDXF(Grafika, Vypocet.OdStrany, Vypocet.DoStrany, Slozka.filePath(QStringLiteral("Vyp.dxf")),
                    TVrstvyDXF{}, QStringLiteral(KVZ_PROGRAM_DIR "/dxf.rsc"));
    const double Sekund = static_cast<double>(Cas.nsecsElapsed()) / 1e9;
    if (!Chyba.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(Chyba));
        return 1;
    }
    std::printf("rows=%d\n", Vypocet.Tabulka().RowCount());
    std::printf("pages=%d seconds=%.3f\n", Vypocet.DoStrany, Sekund);
    return 0;
}
