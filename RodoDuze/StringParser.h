#pragma once
// Tokenizer of delimited texts with quoted sections: the VFK header scans and anyone who
// needs to split a line as the importer does.

#include <QString>

class TStringParser
{
public:
    TStringParser() = default;

    // Characters that end a token (besides the end of the text); those above code 255 never do.
    QString Delimiters = QStringLiteral(" ");
    QChar InpStrDelimiter = QLatin1Char('"');
    bool IgnoreMultipleDelim = true;
    bool DesCarka = false;

    // Number of the last token read, -1 before the first.
    int Poradi() const { return m_poradi; }

    // Starts on the text and returns its first token; an empty text gives "" and Poradi -1.
    QString GetFirst(const QString& text);
    // Starts on the text without reading.
    void SetFirst(const QString& text);
    // The next token, or "" at the end of the text.
    QString GetNext();

private:
    bool JeOddelovac(QChar c) const;
    QString CtiToken();

    QString m_text;
    qsizetype m_pozice = 0;
    int m_poradi = -1;
};
