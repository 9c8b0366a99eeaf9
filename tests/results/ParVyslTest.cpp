// The result layout settings dialog: its controls edit the options in force, OK checks the
// numbers, anything else puts the options back, "Výchozí..." stores them for new jobs.

#include "PopiskyOkna.h"
#include "TestNastaveni.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/ui/fParVysl.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// The dialog edits the one shared options object returned by ParametryVysledku(), so a value typed
// in one test would be the starting value of the next. The fixture puts the defaults back on both
// sides of each test.
class ParVyslTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InicializujSdilene();
        // The dialog reads the program's store when it is created. Values left there by an earlier
        // test would override the defaults set in the next step.
        VymazNastaveni();
        ParametryVysledku() = TParametryVysledku{};
        ASSERT_TRUE(slozka.isValid());
        // The path points into the temporary folder, so anything written to it disappears with the
        // test.
        PomocnyINI = slozka.filePath(QStringLiteral("KVZPom.INI"));
    }
    void TearDown() override
    {
        ParametryVysledku() = TParametryVysledku{};
        PomocnyINI.clear();
        InicializujSdilene();
    }

    // Looks a control up by object name and type; a wrong type gives null just as an unknown name
    // does. The check is not fatal because ASSERT needs a function returning void. The name is
    // therefore reported first, and a caller that goes on to use the null pointer crashes after
    // that.
    template <class T> static T* Ovladac(const TParVysl& Dialog, const char* Jmeno)
    {
        T* Nalezeny = Dialog.findChild<T*>(QLatin1String(Jmeno));
        EXPECT_NE(Nalezeny, nullptr) << Jmeno;
        return Nalezeny;
    }
    static QLineEdit* Pole(const TParVysl& Dialog, const char* Jmeno)
    {
        return Ovladac<QLineEdit>(Dialog, Jmeno);
    }

    QTemporaryDir slozka;
};

} // namespace

TEST_F(ParVyslTest, ThePagesCarryTheirCaptionsAndLabels)
{
    TParVysl Dialog;
    // The constructor registers the dialog in the global pointer, through which other code can
    // reach it.
    EXPECT_EQ(ParVysl, &Dialog);
    EXPECT_EQ(Dialog.windowTitle(), QStringLiteral("Nastavení paramerů formulářů s výsledky"));
    ASSERT_EQ(Dialog.Stranky->count(), 3);
    EXPECT_EQ(Dialog.Stranky->tabText(0), QStringLiteral("&1 - Výpočet výměr"));
    EXPECT_EQ(Dialog.Stranky->tabText(1), QStringLiteral("&2 - Výkaz výměr"));
    EXPECT_EQ(Dialog.Stranky->tabText(2), QStringLiteral("&3 - Výkaz BPEJ"));
    EXPECT_EQ(Dialog.ButtonVychozi->text(), QStringLiteral("&Výchozí..."));
    EXPECT_EQ(Dialog.ButtonVychozi->toolTip(), QStringLiteral("Uložit jako výchozí parametry"));
    // The captions are gathered into one list and looked up by content, so the order of the
    // controls does not matter here.
    const QStringList Texty = Popisky(Dialog);
    for (const char* Text :
         {"&Horní okraj [mm]:", "&Levý okraj [mm]:", "Vel.písma pop.pole [mm]:", "Sv&islé čáry jen po údaje",
          "Z&působ určení označovat čísly", "Ozn&ačení dílů psát nad parc.číslo", "&OK", "Storno"})
        EXPECT_TRUE(Texty.contains(QString::fromUtf8(Text))) << Text;
    // An unset property would read as 0, so 1 for a margin and 2 for a line width prove that the
    // two kinds of field were marked differently.
    EXPECT_EQ(Pole(Dialog, "VypPosX")->property("Tag").toInt(), 1);
    EXPECT_EQ(Pole(Dialog, "BPEJSirTlus")->property("Tag").toInt(), 2);
}

TEST_F(ParVyslTest, TheControlsAreTheOptionsInForce)
{
    {
        // The store is filled, flushed and closed inside its own block, because the dialog reads
        // it during construction and would miss anything written later.
        platform::RegistryStore Registr{QLatin1String(KlicNastaveni)};
        Registr.writeString("Vyk", "PosX", "7");
        Registr.writeBool("BPEJ", "VypisNezem", true);
        Registr.flush();
    }
    TParVysl Dialog;
    // The reference stays valid for the whole test: reading a file or editing a control changes
    // the fields of this object and does not replace it.
    TParametryVysledku& P = ParametryVysledku();
    // Created from the program's store.
    EXPECT_EQ(P.Vyk.PosX, QStringLiteral("7"));
    EXPECT_EQ(Pole(Dialog, "VykPosX")->text(), QStringLiteral("7"));
    EXPECT_TRUE(Ovladac<QCheckBox>(Dialog, "BPEJVypisNezem")->isChecked());

    // Setting a text in code emits textChanged but not textEdited, and setChecked emits toggled
    // but not clicked. The options follow at once here, so the dialog has to listen to the signals
    // that changes from code send too.
    Pole(Dialog, "VypVysRad")->setText(QStringLiteral("8.5"));
    Ovladac<QCheckBox>(Dialog, "VypDilnadPC")->setChecked(false);
    // The option's value is the position of the radio button in its group, so checking the button
    // at index 0 has to store 0.
    Ovladac<QGroupBox>(Dialog, "VykTypOpr")->findChildren<QRadioButton*>().at(0)->setChecked(true);
    Ovladac<QGroupBox>(Dialog, "BPEJStavebni")->findChildren<QRadioButton*>().at(0)->setChecked(true);
    EXPECT_EQ(P.Vyp.VysRad, QStringLiteral("8.5"));
    EXPECT_FALSE(P.Vyp.DilnadPC);
    EXPECT_EQ(P.Vyk.TypOpr, 0);
    EXPECT_EQ(P.BPEJ.Stavebni, 0);

    // A job's own settings file turns up in the controls.
    const QString ini = slozka.filePath(QStringLiteral("plan.ini"));
    {
        platform::IniFileStore Soubor(ini);
        Soubor.writeString("Vyk", "PosX", "20");
        Soubor.writeInteger("Vyp", "TypOpr", 1);
        Soubor.flush();
    }
    // Reading a job's file changes the options and refreshes the controls in one call. PosX shows
    // this for a text field and TypOpr for a radio group.
    Dialog.CtiINI(ini);
    EXPECT_EQ(P.Vyk.PosX, QStringLiteral("20"));
    EXPECT_EQ(Pole(Dialog, "VykPosX")->text(), QStringLiteral("20"));
    EXPECT_TRUE(Ovladac<QGroupBox>(Dialog, "VypTypOpr")->findChildren<QRadioButton*>().at(1)->isChecked());

    // Read without the window, shown when the dialog is.
    P.BPEJ.PosY = QStringLiteral("3");
    Dialog.show();
    EXPECT_EQ(Pole(Dialog, "BPEJPosY")->text(), QStringLiteral("3"));
    Dialog.reject();
}

TEST_F(ParVyslTest, OkRefusesAValueThatIsNoNumberOrNotAboveZero)
{
    struct Pripad
    {
        const char* Pole;
        const char* Text;
        int Stranka; // shown with the message; -1 = accepted
    };
    // A margin may be negative, so -5 passes in VykPosX, while a size must be above zero: 0.05
    // passes and 0 does not. Empty text, letters and a decimal comma are refused, and so is 1e9,
    // even in a margin.
    const Pripad pripady[] = {
        {"VypVysRad", "0", 0},  {"VykVysRad", "0", 1},      {"VykPosX", "-5", -1},  {"BPEJSirTlus", "abc", 2},
        {"VykVysPisPP", "", 1}, {"VypSirNorm", "0.05", -1}, {"BPEJPosY", "2,5", 2}, {"VypPosY", "1e9", 0},
    };
    for (const Pripad& p : pripady) {
        // An accepted value stays in the shared options, and with an empty store a new dialog
        // would show it again. Without the reset, -5 would still be there in the following cases.
        ParametryVysledku() = TParametryVysledku{};
        TParVysl Dialog;
        Dialog.show();
        // The dialog is opened on a page other than the expected one: tag 3 shows index 2 when 0
        // is expected, and tag 1 shows index 0 otherwise. The final index therefore proves that
        // accept() turned the page.
        Dialog.NastavStranku(p.Stranka == 0 ? 3 : 1);
        QLineEdit* Upravene = Pole(Dialog, p.Pole);
        Upravene->setText(QLatin1String(p.Text));
        platform::ScriptedResponder Odpovedi({platform::MessageButton::Ok});
        Dialog.accept();
        // An accepted value closes the dialog without a message, so there is no page or focus to
        // check.
        if (p.Stranka < 0) {
            EXPECT_EQ(Dialog.result(), QDialog::Accepted) << p.Pole;
            EXPECT_FALSE(Dialog.isVisible()) << p.Pole;
            EXPECT_TRUE(Odpovedi.asked().isEmpty()) << p.Pole;
            continue;
        }
        EXPECT_TRUE(Dialog.isVisible()) << p.Pole;
        ASSERT_EQ(Odpovedi.asked().size(), 1) << p.Pole;
        EXPECT_EQ(Odpovedi.asked().at(0).text, QStringLiteral("Nepřípustná hodnota!"));
        EXPECT_EQ(Odpovedi.asked().at(0).caption, QStringLiteral("Chyba"));
        EXPECT_EQ(Odpovedi.asked().at(0).icon, platform::MessageIcon::Error);
        EXPECT_EQ(Dialog.Stranky->currentIndex(), p.Stranka) << p.Pole;
        // The cursor has to stand in the wrong field, not merely on its page, so that the user can
        // correct it straight away.
        EXPECT_EQ(Dialog.focusWidget(), Upravene) << p.Pole;
        Dialog.reject();
    }
}

TEST_F(ParVyslTest, TheFirstFailingControlIsShown)
{
    TParVysl Dialog;
    Dialog.show();
    // The field on the last page is spoiled first and the one on the middle page second. The
    // middle page is expected, so the check goes by the order of the pages and not by the order of
    // the edits.
    Pole(Dialog, "BPEJVysPis")->setText(QStringLiteral("0"));
    Pole(Dialog, "VykSirNorm")->setText(QStringLiteral("x"));
    platform::ScriptedResponder Odpovedi({platform::MessageButton::Ok});
    Dialog.accept();
    EXPECT_EQ(Dialog.Stranky->currentIndex(), 1);
    EXPECT_EQ(Dialog.focusWidget(), Pole(Dialog, "VykSirNorm"));
    Dialog.reject();
}

TEST_F(ParVyslTest, AnythingButOkPutsBackEveryChangeFontsIncluded)
{
    TParVysl Dialog;
    TParametryVysledku& P = ParametryVysledku();
    // The font is changed after the dialog was created and must still come back later. The state
    // to restore therefore has to be taken when the dialog is shown, not in its constructor.
    P.Vyk.PisUdaje.Font.setFamily(QStringLiteral("Sans"));
    QFont Nabidnuto;
    // This hook stands in for the font dialog. It receives the current font and returns the chosen
    // one, or an empty optional when the user cancels.
    Dialog.VyberPisma = [&Nabidnuto](const QFont& Puvodni, QWidget*) {
        Nabidnuto = Puvodni;
        QFont Zvolene(QStringLiteral("Courier"), 30);
        Zvolene.setBold(true);
        Zvolene.setStrikeOut(true);
        return std::optional<QFont>(Zvolene);
    };
    // The code 7 is neither Rejected nor Accepted, and it has to restore the options too. The
    // second round also proves that the dialog can be shown and undone again.
    for (const int Zavreni : {int(QDialog::Rejected), 7}) {
        Dialog.show();
        Pole(Dialog, "VykPosX")->setText(QStringLiteral("30"));
        Ovladac<QPushButton>(Dialog, "VykPisUdaje")->click();
        Ovladac<QCheckBox>(Dialog, "VypZpuOznacCisly")->setChecked(false);
        Ovladac<QCheckBox>(Dialog, "BPEJRozdelit")->setChecked(false);
        // The font offered is the one in force. In the second round it is Sans again because the
        // first round was undone.
        EXPECT_EQ(Nabidnuto.family(), QStringLiteral("Sans"));
        EXPECT_EQ(P.Vyk.PisUdaje.Font.family(), QStringLiteral("Courier"));
        EXPECT_TRUE(P.Vyk.PisUdaje.Font.bold());

        Dialog.done(Zavreni);
        EXPECT_EQ(P.Vyk.PosX, QStringLiteral("8.5")) << Zavreni;
        EXPECT_EQ(P.Vyk.PisUdaje.Font.family(), QStringLiteral("Sans")) << Zavreni;
        EXPECT_FALSE(P.Vyk.PisUdaje.Font.bold()) << Zavreni;
        EXPECT_FALSE(P.Vyk.PisUdaje.Font.strikeOut()) << Zavreni;
        EXPECT_TRUE(P.Vyp.ZpuOznacCisly) << Zavreni;
        EXPECT_TRUE(P.BPEJ.Rozdelit) << Zavreni;
        // The controls must go back together with the options; otherwise the next showing would
        // present values that no longer apply.
        EXPECT_EQ(Pole(Dialog, "VykPosX")->text(), QStringLiteral("8.5"));
        EXPECT_EQ(Ovladac<QPushButton>(Dialog, "VykPisUdaje")->font().family(), QStringLiteral("Sans"));
    }

    // OK keeps them; the program's store is not touched.
    Dialog.show();
    Pole(Dialog, "VykPosX")->setText(QStringLiteral("30"));
    Ovladac<QPushButton>(Dialog, "VykPisUdaje")->click();
    Dialog.accept();
    EXPECT_EQ(P.Vyk.PosX, QStringLiteral("30"));
    EXPECT_EQ(P.Vyk.PisUdaje.Font.family(), QStringLiteral("Courier"));
    // Accepting changes the options in memory. Storing them for new jobs is left to the separate
    // button.
    EXPECT_FALSE(platform::RegistryStore(QLatin1String(KlicNastaveni)).valueExists("Vyk", "PosX"));
    // A font dialog cancelled changes nothing.
    Dialog.VyberPisma = [](const QFont&, QWidget*) { return std::optional<QFont>(); };
    Ovladac<QPushButton>(Dialog, "VypPisForm")->click();
    // A default object built on the spot supplies the expected font, so the test does not depend
    // on what that default is.
    EXPECT_EQ(P.Vyp.PisForm.Font, TParametryVysledku{}.Vyp.PisForm.Font);
}

TEST_F(ParVyslTest, DefaultsAreStoredOnlyAfterTheQuestion)
{
    TParVysl Dialog;
    // The edit reaches the options although the dialog was never shown.
    Pole(Dialog, "VypPosX")->setText(QStringLiteral("12.5"));
    {
        // The responder lives in its own block, so its answer No is gone before the next one is
        // set up to answer Yes.
        platform::ScriptedResponder Odpovedi({platform::MessageButton::No});
        Dialog.ButtonVychozi->click();
        ASSERT_EQ(Odpovedi.asked().size(), 1);
        EXPECT_EQ(Odpovedi.asked().at(0).text,
                  QStringLiteral("Opravdu uložit toto nastavení jako výchozí pro všechny nové zakázky?"));
        EXPECT_EQ(Odpovedi.asked().at(0).caption, QStringLiteral("Dotaz"));
        EXPECT_EQ(Odpovedi.asked().at(0).buttons, platform::MessageButton::Yes | platform::MessageButton::No);
    }
    EXPECT_FALSE(platform::RegistryStore(QLatin1String(KlicNastaveni)).valueExists("Vyp", "PosX"));
    {
        platform::ScriptedResponder Odpovedi({platform::MessageButton::Yes});
        Dialog.ButtonVychozi->click();
    }
    const platform::RegistryStore Registr{QLatin1String(KlicNastaveni)};
    EXPECT_EQ(Registr.readString("Vyp", "PosX"), QStringLiteral("12.5"));
    // Nothing was edited on this page, yet its default of 15 is in the store: the button saves the
    // complete set and not just what changed.
    EXPECT_EQ(Registr.readString("BPEJ", "PosX"), QStringLiteral("15"));
}

TEST_F(ParVyslTest, TheResultsWindowTurnsToThePageOfItsTable)
{
    TParVysl Dialog;
    struct Pripad
    {
        int Tag, Stranka;
    };
    // Tags 1, 2 and 3 lead to page indexes 0, 1 and 2. The remaining ones have to end on an
    // existing page as well: 0 goes to index 1, 4 to index 2 and -1 to index 0.
    for (const Pripad p :
         {Pripad{2, 1}, Pripad{0, 1}, Pripad{3, 2}, Pripad{4, 2}, Pripad{1, 0}, Pripad{-1, 0}}) {
        Dialog.NastavStranku(p.Tag);
        EXPECT_EQ(Dialog.Stranky->currentIndex(), p.Stranka) << p.Tag;
    }
}
