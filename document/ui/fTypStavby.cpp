/*
 * Supplies the general tree chooser with a fixed list of building types and with the rule for
 * writing a choice. The list goes to the base constructor, and when the base needs the text of a
 * node it calls TextVolby, which leads to TextTypu here.
 */
#include "document/ui/fTypStavby.h"

TTypStavby* TypStavby = nullptr;

namespace {

// A pointer to the static member function, so that the table below can call it by its short name.
constexpr auto Vyuziti = &TStromVolby::Vyuziti;

// Each level-0 text must begin with its code, since the leading digits are cut off to get the
// name. The last type has an empty list of uses, so only the type itself can be chosen there.
TStromVolby::TStrom StromTypu()
{
    return {
        {QStringLiteral("1 č.p."),
         Vyuziti({"zem.used", "byt.dům", "rod.dům", "shromaž.", "obchod", "ubyt.zař", "výroba", "zem.stav",
                  "adminis.", "obč.vyb", "tech.vyb", "doprava", "garáž", "jiná st.", "víceúčel", "skleník"})},
        {QStringLiteral("2 č.e."), Vyuziti({"rod.rekr", "shromaž.", "garáž"})},
        {QStringLiteral("3 bez čp/če"),
         Vyuziti({"shromaž.", "obchod", "ubyt.zař", "výroba", "zem.stav", "adminis.", "obč.vyb", "tech.vyb",
                  "doprava", "garáž", "jiná st.", "víceúčel", "skleník"})},
        {QStringLiteral("6 vod. dílo"), Vyuziti({"přehrada", "hráz př.", "hráz pod", "hráz ohr", "jez",
                                                 "plav.úč.", "vodní el", "odkališ."})},
        {QStringLiteral("7 s roz.jed"), {}},
    };
}

} // namespace

TTypStavby::TTypStavby(QWidget* parent) : TStromVolby(QStringLiteral("Typy staveb"), StromTypu(), parent)
{
    setObjectName(QStringLiteral("TypStavby"));
    TypStavby = this;
}

TTypStavby::~TTypStavby()
{
    // Clears the pointer only while it still means this object, so a chooser created later stays
    // registered.
    if (TypStavby == this) TypStavby = nullptr;
}

// "garáž" under "1 č.p." gives "č.p./garáž"; "7 s roz.jed" with no parent gives "s roz.jed".
QString TTypStavby::TextTypu(const QString& Uzel, const QString& Rodic)
{
    return TextUzlu(Uzel, Rodic, TPredpona::Nazev);
}
