#pragma once
// The limit-deviation window: a small tool window that stays on top and shows, for an area
// typed in or taken from the clicked area cell of a grid, the limit deviation and twice it for
// each quality code, and the fractions of the area that bound a part computed by subtraction.

#include "document/Odchylky.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QTableWidget;

class TOdchyl : public QWidget
{
    Q_OBJECT
public:
    // Reads its settings; from then on the table grids send it the areas of their cells.
    explicit TOdchyl(QWidget* parent = nullptr);
    ~TOdchyl() override;
    TOdchyl(const TOdchyl&) = delete;
    TOdchyl& operator=(const TOdchyl&) = delete;

    // Puts an area into the field (the grids, the planimeter); the window recomputes.
    void NastavVymeru(const QString& Vymera);
    void Prepocitej();
    // Switches the window on or off (ZobrazitOdchylky) and shows or hides it to match.
    void Prepni();

    // The selected row: quality code row + 3.
    int VybranyRadek() const;
    void VyberRadek(int Radek);

    // Section "Odchylky" of the store of that name: the placement (read back without the
    // size) and "Meritko", the selected row.
    void UlozIni(const QString& Jmeno);
    void CtiIni(const QString& Jmeno);
    // A place was read from the settings; without one the main window places it at start.
    bool MaVlastniMisto() const { return m_VlastniMisto; }

    QLineEdit* eVymera = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QLabel* LabelOdpocet = nullptr;
    QLabel* Label1 = nullptr; // lower bound of a subtraction
    QLabel* Label2 = nullptr; // upper bound

protected:
    void showEvent(QShowEvent* Udalost) override;
    void closeEvent(QCloseEvent* Udalost) override;
    void changeEvent(QEvent* Udalost) override;

private:
    // Sizes the grid so that it shows every cell and its header with the current fonts.
    void PrizpusobMrizku();

    bool m_VlastniMisto = false;
};

// The limit-deviation window while it exists.
extern TOdchyl* Odchyl;
