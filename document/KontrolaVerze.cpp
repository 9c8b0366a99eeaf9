/*
 * Finds out whether a newer build is published. NactiInformaceOVerzi builds the address from the
 * host in the settings, downloads the file into memory and hands the bytes to CtiSouborVerze;
 * StavVerze turns the numbers read into a status line. A missing or malformed host becomes an
 * empty address, and a failed download or unreadable file becomes an empty optional, so a caller
 * has one result to test. JeKontrolaNaRade keeps no time itself: the caller supplies the last
 * check and the present moment.
 */
#include "document/KontrolaVerze.h"

#include "document/Nastaveni.h"
#include "document/StahniSoubor.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"

#include <QBuffer>
#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <array>

namespace {

// With build 22006 installed this is 22007, the first build that counts as new.
constexpr int NejnizsiNovaVerze = InstalovanaVerzeKvz + 1;

// Surrounding blanks and line breaks are allowed. Empty text, "22.7" or a number too big for int
// gives nothing, which keeps a failure apart from a real 0.
std::optional<int> CeleCislo(const QString& Text)
{
    bool Ok = false;
    const int Hodnota = Text.trimmed().toInt(&Ok);
    if (!Ok) return std::nullopt;
    return Hodnota;
}

// Only web addresses go on to the browser or the download; anything else is dropped.
QString WebovaAdresa(const QString& Text)
{
    // Strict parsing refuses a malformed address instead of repairing it. An element missing from
    // the file arrives here as empty text and also comes out empty.
    const QUrl Adresa(Text.trimmed(), QUrl::StrictMode);
    const QString Schema = Adresa.scheme().toLower();
    if (!Adresa.isValid() || Adresa.host().isEmpty() ||
        (Schema != QLatin1String("http") && Schema != QLatin1String("https")))
        return {};
    return Adresa.toString(QUrl::FullyEncoded);
}

// The texts of the root element's children; nothing when the bytes are not XML.
std::optional<QHash<QString, QString>> PrvkyKorene(const QByteArray& Data)
{
    QXmlStreamReader Xml(Data);
    if (!Xml.readNextStartElement()) return std::nullopt;
    QHash<QString, QString> Prvky;
    while (Xml.readNextStartElement()) {
        const QString Jmeno = Xml.name().toString();
        // Reads up to the element's own end tag, so the loop stays among the root's children; text
        // of nested elements is folded in. When a name repeats, the last one wins.
        const QString Text = Xml.readElementText(QXmlStreamReader::IncludeChildElements);
        if (Xml.hasError()) return std::nullopt;
        Prvky.insert(Jmeno, Text);
    }
    // Whatever follows the root must still be well-formed.
    while (!Xml.atEnd())
        Xml.readNext();
    // Also catches an error that ended the first loop, since readNextStartElement returns false
    // for that just as for the root's end tag.
    if (Xml.hasError()) return std::nullopt;
    return Prvky;
}

QString HostZNastaveni(const char* Klic)
{
    const QString Host = OtevriNastaveni(QLatin1String(KlicNastaveni))
                             ->readString(QLatin1String(SekceAktualizace), QLatin1String(Klic))
                             .trimmed();
    // The host is pasted into an address later, where a stray "/" or "@" would change which part
    // of it is the host; a value that fails the test therefore counts as not set.
    return JePlatnyHost(Host) ? Host : QString();
}

} // namespace

std::optional<TInformaceOVerzi> CtiSouborVerze(const QByteArray& Data)
{
    if (Data.size() > MaxVelikostSouboruVerze) return std::nullopt;
    const std::optional<QHash<QString, QString>> Prvky = PrvkyKorene(Data);
    if (!Prvky) return std::nullopt;
    // Presence alone is tested, so an empty "verze" or "datum" passes, while an empty "verzekvz"
    // fails as a number below.
    for (const char* Nutny : {"verze", "datum", "verzekvz"})
        if (!Prvky->contains(QLatin1String(Nutny))) return std::nullopt;
    const std::optional<int> Verzekvz = CeleCislo(Prvky->value(QStringLiteral("verzekvz")));
    if (!Verzekvz) return std::nullopt;
    TInformaceOVerzi Info;
    Info.verze = Prvky->value(QStringLiteral("verze")).trimmed();
    Info.datum = Prvky->value(QStringLiteral("datum")).trimmed();
    Info.verzekvz = *Verzekvz;
    // A missing "updateod" leaves 0, which StavVerze reports as an ordinary update. One that is
    // there but is no integer rejects the whole file.
    if (const auto Od = Prvky->constFind(QStringLiteral("updateod")); Od != Prvky->constEnd()) {
        const std::optional<int> Hodnota = CeleCislo(*Od);
        if (!Hodnota) return std::nullopt;
        Info.updateod = *Hodnota;
    }
    // A bad address merely comes out empty; the version data is still good without it.
    Info.URL = WebovaAdresa(Prvky->value(QStringLiteral("URL")));
    Info.detaily = WebovaAdresa(Prvky->value(QStringLiteral("detaily")));
    return Info;
}

bool JeKontrolaNaRade(int Interval, const QDateTime& Posledni, const QDateTime& Ted)
{
    static constexpr std::array<double, 4> Dny = {0, 1, 7, 30};
    // An index outside the table counts as due, as does a check that never took place; this also
    // keeps the lookup below within Dny.
    if (Interval <= VzdyPriSpusteni || Interval >= int(Dny.size()) || !Posledni.isValid()) return true;
    const qint64 Uplynulo = Posledni.msecsTo(Ted);
    if (Uplynulo < 0) return true;
    // Days are compared unrounded: for the daily interval 23 hours is about 0.96 and not yet due,
    // 24 hours is 1 and due.
    return double(Uplynulo) / (24.0 * 60 * 60 * 1000) >= Dny[size_t(Interval)];
}

// The order of the tests matters: the bound is looked at once the build is known to be newer. With
// 22006 installed, a bound of 22007 means a paid upgrade, and 22006 or 0 an ordinary update.
QString StavVerze(int Novaverzekvz, int updateod)
{
    if (!JeNovaVerze(Novaverzekvz)) return QStringLiteral("je nainstalována aktuální verze programu");
    if (updateod > InstalovanaVerzeKvz) return QStringLiteral("je k dispozici placený upgrade programu");
    return QStringLiteral("je k dispozici běžný update programu");
}

QString StavNezjisteno()
{
    return QStringLiteral("nepodařilo se zjistit informace o nové verzi");
}

bool JeNovaVerze(int Novaverzekvz)
{
    return Novaverzekvz >= NejnizsiNovaVerze;
}

// The pattern settles the shape, capturing an IPv6 address without its brackets as group 2 and the
// port as group 3; the code after it checks what a pattern expresses badly. Empty text does not
// match.
bool JePlatnyHost(const QString& Host)
{
    // Anchored as a whole: "$" alone would let a trailing line break through.
    static const QRegularExpression Tvar(QRegularExpression::anchoredPattern(QStringLiteral(
        R"((?:([A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*)|\[([0-9A-Fa-f:.]+)\])(?::([0-9]{1,5}))?)")));
    const QRegularExpressionMatch Shoda = Tvar.match(Host);
    if (!Shoda.hasMatch() || Host.size() > 255) return false;
    if (const QString Ipv6 = Shoda.captured(2); !Ipv6.isEmpty()) {
        const QHostAddress Adresa(Ipv6);
        if (Adresa.protocol() != QAbstractSocket::IPv6Protocol) return false;
    }
    if (const QString Port = Shoda.captured(3); !Port.isEmpty()) {
        // At most five digits, so toInt cannot overflow; "70000" and "0" match the pattern but
        // fall outside the range.
        const int Cislo = Port.toInt();
        if (Cislo < 1 || Cislo > 65535) return false;
    }
    return true;
}

QString HostStahovani()
{
    return HostZNastaveni(KlicHostStahovani);
}

QString HostWeb()
{
    return HostZNastaveni(KlicHostWeb);
}

QUrl AdresaSouboruVerze()
{
    const QString Host = HostStahovani();
    if (Host.isEmpty()) return {};
    return QUrl(QStringLiteral("https://%1/KVZver.xml").arg(Host), QUrl::StrictMode);
}

QUrl AdresaStrankyVyrobce(const QString& Cesta)
{
    const QString Host = HostWeb();
    if (Host.isEmpty()) return {};
    QUrl Adresa(QStringLiteral("https://%1/").arg(Host), QUrl::StrictMode);
    // Cesta comes without a leading slash. Set as a path, a "?" in it stays part of the path and
    // does not start a query.
    Adresa.setPath(QLatin1Char('/') + Cesta);
    return Adresa;
}

bool OtevriStrankuVyrobce(const QString& Cesta)
{
    const QUrl Adresa = AdresaStrankyVyrobce(Cesta);
    if (Adresa.isEmpty() || Adresa.scheme() != QLatin1String("https")) {
        platform::ask({QStringLiteral("Informace"), QStringLiteral("Adresa stránek výrobce není nastavena."),
                       platform::MessageIcon::Information, platform::MessageButton::Ok});
        return false;
    }
    return platform::openAddressOrTell(Adresa);
}

// The automatic check gets a third of the time: 5 and 10 seconds against 15 and 30. The size limit
// is the same for both.
TParametryStahovani ParametrySouboruVerze(bool AutoKontrola)
{
    TParametryStahovani Parametry;
    Parametry.MaxVelikost = MaxVelikostSouboruVerze;
    Parametry.LimitNecinnostiMs = AutoKontrola ? 5000 : 15000;
    Parametry.LimitCelkemMs = AutoKontrola ? 10000 : 30000;
    return Parametry;
}

std::optional<TInformaceOVerzi> NactiInformaceOVerzi(bool AutoKontrola)
{
    const QUrl Adresa = AdresaSouboruVerze();
    if (Adresa.isEmpty() || Adresa.scheme() != QLatin1String("https")) return std::nullopt;
    QByteArray Data;
    QBuffer Cil(&Data);
    Cil.open(QIODevice::WriteOnly);
    // An empty text from the download means success. On failure whatever already reached Data is
    // dropped unread.
    if (!StahniPresPripojeni(Adresa, Cil, ParametrySouboruVerze(AutoKontrola)).isEmpty()) return std::nullopt;
    return CtiSouborVerze(Data);
}
