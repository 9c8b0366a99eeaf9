#pragma once
// One way for the logic and the windows to ask the user for a line of text (caption, prompt,
// proposed value). The windows answer it with a real input box; tests install answers from a
// script and read what was asked, so no test waits on a modal box.

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace platform {

struct InputRequest
{
    QString caption;
    QString prompt;
    QString value;
};

// Nothing when the user cancels.
using InputQueryHandler = std::function<std::optional<QString>(const InputRequest& request)>;

// Asks through the installed handler; without one the query counts as cancelled.
std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& value);
// Installs the handler; an empty one restores the cancelling fallback.
void setInputQueryHandler(InputQueryHandler handler);

// Answers for tests: each query takes the next answer (nothing = Cancel) and is recorded.
// Installs itself for its lifetime and restores the previous handler.
class ScriptedInputs
{
public:
    explicit ScriptedInputs(QList<std::optional<QString>> answers = {});
    ~ScriptedInputs();
    ScriptedInputs(const ScriptedInputs&) = delete;
    ScriptedInputs& operator=(const ScriptedInputs&) = delete;

    void queue(std::optional<QString> answer) { m_answers.append(std::move(answer)); }
    const QList<InputRequest>& asked() const { return m_asked; }
    qsizetype pending() const { return m_answers.size(); }

private:
    QList<std::optional<QString>> m_answers;
    QList<InputRequest> m_asked;
    InputQueryHandler m_previous;
};

} // namespace platform
