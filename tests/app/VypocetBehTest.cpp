// One run of the computation over a plan document, without windows: the order of its steps,
// the merge of existing parcels into a placeholder and their return, the texts the run writes
// itself, the two stops, and what is put back when the run ends by an error.

#include "document/BehVypoctu.h"
#include "document/KVXVymena.h"
#include "document/VypisTabulky.h"
#include "platform/MessageBox.h"
#include "results/ParametryVysledku.h"
#include "results/TabulkaVysledku.h"

#include "document/DokumentFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::MessageButton;

namespace {

// The exact text of the cell in column 0, row 2 of the computation table when no part of a new
// parcel exists. The test compares whole cells, so a change of wording or spacing in the run has
// to be made here too.
const QString TextBremeno =
    QStringLiteral("Nejsou žádné díly nových parcel - zpracováno jako věcné břemeno (bez výpočtu výměr)");

// Answers every question by throwing, as a failing builder would end the run.
class TChybaVeVypoctu : public platform::MessageResponder
{
public:
    // The former responder is read in the initialiser list, before the body installs this object,
    // and the destructor hands it back. Such objects must therefore end in the reverse order of
    // their creation. Copying is deleted because the end of a copy would restore the responder a
    // second time.
    TChybaVeVypoctu() : m_predchozi(platform::messageResponder()) { platform::setMessageResponder(this); }
    ~TChybaVeVypoctu() override { platform::setMessageResponder(m_predchozi); }
    TChybaVeVypoctu(const TChybaVeVypoctu&) = delete;
    TChybaVeVypoctu& operator=(const TChybaVeVypoctu&) = delete;
    // The exception leaves from inside the question, so it unwinds the run from the middle of its
    // work, after whatever the run had changed before asking.
    MessageButton answer(const platform::Message&) override { throw std::runtime_error("chyba"); }

private:
    // Borrowed, not owned: it is kept just to be reinstalled and must outlive this object.
    platform::MessageResponder* m_predchozi;
};

// The tables and the exchange data belong to the fixture, not to a run, so a second run in the
// same test finds what the first one left. A test that runs more than once has to clear what it
// looks at.
class VypocetBeh : public DokumentTest
{
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        // ParametryVysledku() gives access to state shared by the tests, and some of them switch
        // options in it. It is reset here and again in TearDown, so neither an earlier test nor
        // this one leaks an option into the next.
        ParametryVysledku() = TParametryVysledku();
        vyp.NastavDefTab(DefTabVyp());
        vyk.NastavDefTab(DefTabVyk());
        bpej.NastavDefTab(DefTabBPEJ());
    }
    void TearDown() override
    {
        ParametryVysledku() = TParametryVysledku();
        DokumentTest::TearDown();
    }

    // The compute command's frame around one run.
    TKonecBehu vypocti(const TZadaniVypoctu& Zadani = {})
    {
        // Just pointers to the fixture's tables are passed, so the results stay readable after the
        // run objects are gone.
        const TTabulkyVypoctu tabulky{&vyp, &vyk, &bpej};
        // Declared before beh and so destroyed after it, on a normal return and while an exception
        // unwinds alike. The tests look at the document after vypocti has been left, when both
        // objects have already ended.
        const TRezimVypoctu rezim(*doc, tabulky, ParametryVysledku(), QStringLiteral("7"),
                                  QStringLiteral("3"));
        TBehVypoctu beh(*doc, tabulky, ParametryVysledku(), &kvx);
        // Counts how often the run reports that the statement is done. A run that stops earlier
        // must leave the count alone, which tells a stop before the statement from one after it.
        beh.PoVykazu = [this] { ++poVykazu; };
        return beh.Vypocti(Zadani);
    }

    // Returns the new row so that a test can go on to fill in what the helper does not set, such
    // as the CisloLV or the placeholder in NxParc.
    TPuvParc* puvK(const QString& pc, std::int32_t vym, std::uint8_t zpu, std::uint8_t kod)
    {
        TPuvParc* p = puv(pc, vym);
        p->Data.zpu = zpu;
        p->Data.KodK = kod;
        return p;
    }
    // Two areas for one part stand for its two computations. Equal values let the run pass without
    // a question, while 600 against 700 provokes the one about the limit. Method and quality code
    // are the same on both sides, so the areas alone differ.
    TDilParc* dilV(const QString& ppc, const QString& npc, double vym1, double vym2)
    {
        TDilParc* d = dil(ppc, npc);
        d->Data.vym1 = vym1;
        d->Data.vym2 = vym2;
        d->Data.zpu107 = d->Data.zpu207 = 2;
        d->Data.kodK1 = d->Data.kodK2 = 3;
        return d;
    }
    // The part lies on the existing parcel ppc and names no parcel in the two remaining places,
    // which NemaParcela marks as empty.
    TDilPozParc* dilPozV(const QString& pozpc, const QString& ppc, const QString& oznaceni, std::int32_t vym1)
    {
        TDilPozParc* d = dilPoz(pozpc, ppc, NemaParcela, NemaParcela, oznaceni);
        d->Data.vym1 = vym1;
        return d;
    }
    // Counts from one, as the placeholder names do: the parcel written "1N" is nx(1), which is row
    // 0 of the table.
    TPuvParc* nx(int i) const { return doc->ColNxParc->Radek(i - 1); }

    // Existing parcel 9 kept whole as new parcel 9, and the ZE parcel 100 of 1000 m2 with two
    // parts of 600 and 395 m2 on 9.
    void zakazkaSeZE()
    {
        // Clearing first lets a test build this job again in each pass of a loop. Of the result
        // tables just vyp is emptied, because the tests using this job read no other.
        doc->Cisti();
        vyp.Cisti();
        puvK(QStringLiteral("9"), 1000, 2, 3);
        nov(QStringLiteral("9"), 1000);
        dilV(QStringLiteral("9"), QStringLiteral("9"), 1000, 1000);
        // The parts below add up to 600 + 395 = 995, which leaves 5 m2 for the run to distribute
        // before they match this area.
        poz(QStringLiteral("100"))->Data.vym = 1000;
        dilPozV(QStringLiteral("100"), QStringLiteral("9"), QStringLiteral("a"), 600);
        dilPozV(QStringLiteral("100"), QStringLiteral("9"), QStringLiteral("b"), 395);
    }
    // A whole run without a question, the ZE comparison kept in the table or not, ending with
    // the closing text; the row of the comparison's heading (-1 when the table does not show it).
    int vypoctiPorovnaniZE(bool Ponechat)
    {
        ParametryVysledku().Vyp.ZahrnVyrovnaniPK = Ponechat;
        TZadaniVypoctu z;
        z.VypocetKon = {QStringLiteral("konec")};
        // No answers are scripted, since none should be needed. The responder records what was
        // asked, and the check below fails if the run put any question.
        platform::ScriptedResponder odpovedi;
        EXPECT_EQ(vypocti(z), TKonecBehu::Dokoncen);
        EXPECT_TRUE(odpovedi.asked().isEmpty());
        // The closing text must be the very last row whether the comparison is kept or not, so
        // taking the comparison out may not leave rows behind it. Callers rely on this when they
        // address the row above by RowCount() - 2.
        EXPECT_EQ(vyp.Text(1, vyp.RowCount() - 1), QStringLiteral("konec"));
        return najdi(vyp, 2,
                     QStringLiteral("Výpočet výměr pro porovnání se stavem evidence právních vztahů"));
    }

    // The numbers come in the present order of the rows, unsorted, so a test can see where the run
    // put a returned parcel.
    QStringList cisla(const TAbstractCol* t) const
    {
        QStringList s;
        for (const TAbstractRadka* r : t->Radky())
            s << r->VratParcCis();
        return s;
    }
    // The column counts from one here but from zero in Text: najdi(vyk, 5, ...) searches Text(4,
    // r). The whole cell must match, and the first such row is returned, or -1 when there is none.
    int najdi(const TTabulkaVysledku& t, int c, const QString& text) const
    {
        for (int r = 0; r < t.RowCount(); ++r)
            if (t.Text(c - 1, r) == text) return r;
        return -1;
    }
    static bool prazdna(const TTabulkaVysledku& t)
    {
        // An emptied table still has one row, so a count of rows alone does not prove it empty.
        // The listing must also end with row 0 showing no text.
        return t.RowCount() == 1 && VypisTabulky(t, {}).endsWith(QStringLiteral("0: \n"));
    }

    TTabulkaVysledku vyp, vyk, bpej;
    TKVXDokument kvx;
    // Starts at zero for each test, because GoogleTest builds a new fixture object every time.
    // Within one test it adds up over all runs.
    int poVykazu = 0;
};

} // namespace

TEST(VypocetJmena, ResultsAreNamedAfterTheJobUpToItsFirstDot)
{
    // The cut is at the first dot, not the last, so "a.b.kvz" keeps just "a". A name without a dot
    // contributes nothing, and the result is the bare "vsl".
    const std::pair<const char*, const char*> pripady[] = {
        {"plan.kvz", "plan.vsl"},
        {"plan", "vsl"},
        {"a.b.kvz", "a.vsl"},
        {"NoName.kvz", "NoName.vsl"},
    };
    for (const auto& [zakazka, vysledky] : pripady)
        EXPECT_EQ(JmenoVysledku(QString::fromUtf8(zakazka)), QString::fromUtf8(vysledky)) << zakazka;
}

TEST(VypocetBPEJ, TheStatementIsSplitBeforeTheCandidateNearestToItsMiddle)
{
    // The candidates are row numbers counted from one, written as text, while the expected radek
    // counts from zero, so "16" gives 15. For 31 rows the middle is 15.5, rounded to 16, and "17"
    // hits it exactly. For 30 rows "14" and "18" mean rows 13 and 17, both two away from 15. The
    // value -1 means no split.
    struct Pripad
    {
        int radku, naStranu;
        QStringList kandidati;
        int radek;
    };
    const Pripad pripady[] = {
        {30, 25, {"10", "16", "20"}, 15}, // H = 15: "16" is exactly there
        {31, 25, {"10", "17", "20"}, 16}, // H rounds half away from zero to 16
        {30, 25, {"14", "18"}, 13},       // equally near: the first wins
        {30, 25, {"600", "1"}, -1},       // "600" stays first and lies beyond the table
        {30, 25, {"1"}, -1},              // before row 0 there is nothing to split
        {48, 25, {"20"}, -1},             // 2 × 25 − 2 rows or more: no split
        {47, 25, {"20"}, 19},
        {1, 25, {"1"}, -1},
        {30, 25, {}, -1},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(RadekRozdeleniBPEJ(p.radku, p.naStranu, p.kandidati), p.radek)
            << p.radku << " " << p.kandidati.join(QLatin1Char(',')).toStdString();
}

TEST_F(VypocetBeh, WithoutKNPartsThePlanIsAnEasementOnly)
{
    // The parcel has no part at all, and its CisloLV is set so that the easement row can be
    // recognised in the statement by more than its number.
    puvK(QStringLiteral("10"), 500, 0, 8)->Data.CisloLV = QStringLiteral("77");
    platform::ScriptedResponder odpovedi;
    EXPECT_EQ(vypocti(), TKonecBehu::Dokoncen);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_EQ(doc->Bremeno, 1);

    // An ASSERT, because the next check reads row 2. The count also shows that nothing follows the
    // easement text.
    ASSERT_EQ(vyp.RowCount(), 3) << VypisTabulky(vyp, {}).toStdString();
    EXPECT_EQ(vyp.Text(0, 2), TextBremeno);
    // The statement holds the parcel's easement row and no totals.
    const int r = najdi(vyk, 1, QStringLiteral("10"));
    ASSERT_GE(r, 0) << VypisTabulky(vyk, {}).toStdString();
    EXPECT_EQ(vyk.Text(8, r), QStringLiteral("10"));
    EXPECT_EQ(vyk.Text(10, r), QStringLiteral("77"));
    for (int i = 0; i < vyk.RowCount(); ++i)
        EXPECT_FALSE(vyk.Opt(0, i).Podtrzeni) << i;
    EXPECT_TRUE(prazdna(bpej)) << VypisTabulky(bpej, {}).toStdString();
    // The easement run still reaches the end of the statement and reports it once, but it does not
    // mark the exchange data as computed.
    EXPECT_EQ(poVykazu, 1);
    EXPECT_FALSE(kvx.Vypocteno);
}

TEST_F(VypocetBeh, HeadingAndTextsOfTheComputation)
{
    // One parcel passing whole into one new parcel with equal areas is the smallest job that
    // computes without a question, so the cases below differ in their texts alone.
    puvK(QStringLiteral("5"), 1000, 2, 3);
    nov(QStringLiteral("5"), 1000);
    dilV(QStringLiteral("5"), QStringLiteral("5"), 1000, 1000);

    struct Pripad
    {
        const char* plan;
        const char* ku;
        QStringList radek0;
    };
    const Pripad pripady[] = {
        {"", "", {}},
        // Without a plan number no map sheet either.
        {"", "Lhota", {"", "", "", "", "k.ú.: Lhota"}},
        {"12-2025",
         "Lhota",
         {"č.zakázky: 12-2025", "", "", "", "k.ú.: Lhota", "", "", "", "List katastrální mapy: 5-1"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.plan);
        // The parcels stay and are computed again in every pass; just the table whose heading is
        // compared has to start empty.
        vyp.Cisti();
        TZadaniVypoctu z;
        z.CisloPlanu = QString::fromUtf8(p.plan);
        z.KatUzemi = QString::fromUtf8(p.ku);
        // The spaces around the map sheet are deliberate input: the heading is expected to show
        // "5-1" without them.
        z.MapList = QStringLiteral("  5-1 ");
        z.VypocetZac = {QStringLiteral("první"), QStringLiteral("druhý")};
        z.VypocetKon = {QStringLiteral("konec")};
        platform::ScriptedResponder odpovedi;
        ASSERT_EQ(vypocti(z), TKonecBehu::Dokoncen);
        EXPECT_TRUE(odpovedi.asked().isEmpty());
        QStringList radek0;
        for (int c = 0; c < vyp.ColCount(); ++c)
            radek0 << vyp.Text(c, 0);
        // Dropping the empty cells at the end lets the expected lists stop at their last text,
        // whatever the number of columns. Empty cells between two texts stay and are compared.
        while (!radek0.isEmpty() && radek0.last().isEmpty())
            radek0.removeLast();
        EXPECT_EQ(radek0, p.radek0);
        // Row 0 stays reserved for the heading even when it is empty, so the opening texts begin
        // at row 1 in all three cases.
        EXPECT_EQ(vyp.Text(0, 1), QStringLiteral("první"));
        EXPECT_EQ(vyp.Text(0, 2), QStringLiteral("druhý"));
        EXPECT_EQ(vyp.Text(1, vyp.RowCount() - 1), QStringLiteral("konec"));
    }
}

TEST_F(VypocetBeh, ExistingParcelsWithoutPartsAreMergedIntoPlaceholderOneAndComeBack)
{
    puvK(QStringLiteral("3"), 300, 1, 3)->Data.CisloLV = QStringLiteral("31");
    puvK(QStringLiteral("4"), 200, 0, 6)->Data.CisloLV = QStringLiteral("41");
    puvK(QStringLiteral("5"), 1000, 2, 3);
    nov(QStringLiteral("5/1"), 600);
    nov(QStringLiteral("5/2"), 400);
    nov(QStringLiteral("20"), 500);
    dilV(QStringLiteral("5"), QStringLiteral("5/1"), 600, 600);
    dilV(QStringLiteral("5"), QStringLiteral("5/2"), 400, 400);
    // The part of "1N" has 500 m2, exactly the 300 + 200 of parcels 3 and 4, which have no parts
    // of their own. The balance closes and no question is expected.
    dilV(QStringLiteral("1N"), QStringLiteral("20"), 500, 500);
    // Remembers the row objects themselves, so the checks after the run can tell whether the same
    // objects came back rather than equal copies.
    const QList<TAbstractRadka*> pred = doc->ColPuvParc->Radky();

    platform::ScriptedResponder odpovedi;
    ASSERT_EQ(vypocti(), TKonecBehu::Dokoncen);
    EXPECT_TRUE(odpovedi.asked().isEmpty()) << odpovedi.asked().value(0).text.toStdString();

    // The placeholder took their sum, the smaller method and the less precise quality code.
    EXPECT_TRUE(doc->JeN1);
    EXPECT_EQ(nx(1)->Data.vym, 500);
    EXPECT_EQ(nx(1)->Data.zpu, 0);
    EXPECT_EQ(nx(1)->Data.KodK, 6);
    // They are back, after the other rows, and still belong to the placeholder.
    EXPECT_EQ(cisla(doc->ColPuvParc), (QStringList{"5", "3", "4"}));
    EXPECT_EQ(doc->ColN1PuvParc->Count(), 0);
    EXPECT_EQ(doc->ColNxParc->Count(), 9);
    for (TAbstractRadka* r : pred)
        EXPECT_EQ(static_cast<TPuvParc*>(r)->Tabulka(), doc->ColPuvParc);
    EXPECT_EQ(static_cast<TPuvParc*>(pred[0])->NxParc, nx(1));
    EXPECT_EQ(static_cast<TPuvParc*>(pred[1])->NxParc, nx(1));
    // Parcel 5 has parts of its own, so it was never merged and must not have been tied to a
    // placeholder.
    EXPECT_EQ(static_cast<TPuvParc*>(pred[2])->NxParc, nullptr);

    // The statement lists them under the placeholder's sum.
    const QString vykaz = VypisTabulky(vyk, {});
    // The sum in brackets stands on the row of the first merged parcel: r holds parcel 3, r + 1
    // parcel 4, and r + 2 their total of 500 below the underlined cell.
    const int r = najdi(vyk, 5, QStringLiteral("(500)"));
    ASSERT_GE(r, 0) << vykaz.toStdString();
    EXPECT_TRUE(vyk.Opt(3, r - 1).Podtrzeni) << vykaz.toStdString();
    EXPECT_EQ(vyk.Text(8, r), QStringLiteral("3"));
    EXPECT_EQ(vyk.Text(10, r), QStringLiteral("31"));
    EXPECT_EQ(vyk.Text(11, r), QStringLiteral("300"));
    EXPECT_EQ(vyk.Text(12, r), QStringLiteral("celá"));
    EXPECT_EQ(vyk.Text(8, r + 1), QStringLiteral("4"));
    EXPECT_EQ(vyk.Text(11, r + 2), QStringLiteral("500"));
    EXPECT_TRUE(vyk.Opt(8, r + 1).Podtrzeni);
    EXPECT_TRUE(kvx.Vypocteno);
    EXPECT_EQ(kvx.PocetKN, 3);
}

TEST_F(VypocetBeh, AStoppedRunLeavesTheDocumentAsItWasAndNoExchangeData)
{
    struct Pripad
    {
        const char* nazev;
        TKonecBehu konec;
        QString otazka;
    };
    const Pripad pripady[] = {
        {"two computations beyond the limit", TKonecBehu::ZastavenPrumerovanim,
         QStringLiteral("Překročena mezní odchylka pro dvojí výpočet")},
        {"an existing parcel without new parcels", TKonecBehu::ZastavenVyrovnanim,
         QStringLiteral("Z dosavadní parcely č. 7 nevznikají žádné nové parcely!!!")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Both cases share one fixture, so the document and all three tables are emptied before
        // each. The exchange data are refilled further down.
        doc->Cisti();
        vyp.Cisti();
        vyk.Cisti();
        bpej.Cisti();
        TPuvParc* a = puvK(QStringLiteral("3"), 300, 2, 3);
        TPuvParc* b = puvK(QStringLiteral("4"), 200, 2, 3);
        // The parcels are tied to the second placeholder beforehand, and the part of "2N" has
        // their sum, 300 + 200 = 500. This group therefore raises no question and is there to be
        // merged when the run stops.
        a->NxParc = b->NxParc = nx(2);
        puvK(QStringLiteral("5"), 1000, 2, 3);
        nov(QStringLiteral("5/1"), 600);
        nov(QStringLiteral("20"), 500);
        dilV(QStringLiteral("2N"), QStringLiteral("20"), 500, 500);
        if (p.konec == TKonecBehu::ZastavenPrumerovanim) {
            // The two computations of this part lie 100 m2 apart, which is beyond the limit and
            // raises the question.
            dilV(QStringLiteral("5"), QStringLiteral("5/1"), 600, 700);
        } else {
            dilV(QStringLiteral("5"), QStringLiteral("5/1"), 1000, 1000);
            // Parcel 7 has neither a part nor a placeholder assigned, and that is what the second
            // question is about. The part above has equal areas, so the averaging before it passes
            // quietly.
            puvK(QStringLiteral("7"), 80, 2, 3);
        }
        // Sorting before the order is recorded matters: the comparison at the end sorts the table
        // again and can match only if the remembered order was a sorted one.
        doc->Serad();
        // An earlier run's exchange data.
        kvx.Zaloz();
        // Old values are planted so that the checks below can see them disappear. Without them,
        // empty exchange data would also pass if the run never touched it.
        kvx.Nastav(QStringLiteral("KNnov1"), QStringLiteral("PC"), QStringLiteral("99"));
        kvx.PocetKN = 1;
        kvx.Vypocteno = true;
        const QList<TAbstractRadka*> pred = doc->ColPuvParc->Radky();
        // The records are copied by value, since the run works on the same row objects and a kept
        // pointer would show any change on both sides of the comparison.
        QList<RecPuvParc> zaznamy;
        for (TAbstractRadka* r : pred)
            zaznamy << static_cast<TPuvParc*>(r)->Data;
        const bool filtr = FiltrDilu;

        platform::ScriptedResponder odpovedi({MessageButton::No});
        EXPECT_EQ(vypocti(), p.konec);
        // An ASSERT, because the next line reads the first question. Exactly one also shows that
        // the run asks nothing more after the answer No.
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_TRUE(odpovedi.asked()[0].text.startsWith(p.otazka)) << odpovedi.asked()[0].text.toStdString();

        // Every existing parcel is back with its record, no placeholder stays among them, and
        // their order is the old one once the table is sorted again.
        EXPECT_EQ(doc->ColPuvParc->Count(), pred.size());
        for (qsizetype i = 0; i < pred.size(); ++i) {
            EXPECT_TRUE(doc->ColPuvParc->Radky().contains(pred[i]));
            EXPECT_EQ(static_cast<TPuvParc*>(pred[i])->Data, zaznamy[i]);
        }
        EXPECT_EQ(doc->ColN1PuvParc->Count(), 0);
        // Returned rows may stand at the end of the table, so their order is compared after
        // sorting, while their presence and content were checked before it.
        doc->ColPuvParc->Serad();
        EXPECT_EQ(doc->ColPuvParc->Radky(), pred);
        EXPECT_EQ(FiltrDilu, filtr);
        EXPECT_FALSE(doc->ColUHDP);
        EXPECT_EQ(doc->KVX, nullptr);
        EXPECT_EQ(SeznamNabyvatelu, nullptr);
        EXPECT_EQ(ZnackyZpusobu[0], QStringLiteral("o"));

        // Nothing after the stop: no statement, no BPEJ statement, no exchange data.
        EXPECT_EQ(poVykazu, 0);
        EXPECT_TRUE(prazdna(vyk));
        EXPECT_TRUE(prazdna(bpej));
        EXPECT_EQ(kvx.PocetKN, 0);
        EXPECT_FALSE(kvx.Vypocteno);
        EXPECT_FALSE(kvx.Ini.sections().contains(QStringLiteral("KNnov1"), Qt::CaseInsensitive));
        // The two stops come at different depths: averaging ends the run before anything is
        // written into the computation table, balancing after some rows are already there.
        if (p.konec == TKonecBehu::ZastavenPrumerovanim)
            EXPECT_TRUE(prazdna(vyp)) << VypisTabulky(vyp, {}).toStdString();
        else
            EXPECT_GT(vyp.RowCount(), 1);
    }
}

TEST_F(VypocetBeh, AnErrorInTheRunPutsEverythingBack)
{
    TPuvParc* a = puvK(QStringLiteral("3"), 300, 2, 3);
    // Tied to the first placeholder, whose part "1N" has the same 300 m2, so the merge goes
    // through and there is something to undo when the error comes.
    a->NxParc = nx(1);
    puvK(QStringLiteral("5"), 1000, 2, 3);
    nov(QStringLiteral("5/1"), 1000);
    nov(QStringLiteral("20"), 300);
    dilV(QStringLiteral("1N"), QStringLiteral("20"), 300, 300);
    // Its question comes after the merge.
    dilV(QStringLiteral("5"), QStringLiteral("5/1"), 900, 1100);
    doc->Serad();
    const QList<TAbstractRadka*> pred = doc->ColPuvParc->Radky();
    // With this option on, the run has to leave the marks of the methods as they were too: the
    // check of ZnackyZpusobu below expects the letters "os" after the error.
    ParametryVysledku().Vyp.ZpuOznacCisly = true;

    // Must stay alive during the run, as it is the installed responder; at the end of the test it
    // gives the former one back.
    const TChybaVeVypoctu chyba;
    EXPECT_THROW(vypocti(), std::runtime_error);
    EXPECT_EQ(doc->ColPuvParc->Count(), pred.size());
    EXPECT_EQ(doc->ColN1PuvParc->Count(), 0);
    // The placeholder stood among the existing parcels during the merge, so equal counts alone
    // would not prove that the right row was taken out.
    EXPECT_FALSE(doc->ColPuvParc->Radky().contains(nx(1)));
    EXPECT_FALSE(doc->ColUHDP);
    EXPECT_FALSE(FiltrDilu);
    EXPECT_EQ(ZnackyZpusobu[1], QStringLiteral("os"));
    EXPECT_EQ(doc->KVX, nullptr);
    EXPECT_EQ(SeznamNabyvatelu, nullptr);
}

TEST_F(VypocetBeh, TheZEComparisonStaysOnlyWhenTheOptionKeepsIt)
{
    for (const bool ponechat : {false, true}) {
        SCOPED_TRACE(ponechat);
        zakazkaSeZE();
        const int r = vypoctiPorovnaniZE(ponechat);
        const QString vypis = VypisTabulky(vyp, {});
        if (ponechat) {
            ASSERT_GE(r, 0) << vypis.toStdString();
            EXPECT_EQ(vyp.Text(1, r + 1), QStringLiteral("původ PZE: PK"));
            // The last row is the closing text, so the row above it is the end of the comparison.
            // The two spaces after the word belong to the cell's text.
            EXPECT_EQ(vyp.Text(3, vyp.RowCount() - 2), QStringLiteral("rozdíl  "));
        } else {
            EXPECT_LT(r, 0) << vypis.toStdString();
            EXPECT_LT(najdi(vyp, 2, QStringLiteral("původ PZE: PK")), 0);
        }
        // The block ran for the ZE parts either way.
        EXPECT_EQ(doc->ColDilPozParc->Radek(0)->vym + doc->ColDilPozParc->Radek(1)->vym, 1000);
    }
}

TEST_F(VypocetBeh, AZEParcelWithoutAreaLeavesOutTheBalanceOfTheZEComparison)
{
    // The parcel without an area stands before or after the one that has it.
    for (const char* bezVymery : {"99", "101"}) {
        SCOPED_TRACE(bezVymery);
        zakazkaSeZE();
        // No area is set on this parcel, though its part below does have 200 m2.
        poz(QString::fromUtf8(bezVymery));
        dilPozV(QString::fromUtf8(bezVymery), QStringLiteral("9"), QStringLiteral("c"), 200);
        const int r = vypoctiPorovnaniZE(true);
        const QString vypis = VypisTabulky(vyp, {});
        ASSERT_GE(r, 0) << vypis.toStdString();
        // The ZE parcel of area 1000 is balanced and listed ...
        EXPECT_GT(najdi(vyp, 2, QStringLiteral("(100)")), r) << vypis.toStdString();
        // ... but the former state lacks an area: no balance of the two states follows.
        for (int i = r; i < vyp.RowCount(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NE(vyp.Text(3, i), QStringLiteral("dosavadní stav")) << vypis.toStdString();
            EXPECT_NE(vyp.Text(3, i), QStringLiteral("rozdíl  "));
        }
    }
}

TEST_F(VypocetBeh, AcquirersOfTheNewParcelsAreListedBelowTheStatementInTheirOrder)
{
    puvK(QStringLiteral("5"), 1000, 2, 3);
    // The acquirers are numbered against the order of the parcels, and the loop below also appends
    // number 2 before number 1. A list beginning with 1 can therefore come only from sorting by
    // number.
    nov(QStringLiteral("5/1"), 600)->Data.Nabyvatel = 2;
    nov(QStringLiteral("5/2"), 400)->Data.Nabyvatel = 1;
    dilV(QStringLiteral("5"), QStringLiteral("5/1"), 600, 600);
    dilV(QStringLiteral("5"), QStringLiteral("5/2"), 400, 400);
    for (const auto& [cislo, udaje] : {std::pair{2, "Obec Lhota"}, std::pair{1, "Jan Novák"}}) {
        auto* n = new TNabyvatel;
        n->Data.Cislo = cislo;
        n->Data.Udaje = QString::fromUtf8(udaje);
        doc->ColNabyvatel->Append(n);
    }
    TZadaniVypoctu z;
    z.VykazKonForm = {QStringLiteral("pod formulářem")};

    platform::ScriptedResponder odpovedi;
    ASSERT_EQ(vypocti(z), TKonecBehu::Dokoncen);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    const QString vypis = VypisTabulky(vyk, {});
    const int r = najdi(vyk, 2, QStringLiteral("Nabyvatelé:"));
    ASSERT_GE(r, 0) << vypis.toStdString();
    // KonecForm is the row where the statement's form ends, and the list of acquirers starts right
    // there, ahead of the text given in VykazKonForm.
    EXPECT_EQ(vyk.KonecForm, r) << vypis.toStdString();
    EXPECT_EQ(vyk.Text(2, r), QStringLiteral("  1-Jan Novák"));
    EXPECT_EQ(vyk.Text(0, r + 1), QStringLiteral(" "));
    EXPECT_EQ(vyk.Text(2, r + 1), QStringLiteral("  2-Obec Lhota"));
    EXPECT_EQ(vyk.Text(0, r + 2), QStringLiteral("pod formulářem"));
    // From row r come the two acquirers, the closing text and one more row, four in all.
    EXPECT_EQ(vyk.RowCount(), r + 4);
    // The list was the run's own.
    EXPECT_EQ(SeznamNabyvatelu, nullptr);
    // The run drops its own list without touching the acquirers held by the document.
    EXPECT_EQ(doc->ColNabyvatel->Count(), 2);
}
