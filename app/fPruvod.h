#pragma once
// The guide window: walks a new user through the steps of a geometric plan. Ten pages, each with
// a header, an explanation and buttons that run the real commands of the program's windows,
// while the guide stays on top of them.

#include "app/Wizard.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class TBrowseGrid;

class TPruvod : public QDialog
{
    Q_OBJECT
public:
    // The pages in their order.
    enum TStranka
    {
        StrUvod,
        StrGrafPodklady,
        StrPopPole,
        StrDosavadni,
        StrNovy,
        StrDilyKN,
        StrVypocet,
        StrTisk,
        StrZPMZ,
        StrZadost,
        PocetStranek
    };

    explicit TPruvod(QWidget* Parent = nullptr);
    ~TPruvod() override;
    TPruvod(const TPruvod&) = delete;
    TPruvod& operator=(const TPruvod&) = delete;

    // Shows the guide when its start-up option is on (the main window's first showing).
    void UkazPriStartu();

    // Section "Pruvodce" of the store of that name: the place and the start-up option.
    void UlozIni(const QString& JmenoINI);
    void CtiIni(const QString& JmenoINI);

    // What entering a page does in the other windows.
    void Wizard1EnteringPage(int CurrentPage);
    // The help topic of the current page, else of the window; nothing without one.
    void ZobrazNapovedu();

    TWizard* Wizard1 = nullptr;
    QPushButton* ButPrev = nullptr;
    QPushButton* ButNext = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* LabelZkratka = nullptr;
    QCheckBox* PriStartu = nullptr;

    // Page 3: the row commands of the input window.
    QPushButton* ButPridejRadek = nullptr;
    QPushButton* ButZrusRadek = nullptr;
    QPushButton* ButEditujRadek = nullptr;
    // Pages 4 and 6: bound to the copy into the new state and to the compute command.
    QToolButton* ButPuvNov = nullptr;
    QToolButton* ButVypocti = nullptr;
    // Page 7: the results.
    QPushButton* ButNahled = nullptr;
    QPushButton* ButTisk = nullptr;
    // Pages 8 and 9: the ZPMZ record and the request.
    QPushButton* ButZPMZVstData = nullptr;
    QPushButton* ButZPMZNahled = nullptr;
    QPushButton* ButZPMZTisk = nullptr;
    QPushButton* ButZadostVstData = nullptr;
    QPushButton* ButZadostNahled = nullptr;
    QPushButton* ButZadostTisk = nullptr;

    // "Průvodce..." in the main window's tools menu.
    QAction* SpustPruvodce = nullptr;

protected:
    void showEvent(QShowEvent* Udalost) override;
    bool event(QEvent* Udalost) override;

private:
    QWidget* VytvorStranku(int Index, const QString& Jmeno, const QString& Vysvetleni);
    QPushButton* Tlacitko(QWidget* Stranka, const char* Jmeno, const QString& Titulek);
    QToolButton* TlacitkoAkce(QWidget* Stranka, const char* Jmeno);
    void VytvorTlacitkaStranek();
    // The commands of the windows created after the guide, bound once they exist.
    void PripojAkce();
    void PripojHlavniOkno();
    // The input window on that page; a grid takes the focus when given.
    void UkazVstupniData(int Strana, TBrowseGrid* Grid = nullptr);
    // A row command on the input window's focused grid, the existing parcels when none is.
    void NaGridu(void (TBrowseGrid::*Operace)());
    void UkazVysledky();
};

// The guide while it exists.
extern TPruvod* Pruvod;
