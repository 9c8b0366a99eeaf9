// The results file, the exchange file and its hand-over to the sibling program, without windows.

#include "document/KVXVymena.h"
#include "document/Sdilene.h"
#include "platform/AnsiCodePage.h"
#include "platform/Peer.h"
#include "results/DefTab.h"
#include "results/SouborVysledku.h"
#include "results/TabulkaVysledku.h"

#include "NezapisovatelnaSlozka.h"
#include "TabulkySouboru.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Everything the file keeps of a table; colours and overflow are not kept.
QString obsah(const TTabulkaVysledku& t)
{
    // Row count and KonecForm come first, so two tables with the same cells but a different size
    // or end still compare as different.
    QString s = QStringLiteral("rows=%1 end=%2\n").arg(t.RowCount()).arg(t.KonecForm);
    for (int r = 0; r < t.RowCount(); ++r)
        for (int c = 0; c < t.ColCount(); ++c) {
            const TGridOpt& o = t.Opt(c, r);
            // A cell is listed once one of these five properties differs from its default, so an
            // empty cell that is only struck out or only carries a page break still shows up in a
            // comparison.
            if (t.Text(c, r).isEmpty() && !o.Podtrzeni && o.Typ == TTypSloupce::typNic && !o.Skrtnout &&
                !o.KonecStrM)
                continue;
            // The row is printed before the column, although the accessors take the column first:
            // "1,12 'z'" is the cell at Text(12, 1). The chained arg calls also search text
            // already inserted, so test texts must not contain markers such as %4.
            s += QStringLiteral("%1,%2 '%3' P%4 T%5 X%6 K%7\n")
                     .arg(r)
                     .arg(c)
                     .arg(t.Text(c, r))
                     .arg(o.Podtrzeni)
                     .arg(int(o.Typ))
                     .arg(o.Skrtnout)
                     .arg(o.KonecStrM);
        }
    return s;
}

// Gives every field a distinct value, so that two swapped fields would make the comparison fail.
// Each call builds the same value, which lets it serve both as the data to save and as the
// expected result.
TPopPol popPol()
{
    TPopPol p;
    p.TextPred = {QStringLiteral("Text nad polem"), QStringLiteral("druhý řádek")};
    // The empty middle item must come back as an item of its own; dropping it would shorten the
    // list from three to two.
    p.Pro = {QStringLiteral("rozdělení pozemku"), QString(), QStringLiteral("a vyznačení budovy")};
    p.Vyhot = {QStringLiteral("Geodet Žluťoučký, s.r.o.")};
    p.cGP = QStringLiteral("123-45/2024");
    p.okres = QStringLiteral("Plzeň-město");
    p.obec = QStringLiteral("Plzeň");
    p.KU = QStringLiteral("Bolevec");
    p.ML = QStringLiteral("Plzeň 5-7/12");
    p.hranice = QStringLiteral("trubkou");
    p.over = QStringLiteral("Ing. Novák");
    p.overpol = QStringLiteral("1234/95");
    p.overdne = QStringLiteral("5. května 2030");
    p.overc = QStringLiteral("12/2030");
    p.potvr = QStringLiteral("Ing. Dvořák");
    p.potvrpol = QStringLiteral("55");
    p.potvrdne = QStringLiteral("6.5.2030");
    p.potvrc = QStringLiteral("13/2030");
    p.CisloKU = QStringLiteral("721981");
    return p;
}

// Expects fresh tables, which start with one row. Adding 5 rows to Vyp therefore makes rows 0 to
// 5, and adding 2 to Vyk makes rows 0 to 2; the cells set below reach the last row of each. BPEJ
// keeps its single row.
void naplnTabulky(Tabulky& t)
{
    t.Vyp.PridejRadky(5);
    t.Vyp.NastavText(0, 0, QStringLiteral("123/4"));
    // The leading spaces are part of the value and must survive reading back.
    t.Vyp.NastavText(4, 0, QStringLiteral("  1 234"));
    t.Vyp.Opt(4, 0).Podtrzeni = true;
    t.Vyp.Opt(4, 0).Typ = TTypSloupce::typVymeraVyp;
    t.Vyp.Opt(4, 0).Barva = Qt::yellow; // not kept
    t.Vyp.Opt(0, 3).KonecStrM = true;   // a page break on an empty row
    // The text uses characters that also build the section and key syntax of the file, and it sits
    // in the last column of the last row.
    t.Vyp.NastavText(12, 5, QStringLiteral("=[x]; ř"));
    t.Vyp.KonecForm = 4;
    t.Vyk.PridejRadky(2);
    t.Vyk.Opt(2, 1).Skrtnout = true; // struck out and empty
    t.Vyk.Opt(0, 2).Typ = TTypSloupce::typVymeraNov;
    t.Vyk.NastavText(1, 2, QStringLiteral("st.90"));
    t.BPEJ.NastavText(3, 0, QStringLiteral("5.11.00"));
}

TEST(SouborVysledku, WritingAndReadingBackGivesTheSameTablesAndField)
{
    Tabulky a;
    naplnTabulky(a);
    QTemporaryDir dir;
    const QString jmeno = dir.filePath(QStringLiteral("plan.vsl"));
    const TVysledekSouboru ulozeni = UlozSouborVysledku(jmeno, a.soubor(), popPol());
    ASSERT_TRUE(ulozeni.Uspech()) << qPrintable(ulozeni.Zprava);

    Tabulky b;
    // Leftovers of earlier results never survive a read, row 0 included.
    b.Vyp.Opt(1, 0).Skrtnout = true;
    b.Vyp.Opt(0, 0).KonecStrM = true;
    // Vyk now has 41 rows while the saved one has 3, so reading has to shrink a table as well as
    // fill it.
    b.Vyk.PridejRadky(40);
    TPopPol p;
    const TCteniVysledku cteni = CtiSouborVysledku(jmeno, b.soubor(), p);
    ASSERT_EQ(cteni.Stav, TStavCteniVysledku::Nacteno) << qPrintable(cteni.Zprava);
    EXPECT_EQ(obsah(b.Vyp), obsah(a.Vyp));
    EXPECT_EQ(obsah(b.Vyk), obsah(a.Vyk));
    EXPECT_EQ(obsah(b.BPEJ), obsah(a.BPEJ));
    EXPECT_EQ(p, popPol());
    // The colour needs its own check because obsah() leaves it out: the source cell was yellow,
    // the one read back has no valid colour.
    EXPECT_FALSE(b.Vyp.Opt(4, 0).Barva.isValid());
}

TEST(SouborVysledku, LayoutOfTheFile)
{
    Tabulky t;
    t.Vyp.PridejRadky(1);
    t.Vyp.NastavText(1, 1, QStringLiteral("Žďár"));
    t.Vyp.Opt(1, 1).Podtrzeni = true;
    t.Vyp.Opt(0, 0).KonecStrM = true;
    t.Vyp.KonecForm = 2;
    t.Vyk.Opt(3, 0).Skrtnout = true;
    // The type is stored as its number, here T=4, so renumbering TTypSloupce would change the
    // meaning of files already saved.
    t.BPEJ.Opt(2, 0).Typ = TTypSloupce::typCentr;
    TPopPol p;
    p.Pro = {QStringLiteral("a")};
    p.cGP = QStringLiteral("7-1");
    // Cell sections are numbered from 1, while R and S count rows and columns from 0. Only
    // properties that differ from the default get a key: the cell with just a page break has K=1
    // and no O, P, T or X. In [PopPol], by contrast, empty fields are written too. PocRad=2 is the
    // initial row plus the added one, and PocPol=2 counts the stored cells.
    const QByteArray ocekavany = platform::toAnsi(
        u"[Hlavicka]\r\nVerze=1\r\n\r\n"
        u"[HlavickaVyp]\r\nPocRad=2\r\nKonecForm=2\r\nPocPol=2\r\n\r\n"
        u"[Vyp1]\r\nR=0\r\nS=0\r\nK=1\r\n\r\n"
        u"[Vyp2]\r\nR=1\r\nS=1\r\nO=Žďár\r\nP=1\r\n\r\n"
        u"[HlavickaVyk]\r\nPocRad=1\r\nKonecForm=0\r\nPocPol=1\r\n\r\n"
        u"[Vyk1]\r\nR=0\r\nS=3\r\nX=1\r\n\r\n"
        u"[HlavickaBpej]\r\nPocRad=1\r\nKonecForm=0\r\nPocPol=1\r\n\r\n"
        u"[Bpej1]\r\nR=0\r\nS=2\r\nT=4\r\n\r\n"
        u"[PopPol]\r\nTextPredPoc=0\r\nproPoc=1\r\npro0=a\r\nvyhotPoc=0\r\ncGP=7-1\r\nokres=\r\nobec=\r\n"
        u"KU=\r\nML=\r\nhranice=\r\nover=\r\noverpol=\r\noverdne=\r\noverc=\r\npotvr=\r\npotvrpol=\r\n"
        u"potvrdne=\r\npotvrc=\r\nCisloKU=\r\n\r\n");
    EXPECT_EQ(TextSouboruVysledku(t.soubor(), p), ocekavany);
}

TEST(SouborVysledku, VersionsAndDamagedFilesLeaveTheTablesAlone)
{
    struct Pripad
    {
        const char* nazev;
        QByteArray text;
        TStavCteniVysledku stav;
    };
    // Every file ends as the writer ends it, so that only what each case changes is wrong.
    const QByteArray konec = "[PopPol]\r\nCisloKU=\r\n";
    // The version header is missing here so that each case can put its own in front; used alone,
    // this is the "no header" case.
    const QByteArray tabulka =
        "[HlavickaVyp]\r\nPocRad=3\r\nPocPol=1\r\n[Vyp1]\r\nR=2\r\nS=1\r\nO=x\r\n" + konec;
    // A version that is missing, not a number or below 1 means the text is no results file, and
    // one above 1 means a newer format. Impossible counts under a valid version mean damage. The
    // last case is the control: the same table is accepted once the version is right.
    const QList<Pripad> pripady = {
        {"no header", tabulka, TStavCteniVysledku::NeniVysledky},
        {"version 0", "[Hlavicka]\r\nVerze=0\r\n" + tabulka, TStavCteniVysledku::NeniVysledky},
        {"not a number", "[Hlavicka]\r\nVerze=abc\r\n" + tabulka, TStavCteniVysledku::NeniVysledky},
        {"version 2", "[Hlavicka]\r\nVerze=2\r\n" + tabulka, TStavCteniVysledku::NovejsiVerze},
        {"version 17", "[Hlavicka]\r\nVerze=17\r\n" + tabulka, TStavCteniVysledku::NovejsiVerze},
        {"huge row count", "[Hlavicka]\r\nVerze=1\r\n[HlavickaVyk]\r\nPocRad=2000000000\r\n" + konec,
         TStavCteniVysledku::Poskozeno},
        {"negative row count", "[Hlavicka]\r\nVerze=1\r\n[HlavickaBpej]\r\nPocRad=-4\r\n" + konec,
         TStavCteniVysledku::Poskozeno},
        {"more cells than sections",
         "[Hlavicka]\r\nVerze=1\r\n[HlavickaVyp]\r\nPocRad=2\r\nPocPol=99999999\r\n" + konec,
         TStavCteniVysledku::Poskozeno},
        {"version 1", "[Hlavicka]\r\nVerze=1\r\n" + tabulka, TStavCteniVysledku::Nacteno},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Tabulky t;
        // Marks the old content, so that a refused read which had already cleared or partly filled
        // something would be noticed.
        t.Vyk.NastavText(0, 0, QStringLiteral("dřívější"));
        TPopPol p;
        p.Pro = {QStringLiteral("dřívější")};
        EXPECT_EQ(CtiTextVysledku(c.text, t.soubor(), p).Stav, c.stav);
        if (c.stav == TStavCteniVysledku::Nacteno) {
            EXPECT_EQ(t.Vyp.RowCount(), 3);
            EXPECT_EQ(t.Vyp.Text(1, 2), QStringLiteral("x"));
            // The accepted text has no section for Vyk at all, yet its old cell is gone: a
            // successful read replaces all the content, not just the tables mentioned.
            EXPECT_EQ(t.Vyk.Text(0, 0), QString());
        } else {
            EXPECT_EQ(t.Vyk.Text(0, 0), QStringLiteral("dřívější"));
            EXPECT_EQ(t.Vyp.RowCount(), 1);
            EXPECT_EQ(p.Pro, QStringList({QStringLiteral("dřívější")}));
        }
    }
}

TEST(SouborVysledku, CellsOutsideTheTableAndMissingSectionsAreLeftOut)
{
    Tabulky t;
    TPopPol p;
    // With PocRad=2 the valid rows are 0 and 1, so R=2 is just outside, as is column 13 when the
    // last one is 12. Vyp4 is missing on purpose: the gap must not stop Vyp5 from being read. Its
    // unknown type 99 falls back to 0, while the cell itself is kept.
    const QByteArray text = "[Hlavicka]\r\nVerze=1\r\n"
                            "[HlavickaVyp]\r\nPocRad=2\r\nKonecForm=1\r\nPocPol=5\r\n"
                            "[Vyp1]\r\nR=0\r\nS=0\r\nO=a\r\n"
                            "[Vyp2]\r\nR=2\r\nS=0\r\nO=row beyond\r\n"
                            "[Vyp3]\r\nR=1\r\nS=13\r\nO=column beyond\r\n"
                            "[Vyp5]\r\nR=1\r\nS=12\r\nO=z\r\nT=99\r\n"
                            "[PopPol]\r\nproPoc=1000000\r\npro0=jen jeden\r\nCisloKU=\r\n";
    ASSERT_EQ(CtiTextVysledku(text, t.soubor(), p).Stav, TStavCteniVysledku::Nacteno);
    EXPECT_EQ(obsah(t.Vyp), QStringLiteral("rows=2 end=1\n0,0 'a' P0 T0 X0 K0\n1,12 'z' P0 T0 X0 K0\n"));
    EXPECT_EQ(p.Pro.size(), 2); // never more items than the section holds keys
    EXPECT_EQ(p.Pro.front(), QStringLiteral("jen jeden"));
}

TEST(SouborVysledku, AFileCutShortIsDamagedWhereverItEnds)
{
    Tabulky a;
    naplnTabulky(a);
    const QByteArray cely = TextSouboruVysledku(a.soubor(), popPol());
    // Up to the end of the last value nothing may read as complete; after it, nothing is lost.
    const qsizetype konecHodnot = cely.lastIndexOf("\r\n\r\n") + 1;
    QTemporaryDir dir;
    const QString jmeno = dir.filePath(QStringLiteral("plan.vsl"));
    // Starts at 0, so the empty file is covered too, and stops one byte short of the complete
    // text.
    for (qsizetype delka = 0; delka < cely.size(); ++delka) {
        SCOPED_TRACE(delka);
        Tabulky t;
        t.Vyk.NastavText(0, 0, QStringLiteral("dřívější"));
        TPopPol p;
        ASSERT_TRUE(testsupport::writeAll(jmeno, cely.left(delka)));
        const TCteniVysledku cteni = CtiSouborVysledku(jmeno, t.soubor(), p);
        if (delka >= konecHodnot) {
            ASSERT_EQ(cteni.Stav, TStavCteniVysledku::Nacteno) << qPrintable(cteni.Zprava);
            EXPECT_EQ(obsah(t.Vyp), obsah(a.Vyp));
            EXPECT_EQ(p, popPol());
            continue;
        }
        ASSERT_NE(cteni.Stav, TStavCteniVysledku::Nacteno);
        EXPECT_FALSE(cteni.Zprava.isEmpty());
        EXPECT_EQ(t.Vyk.Text(0, 0), QStringLiteral("dřívější"));
        // Two refusals are possible: a cut that leaves no usable version looks like a foreign
        // file, a later one like damage. Only for damage is the wording checked, which has to name
        // the file.
        if (cteni.Stav == TStavCteniVysledku::Poskozeno)
            EXPECT_TRUE(cteni.Zprava.startsWith(QStringLiteral("Soubor ") + jmeno +
                                                QStringLiteral(" nelze načíst.\n")))
                << qPrintable(cteni.Zprava);
        else
            EXPECT_EQ(cteni.Stav, TStavCteniVysledku::NeniVysledky);
    }
}

TEST(SouborVysledku, AFileLargerThanAnyPlanIsNotRead)
{
    QTemporaryDir dir;
    const QString jmeno = dir.filePath(QStringLiteral("plan.vsl"));
    QFile soubor(jmeno);
    ASSERT_TRUE(soubor.open(QIODevice::WriteOnly));
    // A valid header makes sure that the refusal comes from the size and not from the content.
    ASSERT_TRUE(soubor.write("[Hlavicka]\r\nVerze=1\r\n") > 0);
    // Sparse: it takes no room on the disk.
    ASSERT_TRUE(soubor.resize(MaxVelikostSouboruVysledku + 1));
    soubor.close();
    Tabulky t;
    TPopPol p;
    const TCteniVysledku cteni = CtiSouborVysledku(jmeno, t.soubor(), p);
    EXPECT_EQ(cteni.Stav, TStavCteniVysledku::NelzeOtevrit);
    EXPECT_EQ(cteni.Zprava,
              QStringLiteral("Soubor ") + jmeno + QStringLiteral(" nelze načíst.\nSoubor je příliš velký."));
}

TEST(SouborVysledku, FailedSaveKeepsTheOldFile)
{
    const NezapisovatelnaSlozka ro;
    // An empty original would make the final comparison prove little, so there must be something
    // to lose.
    ASSERT_FALSE(ro.obsah().isEmpty());
    Tabulky t;
    naplnTabulky(t);
    const TVysledekSouboru ulozeni = UlozSouborVysledku(ro.jmeno(), t.soubor(), popPol());
    EXPECT_FALSE(ulozeni.Uspech());
    EXPECT_FALSE(ulozeni.Zprava.isEmpty());
    EXPECT_EQ(testsupport::readAll(ro.jmeno()), ro.obsah());
}

TEST(SouborVysledku, ExtensionChanges)
{
    // The folder name contains a dot as well; only a dot in the file name itself may start the
    // extension.
    EXPECT_EQ(ZmenPriponu(QStringLiteral("/a/b.c/plan.vsl"), QStringLiteral(".ini")),
              QStringLiteral("/a/b.c/plan.ini"));
    EXPECT_EQ(ZmenPriponu(QStringLiteral("/a/b.c/plan"), QStringLiteral(".kvx")),
              QStringLiteral("/a/b.c/plan.kvx"));
    // Only the part after the last dot is replaced, so "plan.v1" stays.
    EXPECT_EQ(ZmenPriponu(QStringLiteral("plan.v1.vsl"), QStringLiteral(".ini")),
              QStringLiteral("plan.v1.ini"));
}

// ---------------------------------------------------------------- hand-over to the sibling program

TEST(PredaniKVX, TheRunningPeerGetsTheMacroWithThePathInTheAnsiCodePage)
{
    QTemporaryDir dir;
    // The name has a space and accented letters to exercise the conversion to the code page. The
    // file is never created, since only its path is handed over.
    const QString soubor = dir.filePath(QStringLiteral("výsledky plánu.kvx"));
    platform::PeerServer peer(QStringLiteral("ZarnW"), QStringLiteral("DdeServerConv1"),
                              {QStringLiteral("ImportKVX")});
    // The peer has to be listening before the hand-over, which otherwise finds nobody to connect
    // to.
    ASSERT_TRUE(peer.listen()) << qPrintable(peer.errorString());
    QString chyba;
    ASSERT_TRUE(PredejKVXProgramuZarnW(soubor, chyba)) << qPrintable(chyba);
    const QDeadlineTimer limit(5000);
    // The peer lives in this same thread and receives only while events are processed, so a plain
    // sleep would never see the message. The deadline turns a lost message into a failure after
    // about 5 seconds instead of a hang.
    while (peer.received().isEmpty() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(peer.received().size(), 1);
    // The path follows the macro name directly, with no separator or quotes.
    EXPECT_EQ(peer.received().front(), QByteArray("ImportKVX") + platform::toAnsi(soubor));
}

TEST(PredaniKVX, NoPeerNoLink)
{
    // Relies on no peer listening under that name; the one from the previous test is gone once its
    // scope ends.
    QString chyba;
    EXPECT_FALSE(PredejKVXProgramuZarnW(QStringLiteral("/tmp/x.kvx"), chyba));
    EXPECT_FALSE(chyba.isEmpty());
}

} // namespace
