/*
 * Runs every event delivery of the application inside one try block, so an exception ends as an
 * error box instead of leaving the event loop, and loads Qt's Czech texts while the application
 * object is being constructed.
 */
#include "app/Aplikace.h"

#include "platform/MessageBox.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <exception>

namespace {

void ZobrazVyjimku(const QString& zprava)
{
    platform::ask(
        {QStringLiteral("Chyba"), zprava, platform::MessageIcon::Error, platform::MessageButton::Ok});
}

} // namespace

TAplikace::TAplikace(int& argc, char** argv) : QApplication(argc, argv)
{
    // The base constructor has already set qApp, which becomes the translator's parent.
    NactiCeskePrekladyQt();
}

bool NactiCeskePrekladyQt()
{
    // Parented to the application because installTranslator() takes no ownership and the
    // translator must outlive this call.
    auto* preklad = new QTranslator(qApp);
    if (!preklad->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qt"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete preklad;
        return false;
    }
    return QCoreApplication::installTranslator(preklad);
}

bool TAplikace::notify(QObject* prijemce, QEvent* udalost)
{
    return DorucSOsetrenimVyjimek([&] { return QApplication::notify(prijemce, udalost); });
}

bool DorucSOsetrenimVyjimek(const std::function<bool()>& doruceni)
{
    try {
        return doruceni();
    } catch (const std::exception& chyba) {
        ZobrazVyjimku(QString::fromUtf8(chyba.what()));
    } catch (...) {
        ZobrazVyjimku(QStringLiteral("Neznámá chyba."));
    }
    return false;
}
