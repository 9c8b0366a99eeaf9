// Saving, loading and computing a large job: 10,000 existing parcels with 30,000 KN parts, a
// few new parcels, sets and ZE rows. The computation runs the averaging, the balancing and the
// three tables in the order of the compute command, into plain result tables, every question
// answered Yes so that it runs to its end. The last line printed is
// "parcels=N parts=N save_s=S load_s=S compute_s=S".

#include "document/IndexDilu.h"
#include "document/KVXVymena.h"
#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "platform/MessageBox.h"
#include "results/TabulkaVysledku.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Builds a synthetic job in memory, saves it, reads it back into a second document and times the
// computation over the loaded rows. napln fills the collections with linked rows, vypocti drives
// the document's methods stage by stage, and main measures the three phases and prints the counts.
// The document, the grid being written, the running sums and the continue flag are shared through
// globals and document pointers, which are set before the stage that needs them and cleared before
// their targets go away.
constexpr int PocetParcel = 10000;
constexpr int DiluNaParcelu = 3;
constexpr int PocetNovych = 40;
constexpr int PocetSouboru = 5;
constexpr int PocetZE = 50;

// Rows are created in the order of their links: new parcels and sets first, then existing parcels
// with their KN parts, then ZE parcels whose parts point at rows of the earlier kinds. At 250 per
// KN part the existing and the new side add up to the same total.
void napln(TSoubor& doc, TRamecZakazky& ramec)
{
    QList<TNovParc*> nove;
    for (int i = 0; i < PocetNovych; ++i) {
        auto* n = new TNovParc;
        n->Data.pc = QStringLiteral("9000/%1").arg(i + 1);
        // Parts are dealt out in turn, so each new parcel gets 30,000 / 40 = 750 of them, and 750
        // * 250 = 187,500. The multiplication comes before the division; its 7,500,000 still fits
        // an int.
        n->Data.vym = 250 * PocetParcel * DiluNaParcelu / PocetNovych;
        n->Data.Druh = QStringLiteral("orná půda");
        doc.ColNovParc->Append(n);
        nove.append(n);
    }
    QList<TSouParc*> soubory;
    for (int i = 0; i < PocetSouboru; ++i) {
        auto* s = new TSouParc;
        s->Data.pc = QStringLiteral("S%1").arg(i + 1);
        doc.ColSouParc->Append(s);
        soubory.append(s);
    }
    const QString npd[] = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QList<TDilParc*> dilyKN;
    for (int i = 0; i < PocetParcel; ++i) {
        auto* p = new TPuvParc;
        // Every tenth parcel gets a plain number with a leading minus: i = 10 gives "-11". The
        // others run in groups of seven, so i = 8 gives "2/2". No two parcels share a number.
        p->Data.pc = i % 10 == 0 ? QStringLiteral("-%1").arg(i + 1)
                                 : QStringLiteral("%1/%2").arg(i / 7 + 1).arg(i % 7 + 1);
        // Three parts of 250; the BPEJ part added below covers the same 750.
        p->Data.vym = 750;
        p->Data.zpu = 2;
        p->Data.Druh = QStringLiteral("trvalý travní porost");
        p->Data.CisloLV = QString::number(100 + i % 300);
        p->Data.CisloKU = QStringLiteral("600001");
        p->PridejDilBPEJ(QStringLiteral("5.24.01"), QStringLiteral("750"));
        doc.ColPuvParc->Append(p);
        for (int j = 0; j < DiluNaParcelu; ++j) {
            auto* d = new TDilParc;
            d->PuvParc = p;
            // i * DiluNaParcelu + j is the running number of the part. The parts of i = 13 are
            // numbers 39, 40 and 41 and go to the new parcels at 39, 0 and 1.
            d->NovParc = nove.at((i * DiluNaParcelu + j) % PocetNovych);
            // Only the third part of a parcel belongs to a set, which makes 2,000 parts per set.
            // The others carry the NeniSouParc marker.
            d->SouParc = j == 2 ? soubory.at(i % PocetSouboru) : NeniSouParc;
            d->Data.npd = npd[j];
            // The two areas differ by 0.50 and their mean is 250.00, so the inputs are fractional
            // while the means still add up to the parcel's 750.
            d->Data.vym1 = 250.25;
            d->Data.zpu107 = 2;
            d->Data.vym2 = 249.75;
            d->Data.CisloLM = QStringLiteral("5-1");
            doc.ColDilParc->Append(d);
            dilyKN.append(d);
        }
    }
    for (int i = 0; i < PocetZE; ++i) {
        auto* z = new TPozParc;
        z->Data.pc = QString::number(500 + i);
        // Equal to the four parts of 100 created below.
        z->Data.vym = 400;
        z->Data.BPEJ = QStringLiteral("5.26.11");
        doc.ColPozParc->Append(z);
        for (int j = 0; j < 4; ++j) {
            auto* zd = new TDilPozParc;
            zd->PozParc = z;
            zd->Data.Dil = QString::number(j + 1);
            zd->Data.vym1 = 100;
            // The four parts of a ZE parcel take one kind of link each: existing parcel, new
            // parcel, KN part, none. KNTyp and KNParc have to be set as a pair, as the type says
            // what kind of row the pointer leads to.
            switch (j) {
            case 0:
                zd->KNTyp = TKNTyp::Puv;
                // The factor spreads the links over the parcels: i = 49 gives row 4,753. With the
                // present counts the modulo never wraps; it keeps the index valid if they change.
                zd->KNParc = doc.ColPuvParc->Radek(i * 97 % PocetParcel);
                break;
            case 1:
                zd->KNTyp = TKNTyp::Nov;
                // Fifty ZE parcels over forty new ones: every new parcel is reached, the first ten
                // twice.
                zd->KNParc = nove.at(i % PocetNovych);
                break;
            case 2:
                zd->KNTyp = TKNTyp::DilKN;
                zd->KNParc = dilyKN.at(i * 587 % dilyKN.size());
                break;
            default:
                zd->KNTyp = TKNTyp::Neni;
                zd->KNParc = PrazdnaNovParc;
                break;
            }
            doc.ColDilPozParc->Append(zd);
        }
    }
    doc.Serad();
    ramec.CisloPlanu = QStringLiteral("1-2024");
    ramec.Vyhotovitel = {QStringLiteral("Geodet")};
}

// Answers every question of the run with Yes (or OK) and counts them.
class AnoNaVse : public platform::MessageResponder
{
public:
    // Keeps the responder in force before replacing it, so that the destructor can put it back.
    // Nested objects therefore have to end in the reverse order of their creation.
    AnoNaVse() : m_predchozi(platform::messageResponder()) { platform::setMessageResponder(this); }
    ~AnoNaVse() override { platform::setMessageResponder(m_predchozi); }
    // The destructor of a copy would put the previous responder back while the original is still
    // meant to answer.
    AnoNaVse(const AnoNaVse&) = delete;
    AnoNaVse& operator=(const AnoNaVse&) = delete;
    platform::MessageButton answer(const platform::Message& m) override
    {
        ++Dotazu;
        // OK is the fallback for every message that does not offer Yes, whatever buttons it has.
        return m.buttons.testFlag(platform::MessageButton::Yes) ? platform::MessageButton::Yes
                                                                : platform::MessageButton::Ok;
    }
    int Dotazu = 0;

private:
    platform::MessageResponder* m_predchozi;
};

// Owns what the run writes into. The document gets plain pointers to these members, so they must
// be detached from it before this object ends.
struct TVysledkyVypoctu
{
    TTabulkaVysledku Vypocet, Vykaz, BPEJ;
    TKVXDokument KVX;
    TColNabyvatel Nabyvatele;
    // The list is emptied explicitly here, while its members are still alive.
    ~TVysledkyVypoctu() { Nabyvatele.Vymaz(); }
};

// The compute command's sequence over the document's rows, without windows.
void vypocti(TSoubor& doc, TVysledkyVypoctu& v)
{
    v.Vypocet.NastavDefTab(DefTabVyp());
    v.Vykaz.NastavDefTab(DefTabVyk());
    v.BPEJ.NastavDefTab(DefTabBPEJ());
    doc.ColUHDP = std::make_unique<TColUHDP>();
    // 1 only for a job without KN parts; the generated job has 30,000, so it is 0.
    doc.Bremeno = doc.ColDilParc->Count() == 0 ? 1 : 0;
    // Global flag that the balancing loop over the existing parcels tests before each parcel. It
    // is raised here so that an earlier run cannot stop this one.
    PokracovatVypocet = true;
    doc.Vystup.Grid = &v.Vypocet;
    for (qsizetype i = 0; i < doc.ColNovParc->Count(); ++i)
        doc.ColNovParc->Radek(i)->NulujStavNovParc();
    for (qsizetype i = 0; i < doc.ColSouParc->Count(); ++i)
        doc.ColSouParc->Radek(i)->NulujStavNovParc();
    for (qsizetype i = 0; i < doc.ColPuvParc->Count(); ++i)
        doc.ColPuvParc->Radek(i)->PredVypoctem();
    for (qsizetype i = 0; i < doc.ColPozParc->Count(); ++i)
        doc.ColPozParc->Radek(i)->PredVypoctem();
    for (qsizetype i = 0; i < doc.ColDilPozParc->Count(); ++i)
        doc.ColDilPozParc->Radek(i)->PredVypoctem();

    // Built once and used by both the KN and the ZE steps, so the links between parts and parcels
    // must not change while it is in use.
    const TIndexDilu index(doc);
    for (qsizetype i = 0; i < doc.ColDilParc->Count(); ++i) {
        TDilParc* d = doc.ColDilParc->Radek(i);
        // The first argument says whether this is the only part of its existing parcel; generated
        // parcels have three, so it is false. A true result ends the whole computation, without
        // balancing and without the other two tables.
        if (d->Prumeruj(index.DilyKN(d->PuvParc).size() == 1, false)) return;
        // Concerns a part that makes up a new parcel alone. With 750 parts per generated new
        // parcel the branch is not taken.
        if (index.DilyKN(d->NovParc).size() == 1 && d->VymDesetiny > 0) {
            d->vym = 1;
            d->VymDesetiny = 0;
        }
    }
    // The sums are global and are started again from zero for the KN balancing, the ZE balancing
    // and the second table.
    SoucetPuvVym = 0;
    SoucetNovVym = 0;
    for (qsizetype i = 0; i < doc.ColSouParc->Count(); ++i)
        doc.VyrNaNovou(doc.ColSouParc->Radek(i), false, true);
    for (qsizetype i = 0; i < doc.ColNovParc->Count(); ++i)
        doc.VyrNaNovou(doc.ColNovParc->Radek(i), false, false);
    for (qsizetype i = 0; i < doc.ColPuvParc->Count() && PokracovatVypocet; ++i)
        doc.VyrNaStarou(doc.ColPuvParc->Radek(i), false);
    if (!PokracovatVypocet) return;
    for (qsizetype i = 0; i < doc.ColNovParc->Count(); ++i)
        doc.SestavDilci(doc.ColNovParc->Radek(i), false);

    // Unlike a stop in the KN averaging, a stop here skips only the ZE balancing; the following
    // tables are still built.
    bool zeStop = false;
    for (qsizetype i = 0; i < doc.ColDilPozParc->Count() && !zeStop; ++i) {
        TDilPozParc* d = doc.ColDilPozParc->Radek(i);
        zeStop = d->Prumeruj(index.DilyZE(d->PozParc).size() == 1 && d->PozParc->Data.Prepinac == 0);
    }
    if (!zeStop) {
        SoucetPuvVym = 0;
        SoucetNovVym = 0;
        NulovaVymeraPoz = false;
        doc.ColPozParc->UrciPrevahu();
        for (qsizetype i = 0; i < doc.ColNovParc->Count(); ++i) {
            TNovParc* n = doc.ColNovParc->Radek(i);
            // A new parcel with ZE parts of its own is handled as a whole; otherwise its KN parts
            // are handled one by one.
            if (!index.DilyZE(n).isEmpty()) {
                doc.VyrovnejPozNaNoveDily(n);
                continue;
            }
            for (TAbstractRadka* d : index.DilyKN(n))
                doc.VyrovnejPozNaNoveDily(d);
        }
        for (qsizetype i = 0; i < doc.ColPozParc->Count(); ++i)
            doc.VyrovnejDilPozNaPoz(doc.ColPozParc->Radek(i));
    }

    doc.Vystup.Grid = &v.Vykaz;
    SoucetPuvVym = 0;
    SoucetNovVym = 0;
    v.KVX.Zaloz();
    doc.KVX = &v.KVX;
    // The global points into the result object only while the second table is built, and is
    // cleared straight after the two loops.
    SeznamNabyvatelu = &v.Nabyvatele;
    for (qsizetype i = 0; i < doc.ColPuvParc->Count(); ++i)
        doc.SestavVykazVymer(doc.ColPuvParc->Radek(i));
    for (qsizetype i = 0; i < doc.ColPozParc->Count(); ++i)
        doc.SestavVykazPoz(doc.ColPozParc->Radek(i));
    SeznamNabyvatelu = nullptr;

    doc.Vystup.Grid = &v.BPEJ;
    doc.BPEJRadkyRozdel.clear();
    // Each BPEJ stage goes through the KN and the ZE rows before the next begins: preparation,
    // balancing, table rows, then the check.
    for (qsizetype i = 0; i < doc.ColDilParc->Count(); ++i)
        doc.ColDilParc->Radek(i)->BPEJPredSestavenim();
    for (qsizetype i = 0; i < doc.ColDilPozParc->Count(); ++i)
        doc.ColDilPozParc->Radek(i)->BPEJPredSestavenim();
    for (qsizetype i = 0; i < doc.ColDilParc->Count(); ++i)
        doc.ColDilParc->Radek(i)->VyrovnejBPEJ();
    for (qsizetype i = 0; i < doc.ColDilPozParc->Count(); ++i)
        doc.ColDilPozParc->Radek(i)->VyrovnejBPEJ();
    for (qsizetype i = 0; i < doc.ColNovParc->Count(); ++i)
        doc.SestavBPEJ(doc.ColNovParc->Radek(i));
    for (qsizetype i = 0; i < doc.ColPozParc->Count(); ++i)
        doc.SestavBPEJPoz(doc.ColPozParc->Radek(i));
    for (qsizetype i = 0; i < doc.ColDilParc->Count(); ++i)
        doc.ColDilParc->Radek(i)->BPEJKontrola();
    for (qsizetype i = 0; i < doc.ColDilPozParc->Count(); ++i)
        doc.ColDilPozParc->Radek(i)->BPEJKontrola();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    InicializujSdilene();
    QTemporaryDir dir;
    if (!dir.isValid()) return 2;
    const QString cesta = dir.filePath(QStringLiteral("velka.kvz"));

    double ulozeni = 0;
    {
        // The scope ends the generated document before loading starts, so only the file carries
        // data over.
        TSoubor doc;
        GlobSoubor = &doc;
        TRamecZakazky ramec;
        napln(doc, ramec);
        QElapsedTimer t;
        // Started after napln, so creating the rows is not counted as saving.
        t.start();
        const TVysledekZakazky v = UlozZakazku(cesta, doc, ramec);
        ulozeni = t.nsecsElapsed() / 1e9;
        // Cleared before the error return as well, since both ways out destroy the document it
        // points at.
        GlobSoubor = nullptr;
        if (!v.Uspech()) {
            std::fprintf(stderr, "%s\n", qPrintable(v.Zprava));
            return 1;
        }
    }

    TSoubor doc;
    GlobSoubor = &doc;
    TRamecZakazky ramec;
    QElapsedTimer t;
    t.start();
    const TVysledekZakazky v = CtiZakazku(cesta, doc, ramec);
    const double nacteni = t.nsecsElapsed() / 1e9;
    if (!v.Uspech()) {
        GlobSoubor = nullptr;
        std::fprintf(stderr, "%s\n", qPrintable(v.Zprava));
        return 1;
    }

    // Declared after the document and so destroyed before it, which is why the document's pointers
    // into it are cleared below.
    TVysledkyVypoctu vysledky;
    // Installed before the timer restarts and kept to the end of main; loading runs without it.
    AnoNaVse odpovedi;
    t.restart();
    vypocti(doc, vysledky);
    const double vypocet = t.nsecsElapsed() / 1e9;
    doc.Vystup.Grid = nullptr;
    doc.KVX = nullptr;
    doc.ColUHDP.reset();
    GlobSoubor = nullptr;

    // The counts come from the loaded document, not from the constants, so rows lost on the way
    // through the file would show. The generated job has 40 new parcels, 5 sets, 50 ZE parcels and
    // 200 ZE parts.
    std::printf(
        "file_bytes=%lld new=%lld sets=%lld ze=%lld ze_parts=%lld\n",
        static_cast<long long>(QFileInfo(cesta).size()), static_cast<long long>(doc.ColNovParc->Count()),
        static_cast<long long>(doc.ColSouParc->Count()), static_cast<long long>(doc.ColPozParc->Count()),
        static_cast<long long>(doc.ColDilPozParc->Count()));
    std::printf("vyp_rows=%d vyk_rows=%d bpej_rows=%d kvx_new=%d questions=%d\n", vysledky.Vypocet.RowCount(),
                vysledky.Vykaz.RowCount(), vysledky.BPEJ.RowCount(), vysledky.KVX.PocetKN, odpovedi.Dotazu);
    std::printf("parcels=%lld parts=%lld save_s=%.3f load_s=%.3f compute_s=%.3f\n",
                static_cast<long long>(doc.ColPuvParc->Count()),
                static_cast<long long>(doc.ColDilParc->Count()), ulozeni, nacteni, vypocet);
    return 0;
}
