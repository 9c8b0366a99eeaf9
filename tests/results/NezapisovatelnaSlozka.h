#pragma once
// A place where a results file cannot be saved, with an old file that must survive.

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// An existing file in a folder that cannot be written: a read-only folder, or where the
// tests run with rights that ignore folder permissions, a file of the kernel's own folder.
class NezapisovatelnaSlozka
{
public:
    NezapisovatelnaSlozka()
    {
        const QString slozka = m_dir.filePath(QStringLiteral("ro"));
        QDir().mkpath(slozka);
        m_jmeno = slozka + QStringLiteral("/plan.vsl");
        testsupport::writeAll(m_jmeno, "stary obsah");
        QFile::setPermissions(slozka, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        m_slozka = slozka;
        if (QFileInfo(slozka).isWritable()) m_jmeno = QStringLiteral("/proc/version");
        m_obsah = testsupport::readAll(m_jmeno);
    }
    ~NezapisovatelnaSlozka()
    {
        QFile::setPermissions(m_slozka,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    NezapisovatelnaSlozka(const NezapisovatelnaSlozka&) = delete;
    NezapisovatelnaSlozka& operator=(const NezapisovatelnaSlozka&) = delete;
    const QString& jmeno() const { return m_jmeno; }
    const QByteArray& obsah() const { return m_obsah; }

private:
    QTemporaryDir m_dir;
    QString m_slozka;
    QString m_jmeno;
    QByteArray m_obsah;
};
