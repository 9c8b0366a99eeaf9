/*
 * Works out what a link in a viewer page asks for and turns it into addresses of the public
 * cadastral viewer and map, or into the program's own "mapa" links. Links are plain text of the
 * form "parcela,<id>" or "budova,<id>,<par_id>": a keyword, then values split by commas. The
 * address builders take the host from the settings, falling back to the built-in one, and
 * percent-encode the id.
 */
#include "RodoDuze/OdkazProhlizece.h"

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNDB.h"
#include "RodoDuze/ISKNEntity.h"
#include "platform/SettingsStore.h"

#include <QFileInfo>
#include <QUrlQuery>

namespace {

// Keywords of the link kinds, in the order of TDruhOdkazu.
constexpr const char* KlicovaSlova[] = {"http", "about:blank", "parcela",     "budova",
                                        "lv",   "mapa",        "dlg_parcely", "dlg_LV"};

constexpr char VychoziHostMapy[] = "sgi.nahlizenidokn.cuzk.cz";

// The settings are read again on each call, so a changed value counts at the next link. A missing
// or blank value gives Vychozi.
QString Nastaveni(const QString& Klic, const QString& Vychozi)
{
    const platform::RegistryStore Registr(QStringLiteral("Software\\Katimor"));
    const QString Hodnota = Registr.readString(QStringLiteral("RODODuze"), Klic).trimmed();
    return Hodnota.isEmpty() ? Vychozi : Hodnota;
}

// A host name only: no scheme, path, user or port can come in from the settings.
QString JenHost(const QString& Host, const QString& Vychozi)
{
    QUrl Zkouska;
    Zkouska.setScheme(QStringLiteral("https"));
    // Strict mode rejects a text such as "host/cesta" or "host:8080" as a whole; the address is
    // then invalid and the default host is used.
    Zkouska.setHost(Host, QUrl::StrictMode);
    return Zkouska.isValid() && !Zkouska.host().isEmpty() ? Zkouska.host() : Vychozi;
}

// Reserved characters are encoded too: "a&b" becomes "a%26b" and cannot start another query
// parameter.
QString ZakodovanyParametr(const QString& Hodnota)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(Hodnota));
}

} // namespace

// The index in KlicovaSlova is cast straight to TDruhOdkazu, so both lists must keep the same
// order. Exact case matters: "dlg_LV" would otherwise already match "lv".
TDruhOdkazu LinkKind(const QString& Odkaz)
{
    int i = 0;
    for (const char* Slovo : KlicovaSlova) {
        if (Odkaz.contains(QLatin1String(Slovo), Qt::CaseSensitive)) return static_cast<TDruhOdkazu>(i);
        ++i;
    }
    return TDruhOdkazu::Zadny;
}

QString OdkazJakoNapsany(const QUrl& Adresa)
{
    if (Adresa.isLocalFile()) return QFileInfo(Adresa.toLocalFile()).fileName();
    return Adresa.toString();
}

bool MaParametr(const QString& Odkaz)
{
    return Odkaz.contains(QLatin1Char(','));
}

// "budova,12,34" gives "12", the building's own id.
QString ParametrOdkazu(const QString& Odkaz)
{
    const qsizetype Carka = Odkaz.indexOf(QLatin1Char(','));
    if (Carka < 0) return {};
    return Odkaz.mid(Carka + 1).section(QLatin1Char(','), 0, 0);
}

// "budova,12,34" gives "34", and "parcela,12" gives "12".
QString IdProMapu(const QString& Odkaz)
{
    const qsizetype Carka = Odkaz.indexOf(QLatin1Char(','));
    if (Carka < 0) return {};
    const QString Zbytek = Odkaz.mid(Carka + 1);
    const qsizetype Druha = Zbytek.indexOf(QLatin1Char(','));
    return Druha < 0 ? Zbytek : Zbytek.mid(Druha + 1);
}

QString HostNahlizeni()
{
    return JenHost(Nastaveni(QStringLiteral("HostNahlizeni"), HostNahlizeniDoKN), HostNahlizeniDoKN);
}

QString HostMapy()
{
    const QString Vychozi = QLatin1String(VychoziHostMapy);
    return JenHost(Nastaveni(QStringLiteral("HostMapy"), Vychozi), Vychozi);
}

QUrl AdresaInformaciCUZK(const QString& Odkaz)
{
    QString Typ;
    if (Odkaz.contains(QLatin1String("parcela")))
        Typ = QStringLiteral("parcela");
    else if (Odkaz.contains(QLatin1String("budova")))
        Typ = QStringLiteral("budova");
    else
        throw EISKNChyba(
            QStringLiteral("CHYBA v acZobrazitInfoCUZKExecute: neočekávaný objekt pro zobrazení."));
    // All three values go in with one arg call. Filled in one by one, a "%26" from the encoded id
    // could be taken for a marker.
    return QUrl(QStringLiteral("https://%1/ZobrazObjekt.aspx?typ=%2&id=%3")
                    .arg(HostNahlizeni(), Typ, ZakodovanyParametr(ParametrOdkazu(Odkaz))),
                QUrl::StrictMode);
}

// A building is looked up by its parcel, since IdProMapu returns the last id of a building link.
QUrl AdresaMapyCUZK(const QString& Odkaz)
{
    if (!Odkaz.contains(QLatin1String("parcela")) && !Odkaz.contains(QLatin1String("budova")))
        throw EISKNChyba(
            QStringLiteral("CHYBA v acZobrazitMapuCUZKExecute: neočekávaný objekt pro zobrazení."));
    return QUrl(QStringLiteral("https://%1/marushka/default.aspx?themeid=3&&MarQueryId=2EDA9E08&MarQParam0=%2"
                               "&MarQParamCount=1&MarWindowName=Marushka")
                    .arg(HostMapy(), ZakodovanyParametr(IdProMapu(Odkaz))),
                QUrl::StrictMode);
}

QString UpravLinkProBudovu(const QString& Odkaz)
{
    const qsizetype Prvni = Odkaz.indexOf(QLatin1Char(','));
    const qsizetype Posledni = Odkaz.lastIndexOf(QLatin1Char(','));
    // Fewer than two commas mean that the parcel id is absent, and the link is refused.
    if (Prvni < 0 || Prvni == Posledni)
        throw EISKNChyba(QStringLiteral("CHYBA v UpravLinkProBudovu: neočekávaný formát parametrů"));
    // "budova,12,34" keeps "budova," and "34"; replacing the six letters of the keyword then gives
    // "mapa,34".
    QString Vysledek = Odkaz.left(Prvni + 1) + Odkaz.mid(Posledni + 1);
    const qsizetype Budova = Vysledek.indexOf(QLatin1String("budova"), 0, Qt::CaseInsensitive);
    if (Budova >= 0) Vysledek.replace(Budova, 6, QStringLiteral("mapa"));
    return Vysledek;
}

// "parcela,12" becomes "mapa,12". A building link without a parcel id raises in
// UpravLinkProBudovu, while a link of any other kind gives an empty text.
QString OdkazProZARN(const QString& Odkaz)
{
    if (Odkaz.contains(QLatin1String("parcela"))) {
        QString Vysledek = Odkaz;
        const qsizetype Parcela = Vysledek.indexOf(QLatin1String("parcela"), 0, Qt::CaseInsensitive);
        return Vysledek.replace(Parcela, 7, QStringLiteral("mapa"));
    }
    if (Odkaz.contains(QLatin1String("budova"))) return UpravLinkProBudovu(Odkaz);
    return {};
}

QString ProgramProhlizece()
{
    const QString Program = Nastaveni(QStringLiteral("ProgramProhlizece"), QString());
    // A bare program name or a relative path is ignored, so the search path and the working folder
    // do not decide what is started.
    return QFileInfo(Program).isAbsolute() ? Program : QString();
}
