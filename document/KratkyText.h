#pragma once
// A text field of fixed maximum length: a longer text keeps its first characters,
// wherever it is set from (grid, dialog, file, import).

#include <QString>

template <qsizetype N> class TKratkyText
{
public:
    static constexpr qsizetype MaxDelka = N;

    TKratkyText() = default;
    TKratkyText(const QString& text) : m_text(text.left(N)) {}
    TKratkyText(const char16_t* text) : TKratkyText(QString::fromUtf16(text)) {}
    TKratkyText& operator=(const QString& text)
    {
        m_text = text.left(N);
        return *this;
    }

    operator const QString&() const { return m_text; }
    const QString& str() const { return m_text; }
    const QString* operator->() const { return &m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    friend bool operator==(const TKratkyText& a, const TKratkyText& b) = default;
    friend bool operator==(const TKratkyText& a, const QString& b) { return a.m_text == b; }

private:
    QString m_text;
};
