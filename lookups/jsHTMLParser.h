#pragma once
// A small event-driven HTML tokenizer: it walks a page once, reports every piece of text between
// tags and every tag, and collects the page's links, pictures and meta data.

#include <QObject>
#include <QString>
#include <QStringList>

// The links of one kind: those into the same site and those elsewhere.
struct TLocalRemote
{
    QStringList Local;
    QStringList Remote;

    void Clear()
    {
        Local.clear();
        Remote.clear();
    }
};

// Everything the last run found.
struct TParsed
{
    QString Title;
    QString Keyword;
    QString Description;
    // Links by the kind of the target file.
    TLocalRemote HTML, Image, Media, Java, ActiveX, ASP, PHP, PERL;
    QStringList Hyperlinks; // every link in document order
    QStringList Images;     // sources of pictures
    QStringList EMails;
    QStringList HTTPlinks;
    QStringList FTPlinks;
    QStringList Locallinks;
    QStringList FramePages;

    void Clear();
};

class TjsHTMLParser : public QObject
{
    Q_OBJECT
public:
    explicit TjsHTMLParser(QObject* Owner = nullptr);

    // The input lines; the setter copies them.
    const QStringList& HTML() const { return m_html; }
    void SetHTML(const QStringList& Radky) { m_html = Radky; }
    const TParsed& Parsed() const { return m_parsed; }
    // Progress goes through OnParsing only; these stay 0.
    int ParsedLines() const { return 0; }
    int TotalLines() const { return 0; }
    int CurrentLine() const { return 0; }

    // Parses the input, firing the events; the findings are in Parsed afterwards. The text after
    // the last tag and an unfinished tag are not reported.
    void Execute();

signals:
    void OnFoundTag(const QString& Tag);         // as written, "/tr" for a closing tag
    void OnFoundText(const QString& Text);       // raw: no entities decoded, white space kept
    void OnFoundHyperlink(const QString& Link);  // a link of another scheme than mail, ftp, http
    void OnFoundComment(const QString& Comment); // the text of "<!-- ... -->"
    void OnParsing(qsizetype Position, qsizetype Total);

private:
    void ZpracujText(const QString& Text);
    void ZpracujTag(const QString& Tag);
    void ZpracujOdkaz(const QString& Tag);
    void ZpracujMeta(const QString& Tag);

    QStringList m_html;
    TParsed m_parsed;
    bool m_buffering = false; // inside a title
    QString m_buffer;         // the title's text
    QString m_bufferingTT;    // the closing tag awaited
};
