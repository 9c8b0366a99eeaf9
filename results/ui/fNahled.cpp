/*
 * Shows a TGrafika on a drawn sheet of paper and lets the user zoom, turn pages, change settings
 * and hand pages over. Zobraz lends the printable to the window for the length of the modal loop;
 * outside it Grafika is null and the handlers do nothing with pages. Changes of zoom, page,
 * settings or window size all end in NastavVelikostPozadi, which takes the parameters again,
 * places the two paint areas and asks for a repaint. KresliStranu then draws with the parameters
 * left in NahKresba. The same NahKresba is lent to the metafile output, so the screen's resolution
 * has to be set again afterwards.
 */
#include "results/ui/fNahled.h"

#include "document/Nastaveni.h"
#include "document/ui/NastaveniOkna.h"
#include "platform/MessageBox.h"
#include "results/MetafilovyVystup.h"
#include "results/ui/PapirTiskarny.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <exception>
#include <functional>

TNahled* Nahled = nullptr;

namespace {

const QString SekceNahl = QStringLiteral("Nahl");

// A plain area that paints through the window.
class TPlocha : public QWidget
{
public:
    TPlocha(QWidget* Rodic, std::function<void(QPainter&)> Kresli)
        : QWidget(Rodic), m_kresli(std::move(Kresli))
    {
        // Qt no longer clears the background, so the callback must cover the whole area itself;
        // both callbacks used here start by filling it with white.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter Canvas(this);
        m_kresli(Canvas);
    }

private:
    std::function<void(QPainter&)> m_kresli;
};

// The zoom with its spinner: the arrows and keys step to multiples of 10, a typed value is taken.
class TZoomSpin : public QSpinBox
{
public:
    TZoomSpin(QWidget* Rodic, std::function<void(int)> Krok) : QSpinBox(Rodic), m_krok(std::move(Krok)) {}
    // One step whatever the key: a page key would otherwise jump by ten steps.
    void stepBy(int Kroky) override
    {
        // The base class is not called, so the value does not change here; the callback sets the
        // zoom, and UkazZoom brings the new number back into the spinner.
        if (Kroky != 0) m_krok(Kroky > 0 ? 1 : -1);
    }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled Smery = StepNone;
        if (value() < maximum()) Smery |= StepUpEnabled;
        if (value() > minimum()) Smery |= StepDownEnabled;
        return Smery;
    }

private:
    std::function<void(int)> m_krok;
};

QPushButton* Tlacitko(QHBoxLayout* Panel, const QString& Text, const char* Jmeno)
{
    auto* T = new QPushButton(Text);
    T->setObjectName(QLatin1String(Jmeno));
    T->setAutoDefault(false);
    // A mouse click on the button leaves the keyboard focus where it was; Tab still reaches it.
    T->setFocusPolicy(Qt::TabFocus);
    Panel->addWidget(T);
    return T;
}

void Oddelovac(QHBoxLayout* Panel)
{
    auto* Cara = new QFrame;
    Cara->setFrameShape(QFrame::VLine);
    Cara->setFrameShadow(QFrame::Sunken);
    Panel->addWidget(Cara);
}

} // namespace

TNahled::TNahled(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Nahled"));
    setWindowTitle(QStringLiteral("Katimor pro Windows - Náhled"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(900, 760);

    auto* Panel = new QHBoxLayout;
    Panel->setSpacing(4);
    CelaStranka = Tlacitko(Panel, QStringLiteral("&Celá stránka"), "CelaStranka");
    SirkaStranky = Tlacitko(Panel, QStringLiteral("Šířka &stránky"), "SirkaStranky");
    ZoomSpin = new TZoomSpin(this, [this](int Smer) { Smer > 0 ? ZoomNahoru() : ZoomDolu(); });
    ZoomSpin->setObjectName(QStringLiteral("ZoomSpin"));
    ZoomSpin->setRange(MinZoom, MaxZoom);
    ZoomSpin->setSuffix(QStringLiteral("%"));
    ZoomSpin->setValue(Zoom);
    ZoomSpin->setKeyboardTracking(false);
    ZoomSpin->setToolTip(QStringLiteral("Zvětšení"));
    Panel->addWidget(ZoomSpin);
    Oddelovac(Panel);
    Predchozi = Tlacitko(Panel, QStringLiteral("&Předchozí"), "Predchozi");
    Predchozi->setToolTip(QStringLiteral("Předchozí stránka (PageUp)"));
    Dalsi = Tlacitko(Panel, QStringLiteral("&Další"), "Dalsi");
    Dalsi->setToolTip(QStringLiteral("Další stránka (PageDown)"));
    Oddelovac(Panel);
    Nastaveni = Tlacitko(Panel, QStringLiteral("&Nastavení..."), "Nastaveni");
    Tisk = Tlacitko(Panel, QStringLiteral("&Tisk..."), "Tisk");
    EMFClipButton = Tlacitko(Panel, QStringLiteral("Tisk do &ZarnPrint"), "EMFClipButton");
    EMFClipButtonVse = Tlacitko(Panel, QStringLiteral("&Vše do ZarnPrint"), "EMFClipButtonVse");
    Panel->addStretch(1);
    Zavrit = Tlacitko(Panel, QStringLiteral("&Zavřít"), "Zavrit");

    ScrollBox = new QScrollArea(this);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setWidgetResizable(false);
    // The centring is done by NastavVelikostPozadi, which works out the left edge of the sheet
    // itself.
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ScrollBox->setBackgroundRole(QPalette::Dark);
    // Wheel events arrive at the viewport, not at this window, so eventFilter has to watch it
    // there.
    ScrollBox->viewport()->installEventFilter(this);
    Pozadi = new QWidget;
    Pozadi->setObjectName(QStringLiteral("Pozadi"));
    Pozadi->setBackgroundRole(QPalette::Dark);
    Pozadi->setAutoFillBackground(true);
    ScrollBox->setWidget(Pozadi);
    // Created before PaintBox1 because later siblings lie on top; in the other order the white
    // sheet would cover the page.
    PaintBox2 = new TPlocha(Pozadi, [](QPainter& Canvas) {
        // One pixel smaller, because drawRect with a one-pixel pen paints one column and row
        // beyond the size: in an area 100 wide, a rectangle of 99 puts its right edge on pixel 99,
        // still inside.
        const QRect List = Canvas.viewport().adjusted(0, 0, -1, -1);
        Canvas.fillRect(Canvas.viewport(), Qt::white);
        Canvas.setPen(QColor(150, 150, 150));
        Canvas.drawRect(List);
    });
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    PaintBox1 = new TPlocha(Pozadi, [this](QPainter& Canvas) { KresliStranu(Canvas); });
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));

    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(true);

    auto* Rozvrzeni = new QVBoxLayout(this);
    Rozvrzeni->setContentsMargins(4, 4, 4, 0);
    Rozvrzeni->setSpacing(4);
    Rozvrzeni->addLayout(Panel);
    Rozvrzeni->addWidget(ScrollBox, 1);
    Rozvrzeni->addWidget(StatusBar);

    connect(CelaStranka, &QPushButton::clicked, this, &TNahled::CelaStrankaClick);
    connect(SirkaStranky, &QPushButton::clicked, this, &TNahled::SirkaStrankyClick);
    // NastavZoom expects a change, not a value: 125 typed at a zoom of 100 passes 25. Losing the
    // focus without an edit passes 0 and only repeats the layout.
    connect(ZoomSpin, &QSpinBox::editingFinished, this, [this] { NastavZoom(ZoomSpin->value() - Zoom); });
    connect(Predchozi, &QPushButton::clicked, this, &TNahled::PredchoziClick);
    connect(Dalsi, &QPushButton::clicked, this, &TNahled::DalsiClick);
    connect(Nastaveni, &QPushButton::clicked, this, &TNahled::NastaveniClick);
    // Closes with a result that is neither Accepted nor Rejected, so the caller can tell a wish to
    // print from a plain close.
    connect(Tisk, &QPushButton::clicked, this, [this] { done(VysledekTisk); });
    connect(EMFClipButton, &QPushButton::clicked, this, &TNahled::EMFClipButtonClick);
    connect(EMFClipButtonVse, &QPushButton::clicked, this, &TNahled::EMFClipButtonVseClick);
    connect(Zavrit, &QPushButton::clicked, this, &QDialog::reject);
    auto* Nahoru = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    connect(Nahoru, &QShortcut::activated, this, &TNahled::PredchoziClick);
    auto* Dolu = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(Dolu, &QShortcut::activated, this, &TNahled::DalsiClick);

    InstalujPapirTiskarny();
    NahKresba.NastavRozl(PaintBox1, Zoom);
    Nahled = this;
}

TNahled::~TNahled()
{
    // The spinner reports its lost focus while the children go, after this part is gone.
    disconnect(ZoomSpin, nullptr, this, nullptr);
    ScrollBox->viewport()->removeEventFilter(this);
    // Another preview may have taken over the pointer since, and it must not be cleared for that
    // one.
    if (Nahled == this) Nahled = nullptr;
}

int TNahled::Zobraz(TGrafika& AGrafika)
{
    Grafika = &AGrafika;
    // Blocks until the window closes, so AGrafika only has to live as long as this call.
    const int Vysledek = exec();
    Grafika = nullptr;
    return Vysledek;
}

// ---------------------------------------------------------------- zoom and layout

void TNahled::UkazZoom()
{
    const QSignalBlocker Blok(ZoomSpin);
    ZoomSpin->setValue(Zoom);
}

void TNahled::NastavZoom(int Zmena)
{
    // The sum is limited, not the step: 390 with a change of 25 stops at 400. The resolution must
    // be set before the layout, which converts paper sizes to pixels with it. A change of 0 is
    // used to apply the current zoom again.
    Zoom = qBound(MinZoom, Zoom + Zmena, MaxZoom);
    UkazZoom();
    NahKresba.NastavRozl(PaintBox1, Zoom);
    NastavVelikostPozadi();
}

void TNahled::ZoomNahoru()
{
    // The remainder brings odd values onto the grid: 105 adds 5 and 100 adds 10, both giving 110.
    NastavZoom(10 - Zoom % 10);
}

void TNahled::ZoomDolu()
{
    // The remainder is taken off on top of the full ten: 105 loses 15 and 100 loses 10, both
    // giving 90.
    NastavZoom(-10 - Zoom % 10);
}

void TNahled::NastavVelikostPozadi()
{
    if (!Grafika) {
        StatusBar->clearMessage();
        return;
    }
    // The paper and the parameters are settled before Papir is read below. PreberParam runs at
    // each layout because it may depend on the current page, as in TZadostGrafika11, and on
    // settings that have just changed.
    NahKresba.DejVelPapiruTiskarny();
    Grafika->PreberParam(NahKresba);
    const TPapir& P = NahKresba.Papir;
    const int SirkaListu = NahKresba.MX(P.Sirka);
    const int VyskaListu = NahKresba.MY(P.Vyska);
    const int Posuvnik = ScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Centres the sheet in the width left beside a vertical scroll bar, with at least 5 pixels on
    // the left. A box of 900, a bar of 17 and a sheet of 600 give 141; a sheet of 1000 gives a
    // negative half and therefore 5.
    const int Vlevo = qMax(5, (ScrollBox->width() - Posuvnik - SirkaListu) / 2);
    PaintBox2->setGeometry(Vlevo, 5, SirkaListu, VyskaListu);
    // The printable area is placed relative to the sheet's corner by the paper's offsets, scaled
    // by the same zoom.
    PaintBox1->setGeometry(Vlevo + NahKresba.MX(P.PosunX), 5 + NahKresba.MY(P.PosunY),
                           NahKresba.MX(P.KresSirka), NahKresba.MY(P.KresVyska));
    Pozadi->resize(qMax(Vlevo + SirkaListu + 5, SirkaListu + 10), VyskaListu + 10);
    StatusBar->showMessage(QStringLiteral("Strana ") + QString::number(Grafika->VratAktStranu()) +
                           QLatin1Char('/') + QString::number(Grafika->VratPocetStran()));
    // Turning a page usually leaves the geometry as it was, and then Qt would not repaint without
    // being asked.
    PaintBox2->update();
    PaintBox1->update();
}

void TNahled::CelaStrankaClick()
{
    if (!Grafika) return;
    const double Ppi = PaintBox1->logicalDpiX();
    const TPapir& P = NahKresba.Papir;
    // Inverts the scaling from paper to screen: sizes are in 0.1 mm, 254 of them to an inch, and
    // 100 makes it a percentage. The smaller result wins so that both directions fit. For a box of
    // 900 x 760, a sheet of 2100 x 2970 and 96 dpi, the width allows 112.1 and the height 66.8, so
    // the zoom becomes 67.
    const double PodleSirky = (ScrollBox->width() - 10) / double(P.Sirka) / Ppi * 100 * 254;
    const double PodleVysky = (ScrollBox->height() - 10) / double(P.Vyska) / Ppi * 100 * 254;
    NastavZoom(int(std::lround(qMin(PodleSirky, PodleVysky))) - Zoom);
}

void TNahled::SirkaStrankyClick()
{
    if (!Grafika) return;
    const double Ppi = PaintBox1->logicalDpiX();
    const int Posuvnik = ScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const double Novy =
        (ScrollBox->width() - Posuvnik - 11) / double(NahKresba.Papir.Sirka) / Ppi * 100 * 254;
    NastavZoom(int(std::lround(Novy)) - Zoom);
}

// ---------------------------------------------------------------- pages

void TNahled::DalsiClick()
{
    if (!Grafika) return;
    // No check of the last page: the printable limits or ignores the number itself, and the layout
    // then shows the page it really holds.
    Grafika->NastavStranu(Grafika->VratAktStranu() + 1);
    NastavVelikostPozadi();
}

void TNahled::PredchoziClick()
{
    if (!Grafika) return;
    Grafika->NastavStranu(Grafika->VratAktStranu() - 1);
    NastavVelikostPozadi();
}

void TNahled::NastaveniClick()
{
    if (!Grafika) return;
    Grafika->SpustNastaveni();
    // The dialog's outcome is not reported back, so the layout is repeated even after a cancel.
    NastavVelikostPozadi();
}

void TNahled::KresliStranu(QPainter& Canvas)
{
    Canvas.fillRect(Canvas.viewport(), Qt::white);
    if (!Grafika) return;
    // The painter lives only for this paint event, so the pointer is cleared at the end, which is
    // also reached after a caught exception.
    NahKresba.KrCanvas = &Canvas;
    try {
        Grafika->Vykresli(&Canvas, NahKresba, true, true);
    } catch (const std::exception& Chyba) {
        // A page that cannot be drawn shows as far as it got; painting goes on.
        qWarning("%s", Chyba.what());
    }
    NahKresba.KrCanvas = nullptr;
}

// ---------------------------------------------------------------- metafiles

bool TNahled::PredejEMF(bool Vse)
{
    if (!Grafika) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TVystupEMF Vystup(*Grafika, NahKresba);
    const bool Uspech = Vse ? Vystup.VsechnyStrany() : Vystup.AktualniStrana();
    QApplication::restoreOverrideCursor();
    // The surface belongs to the screen again.
    NastavZoom(0);
    return Uspech;
}

bool TNahled::EMFClipButtonClick()
{
    return PredejEMF(false);
}

bool TNahled::EMFClipButtonVseClick()
{
    return PredejEMF(true);
}

// ---------------------------------------------------------------- wheel

void TNahled::Kolecko(int Delta)
{
    QScrollBar* Svisly = ScrollBox->verticalScrollBar();
    const int Predtim = Svisly->value();
    Svisly->setValue(Predtim - Delta);
    // The scroll bar limits its value, so an unchanged value means the end was reached or there is
    // nothing to scroll. At value 0 a Delta of 120 asks for -120, stays at 0 and so turns to the
    // previous page.
    if (Svisly->value() != Predtim || !Grafika) return;
    const int Strana = Grafika->VratAktStranu();
    if (Delta < 0 && Strana < Grafika->VratPocetStran()) {
        DalsiClick();
        // The next page starts at its top and the previous one at its bottom, so reading continues
        // in the direction of the wheel.
        Svisly->setValue(Svisly->minimum());
    } else if (Delta > 0 && Strana > 1) {
        PredchoziClick();
        Svisly->setValue(Svisly->maximum());
    }
}

bool TNahled::eventFilter(QObject* Objekt, QEvent* Udalost)
{
    if (Objekt == ScrollBox->viewport() && Udalost->type() == QEvent::Wheel) {
        const auto* Kolo = static_cast<QWheelEvent*>(Udalost);
        const int Delta = Kolo->angleDelta().y();
        // A purely horizontal movement is left to the scroll area.
        if (Delta == 0) return false;
        if (Kolo->modifiers() & Qt::ControlModifier)
            Delta > 0 ? ZoomNahoru() : ZoomDolu();
        else
            Kolecko(Delta);
        // Consumes the event; otherwise the scroll area would scroll as well, after the zoom or
        // the page had already changed.
        return true;
    }
    return QDialog::eventFilter(Objekt, Udalost);
}

// ---------------------------------------------------------------- showing

void TNahled::UlozINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    UlozPoziciOkna(*this, *Store, SekceNahl);
    Store->writeInteger(SekceNahl, QStringLiteral("Zoom"), Zoom);
}

void TNahled::CtiINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    CtiPoziciOkna(*this, *Store, SekceNahl);
    // A missing entry keeps the current zoom, and a stored value out of range is limited. Only the
    // member changes here; the spinner and the layout follow with the next NastavZoom, as in
    // showEvent.
    Zoom = qBound(MinZoom, Store->readInteger(SekceNahl, QStringLiteral("Zoom"), Zoom), MaxZoom);
}

void TNahled::showEvent(QShowEvent* Udalost)
{
    // A spontaneous event comes from the window system, for example on restoring a minimised
    // window; reading the store then would throw away the zoom in use.
    if (!Udalost->spontaneous()) CtiINI(QLatin1String(KlicNastaveni));
    QDialog::showEvent(Udalost);
    NastavZoom(0);
}

void TNahled::hideEvent(QHideEvent* Udalost)
{
    // As on showing, minimising does not count as hiding, so the store is written only when the
    // program hides the window.
    if (!Udalost->spontaneous()) UlozINI(QLatin1String(KlicNastaveni));
    QDialog::hideEvent(Udalost);
}

void TNahled::resizeEvent(QResizeEvent* Udalost)
{
    QDialog::resizeEvent(Udalost);
    // The centring depends on the width of the scroll area, which the base class has just settled.
    NastavVelikostPozadi();
}
