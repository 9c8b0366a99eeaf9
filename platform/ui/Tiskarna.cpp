/*
 * Keeps one QPrinter for the process and translates its settings to and from Windows device-mode
 * numbers. The first currentPrinter call creates the object and points it at the default device;
 * the select functions go through currentPrinter and re-point that same object. Devices are
 * reached through printerSystem, which a test can swap. g_virtual records which kind of selection
 * last succeeded and so decides the name reported. The conversions at the end share no state:
 * deviceModeOf reads a printer into codes, and applyDeviceMode writes the known codes back.
 */
#include "platform/ui/Tiskarna.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrinterInfo>

#include <array>
#include <memory>
#include <utility>

namespace platform {
namespace {

// Resolution a printer starts with in high-resolution mode; also what "high" quality means.
constexpr int DefaultResolution = 1200;
// A stored resolution outside this range is damage, not a setting.
constexpr int MinResolution = 72;
constexpr int MaxResolution = 4800;

class InstalledPrinters final : public PrinterSystem
{
public:
    QStringList printerNames() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }
    bool selectDevice(QPrinter& printer, const QString& name) const override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull()) return false;
        // A file name left from PDF output would send the pages to that file, so it is cleared
        // before the device is set.
        printer.setOutputFileName({});
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(name);
        // The setters return nothing, so reading format and name back is how a refused device is
        // noticed.
        if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName() != name) return false;
        // Setting the name keeps what was set before; a chosen printer starts from its driver's defaults.
        printer.setPageSize(info.defaultPageSize());
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setDuplex(info.defaultDuplexMode());
        printer.setColorMode(info.defaultColorMode());
        printer.setPaperSource(QPrinter::Auto);
        printer.setResolution(DefaultResolution);
        return true;
    }
};

PrinterSystem* g_system = nullptr;
// Set while the current printer is the virtual PDF printer.
bool g_virtual = false;

const PrinterSystem& printerSystem()
{
    // Lives until the process ends, so the returned reference stays valid. g_system is looked at
    // on each call, so a swapped system takes effect at once, though a printer already created
    // keeps its device.
    static const InstalledPrinters installed;
    if (g_system) return *g_system;
    return installed;
}

std::unique_ptr<QPrinter>& printerSlot()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

// The printer must go before the application object: its print engine uses the platform plugin.
void releasePrinter()
{
    // Runs as a post routine while the application object is being destroyed. References handed
    // out by currentPrinter are dead afterwards.
    printerSlot().reset();
}

// Sets each property that selectDevice sets, so nothing of the device chosen before remains. The
// format goes first, so that the page settings reach the PDF engine and not that device.
void makeVirtual(QPrinter& printer)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDuplex(QPrinter::DuplexNone);
    printer.setColorMode(QPrinter::Color);
    printer.setPaperSource(QPrinter::Auto);
    printer.setResolution(DefaultResolution);
    g_virtual = true;
}

bool selectInto(QPrinter& printer, const QString& name)
{
    // An empty or unlisted name returns before the printer is touched.
    if (name.isEmpty() || !printerSystem().printerNames().contains(name)) return false;
    if (!printerSystem().selectDevice(printer, name)) return false;
    g_virtual = false;
    return true;
}

bool selectDefaultInto(QPrinter& printer)
{
    const QString name = printerSystem().defaultPrinterName();
    // No usable default counts as success with the PDF printer. A listed default that cannot be
    // opened gives false instead, and currentPrinter then falls back to PDF itself.
    if (name.isEmpty() || !printerSystem().printerNames().contains(name)) {
        makeVirtual(printer);
        return true;
    }
    return selectInto(printer, name);
}

// Windows paper bins and Qt's paper sources, in both directions.
constexpr std::array<std::pair<int, QPrinter::PaperSource>, 13> PaperSources{{
    {1, QPrinter::OnlyOne},
    {2, QPrinter::Lower},
    {3, QPrinter::Middle},
    {4, QPrinter::Manual},
    {5, QPrinter::Envelope},
    {6, QPrinter::EnvelopeManual},
    {7, QPrinter::Auto},
    {8, QPrinter::Tractor},
    {9, QPrinter::SmallFormat},
    {10, QPrinter::LargeFormat},
    {11, QPrinter::LargeCapacity},
    {14, QPrinter::Cassette},
    {15, QPrinter::FormSource},
}};
constexpr int WindowsUserBin = 256;

// The print-quality codes of Windows drivers: draft, low, medium, high.
constexpr std::array<std::pair<int, int>, 4> Qualities{{{-1, 150}, {-2, 300}, {-3, 600}, {-4, 1200}}};

} // namespace

QString virtualPrinterName()
{
    return QStringLiteral("Virtuální tiskárna PDF (A4)");
}

QString PrinterSystem::nameOf(const QPrinter& printer) const
{
    // Any format but the native one yields the virtual name, so a system that selects its devices
    // without native output needs its own override.
    return printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : virtualPrinterName();
}

PrinterSystem* setPrinterSystem(PrinterSystem* system)
{
    return std::exchange(g_system, system);
}

QPrinter& currentPrinter()
{
    auto& printer = printerSlot();
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // Registered when the printer is created, so a process that never prints has nothing to
        // release.
        qAddPostRoutine(releasePrinter);
        if (!selectDefaultInto(*printer)) makeVirtual(*printer);
    }
    return *printer;
}

QString currentPrinterName()
{
    // Must come before g_virtual is read: on first use this call is what sets the flag.
    const QPrinter& printer = currentPrinter();
    return g_virtual ? virtualPrinterName() : printerSystem().nameOf(printer);
}

QStringList installedPrinters()
{
    return printerSystem().printerNames();
}

QString defaultPrinterName()
{
    return printerSystem().defaultPrinterName();
}

bool isPrinterInstalled(const QString& name)
{
    return !name.isEmpty() && printerSystem().printerNames().contains(name);
}

bool selectPrinter(const QString& name)
{
    return selectInto(currentPrinter(), name);
}

bool selectDefaultPrinter()
{
    return selectDefaultInto(currentPrinter());
}

void selectVirtualPrinter()
{
    makeVirtual(currentPrinter());
}

// ---------------------------------------------------------------- Windows device mode

std::optional<QPageSize::PageSizeId> pageSizeFromWindows(int code)
{
    // Codes from 256 up are user-defined and carry no dimensions here, so the caller gets nothing
    // and keeps its size. Code 9 gives A4.
    if (code <= 0 || code >= WindowsUserPaper) return std::nullopt;
    const QPageSize::PageSizeId id = QPageSize::id(code);
    if (id == QPageSize::Custom) return std::nullopt;
    return id;
}

int windowsPaperSize(const QPageSize& size)
{
    // An invalid size, or one without a Windows number, becomes 256. Reading 256 back gives
    // nullopt, so a custom size is not restored from its code.
    const int code = size.isValid() ? size.windowsId() : 0;
    return code > 0 ? code : WindowsUserPaper;
}

std::optional<int> resolutionFromWindowsQuality(int code)
{
    // Positive values in range are dots per inch and pass unchanged; the rest must be in the
    // table. So 600 and -3 both give 600, while 0, 50 and 5000 give nothing.
    if (code >= MinResolution && code <= MaxResolution) return code;
    for (const auto& [quality, dpi] : Qualities)
        if (quality == code) return dpi;
    return std::nullopt;
}

int windowsQuality(int resolution)
{
    // Writes the dots per inch, not the quality code: -4 read as 1200 is stored again as 1200.
    return resolution > 0 ? resolution : -3; // unknown: medium
}

std::optional<QPrinter::DuplexMode> duplexFromWindows(int code)
{
    switch (code) {
    case 1:
        return QPrinter::DuplexNone;
    case 2:
        return QPrinter::DuplexLongSide;
    case 3:
        return QPrinter::DuplexShortSide;
    default:
        return std::nullopt;
    }
}

int windowsDuplex(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexNone:
        return 1;
    case QPrinter::DuplexShortSide:
        return 3;
    case QPrinter::DuplexAuto: // the driver turns on the long side for portrait pages
    case QPrinter::DuplexLongSide:
        return 2;
    }
    // Reached only by a value that is none of the enumerators; it counts as simplex.
    return 1;
}

std::optional<QPrinter::ColorMode> colorModeFromWindows(int code)
{
    switch (code) {
    case 1:
        return QPrinter::GrayScale;
    case 2:
        return QPrinter::Color;
    default:
        return std::nullopt;
    }
}

int windowsColor(QPrinter::ColorMode mode)
{
    return mode == QPrinter::GrayScale ? 1 : 2;
}

std::optional<QPrinter::PaperSource> paperSourceFromWindows(int code)
{
    // All user bins fold into one source: 260 is read as CustomSource and written back as 256.
    if (code >= WindowsUserBin) return QPrinter::CustomSource;
    for (const auto& [bin, source] : PaperSources)
        if (bin == code) return source;
    return std::nullopt;
}

int windowsPaperSource(QPrinter::PaperSource source)
{
    if (source == QPrinter::CustomSource) return WindowsUserBin;
    // The table is searched by source here and by bin above, so one row serves both directions.
    for (const auto& [bin, known] : PaperSources)
        if (known == source) return bin;
    return 7; // automatic
}

DeviceMode deviceModeOf(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    DeviceMode mode;
    // The paper code names the sheet without its orientation: A4 landscape gives paperSize 9 with
    // portrait false.
    mode.paperSize = windowsPaperSize(layout.pageSize());
    mode.printQuality = windowsQuality(printer.resolution());
    mode.duplex = windowsDuplex(printer.duplex());
    mode.color = windowsColor(printer.colorMode());
    mode.defaultSource = windowsPaperSource(printer.paperSource());
    mode.portrait = layout.orientation() == QPageLayout::Portrait;
    return mode;
}

void applyDeviceMode(QPrinter& printer, const DeviceMode& mode)
{
    // Each field is decided on its own. With paperSize 256, printQuality -3, duplex 2, color 9,
    // defaultSource 7 and portrait false, the size and colour mode stay, and the rest become 600
    // dpi, long side, automatic source and landscape.
    if (const auto id = pageSizeFromWindows(mode.paperSize)) printer.setPageSize(QPageSize(*id));
    if (const auto dpi = resolutionFromWindowsQuality(mode.printQuality)) printer.setResolution(*dpi);
    if (const auto duplex = duplexFromWindows(mode.duplex)) printer.setDuplex(*duplex);
    if (const auto color = colorModeFromWindows(mode.color)) printer.setColorMode(*color);
    if (const auto source = paperSourceFromWindows(mode.defaultSource)) printer.setPaperSource(*source);
    printer.setPageOrientation(mode.portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

} // namespace platform
