// The history combo box and the date picker.

#include "app/AutCBox.h"
#include "app/fKalend.h"

#include "QtTisk.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Delivers the FocusOut event straight to the widget, so its leaving code runs without a shown
// window or real focus. The reason is passed on because the combo box tells a real departure from
// its own popup by it.
void Opust(QWidget* Ovladac, Qt::FocusReason Duvod = Qt::TabFocusReason)
{
    QFocusEvent Odchod(QEvent::FocusOut, Duvod);
    QApplication::sendEvent(Ovladac, &Odchod);
}

// Fills the history exactly to TAutComboBox::MaxPolozek, so one more entry has to push out a8.
const QStringList Osm = {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8"};

} // namespace

// ---------------------------------------------------------------- history combo

TEST(AutComboBox, LeavingKeepsAMostRecentFirstHistoryOfEight)
{
    // Each row gives the list and typed text before leaving, then both after it. A listed text
    // keeps its place: leaving with a5 does not move it to the front. Only a new text is inserted
    // there, and blank text adds nothing.
    const struct
    {
        const char* popis;
        QStringList pred;
        QString text;
        QStringList po;
        QString textPo;
    } pripady[] = {
        {"new text on a full list drops the oldest",
         Osm,
         "nový",
         {"nový", "a1", "a2", "a3", "a4", "a5", "a6", "a7"},
         "nový"},
        {"a listed text changes nothing", Osm, "a5", Osm, "a5"},
        // The listed item is chosen, as completion does while typing.
        {"letter case does not make it new", Osm, "A5", Osm, "a5"},
        {"empty text is not remembered", {"x"}, "", {"x"}, ""},
        {"first text of an empty list", {}, "Praha", {"Praha"}, "Praha"},
        {"a shorter list grows", {"b", "c"}, "a", {"a", "b", "c"}, "a"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        // A new combo for each row, so that no history or chosen index carries over from the row
        // before.
        TAutComboBox combo;
        combo.NastavPolozky(p.pred);
        combo.setEditText(p.text);
        Opust(&combo);
        EXPECT_EQ(combo.Polozky(), p.po);
        EXPECT_EQ(combo.currentText(), p.textPo);
    }
}

TEST(AutComboBox, TheTypedTextSurvivesWhenItsChosenItemIsDropped)
{
    TAutComboBox combo;
    combo.NastavPolozky(Osm);
    // Index 7 is a8, the very item that the new text pushes out. Removing the current item makes a
    // QComboBox choose another one and can overwrite the edit text, so the typed text has to be
    // put back after the list changes.
    combo.setCurrentIndex(7);
    combo.setEditText(QStringLiteral("jiný"));
    combo.Aktualizace();
    EXPECT_EQ(combo.count(), TAutComboBox::MaxPolozek);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("jiný"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("jiný"));
}

TEST(AutComboBox, OpeningTheListIsNoLeaving)
{
    TAutComboBox combo;
    combo.setEditText(QStringLiteral("text"));
    // The edit also loses focus when the combo opens its own list. Storing the half-typed text
    // then would change the list under the user, so this reason must leave the count at 0.
    Opust(&combo, Qt::PopupFocusReason);
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(combo.isEditable());
    EXPECT_EQ(combo.insertPolicy(), QComboBox::NoInsert);
}

// ---------------------------------------------------------------- dates in words

TEST(Kalend, TextToDate)
{
    const int letos = QDate::currentDate().year();
    // Rows with {} expect an invalid date. Upper case, spaces around the parts and leading zeros
    // are accepted, and a missing year means the current one. A day the month lacks, a month name
    // without its accents, a trailing time and the year-first order are refused.
    const struct
    {
        const char* text;
        QDate datum;
    } pripady[] = {
        {"5. LISTOPADU 2023", {2023, 11, 5}},
        {"5.11.2023", {2023, 11, 5}},
        {"5. listopadu 2023", {2023, 11, 5}},
        {"1. Ledna 2000", {2000, 1, 1}},
        {"31. prosince 1999", {1999, 12, 31}},
        {"17. září 2021", {2021, 9, 17}},
        {"3. července 2024", {2024, 7, 3}},
        {"29. června 2024", {2024, 6, 29}},
        {" 05 . 11 . 2023 ", {2023, 11, 5}},
        {"5.11.", {letos, 11, 5}},
        {"pátek", {}},
        {"", {}},
        {"31.2.2023", {}},
        {"5. brezna 2023", {}},
        {"5.11.2023 10:00", {}},
        {"2023-11-05", {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        EXPECT_EQ(TextNaDatum(QString::fromUtf8(p.text)), p.datum);
    }
}

TEST(Kalend, DateToTextAndBackWithEveryMonth)
{
    // The names are checked literally first, because the round trip below would also pass with a
    // misspelt month as long as both directions used the same table.
    ASSERT_EQ(MesiceVGenitivu(),
              QStringList({"ledna", "února", "března", "dubna", "května", "června", "července", "srpna",
                           "září", "října", "listopadu", "prosince"}));
    EXPECT_EQ(DatumNaText(QDate(2023, 5, 5)), QStringLiteral("5. května 2023"));
    for (int m = 1; m <= 12; ++m) {
        // Day 28 exists in every month, so February needs no special case.
        const QDate datum(2024, m, 28);
        EXPECT_EQ(TextNaDatum(DatumNaText(datum)), datum) << m;
    }
}

// ---------------------------------------------------------------- the picker

TEST(Kalend, ThePickerStaysOnTheDesktop)
{
    const QRect plocha(0, 0, 1280, 1024);
    const QSize okno(260, 240);
    // The corner is one pixel under the edit where there is room: 200 + 24 + 1 = 225. Otherwise
    // each axis is pulled back on its own: from y 960 the picker would end past 1024, so it starts
    // at 1024 - 240 = 784.
    const struct
    {
        const char* popis;
        QRect edit;
        QPoint roh;
    } pripady[] = {
        {"room below: just under the edit", {100, 200, 150, 24}, {100, 225}},
        {"near the bottom: above the bottom edge", {100, 960, 150, 24}, {100, 1024 - 240}},
        {"near the right edge: inside", {1200, 200, 70, 24}, {1280 - 260, 225}},
        {"bottom right corner", {1200, 1000, 70, 24}, {1280 - 260, 1024 - 240}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(UmisteniKalendare(p.edit, okno, plocha), p.roh);
    }
    // A desktop that does not start at 0.
    EXPECT_EQ(UmisteniKalendare({1900, 1000, 100, 20}, okno, {1280, 0, 1920, 1080}),
              QPoint(1900, 1080 - 240));
}

namespace {

// Answers the picker in place of the user, after recording how it was shown.
class Odpovidac
{
public:
    explicit Odpovidac(std::function<int(TKalend&)> Odpoved)
    {
        // The stored function captures this, so the object has to live at the same address for as
        // long as the picker may run.
        TKalend::NastavSpusteni([this, Odpoved](TKalend& k) {
            globalni = Kalend == &k;
            ramec = QRect(k.pos(), k.size());
            // Read before the answer runs, since the answer may select another day; the tests
            // compare this with the date the picker opened on.
            datum = k.MonthCalendar1->selectedDate();
            nadpis = k.windowTitle();
            return Odpoved(k);
        });
    }
    // Takes the function out again, because it would otherwise point to a destroyed object in the
    // next test.
    ~Odpovidac() { TKalend::NastavSpusteni({}); }
    // A copy would clear the shared hook in its destructor while the original still counted on it.
    Odpovidac(const Odpovidac&) = delete;
    Odpovidac& operator=(const Odpovidac&) = delete;

    bool globalni = false;
    QRect ramec;
    QDate datum;
    QString nadpis;
};

} // namespace

TEST(Kalend, PickingWritesTheDateInWordsAndCancelLeavesTheEdit)
{
    QWidget okno;
    auto* edit = new QLineEdit(&okno);
    (new QVBoxLayout(&okno))->addWidget(edit);
    okno.show();

    {
        edit->setText(QStringLiteral("5.11.2023"));
        // Moves one day on from the preset date, so the 6th in the edit can come only from the
        // calendar's selection and not from the old text.
        Odpovidac odpoved([](TKalend& k) {
            k.MonthCalendar1->setSelectedDate(k.MonthCalendar1->selectedDate().addDays(1));
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(VyberDatum(edit));
        EXPECT_TRUE(odpoved.globalni);
        EXPECT_EQ(odpoved.nadpis, QStringLiteral("Výběr data"));
        EXPECT_EQ(odpoved.datum, QDate(2023, 11, 5));
        EXPECT_EQ(edit->text(), QStringLiteral("6. listopadu 2023"));
        // The global pointer is set only while the picker runs: it matched the dialog inside the
        // answer and is null again here.
        EXPECT_EQ(Kalend, nullptr);
    }
    {
        // A text that is no date (or too early a one) starts at today.
        for (const char* text : {"kdysi", "1.1.1900"}) {
            edit->setText(QString::fromUtf8(text));
            Odpovidac odpoved([](TKalend&) { return int(QDialog::Rejected); });
            EXPECT_FALSE(VyberDatum(edit));
            EXPECT_EQ(odpoved.datum, QDate::currentDate()) << text;
            EXPECT_EQ(edit->text(), QString::fromUtf8(text));
        }
    }
}

TEST(Kalend, ThePickerOverAnEditNearTheBottomOpensAboveTheBottomEdge)
{
    const QRect plocha = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    QWidget okno;
    auto* edit = new QLineEdit(&okno);
    edit->setGeometry(10, 10, 150, 24);
    okno.setGeometry(plocha.x() + 50, plocha.bottom() - 60, 200, 50);
    okno.show();
    const QRect pole(edit->mapToGlobal(QPoint(0, 0)), edit->size());
    // Guards the setup: if 200 pixels did fit under the edit, the picker would have no reason to
    // move up and the checks below would prove nothing.
    ASSERT_GT(pole.bottom() + 200, plocha.bottom());

    Odpovidac odpoved([](TKalend&) { return int(QDialog::Rejected); });
    VyberDatum(edit);
    EXPECT_LE(odpoved.ramec.bottom(), plocha.bottom());
    EXPECT_LT(odpoved.ramec.top(), pole.top());
    // Only the vertical position gives way. The edit lies 60 pixels from the left edge of the
    // desktop, so the picker keeps its left side.
    EXPECT_EQ(odpoved.ramec.left(), pole.left());
}
