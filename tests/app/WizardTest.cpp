// The page control of the guide: Next and Back over pages marked as skipped, the mark kept in
// the sign of the page's help-context number, the captions of the two buttons, the events and
// the headers.

#include "app/Wizard.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// A wizard with its two buttons and texts, recording its events.
struct TPruvodce
{
    // Builds the wizard in the order the checks rely on: pages first, then captions, labels,
    // buttons and handlers, with Loaded() last. Kontexty.value(i) gives 0 when the list is shorter
    // than Stran, so a missing context means an ordinary page with context 0.
    explicit TPruvodce(int Stran, const QList<int>& Kontexty)
    {
        // The wizard, buttons and labels are all children of okno, which deletes them. The raw
        // pointers below are only for access and must not be deleted.
        w = new TWizard(&okno);
        for (int i = 0; i < Stran; ++i)
            w->PridejStranu(QStringLiteral("Strana%1").arg(i), Kontexty.value(i));
        dalsi = new QPushButton(&okno);
        zpet = new QPushButton(&okno);
        hlavicka = new QLabel(&okno);
        info = new QLabel(&okno);
        // Captions go by page index, not by role: with two pages the last one shows "Krok", not
        // "Konec".
        w->setHeaderCaption({QStringLiteral("Úvod"), QStringLiteral("Krok"), QStringLiteral("Konec")});
        // There are two entries for up to three pages. Page 0 has an empty text and page 2 has no
        // entry, and both are expected to show an empty label.
        w->setInfoCaption({QString(), QStringLiteral("Alt+1")});
        w->setStaticTextHeader(hlavicka);
        w->setStaticTextInfo(info);
        w->setButtonNext(dalsi);
        w->setButtonBack(zpet);
        w->OnButtonFinishClick = [this] { zaznam << QStringLiteral("konec"); };
        // Logs direction and target page, so a move from 0 to 2 gives "vpred 2". Finishing goes
        // through the other handler and logs "konec" without a number.
        w->OnEnteringPage = [this](TWizard&, int Strana, TWizardDirection Smer) {
            zaznam << QStringLiteral("%1 %2")
                          .arg(Smer == TWizardDirection::wdForward ? "vpred" : "zpet")
                          .arg(Strana);
        };
        // Runs with the handlers already set, yet the fresh wizard row expects an empty log:
        // starting on page 0 must not count as entering it.
        w->Loaded();
    }
    // Returns the raw contexts with their sign, so a marked page shows up as a negative number.
    QList<int> kontexty() const
    {
        QList<int> k;
        for (int i = 0; i < w->count(); ++i)
            k << TWizard::KontextNapovedy(*w->widget(i));
        return k;
    }

    // This window is never shown, so isVisible() would be false for every child. The checks use
    // isHidden() for that reason.
    QWidget okno;
    TWizard* w = nullptr;
    QPushButton* dalsi = nullptr;
    QPushButton* zpet = nullptr;
    QLabel* hlavicka = nullptr;
    QLabel* info = nullptr;
    QStringList zaznam;
};

} // namespace

TEST(Wizard, MovesMarksAndButtons)
{
    using TAkce = std::function<void(TPruvodce&)>;
    // click() does nothing on a disabled button, so this moves only when Next is enabled, as for a
    // user.
    const auto dalsi = [](TPruvodce& p) { p.dalsi->click(); };
    // One row is one scenario: the pages to build, the action to run, then the full state expected
    // afterwards. Values are positional, so a new field needs a value in the same place in each
    // row.
    const struct
    {
        const char* nazev;
        int stran;
        QList<int> kontexty;
        TAkce akce;
        // What follows.
        int strana;
        QStringList zaznam;
        const char* titulekDalsi;
        bool zpetPovolen;
        bool zpetSkryt;
        bool dalsiPovolen;
        QList<int> kontextyPo;
        const char* hlavicka;
        const char* info;
    } pripady[] = {
        {"a fresh wizard on page 0",
         3,
         {0, 0, 0},
         [](TPruvodce&) {},
         0,
         {},
         "&Další >",
         false,
         false,
         true,
         {0, 0, 0},
         "Úvod",
         ""},
        {"Next over the skipped middle page",
         3,
         {0, 0, 0},
         [](TPruvodce& p) {
             // A context of 0 has no sign to flip, so the mark is the special value ZnackaNuly.
             // Next goes from 0 straight to 2 and logs one event, none for page 1.
             p.w->SetSkipPage(1, true);
             p.dalsi->click();
         },
         2,
         {"vpred 2"},
         "&Ukončit",
         true,
         false,
         true,
         {0, TWizard::ZnackaNuly, 0},
         "Konec",
         ""},
        {"Back over the skipped middle page",
         3,
         {0, 670, 0},
         [](TPruvodce& p) {
             // Here the mark is a plain sign change, 670 to -670, and it survives both moves.
             p.w->SetSkipPage(1, true);
             p.dalsi->click();
             p.zpet->click();
         },
         0,
         {"vpred 2", "zpet 0"},
         "&Další >",
         false,
         false,
         true,
         {0, -670, 0},
         "Úvod",
         ""},
        {"the mark of 0 and back",
         3,
         {0, 0, 0},
         [](TPruvodce& p) {
             p.w->SetSkipPage(1, true);
             EXPECT_TRUE(p.w->IsSkipPage(1));
             // A bare negation would turn -2147483647 into 2147483647 here and lose the mark.
             p.w->SetSkipPage(1, true); // marking twice keeps the mark
             EXPECT_EQ(TWizard::KontextNapovedy(*p.w->widget(1)), -2147483647);
             // Unmarking must give back 0, not the negated special value 2147483647.
             p.w->SetSkipPage(1, false);
         },
         0,
         {},
         "&Další >",
         false,
         false,
         true,
         {0, 0, 0},
         "Úvod",
         ""},
        {"the mark of 670 and back",
         3,
         {0, 670, 0},
         [](TPruvodce& p) {
             p.w->SetSkipPage(1, true);
             EXPECT_EQ(TWizard::KontextNapovedy(*p.w->widget(1)), -670);
             p.w->SetSkipPage(1, false);
         },
         0,
         {},
         "&Další >",
         false,
         false,
         true,
         {0, 670, 0},
         "Úvod",
         ""},
        {"first and last page are not markable",
         3,
         {5, 670, 7},
         [](TPruvodce& p) {
             // The contexts 5 and 7 are not zero, so a wrongly set mark would show as -5 or -7.
             p.w->SetSkipPage(0, true);
             p.w->SetSkipPage(2, true);
             // Index 3 is one past the last page. Setting must ignore it, and asking about it
             // below must answer false.
             p.w->SetSkipPage(3, true);
             EXPECT_FALSE(p.w->IsSkipPage(0));
             EXPECT_FALSE(p.w->IsSkipPage(2));
             EXPECT_FALSE(p.w->IsSkipPage(3));
         },
         0,
         {},
         "&Další >",
         false,
         false,
         true,
         {5, 670, 7},
         "Úvod",
         ""},
        {"two pages: nothing is markable",
         2,
         {0, 0},
         [](TPruvodce& p) {
             // Page 1 is also the last page here, so the mark is refused and Next still stops on
             // it.
             p.w->SetSkipPage(1, true);
             p.dalsi->click();
         },
         1,
         {"vpred 1"},
         "&Ukončit",
         true,
         false,
         true,
         {0, 0},
         "Krok",
         "Alt+1"},
        {"on the last page Next finishes without moving",
         3,
         {0, 0, 0},
         [dalsi](TPruvodce& p) {
             // The clicks go 0 to 1, then 1 to 2. The third only logs "konec" and leaves the page
             // at 2.
             dalsi(p);
             dalsi(p);
             dalsi(p);
         },
         2,
         {"vpred 1", "vpred 2", "konec"},
         "&Ukončit",
         true,
         false,
         true,
         {0, 0, 0},
         "Konec",
         ""},
        {"one page: Next reads Ukončit at once and finishes",
         1,
         {0},
         dalsi,
         0,
         {"konec"},
         "&Ukončit",
         false,
         false,
         true,
         {0},
         "Úvod",
         ""},
        {"Back on page 0 stays",
         3,
         {0, 0, 0},
         [](TPruvodce& p) {
             // Back is disabled on page 0 and would swallow the click, so it is enabled by hand
             // first. The row expects it disabled again afterwards, so the click must also refresh
             // the button.
             p.w->setBackEnabled(true);
             p.zpet->click();
         },
         0,
         {},
         "&Další >",
         false,
         false,
         true,
         {0, 0, 0},
         "Úvod",
         ""},
        {"a refused move keeps the page",
         3,
         {0, 0, 0},
         [](TPruvodce& p) {
             // Strana is the page being left. From page 0 the test Strana != 0 gives false and
             // refuses the move; with the target page 1 it would have allowed it.
             p.w->OnButtonNextClick = [](TWizard&, int Strana, bool& Smi) { Smi = Strana != 0; };
             p.dalsi->click();
         },
         0,
         {},
         "&Další >",
         false,
         false,
         true,
         {0, 0, 0},
         "Úvod",
         ""},
        {"BackEnabled True enables Back only",
         3,
         {0, 0, 0},
         [](TPruvodce& p) {
             // Next is switched off first, so the row would fail if enabling Back also enabled
             // Next.
             p.w->setNextEnabled(false);
             p.w->setBackEnabled(true);
             EXPECT_TRUE(p.w->BackEnabled());
         },
         0,
         {},
         "&Další >",
         true,
         false,
         false,
         {0, 0, 0},
         "Úvod",
         ""},
        {"BackEnabled False disables Back only",
         3,
         {0, 0, 0},
         [dalsi](TPruvodce& p) {
             // Moves to page 1 first, where Back is enabled, so that disabling it is a real
             // change.
             dalsi(p);
             p.w->setBackEnabled(false);
             EXPECT_FALSE(p.w->BackEnabled());
         },
         1,
         {"vpred 1"},
         "&Další >",
         false,
         false,
         true,
         {0, 0, 0},
         "Krok",
         "Alt+1"},
        {"HideButtons hides the disabled Back",
         3,
         {0, 0, 0},
         [](TPruvodce& p) { p.w->setHideButtons(true); },
         0,
         {},
         "&Další >",
         false,
         true,
         true,
         {0, 0, 0},
         "Úvod",
         ""},
        {"HideButtons: Back shows again when enabled",
         3,
         {0, 0, 0},
         [dalsi](TPruvodce& p) {
             // On page 0 the disabled Back gets hidden; the move to page 1 enables it and must
             // bring it back.
             p.w->setHideButtons(true);
             dalsi(p);
         },
         1,
         {"vpred 1"},
         "&Další >",
         true,
         false,
         true,
         {0, 0, 0},
         "Krok",
         "Alt+1"},
        {"a page index outside the pages is ignored",
         3,
         {0, 0, 0},
         [](TPruvodce& p) {
             // 3 equals the page count and -1 lies below the range. Neither may move the page or
             // log an event.
             p.w->setPageIndex(3);
             p.w->setPageIndex(-1);
         },
         0,
         {},
         "&Další >",
         false,
         false,
         true,
         {0, 0, 0},
         "Úvod",
         ""},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // A new wizard for each row, so marks, handlers and the log never carry over.
        TPruvodce p(c.stran, c.kontexty);
        c.akce(p);
        EXPECT_EQ(p.w->PageIndex(), c.strana);
        EXPECT_EQ(p.zaznam, c.zaznam);
        EXPECT_EQ(p.dalsi->text(), QString::fromUtf8(c.titulekDalsi));
        EXPECT_EQ(p.zpet->text(), QStringLiteral("< &Zpět"));
        EXPECT_EQ(p.zpet->isEnabled(), c.zpetPovolen);
        EXPECT_EQ(p.zpet->isHidden(), c.zpetSkryt);
        EXPECT_EQ(p.dalsi->isEnabled(), c.dalsiPovolen);
        EXPECT_FALSE(p.dalsi->isHidden());
        // Derived from the row: page 2 of 3 is finishing, and a single page is finishing at once
        // because 0 == 1 - 1.
        EXPECT_EQ(p.w->Finishing(), c.strana == c.stran - 1);
        EXPECT_EQ(p.kontexty(), c.kontextyPo);
        EXPECT_EQ(p.hlavicka->text(), QString::fromUtf8(c.hlavicka));
        EXPECT_EQ(p.info->text(), QString::fromUtf8(c.info));
    }
}

TEST(Wizard, HeadersGoToTheHandlerAndButtonsNotAttachedAreIgnored)
{
    TWizard w;
    for (int i = 0; i < 3; ++i)
        w.PridejStranu(QStringLiteral("S%1").arg(i));
    QStringList hlasene;
    w.OnUpdateHeaders = [&hlasene](TWizard&, const QString& Hlavicka, const QString& Info, int Strana) {
        // The two-text arg() fills both places in one pass, so a percent sign in a caption is not
        // taken for a placeholder.
        hlasene << QStringLiteral("%1:%2:%3").arg(Strana).arg(Hlavicka, Info);
    };
    // The handler is already set, so page 0 is reported with its new caption "A" before the jump.
    w.setHeaderCaption({QStringLiteral("A"), QStringLiteral("B")});
    // Page 2 has neither a header nor an info entry, which gives "2::". Page 1 is passed without a
    // report.
    w.setPageIndex(2);
    // Without buttons the switches report off and change nothing.
    w.setNextEnabled(true);
    w.setBackEnabled(true);
    EXPECT_FALSE(w.NextEnabled());
    EXPECT_FALSE(w.BackEnabled());
    // Exactly two reports: the switches above must not add a third.
    EXPECT_EQ(hlasene, QStringList({"0:A:", "2::"}));
}
