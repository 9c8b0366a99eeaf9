// The desktop's keyring: a password is stored, read back and removed through a real Secret
// Service (a keyring daemon in a private session bus, started by the wrapper of this program),
// and without a session bus every job fails and nothing is written anywhere.

#include "document/Nastaveni.h"
#include "platform/SecretServiceKeyring.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>

namespace {

const QString Heslo = QStringLiteral("tajné heslo ž;=\"");

// Every file below the home folder of this test process, with its contents.
QHash<QString, QByteArray> SouboryDomova()
{
    QHash<QString, QByteArray> soubory;
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        QFile f(cesta);
        soubory.insert(cesta, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
    }
    return soubory;
}

void NeobsahujeHeslo(const QHash<QString, QByteArray>& soubory)
{
    for (auto it = soubory.cbegin(); it != soubory.cend(); ++it)
        EXPECT_FALSE(it.value().contains(Heslo.toUtf8())) << qPrintable(it.key());
}

TEST(SecretService, StoresReadsAndRemovesAPassword)
{
    ASSERT_EQ(qgetenv("KVZ_TEST_SECRET_SERVICE"), QByteArray("1"))
        << "runs only under tests/platform/s_klicenkou.sh, which starts the keyring";
    platform::SecretServiceKeyring klicenka(QStringLiteral("Katimor-test"));

    const platform::KeyringResult nic = klicenka.read(QStringLiteral("ProxyHeslo"));
    ASSERT_TRUE(nic.ok) << qPrintable(nic.error);
    EXPECT_TRUE(nic.password.isEmpty());

    const platform::KeyringResult zapis = klicenka.write(QStringLiteral("ProxyHeslo"), Heslo);
    ASSERT_TRUE(zapis.ok) << qPrintable(zapis.error);
    EXPECT_EQ(klicenka.read(QStringLiteral("ProxyHeslo")).password, Heslo);
    // Another key and another service hold nothing of it.
    EXPECT_TRUE(klicenka.read(QStringLiteral("HesloDP")).password.isEmpty());
    EXPECT_TRUE(platform::SecretServiceKeyring(QStringLiteral("Jiny"))
                    .read(QStringLiteral("ProxyHeslo"))
                    .password.isEmpty());
    NeobsahujeHeslo(SouboryDomova());

    ASSERT_TRUE(klicenka.write(QStringLiteral("ProxyHeslo"), QString()).ok);
    const platform::KeyringResult poSmazani = klicenka.read(QStringLiteral("ProxyHeslo"));
    EXPECT_TRUE(poSmazani.ok);
    EXPECT_TRUE(poSmazani.password.isEmpty());
}

TEST(BezSbernice, EveryJobFailsAndNothingIsWrittenAnywhere)
{
    const QByteArray adresa = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    ASSERT_TRUE(adresa.contains("kvz-zadna-sbernice"))
        << "runs with a session bus address that leads nowhere";
    // The settings store exists, as it does for a user.
    {
        const auto store = OtevriNastaveni(QLatin1String(KlicNastaveni));
        store->writeString(QStringLiteral("Internet"), QStringLiteral("UserName"), QStringLiteral("jana"));
        store->flush();
    }
    const QHash<QString, QByteArray> predtim = SouboryDomova();

    platform::SecretServiceKeyring klicenka(QStringLiteral("Katimor-test"));
    const platform::KeyringResult zapis = klicenka.write(QStringLiteral("ProxyHeslo"), Heslo);
    EXPECT_FALSE(zapis.ok);
    EXPECT_FALSE(zapis.error.isEmpty());
    const platform::KeyringResult cteni = klicenka.read(QStringLiteral("ProxyHeslo"));
    EXPECT_FALSE(cteni.ok);
    EXPECT_TRUE(cteni.password.isEmpty());

    EXPECT_TRUE(SouboryDomova() == predtim) << "a file below the home folder was written or changed";
    NeobsahujeHeslo(SouboryDomova());
}

} // namespace
