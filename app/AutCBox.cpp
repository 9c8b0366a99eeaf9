#include "app/AutCBox.h"

#include <QCompleter>
#include <QFocusEvent>
#include <QSignalBlocker>

TAutComboBox::TAutComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    // The history is kept by Aktualizace, not by Enter.
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(MaxPolozek);
    completer()->setCompletionMode(QCompleter::InlineCompletion);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
}

void TAutComboBox::Aktualizace()
{
    const QString Text = currentText();
    const QSignalBlocker Blok(this);
    if (!Text.isEmpty() && findText(Text, Qt::MatchFixedString) < 0) insertItem(0, Text);
    while (count() > MaxPolozek)
        removeItem(count() - 1);
    // Inserting into an empty list or dropping the chosen item would replace the typed text.
    if (currentText() != Text) setEditText(Text);
}

QStringList TAutComboBox::Polozky() const
{
    QStringList Seznam;
    Seznam.reserve(count());
    for (int i = 0; i < count(); ++i)
        Seznam.append(itemText(i));
    return Seznam;
}

void TAutComboBox::NastavPolozky(const QStringList& Polozky)
{
    const QString Text = currentText();
    const QSignalBlocker Blok(this);
    clear();
    addItems(Polozky);
    setEditText(Text);
}

void TAutComboBox::focusOutEvent(QFocusEvent* Udalost)
{
    QComboBox::focusOutEvent(Udalost);
    // Opening the list or switching to another program is no leaving of the control.
    if (Udalost->reason() != Qt::PopupFocusReason && Udalost->reason() != Qt::ActiveWindowFocusReason)
        Aktualizace();
}
