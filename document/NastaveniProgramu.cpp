/*
 * Holds one shared settings object and moves such objects to and from section "PRG" of a store.
 * Reading returns a separate object, which takes effect only once it is assigned to the shared
 * one. SlozkaDefinic asks the shared object at each call, so its answer follows the settings in
 * force.
 */
#include "document/NastaveniProgramu.h"

#include "platform/SettingsStore.h"

#include <QDir>

TNastaveniProgramu& NastaveniProgramu()
{
    // Created with the defaults at the first call; the caller gets a reference and can change the
    // settings through it.
    static TNastaveniProgramu nastaveni;
    return nastaveni;
}

namespace {

const QString Sekce = QLatin1String(SekcePRG);
constexpr int NejdelsiInterval = 999;

// An empty folder is a setting of its own (the default place). A folder that is not absolute
// would be taken relative to whatever folder is current (a Windows path such as "c:\Zarn\" is
// one): it counts as damaged.
QString CtiSlozku(const platform::SettingsStore& Store, const QString& Klic, const QString& Vychozi)
{
    if (!Store.valueExists(Sekce, Klic)) return Vychozi;
    const QString slozka = Store.readString(Sekce, Klic).trimmed();
    // Vychozi is handed back as it stands, with no slash added.
    if (!slozka.isEmpty() && !QDir::isAbsolutePath(slozka)) return Vychozi;
    return SlozkaSLomitkem(slozka);
}

} // namespace

TNastaveniProgramu CtiNastaveniProgramu(const platform::SettingsStore& Store,
                                        const TNastaveniProgramu& Vychozi)
{
    TNastaveniProgramu n;
    n.CestaZarnPRINT = CtiSlozku(Store, QStringLiteral("CestaZarnPrint"), Vychozi.CestaZarnPRINT);
    n.CestaDefinice = CtiSlozku(Store, QStringLiteral("CestaDefinice"), Vychozi.CestaDefinice);
    n.CestaZARNvym = CtiSlozku(Store, QStringLiteral("CestaZARNvym"), Vychozi.CestaZARNvym);
    n.PrepinacZaloha = Store.readBool(Sekce, QStringLiteral("PrepinacZaloha"), Vychozi.PrepinacZaloha);
    n.PrepinacAUTO = Store.readBool(Sekce, QStringLiteral("PrepinacAuto"), Vychozi.PrepinacAUTO);
    // Read as text so that damage can be told from a number. The default must pass the same check:
    // a stored "0" with a default of 1000 ends at 5.
    n.DelkaAUTO =
        DelkaAutoUlozeni(Store.readString(Sekce, QStringLiteral("delkaAUTO")))
            .value_or(DelkaAutoUlozeni(QString::number(Vychozi.DelkaAUTO)).value_or(VychoziDelkaAUTO));
    n.Vzhled = Store.readString(Sekce, QStringLiteral("Vzhled2"), Vychozi.Vzhled).trimmed();
    if (n.Vzhled.isEmpty()) n.Vzhled = Vychozi.Vzhled;
    return n;
}

void UlozNastaveniProgramu(platform::SettingsStore& Store, const TNastaveniProgramu& Nastaveni)
{
    Store.writeString(Sekce, QStringLiteral("CestaZarnPrint"), Nastaveni.CestaZarnPRINT);
    Store.writeString(Sekce, QStringLiteral("CestaDefinice"), Nastaveni.CestaDefinice);
    Store.writeString(Sekce, QStringLiteral("CestaZARNvym"), Nastaveni.CestaZARNvym);
    Store.writeBool(Sekce, QStringLiteral("PrepinacZaloha"), Nastaveni.PrepinacZaloha);
    Store.writeBool(Sekce, QStringLiteral("PrepinacAUTO"), Nastaveni.PrepinacAUTO);
    Store.writeString(Sekce, QStringLiteral("delkaAUTO"), QString::number(Nastaveni.DelkaAUTO));
    Store.writeString(Sekce, QStringLiteral("Vzhled2"), Nastaveni.Vzhled);
}

std::optional<int> DelkaAutoUlozeni(const QString& Text)
{
    bool cislo = false;
    const int minuty = Text.trimmed().toInt(&cislo);
    // The whole text must be a number: " 15 " gives 15, while "5 min", "2.5" and "1000" give
    // nothing.
    if (!cislo || minuty < 1 || minuty > NejdelsiInterval) return std::nullopt;
    return minuty;
}

QString SlozkaSLomitkem(const QString& Slozka)
{
    // Applying this twice changes nothing, so a folder that already passed through CtiSlozku can
    // go through again.
    if (Slozka.isEmpty() || Slozka.endsWith(QLatin1Char('/'))) return Slozka;
    return Slozka + QLatin1Char('/');
}

QString VychoziSlozkaDefinic()
{
    QString zaklad = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    // A relative value is ignored like an unset one, as it would depend on the current folder.
    if (zaklad.isEmpty() || !QDir::isAbsolutePath(zaklad))
        zaklad = QDir::homePath() + QStringLiteral("/.local/share");
    return zaklad + QStringLiteral("/Katimor/");
}

QString SlozkaDefinic()
{
    const QString nastavena = NastaveniProgramu().CestaDefinice.trimmed();
    if (!nastavena.isEmpty()) return SlozkaSLomitkem(nastavena);
    const QString slozka = VychoziSlozkaDefinic();
    // Only the default folder is created; a configured one is returned whether or not it exists.
    QDir().mkpath(slozka);
    return slozka;
}
