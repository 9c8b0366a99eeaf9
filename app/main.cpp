// The program kvz: creates its windows in their fixed order and runs the event loop.

#include "RodoDuze/ui/fTeplomerImportVFK.h"
#include "app/Aplikace.h"
#include "app/Formulare.h"
#include "app/fKvz.h"
#include "document/Sdilene.h"
#include "platform/InputQuery.h"
#include "platform/MessageBox.h"
#include "platform/Napoveda.h"
#include "platform/Passwords.h"
#include "platform/ui/QtInputQuery.h"
#include "platform/ui/QtMessageResponder.h"
#include "platform/ui/QtPasswordPrompt.h"
#include "results/ui/PapirTiskarny.h"

#include <QTimer>

#include <exception>

namespace {

// Installs the message boxes, the password prompt and the input box of the windows for the life of the
// program.
class TOdpovedi
{
public:
    TOdpovedi()
    {
        platform::setMessageResponder(&m_odpovidac);
        platform::setPasswordPrompt(&platform::askPasswordInDialog);
        platform::setInputQueryHandler(&platform::askTextInDialog);
    }
    ~TOdpovedi()
    {
        platform::setInputQueryHandler({});
        platform::setPasswordPrompt({});
        platform::setMessageResponder(nullptr);
    }
    TOdpovedi(const TOdpovedi&) = delete;
    TOdpovedi& operator=(const TOdpovedi&) = delete;

private:
    platform::QtMessageResponder m_odpovidac;
};

} // namespace

int main(int argc, char** argv)
{
    InicializujSdilene();
    // The ISKN viewer's browser draws with the windows' shared graphics contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    TAplikace aplikace(argc, argv);
    QApplication::setApplicationName(QLatin1String(NazevProduktu));
    QApplication::setApplicationVersion(QLatin1String(VerzeProgramu));
    platform::NastavSlozkuNapovedy(QCoreApplication::applicationDirPath() + QStringLiteral("/help/"));
    const TOdpovedi odpovedi;
    // Every VFK import shows its progress window.
    InstalujTeplomerImportuVFK();
    // Pages drawn without a result grid (the paper forms) measure the real printer too.
    InstalujPapirTiskarny();
    // No version of the cadastral web-service library exists for this system, so none is installed
    // (InstalujZarnNahlizeniKN): the web lookups find no session and say that the library cannot be
    // initialised.

    TFormulareAplikace formulare;
    try {
        formulare.Vytvor(PoradiFormularu());
    } catch (const std::exception& chyba) {
        platform::ask({QStringLiteral("Chyba"), QString::fromUtf8(chyba.what()), platform::MessageIcon::Error,
                       platform::MessageButton::Ok});
        return 1;
    }
    if (!MainForm) return 1;
    MainForm->show();

    // For the smoke tests only: the window closes itself after that many milliseconds.
    bool jeCislo = false;
    const int zavritZa = qEnvironmentVariableIntValue("KVZ_AUTOCLOSE_MS", &jeCislo);
    if (jeCislo && zavritZa >= 0) QTimer::singleShot(zavritZa, MainForm, &QWidget::close);
    // For the end-to-end test only: the job of the command line is computed (after the main
    // window has opened it) and the three tables are written into the named file.
    const QString vypocet = qEnvironmentVariable("KVZ_TEST_VYPOCET");
    if (!vypocet.isEmpty())
        QMetaObject::invokeMethod(
            MainForm,
            [vypocet, jeCislo] {
                QMetaObject::invokeMethod(
                    MainForm,
                    [vypocet, jeCislo] {
                        // With a closing time of its own the window stays up until then.
                        if (!MainForm->VypoctiDoSouboru(vypocet))
                            QCoreApplication::exit(1);
                        else if (!jeCislo)
                            MainForm->close();
                    },
                    Qt::QueuedConnection);
            },
            Qt::QueuedConnection);

    return aplikace.exec();
}
