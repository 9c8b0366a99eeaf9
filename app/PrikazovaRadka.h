#pragma once
// The command line of the program: each argument in order. An existing file is opened by the
// handler of its extension (in lower case, with the dot); the windows that open a kind of file
// register their handler when they are created, so an extension nobody handles does nothing.
// The argument "/O" in any letter case runs the input window's open command.

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class TPrikazovaRadka
{
public:
    using TObsluhaSouboru = std::function<void(const QString& soubor)>;
    using TObsluhaOtevreni = std::function<void()>;

    // pripona with the leading dot, e.g. ".kvz"; a later registration replaces an earlier one.
    void RegistrujPriponu(const QString& pripona, TObsluhaSouboru obsluha);
    void RegistrujOtevreni(TObsluhaOtevreni obsluha);

    void Zpracuj(const QStringList& argumenty) const;

    // The extension as the command line compares it: from the last dot, in lower case.
    static QString PriponaSouboru(const QString& soubor);

private:
    void OtevriSoubor(const QString& soubor) const;

    QHash<QString, TObsluhaSouboru> m_obsluhy;
    TObsluhaOtevreni m_otevreni;
};
