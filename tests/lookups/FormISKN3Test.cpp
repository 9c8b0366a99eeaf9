// The parcel database window offscreen: showing it opens the database of the current VFK file,
// the filters restrict the list, the details follow the current parcel, "&Import" takes it into
// the job and "&Otevři VFK..." opens another file chosen in the (scripted) file dialog.

#include "DM3Support.h"
#include "TestSupport.h"
#include "app/VolbaSouboru.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "lookups/OknoNahlizeni.h"
#include "lookups/ui/fISKN3.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

// The window with its surroundings: a job for the imports, a module with its own folder, and the
// global hooks the window uses. SetUp leaves the window hidden, so each test can choose the file
// and the area before showing it.
class OknoISKN3 : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GlobSoubor = &soubor;
        // Connects the program's own file chooser, so the button goes through the real dialog code
        // and a TSkriptovanaVolbaSouboru supplies the answer.
        m.dm.VyberSouboru = &VyberSouborVFK;
        // The last area is global; one left by another test would change which area the window
        // starts with.
        VFKNazevKU.clear();
        // Only Skryj gets a body, which counts its calls. The lambda holds a pointer to this
        // fixture, so TearDown replaces the hooks before the fixture is destroyed.
        NastavOknoNahlizeni({.Obnov = {}, .Skryj = [this] { ++skryto; }, .UlozINI = {}, .CtiINI = {}});
    }
    void TearDown() override
    {
        NastavOknoNahlizeni({});
        GlobSoubor = nullptr;
        VFKNazevKU.clear();
    }

    // Finds a widget by object name and type, so renaming one in the form shows up here. The check
    // is EXPECT because GoogleTest's fatal assertions cannot be used in a function that returns a
    // value.
    template <class T> T* Prvek(const char* jmeno) const
    {
        T* prvek = okno.findChild<T*>(QLatin1String(jmeno));
        EXPECT_NE(prvek, nullptr) << jmeno;
        return prvek;
    }
    QString Pocet() const { return Prvek<QLabel>("LabelPocet")->text(); }
    QStringList Polozky(const char* jmeno) const
    {
        QStringList polozky;
        const QComboBox* box = Prvek<QComboBox>(jmeno);
        for (int i = 0; i < box->count(); ++i)
            polozky.append(box->itemText(i));
        return polozky;
    }

    // Members are destroyed in reverse order, so the window goes first, while the module and the
    // job still exist.
    TSoubor soubor;
    dm3test::TModul m;
    TFormISKN3 okno;
    int skryto = 0;
};

} // namespace

TEST_F(OknoISKN3, ShowingItOpensTheDatabaseAndListsTheParcelsOfTheLastArea)
{
    VFKFileName = m.Zapis(QStringLiteral("mala.vfk"), dm3test::MalySoubor());
    // The file and the area have to be set before show(), since showing the window is what opens
    // the database and picks the area.
    VFKNazevKU = QStringLiteral("Čistá Řeka");
    EXPECT_TRUE(okno.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    okno.show();
    // Showing the window asks once for the other lookup window to be hidden.
    EXPECT_EQ(skryto, 1);
    EXPECT_TRUE(m.dm.Otevreno());
    EXPECT_TRUE(okno.windowTitle().startsWith(QStringLiteral("Databáze parcel VFK: ")));
    EXPECT_TRUE(okno.windowTitle().endsWith(QStringLiteral("mala.vfk")));
    EXPECT_EQ(Polozky("ComboBoxKU"), QStringList({"50% Lhota", "Horní Ves", "Čistá Řeka"}));
    EXPECT_EQ(Prvek<QComboBox>("ComboBoxKU")->currentText(), QStringLiteral("Čistá Řeka"));
    // The hidden state choice shows the present state.
    EXPECT_FALSE(Prvek<QComboBox>("ComboBoxStav")->isVisible());
    // The choice is hidden but still filters: area 100 has nine parcels, and the future 10/1 is
    // left out, which gives the 8 checked below.
    EXPECT_EQ(Prvek<QComboBox>("ComboBoxStav")->currentText(), QStringLiteral("přítomnost"));
    EXPECT_FALSE(Prvek<QLabel>("LabelPocet")->isVisible());
    // The label is invisible, yet its text is kept up to date, so the tests use it as the count of
    // listed parcels.
    EXPECT_EQ(Pocet(), QStringLiteral("8"));
    const QTableView* grid = Prvek<QTableView>("GridParcely");
    EXPECT_EQ(grid->model()->rowCount(), 8);
    QStringList nadpisy;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        nadpisy.append(grid->model()->headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(nadpisy, QStringList({"Typ", "Číslování", "Kmen", "Poddělení", "Díl", "Kvalita", "Výměra"}));
    EXPECT_EQ(Prvek<QTableWidget>("GridBPEJ")->horizontalHeaderItem(0)->text(), QStringLiteral("Kód BPEJ"));
    EXPECT_EQ(Prvek<QTableWidget>("GridBPEJ")->horizontalHeaderItem(1)->text(), QStringLiteral("Výměra"));

    // Another area: typed in other letter case; the name is kept for the next time.
    Prvek<QComboBox>("ComboBoxKU")->setEditText(QStringLiteral("50% LHOTA"));
    EXPECT_EQ(Pocet(), QStringLiteral("1"));
    // The name is stored as typed, not as the database spells it; that is enough, since areas are
    // matched without regard to case.
    EXPECT_EQ(VFKNazevKU, QStringLiteral("50% LHOTA"));
    // The percent sign is taken literally, so it matches no area and the list empties instead of
    // showing everything.
    Prvek<QComboBox>("ComboBoxKU")->setEditText(QStringLiteral("%"));
    EXPECT_EQ(Pocet(), QStringLiteral("0"));
    EXPECT_EQ(grid->model()->rowCount(), 0);
}

TEST_F(OknoISKN3, TheFiltersRestrictTheListAndZrusitFiltrLiftsThem)
{
    VFKFileName = m.Zapis(QStringLiteral("mala.vfk"), dm3test::MalySoubor());
    VFKNazevKU = QStringLiteral("Čistá Řeka");
    okno.show();
    auto* filtr = Prvek<QLineEdit>("EditFiltr");
    auto* cislo = Prvek<QLineEdit>("EditParcela");
    auto* zrusit = Prvek<QPushButton>("ButtonZrusitFiltr");
    EXPECT_FALSE(zrusit->isEnabled());

    // Only digits go into the stem filter.
    QTest::keyClicks(filtr, QStringLiteral("1a5-"));
    // The letter and the dash are dropped while typing. Stem 15 then fits parcels 21 (15/2) and 22
    // (15).
    EXPECT_EQ(filtr->text(), QStringLiteral("15"));
    EXPECT_EQ(Pocet(), QStringLiteral("2"));
    EXPECT_TRUE(zrusit->isEnabled());
    QTest::keyClick(filtr, Qt::Key_Backspace);
    // Stem 1 finds nothing because the stem is compared whole; as a prefix it would fit 10 to 15.
    EXPECT_EQ(Pocet(), QStringLiteral("0"));
    zrusit->click();
    EXPECT_TRUE(filtr->text().isEmpty());
    EXPECT_FALSE(zrusit->isEnabled());
    EXPECT_EQ(Pocet(), QStringLiteral("8"));

    struct Pripad
    {
        const char* cislo;
        bool stavebni;
        const char* pocet;
    };
    // The counts are out of the 8 present parcels of the area. Building parcel 7 is found by the
    // minus sign or by the flag, while a plain 7 without the flag looks among land parcels and
    // finds none.
    const Pripad pripady[] = {
        {"10", false, "1"},   // the present state only: 10/1 is a future parcel
        {"15", false, "2"},   // both subdivisions
        {"15/2", false, "1"}, // one subdivision
        {"-7", false, "1"},   // building parcel by its mark
        {"7", true, "1"},     // building parcel asked for
        {"7", false, "0"},    //
        {"12a", false, "8"},  // not a number: no restriction
        {"1/", false, "8"},   //
    };
    // The cases run on one window without clearing in between, so each number has to replace the
    // previous restriction. "12a" follows a case with 0 results and must bring all 8 back.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cislo);
        okno.NaplnParcelniCislo(QString::fromLatin1(p.cislo), p.stavebni);
        EXPECT_EQ(cislo->text(), QString::fromLatin1(p.cislo));
        EXPECT_EQ(Pocet(), QString::fromLatin1(p.pocet));
        // The button is enabled even after "12a" and "1/", which restrict nothing but leave text
        // in the number field.
        EXPECT_TRUE(zrusit->isEnabled());
    }

    // "Zobrazit" empties the stem filter and looks the number up.
    QTest::keyClicks(filtr, QStringLiteral("1"));
    cislo->setText(QStringLiteral("15/2"));
    Prvek<QPushButton>("ButtonZobrazit")->click();
    EXPECT_TRUE(filtr->text().isEmpty());
    EXPECT_EQ(Pocet(), QStringLiteral("1"));
    // The number is split at the slash and kept in the window: 15 before it and 2 after it.
    EXPECT_EQ(okno.Citatel, QStringLiteral("15"));
    EXPECT_EQ(okno.Jmenovatel, QStringLiteral("2"));

    // The ID selects the parcel and the second text goes into the number field. Parcel 13 has stem
    // 12, so swapping the two arguments would end on parcel 12, whose stem is 11.
    okno.FiltrujParcelniCisloPomociID(QStringLiteral("13"), QStringLiteral("12"));
    EXPECT_EQ(cislo->text(), QStringLiteral("12"));
    EXPECT_EQ(Pocet(), QStringLiteral("1"));
    EXPECT_EQ(m.dm.Parcela()->ID, QStringLiteral("13"));
}

TEST_F(OknoISKN3, TheDetailsFollowTheCurrentParcelAndImportTakesItIntoTheJob)
{
    VFKFileName = m.Zapis(QStringLiteral("mala.vfk"), dm3test::MalySoubor());
    VFKNazevKU = QStringLiteral("Čistá Řeka");
    okno.show();
    okno.NaplnParcelniCislo(QStringLiteral("15/2"), false);
    EXPECT_TRUE(Prvek<QGroupBox>("GroupZE")->isVisible());
    EXPECT_FALSE(Prvek<QGroupBox>("GroupBudova")->isVisible());
    // Shown from the KN parcel that parcel 21 refers to: ID 11, number 10.
    EXPECT_EQ(Prvek<QLabel>("LabelParcelaKN")->text(), QStringLiteral("10"));
    EXPECT_EQ(Prvek<QLabel>("LabelLV")->text(), QStringLiteral("7"));
    EXPECT_EQ(Prvek<QTableWidget>("GridBPEJ")->rowCount(), 1);
    EXPECT_EQ(Prvek<QTableWidget>("GridBPEJ")->item(0, 0)->text(), QStringLiteral("53211"));
    EXPECT_EQ(Prvek<QPlainTextEdit>("MemoVlastnici")->toPlainText(),
              QStringLiteral("Firma s.r.o.  ,  , ,   , RČ/IČO: 12345678 5"));
    Prvek<QPushButton>("ButtonImport")->click();
    ASSERT_EQ(soubor.ColPozParc->Count(), 1);
    // A ZE parcel goes into ColPozParc, with its part as the third component of the number.
    EXPECT_EQ(soubor.ColPozParc->Items(0)->VratParcCis(), QStringLiteral("15/2/1"));

    // Choosing a row of the grid makes it the current parcel.
    Prvek<QPushButton>("ButtonZrusitFiltr")->click();
    auto* grid = Prvek<QTableView>("GridParcely");
    grid->selectRow(1);
    // Row 0 is building parcel 23, so row 1 is parcel 11. Row 2 is then parcel 12, because the
    // future 10/1 that would stand between them is not listed.
    EXPECT_EQ(m.dm.Parcela()->ID, QStringLiteral("11"));
    EXPECT_FALSE(Prvek<QGroupBox>("GroupZE")->isVisible());
    // The quality label shows the derived accuracy code. Parcels 11 and 12 both have points with
    // codes 3 and 8, but only parcel 12 has a computed area, hence 8 here and 3 below.
    EXPECT_EQ(Prvek<QLabel>("LabelKvalita")->text(), QStringLiteral("8"));
    grid->selectRow(2);
    EXPECT_EQ(m.dm.Parcela()->ID, QStringLiteral("12"));
    EXPECT_EQ(Prvek<QLabel>("LabelKvalita")->text(), QStringLiteral("3"));
    // One owner per line, each with its half share; the strings are spelled out so that the
    // separators are checked too.
    EXPECT_EQ(
        Prvek<QPlainTextEdit>("MemoVlastnici")->toPlainText(),
        QStringLiteral("1/2 Ing. Nováková Jana CSc., Hlavní 12/3a, Lhota, 11000 Praha 1 Česká republika, "
                       "RČ/IČO:7055121234\n1/2 Novák Petr,  , , 38501 Vimperk , RČ/IČO:"));
    Prvek<QPushButton>("ButtonImport")->click();
    // Parcel 12 is a KN parcel, so it goes into ColPuvParc and not next to the ZE parcel imported
    // above.
    ASSERT_EQ(soubor.ColPuvParc->Count(), 1);
    const auto* r = static_cast<const TPuvParc*>(soubor.ColPuvParc->Items(0));
    EXPECT_EQ(r->Data.pc.str(), QStringLiteral("11"));
    EXPECT_EQ(r->Data.vym, 110);
    // Two different fields: zpu comes straight from the file (2), while KodK is the accuracy code
    // derived from the boundary points (3).
    EXPECT_EQ(r->Data.zpu, 2);
    EXPECT_EQ(r->Data.KodK, 3);
    EXPECT_EQ(r->Data.CisloLV.str(), QStringLiteral("8"));

    // The same parcel again: the table asks before it replaces the row.
    {
        // This responder answers only inside the block, so asked() counts just the question raised
        // by the repeated import.
        platform::ScriptedResponder odpovedi({platform::MessageButton::No});
        Prvek<QPushButton>("ButtonImport")->click();
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().at(0).caption, QStringLiteral("Varování"));
        EXPECT_TRUE(odpovedi.asked().at(0).text.startsWith(
            QStringLiteral("!!! Parcela s tímto číslem již existuje !!!")));
    }
    ASSERT_EQ(soubor.ColPuvParc->Count(), 1);
    // Comparing pointers shows that the answer No left the original row object in place; equal
    // values alone would not rule out a replacement.
    EXPECT_EQ(soubor.ColPuvParc->Items(0), r);
}

TEST_F(OknoISKN3, OtevriVFKOpensTheChosenFileAndShowsItsAreas)
{
    // Showing the window with a file that does not exist must leave it usable: closed module,
    // empty lists, and the button still able to open another file.
    VFKFileName = m.slozka.filePath(QStringLiteral("chybi.vfk"));
    okno.show();
    EXPECT_FALSE(m.dm.Otevreno());
    EXPECT_EQ(Prvek<QComboBox>("ComboBoxKU")->count(), 0);
    EXPECT_EQ(Prvek<QTableView>("GridParcely")->model()->rowCount(), 0);

    const QString mala = m.Zapis(QStringLiteral("mala.vfk"), dm3test::MalySoubor());
    // The answers are used in order, one per click: the empty one cancels, the other picks the
    // file. The object has to live through both clicks.
    TSkriptovanaVolbaSouboru volba({QString(), mala});
    Prvek<QPushButton>("ButtonOtevriVFK")->click();
    EXPECT_FALSE(m.dm.Otevreno());
    Prvek<QPushButton>("ButtonOtevriVFK")->click();
    EXPECT_TRUE(m.dm.Otevreno());
    // Two recorded requests confirm that the first click really opened the dialog and was
    // cancelled there.
    ASSERT_EQ(volba.Dotazy().size(), 2);
    EXPECT_EQ(volba.Dotazy().at(0).Filtry, QStringList({QStringLiteral("vfk, zip (*.vfk *.zip)")}));
    EXPECT_EQ(VFKFileName, mala);
    EXPECT_TRUE(okno.windowTitle().endsWith(QStringLiteral("mala.vfk")));
    EXPECT_EQ(Prvek<QComboBox>("ComboBoxKU")->count(), 3);
    // SetUp cleared the last area, so the first by name becomes current, and its only parcel gives
    // the count of 1.
    EXPECT_EQ(Prvek<QComboBox>("ComboBoxKU")->currentText(), QStringLiteral("50% Lhota"));
    EXPECT_EQ(Pocet(), QStringLiteral("1"));
    EXPECT_TRUE(okno.isVisible());
}

TEST_F(OknoISKN3, AKNParcelOfTheRealFileLandsInTheExistingParcels)
{
    KVZ_POTREBUJE_SOUBOR(vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk")));
    // The module builds its database beside the file it opens, so it works on a copy in the
    // temporary folder and the source folder stays unchanged.
    VFKFileName = m.Kopie(QStringLiteral("spi_789160.vfk"));
    VFKNazevKU = QStringLiteral("Saladín");
    okno.show();
    const QString spi = vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk"));
    // The expected values are read from the file's own blocks, independently of the database, so
    // the test compares the import with its source.
    const auto par = vfktest::DataBloku(spi, "PAR");
    int pritomne = 0;
    for (const auto& p : par)
        if (p.value("katuze_kod") == "789160" && p.value("stav_dat") == "0") ++pritomne;
    EXPECT_EQ(Pocet(), QString::number(pritomne));

    okno.NaplnParcelniCislo(QStringLiteral("329"), false);
    ASSERT_EQ(Pocet(), QStringLiteral("1"));
    Prvek<QPushButton>("ButtonImport")->click();
    ASSERT_EQ(soubor.ColPuvParc->Count(), 1);
    const auto* r = static_cast<const TPuvParc*>(soubor.ColPuvParc->Items(0));
    QHash<QString, QString> radek;
    // The source row is found through the ID of the current parcel, so the comparison does not
    // depend on the number being unique in the file.
    for (const auto& p : par)
        if (p.value("id") == m.dm.Parcela()->ID) radek = p;
    EXPECT_EQ(r->Data.pc.str(), radek.value("kmenove_cislo_par"));
    EXPECT_EQ(r->Data.vym, radek.value("vymera_parcely").toInt());
    EXPECT_EQ(r->Data.zpu, radek.value("zpurvy_kod").toInt());
    EXPECT_EQ(r->Data.KodK, 3);
    EXPECT_EQ(r->Data.Druh.str(), radek.value("drupoz_kod"));
    // The sheet number is reached in two steps, as in the program: the parcel holds the sheet's
    // ID, and the TEL block turns that into the number.
    QString lv;
    for (const auto& t : vfktest::DataBloku(spi, "TEL"))
        if (t.value("id") == radek.value("tel_id")) lv = t.value("cislo_tel");
    EXPECT_EQ(r->Data.CisloLV.str(), lv);
    // Code and area are joined into one string per entry, so a single comparison checks both
    // values, the number of entries and their order.
    QStringList bpej, ocekavane;
    for (qsizetype i = 0; i < r->ColBPEJ.Count(); ++i)
        bpej.append(r->ColBPEJ.Items(i).Cislo.str() + ' ' + QString::number(r->ColBPEJ.Items(i).Vym));
    for (const auto& b : vfktest::DataBloku(spi, "BDP"))
        if (b.value("par_id") == radek.value("id") && b.value("stav_dat") == "0")
            ocekavane.append(b.value("bpej_kod") + ' ' + b.value("vymera"));
    EXPECT_EQ(bpej, ocekavane);
    // Two empty lists would compare equal, so this makes sure the parcel has soil units to
    // compare.
    EXPECT_FALSE(ocekavane.isEmpty());
}
