/*
 * Expands page templates in a single pass from left to right. Content takes the text from Sablona
 * and gives it to Expand, which parses each tag into a name and TParametryTagu and appends the
 * handler's answer to the result. A handler that wants a tag to survive returns TagJakoText, whose
 * output Expand can parse in a later pass. No state is kept between calls beyond the template
 * fields and the handler.
 */
#include "RodoDuze/PageProducer.h"

#include "RodoDuze/ISKNChyba.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFile>

namespace {

// A page template larger than this is not one of the shipped pages.
constexpr qint64 MaxVelikostSablony = qint64(4) * 1024 * 1024;

bool JeMezera(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
           c == QLatin1Char('\n');
}

// A value that would not read back the same without quotes.
bool PotrebujeUvozovky(const QString& hodnota)
{
    if (hodnota.isEmpty()) return true;
    for (const QChar c : hodnota) {
        if (JeMezera(c) || c == QLatin1Char('>')) return true;
    }
    return false;
}

} // namespace

QString TParametryTagu::Values(const QString& Jmeno) const
{
    // With duplicate names the first one wins. A parameter written without a value also gives "",
    // so only Contains tells it from a missing one.
    for (const TParametrTagu& p : Polozky) {
        if (p.Jmeno.compare(Jmeno, Qt::CaseInsensitive) == 0) return p.Hodnota;
    }
    return {};
}

bool TParametryTagu::Contains(const QString& Jmeno) const
{
    for (const TParametrTagu& p : Polozky) {
        if (p.Jmeno.compare(Jmeno, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// Parameters a = "1" and b = "x y" give a=1 and b="x y", each followed by CR LF. Expand skips
// those line ends as white space, so the closing ">" may stand on a line of its own.
QString TParametryTagu::Text() const
{
    QString text;
    for (const TParametrTagu& p : Polozky) {
        text += p.Jmeno + QLatin1Char('=');
        text += PotrebujeUvozovky(p.Hodnota) && !p.Hodnota.contains(QLatin1Char('"'))
                    ? QLatin1Char('"') + p.Hodnota + QLatin1Char('"')
                    : p.Hodnota;
        text += QLatin1String("\r\n");
    }
    return text;
}

QString TPageProducer::TagJakoText(const QString& TagName, const TParametryTagu& TagParams)
{
    if (TagParams.Count() == 0) return QStringLiteral("<#") + TagName + QLatin1Char('>');
    return QStringLiteral("<#") + TagName + QLatin1Char(' ') + TagParams.Text() + QLatin1Char('>');
}

QString TPageProducer::Expand(const QString& Text, const TObsluhaTagu& Obsluha)
{
    QString vysledek;
    vysledek.reserve(Text.size());
    const qsizetype delka = Text.size();
    qsizetype pozice = 0;
    while (pozice < delka) {
        const qsizetype tag = Text.indexOf(QLatin1String("<#"), pozice);
        // No further tag: the rest of the text is appended after the loop.
        if (tag < 0) break;
        qsizetype p = tag + 2;
        const qsizetype zacatekJmena = p;
        while (p < delka && !JeMezera(Text.at(p)) && Text.at(p) != QLatin1Char('>'))
            ++p;
        const QString jmeno = Text.mid(zacatekJmena, p - zacatekJmena);
        TParametryTagu parametry;
        bool uzavren = false;
        while (p < delka) {
            while (p < delka && JeMezera(Text.at(p)))
                ++p;
            if (p >= delka) break;
            if (Text.at(p) == QLatin1Char('>')) {
                uzavren = true;
                ++p;
                break;
            }
            // Here the character is neither white space nor ">", so either the name takes at least
            // one character or the "=" branch does. That progress keeps the loop finite. The "="
            // has to follow the name directly; a name without it is stored with an empty value.
            const qsizetype zacatek = p;
            while (p < delka && !JeMezera(Text.at(p)) && Text.at(p) != QLatin1Char('=') &&
                   Text.at(p) != QLatin1Char('>'))
                ++p;
            TParametrTagu parametr{Text.mid(zacatek, p - zacatek), QString()};
            if (p < delka && Text.at(p) == QLatin1Char('=')) {
                ++p;
                if (p < delka && Text.at(p) == QLatin1Char('"')) {
                    const qsizetype konec = Text.indexOf(QLatin1Char('"'), p + 1);
                    // An unclosed quote leaves uzavren false, so the whole tag is treated as plain
                    // text below.
                    if (konec < 0) break;
                    parametr.Hodnota = Text.mid(p + 1, konec - p - 1);
                    p = konec + 1;
                } else {
                    const qsizetype zacatekHodnoty = p;
                    while (p < delka && !JeMezera(Text.at(p)) && Text.at(p) != QLatin1Char('>'))
                        ++p;
                    parametr.Hodnota = Text.mid(zacatekHodnoty, p - zacatekHodnoty);
                }
            }
            parametry.Polozky.append(parametr);
        }
        if (!uzavren || jmeno.isEmpty()) {
            // Not a tag after all: keep the text as it is.
            vysledek += Text.mid(pozice, tag + 2 - pozice);
            // Only the "<#" is passed over, so a tag further on is still found: in <#a x="1 <#b>
            // the first opening stays as text and <#b> is expanded.
            pozice = tag + 2;
            continue;
        }
        vysledek += QStringView(Text).mid(pozice, tag - pozice);
        // Without a handler the tag simply drops out of the result.
        if (Obsluha) {
            const QString nahrada = Obsluha(jmeno, parametry);
            // A whole list coming in: room for it and the rest of the text at once, since
            // fresh memory for a page of many megabytes is slow to get.
            if (vysledek.size() + nahrada.size() > vysledek.capacity())
                vysledek.reserve(vysledek.size() + nahrada.size() + (delka - p));
            vysledek += nahrada;
        }
        pozice = p;
    }
    vysledek += Text.mid(pozice);
    return vysledek;
}

QString TPageProducer::NactiSoubor(const QString& Soubor)
{
    // Shipped pages of a few kilobytes; only a regular file, never a pipe that would block.
    QByteArray data;
    // A non-empty answer from the reader means failure, and data is then not used.
    if (!platform::readRegularFile(Soubor, MaxVelikostSablony, data).isEmpty())
        throw EISKNChyba(QStringLiteral("CHYBA: soubor šablony \"%1\" nelze otevřít.")
                             .arg(QDir::toNativeSeparators(Soubor)));
    return QString::fromUtf8(data);
}

QString TPageProducer::Sablona() const
{
    // The file is read again on each call, so a changed template shows at the next Content.
    return HTMLFile.isEmpty() ? HTMLDoc : NactiSoubor(HTMLFile);
}

QString TPageProducer::Content()
{
    return Expand(Sablona(), OnHTMLTag);
}
