// Grid columns of the rows: each column shown as text and set from text, one table per class.

#include "document/Ciselniky.h"
#include "document/DilParc.h"
#include "document/DilPozParc.h"
#include "document/Nabyvatel.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/PrevodTextu.h"
#include "document/PuvParc.h"
#include "document/RadkyPomocne.h"
#include "document/Sdilene.h"
#include "document/Tabulky.h"
#include "document/Texty.h"
#include "document/Zaokrouhleni.h"

#include <span>

namespace {

// One column as a pair of plain function pointers, which is why the lambdas in the tables capture
// nothing. The place in the table is the column's number, so inserting or moving an entry
// renumbers the columns after it.
template <class T>
struct TSloupec {
    QString (*Zobraz)(const T&);
    void (*Nastav)(T&, const QString&);  // null: the column cannot be set from text
};

// Columns count from 1, so polozka 1 reads sloupce[0]. A number outside the table gives an empty
// text. Zobraz is called without a test, so each entry must have one.
template <class T>
QString zobrazSloupec(std::span<const TSloupec<T>> sloupce, const T& radek, int polozka)
{
    if (polozka < 1 || polozka > static_cast<int>(sloupce.size())) return {};
    return sloupce[polozka - 1].Zobraz(radek);
}

// A number outside the table, or a column without a setter, leaves the row as it is and reports
// nothing to the caller.
template <class T>
void nastavSloupec(std::span<const TSloupec<T>> sloupce, T& radek, int polozka, const QString& text)
{
    if (polozka < 1 || polozka > static_cast<int>(sloupce.size())) return;
    if (const auto nastav = sloupce[polozka - 1].Nastav) nastav(radek, text);
}

QString vpravo9(std::int32_t vym)
{
    return DoplnMezeryZleva(QString::number(vym), 9);
}

// None gives "N", one gives its own number, and three give "*3*". nastavBPEJParcely relies on
// these forms when the shown text comes back from the grid.
QString pocetBPEJ(int pocet, const QString& jediny)
{
    if (pocet == 0) return QStringLiteral("N");
    if (pocet == 1) return jediny;
    return QLatin1Char('*') + QString::number(pocet) + QLatin1Char('*');
}

// A part's area: two decimals when it has any, else the whole number.
QString vymeraDilu(double vym)
{
    // 12.5 becomes "12.50" and 12 becomes "12". A tiny negative such as -0.001 is formatted as
    // "-0.00", loses its decimals and would show as "-0", hence the last step.
    QString text = QString::number(vym, 'f', 2);
    if (text.endsWith(QLatin1String(".00"))) text.chop(3);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

double vymeraDiluZTextu(const QString& text)
{
    QString t = text;
    // A decimal comma is accepted as well as a point: "12,347" is read as 12.347 and stored as
    // 12.35.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return ZaokrouhliNa(2, RealneCisloZTextu(t));
}

// A sheet equal to the document's current one is stored empty, so it follows later changes.
QString zobrazList(const QString& list, const QString& aktualni)
{
    const QString t = list.trimmed();
    return t.isEmpty() ? aktualni : t;
}

QString nastavList(const QString& text, const QString& aktualni)
{
    // The text is cut to five characters before it is compared. An emptied cell is stored empty
    // too, so zobrazList shows the current sheet for it again.
    const QString t = text.trimmed().left(5);
    return t == aktualni ? QString() : t;
}

QString kodJakoText(int kod)
{
    return QString::number(kod);
}

// Finds the parcel a part is to be linked to. The Nx parcels come first and are searched in
// capitals, so "3n" finds the "3N" that the TSoubor constructor creates; the original parcels are
// searched with the text as typed. The casts require both tables to hold TPuvParc rows. A table
// whose global pointer is null is skipped, and null is returned when nothing matches.
TPuvParc* hledejPuvodni(const QString& text)
{
    const QString t = text.trimmed();
    if (GlobColNxParc)
        if (auto* r = GlobColNxParc->HledejParcelu(t.toUpper())) return static_cast<TPuvParc*>(r);
    if (GlobColPuvParc)
        if (auto* r = GlobColPuvParc->HledejParcelu(t)) return static_cast<TPuvParc*>(r);
    return nullptr;
}

// Edits the BPEJ parts through a single cell, which works only while there is at most one. With
// one part, an empty text removes it and another text renumbers it. With none, a text adds a part,
// except "N", which is only how the cell shows that there is none. With two or more the text is
// ignored, because a summary such as "*3*" cannot be turned back into parts.
void nastavBPEJParcely(TPuvParc& p, const QString& text)
{
    const QString t = text.trimmed();
    if (p.ColBPEJ.Count() == 1) {
        if (t == p.ColBPEJ.Items(0).Cislo) return;
        if (t.isEmpty())
            p.ColBPEJ.Vymaz();
        else
            p.ColBPEJ.Items(0).Cislo = t;
    } else if (p.ColBPEJ.Count() == 0 && !t.isEmpty() && t != QLatin1String("N")) {
        p.PridejDilBPEJ(t, QStringLiteral("0"));
    }
}

// Columns 1 to 11 of an original parcel. Areas typed here go through VymeraZaokrouhlenaNahoru,
// while a new parcel uses VymeraZaokrouhlena, so the setters of the two tables are not
// interchangeable.
const TSloupec<TPuvParc> SloupcePuvParc[] = {
    {[](const TPuvParc& r) { return r.Data.pc.str(); },
     [](TPuvParc& r, const QString& t) { r.Data.pc = t.trimmed(); }},
    {[](const TPuvParc& r) { return vpravo9(r.Data.vym); },
     [](TPuvParc& r, const QString& t) { r.Data.vym = VymeraZaokrouhlenaNahoru(t); }},
    {[](const TPuvParc& r) { return kodJakoText(r.Data.zpu); },
     [](TPuvParc& r, const QString& t) { r.Data.zpu = BajtZTextu(t); }},
    {[](const TPuvParc& r) { return kodJakoText(r.Data.KodK); },
     [](TPuvParc& r, const QString& t) { r.Data.KodK = KodKvalityZTextu(t, 3, 8); }},
    {[](const TPuvParc& r) { return r.Data.Druh.str(); }, [](TPuvParc& r, const QString& t) { r.Data.Druh = t; }},
    {[](const TPuvParc& r) { return r.Data.CisloLV.str(); },
     [](TPuvParc& r, const QString& t) { r.Data.CisloLV = t; }},
    {[](const TPuvParc& r) { return AnoNe(r.Data.Prepinac); },
     [](TPuvParc& r, const QString& t) { r.Data.Prepinac = PismenovyPrepinac(t, 'A'); }},
    {[](const TPuvParc& r) {
         // Both arguments are evaluated before pocetBPEJ looks at the count, so Items(0) needs a
         // test of its own for a parcel without parts.
         return pocetBPEJ(static_cast<int>(r.ColBPEJ.Count()),
                          r.ColBPEJ.Count() ? r.ColBPEJ.Items(0).Cislo.str() : QString());
     },
     nastavBPEJParcely},
    {[](const TPuvParc& r) { return r.Data.TypOprTXT == 1 ? QStringLiteral("D") : QStringLiteral("A"); },
     [](TPuvParc& r, const QString& t) { r.Data.TypOprTXT = PismenovyPrepinac(t, 'D'); }},
    {[](const TPuvParc& r) { return AnoNe(r.Data.VBremeno); },
     [](TPuvParc& r, const QString& t) { r.Data.VBremeno = PismenovyPrepinac(t, 'A'); }},
    {[](const TPuvParc& r) { return r.NxParc ? r.NxParc->Data.pc.str() : QString(); },
     [](TPuvParc& r, const QString& t) {
         // The link is replaced whatever the search finds: an empty or unknown number clears it.
         // The part columns behave differently and keep their old link.
         r.NxParc = GlobColNxParc
                        ? static_cast<TPuvParc*>(GlobColNxParc->HledejParcelu(t.trimmed().toUpper()))
                        : nullptr;
     }},
};

// Columns 1 to 8 of a new parcel. The way of use is stored in zpu07 through ZpusobZTextu, not
// through BajtZTextu as for an original parcel.
const TSloupec<TNovParc> SloupceNovParc[] = {
    {[](const TNovParc& r) { return r.Data.pc.str(); },
     [](TNovParc& r, const QString& t) { r.Data.pc = t.trimmed(); }},
    {[](const TNovParc& r) { return vpravo9(r.Data.vym); },
     [](TNovParc& r, const QString& t) { r.Data.vym = VymeraZaokrouhlena(t); }},
    {[](const TNovParc& r) { return kodJakoText(r.Data.zpu07); },
     [](TNovParc& r, const QString& t) { r.Data.zpu07 = ZpusobZTextu(t); }},
    {[](const TNovParc& r) { return kodJakoText(r.Data.kodK); },
     [](TNovParc& r, const QString& t) { r.Data.kodK = KodKvalityZTextu(t, 3, 8); }},
    {[](const TNovParc& r) { return r.Data.Druh.str(); }, [](TNovParc& r, const QString& t) { r.Data.Druh = t; }},
    {[](const TNovParc& r) { return r.Data.TypStav.str(); },
     [](TNovParc& r, const QString& t) { r.Data.TypStav = t; }},
    {[](const TNovParc& r) { return AnoNe(r.Data.VypsatDily); },
     [](TNovParc& r, const QString& t) { r.Data.VypsatDily = PismenovyPrepinac(t, 'A'); }},
    {[](const TNovParc& r) { return AnoNe(r.Data.VypsatjenLV); },
     [](TNovParc& r, const QString& t) { r.Data.VypsatjenLV = PismenovyPrepinac(t, 'A'); }},
};

// Columns 1 to 12 of a part. The parcel columns hold pointers, so a typed number has to be looked
// up in the tables of the current document. Areas keep two decimals here, unlike the whole numbers
// of the parcels.
const TSloupec<TDilParc> SloupceDilParc[] = {
    {[](const TDilParc& r) { return r.PuvParc ? r.PuvParc->Data.pc.str() : QString(); },
     [](TDilParc& r, const QString& t) {
         // An unknown number leaves the part with its old parcel, so a typing error does not cut
         // the link.
         if (TPuvParc* p = hledejPuvodni(t)) r.PuvParc = p;
     }},
    {[](const TDilParc& r) { return r.NovParc ? r.NovParc->Data.pc.str() : QString(); },
     [](TDilParc& r, const QString& t) {
         // Without a current document there is no table to search, and the link stays as it was.
         if (!GlobColNovParc) return;
         if (auto* n = GlobColNovParc->HledejParcelu(t.trimmed())) r.NovParc = static_cast<TNovParc*>(n);
     }},
    {[](const TDilParc& r) { return r.Data.npd.str(); },
     [](TDilParc& r, const QString& t) { r.Data.npd = t.trimmed(); }},
    {[](const TDilParc& r) { return vymeraDilu(r.Data.vym1); },
     [](TDilParc& r, const QString& t) { r.Data.vym1 = vymeraDiluZTextu(t); }},
    {[](const TDilParc& r) { return kodJakoText(r.Data.zpu107); },
     [](TDilParc& r, const QString& t) { r.Data.zpu107 = ZpusobZTextu(t); }},
    {[](const TDilParc& r) { return kodJakoText(r.Data.kodK1); },
     [](TDilParc& r, const QString& t) { r.Data.kodK1 = KodKvalityZTextu(t, 3, 8); }},
    {[](const TDilParc& r) { return vymeraDilu(r.Data.vym2); },
     [](TDilParc& r, const QString& t) { r.Data.vym2 = vymeraDiluZTextu(t); }},
    {[](const TDilParc& r) { return kodJakoText(r.Data.zpu207); },
     [](TDilParc& r, const QString& t) { r.Data.zpu207 = ZpusobZTextu(t); }},
    {[](const TDilParc& r) { return kodJakoText(r.Data.kodK2); },
     [](TDilParc& r, const QString& t) { r.Data.kodK2 = KodKvalityZTextu(t, 3, 8); }},
    {[](const TDilParc& r) { return zobrazList(r.Data.CisloLM, AktCisloLM); },
     [](TDilParc& r, const QString& t) { r.Data.CisloLM = nastavList(t, AktCisloLM); }},
    {[](const TDilParc& r) { return pocetBPEJ(r.BPEJPocet(), r.BPEJCislo(0)); }, nullptr},
    {[](const TDilParc& r) { return r.SouParc ? r.SouParc->Data.pc.str() : QString(); },
     [](TDilParc& r, const QString& t) {
         // The NeniSoubor text is tested before the table is consulted, so a part can be taken out
         // of its set even when there is no table of sets. Another text has to match an existing
         // set, otherwise the old link stays.
         const QString cislo = t.trimmed();
         if (cislo == NeniSoubor) {
             r.SouParc = NeniSouParc;
         } else if (GlobColSouParc) {
             if (auto* s = GlobColSouParc->HledejParcelu(cislo)) r.SouParc = static_cast<TSouParc*>(s);
         }
     }},
};

// Columns 1 to 8 of a ZE parcel. Its quality code is read with 5 and 8, where the KN tables pass 3
// and 8.
const TSloupec<TPozParc> SloupcePozParc[] = {
    {[](const TPozParc& r) { return r.Data.pc.str(); },
     [](TPozParc& r, const QString& t) { r.Data.pc = t.trimmed(); }},
    {[](const TPozParc& r) { return vpravo9(r.Data.vym); },
     [](TPozParc& r, const QString& t) { r.Data.vym = VymeraZaokrouhlenaNahoru(t); }},
    {[](const TPozParc& r) { return kodJakoText(r.Data.kodK); },
     [](TPozParc& r, const QString& t) { r.Data.kodK = KodKvalityZTextu(t, 5, 8); }},
    {[](const TPozParc& r) { return r.Data.CisloLV.str(); },
     [](TPozParc& r, const QString& t) { r.Data.CisloLV = t; }},
    {[](const TPozParc& r) { return r.VratZdroj(); },
     [](TPozParc& r, const QString& t) {
         // Both sides are put in lower case, so the case of the typed code does not matter. The
         // index of the matching entry is what gets stored, so the order of ZdrojPodkladu is part
         // of the data. A code that is not found leaves DruhPodkl unchanged.
         const QString kod = t.trimmed().toLower();
         for (std::uint16_t i = 0; i < ZdrojPodkladu.size(); ++i)
             if (ZdrojPodkladu[i].toString().toLower() == kod) r.Data.DruhPodkl = i;
     }},
    {[](const TPozParc& r) { return r.Data.BPEJ; }, [](TPozParc& r, const QString& t) { r.Data.BPEJ = t.trimmed(); }},
    {[](const TPozParc& r) { return AnoNe(r.Data.Prepinac); },
     [](TPozParc& r, const QString& t) { r.Data.Prepinac = PismenovyPrepinac(t, 'A'); }},
    {[](const TPozParc& r) { return r.Data.TypOprTXT == 1 ? QStringLiteral("D") : QStringLiteral("A"); },
     [](TPozParc& r, const QString& t) { r.Data.TypOprTXT = PismenovyPrepinac(t, 'D'); }},
};

// Describes the KN side of a ZE part according to KNTyp. An original parcel fills the first place
// of the label and a new parcel the second, with NemaParcela in the other; a KN part already has a
// complete label of its own. A null KNParc gives an empty number. Without a link the switch is
// left and both places get NemaParcela.
QString vazbaDiluPoz(const TDilPozParc& r)
{
    switch (r.KNTyp) {
    case TKNTyp::Puv: return OznaceniDiluKN(r.KNParc ? r.KNParc->VratParcCis() : QString(), NemaParcela, {});
    case TKNTyp::Nov: return OznaceniDiluKN(NemaParcela, r.KNParc ? r.KNParc->VratParcCis() : QString(), {});
    case TKNTyp::DilKN: return r.KNParc ? r.KNParc->VratParcCis() : QString();
    case TKNTyp::Neni: break;
    }
    return OznaceniDiluKN(NemaParcela, NemaParcela, {});
}

// Columns 1 to 12 of a ZE part. The two link columns and the BPEJ column are for display only. The
// setters of zpu107 and zpu207 disregard the text and store 0, so an edit of either cell resets
// the value. The map sheet is compared with AktCisloLMPoz, not with the AktCisloLM of the KN
// parts; mixing them up would make a stored empty sheet follow the wrong one.
const TSloupec<TDilPozParc> SloupceDilPozParc[] = {
    {vazbaDiluPoz, nullptr},
    {[](const TDilPozParc& r) { return r.PozParc ? r.PozParc->Data.pc.str() : QString(); }, nullptr},
    {[](const TDilPozParc& r) { return r.Data.Dil.str(); },
     [](TDilPozParc& r, const QString& t) { r.Data.Dil = t.trimmed(); }},
    {[](const TDilPozParc& r) { return vpravo9(r.Data.vym1); },
     [](TDilPozParc& r, const QString& t) { r.Data.vym1 = VymeraZaokrouhlenaNahoru(t); }},
    {[](const TDilPozParc& r) { return kodJakoText(r.Data.zpu107); },
     [](TDilPozParc& r, const QString&) { r.Data.zpu107 = 0; }},
    {[](const TDilPozParc& r) { return kodJakoText(r.Data.kodK1); },
     [](TDilPozParc& r, const QString& t) { r.Data.kodK1 = KodKvalityZTextu(t, 5, 8); }},
    {[](const TDilPozParc& r) { return vpravo9(r.Data.vym2); },
     [](TDilPozParc& r, const QString& t) { r.Data.vym2 = VymeraZaokrouhlenaNahoru(t); }},
    {[](const TDilPozParc& r) { return kodJakoText(r.Data.zpu207); },
     [](TDilPozParc& r, const QString&) { r.Data.zpu207 = 0; }},
    {[](const TDilPozParc& r) { return kodJakoText(r.Data.kodK2); },
     [](TDilPozParc& r, const QString& t) { r.Data.kodK2 = KodKvalityZTextu(t, 5, 8); }},
    {[](const TDilPozParc& r) { return zobrazList(r.Data.CisloLM, AktCisloLMPoz); },
     [](TDilPozParc& r, const QString& t) { r.Data.CisloLM = nastavList(t, AktCisloLMPoz); }},
    {[](const TDilPozParc& r) { return AnoNe(r.Data.Prepinac); },
     [](TDilPozParc& r, const QString& t) { r.Data.Prepinac = PismenovyPrepinac(t, 'A'); }},
    {[](const TDilPozParc& r) { return r.BPEJPocet() > 0 ? QStringLiteral("A") : QStringLiteral("N"); }, nullptr},
};

// The number is padded to three places, so 7 is shown with two spaces before it.
const TSloupec<TNabyvatel> SloupceNabyvatel[] = {
    {[](const TNabyvatel& r) { return DoplnMezeryZleva(QString::number(r.Data.Cislo), 3); },
     [](TNabyvatel& r, const QString& t) { r.Data.Cislo = CeleCisloZTextu(t); }},
    {[](const TNabyvatel& r) { return r.Data.Udaje.str(); },
     [](TNabyvatel& r, const QString& t) { r.Data.Udaje = t.trimmed(); }},
};

} // namespace

QString TPuvParc::PrevodZRecord(int Polozka) const
{
    // The type is given explicitly because T cannot be deduced from a plain array where a
    // std::span is expected; once it is named, the array converts.
    return zobrazSloupec<TPuvParc>(SloupcePuvParc, *this, Polozka);
}

void TPuvParc::PrevodNaRecord(int AktPolozka, const QString& PomStr)
{
    // No setter in the table assigns DataZmenena or sorts the rows again, not even after a change
    // of the parcel number; that is left to the caller.
    nastavSloupec<TPuvParc>(SloupcePuvParc, *this, AktPolozka, PomStr);
}

QString TNovParc::PrevodZRecord(int Polozka) const
{
    return zobrazSloupec<TNovParc>(SloupceNovParc, *this, Polozka);
}

void TNovParc::PrevodNaRecord(int AktPolozka, const QString& PomStr)
{
    nastavSloupec<TNovParc>(SloupceNovParc, *this, AktPolozka, PomStr);
}

QString TDilParc::PrevodZRecord(int Polozka) const
{
    return zobrazSloupec<TDilParc>(SloupceDilParc, *this, Polozka);
}

void TDilParc::PrevodNaRecord(int AktPolozka, const QString& PomStr)
{
    // The parcel and set columns search the global tables, so the row's own document must be the
    // one set by NastavGlobalniTabulky. Text for column 11 is dropped.
    nastavSloupec<TDilParc>(SloupceDilParc, *this, AktPolozka, PomStr);
}

QString TPozParc::PrevodZRecord(int Polozka) const
{
    return zobrazSloupec<TPozParc>(SloupcePozParc, *this, Polozka);
}

void TPozParc::PrevodNaRecord(int AktPolozka, const QString& PomStr)
{
    nastavSloupec<TPozParc>(SloupcePozParc, *this, AktPolozka, PomStr);
}

QString TDilPozParc::PrevodZRecord(int Polozka) const
{
    // Column 10 depends on the current ZE map sheet, so its text can change without a change in
    // the row.
    return zobrazSloupec<TDilPozParc>(SloupceDilPozParc, *this, Polozka);
}

void TDilPozParc::PrevodNaRecord(int AktPolozka, const QString& PomStr)
{
    // Text for columns 1, 2 and 12 is dropped, so the links to parcels cannot be changed this way.
    nastavSloupec<TDilPozParc>(SloupceDilPozParc, *this, AktPolozka, PomStr);
}

QString TNabyvatel::PrevodZRecord(int Polozka) const
{
    // There are two columns; from 3 up the text is empty.
    return zobrazSloupec<TNabyvatel>(SloupceNabyvatel, *this, Polozka);
}

void TNabyvatel::PrevodNaRecord(int AktPolozka, const QString& PomStr)
{
    nastavSloupec<TNabyvatel>(SloupceNabyvatel, *this, AktPolozka, PomStr);
}
