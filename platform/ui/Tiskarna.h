#pragma once
// The program's current printer (one per process, as every printable prints through it), the
// installed printers, and the printer settings in the form the settings store keeps them:
// the Windows device-mode codes, so settings written on Windows stay meaningful.
// With no printer installed the current printer is a virtual A4 printer writing PDF.

#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

// The name shown and stored for the virtual PDF printer.
QString virtualPrinterName();

// Created on first use with the default printer; freed with the application object.
QPrinter& currentPrinter();
QString currentPrinterName();

QStringList installedPrinters();
QString defaultPrinterName();
bool isPrinterInstalled(const QString& name);

// Makes an installed printer current with its driver's default settings. False when it is
// not installed or cannot be opened.
bool selectPrinter(const QString& name);
// The system's default printer with its driver's defaults, or the virtual PDF printer when
// there is no default. False when the default printer cannot be opened.
bool selectDefaultPrinter();
void selectVirtualPrinter();

// Where the printers come from; tests install their own.
class PrinterSystem
{
public:
    virtual ~PrinterSystem() = default;
    virtual QStringList printerNames() const = 0;
    virtual QString defaultPrinterName() const = 0;
    // Points the printer at an installed device and gives it the driver's default settings.
    virtual bool selectDevice(QPrinter& printer, const QString& name) const = 0;
    // The name of the device the printer prints on.
    virtual QString nameOf(const QPrinter& printer) const;
};

// Installs a system (not owned) and returns the one before; nullptr restores the installed printers.
PrinterSystem* setPrinterSystem(PrinterSystem* system);

// ---------------------------------------------------------------- Windows device mode

// The stored printer settings ("TPapir", "TKvalita", "TDuplex", "TColor", "TZdrojPap", "TOrient").
struct DeviceMode
{
    int paperSize = 9;       // DMPAPER_*: 9 A4, 8 A3, 11 A5, 1 Letter, 5 Legal, …; 256 user-defined
    int printQuality = 1200; // negative DMRES_* (-1 draft … -4 high) or dots per inch
    int duplex = 1;          // 1 simplex, 2 long side ("vertical"), 3 short side ("horizontal")
    int color = 2;           // 1 monochrome, 2 colour
    int defaultSource = 7;   // DMBIN_*: 1 upper/only one, 2 lower, 4 manual, 7 auto, …
    bool portrait = true;
    friend bool operator==(const DeviceMode&, const DeviceMode&) = default;
};

DeviceMode deviceModeOf(const QPrinter& printer);
// Applies every field that names a known setting; unknown codes leave that setting as it is.
void applyDeviceMode(QPrinter& printer, const DeviceMode& mode);

inline constexpr int WindowsUserPaper = 256;
std::optional<QPageSize::PageSizeId> pageSizeFromWindows(int code);
int windowsPaperSize(const QPageSize& size);

std::optional<int> resolutionFromWindowsQuality(int code);
int windowsQuality(int resolution);

std::optional<QPrinter::DuplexMode> duplexFromWindows(int code);
int windowsDuplex(QPrinter::DuplexMode mode);

std::optional<QPrinter::ColorMode> colorModeFromWindows(int code);
int windowsColor(QPrinter::ColorMode mode);

std::optional<QPrinter::PaperSource> paperSourceFromWindows(int code);
int windowsPaperSource(QPrinter::PaperSource source);

} // namespace platform
