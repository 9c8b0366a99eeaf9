#pragma once
// What the parts of the results window share among themselves.

#include "document/Nastaveni.h"
#include "results/ui/fVysledky.h"

#include <optional>

#include <QDialog>
#include <QImage>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

class QCloseEvent;
class TMujGrid;

// The printed header of a table above its grid, scrolled with the grid's columns.
class TPaintBoxVysl : public QWidget
{
public:
    TPaintBoxVysl(TMujGrid& Grid, QWidget* parent);
    // Height from the layout's header height at the grid's zoom.
    void PrizpusobVysku();
    int XZahlavi = 0;

protected:
    void paintEvent(QPaintEvent* Udalost) override;

private:
    TMujGrid& m_grid;
};

// The window's frame among the main window's children. Closing it asks about unsaved results
// and then only minimises it: the window lives until the program ends.
class TOknoVysledky : public QMdiSubWindow
{
public:
    TOknoVysledky() = default;
    ~TOknoVysledky() override
    {
        if (PriZaniku) PriZaniku();
    }
    TOknoVysledky(const TOknoVysledky&) = delete;
    TOknoVysledky& operator=(const TOknoVysledky&) = delete;

    std::function<void()> PriZaniku;
    std::function<bool()> MuzeZavrit;

protected:
    void closeEvent(QCloseEvent* Udalost) override;
};

class TVysledky::TImpl
{
public:
    QPointer<TOknoVysledky> Okno;
    // The name the save dialog showed last (the text export shares it).
    QString PosledniDialog;
    bool NacitaLogo = false;
    QImage Logo; // as read, for printing
    QPointer<QDialog> DialogHledej;
    QPointer<QDialog> DialogNahrad;
    bool NastaveniUlozena = false;
    bool Aktivni = false;
    // The stored placement waits until the main window is on screen: before, the MDI area has
    // no size and would squeeze the window to its least.
    std::optional<TPoziceOkna> Pozice;
    bool Zobrazeno = false;
    // The grid operations that the window's edit commands call; missing ones stay disabled.
    bool GridoveOperace = false;
};

inline constexpr char NoNameVsl[] = "NoName.vsl";
