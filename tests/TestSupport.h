#pragma once
// Small helpers shared by the tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// Skips the test when the real test files do not lie beside the project.
#define KVZ_POTREBUJE_SOUBOR(cesta)                                                                          \
    if (!QFileInfo::exists(cesta))                                                                           \
    GTEST_SKIP() << "test data missing: " << qPrintable(QFileInfo(cesta).fileName()) << " is not in "        \
                 << qPrintable(QDir::cleanPath(QFileInfo(cesta).absolutePath()))

namespace testsupport {

// Folder of the real test files that nobody on this project wrote.
inline QString sharedTestData(const QString& relative)
{
    return QStringLiteral(KVZ_SHARED_TESTDATA "/") + relative;
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// The output of a poppler tool for the file; empty when the tool is missing.
inline QString poppler(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) return {};
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool hasPoppler()
{
    for (const char* tool : {"pdfinfo", "pdffonts", "pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) return false;
    return true;
}

// The value of a "Key:   value" line of pdfinfo.
inline QString pdfInfoValue(const QString& info, const QString& key)
{
    const QRegularExpression line(QStringLiteral("^") + key + QStringLiteral(":\\s*(.*)$"),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// The pages of the document rendered in grey at the resolution (dots per inch); empty when the
// tool is missing or fails.
inline QList<QImage> pdfPages(const QString& pdf, int dpi)
{
    QTemporaryDir folder;
    if (!folder.isValid()) return {};
    const QString prefix = folder.filePath(QStringLiteral("page"));
    poppler(QStringLiteral("pdftoppm"),
            {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), pdf, prefix});
    QList<QImage> pages;
    // The page numbers are padded to one width, so the names sort in page order.
    for (const QString& name :
         QDir(folder.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name))
        pages.append(QImage(folder.filePath(name)));
    return pages;
}

// A word as pdftotext -bbox finds it: its page (from 0), its box in points, its text.
struct PdfWord
{
    int page = 0;
    QRectF box;
    QString text;
};

inline QList<PdfWord> pdfWords(const QString& pdf)
{
    const QString xml =
        poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    int page = -1;
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        text.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&apos;"), QLatin1String("'"))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        words.append({page,
                      QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                             QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                      text});
    }
    return words;
}

} // namespace testsupport
