// The print preview window, driven without ever running it modally: zoom, layout of the sheet,
// paging by buttons and wheel, its settings, the print button and the hand-over of a page.

#include "NahledTestPomucky.h"
#include "TestSupport.h"
#include "app/QtTisk.h"

#include "document/Nastaveni.h"
#include "document/NastaveniProgramu.h"
#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"
#include "platform/ui/Tiskarna.h"
#include "results/MetafilovyVystup.h"
#include "results/ui/fNahled.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPageLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QWheelEvent>

namespace {

// Sends one wheel event to the middle of the scroll area's viewport. Delta is the angle delta, 120
// for one notch, and the pixel delta stays empty, so a handler has only the angle to go by.
// sendEvent delivers it synchronously, so the caller can check the window on its next line.
void Kolecko(TNahled& N, int Delta, Qt::KeyboardModifiers Klavesy = Qt::NoModifier)
{
    QWidget* Plocha = N.ScrollBox->viewport();
    const QPointF Kde(Plocha->width() / 2.0, Plocha->height() / 2.0);
    QWheelEvent Udalost(Kde, Plocha->mapToGlobal(Kde), QPoint(), QPoint(0, Delta), Qt::NoButton, Klavesy,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(Plocha, &Udalost);
}

// Gives each test a fresh window over a three-page printable. The window holds a plain pointer to
// Grafika, so Grafika is declared before N and outlives it.
class NahledOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InicializujSdilene();
        NastaveniProgramu() = TNastaveniProgramu{};
        NastavZdrojDeleniStrany({});
        // The print button's test checks that this file is absent, so one left by an earlier test
        // must go.
        QFile::remove(TVystupEMF::SouborMetafilu(false));
        // A hidden window leaves its zoom in this section; without erasing it the next window
        // would start with the zoom of an earlier test. It has to happen before the window is
        // created and shown.
        OtevriNastaveni(QLatin1String(KlicNastaveni))->eraseSection(QStringLiteral("Nahl"));
        N = std::make_unique<TNahled>();
        // A fixed size keeps the scrolling and fitting checks independent of the window's default
        // size.
        N->resize(900, 700);
        N->Grafika = &Grafika;
    }
    void TearDown() override
    {
        N.reset();
        NastaveniProgramu() = TNastaveniProgramu{};
    }
    void Ukaz(int Zoom = 100)
    {
        N->show();
        QApplication::processEvents();
        // NastavZoom takes a change, not a target: going from 80 to 150 passes 70.
        N->NastavZoom(Zoom - N->Zoom);
    }
    QString Stav() const { return N->StatusBar->currentMessage(); }

    TTestGrafika Grafika;
    std::unique_ptr<TNahled> N;
};

} // namespace

// The expected values are those of adding or subtracting ten, cutting down to a multiple of ten
// and then keeping within 10 to 400. So 95 goes up to 100 (105 cut) but down to 80 (85 cut), and
// 15 goes down to 10 (5 cut to 0, then limited).
TEST_F(NahledOkno, TheSpinnerAndCtrlWheelStepToMultiplesOfTenWithinTheLimits)
{
    enum TKrok
    {
        Nahoru,
        Dolu,
        KoleckoNahoru,
        KoleckoDolu,
        SipkaNahoru,
        SipkaDolu
    };
    struct TPripad
    {
        int Zoom;
        TKrok Krok;
        int Ocekavany;
    };
    const TPripad Pripady[] = {
        {95, Nahoru, 100},
        {95, Dolu, 80},
        {100, Nahoru, 110},
        {100, Dolu, 90},
        {95, KoleckoDolu, 80},
        {95, KoleckoNahoru, 100},
        {15, Dolu, 10},
        {10, Dolu, 10},
        {395, Nahoru, 400},
        {400, Nahoru, 400},
        {400, KoleckoNahoru, 400},
        {10, KoleckoDolu, 10},
        {95, SipkaNahoru, 100},
        {95, SipkaDolu, 80},
    };
    Ukaz();
    for (const TPripad& P : Pripady) {
        // The zoom is set directly, so the spinner still shows the previous case's result. The
        // first arrow case depends on this: the spinner is left at 10, yet 100 is expected from
        // 95, so a step must start from Zoom and not from the number shown.
        N->Zoom = P.Zoom;
        switch (P.Krok) {
        case Nahoru:
            N->ZoomNahoru();
            break;
        case Dolu:
            N->ZoomDolu();
            break;
        case KoleckoNahoru:
            Kolecko(*N, 120, Qt::ControlModifier);
            break;
        case KoleckoDolu:
            Kolecko(*N, -120, Qt::ControlModifier);
            break;
        case SipkaNahoru:
            N->ZoomSpin->stepUp();
            break;
        case SipkaDolu:
            N->ZoomSpin->stepDown();
            break;
        }
        EXPECT_EQ(N->Zoom, P.Ocekavany) << "from " << P.Zoom << " step " << P.Krok;
        EXPECT_EQ(N->ZoomSpin->text(), QString::number(P.Ocekavany) + QLatin1Char('%'));
    }
    // The page is drawn at the zoom chosen.
    EXPECT_EQ(N->NahKresba.RozlX, N->Zoom * N->PaintBox1->logicalDpiX() / 100);
}

TEST_F(NahledOkno, TheSheetHasThePapersSizeAndThePageSitsAtThePrintersOffset)
{
    // This is a reference to the shared printer, so the layout set here would reach later tests
    // unless it is put back at the end.
    QPrinter& Tiskarna = platform::currentPrinter();
    const QPageLayout Puvodni = Tiskarna.pageLayout();
    Tiskarna.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(5, 4, 6, 7),
                                       QPageLayout::Millimeter));
    Ukaz(100);

    const TKresba& K = N->NahKresba;
    // Sizes are in 0.1 mm. A5 is 1480 x 2100, the offset is the left and top margins 50 and 40,
    // and the printable area is 1480 - 50 - 60 = 1370 by 2100 - 40 - 70 = 1990.
    EXPECT_EQ(K.Papir, (TPapir{1480, 2100, 50, 40, 1370, 1990}));
    EXPECT_EQ(N->PaintBox2->size(), QSize(K.MX(1480), K.MY(2100)));
    EXPECT_EQ(N->PaintBox2->y(), 5);
    const int Posuvnik = N->ScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The sheet is centred in the width left beside a vertical scroll bar, but stays at least 5
    // pixels from the left edge when it is wider than that.
    EXPECT_EQ(N->PaintBox2->x(), qMax(5, (N->ScrollBox->width() - Posuvnik - K.MX(1480)) / 2));
    EXPECT_EQ(N->PaintBox1->pos() - N->PaintBox2->pos(), QPoint(K.MX(50), K.MY(40)));
    EXPECT_EQ(N->PaintBox1->size(), QSize(K.MX(1370), K.MY(1990)));
    // The background leaves 5 pixels above the sheet and 5 below it.
    EXPECT_EQ(N->Pozadi->height(), K.MY(2100) + 10);
    // The printable's margins are measured from the paper, less the printer's offset.
    EXPECT_EQ(K.OkrajX, 200 - 50);
    EXPECT_EQ(K.OkrajY, 150 - 40);

    // The checks above are all EXPECT, which do not end the test, so a failed one still lets the
    // layout be restored.
    Tiskarna.setPageLayout(Puvodni);
}

TEST_F(NahledOkno, WholePageAndPageWidthFitTheSheetToTheScrollArea)
{
    Ukaz();
    N->CelaStrankaClick();
    // 5 pixels are kept free above the sheet and 5 below.
    const int Vyska = N->ScrollBox->height() - 10;
    // Within what the whole-percent zoom and the whole dots per inch of the surface allow.
    EXPECT_LE(N->PaintBox2->height(), Vyska);
    // Rounding down makes the sheet a little smaller than the space: at 96 dpi a zoom of 60 gives
    // 57 dots per inch instead of 57.6. The lower bound of 96 % allows for this.
    EXPECT_GE(N->PaintBox2->height(), Vyska * 96 / 100);
    EXPECT_LE(N->PaintBox2->width(), N->ScrollBox->width() - 10 + 2);

    N->SirkaStrankyClick();
    const int Posuvnik = N->ScrollBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Fitting to the width makes the sheet taller than the area, so room for the vertical scroll
    // bar is taken off as well.
    const int Sirka = N->ScrollBox->width() - Posuvnik - 11;
    EXPECT_LE(N->PaintBox2->width(), Sirka);
    EXPECT_GE(N->PaintBox2->width(), Sirka * 96 / 100);
}

TEST_F(NahledOkno, ButtonsTurnPagesWithinTheDocumentAndTheStatusBarFollows)
{
    Ukaz();
    EXPECT_EQ(Stav(), QStringLiteral("Strana 1/3"));
    N->Predchozi->click();
    EXPECT_EQ(Stav(), QStringLiteral("Strana 1/3"));
    N->Dalsi->click();
    EXPECT_EQ(Stav(), QStringLiteral("Strana 2/3"));
    N->Dalsi->click();
    N->Dalsi->click();
    EXPECT_EQ(Stav(), QStringLiteral("Strana 3/3"));
    N->Predchozi->click();
    EXPECT_EQ(Stav(), QStringLiteral("Strana 2/3"));
    // The printable itself has to have turned; the status text alone would not show that.
    EXPECT_EQ(Grafika.Akt, 2);
}

TEST_F(NahledOkno, TheWheelScrollsAndTurnsThePageOnlyAtEitherEnd)
{
    Ukaz(150);
    QScrollBar* Svisly = N->ScrollBox->verticalScrollBar();
    // More than two notches of travel are needed, so that the first notch from the top cannot
    // already reach the end.
    ASSERT_GT(Svisly->maximum(), 240);

    Kolecko(*N, -120);
    EXPECT_EQ(Svisly->value(), 120);
    EXPECT_EQ(Grafika.Akt, 1);

    Svisly->setValue(Svisly->maximum());
    // At the bottom the notch turns the page and the view starts at the top of the next one;
    // turning back lands at the bottom, so reading continues without a jump.
    Kolecko(*N, -120);
    EXPECT_EQ(Grafika.Akt, 2);
    EXPECT_EQ(Svisly->value(), Svisly->minimum());

    Kolecko(*N, 120);
    EXPECT_EQ(Grafika.Akt, 1);
    EXPECT_EQ(Svisly->value(), Svisly->maximum());

    // Nothing before the first page and nothing after the last.
    Svisly->setValue(0);
    Kolecko(*N, 120);
    EXPECT_EQ(Grafika.Akt, 1);
    // The page is set on the printable behind the window's back, so the window must ask the
    // printable which page is current.
    Grafika.Akt = 3;
    Svisly->setValue(Svisly->maximum());
    Kolecko(*N, -120);
    EXPECT_EQ(Grafika.Akt, 3);
}

TEST_F(NahledOkno, ThePrintButtonClosesWithResultSixAndPrintsNothingItself)
{
    platform::RecordingLauncher Spoustec;
    platform::ScriptedResponder Odpovedi;
    // open() returns at once, unlike exec(), so the test can go on to click the button.
    N->open();
    QApplication::processEvents();
    N->Tisk->click();
    EXPECT_EQ(N->result(), TNahled::VysledekTisk);
    EXPECT_FALSE(N->isVisible());
    EXPECT_FALSE(QFile::exists(TVystupEMF::SouborMetafilu(false)));
    EXPECT_TRUE(Spoustec.started.isEmpty());
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
}

TEST_F(NahledOkno, TheSettingsButtonOpensThePrintablesSettingsAndLaysOutAgain)
{
    Ukaz();
    // The page count changes after the window has shown 1/3, so 1/5 can appear only if the window
    // asks for it again once the settings have closed.
    Grafika.Stran = 5;
    N->Nastaveni->click();
    EXPECT_EQ(Grafika.Nastaveni, 1);
    EXPECT_EQ(Stav(), QStringLiteral("Strana 1/5"));
}

TEST_F(NahledOkno, ZoomAndPlacementAreKeptInTheirSection)
{
    Ukaz();
    N->NastavZoom(150 - N->Zoom);
    // The zoom is read from the settings only after hiding, since that is when it must have been
    // stored.
    N->hide();
    EXPECT_EQ(OtevriNastaveni(QLatin1String(KlicNastaveni))
                  ->readInteger(QStringLiteral("Nahl"), QStringLiteral("Zoom"), 0),
              150);

    TNahled Dalsi;
    Dalsi.Grafika = &Grafika;
    Dalsi.show();
    EXPECT_EQ(Dalsi.Zoom, 150);
    EXPECT_EQ(Dalsi.ZoomSpin->value(), 150);
    // Hiding stores this window's zoom of 150, so it must come before the damaged value is
    // written, which it would otherwise replace.
    Dalsi.hide();

    // A damaged value stays within the limits.
    OtevriNastaveni(QLatin1String(KlicNastaveni))
        ->writeString(QStringLiteral("Nahl"), QStringLiteral("Zoom"), QStringLiteral("9000"));
    TNahled Treti;
    Treti.show();
    EXPECT_EQ(Treti.Zoom, TNahled::MaxZoom);
    Treti.hide();
}

TEST_F(NahledOkno, TheCurrentPageGoesToThePrintProgramAndThePreviewStaysAsItWas)
{
    TFalesnyZarnPrint ZarnPrint;
    ASSERT_TRUE(ZarnPrint.Posloucha());
    platform::ScriptedResponder Odpovedi;
    Ukaz(80);
    N->Dalsi->click();
    const int OkrajX = N->NahKresba.OkrajX;
    const int OkrajY = N->NahKresba.OkrajY;
    const TPapir Papir = N->NahKresba.Papir;

    ASSERT_TRUE(N->EMFClipButtonClick());

    const QList<QByteArray> Prijate = ZarnPrint.Prijate(2);
    ASSERT_EQ(Prijate.size(), 2);
    EXPECT_TRUE(Prijate.at(0).startsWith("ADDEMF\""));
    // Positions are in millimetres, 0.5 mm outside the margins: (200 - 5) / 10 = 19.5 and (150 -
    // 5) / 10 = 14.5. The title ends in the page number.
    EXPECT_TRUE(Prijate.at(0).endsWith(" 19.5 14.5 \"Kvz Tabulka2\""));
    EXPECT_EQ(Prijate.at(1), QByteArray("ACTIVATE"));
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
    // Back on the screen at the same zoom and margins.
    EXPECT_EQ(N->Zoom, 80);
    EXPECT_EQ(N->NahKresba.RozlX, 80 * N->PaintBox1->logicalDpiX() / 100);
    EXPECT_EQ(N->NahKresba.OkrajX, OkrajX);
    EXPECT_EQ(N->NahKresba.OkrajY, OkrajY);
    EXPECT_EQ(N->NahKresba.Papir, Papir);
    EXPECT_EQ(Stav(), QStringLiteral("Strana 2/3"));
}

TEST_F(NahledOkno, AllPagesGoToThePrintProgramAndTheCurrentPageStays)
{
    TFalesnyZarnPrint ZarnPrint;
    ASSERT_TRUE(ZarnPrint.Posloucha());
    Ukaz();
    N->Dalsi->click();
    ASSERT_TRUE(N->EMFClipButtonVseClick());
    const QList<QByteArray> Prijate = ZarnPrint.Prijate(6);
    ASSERT_EQ(Prijate.size(), 6);
    // Each page sends two macros, so page s has its ADDEMF at index 2 * (s - 1), which is 0, 2 and
    // 4, with an ACTIVATE after each.
    for (int s = 1; s <= 3; ++s)
        EXPECT_TRUE(
            Prijate.at(2 * (s - 1)).endsWith(QByteArray("\"Kvz Tabulka") + QByteArray::number(s) + '"'));
    EXPECT_EQ(Grafika.Akt, 2);
    EXPECT_EQ(Stav(), QStringLiteral("Strana 2/3"));
}

TEST_F(NahledOkno, WithoutAPrintProgramTheButtonReportsTheLinkError)
{
    // No fake print program listens in this test, so the hand-over has nothing to connect to and
    // its message is caught here.
    platform::ScriptedResponder Odpovedi;
    Ukaz();
    EXPECT_FALSE(N->EMFClipButtonClick());
    ASSERT_EQ(Odpovedi.asked().size(), 1);
    EXPECT_TRUE(
        Odpovedi.asked().first().text.startsWith(QStringLiteral("Nepodarilo se pripojit k DDE serveru.")));
}
