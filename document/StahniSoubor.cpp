/*
 * Connects the HTTP download to the connection settings and to files on disk. StahniSoubor opens
 * an atomic file and has StahniPresPripojeni fill it, which first lets the installed source
 * refresh the shared proxy values and then reads them. Commit comes last, so the errors caught
 * before it leave the target as it was.
 */
#include "document/StahniSoubor.h"

#include "document/HlaseniVypoctu.h"
#include "document/Sdilene.h"
#include "platform/AtomicFile.h"
#include "platform/MessageBox.h"

namespace {

TZdrojPripojeni* g_Zdroj = nullptr;

} // namespace

void NastavZdrojPripojeni(TZdrojPripojeni* Zdroj)
{
    g_Zdroj = Zdroj;
}

TZdrojPripojeni* ZdrojPripojeni()
{
    return g_Zdroj;
}

QString StahniPresPripojeni(const QUrl& Adresa, QIODevice& Cil, const TParametryStahovani& Parametry)
{
    if (g_Zdroj) g_Zdroj->NastavParamWSDP();
    // Keeps the typed password in the shared value even when no source is installed.
    const TPrevzetiHeslaProxy PrevzetiHesla = [](const QString& Heslo) {
        ProxyHeslo = Heslo;
        if (g_Zdroj) g_Zdroj->PrevezmiHesloProxy(Heslo);
    };
    return StahniDo(Adresa, Cil, ProxyZeSdilenych(), Parametry, PrevzetiHesla);
}

bool StahniSoubor(const QString& URL, const QString& Soubor, const TParametryStahovani& Parametry)
{
    platform::AtomicFile Soubor_(Soubor);
    if (!Soubor_.open(QIODevice::WriteOnly)) {
        ZobrazZpravu(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(Soubor, Soubor_.errorString()));
        return false;
    }
    const QString Chyba = StahniPresPripojeni(QUrl(URL), Soubor_, Parametry);
    if (!Chyba.isEmpty()) {
        ZobrazZpravu(Chyba);
        return false;
    }
    if (!Soubor_.commit()) {
        ZobrazZpravu(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(Soubor, Soubor_.errorString()));
        return false;
    }
    return true;
}
