#pragma once
// Downloading a file from a web address through the proxy of the connection settings.

#include "document/HttpStahovani.h"

#include <QString>

// Where the download takes the current proxy values from: the connection settings install
// themselves at start-up.
class TZdrojPripojeni
{
public:
    virtual ~TZdrojPripojeni() = default;
    // Refreshes the shared proxy values from the settings.
    virtual void NastavParamWSDP() = 0;
    // Keeps for the session a proxy password the user typed when the proxy asked for it.
    virtual void PrevezmiHesloProxy(const QString& Heslo) = 0;
};

// Installs the source (not owned); nullptr leaves the shared values as they are.
void NastavZdrojPripojeni(TZdrojPripojeni* Zdroj);
TZdrojPripojeni* ZdrojPripojeni();

// GETs Adresa into Cil (open for writing) through the proxy of the connection settings, which
// are refreshed first. Empty on success, else the reason in words; nothing is shown.
QString StahniPresPripojeni(const QUrl& Adresa, QIODevice& Cil, const TParametryStahovani& Parametry);

// GETs URL into the file Soubor. True when the server answered with status 200 and the whole
// body is in place of Soubor. The body goes to a temporary file beside Soubor that replaces it
// only then; on any failure a plain message box shows the reason, the result is False, the old
// Soubor stays as it was and no partial file is left.
bool StahniSoubor(const QString& URL, const QString& Soubor, const TParametryStahovani& Parametry = {});
