#pragma once
// The busy box of the windows: a small window that stays on top, its caption (and its only
// line) the message, shown while the program works without answering.

#include "platform/BusyBox.h"

#include <QWidget>

class QLabel;

class THlaseni : public QWidget, public platform::BusyBox
{
    Q_OBJECT
public:
    explicit THlaseni(QWidget* parent = nullptr);
    // Stops being the program's busy box when it was installed as one.
    ~THlaseni() override;

    void showBusy(const QString& text) override;
    void hideBusy() override;

    QLabel* Zprava() const { return m_zprava; }

private:
    QLabel* m_zprava;
};
