#include "platform/PrintFonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

#include <initializer_list>

namespace platform {
namespace {

const QString Arial = QStringLiteral("Arial");

// Loads the font files into the application's font database; the family they hold, empty when
// none could be loaded (which is reported).
QString loadFamily(std::initializer_list<const char*> files, const char* what)
{
    QString family;
    for (const char* file : files) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(KVZ_ARIAL_METRIC_FONT_DIR "/") +
                                                         QLatin1String(file));
        if (id < 0 || !family.isEmpty()) continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) family = families.first();
    }
    if (family.isEmpty())
        qWarning("The %s fonts (fonts-liberation2) were not found in %s; printing uses what the system "
                 "resolves.",
                 what, KVZ_ARIAL_METRIC_FONT_DIR);
    return family;
}

bool hasGuiApplication()
{
    // The font database belongs to the GUI application: without one there is nothing to load into.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

QString arialMetricFamily()
{
    if (!hasGuiApplication()) return Arial;
    static const QString family = loadFamily({"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                              "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"},
                                             "Arial-metric");
    return family.isEmpty() ? Arial : family;
}

QString fixedPitchFamily()
{
    static const QString fallback = QStringLiteral("Monospace");
    if (!hasGuiApplication()) return fallback;
    static const QString family =
        loadFamily({"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf"}, "fixed-pitch");
    return family.isEmpty() ? fallback : family;
}

QFont printFont(const QFont& font)
{
    if (font.family().compare(Arial, Qt::CaseInsensitive) != 0) return font;
    QFont printed(font);
    printed.setFamily(arialMetricFamily());
    return printed;
}

} // namespace platform
