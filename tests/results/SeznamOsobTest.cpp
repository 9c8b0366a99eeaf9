// The lists of verifiers and representatives: their windows, the settings section read and
// written byte for byte, the one current list shared by every window of a kind, F2 editing.

#include "TestSupport.h"

#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "platform/SettingsStore.h"
#include "results/SeznamOsob.h"
#include "results/ui/fSezOver.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using TDruh = TSeznamOsob::TDruh;
using testsupport::readAll;
using testsupport::writeAll;

// The list's rows and current person live in the per-user settings store and outlast a window, so
// each test must start from an erased store or it would see the persons of the test before it.
// Exported and imported files go to a temporary folder of the test's own.
class SeznamOsob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test writes to a folder
        // that was not created.
        ASSERT_TRUE(Slozka.isValid());
        // The tests close and destroy windows one after another; by default Qt would ask the
        // application to quit when the last visible one closes.
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
    }

    QString Soubor(const QString& Jmeno) const { return Slozka.filePath(Jmeno); }

    // Returned as the common base, so that one loop over Druhy can check both kinds through the
    // members they share.
    static std::unique_ptr<TOknoSeznamuOsob> Okno(TDruh Druh)
    {
        if (Druh == TDruh::Overovatele) return std::make_unique<TSezOver>();
        return std::make_unique<TSezZmoc>();
    }

    // Looks at the store directly, past any window. The "?" is what an absent entry gives, which
    // keeps it distinct from a cell stored empty.
    static QString Registr(const QString& Sekce, const QString& Klic)
    {
        return OtevriNastaveni(QLatin1String(KlicNastaveni))->readString(Sekce, Klic, QStringLiteral("?"));
    }

    // Reads the cell items without a null check, so the row must exist and have an item in each
    // column. Inside, the name Radek means the row number and hides the function.
    static QStringList Radek(const QTableWidget& Seznam, int Radek)
    {
        QStringList Bunky;
        for (int Sloupec = 0; Sloupec < Seznam.columnCount(); ++Sloupec)
            Bunky << Seznam.item(Radek, Sloupec)->text();
        return Bunky;
    }

    QTemporaryDir Slozka;
};

// What a person nobody filled in looks like: empty texts and the last two cells, the flags, at
// "Ano". For 16 columns the flags are cells 14 and 15, for 14 columns 12 and 13. Sloupcu must be
// at least 2.
QStringList PrazdnaOsoba(int Sloupcu)
{
    QStringList Bunky(Sloupcu);
    Bunky[Sloupcu - 2] = QStringLiteral("Ano");
    Bunky[Sloupcu - 1] = QStringLiteral("Ano");
    return Bunky;
}

// Expected values for one kind of list. The texts are UTF-8 and go through QString::fromUtf8
// before they are compared.
struct TPripadDruhu
{
    TDruh Druh;
    const char* Titulek;
    const char* Sekce;
    int Sloupcu;
    const char* PrvniHlavicka;
    const char* Hlavicka11;
};

// Column 11 exists in both lists but means something different in each. With 14 columns it is the
// last one before the two flags; with 16 another two columns stand between.
const TPripadDruhu Druhy[] = {
    {TDruh::Overovatele, "Seznam ověřovatelů", "SezOver15", 16, "příjmení", "č.oprávnění"},
    {TDruh::Zmocnenci, "Seznam zmocněnců", "SezZmoc15", 14, "příjmení/název", "IDDS/email"},
};

} // namespace

TEST_F(SeznamOsob, AnEmptyStoreGivesNineEmptyPersonsWithTheFlagsOnAndTheFirstCurrent)
{
    for (const TPripadDruhu& P : Druhy) {
        SCOPED_TRACE(P.Sekce);
        const auto O = Okno(P.Druh);
        EXPECT_EQ(O->windowTitle(), QString::fromUtf8(P.Titulek));
        EXPECT_GE(O->minimumWidth(), 764);
        EXPECT_GE(O->minimumHeight(), 279);
        EXPECT_EQ(O->LabelEditace->text(), QStringLiteral("Editace ... F2"));
        EXPECT_EQ(O->ButtonOK->text(), QStringLiteral("&OK"));
        EXPECT_TRUE(O->ButtonOK->isDefault());
        EXPECT_EQ(O->ButtonStorno->text(), QStringLiteral("Storno"));

        QTableWidget& S = *O->Seznam;
        // Fatal, because the header and cell checks below dereference items that a smaller table
        // would not have.
        ASSERT_EQ(S.rowCount(), 9);
        ASSERT_EQ(S.columnCount(), P.Sloupcu);
        EXPECT_EQ(S.horizontalHeaderItem(0)->text(), QString::fromUtf8(P.PrvniHlavicka));
        EXPECT_EQ(S.horizontalHeaderItem(11)->text(), QString::fromUtf8(P.Hlavicka11));
        EXPECT_EQ(S.horizontalHeaderItem(P.Sloupcu - 2)->text(), QStringLiteral("je IDDS"));
        EXPECT_EQ(S.horizontalHeaderItem(P.Sloupcu - 1)->text(), QStringLiteral("je email"));
        EXPECT_EQ(S.selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(S.editTriggers(), QAbstractItemView::NoEditTriggers);
        for (int R = 0; R < 9; ++R)
            EXPECT_EQ(Radek(S, R), PrazdnaOsoba(P.Sloupcu)) << R;
        EXPECT_EQ(S.currentRow(), 0);
        // Rows count from 0 and persons from 1, so row 0 is person 1; the same shift applies
        // between table rows and the P1x to P9x keys.
        EXPECT_EQ(O->AktualniCislo(), 1);
        EXPECT_EQ(O->AktualniRadek(), PrazdnaOsoba(P.Sloupcu));
    }
}

TEST_F(SeznamOsob, ReadingASettingsFileFillsMissingCellsAndEmptyFlags)
{
    // Person 2 has three cells, person 4 its flags set and a flag of blanks, person 9 more
    // cells than columns; "Cislo" makes person 4 current.
    QByteArray Obsah = "[SezOver15]\r\nCislo=4\r\n"
                       "P2xPoc=3\r\nP2x0=Nov\xe1k\r\nP2x1=Jan\r\nP2x2=Ing.\r\n"
                       "P4xPoc=16\r\n";
    // Each cell holds its own index, so a value that landed one column off shows in the
    // comparison.
    for (int i = 0; i < 14; ++i)
        Obsah += "P4x" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    // P9xPoc announces 17 cells for a table of 16 columns, so the cell with index 16 has no place
    // to go.
    Obsah += "P4x14=Ne\r\nP4x15=  \r\nP9xPoc=17\r\n";
    for (int i = 0; i < 17; ++i)
        Obsah += "P9x" + QByteArray::number(i) + "=x" + QByteArray::number(i) + "\r\n";
    ASSERT_TRUE(writeAll(Soubor("nastaveni.ini"), Obsah));

    TSezOver O;
    O.CtiINI(Soubor("nastaveni.ini"));
    // Person 2 has only cells 0 to 2 in the file; the rest must come out as in an unfilled person,
    // flags included.
    QStringList Druha = PrazdnaOsoba(16);
    Druha[0] = QStringLiteral("Novák");
    Druha[1] = QStringLiteral("Jan");
    Druha[2] = QStringLiteral("Ing.");
    EXPECT_EQ(Radek(*O.Seznam, 1), Druha);
    QStringList Ctvrta;
    for (int i = 0; i < 14; ++i)
        Ctvrta << QString::number(i);
    // A flag that is set keeps its "Ne", while the one holding only blanks is read as "Ano", just
    // like a missing one.
    Ctvrta << QStringLiteral("Ne") << QStringLiteral("Ano");
    EXPECT_EQ(Radek(*O.Seznam, 3), Ctvrta);
    EXPECT_EQ(Radek(*O.Seznam, 8).first(), QStringLiteral("x0"));
    // The last cell is x15: the surplus x16 is dropped and does not push the others along.
    EXPECT_EQ(Radek(*O.Seznam, 8).last(), QStringLiteral("x15"));
    EXPECT_EQ(Radek(*O.Seznam, 0), PrazdnaOsoba(16));
    EXPECT_EQ(O.AktualniCislo(), 4);
    EXPECT_EQ(O.AktualniRadek(), Ctvrta);
}

TEST_F(SeznamOsob, ADamagedCurrentRowStaysAmongThePersons)
{
    // The number is held within 1 to 9: 0 and -3 rise to 1, 12 falls to 9, and "x", which is no
    // number, gives 1. The "x" case follows 12 on purpose of the check: a 9 left over from the
    // case before would fail it.
    const std::pair<QByteArray, int> Pripady[] = {{"0", 1}, {"-3", 1}, {"12", 9}, {"x", 1}, {"9", 9}};
    for (const auto& [Hodnota, Cislo] : Pripady) {
        SCOPED_TRACE(Hodnota.constData());
        ASSERT_TRUE(writeAll(Soubor("cislo.ini"), "[SezZmoc15]\r\nCislo=" + Hodnota + "\r\n"));
        TSezZmoc O;
        O.CtiINI(Soubor("cislo.ini"));
        EXPECT_EQ(O.AktualniCislo(), Cislo);
        EXPECT_EQ(O.Seznam->currentRow(), Cislo - 1);
        EXPECT_EQ(O.AktualniRadek(), PrazdnaOsoba(14));
    }
}

TEST_F(SeznamOsob, TheSectionIsWrittenByteForByteAndReadBack)
{
    // Built by hand from the persons' keys, so that the order of the entries, the line ends and
    // the encoding are all fixed. Row 1 of the table is current below, hence Cislo=2.
    QByteArray Ocekavany = "[SezZmoc15]\r\nCislo=2\r\n";
    for (int R = 1; R <= 9; ++R) {
        const QByteArray P = "P" + QByteArray::number(R) + "x";
        Ocekavany += P + "Poc=14\r\n";
        for (int i = 0; i < 14; ++i) {
            // With 14 columns the flags are cells 12 and 13; the other cells of an unfilled person
            // are written too, as a key with nothing after the sign.
            QByteArray Hodnota = i >= 12 ? "Ano" : "";
            if (R == 2 && i == 0) Hodnota = "M\xedstn\xed spr\xe1va";
            // One byte per letter in a Czech code page: \xe8 is "č" here, as \xed is "í" above.
            if (R == 2 && i == 6) Hodnota = "\xe8.p. 12";
            Ocekavany += P + QByteArray::number(i) + "=" + Hodnota + "\r\n";
        }
    }
    // The window's placement follows the persons and must agree with the move and resize below; a
    // blank line closes the section.
    Ocekavany += "Leva=30\r\nHorni=40\r\nSirka=800\r\nVyska=300\r\nMaximized=0\r\n\r\n";

    {
        TSezZmoc O;
        O.move(30, 40);
        O.resize(800, 300);
        O.Seznam->item(1, 0)->setText(QStringLiteral("Místní správa"));
        O.Seznam->item(1, 6)->setText(QStringLiteral("č.p. 12"));
        O.Seznam->setCurrentCell(1, 0);
        O.UlozINI(Soubor("export.ini"));
        // Latin-1 maps each byte to one character, so the comparison stays exact to the byte while
        // a failure prints readably. It does not decode the Czech letters.
        EXPECT_EQ(QString::fromLatin1(readAll(Soubor("export.ini"))), QString::fromLatin1(Ocekavany));
    }
    // A fresh list in a fresh program reads the file back into the window and the store.
    platform::UserRegistry::instance().eraseKey(QString());
    // The store was erased after the first window was gone, so the values checked below can only
    // come from this file.
    ASSERT_TRUE(writeAll(Soubor("import.ini"), Ocekavany));
    TSezZmoc O;
    O.CtiINI(Soubor("import.ini"));
    EXPECT_EQ(O.AktualniCislo(), 2);
    EXPECT_EQ(O.AktualniRadek().at(0), QStringLiteral("Místní správa"));
    EXPECT_EQ(O.AktualniRadek().at(6), QStringLiteral("č.p. 12"));
    EXPECT_EQ(O.size(), QSize(800, 300));
    // Reading a file fills the window and also the store, where person 2, cell 0 has the key P2x0.
    EXPECT_EQ(Registr(QStringLiteral("SezZmoc15"), QStringLiteral("P2x0")), QStringLiteral("Místní správa"));
}

// The program's verifier window lives from the start to the end; meanwhile other windows of the
// list (the request's, the settings import's) come and go. Whatever one of them stored stays.
TEST_F(SeznamOsob, RowsThatAnotherWindowStoredSurviveTheWriteAtTheProgramsEnd)
{
    const QByteArray Import = "[SezOver15]\r\nCislo=3\r\nP3xPoc=2\r\nP3x0=Dvo\xf8\xe1k\r\nP3x1=Petr\r\n";
    ASSERT_TRUE(writeAll(Soubor("import.ini"), Import));

    // Built while the list is still empty and held by pointer, so that it can be destroyed in the
    // middle of the test. Were it to keep rows of its own, its write at the end would replace the
    // imported person by empty cells.
    auto Start = std::make_unique<TSezOver>();
    SezOver = Start.get();
    {
        // The settings import: a window of its own reads the file and is freed.
        TSezOver Dovoz;
        Dovoz.CtiINI(Soubor("import.ini"));
    }
    EXPECT_EQ(Registr(QStringLiteral("SezOver15"), QStringLiteral("P3x0")), QStringLiteral("Dvořák"));
    // The program's window shows the imported list and picks from it.
    Start->show();
    EXPECT_EQ(Start->AktualniCislo(), 3);
    EXPECT_EQ(Start->AktualniRadek().mid(0, 2),
              QStringList({QStringLiteral("Dvořák"), QStringLiteral("Petr")}));
    Start->hide();
    {
        // The request's window: an edit there is the list's edit.
        TSezOver Zadost;
        // Row 4, column 11 belongs to person 5 and is stored as P5x11.
        Zadost.Seznam->item(4, 11)->setText(QStringLiteral("123/45"));
    }
    // The change made in the other window is visible here without showing this one again.
    EXPECT_EQ(Start->Seznam->item(4, 11)->text(), QStringLiteral("123/45"));
    // The program ends.
    Start.reset();
    // Destroying the program's window also clears the global pointer to it, so nobody is left with
    // a dangling one.
    EXPECT_EQ(SezOver, nullptr);
    EXPECT_EQ(Registr(QStringLiteral("SezOver15"), QStringLiteral("P3x0")), QStringLiteral("Dvořák"));
    EXPECT_EQ(Registr(QStringLiteral("SezOver15"), QStringLiteral("P5x11")), QStringLiteral("123/45"));
    // Changing a cell's text in row 4 did not make that person current; the imported number 3
    // stays.
    EXPECT_EQ(Registr(QStringLiteral("SezOver15"), QStringLiteral("Cislo")), QStringLiteral("3"));
    // The next start shows the same.
    TSezOver Znovu;
    EXPECT_EQ(Znovu.AktualniCislo(), 3);
    EXPECT_EQ(Znovu.AktualniRadek().at(0), QStringLiteral("Dvořák"));
}

TEST_F(SeznamOsob, F2EditsTheCurrentCellAndLeavingTheGridSelectsRowsAgain)
{
    TSezOver O;
    O.show();
    QApplication::setActiveWindow(&O);
    // Keyboard focus needs an active window; without it focusWidget could be null and the key
    // events below would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&O));
    QTableWidget& S = *O.Seznam;
    S.setFocus();
    S.setCurrentCell(2, 5);
    QTest::keyClick(&S, Qt::Key_F2);
    // F2 switches the grid from selecting rows to selecting single cells and allows editing.
    EXPECT_EQ(S.selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_NE(S.editTriggers(), QAbstractItemView::NoEditTriggers);
    QWidget* Editor = QApplication::focusWidget();
    ASSERT_NE(Editor, nullptr);
    ASSERT_TRUE(S.isAncestorOf(Editor));
    // If F2 had opened no editor, the focus would still be on the grid, which is no QLineEdit.
    EXPECT_TRUE(Editor->inherits("QLineEdit"));
    QTest::keyClicks(Editor, QStringLiteral("Dlouha"));
    QTest::keyClick(Editor, Qt::Key_Return);
    // The cell editor commits after the key's event.
    QCoreApplication::processEvents();
    EXPECT_EQ(S.item(2, 5)->text(), QStringLiteral("Dlouha"));
    // Still editing cells while in the grid; the edit is in the store at once.
    EXPECT_EQ(S.selectionBehavior(), QAbstractItemView::SelectItems);
    EXPECT_EQ(Registr(QStringLiteral("SezOver15"), QStringLiteral("P3x5")), QStringLiteral("Dlouha"));

    // Moving the focus out of the grid is what ends the editing mode; the button is not pressed.
    O.ButtonStorno->setFocus();
    EXPECT_EQ(S.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(S.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(S.selectionModel()->selectedRows().size(), 1);
    // The edited row 2 is still the chosen person, number 3.
    EXPECT_EQ(O.AktualniCislo(), 3);
}

TEST_F(SeznamOsob, OkAndStornoCloseTheWindowWithTheirResults)
{
    // Pointers to members let the loop press the same button on a new window in each case.
    const std::pair<QPushButton * TOknoSeznamuOsob::*, int> Pripady[] = {
        {&TOknoSeznamuOsob::ButtonOK, QDialog::Accepted},
        {&TOknoSeznamuOsob::ButtonStorno, QDialog::Rejected},
    };
    for (const auto& [Tlacitko, Vysledek] : Pripady) {
        TSezOver O;
        // Shown without exec(), so click() runs the button's handler and returns here, and the
        // result can be read from the closed dialog while it is still alive.
        O.show();
        (O.*Tlacitko)->click();
        EXPECT_FALSE(O.isVisible());
        EXPECT_EQ(O.result(), Vysledek);
    }
}
