// Puts an entry into the desktop's keyring or prints it, for the test of the real program:
//   purgo_klicenka <service> <key> [password]
// An empty password removes the entry. Exits with 1 when the keyring fails.

#include "platform/SecretServiceKeyring.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication aplikace(argc, argv);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() < 3 || argumenty.size() > 4) return 2;
    platform::SecretServiceKeyring klicenka(argumenty[1]);
    const platform::KeyringResult vysledek =
        argumenty.size() == 4 ? klicenka.write(argumenty[2], argumenty[3]) : klicenka.read(argumenty[2]);
    QTextStream ven(stdout);
    if (!vysledek.ok) {
        QTextStream(stderr) << vysledek.error << '\n';
        return 1;
    }
    if (argumenty.size() == 3) ven << vysledek.password << '\n';
    return 0;
}
