#pragma once
// A keyring in memory for the tests: it records what was asked of it and can play one that
// does not run. Installs itself for its lifetime.

#include "platform/Passwords.h"

#include <QHash>
#include <QStringList>

class FalesnaKlicenka : public platform::Keyring
{
public:
    FalesnaKlicenka() { platform::setKeyring(this); }
    ~FalesnaKlicenka() override { platform::setKeyring(nullptr); }
    FalesnaKlicenka(const FalesnaKlicenka&) = delete;
    FalesnaKlicenka& operator=(const FalesnaKlicenka&) = delete;

    platform::KeyringResult read(const QString& key) override
    {
        cteni.append(key);
        if (!bezi) return {false, {}, QStringLiteral("no keyring")};
        return {true, hesla.value(key), {}};
    }
    platform::KeyringResult write(const QString& key, const QString& password) override
    {
        zapisy.append(key);
        if (!bezi) return {false, {}, QStringLiteral("no keyring")};
        if (password.isEmpty())
            hesla.remove(key);
        else
            hesla.insert(key, password);
        return {true, {}, {}};
    }

    bool bezi = true;
    QHash<QString, QString> hesla;
    QStringList cteni, zapisy;
};
