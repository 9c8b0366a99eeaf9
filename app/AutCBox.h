#pragma once
// A combo box that remembers the texts typed into it: its items are a most-recent-first
// history of at most eight values, completed while typing.

#include <QComboBox>
#include <QStringList>

class TAutComboBox : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int MaxPolozek = 8;

    explicit TAutComboBox(QWidget* parent = nullptr);

    // Puts the current text first unless it is empty or already listed (letter case ignored),
    // then drops the oldest items beyond eight. Runs when the control loses the focus.
    void Aktualizace();

    // The history as the forms keep it in their settings.
    QStringList Polozky() const;
    void NastavPolozky(const QStringList& Polozky);

protected:
    void focusOutEvent(QFocusEvent* Udalost) override;
};
