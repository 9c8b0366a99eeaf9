/*
 * Holds four constant code lists and finds the short name that belongs to a full one. The first
 * call of KratkyNazev joins the lists into one hash, keyed by the full name without blanks and in
 * lower case; each call then looks up its text in that same form. The codes take no part in the
 * search.
 */
#include "document/Ciselniky.h"

#include <QHash>

// The codes have gaps (no 8, 9 or 12), so an index here is not a code: code 10 stands at index 6.
// The views point into string literals, which live as long as the program, and constinit fills the
// list before any code runs, so other static objects can read it.
constinit const std::array<TPolozkaCiselniku, 10> SeznamDruhu = {{
    {u"2", u"orná půda", u"orná půda"},
    {u"3", u"chmelnice", u"chmelnice"},
    {u"4", u"vinice", u"vinice"},
    {u"5", u"zahrada", u"zahrada"},
    {u"6", u"ovocný sad", u"ovoc. sad"},
    {u"7", u"trvalý travní porost", u"travní p."},
    {u"10", u"lesní pozemek", u"lesní poz"},
    {u"11", u"vodní plocha", u"vodní pl."},
    {u"13", u"zastavěná plocha a nádvoří", u"zast. pl."},
    {u"14", u"ostatní plocha", u"ostat. pl."},
}};

// The code is the index plus one: "rybník", code 6, stands at index 5. A new entry goes at the end
// and needs the array size raised here and in the header. The short names take at most 16
// characters.
constinit const std::array<TPolozkaCiselniku, 30> SeznamVyuziti = {{
    {u"1", u"skleník, pařeniště", u"skleník-pařeniš."},
    {u"2", u"školka", u"školka"},
    {u"3", u"plantáž dřevin", u"plantáž dřevin"},
    {u"4", u"les jiný než hospodářský", u"les(ne hospodář)"},
    {u"5", u"lesní pozemek, na kterém je budova", u"les s budovou"},
    {u"6", u"rybník", u"rybník"},
    {u"7", u"koryto vodního toku přirozené nebo upravené", u"tok přirozený"},
    {u"8", u"koryto vodního toku umělé", u"tok umělý"},
    {u"9", u"vodní nádrž přírodní", u"nádrž přírodní"},
    {u"10", u"vodní nádrž umělá", u"nádrž umělá"},
    {u"11", u"zamokřená plocha", u"zamokřená pl."},
    {u"12", u"společný dvůr", u"společný dvůr"},
    {u"13", u"zbořeniště", u"zbořeniště"},
    {u"14", u"dráha", u"dráha"},
    {u"15", u"dálnice", u"dálnice"},
    {u"16", u"silnice", u"silnice"},
    {u"17", u"ostatní komunikace", u"ostat.komunikace"},
    {u"18", u"ostatní dopravní plocha", u"ost.dopravní pl."},
    {u"19", u"zeleň", u"zeleň"},
    {u"20", u"sportoviště a rekreační plocha", u"sport.a rekr.pl."},
    {u"21", u"pohřebiště", u"pohřeb."},
    {u"22", u"kulturní a osvětová plocha", u"kult.a osvět.pl."},
    {u"23", u"manipulační plocha", u"manipulační pl."},
    {u"24", u"dobývací prostor", u"dobývací prost."},
    {u"25", u"skládka", u"skládka"},
    {u"26", u"jiná plocha", u"jiná plocha"},
    {u"27", u"neplodná půda", u"neplodná půda"},
    {u"28", u"vodní plocha, na které je budova", u"vod.pl.s budovou"},
    {u"29", u"fotovoltaická elektrárna", u"foto. elektrárna"},
    {u"30", u"mez, stráň", u"mez, stráň"},
}};

// Codes repeat between the lists: "1" is a building with a house number here and arable-unrelated
// uses elsewhere, so a code means something only together with its list.
constinit const std::array<TPolozkaCiselniku, 7> SeznamTypuStaveb = {{
    {u"1", u"budova s číslem popisným", u"budova s čp"},
    {u"2", u"budova s číslem evidenčním", u"budova s če"},
    {u"3", u"budova bez čísla popisného nebo evidenčního", u"bez čp/če"},
    {u"4", u"rozestavěná budova", u"rozestav."},
    {u"5", u"poschoďová garáž", u"posch.gar."},
    {u"6", u"vodní dílo", u"vod. dílo"},
    {u"7", u"budova s rozestavěnými jednotkami", u"s roz.jed"},
}};

// The short names take at most 8 characters. Codes 5 and 15 differ in theirs by the final dot
// alone ("obč.vyb" and "obč.vyb."), so trimming the dot would make them the same.
constinit const std::array<TPolozkaCiselniku, 30> SeznamVyuzitiStaveb = {{
    {u"1", u"průmyslový objekt", u"prům.obj"},
    {u"2", u"zemědělská usedlost", u"zem.used"},
    {u"3", u"objekt k bydlení", u"bydlení"},
    {u"4", u"objekt lesního hospodářství", u"les.hosp"},
    {u"5", u"objekt občanské vybavenosti", u"obč.vyb"},
    {u"6", u"bytový dům", u"byt.dům"},
    {u"7", u"rodinný dům", u"rod.dům"},
    {u"8", u"stavba pro rodinnou rekreaci", u"rod.rekr"},
    {u"9", u"stavba pro shromažďování většího počtu osob", u"shromaž."},
    {u"10", u"stavba pro obchod", u"obchod"},
    {u"11", u"stavba ubytovacího zařízení", u"ubyt.zař"},
    {u"12", u"stavba pro výrobu a skladování", u"výroba"},
    {u"13", u"zemědělská stavba", u"zem.stav"},
    {u"14", u"stavba pro administrativu", u"adminis."},
    {u"15", u"stavba občanského vybavení", u"obč.vyb."},
    {u"16", u"stavba technického vybavení", u"tech.vyb"},
    {u"17", u"stavba pro dopravu", u"doprava"},
    {u"18", u"garáž", u"garáž"},
    {u"19", u"jiná stavba", u"jiná st."},
    {u"20", u"víceúčelová stavba", u"víceúčel"},
    {u"21", u"skleník", u"skleník"},
    {u"22", u"přehrada", u"přehrada"},
    {u"23", u"hráz přehrazující vodní tok nebo údolí", u"hráz př."},
    {u"24", u"hráz k ochraně nemovitostí před zaplavením při povodni", u"hráz pod"},
    {u"25", u"hráz ohrazující umělou vodní nádrž", u"hráz ohr"},
    {u"26", u"jez", u"jez"},
    {u"27", u"stavba k plaveb.účelům v korytech nebo na březích vod.toků", u"plav.úč."},
    {u"28", u"stavba k využití vodní energie (vodní elektrárna)", u"vodní el"},
    {u"29", u"stavba odkaliště", u"odkališ."},
    {u"30", u"rozestavěné jednotky", u"rozest.j"},
}};

namespace {

// Makes the key for comparing names: "Orná  půda" and "ornápůda" both give "ornápůda". Accents and
// punctuation stay, so "orna puda" does not match.
QString BezMezer(QStringView Text)
{
    QString s;
    for (const QChar c : Text)
        if (!c.isSpace()) s += c.toLower();
    return s;
}

} // namespace

QString KratkyNazev(const QString& Nazev)
{
    // Built once: every land-type cell drawn on screen or paper asks.
    static const QHash<QString, QString> Kratke = [] {
        QHash<QString, QString> h;
        const auto Pridej = [&h](const auto& Seznam) {
            for (const TPolozkaCiselniku& p : Seznam) {
                const QString Klic = BezMezer(p.nazev);
                // QHash::insert would replace an earlier entry; with this test a name found in two
                // lists keeps the short name of the list added first. The order of the Pridej
                // calls below is therefore the order of precedence.
                if (!h.contains(Klic)) h.insert(Klic, p.zkratka.toString());
            }
        };
        Pridej(SeznamDruhu);
        Pridej(SeznamVyuziti);
        Pridej(SeznamTypuStaveb);
        Pridej(SeznamVyuzitiStaveb);
        return h;
    }();
    const QString Hledany = BezMezer(Nazev);
    if (Hledany.isEmpty()) return Nazev;
    // The fallback is the text as it came, not its key, so blanks and capitals survive. "Ovocný
    // Sad" gives "ovoc. sad"; that short name passed in again matches no key and comes back
    // unchanged.
    return Kratke.value(Hledany, Nazev);
}
