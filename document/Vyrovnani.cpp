// Balancing of the parts of one parcel onto its area, in proportion to their areas, within
// the group of the least precise method present; and of a part's BPEJ units onto the part.

#include "document/AbstractCol.h"
#include "document/DilParc.h"
#include "document/PresnyVypocet.h"
#include "document/PuvParc.h"
#include "document/Zaokrouhleni.h"
#include "platform/MessageBox.h"

#include <algorithm>
#include <limits>

namespace {

constexpr QChar CR = QLatin1Char('\r');

// Parts in these states keep their areas.
bool JeNevyrovnavany(std::uint8_t Stav)
{
    return Stav == 2 || Stav == 4 || Stav == 32 || Stav == 64;
}

// Values beyond 32 bits are pinned to the nearest limit instead of wrapping, so a huge difference
// keeps its sign.
std::int32_t NaPole(std::int64_t Hodnota)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        Hodnota, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The cast is unchecked: each row passed in must really be a TAbstractDil.
TAbstractDil* Dil(TAbstractRadka* Radka)
{
    return static_cast<TAbstractDil*>(Radka);
}

// True when the user wants the group to stay unbalanced.
bool DotazOpravaNadMez(const TAbstractDil& Clen, std::int64_t M)
{
    const QString text = QStringLiteral("Oprava výměry ") + QString::number(Clen.oprava) +
                         QStringLiteral(" m2 je větší než mezní odchylka ") + QString::number(M) +
                         QStringLiteral("m2") + CR + QStringLiteral("u vyrovnávané parcely (dílu): ") +
                         Clen.VratParcCis() + CR + CR +
                         QStringLiteral("Vyrovnání skupiny neproběhne - dle bodu 14.8 přílohy KatV.");
    return platform::ask({QStringLiteral("Varování"), text, platform::MessageIcon::Question,
                          platform::MessageButton::Yes | platform::MessageButton::No}) ==
           platform::MessageButton::Yes;
}

} // namespace

// Fills PocSouc from scratch; VyrovnejVymery relies on these counts and sums matching the same
// list. State is tested before method, so a part that keeps its area counts as pNevyr whatever its
// zpu, and never enters a method's sum.
void TAbstractColDil::SpoctiPocty(const QList<TAbstractRadka*>& Dily, TPocSouc& PocSouc)
{
    PocSouc = TPocSouc();
    std::int64_t odpocet = 0;
    for (TAbstractRadka* r : Dily) {
        const TAbstractDil* d = Dil(r);
        if (d->stav == 1) {
            ++PocSouc.pOdpoc;
            odpocet += d->vym;
        } else if (JeNevyrovnavany(d->stav)) {
            ++PocSouc.pNevyr;
            PocSouc.sNevyr += d->vym;
        } else if (d->zpu == 0) {
            ++PocSouc.pGraf;
            PocSouc.sGraf += d->vym;
        } else if (d->zpu == 1) {
            ++PocSouc.pOmer;
            PocSouc.sOmer += d->vym;
        } else if (d->zpu == 2) {
            ++PocSouc.pSour;
            PocSouc.sSour += d->vym;
        }
    }
    // The area of state 1 parts has no field of its own in PocSouc and shows up only in this
    // total.
    PocSouc.sVsech = PocSouc.sGraf + PocSouc.sOmer + PocSouc.sSour + PocSouc.sNevyr + odpocet;
    PocSouc.pVsech = Dily.size();
}

// Returns false only when the user chose to leave the group unbalanced; having nothing to balance
// also counts as true. D, the gap between the parcel and its parts, goes wholly to one method
// group. With a parcel of 500, a kept part of 96 and zpu 0 parts of 300 and 100, D is 4 and the
// proportional shares are 3 and 1.
bool TAbstractColDil::VyrovnejVymery(const QList<TAbstractRadka*>& Dily, std::int64_t VyrVymera,
                                     std::uint8_t VyrZpu, const TPocSouc& PocSouc, bool ZeZaokr)
{
    // Two or more state 1 parts make the remainder ambiguous, and a single part or a list of kept
    // parts leaves nothing to share, so the areas stay untouched.
    if (PocSouc.pOdpoc > 1 || PocSouc.pVsech < 2 || PocSouc.pNevyr == PocSouc.pVsech) return true;
    const std::int64_t D = VyrVymera - PocSouc.sVsech;
    if (PocSouc.pOdpoc == 1) {
        for (TAbstractRadka* r : Dily) {
            TAbstractDil* d = Dil(r);
            if (d->stav != 1) continue;
            d->vym = NaPole(D);
            d->zpu = VyrZpu;
            break;
        }
        return true;
    }
    // Past this point a list without zpu 0 parts can be balanced only when the parcel's own VyrZpu
    // is 0.
    if ((PocSouc.pGraf == 0 && VyrZpu != 0) || ZeZaokr) return true;

    std::uint8_t zpusob;
    std::int64_t S;
    // The lowest zpu present takes the whole difference; parts with a higher one keep their areas
    // even though they count in sVsech.
    if (PocSouc.pGraf >= 1) {
        zpusob = 0;
        S = PocSouc.sGraf;
    } else if (PocSouc.pOmer >= 1) {
        zpusob = 1;
        S = PocSouc.sOmer;
    } else if (PocSouc.pSour >= 1) {
        zpusob = 2;
        S = PocSouc.sSour;
    } else {
        return true;
    }
    QList<TAbstractDil*> clenove;
    for (TAbstractRadka* r : Dily) {
        TAbstractDil* d = Dil(r);
        // Same test order as in SpoctiPocty, so the members' areas add up to S, the divisor of the
        // shares.
        if (!JeNevyrovnavany(d->stav) && d->zpu == zpusob) clenove.append(d);
    }
    // Equal areas keep their order: the first of them takes a remainder that ties.
    std::stable_sort(clenove.begin(), clenove.end(),
                     [](const TAbstractDil* a, const TAbstractDil* b) { return a->vym > b->vym; });

    // A group of members without area has nothing to distribute by.
    QList<std::int64_t> opravy(clenove.size(), 0);
    if (S >= 1) {
        QList<std::int64_t> vahy;
        vahy.reserve(clenove.size());
        for (const TAbstractDil* d : std::as_const(clenove))
            vahy.append(d->vym);
        // The weights were read after the sort, so opravy[i] belongs to clenove[i].
        opravy = RozdelUmerne(vahy, D, S);
    }
    for (qsizetype i = 0; i < clenove.size(); ++i)
        clenove[i]->oprava = NaPole(opravy[i]);

    bool ok = true;
    // Every member is checked before any area changes, so a refusal can still cancel the whole
    // group. The question comes up for each member over its limit, and one Yes is enough. With
    // kodK 3 the limit is 2, so a correction of 3 asks.
    for (const TAbstractDil* d : std::as_const(clenove)) {
        const std::int64_t nova = static_cast<std::int64_t>(d->vym) + d->oprava;
        const std::int64_t M = MezniOdchylka(d->kodK, d->vym, nova);
        if (nova < 0 || std::llabs(d->oprava) > M) {
            if (DotazOpravaNadMez(*d, M)) ok = false;
        }
    }
    for (TAbstractDil* d : std::as_const(clenove)) {
        // Cancelling clears the corrections of all members, also those within their limits, so the
        // addition below leaves their areas as they were.
        if (!ok) d->oprava = 0;
        d->vym = NaPole(static_cast<std::int64_t>(d->vym) + d->oprava);
    }
    return ok;
}

// Works out oprVym and leaves the entered Vym alone. A zero Vym means a missing area: a single
// missing unit takes the rest of the part, while several leave the split undecided.
void TAbstractDil::VyrovnejBPEJ()
{
    std::int64_t S = 0;
    int chybi = 0;
    qsizetype prvniChybejici = -1;
    for (qsizetype i = 0; i < ColBPEJ.Count(); ++i) {
        TBPEJ& b = ColBPEJ.Items(i);
        if (b.Vym != 0) {
            S += b.Vym;
            b.oprVym = b.Vym;
        } else {
            ++chybi;
            if (prvniChybejici < 0) prvniChybejici = i;
        }
    }
    // Units with an area already have oprVym equal to Vym here, even when nothing more is worked
    // out.
    if (chybi > 1 || ColBPEJ.Count() == 0) return;
    const std::int64_t D = static_cast<std::int64_t>(vym) - S;
    if (chybi == 1) {
        ColBPEJ.Items(prvniChybejici).oprVym = NaPole(D);
        return;
    }
    // S is the divisor of the shares, so it must be positive.
    if (S <= 0) return;

    // Indexes are sorted instead of the units, which keeps the order of ColBPEJ; poradi[k] then
    // leads each correction back to its unit. For a part of 903 with units 600 and 300, D is 3 and
    // the shares 2 and 1 give 602 and 301.
    QList<qsizetype> poradi;
    for (qsizetype i = 0; i < ColBPEJ.Count(); ++i)
        poradi.append(i);
    std::stable_sort(poradi.begin(), poradi.end(), [this](qsizetype a, qsizetype b) {
        return ColBPEJ.Items(a).Vym > ColBPEJ.Items(b).Vym;
    });
    QList<std::int64_t> vahy;
    for (const qsizetype i : std::as_const(poradi))
        vahy.append(ColBPEJ.Items(i).Vym);
    const QList<std::int64_t> opravy = RozdelUmerne(vahy, D, S);
    for (qsizetype k = 0; k < poradi.size(); ++k)
        ColBPEJ.Items(poradi[k]).oprava = NaPole(opravy[k]);
    for (TBPEJ& b : ColBPEJ)
        b.oprVym = NaPole(static_cast<std::int64_t>(b.Vym) + b.oprava);
}

void TDilParc::KopirujBPEJ(const TPuvParc& Zdroj, bool BPEJiVymery)
{
    for (const TBPEJ& z : Zdroj.ColBPEJ) {
        TBPEJ b;
        b.Cislo = z.Cislo;
        // Without areas each copied unit gets 0, which VyrovnejBPEJ reads as missing.
        b.Vym = BPEJiVymery ? z.Vym : 0;
        ColBPEJ.Pridej(b);
    }
    // Runs once, after all units are appended to those already held.
    BPEJKontrola();
}
