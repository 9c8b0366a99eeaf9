#pragma once
// The one INI engine of the program: sections of key=value lines, names compared without
// regard to letter case, values kept as raw text, CR LF line ends on write; CR LF, LF and
// CR alone all end a line on read.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {

enum class TextEncoding
{
    Utf8,
    Ansi
};

class IniDocument
{
public:
    static IniDocument parse(QByteArrayView data, TextEncoding encoding);
    QByteArray serialize(TextEncoding encoding) const;

    bool hasSection(const QString& section) const;
    bool hasKey(const QString& section, const QString& key) const;
    std::optional<QString> value(const QString& section, const QString& key) const;
    // Creates the section and the key when missing; keeps the letter case they were first written with.
    void setValue(const QString& section, const QString& key, const QString& value);
    // Line breaks inside a value are stored as blanks.
    bool removeKey(const QString& section, const QString& key);
    bool removeSection(const QString& section);
    void addSection(const QString& section);

    QStringList sections() const;
    QStringList keys(const QString& section) const;
    bool isEmpty() const { return m_sections.isEmpty(); }
    void clear();

    friend bool operator==(const IniDocument& a, const IniDocument& b)
    {
        return a.m_sections == b.m_sections;
    }

private:
    struct Entry
    {
        QString key;
        QString value;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    struct Section
    {
        QString name;
        QList<Entry> entries;
        // Folded key → entry, only for a section of many keys: a file of many small sections
        // (the cells of a results file) would spend most of its memory on the indexes.
        QHash<QString, qsizetype> index;

        // The entry of the key, -1 when there is none.
        qsizetype find(const QString& key) const;
        void append(const QString& key, const QString& value);
        void reindex();
        friend bool operator==(const Section& a, const Section& b)
        {
            return a.name == b.name && a.entries == b.entries;
        }
    };

    static QString fold(const QString& name) { return name.toCaseFolded(); }
    const Section* find(const QString& section) const;
    Section* find(const QString& section);
    Section& obtain(const QString& section);
    void reindex();

    QList<Section> m_sections;
    QHash<QString, qsizetype> m_index; // folded section name → section
};

} // namespace platform
