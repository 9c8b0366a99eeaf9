#pragma once
// The print preview of every printable: the current page on a sheet of paper at a chosen zoom,
// paging, the printable's settings, and the hand-over of the current page or of all pages to
// the print program. The caller puts its printable into Grafika and shows the window modally;
// the result VysledekTisk asks the caller to print.

#include "results/Kresba.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStatusBar;

class TNahled : public QDialog
{
    Q_OBJECT
public:
    // The modal result of the print button.
    static constexpr int VysledekTisk = 6;
    static constexpr int MinZoom = 10;
    static constexpr int MaxZoom = 400;

    explicit TNahled(QWidget* parent = nullptr);
    ~TNahled() override;
    TNahled(const TNahled&) = delete;
    TNahled& operator=(const TNahled&) = delete;

    // Shows the printable modally and lets it go afterwards; the modal result.
    int Zobraz(TGrafika& AGrafika);

    // The placement and the zoom in the store of that name ("Software\Katimor" or a settings
    // file); the window reads the per-user store when shown and writes it when hidden.
    void UlozINI(const QString& Jmeno);
    void CtiINI(const QString& Jmeno);

    // Zoom += Zmena within MinZoom..MaxZoom, then the layout.
    void NastavZoom(int Zmena);
    // Sheet and printable area for the zoom, the printer's paper and the current page.
    void NastavVelikostPozadi();
    // The zoom of the whole sheet, and of the sheet's width, in the scroll area.
    void CelaStrankaClick();
    void SirkaStrankyClick();
    // The spinner's steps: to the next multiple of 10 up, to the previous one at least 10 down.
    void ZoomNahoru();
    void ZoomDolu();
    void DalsiClick();
    void PredchoziClick();
    void NastaveniClick();
    // The current page, or every page, as metafiles to the print program (or the open PDF).
    bool EMFClipButtonClick();
    bool EMFClipButtonVseClick();

    TGrafika* Grafika = nullptr; // set and cleared by the caller, not owned
    TKresba NahKresba;
    int Zoom = 100;

    QScrollArea* ScrollBox = nullptr;
    QWidget* Pozadi = nullptr;
    QWidget* PaintBox2 = nullptr; // the sheet of paper
    QWidget* PaintBox1 = nullptr; // the printable area, where the page is drawn
    QPushButton* CelaStranka = nullptr;
    QPushButton* SirkaStranky = nullptr;
    QSpinBox* ZoomSpin = nullptr;
    QPushButton* Predchozi = nullptr;
    QPushButton* Dalsi = nullptr;
    QPushButton* Nastaveni = nullptr;
    QPushButton* Tisk = nullptr;
    QPushButton* EMFClipButton = nullptr;
    QPushButton* EMFClipButtonVse = nullptr;
    QPushButton* Zavrit = nullptr;
    QStatusBar* StatusBar = nullptr;

protected:
    void showEvent(QShowEvent* Udalost) override;
    void hideEvent(QHideEvent* Udalost) override;
    void resizeEvent(QResizeEvent* Udalost) override;
    bool eventFilter(QObject* Objekt, QEvent* Udalost) override;

private:
    void KresliStranu(QPainter& Canvas);
    // The current page, or every page, through the metafile output; the zoom's surface after.
    bool PredejEMF(bool Vse);
    // The wheel without Ctrl: scrolls, and at either end turns the page.
    void Kolecko(int Delta);
    void UkazZoom();
};

// The preview while it exists.
extern TNahled* Nahled;
