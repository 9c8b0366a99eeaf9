// The BPEJ statement: for every new parcel and every ZE parcel the areas of its soil-quality
// units, per code the areas of each part, their sum, and the parcel's total.

#include "document/KVXVymena.h"
#include "document/RadkyPomocne.h"
#include "document/Soubor.h"
#include "document/Texty.h"
#include "document/VystupVypoctu.h"

namespace {

// Units of one code, in the order of the parts and of their units.
struct TKod
{
    QString Cislo;
    QList<std::pair<const TAbstractDil*, std::int32_t>> Polozky;
};

// Codes are compared as texts of 7 characters.
QString KlicKodu(const QString& Kod)
{
    // Padding makes a code with and without trailing spaces the same key. A code longer than 7 is
    // not cut, so two long codes do not merge.
    return DoplnMezeryZprava(Kod, 7);
}

// The codes of the parts in the order met, each with its units.
QList<TKod> Kody(const QList<const TAbstractDil*>& Dily)
{
    QList<TKod> kody;
    // Holds indexes into kody, not pointers, because appending to the list may move its elements.
    QHash<QString, qsizetype> poradi;
    for (const TAbstractDil* d : Dily) {
        for (const TBPEJ& b : d->ColBPEJ) {
            const QString klic = KlicKodu(b.Cislo);
            auto it = poradi.constFind(klic);
            if (it == poradi.cend()) {
                // The size is read before the append, so it is the index of the code added next.
                // The code keeps the spelling in which it was first met.
                it = poradi.insert(klic, kody.size());
                kody.append({b.Cislo, {}});
            }
            kody[*it].Polozky.append({d, b.oprVym});
        }
    }
    return kody;
}

void PridejZaznam(QList<const TAbstractDil*>& Dily, QSet<const TAbstractDil*>& Videne,
                  const TAbstractDil* Dil)
{
    // Leaving out parts without units keeps them out of the part count that SestavBPEJ tests. A
    // part reached twice would have its areas summed twice.
    if (Dil->ColBPEJ.Count() == 0 || Videne.contains(Dil)) return;
    Videne.insert(Dil);
    Dily.append(Dil);
}

void ZapisKVX(TKVXDokument* KVX, const QString& Sekce, const QString& Klic, const QString& Hodnota)
{
    if (KVX && !Sekce.isEmpty()) KVX->Nastav(Sekce, Klic, Hodnota);
}

} // namespace

// Gathers the parts, groups their units by code with Kody and writes a block per code, then goes
// back to the first row for the parcel number. Does nothing for null or a parcel not meant to be
// listed.
void TSoubor::SestavBPEJ(TNovParc* BPEJNovParc)
{
    if (!BPEJNovParc || !BPEJNovParc->VypsatBPEJ()) return;
    const TIndexProVolani index(*this);
    TVystup& v = Vystup;
    TNovParc& n = *BPEJNovParc;
    // The count starts at 0 and is overwritten once codes are written, so a parcel without units
    // still exports a count.
    ZapisKVX(KVX, n.KVXSect, QStringLiteral("pocBPEJ"), QStringLiteral("0"));

    // The ZE parts of the parcel; else per KN part its ZE parts, or the KN part itself.
    QList<const TAbstractDil*> dily;
    QSet<const TAbstractDil*> videne;
    const QList<TAbstractRadka*>& zeN = index->DilyZE(BPEJNovParc);
    if (!zeN.isEmpty()) {
        for (TAbstractRadka* r : zeN)
            PridejZaznam(dily, videne, static_cast<const TAbstractDil*>(r));
    } else {
        for (TAbstractRadka* r : index->DilyKN(BPEJNovParc)) {
            const QList<TAbstractRadka*>& zeD = index->DilyZE(r);
            if (zeD.isEmpty()) {
                PridejZaznam(dily, videne, static_cast<const TAbstractDil*>(r));
                continue;
            }
            for (TAbstractRadka* z : zeD)
                PridejZaznam(dily, videne, static_cast<const TAbstractDil*>(z));
        }
    }

    const std::uint16_t stavebni = StavebniTabulky(v);
    // Taken before rows are appended, since the parcel number is written into this row after the
    // last code.
    const int prvniRadek = PosledniRadek(v) + 1;
    int zapsanoKodu = 0;
    std::int64_t celkem = 0;
    for (const TKod& kod : Kody(dily)) {
        const int prvniKodu = PosledniRadek(v) + 1;
        std::int64_t soucet = 0;
        for (const auto& [dil, vymera] : kod.Polozky) {
            v.VlozVymeru(1, 4, vymera);
            const QString oznaceni = dil->VratDil(stavebni);
            // A part mark tells something only when several parts have units; marks containing
            // "1N" are left out.
            if (dily.size() > 1 && !oznaceni.contains(QStringLiteral("1N"))) v.Vloz(0, 5, oznaceni);
            soucet += vymera;
        }
        v.Vloz(Adresa(v, prvniKodu), 3, kod.Cislo);
        ++zapsanoKodu;
        ZapisKVX(KVX, n.KVXSect, QStringLiteral("BPEJc") + QString::number(zapsanoKodu), kod.Cislo);
        ZapisKVX(KVX, n.KVXSect, QStringLiteral("BPEJv") + QString::number(zapsanoKodu),
                 QString::number(soucet));
        // A lone unit is its own sum. Two units of 120 and 80 give the rows 120, 80 and, below a
        // rule, 200.
        if (kod.Polozky.size() > 1) {
            v.Podtrhni(0, 4, 5);
            v.VlozVymeru(1, 4, static_cast<std::int32_t>(soucet));
        }
        v.Podtrhni(0, 3, 6);
        celkem += soucet;
    }
    if (zapsanoKodu > 0) {
        v.VlozParcCis(Adresa(v, prvniRadek), 1, n.Data.pc);
        v.Podtrhni(0, 1, 6);
        BPEJRadkyRozdel.append(QString::number(PosledniRadek(v) + 1));
        ZapisKVX(KVX, n.KVXSect, QStringLiteral("pocBPEJ"), QString::number(zapsanoKodu));
    }
    // A parcel without units has the sum 0 and gets no message. Units of 700 and 250 against a
    // computed area of 1000 give 950, so the message row is added and coloured.
    if (celkem > 0 && celkem != n.VypocVymera) {
        v.Vloz(1, 1, QStringLiteral("Součet výměr BPEJ neodpovídá výměře parcely ") + n.Data.pc.str());
        v.NastavBarvu(0, 1, 5, Zluta);
    }
}

// Does for a ZE parcel what SestavBPEJ does for a new one, but takes just its parts outside the
// cadastre, and exports to the section of the part, not of the parcel.
void TSoubor::SestavBPEJPoz(TPozParc* BPEJPozParc)
{
    if (!BPEJPozParc) return;
    const TIndexProVolani index(*this);
    TVystup& v = Vystup;
    QList<const TAbstractDil*> dily;
    QSet<const TAbstractDil*> videne;
    for (TAbstractRadka* r : index->DilyZE(BPEJPozParc)) {
        auto* d = static_cast<TDilPozParc*>(r);
        // A part counts as outside with state 1, with no link type, with a null link or with a
        // link to the shared empty parcel PrazdnaNovParc.
        const bool mimoKN =
            d->stav == 1 || d->KNTyp == TKNTyp::Neni || !d->KNParc || d->KNParc == PrazdnaNovParc;
        if (d->PozParc != BPEJPozParc || !mimoKN) continue;
        ZapisKVX(KVX, d->KVXSect, QStringLiteral("pocBPEJ"), QStringLiteral("0"));
        if (d->ColBPEJ.Count() == 0) continue;
        PridejZaznam(dily, videne, d);
        // Units are exported one by one, numbered from 1 within their part; a code met twice in a
        // part gets two entries, unlike the summed codes of SestavBPEJ.
        int i = 0;
        for (const TBPEJ& b : d->ColBPEJ) {
            ++i;
            ZapisKVX(KVX, d->KVXSect, QStringLiteral("BPEJc") + QString::number(i), b.Cislo);
            ZapisKVX(KVX, d->KVXSect, QStringLiteral("BPEJv") + QString::number(i),
                     QString::number(b.oprVym));
        }
        ZapisKVX(KVX, d->KVXSect, QStringLiteral("pocBPEJ"), QString::number(i));
    }

    const std::uint16_t stavebni = StavebniTabulky(v);
    const int prvniRadek = PosledniRadek(v) + 1;
    // Counts unit rows and not sum rows, so that the total at the end appears from the second unit
    // on: 300 of one code and 200 of another close with 500.
    int radku = 0;
    std::int64_t celkem = 0;
    for (const TKod& kod : Kody(dily)) {
        const int prvniKodu = PosledniRadek(v) + 1;
        std::int64_t soucet = 0;
        for (const auto& [dil, vymera] : kod.Polozky) {
            v.VlozVymeru(1, 4, vymera);
            v.Vloz(0, 5, dil->VratDil(stavebni));
            soucet += vymera;
            ++radku;
        }
        v.Vloz(Adresa(v, prvniKodu), 3, kod.Cislo);
        if (kod.Polozky.size() > 1) {
            v.Podtrhni(0, 4, 5);
            v.VlozVymeru(1, 4, static_cast<std::int32_t>(soucet));
        }
        celkem += soucet;
    }
    if (radku > 1) {
        v.Podtrhni(0, 4, 5);
        v.VlozVymeru(1, 4, static_cast<std::int32_t>(celkem));
    }
    if (radku > 0) {
        v.Vloz(Adresa(v, prvniRadek), 2,
               UpravParcCis(BPEJPozParc->Data.pc, stavebni) + BPEJPozParc->VratZdroj());
        v.Podtrhni(0, 1, 6);
        BPEJRadkyRozdel.append(QString::number(PosledniRadek(v) + 1));
    }
}
