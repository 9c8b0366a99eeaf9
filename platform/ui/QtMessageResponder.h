#pragma once
// The message boxes of the windows: every question and message goes through platform::ask,
// and the running program answers it with a QMessageBox. Tests install a scripted responder.

#include "platform/MessageBox.h"

namespace platform {

class QtMessageResponder : public MessageResponder
{
public:
    MessageButton answer(const Message& message) override;
};

} // namespace platform
