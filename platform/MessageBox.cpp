/*
 * Sends each message to the installed responder, or prints it and picks a cautious answer when
 * there is none. A counter spans the whole wait, so isAsking stays true until the outermost
 * question is answered.
 */
#include "platform/MessageBox.h"

#include <cstdio>

namespace platform {
namespace {

MessageResponder* g_responder = nullptr;
int g_asking = 0; // questions on screen, a nested one counts too

class Asking
{
public:
    Asking() { ++g_asking; }
    ~Asking() { --g_asking; }
    Asking(const Asking&) = delete;
    Asking& operator=(const Asking&) = delete;
};

} // namespace

MessageButton cautiousAnswer(const Message& message)
{
    if (message.defaultButton != MessageButton::NoButton) return message.defaultButton;
    // The order sets the caution: Yes and No without a default give No, Ok and Retry give Ok.
    for (const MessageButton b :
         {MessageButton::Cancel, MessageButton::No, MessageButton::Abort, MessageButton::Ignore,
          MessageButton::Ok, MessageButton::Yes, MessageButton::Retry}) {
        if (message.buttons.testFlag(b)) return b;
    }
    return MessageButton::Ok;
}

MessageButton ask(const Message& message)
{
    // Its destructor lowers the counter on each way out, an exception from the responder included.
    const Asking asking;
    if (g_responder) return g_responder->answer(message);
    std::fprintf(stderr, "[%s] %s\n", qUtf8Printable(message.caption), qUtf8Printable(message.text));
    return cautiousAnswer(message);
}

bool isAsking()
{
    return g_asking > 0;
}

void setMessageResponder(MessageResponder* responder)
{
    g_responder = responder;
}

MessageResponder* messageResponder()
{
    return g_responder;
}

ScriptedResponder::ScriptedResponder() : m_previous(g_responder)
{
    g_responder = this;
}

ScriptedResponder::ScriptedResponder(QList<MessageButton> answers) : ScriptedResponder()
{
    m_answers = std::move(answers);
}

ScriptedResponder::~ScriptedResponder()
{
    g_responder = m_previous;
}

MessageButton ScriptedResponder::answer(const Message& message)
{
    m_asked.append(message);
    // An exhausted script answers as the fallback would, so an unplanned question does not block.
    if (m_answers.isEmpty()) return cautiousAnswer(message);
    return m_answers.takeFirst();
}

} // namespace platform
