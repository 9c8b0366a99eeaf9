#pragma once
// One way for every part of the program to put a message or a question to the user.
// The windows answer it with a real message box; tests install a responder that
// answers from a script and records what was asked, so no test ever blocks.

#include <QFlags>
#include <QList>
#include <QString>

namespace platform {

enum class MessageIcon
{
    None,
    Error,
    Warning,
    Question,
    Information
};

enum class MessageButton
{
    NoButton = 0x00,
    Ok = 0x01,
    Cancel = 0x02,
    Yes = 0x04,
    No = 0x08,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
};
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

struct Message
{
    QString caption;
    QString text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButton::Ok;
    MessageButton defaultButton = MessageButton::NoButton;
};

class MessageResponder
{
public:
    virtual ~MessageResponder() = default;
    virtual MessageButton answer(const Message& message) = 0;
};

// Shows the message through the installed responder and returns the button chosen.
MessageButton ask(const Message& message);
// True while a message waits for its answer (work that must not run under it waits too).
bool isAsking();

// Installs a responder (not owned); nullptr restores the fallback, which prints
// the message to stderr and answers with the default (or the most cautious) button.
void setMessageResponder(MessageResponder* responder);
MessageResponder* messageResponder();

// The most cautious answer among the offered buttons (Cancel, then No, then Ok…).
MessageButton cautiousAnswer(const Message& message);

// A responder for tests: answers from a queue and records every message.
// Installs itself for its lifetime and restores the previous responder.
class ScriptedResponder : public MessageResponder
{
public:
    ScriptedResponder();
    explicit ScriptedResponder(QList<MessageButton> answers);
    ~ScriptedResponder() override;
    ScriptedResponder(const ScriptedResponder&) = delete;
    ScriptedResponder& operator=(const ScriptedResponder&) = delete;

    void queue(MessageButton answer) { m_answers.append(answer); }
    MessageButton answer(const Message& message) override;

    const QList<Message>& asked() const { return m_asked; }
    // Answers left unused: a test usually expects none.
    qsizetype pending() const { return m_answers.size(); }

private:
    QList<MessageButton> m_answers;
    QList<Message> m_asked;
    MessageResponder* m_previous = nullptr;
};

} // namespace platform
