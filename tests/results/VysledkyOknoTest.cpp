// The results window offscreen: the save question, saving and opening, the exchange file's
// hand-over, the descriptive field's check and logo, and the enabling of its commands.

#include "app/VolbaSouboru.h"
#include "document/NastaveniProgramu.h"
#include "document/Sdilene.h"
#include "platform/AnsiCodePage.h"
#include "platform/MessageBox.h"
#include "platform/Peer.h"
#include "platform/ui/Tiskarna.h"
#include "results/AkceVysledku.h"
#include "results/SouborVysledku.h"
#include "results/ui/GridGrafika.h"
#include "results/ui/MujGrid.h"
#include "results/ui/fVysledky.h"

#include "NezapisovatelnaSlozka.h"
#include "PlnyDisk.h"
#include "TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using platform::MessageButton;
using platform::MessageIcon;

namespace {

// Drives a real TVysledky window without a user. Tests fill the tables and fields, queue scripted
// answers for message boxes and file dialogs, run a command, and then check the window, the
// recorded questions and the files on disk. A scripted object has to exist before the command that
// asks, with its answers in the order of the questions. PosledniSoubor and VysledkyZmeneny live
// outside the window, so they carry over from one window to the next and are reset between tests.
// The plain TEST cases further down check free functions that need no window.
class VysledkyOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared before the window exists, because the last document would otherwise decide the
        // name proposed for unnamed results.
        PosledniSoubor.clear();
        okno = std::make_unique<TVysledky>();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // The window goes first, so whatever its destruction does to the two globals is undone by
        // the resets that follow.
        okno.reset();
        VysledkyZmeneny = false;
        PosledniSoubor.clear();
    }

    // Results as a computation leaves them: cells in all three tables and a descriptive field.
    void napln()
    {
        TTabulkaVysledku& vyp = okno->GridVypocet->Tabulka();
        // Rows must exist before cells in rows 1 and 2 are addressed. The other two tables are
        // filled in row 0 only and need no extra rows.
        vyp.PridejRadky(3);
        vyp.NastavText(0, 0, QStringLiteral("56/3"));
        // The column comes before the row here: this is column 4 of row 1.
        vyp.NastavText(4, 1, QStringLiteral("500"));
        vyp.Opt(4, 1).Podtrzeni = true;
        vyp.Opt(0, 2).KonecStrM = true;
        vyp.KonecForm = 3;
        okno->GridVykaz->Tabulka().NastavText(1, 0, QStringLiteral("st.90"));
        okno->GridVykaz->Tabulka().Opt(2, 0).Skrtnout = true;
        okno->GridBPEJ->Tabulka().NastavText(0, 0, QStringLiteral("5.11.00"));
        okno->Pro->setPlainText(QStringLiteral("rozdělení pozemku\na vyznačení budovy"));
        okno->CisloPlanu->setText(QStringLiteral("123-45/2"));
        okno->Obec->setEditText(QStringLiteral("Plzeň"));
        okno->CisloKU->setText(QStringLiteral("721981"));
        // Set last and by hand, so the tests do not depend on whether the assignments above raise
        // the flag themselves.
        VysledkyZmeneny = true;
    }
    // The cell napln fills with "56/3". Tests use it as the marker: the text still there means the
    // results were kept, an empty string means they were discarded.
    QString vyp00() const { return okno->GridVypocet->Tabulka().Text(0, 0); }
    // Only builds a path and creates nothing. The name passes through QLatin1String, so plain
    // ASCII names are expected.
    QString soubor(const char* jmeno) const { return dir.filePath(QLatin1String(jmeno)); }

    // Declared before the window, so the folder is destroyed after it.
    QTemporaryDir dir;
    std::unique_ptr<TVysledky> okno;
};

// ---------------------------------------------------------------- the save question

TEST_F(VysledkyOkno, SaveQuestionPaths)
{
    // Decides how a save proceeds: without a name it goes through the file dialog, with a name it
    // writes directly, and the third kind points to a file whose write must fail.
    enum class Jmeno
    {
        Zadne,
        Pojmenovane,
        Nezapisovatelne
    };
    struct Pripad
    {
        const char* nazev;
        bool zmeneno;
        Jmeno jmeno;
        QList<MessageButton> odpovedi; // the question first, then what a failed save shows
        QStringList dialog;            // the save dialog's answers ("" cancels)
        // The expected return value of ZalozNoveVysl: true when the window ended up empty, false
        // when the results stayed.
        bool vysledek;
    };
    // The number of answers is part of each expectation. In the last case Yes answers the save
    // question and Ok closes the error message, so two messages must appear.
    const QList<Pripad> pripady = {
        {"unmodified: no question", false, Jmeno::Pojmenovane, {}, {}, true},
        {"Cancel keeps everything", true, Jmeno::Pojmenovane, {MessageButton::Cancel}, {}, false},
        {"No discards", true, Jmeno::Pojmenovane, {MessageButton::No}, {}, true},
        {"Yes saves under the name", true, Jmeno::Pojmenovane, {MessageButton::Yes}, {}, true},
        {"Yes, unnamed, saved in the dialog",
         true,
         Jmeno::Zadne,
         {MessageButton::Yes},
         {QStringLiteral("*")},
         true},
        {"Yes, then the dialog cancelled", true, Jmeno::Zadne, {MessageButton::Yes}, {QString()}, false},
        {"Yes, then the save fails",
         true,
         Jmeno::Nezapisovatelne,
         {MessageButton::Yes, MessageButton::Ok},
         {},
         false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Each case starts from a new window, because a successful case empties the one it ran on.
        okno = std::make_unique<TVysledky>();
        napln();
        const NezapisovatelnaSlozka ro;
        QString cil = soubor("plan.vsl");
        if (c.jmeno == Jmeno::Nezapisovatelne) cil = ro.jmeno();
        const QFileInfo info(cil);
        // Without a name the window keeps its defaults, which is why the question is expected to
        // mention NoName.vsl.
        if (c.jmeno != Jmeno::Zadne) {
            // DirVysl carries its closing slash, so directory and name can be joined by simple
            // concatenation.
            okno->DirVysl = info.absolutePath() + QLatin1Char('/');
            okno->JmenoVysl = info.fileName();
        }
        // Has to follow napln, which raises the flag; otherwise the unmodified case would be asked
        // too.
        VysledkyZmeneny = c.zmeneno;
        QStringList dialog = c.dialog;
        // The temporary folder is known only at run time, so "*" stands for a path in it. An empty
        // answer contains no "*" and stays empty, which cancels the dialog.
        dialog.replaceInStrings(QStringLiteral("*"), soubor("novy.vsl"));
        TSkriptovanaVolbaSouboru volba(dialog);
        platform::ScriptedResponder odpovedi(c.odpovedi);

        EXPECT_EQ(okno->ZalozNoveVysl(), c.vysledek);

        // No answer may be left over: a question that was skipped would show up here.
        EXPECT_EQ(odpovedi.pending(), 0);
        if (c.zmeneno) {
            // Stops here on an empty list, since front() needs at least one element.
            ASSERT_FALSE(odpovedi.asked().isEmpty());
            const platform::Message& dotaz = odpovedi.asked().front();
            EXPECT_EQ(dotaz.caption, QStringLiteral("Dotaz"));
            EXPECT_EQ(dotaz.text,
                      QStringLiteral("Mám soubor výsledků ") +
                          (c.jmeno == Jmeno::Zadne ? QStringLiteral("NoName.vsl") : info.fileName()) +
                          QStringLiteral(" uložit?"));
            EXPECT_EQ(dotaz.icon, MessageIcon::Question);
            EXPECT_EQ(dotaz.buttons, MessageButton::Yes | MessageButton::No | MessageButton::Cancel);
        } else {
            EXPECT_TRUE(odpovedi.asked().isEmpty());
        }
        // A failed save must name the file in its message and leave the bytes on disk as they
        // were.
        if (c.jmeno == Jmeno::Nezapisovatelne) {
            ASSERT_EQ(odpovedi.asked().size(), 2);
            EXPECT_EQ(odpovedi.asked()[1].caption, QStringLiteral("Chyba"));
            EXPECT_TRUE(odpovedi.asked()[1].text.contains(cil));
            EXPECT_EQ(testsupport::readAll(cil), ro.obsah());
        }
        // The same end state holds for all three ways to succeed: not modified, discarded, and
        // saved. Even after a save under plan.vsl the window returns to NoName.vsl with no
        // directory.
        if (c.vysledek) {
            EXPECT_EQ(vyp00(), QString());
            EXPECT_EQ(okno->Pro->toPlainText(), QString());
            EXPECT_EQ(okno->JmenoVysl, QStringLiteral("NoName.vsl"));
            EXPECT_EQ(okno->DirVysl, QString());
            EXPECT_FALSE(VysledkyZmeneny);
        } else {
            // Nothing discarded: the tables, the field, the name and the modified flag stay.
            EXPECT_EQ(vyp00(), QStringLiteral("56/3"));
            EXPECT_EQ(okno->CisloPlanu->text(), QStringLiteral("123-45/2"));
            EXPECT_TRUE(VysledkyZmeneny);
            if (c.jmeno != Jmeno::Zadne) {
                EXPECT_EQ(okno->JmenoVysl, info.fileName());
            }
        }
    }
}

// After the call the window is empty, so only the file can show the order of steps. Had the tables
// been emptied first, the cell read back below would be blank.
TEST_F(VysledkyOkno, YesWritesTheFileBeforeEmptying)
{
    napln();
    okno->DirVysl = dir.path() + QLatin1Char('/');
    okno->JmenoVysl = QStringLiteral("plan.vsl");
    platform::ScriptedResponder odpovedi({MessageButton::Yes});
    ASSERT_TRUE(okno->ZalozNoveVysl());
    // Reading goes into separate tables, not the window's. Each gets its column definition first,
    // and they are passed in the order computation, statement, BPEJ.
    TTabulkaVysledku vyp, vyk, bpej;
    vyp.NastavDefTab(DefTabVyp());
    vyk.NastavDefTab(DefTabVyk());
    bpej.NastavDefTab(DefTabBPEJ());
    TPopPol p;
    ASSERT_EQ(CtiSouborVysledku(soubor("plan.vsl"), {&vyp, &vyk, &bpej}, p).Stav,
              TStavCteniVysledku::Nacteno);
    EXPECT_EQ(vyp.Text(0, 0), QStringLiteral("56/3"));
    EXPECT_EQ(p.cGP, QStringLiteral("123-45/2"));
}

// ---------------------------------------------------------------- saving and opening

TEST_F(VysledkyOkno, SavedResultsOpenAgainAsTheyWere)
{
    napln();
    // A real image is needed, because the check at the end of the test asks for a loaded pixmap.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    const QString logoJmeno = soubor("logo.png");
    ASSERT_TRUE(logo.save(logoJmeno));
    okno->Vyhotovitel->setPlainText(logoJmeno);
    // Imitates what a computation leaves behind. The count of 1 set here is the one expected as
    // PocetKNnov=1 in the exchange file.
    okno->KVXFile.Zaloz();
    okno->KVXPocetKN = 1;
    okno->KVXVypocteno = true;
    // The results have no name yet, so UlozVysl(false) asks for one and receives this path.
    TSkriptovanaVolbaSouboru volba({soubor("plan.vsl")});
    {
        platform::ScriptedResponder odpovedi;
        ASSERT_TRUE(okno->UlozVysl(false));
        EXPECT_TRUE(odpovedi.asked().isEmpty());
    }
    // The chosen path is split in two: the bare file name here and the directory with its closing
    // slash below.
    EXPECT_EQ(okno->JmenoVysl, QStringLiteral("plan.vsl"));
    EXPECT_EQ(okno->DirVysl, dir.path() + QLatin1Char('/'));
    EXPECT_EQ(PosledniSoubor, soubor("plan.vsl"));
    EXPECT_FALSE(VysledkyZmeneny);
    // With a computation behind them, the exchange file goes beside the results.
    EXPECT_TRUE(platform::fromAnsi(testsupport::readAll(soubor("plan.kvx")))
                    .contains(QStringLiteral("PocetKNnov=1")));

    // Flattens a table into strings so that two tables can be compared at once. The row count and
    // KonecForm come first, then one string per cell, row by row. A cell ends in three flag
    // digits: 500 underlined, with neither of the other two flags set, ends in 100.
    const auto obsah = [](const TMujGrid* g) {
        QStringList s;
        const TTabulkaVysledku& t = g->Tabulka();
        s << QString::number(t.RowCount()) << QString::number(t.KonecForm);
        for (int r = 0; r < t.RowCount(); ++r)
            for (int c = 0; c < t.ColCount(); ++c) {
                const TGridOpt& o = t.Opt(c, r);
                s << QStringLiteral("%1|%2|%3%4%5")
                         .arg(t.Text(c, r))
                         .arg(int(o.Typ))
                         .arg(o.Podtrzeni)
                         .arg(o.Skrtnout)
                         .arg(o.KonecStrM);
            }
        return s;
    };
    // Taken before the window is replaced, since its grids are destroyed together with it.
    const QStringList vyp = obsah(okno->GridVypocet), vyk = obsah(okno->GridVykaz),
                      bpej = obsah(okno->GridBPEJ);

    // In a new window the values can only have come from the file.
    okno = std::make_unique<TVysledky>();
    okno->OtevriVysl(soubor("plan.vsl"));
    EXPECT_EQ(obsah(okno->GridVypocet), vyp);
    EXPECT_EQ(obsah(okno->GridVykaz), vyk);
    EXPECT_EQ(obsah(okno->GridBPEJ), bpej);
    EXPECT_EQ(okno->Pro->toPlainText(), QStringLiteral("rozdělení pozemku\na vyznačení budovy"));
    EXPECT_EQ(okno->Obec->currentText(), QStringLiteral("Plzeň"));
    EXPECT_EQ(okno->CisloKU->text(), QStringLiteral("721981"));
    EXPECT_EQ(okno->JmenoVysl, QStringLiteral("plan.vsl"));
    EXPECT_FALSE(VysledkyZmeneny);
    // Opening loads the logo named by the maker's field.
    ASSERT_NE(okno->LogoImage->pixmap().isNull(), true);
}

// The window starts with a name and a cell of older results. Both must be gone after the refusal,
// so a refused file does not leave the previous results on screen either.
TEST_F(VysledkyOkno, RefusedFilesLeaveEmptyResultsUnderNoName)
{
    struct Pripad
    {
        const char* nazev;
        QByteArray text;
        QString varovani;
    };
    // The newer file also carries a computation row, so the empty computation table checked below
    // shows that its content was not taken over. The second file has no version entry at all.
    const QList<Pripad> pripady = {
        {"newer version",
         "[Hlavicka]\r\nVerze=2\r\n[HlavickaVyp]\r\nPocRad=1\r\nPocPol=1\r\n[Vyp1]\r\nO=x\r\n",
         QStringLiteral("Pokus o načtení výsledků z novější verze programu Katimor!")},
        {"no version", "[HlavickaVyp]\r\nPocRad=1\r\n",
         QStringLiteral("Toto není soubor s výsledky pro program Katimor (WIN9.x)!")},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        okno = std::make_unique<TVysledky>();
        okno->DirVysl = dir.path() + QLatin1Char('/');
        okno->JmenoVysl = QStringLiteral("stare.vsl");
        okno->GridVykaz->Tabulka().NastavText(0, 0, QStringLiteral("staré"));
        // With the flag down no save question comes, and the single Ok below belongs to the
        // warning.
        VysledkyZmeneny = false;
        const QString jmeno = soubor("cizi.vsl");
        ASSERT_TRUE(testsupport::writeAll(jmeno, c.text));
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        okno->OtevriVysl(jmeno);
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().front().caption, QStringLiteral("Varování"));
        EXPECT_EQ(odpovedi.asked().front().text, c.varovani);
        // The refused file's name is not taken: a later save cannot overwrite it with empty tables.
        EXPECT_EQ(okno->JmenoVysl, QStringLiteral("NoName.vsl"));
        EXPECT_EQ(okno->DirVysl, QString());
        EXPECT_EQ(okno->GridVykaz->Tabulka().Text(0, 0), QString());
        EXPECT_EQ(okno->GridVypocet->Tabulka().Text(0, 0), QString());
        EXPECT_FALSE(VysledkyZmeneny);
    }
}

// The other file has a version the window accepts, so it is the Cancel answer alone that keeps it
// from being opened. The name must not change to jiny.vsl either.
TEST_F(VysledkyOkno, CancelledQuestionKeepsTheResultsWhenOpening)
{
    napln();
    const QString jmeno = soubor("jiny.vsl");
    ASSERT_TRUE(testsupport::writeAll(jmeno, "[Hlavicka]\r\nVerze=1\r\n"));
    platform::ScriptedResponder odpovedi({MessageButton::Cancel});
    okno->OtevriVysl(jmeno);
    EXPECT_EQ(vyp00(), QStringLiteral("56/3"));
    EXPECT_EQ(okno->JmenoVysl, QStringLiteral("NoName.vsl"));
    EXPECT_TRUE(VysledkyZmeneny);
}

// The results have a name, so no file dialog is scripted. The only message is the error, and the
// single Ok closes it.
TEST_F(VysledkyOkno, FailedSaveKeepsTheOldFileTheNameAndTheFlag)
{
    napln();
    const NezapisovatelnaSlozka ro;
    const QFileInfo info(ro.jmeno());
    okno->DirVysl = info.absolutePath() + QLatin1Char('/');
    okno->JmenoVysl = info.fileName();
    platform::ScriptedResponder odpovedi({MessageButton::Ok});
    EXPECT_FALSE(okno->UlozVysl(false));
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().front().caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(VysledkyZmeneny);
    EXPECT_EQ(okno->JmenoVysl, info.fileName());
    // The write must fail without first truncating or replacing the existing file.
    EXPECT_EQ(testsupport::readAll(ro.jmeno()), ro.obsah());
    // The path was cleared in SetUp, so it stays empty unless the failed save records itself as
    // the last file.
    EXPECT_TRUE(PosledniSoubor.isEmpty());
}

// Here the target can be written in principle and the save fails for lack of space, so the old
// results and their backup are both at stake.
TEST_F(VysledkyOkno, AFullDiskKeepsTheResultsFileItsBackupAndTheFlag)
{
    napln();
    PlnyDisk disk;
    const QString jmeno = disk.cesta(QStringLiteral("plan.vsl"));
    // Both old files are written while there is still space, as zaplnit() below uses it up.
    ASSERT_TRUE(testsupport::writeAll(jmeno, "stare vysledky"));
    ASSERT_TRUE(testsupport::writeAll(disk.cesta(QStringLiteral("plan.vs_")), "stara zaloha"));
    okno->DirVysl = disk.slozka() + QLatin1Char('/');
    okno->JmenoVysl = QStringLiteral("plan.vsl");
    // With backups on, the save also has to deal with plan.vs_, which must survive the failure
    // unchanged.
    NastaveniProgramu().PrepinacZaloha = true;
    disk.zaplnit();
    platform::ScriptedResponder odpovedi({MessageButton::Ok});
    EXPECT_FALSE(okno->UlozVysl(false));
    // Freed before the first ASSERT, which may leave the test early and would otherwise keep the
    // disk full.
    disk.uvolni();
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().front().caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(odpovedi.asked().front().text.startsWith(QStringLiteral("Soubor ") + okno->DirVysl +
                                                         QStringLiteral("plan.vsl nelze uložit.\n")))
        << odpovedi.asked().front().text.toStdString();
    EXPECT_TRUE(VysledkyZmeneny);
    EXPECT_EQ(testsupport::readAll(jmeno), "stare vysledky");
    EXPECT_EQ(testsupport::readAll(disk.cesta(QStringLiteral("plan.vs_"))), "stara zaloha");
    // The exact list also rules out a half-written temporary file left in the folder.
    EXPECT_EQ(disk.soubory(), QStringList({"plan.vs_", "plan.vsl"}));
    EXPECT_TRUE(PosledniSoubor.isEmpty());
    // The settings are shared by the whole program, so the backup switch is returned to its
    // default for the tests after this one.
    NastaveniProgramu() = TNastaveniProgramu();
}

// The proposal is chosen in a fixed order: the last document's path, then the plan number, then
// the results' own name. Every input is set anew for each case, so one window serves them all.
TEST_F(VysledkyOkno, ProposedNameOfUnnamedResults)
{
    struct Pripad
    {
        const char* nazev;
        QString posledni;
        QString cisloPlanu;
        QString navrh;
    };
    // The first case has a plan number too, and the last document still wins, with its extension
    // changed to vsl. In the second, dash and slash become underscores: 123-45/2 gives 123_45_2
    // without an extension. A number made of spaces counts as empty.
    const QList<Pripad> pripady = {
        {"last document of any window", QStringLiteral("/data/plan.kvz"), QStringLiteral("1-2"),
         QStringLiteral("/data/plan.vsl")},
        {"the plan number", QString(), QStringLiteral("123-45/2"), QStringLiteral("/vysl/123_45_2")},
        {"the results' own name", QString(), QStringLiteral("  "), QStringLiteral("/vysl/NoName.vsl")},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        PosledniSoubor = c.posledni;
        okno->DirVysl = QStringLiteral("/vysl/");
        okno->CisloPlanu->setText(c.cisloPlanu);
        // The dialog is cancelled, so nothing is written and the directories in the cases need not
        // exist.
        TSkriptovanaVolbaSouboru volba({QString()});
        EXPECT_FALSE(okno->UlozVysl(false));
        ASSERT_EQ(volba.Dotazy().size(), 1);
        EXPECT_EQ(volba.Dotazy().front().Jmeno, c.navrh);
        EXPECT_EQ(volba.Dotazy().front().Titulek, QStringLiteral("Uložení souboru výsledků"));
        // The default extension is handed to the dialog separately, which matters for the proposal
        // built from the plan number, as it has none.
        EXPECT_EQ(volba.Dotazy().front().VychoziPripona, QStringLiteral("vsl"));
    }
}

// ---------------------------------------------------------------- hand-over of the exchange file

TEST_F(VysledkyOkno, HandOverToTheSiblingProgram)
{
    const QString nevypocteno = QStringLiteral("Nejprve je potřeba vypočítat výsledky s novými parcelami");
    const QString nepripojeno =
        QStringLiteral("Nepodařilo se připojit k programu Zarn - okno Parcely geometrického plánu.");
    {
        // Has to run first: once KVXVypocteno is set further down, this refusal can no longer be
        // reached.
        SCOPED_TRACE("before any computation");
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        okno->PosliZarnExecute();
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().front().text, nevypocteno);
    }
    // A minimal computed result: one section with one entry. Both the count and the entry are
    // looked up later in the file the peer is told to read.
    okno->KVXFile.Zaloz();
    okno->KVXFile.Nastav(QStringLiteral("KNnov1"), QStringLiteral("PC"), QStringLiteral("56/3"));
    okno->KVXPocetKN = 1;
    okno->KVXVypocteno = true;
    // The accented letter checks that the path survives the ANSI code page on its way to the peer.
    okno->JmenoVysl = QStringLiteral("plán.vsl");
    {
        SCOPED_TRACE("no peer running");
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        okno->PosliZarnExecute();
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().front().text, nepripojeno);
    }
    {
        SCOPED_TRACE("the peer gets the file");
        // The server lives only in this block, so the block before it runs with nobody listening.
        platform::PeerServer peer(QStringLiteral("ZarnW"), QStringLiteral("DdeServerConv1"),
                                  {QStringLiteral("ImportKVX")});
        ASSERT_TRUE(peer.listen());
        platform::ScriptedResponder odpovedi;
        okno->PosliZarnExecute();
        // The macro arrives through the event loop, so events are processed in slices of up to 50
        // ms until it is there. The limit of 5 seconds keeps a lost message from hanging the test.
        const QDeadlineTimer limit(5000);
        while (peer.received().isEmpty() && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_TRUE(odpovedi.asked().isEmpty());
        ASSERT_EQ(peer.received().size(), 1);
        const QByteArray makro = peer.received().front();
        ASSERT_TRUE(makro.startsWith("ImportKVX/"));
        // ImportKVX has nine letters, so mid(9) keeps the slash after it, which is the start of
        // the absolute path.
        const QString cesta = platform::fromAnsi(makro.mid(9));
        // The exchange file takes the name of the results with the extension changed: plán.vsl
        // gives plán.kvx.
        EXPECT_TRUE(cesta.endsWith(QStringLiteral("/plán.kvx")));
        const QString text = platform::fromAnsi(testsupport::readAll(cesta));
        EXPECT_TRUE(text.contains(QStringLiteral("PocetKNnov=1\r\n")));
        EXPECT_TRUE(text.contains(QStringLiteral("PC=56/3\r\n")));
    }
}

// ---------------------------------------------------------------- descriptive field

TEST_F(VysledkyOkno, CheckOfTheDescriptiveField)
{
    // The expected values are derived from today's date, because the check compares dates and
    // years with the present one.
    const QDate dnes = QDate::currentDate();
    const QString rok = QString::number(dnes.year());
    const QString datum = [](const QDate& d) { return d.toString(QStringLiteral("d.M.yyyy")); }(dnes);
    struct Pripad
    {
        const char* nazev;
        // A pointer to the member that the case spoils, or nullptr when the field is left
        // complete.
        QLineEdit* TVysledky::*pole;
        QString text;
        bool ok;
    };
    // Today's date passes in the complete case and yesterday's does not, so today is the earliest
    // date accepted. A month written as a word is understood. In the number, an earlier year after
    // the slash is refused, while a number without a slash passes. Spaces and tabs alone count as
    // blank.
    const QList<Pripad> pripady = {
        {"complete", nullptr, {}, true},
        {"date of yesterday", &TVysledky::OverilDne, dnes.addDays(-1).toString(QStringLiteral("d.M.yyyy")),
         false},
        {"date in words", &TVysledky::OverilDne,
         QStringLiteral("1. ledna ") + QString::number(dnes.year() + 1), true},
        {"no date", &TVysledky::OverilDne, QStringLiteral("zítra"), false},
        {"number of an earlier year", &TVysledky::OverilCislo, QStringLiteral("12/2001"), false},
        {"number without a slash", &TVysledky::OverilCislo, rok + QStringLiteral("-7"), true},
        {"blank map sheet", &TVysledky::MapList, QStringLiteral(" \t "), false},
        {"blank confirmation is not checked", &TVysledky::PotvrdilCislo, QString(), true},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Every field is filled again for each case, so a bad value from the case before cannot
        // cause a refusal.
        okno->Pro->setPlainText(QStringLiteral("rozdělení"));
        okno->Vyhotovitel->setPlainText(QStringLiteral("Geodet"));
        okno->CisloPlanu->setText(QStringLiteral("1-2"));
        okno->Okres->setEditText(QStringLiteral("Plzeň"));
        okno->Obec->setEditText(QStringLiteral("Plzeň"));
        okno->KatUzemi->setEditText(QStringLiteral("Bolevec"));
        okno->MapList->setText(QStringLiteral("5-7"));
        okno->Overil->setEditText(QStringLiteral("Ing. Novák"));
        okno->OverilPol->setEditText(QStringLiteral("12"));
        okno->OverilDne->setText(datum);
        okno->OverilCislo->setText(QStringLiteral("12/") + rok);
        okno->PotvrdilCislo->setText(QStringLiteral("x"));
        // Has to come after the filling, which would otherwise overwrite the value under test.
        if (c.pole) (okno.get()->*c.pole)->setText(c.text);
        EXPECT_EQ(okno->KontrolaPP(), c.ok);
        if (c.pole) {
            const QColor barva = (okno.get()->*c.pole)->palette().color(QPalette::Base);
            // Yellow and refusal must go together in both directions: a refused field is marked,
            // and an accepted one is not, even if an earlier case had marked it.
            EXPECT_EQ(barva == QColor(Qt::yellow), !c.ok);
        }
        // Pro holds text in every case, so a mark here would mean that the wrong field was
        // coloured.
        EXPECT_NE(okno->Pro->palette().color(QPalette::Base), QColor(Qt::yellow));
    }
}

TEST_F(VysledkyOkno, LogoPathSpreadOverTwoLines)
{
    QImage logo(30, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString jmeno = soubor("firemni_logo.png");
    ASSERT_TRUE(logo.save(jmeno));
    // Cuts the path in the middle, wherever that falls, so the break may lie inside a folder or
    // file name.
    const qsizetype pul = jmeno.size() / 2;
    okno->Vyhotovitel->setPlainText(jmeno.left(pul) + QLatin1Char('\n') + jmeno.mid(pul));
    // Setting the text is enough: the field puts the two lines back together and loads the image
    // without another call.
    EXPECT_EQ(okno->Vyhotovitel->toPlainText(), jmeno);
    EXPECT_FALSE(okno->LogoImage->pixmap().isNull());

    // Not a picture: the logo stays empty, and nothing is said.
    const QString text = soubor("neni_obrazek.png");
    // The name ends in png but the content is no image, so loading must fail on the content. The
    // red logo loaded above has to disappear as well.
    ASSERT_TRUE(testsupport::writeAll(text, "abc"));
    platform::ScriptedResponder odpovedi;
    okno->Vyhotovitel->setPlainText(text);
    EXPECT_TRUE(okno->LogoImage->pixmap().isNull());
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

// ---------------------------------------------------------------- commands

TEST(StavAkciVysledku, EnablingFollowsTheFocus)
{
    struct Pripad
    {
        int fokus;
        bool prazdna;
        TStavAkciVysledku ocekavany;
    };
    // Builds the expected state from five switches, as the commands change in groups. The first
    // covers the selection, row and search commands and also their visibility; pasting is separate
    // because it depends on the clipboard too.
    const auto s = [](bool vyber, bool vloz, bool typ, bool konec, bool grid) {
        TStavAkciVysledku x;
        x.VyjmiVyber = x.KopirujVyber = x.SmazVyber = x.PridejRadky = x.OdstranRadky = x.Hledej = vyber;
        x.GridoveViditelne = vyber;
        x.VlozVyber = vloz;
        x.PrepniTypNovVym = typ;
        x.NastavKonecForm = konec;
        x.Prepnipodtrzeni = x.PrepniSkrtnout = x.PrepniKonecStr = x.EditujBunku = grid;
        return x;
    };
    // Pasting needs both a focused grid and something in the clipboard: focus 1 with an empty
    // clipboard turns on its other commands but not this one, while a filled clipboard without a
    // grid turns on nothing. The fourth switch is set for the statement alone, the third for the
    // computation alone.
    const QList<Pripad> pripady = {
        {0, false, s(false, false, false, false, false)}, // the descriptive field or elsewhere
        {1, true, s(true, false, true, false, true)},     // computation, empty clipboard
        {1, false, s(true, true, true, false, true)},
        {2, false, s(true, true, false, true, true)},  // statement
        {3, true, s(true, false, false, false, true)}, // BPEJ
        {4, false, s(false, false, false, false, false)},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(testing::Message() << "focus " << c.fokus << " empty " << c.prazdna);
        EXPECT_EQ(StavAkciVysledku(c.fokus, c.prazdna), c.ocekavany);
    }
}

TEST_F(VysledkyOkno, CommandsFollowTheFocusedGrid)
{
    okno->resize(900, 600);
    // Widgets receive the keyboard focus only in a shown and active window, so both steps precede
    // setFocus.
    okno->show();
    QApplication::setActiveWindow(okno.get());
    okno->FormActivate();
    const TAkceVysledky& A = okno->Akce;
    // The page is brought up before its grid is focused, since a widget on a hidden tab cannot
    // take the focus.
    okno->UkazStranu(TVysledky::StranaVykaz);
    okno->GridVykaz->setFocus();
    // Lets pending focus events arrive before the commands are evaluated.
    QCoreApplication::processEvents();
    okno->AktualizujAkce();
    EXPECT_TRUE(A.NastavKonecForm->isEnabled());
    EXPECT_FALSE(A.PrepniTypNovVym->isEnabled());
    EXPECT_TRUE(A.SmazVyber->isEnabled());
    EXPECT_TRUE(A.SmazVyber->isVisible());
    EXPECT_FALSE(A.VlozVyber->isEnabled()); // nothing copied yet
    EXPECT_EQ(A.SmazVyber->shortcut(), QKeySequence(Qt::Key_Delete));

    okno->UkazStranu(TVysledky::StranaPopPol);
    okno->Pro->setFocus();
    QCoreApplication::processEvents();
    // The commands are evaluated again by hand, now with the focus in a text field.
    okno->AktualizujAkce();
    for (QAction* a :
         {A.SmazVyber, A.VyjmiVyber, A.KopirujVyber, A.VlozVyber, A.PridejRadky, A.OdstranRadky}) {
        SCOPED_TRACE(a->objectName().toStdString());
        EXPECT_FALSE(a->isEnabled());
        EXPECT_FALSE(a->isVisible());
        // The shortcuts are removed too, so that keys such as Delete are left to the text field.
        EXPECT_TRUE(a->shortcuts().isEmpty());
    }
    EXPECT_FALSE(A.Prepnipodtrzeni->isEnabled());
    EXPECT_FALSE(A.VyslZvetsit->isEnabled());
}

TEST_F(VysledkyOkno, NewOrOpenedResultsDropTheExchangeDataOfTheJobBefore)
{
    enum class Akce
    {
        Nove,
        Otevrit,
    };
    struct Pripad
    {
        const char* nazev;
        Akce akce;
        MessageButton odpoved; // to the save question
        bool zustava;          // the exchange data of the job before stay
    };
    // No discards job A and Cancel keeps it, each tried for both new and opened results. The
    // exchange data must share the fate of the tables.
    const QList<Pripad> pripady = {
        {"new results", Akce::Nove, MessageButton::No, false},
        {"opening another results file", Akce::Otevrit, MessageButton::No, false},
        {"new results cancelled", Akce::Nove, MessageButton::Cancel, true},
        {"opening cancelled at the question", Akce::Otevrit, MessageButton::Cancel, true},
    };
    const QString b = soubor("B.vsl");
    const QString bKvx = soubor("B.kvx");
    // A bare header with an accepted version is enough for a file that opens without a warning.
    ASSERT_TRUE(testsupport::writeAll(b, "[Hlavicka]\r\nVerze=1\r\n"));
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        okno = std::make_unique<TVysledky>();
        // Removes what an earlier case may have left, so the check for a missing B.kvx speaks
        // about this case only.
        QFile::remove(bKvx);
        // Job A computed: its new parcel waits in the exchange data.
        napln();
        okno->KVXFile.Zaloz();
        okno->KVXFile.Nastav(QStringLiteral("KNnov1"), QStringLiteral("PC"), QStringLiteral("56/3"));
        okno->KVXPocetKN = 1;
        okno->KVXPocetZE = 1;
        okno->KVXVypocteno = true;
        {
            platform::ScriptedResponder odpovedi({c.odpoved});
            if (c.akce == Akce::Nove)
                EXPECT_EQ(okno->ZalozNoveVysl(), !c.zustava);
            else
                okno->OtevriVysl(b);
            // Exactly the save question was asked, which also shows that opening B itself gave no
            // warning.
            ASSERT_EQ(odpovedi.asked().size(), 1);
        }
        // The two counts, the computed flag and the sections must change together. A flag left
        // standing would let the next save write a file for the wrong job.
        EXPECT_EQ(okno->KVXPocetKN, c.zustava ? 1 : 0);
        EXPECT_EQ(okno->KVXPocetZE, c.zustava ? 1 : 0);
        EXPECT_EQ(okno->KVXVypocteno, c.zustava);
        EXPECT_EQ(okno->KVXFile.Ini.hasSection(QStringLiteral("KNnov1")), c.zustava);
        // After Cancel job A is still there with its exchange data, so the checks below do not
        // apply to it.
        if (c.zustava) continue;

        // Saved as B, the results get no exchange file of A's parcels ...
        TSkriptovanaVolbaSouboru volba({b});
        {
            platform::ScriptedResponder odpovedi;
            // Both remaining cases end up as B.vsl: the new results have no name yet and the
            // opened ones already carry it.
            ASSERT_TRUE(okno->UlozVysl(true));
            EXPECT_TRUE(odpovedi.asked().isEmpty());
        }
        EXPECT_FALSE(QFileInfo::exists(bKvx));
        // ... and nothing is handed over to the sibling program under B's name.
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        okno->PosliZarnExecute();
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().front().text,
                  QStringLiteral("Nejprve je potřeba vypočítat výsledky s novými parcelami"));
    }
}

// ---------------------------------------------------------------- printing

TEST(TiskVysledku, OrderOfPrintedPages)
{
    struct Pripad
    {
        // First page, last page and number of copies. The last page is included: 2 to 3 prints
        // both.
        int od, po, kopii;
        bool kompletovat;
        QList<int> strany;
    };
    // With two copies of three pages, collating repeats the whole run, 1 2 3 1 2 3, while without
    // it each page is repeated in place, 1 1 2 2 3 3.
    const QList<Pripad> pripady = {
        {1, 3, 2, true, {1, 2, 3, 1, 2, 3}},
        {1, 3, 2, false, {1, 1, 2, 2, 3, 3}},
        {2, 3, 1, true, {2, 3}},
        {1, 1, 3, false, {1, 1, 1}},
    };
    for (const Pripad& c : pripady)
        EXPECT_EQ(PoradiStran(c.od, c.po, c.kopii, c.kompletovat), c.strany);
}

TEST(TiskVysledku, TitleOfThePrintAndTheProposedPDF)
{
    // The digits before the dash are padded with zeros to five: 1234-56/2023 gives 01234.
    EXPECT_EQ(NazevTiskuVysledku(QStringLiteral("123456"), QStringLiteral("1234-56/2023"),
                                 QStringLiteral("_vymery")),
              QStringLiteral("123456_ZPMZ_01234_vymery"));
    // Without a dash there is no such number, and 15/2025 gives 00000.
    EXPECT_EQ(
        NazevTiskuVysledku(QStringLiteral("600001"), QStringLiteral("15/2025"), QStringLiteral("_vykaz")),
        QStringLiteral("600001_ZPMZ_00000_vykaz"));
    // Six digits are longer than the padding and are not cut. An empty first argument leaves the
    // title starting with the underscore.
    EXPECT_EQ(NazevTiskuVysledku(QString(), QStringLiteral("123456-1"), QStringLiteral("_BPEJ")),
              QStringLiteral("_ZPMZ_123456_BPEJ"));
}

TEST_F(VysledkyOkno, PrintingRepeatsThePagesItselfAndEndsWithoutAnEmptyPage)
{
    TTabulkaVysledku& vyk = okno->GridVykaz->Tabulka();
    // Enough rows to fill more than one page, which the check on the page range below relies on.
    vyk.PridejRadky(150);
    for (int r = 0; r < vyk.RowCount(); ++r)
        vyk.NastavText(0, r, QString::number(r + 1));
    okno->UkazStranu(TVysledky::StranaPopPol); // the statement is printed from the field's page
    for (const bool kompletovat : {true, false}) {
        SCOPED_TRACE(kompletovat);
        const QString pdf = soubor(kompletovat ? "k.pdf" : "n.pdf");
        int od = 0, po = 0;
        // Takes the place of the print dialog. It receives the proposed page range and changes the
        // copies and collating through its references; returning true confirms the print. It
        // refers to locals of this pass of the loop, so it must be replaced before the next print.
        okno->DialogTisku = [&](QPrinter& P, int& Od, int& Do, int& Kopii, bool& Kompletovat) {
            P.setOutputFormat(QPrinter::PdfFormat);
            P.setOutputFileName(pdf);
            od = Od;
            po = Do;
            Kopii = 2;
            Kompletovat = kompletovat;
            return true;
        };
        QList<int> strany;
        // Called with the number of each printed page, which records the real order of printing.
        okno->PoVytisteniStrany = [&strany](int S) { strany.append(S); };
        okno->Vytiskni();
        // Printing from the page of the descriptive field makes the statement's grid the active
        // one.
        EXPECT_EQ(okno->AktGrid, okno->GridVykaz);
        ASSERT_EQ(od, 1);
        // With a single page both orders would read 1 1, and the comparison could not tell them
        // apart.
        ASSERT_GE(po, 2);
        EXPECT_EQ(strany, PoradiStran(od, po, 2, kompletovat));
        EXPECT_GT(QFileInfo(pdf).size(), 0);
        // The program prints the copies itself, so the printer must stay at one. If it were also
        // set to 2, each page would come out four times.
        EXPECT_EQ(platform::currentPrinter().copyCount(), 1);
    }
    {
        SCOPED_TRACE("cancelled dialog prints nothing");
        // Returning false stands for a cancelled dialog.
        okno->DialogTisku = [](QPrinter&, int&, int&, int&, bool&) { return false; };
        QList<int> strany;
        okno->PoVytisteniStrany = [&strany](int S) { strany.append(S); };
        okno->Vytiskni();
        EXPECT_TRUE(strany.isEmpty());
    }
}

TEST_F(VysledkyOkno, PrintableOfTheActiveTable)
{
    TTabulkaVysledku& vyp = okno->GridVypocet->Tabulka();
    vyp.PridejRadky(150);
    // The printable takes its table from the window's active grid, so that is chosen before g is
    // built.
    okno->NastavAktGrid(okno->GridVypocet);
    TGridGrafika g(*okno);
    TKresba k;
    // The parameters are taken over before the page count is asked for.
    g.PreberParam(k);
    const int stran = g.VratPocetStran();
    ASSERT_GE(stran, 2);
    g.NastavStranu(2);
    EXPECT_EQ(g.VratAktStranu(), 2);
    // A page beyond the last or below 1 is ignored, not moved to the nearest valid one: the
    // current page stays 2 both times.
    g.NastavStranu(stran + 1);
    EXPECT_EQ(g.VratAktStranu(), 2);
    g.NastavStranu(0);
    EXPECT_EQ(g.VratAktStranu(), 2);
    EXPECT_EQ(g.VratNazev(), DefTabVyp().FormularName);
}

TEST_F(VysledkyOkno, TextExportOfTheActiveTable)
{
    // Letters outside ASCII show that the text is written in the ANSI code page used to read it
    // back.
    okno->GridVypocet->Tabulka().NastavText(1, 0, QStringLiteral("Žďár"));
    okno->DirVysl = dir.path() + QLatin1Char('/');
    okno->NastavAktGrid(okno->GridVypocet);
    {
        TSkriptovanaVolbaSouboru volba({soubor("vypocet.txt")});
        okno->ExportTXTExecute();
        ASSERT_EQ(volba.Dotazy().size(), 1);
        // The dialog is offered Vyp.txt in the results' directory, yet the export goes to the name
        // that was chosen.
        EXPECT_EQ(volba.Dotazy().front().Jmeno, soubor("Vyp.txt"));
        EXPECT_TRUE(
            platform::fromAnsi(testsupport::readAll(soubor("vypocet.txt"))).contains(QStringLiteral("Žďár")));
    }
    {
        // The failing export reports the full path and must not touch the existing content.
        const NezapisovatelnaSlozka ro;
        TSkriptovanaVolbaSouboru volba({ro.jmeno()});
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        okno->ExportTXTExecute();
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().front().text,
                  QStringLiteral("Soubor ") + ro.jmeno() + QStringLiteral(" nelze vytvořit!"));
        EXPECT_EQ(testsupport::readAll(ro.jmeno()), ro.obsah());
    }
}

// ---------------------------------------------------------------- find and replace

TEST_F(VysledkyOkno, ReplaceAllChangesEachMatchingCellOnce)
{
    TTabulkaVysledku& t = okno->GridVypocet->Tabulka();
    t.PridejRadky(2);
    // Three cells contain an "a" and the fourth, "bbb", does not.
    t.NastavText(0, 0, QStringLiteral("a"));
    t.NastavText(5, 1, QStringLiteral("Banana"));
    t.NastavText(12, 2, QStringLiteral("xa"));
    t.NastavText(3, 2, QStringLiteral("bbb"));
    okno->NastavAktGrid(okno->GridVypocet);
    // The remaining search options keep their defaults, which ignore case, as the search for "AB"
    // further down shows.
    THledani h;
    h.Text = QStringLiteral("a");
    {
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        // The result counts cells, not occurrences: Banana has three matches and adds one, giving
        // 3 in all.
        EXPECT_EQ(okno->Nahrad(h, QStringLiteral("ab"), true), 3);
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().front().text, QStringLiteral("Nahrazen text v 3 buňkách."));
        EXPECT_EQ(odpovedi.asked().front().caption, QStringLiteral("Informace"));
    }
    EXPECT_EQ(t.Text(0, 0), QStringLiteral("ab"));
    // Each "a" of the original text becomes "ab" once. The inserted text also contains an "a", so
    // searching it again would never end.
    EXPECT_EQ(t.Text(5, 1), QStringLiteral("Babnabnab"));
    EXPECT_EQ(t.Text(12, 2), QStringLiteral("xab"));
    EXPECT_EQ(t.Text(3, 2), QStringLiteral("bbb"));
    EXPECT_TRUE(VysledkyZmeneny);

    // One replacement from the current cell, then on to the next cell.
    okno->GridVypocet->setCurrentIndex(okno->GridVypocet->model()->index(1, 0));
    h.Text = QStringLiteral("AB");
    {
        platform::ScriptedResponder odpovedi;
        EXPECT_EQ(okno->Nahrad(h, QStringLiteral("c"), false), 1);
        EXPECT_TRUE(odpovedi.asked().isEmpty());
    }
    // Only the first match in the cell changes: Babnabnab becomes Bcnabnab.
    EXPECT_EQ(t.Text(5, 1), QStringLiteral("Bcnabnab"));
    // The current cell moves on from column 5 to column 6, so a repeated call would continue
    // behind the replaced cell.
    EXPECT_EQ(okno->GridVypocet->currentIndex().column(), 6);

    h.Text = QStringLiteral("zzz");
    // Two answers, because the replacement and the plain search each report the missing text on
    // their own.
    platform::ScriptedResponder odpovedi({MessageButton::Ok, MessageButton::Ok});
    EXPECT_EQ(okno->Nahrad(h, QStringLiteral("c"), true), 0);
    EXPECT_FALSE(okno->NajdiDalsi(h));
    ASSERT_EQ(odpovedi.asked().size(), 2);
    EXPECT_EQ(odpovedi.asked()[0].text, QStringLiteral("Hledaný text nenalezen! "));
    EXPECT_EQ(odpovedi.asked()[1].text, QStringLiteral("Hledaný text nenalezen! "));
}

} // namespace
