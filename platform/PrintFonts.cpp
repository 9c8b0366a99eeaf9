#include "platform/PrintFonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

namespace platform {
namespace {

const QString Arial = QStringLiteral("Arial");

// Loads the Arial-metric files into the application's font database; the family they hold.
QString loadArialMetricFamily()
{
    QString family;
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                             "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"}) {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(KVZ_ARIAL_METRIC_FONT_DIR "/") +
                                                         QLatin1String(file));
        if (id < 0 || !family.isEmpty()) continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty()) family = families.first();
    }
    if (family.isEmpty())
        qWarning("The Arial-metric fonts (fonts-liberation2) were not found in %s; printed tables use Arial "
                 "as the system resolves it.",
                 KVZ_ARIAL_METRIC_FONT_DIR);
    return family;
}

} // namespace

QString arialMetricFamily()
{
    // The font database belongs to the GUI application: without one there is nothing to load into.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return Arial;
    static const QString family = loadArialMetricFamily();
    return family.isEmpty() ? Arial : family;
}

QFont printFont(const QFont& font)
{
    if (font.family().compare(Arial, Qt::CaseInsensitive) != 0) return font;
    QFont printed(font);
    printed.setFamily(arialMetricFamily());
    return printed;
}

} // namespace platform
