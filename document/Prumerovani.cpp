// Before the balancing every row is put into its starting state, and every part gets one
// working area out of its two computations, checked against the limit deviation of their
// difference.

#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PresnyVypocet.h"
#include "document/PuvParc.h"
#include "document/RadkyPomocne.h"
#include "document/Texty.h"
#include "document/Zaokrouhleni.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr QChar CR = QLatin1Char('\r');

bool Ano(const QString& Text)
{
    return platform::ask({QStringLiteral("Varování"), Text, platform::MessageIcon::Warning,
                          platform::MessageButton::Yes | platform::MessageButton::No}) ==
           platform::MessageButton::Yes;
}

// An area of a part: the integer part of the value + 0.5, kept within the field.
std::int32_t ZaokrouhliVymeru(long double X)
{
    // The rounding is done in 64 bits and clamped afterwards, because a direct cast of a larger
    // value would not keep its size.
    const std::int64_t v = CelaCastPlusPul(X);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The limit-deviation question of the two computations; True to stop. The difference and the
// limit are wide, so no difference can slip below the limit by wrapping.
bool DotazDvojiVypocet(const QString& Zahlavi, const QString& Oznaceni, std::int64_t DeltaP, std::int64_t UMP)
{
    const QString text = Zahlavi + Oznaceni + CR + CR + QStringLiteral("deltaP =") +
                         DoplnMezeryZleva(QString::number(DeltaP), 9) + QStringLiteral(" m2 > uMP =") +
                         DoplnMezeryZleva(QString::number(UMP), 9) + QStringLiteral(" m2, ") + CR + CR +
                         QStringLiteral("Pokračovat ve výpočtu?");
    // The question asks whether to continue, so any answer but Yes means stop.
    return !Ano(text);
}

} // namespace

void TPuvParc::PredVypoctem()
{
    Oprava = 0;
    IdxOprava = 0;
    if (Data.KodK > 4 && Data.zpu != 0) {
        const QString text = QStringLiteral("Nesoulad kódu kvality výměry (>0) a kódu kvality (>4) u nejméně "
                                            "přesně určeného lomového bodu") +
                             CR + QStringLiteral("u dosavadní parcely č. ") + Data.pc.str() + CR +
                             QStringLiteral("Opravit kvalitu  výměry na 0?");
        // This changes the row's own input, not a working copy; after No the digit stays as
        // entered.
        if (Ano(text)) Data.zpu = 0;
    }
}

void TPozParc::PredVypoctem()
{
    Oprava = 0;
    IdxOprava = 0;
}

void TDilPozParc::PredVypoctem()
{
    oprava = 0;
    stav = 0;
    vym = 0;
    // Prumeruj leaves zpu alone when a whole part takes over its parcel's area, so the 0 set here
    // is what remains.
    zpu = 0;
}

void TNovParc::NulujStavNovParc()
{
    Stav = 0;
    // Works on a copy: the digit counts only for codes up to 4, and Data.zpu07 stays as entered.
    VypZpu = Data.kodK > 4 ? 0 : Data.zpu07;
    VypocVymera = Data.vym;
    IdxOprava = 0;
}

bool TDilParc::Prumeruj(bool JeCela, bool DKM)
{
    stav = 0;
    oprava = 0;
    bool konec = false;
    const long double A1 = Data.vym1, A2 = Data.vym2;
    // A missing area counts as digit 0, whatever method is entered beside it.
    const std::uint8_t c1 = A1 == 0 ? 0 : OmezZpusob(Data.zpu107);
    const std::uint8_t c2 = A2 == 0 ? 0 : OmezZpusob(Data.zpu207);
    // An area below 0.5 rounds to 0 in vym, so its unrounded value is kept here; 0.3 would
    // otherwise be lost.
    if (A1 > 0 && A1 < 0.5L)
        VymDesetiny = Data.vym1;
    else if (A2 > 0 && A2 < 0.5L)
        VymDesetiny = Data.vym2;
    else
        VymDesetiny = 0;

    if (A1 != 0 && A2 != 0) {
        // Only results equal in both digit and code are averaged. Otherwise the higher digit wins,
        // then the more precise code, and the first computation when neither decides. With digits
        // 0 and 2, the second area is taken whole.
        if (c1 == c2 && Data.kodK1 == Data.kodK2) {
            // The mean from its exact value: 60.3 and 140.7 give 100.4999… and so 100.
            vym = ZaokrouhliVymeru((A1 + A2) / 2);
            zpu = c1;
            kodK = Data.kodK1;
        } else if (c2 > c1 || (c2 == c1 && JeMenePresny(Data.kodK1, Data.kodK2))) {
            vym = ZaokrouhliVymeru(A2);
            zpu = c2;
            kodK = Data.kodK2;
        } else {
            vym = ZaokrouhliVymeru(A1);
            zpu = c1;
            kodK = Data.kodK1;
        }
        // The limit comes from the less precise code of the two, even when the area was taken from
        // the other computation.
        const std::int64_t uMP = MezniOdchylka(MenePresnyKod(Data.kodK1, Data.kodK2), vym, vym);
        const std::int64_t deltaP = CelaCastPlusPul(std::fabs(A1 - A2));
        // A refusal only sets konec; the row is still completed before the result is returned.
        if (deltaP > uMP)
            konec =
                DotazDvojiVypocet(QStringLiteral("Překročena mezní odchylka pro dvojí výpočet výměr u dílu "
                                                 "parcel KN DČíslo     NČíslo    NDíl") +
                                      CR,
                                  VratParcCis(), deltaP, uMP);
    } else if (!DKM || (A1 <= 0 && A2 <= 0)) {
        // Without DKM a single computation is not enough: the part is marked 1 with area 0, just
        // like one with no area at all.
        stav = 1;
        vym = 0;
        zpu = 0;
        kodK = PuvParc ? PuvParc->Data.KodK : kodK;
    } else if (A1 > 0) {
        vym = ZaokrouhliVymeru(A1);
        zpu = OmezZpusob(Data.zpu107);
        kodK = Data.kodK1;
    } else {
        vym = ZaokrouhliVymeru(A2);
        zpu = OmezZpusob(Data.zpu207);
        kodK = Data.kodK2;
    }
    // Runs after each branch, so no digit survives beside a code above 4.
    if (kodK > 4) zpu = 0;

    // From here on only a part that makes up a whole parcel is compared with that parcel's area.
    if (!JeCela || !PuvParc || PuvParc->Data.pc == QStringLiteral("1N")) return konec;
    const TPuvParc& p = *PuvParc;
    const std::int64_t rozdil = std::llabs(static_cast<std::int64_t>(vym) - p.Data.vym);
    if (stav != 1) {
        // Without DKM an area backed by two computations stands as computed.
        if (!DKM) {
            stav = 2;
            return konec;
        }
        const std::int64_t uMP = MezniOdchylka(MenePresnyKod(kodK, p.Data.KodK), p.Data.vym, vym);
        // The part keeps its own area when the difference exceeds the limit, when the parcel's
        // digit is lower than the part's, or when the parcel's Prepinac is set. With a parcel of
        // 1000, a part of 1012 and a limit of 10, the 12 keeps 1012.
        if (rozdil > uMP || OmezZpusob(p.Data.zpu) < zpu || p.Data.Prepinac != 0) {
            stav = 2;
            return konec;
        }
    }
    // A whole parcel whose part has no area of its own takes the parcel's: there is nothing
    // to compare with the limit, and keeping 0 would correct the parcel to nothing.
    if (stav == 1 || MezniOdchylka(kodK, p.Data.vym, vym) >= rozdil) {
        // Within the limit the parcel's area replaces the computed one, so a whole parcel shows no
        // difference; kodK stays the part's.
        vym = p.Data.vym;
        zpu = OmezZpusob(p.Data.zpu);
    }
    // Overwrites the 1 of a part without an area, which has just received the parcel's.
    stav = 2;
    return konec;
}

bool TDilPozParc::Prumeruj(bool JeCela)
{
    stav = 0;
    oprava = 0;
    bool konec = false;
    const std::int64_t A1 = Data.vym1, A2 = Data.vym2;
    if (A1 != 0 && A2 != 0) {
        // The operands are 64-bit, so their sum cannot wrap before it is halved.
        vym = ZaokrouhliVymeru(static_cast<long double>(A1 + A2) / 2);
        zpu = 0;
        // Unlike the parts in TDilParc, two areas are averaged whatever their methods and codes,
        // and the mean carries the less precise code.
        kodK = MenePresnyKod(Data.kodK1, Data.kodK2);
        const std::int64_t uMP = MezniOdchylka(kodK, vym, vym);
        const std::int64_t deltaP = std::llabs(A1 - A2);
        if (deltaP > uMP)
            konec =
                DotazDvojiVypocet(QStringLiteral("Překročena mezní odchylka pro dvojí výpočet výměr u dílu "
                                                 "parcely PZE") +
                                      CR + QStringLiteral(" DČíslo   NČíslo  NDíl PČíslo") + CR,
                                  VratParcCis(), deltaP, uMP);
    } else if (JeCela && PozParc && PozParc->Data.vym > 0) {
        // A whole part takes its parcel's area even if one computation exists; only two
        // computations outrank it.
        vym = PozParc->Data.vym;
        kodK = PozParc->Data.kodK;
    } else {
        if (A1 > 0) {
            vym = Data.vym1;
            zpu = OmezZpusob(Data.zpu107);
            kodK = Data.kodK1;
        } else {
            // Also reached when both areas are 0, which gives vym = 0 and is marked just below.
            vym = Data.vym2;
            zpu = OmezZpusob(Data.zpu207);
            kodK = Data.kodK2;
        }
        if (A1 == 0 && A2 == 0) {
            stav = 1;
            if (PozParc) kodK = PozParc->Data.kodK;
        }
    }
    // This state replaces the 1 set above, so a part without an area shows 1 only if it is neither
    // whole nor switched.
    if (JeCela)
        stav = 2;
    else if (Data.Prepinac != 0)
        stav = 64;
    return konec;
}
