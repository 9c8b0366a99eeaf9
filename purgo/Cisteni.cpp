#include "purgo/Cisteni.h"

#include "platform/Passwords.h"
#include "platform/SettingsStore.h"

namespace purgo {

namespace {

// True when the store holds the key path or a key below it ("" for any key at all).
bool MaKlic(const platform::IniDocument& Doc, const QString& Cesta)
{
    const QString Podklic = Cesta + QLatin1Char('\\');
    for (const QString& Sekce : Doc.sections()) {
        if (Cesta.isEmpty() || Sekce.compare(Cesta, Qt::CaseInsensitive) == 0 ||
            Sekce.startsWith(Podklic, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

void ZrusKlic(const QString& Cesta)
{
    platform::UserRegistry& Registr = platform::UserRegistry::instance();
    if (!MaKlic(Registr.document(), Cesta)) return;
    Registr.eraseKey(Cesta);
    Registr.flush();
}

} // namespace

QStringList KlicenkaProgramu()
{
    // The same names as the general settings window uses for the proxy and remote-access passwords.
    return {QStringLiteral("ProxyHeslo"), QStringLiteral("HesloDP")};
}

void ZrusNastaveni(bool JenTiskarny)
{
    if (JenTiskarny) {
        ZrusKlic(QLatin1String(KlicTiskaren));
        return;
    }
    ZrusKlic(QString());
    // An empty password removes the entry; with no keyring running, no password was kept there.
    for (const QString& Klic : KlicenkaProgramu())
        platform::keyring().write(Klic, QString());
}

void NastavVychoziVzhled()
{
    platform::RegistryStore Store(QStringLiteral("Software\\Katimor"));
    const QString Sekce = QLatin1String(SekceProgramu);
    const QString Hodnota = QLatin1String(HodnotaVzhledu);
    if (!Store.valueExists(Sekce, Hodnota)) return;
    Store.deleteKey(Sekce, Hodnota);
    Store.flush();
}

} // namespace purgo
