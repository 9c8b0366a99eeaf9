/*
 * Turns the program's arguments into calls of registered handlers. Registration has to come first;
 * Zpracuj then walks the arguments, passes an existing file to the handler found by its extension
 * and moves the current folder and the dialogs' starting folder to that of the file.
 */
#include "app/PrikazovaRadka.h"

#include "app/SlozkaDialogu.h"

#include <QDir>
#include <QFileInfo>

void TPrikazovaRadka::RegistrujPriponu(const QString& pripona, TObsluhaSouboru obsluha)
{
    // Lower case here matches the key that PriponaSouboru produces for the lookup.
    m_obsluhy.insert(pripona.toLower(), std::move(obsluha));
}

void TPrikazovaRadka::RegistrujOtevreni(TObsluhaOtevreni obsluha)
{
    m_otevreni = std::move(obsluha);
}

QString TPrikazovaRadka::PriponaSouboru(const QString& soubor)
{
    const QString jmeno = QFileInfo(soubor).fileName();
    const qsizetype tecka = jmeno.lastIndexOf(QLatin1Char('.'));
    // "Plan.v2.KVZ" gives ".kvz"; a dot in a folder name does not count.
    return tecka < 0 ? QString() : jmeno.mid(tecka).toLower();
}

void TPrikazovaRadka::Zpracuj(const QStringList& argumenty) const
{
    for (const QString& argument : argumenty) {
        if (QFileInfo(argument).isFile()) OtevriSoubor(argument);
        if (argument.compare(QLatin1String("/O"), Qt::CaseInsensitive) == 0 && m_otevreni) m_otevreni();
    }
}

void TPrikazovaRadka::OtevriSoubor(const QString& soubor) const
{
    const QFileInfo info(soubor);
    const auto obsluha = m_obsluhy.constFind(PriponaSouboru(soubor));
    if (obsluha != m_obsluhy.cend() && *obsluha) (*obsluha)(info.absoluteFilePath());
    // Whatever the kind of file, the dialogs go on from its folder.
    const QString slozka = info.absolutePath();
    // The folder is worked out before this call, since a relative name would resolve differently
    // after it.
    QDir::setCurrent(slozka);
    NastavPocatecniSlozkuDialogu(slozka);
}
