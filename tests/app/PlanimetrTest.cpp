// The planimeter driven by a scripted tablet: areas, the list of sides, partial areas, the
// calibrations, its settings and its failures.

#include "app/fPlanimetr.h"

#include "app/AutCBox.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/ui/fOdchyl.h"
#include "platform/InputQuery.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QTableWidget>
#include <QTabletEvent>
#include <QTest>

#include <cstring>
#include <memory>

using platform::ScriptedInputs;
using platform::ScriptedResponder;
using platform::ScriptedTabletSource;

namespace {

const QString Sekce = QStringLiteral("Planim");

// Gives each test a window on default settings, driven by a scripted tablet. The message box
// responder and the limit deviation window are declared before the planimeter, so they exist
// before it and outlive it.
class PlanimetrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Erased and flushed before the window is made, so that coefficients, scale history or
        // position stored by an earlier test cannot leak in.
        const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        Store->eraseSection(Sekce);
        Store->flush();
        okno = std::make_unique<TPlanimetr>();
        auto z = std::make_unique<ScriptedTabletSource>();
        // The window's Tablet takes ownership of the source; zdroj only observes it. A test that
        // sets another source must not use zdroj afterwards.
        zdroj = z.get();
        okno->Tablet->NastavZdroj(std::move(z));
    }

    void TearDown() override
    {
        okno.reset();
        // Clears the runner, because tests install lambdas that hold references to their local
        // variables.
        TPlanimetr::NastavSpusteni({});
    }

    // The corners in order, each clicked with the cursor.
    void Klikni(std::initializer_list<QPoint> Body)
    {
        for (const QPoint& b : Body)
            zdroj->click(b.x(), b.y());
    }

    // The corners follow the outline from the origin. Their order matters: swapping two of them
    // would make the sides cross and change the computed area.
    void Obdelnik(int Sirka, int Vyska) { Klikni({{0, 0}, {Sirka, 0}, {Sirka, Vyska}, {0, Vyska}}); }

    // Selects the old text first so that typing replaces it, and ends with Return, which commits
    // the value and triggers the recalculation.
    static void Napis(QLineEdit* Pole, const QString& Text)
    {
        Pole->selectAll();
        QTest::keyClicks(Pole, Text);
        QTest::keyClick(Pole, Qt::Key_Return);
    }

    // An empty memo gives a list with one empty string, not an empty list.
    QStringList Memo() const { return okno->Memo1->toPlainText().split(QLatin1Char('\n')); }

    // Records the message boxes that come up, so a test can also prove that there was none.
    ScriptedResponder odpovedi;
    // Receives the measured area in eVymera. The tests never hand it to the planimeter, which
    // finds it by itself, so it only has to exist.
    TOdchyl odchyl;
    std::unique_ptr<TPlanimetr> okno;
    ScriptedTabletSource* zdroj = nullptr;
};

} // namespace

TEST_F(PlanimetrTest, ShowsItsControlsAndTheCommand)
{
    EXPECT_EQ(Planimetr, okno.get());
    EXPECT_EQ(okno->objectName(), QStringLiteral("Planimetr"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Planimetr"));
    EXPECT_EQ(okno->GroupNastaveni->title(), QStringLiteral(" Nastavení "));
    EXPECT_EQ(okno->GroupPlochy->title(), QStringLiteral(" Plochy "));
    EXPECT_EQ(okno->GroupKoef->title(), QStringLiteral(" Kalibrační koeficienty "));
    EXPECT_EQ(okno->GroupSouradnice->title(), QStringLiteral(" Souřadnice "));
    EXPECT_EQ(okno->ACMeritko->currentText(), QStringLiteral("1000"));
    EXPECT_EQ(okno->Edit2->text(), QStringLiteral("0"));
    const std::pair<QPushButton*, const char*> tlacitka[] = {
        {okno->ButNulovat, "&Nulovat"}, {okno->ButPlus, "&+ díl"},  {okno->ButMinus, "&- díl"},
        {okno->ButKalib, "&Kalibrace"}, {okno->ButRucne, "&Ručně"}, {okno->ButOK, "&OK"},
        {okno->ButStorno, "Storno"},
    };
    for (const auto& [tlacitko, titulek] : tlacitka)
        EXPECT_EQ(tlacitko->text(), QString::fromUtf8(titulek));
    QStringList popisky;
    // The labels are looked up by their text among all children, so neither their order nor
    // additional labels matter.
    for (const QLabel* l : okno->findChildren<QLabel*>())
        popisky << l->text();
    for (const char* p : {"&Měřítko 1:", "&Srážka %", "Určená plocha [m2]:", "Celkem plocha [m2]:", "Osa X:",
                          "Osa Y:", "Xdigit=", "Ydigit="})
        EXPECT_TRUE(popisky.contains(QString::fromUtf8(p))) << p;

    EXPECT_EQ(okno->Planimetruj->text(), QStringLiteral("Planimetr..."));
    EXPECT_EQ(okno->Planimetruj->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));
    EXPECT_EQ(okno->Planimetruj->property("kvzKategorie").toString(), QStringLiteral("Pomůcky"));
}

TEST_F(PlanimetrTest, ASquareOfSideTenGivesItsAreaByScaleAndShrinkage)
{
    struct Pripad
    {
        const char* meritko;
        const char* srazka;
        const char* plocha;
    };
    // The scale works on lengths and the shrinkage on the area. At 1:2000 the sides are 10 * 2 =
    // 20, which gives 400; 2 % gives 100 * 1.02 = 102, not the 104 that stretching both sides
    // would give. The last row has to set the scale back to 1000.
    const Pripad pripady[] = {{"1000", "0", "100"}, {"2000", "0", "400"}, {"1000", "2", "102"}};
    okno->show();
    EXPECT_EQ(Memo(), QStringList{QStringLiteral("Sejměte body pro výpočet plochy:")});
    // The points are clicked once for all rows; each row only changes the factors, so the area
    // must be recomputed from the points kept.
    Obdelnik(10, 10);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.meritko + std::string(" ") + p.srazka);
        Napis(okno->ACMeritko->lineEdit(), QLatin1String(p.meritko));
        Napis(okno->Edit2, QLatin1String(p.srazka));
        EXPECT_EQ(okno->Label3->text(), QLatin1String(p.plocha));
        EXPECT_EQ(odchyl.eVymera->text(), QLatin1String(p.plocha));
        EXPECT_EQ(okno->Vysledek(), QLatin1String(p.plocha));
    }
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST_F(PlanimetrTest, ThreePointsInALineGiveNoAreaAndFourListLines)
{
    okno->show();
    Klikni({{0, 0}, {5, 0}, {10, 0}});
    EXPECT_EQ(okno->Label3->text(), QStringLiteral("0"));
    // Each line holds the distance from the point before, so the first has none. The extra last
    // line closes the outline back to point 1, here 5 + 5 = 10.
    EXPECT_EQ(Memo(), (QStringList{"1: ", "2: 5.00", "3: 5.00", "1: 10.00"}));
    // The lengths are on the ground: scale 1:2000 doubles them.
    Napis(okno->ACMeritko->lineEdit(), QStringLiteral("2000"));
    EXPECT_EQ(Memo(), (QStringList{"1: ", "2: 10.00", "3: 10.00", "1: 20.00"}));
}

TEST_F(PlanimetrTest, APressHeldOrRepeatedWithoutReleaseAddsNoPoint)
{
    okno->show();
    // The first number is the button state, then come X and Y. A point is added only when the
    // state goes from 0 to pressed, so the packet with 0 has to come first.
    zdroj->send({0, 3, 4});
    zdroj->send({1, 3, 4});
    EXPECT_EQ(okno->Pocet(), 1);
    zdroj->send({1, 3, 4});
    // Moving with the button held still updates the shown coordinates, but the number of points
    // stays.
    zdroj->send({1, 8, 9});
    EXPECT_EQ(okno->Pocet(), 1);
    EXPECT_EQ(okno->Label1->text(), QStringLiteral("8"));
    EXPECT_EQ(okno->Label2->text(), QStringLiteral("9"));
    // The release arms the next press. That one uses button state 2, so any of the two states
    // tried here counts as a press.
    zdroj->send({0, 8, 9});
    zdroj->send({2, 8, 9});
    EXPECT_EQ(okno->Pocet(), 2);
    // The second point lies where the cursor was before that press: 5 and 5 away from the first.
    EXPECT_EQ(Memo().last(), QStringLiteral("2: 7.07"));
}

TEST_F(PlanimetrTest, PartialAreasAddUpInTheTotalAndTheLimitDeviationWindow)
{
    okno->show();
    Obdelnik(12, 10);
    EXPECT_EQ(okno->Label3->text(), QStringLiteral("120"));
    // Kept for comparison: the same cell has to differ once the total has gone from 120 to 100.
    const QString odchylka120 = odchyl.StringGrid1->item(5, 0)->text();
    // Adds the current area to the total and clears the points, so the next outline starts from
    // nothing.
    okno->ButPlus->click();
    EXPECT_EQ(okno->Label10->text(), QStringLiteral("120"));
    EXPECT_EQ(okno->Label3->text(), QStringLiteral("0"));
    EXPECT_EQ(odchyl.eVymera->text(), QStringLiteral("120"));

    Obdelnik(2, 10);
    EXPECT_EQ(okno->Label3->text(), QStringLiteral("20"));
    EXPECT_EQ(odchyl.eVymera->text(), QStringLiteral("120")) << "the total goes there while it is not 0";
    // Subtracts the current 20 from the total: 120 - 20 = 100.
    okno->ButMinus->click();
    EXPECT_EQ(okno->Label10->text(), QStringLiteral("100"));
    EXPECT_EQ(odchyl.eVymera->text(), QStringLiteral("100"));
    EXPECT_NE(odchyl.StringGrid1->item(5, 0)->text(), odchylka120) << "the window recomputed";
    // With a total other than 0 the result is the total; with no partial areas it is the current
    // area, as the square test shows.
    EXPECT_EQ(okno->Vysledek(), QStringLiteral("100"));

    okno->ButNulovat->click();
    EXPECT_EQ(okno->Label10->text(), QStringLiteral("0"));
    EXPECT_EQ(odchyl.eVymera->text(), QStringLiteral("0"));
    EXPECT_EQ(Memo(), QStringList{QStringLiteral("Sejměte body pro výpočet plochy:")});
}

TEST_F(PlanimetrTest, CalibrationMeasuresEachAxisTwiceAndAsksForTheLengths)
{
    // The answers are used in the order of the questions, and Y is calibrated before X: 50 / 250 =
    // 0.2, then 25 / 100 = 0.25.
    ScriptedInputs vstupy({QStringLiteral("50"), QStringLiteral("25")});
    okno->show();
    okno->ButKalib->click();
    EXPECT_TRUE(okno->KalibrAktivni());
    EXPECT_EQ(okno->ButKalib->text(), QStringLiteral("S&top"));
    // The areas, the settings and the manual entry are locked while clicks serve the calibration,
    // and come back when it ends.
    EXPECT_FALSE(okno->GroupPlochy->isEnabled());
    EXPECT_FALSE(okno->GroupNastaveni->isEnabled());
    EXPECT_FALSE(okno->ButRucne->isEnabled());

    // Two passes over the same pair of points. The question for the length comes only after the
    // fourth click, when both passes are done.
    Klikni({{0, 0}, {0, 250}, {0, 0}, {0, 250}});
    // An assertion that stops the test, since the lines below index the list of questions.
    ASSERT_EQ(vstupy.asked().size(), 1);
    EXPECT_EQ(vstupy.asked()[0].caption, QStringLiteral("Určení koeficientu Y"));
    EXPECT_EQ(vstupy.asked()[0].prompt, QStringLiteral("Změřená délka=250.00   zadejte správnou délku:"));
    EXPECT_EQ(vstupy.asked()[0].value, QString());
    EXPECT_DOUBLE_EQ(okno->KoefY(), 0.2);
    EXPECT_EQ(okno->Label5->text(), QStringLiteral("0.2"));

    // Stops one click short of the end, because the eighth point replaces the log in the memo with
    // the normal prompt and it could no longer be compared.
    Klikni({{0, 0}, {100, 0}, {0, 0}});
    const QStringList ocekavano = {
        "Sejmi 2x stejné dva body ve známé vzdálenosti ve směru osy Y:",
        "******* 1.snímání kalibrace Y *******",
        "1.bod s menší souřadnicí Y sejmi...",
        "  Xdigit=0  Ydigit=0",
        "2.bod s větší souřadnicí Y sejmi...",
        "  Xdigit=0  Ydigit=250",
        " ",
        "******* 2.snímání kalibrace Y *******",
        "1.bod s menší souřadnicí Y sejmi...",
        "  Xdigit=0  Ydigit=0",
        "2.bod s větší souřadnicí Y sejmi...",
        "  Xdigit=0  Ydigit=250",
        "*************************************",
        "Sejmi 2x stejné dva body ve známé vzdálenosti ve směru osy X:",
        "******* 1.snímání kalibrace X *******",
        "1.bod s menší souřadnicí X sejmi...",
        "  Xdigit=0  Ydigit=0",
        "2.bod s větší souřadnicí X sejmi...",
        "  Xdigit=100  Ydigit=0",
        " ",
        "******* 2.snímání kalibrace X *******",
        "1.bod s menší souřadnicí X sejmi...",
        "  Xdigit=0  Ydigit=0",
        "2.bod s větší souřadnicí X sejmi...",
    };
    EXPECT_EQ(Memo(), ocekavano);

    Klikni({{100, 0}});
    ASSERT_EQ(vstupy.asked().size(), 2);
    EXPECT_EQ(vstupy.asked()[1].caption, QStringLiteral("Určení koeficientu X"));
    EXPECT_EQ(vstupy.asked()[1].prompt, QStringLiteral("Změřená délka=100.00   zadejte správnou délku:"));
    EXPECT_DOUBLE_EQ(okno->KoefX(), 0.25);
    EXPECT_EQ(okno->Label4->text(), QStringLiteral("0.25"));
    // The eighth point ends the calibration.
    EXPECT_FALSE(okno->KalibrAktivni());
    EXPECT_EQ(okno->ButKalib->text(), QStringLiteral("&Kalibrace"));
    EXPECT_TRUE(okno->GroupPlochy->isEnabled());
    EXPECT_TRUE(okno->GroupNastaveni->isEnabled());
    EXPECT_TRUE(okno->ButRucne->isEnabled());
    EXPECT_EQ(Memo(), QStringList{QStringLiteral("Sejměte body pro výpočet plochy:")});

    // The coefficients now turn tablet units into lengths: 100 units are 25 along X and 20 along Y.
    Obdelnik(100, 100);
    // Each axis uses its own coefficient: 100 * 0.25 = 25 by 100 * 0.2 = 20 gives 500.
    EXPECT_EQ(okno->Label3->text(), QStringLiteral("500"));
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST_F(PlanimetrTest, CalibrationStopsOnCancelOrStopAndKeepsTheCoefficient)
{
    struct Pripad
    {
        const char* nazev;
        int bodu;
        bool stop;
    };
    for (const Pripad& p :
         {Pripad{"the length query cancelled", 4, false}, Pripad{"S&top pressed", 2, true}}) {
        SCOPED_TRACE(p.nazev);
        // An empty optional stands for a cancelled query. In the row with the stop button no query
        // opens, so the answer stays unused.
        ScriptedInputs vstupy({std::nullopt});
        okno->show();
        okno->ButKalib->click();
        // Y alternates between 0 and 250. Four clicks finish both passes and open the query; two
        // finish only the first pass, so the calibration is still running when the button is
        // pressed again.
        for (int i = 0; i < p.bodu; ++i)
            zdroj->click(0, i % 2 ? 250 : 0);
        if (p.stop) okno->ButKalib->click();
        EXPECT_FALSE(okno->KalibrAktivni());
        EXPECT_EQ(okno->ButKalib->text(), QStringLiteral("&Kalibrace"));
        EXPECT_DOUBLE_EQ(okno->KoefY(), 1.0);
        EXPECT_EQ(Memo(), QStringList{QStringLiteral("Sejměte body pro výpočet plochy:")});
        // Back in normal mode: clicks give an area.
        Obdelnik(10, 10);
        EXPECT_EQ(okno->Label3->text(), QStringLiteral("100"));
        // Closes the window so that the next row's show() starts a new session.
        okno->accept();
    }
}

TEST_F(PlanimetrTest, ACalibrationLengthOfZeroIsRefusedAndAnAnswerThatIsNoNumberIgnored)
{
    // This answer waits for the X axis: the zero length on Y is reported before any question is
    // asked.
    ScriptedInputs vstupy({QStringLiteral("abc")});
    okno->show();
    okno->ButKalib->click();
    // The same point four times gives a length of 0, by which the entered length cannot be
    // divided. A message box takes the place of the query and the coefficient stays 1.
    Klikni({{7, 7}, {7, 7}, {7, 7}, {7, 7}});
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
    EXPECT_EQ(odpovedi.asked()[0].text,
              QStringLiteral("Změřená délka je nulová, koeficient nelze určit. Zůstává původní koeficient."));
    EXPECT_TRUE(vstupy.asked().isEmpty());
    EXPECT_DOUBLE_EQ(okno->KoefY(), 1.0);
    // The calibration goes on with the X axis.
    EXPECT_TRUE(okno->KalibrAktivni());
    EXPECT_EQ(Memo().last(), QStringLiteral("1.bod s menší souřadnicí X sejmi..."));

    // The length of 40 is valid, so the query opens, but its answer is no number. X keeps 1 and
    // the calibration still ends after its eighth point.
    Klikni({{0, 0}, {40, 0}, {0, 0}, {40, 0}});
    ASSERT_EQ(vstupy.asked().size(), 1);
    EXPECT_DOUBLE_EQ(okno->KoefX(), 1.0);
    EXPECT_FALSE(okno->KalibrAktivni());
}

TEST_F(PlanimetrTest, ManualCoefficientsAreAskedForXThenY)
{
    struct Pripad
    {
        const char* nazev;
        QList<std::optional<QString>> odpovedi;
        double koefX, koefY;
        // Number of queries expected: a cancel on X ends the entry at once, while a text that is
        // no number still leads on to Y.
        int dotazu;
    };
    // A decimal comma is not accepted, so 1,5 counts as no number. In the last row X keeps its new
    // 3 although Y is cancelled: the two values are taken one by one.
    const Pripad pripady[] = {
        {"both given", {QStringLiteral("0.5"), QStringLiteral("2")}, 0.5, 2, 2},
        {"cancel on X skips Y", {std::nullopt}, 1, 1, 1},
        {"no numbers", {QStringLiteral("x"), QStringLiteral("1,5")}, 1, 1, 2},
        {"Y cancelled", {QStringLiteral("3"), std::nullopt}, 3, 1, 2},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        okno->show();
        ScriptedInputs vstupy(p.odpovedi);
        okno->ButRucne->click();
        ASSERT_EQ(vstupy.asked().size(), p.dotazu);
        EXPECT_EQ(vstupy.asked()[0].caption, QStringLiteral("Kalibrační koeficienty"));
        EXPECT_EQ(vstupy.asked()[0].prompt, QStringLiteral("Zadejte koeficient pro osu X:"));
        // The query offers the current coefficient, which is 1 at the start of each row because
        // the stored section was erased.
        EXPECT_EQ(vstupy.asked()[0].value, QStringLiteral("1"));
        if (p.dotazu == 2) {
            EXPECT_EQ(vstupy.asked()[1].caption, QStringLiteral("Kalibrační koeficienty"));
            EXPECT_EQ(vstupy.asked()[1].prompt, QStringLiteral("Zadejte koeficient pro osu Y:"));
        }
        EXPECT_DOUBLE_EQ(okno->KoefX(), p.koefX);
        EXPECT_DOUBLE_EQ(okno->KoefY(), p.koefY);
        EXPECT_EQ(okno->Label4->text(), QString::number(p.koefX));
        EXPECT_EQ(okno->Label5->text(), QString::number(p.koefY));
        okno->reject();
        // Each showing starts from the stored coefficients: put them back.
        const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        // Done after the window has closed, so that whatever this row stored is gone before the
        // next show() reads the settings.
        Store->eraseSection(Sekce);
        Store->flush();
    }
}

TEST_F(PlanimetrTest, ThreeHundredPointsAreMeasured)
{
    okno->show();
    // A strip 149 by 10 with its long sides clicked point by point.
    for (int x = 0; x < 150; ++x)
        zdroj->click(x, 0);
    // The second side is walked backwards so that the outline does not cross itself. The area is
    // 149 * 10 = 1490.
    for (int x = 149; x >= 0; --x)
        zdroj->click(x, 10);
    EXPECT_EQ(okno->Pocet(), 300);
    EXPECT_EQ(okno->Label3->text(), QStringLiteral("1490"));
    // One line for each of the 300 points and one for the closing side.
    EXPECT_EQ(Memo().size(), 301);
}

TEST_F(PlanimetrTest, AnAreaBeyondThirtyTwoBitsIsShownWhole)
{
    // Uncalibrated screen units make large numbers: 100000 units square at 1:1000.
    okno->show();
    // The area is 10^10, above the 2^32 (about 4.3 * 10^9) that an unsigned 32-bit number can
    // hold. Adding it twice checks the total as well, and both have to appear as plain digits
    // without an exponent.
    Obdelnik(100000, 100000);
    EXPECT_EQ(okno->Label3->text(), QStringLiteral("10000000000"));
    okno->ButPlus->click();
    Obdelnik(100000, 100000);
    okno->ButPlus->click();
    EXPECT_EQ(okno->Label10->text(), QStringLiteral("20000000000"));
}

TEST_F(PlanimetrTest, AScaleOrShrinkageThatIsNoNumberIsReportedAndLeavesTheFactor)
{
    okno->show();
    Obdelnik(10, 10);
    // Sets a scale other than the default first. The factor 2 and the area 400 afterwards show
    // that a wrong text keeps the last valid value and does not fall back to 1:1000.
    Napis(okno->ACMeritko->lineEdit(), QStringLiteral("2000"));
    struct Pripad
    {
        QLineEdit* pole;
        const char* text;
    };
    for (const Pripad& p : {Pripad{okno->ACMeritko->lineEdit(), "dva"}, Pripad{okno->Edit2, "1,5"}}) {
        SCOPED_TRACE(p.text);
        // One answer is queued for the one box expected from each wrong text.
        odpovedi.queue(platform::MessageButton::Ok);
        Napis(p.pole, QString::fromUtf8(p.text));
        ASSERT_FALSE(odpovedi.asked().isEmpty());
        EXPECT_EQ(odpovedi.asked().last().caption, QStringLiteral("Chyba"));
        EXPECT_EQ(odpovedi.asked().last().text, QStringLiteral("'%1' není platné číslo.").arg(p.text));
        // The factor is the scale divided by 1000, so 1:2000 gives 2; a shrinkage of 0 % gives the
        // factor 1.
        EXPECT_DOUBLE_EQ(okno->Meritko(), 2.0);
        EXPECT_DOUBLE_EQ(okno->Srazka(), 1.0);
        EXPECT_EQ(okno->Label3->text(), QStringLiteral("400"));
    }
    // A line edit can finish editing both on Return and on losing focus, for example to the
    // message box itself, so the count guards against a second report of the same text.
    EXPECT_EQ(odpovedi.asked().size(), 2) << "one box for each wrong text";
}

TEST_F(PlanimetrTest, ATabletEventSentToTheWindowArrivesAsAPacket)
{
    const QPointingDevice pero(QStringLiteral("Pero"), 7, QInputDevice::DeviceType::Stylus,
                               QPointingDevice::PointerType::Pen, QInputDevice::Capability::Position, 1, 2);
    // Replaces the scripted source with the one that reads Qt tablet events; the list it is given
    // makes the pen count as a connected device.
    okno->Tablet->NastavZdroj(
        std::make_unique<platform::QtTabletSource>([&pero] { return QList<const QInputDevice*>{&pero}; }));
    okno->show();
    // Builds the event from a global position and derives the local one. Qt expects no changed
    // button for a move, while press and release name the left one; the last argument tells which
    // buttons are still down.
    const auto posli = [&](QEvent::Type typ, QPointF kde, Qt::MouseButtons tlacitka) {
        QTabletEvent e(typ, &pero, okno->mapFromGlobal(kde), kde, 0.5, 0, 0, 0, 0, 0, Qt::NoModifier,
                       typ == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton, tlacitka);
        QCoreApplication::sendEvent(okno.get(), &e);
    };
    posli(QEvent::TabletMove, {10, 20}, Qt::NoButton);
    // One pixel makes 100 tablet units, so X 10 reads as 1000. By the same measure the 5 pixels
    // between the two points below are 500.
    EXPECT_EQ(okno->Label1->text(), QStringLiteral("1000"));
    posli(QEvent::TabletPress, {10, 20}, Qt::LeftButton);
    posli(QEvent::TabletRelease, {10, 20}, Qt::NoButton);
    posli(QEvent::TabletMove, {13, 24}, Qt::NoButton);
    posli(QEvent::TabletPress, {13, 24}, Qt::LeftButton);
    EXPECT_EQ(okno->Pocet(), 2);
    // 3 and 4 pixels apart: 500 tablet units.
    EXPECT_EQ(Memo().last(), QStringLiteral("2: 500.00"));
    okno->accept();
    posli(QEvent::TabletRelease, {13, 24}, Qt::NoButton);
    posli(QEvent::TabletPress, {20, 24}, Qt::LeftButton);
    // 1300 comes from the last position before closing, X 13. Had the later press at X 20 been
    // taken, the label would read 2000.
    EXPECT_EQ(okno->Label1->text(), QStringLiteral("1300")) << "no packets once closed";
}

TEST_F(PlanimetrTest, TheSettingsKeepTheCoefficientsAsBinaryAndTheScaleHistory)
{
    ScriptedInputs vstupy({QStringLiteral("0.25"), QStringLiteral("4")});
    okno->show();
    okno->ButRucne->click();
    // Each committed scale goes to the front of the history: 2000 before 1000, then 500 before
    // both.
    Napis(okno->ACMeritko->lineEdit(), QStringLiteral("2000"));
    Napis(okno->ACMeritko->lineEdit(), QStringLiteral("500"));
    okno->accept();
    {
        const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        // Copies the eight bytes of the double as they lie in memory, so the comparison is exact
        // to the bit and does not depend on any number format.
        const auto binarni = [](double d) {
            QByteArray b(8, 0);
            std::memcpy(b.data(), &d, 8); // this machine is little-endian, as the stored form
            return b;
        };
        EXPECT_EQ(Store->readBinary(Sekce, QStringLiteral("KoefX")), binarni(0.25));
        EXPECT_EQ(Store->readBinary(Sekce, QStringLiteral("KoefY")), binarni(4));
        QStringList meritka;
        CtiSeznam(*Store, Sekce, QStringLiteral("Meritko"), meritka);
        EXPECT_EQ(meritka, (QStringList{"500", "2000", "1000"}));
        EXPECT_TRUE(Store->valueExists(Sekce, QStringLiteral("Leva")));
    }

    // A second window that has only the stored settings to go by, so equal values prove that they
    // went through the store.
    TPlanimetr dalsi;
    dalsi.Tablet->NastavZdroj(std::make_unique<ScriptedTabletSource>());
    dalsi.show();
    EXPECT_DOUBLE_EQ(dalsi.KoefX(), 0.25);
    EXPECT_DOUBLE_EQ(dalsi.KoefY(), 4);
    EXPECT_EQ(dalsi.Label4->text(), QStringLiteral("0.25"));
    EXPECT_EQ(dalsi.Label5->text(), QStringLiteral("4"));
    EXPECT_EQ(dalsi.ACMeritko->Polozky(), (QStringList{"500", "2000", "1000"}));
    // Closed before the store is damaged below, so that closing cannot write over the damaged
    // value.
    dalsi.reject();

    // A damaged value gives the default again.
    {
        const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        // Three bytes where a double needs eight. Only this value is dropped: X returns to 1 while
        // Y keeps its stored 4.
        Store->writeBinary(Sekce, QStringLiteral("KoefX"), QByteArray("\x01\x02\x03", 3));
        Store->flush();
    }
    // The same window again, which still had 0.25 from its first showing. Reading 1 now shows that
    // the settings are loaded at each show and not just once in the constructor.
    dalsi.show();
    EXPECT_DOUBLE_EQ(dalsi.KoefX(), 1.0);
    EXPECT_DOUBLE_EQ(dalsi.KoefY(), 4);
    dalsi.reject();
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST_F(PlanimetrTest, TheCommandShowsTheWindowModallyAndGivesTheResult)
{
    bool bezel = false;
    // Takes the place of the modal loop, which would wait for a user: it shows the window,
    // measures a square, presses OK and returns the dialog's result.
    TPlanimetr::NastavSpusteni([&](TPlanimetr& d) {
        bezel = true;
        d.show();
        zdroj->click(0, 0);
        zdroj->click(10, 0);
        zdroj->click(10, 10);
        zdroj->click(0, 10);
        d.ButOK->click();
        return d.result();
    });
    okno->Planimetruj->trigger();
    EXPECT_TRUE(bezel);
    EXPECT_FALSE(okno->isVisible());
    // Closing the window also has to release the tablet, while the result stays readable on the
    // hidden window.
    EXPECT_FALSE(zdroj->isOpen()) << "the tablet's context was closed";
    EXPECT_FALSE(okno->Tablet->Aktivni());
    EXPECT_EQ(okno->Vysledek(), QStringLiteral("100"));
    EXPECT_EQ(okno->result(), QDialog::Accepted);
    // Runs the whole sequence a second time through the same runner, so the tablet has to open
    // again after it was closed; true means the window was accepted.
    EXPECT_TRUE(okno->PlanimetrujExecute());
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST_F(PlanimetrTest, WithoutATabletTheErrorBoxComesAndTheWindowStaysHidden)
{
    // A source built with an empty optional acts as a missing tablet, so activating it fails.
    okno->Tablet->NastavZdroj(std::make_unique<ScriptedTabletSource>(std::nullopt));
    bool bezel = false;
    // Would report acceptance if it were called, so the false below can come only from the failure
    // before it.
    TPlanimetr::NastavSpusteni([&](TPlanimetr&) {
        bezel = true;
        return int(QDialog::Accepted);
    });
    EXPECT_FALSE(okno->PlanimetrujExecute());
    EXPECT_FALSE(bezel);
    EXPECT_FALSE(okno->isVisible());
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
    EXPECT_EQ(odpovedi.asked()[0].text, QStringLiteral("Chyba při aktivaci zařízení WinTab!"));
}

TEST_F(PlanimetrTest, ATabletThatCannotBeClosedIsReported)
{
    okno->show();
    // Set only after show(), because the tablet has to be open before its closing can fail.
    zdroj->setCloseFails(true);
    okno->accept();
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked()[0].caption, QLatin1String(NazevProduktu));
    EXPECT_EQ(odpovedi.asked()[0].text, QStringLiteral("Tablet nejde zavrit"));
    // The failure is reported once, and the window still treats the tablet as inactive, so it is
    // not left waiting for packets.
    EXPECT_FALSE(okno->Tablet->Aktivni());
}
