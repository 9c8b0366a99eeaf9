// The statement of areas: for every existing parcel its state, the new parcels it turns
// into, and their comparison with the parcels of the simplified evidence (ZE) and their
// ownership sheets.

#include "document/KVXVymena.h"
#include "document/RadkyPomocne.h"
#include "document/Soubor.h"
#include "document/Texty.h"
#include "document/VystupVypoctu.h"
#include "platform/MessageBox.h"
#include "results/ParametryVysledku.h"

#include <algorithm>
#include <memory>

namespace {

constexpr QChar CR = QLatin1Char('\r');

// A new parcel is written once per statement.
constexpr std::uint8_t Zapsana = 128;

void Varuj(const QString& Text)
{
    platform::ask(
        {QStringLiteral("Varování"), Text, platform::MessageIcon::Warning, platform::MessageButton::Ok});
}

QString PredponaPoznamky(int Cislo)
{
    // 0 stands for no footnote and gives no prefix.
    return Cislo != 0 ? ZnackaPoznamky(Cislo) + QLatin1Char(' ') : QString();
}

bool JeStavebniDruh(const QString& Druh)
{
    // Accepts the code "13" or a text with "zast"; a slash in the text rules it out.
    const QString d = Druh.trimmed();
    return d == QStringLiteral("13") || (d.contains(QStringLiteral("zast")) && !d.contains(QLatin1Char('/')));
}

// The comparison rows of one new parcel (or of an existing parcel of an easement): how many
// and their area sum.
struct TPorovnani
{
    int Radku = 0;
    std::int64_t Soucet = 0;
};

// Writes the ZE rows of a list of ZE parts. Without the KN numbers, the parts of one ZE
// parcel make one row with their summed area; the parts themselves keep their own areas.
void RadkyZE(TVystup& v, const QList<TAbstractRadka*>& Dily, bool Bremeno, std::uint16_t Prevaha,
             TPorovnani& Porovnani)
{
    // Decides the grouping: with KN numbers printed, parts of one ZE parcel must stay apart, since
    // they may come from different KN parcels.
    const bool sKN = ParametryVysledku().Vyk.VypsatvKN;
    struct TRadek
    {
        const TDilPozParc* Dil;
        std::int64_t Vymera;
        int Dilu;
    };
    QList<TRadek> radky;
    // Maps a ZE parcel to its row in radky. Parts of 100, 50 and 30, the first and last from one
    // parcel, give the rows 130 and 50, so Radku is 2 and Soucet 180. Parts without a ZE parcel
    // share the null key and so one row.
    QHash<const TPozParc*, qsizetype> podleParcely;
    for (TAbstractRadka* r : Dily) {
        const auto* d = static_cast<const TDilPozParc*>(r);
        if (!sKN) {
            const auto it = podleParcely.constFind(d->PozParc);
            if (it != podleParcely.cend()) {
                radky[*it].Vymera += d->vym;
                ++radky[*it].Dilu;
                continue;
            }
            podleParcely.insert(d->PozParc, radky.size());
        }
        radky.append({d, d->vym, 1});
    }
    for (const TRadek& radek : std::as_const(radky)) {
        const TDilPozParc& d = *radek.Dil;
        if (const TPozParc* z = d.PozParc) {
            v.Vloz(0, 10,
                   UpravParcCis(z->Data.pc, StavebniTabulky(v)) +
                       (z->Data.DruhPodkl != Prevaha ? z->VratZdroj() : QString()));
            v.Vloz(0, 11, z->Data.CisloLV);
        }
        if (sKN) {
            // A part linked to an existing parcel names it directly, one linked to a KN part names
            // the parcel that part was cut from. With another link type the cell stays empty.
            const TPuvParc* puv = nullptr;
            if (d.KNTyp == TKNTyp::Puv)
                puv = static_cast<const TPuvParc*>(d.KNParc);
            else if (d.KNTyp == TKNTyp::DilKN)
                puv = static_cast<const TDilParc*>(d.KNParc)->PuvParc;
            if (puv) v.VlozParcCis(0, 9, puv->Data.pc);
        }
        if (!Bremeno) {
            // Decimals and the part mark belong to a single part, so a row that sums several shows
            // neither.
            v.Vloz(0, 12, TextVymery(radek.Vymera, radek.Dilu == 1 ? d.VymDesetiny : 0.0));
            if (radek.Dilu == 1) v.Vloz(0, 13, d.stav == 2 ? QStringLiteral("celá") : d.Data.Dil.str());
        }
        // Moves on after writing, so on return the last row is empty and the final ZE row is the
        // one above it. The underlining at address -1 in SestavVykazVymer counts on this.
        PridejRadek(v);
        ++Porovnani.Radku;
        Porovnani.Soucet += radek.Vymera;
    }
}

// The new parcels of an existing parcel: first the one that keeps its number (or, for a number
// without "/", its stem), then those made of its parts that no other block takes.
QList<TNovParc*> NoveParcely(const TIndexDilu& Index, const TPuvParc& P, TNovParc*& Prvni)
{
    const QString cislo = P.Data.pc;
    // A number with "/" has to match whole; one without it also finds new parcels that share its
    // stem.
    const QList<TNovParc*>& kandidati = cislo.contains(QLatin1Char('/'))
                                            ? Index.NovePodleCisla(cislo)
                                            : Index.NovePodleKmene(KmenCisla(cislo));
    Prvni = nullptr;
    for (TNovParc* n : kandidati)
        if (n->Stav != Zapsana) {
            Prvni = n;
            break;
        }
    QList<TNovParc*> nove;
    if (Prvni) nove.append(Prvni);

    QHash<TNovParc*, int> dilyZP;
    for (TAbstractRadka* r : Index.DilyKN(&P))
        if (TNovParc* n = static_cast<TDilParc*>(r)->NovParc) ++dilyZP[n];
    // The keys of a hash come in no fixed order; sorting them by table position keeps the
    // statement the same from run to run.
    QList<TNovParc*> dalsi = dilyZP.keys();
    std::stable_sort(dalsi.begin(), dalsi.end(), [&Index](const TNovParc* a, const TNovParc* b) {
        return Index.Pozice(a) < Index.Pozice(b);
    });
    const QString kmenP = KmenCisla(cislo);
    for (TNovParc* n : std::as_const(dalsi)) {
        // A new parcel whose number JePuvodniCislo recognises is left out here, as are those
        // already written.
        if (n == Prvni || n->Stav == Zapsana || Index.JePuvodniCislo(n->Data.pc)) continue;
        if (n->Data.pc->contains(QLatin1Char('/'))) {
            // Another part from a parcel of the new number's stem takes it into that block.
            int jine = Index.DilyZeStejnehoKmene(n);
            // The parts from P itself must not count as others. If 12/3 has one part from parcel
            // 12 and two from 15, the block of 15 sees one part of stem 12 and leaves it, while
            // the block of 12 gets 1 - 1 = 0 and takes it.
            if (kmenP == KmenCisla(n->Data.pc)) jine -= dilyZP.value(n);
            if (jine > 0) continue;
        }
        nove.append(n);
    }
    return nove;
}

} // namespace

// Writes the existing parcel at the left, then its new parcels beside and below it, and beside
// these the comparison rows. Writing goes to address 0, the last row; 1 appends a row and -1
// reaches the one above. It reads corrections, computed areas and methods, so the computation of
// areas has to come first.
void TSoubor::SestavVykazVymer(TPuvParc* VykPuvParc)
{
    if (!VykPuvParc) return;
    const TIndexProVolani index(*this);
    TVystup& v = Vystup;
    TPuvParc& p = *VykPuvParc;
    const bool bremeno = Bremeno == 1;
    const QList<TAbstractRadka*>& dilyP = index->DilyKN(VykPuvParc);
    // An encumbrance parcel without parts has nothing to show in an ordinary statement.
    if (!p.JeNxParc && Bremeno == 0 && p.Data.VBremeno == 1 && dilyP.isEmpty()) return;

    const TParametryVykazu& volby = ParametryVysledku().Vyk;
    const bool opravena = p.Oprava != 0;
    if (opravena && volby.TypOpr != 2) {
        // Appends a row for the parcel and puts the correction into the row above. For an area of
        // 1000 and a correction of -12, type 1 writes 988 above the struck-out 1000, type 0 the
        // signed correction; type 2 just puts the note mark before the area.
        v.Vloz(1, 1, QStringLiteral(" "));
        v.Vloz(-1, 2,
               ZnackaPoznamky(p.IdxOprava) + QLatin1Char(' ') +
                   (volby.TypOpr == 1 ? CisloNaText(9, 0, static_cast<double>(p.Data.vym) + p.Oprava)
                                      : Znamenko(p.Oprava)));
        if (volby.TypOpr == 1) v.Skrtni(0, 2, 2);
    }
    const QString predpona = volby.TypOpr == 2 && opravena ? PredponaPoznamky(p.IdxOprava) : QString();
    if (p.Dily.size() < 2 || bremeno) {
        v.VlozParcCis(0, 1, p.Data.pc);
        if (!bremeno) {
            v.Vloz(0, 2, predpona + CisloNaText(9, 0, p.Data.vym));
            v.Vloz(0, 3, p.Data.Druh);
        }
    } else {
        std::int64_t soucet = 0;
        for (const QString& kultura : std::as_const(p.Dily)) {
            // The entry has fixed columns: 7 characters from index 2 are the area, up to 30 from
            // index 9 the kind of land. An area that cannot be read counts as 0 and so shows up in
            // the check of the sum below.
            const std::int64_t vymera = kultura.mid(2, 7).trimmed().toLongLong();
            v.VlozParcCis(1, 1, p.Data.pc);
            v.Vloz(0, 2, predpona + QString::number(vymera));
            v.Vloz(0, 3, kultura.mid(9, 30).trimmed());
            soucet += vymera;
        }
        if (soucet != p.Data.vym)
            Varuj(QStringLiteral("Výměra dosavadní parcely č.") + p.Data.pc.str() +
                  QStringLiteral(" neodpovídá součtu výměr jejích dílů (kultur)"));
    }
    SoucetPuvVym += p.Data.vym;

    const std::uint16_t prevaha = ColPozParc->Prevaha;
    if (bremeno) {
        const QList<TAbstractRadka*>& ze = index->DilyZE(VykPuvParc);
        if (ze.isEmpty()) {
            v.VlozParcCis(0, 9, p.Data.pc);
            v.Vloz(0, 11, p.Data.CisloLV);
            PridejRadek(v);
        } else {
            TPorovnani porovnani;
            RadkyZE(v, ze, true, prevaha, porovnani);
        }
        return;
    }

    TNovParc* prvni = nullptr;
    const QList<TNovParc*> nove = NoveParcely(*index, p, prvni);
    // Without a parcel to carry the number on, the old one is marked as ending, and parcels made
    // of its parts start a row lower.
    if (!prvni && !p.JeNxParc) {
        v.Vloz(0, 4, QStringLiteral("zaniká"));
        if (volby.ZanikLV && !JeN1) v.Vloz(0, 11, QStringLiteral("-"));
        PridejRadek(v);
    }
    if (nove.isEmpty()) {
        PridejRadek(v);
        return;
    }

    int posledniRadku = 0;
    for (TNovParc* n : nove) {
        v.VlozParcCis(0, 4, n->Data.pc);
        v.Vloz(0, 5, PredponaPoznamky(n->IdxOprava) + CisloNaText(9, 0, n->VypocVymera));
        v.Vloz(0, 6, n->Data.Druh);
        v.Vloz(0, 7, n->Data.TypStav);
        if (JeStavebniDruh(n->Data.Druh) && n->Data.TypStav->trimmed().isEmpty()) {
            Varuj(QStringLiteral("U nové stavební parcely") + CR + CR + n->Data.pc.str() + CR + CR +
                  QStringLiteral("není vyplněn typ stavby!"));
            v.NastavBarvu(0, 7, 7, Zluta);
        }
        v.Vloz(0, 8, DoplnMezeryZleva(QString::number(n->VypZpu), 2));
        if (KVX) VypsatKVX(*KVX, *n);
        if (n->Data.Nabyvatel != 0) PridejNabyvatel(n->Data.Nabyvatel);

        TPorovnani porovnani;
        const QList<TAbstractRadka*>& zeN = index->DilyZE(n);
        const QList<TAbstractRadka*>& dilyN = index->DilyKN(n);
        // Here no comparison is listed; Radku stays 0 and the new parcel takes a single row.
        if (n->Data.VypsatDily != 1 || p.JeNxParc || p.NxParc) {
            porovnani.Soucet = n->VypocVymera;
        } else if (!zeN.isEmpty()) {
            RadkyZE(v, zeN, false, prevaha, porovnani);
        } else if (dilyN.size() == 1 && n->Data.VypsatjenLV == 1) {
            const TPuvParc* puv = static_cast<const TDilParc*>(dilyN.front())->PuvParc;
            if (puv) v.Vloz(0, 11, puv->Data.CisloLV);
            porovnani.Radku = 1;
            PridejRadek(v);
        } else {
            // ZE parts are collected over the KN parts and written after them in one call, so that
            // RadkyZE can merge parts of one ZE parcel even when they lie in different KN parts.
            QList<TAbstractRadka*> ze;
            for (TAbstractRadka* r : dilyN) {
                const auto* d = static_cast<const TDilParc*>(r);
                const QList<TAbstractRadka*>& zeD = index->DilyZE(d);
                if (!zeD.isEmpty()) {
                    ze.append(zeD);
                    continue;
                }
                if (d->PuvParc) {
                    v.VlozParcCis(0, 9, d->PuvParc->Data.pc);
                    v.Vloz(0, 11, d->PuvParc->Data.CisloLV);
                }
                v.Vloz(0, 12, TextVymery(d->vym, d->VymDesetiny));
                v.Vloz(0, 13, d->stav == 2 ? QStringLiteral("celá") : d->Data.npd.str());
                PridejRadek(v);
                ++porovnani.Radku;
                porovnani.Soucet += d->vym;
            }
            RadkyZE(v, ze, false, prevaha, porovnani);
        }

        // Evens out the spacing. With no comparison row the parcel's own row is still the last, so
        // one is added; a single row is just underlined; several get their sum in the empty row
        // that was left behind.
        if (porovnani.Radku == 0) {
            PridejRadek(v);
        } else if (porovnani.Radku == 1) {
            v.Podtrhni(-1, 9, 14);
        } else {
            v.Podtrhni(-1, 12, 13);
            v.Vloz(0, 12, PredponaPoznamky(n->IdxOprava) + CisloNaText(9, 0, porovnani.Soucet));
            v.Podtrhni(0, 9, 14);
        }
        SoucetNovVym += n->VypocVymera;
        PridejRadek(v);
        // Keeps NoveParcely from offering the parcel to a later block. It replaces the 4 set by
        // VyrNaNovou, which SestavDilci tests, so parts are balanced and assembled before the
        // statement.
        n->Stav = Zapsana;
        posledniRadku = porovnani.Radku;
    }
    // A sum row uses up the empty row that otherwise parts the blocks, so one is added.
    if (posledniRadku > 1) PridejRadek(v);
}

// Writes a ZE parcel and its parts outside the cadastre. Parts linked to a KN row are passed over
// and not added to SoucetNovVym here; if no part remains, the parcel is marked as ending.
void TSoubor::SestavVykazPoz(TPozParc* VykPozParc)
{
    if (!VykPozParc) return;
    const TIndexProVolani index(*this);
    TVystup& v = Vystup;
    TPozParc& z = *VykPozParc;
    const TParametryVykazu& volby = ParametryVysledku().Vyk;
    const bool opravena = z.Oprava != 0;
    if (opravena && volby.TypOpr != 2) {
        // The correction gets its own row here, and the parcel's row is appended below it.
        v.Vloz(1, 1, ZnackaPoznamky(z.IdxOprava));
        v.Vloz(0, 2,
               volby.TypOpr == 1 ? CisloNaText(9, 0, static_cast<double>(z.Data.vym) + z.Oprava)
                                 : Znamenko(z.Oprava));
    }
    const QString zdroj = z.Data.DruhPodkl != ColPozParc->Prevaha ? z.VratZdroj() : QString();
    v.Vloz(1, 1, UpravParcCis(z.Data.pc, StavebniTabulky(v)) + zdroj);
    v.Vloz(0, 2,
           (volby.TypOpr == 2 && opravena ? PredponaPoznamky(z.IdxOprava) : QString()) +
               CisloNaText(9, 0, z.Data.vym));
    if (volby.TypOpr == 1 && opravena) v.Skrtni(0, 2, 2);
    SoucetPuvVym += z.Data.vym;

    // Each part outside the cadastre in a row of its own, the first beside the parcel.
    bool prvni = true;
    for (TAbstractRadka* r : index->DilyZE(VykPozParc)) {
        auto* d = static_cast<TDilPozParc*>(r);
        if (d->PozParc != VykPozParc) continue;
        const bool mimoKN =
            d->stav == 1 || d->KNTyp == TKNTyp::Neni || !d->KNParc || d->KNParc == PrazdnaNovParc;
        if (!mimoKN) continue;
        if (!prvni) PridejRadek(v);
        prvni = false;
        v.VlozParcCis(0, 4, z.Data.pc);
        v.VlozVymeru(0, 5, d->vym);
        v.Vloz(0, 8, DoplnMezeryZleva(QString::number(d->zpu), 2));
        v.Vloz(0, 11, z.Data.CisloLV);
        SoucetNovVym += d->vym;
        if (KVX) VypsatKVX(*KVX, *d);
    }
    if (prvni) {
        v.Vloz(0, 4, QStringLiteral("zaniká"));
        if (volby.ZanikLV) v.Vloz(0, 11, QStringLiteral("-"));
    }
}

// Copies the acquirers with this number into the output list, once per number. Without a list it
// does nothing.
void TSoubor::PridejNabyvatel(std::int32_t Cislo)
{
    if (!SeznamNabyvatelu) return;
    const TIndexProVolani index(*this);
    if (index->VSeznamu(*SeznamNabyvatelu, Cislo)) return;
    for (const TNabyvatel* n : index->Nabyvatele(Cislo)) {
        // The list gets copies, so the source table keeps its rows; release hands a copy over once
        // its content has been taken.
        auto kopie = std::make_unique<TNabyvatel>();
        kopie->PrevezmiObsah(*n);
        SeznamNabyvatelu->Append(kopie.release());
    }
    // Called after the loop, and also when no acquirer was found, to keep the index in step with
    // the list.
    index->Pridano(*SeznamNabyvatelu, Cislo);
}
