/*
 * Runs the cadastral queries through the session that ZarnNahlizeniKN() holds. A query first makes
 * sure that session is open, then sets m_OutFName, has the library write its page there and passes
 * the raw result byte through PrevedVysledek, which shows some failures itself and gives the
 * caller a TQueryResult. A parcel query also fills m_KUList with the area it resolved or the areas
 * to choose from, and a proceeding query rewrites the links of its page. Display opens whatever
 * m_OutFName names, so it belongs after a query that succeeded.
 */
#include "lookups/KNQueryZarnEdge.h"

#include "document/HlaseniVypoctu.h"
#include "document/Sdilene.h"
#include "lookups/AdresaNahlizeniKN.h"
#include "lookups/ZarnNahlizeniKN.h"
#include "platform/AtomicFile.h"
#include "platform/Launcher.h"
#include "platform/PrivateFolder.h"
#include "platform/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <vector>

namespace {

// More areas than the whole country has: a count above it is no real answer, and cutting it
// keeps a wrong answer from exhausting the memory.
constexpr std::int32_t NejvicKandidatu = 100000;

// File names are appended straight to the work folder, so it has to end with a separator.
QString SeSlozkou(const QString& Cesta)
{
    return Cesta.endsWith(QLatin1Char('/')) ? Cesta : Cesta + QLatin1Char('/');
}

// TypZE counts only for tpPZE. A ZE parcel of undefined source leaves both switches and ends as
// tpUndef, like a parcel of undefined kind.
std::uint8_t BajtTypuParcely(TTypParcely TypParcely, TTypZE TypZE)
{
    switch (TypParcely) {
    case TTypParcely::tpPKN:
        return KNTypes::tpPKN;
    case TTypParcely::tpPZE:
        switch (TypZE) {
        case TTypZE::evNemov:
            return KNTypes::tpZE_EvNem;
        case TTypZE::pozKatastr:
            return KNTypes::tpZE_PozKat;
        case TTypZE::grafPridel:
            return KNTypes::tpZE_GrafPrid;
        case TTypZE::zeUndef:
            break;
        }
        break;
    case TTypParcely::tpUndef:
        break;
    }
    return KNTypes::tpUndef;
}

QString NeznamaOdpoved(int Kod)
{
    return QStringLiteral("Neznámá odpověď: ") + QString::number(Kod);
}

} // namespace

// Adds the "/" after the address itself, so ServerName is expected without one.
QString ZpravaNelzePripojit(const QString& ServerName)
{
    return QStringLiteral("Nepodařilo se připojit k serveru   ") + ServerName + QStringLiteral("/\r\r") +
           QStringLiteral("Možné důvody: počítač není připojen do Internetu, nebo server neodpovídá. ");
}

// Characters are replaced one for one: "12/3" becomes "12_3" and "../x" becomes "_._x". Different
// texts can therefore give the same name, and an empty text stays empty.
QString BezpecnaCastJmena(const QString& Text)
{
    QString vysledek = Text;
    for (QChar& c : vysledek)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    if (vysledek.startsWith(QLatin1Char('.'))) vysledek[0] = QLatin1Char('_');
    return vysledek;
}

// A session that fails to open here does not make the object useless, because each query tries
// again through OverInicializaci.
TKNQueryZarnEdge::TKNQueryZarnEdge()
    : m_TmpPath(platform::privateFolder()), m_ServerName(AdresaNahlizeniDoKN())
{
    Inicializuj();
}

TKNQueryZarnEdge::~TKNQueryZarnEdge()
{
    TZarnNahlizeniKN& kn = ZarnNahlizeniKN();
    if (kn.knInitialized()) kn.knClose();
}

// Moves only the pages of later queries; the session keeps the private folder as its own temporary
// folder.
void TKNQueryZarnEdge::SetTmpPath(const QString& Cesta)
{
    m_TmpPath = QFileInfo(Cesta).isDir() ? SeSlozkou(Cesta) : platform::privateFolder();
}

void TKNQueryZarnEdge::Inicializuj()
{
    // The old session is closed before the new values are checked, so when they are refused below,
    // no session with the previous login or proxy stays in use.
    TZarnNahlizeniKN& kn = ZarnNahlizeniKN();
    if (kn.knInitialized()) kn.knClose();

    TKNInitRec init;
    init.PouzivatDP = PouzivatDP;
    // Login and proxy values are copied only when switched on; otherwise the records keep their
    // defaults, even if old values are still stored.
    if (PouzivatDP) {
        init.JmenoDP = JmenoDP;
        init.HesloDP = HesloDP;
    }
    init.CestaProgramu = CestaProgramu;
    init.TempCesta = platform::privateFolder();

    TKNProxyRec proxy;
    if (PouzijProxy) {
        proxy.BasicAuth = BasicAuth;
        proxy.ProxyServer = ProxyServer;
        proxy.ProxyPort = ProxyPort;
        proxy.ProxyUserName = ProxyUserName;
        proxy.ProxyHeslo = ProxyHeslo;
    }

    // A text cut to fit would log in or connect as someone else.
    const QString chyba = PrilisDlouhyTextKN(init, proxy);
    if (!chyba.isEmpty()) {
        ZobrazChybu(chyba);
        return;
    }
    // The outcome is not looked at here; OverInicializaci finds it out by asking knInitialized().
    kn.knInitialize(init, proxy);
}

// Makes one attempt to open a missing session and reports when that fails too. Queries call it
// before they touch m_OutFName, so a failure leaves the previous page name in place.
bool TKNQueryZarnEdge::OverInicializaci()
{
    if (ZarnNahlizeniKN().knInitialized()) return true;
    Inicializuj();
    if (ZarnNahlizeniKN().knInitialized()) return true;
    ZobrazChybu(QStringLiteral("Nelze inicializovat doplněk pro komunikaci s Katastrem nemovitostí."));
    return false;
}

// The library's bytes and TQueryResult are numbered differently, so a cast would be wrong: byte 3
// is a bad check code, while value 3 of TQueryResult is a parcel not found. The eight results that
// have a counterpart are returned without a message, which leaves telling the user to the caller.
// The others are shown here and all become qrNeznamaChyba.
TQueryResult TKNQueryZarnEdge::PrevedVysledek(std::uint8_t Kod)
{
    switch (Kod) {
    case KNTypes::qrOk:
        return TQueryResult::qrOK;
    case KNTypes::qrCancel:
        return TQueryResult::qrCancel;
    case KNTypes::qrSpatnyKontrolniKod:
        return TQueryResult::qrSpatnyKontrolniKod;
    case KNTypes::qrParcelaNenalezena:
        return TQueryResult::qrParcelaNenalezena;
    case KNTypes::qrKUnenalezeno:
        return TQueryResult::qrKUnenalezeno;
    case KNTypes::qrKUmoznosti:
        return TQueryResult::qrKUmoznosti;
    case KNTypes::qrHttpError:
        return TQueryResult::qrHttpError;
    case KNTypes::qrSaveError:
        return TQueryResult::qrSaveError;
    case KNTypes::qrCannotLogin:
        ZobrazChybu(
            QStringLiteral("Do aplikace Nahlížení se nelze přihlásit. Zkontrolujte přístupové údaje k "
                           "DP pro Nahlížení v Nastavení - Obecné - záložka \"Internet\""));
        break;
    case KNTypes::qrTimeout:
        ZobrazChybu(QStringLiteral("Vypršel časový limit"));
        break;
    case KNTypes::qrNotInitialized:
        ZobrazChybu(QStringLiteral("Nahlížení není inicializováno"));
        break;
    case KNTypes::qrNeznamaChyba:
        ZobrazChybu(QStringLiteral("Neznámá chyba !!"));
        break;
    default:
        ZobrazChybu(NeznamaOdpoved(Kod));
        break;
    }
    return TQueryResult::qrNeznamaChyba;
}

TQueryResult TKNQueryZarnEdge::Query(const QString& uzemi, TTypParcely TypParcely1, TTypZE TypZE1,
                                     TDruhCislovani DruhCislovani1, const QString& parcis,
                                     const QString& parpod)
{
    if (!OverInicializaci()) return TQueryResult::qrNeznamaChyba;
    TZarnNahlizeniKN& kn = ZarnNahlizeniKN();
    // Area "Lhota", number "12" and subdivision "3" give "Lhota_12_3.html"; without a subdivision
    // the name is "Lhota_12_.html".
    m_OutFName = m_TmpPath + BezpecnaCastJmena(uzemi) + QLatin1Char('_') + BezpecnaCastJmena(parcis) +
                 QLatin1Char('_') + BezpecnaCastJmena(parpod) + QStringLiteral(".html");
    // The numbering kind is sent as the position of its enumerator, so reordering TDruhCislovani
    // would change what is asked.
    const std::uint8_t kod =
        kn.knQueryPar(uzemi, BajtTypuParcely(TypParcely1, TypZE1), static_cast<std::uint8_t>(DruhCislovani1),
                      parcis, parpod, m_OutFName);
    // The area is fetched for a parcel that was not found as well. Results other than the three
    // handled here leave m_KUList as the previous query left it.
    if (kod == KNTypes::qrOk || kod == KNTypes::qrParcelaNenalezena) {
        m_KUList.clear();
        TKUrec ku;
        if (kn.knGetKU(ku)) {
            AktKUNazev = ku.name;
            AktKUKod = ku.id;
            m_KUList.append(TKU(ku.name, ku.id));
        } else {
            // Callers read the first area after these results, so there always is one.
            m_KUList.append(TKU(uzemi, QString()));
            ZobrazChybu(QStringLiteral("Nepodařilo se získat KU dotazu"));
        }
    } else if (kod == KNTypes::qrKUmoznosti) {
        // Has to be emptied before the call, since NactiSeznamKU prefers the name of the first
        // listed area to the text it is given.
        m_KUList.clear();
        NactiSeznamKU(uzemi);
    }
    return PrevedVysledek(kod);
}

// Asks for the number of matching areas, then has an array of that size filled. Failures are only
// shown: Query still returns qrKUmoznosti, so its caller can meet that result with an empty
// KUList.
void TKNQueryZarnEdge::NactiSeznamKU(const QString& Text)
{
    TZarnNahlizeniKN& kn = ZarnNahlizeniKN();
    if (!kn.knInitialized()) return;
    const QString nazev = m_KUList.isEmpty() ? Text : m_KUList.first().KU();
    const std::int32_t pocet = kn.knKUCount(nazev);
    if (pocet < 0) {
        m_KUList.clear();
        ZobrazChybu(QStringLiteral("Katastrální území nenalezeno"));
        return;
    }
    // A negative count has been turned away above, so the conversion to an unsigned size cannot
    // wrap.
    std::vector<TKUrec> zaznamy(static_cast<std::size_t>(std::min(pocet, NejvicKandidatu)));
    const std::uint8_t kod = kn.knKUArray(nazev, zaznamy);
    switch (kod) {
    case KNTypes::qrOk:
        m_KUList.clear();
        for (const TKUrec& z : zaznamy)
            m_KUList.append(TKU(z.name, z.id));
        break;
    case KNTypes::qrCancel:
        break;
    case KNTypes::qrCannotLogin:
        ZobrazChybu(QStringLiteral("Nelze se přihlásit"));
        break;
    case KNTypes::qrKUnenalezeno:
        ZobrazChybu(QStringLiteral("Katastrální území nenalezeno"));
        break;
    case KNTypes::qrHttpError:
        ZobrazChybu(ZpravaNelzePripojit(m_ServerName));
        break;
    case KNTypes::qrTimeout:
        ZobrazChybu(QStringLiteral("Vypršel časový limit"));
        break;
    case KNTypes::qrNotInitialized:
        ZobrazChybu(QStringLiteral("Not Initialized"));
        break;
    case KNTypes::qrNeznamaChyba:
        ZobrazChybu(QStringLiteral("Neznámá chyba !!"));
        break;
    // Codes that are known elsewhere but have no case here also end up in this branch, for
    // instance qrSaveError as "Neznámá odpověď: 8".
    default:
        ZobrazChybu(NeznamaOdpoved(kod));
        break;
    }
}

TQueryResult TKNQueryZarnEdge::Query(const QString& id)
{
    // An empty identifier is answered as a bad check code, without a message and without opening a
    // session.
    if (id.isEmpty()) return TQueryResult::qrSpatnyKontrolniKod;
    if (!OverInicializaci()) return TQueryResult::qrNeznamaChyba;
    m_OutFName = m_TmpPath + BezpecnaCastJmena(id) + QStringLiteral(".html");
    return PrevedVysledek(ZarnNahlizeniKN().knQueryID(id, m_OutFName));
}

TQueryResult TKNQueryZarnEdge::QueryXY(double X, double Y)
{
    if (!OverInicializaci()) return TQueryResult::qrNeznamaChyba;
    // Every coordinate query uses this one name, and address queries share "adr.html", so a page
    // to be kept must be copied before the next such query.
    m_OutFName = m_TmpPath + QStringLiteral("XY.html");
    return PrevedVysledek(ZarnNahlizeniKN().knQueryXY(X, Y, m_OutFName));
}

TQueryResult TKNQueryZarnEdge::QueryAdr(const QString& Adr)
{
    if (Adr.isEmpty()) return TQueryResult::qrSpatnyKontrolniKod;
    if (!OverInicializaci()) return TQueryResult::qrNeznamaChyba;
    m_OutFName = m_TmpPath + QStringLiteral("adr.html");
    return PrevedVysledek(ZarnNahlizeniKN().knQueryAdr(Adr, m_OutFName));
}

TQueryResult TKNQueryZarnEdge::QueryRizeni(const TKNRizeni& Rizeni, const QString& resFile1)
{
    if (!OverInicializaci()) return TQueryResult::qrNeznamaChyba;
    // A list by date is asked for by the date alone, the others by number and year alone.
    TKNRizeni dotaz = Rizeni;
    if (Rizeni.typVystupu == TRizeniTypVystupu::rtvResSeznamDatum) {
        dotaz.cislo = 0;
        dotaz.rok = 0;
    } else {
        dotaz.datum = 0;
    }
    // Taken as the complete path; unlike in the other queries, the work folder is not put in
    // front.
    m_OutFName = resFile1;
    const std::uint8_t kod = ZarnNahlizeniKN().knQueryRizeni(dotaz, m_OutFName);
    if (kod == KNTypes::qrOk) UpravOdkazy();
    return PrevedVysledek(kod);
}

// Turns links that start at the server's root into full ones, since the page is opened from disk,
// where "/" would not lead to the service. With the base S, <a href="/x"> becomes <a href="S/x">.
void TKNQueryZarnEdge::UpravOdkazy()
{
    QString adresa = m_ServerName;
    if (!adresa.endsWith(QLatin1Char('/'))) adresa += QLatin1Char('/');
    // The library's page is an outside file: read as a regular file of a bounded size only.
    QByteArray stranka;
    // A non-empty return is an error text; the page then stays as the library wrote it, with no
    // message.
    if (!platform::readRegularFile(m_OutFName, 64 * 1024 * 1024, stranka).isEmpty()) return;

    // The pattern is plain ASCII, so the page's bytes are searched as they are, whatever
    // their code page.
    const QByteArray vzor = QByteArrayLiteral("href=\"/");
    const QByteArray nahrada = QByteArrayLiteral("href=\"") + adresa.toUtf8();
    // Lower-casing finds HREF as well. It changes ASCII letters only and keeps the length, so
    // positions found in this copy are valid in the original bytes.
    const QByteArray mala = stranka.toLower();
    QByteArray vysledek;
    vysledek.reserve(stranka.size());
    qsizetype od = 0;
    for (qsizetype i = mala.indexOf(vzor); i >= 0; i = mala.indexOf(vzor, od)) {
        vysledek += QByteArrayView(stranka).sliced(od, i - od);
        vysledek += nahrada;
        // Continues behind the matched "/", which the replacement already supplies at the end of
        // the address.
        od = i + vzor.size();
    }
    // A match moves od forward by at least the pattern's length, so 0 means nothing was found and
    // the file need not be written.
    if (od == 0) return;
    vysledek += QByteArrayView(stranka).sliced(od);

    const QString chyba = platform::writeFileAtomically(m_OutFName, vysledek);
    if (!chyba.isEmpty())
        ZobrazChybu(
            QStringLiteral("Soubor %1 nelze uložit: %2").arg(QDir::toNativeSeparators(m_OutFName), chyba));
}

void TKNQueryZarnEdge::Display()
{
    const QFileInfo soubor(m_OutFName);
    if (!soubor.isFile()) {
        ZobrazChybu(QStringLiteral("Soubor s daty Nahlížení ") + m_OutFName + QStringLiteral(" neexistuje!"));
        return;
    }
    // The path is made absolute because a relative one does not give a usable file URL.
    platform::openAddressOrTell(QUrl::fromLocalFile(soubor.absoluteFilePath()));
}
