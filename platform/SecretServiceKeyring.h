#pragma once
// The desktop's keyring (the Secret Service over the session bus) through QtKeychain. Each
// call waits for its job. Without a session bus or a keyring the job fails and nothing is
// written anywhere: the insecure fallback into a plain settings file stays off.

#include "platform/Passwords.h"

namespace platform {

class SecretServiceKeyring final : public Keyring
{
public:
    // The entries are kept under this service name.
    explicit SecretServiceKeyring(QString service = QStringLiteral("Katimor"));

    KeyringResult read(const QString& key) override;
    KeyringResult write(const QString& key, const QString& password) override;

private:
    QString m_service;
};

} // namespace platform
