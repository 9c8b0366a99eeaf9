// The computation of areas: the parts of every parcel listed in groups, balanced against the
// area of the parcel they make up, each correction marked and explained in a footnote.

#include "document/HlaseniVypoctu.h"
#include "document/OpravneTexty.h"
#include "document/PresnyVypocet.h"
#include "document/RadkyPomocne.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Texty.h"
#include "document/VystupVypoctu.h"
#include "platform/MessageBox.h"
#include "results/ParametryVysledku.h"

#include <algorithm>
#include <limits>

namespace {

constexpr QChar CR = QLatin1Char('\r');

TDilParc* DilKN(TAbstractRadka* r)
{
    // Unchecked cast, valid for rows taken from DilyKN; DilZE is its counterpart for rows from
    // DilyZE.
    return static_cast<TDilParc*>(r);
}

TDilPozParc* DilZE(TAbstractRadka* r)
{
    return static_cast<TDilPozParc*>(r);
}

bool Ano(const QString& Text)
{
    // Any answer other than Yes counts as a refusal.
    return platform::ask({QStringLiteral("Varování"), Text, platform::MessageIcon::Warning,
                          platform::MessageButton::Yes | platform::MessageButton::No}) ==
           platform::MessageButton::Yes;
}

// The question shows the numbers; they are compared wide before it is asked.
int ProZobrazeni(std::int64_t x)
{
    return static_cast<int>(
        std::clamp<std::int64_t>(x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A part without a link to a cadastral row.
bool BezKN(const TDilPozParc* d)
{
    // PrazdnaNovParc stands for an empty link, so testing for null alone would take such a part
    // for a linked one.
    return d->KNTyp == TKNTyp::Neni || !d->KNParc || d->KNParc == PrazdnaNovParc;
}

// The determination of one computation in brackets: "(" + method digit, area + ")".
void ZavorkaUrceni(TVystup& v, int Radek, double Vymera, int Cislice)
{
    // The bracket opens in column 8 and closes in column 9, so both cells have to be written
    // together: "(2" and "350)".
    v.Vloz(Radek, 8, QLatin1Char('(') + QString::number(Cislice));
    v.Vloz(Radek, 9, CisloNaText(9, 0, Vymera) + QLatin1Char(')'));
}

// The least precise quality code of a parcel and its parts (a part's replaces it only when
// strictly less precise).
std::uint8_t NejmenePresnyKod(std::uint8_t KodParcely, const QList<TAbstractRadka*>& Dily)
{
    std::uint8_t kod = KodParcely;
    for (TAbstractRadka* r : Dily) {
        const std::uint8_t k = static_cast<const TAbstractDil*>(r)->kodK;
        if (JeMenePresny(k, kod)) kod = k;
    }
    return kod;
}

// The mark and the bracketed value of a corrected parcel in its group: the corrected area
// with the original struck out, or the signed correction.
void ZapisOpravu(TVystup& v, int Radek, int Poznamka, std::int64_t Vymera, std::int64_t Oprava)
{
    // Expects the parcel's area in the row above, which is the one struck out. An area of 1000
    // with a correction of -12 gives "(988)" under the struck 1000, or the signed correction alone
    // in brackets.
    v.Vloz(Adresa(v, Radek), 2, ZnackaPoznamky(Poznamka));
    if (ParametryVysledku().Vyp.TypOpr != 0) {
        v.Vloz(Adresa(v, Radek), 3, QLatin1Char('(') + CisloNaText(9, 0, Vymera + Oprava) + QLatin1Char(')'));
        v.Skrtni(Adresa(v, Radek - 1), 3, 3);
    } else {
        v.Vloz(Adresa(v, Radek), 3, QLatin1Char('(') + Znamenko(Oprava) + QLatin1Char(')'));
    }
}

// The sum row below a group of more than one part.
void SoucetSkupiny(TVystup& v, const TPocSouc& Pocty, std::int64_t Vymera, std::int64_t S, std::int64_t r,
                   bool Oprava, std::int64_t uMP)
{
    v.Podtrhni(0, 1, 13);
    v.VlozVymeru(1, 3, static_cast<std::int32_t>(Vymera));
    // With a part by deduction the parts make up the parcel, so both sums show its area. With a
    // correction the parts stay as they are and both show S. Otherwise parts of 990 balanced to
    // 1000 show 990, the difference 10 and 1000, coloured when the difference exceeds uMP.
    if (Pocty.pOdpoc > 0) {
        v.Vloz(0, 10, CisloNaText(9, 0, Vymera));
        v.Vloz(0, 12, CisloNaText(9, 0, Vymera));
    } else if (Oprava) {
        v.Vloz(0, 10, CisloNaText(9, 0, S));
        v.Vloz(0, 12, CisloNaText(9, 0, S));
    } else {
        v.Vloz(0, 10, CisloNaText(9, 0, S));
        v.Vloz(0, 11, Znamenko(r));
        if (uMP < std::llabs(r)) v.NastavBarvu(0, 11, 11, Zluta);
        v.Vloz(0, 12, CisloNaText(9, 0, Vymera));
    }
}

// The footnotes of the run; a builder called outside a run makes the list itself.
TColUHDP& Poznamky(TSoubor& s)
{
    if (!s.ColUHDP) s.ColUHDP = std::make_unique<TColUHDP>();
    return *s.ColUHDP;
}

} // namespace

// Prints one KN part with its determinations, its area before and after balancing and its mark.
// VyrNaNovou asks for the number of the existing parcel, or of the new one for a set; VyrNaStarou
// asks for the new one. It reads the state and the correction of the part, so callers change these
// after the call.
void TSoubor::TiskNoveParcely(int Radek, TDilParc* C, bool VlozPuvCislo, bool PisDil)
{
    if (!C) return;
    const TIndexProVolani index(*this);
    TVystup& v = Vystup;
    // A positive address appends its rows once; the part is then written into the last.
    if (Radek > 0) v.Vloz(Radek, 1, QString());
    const int r = std::min(Radek, 0);

    const QString list = C->Data.CisloLM->trimmed();
    v.Vloz(r, 4, list.isEmpty() ? VypCisloLM : list);
    const TAbstractRadka* cislo = VlozPuvCislo ? static_cast<const TAbstractRadka*>(C->PuvParc) : C->NovParc;
    if (cislo) v.VlozParcCis(r, 5, cislo->VratParcCis());

    const RecDilParc& d = C->Data;
    const int m1 = CisliceZpusobu(d.zpu107, d.kodK1);
    const int m2 = CisliceZpusobu(d.zpu207, d.kodK2);
    switch (C->stav) {
    case 1:
        v.Vloz(r, 7, QStringLiteral("odpočtem"));
        break;
    case 2:
        // A whole part of a merged parcel shows its method and area in place of the word.
        if (C->PuvParc && C->PuvParc->JeNxParc) {
            v.Vloz(r, 6, QString::number(CisliceZpusobu(C->zpu, C->kodK)));
            v.Vloz(r, 7, TextVymery(C->vym, C->VymDesetiny));
        } else {
            v.Vloz(r, 7, QStringLiteral("celá"));
        }
        // Just one determination fits into the brackets; the second is used when the first has no
        // area.
        if (d.vym1 > 0)
            ZavorkaUrceni(v, r, d.vym1, m1);
        else if (d.vym2 > 0)
            ZavorkaUrceni(v, r, d.vym2, m2);
        break;
    case 4:
        v.Vloz(r, 6, QStringLiteral("z"));
        v.Vloz(r, 7, QStringLiteral("vyrovnání"));
        break;
    default: {
        // A graphical determination beside a numeric one is only informative: in brackets.
        const int c1 = d.vym1 == 0 ? 0 : OmezZpusob(d.zpu107);
        const int c2 = d.vym2 == 0 ? 0 : OmezZpusob(d.zpu207);
        const auto urceni = [&v, r](int Sloupec, double A, int Cislice, bool Informativni) {
            if (A == 0) return;
            v.Vloz(r, Sloupec,
                   Informativni ? QLatin1Char('(') + QString::number(Cislice)
                                : DoplnMezeryZleva(QString::number(Cislice), 2));
            // An area such as 0.3 would be printed as 0, so it gets two decimals.
            const QString plocha =
                A > 0 && A < 0.5 && !Informativni ? CisloNaText(9, 2, A) : CisloNaText(9, 0, A);
            v.Vloz(r, Sloupec + 1, Informativni ? QLatin1Char(' ') + plocha + QLatin1Char(')') : plocha);
        };
        urceni(6, d.vym1, m1, c1 == 0 && c2 >= 1);
        urceni(8, d.vym2, m2, c2 == 0 && c1 >= 1);
        break;
    }
    }

    // vym is the area after balancing, and taking the correction off gives the area before it: 503
    // with a correction of 3 shows 500, 3 and 503. The subtraction is made in 64 bits.
    v.Vloz(r, 10, TextVymery(static_cast<std::int64_t>(C->vym) - C->oprava, C->VymDesetiny));
    if (C->oprava != 0) {
        v.Vloz(r, 11, Znamenko(C->oprava));
        if (MezniOdchylka(C->kodK, C->vym, static_cast<std::int64_t>(C->vym) - C->oprava) <
            std::llabs(C->oprava))
            v.NastavBarvu(r, 11, 11, Zluta);
    }
    // A part that alone makes up a new parcel already has that parcel's final area, so it is
    // entered as a new area and needs no part mark.
    if (C->NovParc && index->DilyKN(C->NovParc).size() == 1) {
        v.VlozNovVym(r, 12, C->vym);
        return;
    }
    v.Vloz(r, 12, TextVymery(C->vym, C->VymDesetiny));
    v.VlozDil(r, PisDil ? ZnackaDiluDo(d.npd) : DoplnMezeryZprava(d.npd, 2));
}

// The ZE counterpart of TiskNoveParcely. It does not bracket a graphical determination beside a
// numeric one, and it takes the limit from the less precise of the two determinations.
void TSoubor::TiskDiluPoz(int Radek, TDilPozParc* DilPoz)
{
    if (!DilPoz) return;
    TVystup& v = Vystup;
    // A positive address appends its rows once; the part is then written into the last.
    if (Radek > 0) v.Vloz(Radek, 1, QString());
    const int r = std::min(Radek, 0);

    const TDilPozParc& d = *DilPoz;
    const QString list = d.Data.CisloLM->trimmed();
    v.Vloz(r, 4, list.isEmpty() ? VypCisloLMPoz : list);
    const bool bezKN = BezKN(&d);
    // A part outside the cadastre has no new number, so the ZE number stands in brackets. A linked
    // part shows the new parcel, reached directly or through its KN part.
    if (d.stav == 1 || bezKN) {
        if (d.PozParc)
            v.Vloz(r, 5,
                   QLatin1Char('(') + UpravParcCis(d.PozParc->Data.pc, StavebniTabulky(v)) +
                       QLatin1Char(')'));
    } else if (d.KNTyp == TKNTyp::Nov) {
        v.VlozParcCis(r, 5, d.KNParc->VratParcCis());
    } else if (d.KNTyp == TKNTyp::DilKN) {
        if (const TNovParc* n = static_cast<const TDilParc*>(d.KNParc)->NovParc)
            v.VlozParcCis(r, 5, n->Data.pc);
    }
    // The same condition decides in VyrovnejDilPozNaPoz which parts add to SoucetNovVym, so the
    // areas marked as new and the sum have to change together.
    if (d.stav == 1 || d.stav == 32 || bezKN)
        v.VlozNovVym(r, 12, d.vym);
    else
        v.Vloz(r, 12, TextVymery(d.vym, d.VymDesetiny));

    const int m1 = CisliceZpusobu(d.Data.zpu107, d.Data.kodK1);
    const int m2 = CisliceZpusobu(d.Data.zpu207, d.Data.kodK2);
    switch (d.stav) {
    case 1:
    case 2:
    case 32:
        v.Vloz(r, 7,
               d.stav == 1   ? QStringLiteral("odpočtem")
               : d.stav == 2 ? QStringLiteral("celá")
                             : QStringLiteral("dle KN"));
        if (d.Data.vym1 > 0)
            ZavorkaUrceni(v, r, d.Data.vym1, m1);
        else if (d.Data.vym2 > 0)
            ZavorkaUrceni(v, r, d.Data.vym2, m2);
        break;
    case 4:
        v.Vloz(r, 6, QStringLiteral("z"));
        v.Vloz(r, 7, QStringLiteral("vyrovnání"));
        break;
    default:
        if (d.Data.vym1 != 0) {
            v.Vloz(r, 6, DoplnMezeryZleva(QString::number(m1), 2));
            v.Vloz(r, 7, QString::number(d.Data.vym1));
        }
        if (d.Data.vym2 != 0) {
            v.Vloz(r, 8, DoplnMezeryZleva(QString::number(m2), 2));
            v.Vloz(r, 9, QString::number(d.Data.vym2));
        }
        break;
    }

    v.Vloz(r, 10, TextVymery(static_cast<std::int64_t>(d.vym) - d.oprava, d.VymDesetiny));
    if (d.oprava != 0) {
        v.Vloz(r, 11, Znamenko(d.oprava));
        const std::uint8_t kod = MenePresnyKod(d.Data.kodK1, d.Data.kodK2);
        if (MezniOdchylka(kod, d.vym, static_cast<std::int64_t>(d.vym) - d.oprava) < std::llabs(d.oprava))
            v.NastavBarvu(r, 11, 11, Zluta);
    }
    if (!bezKN) v.VlozDil(r, ZnackaDiluDo(d.Data.Dil));
}

// Balances the KN parts of a new parcel, or of a set of parts, onto its area, which is already
// determined. The parts keep their balanced areas for the groups that VyrNaStarou prints later, so
// this has to run before it.
void TSoubor::VyrNaNovou(TNovParc* NaKterou, bool VyrovCisDily, bool JeSouParc)
{
    if (!NaKterou) return;
    const TIndexProVolani index(*this);
    TVystup& v = Vystup;
    TNovParc& n = *NaKterou;
    const QList<TAbstractRadka*>& dily = index->DilyKN(NaKterou);
    TPocSouc pocty;
    TAbstractColDil::SpoctiPocty(dily, pocty);
    const bool graficke = pocty.pGraf > 0;
    // Needs a method, an area and at least two parts. Parts without a graphical one among them are
    // balanced only when the caller asks for it.
    if (n.VypZpu == 0 || n.VypocVymera == 0 || pocty.pVsech < 2 || !(graficke || VyrovCisDily)) return;
    const bool cislicove = VyrovCisDily && !graficke;

    // A failure is reported and the block is still written.
    if (!TAbstractColDil::VyrovnejVymery(dily, n.VypocVymera, n.VypZpu, pocty, cislicove))
        ZobrazChybu(QStringLiteral("Překročení odchylky u vyrovnávaného dílu na novou parcelu p.č.") +
                    n.Data.pc.str());

    v.Vloz(2, 1,
           cislicove   ? QStringLiteral("Vyrovnání dílů")
           : JeSouParc ? QStringLiteral("Vyrovnání uceleného souboru dílů (parcel)")
                       : QStringLiteral("Vyrovnání dílů číselně určené výměry"));
    for (TAbstractRadka* r : dily) {
        TDilParc* d = DilKN(r);
        v.Vloz(1, 1, QStringLiteral("do"));
        v.Vloz(0, 2, QStringLiteral("skupiny"));
        // A group is numbered by the table position of its existing parcel plus 1, the same number
        // VyrNaStarou writes at the head of the group.
        v.Vloz(0, 3, QStringLiteral("č.") + CisloSkupiny(index->Pozice(d->PuvParc) + 1));
        if (d->stav == 2) v.VlozVymeru(0, 10, d->vym);
        TiskNoveParcely(0, d, !JeSouParc, JeSouParc);
        // The row above shows the part as it came in; from now on it carries the method of the
        // target. State 4 makes later printing show it as taken from balancing, state 2 stays
        // whole, and the cleared correction is not printed again.
        d->zpu = OmezZpusob(n.VypZpu);
        if (d->stav != 2) d->stav = 4;
        d->oprava = 0;
    }

    v.Podtrhni(0, 4, 13);
    v.VlozParcCis(1, 5, n.Data.pc);
    // A set is an intermediate step, so its area is not entered as new and stays out of
    // SoucetNovVym.
    if (JeSouParc) {
        v.Vloz(0, 3, QStringLiteral("Soubor č:"));
        v.VlozVymeru(0, 12, n.VypocVymera);
    } else {
        v.VlozNovVym(0, 12, n.VypocVymera);
        SoucetNovVym += n.VypocVymera;
    }
    v.Vloz(0, 6, CisloSkupiny(CisliceZpusobu(n.VypZpu, n.Data.kodK)));
    v.VlozVymeru(0, 7, n.VypocVymera);
    if (pocty.pOdpoc > 0) {
        v.VlozVymeru(0, 10, n.VypocVymera);
    } else {
        // The parts as they were before the balancing, as in the groups of the existing parcels.
        const std::int64_t soucet = pocty.sVsech;
        const std::int64_t rozdil = n.VypocVymera - soucet;
        v.Vloz(0, 10, CisloNaText(9, 0, soucet));
        v.Vloz(0, 11, Znamenko(rozdil));
        if (cislicove && rozdil != 0) {
            // Compares the difference with the number of parts: with 3 parts a difference of 5
            // takes text 3, a difference of 2 takes text 4.
            const int typ = pocty.pVsech < std::llabs(rozdil) ? 3 : 4;
            const int cislo = Poznamky(*this).Pridej(
                TextOpravy(OpravneTexty().VratTextAuto(typ), Znamenko(rozdil), n.Data.pc),
                TDruhPoznamky::Vypocet);
            v.Vloz(0, 2, ZnackaPoznamky(cislo));
            n.IdxOprava = cislo;
        }
    }
    // Tells SestavDilci that this parcel is finished.
    n.Stav = 4;
}

// Settles the parts of an existing parcel against its area: it finds the difference and its limit,
// decides between balancing the parts and correcting the parcel, then prints the group with its
// head, note and sum. A refused question clears PokracovatVypocet and ends the call before the
// group is printed.
void TSoubor::VyrNaStarou(TPuvParc* StaraParcela, bool DKM)
{
    if (!StaraParcela) return;
    const TIndexProVolani index(*this);
    TVystup& v = Vystup;
    TPuvParc& p = *StaraParcela;
    const QString cislo = p.Data.pc;
    // A copy, because the parts are reordered below and the list in the index has to keep its
    // order.
    QList<TAbstractRadka*> dily = index->DilyKN(StaraParcela);
    TPocSouc pocty;
    TAbstractColDil::SpoctiPocty(dily, pocty);
    const std::int64_t q = pocty.pVsech;
    const std::int64_t S = pocty.sVsech;
    // Positive when the parts fall short: an area of 1000 and parts of 990 give 10. A correction
    // is -r, here -10, which brings the parcel down to its parts.
    std::int64_t r = p.Data.vym - S;

    if (q == 0) {
        if (p.Data.VBremeno == 0)
            PokracovatVypocet = Ano(QStringLiteral("Z dosavadní parcely č. ") + cislo +
                                    QStringLiteral(" nevznikají žádné nové parcely!!!") + CR +
                                    QStringLiteral("Pokračovat ve výpočtu?"));
        return;
    }
    SoucetPuvVym += p.Data.vym;
    if (pocty.pOdpoc > 0) {
        // A part by deduction takes up whatever remains, so there is no difference left to judge.
        r = 0;
        if (DKM) {
            PokracovatVypocet = Ano(QStringLiteral("V digitální mapě nelze použít odpočet u dosavadní ") +
                                    cislo + CR + QStringLiteral("Pokračovat ve výpočtu?"));
            if (!PokracovatVypocet) return;
        }
    }

    const bool graficka = OmezZpusob(p.Data.zpu) == 0;
    std::int64_t uMP;
    // With graphical data the limit follows the least precise code found, and it doubles when more
    // than one part can still be changed: 4 parts with 1 fixed leave 3, so it doubles. Otherwise
    // the parcel's own code decides.
    if (pocty.pGraf > 0 || graficka) {
        uMP = MezniOdchylka(NejmenePresnyKod(p.Data.KodK, dily), S, p.Data.vym);
        if (q - pocty.pNevyr > 1) uMP *= 2;
    } else {
        uMP = MezniOdchylka(p.Data.KodK, S, p.Data.vym);
    }

    // A correction puts the parcel's own area right instead of balancing its parts; its kind
    // chooses the text: 0 text 1, 1 text 2, 3 text 5.
    bool oprava = false;
    int druh = 0;
    const int druhBezVyrovnani = !graficka ? 1 : (pocty.pGraf < q ? 0 : 1);
    // When no part is left that may be changed, the difference can only go to the parcel. The next
    // branch does the same on request of its switch, whatever the parts are.
    if (p.Data.Prepinac == 0 && pocty.pNevyr + pocty.pSour == q && r != 0) {
        oprava = true;
        druh = druhBezVyrovnani;
    } else if (p.Data.Prepinac != 0 && r != 0) {
        oprava = true;
        druh = druhBezVyrovnani;
    } else {
        if (uMP < std::llabs(r)) {
            PokracovatVypocet = DotazOdchylkaSkupiny(cislo, ProZobrazeni(r), ProZobrazeni(uMP));
            if (!PokracovatVypocet) return;
        }
        // Balancing needs at least two parts and one that is not fixed; otherwise any difference
        // becomes a correction.
        if (q != 1 && pocty.pNevyr != q) {
            bool vyrovnat = true;
            // Balancing goes ahead unasked when the difference is within the limit and the parcel
            // is numeric, has a graphical part or needs no change. Otherwise the user may choose
            // to correct the parcel, and a refusal leads back to balancing.
            if (!((!graficka || pocty.pGraf > 0 || r == 0) && uMP >= std::llabs(r)) &&
                DotazOpravitUHDP(cislo)) {
                vyrovnat = false;
                oprava = true;
                druh = 0;
            }
            // If the balancing fails, the parcel is corrected after all, with text 5.
            if (vyrovnat &&
                !TAbstractColDil::VyrovnejVymery(dily, p.Data.vym, OmezZpusob(p.Data.zpu), pocty, false)) {
                oprava = true;
                druh = 3;
            }
        } else if (p.Data.vym != S) {
            oprava = true;
            druh = 0;
        }
    }

    PridejRadek(v);
    // The parts that keep the parcel's number lead the group, each put to the very front.
    for (qsizetype i = 0; i < dily.size(); ++i) {
        // Moving a part to the front shifts only parts already passed, so the loop skips none.
        // Several matching parts end up in reverse order.
        const TNovParc* n = DilKN(dily[i])->NovParc;
        if (n && n->Data.pc == cislo) dily.move(i, 0);
    }
    const int prvni = PosledniRadek(v) + 1;
    for (TAbstractRadka* r2 : std::as_const(dily)) {
        TDilParc* d = DilKN(r2);
        PridejRadek(v);
        // A single part of a corrected parcel would print as whole and hide its determination.
        // State 0 for the time of printing brings out the numbers, then the part becomes whole
        // again.
        const bool celaSOpravou = q == 1 && oprava;
        if (celaSOpravou) d->stav = 0;
        TiskNoveParcely(0, d, false, true);
        if (celaSOpravou) d->stav = 2;
        d->oprava = 0;
        // A new parcel made of this part alone gets its area and method here and is counted here.
        // One with more parts is completed by VyrNaNovou or SestavDilci, and adding its parts now
        // would count it twice.
        if (d->NovParc && index->DilyKN(d->NovParc).size() == 1) {
            d->NovParc->VypocVymera = d->vym;
            d->NovParc->VypZpu = d->zpu;
            SoucetNovVym += d->vym;
        }
    }

    v.Vloz(Adresa(v, prvni), 1, CisloSkupiny(index->Pozice(StaraParcela) + 1));
    const QList<TPuvParc*>& sloucene = index->Sloucene(StaraParcela);
    if (p.JeNxParc) {
        // The merged parcels share the rows of the parts, one to a row; rows are added when there
        // are more of them than parts.
        for (qsizetype i = 0; i < sloucene.size(); ++i) {
            const int radek = prvni + static_cast<int>(i);
            if (radek > PosledniRadek(v)) PridejRadek(v);
            v.VlozParcCis(Adresa(v, radek), 2, sloucene[i]->Data.pc);
            v.VlozVymeru(Adresa(v, radek), 3, sloucene[i]->Data.vym);
        }
    } else {
        v.VlozParcCis(Adresa(v, prvni), 2, cislo);
        v.VlozVymeru(Adresa(v, prvni), 3, p.Data.vym);
    }

    int poznamka = 0;
    if (oprava) {
        // A difference above the limit takes text 1, whatever was chosen before. A text of the
        // parcel's own, or the first one found among the merged parcels, goes before the standard
        // texts.
        if (uMP < std::llabs(r)) druh = 0;
        const TPuvParc* sTextem = nullptr;
        QStringList cisla;
        if (p.JeNxParc) {
            for (const TPuvParc* e : sloucene) {
                cisla.append(e->Data.pc);
                if (!sTextem && e->Data.TypOprTXT != 0) sTextem = e;
            }
        } else {
            cisla.append(cislo);
            if (p.Data.TypOprTXT != 0) sTextem = &p;
        }
        const QString vzor = sTextem ? sTextem->Data.MujOprTxt
                                     : OpravneTexty().VratTextAuto(druh == 0   ? 1
                                                                   : druh == 1 ? 2
                                                                               : 5);
        const QString text = TextOpravy(vzor, Znamenko(-r), cisla.join(QLatin1Char(',')));
        // An identical text keeps its number, so the same footnote is not listed twice.
        poznamka = Poznamky(*this).Najdi(text);
        if (poznamka == 0) poznamka = Poznamky(*this).Pridej(text, TDruhPoznamky::Vypocet);
        // The statement of areas reads the note number and the signed correction from here.
        p.IdxOprava = poznamka;
        p.Oprava = static_cast<std::int32_t>(-r);
        if (!p.JeNxParc) {
            // A group of one part has a single row, and the bracketed value needs one below it.
            if (prvni + 1 > PosledniRadek(v)) PridejRadek(v);
            ZapisOpravu(v, prvni + 1, poznamka, p.Data.vym, -r);
        }
    }
    if (q > 1) {
        SoucetSkupiny(v, pocty, p.Data.vym, S, r, oprava, uMP);
        // In a merged group the rows below the first hold other parcels, so the correction goes
        // under the sum row, whose area is then the one struck out.
        if (p.JeNxParc && oprava) {
            PridejRadek(v);
            ZapisOpravu(v, PosledniRadek(v), poznamka, p.Data.vym, -r);
        }
    }
}

// Adds up a new parcel from parts that VyrNaStarou has settled, so it follows the groups of the
// existing parcels. Parcels with fewer than two parts or already balanced by VyrNaNovou are passed
// over, as their areas are set there.
void TSoubor::SestavDilci(TNovParc* NovParc, bool DKM)
{
    Q_UNUSED(DKM);
    if (!NovParc || NovParc->Stav == 4) return;
    const TIndexProVolani index(*this);
    const QList<TAbstractRadka*>& dily = index->DilyKN(NovParc);
    if (dily.size() <= 1) return;
    TVystup& v = Vystup;
    TNovParc& n = *NovParc;

    v.Vloz(2, 7, QStringLiteral("Sestavení parcely z dílů"));
    std::int64_t soucet = 0;
    // Starts high so that the first part replaces it; the parcel takes the lowest method among its
    // parts, so methods 2, 0 and 1 give 0.
    int nejmensiZpusob = 10;
    for (TAbstractRadka* r : dily) {
        const TDilParc* d = DilKN(r);
        v.VlozParcCis(1, 5, d->PuvParc ? d->PuvParc->Data.pc.str() : QString());
        const QString skupina =
            QStringLiteral(" ze skupiny č.") + QString::number(index->Pozice(d->PuvParc) + 1);
        v.Vloz(0, 6,
               d->Data.npd.isEmpty()
                   ? QStringLiteral("díl") + skupina
                   : QStringLiteral("díl \"") + d->Data.npd.str() + QLatin1Char('"') + skupina);
        v.Vloz(0, 12, TextVymery(d->vym, d->VymDesetiny));
        soucet += d->vym;
        nejmensiZpusob = std::min<int>(nejmensiZpusob, d->zpu);
    }
    v.Podtrhni(0, 4, 13);
    v.VlozParcCis(1, 5, n.Data.pc);
    v.VlozNovVym(0, 12, static_cast<std::int32_t>(soucet));
    n.VypocVymera = static_cast<std::int32_t>(soucet);
    n.VypZpu = static_cast<std::uint8_t>(nejmensiZpusob);
    SoucetNovVym += static_cast<std::int32_t>(soucet);
    // An area entered for the parcel is shown in brackets for comparison and does not change the
    // result. A sum of 1000 against 1010 with a limit of 8 colours both cells, since 10 is more
    // than 8.
    if (n.Data.vym != 0) {
        v.Vloz(0, 6, QLatin1Char('(') + QString::number(CisliceZpusobu(n.Data.zpu07, n.Data.kodK)));
        v.Vloz(0, 7, CisloNaText(9, 0, n.Data.vym) + QLatin1Char(')'));
        if (MezniOdchylka(n.Data.kodK, n.Data.vym, soucet) < std::llabs(soucet - n.Data.vym)) {
            v.NastavBarvu(0, 7, 7, Zluta);
            v.NastavBarvu(0, 12, 12, Zluta);
        }
    }
}

// Fits the ZE parts lying under a new parcel or a KN part to its area. It needs that area to be
// final and has to precede VyrovnejDilPozNaPoz, which prints and counts the parts by the states
// set here.
void TSoubor::VyrovnejPozNaNoveDily(TAbstractRadka* NaKterou)
{
    if (!NaKterou) return;
    const TIndexProVolani index(*this);
    const QList<TAbstractRadka*>& dily = index->DilyZE(NaKterou);
    if (dily.isEmpty()) return;
    const std::int64_t plocha = NaKterou->VratVym();
    const std::uint8_t zpusob = NaKterou->VratZpu();
    // A single part simply takes over the area, without a block of its own. State 32 has it
    // printed as following the KN, and decimals are kept only for an area that is 0 as a whole
    // number.
    if (dily.size() == 1) {
        TDilPozParc* d = DilZE(dily.front());
        d->vym = static_cast<std::int32_t>(plocha);
        d->VymDesetiny = plocha == 0 ? NaKterou->VratVymDesetiny() : 0.0;
        d->stav = 32;
        return;
    }

    // The new parcel, and for a KN part its mark, that the parts are balanced onto.
    const auto* dilKN = dynamic_cast<const TDilParc*>(NaKterou);
    const QString cislo =
        dilKN ? (dilKN->NovParc ? dilKN->NovParc->Data.pc.str() : QString()) : NaKterou->VratParcCis();

    TPocSouc pocty;
    TAbstractColDil::SpoctiPocty(dily, pocty);
    // If no part may be changed, the whole ones are released, to state 64 or 0 depending on their
    // switch, and the counts are taken again to match.
    if (pocty.pNevyr == pocty.pVsech) {
        for (TAbstractRadka* r : dily) {
            TDilPozParc* d = DilZE(r);
            if (d->stav != 2) continue;
            if (d->Data.Prepinac != 0) {
                d->stav = 64;
            } else {
                d->stav = 0;
                d->zpu = 0;
            }
        }
        TAbstractColDil::SpoctiPocty(dily, pocty);
    }
    // Remembered before the balancing: if the parts are still fixed and their sum differs, the
    // block ends with a remark.
    const bool nelzeVyrovnat = pocty.pNevyr == pocty.pVsech;
    const std::int64_t S = pocty.sVsech;
    if (!TAbstractColDil::VyrovnejVymery(dily, plocha, zpusob, pocty, false))
        ZobrazChybu(QStringLiteral("Překročení odchylky u vyrovnávaného dílu PZE na novou parcelu p.č.") +
                    cislo);

    TVystup& v = Vystup;
    const int pocetPuv = static_cast<int>(ColPuvParc->Count());
    const std::uint16_t prevaha = ColPozParc->Prevaha;
    v.Vloz(1, 1, QStringLiteral("Vyrovnání dílů na výměru parcely KN"));
    for (TAbstractRadka* r : dily) {
        TDilPozParc* d = DilZE(r);
        v.Vloz(1, 1, QStringLiteral("do"));
        v.Vloz(0, 2, QStringLiteral("skupiny"));
        // ZE groups are numbered on from the existing parcels: with 5 of those, the ZE parcel at
        // position 2 has group 8.
        v.Vloz(0, 3, QStringLiteral("č.") + CisloSkupiny(index->Pozice(d->PozParc) + pocetPuv + 1));
        TiskDiluPoz(0, d);
        // Replaces what TiskDiluPoz put into column 5: the target stands in the closing row, so
        // the part's row names the ZE parcel it comes from.
        if (d->PozParc)
            v.Vloz(0, 5,
                   QLatin1Char('(') + UpravParcCis(d->PozParc->Data.pc, StavebniTabulky(v)) +
                       (d->PozParc->Data.DruhPodkl != prevaha ? d->PozParc->VratZdroj() : QString()) +
                       QLatin1Char(')'));
        v.VlozDil(0, ZnackaDiluDo(d->Data.Dil));
        if (d->stav != 2) d->stav = 4;
        d->zpu = zpusob;
        d->oprava = 0;
    }
    v.Podtrhni(0, 4, 13);
    v.VlozParcCis(1, 5, cislo);
    if (dilKN) v.VlozDil(0, DoplnMezeryZprava(dilKN->Data.npd, 2));
    v.Vloz(0, 6, QString::number(zpusob));
    v.Vloz(0, 7, CisloNaText(9, 0, plocha));
    v.Vloz(0, 10, CisloNaText(9, 0, S));
    v.Vloz(0, 11, Znamenko(plocha - S));
    v.Vloz(0, 12, CisloNaText(9, 0, plocha));
    SoucetNovVym += static_cast<std::int32_t>(plocha);
    if (nelzeVyrovnat && plocha != S) v.Vloz(1, 10, QStringLiteral("!!! Nelze provést vyrovnání !!!"));
}

// Settles the ZE parts against the area of their ZE parcel, as VyrNaStarou does for KN parts,
// after those under KN rows have been fitted to them. The group is printed even when the parcel is
// corrected.
void TSoubor::VyrovnejDilPozNaPoz(TPozParc* DosPozParc)
{
    // A "No" to a group's limit stops the rest of the ZE balancing of the run.
    if (!DosPozParc || !PokracovatVypocet) return;
    TPozParc& p = *DosPozParc;
    if (p.Data.vym == 0) {
        // Its area is unknown: the balance of the former state would be wrong, not the sum.
        NulovaVymeraPoz = true;
        return;
    }
    const TIndexProVolani index(*this);
    const QList<TAbstractRadka*>& dily = index->DilyZE(DosPozParc);
    if (dily.isEmpty()) return;
    TVystup& v = Vystup;
    TPocSouc pocty;
    TAbstractColDil::SpoctiPocty(dily, pocty);
    const std::int64_t q = pocty.pVsech;
    const std::int64_t S = pocty.sVsech;
    std::int64_t r = p.Data.vym - S;
    SoucetPuvVym += p.Data.vym;
    if (pocty.pOdpoc > 0) r = 0;

    const std::uint8_t kod = NejmenePresnyKod(p.Data.kodK, dily);
    OdchylkyPK09 = KoeficientyOdchylky(kod);
    // Both areas given to the limit are the parcel's own, so it does not depend on the sum of the
    // parts. It doubles when more than one part can still be changed.
    std::int64_t uMP = MezniOdchylka(kod, p.Data.vym, p.Data.vym);
    if (q - pocty.pNevyr > 1) uMP *= 2;

    bool oprava = false;
    // Without a graphical part, or with the switch set, the parts stay and the parcel takes the
    // difference. A part by deduction always leads to balancing, with r already 0.
    if (pocty.pOdpoc == 0 && (pocty.pGraf == 0 || p.Data.Prepinac != 0)) {
        oprava = r != 0;
    } else {
        if (uMP < std::llabs(r)) {
            PokracovatVypocet = DotazOdchylkaSkupiny(p.Data.pc, ProZobrazeni(r), ProZobrazeni(uMP));
            if (!PokracovatVypocet) return;
        }
        if (!TAbstractColDil::VyrovnejVymery(dily, p.Data.vym, 0, pocty, false)) oprava = true;
    }

    PridejRadek(v);
    const int prvni = PosledniRadek(v) + 1;
    for (TAbstractRadka* r2 : dily) {
        TDilPozParc* d = DilZE(r2);
        PridejRadek(v);
        const bool celaSOpravou = q == 1 && oprava;
        if (celaSOpravou) d->stav = 0;
        TiskDiluPoz(0, d);
        if (celaSOpravou) d->stav = 2;
        d->oprava = 0;
        // Parts balanced onto a KN parcel were counted with its area in VyrovnejPozNaNoveDily.
        // That method adds nothing for a single part in state 32, so it is counted here with the
        // parts outside the cadastre.
        if (d->stav == 1 || d->stav == 32 || BezKN(d)) SoucetNovVym += d->vym;
    }
    const QString zdroj = p.Data.DruhPodkl != ColPozParc->Prevaha ? p.VratZdroj() : QString();
    v.Vloz(Adresa(v, prvni), 1,
           CisloSkupiny(index->Pozice(DosPozParc) + static_cast<int>(ColPuvParc->Count()) + 1));
    v.Vloz(Adresa(v, prvni), 2,
           QLatin1Char('(') + UpravParcCis(p.Data.pc, StavebniTabulky(v)) + zdroj + QLatin1Char(')'));
    v.VlozVymeru(Adresa(v, prvni), 3, p.Data.vym);

    if (oprava) {
        const QString vzor = p.Data.TypOprTXT != 0 ? p.Data.MujOprTxt
                                                   : OpravneTexty().VratTextAuto(uMP < std::llabs(r) ? 1 : 5);
        const QString text =
            TextOpravy(vzor, Znamenko(-r), p.Data.pc.str() + QLatin1Char(' ') + p.VratZdroj());
        TColUHDP& poznamky = Poznamky(*this);
        int poznamka = poznamky.Najdi(text);
        // A note found again may have come from the KN computation and is then marked as belonging
        // to both. Note numbers start at 1 and list indexes at 0.
        if (poznamka == 0)
            poznamka = poznamky.Pridej(text, TDruhPoznamky::ZE);
        else if (poznamky.Items(poznamka - 1).Druh != TDruhPoznamky::ZE)
            poznamky.NastavDruh(poznamka, TDruhPoznamky::Oba);
        p.IdxOprava = poznamka;
        p.Oprava = static_cast<std::int32_t>(-r);
        if (prvni + 1 > PosledniRadek(v)) PridejRadek(v);
        ZapisOpravu(v, prvni + 1, poznamka, p.Data.vym, -r);
    }
    if (q > 1) SoucetSkupiny(v, pocty, p.Data.vym, S, r, oprava, uMP);
}
