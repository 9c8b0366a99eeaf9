#pragma once
// Expansion of HTML templates with tags "<#name param=value param="a value">": each tag is
// replaced by what the tag handler returns for its name and parameters. Replacement text is
// not expanded again in the same pass, so tags a handler writes back survive for a later pass.

#include <QList>
#include <QString>

#include <functional>

struct TParametrTagu
{
    QString Jmeno;
    QString Hodnota;
};

class TParametryTagu
{
public:
    QList<TParametrTagu> Polozky;

    int Count() const { return Polozky.size(); }
    // The value of the parameter of that name (without regard to letter case), "" when none.
    QString Values(const QString& Jmeno) const;
    bool Contains(const QString& Jmeno) const;
    // Each parameter as name=value on a line of its own, as a written-back tag carries them.
    QString Text() const;
};

using TObsluhaTagu = std::function<QString(const QString& TagName, const TParametryTagu& TagParams)>;

class TPageProducer
{
public:
    virtual ~TPageProducer() = default;

    // The template: the file when one is set, else the text.
    QString HTMLFile;
    QString HTMLDoc;

    // The template expanded once with OnHTMLTag.
    virtual QString Content();

    // One pass over a text.
    static QString Expand(const QString& Text, const TObsluhaTagu& Obsluha);
    // A tag as text again: "<#name>" or "<#name " + the parameters + ">".
    static QString TagJakoText(const QString& TagName, const TParametryTagu& TagParams);
    // The text of a template file (UTF-8); a missing file is an error.
    static QString NactiSoubor(const QString& Soubor);

protected:
    QString Sablona() const;

    TObsluhaTagu OnHTMLTag;
};
