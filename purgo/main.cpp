// The settings-reset utility Purgo: shows its one window and ends when the window closes.

#include "platform/MessageBox.h"
#include "platform/ui/QtMessageResponder.h"
#include "purgo/Cisteni.h"
#include "purgo/ui/fCisti.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication aplikace(argc, argv);
    QApplication::setApplicationName(QLatin1String(purgo::NazevProgramu));
    QApplication::setApplicationVersion(QStringLiteral("1.0.0.0"));

    platform::QtMessageResponder odpovidac;
    platform::setMessageResponder(&odpovidac);

    int vysledek = 0;
    {
        TCisti okno;
        Cisti = &okno;
        // Every button ends the dialog, and the dialog's end ends the program.
        QObject::connect(&okno, &QDialog::finished, &aplikace, &QCoreApplication::quit);
        okno.Vycentruj();
        okno.show();
        vysledek = aplikace.exec();
        Cisti = nullptr;
    }
    platform::setMessageResponder(nullptr);
    return vysledek;
}
