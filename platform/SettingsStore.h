#pragma once
// A store of settings with sections and keys: the per-user store that stands in for the
// registry key "Software\Katimor", or an INI file at a path. Values are text; integers are
// decimal and Booleans 1 and 0 in both forms. A store is opened by the routine that needs
// it and closed (written) when that routine frees it.

#include "platform/IniDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>

namespace platform {

class SettingsError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A settings file larger than this is damaged, not settings: it is not read.
inline constexpr qint64 MaxSettingsFileSize = qint64(16) * 1024 * 1024;

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    QString readString(const QString& section, const QString& key, const QString& fallback = {}) const;
    void writeString(const QString& section, const QString& key, const QString& value);
    int readInteger(const QString& section, const QString& key, int fallback) const;
    void writeInteger(const QString& section, const QString& key, int value);
    bool readBool(const QString& section, const QString& key, bool fallback) const;
    void writeBool(const QString& section, const QString& key, bool value);
    // Binary values are kept as hexadecimal text.
    QByteArray readBinary(const QString& section, const QString& key) const;
    void writeBinary(const QString& section, const QString& key, const QByteArray& value);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    // Writes the changes now; throws SettingsError when the store cannot be written.
    virtual void flush() = 0;
    // The name the store was opened with.
    const QString& name() const { return m_name; }

protected:
    explicit SettingsStore(QString name) : m_name(std::move(name)) {}
    virtual const IniDocument& doc() const = 0;
    virtual IniDocument& mutableDoc() = 0;
    virtual QString mapSection(const QString& section) const { return section; }
    virtual QString unmapSection(const QString& stored) const { return stored; }
    virtual bool ownsSection(const QString&) const { return true; }

private:
    QString m_name;
};

// An INI file at a path (windows-1250, CR LF). Read when opened; written by flush() and,
// if still changed, when the store is freed (errors then are ignored: call flush() to see them).
class IniFileStore : public SettingsStore
{
public:
    explicit IniFileStore(const QString& path, TextEncoding encoding = TextEncoding::Ansi);
    ~IniFileStore() override;
    void flush() override;
    // How many stores of this program could not write their changes when freed. A caller that
    // lets several writers fill one file compares it before and after, so a write lost on the
    // way is not taken for a complete file.
    static int failedWritesWhenFreed();

protected:
    const IniDocument& doc() const override { return m_doc; }
    IniDocument& mutableDoc() override
    {
        m_dirty = true;
        return m_doc;
    }

private:
    IniDocument m_doc;
    TextEncoding m_encoding;
    bool m_dirty = false;
};

// The per-user store below the key "Software\Katimor": one UTF-8 INI file in the XDG config
// folder whose sections are the key paths below that key ("Kvz", "Tiskarny", "RODODuze\Okna").
// Only its owner may read it (0600).
class UserRegistry
{
public:
    static UserRegistry& instance();
    // The file behind the store (follows XDG_CONFIG_HOME).
    static QString filePath();

    // The stored keys, re-read when the file changed on disk since we last saw it.
    IniDocument& document();
    void markChanged() { m_dirty = true; }
    // Writes the file when changed; throws SettingsError on failure.
    void flush();
    // Erases the key path and every key below it ("" erases everything).
    void eraseKey(const QString& keyPath);

private:
    UserRegistry() = default;
    void reloadIfChanged();

    IniDocument m_doc;
    QString m_loadedPath;
    qint64 m_loadedSize = -1;
    qint64 m_loadedTime = -1;
    bool m_dirty = false;
};

// A view of one key of the per-user store: "Software\Katimor" itself or a key below it.
class RegistryStore : public SettingsStore
{
public:
    // keyPath is the path below "Software\Katimor" ("" for the key itself, "RODODuze" for the viewer's).
    explicit RegistryStore(const QString& name, const QString& keyPath = {});
    ~RegistryStore() override;
    void flush() override;

protected:
    const IniDocument& doc() const override { return UserRegistry::instance().document(); }
    IniDocument& mutableDoc() override;
    QString mapSection(const QString& section) const override;
    QString unmapSection(const QString& stored) const override;
    bool ownsSection(const QString& stored) const override;

private:
    QString m_prefix;
    bool m_dirty = false;
};

} // namespace platform
