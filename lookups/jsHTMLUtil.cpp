/*
 * Cuts tags, attributes and links into parts by scanning for single delimiter characters.
 * TagAttribute returns a piece in the form name=value, which is the form AttributeValue expects.
 * The functions keep no state between calls and answer missing input or a missing name with an
 * empty string.
 */
#include "lookups/jsHTMLUtil.h"

namespace {

bool JeUvozovka(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

} // namespace

QString CopyChars(const QChar* Buffer, qsizetype N)
{
    // N is not checked against the buffer, which must hold at least N characters; a null buffer or
    // a count of zero or less gives an empty string.
    if (Buffer == nullptr || N <= 0) return {};
    return QString(Buffer, N);
}

QString ExtractTagName(const QString& Tag)
{
    qsizetype i = 0;
    while (i < Tag.size() &&
           (Tag[i] == QLatin1Char('\t') || Tag[i] == QLatin1Char(' ') || Tag[i] == QLatin1Char('<')))
        ++i;
    // From " <td width=5>" this leaves "td"; a closing tag keeps its slash, so "/td" stays "/td".
    const qsizetype Zacatek = i;
    while (i < Tag.size() && Tag[i] != QLatin1Char(' ') && Tag[i] != QLatin1Char('>'))
        ++i;
    return Tag.mid(Zacatek, i - Zacatek);
}

QString TagAttribute(const QString& Tag, const QString& Attribute)
{
    if (Attribute.isEmpty()) return {};
    const qsizetype Zacatek = Tag.indexOf(Attribute, 0, Qt::CaseInsensitive);
    if (Zacatek < 0) return {};
    const qsizetype n = Tag.size();
    qsizetype i = Zacatek + Attribute.size();
    while (i < n && Tag[i] != QLatin1Char(' ') && Tag[i] != QLatin1Char('=') && Tag[i] != QLatin1Char('>'))
        ++i;
    if (i < n && Tag[i] == QLatin1Char('=')) ++i;
    if (i < n && JeUvozovka(Tag[i])) {
        const QChar Uvozovka = Tag[i];
        ++i;
        while (i < n && Tag[i] != Uvozovka)
            ++i;
        if (i < n) ++i; // the closing mark belongs to the value
    } else {
        while (i < n && Tag[i] != QLatin1Char(' '))
            ++i;
    }
    return Tag.mid(Zacatek, i - Zacatek);
}

QString AttributeValue(const QString& Attribute)
{
    const qsizetype Rovnitko = Attribute.indexOf(QLatin1Char('='));
    if (Rovnitko < 0) return {};
    const QString Hodnota = Attribute.mid(Rovnitko + 1);
    if (Hodnota.isEmpty()) return {};
    if (JeUvozovka(Hodnota[0])) {
        // For a quoted x the closing mark is at index 2, so mid(1, 1) gives x. A value without a
        // closing mark runs to the end.
        const qsizetype Konec = Hodnota.indexOf(Hodnota[0], 1);
        return Konec < 0 ? Hodnota.mid(1) : Hodnota.mid(1, Konec - 1);
    }
    const qsizetype Mezera = Hodnota.indexOf(QLatin1Char(' '));
    return Mezera < 0 ? Hodnota : Hodnota.left(Mezera);
}

TURLParts SplitURL(const QString& URL)
{
    TURLParts Casti;
    QString Zbytek = URL;
    const qsizetype Schema = Zbytek.indexOf(QLatin1String("://"));
    if (Schema >= 0) {
        Casti.Protocol = Zbytek.left(Schema);
        Zbytek.remove(0, Schema + 3);
    } else if (Zbytek.contains(QLatin1String("MAILTO:"))) {
        Casti.Protocol = QStringLiteral("MAILTO:");
        Zbytek.remove(0, 7);
    } else {
        Casti.Protocol = QStringLiteral("http");
    }
    // Moves everything through the last slash into Path, the host included: a/b/c.htm?q=1 gives
    // Path a/b/, FileName c.htm and Query q=1.
    for (qsizetype Lomitko = Zbytek.indexOf(QLatin1Char('/')); Lomitko >= 0;
         Lomitko = Zbytek.indexOf(QLatin1Char('/'))) {
        Casti.Path += Zbytek.left(Lomitko + 1);
        Zbytek.remove(0, Lomitko + 1);
    }
    if (Zbytek.contains(QLatin1Char('.'))) {
        const qsizetype Otaznik = Zbytek.indexOf(QLatin1Char('?'));
        Casti.FileName = Otaznik < 0 ? Zbytek : Zbytek.left(Otaznik);
        if (Otaznik >= 0) Casti.Query = Zbytek.mid(Otaznik + 1);
    } else if (!Zbytek.isEmpty()) {
        // A last part without a dot counts as a folder, so a/b gives the Path a/b/.
        Casti.Path += Zbytek + QLatin1Char('/');
    }
    return Casti;
}
