// The limit-deviation window (recomputing, its settings, switching it on and off, the areas
// the table grid sends it) and the correction-texts window (its keys, Cancel and OK, the
// texts the computation and the row dialogs get).

#include "document/Nastaveni.h"
#include "document/OpravneTexty.h"
#include "document/ui/BrowseGrid.h"
#include "document/ui/fOdchyl.h"
#include "document/ui/fOprTXT.h"
#include "platform/SettingsStore.h"

#include "DokumentFixture.h"
#include "TestNastaveni.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

// Gives both windows a document, an empty settings store and the initial correction texts. They
// share globals (Odchyl, OprTXT, OpravneTexty, PomocnyINI and two hooks), so whatever a test
// changes there has to be reset.
class OknaVypoctuTest : public DokumentTest
{
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        // Has to happen before a test creates a window, because the windows read the user's
        // settings in their constructors.
        VymazNastaveni();
        ASSERT_TRUE(slozka.isValid());
        PomocnyINI = slozka.filePath(QStringLiteral("KVZPom.INI"));
        OpravneTexty() = TOpravneTexty();
    }
    void TearDown() override
    {
        // The hooks outlive a test, and the lambdas set below capture its local variables by
        // reference; left in place they would refer to variables that no longer exist.
        TOprTXT::NastavSpusteni({});
        NastavOdberVymery({});
        OpravneTexty() = TOpravneTexty();
        // The path points into the temporary folder, which is removed together with the fixture.
        PomocnyINI.clear();
        DokumentTest::TearDown();
    }
    static QString Bunka(const TOdchyl& Okno, int Radek, int Sloupec)
    {
        // item() returns null for a cell that was never filled, so this may be used only for cells
        // the window has computed.
        return Okno.StringGrid1->item(Radek, Sloupec)->text();
    }

    QTemporaryDir slozka;
};

} // namespace

// ---------------------------------------------------------------- limit deviations

TEST_F(OknaVypoctuTest, LimitDeviationWindowShowsTheGridOfItsArea)
{
    TOdchyl okno;
    // The constructor registers the window in the global pointer, through which other code can
    // find it.
    EXPECT_EQ(Odchyl, &okno);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Mezní odchylky výpočtu výměr"));
    EXPECT_TRUE(okno.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QStringList radky = {"3", "4", "5", "6 (1:1000,1250)", "7 (1:2000,2500)", "8 (1:2880 ->)"};
    ASSERT_EQ(okno.StringGrid1->rowCount(), 6);
    ASSERT_EQ(okno.StringGrid1->columnCount(), 2);
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(okno.StringGrid1->verticalHeaderItem(r)->text(), radky[r]);
    EXPECT_EQ(okno.StringGrid1->horizontalHeaderItem(0)->text(), QStringLiteral("Mezní\nodchylka"));
    EXPECT_EQ(okno.StringGrid1->horizontalHeaderItem(1)->text(), QStringLiteral("2x Mezní\nodchylka"));

    // The area of 100 m² is there from the start.
    EXPECT_EQ(okno.eVymera->text(), QStringLiteral("100"));
    // The second column is twice the first. The last row agrees with 2 × √area + 20: 100 gives 2 ×
    // 10 + 20 = 40, and 10000 below gives 2 × 100 + 20 = 220.
    EXPECT_EQ(Bunka(okno, 0, 0), QStringLiteral("2"));
    EXPECT_EQ(Bunka(okno, 0, 1), QStringLiteral("4"));
    EXPECT_EQ(Bunka(okno, 5, 0), QStringLiteral("40"));
    EXPECT_EQ(Bunka(okno, 5, 1), QStringLiteral("80"));
    EXPECT_EQ(okno.LabelOdpocet->text(), QStringLiteral("Odpočet:"));
    // The area is split into two parts that add up to it: 100 / 20 = 5 and 19 × 5 = 95. At 10000
    // the split is by fifths, giving 2000 and 8000.
    EXPECT_EQ(okno.Label1->text(), QStringLiteral("1/20 = 5"));
    EXPECT_EQ(okno.Label2->text(), QStringLiteral("19/20 = 95"));

    // Typing recomputes.
    okno.eVymera->setText(QStringLiteral("10000"));
    EXPECT_EQ(okno.Label1->text(), QStringLiteral("1/5 = 2000"));
    EXPECT_EQ(okno.Label2->text(), QStringLiteral("4/5 = 8000"));
    EXPECT_EQ(Bunka(okno, 5, 0), QStringLiteral("220"));

    // A text that is no area keeps the bounds and shows k2 and 2 × k2.
    okno.eVymera->setText(QStringLiteral("12,5"));
    EXPECT_EQ(okno.Label1->text(), QStringLiteral("1/5 = 2000"));
    EXPECT_EQ(Bunka(okno, 2, 0), QStringLiteral("12"));
    EXPECT_EQ(Bunka(okno, 2, 1), QStringLiteral("24"));
    // Nor does an area too large for whole square metres stop the window.
    okno.NastavVymeru(QStringLiteral("1e30"));
    EXPECT_EQ(Bunka(okno, 5, 0), QStringLiteral("20"));
}

TEST_F(OknaVypoctuTest, LimitDeviationWindowSwitchesItsFlagOnAndOff)
{
    // The flag is global, so it is set here and not assumed.
    ZobrazitOdchylky = false;
    TOdchyl okno;
    okno.Prepni();
    EXPECT_TRUE(ZobrazitOdchylky);
    EXPECT_TRUE(okno.isVisible());
    okno.Prepni();
    EXPECT_FALSE(ZobrazitOdchylky);
    EXPECT_FALSE(okno.isVisible());

    // Showing the window directly, without Prepni, must set the flag as well: it follows what is
    // visible, not which method was called.
    okno.show();
    EXPECT_TRUE(ZobrazitOdchylky);
    // Its own close box switches it off.
    okno.close();
    EXPECT_FALSE(ZobrazitOdchylky);
    EXPECT_FALSE(okno.isVisible());
}

TEST_F(OknaVypoctuTest, LimitDeviationWindowKeepsItsRowAndPlaceButNotItsSize)
{
    const QString soubor = slozka.filePath(QStringLiteral("export.kvn"));
    QSize velikost;
    {
        TOdchyl okno;
        // The settings were emptied in SetUp, so this is the row a window starts with.
        EXPECT_EQ(okno.VybranyRadek(), 0);
        okno.VyberRadek(4);
        okno.move(120, 90);
        velikost = okno.size();
        okno.UlozIni(soubor);
    }
    {
        const platform::IniFileStore ulozene(soubor);
        // The selected row is stored as its index from 0. The fallback -1 cannot be mistaken for a
        // stored value, so a missing key fails the check.
        EXPECT_EQ(ulozene.readInteger("Odchylky", "Meritko", -1), 4);
        EXPECT_EQ(ulozene.readInteger("Odchylky", "Leva", -1), 120);
        EXPECT_EQ(ulozene.readInteger("Odchylky", "Horni", -1), 90);
    }
    {
        platform::IniFileStore zmena(soubor);
        // A size is planted by hand, one value plausible and one zero; the window must keep its
        // own size whatever the file says.
        zmena.writeInteger("Odchylky", "Sirka", 900);
        zmena.writeInteger("Odchylky", "Vyska", 0);
        zmena.flush();
    }
    TOdchyl druhe;
    druhe.CtiIni(soubor);
    EXPECT_EQ(druhe.VybranyRadek(), 4);
    EXPECT_EQ(druhe.pos(), QPoint(120, 90));
    EXPECT_EQ(druhe.size(), velikost);

    // A damaged row number keeps the row selected.
    for (const char* vadne : {"x", "6", "-1"}) {
        // Rows run from 0 to 5, so "6" is just past the end. The store is still open when CtiIni
        // reads the file, which makes the flush necessary.
        platform::IniFileStore zmena(soubor);
        zmena.writeString("Odchylky", "Meritko", QLatin1String(vadne));
        zmena.flush();
        druhe.CtiIni(soubor);
        EXPECT_EQ(druhe.VybranyRadek(), 4) << vadne;
    }

    // The user's store: read at creation, written when the window goes.
    {
        // The block destroys this window before the next one is created. The window druhe is still
        // alive with row 4 and has not saved yet, so the 2 found below can only come from this
        // one.
        TOdchyl okno;
        okno.VyberRadek(2);
    }
    TOdchyl dalsi;
    EXPECT_EQ(dalsi.VybranyRadek(), 2);
}

TEST_F(OknaVypoctuTest, TheTableGridSendsTheAreaOfASelectedAreaCell)
{
    puv(QStringLiteral("1"), 250);
    puv(QStringLiteral("2"), 400);
    TBrowseGrid grid;
    // The collection is sorted and its filter removed before the grid takes it over, so both
    // parcels are shown in a known order.
    doc->ColPuvParc->Serad();
    doc->ColPuvParc->NastavFiltr(nullptr);
    grid.NastavAbstrCol(doc->ColPuvParc);
    grid.Aktualizace();
    grid.show();
    // A widget gets the keyboard focus only in an active window. The assertion below stops the
    // test if the platform did not grant it.
    QApplication::setActiveWindow(&grid);
    grid.setFocus();
    ASSERT_TRUE(grid.hasFocus());
    // Confirms that column 1 is the area before the test relies on that number.
    ASSERT_TRUE(grid.HlavickaSloupce(1).startsWith(QStringLiteral("Výměra")));
    {
        TOdchyl okno;
        // The second parcel has 400 m², so the window recomputes at once: 400 / 20 = 20 and 19 ×
        // 20 = 380.
        grid.NastavBunku(2, 1);
        EXPECT_EQ(okno.eVymera->text(), QStringLiteral("400"));
        EXPECT_EQ(okno.Label2->text(), QStringLiteral("19/20 = 380"));
        grid.NastavBunku(1, 1);
        EXPECT_EQ(okno.eVymera->text(), QStringLiteral("250"));
        // Another column is no area.
        grid.NastavBunku(1, 0);
        EXPECT_EQ(okno.eVymera->text(), QStringLiteral("250"));
    }
    // Without the window the selection goes nowhere.
    EXPECT_EQ(Odchyl, nullptr);
    grid.NastavBunku(2, 1);
}

// ---------------------------------------------------------------- correction texts

TEST_F(OknaVypoctuTest, CorrectionTextsKeepTheTenTextsUnderTheKeysThreeToTwelve)
{
    TOprTXT okno;
    EXPECT_EQ(OprTXT, &okno);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Texty používané při opravách výměr"));
    EXPECT_EQ(okno.RadioGroup1->title(), QStringLiteral(" Text pro vložení: "));
    const QStringList volby = {"&1 - §37",   "&2 - 14.6",  "&3 - 14.7",  "&4 - 14.7b", "&5 - 14.8",
                               "&6 - uživ.", "&7 - uživ.", "&8 - uživ.", "&9 - uživ.", "1&0 - uživ."};
    const QList<QRadioButton*> tlacitka = okno.RadioGroup1->findChildren<QRadioButton*>();
    ASSERT_EQ(tlacitka.size(), 10);
    // The ampersand marks the shortcut key. The tenth choice uses 0, because 1 already belongs to
    // the first.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(tlacitka[i]->text(), volby[i]);
    // The initial texts are those of the computation; fields 7 to 10 are empty.
    const TOpravneTexty vychozi;
    // Three numberings meet here: VratTextAuto counts from 1, Edit from 0, and the keys start at
    // TXT3. Text 1 is therefore Edit[0] and TXT3, and text 10 is Edit[9] and TXT12. Numbers
    // outside 1 to 10 give an empty text.
    for (int t = 1; t <= 10; ++t)
        EXPECT_EQ(okno.VratTextAuto(t), vychozi.VratTextAuto(t)) << t;
    EXPECT_TRUE(okno.VratTextAuto(1).startsWith(QStringLiteral("Změna výměry %o m2 podle §37")));
    EXPECT_TRUE(okno.VratTextAuto(7).isEmpty());
    EXPECT_TRUE(okno.VratTextAuto(0).isEmpty());
    EXPECT_TRUE(okno.VratTextAuto(11).isEmpty());
    EXPECT_EQ(okno.AkceOprTXT->text(), QStringLiteral("Texty při opravách &výměr..."));
    EXPECT_EQ(okno.AkceOprTXT->property("kvzKategorie").toString(), QStringLiteral("Pomůcky"));

    for (int i = 0; i < TOprTXT::PocetTextu; ++i)
        okno.Edit[i]->setText(QStringLiteral("text %1").arg(i + 1));
    const QString soubor = slozka.filePath(QStringLiteral("export.kvn"));
    okno.UlozINI(soubor);
    {
        const platform::IniFileStore ulozene(soubor);
        QStringList klice = ulozene.keys(QStringLiteral("OprTXT0624"));
        // The sort is alphabetical, so TXT10 to TXT12 come before TXT3 in the expected list.
        klice.sort();
        EXPECT_EQ(klice, QStringList({"TXT10", "TXT11", "TXT12", "TXT3", "TXT4", "TXT5", "TXT6", "TXT7",
                                      "TXT8", "TXT9"}));
        EXPECT_EQ(ulozene.readString("OprTXT0624", "TXT3"), QStringLiteral("text 1"));
        EXPECT_EQ(ulozene.readString("OprTXT0624", "TXT12"), QStringLiteral("text 10"));
    }
    // Reading keeps a field whose key is missing, and hands the texts to the computation.
    {
        platform::IniFileStore zmena(soubor);
        // TXT4 belongs to the second text, which must therefore keep its initial wording while the
        // others are replaced.
        zmena.deleteKey("OprTXT0624", "TXT4");
        zmena.flush();
    }
    TOprTXT druhe;
    druhe.CtiINI(soubor);
    EXPECT_EQ(druhe.VratTextAuto(1), QStringLiteral("text 1"));
    EXPECT_EQ(druhe.VratTextAuto(2), vychozi.VratTextAuto(2));
    // CtiINI alone updates the shared texts; no OK is needed for that.
    EXPECT_EQ(OpravneTexty().VratTextAuto(1), QStringLiteral("text 1"));
    EXPECT_EQ(OpravneTexty().VratTextAuto(10), QStringLiteral("text 10"));
}

TEST_F(OknaVypoctuTest, CancellingTheCorrectionTextsLeavesTheStoredTextsAsTheyWere)
{
    {
        TOprTXT okno;
        okno.show();
        // The edit comes after show(), as when a user types into the open window. Cancel has to
        // undo it in the field and keep it out of both the shared texts and the store.
        okno.Edit[0]->setText(QStringLiteral("zapomenuto"));
        okno.reject();
        EXPECT_TRUE(okno.VratTextAuto(1).startsWith(QStringLiteral("Změna výměry")));
        EXPECT_TRUE(OpravneTexty().VratTextAuto(1).startsWith(QStringLiteral("Změna výměry")));
        {
            const auto store = OtevriNastaveni(RegistrNastaveni());
            // An absent key would fail as well: after Cancel the store really holds the original
            // wording under TXT3.
            EXPECT_TRUE(store->readString("OprTXT0624", "TXT3").startsWith(QStringLiteral("Změna výměry")));
        }

        okno.show();
        okno.Edit[7]->setText(QStringLiteral("vlastní text %p"));
        // The choice counts from 0, so 7 selects the field just edited, which VratTextAuto knows
        // as number 8. VratText then returns the chosen text.
        okno.VyberText(7);
        okno.accept();
        EXPECT_EQ(okno.VratText(), QStringLiteral("vlastní text %p"));
        // The computation works with what the user confirmed.
        EXPECT_EQ(OpravneTexty().VratTextAuto(8), QStringLiteral("vlastní text %p"));
        EXPECT_EQ(OpravneTexty().VratText(), QStringLiteral("vlastní text %p"));
    }
    // The next run finds it in the user's settings.
    TOprTXT dalsi;
    EXPECT_EQ(dalsi.VratTextAuto(8), QStringLiteral("vlastní text %p"));
}

TEST_F(OknaVypoctuTest, TheRowDialogsTakeTheChosenTextOnlyOnOk)
{
    TOprTXT okno;
    QLineEdit mujText(QStringLiteral("původní"));
    const struct
    {
        int volba;
        QDialog::DialogCode vysledek;
        const char* ocekavany;
    } pripady[] = {{2, QDialog::Rejected, "původní"}, {9, QDialog::Accepted, "desátý"}};
    for (const auto& p : pripady) {
        // The hook stands in for running the dialog modally, which would block the test. It plays
        // the user and returns the result code by which Pust decides whether to copy the text.
        TOprTXT::NastavSpusteni([&](TOprTXT& Dialog) {
            Dialog.show();
            Dialog.Edit[9]->setText(QStringLiteral("desátý"));
            Dialog.VyberText(p.volba);
            // done() sets the result and hides the window, just as its buttons would.
            Dialog.done(p.vysledek);
            return Dialog.result();
        });
        // On OK the chosen text replaces the content of the field passed in: choice 9 is Edit[9],
        // so "desátý" arrives. After Cancel the field keeps "původní" although the dialog's own
        // field was edited.
        okno.Pust(&mujText);
        EXPECT_EQ(mujText.text(), QString::fromUtf8(p.ocekavany));
        EXPECT_FALSE(okno.isVisible());
    }
    // The action shows the same window.
    int spusteno = 0;
    // Replaces the previous hook, whose captured loop variable is gone by now. Counting the calls
    // shows that the action goes through the same hook as Pust, exactly once.
    TOprTXT::NastavSpusteni([&](TOprTXT&) {
        ++spusteno;
        return int(QDialog::Rejected);
    });
    okno.AkceOprTXT->trigger();
    EXPECT_EQ(spusteno, 1);
}
