/*
 * Moves the title block between TUdajeVytRaz and one section of a settings store. The writer and
 * the reader walk the same table of key and member pairs, so a text added there is both saved and
 * loaded. The maker's text goes separately, as a list of lines plus a logo path, and the reader
 * lets the path win.
 */
#include "results/UdajeVytRaz.h"

#include "document/Logo.h"
#include "document/Nastaveni.h"
#include "platform/SettingsStore.h"

#include <array>
#include <utility>

namespace {

const QString KlicVerze = QStringLiteral("Verze");
const QString KlicZpracovatel = QStringLiteral("Zpracovatel");
const QString KlicLogo = QStringLiteral("ZpracovatelLogo");
constexpr int Verze = 1;

// The text keys in the order the file holds them.
std::array<std::pair<QString, QString TUdajeVytRaz::*>, 12> TextoveKlice()
{
    return {{{QStringLiteral("Okres"), &TUdajeVytRaz::Okres},
             {QStringLiteral("Obec"), &TUdajeVytRaz::Obec},
             {QStringLiteral("KatUzemi"), &TUdajeVytRaz::KatUzemi},
             {QStringLiteral("Zakazka"), &TUdajeVytRaz::Zakazka},
             {QStringLiteral("ListMapy"), &TUdajeVytRaz::ListMapy},
             {QStringLiteral("Vyhotovil"), &TUdajeVytRaz::Vyhotovil},
             {QStringLiteral("VyhotovilDne"), &TUdajeVytRaz::VyhotovilDne},
             {QStringLiteral("Overil"), &TUdajeVytRaz::Overil},
             {QStringLiteral("OverilDne"), &TUdajeVytRaz::OverilDne},
             {QStringLiteral("HraniceOznaceny"), &TUdajeVytRaz::HraniceOznaceny},
             {QStringLiteral("OverilCislo"), &TUdajeVytRaz::OverilCislo},
             {QStringLiteral("CisloKU"), &TUdajeVytRaz::CisloKU}}};
}

} // namespace

QStringList RadkyMema(const QString& Text)
{
    // Splitting an empty text would give one empty line, not none.
    if (Text.isEmpty()) return {};
    QStringList Radky = Text.split(QLatin1Char('\n'));
    // "A\nB\n" splits into "A", "B" and "", and the last is dropped; "A\n\n" still keeps one empty
    // line.
    if (Radky.last().isEmpty()) Radky.removeLast();
    return Radky;
}

void ZapisVytRaz(platform::SettingsStore& Store, const QString& Sekce, const TUdajeVytRaz& Udaje)
{
    Store.writeInteger(Sekce, KlicVerze, Verze);
    UlozSeznam(Store, Sekce, KlicZpracovatel, RadkyMema(Udaje.Zpracovatel));
    for (const auto& [Klic, Pole] : TextoveKlice())
        Store.writeString(Sekce, Klic, Udaje.*Pole);
    // Written even when empty, so that a path saved earlier cannot replace the maker's lines at
    // the next reading.
    Store.writeString(Sekce, KlicLogo, CestaLoga(Udaje.Zpracovatel));
}

void CtiVytRaz(const platform::SettingsStore& Store, const QString& Sekce, TUdajeVytRaz& Udaje)
{
    QStringList Radky;
    CtiSeznam(Store, Sekce, KlicZpracovatel, Radky);
    // A final line break is not restored: "A\nB\n" comes back as "A\nB".
    Udaje.Zpracovatel = Radky.join(QLatin1Char('\n'));
    for (const auto& [Klic, Pole] : TextoveKlice())
        Udaje.*Pole = Store.readString(Sekce, Klic, Udaje.*Pole);
    const QString Logo = Store.readString(Sekce, KlicLogo);
    if (!Logo.isEmpty()) Udaje.Zpracovatel = Logo;
}
