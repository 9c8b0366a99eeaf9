#pragma once
// A prepared per-user store in a settings home of its own, and a keyring in memory, for the
// tests of the settings-reset utility.

#include "FalesnaKlicenka.h"
#include "TestSupport.h"

#include "platform/IniDocument.h"
#include "platform/Passwords.h"
#include "platform/SettingsStore.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// The keys of a store: the main program's sections, a section whose name only begins like the
// printers', the viewer's and the parcel list's.
inline constexpr char UlozeneNastaveni[] = "[Kvz]\r\nPoslPustVerze=22.0.06\r\n"
                                           "[PRG]\r\nVzhled2=Fusion\r\nFontVelikost=10\r\n"
                                           "[Tiskarny]\r\nTJmenoVyp=PDF\r\n"
                                           "[Tiskarny\\Vysledky]\r\nOrientace=1\r\n"
                                           "[TiskarnyStare]\r\nTJmeno=Laser\r\n"
                                           "[RODODuze\\Okna]\r\nSirka=800\r\n"
                                           "[RODODuze\\SeznamParcel]\r\nParcela1=123/4\r\n";

// Points the settings store at a folder of the test's own for the length of the test.
class DomovNastaveni
{
public:
    explicit DomovNastaveni(const QString& slozka = {})
        : m_predchozi(qgetenv("XDG_CONFIG_HOME")), m_slozka(slozka.isEmpty() ? m_docasna.path() : slozka)
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_slozka));
        QDir().mkpath(m_slozka + QStringLiteral("/Katimor"));
    }
    ~DomovNastaveni() { qputenv("XDG_CONFIG_HOME", m_predchozi); }
    DomovNastaveni(const DomovNastaveni&) = delete;
    DomovNastaveni& operator=(const DomovNastaveni&) = delete;

    QString slozka() const { return m_slozka; }
    bool uloz(const QByteArray& obsah) const { return testsupport::writeAll(soubor(), obsah); }
    QString soubor() const { return platform::UserRegistry::filePath(); }
    QString slozkaStore() const { return QFileInfo(soubor()).absolutePath(); }
    // The sections of the store as the file holds them now.
    QStringList sekce() const
    {
        return platform::IniDocument::parse(testsupport::readAll(soubor()), platform::TextEncoding::Utf8)
            .sections();
    }
    platform::IniDocument dokument() const
    {
        return platform::IniDocument::parse(testsupport::readAll(soubor()), platform::TextEncoding::Utf8);
    }

private:
    QTemporaryDir m_docasna;
    QByteArray m_predchozi;
    QString m_slozka;
};

// A folder that may not be written for the length of the test: as root (whom permissions do not
// stop) a read-only bind mount of it in a mount namespace of this process, else mode 0500.
class SlozkaJenProCteni
{
public:
    explicit SlozkaJenProCteni(const QString& slozka) : m_slozka(QFile::encodeName(slozka))
    {
        if (::geteuid() != 0) {
            m_hotovo = ::chmod(m_slozka.constData(), 0500) == 0;
            return;
        }
        if (::unshare(CLONE_NEWNS) == 0) ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr);
        m_pripojeno = ::mount(m_slozka.constData(), m_slozka.constData(), nullptr, MS_BIND, nullptr) == 0;
        m_hotovo = m_pripojeno && ::mount(nullptr, m_slozka.constData(), nullptr,
                                          MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~SlozkaJenProCteni()
    {
        if (m_pripojeno)
            ::umount2(m_slozka.constData(), MNT_DETACH);
        else
            ::chmod(m_slozka.constData(), 0700);
    }
    SlozkaJenProCteni(const SlozkaJenProCteni&) = delete;
    SlozkaJenProCteni& operator=(const SlozkaJenProCteni&) = delete;

    // False when the folder could not be made read-only here.
    bool hotovo() const { return m_hotovo; }

private:
    QByteArray m_slozka;
    bool m_pripojeno = false;
    bool m_hotovo = false;
};
