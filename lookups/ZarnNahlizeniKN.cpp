/*
 * Gives callers a library object to call at all times: the installed one or a local fallback that
 * answers queries with failure. The pointer g_knihovna is the shared state, set by installation
 * and read on each access. A separate check compares the start-up texts with the lengths the
 * library can hold.
 */
#include "lookups/ZarnNahlizeniKN.h"

namespace {

// Stands in for the library where none is installed: it never opens a session.
class TChybejiciKnihovna final : public TZarnNahlizeniKN
{
public:
    void knInitialize(const TKNInitRec&, const TKNProxyRec&) override {}
    bool knInitialized() override { return false; }
    void knClose() override {}
    std::uint8_t knQueryPar(const QString&, std::uint8_t, std::uint8_t, const QString&, const QString&,
                            const QString&) override
    {
        return KNTypes::qrNotInitialized;
    }
    bool knGetKU(TKUrec&) override { return false; }
    std::int32_t knKUCount(const QString&) override { return -1; }
    std::uint8_t knKUArray(const QString&, std::span<TKUrec>) override { return KNTypes::qrNotInitialized; }
    std::uint8_t knQueryID(const QString&, const QString&) override { return KNTypes::qrNotInitialized; }
    std::uint8_t knQueryXY(double, double, const QString&) override { return KNTypes::qrNotInitialized; }
    std::uint8_t knQueryAdr(const QString&, const QString&) override { return KNTypes::qrNotInitialized; }
    std::uint8_t knQueryRizeni(const TKNRizeni&, const QString&) override
    {
        return KNTypes::qrNotInitialized;
    }
};

// Not owned: whoever installs an object keeps it alive until another one or nullptr takes its
// place.
TZarnNahlizeniKN* g_knihovna = nullptr;

} // namespace

TZarnNahlizeniKN& ZarnNahlizeniKN()
{
    static TChybejiciKnihovna chybejici;
    // Chosen anew on each call, so a reference kept by a caller does not follow a later
    // installation.
    return g_knihovna ? *g_knihovna : chybejici;
}

void InstalujZarnNahlizeniKN(TZarnNahlizeniKN* Knihovna)
{
    g_knihovna = Knihovna;
}

QString PrilisDlouhyTextKN(const TKNInitRec& Init, const TKNProxyRec& Proxy)
{
    struct Pole
    {
        const char* nazev;
        // A reference, not a copy; the table must not outlive the two records.
        const QString& text;
        qsizetype delka;
    };
    // The order decides which text is named when several are too long.
    const Pole pole[] = {
        {"Jméno pro dálkový přístup", Init.JmenoDP, DelkaTextuKN},
        {"Heslo pro dálkový přístup", Init.HesloDP, DelkaTextuKN},
        {"Složka programu", Init.CestaProgramu, DelkaCestyKN},
        {"Pracovní složka", Init.TempCesta, DelkaCestyKN},
        {"Proxy server", Proxy.ProxyServer, DelkaCestyKN},
        {"Jméno uživatele proxy", Proxy.ProxyUserName, DelkaTextuKN},
        {"Heslo proxy", Proxy.ProxyHeslo, DelkaTextuKN},
    };
    // size() counts UTF-16 units: a name of 100 passes, one of 101 is reported.
    for (const Pole& p : pole)
        if (p.text.size() > p.delka)
            return QStringLiteral("Nelze inicializovat doplněk pro komunikaci s Katastrem nemovitostí: "
                                  "%1 je delší než %2 znaků.")
                .arg(QString::fromUtf8(p.nazev))
                .arg(p.delka);
    return {};
}
