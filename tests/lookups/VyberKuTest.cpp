// The cadastral-area chooser: positioning on what a form holds, the filters, and what each
// kind of caller gets back on OK (and nothing on Cancel).

#include "app/AutCBox.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "document/ui/VolbaKU.h"
#include "document/ui/fedPuvParc.h"
#include "lookups/OknoNahlizeni.h"
#include "lookups/dmKU.h"
#include "lookups/ui/fVyber.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/ui/fVysledky.h"

#include "SeznamKUTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

#include <optional>

namespace {

// Drives the chooser TVyberKu through its own widgets and through ProvedVyberKU and
// ProvedVyberKUCislem, the calls the forms use. In most tests Odpoved installs a function that
// runs in place of the modal dialog: it notes the current area, performs the test's steps and
// returns OK or Cancel. The tests then compare the controls passed in, the shared AktKUKod and
// AktKUNazev and the count of refreshes. The fixture builds the list before the chooser and takes
// the hooks away again in TearDown, because they outlive a single test.
QString Text(const QTableView* Grid, int Radek, int Sloupec)
{
    return Grid->model()->index(Radek, Sloupec).data().toString();
}

// Compares the whole cell text, letter case included. The first match wins, and -1 says there is
// none.
int Radek(const QTableView* Grid, int Sloupec, const QString& Hledany)
{
    for (int r = 0; r < Grid->model()->rowCount(); ++r)
        if (Text(Grid, r, Sloupec) == Hledany) return r;
    return -1;
}

// Column 1 holds the area's name and column 0 its number. With no current row the text comes out
// empty.
QString AktualniKU(const TVyberKu& o)
{
    return Text(o.GridKU, o.GridKU->currentIndex().row(), 1);
}

class VyberKu : public seznamku::Slozky
{
protected:
    void SetUp() override
    {
        seznamku::Slozky::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so without this return the
        // fixture would go on without its folders or server.
        if (HasFatalFailure()) return;
        // Tests show and hide windows, and closing the last one must not end the application that
        // later tests still use.
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        // The chooser starts from the position and the Praha box kept in the settings, so they are
        // cleared before it is built. Otherwise one test would decide where the next one starts.
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        // Counts the refreshes of the lookup window: one is expected after an accepted choice and
        // none after a cancelled one.
        NastavOknoNahlizeni({[this] { ++obnoveni; }, {}, {}, {}});
        dm = std::make_unique<TdmCiselnik>(TCestyCiselniku{program.path(), definice.path()});
        // Loading a new list goes to the test's own server, whose certificate is accepted through
        // the CA set on the next line.
        dm->AdresaServeru = server.adresa(QStringLiteral("/"));
        dm->ParametryStahovani.DuveryhodneCA = testhttps::certifikaty().ca;
        vyber = std::make_unique<TVyberKu>(*dm);
        NastavVolbuKU({&ProvedVyberKU, &ProvedVyberKUCislem});
    }
    void TearDown() override
    {
        // The installed functions capture this fixture, so they are removed before its members go.
        TVyberKu::NastavSpusteni({});
        NastavVolbuKU({});
        NastavOknoNahlizeni({});
        // The chooser was built on dm and has to be freed before it.
        vyber.reset();
        dm.reset();
        InicializujSdilene();
        seznamku::Slozky::TearDown();
    }

    // The dialog as the user leaves it: what Kroky does in it, then OK or Cancel.
    void Odpoved(int Vysledek, std::function<void(TVyberKu&)> Kroky = {})
    {
        // Vysledek and Kroky are captured by value because the function runs after Odpoved has
        // returned, possibly several times.
        TVyberKu::NastavSpusteni([this, Vysledek, Kroky](TVyberKu& o) {
            ++zobrazeni;
            // Taken before the steps run, so it shows where the form's contents put the chooser,
            // not where the steps moved it.
            videno = AktualniKU(o);
            if (Kroky) Kroky(o);
            return Vysledek;
        });
    }

    // Builds a fresh box inside the caller's optional and returns its address, so it can stand
    // directly among the arguments and still be examined after the call. Its item list starts
    // empty, so items found later were put there by the call.
    static TAutComboBox* Combo(std::optional<TAutComboBox>& c, const char* Text)
    {
        c.emplace();
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->setCurrentText(QString::fromUtf8(Text));
        return &*c;
    }

    // Declared before vyber: members are destroyed in reverse order, so the chooser goes first
    // even without TearDown.
    std::unique_ptr<TdmCiselnik> dm;
    std::unique_ptr<TVyberKu> vyber;
    int obnoveni = 0;
    int zobrazeni = 0;
    QString videno;
};

} // namespace

TEST_F(VyberKu, TheDialogShowsTheListWithItsDetails)
{
    EXPECT_EQ(vyber->windowTitle(), QStringLiteral("Seznam katastrálních území"));
    EXPECT_EQ(vyber->GridOkresy->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Okres:"));
    EXPECT_EQ(vyber->GridKU->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Číslo:"));
    EXPECT_EQ(vyber->GridKU->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Katastrální území:"));
    EXPECT_EQ(vyber->ButtonNacist->text(), QStringLiteral("&Načíst..."));
    EXPECT_EQ(vyber->ButtonOK->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(vyber->ButtonOK->isDefault());
    EXPECT_EQ(vyber->ButtonStorno->text(), QStringLiteral("Storno"));
    EXPECT_EQ(vyber->LabelVerze->text(), QStringLiteral("Verze dat: 1.3.2012"));

    // Choosing a district moves the area grid to one of its areas, and the labels follow that
    // area. The row is looked up by name, so the test does not depend on the order of districts.
    const int blansko = Radek(vyber->GridOkresy, 0, QStringLiteral("Blansko"));
    ASSERT_GE(blansko, 0);
    vyber->GridOkresy->setCurrentIndex(vyber->GridOkresy->model()->index(blansko, 0));
    EXPECT_EQ(AktualniKU(*vyber), QStringLiteral("Blansko"));
    EXPECT_EQ(vyber->Kraj->text(), QStringLiteral("Jihomoravský kraj"));
    EXPECT_EQ(vyber->Pracoviste->text(), QStringLiteral("Blansko"));
    EXPECT_EQ(vyber->Obec->text(), QStringLiteral("Blansko"));
    EXPECT_EQ(vyber->CisloKU->text(), QStringLiteral("607444"));
    // The number within the office is shown padded to three digits, so 2 appears as 002.
    EXPECT_EQ(vyber->PracCisloKU->text(), QStringLiteral("002"));
    EXPECT_EQ(vyber->Mapa->text(), QStringLiteral("katastrální mapa digitalizovaná"));
}

// Which controls a caller passes; each one given gets its value of Veveří in Brno-město.
struct Volajici
{
    const char* nazev;
    bool kraj, okres, obec, ku, urad;
};

TEST_F(VyberKu, EachCallerGetsBackTheControlsItPasses)
{
    // The first caller passes no box at all, so just the code can lead to the area and just the
    // code is written back.
    const Volajici pripady[] = {
        {"row dialogs", false, false, false, false, false},
        {"input data, results, stake-out sketch", false, true, true, true, false},
        {"ZPMZ record, request for confirmation", true, false, true, true, true},
    };
    for (const Volajici& p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::optional<TAutComboBox> kraj, okres, obec, ku, urad;
        QLineEdit kod;
        // The names in another letter case; the office names the district when no district is given.
        TAutComboBox* k = p.kraj ? Combo(kraj, "kraj") : nullptr;
        TAutComboBox* o = p.okres ? Combo(okres, "BRNO-MĚSTO") : nullptr;
        // "obec" here and "kraj" above are mere filler words; the area has to be found in spite of
        // them and both texts replaced.
        TAutComboBox* ob = p.obec ? Combo(obec, "obec") : nullptr;
        TAutComboBox* u = p.ku ? Combo(ku, "veveří") : nullptr;
        TAutComboBox* ur = p.urad ? Combo(urad, "brno-město") : nullptr;
        // With an area box the code starts empty, so the names have to find Veveří and the code
        // has to be filled in. Without one the code alone identifies it.
        kod.setText(p.ku ? QString() : QStringLiteral("611026"));
        // All rows share one fixture, and each has to cause exactly one refresh.
        obnoveni = 0;
        Odpoved(QDialog::Accepted);
        ASSERT_TRUE(ProvedVyberKU(k, o, ob, u, ur, &kod, false));
        EXPECT_EQ(videno, QStringLiteral("Veveří"));
        EXPECT_EQ(kod.text(), QStringLiteral("611026"));
        if (k) {
            EXPECT_EQ(k->currentText(), QStringLiteral("Jihomoravský kraj"));
        }
        if (o) {
            EXPECT_EQ(o->currentText(), QStringLiteral("Brno-město"));
        }
        if (ob) {
            EXPECT_EQ(ob->currentText(), QStringLiteral("Brno"));
            // The accepted name is also put first in the box's item list, not just shown as its
            // text.
            EXPECT_EQ(ob->Polozky().value(0), QStringLiteral("Brno"));
        }
        if (u) {
            EXPECT_EQ(u->currentText(), QStringLiteral("Veveří"));
            EXPECT_EQ(u->Polozky().value(0), QStringLiteral("Veveří"));
        }
        if (ur) {
            EXPECT_EQ(ur->currentText(), QStringLiteral("Brno-město"));
        }
        // The choice becomes the program's current area even for a caller that passes just the
        // code.
        EXPECT_EQ(AktKUKod, QStringLiteral("611026"));
        EXPECT_EQ(AktKUNazev, QStringLiteral("Veveří"));
        EXPECT_EQ(obnoveni, 1);
    }
}

TEST_F(VyberKu, ByCodeTheAreaOfTheCodeWinsOverTheNamesTheFormStillHolds)
{
    std::optional<TAutComboBox> okres, obec, ku;
    QLineEdit kod;
    // The blanks around the code must not hinder the search, and the code is written back without
    // them.
    kod.setText(QStringLiteral(" 611026 "));
    // Installed just to catch a run that must not happen: any showing of the dialog would raise
    // zobrazeni above 0.
    Odpoved(QDialog::Accepted);
    // Without the dialog, as an import of a proceeding file runs it.
    ASSERT_TRUE(ProvedVyberKUCislem(nullptr, Combo(okres, "Blansko"), Combo(obec, "Blansko"),
                                    Combo(ku, "Blansko"), nullptr, &kod, true));
    EXPECT_EQ(zobrazeni, 0);
    EXPECT_EQ(okres->currentText(), QStringLiteral("Brno-město"));
    EXPECT_EQ(obec->currentText(), QStringLiteral("Brno"));
    EXPECT_EQ(ku->currentText(), QStringLiteral("Veveří"));
    EXPECT_EQ(kod.text(), QStringLiteral("611026"));
}

TEST_F(VyberKu, AnUnknownCodeWithoutTheDialogWritesNothing)
{
    // The chooser stands on a valid area beforehand. If the failed search were ignored, Beroun
    // would be written into the empty boxes.
    vyber->NajdiKU(QStringLiteral("Beroun"), {}, QStringLiteral("Beroun"));
    std::optional<TAutComboBox> okres, obec, ku;
    QLineEdit kod;
    kod.setText(QStringLiteral("999999"));
    EXPECT_FALSE(
        ProvedVyberKUCislem(nullptr, Combo(okres, ""), Combo(obec, ""), Combo(ku, ""), nullptr, &kod, true));
    EXPECT_EQ(zobrazeni, 0);
    EXPECT_EQ(kod.text(), QStringLiteral("999999"));
    for (const auto* c : {&okres, &obec, &ku})
        EXPECT_TRUE((*c)->currentText().isEmpty());
}

TEST_F(VyberKu, AnUnknownNameOrCodeOpensTheDialogWhereItStood)
{
    // Gives the chooser a known position. Neither the unknown names nor, in the second call, the
    // unknown code may move it from there, and one Odpoved serves both calls.
    vyber->NajdiKU(QStringLiteral("Beroun"), {}, QStringLiteral("Beroun"));
    std::optional<TAutComboBox> okres, ku;
    QLineEdit kod;
    Odpoved(QDialog::Rejected);
    EXPECT_FALSE(ProvedVyberKU(nullptr, Combo(okres, "Kocourkov"), nullptr, Combo(ku, "Atlantida"), nullptr,
                               &kod, false));
    EXPECT_EQ(videno, QStringLiteral("Beroun"));
    kod.setText(QStringLiteral("999999"));
    EXPECT_FALSE(ProvedVyberKUCislem(nullptr, nullptr, nullptr, nullptr, nullptr, &kod, false));
    EXPECT_EQ(videno, QStringLiteral("Beroun"));
}

TEST_F(VyberKu, TheAreaFilterSevenFindsTheWorkingNumberAndEmptiesTheDistrictFilter)
{
    std::optional<TAutComboBox> ku;
    QLineEdit kod;
    QStringList radky;
    QString filtrOkresu;
    Odpoved(QDialog::Accepted, [&](TVyberKu& o) {
        // Narrows the districts to one first, so that the emptying of this filter by the next one
        // can be seen.
        o.EditOkres->setText(QStringLiteral("prahy"));
        EXPECT_EQ(o.GridOkresy->model()->rowCount(), 1);
        o.EditKU->setText(QStringLiteral("7"));
        // Read inside the run, because the check concerns the state right after typing into the
        // area filter.
        filtrOkresu = o.EditOkres->text();
        for (int r = 0; r < o.GridKU->model()->rowCount(); ++r)
            radky.append(Text(o.GridKU, r, 0) + QLatin1Char(' ') + Text(o.GridKU, r, 1));
    });
    ASSERT_TRUE(ProvedVyberKU(nullptr, nullptr, nullptr, Combo(ku, "Smíchov"), nullptr, &kod, false));
    // A filter of digits is matched against the working number 007. Blansko, whose code 607444
    // also contains a 7, is not listed.
    EXPECT_EQ(radky, QStringList{"007 Smíchov"});
    EXPECT_EQ(filtrOkresu, QString());
    EXPECT_EQ(vyber->GridOkresy->model()->rowCount(), 5);
    EXPECT_EQ(kod.text(), QStringLiteral("729051"));
}

TEST_F(VyberKu, ThePragueDistrictIsWrittenOnlyWithTheBoxTicked)
{
    for (const bool zaskrtnuto : {false, true}) {
        SCOPED_TRACE(zaskrtnuto);
        vyber->CheckPraha->setChecked(zaskrtnuto);
        std::optional<TAutComboBox> okres, obec, ku;
        QLineEdit kod;
        Odpoved(QDialog::Accepted);
        // Josefov does not lie in the Beroun district the form holds, so the search has to get
        // past the district to the area's name.
        ASSERT_TRUE(ProvedVyberKU(nullptr, Combo(okres, "Beroun"), Combo(obec, ""), Combo(ku, "Josefov"),
                                  nullptr, &kod, false));
        EXPECT_EQ(ku->currentText(), QStringLiteral("Josefov"));
        EXPECT_EQ(obec->currentText(), QStringLiteral("Praha"));
        // With the box unticked the district is emptied, not left alone: the old Beroun would
        // contradict the Prague area just chosen.
        EXPECT_EQ(okres->currentText(),
                  zaskrtnuto ? QStringLiteral("území Hlavního města Prahy") : QString());
    }
}

TEST_F(VyberKu, CancelChangesNothing)
{
    std::optional<TAutComboBox> kraj, obec, ku, urad;
    QLineEdit kod;
    kod.setText(QStringLiteral("602361"));
    AktKUKod = QStringLiteral("123");
    AktKUNazev = QStringLiteral("Jinde");
    // The steps move the chooser to Blansko before cancelling, so a write-back would show in the
    // controls, which still describe Beroun.
    Odpoved(QDialog::Rejected, [](TVyberKu& o) {
        o.GridOkresy->setCurrentIndex(o.GridOkresy->model()->index(Radek(o.GridOkresy, 0, "Blansko"), 0));
    });
    EXPECT_FALSE(ProvedVyberKU(Combo(kraj, "k"), nullptr, Combo(obec, "o"), Combo(ku, "Beroun"),
                               Combo(urad, "u"), &kod, false));
    EXPECT_EQ(videno, QStringLiteral("Beroun"));
    EXPECT_EQ(kraj->currentText(), QStringLiteral("k"));
    EXPECT_EQ(obec->currentText(), QStringLiteral("o"));
    EXPECT_EQ(ku->currentText(), QStringLiteral("Beroun"));
    EXPECT_EQ(urad->currentText(), QStringLiteral("u"));
    EXPECT_EQ(kod.text(), QStringLiteral("602361"));
    // The item lists have to stay empty too, not just the texts unchanged.
    for (TAutComboBox* c : {&*kraj, &*obec, &*ku, &*urad})
        EXPECT_EQ(c->count(), 0);
    EXPECT_EQ(AktKUKod, QStringLiteral("123"));
    EXPECT_EQ(AktKUNazev, QStringLiteral("Jinde"));
    EXPECT_EQ(obnoveni, 0);
}

TEST_F(VyberKu, ARowDialogsButtonWritesOnlyTheCode)
{
    TedPuvParc ed;
    ed.CisloKU->setText(QStringLiteral("602361"));
    Odpoved(QDialog::Accepted, [](TVyberKu& o) {
        o.GridOkresy->setCurrentIndex(o.GridOkresy->model()->index(Radek(o.GridOkresy, 0, "Blansko"), 0));
    });
    // The click reaches the chooser through the functions registered with NastavVolbuKU. It opens
    // on Beroun, the area of code 602361, and the steps move it on to Blansko.
    ed.ButtonKU->click();
    EXPECT_EQ(zobrazeni, 1);
    EXPECT_EQ(videno, QStringLiteral("Beroun"));
    EXPECT_EQ(ed.CisloKU->text(), QStringLiteral("607444"));
    EXPECT_EQ(AktKUKod, QStringLiteral("607444"));
}

TEST_F(VyberKu, TheButtonsOfTheInputAndResultsWindowsFillTheirDescriptiveFields)
{
    TVstData vstup;
    TVysledky vysledky;
    // Both windows are handled through their common base, so the same steps check the same fields
    // in each.
    for (TOvladacePopPol* pole :
         {static_cast<TOvladacePopPol*>(&vstup), static_cast<TOvladacePopPol*>(&vysledky)}) {
        SCOPED_TRACE(pole == &vstup ? "input data" : "results");
        for (QPushButton* b : {pole->ButtonKU1, pole->ButtonKU2}) {
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->isEnabled());
        }
        pole->Okres->setCurrentText(QStringLiteral("benešov"));
        pole->KatUzemi->setCurrentText(QStringLiteral("bystřice u benešova"));
        // With the code emptied, the lowercase names alone have to find the area, and their
        // spelling in the list replaces the typed one.
        pole->CisloKU->clear();
        Odpoved(QDialog::Accepted);
        pole->ButtonKU1->click();
        EXPECT_EQ(videno, QStringLiteral("Bystřice u Benešova"));
        EXPECT_EQ(pole->Okres->currentText(), QStringLiteral("Benešov"));
        EXPECT_EQ(pole->Obec->currentText(), QStringLiteral("Bystřice"));
        EXPECT_EQ(pole->KatUzemi->currentText(), QStringLiteral("Bystřice u Benešova"));
        EXPECT_EQ(pole->CisloKU->text(), QStringLiteral("616273"));

        // The second button starts from the fields the first one filled. The steps pick another
        // district, and the district, area and code all have to change together.
        Odpoved(QDialog::Accepted, [](TVyberKu& o) {
            o.GridOkresy->setCurrentIndex(o.GridOkresy->model()->index(Radek(o.GridOkresy, 0, "Beroun"), 0));
        });
        pole->ButtonKU2->click();
        EXPECT_EQ(pole->Okres->currentText(), QStringLiteral("Beroun"));
        EXPECT_EQ(pole->KatUzemi->currentText(), QStringLiteral("Beroun"));
        EXPECT_EQ(pole->CisloKU->text(), QStringLiteral("602361"));
    }
}

TEST_F(VyberKu, HidingEmptiesTheFiltersAndKeepsThePositionForTheNextStart)
{
    // Shown first, since hiding a window that was never visible would not set off what this test
    // checks.
    vyber->show();
    ASSERT_TRUE(vyber->NajdiKU(QStringLiteral("Brno-město"), {}, QStringLiteral("Černá Pole")));
    vyber->CheckPraha->setChecked(true);
    // "pole" still matches Černá Pole, so the filter leaves the position to be saved where it is.
    vyber->EditKU->setText(QStringLiteral("pole"));
    vyber->hide();
    EXPECT_EQ(vyber->EditKU->text(), QString());
    // The list object keeps the filter as well, and emptying just the edit box would leave the
    // rows narrowed.
    EXPECT_EQ(dm->FiltrKU(), QString());
    {
        const auto store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        EXPECT_EQ(store->readString(QStringLiteral("VyberKU"), QStringLiteral("Okres")),
                  QStringLiteral("Brno-město"));
        EXPECT_EQ(store->readString(QStringLiteral("VyberKU"), QStringLiteral("KU")),
                  QStringLiteral("Černá Pole"));
        EXPECT_TRUE(store->readBool(QStringLiteral("VyberKU"), QStringLiteral("PrahaVyplnovat"), false));
    }
    // A chooser freed while shown takes its grids with it.
    vyber->show();
    vyber.reset();
    // The list is rebuilt together with the chooser, so the position found below can come from the
    // settings alone.
    dm = std::make_unique<TdmCiselnik>(TCestyCiselniku{program.path(), definice.path()});
    vyber = std::make_unique<TVyberKu>(*dm);
    EXPECT_EQ(AktualniKU(*vyber), QStringLiteral("Černá Pole"));
    EXPECT_TRUE(vyber->CheckPraha->isChecked());
}

TEST_F(VyberKu, LoadingReplacesTheListShown)
{
    // Both filters are filled so that their clearing by the loading can be seen.
    vyber->EditOkres->setText(QStringLiteral("b"));
    vyber->EditKU->setText(QStringLiteral("x"));
    {
        // Given no answers, it serves to show that the loading asked the user nothing.
        platform::ScriptedResponder odpovedi;
        vyber->ButtonNacist->click();
        EXPECT_TRUE(odpovedi.asked().isEmpty());
    }
    EXPECT_EQ(vyber->EditOkres->text(), QString());
    EXPECT_EQ(vyber->EditKU->text(), QString());
    EXPECT_EQ(vyber->LabelVerze->text(),
              QStringLiteral("Verze dat: ") + QDate::currentDate().toString(QStringLiteral("d.M.yyyy")));
    // The published list has four districts: Benešov, Beroun, Blansko and Prague's, whose name is
    // empty there. Benešov's lines come in two separate runs and still make one row.
    EXPECT_EQ(vyber->GridOkresy->model()->rowCount(), 4);
    EXPECT_GE(Radek(vyber->GridOkresy, 0, QStringLiteral("Benešov")), 0);
    // A wait cursor left over from the loading would stay on the whole application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(VyberKu, TheMainWindowShowsTheChooserByItselfWritingNothingBack)
{
    platform::RecordingLauncher launcher;
    TMainForm hlavni;
    QAction* seznam = hlavni.ActionListKVZ.SeznamKU;
    // The action stays disabled until a chooser is connected to the main window.
    EXPECT_FALSE(seznam->isEnabled());
    hlavni.PripojVyberKU(*vyber);
    EXPECT_TRUE(seznam->isEnabled());
    AktKUKod = QStringLiteral("123");
    // The trigger below does not return while the dialog is open. The timer is therefore set
    // beforehand and fires in the dialog's own event loop, where it presses OK.
    QTimer::singleShot(0, vyber.get(), [this] {
        EXPECT_TRUE(vyber->isVisible());
        vyber->accept();
    });
    seznam->trigger();
    EXPECT_FALSE(vyber->isVisible());
    // Opened this way there is no form to fill, so even OK leaves the current area alone, while
    // the position is still saved to the settings.
    EXPECT_EQ(AktKUKod, QStringLiteral("123"));
    const auto store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    EXPECT_EQ(store->readString(QStringLiteral("VyberKU"), QStringLiteral("KU")),
              QStringLiteral("Benešov u Prahy"));
}

TEST_F(VyberKu, WithoutAListNothingIsWrittenBack)
{
    QTemporaryDir prazdna;
    // Freed before dm is replaced, because the chooser works on the old list until then.
    vyber.reset();
    // An empty folder serves as both places, so neither a shipped nor a downloaded list is found
    // and the list stays closed.
    dm = std::make_unique<TdmCiselnik>(TCestyCiselniku{prazdna.path(), prazdna.path()});
    EXPECT_FALSE(dm->JeOtevren());
    vyber = std::make_unique<TVyberKu>(*dm);
    EXPECT_EQ(vyber->GridOkresy->model()->rowCount(), 0);
    std::optional<TAutComboBox> okres, ku;
    QLineEdit kod;
    kod.setText(QStringLiteral("602361"));
    AktKUKod = QStringLiteral("123");
    // Even with OK the call has to return false, since there is no area to hand back, and the form
    // and the current area keep their values.
    Odpoved(QDialog::Accepted);
    EXPECT_FALSE(
        ProvedVyberKU(nullptr, Combo(okres, "Beroun"), nullptr, Combo(ku, "Beroun"), nullptr, &kod, false));
    EXPECT_EQ(okres->currentText(), QStringLiteral("Beroun"));
    EXPECT_EQ(ku->currentText(), QStringLiteral("Beroun"));
    EXPECT_EQ(kod.text(), QStringLiteral("602361"));
    EXPECT_EQ(AktKUKod, QStringLiteral("123"));
    EXPECT_EQ(obnoveni, 0);
}
