// The window of the settings-reset utility: its controls, and that every button does its work
// and closes the window.

#include "Prostredi.h"

#include "platform/MessageBox.h"
#include "purgo/ui/fCisti.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include <functional>

namespace {

using platform::MessageButton;

// Drives the reset window as a user would: it shows a TCisti, sets the check box, clicks a button
// and then looks at the window, the store file and the recorded message boxes. The store and the
// responder are set up before the click, because the button does its work during click(). The
// layout test needs neither, as it only reads the controls' state and geometry.
TEST(CistiOkno, ShowsItsControlsInItsFixedClientArea)
{
    TCisti okno;
    okno.show();
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("KATIMOR - rušení nastavení v registrech"));
    EXPECT_EQ(okno.size(), QSize(335, 133));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    EXPECT_EQ(okno.minimumSize(), okno.maximumSize());
    EXPECT_TRUE(okno.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(okno.CheckTiskarny->text(), QStringLiteral("Rušit jen nastavení tiskáren"));
    // Checked at the start, so pressing Provést straight away erases only the printers' settings.
    EXPECT_TRUE(okno.CheckTiskarny->isChecked());
    EXPECT_EQ(okno.ButtonProvest->text(), QStringLiteral("Provést"));
    EXPECT_TRUE(okno.ButtonProvest->isDefault());
    EXPECT_EQ(okno.ButtonStorno->text(), QStringLiteral("Storno"));
    EXPECT_EQ(okno.ButtonVzhled->text(), QStringLiteral("Nastav výchozí vzhled programu"));
    // Each control shows its whole text inside the client area, clear of the others.
    const QList<QWidget*> ovladace = {okno.CheckTiskarny, okno.ButtonProvest, okno.ButtonStorno,
                                      okno.ButtonVzhled};
    for (QWidget* w : ovladace) {
        SCOPED_TRACE(qPrintable(w->objectName() + w->property("text").toString()));
        EXPECT_TRUE(okno.rect().contains(w->geometry()));
        // A control narrower than its size hint could cut off its text, for instance with a wider
        // font.
        EXPECT_GE(w->width(), w->sizeHint().width());
        for (QWidget* jiny : ovladace) {
            // A rectangle intersects itself, so a control is not compared with itself.
            if (jiny != w) {
                EXPECT_FALSE(w->geometry().intersects(jiny->geometry()));
            }
        }
    }
}

struct Tlacitko
{
    const char* nazev;
    bool jenTiskarny;
    // Picks the button from a window given later, because each case makes its own TCisti after
    // this table has been built.
    std::function<QPushButton*(TCisti&)> tlacitko;
    QStringList zbyleSekce;
    QList<platform::Message> zpravy;
};

TEST(CistiOkno, EveryButtonDoesItsWorkAndClosesTheWindow)
{
    const QStringList vsechny =
        platform::IniDocument::parse(UlozeneNastaveni, platform::TextEncoding::Utf8).sections();
    // Taken from the stored text itself, so a section added there is expected to survive without a
    // change here. Seven sections less the two of the printers leave five.
    QStringList bezTiskaren = vsechny;
    bezTiskaren.removeAll(QStringLiteral("Tiskarny"));
    bezTiskaren.removeAll(QStringLiteral("Tiskarny\\Vysledky"));
    const platform::Message nastaven{QStringLiteral("Purgo"),
                                     QStringLiteral("Výchozí vzhled programu nastaven"),
                                     platform::MessageIcon::None, MessageButton::Ok};
    // The check box is set to what would do harm if the wrong action ran: Storno has it unchecked,
    // which with Provest erases everything, and yet all sections must stay. The style button has
    // it checked and must still keep the printers' sections.
    const Tlacitko pripady[] = {
        {"Provest, printers only", true, [](TCisti& o) { return o.ButtonProvest; }, bezTiskaren, {}},
        {"Provest, everything", false, [](TCisti& o) { return o.ButtonProvest; }, {}, {}},
        {"Storno", false, [](TCisti& o) { return o.ButtonStorno; }, vsechny, {}},
        {"visual style", true, [](TCisti& o) { return o.ButtonVzhled; }, vsechny, {nastaven}},
    };
    for (const Tlacitko& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const DomovNastaveni domov;
        ASSERT_TRUE(domov.uloz(UlozeneNastaveni));
        FalesnaKlicenka klicenka;
        // The Ok answers the message of the style button; the other cases ask nothing and leave it
        // unused.
        const platform::ScriptedResponder odpovedi({MessageButton::Ok});
        TCisti okno;
        okno.show();
        okno.CheckTiskarny->setChecked(p.jenTiskarny);
        p.tlacitko(okno)->click();
        EXPECT_FALSE(okno.isVisible());
        EXPECT_EQ(domov.sekce(), p.zbyleSekce);
        // Stops the test on a different count, because the loop below indexes both lists by the
        // same position.
        ASSERT_EQ(odpovedi.asked().size(), p.zpravy.size());
        for (qsizetype i = 0; i < p.zpravy.size(); ++i) {
            EXPECT_EQ(odpovedi.asked()[i].caption, p.zpravy[i].caption);
            EXPECT_EQ(odpovedi.asked()[i].text, p.zpravy[i].text);
            EXPECT_EQ(odpovedi.asked()[i].icon, p.zpravy[i].icon);
            EXPECT_EQ(odpovedi.asked()[i].buttons, p.zpravy[i].buttons);
        }
    }
}

// A store that cannot be written is told in a "Chyba" box, the style is not reported as reset,
// and the window still closes.
TEST(CistiOkno, AFailedWriteIsShownAndTheWindowStillCloses)
{
    // Provest is clicked with the check box as it starts, so this is the printers-only erasure,
    // which touches no passwords and needs no keyring here.
    const std::function<QPushButton*(TCisti&)> tlacitka[] = {[](TCisti& o) { return o.ButtonProvest; },
                                                             [](TCisti& o) { return o.ButtonVzhled; }};
    for (const auto& tlacitko : tlacitka) {
        const DomovNastaveni domov;
        ASSERT_TRUE(domov.uloz(UlozeneNastaveni));
        const platform::ScriptedResponder odpovedi({MessageButton::Ok});
        TCisti okno;
        okno.show();
        {
            const SlozkaJenProCteni jenProCteni(domov.slozkaStore());
            ASSERT_TRUE(jenProCteni.hotovo());
            tlacitko(okno)->click();
        }
        EXPECT_FALSE(okno.isVisible());
        // Exactly one box: for the style button this also shows that the message of success did
        // not follow the error.
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
        EXPECT_EQ(odpovedi.asked()[0].icon, platform::MessageIcon::Error);
        // Only the beginning is compared, and the whole text is printed when it differs.
        EXPECT_TRUE(odpovedi.asked()[0].text.startsWith(QStringLiteral("Nelze uložit nastavení do ")))
            << qPrintable(odpovedi.asked()[0].text);
        EXPECT_EQ(testsupport::readAll(domov.soubor()), UlozeneNastaveni);
    }
}

} // namespace
