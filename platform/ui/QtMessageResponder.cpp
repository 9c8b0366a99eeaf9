/*
 * Shows a message as a Qt message box over the active window and maps the pressed button back to
 * the caller's own type. One table serves both ways: it picks and labels the offered buttons, then
 * turns the clicked one into the answer.
 */
#include "platform/ui/QtMessageResponder.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

struct TTlacitko
{
    MessageButton nase;
    QMessageBox::StandardButton qt;
    const char* text;
};

// Czech texts of the buttons, as the system boxes on the surveyors' machines show them.
constexpr TTlacitko g_tlacitka[] = {
    {MessageButton::Ok, QMessageBox::Ok, "OK"},
    {MessageButton::Cancel, QMessageBox::Cancel, "Storno"},
    {MessageButton::Yes, QMessageBox::Yes, "&Ano"},
    {MessageButton::No, QMessageBox::No, "&Ne"},
    {MessageButton::Abort, QMessageBox::Abort, "&Přerušit"},
    {MessageButton::Retry, QMessageBox::Retry, "&Opakovat"},
    {MessageButton::Ignore, QMessageBox::Ignore, "&Ignorovat"},
};

QMessageBox::Icon Ikona(MessageIcon ikona)
{
    switch (ikona) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageButton QtMessageResponder::answer(const Message& message)
{
    QMessageBox box(Ikona(message.icon), message.caption, message.text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // A message that names no buttons still gets OK, so the box can be dismissed.
    const MessageButtons nabidnute = message.buttons ? message.buttons : MessageButtons(MessageButton::Ok);
    for (const TTlacitko& t : g_tlacitka) {
        if (!nabidnute.testFlag(t.nase)) continue;
        // Adding by standard button keeps its Qt role and lets the click be looked up below; only
        // the label is replaced.
        QPushButton* tlacitko = box.addButton(t.qt);
        tlacitko->setText(QString::fromUtf8(t.text));
        if (message.defaultButton == t.nase) box.setDefaultButton(tlacitko);
    }
    box.exec();
    const auto stisknuto = box.standardButton(box.clickedButton());
    for (const TTlacitko& t : g_tlacitka) {
        if (t.qt == stisknuto) return t.nase;
    }
    // Reached when no button was clicked: standardButton() then gives NoButton, which is in no row
    // of the table.
    return cautiousAnswer(message);
}

} // namespace platform
