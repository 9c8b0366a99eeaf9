/*
 * Keeps the state of forms in a settings store as flat keys, each a prefix joined to a short name,
 * so that several fonts or lists can share one section. Writers and readers work in pairs and must
 * agree on key names and value forms. Readers take stored values as possibly damaged: counts and
 * coordinates are bounded, and an unusable colour gives way to the current one. The take-over of a
 * legacy file writes into the per-user store and flushes it before the old file is deleted.
 */
#include "document/Nastaveni.h"

#include "platform/IniDocument.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace {

// Windows colour values that are not plain RGB.
constexpr quint32 SystemovaBarva = 0xFF000000u; // low byte = the system colour's index
constexpr quint32 PaletovaBarva = 0x02000000u;  // palette-relative RGB

// The system colours that fonts and grids of the forms use, by their Windows index.
struct SystemovaBarvaRole
{
    // Compared with the low byte of a stored system colour value.
    quint32 Index;
    QPalette::ColorGroup Skupina;
    QPalette::ColorRole Role;
};
// An index that is not listed here makes BarvaZWindows return its default.
constexpr SystemovaBarvaRole SystemoveBarvy[] = {
    {5, QPalette::Active, QPalette::Base},             // window
    {8, QPalette::Active, QPalette::WindowText},       // window text
    {13, QPalette::Active, QPalette::Highlight},       // highlight
    {14, QPalette::Active, QPalette::HighlightedText}, // highlight text
    {15, QPalette::Active, QPalette::Button},          // button face
    {17, QPalette::Disabled, QPalette::WindowText},    // grey text
    {18, QPalette::Active, QPalette::ButtonText},      // button text
    {23, QPalette::Active, QPalette::ToolTipText},     // info text
    {24, QPalette::Active, QPalette::ToolTipBase},     // info background
};

// Far beyond any desktop, far from overflowing a QRect.
constexpr int MezSouradnic = 1 << 24;

QString Klic(const QString& Prefix, const char* Jmeno)
{
    return Prefix + QLatin1String(Jmeno);
}

// A count read from a file may be damaged: never more items than the section has keys.
int BezpecnyPocet(const platform::SettingsStore& Store, const QString& Sekce, const QString& Prefix)
{
    const int Poc = Store.readInteger(Sekce, Klic(Prefix, "Poc"), 0);
    if (Poc <= 0) return 0;
    // Poc = 1000000 in a section of 5 keys gives 5, which bounds both the reserve and the loop.
    // The bound is loose, since it also counts Poc itself and unrelated keys of the section, so
    // some of the items asked for may still be absent.
    return static_cast<int>(std::min<qsizetype>(Poc, Store.keys(Sekce).size()));
}

// Appends behind what the list already holds. Clearing is left to the caller, which is the one
// difference between CtiSeznam and CtiSeznamBig.
void PridejSeznam(const platform::SettingsStore& Store, const QString& Sekce, const QString& Prefix,
                  QStringList& Seznam)
{
    const int Poc = BezpecnyPocet(Store, Sekce, Prefix);
    Seznam.reserve(Seznam.size() + Poc);
    for (int i = 0; i < Poc; ++i)
        Seznam.append(Store.readString(Sekce, Prefix + QString::number(i)));
}

} // namespace

std::unique_ptr<platform::SettingsStore> OtevriNastaveni(const QString& Jmeno)
{
    // The comparison is exact, letter case included; any other spelling is treated as a file path.
    if (Jmeno == QLatin1String(KlicNastaveni)) return std::make_unique<platform::RegistryStore>(Jmeno);
    // A relative name would otherwise land in whatever folder the program was started from.
    const QString Cesta = QDir::isAbsolutePath(Jmeno)
                              ? Jmeno
                              : QDir::cleanPath(QDir(platform::privateFolder()).filePath(Jmeno));
    return std::make_unique<platform::IniFileStore>(Cesta, platform::TextEncoding::Ansi);
}

int BarvaDoWindows(const QColor& Barva)
{
    // 0 is also the value of black, so an invalid colour reads back as black.
    if (!Barva.isValid()) return 0;
    const QColor Rgb = Barva.toRgb();
    // Red takes the lowest byte, unlike the usual RRGGBB order: red 255, green 128, blue 0 gives
    // 255 + 128 * 256 = 33023, that is 0x0080FF.
    return Rgb.red() | (Rgb.green() << 8) | (Rgb.blue() << 16);
}

QColor BarvaZWindows(int Hodnota, const QColor& Vychozi)
{
    // Stored values are signed, while system colours have the top bit set. For example, -16777211
    // becomes 0xFF000005: the high byte marks a system colour and the low byte 5 selects the
    // palette's Base.
    const auto Bity = static_cast<quint32>(Hodnota);
    const quint32 Druh = Bity & 0xFF000000u;
    if (Druh == SystemovaBarva) {
        for (const auto& [Index, Skupina, Role] : SystemoveBarvy)
            if (Index == (Bity & 0xFFu)) return QGuiApplication::palette().color(Skupina, Role);
        return Vychozi;
    }
    if (Druh != 0 && Druh != PaletovaBarva) return Vychozi; // "none", "default" and the like
    // The high byte is dropped here, so 0x000000FF and 0x020000FF both give pure red.
    return QColor(static_cast<int>(Bity & 0xFFu), static_cast<int>((Bity >> 8) & 0xFFu),
                  static_cast<int>((Bity >> 16) & 0xFFu));
}

// The size of the font is not among the keys, so CtiFont leaves the size that the font already
// has.
void UlozFont(platform::SettingsStore& Store, const TPismo& Font, const QString& Sekce, const QString& Prefix)
{
    Store.writeString(Sekce, Klic(Prefix, "Name"), Font.Font.family());
    Store.writeInteger(Sekce, Klic(Prefix, "Color"), BarvaDoWindows(Font.Barva));
    Store.writeBool(Sekce, Klic(Prefix, "Bold"), Font.Font.bold());
    Store.writeBool(Sekce, Klic(Prefix, "Ital"), Font.Font.italic());
    Store.writeBool(Sekce, Klic(Prefix, "Underl"), Font.Font.underline());
    Store.writeBool(Sekce, Klic(Prefix, "Strike"), Font.Font.strikeOut());
}

void CtiFont(const platform::SettingsStore& Store, TPismo& Font, const QString& Sekce, const QString& Prefix)
{
    const QString Jmeno = Store.readString(Sekce, Klic(Prefix, "Name"), Font.Font.family());
    // A name stored as empty counts as missing and the current family stays.
    if (!Jmeno.isEmpty()) Font.Font.setFamily(Jmeno);
    // The key is tested first because the default passes through BarvaDoWindows, which drops
    // transparency and turns an invalid colour black. Without the test, a missing key could change
    // the current colour.
    if (Store.valueExists(Sekce, Klic(Prefix, "Color")))
        Font.Barva = BarvaZWindows(
            Store.readInteger(Sekce, Klic(Prefix, "Color"), BarvaDoWindows(Font.Barva)), Font.Barva);
    Font.Font.setBold(Store.readBool(Sekce, Klic(Prefix, "Bold"), Font.Font.bold()));
    Font.Font.setItalic(Store.readBool(Sekce, Klic(Prefix, "Ital"), Font.Font.italic()));
    Font.Font.setUnderline(Store.readBool(Sekce, Klic(Prefix, "Underl"), Font.Font.underline()));
    Font.Font.setStrikeOut(Store.readBool(Sekce, Klic(Prefix, "Strike"), Font.Font.strikeOut()));
}

void UlozSeznam(platform::SettingsStore& Store, const QString& Sekce, const QString& Prefix,
                const QStringList& Seznam)
{
    // The count is written even for an empty list; otherwise an older count would bring the old
    // items back on the next reading.
    Store.writeInteger(Sekce, Klic(Prefix, "Poc"), static_cast<int>(Seznam.size()));
    for (qsizetype i = 0; i < Seznam.size(); ++i)
        Store.writeString(Sekce, Prefix + QString::number(i), Seznam[i]);
}

void CtiSeznam(const platform::SettingsStore& Store, const QString& Sekce, const QString& Prefix,
               QStringList& Seznam)
{
    Seznam.clear();
    PridejSeznam(Store, Sekce, Prefix, Seznam);
}

void UlozSeznamBig(platform::SettingsStore& Store, const QString& Sekce, const QString& Prefix,
                   const QStringList& Seznam)
{
    UlozSeznam(Store, Sekce, Prefix, Seznam);
}

void CtiSeznamBig(const platform::SettingsStore& Store, const QString& Sekce, const QString& Prefix,
                  QStringList& Seznam)
{
    PridejSeznam(Store, Sekce, Prefix, Seznam);
}

void UlozPoziciOkna(const TPoziceOkna& Pozice, platform::SettingsStore& Store, const QString& Sekce)
{
    Store.writeInteger(Sekce, QStringLiteral("Leva"), Pozice.Okno.x());
    Store.writeInteger(Sekce, QStringLiteral("Horni"), Pozice.Okno.y());
    Store.writeInteger(Sekce, QStringLiteral("Sirka"), Pozice.Okno.width());
    Store.writeInteger(Sekce, QStringLiteral("Vyska"), Pozice.Okno.height());
    Store.writeBool(Sekce, QStringLiteral("Maximized"), Pozice.Maximalizovano);
}

void CtiPoziciOkna(TPoziceOkna& Pozice, const platform::SettingsStore& Store, const QString& Sekce,
                   bool BezVelikosti)
{
    // A damaged file may hold any number; QRect must never overflow.
    const auto Souradnice = [&](const char* Klic, int Vychozi) {
        // Leva = 2000000000 becomes 16777216. With position and size both at that limit their sum
        // is 33554432, still well inside an int.
        return std::clamp(Store.readInteger(Sekce, QLatin1String(Klic), Vychozi), -MezSouradnic,
                          MezSouradnic);
    };
    const auto Rozmer = [&](const char* Klic, int Vychozi) {
        // The lower limit is 0 here, so a negative stored size becomes an empty one.
        return std::clamp(Store.readInteger(Sekce, QLatin1String(Klic), Vychozi), 0, MezSouradnic);
    };
    QRect& Okno = Pozice.Okno;
    const int Sirka = BezVelikosti ? Okno.width() : Rozmer("Sirka", Okno.width());
    const int Vyska = BezVelikosti ? Okno.height() : Rozmer("Vyska", Okno.height());
    // All four values are ready before Okno is replaced, since its old values are their defaults.
    // The rectangle is built whole because QRect::setLeft and setTop would move one edge and so
    // change the size.
    Okno = QRect(Souradnice("Leva", Okno.x()), Souradnice("Horni", Okno.y()), Sirka, Vyska);
    Pozice.Maximalizovano = Store.readBool(Sekce, QStringLiteral("Maximized"), Pozice.Maximalizovano);
}

QRect PrizpusobPlose(const QRect& Okno, const QRect& Plocha)
{
    if (Plocha.width() <= 0 || Plocha.height() <= 0) return Okno;
    // In 64 bits: a damaged file may hold any 32-bit position.
    const auto Osa = [](qint64 Zacatek, qint64 Delka, qint64 PlochaZacatek, qint64 PlochaDelka) {
        // The length is cut before the position is corrected. Only then can the shift back from
        // the far edge never push the start in front of the near edge.
        Delka = std::clamp<qint64>(Delka, 0, PlochaDelka);
        if (Zacatek < PlochaZacatek) Zacatek = PlochaZacatek;
        // A window at 1800 with width 400 on a desktop from 0 to 1920 would end at 2200, so it
        // moves to 1920 - 400 = 1520.
        if (Zacatek + Delka > PlochaZacatek + PlochaDelka) Zacatek = PlochaZacatek + PlochaDelka - Delka;
        return std::pair{static_cast<int>(Zacatek), static_cast<int>(Delka)};
    };
    const auto [x, w] = Osa(Okno.x(), Okno.width(), Plocha.x(), Plocha.width());
    const auto [y, h] = Osa(Okno.y(), Okno.height(), Plocha.y(), Plocha.height());
    return {x, y, w, h};
}

// The stored path is not cleared here. What stops the question at later starts is that the file no
// longer exists, so any early return below, which leaves the file in place, lets it be asked
// again.
void PreberStareNastaveni()
{
    const auto Registr = OtevriNastaveni(QLatin1String(KlicNastaveni));
    const QString Cesta =
        Registr->readString(QLatin1String(SekceStaryINI), QLatin1String(KlicStaryINI)).trimmed();
    // Only an absolute path: a relative one would depend on the folder the program started in.
    if (Cesta.isEmpty() || !QDir::isAbsolutePath(Cesta) || !QFileInfo(Cesta).isFile()) return;

    platform::Message Dotaz;
    Dotaz.caption = QStringLiteral("Dotaz");
    Dotaz.text = QStringLiteral("Přebrat stávající nastavení z KVZ.INI předchozí verze?");
    Dotaz.icon = platform::MessageIcon::Question;
    Dotaz.buttons = platform::MessageButton::Yes | platform::MessageButton::No;
    // Unanswered (no window to ask in), the values are taken over rather than lost.
    Dotaz.defaultButton = platform::MessageButton::Yes;

    if (platform::ask(Dotaz) == platform::MessageButton::Yes) {
        QByteArray Data;
        // A file that cannot be read or exceeds the size limit ends the take-over before anything
        // is written to the store.
        if (!platform::readRegularFile(Cesta, platform::MaxSettingsFileSize, Data).isEmpty()) return;
        const auto Stare = platform::IniDocument::parse(Data, platform::TextEncoding::Ansi);
        // A legacy value replaces the one stored under the same section and key; keys that the
        // legacy file lacks are left alone.
        for (const QString& Sekce : Stare.sections())
            for (const QString& Polozka : Stare.keys(Sekce))
                Registr->writeString(Sekce, Polozka, Stare.value(Sekce, Polozka).value_or(QString()));
        try {
            // Written out now rather than when Registr is freed, so that a failure is known while
            // the legacy file still exists.
            Registr->flush();
        } catch (const platform::SettingsError&) {
            return; // nothing was taken over: the file stays for the next start
        }
    }
    // Asked once: gone after a complete copy or a "No".
    QFile::remove(Cesta);
}
