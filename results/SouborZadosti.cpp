/*
 * Stores a request in one section of a settings store, reads it back and builds its print title.
 * UlozZadost and CtiZadost walk the same two key tables, with the flags, fee fields and memo
 * handled by hand between and after them. A new plain text field therefore needs one table entry,
 * while other fields need a line in both functions.
 */
#include "results/SouborZadosti.h"

#include "document/Nastaveni.h"
#include "document/Texty.h"
#include "platform/SettingsStore.h"

#include <array>
#include <utility>

namespace {

// The texts between the plan and the house mark, and those between the house number and the
// attachments, in the file's order.
template <class TZ> auto TextyOsoby(TZ& Z)
{
    // The tables hold pointers into Z, so they are valid just as long as that request. For a const
    // request decltype yields pointers to const, which suits writing; for a mutable one CtiZadost
    // can assign through them.
    return std::to_array<std::pair<const char*, decltype(&Z.KatKraj)>>({
        {"KatKraj", &Z.KatKraj},
        {"KatUrad", &Z.KatUrad},
        {"CisloGP", &Z.CisloGP},
        {"KatUz", &Z.KatUz},
        {"CisloPM", &Z.CisloPM},
        {"OverPrijmeni", &Z.OverPrijmeni},
        {"OverJmeno", &Z.OverJmeno},
        {"OverTitP", &Z.OverTitP},
        {"OverTitZa", &Z.OverTitZa},
        {"OverDatNar", &Z.OverDatNar},
        {"OverAdr", &Z.OverAdr},
    });
}

// Kept apart from TextyOsoby because the house-number flags are written between the two groups.
template <class TZ> auto TextyAdresy(TZ& Z)
{
    return std::to_array<std::pair<const char*, decltype(&Z.OverCPCE)>>({
        {"OverCPCE", &Z.OverCPCE},
        {"OverCO", &Z.OverCO},
        {"OverObecCast", &Z.OverObecCast},
        {"OverObec", &Z.OverObec},
        {"OverPSC", &Z.OverPSC},
        {"OverCislo", &Z.OverCislo},
        {"OverTel", &Z.OverTel},
        {"OverID", &Z.OverID},
    });
}

QString K(const char* Klic)
{
    return QLatin1String(Klic);
}

const QString Memo = QStringLiteral("MemoJine");

} // namespace

void UlozZadost(platform::SettingsStore& Store, const TZadost& Z)
{
    const QString& S = SouborZadosti::Sekce;
    Store.writeInteger(S, K("Verze"), SouborZadosti::Verze);
    for (const auto& [Klic, Hodnota] : TextyOsoby(Z))
        Store.writeString(S, K(Klic), *Hodnota);
    Store.writeBool(S, K("OverCP"), Z.OverCP);
    Store.writeBool(S, K("OverCE"), Z.OverCP);
    for (const auto& [Klic, Hodnota] : TextyAdresy(Z))
        Store.writeString(S, K(Klic), *Hodnota);
    Store.writeBool(S, K("PrilGP"), Z.PrilGP);
    Store.writeBool(S, K("PoplInkaso"), Z.PoplInkaso);
    Store.writeString(S, K("PoplCUctu"), Z.PoplCUctu);
    Store.writeBool(S, K("PoplPrevodem"), Z.PoplPrevodem);
    Store.writeBool(S, K("PoplHotove"), Z.PoplHotove);
    Store.writeBool(S, K("PrilOsvoboz"), Z.PrilOsvoboz);
    Store.writeString(S, K("PrilOsvobozPodle"), Z.PrilOsvobozPodle);
    UlozSeznam(Store, S, Memo, Z.MemoJine);
    Store.writeString(S, K("CisloKU"), Z.CisloKU);
}

int CtiZadost(const platform::SettingsStore& Store, TZadost& Z)
{
    const QString& S = SouborZadosti::Sekce;
    // The version does not steer the reading: the same keys are read whatever it is, and the
    // caller gets the number to judge.
    const int Verze = Store.readInteger(S, K("Verze"), 0);
    for (const auto& [Klic, Hodnota] : TextyOsoby(Z))
        *Hodnota = Store.readString(S, K(Klic), *Hodnota);
    Z.OverCP = Store.readBool(S, K("OverCP"), Z.OverCP);
    // The default is what the line above has just read, so a store without OverCE keeps the value
    // of OverCP. When both are present and differ, OverCE decides.
    Z.OverCP = Store.readBool(S, K("OverCE"), Z.OverCP);
    for (const auto& [Klic, Hodnota] : TextyAdresy(Z))
        *Hodnota = Store.readString(S, K(Klic), *Hodnota);
    Z.PrilGP = Store.readBool(S, K("PrilGP"), Z.PrilGP);
    Z.PoplInkaso = Store.readBool(S, K("PoplInkaso"), Z.PoplInkaso);
    Z.PoplCUctu = Store.readString(S, K("PoplCUctu"), Z.PoplCUctu);
    Z.PoplPrevodem = Store.readBool(S, K("PoplPrevodem"), Z.PoplPrevodem);
    Z.PoplHotove = Store.readBool(S, K("PoplHotove"), Z.PoplHotove);
    Z.PrilOsvoboz = Store.readBool(S, K("PrilOsvoboz"), Z.PrilOsvoboz);
    Z.PrilOsvobozPodle = Store.readString(S, K("PrilOsvobozPodle"), Z.PrilOsvobozPodle);
    CtiSeznam(Store, S, Memo, Z.MemoJine);
    Z.CisloKU = Store.readString(S, K("CisloKU"), Z.CisloKU);
    return Verze;
}

QString TitulZadosti(const TZadost& Zadost)
{
    // Padding adds zeros on the left but does not shorten: CisloKU 12 with CisloGP 123-4 gives
    // "12_Zadost_00123", while a part of six digits stays whole.
    return Zadost.CisloKU + QStringLiteral("_Zadost_") +
           CastPredPomlckou(Zadost.CisloGP).rightJustified(5, QLatin1Char('0'));
}
