#pragma once
// The application object of the program. An exception that reaches the event loop is shown
// in an error box and the program goes on: the operation that raised it is abandoned.

#include <QApplication>

#include <functional>

class TAplikace : public QApplication
{
    Q_OBJECT
public:
    TAplikace(int& argc, char** argv);
    bool notify(QObject* prijemce, QEvent* udalost) override;
};

// Runs the delivery of an event; an exception from it is shown in the box "Chyba" with the
// error icon and its message, and the event counts as not handled.
bool DorucSOsetrenimVyjimek(const std::function<bool()>& doruceni);

// Qt's own dialogs (files, colours, printing, message buttons) speak Czech: loads Qt's Czech
// translations into the application. False when they are not installed.
bool NactiCeskePrekladyQt();
