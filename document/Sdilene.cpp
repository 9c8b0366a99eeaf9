/*
 * Defines the single instances of the variables that the program's parts share by reading and
 * writing them directly. Most starting values stand in the definitions; InicializujSdilene assigns
 * starting values again at run time and takes the decimal separator from the system locale. It has
 * to run before ZnackyZpusobu is used, because the six marks are empty until then.
 */
#include "document/Sdilene.h"

#include <QLocale>

QString CestaProgramu;
QString PosledniSoubor;
QString PomocnyINI;
QString AktCisloLM, AktCisloLMPoz;
QString VypCisloLM, VypCisloLMPoz;
bool ZobrazitInfOkno = true;
bool ZobrazitOdchylky = true;
QChar PuvodniOddelovac = QLatin1Char('.');
std::uint8_t VychKodKN = 3, VychKodPK = 8;
QString AktCisloKU;
QString VymenaZpusob, VymenaKod;
QString SpustitPriKonci;
std::array<QString, 6> ZnackyZpusobu;
bool DilyNadPC = false;
std::uint16_t VerzeCtenychDat = AktualniVerzeDat;
bool FiltrDilu = false;
bool VazbyDilu = true;
bool JeStavebniPrvni = false;
bool DataZmenena = false;

QString VFKFileName;
bool PouzijProxy = false;
QString ProxyServer;
int ProxyPort = 0;
bool BasicAuth = false;
QString ProxyUserName, ProxyHeslo;
bool PouzivatDP = false;
QString JmenoDP, HesloDP, JmenoWSDP, HesloWSDP;
QString AktKUKod, AktKUNazev;

// PuvodniOddelovac holds one character, so only the first of the locale's separator is kept; the
// test for an empty text guards at(0).
void InicializujSdilene()
{
    // Numbers in files and exchanges use '.', whatever the user's locale says; the
    // remembered separator serves the one hand-over that wants the system's own.
    PuvodniOddelovac = QLocale::system().decimalPoint().isEmpty() ? QLatin1Char('.')
                                                                  : QLocale::system().decimalPoint().at(0);
    // Only the switches are assigned here: tables already filled are neither filtered nor sorted
    // again.
    FiltrDilu = false;
    VazbyDilu = true;
    JeStavebniPrvni = false;
    ZnackyZpusobu = {QStringLiteral("o"), QStringLiteral("os"), QStringLiteral("gs"),
                     QStringLiteral("g"), QStringLiteral("p"),  QStringLiteral("d")};
    ZobrazitInfOkno = true;
    ZobrazitOdchylky = true;
    VerzeCtenychDat = AktualniVerzeDat;
    AktCisloKU.clear();
    AktKUKod.clear();
    AktKUNazev.clear();
    VymenaZpusob.clear();
    VymenaKod.clear();
    PosledniSoubor.clear();
    DataZmenena = false;
    DilyNadPC = false;
    SpustitPriKonci.clear();
    PouzijProxy = false;
    ProxyServer.clear();
    ProxyPort = 0;
    BasicAuth = false;
    ProxyUserName.clear();
    ProxyHeslo.clear();
    PouzivatDP = false;
    JmenoDP.clear();
    HesloDP.clear();
}
