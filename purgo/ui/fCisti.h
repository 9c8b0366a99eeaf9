#pragma once
// The only window of the settings-reset utility: erases the main program's printer settings or
// all of its settings, or resets its visual style. Every button closes the window, and with it
// the program.

#include <QDialog>

class QCheckBox;
class QPushButton;

class TCisti : public QDialog
{
    Q_OBJECT
public:
    explicit TCisti(QWidget* parent = nullptr);

    // Places the window in the middle of its screen.
    void Vycentruj();

    QCheckBox* CheckTiskarny = nullptr;
    QPushButton* ButtonProvest = nullptr;
    QPushButton* ButtonStorno = nullptr;
    QPushButton* ButtonVzhled = nullptr;

private:
    void ProvestClick();
    void VzhledClick();
};

// The window while the program runs.
extern TCisti* Cisti;
