/*
 * Carries out one computation over the document's tables: the areas, then the statement of areas,
 * then the BPEJ statement, each written to its own grid through the shared Vystup. TRezimVypoctu
 * prepares the document's settings and the list of notes, and has to live as long as the run.
 * SoucetPuvVym and SoucetNovVym are running sums that one step after another zeroes and prints.
 * The computation may swap existing parcels for a placeholder, and both the ends of Vypocti and
 * the destructor put them back through ObnovPuvParcely.
 */
#include "document/BehVypoctu.h"

#include "document/Ciselniky.h"
#include "document/IndexDilu.h"
#include "document/KVXVymena.h"
#include "document/PresnyVypocet.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Texty.h"
#include "results/ParametryVysledku.h"
#include "results/TabulkaVysledku.h"

#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

const std::array<QString, 6> ZnackyVychozi = {QStringLiteral("o"), QStringLiteral("os"), QStringLiteral("gs"),
                                              QStringLiteral("g"), QStringLiteral("p"),  QStringLiteral("d")};
// Replaces ZnackyVychozi while ZpuOznacCisly is chosen. The last four entries share "0", so these
// marks do not tell those four apart.
const std::array<QString, 6> ZnackyCisly = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0"),
                                            QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};

// The rows of a table as they stand now. The run walks these copies: a question it asks lets
// the windows refresh, and a refresh may sort a table under a loop that counts positions.
template <class T, class TCol> QList<T*> Radky(const TCol* Tabulka)
{
    // Only the pointers are copied, so the rows themselves must not be freed while such a list is
    // walked.
    QList<T*> radky;
    radky.reserve(Tabulka->Count());
    for (qsizetype i = 0; i < Tabulka->Count(); ++i)
        radky.append(Tabulka->Radek(i));
    return radky;
}

// Adds in 64 bits and stops at the limits of the type: 2000000000 + 500000000 gives 2147483647
// instead of wrapping to a negative area.
std::int32_t SectiVymery(std::int32_t A, std::int32_t B)
{
    const std::int64_t s = std::int64_t(A) + B;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(s, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The same form as the prefix that VypisPoznamky writes before a note.
QString Znacka(std::int32_t IdxOprava)
{
    return QStringLiteral("*") + QString::number(IdxOprava) + QStringLiteral(") ");
}

} // namespace

QString JmenoVysledku(const QString& JmenoZakazky)
{
    // The name is cut after its first dot, so "a.b.zak" gives "a.vsl".
    const qsizetype tecka = JmenoZakazky.indexOf(QLatin1Char('.'));
    return JmenoZakazky.left(tecka + 1) + QStringLiteral("vsl");
}

// ---------------------------------------------------------------- set-up of a run

TRezimVypoctu::TRezimVypoctu(TSoubor& Soubor, const TTabulkyVypoctu& Tabulky,
                             const TParametryVysledku& Parametry, const QString& CisloLM,
                             const QString& CisloLMPoz)
    : m_soubor(Soubor), m_filtrBylVypnut(!FiltrDilu)
{
    // The state found on entry stays in m_filtrBylVypnut, so the destructor touches the filter
    // only if it was off before the run.
    if (m_filtrBylVypnut) m_soubor.PrepniFiltr();
    if (Tabulky.BPEJ) Tabulky.BPEJ->Stavebni = static_cast<std::uint16_t>(Parametry.BPEJ.Stavebni);
    if (Tabulky.Vykaz) Tabulky.Vykaz->Stavebni = static_cast<std::uint16_t>(Parametry.Vyk.Stavebni);
    if (Tabulky.Vypocet) Tabulky.Vypocet->Stavebni = static_cast<std::uint16_t>(Parametry.Vyp.Stavebni);
    // A fresh list for each run, so the numbers of the notes start again at 1.
    m_soubor.ColUHDP = std::make_unique<TColUHDP>();
    if (Parametry.Vyp.ZpuOznacCisly) ZnackyZpusobu = ZnackyCisly;
    DilyNadPC = Parametry.Vyp.DilnadPC;
    VypCisloLM = CisloLM;
    VypCisloLMPoz = CisloLMPoz;
    m_soubor.Serad();
}

TRezimVypoctu::~TRezimVypoctu()
{
    // Puts back the default marks, not whatever stood there before the constructor.
    ZnackyZpusobu = ZnackyVychozi;
    m_soubor.ColUHDP.reset();
    // FiltrDilu is tested again because it may have been turned off during the run, and then there
    // is nothing left to undo.
    if (m_filtrBylVypnut && FiltrDilu) m_soubor.PrepniFiltr();
}

// ---------------------------------------------------------------- the run

TBehVypoctu::TBehVypoctu(TSoubor& Soubor, const TTabulkyVypoctu& Tabulky, const TParametryVysledku& Parametry,
                         TKVXDokument* KVX)
    : m_soubor(Soubor), m_tabulky(Tabulky), m_parametry(Parametry), m_kvx(KVX)
{}

// Cleans up after a run that an exception cut short; after a finished run the steps find little or
// nothing to do. The shared pointers are cleared only if they still point to this run's objects.
// The document is used here, so it must outlive this object.
TBehVypoctu::~TBehVypoctu()
{
    m_index.reset();
    ObnovPuvParcely();
    if (SeznamNabyvatelu == m_nabyvatele.get()) SeznamNabyvatelu = nullptr;
    if (m_nabyvatele) m_nabyvatele->Vymaz();
    if (m_soubor.KVX == m_kvx) m_soubor.KVX = nullptr;
    // The tables belong to a window that may go before the document.
    m_soubor.Vystup.Grid = nullptr;
}

int TBehVypoctu::RadekNaStrBPEJ() const
{
    const TVyskyTabulky vysky = VyskyTabulky(m_parametry, TTypForm::typBPEJ);
    // A row height of 0 gives 0 rows per page instead of a division by zero. RadekRozdeleniBPEJ
    // then returns -1, because the row count is never below 2 * 0 - 2.
    return vysky.VysRad > 0 ? DefTabBPEJ().DelkaForm / vysky.VysRad : 0;
}

// Clears the shared state, computes the areas and, unless that was stopped, writes both
// statements. The index is dropped before the parcels are put back, because it was built over the
// merged tables.
TKonecBehu TBehVypoctu::Vypocti(const TZadaniVypoctu& Zadani)
{
    m_zadani = Zadani;
    TSoubor& s = m_soubor;
    TVystup& v = s.Vystup;

    // Nothing of an earlier run may be handed on by this one, even when it stops.
    NulovaVymeraPoz = false;
    SeznamNabyvatelu = nullptr;
    s.JeN1 = false;
    if (m_kvx) m_kvx->Zaloz();
    s.KVX = m_kvx;
    for (qsizetype i = 0; i < s.ColNovParc->Count(); ++i)
        s.ColNovParc->Radek(i)->KVXSect.clear();
    for (qsizetype i = 0; i < s.ColSouParc->Count(); ++i)
        s.ColSouParc->Radek(i)->KVXSect.clear();
    for (qsizetype i = 0; i < s.ColDilPozParc->Count(); ++i)
        s.ColDilPozParc->Radek(i)->KVXSect.clear();

    // Without any part of a new parcel there are no areas to balance, so the computation is
    // skipped and only the statements are made.
    s.Bremeno = s.ColDilParc->Count() == 0 ? 1 : 0;
    PokracovatVypocet = true;
    v.Grid = m_tabulky.Vypocet;

    if (s.Bremeno == 1) {
        v.Vloz(2, 1,
               QStringLiteral("Nejsou žádné díly nových parcel - zpracováno jako věcné břemeno (bez výpočtu "
                              "výměr)"));
    } else if (!VypocetVymer()) {
        // VypocetVymer returns false for two reasons, and the flag tells them apart: still true
        // means that averaging stopped the run, false that balancing did.
        const TKonecBehu konec =
            PokracovatVypocet ? TKonecBehu::ZastavenPrumerovanim : TKonecBehu::ZastavenVyrovnanim;
        m_index.reset();
        ObnovPuvParcely();
        return konec;
    }
    // VypocetVymer builds the index itself. When it was skipped, the index and the list m_puvParc
    // are still needed by the statement of areas.
    if (!m_index) VytvorIndex();

    VykazVymer();
    // The hook runs while the parcels are still merged and the index exists, and before the output
    // moves to the BPEJ grid.
    if (PoVykazu) PoVykazu();
    VykazBPEJ();

    m_index.reset();
    ObnovPuvParcely();
    return TKonecBehu::Dokoncen;
}

// ---------------------------------------------------------------- the computation of areas

void TBehVypoctu::VytvorIndex()
{
    // The index and the list are made together so that both describe the same state of the tables.
    // After a merge, m_puvParc holds the placeholders and not the parcels they stand for.
    m_index = std::make_unique<TIndexDilu>(m_soubor);
    m_puvParc = Radky<TPuvParc>(m_soubor.ColPuvParc);
}

// Resets the rows, merges, averages the parts, then balances the new parcels and after them the
// existing ones. False means the run was stopped and no statement may follow.
bool TBehVypoctu::VypocetVymer()
{
    TSoubor& s = m_soubor;
    TVystup& v = s.Vystup;
    const bool dkm = m_zadani.RezimDKM;

    for (TPuvParc* nx : Radky<TPuvParc>(s.ColNxParc))
        nx->Oprava = 0;
    for (TNovParc* n : Radky<TNovParc>(s.ColNovParc))
        n->NulujStavNovParc();
    for (TSouParc* n : Radky<TSouParc>(s.ColSouParc))
        n->NulujStavNovParc();
    for (TPuvParc* p : Radky<TPuvParc>(s.ColPuvParc))
        p->PredVypoctem();
    for (TPozParc* p : Radky<TPozParc>(s.ColPozParc))
        p->PredVypoctem();
    for (TDilPozParc* d : Radky<TDilPozParc>(s.ColDilPozParc))
        d->PredVypoctem();

    // Merging waits for the resets above, because merged parcels leave ColPuvParc and the loop
    // over it would miss them. The index waits for the merging so that it sees the placeholders.
    SloucitDoNx();
    VytvorIndex();

    // PrumerujDilKN returns true to stop, the opposite sense of this method's result. The stop
    // comes before the headings and texts below are written.
    for (TDilParc* d : Radky<TDilParc>(s.ColDilParc))
        if (PrumerujDilKN(d)) return false;

    if (!m_zadani.KatUzemi.isEmpty()) v.Vloz(0, 5, QStringLiteral("k.ú.: ") + m_zadani.KatUzemi);
    if (!m_zadani.CisloPlanu.isEmpty()) {
        v.Vloz(0, 1, QStringLiteral("č.zakázky: ") + m_zadani.CisloPlanu);
        v.Vloz(0, 9, QStringLiteral("List katastrální mapy: ") + m_zadani.MapList.trimmed());
    }
    VlozTexty(1, false, m_zadani.VypocetZac);

    // Zeroed before the balancing, because VypisRozdilVymer prints these sums after it.
    SoucetPuvVym = 0;
    SoucetNovVym = 0;
    for (TSouParc* n : Radky<TSouParc>(s.ColSouParc))
        s.VyrNaNovou(n, false, true);
    for (TNovParc* n : Radky<TNovParc>(s.ColNovParc))
        s.VyrNaNovou(n, m_zadani.VyrovDily, false);
    for (TPuvParc* p : m_puvParc) {
        // The flag is not tested in the loops over new parcels. If it falls there, those loops
        // still finish and this one ends before its first parcel.
        if (!PokracovatVypocet) break;
        s.VyrNaStarou(p, dkm);
    }
    if (!PokracovatVypocet) return false;
    for (TNovParc* n : Radky<TNovParc>(s.ColNovParc))
        s.SestavDilci(n, dkm);
    VypisRozdilVymer();
    VypisPoznamky(TDruhPoznamky::Vypocet);

    // ZeBlok reports nothing back, so averaging stopped inside it ends only that block and the
    // statements still follow.
    if (s.ColDilPozParc->Count() > 0) ZeBlok();
    VlozTexty(2, false, m_zadani.VypocetKon);
    return true;
}

// Replaces the existing parcels linked to a used placeholder by the placeholder itself, which
// takes over their summed area. The parcels wait in ColN1PuvParc until ObnovPuvParcely returns
// them.
void TBehVypoctu::SloucitDoNx()
{
    TSoubor& s = m_soubor;
    s.JeN1 = false;

    // Placeholders that stand for the existing parcel of some KN part, and the existing
    // parcels that have KN parts of their own.
    QSet<const TPuvParc*> sDily;
    for (qsizetype i = 0; i < s.ColDilParc->Count(); ++i)
        if (const TPuvParc* p = s.ColDilParc->Radek(i)->PuvParc) sDily.insert(p);

    for (TPuvParc* nx : Radky<TPuvParc>(s.ColNxParc)) {
        if (!sDily.contains(nx)) continue;
        s.JeN1 = true;
        // Read again for each placeholder, because the pass before may have moved rows out of the
        // table.
        const QList<TPuvParc*> puvodni = Radky<TPuvParc>(s.ColPuvParc);
        const bool nikdo = std::none_of(puvodni.cbegin(), puvodni.cend(),
                                        [nx](const TPuvParc* p) { return p->NxParc == nx; });
        // When no parcel is linked to the placeholder "1N", the parcels without KN parts of their
        // own are linked to it here.
        if (nikdo && nx->Data.pc.str() == QStringLiteral("1N"))
            for (TPuvParc* p : puvodni)
                if (!sDily.contains(p)) p->NxParc = nx;

        // Starting values for the loop: areas add up, the lowest zpu wins and 2 is its upper
        // limit, and KodK gives way to a less precise code. Parcels of 500 and 700 with zpu 2 and
        // 0 give vym 1200 and zpu 0.
        nx->Data.vym = 0;
        nx->Data.zpu = 2;
        nx->Data.KodK = 3;
        QList<TAbstractRadka*> sloucene;
        for (TPuvParc* p : puvodni) {
            if (p->NxParc != nx) continue;
            nx->Data.vym = SectiVymery(nx->Data.vym, p->Data.vym);
            if (p->Data.zpu < nx->Data.zpu) nx->Data.zpu = p->Data.zpu;
            if (JeMenePresny(p->Data.KodK, nx->Data.KodK)) nx->Data.KodK = p->Data.KodK;
            sloucene.append(p);
        }
        // Taken out at once: the grid of the table hears of it once.
        s.ColPuvParc->Extract(sloucene);
        for (TAbstractRadka* p : std::as_const(sloucene))
            s.ColN1PuvParc->Append(p);
        // The placeholder now stands in ColNxParc and ColPuvParc at once. It has to leave
        // ColPuvParc again before that table is emptied, or both would free the same row.
        s.ColPuvParc->Append(nx);
        m_slouceno = true;
    }
}

bool TBehVypoctu::PrumerujDilKN(TDilParc* Dil)
{
    const TColDilParc* tab = m_soubor.ColDilParc;
    // For a part without a parcel, the whole table is counted, so such a part is the only one just
    // when the table holds no other.
    const auto pocet = [&](const TAbstractRadka* Parcela) {
        return Parcela ? m_index->DilyKN(Parcela).size() : tab->Count();
    };
    const bool konec = Dil->Prumeruj(pocet(Dil->PuvParc) == 1, m_zadani.RezimDKM);
    // A part below 0.5 m² that makes a whole new parcel counts as 1 m².
    if (pocet(Dil->NovParc) == 1 && Dil->VymDesetiny > 0) {
        Dil->vym = 1;
        Dil->VymDesetiny = 0;
    }
    return konec;
}

bool TBehVypoctu::PrumerujDilZE(TDilPozParc* Dil)
{
    const qsizetype pocet =
        Dil->PozParc ? m_index->DilyZE(Dil->PozParc).size() : m_soubor.ColDilPozParc->Count();
    // A part without a ZE parcel always passes false, whatever the count; the test of PozParc also
    // guards the access to its Data.
    return Dil->Prumeruj(pocet == 1 && Dil->PozParc && Dil->PozParc->Data.Prepinac == 0);
}

// Averages and balances the ZE parts and writes the comparison below the computation. The
// balancing is needed even when the comparison is not to be shown, so the rows are written first
// and removed afterwards.
void TBehVypoctu::ZeBlok()
{
    TSoubor& s = m_soubor;
    TVystup& v = s.Vystup;
    TTabulkaVysledku* grid = m_tabulky.Vypocet;
    // Rows from this position on belong to the block and can be taken away again at the end.
    const int r0 = grid ? grid->RowCount() : 0;

    bool zastaveno = false;
    for (TDilPozParc* d : Radky<TDilPozParc>(s.ColDilPozParc))
        if (PrumerujDilZE(d)) {
            zastaveno = true;
            break;
        }
    if (!zastaveno) {
        // The sums of the KN comparison are already printed, so the same variables can serve the
        // ZE comparison.
        SoucetPuvVym = 0;
        SoucetNovVym = 0;
        NulovaVymeraPoz = false;
        v.Vloz(2, 2, QStringLiteral("Výpočet výměr pro porovnání se stavem evidence právních vztahů"));
        s.ColPozParc->UrciPrevahu();
        if (s.ColPozParc->Prevaha < 3)
            v.Vloz(1, 2, QStringLiteral("původ PZE: ") + ZdrojPodkladu[s.ColPozParc->Prevaha].toString());
        for (TNovParc* n : Radky<TNovParc>(s.ColNovParc))
            VyrovnejZENaNoveDily(n);
        for (TPozParc* p : Radky<TPozParc>(s.ColPozParc))
            s.VyrovnejDilPozNaPoz(p);
        // A ZE parcel of unknown area makes the balance of the former state meaningless.
        if (SoucetPuvVym > 0 && !NulovaVymeraPoz) VypisRozdilVymer();
        VypisPoznamky(TDruhPoznamky::ZE);
    }

    if (!grid) return;
    // With the option on, the block stays unless it added exactly four rows: from r0 = 10, a count
    // of 14 is removed and 15 is kept.
    if (m_parametry.Vyp.ZahrnVyrovnaniPK && grid->RowCount() != r0 + 4) return;
    // The block ran for what it does to the ZE parts; the table does not show it.
    while (grid->RowCount() > r0) {
        const int pred = grid->RowCount();
        grid->SmazRadky(pred - 1, pred - 1);
        // Ends the loop if the grid did not get shorter, since it would otherwise never finish.
        if (grid->RowCount() >= pred) break;
    }
}

void TBehVypoctu::VyrovnejZENaNoveDily(TNovParc* Parcela)
{
    // A new parcel with ZE parts of its own is balanced as a whole; otherwise each of its KN parts
    // is balanced separately.
    if (!m_index->DilyZE(Parcela).isEmpty()) {
        m_soubor.VyrovnejPozNaNoveDily(Parcela);
        return;
    }
    const QList<TAbstractRadka*> dily = m_index->DilyKN(Parcela);
    for (TAbstractRadka* d : dily)
        m_soubor.VyrovnejPozNaNoveDily(d);
}

// ---------------------------------------------------------------- the statement of areas

void TBehVypoctu::VykazVymer()
{
    // Lists the existing parcels, then the merged ones with their placeholder, then the totals,
    // the ZE parcels, the easements, the acquirers and the notes. It relies on m_puvParc and
    // m_index, so both must be built before the call.
    TSoubor& s = m_soubor;
    TVystup& v = s.Vystup;
    const TParametryVykazu& volby = m_parametry.Vyk;

    v.Grid = m_tabulky.Vykaz;
    if (v.Grid) v.Grid->KonecForm = 0;
    SoucetPuvVym = 0;
    SoucetNovVym = 0;
    if (m_kvx) m_kvx->Zaloz();
    m_nabyvatele = std::make_unique<TColNabyvatel>();
    // The shared pointer is set only for the length of this statement, and the names gathered
    // meanwhile are printed near its end.
    SeznamNabyvatelu = m_nabyvatele.get();

    s.ColPozParc->UrciPrevahu();
    if (s.ColPozParc->Prevaha < 3) {
        v.Vloz(1, 1, QString());
        v.Vloz(-1, 10, ZdrojPodkladu[s.ColPozParc->Prevaha].toString());
    }

    for (TPuvParc* p : m_puvParc)
        if (!p->JeNxParc) s.SestavVykazVymer(p);

    if (s.JeN1) {
        for (TPuvParc* nx : Radky<TPuvParc>(s.ColNxParc)) {
            const QList<TPuvParc*> sloucene = m_index->Sloucene(nx);
            // No parcel was merged into this placeholder, so it has nothing to show.
            if (sloucene.isEmpty()) continue;
            v.Podtrhni(-2, 4, 14);
            for (TPuvParc* p : sloucene)
                s.SestavVykazVymer(p);
            // The placeholder stands for the parcels just listed: its area is not counted again.
            const std::int32_t soucetPuv = SoucetPuvVym;
            s.SestavVykazVymer(nx);
            // Only the sum of the existing state is put back; what the call added to SoucetNovVym
            // still counts.
            SoucetPuvVym = soucetPuv;
            if (v.Grid) v.Grid->SmazPrazdneRadky();

            // The merged area with its correction: 1200 with an Oprava of -3 is written as (1197).
            // The sum is made in 64 bits so that it cannot wrap.
            v.Vloz(1, 5,
                   QStringLiteral("(") + CisloNaText(9, 0, double(std::int64_t(nx->Oprava) + nx->Data.vym)) +
                       QStringLiteral(")"));
            if (nx->Oprava != 0) v.Vloz(0, 4, Znacka(nx->IdxOprava));
            v.Podtrhni(-1, 4, 7);
            for (TPuvParc* p : sloucene) {
                v.VlozParcCis(0, 9, p->Data.pc);
                v.Vloz(0, 11, p->Data.CisloLV);
                v.VlozVymeru(0, 12, p->Data.vym);
                v.Vloz(0, 13, QStringLiteral("celá"));
                v.Vloz(1, 1, QString());
            }
            // Closes the list of whole parcels with their total, which SloucitDoNx stored in the
            // placeholder.
            v.VlozVymeru(0, 12, nx->Data.vym);
            v.Podtrhni(-1, 9, 13);
            if (nx->Oprava != 0) v.Vloz(0, 11, Znacka(nx->IdxOprava));
            v.Vloz(2, 1, QString());
        }
    }
    // The sections of the new parcels are written.
    if (m_kvx) m_kvx->Vypocteno = m_kvx->PocetKN > 0;

    if (s.Bremeno == 0) {
        if (v.Grid && v.Grid->RowCount() < 2) {
            v.Vloz(1, 1, QStringLiteral(" "));
            v.Vloz(1, 1, QStringLiteral(" "));
        }
        // Stays 0 when TypOpr is 2, so no correction is written. With a sum of 1200 and
        // corrections of -3, TypOpr 1 writes 1197 and strikes out an entry, while TypOpr 0 writes
        // the -3 itself.
        std::int64_t z = 0;
        if (volby.TypOpr != 2) {
            for (const TPuvParc* p : m_puvParc)
                z += p->Oprava;
            if (z != 0) {
                v.Vloz(1, 1, QStringLiteral(" "));
                if (volby.TypOpr == 1) {
                    v.Vloz(-2, 2, CisloNaText(0, 0, double(SoucetPuvVym + z)));
                    v.Skrtni(-1, 2, 2);
                } else if (volby.TypOpr == 0) {
                    v.Vloz(-2, 2, CisloNaTextZnam(0, 0, double(z)));
                }
            }
        }
        v.VlozVymeru(-1, 2, SoucetPuvVym);
        v.VlozVymeru(-1, 5, SoucetNovVym);
        // The underline starts one position further back when a correction was written above.
        v.Podtrhni(z != 0 ? -3 : -2, 1, 14);

        if (s.ColPozParc->Count() > 0) {
            // The totals are already written, so the sums are free to start again for the ZE
            // parcels.
            SoucetPuvVym = 0;
            SoucetNovVym = 0;
            const std::uint16_t prevaha = s.ColPozParc->Prevaha;
            v.Vloz(1, 4,
                   prevaha > 2 ? QStringLiteral("Parcely zjednodušené evidence")
                               : QStringLiteral("Parcely zjednodušené evidence - ") +
                                     ZdrojPodkladu[prevaha].toString());
            for (TPozParc* p : Radky<TPozParc>(s.ColPozParc))
                s.SestavVykazPoz(p);
        }

        const QList<TPuvParc*>& puvodni = m_puvParc;
        if (std::any_of(puvodni.cbegin(), puvodni.cend(),
                        [](const TPuvParc* p) { return p->Data.VBremeno; })) {
            // SestavVykazVymer reads the document's state, so the flag is raised just for these
            // parcels and lowered again before the rest of the statement.
            s.Bremeno = 1;
            v.Vloz(1, 1, QStringLiteral("Věcné břemeno:"));
            v.Vloz(1, 1, QString());
            for (TPuvParc* p : puvodni)
                if (p->Data.VBremeno) s.SestavVykazVymer(p);
            s.Bremeno = 0;
        }
    }
    if (v.Grid) v.Grid->SmazPrazdneRadky();

    if (m_nabyvatele->Count() > 0) {
        v.VlozBezFormulare(1, QString());
        m_nabyvatele->Serad();
        v.Vloz(0, 2, QStringLiteral("Nabyvatelé:"));
        for (qsizetype i = 0; i < m_nabyvatele->Count(); ++i) {
            const TNabyvatel* n = m_nabyvatele->Radek(i);
            // The first acquirer stays beside the heading; each later one begins a new line.
            if (i > 0) v.VlozBezFormulare(1, QStringLiteral(" "));
            v.Vloz(0, 3,
                   DoplnMezeryZleva(QString::number(n->Data.Cislo), 3) + QStringLiteral("-") +
                       n->Data.Udaje.str());
        }
    }
    // Cleared before the list is freed, so the shared pointer never refers to a dead object.
    SeznamNabyvatelu = nullptr;
    m_nabyvatele->Vymaz();
    m_nabyvatele.reset();

    VypisPoznamky(TDruhPoznamky::Oba);
    VlozTexty(1, true, m_zadani.VykazKonForm);
    v.VlozBezFormulare(1, QString());
}

// ---------------------------------------------------------------- the BPEJ statement

void TBehVypoctu::VykazBPEJ()
{
    // Works in separate passes over all parts: prepare, balance, write, check. The balanced areas
    // of the units must be ready before SestavBPEJ and SestavBPEJPoz write them, and the check
    // comes only after the writing.
    TSoubor& s = m_soubor;
    TVystup& v = s.Vystup;
    v.Grid = m_tabulky.BPEJ;
    // Candidates for the page break from an earlier run would point to rows of a different table.
    s.BPEJRadkyRozdel.clear();

    const QList<TDilParc*> dilyKN = Radky<TDilParc>(s.ColDilParc);
    const QList<TDilPozParc*> dilyZE = Radky<TDilPozParc>(s.ColDilPozParc);
    for (TDilParc* d : dilyKN)
        d->BPEJPredSestavenim();
    for (TDilPozParc* d : dilyZE)
        d->BPEJPredSestavenim();
    for (TDilParc* d : dilyKN)
        d->VyrovnejBPEJ();
    for (TDilPozParc* d : dilyZE)
        d->VyrovnejBPEJ();
    for (TNovParc* n : Radky<TNovParc>(s.ColNovParc))
        s.SestavBPEJ(n);
    for (TPozParc* p : Radky<TPozParc>(s.ColPozParc))
        s.SestavBPEJPoz(p);
    for (TDilParc* d : dilyKN)
        d->BPEJKontrola();
    for (TDilPozParc* d : dilyZE)
        d->BPEJKontrola();

    if (v.Grid && v.Grid->RowCount() > 1) v.Grid->SmazRadky(0, 0);
    // Runs after the first row is removed, so the row count it works with is the final one.
    RozdelBPEJ();
}

void TBehVypoctu::RozdelBPEJ()
{
    TTabulkaVysledku* grid = m_tabulky.BPEJ;
    if (!grid || !m_parametry.BPEJ.Rozdelit) return;
    const int r = RadekRozdeleniBPEJ(grid->RowCount(), RadekNaStrBPEJ(), m_soubor.BPEJRadkyRozdel);
    // A negative row means that no break is needed or none of the candidates fits.
    if (r < 0) return;
    if (PrepniKonecStr) {
        PrepniKonecStr(r);
    } else {
        TGridOpt& opt = grid->Opt(0, r);
        // The mark is flipped, not set, so a second call for the same row would take the break
        // away again.
        opt.KonecStrM = !opt.KonecStrM;
    }
}

// Picks the candidate nearest to the middle of the table. With 30 rows, 20 per page and candidates
// "10" and "18", the middle is 15, the distances are 6 and 2, and the result is 17. Returns -1 for
// a table of at most one row, without candidates, or with 38 or more rows at 20 per page.
int RadekRozdeleniBPEJ(int Radku, int RadekNaStr, const QStringList& Kandidati)
{
    if (Radku <= 1 || Kandidati.isEmpty() || Radku >= 2 * RadekNaStr - 2) return -1;
    // Half the rows, rounded half away from zero.
    const int h = (Radku + 1) / 2;
    int nejlepsi = Kandidati.first().toInt();
    int vzdalenost = 500;
    for (const QString& k : Kandidati) {
        const int r = k.toInt() - 1;
        // The strict comparison keeps the earlier of two equally distant candidates. If none is
        // nearer than 500 rows, the first one stays chosen.
        if (std::abs(r - h) < vzdalenost) {
            vzdalenost = std::abs(r - h);
            nejlepsi = k.toInt();
        }
    }
    const int r = nejlepsi - 1;
    // A break before row 0 or beyond the last row would divide nothing. A candidate that is not a
    // number converts to 0 and is refused here too.
    return r > 0 && r < Radku ? r : -1;
}

// ---------------------------------------------------------------- nested writers

void TBehVypoctu::VlozTexty(int Sloupec, bool BezFormulare, const QStringList& Radky)
{
    TVystup& v = m_soubor.Vystup;
    for (const QString& r : Radky) {
        // Sloupec has no effect on texts written outside the form.
        if (BezFormulare)
            v.VlozBezFormulare(1, r);
        else
            v.Vloz(1, Sloupec, r);
    }
}

void TBehVypoctu::VypisPoznamky(TDruhPoznamky Druh)
{
    TVystup& v = m_soubor.Vystup;
    const TColUHDP* poznamky = m_soubor.ColUHDP.get();
    // The list exists only while a TRezimVypoctu does.
    if (!poznamky) return;
    const bool podFormularem = v.Grid && v.Grid->DefTab().TypForm == TTypForm::typVykaz;
    for (qsizetype i = 0; i < poznamky->Count(); ++i) {
        const TPoznamkaUHDP& p = poznamky->Items(i);
        // Oba works both ways: as the argument it lets every note through, and a note of that kind
        // is written whatever was asked for.
        if (Druh != TDruhPoznamky::Oba && p.Druh != Druh && p.Druh != TDruhPoznamky::Oba) continue;
        // The number is the position in the whole list, not among the notes written. If the first
        // of three is skipped, the others still read *2) and *3), so marks in the tables keep
        // matching.
        const QString text =
            QStringLiteral("*") + QString::number(i + 1) + QStringLiteral(") ") + p.Text + QLatin1Char(' ');
        if (podFormularem)
            v.VlozBezFormulare(1, text);
        else
            v.Vloz(1, 1, text);
    }
}

void TBehVypoctu::VypisRozdilVymer()
{
    TVystup& v = m_soubor.Vystup;
    v.Vloz(2, 2, QStringLiteral("-"));
    v.Vloz(0, 3, CisloNaText(9, 0, SoucetPuvVym));
    v.Vloz(0, 4, QStringLiteral("dosavadní stav"));
    v.Vloz(1, 2, QStringLiteral("+"));
    v.Vloz(0, 3, CisloNaText(9, 0, SoucetNovVym));
    v.Vloz(0, 4, QStringLiteral("nový stav"));
    v.Podtrhni(0, 2, 6);
    // The difference is written without its sign, which goes into column 2 below: 1000 before and
    // 1003 after give "+" and 3, equal sums give "±" and 0. Subtracting in 64 bits avoids
    // overflow.
    v.Vloz(1, 3, CisloNaText(9, 0, double(std::llabs(std::int64_t(SoucetNovVym) - SoucetPuvVym))));
    v.Vloz(0, 2,
           SoucetNovVym > SoucetPuvVym   ? QStringLiteral("+")
           : SoucetNovVym < SoucetPuvVym ? QStringLiteral("-")
                                         : QStringLiteral("±"));
    v.Vloz(0, 4, QStringLiteral("rozdíl  "));
}

void TBehVypoctu::ObnovPuvParcely()
{
    if (!m_slouceno) return;
    // Lowered first, so a second call, such as the one from the destructor, does nothing.
    m_slouceno = false;
    TSoubor& s = m_soubor;
    // The placeholders leave first and are not freed, as they still stand in ColNxParc. Both loops
    // walk copies because Extract shortens the table under them.
    for (TPuvParc* p : Radky<TPuvParc>(s.ColPuvParc))
        if (p->JeNxParc) s.ColPuvParc->Extract(p);
    for (TPuvParc* p : Radky<TPuvParc>(s.ColN1PuvParc)) {
        s.ColN1PuvParc->Extract(p);
        s.ColPuvParc->Append(p);
    }
    // Append adds a row to the table but not to its filtered list, so the filter is set anew to
    // let the views show the returned parcels.
    s.ColPuvParc->NastavFiltr(nullptr);
}
