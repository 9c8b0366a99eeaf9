#pragma once
// The busy box: a small window on top whose caption tells what the program is doing while it
// cannot answer. The logic shows it through this interface; the windows install the real box
// at start-up and tests install a recorder.

#include <QString>

namespace platform {

class BusyBox
{
public:
    virtual ~BusyBox() = default;
    // Shows the box with the text, or changes the text of the box shown.
    virtual void showBusy(const QString& text) = 0;
    virtual void hideBusy() = 0;
};

// Installs the box (not owned); nullptr leaves the messages unseen.
void setBusyBox(BusyBox* box);
BusyBox* busyBox();

// Shows the text for its lifetime; when it ends, the text of the guard around it comes back,
// or the box hides.
class BusyGuard
{
public:
    explicit BusyGuard(const QString& text);
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    // Shows the next step's text in the same box; the text before the guard still comes back.
    void change(const QString& text);

private:
    QString m_previous;
};

} // namespace platform
