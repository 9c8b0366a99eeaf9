/*
 * Passes each query to one replaceable, program-wide handler. ScriptedInputs swaps itself in on
 * construction and puts the earlier handler back on destruction, so nested instances must end in
 * reverse order.
 */
#include "platform/InputQuery.h"

namespace platform {

namespace {

InputQueryHandler& handler()
{
    static InputQueryHandler h;
    return h;
}

} // namespace

std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& value)
{
    // Copied: the handler may install another one while it runs.
    const InputQueryHandler h = handler();
    if (!h) return std::nullopt;
    return h({caption, prompt, value});
}

void setInputQueryHandler(InputQueryHandler replacement)
{
    handler() = std::move(replacement);
}

ScriptedInputs::ScriptedInputs(QList<std::optional<QString>> answers)
    : m_answers(std::move(answers)), m_previous(handler())
{
    // The handler captures this, which is why the class cannot be copied. The request is recorded
    // even when no answers remain.
    handler() = [this](const InputRequest& request) -> std::optional<QString> {
        m_asked.append(request);
        if (m_answers.isEmpty()) return std::nullopt;
        return m_answers.takeFirst();
    };
}

ScriptedInputs::~ScriptedInputs()
{
    handler() = std::move(m_previous);
}

} // namespace platform
