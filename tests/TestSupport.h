#pragma once
// Small helpers shared by the tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// Skips the test when the real test files do not lie beside the project.
#define KVZ_POTREBUJE_SOUBOR(cesta)                                                                          \
    if (!QFileInfo::exists(cesta))                                                                           \
    GTEST_SKIP() << "test data missing: " << qPrintable(QFileInfo(cesta).fileName()) << " is not in "         \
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
    for (const char* tool : {"pdfinfo", "pdffonts", "pdftotext"})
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

} // namespace testsupport
