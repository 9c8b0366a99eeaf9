/*
 * Moves window placements, printer settings and field texts between live Qt objects and the
 * settings store. A window is read into a TPoziceOkna, which other overloads write or read, and on
 * the way back the result is fitted to a screen or parent before it is applied. The printer
 * functions go through a DeviceMode and open their own store by name, whereas the functions for
 * windows and fields are handed an open store by the caller.
 */
#include "document/ui/NastaveniOkna.h"

#include <QLineEdit>
#include <QMdiSubWindow>

#include "document/HlaseniVypoctu.h"
#include "document/Nastaveni.h"
#include "platform/ui/Tiskarna.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <exception>

namespace {

QString Klic(const char* Jmeno, const QString& Id)
{
    return QLatin1String(Jmeno) + Id;
}

// The area a window may take: the available part of the screen it lands on; a child window
// stays inside its parent.
QRect Plocha(const QWidget& Form, const QRect& Okno)
{
    if (!Form.isWindow()) return Form.parentWidget() ? Form.parentWidget()->rect() : QRect();
    // The centre decides, not the corner: a window at x = -50 and 400 wide has its centre at about
    // 149 and so belongs to the screen starting at 0. screenAt() gives null when the centre lies
    // on no screen, for instance after a monitor was removed, hence the two fallbacks.
    const QScreen* Obrazovka = QGuiApplication::screenAt(Okno.center());
    if (!Obrazovka) Obrazovka = Form.screen();
    if (!Obrazovka) Obrazovka = QGuiApplication::primaryScreen();
    return Obrazovka ? Obrazovka->availableGeometry() : QRect();
}

} // namespace

void UlozPoziciOkna(const QWidget& Form, platform::SettingsStore& Store, const QString& Sekce)
{
    TPoziceOkna Pozice{QRect(Form.pos(), Form.size()), Form.isMaximized()};
    if (Form.isWindow() && (Form.isMaximized() || Form.isFullScreen())) {
        const QRect Normalni = Form.normalGeometry();
        if (Normalni.isValid()) {
            // normalGeometry() is the inside of the frame; pos() and move() are its outside.
            const QPoint Ramecek = Form.geometry().topLeft() - Form.pos();
            // With a frame of 8 left and 31 above, an inside corner at (108, 131) is stored as
            // (100, 100), the point move() needs to put it back.
            Pozice.Okno = QRect(Normalni.topLeft() - Ramecek, Normalni.size());
        }
    }
    UlozPoziciOkna(Pozice, Store, Sekce);
}

bool CtiPoziciOkna(QWidget& Form, const platform::SettingsStore& Store, const QString& Sekce,
                   bool BezVelikosti)
{
    // The key "Leva" alone tells whether a place was stored; other keys may be missing and then
    // keep the current values set below.
    const bool Ulozena = Store.valueExists(Sekce, QStringLiteral("Leva"));
    TPoziceOkna Pozice{QRect(Form.pos(), Form.size()), Form.isMaximized()};
    CtiPoziciOkna(Pozice, Store, Sekce, BezVelikosti);

    // Title bar and borders count when fitting; there are none before the window is first shown.
    const QSize Ramecek = Form.frameGeometry().size() - Form.size();
    // An inside of 400 x 300 with a frame of 16 x 39 is fitted as 416 x 339; the frame is taken
    // off again before resize(), which counts the inside only.
    const QRect Vnejsi =
        PrizpusobPlose(QRect(Pozice.Okno.topLeft(), Pozice.Okno.size() + Ramecek), Plocha(Form, Pozice.Okno));

    // The normal placement first, so that a maximised window comes back to it when restored.
    Form.setWindowState(Form.windowState() & ~Qt::WindowMaximized);
    Form.move(Vnejsi.topLeft());
    // An area smaller than the frame would give a negative size; it becomes 0.
    Form.resize((Vnejsi.size() - Ramecek).expandedTo(QSize(0, 0)));
    if (Pozice.Maximalizovano) Form.setWindowState(Form.windowState() | Qt::WindowMaximized);
    return Ulozena;
}

void UlozTiskarnu(const QString& Jmeno, const QString& Sekce, const QString& Id)
{
    try {
        const auto Store = OtevriNastaveni(Jmeno);
        Store->writeString(Sekce, Klic("TJmeno", Id), platform::currentPrinterName());
        const platform::DeviceMode Mod = platform::deviceModeOf(platform::currentPrinter());
        Store->writeInteger(Sekce, Klic("TPapir", Id), Mod.paperSize);
        Store->writeInteger(Sekce, Klic("TKvalita", Id), Mod.printQuality);
        Store->writeInteger(Sekce, Klic("TDuplex", Id), Mod.duplex);
        Store->writeInteger(Sekce, Klic("TColor", Id), Mod.color);
        Store->writeInteger(Sekce, Klic("TZdrojPap", Id), Mod.defaultSource);
        Store->writeBool(Sekce, Klic("TOrient", Id), Mod.portrait);
        Store->flush();
    } catch (const std::exception&) {
        // The printer choice is a convenience; failing to keep it must not stop printing.
    }
}

bool CtiTiskarnu(const QString& Jmeno, const QString& Sekce, const QString& Id)
{
    const auto Store = OtevriNastaveni(Jmeno);
    const QString Tiskarna = Store->readString(Sekce, Klic("TJmeno", Id));
    bool Nainstalovana = platform::isPrinterInstalled(Tiskarna);
    bool Vybrana = false;
    if (Nainstalovana) {
        Vybrana = platform::selectPrinter(Tiskarna);
    } else {
        // Nainstalovana stays false here for an ordinary printer, so the stored paper, duplex and
        // other values of one device are not applied to another.
        Vybrana = platform::selectDefaultPrinter();
        // A machine without printers always gets the virtual one: what was set for it holds.
        Nainstalovana = Vybrana && Tiskarna == platform::virtualPrinterName() &&
                        platform::currentPrinterName() == Tiskarna;
    }
    if (!Vybrana) {
        ZobrazChybu(QStringLiteral("Chybně nainstalovaná nebo žádná tiskárna."));
        return false;
    }
    if (Nainstalovana) {
        QPrinter& Printer = platform::currentPrinter();
        // Starting from the printer's present mode makes each missing key keep that printer's own
        // value.
        platform::DeviceMode Mod = platform::deviceModeOf(Printer);
        Mod.paperSize = Store->readInteger(Sekce, Klic("TPapir", Id), Mod.paperSize);
        Mod.printQuality = Store->readInteger(Sekce, Klic("TKvalita", Id), Mod.printQuality);
        Mod.duplex = Store->readInteger(Sekce, Klic("TDuplex", Id), Mod.duplex);
        Mod.color = Store->readInteger(Sekce, Klic("TColor", Id), Mod.color);
        Mod.defaultSource = Store->readInteger(Sekce, Klic("TZdrojPap", Id), Mod.defaultSource);
        Mod.portrait = Store->readBool(Sekce, Klic("TOrient", Id), Mod.portrait);
        platform::applyDeviceMode(Printer, Mod);
    }
    return true;
}

void UlozTextyPoli(platform::SettingsStore& Store, const QString& Sekce, std::span<QLineEdit* const> Pole,
                   QString (*Klic)(int))
{
    for (const QLineEdit* Edit : Pole) {
        const int Tag = Edit->property("Tag").toInt();
        // A field without the property reads as 0 and is skipped.
        if (Tag > 0) Store.writeString(Sekce, Klic(Tag), Edit->text());
    }
}

void CtiTextyPoli(const platform::SettingsStore& Store, const QString& Sekce,
                  std::span<QLineEdit* const> Pole, QString (*Klic)(int))
{
    for (QLineEdit* Edit : Pole) {
        const int Tag = Edit->property("Tag").toInt();
        if (Tag <= 0) continue;
        Edit->setText(Store.readString(Sekce, Klic(Tag), Edit->text()));
        Edit->setCursorPosition(0);
    }
}

void UmistiVMdi(QMdiSubWindow& Okno, const TPoziceOkna& Pozice, const QRect& Plocha)
{
    QRect Misto = Pozice.Okno;
    if (Misto.width() < 200 || Misto.height() < 150) Misto = Plocha;
    // A maximised child is brought to the normal state first, so that the geometry set next is its
    // normal one and it can return there after showMaximized().
    Okno.showNormal();
    Okno.setGeometry(PrizpusobPlose(Misto, Plocha));
    if (Pozice.Maximalizovano) Okno.showMaximized();
}
