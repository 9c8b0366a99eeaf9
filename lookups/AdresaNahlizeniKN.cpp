/*
 * Reads the base address of the cadastral lookup service from the settings, with a built-in
 * default that also serves when the settings raise SettingsError.
 */
#include "lookups/AdresaNahlizeniKN.h"

#include "document/Nastaveni.h"
#include "platform/SettingsStore.h"

QString AdresaNahlizeniDoKN()
{
    const QString vychozi = QStringLiteral("https://nahlizenidokn.cuzk.gov.cz");
    try {
        const auto Store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        return Store->readString(QStringLiteral("VstData"), QStringLiteral("AdresaNahlizeniKN"), vychozi);
    } catch (const platform::SettingsError&) {
        return vychozi;
    }
}
