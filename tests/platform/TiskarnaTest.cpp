/*
 * Tests the translation between Windows printer codes and Qt's printing types, first as plain
 * functions in both directions and then on a QPrinter through DeviceMode. A code that is not known
 * gives an empty optional, and applyDeviceMode then leaves that setting as it was. The last test
 * works on the shared current printer and is skipped where printers are installed.
 */
#include "platform/ui/Tiskarna.h"

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPrinterInfo>

using namespace platform;

namespace {

TEST(Tiskarna, PaperSizesMapBothWays)
{
    struct Pripad
    {
        int Windows;
        QPageSize::PageSizeId Qt;
    };
    const Pripad Pripady[] = {
        {9, QPageSize::A4},       {8, QPageSize::A3},          {11, QPageSize::A5},
        {66, QPageSize::A2},      {1, QPageSize::Letter},      {5, QPageSize::Legal},
        {3, QPageSize::Tabloid},  {27, QPageSize::EnvelopeDL}, {28, QPageSize::EnvelopeC5},
        {20, QPageSize::Comm10E},
    };
    for (const Pripad& P : Pripady) {
        SCOPED_TRACE(P.Windows);
        EXPECT_EQ(pageSizeFromWindows(P.Windows), P.Qt);
        EXPECT_EQ(windowsPaperSize(QPageSize(P.Qt)), P.Windows);
    }
    // WindowsUserPaper is among the refused codes because the code alone does not tell the
    // dimensions.
    for (const int Neznamy : {0, -9, WindowsUserPaper, 30000})
        EXPECT_EQ(pageSizeFromWindows(Neznamy), std::nullopt) << Neznamy;
    // A size without a code of its own, here 123 x 77 mm, becomes WindowsUserPaper, so this
    // direction always has an answer to give but cannot be turned back.
    EXPECT_EQ(windowsPaperSize(QPageSize(QSizeF(123, 77), QPageSize::Millimeter)), WindowsUserPaper);
}

TEST(Tiskarna, DuplexColourSourceAndQualityMapBothWays)
{
    const std::pair<int, QPrinter::DuplexMode> Duplexy[] = {
        {1, QPrinter::DuplexNone}, {2, QPrinter::DuplexLongSide}, {3, QPrinter::DuplexShortSide}};
    for (const auto& [Windows, Qt] : Duplexy) {
        EXPECT_EQ(duplexFromWindows(Windows), Qt) << Windows;
        EXPECT_EQ(windowsDuplex(Qt), Windows) << Windows;
    }
    // DuplexAuto has no code of its own and is written as 2, so it would come back as
    // DuplexLongSide.
    EXPECT_EQ(windowsDuplex(QPrinter::DuplexAuto), 2);

    const std::pair<int, QPrinter::ColorMode> Barvy[] = {{1, QPrinter::GrayScale}, {2, QPrinter::Color}};
    for (const auto& [Windows, Qt] : Barvy) {
        EXPECT_EQ(colorModeFromWindows(Windows), Qt) << Windows;
        EXPECT_EQ(windowsColor(Qt), Windows) << Windows;
    }

    const std::pair<int, QPrinter::PaperSource> Zdroje[] = {
        {1, QPrinter::OnlyOne},      {2, QPrinter::Lower},          {3, QPrinter::Middle},
        {4, QPrinter::Manual},       {5, QPrinter::Envelope},       {6, QPrinter::EnvelopeManual},
        {7, QPrinter::Auto},         {8, QPrinter::Tractor},        {9, QPrinter::SmallFormat},
        {10, QPrinter::LargeFormat}, {11, QPrinter::LargeCapacity}, {14, QPrinter::Cassette},
        {15, QPrinter::FormSource},  {256, QPrinter::CustomSource},
    };
    for (const auto& [Windows, Qt] : Zdroje) {
        EXPECT_EQ(paperSourceFromWindows(Windows), Qt) << Windows;
        EXPECT_EQ(windowsPaperSource(Qt), Windows) << Windows;
    }
    // The way back from CustomSource is 256, so the number of a bin such as 260 does not survive a
    // round trip.
    EXPECT_EQ(paperSourceFromWindows(260), QPrinter::CustomSource); // any driver-defined bin

    // Codes from -1 to -4 are quality steps that stand for 150 to 1200 dpi, while a positive code
    // is the resolution itself. The way back gives plain dpi: 600 stays 600 and does not become
    // -3.
    const std::pair<int, int> Kvality[] = {{-1, 150}, {-2, 300}, {-3, 600}, {-4, 1200}, {600, 600}, {72, 72}};
    for (const auto& [Windows, Dpi] : Kvality)
        EXPECT_EQ(resolutionFromWindowsQuality(Windows), Dpi) << Windows;
    EXPECT_EQ(windowsQuality(600), 600);

    // Codes no driver writes are not guessed at.
    for (const int Neznamy : {0, 4, -1})
        EXPECT_EQ(duplexFromWindows(Neznamy), std::nullopt) << Neznamy;
    for (const int Neznamy : {0, 3})
        EXPECT_EQ(colorModeFromWindows(Neznamy), std::nullopt) << Neznamy;
    for (const int Neznamy : {0, 12, 13, 255, -2})
        EXPECT_EQ(paperSourceFromWindows(Neznamy), std::nullopt) << Neznamy;
    // A positive number must also be a plausible resolution: 72 is accepted above, while 50 and
    // 100000 are refused.
    for (const int Neznamy : {0, -5, 50, 100000})
        EXPECT_EQ(resolutionFromWindowsQuality(Neznamy), std::nullopt) << Neznamy;
}

TEST(Tiskarna, DeviceModeRoundTripsOnAPrinter)
{
    QPrinter Printer(QPrinter::HighResolution);
    // PDF output lets the test run without any printer installed.
    Printer.setOutputFormat(QPrinter::PdfFormat);
    // Paper 8 is A3, 300 is the resolution in dpi, 4 is the manual paper source, and false for
    // portrait means landscape.
    const DeviceMode Mod{8, 300, 1, 1, 4, false};
    applyDeviceMode(Printer, Mod);
    EXPECT_EQ(Printer.pageLayout().pageSize().id(), QPageSize::A3);
    EXPECT_EQ(Printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(Printer.resolution(), 300);
    EXPECT_EQ(deviceModeOf(Printer), Mod);

    // Damaged values leave those settings alone; the orientation is a plain yes or no.
    applyDeviceMode(Printer, DeviceMode{9999, 0, 7, 9, 12, true});
    const DeviceMode Po = deviceModeOf(Printer);
    // The expected values are those of the first mode: each damaged field is skipped on its own,
    // so the valid orientation in the same mode still takes effect.
    EXPECT_EQ(Po.paperSize, 8);
    EXPECT_EQ(Po.printQuality, 300);
    EXPECT_EQ(Po.color, 1);
    EXPECT_EQ(Po.defaultSource, 4);
    EXPECT_TRUE(Po.portrait);
}

TEST(Tiskarna, WithNoPrinterInstalledTheCurrentPrinterWritesA4Pdf)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "this machine has printers";
    // Sets the shared current printer that the checks below read; with nothing installed, the
    // virtual PDF printer is chosen and the call still succeeds.
    ASSERT_TRUE(selectDefaultPrinter());
    EXPECT_EQ(currentPrinterName(), QStringLiteral("Virtuální tiskárna PDF (A4)"));
    EXPECT_EQ(currentPrinter().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(currentPrinter().pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(currentPrinter().pageLayout().orientation(), QPageLayout::Portrait);

    // A name that is not installed is refused and changes nothing.
    EXPECT_FALSE(selectPrinter(QStringLiteral("Tiskárna, která není")));
    EXPECT_FALSE(selectPrinter(QString()));
    // The virtual printer must still be selected after both refusals, the empty name included. It
    // does not count as installed, so the list below stays empty.
    EXPECT_EQ(currentPrinterName(), virtualPrinterName());
    EXPECT_TRUE(installedPrinters().isEmpty());
}

} // namespace
