/*
 * Splits a text into tokens with one cursor, which SetFirst rewinds and CtiToken moves past each
 * token and the delimiter that ends it.
 */
#include "RodoDuze/StringParser.h"

QString TStringParser::GetFirst(const QString& text)
{
    SetFirst(text);
    if (m_text.isEmpty()) return {};
    m_poradi = 1;
    return CtiToken();
}

void TStringParser::SetFirst(const QString& text)
{
    m_text = text;
    m_pozice = 0;
    m_poradi = -1;
}

QString TStringParser::GetNext()
{
    // The number rises at the end of the text too, so it cannot signal the end; the first token is
    // number 0 when read after SetFirst, but 1 when read by GetFirst.
    ++m_poradi;
    return CtiToken();
}

bool TStringParser::JeOddelovac(QChar c) const
{
    return c.unicode() <= 255 && Delimiters.contains(c);
}

QString TStringParser::CtiToken()
{
    const qsizetype delka = m_text.size();
    QString token;
    for (;;) {
        if (IgnoreMultipleDelim) {
            while (m_pozice < delka && JeOddelovac(m_text.at(m_pozice)))
                ++m_pozice;
        }
        // An empty quoted value at the start of a token is no text at all.
        if (m_pozice + 1 < delka && m_text.at(m_pozice) == InpStrDelimiter &&
            m_text.at(m_pozice + 1) == InpStrDelimiter) {
            m_pozice += 2;
            continue;
        }
        break;
    }
    // Quotes may open inside a token: with a space as delimiter, a"b c"d gives ab cd, and an
    // unclosed quote runs to the end.
    while (m_pozice < delka) {
        const QChar c = m_text.at(m_pozice);
        if (c == InpStrDelimiter) {
            ++m_pozice;
            while (m_pozice < delka && m_text.at(m_pozice) != InpStrDelimiter)
                token.append(m_text.at(m_pozice++));
            if (m_pozice < delka) ++m_pozice;
            continue;
        }
        if (JeOddelovac(c)) {
            ++m_pozice; // exactly one delimiter
            break;
        }
        token.append(c);
        ++m_pozice;
    }
    return token;
}
