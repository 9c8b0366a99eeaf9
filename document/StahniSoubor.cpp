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

bool StahniSoubor(const QString& URL, const QString& Soubor, const TParametryStahovani& Parametry)
{
    platform::AtomicFile Soubor_(Soubor);
    if (!Soubor_.open(QIODevice::WriteOnly)) {
        ZobrazZpravu(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(Soubor, Soubor_.errorString()));
        return false;
    }
    if (g_Zdroj) g_Zdroj->NastavParamWSDP();
    const TPrevzetiHeslaProxy PrevzetiHesla = [](const QString& Heslo) {
        ProxyHeslo = Heslo;
        if (g_Zdroj) g_Zdroj->PrevezmiHesloProxy(Heslo);
    };
    const QString Chyba = StahniDo(QUrl(URL), Soubor_, ProxyZeSdilenych(), Parametry, PrevzetiHesla);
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
