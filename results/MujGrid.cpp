#include "results/MujGrid.h"

#include "document/fOdchyl.h"
#include "results/KresleniBunky.h"
#include "results/ModelVysledku.h"
#include "results/ParametryVysledku.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>
#include <cmath>

namespace {

// 0.1 mm in an inch.
constexpr double DesetinMmNaPalec = 254.0;

} // namespace

TMujGrid::TMujGrid(QWidget* parent) : QTableView(parent), m_model(std::make_unique<TModelVysledku>(m_tabulka))
{
    setModel(m_model.get());
    setItemDelegate(new TKresleniBunky(*this));
    // The header is the printed form's, shown above the grid by its window.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* Zahlavi : {horizontalHeader(), verticalHeader()}) {
        Zahlavi->setMinimumSectionSize(1);
        Zahlavi->setSectionResizeMode(QHeaderView::Fixed);
    }
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Whatever changes the rows (writer, results file), the view follows at once; the page
    // breaks will be recomputed here too once the grid is paged for printing.
    m_tabulka.PoZmeneRadku = [this] { m_model->Obnov(); };
}

TMujGrid::~TMujGrid()
{
    // The view lets go of the model before the model and the table go.
    setModel(nullptr);
    m_tabulka.PoZmeneRadku = nullptr;
}

void TMujGrid::NastavDefTab(const TDefTab& ADefTab)
{
    m_tabulka.NastavDefTab(ADefTab);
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
    const TPismo& Pismo = PismoUdaju(ParametryVysledku(), Typ);
    m_pismo = Pismo.Font;
    QPalette Paleta = palette();
    Paleta.setColor(QPalette::Text, Pismo.Barva);
    setPalette(Paleta);
}

int TMujGrid::MX(int Delka) const
{
    return static_cast<int>(std::lround(Delka * logicalDpiX() / DesetinMmNaPalec * m_zoom / 100.0));
}

int TMujGrid::MY(int Delka) const
{
    return static_cast<int>(std::lround(Delka * logicalDpiY() / DesetinMmNaPalec * m_zoom / 100.0));
}

void TMujGrid::NastavZoom(int Zmena)
{
    m_zoom =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(m_zoom) + Zmena, MinZoom, MaxZoom));
    const TDefTab& Def = DefTab();
    for (int i = 0; i < Def.PocSloupcu; ++i)
        setColumnWidth(i, std::max(1, MX(Def.XPlt.at(i + 1) - Def.XPlt.at(i))));
    verticalHeader()->setDefaultSectionSize(std::max(1, MY(VysRad)));
    QFont Pismo = m_pismo;
    Pismo.setPixelSize(std::max(1, MY(static_cast<int>(std::lrint(VysPis * 1.4)))));
    setFont(Pismo);
    // The widths changed, and with them what overflows.
    UpdateGridOpt();
}

void TMujGrid::UpdateGridOpt()
{
    const QFontMetrics Metriky(font());
    m_tabulka.UpdateGridOpt([&Metriky](const QString& Text) { return Metriky.horizontalAdvance(Text); },
                            [this](int Sloupec) { return columnWidth(Sloupec); });
    viewport()->update();
}

void TMujGrid::Obnov()
{
    m_model->Obnov();
    UpdateGridOpt();
}

void TMujGrid::Spocti(double& Soucet, double& Prumer)
{
    const auto Ocisteny = [this](const QModelIndex& Bunka) {
        if (!Bunka.isValid() || Bunka.row() >= m_tabulka.RowCount() || Bunka.column() >= m_tabulka.ColCount())
            return QString();
        QString Text = m_tabulka.Text(Bunka.column(), Bunka.row());
        Text.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        return Text;
    };
    // As on the user's grid, the current cell always belongs to the selection.
    QModelIndexList Vybrane = selectionModel()->selectedIndexes();
    if (Vybrane.isEmpty() && currentIndex().isValid()) Vybrane.append(currentIndex());

    long double Suma = 0;
    int Pocet = 0;
    for (const QModelIndex& Bunka : std::as_const(Vybrane)) {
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
