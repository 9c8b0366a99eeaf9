/*
 * Splits HTML lines into texts and tags, reports them through signals in document order and
 * collects the links, images, frames, title and meta data in m_parsed. Execute scans and hands
 * each piece to ZpracujText or ZpracujTag, which passes links and meta tags on to their own
 * methods. While a title is open, m_buffering diverts the pieces into m_buffer instead of the
 * signals. The collected result is complete when Execute returns.
 */
#include "lookups/jsHTMLParser.h"

#include "lookups/jsHTMLUtil.h"

#include <initializer_list>

// A collection added to the type must be added here too, or the results of one run would carry
// over into the next.
void TParsed::Clear()
{
    Title.clear();
    Keyword.clear();
    Description.clear();
    for (TLocalRemote* Druh : {&HTML, &Image, &Media, &Java, &ActiveX, &ASP, &PHP, &PERL})
        Druh->Clear();
    for (QStringList* Seznam :
         {&Hyperlinks, &Images, &EMails, &HTTPlinks, &FTPlinks, &Locallinks, &FramePages})
        Seznam->clear();
}

TjsHTMLParser::TjsHTMLParser(QObject* Owner) : QObject(Owner) {}

void TjsHTMLParser::Execute()
{
    m_parsed.Clear();
    // An earlier document may have ended inside a title; without this reset its state would
    // swallow the start of the new one.
    m_buffering = false;
    m_buffer.clear();
    m_bufferingTT.clear();

    // The lines joined with their breaks, the last one too.
    QString Text;
    for (const QString& Radek : std::as_const(m_html))
        Text += Radek + QLatin1String("\r\n");
    const qsizetype Celkem = Text.size();
    qsizetype Pozice = 0;
    while (Pozice < Celkem) {
        // Sent once per pass, before the next text and tag. From "a<b>c" the passes report the
        // text "a" and the tag "b", then stop at the trailing "c".
        emit OnParsing(Pozice, Celkem);
        const qsizetype ZacatekTextu = Pozice;
        while (Pozice < Celkem && Text[Pozice] != QLatin1Char('<'))
            ++Pozice;
        if (Pozice >= Celkem) break; // the text after the last tag is not reported
        if (Pozice > ZacatekTextu) ZpracujText(Text.mid(ZacatekTextu, Pozice - ZacatekTextu));

        const qsizetype ZacatekTagu = ++Pozice;
        while (Pozice < Celkem && Text[Pozice] != QLatin1Char('>')) {
            const QChar c = Text[Pozice];
            // In a tag such as a title="x>y" the scan jumps to the matching quote, so the inner
            // ">" does not end the tag. An unclosed quote runs to the end of the text and ends the
            // parsing.
            if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                // A quoted value may hold ">".
                ++Pozice;
                while (Pozice < Celkem && Text[Pozice] != c)
                    ++Pozice;
                if (Pozice >= Celkem) break;
            }
            ++Pozice;
        }
        if (Pozice >= Celkem) break; // an unfinished tag is not reported
        // The tag is passed without its angle brackets, which the methods below rely on.
        ZpracujTag(Text.mid(ZacatekTagu, Pozice - ZacatekTagu));
        ++Pozice;
    }
}

void TjsHTMLParser::ZpracujText(const QString& Text)
{
    if (m_buffering)
        m_buffer = Text;
    else
        emit OnFoundText(Text);
}

void TjsHTMLParser::ZpracujTag(const QString& Tag)
{
    // Inside a title, other tags count as part of its text: they get their brackets back and are
    // not reported. The comparison is in upper case, so "</title>" closes it as well.
    if (m_buffering && !Tag.toUpper().contains(m_bufferingTT)) {
        m_buffer += QLatin1Char('<') + Tag + QLatin1Char('>');
        return;
    }
    if (!Tag.contains(QLatin1String("!--"))) emit OnFoundTag(Tag);

    const QString Jmeno = ExtractTagName(Tag).toUpper();
    if (Jmeno == QLatin1String("A")) {
        ZpracujOdkaz(Tag);
    } else if (Jmeno == QLatin1String("IMG")) {
        m_parsed.Images.append(AttributeValue(TagAttribute(Tag, QStringLiteral("src"))));
    } else if (Jmeno == QLatin1String("FRAME")) {
        m_parsed.FramePages.append(AttributeValue(TagAttribute(Tag, QStringLiteral("src"))));
    } else if (Jmeno == QLatin1String("META")) {
        ZpracujMeta(Tag);
    } else if (Jmeno == QLatin1String("TITLE")) {
        m_buffering = true;
        m_bufferingTT = QStringLiteral("/TITLE");
    } else if (Jmeno == QLatin1String("/TITLE")) {
        m_buffering = false;
        m_parsed.Title = m_buffer;
        m_buffer.clear();
    } else if (Jmeno == QLatin1String("!--")) {
        // The text between "<!-- " and " --".
        emit OnFoundComment(Tag.mid(4).chopped(qMin<qsizetype>(3, qMax<qsizetype>(Tag.size() - 4, 0))));
    }
}

void TjsHTMLParser::ZpracujOdkaz(const QString& Tag)
{
    // The lists receive the link as written; the upper-case copy serves only for the tests.
    const QString Odkaz = AttributeValue(TagAttribute(Tag, QStringLiteral("href")));
    const QString Velky = Odkaz.toUpper();
    const QString Soubor = SplitURL(Velky).FileName;
    const qsizetype Tecka = Soubor.lastIndexOf(QLatin1Char('.'));
    // The extension keeps its dot: "img/Photo.jpg" gives ".JPG". A name without a dot gives an
    // empty one, which matches no kind.
    const QString Pripona = Tecka < 0 ? QString() : Soubor.mid(Tecka);
    const auto Je = [&Pripona](std::initializer_list<const char*> Pripony) {
        for (const char* p : Pripony)
            if (Pripona == QLatin1String(p)) return true;
        return false;
    };
    TLocalRemote* Druh = nullptr;
    // The first matching kind wins. This test takes ".HTM", ".HTML" and ".SHTML" alike.
    if (Pripona.contains(QLatin1String("HTM")))
        Druh = &m_parsed.HTML;
    else if (Je({".JPG", ".JPEG", ".GIF", ".TIF", ".PCX", ".PNG", ".PSD", ".BMP"}))
        Druh = &m_parsed.Image;
    else if (Je({".AVI", ".MP3", ".AU", ".MOV", ".MPG", ".MPEG"}))
        Druh = &m_parsed.Media;
    else if (Je({".JS", ".CLASS", ".JAVA"}))
        Druh = &m_parsed.Java;
    else if (Je({".ASP", ".ASPX"}))
        Druh = &m_parsed.ASP;
    else if (Je({".PL", ".CGI"}))
        Druh = &m_parsed.PERL;
    else if (Pripona.contains(QLatin1String("PHP")) || Je({".PHTML"}))
        Druh = &m_parsed.PHP;
    else if (Je({".CAB"}))
        Druh = &m_parsed.ActiveX;
    if (Druh != nullptr)
        (Velky.contains(QLatin1String("HTTP://")) ? Druh->Remote : Druh->Local).append(Odkaz);

    // Sorted by scheme, independently of the file kind above. "mailto:" has seven characters, so
    // just the address is stored. A link with no scheme separator is local, and one with any other
    // scheme is reported by the signal.
    if (Velky.contains(QLatin1String("MAILTO:")))
        m_parsed.EMails.append(Odkaz.mid(7));
    else if (Velky.contains(QLatin1String("FTP://")))
        m_parsed.FTPlinks.append(Odkaz);
    else if (Velky.contains(QLatin1String("HTTP://")))
        m_parsed.HTTPlinks.append(Odkaz);
    else if (!Odkaz.contains(QLatin1String("://")))
        m_parsed.Locallinks.append(Odkaz);
    else
        emit OnFoundHyperlink(Odkaz);
    // Every link lands here too, whichever branch it took.
    m_parsed.Hyperlinks.append(Odkaz);
}

void TjsHTMLParser::ZpracujMeta(const QString& Tag)
{
    const QString Pole = AttributeValue(TagAttribute(Tag, QStringLiteral("name"))).toUpper();
    const QString Velky = Tag.toUpper();
    QString Obsah;
    // The tag starts with its name, so an attribute cannot stand at position 0. CONTENT is read
    // second and therefore wins when both words occur.
    if (Velky.indexOf(QLatin1String("VALUE")) > 0)
        Obsah = AttributeValue(TagAttribute(Tag, QStringLiteral("value")));
    if (Velky.indexOf(QLatin1String("CONTENT")) > 0)
        Obsah = AttributeValue(TagAttribute(Tag, QStringLiteral("content")));
    // An empty value leaves what an earlier tag supplied; a non-empty one replaces it.
    if (Obsah.isEmpty()) return;
    if (Pole == QLatin1String("KEYWORD") || Pole == QLatin1String("KEYWORDS"))
        m_parsed.Keyword = Obsah;
    else if (Pole == QLatin1String("DESCRIPTION"))
        m_parsed.Description = Obsah;
}
