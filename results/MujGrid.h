#pragma once
// A result grid on screen: one result table (the computation of areas, the statement of areas
// or the BPEJ statement), shown cell by cell with its underlines, strike-outs and colours at
// the column widths of its printed form, scaled by the grid's zoom. The grid owns the table;
// the table writer writes into it (TVystup::Grid = &Grid->Tabulka()) and the grid follows.
//
// Drawing the table's pages (printer, preview, PDF, DXF), paging, editing, the grid's own
// clipboard, search and the text export come with the printing.

#include "results/TabulkaVysledku.h"

#include <QFont>
#include <QTableView>

#include <memory>

class TModelVysledku;

class TMujGrid : public QTableView
{
    Q_OBJECT
public:
    static constexpr int MinZoom = 10;
    static constexpr int MaxZoom = 400;

    explicit TMujGrid(QWidget* parent = nullptr);
    ~TMujGrid() override;
    TMujGrid(const TMujGrid&) = delete;
    TMujGrid& operator=(const TMujGrid&) = delete;

    TTabulkaVysledku& Tabulka() { return m_tabulka; }
    const TTabulkaVysledku& Tabulka() const { return m_tabulka; }
    const TDefTab& DefTab() const { return m_tabulka.DefTab(); }

    // Takes the layout: its columns, its row and font heights and its data font from the
    // result layout options; then the overflow of texts and the zoom.
    void NastavDefTab(const TDefTab& ADefTab);

    // Screen zoom in percent, MinZoom..MaxZoom.
    int Zoom() const { return m_zoom; }
    // Changes the zoom by Zmena percent (0 re-applies it): column widths, row height and font.
    void NastavZoom(int Zmena);

    // Recomputes which empty cells show the overflow of a too-wide text to their left.
    void UpdateGridOpt();
    // Shows what was written into the table since (the writer does not announce cell texts).
    void Obnov();

    // Sum and mean of the selected cells that hold a number once "(" and ")" are removed;
    // the mean is 0 when none does. A current cell holding a number goes into the area field
    // of the limit-deviation window.
    void Spocti(double& Soucet, double& Prumer);

    // Row height and font height in 0.1 mm.
    int VysRad = 0;
    int VysPis = 0;

    // Screen length of a length in 0.1 mm at the current zoom.
    int MX(int Delka) const;
    int MY(int Delka) const;

private:
    // The screen part of the layout options of the table's kind.
    void PrevezmiParametry();

    TTabulkaVysledku m_tabulka;
    std::unique_ptr<TModelVysledku> m_model;
    QFont m_pismo;
    int m_zoom = 100;
};
