/*
 * Turns INI text into an ordered list of sections, each an ordered list of entries, and writes it
 * back in that order. parse and setValue both grow the document through obtain and
 * Section::append, which keep the hash indexes in step with the lists. The indexes hold list
 * positions, so a removal, which shifts the later positions, is followed by a rebuild. Lookups
 * fold the letter case, while the lists keep the names as first written.
 */
#include "platform/IniDocument.h"

#include "platform/AnsiCodePage.h"

namespace platform {
namespace {

QString decode(QByteArrayView line, TextEncoding encoding)
{
    return encoding == TextEncoding::Ansi ? fromAnsi(line) : QString::fromUtf8(line);
}

void append(QByteArray& out, const QString& text, TextEncoding encoding)
{
    out += encoding == TextEncoding::Ansi ? toAnsi(text) : text.toUtf8();
}

} // namespace

// Comments, blank lines, lines without '=', entries before the first section and entries with an
// empty key are dropped, so they do not come back from serialize. A section that appears twice is
// merged into its first occurrence.
IniDocument IniDocument::parse(QByteArrayView data, TextEncoding encoding)
{
    IniDocument doc;
    // The UTF-8 byte order mark would otherwise become part of the first line and hide the '[' of
    // its section header.
    if (encoding == TextEncoding::Utf8 && data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);
    // Points into the section list, which may move when a section is added; each header sets it
    // anew from obtain, so it is never used across such a move.
    Section* current = nullptr;
    qsizetype pos = 0;
    while (pos < data.size()) {
        // A line ends with CR LF, LF or CR alone (files of old Macintosh editors).
        qsizetype end = pos;
        while (end < data.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        const QByteArrayView raw = data.sliced(pos, end - pos);
        pos = end + 1;
        // Steps over the LF of a CR LF pair, which would otherwise count as one more, empty line.
        if (end + 1 < data.size() && data[end] == '\r' && data[end + 1] == '\n') ++pos;
        const QString line = decode(raw, encoding);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'))) continue;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            current = &doc.obtain(trimmed.mid(1, trimmed.size() - 2).trimmed());
            continue;
        }
        // Splits the untrimmed line at the first '=': " a = b=c" gives the key "a" and the value "
        // b=c", with its leading blank kept.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || !current) continue;
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty()) continue;
        const QString value = line.mid(eq + 1);
        const qsizetype i = current->find(key);
        if (i >= 0)
            current->entries[i].value = value; // a repeated key: the last one wins
        else
            current->append(key, value);
    }
    return doc;
}

QByteArray IniDocument::serialize(TextEncoding encoding) const
{
    QByteArray out;
    for (const Section& s : m_sections) {
        out += '[';
        append(out, s.name, encoding);
        out += "]\r\n";
        for (const Entry& e : s.entries) {
            append(out, e.key, encoding);
            out += '=';
            append(out, e.value, encoding);
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

namespace {

// Sections of more keys than this are looked up through an index.
constexpr qsizetype IndexedFrom = 16;

} // namespace

// A filled index covers every entry, so a miss there is final; an empty one means a short section,
// which is scanned.
qsizetype IniDocument::Section::find(const QString& key) const
{
    if (!index.isEmpty()) return index.value(fold(key), -1);
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (entries[i].key.compare(key, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Does not look for duplicates: callers try find first. The 17th entry exceeds IndexedFrom and
// builds the whole index; later ones are added to it singly.
void IniDocument::Section::append(const QString& key, const QString& value)
{
    entries.append({key, value});
    if (!index.isEmpty())
        index.insert(fold(key), entries.size() - 1);
    else if (entries.size() > IndexedFrom)
        reindex();
}

// Also drops the index when the section has shrunk: going from 17 entries to 16 returns it to
// scanning.
void IniDocument::Section::reindex()
{
    index.clear();
    if (entries.size() <= IndexedFrom) return;
    for (qsizetype i = 0; i < entries.size(); ++i)
        index.insert(fold(entries[i].key), i);
}

const IniDocument::Section* IniDocument::find(const QString& section) const
{
    const auto it = m_index.constFind(fold(section));
    return it == m_index.cend() ? nullptr : &m_sections[*it];
}

IniDocument::Section* IniDocument::find(const QString& section)
{
    const auto it = m_index.constFind(fold(section));
    return it == m_index.cend() ? nullptr : &m_sections[*it];
}

// The returned reference holds only until the section list next changes.
IniDocument::Section& IniDocument::obtain(const QString& section)
{
    if (Section* s = find(section)) return *s;
    // The size before the append is the position the new section will take.
    m_index.insert(fold(section), m_sections.size());
    m_sections.append(Section{section, {}, {}});
    return m_sections.last();
}

void IniDocument::reindex()
{
    m_index.clear();
    for (qsizetype i = 0; i < m_sections.size(); ++i)
        m_index.insert(fold(m_sections[i].name), i);
}

bool IniDocument::hasSection(const QString& section) const
{
    return find(section) != nullptr;
}

bool IniDocument::hasKey(const QString& section, const QString& key) const
{
    const Section* s = find(section);
    return s && s->find(key) >= 0;
}

// A key with nothing after its '=' yields an empty string, which differs from nullopt for a
// missing section or key.
std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const Section* s = find(section);
    const qsizetype i = s ? s->find(key) : -1;
    if (i < 0) return std::nullopt;
    return s->entries[i].value;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& rawValue)
{
    // A line break inside a value would end it early and let its rest read as another key.
    QString value = rawValue;
    // Each character is replaced singly, so a CR LF pair becomes two blanks.
    for (QChar& c : value)
        if (c == u'\r' || c == u'\n') c = u' ';
    Section& s = obtain(section);
    if (const qsizetype i = s.find(key); i >= 0)
        s.entries[i].value = value;
    else
        s.append(key, value);
}

bool IniDocument::removeKey(const QString& section, const QString& key)
{
    Section* s = find(section);
    const qsizetype i = s ? s->find(key) : -1;
    if (i < 0) return false;
    s->entries.removeAt(i);
    s->reindex();
    return true;
}

bool IniDocument::removeSection(const QString& section)
{
    const auto it = m_index.constFind(fold(section));
    if (it == m_index.cend()) return false;
    // The position is read from the index before reindex clears it and invalidates the iterator.
    m_sections.removeAt(*it);
    reindex();
    return true;
}

void IniDocument::addSection(const QString& section)
{
    obtain(section);
}

QStringList IniDocument::sections() const
{
    QStringList names;
    names.reserve(m_sections.size());
    for (const Section& s : m_sections)
        names.append(s.name);
    return names;
}

QStringList IniDocument::keys(const QString& section) const
{
    QStringList names;
    if (const Section* s = find(section)) {
        names.reserve(s->entries.size());
        for (const Entry& e : s->entries)
            names.append(e.key);
    }
    return names;
}

void IniDocument::clear()
{
    m_sections.clear();
    m_index.clear();
}

} // namespace platform
