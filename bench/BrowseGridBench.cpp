// The table grid over a large table: 10,000 existing parcels with 30,000 KN parts. Measures
// scrolling page by page, editing a cell in place, typing a new row, the refresh of the parcels'
// and the parts' grids that follows every change in the window, moving through the parcels with
// the part filter on, and deleting parcels (with their parts) spread over the table. The last
// line printed is "rows=N page_ms=T edit_ms=T new_row_ms=T refresh_ms=T parts_refresh_ms=T
// filter_ms=T delete_ms=T" (averages).

#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/ui/BrowseGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>

#include <cstdio>
#include <memory>

namespace {

constexpr int PocetParcel = 10000;
constexpr int DiluNaParcelu = 3;
constexpr int Opakovani = 100;

void napln(TSoubor& Doc)
{
    auto* nova = new TNovParc;
    nova->Data.pc = QStringLiteral("9000/1");
    Doc.ColNovParc->Append(nova);
    for (int i = 0; i < PocetParcel; ++i) {
        auto* p = new TPuvParc;
        p->Data.pc = QStringLiteral("%1/%2").arg(i / 7 + 1).arg(i % 7 + 1);
        p->Data.vym = 750 + i;
        p->Data.Druh = QStringLiteral("trvalý travní porost");
        p->PridejDilBPEJ(QStringLiteral("5.24.01"), QStringLiteral("750"));
        Doc.ColPuvParc->Append(p);
        for (int j = 0; j < DiluNaParcelu; ++j) {
            auto* d = new TDilParc;
            d->PuvParc = p;
            d->NovParc = nova;
            d->Data.npd = QString(QLatin1Char('a' + j));
            d->Data.vym1 = 250;
            Doc.ColDilParc->Append(d);
        }
    }
    for (TAbstractCol* t : Doc.Tabulky()) {
        t->Serad();
        t->NastavFiltr(nullptr);
    }
}

double ms(const QElapsedTimer& Cas, int Pocet)
{
    return static_cast<double>(Cas.nsecsElapsed()) / 1e6 / Pocet;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InicializujSdilene();
    auto doc = std::make_unique<TSoubor>();
    GlobSoubor = doc.get();
    napln(*doc);

    TBrowseGrid grid;
    grid.resize(900, 600);
    grid.NastavAbstrCol(doc->ColPuvParc);
    grid.Aktualizace();
    grid.show();
    QCoreApplication::processEvents();

    // Scrolling: every page is painted at once, as the user would see it.
    QElapsedTimer cas;
    cas.start();
    QScrollBar* posuvnik = grid.verticalScrollBar();
    int stran = 0;
    for (int v = 0; v <= posuvnik->maximum(); v += posuvnik->pageStep(), ++stran) {
        posuvnik->setValue(v);
        grid.viewport()->repaint();
    }
    const double strana = ms(cas, stran);

    // Editing the area of rows spread over the table.
    cas.restart();
    for (int i = 0; i < Opakovani; ++i) {
        const int row = 1 + (i * 97) % PocetParcel;
        grid.ZapisBunku(row, 1, QString::number(1000 + i), grid.TextBunky(row, 1));
        grid.viewport()->repaint();
    }
    const double editace = ms(cas, Opakovani);

    // Typing new numbers into the empty row.
    cas.restart();
    for (int i = 0; i < Opakovani; ++i) {
        grid.ZapisBunku(grid.RowCount() - 1, 0, QStringLiteral("%1").arg(50000 + i), QString());
        grid.viewport()->repaint();
    }
    const double novy = ms(cas, Opakovani);

    cas.restart();
    for (int i = 0; i < Opakovani; ++i) {
        grid.Aktualizace();
        grid.viewport()->repaint();
    }
    const double obnova = ms(cas, Opakovani);

    TBrowseGrid dily;
    dily.resize(900, 600);
    dily.NastavAbstrCol(doc->ColDilParc);
    dily.show();
    cas.restart();
    for (int i = 0; i < Opakovani; ++i) {
        dily.Aktualizace();
        dily.viewport()->repaint();
    }
    const double obnovaDilu = ms(cas, Opakovani);

    // The cursor moving through the parcels with the part filter on: the parts grid shows the
    // parts of each parcel in turn.
    FiltrDilu = true;
    cas.restart();
    for (int i = 0; i < Opakovani; ++i) {
        doc->ColPuvParc->Radek((i * 97) % doc->ColPuvParc->Count())->AktivaceFiltru();
        dily.Aktualizace();
        dily.viewport()->repaint();
    }
    const double filtr = ms(cas, Opakovani);
    FiltrDilu = false;
    doc->ColDilParc->NastavFiltr(nullptr);

    // Parcels deleted from all over the table; the parts grid, showing every part, loses theirs.
    const qsizetype parcel = doc->ColPuvParc->Count();
    cas.restart();
    for (int i = 0; i < Opakovani; ++i) {
        delete doc->ColPuvParc->Radek((i * 89) % (parcel - i));
        doc->ColPuvParc->Modifikace();
        grid.Aktualizace();
        dily.Aktualizace();
        grid.viewport()->repaint();
        dily.viewport()->repaint();
    }
    const double mazani = ms(cas, Opakovani);

    std::printf("rows=%lld page_ms=%.2f edit_ms=%.2f new_row_ms=%.2f refresh_ms=%.2f parts_refresh_ms=%.2f "
                "filter_ms=%.2f delete_ms=%.2f\n",
                static_cast<long long>(parcel), strana, editace, novy, obnova, obnovaDilu, filtr, mazani);
    GlobSoubor = nullptr;
    return 0;
}
