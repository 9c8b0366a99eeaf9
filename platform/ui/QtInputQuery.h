#pragma once
// The input box of the running program.

#include "platform/InputQuery.h"

namespace platform {

// A modal line-edit box over the active window; nothing when the user cancels.
std::optional<QString> askTextInDialog(const InputRequest& request);

} // namespace platform
