/*
 * Gives typed access to settings kept as text in an IniDocument. The base class converts values
 * and maps section names, then goes through doc() to read or mutableDoc() to change, which also
 * marks the store as changed. An IniFileStore has a document of its own, while all RegistryStore
 * views share the one in UserRegistry, which is read again when its file changes. Changes reach
 * the disk on flush() or, failing that, when the store is destroyed.
 */
#include "platform/SettingsStore.h"

#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>

namespace platform {

namespace {
// The count is not set back, so only the difference between two readings tells anything.
std::atomic<int> s_failedWritesWhenFreed = 0;
} // namespace

QString SettingsStore::readString(const QString& section, const QString& key, const QString& fallback) const
{
    return doc().value(mapSection(section), key).value_or(fallback);
}

void SettingsStore::writeString(const QString& section, const QString& key, const QString& value)
{
    // This marks the store as changed even when the value is the same as before.
    mutableDoc().setValue(mapSection(section), key, value);
}

int SettingsStore::readInteger(const QString& section, const QString& key, int fallback) const
{
    const auto text = doc().value(mapSection(section), key);
    if (!text) return fallback;
    bool ok = false;
    const QString t = text->trimmed();
    int value = t.toInt(&ok);
    // Hexadecimal is tried only after decimal has failed: "$1F" and "0x1F" both give 31. Text such
    // as "12abc", or a number beyond the range of int, gives the fallback.
    if (!ok && t.startsWith(QLatin1Char('$'))) value = t.mid(1).toInt(&ok, 16);
    if (!ok && t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) value = t.mid(2).toInt(&ok, 16);
    return ok ? value : fallback;
}

void SettingsStore::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

bool SettingsStore::readBool(const QString& section, const QString& key, bool fallback) const
{
    const auto text = doc().value(mapSection(section), key);
    if (!text) return fallback;
    const QString t = text->trimmed();
    bool ok = false;
    const int value = t.toInt(&ok);
    // Any number but 0 counts as true, so "-1" and "2" do; a word other than true or false gives
    // the fallback.
    if (ok) return value != 0;
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return false;
    return fallback;
}

void SettingsStore::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QByteArray SettingsStore::readBinary(const QString& section, const QString& key) const
{
    // A missing key gives an empty array. The bytes 0A FF are stored as "0AFF".
    return QByteArray::fromHex(readString(section, key).toLatin1());
}

void SettingsStore::writeBinary(const QString& section, const QString& key, const QByteArray& value)
{
    writeString(section, key, QString::fromLatin1(value.toHex().toUpper()));
}

bool SettingsStore::sectionExists(const QString& section) const
{
    return doc().hasSection(mapSection(section));
}

bool SettingsStore::valueExists(const QString& section, const QString& key) const
{
    return doc().hasKey(mapSection(section), key);
}

QStringList SettingsStore::sections() const
{
    QStringList out;
    for (const QString& stored : doc().sections())
        if (ownsSection(stored)) out.append(unmapSection(stored));
    return out;
}

QStringList SettingsStore::keys(const QString& section) const
{
    return doc().keys(mapSection(section));
}

void SettingsStore::eraseSection(const QString& section)
{
    mutableDoc().removeSection(mapSection(section));
}

void SettingsStore::deleteKey(const QString& section, const QString& key)
{
    mutableDoc().removeKey(mapSection(section), key);
}

namespace {

// The file's settings; none when it cannot be read (missing, not a regular file, too large).
IniDocument readSettingsFile(const QString& path, TextEncoding encoding)
{
    QByteArray data;
    if (!readRegularFile(path, MaxSettingsFileSize, data).isEmpty()) return {};
    return IniDocument::parse(data, encoding);
}

} // namespace

// ---------------------------------------------------------------- INI file

IniFileStore::IniFileStore(const QString& path, TextEncoding encoding)
    : SettingsStore(path), m_encoding(encoding)
{
    m_doc = readSettingsFile(path, encoding);
}

IniFileStore::~IniFileStore()
{
    if (!m_dirty) return;
    // An exception that left the destructor would end the program, so it is caught here.
    try {
        flush();
    } catch (const SettingsError&) {
        // Freed without an explicit flush: the caller did not ask to hear of failures, but may
        // look at the count.
        ++s_failedWritesWhenFreed;
    }
}

int IniFileStore::failedWritesWhenFreed()
{
    return s_failedWritesWhenFreed;
}

void IniFileStore::flush()
{
    if (!m_dirty) return;
    const QString error = writeFileAtomically(name(), m_doc.serialize(m_encoding));
    if (!error.isEmpty())
        throw SettingsError(QStringLiteral("Nelze zapsat soubor %1: %2")
                                .arg(QDir::toNativeSeparators(name()), error)
                                .toStdString());
    // Cleared only after a successful write, so that after a failure a later flush() or the
    // destructor tries again.
    m_dirty = false;
}

// ---------------------------------------------------------------- per-user store

UserRegistry& UserRegistry::instance()
{
    static UserRegistry registry;
    return registry;
}

QString UserRegistry::filePath()
{
    QString base = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    // A relative XDG_CONFIG_HOME is ignored, as the XDG specification demands.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/Katimor/Katimor.ini");
}

void UserRegistry::reloadIfChanged()
{
    const QString path = filePath();
    const QFileInfo info(path);
    // A missing file is recorded as -1, so its later appearance counts as a change, even when it
    // is empty.
    const qint64 size = info.exists() ? info.size() : -1;
    const qint64 time = info.exists() ? info.lastModified().toMSecsSinceEpoch() : -1;
    if (path == m_loadedPath && size == m_loadedSize && time == m_loadedTime) return;
    if (m_dirty && path == m_loadedPath) return; // our own unsaved changes win
    m_doc = readSettingsFile(path, TextEncoding::Utf8);
    // Size and time were taken before the read, so a write that came in between shows up as a
    // difference at the next call.
    m_loadedPath = path;
    m_loadedSize = size;
    m_loadedTime = time;
    m_dirty = false;
}

IniDocument& UserRegistry::document()
{
    // A reload replaces the content of the same object, so a reference handed out earlier stays
    // valid but may show new settings after a later call.
    reloadIfChanged();
    return m_doc;
}

void UserRegistry::flush()
{
    if (!m_dirty) return;
    const QString path = filePath();
    const QString error = writeFileAtomically(path, m_doc.serialize(TextEncoding::Utf8), true);
    if (!error.isEmpty())
        throw SettingsError(
            QStringLiteral("Nelze uložit nastavení do %1: %2").arg(path, error).toStdString());
    // The marks of the file just written are recorded; otherwise the next document() would take
    // our own write for a change from outside and read it again.
    const QFileInfo info(path);
    m_loadedPath = path;
    m_loadedSize = info.size();
    m_loadedTime = info.lastModified().toMSecsSinceEpoch();
    m_dirty = false;
}

void UserRegistry::eraseKey(const QString& keyPath)
{
    IniDocument& d = document();
    // The separator keeps neighbours with a longer name: erasing "Kvz" also takes "Kvz\Okna" but
    // leaves "Kvz2".
    const QString prefix = keyPath + QLatin1Char('\\');
    for (const QString& section : d.sections()) {
        if (keyPath.isEmpty() || section.compare(keyPath, Qt::CaseInsensitive) == 0 ||
            section.startsWith(prefix, Qt::CaseInsensitive))
            d.removeSection(section);
    }
    // Only the document in memory has changed so far; the file follows at the next flush().
    m_dirty = true;
}

RegistryStore::RegistryStore(const QString& name, const QString& keyPath)
    : SettingsStore(name), m_prefix(keyPath.isEmpty() ? QString() : keyPath + QLatin1Char('\\'))
{}

RegistryStore::~RegistryStore()
{
    if (!m_dirty) return;
    try {
        flush();
    } catch (const SettingsError&) {
        // See IniFileStore: failures are reported only to an explicit flush().
    }
}

IniDocument& RegistryStore::mutableDoc()
{
    // document() has to come before markChanged(): once the mark is set, a file changed by another
    // process is no longer read again, and the new value would go into outdated settings.
    IniDocument& d = UserRegistry::instance().document();
    UserRegistry::instance().markChanged();
    m_dirty = true;
    return d;
}

void RegistryStore::flush()
{
    // This writes the whole shared document, including changes made through other views. If
    // another view has flushed since, there may be nothing left to write.
    UserRegistry::instance().flush();
    m_dirty = false;
}

QString RegistryStore::mapSection(const QString& section) const
{
    return m_prefix + section;
}

QString RegistryStore::unmapSection(const QString& stored) const
{
    // Cut by length because the stored prefix may differ in letter case; the caller checks
    // ownsSection() first.
    return stored.mid(m_prefix.size());
}

bool RegistryStore::ownsSection(const QString& stored) const
{
    // Only the direct subkeys of this key are its sections.
    if (!stored.startsWith(m_prefix, Qt::CaseInsensitive)) return false;
    // For the prefix "RODODuze\", the section "RODODuze\Okna" belongs here, but "RODODuze\Okna\A"
    // lies too deep, and "RODODuze" itself has already failed the prefix test. With an empty
    // prefix, only names without a backslash belong.
    return !stored.mid(m_prefix.size()).contains(QLatin1Char('\\'));
}

} // namespace platform
