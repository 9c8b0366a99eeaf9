/*
 * Checks that printer choices and window placements survive being stored and read back.
 * UlozTiskarnu writes the current printer under keys ending in a form's suffix, and CtiTiskarnu
 * selects it again, falling back to the default or the virtual PDF printer. FalesneTiskarny
 * replaces the system's printers, and a ScriptedResponder records the messages shown. The window
 * tests write positions to a temporary file and check how CtiPoziciOkna fits them to the desktop
 * or the parent. Between storing and reading, the tests change the current state, so a pass cannot
 * come from leftovers.
 */
#include "document/ui/NastaveniOkna.h"

#include "document/Nastaveni.h"
#include "platform/MessageBox.h"
#include "platform/ui/Tiskarna.h"

#include "FalesneTiskarny.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>

namespace {

const QString Registr = QLatin1String(KlicNastaveni);
const QString Tiskarny = QStringLiteral("Tiskarny");

class TiskarnyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A printer stored by an earlier test would otherwise be found by CtiTiskarnu and change
        // the outcome.
        platform::UserRegistry::instance().eraseKey({});
        platform::UserRegistry::instance().flush();
    }

    // Writes a stored printer by hand, for names that cannot be selected here. Only four of the
    // keys are set; quality, paper source and duplex stay absent. Paper 8 is A3 and 11 is A5,
    // colour 1 is greyscale, and NaVysku means portrait.
    static void Uloz(const QString& Id, const QString& Jmeno, int Papir, bool NaVysku, int Barva = 2)
    {
        const auto Store = OtevriNastaveni(Registr);
        Store->writeString(Tiskarny, QStringLiteral("TJmeno") + Id, Jmeno);
        Store->writeInteger(Tiskarny, QStringLiteral("TPapir") + Id, Papir);
        Store->writeInteger(Tiskarny, QStringLiteral("TColor") + Id, Barva);
        Store->writeBool(Tiskarny, QStringLiteral("TOrient") + Id, NaVysku);
    }

    // Opens the store anew and reads the value as text, so numbers are compared as strings such as
    // "8". A key that was never written gives an empty string.
    static QString Ulozeno(const QString& Klic)
    {
        return OtevriNastaveni(Registr)->readString(Tiskarny, Klic);
    }

    static QPageSize::PageSizeId Papir() { return platform::currentPrinter().pageLayout().pageSize().id(); }
    static QPageLayout::Orientation Orientace()
    {
        return platform::currentPrinter().pageLayout().orientation();
    }
};

TEST_F(TiskarnyTest, StoredPrinterComesBackWithItsSettings)
{
    // The arguments are the installed printers and the default one. The object has to outlive the
    // calls below, because they look printers up in its list.
    FalesneTiskarny System({QStringLiteral("Kancelář"), QStringLiteral("Plotr")}, QStringLiteral("Kancelář"));
    ASSERT_TRUE(platform::selectPrinter(QStringLiteral("Plotr")));
    // This reference is used again after two changes of printer, so the test relies on
    // currentPrinter() handing out the same object throughout.
    QPrinter& Printer = platform::currentPrinter();
    Printer.setPageSize(QPageSize(QPageSize::A3));
    Printer.setPageOrientation(QPageLayout::Landscape);
    Printer.setColorMode(QPrinter::GrayScale);
    Printer.setPaperSource(QPrinter::Manual);
    Printer.setResolution(600);

    UlozTiskarnu(Registr, Tiskarny, QStringLiteral("Vyp"));
    EXPECT_EQ(Ulozeno(QStringLiteral("TJmenoVyp")), QStringLiteral("Plotr"));
    EXPECT_EQ(Ulozeno(QStringLiteral("TPapirVyp")), QStringLiteral("8"));
    EXPECT_EQ(Ulozeno(QStringLiteral("TKvalitaVyp")), QStringLiteral("600"));
    EXPECT_EQ(Ulozeno(QStringLiteral("TColorVyp")), QStringLiteral("1"));
    EXPECT_EQ(Ulozeno(QStringLiteral("TZdrojPapVyp")), QStringLiteral("4"));
    EXPECT_EQ(Ulozeno(QStringLiteral("TOrientVyp")), QStringLiteral("0"));
    // The duplex value is only required to be present; its content is left open.
    EXPECT_FALSE(Ulozeno(QStringLiteral("TDuplexVyp")).isEmpty());

    // Moves to another printer with A4 paper, so that Plotr and A3 can only come back from the
    // store.
    ASSERT_TRUE(platform::selectDefaultPrinter());
    ASSERT_EQ(Papir(), QPageSize::A4);

    platform::ScriptedResponder Odpovedi;
    EXPECT_TRUE(CtiTiskarnu(Registr, Tiskarny, QStringLiteral("Vyp")));
    // Nobody was asked anything: restoring an installed printer has to be silent.
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("Plotr"));
    EXPECT_EQ(Papir(), QPageSize::A3);
    EXPECT_EQ(Orientace(), QPageLayout::Landscape);
    EXPECT_EQ(Printer.colorMode(), QPrinter::GrayScale);
    EXPECT_EQ(Printer.paperSource(), QPrinter::Manual);
    EXPECT_EQ(Printer.resolution(), 600);
}

TEST_F(TiskarnyTest, PrinterNoLongerInstalledGivesTheDefaultWithItsOwnSettings)
{
    FalesneTiskarny System({QStringLiteral("Kancelář"), QStringLiteral("Plotr")}, QStringLiteral("Kancelář"));
    ASSERT_TRUE(platform::selectPrinter(QStringLiteral("Plotr")));
    // Three paper sizes tell the possible sources apart: A5 would be left over from Plotr, A3 (8)
    // would come from the store, and A4 is the default printer's own.
    platform::currentPrinter().setPageSize(QPageSize(QPageSize::A5));
    Uloz(QStringLiteral("Vyk"), QStringLiteral("Odvezená tiskárna"), 8, false, 1);

    platform::ScriptedResponder Odpovedi;
    EXPECT_TRUE(CtiTiskarnu(Registr, Tiskarny, QStringLiteral("Vyk")));
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("Kancelář"));
    // The driver's defaults, not the stored values, and not what the last printer had.
    EXPECT_EQ(Papir(), QPageSize::A4);
    EXPECT_EQ(Orientace(), QPageLayout::Portrait);
    EXPECT_EQ(platform::currentPrinter().colorMode(), QPrinter::Color);
    // What was stored stays for the day that printer is back.
    EXPECT_EQ(Ulozeno(QStringLiteral("TJmenoVyk")), QStringLiteral("Odvezená tiskárna"));
    EXPECT_EQ(Ulozeno(QStringLiteral("TPapirVyk")), QStringLiteral("8"));
}

TEST_F(TiskarnyTest, WithoutPrintersTheVirtualPdfPrinterServesAndKeepsItsSettings)
{
    // No printers and no default, which still counts as success: CtiTiskarnu returns true and
    // shows no message.
    FalesneTiskarny System({}, {});
    platform::ScriptedResponder Odpovedi;

    EXPECT_TRUE(CtiTiskarnu(Registr, Tiskarny, QStringLiteral("BPEJ"))); // nothing stored
    EXPECT_EQ(platform::currentPrinterName(), QStringLiteral("Virtuální tiskárna PDF (A4)"));
    EXPECT_EQ(platform::currentPrinter().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(Papir(), QPageSize::A4);

    platform::currentPrinter().setPageOrientation(QPageLayout::Landscape);
    UlozTiskarnu(Registr, Tiskarny, QStringLiteral("ZPMZ"));
    EXPECT_EQ(Ulozeno(QStringLiteral("TJmenoZPMZ")), platform::virtualPrinterName());
    // Selecting the virtual printer again resets it to portrait, so the landscape seen below has
    // to come from the store.
    platform::selectVirtualPrinter();
    ASSERT_EQ(Orientace(), QPageLayout::Portrait);

    EXPECT_TRUE(CtiTiskarnu(Registr, Tiskarny, QStringLiteral("ZPMZ")));
    EXPECT_EQ(Orientace(), QPageLayout::Landscape);
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
}

// In the first case the stored printer is also the default, so its failure must not be reported a
// second time by the fallback. In the second the stored name is not installed and the default
// cannot be opened. "Dobrá" would work but is not tried in its place; the call returns false.
TEST_F(TiskarnyTest, PrinterThatCannotBeOpenedIsReportedOnce)
{
    struct Pripad
    {
        const char* Popis;
        QString Ulozena;
    };
    const Pripad Pripady[] = {
        {"the stored printer", QStringLiteral("Vadná")},
        {"the default printer", QStringLiteral("Neznámá")},
    };
    for (const Pripad& P : Pripady) {
        SCOPED_TRACE(P.Popis);
        // The third argument lists printers that are installed but fail to open.
        FalesneTiskarny System({QStringLiteral("Vadná"), QStringLiteral("Dobrá")}, QStringLiteral("Vadná"),
                               {QStringLiteral("Vadná")});
        Uloz(QStringLiteral("Zadost"), P.Ulozena, 9, true);
        platform::ScriptedResponder Odpovedi;
        EXPECT_FALSE(CtiTiskarnu(Registr, Tiskarny, QStringLiteral("Zadost")));
        // An assertion, because first() on an empty list is not allowed.
        ASSERT_EQ(Odpovedi.asked().size(), 1);
        EXPECT_EQ(Odpovedi.asked().first().caption, QStringLiteral("Chyba"));
        EXPECT_EQ(Odpovedi.asked().first().text, QStringLiteral("Chybně nainstalovaná nebo žádná tiskárna."));
        EXPECT_EQ(Odpovedi.asked().first().icon, platform::MessageIcon::Error);
    }
}

TEST_F(TiskarnyTest, PrinterSettingsTravelInAnExportedFile)
{
    QTemporaryDir Dir;
    const QString Export = Dir.filePath(QStringLiteral("nastaveni.kvn"));
    FalesneTiskarny System({QStringLiteral("Kancelář")}, QStringLiteral("Kancelář"));
    ASSERT_TRUE(platform::selectPrinter(QStringLiteral("Kancelář")));
    platform::currentPrinter().setPageSize(QPageSize(QPageSize::A5));
    // The first argument may be a file instead of the registry key, with the same section and
    // suffix.
    UlozTiskarnu(Export, Tiskarny, QStringLiteral("Aktual"));
    // The file is ANSI text with CRLF line ends: "á" is E1 and "ř" is F8. The match spans two
    // lines, so it also fixes the order in which the name and the paper (11 for A5) are written.
    EXPECT_TRUE(testsupport::readAll(Export).contains("TJmenoAktual=Kancel\xE1\xF8\r\nTPapirAktual=11\r\n"));
    EXPECT_TRUE(Ulozeno(QStringLiteral("TJmenoAktual")).isEmpty());
}

// ---------------------------------------------------------------- window placement

class PoziceOknaTest : public ::testing::Test
{
protected:
    void SetUp() override { m_store = OtevriNastaveni(m_dir.filePath(QStringLiteral("okna.ini"))); }

    // Positions are given relative to this area, so the tests do not depend on the screen's size
    // or on where a taskbar lies.
    QRect Plocha() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // Declared before the store, so it is destroyed after it and the folder still exists while the
    // store closes.
    QTemporaryDir m_dir;
    std::unique_ptr<platform::SettingsStore> m_store;
};

TEST_F(PoziceOknaTest, WindowStoredWiderThanTheDesktopComesBackInsideIt)
{
    const QRect D = Plocha();
    // On a desktop 1920 wide starting at 0, the stored left edge is -100 and the width 2420; they
    // come back as 0 and 1920. The top and the height already fit and stay.
    m_store->writeInteger(QStringLiteral("Vysl"), QStringLiteral("Leva"), D.x() - 100);
    m_store->writeInteger(QStringLiteral("Vysl"), QStringLiteral("Horni"), D.y() + 30);
    m_store->writeInteger(QStringLiteral("Vysl"), QStringLiteral("Sirka"), D.width() + 500);
    m_store->writeInteger(QStringLiteral("Vysl"), QStringLiteral("Vyska"), 200);

    QWidget Okno;
    // The section was written as "Vysl" and is read as "vysl": case must not matter.
    CtiPoziciOkna(Okno, *m_store, QStringLiteral("vysl"));
    EXPECT_EQ(Okno.geometry(), QRect(D.x(), D.y() + 30, D.width(), 200));
    EXPECT_FALSE(Okno.isMaximized());
}

TEST_F(PoziceOknaTest, PlacementAndMaximisedStateRoundTrip)
{
    const QRect D = Plocha();
    const QRect Normalni(D.x() + 40, D.y() + 50, D.width() / 2, D.height() / 2);
    QWidget Puvodni;
    // The normal geometry has to be set before maximising, as it is what gets stored. Saving the
    // maximised size instead would leave the window nothing smaller to return to.
    Puvodni.setGeometry(Normalni);
    Puvodni.showMaximized();
    ASSERT_TRUE(Puvodni.isMaximized());
    UlozPoziciOkna(Puvodni, *m_store, QStringLiteral("Kvz"));
    EXPECT_TRUE(m_store->readBool(QStringLiteral("Kvz"), QStringLiteral("Maximized"), false));
    EXPECT_EQ(m_store->readInteger(QStringLiteral("Kvz"), QStringLiteral("Sirka"), 0), Normalni.width());

    QWidget Nove;
    // Starts from a different size, so the final one cannot be its own.
    Nove.setGeometry(D.x(), D.y(), 100, 100);
    CtiPoziciOkna(Nove, *m_store, QStringLiteral("Kvz"));
    EXPECT_TRUE(Nove.isMaximized());
    Nove.show();
    // Leaving the maximised state reveals the normal size that was restored beneath it. Only the
    // size is compared, not the position.
    Nove.showNormal();
    EXPECT_EQ(Nove.size(), Normalni.size());
}

TEST_F(PoziceOknaTest, WithoutSizeOnlyThePositionIsRead)
{
    const QRect D = Plocha();
    m_store->writeInteger(QStringLiteral("Dlg"), QStringLiteral("Leva"), D.x() + 10);
    m_store->writeInteger(QStringLiteral("Dlg"), QStringLiteral("Horni"), D.y() + 20);
    m_store->writeInteger(QStringLiteral("Dlg"), QStringLiteral("Sirka"), 50);
    m_store->writeInteger(QStringLiteral("Dlg"), QStringLiteral("Vyska"), 60);

    QWidget Okno;
    Okno.resize(300, 200);
    // With true as the last argument the stored 50 x 60 is ignored and the window keeps its 300 x
    // 200, as suits a window of fixed size.
    CtiPoziciOkna(Okno, *m_store, QStringLiteral("Dlg"), true);
    EXPECT_EQ(Okno.geometry(), QRect(D.x() + 10, D.y() + 20, 300, 200));
}

TEST_F(PoziceOknaTest, ChildWindowStaysInsideItsParent)
{
    QWidget Rodic;
    Rodic.resize(500, 400);
    // Declared after its parent, so it is destroyed first and detaches itself; the other way round
    // the parent would delete an object on the stack.
    QWidget Dite(&Rodic);
    m_store->writeInteger(QStringLiteral("Zpmz"), QStringLiteral("Leva"), 450);
    m_store->writeInteger(QStringLiteral("Zpmz"), QStringLiteral("Horni"), 10);
    m_store->writeInteger(QStringLiteral("Zpmz"), QStringLiteral("Sirka"), 200);
    m_store->writeInteger(QStringLiteral("Zpmz"), QStringLiteral("Vyska"), 100);
    // The stored right edge is 450 + 200 = 650, beyond the parent's 500. The child is moved left
    // to 500 - 200 = 300 and keeps its size, since its width fits. The bottom edge, 110, lies
    // within 400, so the top stays at 10.
    CtiPoziciOkna(Dite, *m_store, QStringLiteral("Zpmz"));
    EXPECT_EQ(Dite.geometry(), QRect(300, 10, 200, 100));
}

} // namespace
