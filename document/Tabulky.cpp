/*
 * Implements the parts of the plan tables that depend on their row types: bulk editing, column
 * descriptions, sums and counts of parts, removal of parts along with a parcel, and the colour of
 * a cell. A bulk edit goes from the dialog through a trial row to the selected rows and ends with
 * Modifikace. Parts refer to their parcels by pointer and the parcels' own lists are not consulted
 * here, so each sum, count or removal goes over the whole table of parts.
 */
#include "document/Tabulky.h"

#include "document/HlaseniVypoctu.h"
#include "document/HromadnaEditace.h"
#include "document/PrevodTextu.h"
#include "document/RadkyPomocne.h"

#include <cmath>
#include <memory>

namespace {

constexpr int L = 0, C = 1, R = 2;

// One column as popis takes it. The colour may be left out and is then black, as in {u"Výměra",
// R}.
struct Sloupec
{
    const char16_t* hlavicka;
    int zarovnani;
    QColor barva = QColor(0, 0, 0);
};

// Builds a table's description from its column list; a column's place in the list becomes its
// index. The list must not be longer than MaxPolozek, the length of the arrays it fills.
TPopisPolozky popis(QChar idf, std::initializer_list<Sloupec> sloupce)
{
    TPopisPolozky p;
    p.IdfImpExp = idf;
    p.PocetPolozek = static_cast<std::uint8_t>(sloupce.size());
    // Every slot gets a default first, so those past the listed columns are defined too:
    // PopisNabyvatel lists two columns and the rest stay centred and black.
    for (int i = 0; i < MaxPolozek; ++i) {
        p.TextZarovnat[i] = C;
        p.Barva[i] = QColor(0, 0, 0);
    }
    int i = 0;
    for (const Sloupec& s : sloupce) {
        p.Hlavicka[i] = QString::fromUtf16(s.hlavicka);
        p.TextZarovnat[i] = s.zarovnani;
        p.Barva[i] = s.barva;
        ++i;
    }
    return p;
}

// One colour for each kind of number, the same in every table: blue DČíslo, red NČíslo, purple
// NDíl, green PČíslo, teal Soubor č. VratBarvu repeats the first three as literals, so change them
// together.
const QColor Modra(0, 0, 255), Cervena(255, 0, 0), Fialova(128, 0, 128), Tyrkysova(0, 128, 128),
    Zelena(0, 128, 0);

// Rounding of the sums shown beside a parcel: the integer part of the value + 0.5.
std::int32_t zaokrouhliSoucet(double x)
{
    // The cast drops the fraction, so 101.4 gives 101 and 101.5 gives 102.
    return static_cast<std::int32_t>(std::trunc(static_cast<long double>(x) + 0.5L));
}

// The area a part adds to its parcel's sum: one of the two computations, or their mean
// when both are of the same method.
template <class T> std::int32_t vymeraDilu(T vym1, std::uint8_t zpu1, T vym2, std::uint8_t zpu2)
{
    const std::uint8_t m1 = OmezZpusob(zpu1), m2 = OmezZpusob(zpu2);
    // A zero area counts as not computed: the other one is taken whatever its method, and two
    // zeros give 0.
    if (vym1 == 0) return zaokrouhliSoucet(vym2);
    if (vym2 == 0) return zaokrouhliSoucet(vym1);
    // The cast comes before the addition, so whole-number areas keep their half: 100 and 103 give
    // 101.5, which rounds to 102.
    if (m1 == m2) return zaokrouhliSoucet((static_cast<double>(vym1) + vym2) / 2);
    // The higher method code decides, not the larger area: 103 with code 1 and 100 with code 2
    // give 100.
    return zaokrouhliSoucet(m2 > m1 ? vym2 : vym1);
}

// Writes the chosen values into every selected row. They are tried on a copy first, so a
// value that does not fit is reported and changes no row.
template <class TRadek, class TZmena>
void pouzijNaVybrane(TAbstractCol& Tabulka, const std::optional<TZmena>& Zmena,
                     const QList<TAbstractRadka*>& Radky)
{
    if (!Zmena || Zmena->Prazdna() || Radky.isEmpty()) return;
    // The row is made by the table itself, so TRadek must be that table's row type; the
    // static_casts below do not check it.
    const std::unique_ptr<TAbstractRadka> zkouska(Tabulka.NovyRadek());
    zkouska->PrevezmiObsah(*Radky.first());
    try {
        PouzijHromadnou(*Zmena, static_cast<TRadek&>(*zkouska));
    } catch (const EChybnaHodnota& chyba) {
        ZobrazChybu(chyba.Zprava());
        return;
    }
    for (TAbstractRadka* r : Radky)
        PouzijHromadnou(*Zmena, static_cast<TRadek&>(*r));
    // Called once after the last row, and not at all when the trial failed.
    Tabulka.Modifikace();
}

// Asks the dialog for the change. A dialog that is not installed or an empty selection gives
// nullopt, which pouzijNaVybrane takes as nothing to do. The return type is the dialog's own, so
// one template serves all three tables.
template <class TDialog>
auto zeptejSe(const TDialog& Dialog, const QList<TAbstractRadka*>& Radky) -> decltype(Dialog(Radky))
{
    if (!Dialog || Radky.isEmpty()) return std::nullopt;
    return Dialog(Radky);
}

} // namespace

// The dialog runs while the arguments are evaluated, so it has its answer before pouzijNaVybrane
// touches a row.
void TColPuvParc::EditujRadky(const QList<TAbstractRadka*>& edRadky)
{
    pouzijNaVybrane<TPuvParc>(*this, zeptejSe(DialogyHromadneEditace().PuvParc, edRadky), edRadky);
}

void TColNovParc::EditujRadky(const QList<TAbstractRadka*>& edRadky)
{
    pouzijNaVybrane<TNovParc>(*this, zeptejSe(DialogyHromadneEditace().NovParc, edRadky), edRadky);
}

void TColDilParc::EditujRadky(const QList<TAbstractRadka*>& edRadky)
{
    pouzijNaVybrane<TDilParc>(*this, zeptejSe(DialogyHromadneEditace().DilParc, edRadky), edRadky);
}

const TPopisPolozky& PopisPuvParc()
{
    // Built on the first call and shared from then on; the returned reference stays valid until
    // the program ends.
    static const TPopisPolozky p = popis(QLatin1Char('1'), {{u"DČíslo", C, Modra},
                                                            {u"Výměra", R},
                                                            {u"Kva", C},
                                                            {u"Kód", C},
                                                            {u"Druh pozemku", C},
                                                            {u"č.LV", C},
                                                            {u"Opr", C},
                                                            {u"BPEJ", C},
                                                            {u"Txt", C},
                                                            {u"VB", C},
                                                            {u"Nab", C, Modra}});
    return p;
}

const TPopisPolozky& PopisNovParc()
{
    static const TPopisPolozky p = popis(QLatin1Char('2'), {{u"NČíslo", C, Cervena},
                                                            {u"Výměra", R},
                                                            {u"Způ", C},
                                                            {u"Kód", C},
                                                            {u"Druh pozemku", C},
                                                            {u"Typ stavby", C},
                                                            {u"Vyp.díly", C},
                                                            {u"Jen LV", C}});
    return p;
}

const TPopisPolozky& PopisSouParc()
{
    // Sets carry the same IdfImpExp as new parcels, so that character alone does not tell the two
    // tables apart.
    static const TPopisPolozky p =
        popis(QLatin1Char('2'), {{u"Soubor č.", C, Tyrkysova}, {u"Výměra", R}, {u"Způ", C}, {u"Kód", C}});
    return p;
}

const TPopisPolozky& PopisDilParc()
{
    static const TPopisPolozky p = popis(QLatin1Char('3'), {{u"DČíslo", C, Modra},
                                                            {u"NČíslo", C, Cervena},
                                                            {u"NDíl", C, Fialova},
                                                            {u"Výměra1", R},
                                                            {u"Způ1", C},
                                                            {u"Kód1", C},
                                                            {u"Výměra2", R},
                                                            {u"Způ2", C},
                                                            {u"Kód2", C},
                                                            {u"č.LM", C},
                                                            {u"BPEJ", C},
                                                            {u"Soubor č.", C, Tyrkysova}});
    return p;
}

const TPopisPolozky& PopisPozParc()
{
    static const TPopisPolozky p = popis(QLatin1Char('4'), {{u"PČíslo", C, Zelena},
                                                            {u"Výměra", R},
                                                            {u"Kód", C},
                                                            {u"č.LV", C},
                                                            {u"Podkl.", C},
                                                            {u"BPEJ", C},
                                                            {u"Opr", C},
                                                            {u"Txt", C}});
    return p;
}

const TPopisPolozky& PopisDilPozParc()
{
    // The first column shows three kinds of number under one heading, so it has no colour here;
    // VratBarvu picks one for each row.
    static const TPopisPolozky p = popis(QLatin1Char('5'), {{u" DČíslo   NČíslo  NDíl", C},
                                                            {u"PČíslo", C, Zelena},
                                                            {u"PDíl", C},
                                                            {u"Výměra1", R},
                                                            {u"Způ1", C},
                                                            {u"Kód1", C},
                                                            {u"Výměra2", R},
                                                            {u"Zpu2", C},
                                                            {u"Kód2", C},
                                                            {u"č.LM", C},
                                                            {u"Nev", C},
                                                            {u"BPEJ", C}});
    return p;
}

const TPopisPolozky& PopisNabyvatel()
{
    static const TPopisPolozky p = popis(QLatin1Char('6'), {{u"Číslo", C}, {u"Jméno a adresa", L}});
    return p;
}

TPuvParc* TColPuvParc::ObsahujePc(const QString& OverovaneCislo) const
{
    // The comparison is exact, and of several rows with the same number the first in table order
    // is returned.
    for (qsizetype i = 0; i < Count(); ++i)
        if (Radek(i)->Data.pc == OverovaneCislo) return Radek(i);
    return nullptr;
}

int TColDilParc::PocetDiluNoveParcely(const TNovParc* TestNovParc) const
{
    // Parts are matched by pointer, not by parcel number; a null argument would count the parts
    // that have no new parcel.
    int pocet = 0;
    for (qsizetype i = 0; i < Count(); ++i)
        if (Radek(i)->NovParc == TestNovParc) ++pocet;
    return pocet;
}

void TColDilParc::ZrusitRadky(const TAbstractRadka* RusenyOwner)
{
    // A part goes when either of its two parcels is the removed one. The owner must not be null,
    // since null would match parts that merely lack one of their parcels.
    ZrusRadky([RusenyOwner](const TAbstractRadka& r) {
        const auto& dil = static_cast<const TDilParc&>(r);
        return dil.PuvParc == RusenyOwner || dil.NovParc == RusenyOwner;
    });
    // Sets the same filter again, because the removal may have taken rows that the filtered view
    // was showing.
    NastavFiltr(AktFiltr());
}

void TColDilParc::SpoctiDily(const TAbstractRadka* AParc, std::int32_t& Soucet) const
{
    // The caller's value is discarded, not added to. The scan covers the whole table, so the sum
    // does not depend on the filter now shown. Each part is rounded before it is added: two parts
    // that each average 10 and 11 give 11 + 11 = 22, not 21.
    Soucet = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TDilParc* d = Radek(i);
        if (d->FiltrOK(AParc))
            Soucet += vymeraDilu(d->Data.vym1, d->Data.zpu107, d->Data.vym2, d->Data.zpu207);
    }
}

void TColPozParc::UrciPrevahu()
{
    // Counts the rows of codes 0 to 2; higher codes have no slot and are passed over.
    int pocty[3] = {0, 0, 0};
    for (qsizetype i = 0; i < Count(); ++i)
        if (Radek(i)->Data.DruhPodkl < 3) ++pocty[Radek(i)->Data.DruhPodkl];
    // Stays 999 when no row has a counted code.
    Prevaha = 999;
    int nejvic = 0;
    for (std::uint16_t z = 0; z < 3; ++z) {
        // The strict comparison gives a tie to the lowest code: counts 2, 2, 1 leave Prevaha at 0.
        if (pocty[z] > nejvic) {
            nejvic = pocty[z];
            Prevaha = z;
        }
    }
}

void TColDilPozParc::ZrusitRadky(const TAbstractRadka* RusenyOwner)
{
    // Either end of the link is enough here too: the part's PozParc or its KNParc.
    ZrusRadky([RusenyOwner](const TAbstractRadka& r) {
        const auto& dil = static_cast<const TDilPozParc&>(r);
        return dil.PozParc == RusenyOwner || dil.KNParc == RusenyOwner;
    });
    NastavFiltr(AktFiltr());
}

void TColDilPozParc::SpoctiDily(const TAbstractRadka* AParc, std::int32_t& Soucet) const
{
    // Same rules as in TColDilParc::SpoctiDily, including the rounding of each part.
    Soucet = 0;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TDilPozParc* d = Radek(i);
        if (d->FiltrOK(AParc))
            Soucet += vymeraDilu(d->Data.vym1, d->Data.zpu107, d->Data.vym2, d->Data.zpu207);
    }
}

QColor TColDilPozParc::VratBarvu(int ACol, int ARow) const
{
    // Grid row 0 is not a data row, so grid row 3 shows element 2 of the filtered list. The upper
    // bound keeps at() inside the list when the grid has more rows than the filter.
    if (ACol == 0 && ARow >= 1 && ARow <= FiltrCol().size()) {
        switch (static_cast<const TDilPozParc*>(FiltrCol().at(ARow - 1))->KNTyp) {
        case TKNTyp::Puv:
            return QColor(0, 0, 255);
        case TKNTyp::Nov:
            return QColor(255, 0, 0);
        case TKNTyp::DilKN:
            return QColor(128, 0, 128);
        case TKNTyp::Neni:
            // A part tied to no KN row takes the base class colour, like the cells outside this
            // column.
            break;
        }
    }
    return TAbstractCol::VratBarvu(ACol, ARow);
}
