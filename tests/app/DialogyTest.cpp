// The text memory, the display settings and the about box.

#include "app/About.h"
#include "app/akce.h"
#include "app/fKvz.h"
#include "app/fNastavZobrazeni.h"
#include "app/fPamtxt.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "platform/SettingsStore.h"

#include "QtTisk.h"
#include "TestNastaveni.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>

namespace {

// Types the text key by key, as the user would.
void Napis(QWidget* Ovladac, const QString& Text)
{
    // Each character is sent on its own and handled before the next one, so a field that reacts to
    // typing sees the intermediate texts as well: "40" arrives as "4" and then "40".
    for (const QChar Znak : Text) {
        QKeyEvent Stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(Znak));
        QApplication::sendEvent(Ovladac, &Stisk);
    }
}

// Gives each dialog test cleared settings and a temporary folder for exports and for the snapshot
// file. TearDown initialises the shared state once more, so changes made by a test do not reach
// the next one.
class DialogyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InicializujSdilene();
        VymazNastaveni();
        ASSERT_TRUE(slozka.isValid());
        // Dialogs write their helper file to this global path; it is cleared in TearDown because
        // the folder goes away with the fixture.
        PomocnyINI = slozka.filePath(QStringLiteral("KVZPom.INI"));
    }
    void TearDown() override
    {
        PomocnyINI.clear();
        InicializujSdilene();
    }

    QTemporaryDir slozka;
};

} // namespace

// ---------------------------------------------------------------- text memory

TEST_F(DialogyTest, TextMemoryKeepsTheTenTextsUnderTheKeysThreeToTwelve)
{
    TPametTextu pamet;
    EXPECT_EQ(pamet.windowTitle(), QStringLiteral("Pamět textů"));
    EXPECT_TRUE(pamet.Edit[0]->text().startsWith(QStringLiteral("Zpřesnění geometrického")));
    EXPECT_TRUE(pamet.Edit[0]->text().endsWith(QStringLiteral("souhlasného prohlášení.")));
    EXPECT_EQ(pamet.AkcePametTextu->text(), QStringLiteral("Pamět te&xtů..."));
    EXPECT_EQ(pamet.AkcePametTextu->shortcut(), QKeySequence(QStringLiteral("Shift+F2")));
    for (int i = 0; i < TPametTextu::PocetTextu; ++i)
        pamet.Edit[i]->setText(QStringLiteral("text %1").arg(i + 1));

    const QString soubor = slozka.filePath(QStringLiteral("export.kvn"));
    // Edits count from 0 and keys from 3, so Edit[i] is stored under TXT followed by i + 3:
    // Edit[0] is TXT3 and Edit[9] is TXT12.
    pamet.UlozINI(soubor);
    const platform::IniFileStore ulozene(soubor);
    QStringList klice = ulozene.keys(QStringLiteral("PamTXT0114"));
    // A plain text sort puts TXT10 to TXT12 before TXT3, which explains the order of the expected
    // list.
    klice.sort();
    EXPECT_EQ(klice, QStringList({"TXT10", "TXT11", "TXT12", "TXT3", "TXT4", "TXT5", "TXT6", "TXT7", "TXT8",
                                  "TXT9"}));
    EXPECT_EQ(ulozene.readString("PamTXT0114", "TXT3"), QStringLiteral("text 1"));
    EXPECT_EQ(ulozene.readString("PamTXT0114", "TXT12"), QStringLiteral("text 10"));

    // Reading takes every stored key; a missing one keeps the edit's text.
    platform::IniFileStore zmena(soubor);
    // TXT7 belongs to Edit[4], the fifth text, because 4 + 3 = 7.
    zmena.writeString("PamTXT0114", "TXT7", QStringLiteral("nový pátý"));
    zmena.deleteKey("PamTXT0114", "TXT12");
    zmena.flush();
    TPametTextu druha;
    // Edit[9] reads TXT12, the key just deleted, so this text has to survive CtiINI.
    druha.Edit[9]->setText(QStringLiteral("vlastní"));
    druha.CtiINI(soubor);
    EXPECT_EQ(druha.Edit[0]->text(), QStringLiteral("text 1"));
    EXPECT_EQ(druha.Edit[4]->text(), QStringLiteral("nový pátý"));
    EXPECT_EQ(druha.Edit[9]->text(), QStringLiteral("vlastní"));
}

TEST_F(DialogyTest, TextMemoryCancelRestoresTheTextsAndOkKeepsThem)
{
    {
        TPametTextu pamet;
        // Showing the window fixes the state that Cancel goes back to, so the edits have to come
        // after it.
        pamet.show();
        pamet.Edit[1]->setText(QStringLiteral("zapomenuto"));
        pamet.Edit[0]->setText(QStringLiteral("také"));
        pamet.reject();
        EXPECT_TRUE(pamet.Edit[0]->text().startsWith(QStringLiteral("Zpřesnění")));
        EXPECT_EQ(pamet.Edit[1]->text(), QString());

        pamet.show();
        pamet.Edit[2]->setText(QStringLiteral("ponecháno"));
        // The choice is counted from 0, like the edits: 2 is the third text.
        pamet.VyberText(2);
        pamet.accept();
        EXPECT_EQ(pamet.VratText(), QStringLiteral("ponecháno"));
        EXPECT_EQ(pamet.Edit[2]->text(), QStringLiteral("ponecháno"));
    }
    // The next run finds the kept text in the user's settings.
    const auto Store = OtevriNastaveni(RegistrNastaveni());
    // TXT5 is Edit[2], kept by OK. TXT4 below is Edit[1], whose text was cancelled, so it is
    // stored empty.
    EXPECT_EQ(Store->readString("PamTXT0114", "TXT5"), QStringLiteral("ponecháno"));
    EXPECT_EQ(Store->readString("PamTXT0114", "TXT4"), QString());
    TPametTextu dalsi;
    dalsi.show();
    EXPECT_EQ(dalsi.Edit[2]->text(), QStringLiteral("ponecháno"));
    dalsi.reject();
}

TEST_F(DialogyTest, TextMemoryGivesTheChosenText)
{
    TPametTextu pamet;
    EXPECT_EQ(pamet.VybranyText(), 0);
    EXPECT_EQ(pamet.VratText(), pamet.Edit[0]->text());
    pamet.Edit[9]->setText(QStringLiteral("desátý"));
    // Index 9 is the button for the tenth text. Its caption puts the mnemonic on the 0, as the
    // digits 1 to 9 are left to the other nine.
    auto* volba = pamet.RadioGroupText->findChildren<QRadioButton*>().at(9);
    EXPECT_EQ(volba->text(), QStringLiteral("1&0"));
    volba->click();
    EXPECT_EQ(pamet.VratText(), QStringLiteral("desátý"));
}

// ---------------------------------------------------------------- display settings

TEST(NastavZobrazeni, IconSizeFollowsTheZoomWithHalvesToEven)
{
    const struct
    {
        // v is the new zoom in percent, akt the current one in thousandths of a percent, so 100000
        // is 100 %. The result is velikost * v * 1000 / akt, rounded and then kept within 16 to
        // 80: 26 * 120 * 1000 / 110000 = 28.36 gives 28, and 13 at 110 % gives 14.3, raised to 16.
        int velikost, v, akt, vysledek;
    } pripady[] = {
        {24, 110, 100000, 26}, // 26.4
        {26, 120, 110000, 28}, // 28.36
        {24, 90, 100000, 22},  // 21.6
        {25, 110, 100000, 28}, // 27.5: halves go to even
        {27, 90, 100000, 24},  // 24.3
        {30, 110, 200000, 16}, // 16.5 → 16 (even)
        {22, 110, 100000, 24}, // 24.2
        {13, 110, 100000, 16}, // kept within 16..80
        {78, 180, 100000, 80},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(VelikostIkonPriZvetseni(p.velikost, p.v, p.akt), p.vysledek)
            << p.velikost << " " << p.v << " " << p.akt;
}

namespace {

// Adds the main window and the data module, whose toolbars and image lists the display settings
// change.
class ZobrazeniTest : public DialogyTest
{
protected:
    void SetUp() override
    {
        // The base goes first: it clears the settings, and only then may the windows be created.
        DialogyTest::SetUp();
        QApplication::setQuitOnLastWindowClosed(false);
        hlavni = std::make_unique<TMainForm>();
        modul = std::make_unique<TDataModule1>();
    }
    void TearDown() override
    {
        // Taken down in the reverse order of creation, with the base's cleanup last.
        modul.reset();
        hlavni.reset();
        DialogyTest::TearDown();
    }

    std::unique_ptr<TMainForm> hlavni;
    std::unique_ptr<TDataModule1> modul;
};

} // namespace

TEST_F(ZobrazeniTest, ZoomWithIconsGoesFrom24To26To28)
{
    TNastavZobrazeni okno(hlavni.get());
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Nastavení zobrazení"));
    EXPECT_TRUE(okno.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(okno.AktZvetseni, 100000);
    EXPECT_EQ(okno.AktVelIkon, 24);
    EXPECT_FALSE(okno.CheckBoxMenitIkony->isChecked());
    EXPECT_FALSE(okno.LabelVzhled->isVisibleTo(&okno));

    okno.CheckBoxMenitIkony->setChecked(true);
    // One step is ten percent: 100 to 110. The icons follow with 24 * 1.1 = 26.4, rounded to 26.
    okno.UpDownZvetseni->stepUp();
    EXPECT_EQ(okno.UpDownZvetseni->value(), 110);
    EXPECT_EQ(okno.AktVelIkon, 26);
    EXPECT_EQ(okno.UpDownIkony->value(), 26);
    EXPECT_EQ(hlavni->VelikostIkon(), 26);
    EXPECT_EQ(modul->SVGIconVirtualImageList1.Height(), 26);
    // The control works in percent, the window and the main form in thousandths of a percent, so
    // 110 becomes 110000.
    EXPECT_EQ(okno.AktZvetseni, 110000);
    EXPECT_EQ(hlavni->Zvetseni(), 110000);
    EXPECT_EQ(modul->SVGIconVirtualImageList2.Width(), 24); // 22 × 1.1 = 24.2
    EXPECT_TRUE(okno.UpDownZvetseni->isEnabled());

    okno.UpDownZvetseni->stepUp();
    // Worked out from the current 26 and not from the original 24: 26 * 120 / 110 = 28.36 gives
    // 28, whereas 24 * 1.2 = 28.8 would have given 29.
    EXPECT_EQ(okno.AktVelIkon, 28);
    EXPECT_EQ(hlavni->ToolBar(TBary::VstData)->iconSize(), QSize(28, 28));

    // Without the tick only the zoom changes.
    okno.CheckBoxMenitIkony->setChecked(false);
    // The zoom goes back from 120 to 110, while the icons stay at the 28 they had reached.
    okno.UpDownZvetseni->stepDown();
    EXPECT_EQ(hlavni->Zvetseni(), 110000);
    EXPECT_EQ(hlavni->VelikostIkon(), 28);
}

TEST_F(ZobrazeniTest, TheZoomArrowsStayWithin80And180)
{
    TNastavZobrazeni okno(hlavni.get());
    // Five steps down from 100 would end at 50, so the lower bound has to stop them at 80.
    for (int i = 0; i < 5; ++i)
        okno.UpDownZvetseni->stepDown();
    EXPECT_EQ(okno.UpDownZvetseni->value(), 80);
    EXPECT_EQ(hlavni->Zvetseni(), 80000);
    // Fifteen steps up from 80 would reach 230; the upper bound holds the value at 180.
    for (int i = 0; i < 15; ++i)
        okno.UpDownZvetseni->stepUp();
    EXPECT_EQ(okno.UpDownZvetseni->value(), 180);
    EXPECT_EQ(hlavni->Zvetseni(), 180000);
    // The zoom is not typed in.
    EXPECT_TRUE(okno.UpDownZvetseni->Edit()->isReadOnly());
    EXPECT_FALSE(okno.EditIkony->isReadOnly());
}

TEST_F(ZobrazeniTest, TypingAnIconSizeAppliesItAtOnce)
{
    TNastavZobrazeni okno(hlavni.get());
    okno.show();
    const struct
    {
        const char* text;
        // The size expected after typing the text. An unusable text leaves the previous one in
        // force, so the order of the cases matters: the 40 of the first case carries through the
        // next three.
        int velikost;
    } pripady[] = {{"40", 40}, {"9", 40}, {"100", 40}, {"abc", 40}, {"16", 16}, {"80", 80}};
    for (const auto& p : pripady) {
        // Selected first, so that the first typed character replaces the old number instead of
        // extending it.
        okno.EditIkony->selectAll();
        // Sizes are applied while typing, but only within 16 to 80. For "100" the field passes
        // through 1, 10 and 100, none of which fits, so 40 stays; for "80" the 8 is skipped and 80
        // applied.
        Napis(okno.EditIkony, QString::fromLatin1(p.text));
        EXPECT_EQ(okno.AktVelIkon, p.velikost) << p.text;
        EXPECT_EQ(hlavni->VelikostIkon(), p.velikost) << p.text;
    }
    okno.ButtonZavrit->click();
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(ZobrazeniTest, SettingsAndThePanelSizesOfTheInputWindow)
{
    // Stands in for the panel sizes of the input window, in the order Vert1, Vert2, Hor1, Hor2,
    // Hor3.
    TVelikostiPanelu panely{150, 160, 300, 310, 320};
    QList<TVelikostiPanelu> nastavene;
    // Registers a reader and a writer of the panel sizes. The settings window reaches the input
    // window through them, and the writer also logs its calls so that the test can count them.
    const TPanelyVstData registrace([&] { return panely; },
                                    [&](const TVelikostiPanelu& v) {
                                        nastavene.append(v);
                                        panely = v;
                                    });
    {
        auto Store = OtevriNastaveni(RegistrNastaveni());
        Store->writeInteger("NastavZobrazeni", "Ikony", 32);
        Store->writeInteger("NastavZobrazeni", "Zvetseni", 120);
        // Just two of the five sizes are stored. The other three must keep the values the reader
        // returns: 150 and 320 are replaced by 200 and 250, while 160, 300 and 310 remain.
        Store->writeInteger("VstData", "Vert1", 200);
        Store->writeInteger("VstData", "Hor3", 250);
        Store->flush();
    }
    {
        TNastavZobrazeni okno(hlavni.get());
        EXPECT_EQ(okno.UpDownIkony->value(), 32);
        EXPECT_EQ(hlavni->VelikostIkon(), 32);
        EXPECT_EQ(okno.AktVelIkon, 32);
        // The stored zoom is only shown: the program runs at 100 %.
        EXPECT_EQ(okno.UpDownZvetseni->value(), 120);
        EXPECT_EQ(okno.AktZvetseni, 100000);
        EXPECT_EQ(hlavni->Zvetseni(), 100000);
        // The sizes are handed over in one call, not one by one. The ASSERT also protects the
        // at(0) that follows.
        ASSERT_EQ(nastavene.size(), 1);
        EXPECT_EQ(nastavene.at(0), (TVelikostiPanelu{200, 160, 300, 310, 250}));

        // The step starts from the stored 120 that is shown, not from the 100 % in force, so the
        // program jumps to 130 %.
        okno.UpDownZvetseni->stepUp();
        EXPECT_EQ(hlavni->Zvetseni(), 130000);
        // Changed behind the settings window's back, as a user dragging a panel would do it. The
        // save has to ask the reader again to find 333.
        panely.Hor2 = 333;

        const QString soubor = slozka.filePath(QStringLiteral("export.kvn"));
        okno.UlozINI(soubor);
        // Saving puts the program back to 100 %, yet the file gets 130: the stored zoom comes from
        // the control, in percent.
        EXPECT_EQ(hlavni->Zvetseni(), 100000);
        const platform::IniFileStore ulozene(soubor);
        EXPECT_EQ(ulozene.readInteger("NastavZobrazeni", "Zvetseni", 0), 130);
        EXPECT_EQ(ulozene.readInteger("NastavZobrazeni", "Ikony", 0), 32);
        EXPECT_EQ(ulozene.readInteger("VstData", "Vert1", 0), 200);
        EXPECT_EQ(ulozene.readInteger("VstData", "Hor2", 0), 333);
        EXPECT_EQ(ulozene.readInteger("VstData", "Hor3", 0), 250);
        // Raises the zoom again, because UlozINI has already reset it. Without this, the check
        // after the block could not tell whether destroying the window resets it too.
        hlavni->NastavZvetseni(130000);
    }
    // Freed, the window keeps its settings and leaves the program at 100 %.
    EXPECT_EQ(hlavni->Zvetseni(), 100000);
    const auto Store = OtevriNastaveni(RegistrNastaveni());
    EXPECT_EQ(Store->readInteger("NastavZobrazeni", "Zvetseni", 0), 130);
    EXPECT_EQ(Store->readInteger("VstData", "Hor2", 0), 333);
}

TEST_F(ZobrazeniTest, WithoutTheInputWindowThePanelSizesAreLeftAlone)
{
    {
        auto Store = OtevriNastaveni(RegistrNastaveni());
        Store->writeInteger("VstData", "Vert1", 222);
        Store->flush();
    }
    // Precondition of the test: no input window is registered, so there are no sizes to read or
    // write.
    ASSERT_EQ(TPanelyVstData::Aktualni(), nullptr);
    {
        // Creating and destroying the window runs both the loading and the saving of settings. The
        // stored Vert1 has to survive that, and no made-up Hor1 may appear.
        TNastavZobrazeni okno(hlavni.get());
    }
    const auto Store = OtevriNastaveni(RegistrNastaveni());
    EXPECT_EQ(Store->readInteger("VstData", "Vert1", 0), 222);
    EXPECT_FALSE(Store->valueExists("VstData", "Hor1"));
}

// ---------------------------------------------------------------- about box

TEST(AboutBox, ShowsTheProductAndOpensTheMakersAddresses)
{
    // Must exist before the links are activated, so that the addresses are recorded and neither a
    // browser nor a mail program starts.
    platform::RecordingLauncher launcher;
    TAboutBox okno;
    EXPECT_EQ(AboutBox, &okno);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("O programu..."));
    EXPECT_EQ(okno.ProductName->text(), QStringLiteral("KATIMOR"));
    EXPECT_EQ(okno.Version->text(), QStringLiteral("Verze 22.0.06"));
    EXPECT_EQ(okno.Vydani->text(), QStringLiteral("listopad 2025"));
    EXPECT_FALSE(okno.ProgramIcon->pixmap().isNull());

    // The signal is sent directly, as a click on the link in the label would send it, so no mouse
    // position has to be worked out.
    emit okno.LabelWeb->linkActivated(TAboutBox::AdresaWebu().toString());
    emit okno.LabelEmail->linkActivated(TAboutBox::AdresaPodpory().toString());
    // Stops the test if an address is missing, since at(1) would otherwise reach past the end of
    // the list.
    ASSERT_EQ(launcher.opened.size(), 2);
    EXPECT_EQ(launcher.opened.at(0).scheme(), QStringLiteral("https"));
    EXPECT_EQ(launcher.opened.at(1).scheme(), QStringLiteral("mailto"));
    // The label must show the same address that it opens, so a change in one place without the
    // other is caught.
    EXPECT_TRUE(okno.LabelWeb->text().contains(TAboutBox::AdresaWebu().toString()));
    EXPECT_TRUE(okno.LabelEmail->text().contains(TAboutBox::AdresaPodpory().toString()));
}
