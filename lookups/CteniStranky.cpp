#include "lookups/CteniStranky.h"

#include "document/Ciselniky.h"
#include "lookups/NahlParc.h"
#include "platform/RegularFile.h"

#include <initializer_list>
#include <utility>

namespace {

struct TZkratka
{
    QString Plny;
    QString Kratky;
};

QList<TZkratka> SeznamZkratek(std::initializer_list<std::pair<QStringView, QStringView>> Dvojice)
{
    QList<TZkratka> Seznam;
    for (const auto& [Plny, Kratky] : Dvojice)
        Seznam.append({Plny.toString(), Kratky.toString()});
    return Seznam;
}

template <std::size_t N>
void PridejZCiselniku(QList<TZkratka>& Seznam, const std::array<TPolozkaCiselniku, N>& Ciselnik, bool Kodem)
{
    for (const TPolozkaCiselniku& p : Ciselnik)
        Seznam.append({p.nazev.toString(), (Kodem ? p.kod : p.zkratka).toString()});
}

// Replaced in this order; the service's base address comes between the two parts.
const QList<TZkratka>& PevnePredAdresou()
{
    static const QList<TZkratka> Seznam = SeznamZkratek({
        {u"m2", u""},
        {u"st. ", u"-"},
        {u"Ze souřadnic v S-JTSK", u"2"},
        {u"Jiným číselným způsobem", u"1"},
        {u"Graficky nebo v digitalizované mapě", u"0"},
        {u"Parcela katastru nemovitostí", u"PKN"},
        {u"Pozemkový katastr", u"PK"},
        {u"Přídělový plán nebo jiný podklad", u"GP"},
        {u"Evidence nemovitostí", u"EN"},
        {u"Parcela nemá BPEJ", u"nemá"},
    });
    return Seznam;
}

// The rest of the fixed pairs, then land types by their code, land uses, building types and
// building uses by their short names.
const QList<TZkratka>& PoAdrese()
{
    static const QList<TZkratka> Seznam = [] {
        QList<TZkratka> s = SeznamZkratek({
            {u"č. p.", u"č.p."},
            {u"č. e.", u"č.e."},
            {u"č. ev.", u"č.e."},
        });
        PridejZCiselniku(s, SeznamDruhu, true);
        PridejZCiselniku(s, SeznamVyuziti, false);
        PridejZCiselniku(s, SeznamTypuStaveb, false);
        PridejZCiselniku(s, SeznamVyuzitiStaveb, false);
        return s;
    }();
    return Seznam;
}

void Nahrad(QString& Text, const QList<TZkratka>& Seznam)
{
    // Most texts hold none of them: the search is far cheaper than a replace that finds nothing.
    for (const TZkratka& z : Seznam)
        if (Text.contains(z.Plny, Qt::CaseInsensitive)) Text.replace(z.Plny, z.Kratky, Qt::CaseInsensitive);
}

// The trimmed rest of the line after the label's first occurrence.
QString HodnotaZa(const QString& Radek, QStringView Navesti)
{
    return Radek.mid(Radek.indexOf(Navesti) + Navesti.size()).trimmed();
}

bool DrziNektery(const QString& Radek, std::initializer_list<QStringView> Texty)
{
    for (const QStringView t : Texty)
        if (Radek.contains(t)) return true;
    return false;
}

// Lines after the current one go to Cil up to one holding any of Konce, on which the current
// line stops; a block also ends at the last line.
void Blok(const QStringList& Radky, qsizetype& i, QStringList& Cil, std::initializer_list<QStringView> Konce)
{
    while (i + 1 < Radky.size()) {
        ++i;
        if (DrziNektery(Radky[i], Konce)) return;
        Cil.append(Radky[i]);
    }
}

// A link that stays on the service: relative (no scheme, no host of its own, no other address
// inside it), or the service's base address followed by its path.
bool JeRelativni(const QString& Odkaz)
{
    if (Odkaz.contains(QLatin1Char('\\')) || Odkaz.startsWith(QLatin1String("//")) ||
        Odkaz.contains(QLatin1String("://")))
        return false;
    for (const QChar c : Odkaz) {
        if (c == QLatin1Char(':')) return false; // a scheme before any path
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#')) return true;
    }
    return true;
}

bool JeNaSluzbe(const QString& Odkaz, const QString& ServerName)
{
    if (!ServerName.isEmpty() && Odkaz.startsWith(ServerName, Qt::CaseInsensitive)) {
        if (ServerName.endsWith(QLatin1Char('/')) || Odkaz.size() == ServerName.size()) return true;
        const QChar Dalsi = Odkaz[ServerName.size()];
        return Dalsi == QLatin1Char('/') || Dalsi == QLatin1Char('?') || Dalsi == QLatin1Char('#');
    }
    return JeRelativni(Odkaz);
}

constexpr qsizetype MaxOdkazu = 20;

} // namespace

QString Zkratky(const QString& Text, const QString& ServerName)
{
    QString Vysledek = Text;
    Nahrad(Vysledek, PevnePredAdresou());
    if (!ServerName.isEmpty()) Vysledek.replace(ServerName, QString(), Qt::CaseInsensitive);
    Nahrad(Vysledek, PoAdrese());
    return Vysledek;
}

TCteniStranky::TCteniStranky(QString ServerName) : m_serverName(std::move(ServerName))
{
    QObject::connect(&m_parser, &TjsHTMLParser::OnFoundTag, &m_parser,
                     [this](const QString& Tag) { PridejTag(Tag); });
    QObject::connect(&m_parser, &TjsHTMLParser::OnFoundText, &m_parser,
                     [this](const QString& Text) { PridejText(Text); });
}

TCteniStranky::~TCteniStranky() = default;

bool TCteniStranky::Cti(const QString& SouborStranky)
{
    QByteArray Html;
    const bool Precteno = platform::readRegularFile(SouborStranky, MaxVelikost, Html).isEmpty();
    // An unreadable page is read as an empty one, so that nothing of an earlier page is left.
    if (!Precteno) Html.clear();
    return Precti(Html) && Precteno;
}

bool TCteniStranky::CtiText(const QByteArray& Html)
{
    return Precti(Html);
}

const QStringList& TCteniStranky::Odkazy() const
{
    return m_parser.Parsed().Hyperlinks;
}

bool TCteniStranky::Precti(const QByteArray& Html)
{
    m_radky.clear();
    const bool Velikost = Html.size() <= MaxVelikost;
    // The page is UTF-8; an invalid sequence becomes the replacement character. A page too large
    // is read as an empty one.
    QByteArrayView Bajty = Velikost ? QByteArrayView(Html) : QByteArrayView();
    if (Bajty.startsWith("\xEF\xBB\xBF")) Bajty = Bajty.sliced(3);
    const QString Text = QString::fromUtf8(Bajty);
    QStringList Radky;
    qsizetype Zacatek = 0;
    for (qsizetype i = 0; i < Text.size(); ++i) {
        if (Text[i] != QLatin1Char('\r') && Text[i] != QLatin1Char('\n')) continue;
        Radky.append(Text.mid(Zacatek, i - Zacatek));
        if (Text[i] == QLatin1Char('\r') && i + 1 < Text.size() && Text[i + 1] == QLatin1Char('\n')) ++i;
        Zacatek = i + 1;
    }
    if (Zacatek < Text.size()) Radky.append(Text.mid(Zacatek));
    m_parser.SetHTML(Radky);
    m_parser.Execute();
    return Velikost;
}

void TCteniStranky::PridejTag(const QString& Tag)
{
    if (Tag == QLatin1String("/tr")) m_radky.append(QString());
}

void TCteniStranky::PridejText(const QString& Text)
{
    // Lines are table rows: a line break inside a piece of text is a blank.
    QString Kus = Text;
    Kus.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    Kus = Zkratky(Kus, m_serverName).trimmed();
    if (Kus.isEmpty()) return;
    // The line is kept trimmed, so appending in place keeps a long row linear.
    if (m_radky.isEmpty()) m_radky.append(QString());
    QString& Radek = m_radky.last();
    if (!Radek.isEmpty()) Radek += QLatin1Char(' ');
    Radek += Kus;
}

QStringList OdkazyKNasledovani(const QStringList& Odkazy, const QString& ServerName)
{
    QStringList Vysledek;
    for (const QString& Odkaz : Odkazy) {
        if (Vysledek.size() >= MaxOdkazu) break;
        const QString Adresa = Odkaz.trimmed();
        if (!JeNaSluzbe(Adresa, ServerName)) continue;
        const QString Relativni = Zkratky(Adresa, ServerName);
        if (Relativni.contains(QLatin1String("ZobrazObjekt.aspx")) && JeRelativni(Relativni))
            Vysledek.append(Relativni);
    }
    return Vysledek;
}

std::unique_ptr<TNahlParc> ZpracujStranku(const QStringList& Radky)
{
    auto P = std::make_unique<TNahlParc>();
    const std::pair<QStringView, QString*> Pole[] = {
        {u"Parcelní číslo:", &P->PC}, {u"Katastrální území:", &P->ku}, {u"Odkaz na parcelu KN:", &P->ParcKN},
        {u"Typ parcely:", &P->typ},   {u"Zdroj parcely ZE:", &P->typ}, {u"Mapový list:", &P->ML},
        {u"Určení výměry:", &P->kva}, {u"Způsob využití:", &P->vyu},
    };
    constexpr QStringView Omezeni = u"Omezení";
    for (qsizetype i = 0; i < Radky.size(); ++i) {
        const auto Radek = [&Radky, &i]() -> const QString& { return Radky[i]; };
        for (const auto& [Navesti, Cil] : Pole)
            if (Radek().contains(Navesti)) *Cil = HodnotaZa(Radek(), Navesti);
        // "Výměra [m2]:" after the abbreviations; words after the number are cut off.
        if (Radek().contains(u"]:")) {
            const QString Vymera = HodnotaZa(Radek(), u"]:");
            P->vym = Vymera.left(Vymera.indexOf(QLatin1Char(' ')));
        }
        if (Radek().contains(u"Stavba na pozemku:")) {
            P->Dalsi.append(QStringLiteral("Stavba není součástí pozemku"));
            P->vyu = HodnotaZa(Radek(), u"Stavba na pozemku:");
        }
        if (Radek().contains(u"Součástí je stavba")) {
            P->Dalsi.append(QStringLiteral("Stavba je součástí pozemku"));
            QString Stavba = HodnotaZa(Radek(), u"Součástí je stavba");
            // The label may be written with its colon.
            if (Stavba.startsWith(QLatin1Char(':'))) Stavba = Stavba.mid(1).trimmed();
            P->vyu = Stavba;
        }
        if (Radek().contains(u"Druh pozemku:")) P->druh = HodnotaZa(Radek(), u"Druh pozemku:");
        if (Radek().contains(u"Číslo LV:")) P->LV = HodnotaZa(Radek(), u"Číslo LV:");

        if (Radek().contains(u"Vlastníci, jiní oprávnění") &&
            !HodnotaZa(Radek(), u"Vlastníci, jiní oprávnění").isEmpty()) {
            for (;;) {
                if (DrziNektery(Radek(), {u"Způsob ochrany", u"Nesoulady"})) break;
                if (!DrziNektery(Radek(), {u"Vlastnické", u"Vlastníci"})) P->Vlastnici.append(Radek());
                if (i + 1 >= Radky.size()) break;
                ++i;
            }
        }
        if (Radek().contains(u"Nesoulady")) Blok(Radky, i, P->Nesoulady, {u"Způsob ochrany"});
        if (Radek().contains(u"Způsob ochrany nemovitosti Název"))
            Blok(Radky, i, P->Ochrana, {u"Seznam BPEJ"});
        if (Radek().contains(u"Seznam BPEJ BPEJ Výměra"))
            Blok(Radky, i, P->BPEJ, {Omezeni, u"Nemovitost", u"Vybraná"});
        if (Radek().contains(u"Vybraná")) Blok(Radky, i, P->VybranaPrava, {Omezeni, u"Nemovitost"});
        if (const qsizetype o = Radek().indexOf(Omezeni);
            o >= 0 && Radek().indexOf(u"Nejsou evidována žádná omezení", o + Omezeni.size()) < 0)
            Blok(Radky, i, P->Omezeni, {u"Jiné zápisy"});
        if (Radek().contains(u"Jiné zápisy Typ")) Blok(Radky, i, P->JineZapisy, {u"Řízení, v rámci"});
        if (Radek().contains(u"Řízení, v rámci")) break;
    }
    if (P->typ == QLatin1String("PKN")) P->ku += QLatin1Char(' ');
    if (P->PC.isEmpty()) return nullptr;
    return P;
}
