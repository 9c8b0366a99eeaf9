#pragma once
// Small helpers shared by the tests.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// Skips the test when the real test files do not lie beside the project.
#define KVZ_POTREBUJE_SOUBOR(cesta)                                                                        \
    if (!QFileInfo::exists(cesta)) GTEST_SKIP() << "test data missing: " << qPrintable(cesta)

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

} // namespace testsupport
