// Test entry point: every test process gets its own settings and private folders, so no
// test touches the user's real settings, and Qt runs offscreen.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>

#ifdef KVZ_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include "document/Sdilene.h"

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    qputenv("HOME", QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

#ifdef KVZ_TEST_WEBENGINE
    // The browser engine draws with the windows' shared graphics contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
    TestApplication app(argc, argv);
    InicializujSdilene();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
