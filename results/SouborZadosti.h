#pragma once
// The request for confirmation of a plan as its file (".zad") and the defaults of new requests
// keep it: one section "Zadost15" of an INI store, keys in a fixed order.

#include <QString>
#include <QStringList>

namespace platform {
class SettingsStore;
}

// What the request holds: the office, the plan, the applicant, the attachments, the fee and the
// back page's lines.
struct TZadost
{
    QString KatKraj;
    QString KatUrad;
    QString CisloGP;
    QString KatUz;
    QString CisloPM;
    QString OverPrijmeni;
    QString OverJmeno;
    QString OverTitP;
    QString OverTitZa;
    QString OverDatNar;
    QString OverAdr;
    // The house number is a "číslo popisné" (else a "číslo evidenční").
    bool OverCP = true;
    QString OverCPCE;
    QString OverCO;
    QString OverObecCast;
    QString OverObec;
    QString OverPSC;
    QString OverCislo;
    QString OverTel;
    QString OverID;
    bool PrilGP = true;
    bool PoplInkaso = false;
    QString PoplCUctu;
    bool PoplPrevodem = false;
    bool PoplHotove = false;
    bool PrilOsvoboz = false;
    QString PrilOsvobozPodle;
    QStringList MemoJine;
    QString CisloKU;
    friend bool operator==(const TZadost&, const TZadost&) = default;
};

namespace SouborZadosti {
inline const QString Sekce = QStringLiteral("Zadost15");
inline constexpr int Verze = 3;
} // namespace SouborZadosti

// Writes the section's keys in their order (the version first, the area's number last).
void UlozZadost(platform::SettingsStore& Store, const TZadost& Zadost);
// Reads every key with the request's current value as its default, so a missing key keeps it;
// the memo gets exactly the stored lines. Both house-number keys hold the state of "č.p.": the
// second one read wins. Returns the stored version, 0 when there is none.
int CtiZadost(const platform::SettingsStore& Store, TZadost& Zadost);

// The title of the print job and the PDF: the area's number, "_Zadost_" and the plan number's
// part before its first "-" padded with "0" to five characters.
QString TitulZadosti(const TZadost& Zadost);
