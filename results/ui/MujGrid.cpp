/*
 * Keeps a table view, its model and its page breaks in step with one result table that other code
 * also writes to directly. A change in the number of rows arrives through the table's PoZmeneRadku
 * callback, but new cell texts are not announced, so Obnov has to be called after them. Editing
 * commands hand the selected block or the current cell to EditaceTabulky; those that move texts or
 * rows end in Obnov, those that set cell marks just repaint. Lengths are held in 0.1 mm and become
 * pixels through GrKresba at the current zoom.
 */
#include "results/ui/MujGrid.h"

#include "document/ui/fOdchyl.h"
#include "platform/Clipboard.h"
#include "platform/PrintFonts.h"
#include "results/ParametryVysledku.h"
#include "results/ui/KresleniBunky.h"
#include "results/ui/ModelVysledku.h"
#include "results/ui/PapirTiskarny.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>
#include <cmath>

TMujGrid::TMujGrid(QWidget* parent) : QTableView(parent), m_model(std::make_unique<TModelVysledku>(Tabulka()))
{
    setModel(m_model.get());
    setItemDelegate(new TKresleniBunky(*this));
    // The header is the printed form's, shown above the grid by its window.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* Zahlavi : {horizontalHeader(), verticalHeader()}) {
        // The header would otherwise raise narrow columns and rows to the style's minimum size,
        // and at a low zoom the grid would no longer match its printed proportions.
        Zahlavi->setMinimumSectionSize(1);
        Zahlavi->setSectionResizeMode(QHeaderView::Fixed);
    }
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    // A typed text can start or stop running over its neighbours, so the overflow is measured
    // again; when VlozText reports no change, that work is skipped.
    m_model->Zapis = [this](int Sloupec, int Radek, const QString& Text) {
        if (!EditaceTabulky::VlozText(Tabulka(), Sloupec, Radek, Text)) return false;
        UpdateGridOpt();
        return true;
    };
    // Whatever changes the rows (writer, results file, editing), the view and the pages follow.
    Tabulka().PoZmeneRadku = [this] { poZmeneRadku(); };
    GrKresba.NastavRozl(this, m_zoom);
    InstalujPapirTiskarny();
}

TMujGrid::~TMujGrid()
{
    // The view lets go of the model before the model and the table go.
    setModel(nullptr);
    // The callback holds this grid. The table sits in a base class and outlives m_model, so it
    // must not be able to call back once the members are gone.
    Tabulka().PoZmeneRadku = nullptr;
    GrKresba.KrCanvas = nullptr;
}

void TMujGrid::poZmeneRadku()
{
    m_model->Obnov();
    NastavKonceStr();
}

// The order matters: the layout goes in first because PrevezmiParametry reads it, and the zoom is
// re-applied last because it needs the row height and font set there. The copied block is dropped
// together with the old layout.
void TMujGrid::NastavDefTab(const TDefTab& ADefTab)
{
    Tabulka().NastavDefTab(ADefTab);
    m_schranka = TSchrankaTabulky();
    m_model->Obnov();
    PrevezmiParametry();
    NastavZoom(0);
}

void TMujGrid::PrevezmiParametry()
{
    const TTypForm Typ = DefTab().TypForm;
    const TVyskyTabulky Vysky = VyskyTabulky(ParametryVysledku(), Typ);
    VysRad = Vysky.VysRad;
    VysPis = Vysky.VysPis;
    // Whole rows per page, at least one: a form length of 2500 with rows of 45 gives 55. The inner
    // limit prevents a division by zero.
    RadekNaStr = std::max(1, DefTab().DelkaForm / std::max(1, VysRad));
    const TPismo& Pismo = PismoUdaju(ParametryVysledku(), Typ);
    PoZmenePisma(Pismo.Font, Pismo.Barva);
    GrKresba.FontUdaje = Pismo.Font;
    GrKresba.BarvaUdaje = Pismo.Barva;
    NastavKonceStr();
}

// The colour takes effect at once, but the font is merely remembered unscaled; NastavZoom turns it
// into the view's font at the right pixel size.
void TMujGrid::PoZmenePisma(const QFont& Pismo, const QColor& Barva)
{
    m_pismo = Pismo;
    QPalette Paleta = palette();
    Paleta.setColor(QPalette::Text, Barva);
    setPalette(Paleta);
}

void TMujGrid::PoZmeneStran()
{
    viewport()->update();
}

void TMujGrid::NastavZoom(int Zmena)
{
    // The sum is formed in a wider type so that an extreme Zmena cannot overflow before it is
    // limited: 100 with a change of -150 gives -50, which becomes 10.
    m_zoom =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(m_zoom) + Zmena, MinZoom, MaxZoom));
    GrKresba.NastavRozl(this, m_zoom);
    const TDefTab& Def = DefTab();
    // Column i lies between edges i and i + 1, so XPlt must hold one entry more than there are
    // columns. Edges 0, 150, 400 give widths of 150 and 250 before scaling.
    for (int i = 0; i < Def.PocSloupcu; ++i)
        setColumnWidth(i, std::max(1, MX(Def.XPlt.at(i + 1) - Def.XPlt.at(i))));
    verticalHeader()->setDefaultSectionSize(std::max(1, MY(VysRad)));
    // Measured as on paper, so that what runs on into the next cells is what prints.
    QFont Pismo = platform::printFont(m_pismo);
    Pismo.setPixelSize(std::max(1, MY(static_cast<int>(std::lround(VysPis * 1.4)))));
    setFont(Pismo);
    // The widths changed, and with them what overflows.
    UpdateGridOpt();
}

void TMujGrid::UpdateGridOpt()
{
    const QFontMetrics Metriky(font());
    // The table knows neither font nor screen widths, so it gets both as functions. They refer to
    // a local object and are valid during this call alone.
    Tabulka().UpdateGridOpt([&Metriky](const QString& Text) { return Metriky.horizontalAdvance(Text); },
                            [this](int Sloupec) { return columnWidth(Sloupec); });
    viewport()->update();
}

void TMujGrid::Obnov()
{
    // The model must learn the new shape first; the page breaks and the overflow are then worked
    // out for rows that the view already knows.
    m_model->Obnov();
    // Rows moved by hand carry their old automatic breaks with them.
    NastavKonceStr();
    UpdateGridOpt();
}

void TMujGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    // Texts running on from cells out of sight, and the lines of the page breaks, are drawn
    // by their neighbours: what scrolled in is drawn whole.
    viewport()->update();
}

// Returns the bounding rectangle of the selected cells: columns 1 to 3 and rows 2 to 5 give Levy
// 1, Horni 2, Pravy 3, Dolni 5. Without any current cell it is the single cell 0, 0, even when the
// table is empty, so callers cannot take the result as proof that a cell exists.
TVyber TMujGrid::Vyber() const
{
    const QModelIndexList Bunky = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    const QModelIndex Aktualni = currentIndex();
    if (Bunky.isEmpty()) {
        const int c = Aktualni.isValid() ? Aktualni.column() : 0;
        const int r = Aktualni.isValid() ? Aktualni.row() : 0;
        return {c, r, c, r};
    }
    TVyber V{Bunky.first().column(), Bunky.first().row(), Bunky.first().column(), Bunky.first().row()};
    for (const QModelIndex& b : Bunky) {
        V.Levy = std::min(V.Levy, b.column());
        V.Pravy = std::max(V.Pravy, b.column());
        V.Horni = std::min(V.Horni, b.row());
        V.Dolni = std::max(V.Dolni, b.row());
    }
    return V;
}

void TMujGrid::VlozRadky()
{
    const TVyber V = Vyber();
    EditaceTabulky::VlozRadky(Tabulka(), V.Horni, V.Vyska());
    Obnov();
}

void TMujGrid::SmazVyber()
{
    EditaceTabulky::SmazVyber(Tabulka(), Vyber());
    Obnov();
}

void TMujGrid::KopirujVyber()
{
    // The block goes into m_schranka and its text to the system clipboard. VlozVyber pastes from
    // m_schranka, so text copied in another program does not reach it.
    platform::setClipboardText(EditaceTabulky::KopirujVyber(Tabulka(), Vyber(), m_schranka));
}

void TMujGrid::VlozVyber()
{
    const QModelIndex Aktualni = currentIndex();
    if (!Aktualni.isValid()) return;
    if (EditaceTabulky::VlozVyber(Tabulka(), m_schranka, Aktualni.column(), Aktualni.row())) Obnov();
}

void TMujGrid::VyjmiVyber()
{
    KopirujVyber();
    SmazVyber();
}

void TMujGrid::PrepniPodtrzeni()
{
    EditaceTabulky::PrepniPodtrzeni(Tabulka(), Vyber());
    viewport()->update();
}

void TMujGrid::PrepniSkrtnout()
{
    EditaceTabulky::PrepniSkrtnout(Tabulka(), Vyber());
    viewport()->update();
}

void TMujGrid::PrepniNovVym()
{
    EditaceTabulky::PrepniNovVym(Tabulka(), Vyber());
    viewport()->update();
}

void TMujGrid::PrepniKonecStr()
{
    const QModelIndex Aktualni = currentIndex();
    if (!Aktualni.isValid() || Tabulka().ColCount() == 0) return;
    // The manual break of a row is held in its cell in column 0, hence the test for a table
    // without columns. The automatic breaks depend on it and are set anew.
    TGridOpt& Opt = Tabulka().Opt(0, Aktualni.row());
    Opt.KonecStrM = !Opt.KonecStrM;
    NastavKonceStr();
}

void TMujGrid::NastavKonecForm()
{
    const QModelIndex Aktualni = currentIndex();
    if (!Aktualni.isValid()) return;
    Tabulka().KonecForm = Aktualni.row();
    VysledkyZmeneny = true;
    viewport()->update();
}

void TMujGrid::VlozText(const QString& S)
{
    const QModelIndex Aktualni = currentIndex();
    if (!Aktualni.isValid()) return;
    if (EditaceTabulky::VlozText(Tabulka(), Aktualni.column(), Aktualni.row(), S)) Obnov();
}

void TMujGrid::UkonciEditaci()
{
    if (state() != QAbstractItemView::EditingState) return;
    if (QWidget* Editor = indexWidget(currentIndex())) {
        // The text must be committed before the editor closes, or it would be lost. NoHint keeps
        // the view from opening another cell.
        commitData(Editor);
        closeEditor(Editor, QAbstractItemDelegate::NoHint);
    }
}

bool TMujGrid::Hledej(const THledani& Hledani)
{
    const QModelIndex Aktualni = currentIndex();
    int Sloupec = Aktualni.isValid() ? Aktualni.column() : 0;
    int Radek = Aktualni.isValid() ? Aktualni.row() : 0;
    // Sloupec and Radek carry the starting cell in and the found cell out; without a hit the
    // current cell stays where it was.
    if (!EditaceTabulky::Hledej(Tabulka(), Hledani, Sloupec, Radek)) return false;
    setCurrentIndex(m_model->index(Radek, Sloupec));
    return true;
}

bool TMujGrid::ExportTXT(QIODevice& F) const
{
    return EditaceTabulky::ExportTXT(Tabulka(), F);
}

void TMujGrid::Spocti(double& Soucet, double& Prumer)
{
    const auto Ocisteny = [this](const QModelIndex& Bunka) {
        // The model keeps its old shape until it is told of a change, so an index may point past
        // the end of a table that has shrunk; it counts as an empty text.
        if (!Bunka.isValid() || Bunka.row() >= Tabulka().RowCount() || Bunka.column() >= Tabulka().ColCount())
            return QString();
        QString Text = Tabulka().Text(Bunka.column(), Bunka.row());
        Text.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        return Text;
    };
    // As on the user's grid, the current cell always belongs to the selection.
    QModelIndexList Vybrane = selectionModel()->selectedIndexes();
    if (Vybrane.isEmpty() && currentIndex().isValid()) Vybrane.append(currentIndex());

    long double Suma = 0;
    int Pocet = 0;
    for (const QModelIndex& Bunka : std::as_const(Vybrane)) {
        // Cells that hold no number count neither in the sum nor in the mean: "12", "(8)" and a
        // word give a sum of 20 and a mean of 10.
        if (const std::optional<long double> Cislo = CtiCislo(Ocisteny(Bunka))) {
            Suma += *Cislo;
            ++Pocet;
        }
    }
    Soucet = static_cast<double>(Suma);
    Prumer = Pocet > 0 ? static_cast<double>(Suma / Pocet) : 0.0;

    const QString Aktualni = Ocisteny(currentIndex());
    if (Odchyl && CtiCislo(Aktualni)) Odchyl->NastavVymeru(Aktualni.trimmed());
}
