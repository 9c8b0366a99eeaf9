#pragma once
// Passwords of the program (proxy, remote access) live in the desktop's keyring, never in a
// settings file. The keyring is reached through one interface, so that tests install a fake;
// where no keyring runs, a password lasts only for the session and the user is asked for it
// when it is needed, through a prompt that the windows install.

#include <QString>

#include <functional>
#include <optional>

namespace platform {

// What a keyring job gave: on success the password (empty when none is stored), else the
// keyring's error text.
struct KeyringResult
{
    bool ok = false;
    QString password;
    QString error;
};

class Keyring
{
public:
    virtual ~Keyring() = default;
    // A missing entry is no error: it reads as an empty password.
    virtual KeyringResult read(const QString& key) = 0;
    // An empty password removes the entry.
    virtual KeyringResult write(const QString& key, const QString& password) = 0;
};

// The installed keyring, or the desktop's Secret Service when none is installed.
Keyring& keyring();
// Installs a keyring (not owned); nullptr restores the desktop's.
void setKeyring(Keyring* installed);

// Asks the user for a password (caption, label); nothing when the user declines or no
// prompt is installed.
using PasswordPrompt = std::function<std::optional<QString>(const QString& caption, const QString& label)>;
void setPasswordPrompt(PasswordPrompt prompt);
std::optional<QString> askPassword(const QString& caption, const QString& label);

} // namespace platform
