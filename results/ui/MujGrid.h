#pragma once
// A result grid on screen: one result table (the computation of areas, the statement of areas
// or the BPEJ statement), shown cell by cell with its underlines, strike-outs and colours at
// the column widths of its printed form, scaled by the grid's zoom. The grid owns the table;
// the table writer writes into it (TVystup::Grid = &Grid->Tabulka()) and the grid follows.
// Its pages are drawn onto any surface by the same cell routine that paints the screen.

#include "results/EditaceTabulky.h"
#include "results/Kresba.h"
#include "results/TiskTabulky.h"

#include <QFont>
#include <QTableView>

#include <memory>

class QIODevice;
class TModelVysledku;

class TMujGrid : public QTableView, public TTiskTabulky
{
    Q_OBJECT
public:
    static constexpr int MinZoom = 10;
    static constexpr int MaxZoom = 400;

    explicit TMujGrid(QWidget* parent = nullptr);
    ~TMujGrid() override;
    TMujGrid(const TMujGrid&) = delete;
    TMujGrid& operator=(const TMujGrid&) = delete;

    // Takes the layout: its columns, its row and font heights and its data font from the
    // result layout options; then the overflow of texts and the zoom.
    void NastavDefTab(const TDefTab& ADefTab);

    // Screen zoom in percent, MinZoom..MaxZoom.
    int Zoom() const { return m_zoom; }
    // Changes the zoom by Zmena percent (0 re-applies it): column widths, row height and font.
    void NastavZoom(int Zmena);

    // Recomputes which empty cells show the overflow of a too-wide text to their left.
    void UpdateGridOpt();
    // Shows what was written into the table since (the writer does not announce cell texts);
    // recomputes the pages and the overflow.
    void Obnov();

    // Screen length of a length in 0.1 mm at the current zoom.
    int MX(int Delka) const { return GrKresba.MX(Delka); }
    int MY(int Delka) const { return GrKresba.MY(Delka); }

    // ---- editing; every change sets the results-modified flag
    // Empty rows above the selection, as many as it has rows.
    void VlozRadky();
    void SmazVyber();
    void KopirujVyber();
    void VlozVyber();
    void VyjmiVyber();
    void PrepniPodtrzeni();
    void PrepniSkrtnout();
    void PrepniNovVym();
    // A manual page break before the current row on or off (not a change of the results).
    void PrepniKonecStr();
    // The current row becomes the first row below the form.
    void NastavKonecForm();
    // Stores S into the current cell.
    void VlozText(const QString& S);
    // Ends the cell editing, keeping what was typed.
    void UkonciEditaci();
    // Finds the next cell holding the text and makes it current.
    bool Hledej(const THledani& Hledani);
    // Sum and mean of the selected cells that hold a number once "(" and ")" are removed;
    // the mean is 0 when none does. A current cell holding a number goes into the area field
    // of the limit-deviation window.
    void Spocti(double& Soucet, double& Prumer);
    // Every cell's text and a tab, a line end after each row. False when writing failed.
    bool ExportTXT(QIODevice& F) const;

    // The selected block (the current cell when nothing is selected).
    TVyber Vyber() const;
    const TSchrankaTabulky& Schranka() const { return m_schranka; }

    // The drawing surface of the screen.
    TKresba GrKresba;
    // The cell text when editing started.
    QString OldText;

protected:
    void PoZmeneStran() override;
    void PoZmenePisma(const QFont& Pismo, const QColor& Barva) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The screen part of the layout options of the table's kind.
    void PrevezmiParametry();
    void poZmeneRadku();

    std::unique_ptr<TModelVysledku> m_model;
    TSchrankaTabulky m_schranka;
    QFont m_pismo;
    int m_zoom = 100;
};
