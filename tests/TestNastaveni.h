#pragma once
// The per-user settings store emptied before and after a test, so no test sees another's settings.

#include "platform/SettingsStore.h"

#include <QString>

inline void VymazNastaveni()
{
    platform::UserRegistry::instance().eraseKey(QString());
    platform::UserRegistry::instance().flush();
}
