#pragma once
// The information window: a small tool window that stays on top and shows the figures of the
// current rows while the user works. It computes nothing itself: the active child writes its
// fields whenever the program is idle (the input-data window its current parcels, the results
// window the sum and mean of the selected cells).

#include <QString>
#include <QWidget>

#include <cstdint>

class QLineEdit;
class QTabWidget;
class TBrowseGrid;

// The current parcel of one grid: its number, the sum of its parts, that sum minus its area.
struct TUdajeParcely
{
    QString Parcela;
    std::int32_t SoucetDilu = 0;
    std::int32_t RozdilDilu = 0;
};
TUdajeParcely UdajeParcely(const TBrowseGrid& Grid);

// A number as the window shows it: the sum as a plain number, the mean with two decimals.
QString TextSouctu(double Soucet);
QString TextPrumeru(double Prumer);

class TInfOkno : public QWidget
{
    Q_OBJECT
public:
    explicit TInfOkno(QWidget* parent = nullptr);
    ~TInfOkno() override;
    TInfOkno(const TInfOkno&) = delete;
    TInfOkno& operator=(const TInfOkno&) = delete;

    // The input page: the current parcels of the existing, new and ZE grids.
    void NastavVstupniData(const TUdajeParcely& Puv, const TUdajeParcely& Nov, const TUdajeParcely& Poz);
    // The results page: the sum and mean of the numeric cells selected in a result grid, as
    // its Spocti gives them; the results window calls it from its idle work (PriNecinnosti).
    void NastavVysledky(double Soucet, double Prumer);
    // Turns to the input page (the input-data window does so when it is activated).
    void UkazVstupniData();
    // Switches the window on or off (ZobrazitInfOkno) and shows or hides it to match.
    void Prepni();

    // Section "Info" of the store of that name: the placement; its size is written, not read.
    void UlozIni(const QString& JmenoINI);
    void CtiIni(const QString& JmenoINI);
    // A place was read from the settings; without one the main window places it at start.
    bool MaVlastniMisto() const { return m_VlastniMisto; }

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabVstup = nullptr;
    QWidget* TabVysledky = nullptr;
    // Existing parcels: parcel, sum of parts, difference.
    QLineEdit* Edit7 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit6 = nullptr;
    // New parcels.
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit8 = nullptr;
    // ZE parcels.
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit9 = nullptr;
    // Sum and mean.
    QLineEdit* Edit10 = nullptr;
    QLineEdit* Edit11 = nullptr;

protected:
    void showEvent(QShowEvent* Udalost) override;
    void closeEvent(QCloseEvent* Udalost) override;

private:
    bool m_VlastniMisto = false;
};

// The information window while it exists.
extern TInfOkno* InfOkno;
