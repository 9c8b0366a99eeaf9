// A result grid on screen while the computation writes a large table into it: 20,000 rows of
// up to 13 cells through the table writer, in blocks, timed block by block so that a cost growing
// with the rows already there shows; then the refresh after the run, a zoom step and the sum
// of a whole column. The last line printed is "rows=N first_block_ms=T last_block_ms=T
// refresh_ms=T zoom_ms=T sum_ms=T".

#include "document/Sdilene.h"
#include "results/Vystup.h"
#include "results/ui/MujGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>

#include <cstdio>

namespace {

constexpr int PocetRadku = 20000;
constexpr int Blok = 1000;

double ms(const QElapsedTimer& Cas)
{
    return static_cast<double>(Cas.nsecsElapsed()) / 1e6;
}

// One row as the computation writes it: a new row, then cell by cell into it.
void ZapisRadek(TVystup& Vystup, int i)
{
    Vystup.Vloz(1, 1, QString::number(i % 9 + 1));
    Vystup.VlozParcCis(0, 2, QStringLiteral("%1/%2").arg(i / 7 + 1).arg(i % 7 + 1));
    Vystup.VlozVymeru(0, 3, 750 + i);
    // Every other row leaves cells empty after a text that runs on into them.
    const bool Mezera = i % 2 == 0;
    for (int c = 4; c <= 12; ++c)
        if (!Mezera || c < 6 || c > 9) Vystup.Vloz(0, c, QString::number(c * i % 1000));
    if (Mezera) Vystup.Vloz(0, 5, QStringLiteral("text delší než sloupec"));
    Vystup.Vloz(0, 13, QStringLiteral("poznámka"));
    if (i % 5 == 0) Vystup.Podtrhni(0, 1, 14);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InicializujSdilene();

    TMujGrid Grid;
    Grid.resize(1000, 700);
    Grid.NastavDefTab(DefTabVyp());
    Grid.show();
    QCoreApplication::processEvents();
    TVystup Vystup;
    Vystup.Grid = &Grid.Tabulka();

    double Prvni = 0;
    double Posledni = 0;
    QElapsedTimer Cas;
    for (int b = 0; b < PocetRadku / Blok; ++b) {
        Cas.start();
        for (int i = b * Blok; i < (b + 1) * Blok; ++i)
            ZapisRadek(Vystup, i);
        QCoreApplication::processEvents();
        (b == 0 ? Prvni : Posledni) = ms(Cas);
    }

    Cas.restart();
    Grid.Obnov();
    Grid.viewport()->repaint();
    const double Obnova = ms(Cas);

    Cas.restart();
    Grid.NastavZoom(10);
    Grid.viewport()->repaint();
    const double Zoom = ms(Cas);

    Grid.selectionModel()->select(
        QItemSelection(Grid.model()->index(0, 2), Grid.model()->index(Grid.model()->rowCount() - 1, 2)),
        QItemSelectionModel::ClearAndSelect);
    Cas.restart();
    double Soucet = 0;
    double Prumer = 0;
    Grid.Spocti(Soucet, Prumer);
    const double Suma = ms(Cas);

    std::printf("rows=%d first_block_ms=%.2f last_block_ms=%.2f refresh_ms=%.2f zoom_ms=%.2f sum_ms=%.2f\n",
                Grid.Tabulka().RowCount(), Prvni, Posledni, Obnova, Zoom, Suma);
    return 0;
}
