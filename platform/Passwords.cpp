/*
 * Holds the process-wide keyring and password prompt behind accessor functions; the desktop's
 * keyring is built only when one is asked for and none is installed.
 */
#include "platform/Passwords.h"

#include "platform/SecretServiceKeyring.h"

namespace platform {

namespace {

Keyring* g_installed = nullptr;

PasswordPrompt& prompt()
{
    static PasswordPrompt installed;
    return installed;
}

} // namespace

Keyring& keyring()
{
    if (g_installed) return *g_installed;
    static SecretServiceKeyring desktop;
    return desktop;
}

void setKeyring(Keyring* installed)
{
    g_installed = installed;
}

void setPasswordPrompt(PasswordPrompt installed)
{
    prompt() = std::move(installed);
}

std::optional<QString> askPassword(const QString& caption, const QString& label)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (!prompt()) return std::nullopt;
    return prompt()(caption, label);
}

} // namespace platform
