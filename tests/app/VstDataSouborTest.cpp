// The input-data window's job-file commands: new, open, save, save as, the automatic save,
// the backups before writing, files of other versions, the defaults for new jobs, closing and
// the command line. Questions are answered by a script, file names by a scripted chooser.

#include "app/SlozkaDialogu.h"
#include "app/VolbaSouboru.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/Nastaveni.h"
#include "document/NastaveniProgramu.h"
#include "document/NovParc.h"
#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include "PlnyDisk.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using platform::MessageButton;
using platform::MessageIcon;
using testsupport::readAll;
using testsupport::writeAll;

namespace {

const QString OtazkaKonverze =
    QStringLiteral("Pokus o načtení starší verze datového souboru. Má se soubor překonvertovat?");
const QString ZpravaNovejsi = QStringLiteral("Pokus o načtení novější verze datového souboru!");

// The path is fixed at build time and leads into the source tree, so tests read from it and write
// to copies.
QString data(const QString& jmeno)
{
    return QStringLiteral(KVZ_TEST_SOURCE_DIR "/document/data/") + jmeno;
}

// Answers from a script and, while a question is open, lets the program run its timers, as a
// real message box's event loop would.
class TOdpovedSUdalostmi : public platform::MessageResponder
{
public:
    // Installs itself and remembers the responder it replaces, which the destructor puts back. The
    // previous one is read in the initialiser list, before the body replaces it. Objects like this
    // must therefore end in the reverse order of their making.
    explicit TOdpovedSUdalostmi(std::function<void()> BehemOtazky, MessageButton Odpoved)
        : m_BehemOtazky(std::move(BehemOtazky)), m_Odpoved(Odpoved), m_Predchozi(platform::messageResponder())
    {
        platform::setMessageResponder(this);
    }
    ~TOdpovedSUdalostmi() override { platform::setMessageResponder(m_Predchozi); }
    // A copy would put the previous responder back a second time, while another one may be
    // installed.
    TOdpovedSUdalostmi(const TOdpovedSUdalostmi&) = delete;
    TOdpovedSUdalostmi& operator=(const TOdpovedSUdalostmi&) = delete;

    // The question is recorded before the callback runs, so one that the callback raises comes
    // after it in the list. The caller is still waiting for its answer while the callback works,
    // which is the state the automatic save has to recognise.
    MessageButton answer(const platform::Message& Zprava) override
    {
        Otazky.append(Zprava);
        m_BehemOtazky();
        return m_Odpoved;
    }
    QList<platform::Message> Otazky;

private:
    std::function<void()> m_BehemOtazky;
    MessageButton m_Odpoved;
    platform::MessageResponder* m_Predchozi;
};

// Every test gets its own temporary folder, a window with no job name and default program
// settings. Files go into that folder or one made by the test, and the two recording lists take
// the place of the settings kept beside a job.
class VstDataSouborTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(slozka.isValid());
        // Kept for TearDown, since the test of the converter points this global to a folder of its
        // own.
        cestaProgramu = CestaProgramu;
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        // Back to the defaults, as several tests change the backup and automatic save switches,
        // which the whole process shares.
        NastaveniProgramu() = TNastaveniProgramu();
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        hlavni = std::make_unique<TMainForm>();
        okno = std::make_unique<TVstData>();
        // Both callbacks just note the job path they are given. The lists therefore show when the
        // window would store or read a job's settings, and for which file.
        okno->NastavNastaveniDokumentu([this](const QString& J) { ulozenaNastaveni.append(J); },
                                       [this](const QString& J) { ctenaNastaveni.append(J); });
    }
    // The input window is freed before the main window, and the globals are reset when neither is
    // left to read them.
    void TearDown() override
    {
        okno.reset();
        hlavni.reset();
        NastaveniProgramu() = TNastaveniProgramu();
        InicializujSdilene();
        CestaProgramu = cestaProgramu;
        // The temporary folder goes away with the fixture, so the dialogs' starting folder must
        // not go on naming it.
        NastavPocatecniSlozkuDialogu(QString());
    }

    QString cesta(const QString& jmeno) const { return slozka.filePath(jmeno); }

    // An edited job: two new parcels and a plan number.
    void Uprav(const QString& CisloPlanu = QStringLiteral("7-2025"))
    {
        for (const char* pc : {"5", "20/1"}) {
            auto* r = new TNovParc;
            r->Data.pc = QLatin1String(pc);
            GlobSoubor->ColNovParc->Append(r);
        }
        okno->CisloPlanu->setText(CisloPlanu);
        // Set by hand, so that the job counts as modified whether or not the steps above raise the
        // flag themselves.
        DataZmenena = true;
    }
    // In the order of the table, which the tests compare as it is: "5" before "20/1".
    QStringList NoveParcely() const
    {
        QStringList out;
        for (const TAbstractRadka* r : GlobSoubor->ColNovParc->Radky())
            out.append(r->VratParcCis());
        return out;
    }
    // A job file written by this program, with its rows and plan number.
    QString UlozenaZakazka(const QString& jmeno)
    {
        Uprav(QStringLiteral("1-2024"));
        EXPECT_TRUE(okno->ZapisData(cesta(jmeno)).Uspech());
        okno->VymazData();
        okno->CisloPlanu->clear();
        DataZmenena = false;
        return cesta(jmeno);
    }
    // A shipped job file of the given version, copied into the test folder.
    QString Kopie(const QString& zdroj, const QString& jmeno)
    {
        EXPECT_TRUE(QFile::copy(data(zdroj), cesta(jmeno)));
        // QFile::copy takes over the permissions of the source, and a shipped file may be
        // read-only; the tests need to write over the copy.
        QFile::setPermissions(cesta(jmeno), QFile::ReadOwner | QFile::WriteOwner);
        return cesta(jmeno);
    }
    // A job file whose version line says Verze.
    QString ZakazkaVerze(int Verze, const QString& jmeno)
    {
        QByteArray obsah = readAll(data(QStringLiteral("zakazka22.kvz")));
        obsah.replace("Verze=22", "Verze=" + QByteArray::number(Verze));
        EXPECT_TRUE(writeAll(cesta(jmeno), obsah));
        return cesta(jmeno);
    }
    // An interval of 0 makes the timer fire as soon as events are processed, so the real timeout
    // handler runs. The timer is then set to 300000 ms, five minutes, so that it does not fire
    // again during the checks.
    void TikAutomatickehoUlozeni()
    {
        okno->Timer1->start(0);
        QCoreApplication::processEvents();
        okno->Timer1->start(300000);
    }
    // Includes folders, because some tests put one where a file is expected. QDir sorts by name,
    // so the result can be compared with a fixed list.
    QStringList Soubory() const
    {
        return QDir(slozka.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir slozka;
    platform::RecordingLauncher launcher; // nothing reaches the desktop
    // Answers file dialogs with the names queued by Pridej and records every request. With nothing
    // queued the dialog counts as cancelled, which many tests use on purpose.
    TSkriptovanaVolbaSouboru volba;
    std::unique_ptr<TMainForm> hlavni;
    std::unique_ptr<TVstData> okno;
    // Job paths whose settings were to be stored and to be read, in the order of the calls.
    QStringList ulozenaNastaveni, ctenaNastaveni;
    QString cestaProgramu;
};

} // namespace

// ---------------------------------------------------------------- commands

TEST_F(VstDataSouborTest, FileCommandsAreEnabledWithTheirCaptionsShortcutsAndDialogs)
{
    struct Prikaz
    {
        QAction* akce;
        const char* titulek;
        QKeySequence klavesa;
    };
    const TAkceVstData& a = okno->Akce;
    // "Uložit jako" has no shortcut, which the empty key sequence states.
    for (const Prikaz& p : {Prikaz{a.SoubNovy, "&Nový", QKeySequence(Qt::CTRL | Qt::Key_N)},
                            Prikaz{a.SoubOtevri, "&Otevřít...", QKeySequence(Qt::CTRL | Qt::Key_O)},
                            Prikaz{a.SoubUloz, "&Uložit", QKeySequence(Qt::CTRL | Qt::Key_S)},
                            Prikaz{a.SoubUlozJako, "Uložit j&ako...", QKeySequence()}}) {
        SCOPED_TRACE(p.titulek);
        EXPECT_EQ(p.akce->text(), QString::fromUtf8(p.titulek));
        EXPECT_EQ(p.akce->shortcut(), p.klavesa);
        EXPECT_TRUE(p.akce->isEnabled());
    }

    // Open and save ask the chooser with the dialogs' titles and the job-file filter first.
    a.SoubOtevri->trigger();
    a.SoubUlozJako->trigger();
    a.SoubUloz->trigger(); // unnamed: asks for a name too
    ASSERT_EQ(volba.Dotazy().size(), 3);
    const TDotazNaSoubor& otevrit = volba.Dotazy()[0];
    EXPECT_EQ(otevrit.Druh, TDotazNaSoubor::TDruh::Otevrit);
    EXPECT_EQ(otevrit.Titulek, QStringLiteral("Otevření souboru s daty"));
    ASSERT_EQ(otevrit.Filtry.size(), 3);
    EXPECT_TRUE(otevrit.Filtry[0].endsWith(QLatin1String("(*.kvz)")));
    EXPECT_TRUE(otevrit.Filtry[1].endsWith(QLatin1String("(*.zds)")));
    EXPECT_TRUE(otevrit.Filtry[2].endsWith(QLatin1String("(*.zgp)")));
    EXPECT_EQ(otevrit.IndexFiltru, 1);
    EXPECT_TRUE(otevrit.Jmeno.isEmpty());
    // Requests 1 and 2 come from "Uložit jako" and from "Uložit" on an unnamed job; both must be
    // the same dialog.
    for (int i : {1, 2}) {
        const TDotazNaSoubor& ulozit = volba.Dotazy()[i];
        EXPECT_EQ(ulozit.Druh, TDotazNaSoubor::TDruh::Ulozit);
        EXPECT_EQ(ulozit.Titulek, QStringLiteral("Uložit jako"));
        ASSERT_EQ(ulozit.Filtry.size(), 3);
        EXPECT_TRUE(ulozit.Filtry[0].endsWith(QLatin1String("(*.kvz)")));
        EXPECT_TRUE(ulozit.Filtry[1].endsWith(QLatin1String("(*.txt)")));
        EXPECT_TRUE(ulozit.Filtry[2].endsWith(QLatin1String("(*.csv)")));
        EXPECT_EQ(ulozit.IndexFiltru, 1);
        EXPECT_EQ(ulozit.Jmeno, NoNameKvz);
        EXPECT_EQ(ulozit.VychoziPripona, QStringLiteral("kvz"));
    }
    EXPECT_TRUE(Soubory().isEmpty());

    // "Nový" on an unmodified job asks nothing and shows the texts page.
    platform::ScriptedResponder odpovedi;
    // Starts from another page, so that the change to the texts page is the work of the command.
    okno->UkazStranu(TVstData::StranaParcely);
    a.SoubNovy->trigger();
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_EQ(okno->AktualniStrana(), TVstData::StranaGenTexty);
}

// ---------------------------------------------------------------- new

TEST_F(VstDataSouborTest, NewJobAsksAboutAModifiedJobAndNeverDropsItUnsaved)
{
    enum class Cil
    {
        Zadny,
        Soubor,
        Slozka // a folder stands where the file should be: the save fails
    };
    struct Pripad
    {
        const char* nazev;
        MessageButton odpoved;
        Cil cil;
        bool zahozeno;
    };
    const Pripad pripady[] = {
        {"Cancel keeps the job", MessageButton::Cancel, Cil::Zadny, false},
        {"No drops it", MessageButton::No, Cil::Zadny, true},
        {"Yes with a cancelled dialog keeps it", MessageButton::Yes, Cil::Zadny, false},
        {"Yes saves and drops it", MessageButton::Yes, Cil::Soubor, true},
        {"Yes with a failed save keeps it", MessageButton::Yes, Cil::Slozka, false},
    };
    int n = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Clearing the flag lets the next call drop the previous case's job without a question.
        // Each round thus begins unnamed and empty, even after a case that kept its job.
        DataZmenena = false;
        okno->ZalozNovy();
        Uprav();
        // The names differ, novy1.kvz to novy5.kvz, so a file or folder left by one case cannot
        // affect another.
        const QString soubor = cesta(QStringLiteral("novy%1.kvz").arg(++n));
        if (p.cil == Cil::Slozka) {
            ASSERT_TRUE(QDir().mkdir(soubor));
        }
        // For the case without a target nothing is queued, and the save dialog then counts as
        // cancelled.
        if (p.cil != Cil::Zadny) volba.Pridej(soubor);
        platform::ScriptedResponder odpovedi({p.odpoved});

        EXPECT_EQ(okno->ZalozNovy(), p.zahozeno);
        ASSERT_GE(odpovedi.asked().size(), 1);
        const platform::Message& otazka = odpovedi.asked()[0];
        EXPECT_EQ(otazka.caption, QStringLiteral("Dotaz"));
        EXPECT_EQ(otazka.text, QStringLiteral("Mám soubor dat NoName.kvz uložit?"));
        EXPECT_EQ(otazka.icon, MessageIcon::Question);
        EXPECT_EQ(otazka.buttons, MessageButton::Yes | MessageButton::No | MessageButton::Cancel);
        if (p.cil == Cil::Slozka) {
            // The save question is followed by an error box naming the path that could not be
            // written.
            ASSERT_EQ(odpovedi.asked().size(), 2);
            EXPECT_EQ(odpovedi.asked()[1].caption, QStringLiteral("Chyba"));
            EXPECT_TRUE(odpovedi.asked()[1].text.contains(QDir::toNativeSeparators(soubor)));
        } else {
            EXPECT_EQ(odpovedi.asked().size(), 1);
        }
        if (p.zahozeno) {
            EXPECT_TRUE(NoveParcely().isEmpty());
            EXPECT_FALSE(DataZmenena);
            EXPECT_EQ(GlobSoubor->Jmeno, NoNameKvz);
            EXPECT_TRUE(GlobSoubor->Dir.isEmpty());
            EXPECT_EQ(okno->AktualniStrana(), TVstData::StranaGenTexty);
        } else {
            EXPECT_EQ(NoveParcely(), QStringList({"5", "20/1"}));
            EXPECT_EQ(okno->CisloPlanu->text(), QStringLiteral("7-2025"));
            EXPECT_TRUE(DataZmenena);
            EXPECT_EQ(GlobSoubor->Jmeno, NoNameKvz); // a failed save leaves the job unnamed
        }
        if (p.cil == Cil::Soubor) {
            ASSERT_TRUE(QFileInfo(soubor).isFile());
            // Saved before it was dropped: the file holds the rows.
            EXPECT_TRUE(readAll(soubor).contains("pc=20/1"));
        }
        // A name left in the queue would be used by the next case, so each case must use up its
        // own.
        EXPECT_EQ(volba.Zbyva(), 0);
    }
}

TEST_F(VstDataSouborTest, NewJobWritesTheSettingsOfANamedJobAndLoadsTheDefaults)
{
    // Defaults stored by the three "Výchozí" buttons.
    okno->Vyhotovitel->setPlainText(QStringLiteral("Geodet s.r.o.\nBrno"));
    okno->CisloPlanu->setText(QStringLiteral("100-2025"));
    okno->Hranice->setEditText(QStringLiteral("kolíky"));
    okno->CisloKU->setText(QStringLiteral("612405"));
    okno->MeritkoKN->setCurrentIndex(1);
    okno->GlobCisloLM->setText(QStringLiteral("3-1"));
    okno->RezimDKM->setChecked(true);
    okno->VypocetKon->setPlainText(QStringLiteral("řádek 1\nřádek 2"));
    {
        // One Yes for each of the three buttons; none pending afterwards shows that every button
        // asked before storing.
        platform::ScriptedResponder ano({MessageButton::Yes, MessageButton::Yes, MessageButton::Yes});
        okno->VychoziPopPol->click();
        okno->VychoziGraf->click();
        okno->VychoziTexty->click();
        EXPECT_EQ(ano.pending(), 0);
    }

    // A named job with other values.
    const QString soubor = UlozenaZakazka(QStringLiteral("zakazka.kvz"));
    okno->Otevri(soubor);
    ASSERT_EQ(GlobSoubor->Jmeno, QStringLiteral("zakazka.kvz"));
    // These values differ from the stored defaults, so finding the defaults later means that the
    // new job loaded them again.
    okno->Vyhotovitel->setPlainText(QStringLiteral("Jiný"));
    okno->MeritkoKN->setCurrentIndex(6);
    okno->RezimDKM->setChecked(false);
    okno->VypocetKon->clear();
    // The flag is cleared so that the new job asks nothing, and the list so that it holds only
    // what the new job stores.
    DataZmenena = false;
    ulozenaNastaveni.clear();

    platform::ScriptedResponder odpovedi;
    ASSERT_TRUE(okno->ZalozNovy());
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    // One entry with the path of the old job: its settings are stored under its own name, before
    // the new job becomes unnamed.
    EXPECT_EQ(ulozenaNastaveni, QStringList{QFileInfo(soubor).absoluteFilePath()});
    EXPECT_EQ(okno->Vyhotovitel->toPlainText(), QStringLiteral("Geodet s.r.o.\nBrno"));
    EXPECT_EQ(okno->CisloPlanu->text(), QStringLiteral("100-2025"));
    EXPECT_EQ(okno->Hranice->currentText(), QStringLiteral("kolíky"));
    EXPECT_EQ(AktCisloKU, QStringLiteral("612405"));
    EXPECT_EQ(okno->MeritkoKN->currentIndex(), 1);
    EXPECT_EQ(okno->GlobCisloLM->text(), QStringLiteral("3-1"));
    EXPECT_TRUE(okno->RezimDKM->isChecked());
    EXPECT_EQ(okno->VypocetKon->toPlainText(), QStringLiteral("řádek 1\nřádek 2"));
    EXPECT_TRUE(NoveParcely().isEmpty());
    // A new job counts as data of the current version, whatever version was read before it.
    EXPECT_EQ(VerzeCtenychDat, AktualniVerzeDat);
    EXPECT_FALSE(DataZmenena);

    // An unnamed job has no settings beside it.
    ulozenaNastaveni.clear();
    ASSERT_TRUE(okno->ZalozNovy());
    EXPECT_TRUE(ulozenaNastaveni.isEmpty());
}

// ---------------------------------------------------------------- open

TEST_F(VstDataSouborTest, OpeningReadsTheJobNamesItAndShowsTheParcels)
{
    const QString soubor = UlozenaZakazka(QStringLiteral("zakazka.kvz"));
    // Starts on the texts page, so that the parcels page below is shown by the opening itself.
    okno->UkazStranu(TVstData::StranaGenTexty);
    platform::ScriptedResponder odpovedi;
    volba.Pridej(soubor);
    okno->Akce.SoubOtevri->trigger();

    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_EQ(NoveParcely(), QStringList({"5", "20/1"}));
    EXPECT_EQ(okno->CisloPlanu->text(), QStringLiteral("1-2024"));
    EXPECT_EQ(GlobSoubor->Jmeno, QStringLiteral("zakazka.kvz"));
    // The folder is kept with a slash at its end, so a file name can be joined to it directly.
    EXPECT_EQ(GlobSoubor->Dir, QFileInfo(soubor).absolutePath() + QLatin1Char('/'));
    EXPECT_EQ(okno->AktualniStrana(), TVstData::StranaParcely);
    EXPECT_EQ(ctenaNastaveni, QStringList{QFileInfo(soubor).absoluteFilePath()});
    EXPECT_FALSE(DataZmenena);
    EXPECT_EQ(VerzeCtenychDat, 22);
}

TEST_F(VstDataSouborTest, OpeningWhatCannotBeOpenedKeepsTheJob)
{
    const QString slozkaMisto = cesta(QStringLiteral("slozka.kvz"));
    ASSERT_TRUE(QDir().mkdir(slozkaMisto));
    // Written before the edits, because UlozenaZakazka empties the job.
    const QString jina = UlozenaZakazka(QStringLiteral("jina.kvz"));
    Uprav();
    {
        SCOPED_TRACE("a name that does not exist: nothing, not even a message");
        platform::ScriptedResponder odpovedi;
        okno->Otevri(cesta(QStringLiteral("chybi.kvz")));
        EXPECT_TRUE(odpovedi.asked().isEmpty());
    }
    {
        SCOPED_TRACE("the open dialog cancelled");
        platform::ScriptedResponder odpovedi;
        // Without a name the window asks the chooser, which has nothing queued and so counts as
        // cancelled.
        okno->Otevri();
        EXPECT_TRUE(odpovedi.asked().isEmpty());
        EXPECT_EQ(volba.Dotazy().size(), 1);
    }
    {
        SCOPED_TRACE("a file that cannot be read: reported before the job is touched");
        platform::ScriptedResponder odpovedi;
        // The folder exists, so it passes as a name, but cannot be read as a file. The job is
        // modified, yet the one message is the error: reading is tried before the question about
        // saving.
        okno->Otevri(slozkaMisto);
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
        EXPECT_EQ(odpovedi.asked()[0].icon, MessageIcon::Error);
        EXPECT_TRUE(odpovedi.asked()[0].text.contains(QDir::toNativeSeparators(slozkaMisto)));
    }
    {
        SCOPED_TRACE("Cancel at the save question");
        // This file can be read, so here the question about saving does come, and Cancel stops the
        // opening.
        platform::ScriptedResponder odpovedi({MessageButton::Cancel});
        okno->Otevri(jina);
        EXPECT_EQ(odpovedi.asked().size(), 1);
    }
    // Checked once after all four attempts, since none of them may change the job, its name or its
    // flag.
    EXPECT_EQ(NoveParcely(), QStringList({"5", "20/1"}));
    EXPECT_EQ(okno->CisloPlanu->text(), QStringLiteral("7-2025"));
    EXPECT_EQ(GlobSoubor->Jmeno, NoNameKvz);
    EXPECT_TRUE(DataZmenena);
}

TEST_F(VstDataSouborTest, FilesOfOtherVersionsAreReportedAndKeptOnceBeforeTheFirstSave)
{
    struct Pripad
    {
        int verze;
        QString zprava; // the message or question after reading; empty: none
        bool tabulky;   // the tables were read
        QString zaloha; // the copy made before the first save
    };
    // Versions 19 and 21 are read without a word. Version 10 brings the offer of conversion and
    // version 23 a message that the file is newer, and for both the tables stay empty. The copy's
    // extension is k followed by the version, so version 19 gives k19.
    const Pripad pripady[] = {
        {19, {}, true, QStringLiteral("zakazka.k19")},
        {21, {}, true, QStringLiteral("zakazka.k21")},
        {10, OtazkaKonverze, false, QStringLiteral("zakazka.k10")},
        {23, ZpravaNovejsi, false, QStringLiteral("zakazka.k23")},
    };
    // Ordinary backups are on, to show that the first save over a file of another version makes
    // the version copy in place of the .kv_ file.
    NastaveniProgramu().PrepinacZaloha = true;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.verze);
        // The job has the same name in every case, so each case needs its own folder for its
        // copies.
        QTemporaryDir vlastni;
        const QString soubor = vlastni.filePath(QStringLiteral("zakazka.kvz"));
        QByteArray puvodni = readAll(data(QStringLiteral("zakazka22.kvz")));
        puvodni.replace("Verze=22", "Verze=" + QByteArray::number(p.verze));
        ASSERT_TRUE(writeAll(soubor, puvodni));

        // The No answers the offer to convert version 10. Versions 19 and 21 must ask nothing, and
        // for version 23 the box is only a message.
        platform::ScriptedResponder odpovedi({MessageButton::No});
        okno->Otevri(soubor);
        if (p.zprava.isEmpty()) {
            EXPECT_TRUE(odpovedi.asked().isEmpty());
        } else {
            ASSERT_EQ(odpovedi.asked().size(), 1);
            EXPECT_EQ(odpovedi.asked()[0].text, p.zprava);
        }
        // Compares two truth values, so it also fails when tables appear that should not have been
        // read.
        EXPECT_EQ(GlobSoubor->ColPuvParc->Count() > 0, p.tabulky);
        EXPECT_EQ(GlobSoubor->Jmeno, QStringLiteral("zakazka.kvz")); // named as the file
        EXPECT_EQ(VerzeCtenychDat, p.verze);
        EXPECT_FALSE(DataZmenena);
        // The frame is read whatever the version.
        EXPECT_FALSE(okno->VypocetZac->toPlainText().isEmpty());

        // The job is named after opening, so this saves to the same file without a dialog.
        ASSERT_TRUE(okno->UlozJako(false, false));
        EXPECT_EQ(readAll(vlastni.filePath(p.zaloha)), puvodni);
        EXPECT_FALSE(QFileInfo::exists(vlastni.filePath(QStringLiteral("zakazka.kv_"))));
        // Later saves keep that copy and back up what this program wrote.
        okno->CisloPlanu->setText(QStringLiteral("druhé uložení"));
        // The file on disk now has version 22, so this save follows the ordinary rule and its
        // backup is the .kv_ file.
        ASSERT_TRUE(okno->UlozJako(false, false));
        EXPECT_EQ(readAll(vlastni.filePath(p.zaloha)), puvodni);
        EXPECT_TRUE(readAll(vlastni.filePath(QStringLiteral("zakazka.kv_"))).contains("Verze=22"));
        // Searches for the ASCII start of the text only, so the check does not depend on how the
        // file encodes the accented letters.
        EXPECT_TRUE(readAll(soubor).contains("druh"));
        // Keeps the next case from asking about saving this one.
        DataZmenena = false;
    }
}

TEST_F(VstDataSouborTest, TheCopyOfAnOlderFileIsNeverOverwrittenAndWithoutItNothingIsSaved)
{
    const QString soubor = Kopie(QStringLiteral("zakazka19.kvz"), QStringLiteral("stara.kvz"));
    const QByteArray puvodni = readAll(soubor);
    // A copy from an earlier time already stands under the name that the save would use; it must
    // win over a new one.
    ASSERT_TRUE(writeAll(cesta(QStringLiteral("stara.k19")), "starší kopie"));
    okno->Otevri(soubor);
    ASSERT_TRUE(okno->UlozJako(false, false));
    EXPECT_EQ(readAll(cesta(QStringLiteral("stara.k19"))), QByteArray("starší kopie"));

    // A folder where the copy should go: the save stops, the old file stays.
    const QString druhy = Kopie(QStringLiteral("zakazka19.kvz"), QStringLiteral("druha.kvz"));
    // With a folder in its place the copy cannot be made, and without the copy the old file must
    // not be overwritten.
    ASSERT_TRUE(QDir().mkdir(cesta(QStringLiteral("druha.k19"))));
    // No question about saving comes here, because the successful save above left the job
    // unmodified.
    okno->Otevri(druhy);
    Uprav();
    platform::ScriptedResponder odpovedi;
    EXPECT_FALSE(okno->UlozJako(false, false));
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(
        odpovedi.asked()[0].text.contains(QDir::toNativeSeparators(cesta(QStringLiteral("druha.k19")))));
    // The message names both the copy that failed and the job that was therefore not saved.
    EXPECT_TRUE(odpovedi.asked()[0].text.contains(QDir::toNativeSeparators(druhy)));
    // Both jobs are copies of the same shipped file, so the content read at the start serves for
    // this one as well.
    EXPECT_EQ(readAll(druhy), puvodni);
    EXPECT_TRUE(DataZmenena);
}

TEST_F(VstDataSouborTest, ADamagedFileIsReportedByNameAndKeptBeforeItIsOverwritten)
{
    const QString soubor = cesta(QStringLiteral("poskozena.kvz"));
    const QByteArray cela = readAll(data(QStringLiteral("zakazka22.kvz")));
    // Cuts the file just before the PocDil line. The tables ahead of it are whole, and the reader
    // fails on the missing count.
    const QByteArray useknuta = cela.left(cela.indexOf("PocDil="));
    ASSERT_TRUE(writeAll(soubor, useknuta));
    // Backups are off, yet the save below must still keep the damaged file, as the version copy
    // k22 although 22 is the current version.
    NastaveniProgramu().PrepinacZaloha = false;

    platform::ScriptedResponder odpovedi;
    okno->Otevri(soubor);
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(odpovedi.asked()[0].text.contains(QDir::toNativeSeparators(soubor)));
    // The message names the missing entry too, which tells the user where the reading stopped.
    EXPECT_TRUE(odpovedi.asked()[0].text.contains(QStringLiteral("PocDil")));
    EXPECT_EQ(GlobSoubor->Jmeno, QStringLiteral("poskozena.kvz"));
    EXPECT_GT(GlobSoubor->ColPuvParc->Count(), 0); // what was there is shown

    ASSERT_TRUE(okno->UlozJako(false, false));
    EXPECT_EQ(readAll(cesta(QStringLiteral("poskozena.k22"))), useknuta);
}

TEST_F(VstDataSouborTest, TheConverterIsOfferedForOldFilesAndStartedOnlyFromTheProgramFolder)
{
    QTemporaryDir program;
    // The program folder is expected with a slash at its end. TearDown puts the former value back.
    CestaProgramu = program.path() + QLatin1Char('/');
    const QString soubor = ZakazkaVerze(10, QStringLiteral("stara.kvz"));
    {
        SCOPED_TRACE("not there");
        platform::ScriptedResponder odpovedi({MessageButton::Yes});
        okno->Otevri(soubor);
        // The Yes leads to a second box, because the converter is missing from the program folder.
        ASSERT_EQ(odpovedi.asked().size(), 2);
        EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Dotaz"));
        EXPECT_EQ(odpovedi.asked()[0].buttons, MessageButton::Yes | MessageButton::No);
        EXPECT_EQ(odpovedi.asked()[1].caption, QStringLiteral("Chyba"));
        EXPECT_TRUE(odpovedi.asked()[1].text.contains(QStringLiteral("Vorlen.Exe")));
        EXPECT_TRUE(launcher.started.isEmpty());
    }
    const QString prevodnik = program.filePath(QStringLiteral("Vorlen.Exe"));
    // The file now exists but has no permission to run, as writeAll merely writes its content.
    ASSERT_TRUE(writeAll(prevodnik, "#!/bin/sh\n"));
    {
        SCOPED_TRACE("not executable");
        platform::ScriptedResponder odpovedi({MessageButton::Yes});
        okno->Otevri(soubor);
        EXPECT_EQ(odpovedi.asked().size(), 2);
        EXPECT_TRUE(launcher.started.isEmpty());
        // A converter that cannot be run must not be passed to the desktop to open either.
        EXPECT_TRUE(launcher.opened.isEmpty());
    }
    QFile::setPermissions(prevodnik, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        SCOPED_TRACE("No");
        // The converter could run by now, so only the answer No keeps it from starting.
        platform::ScriptedResponder odpovedi({MessageButton::No});
        okno->Otevri(soubor);
        EXPECT_TRUE(launcher.started.isEmpty());
    }
    {
        SCOPED_TRACE("Yes: by its absolute path with the file as its only argument");
        platform::ScriptedResponder odpovedi({MessageButton::Yes});
        okno->Otevri(soubor);
        EXPECT_EQ(odpovedi.asked().size(), 1);
        // The launcher keeps its records across all the blocks, so exactly one start also covers
        // the earlier ones.
        ASSERT_EQ(launcher.started.size(), 1);
        EXPECT_EQ(launcher.started[0].program, QFileInfo(prevodnik).absoluteFilePath());
        EXPECT_EQ(launcher.started[0].arguments, QStringList{QFileInfo(soubor).absoluteFilePath()});
        // The job stays as read, named as the file.
        EXPECT_EQ(GlobSoubor->Jmeno, QStringLiteral("stara.kvz"));
    }
}

// ---------------------------------------------------------------- save

TEST_F(VstDataSouborTest, SavingAnUnnamedJobProposesANameAndTakesTheChosenOne)
{
    struct Pripad
    {
        const char* nazev;
        QString posledni;
        QString cisloPlanu;
        QString navrh;
    };
    // In the first case "12-2024/1" becomes "12_2024_1", since a slash cannot be part of a file
    // name. The second has both sources and shows that the last document goes before the plan
    // number: its folder and base name stay, and .zpm becomes .kvz. In the third, a plan number of
    // spaces counts as none.
    const Pripad pripady[] = {
        {"the plan number with - and / replaced",
         {},
         QStringLiteral("12-2024/1"),
         QStringLiteral("12_2024_1")},
        {"the last document saved, as a job file", QStringLiteral("/data/zakazky/plan.zpm"),
         QStringLiteral("12-2024/1"), QStringLiteral("/data/zakazky/plan.kvz")},
        {"nothing to go by", {}, QStringLiteral("   "), NoNameKvz},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        PosledniSoubor = p.posledni;
        okno->CisloPlanu->setText(p.cisloPlanu);
        // Requests pile up over the whole test, so each case compares with the count before it.
        const qsizetype pred = volba.Dotazy().size();
        EXPECT_FALSE(okno->UlozJako(false, false)); // cancelled
        ASSERT_EQ(volba.Dotazy().size(), pred + 1);
        EXPECT_EQ(volba.Dotazy().last().Jmeno, p.navrh);
        EXPECT_EQ(GlobSoubor->Jmeno, NoNameKvz);
        // A cancelled dialog must not change the last document, or the next proposal would start
        // from a wrong name.
        EXPECT_EQ(PosledniSoubor, p.posledni);
    }
    EXPECT_TRUE(Soubory().isEmpty());

    // The last case left this empty, but clearing it here keeps the rest independent of the table
    // of cases.
    PosledniSoubor.clear();
    Uprav();
    const QString soubor = cesta(QStringLiteral("vybrany.kvz"));
    volba.Pridej(soubor);
    ASSERT_TRUE(okno->UlozJako(false, false));
    EXPECT_EQ(GlobSoubor->Jmeno, QStringLiteral("vybrany.kvz"));
    EXPECT_EQ(GlobSoubor->Dir, slozka.path() + QLatin1Char('/'));
    EXPECT_EQ(PosledniSoubor, soubor);
    EXPECT_FALSE(DataZmenena);
    // The plan number is stored under the key cGP.
    EXPECT_TRUE(readAll(soubor).contains("cGP=7-2025"));

    // Named now: "Uložit" asks no more, "Uložit jako" proposes its name.
    okno->Akce.SoubUloz->trigger();
    okno->Akce.SoubUlozJako->trigger();
    // Five requests: three cancelled proposals, the chosen name and "Uložit jako". The plain
    // "Uložit" in between added none.
    ASSERT_EQ(volba.Dotazy().size(), 5);
    EXPECT_EQ(volba.Dotazy().last().Jmeno, soubor);
}

TEST_F(VstDataSouborTest, SavingBacksUpTheCurrentVersionOnlyWhenBackupsAreOn)
{
    for (const bool zaloha : {false, true}) {
        SCOPED_TRACE(zaloha);
        // A new folder for each round, so a backup from one cannot be taken for that of the other.
        QTemporaryDir vlastni;
        const QString soubor = vlastni.filePath(QStringLiteral("z.kvz"));
        ASSERT_TRUE(QFile::copy(data(QStringLiteral("zakazka22.kvz")), soubor));
        QFile::setPermissions(soubor, QFile::ReadOwner | QFile::WriteOwner);
        const QByteArray puvodni = readAll(soubor);
        NastaveniProgramu().PrepinacZaloha = zaloha;
        okno->Otevri(soubor);
        okno->CisloPlanu->setText(QStringLiteral("nové"));
        ASSERT_TRUE(okno->UlozJako(false, false));
        // Sorted by name, where the underscore comes before z, so the backup stands first.
        const QStringList ocekavane = zaloha ? QStringList{QStringLiteral("z.kv_"), QStringLiteral("z.kvz")}
                                             : QStringList{QStringLiteral("z.kvz")};
        EXPECT_EQ(QDir(vlastni.path()).entryList(QDir::Files), ocekavane);
        if (zaloha) {
            // The backup holds the content from before this save, not what was just written.
            EXPECT_EQ(readAll(vlastni.filePath(QStringLiteral("z.kv_"))), puvodni);
        }
    }
}

TEST_F(VstDataSouborTest, AFailedSaveIsReportedAndChangesNothing)
{
    const QString soubor = UlozenaZakazka(QStringLiteral("puvodni.kvz"));
    okno->Otevri(soubor);
    const QByteArray puvodni = readAll(soubor);
    Uprav();
    const QString nelze = cesta(QStringLiteral("nelze.kvz"));
    // A folder under the chosen name makes the write fail without any need for file permissions.
    ASSERT_TRUE(QDir().mkdir(nelze));
    volba.Pridej(nelze);
    // A recognisable value, so that any change by the failed save would be seen.
    PosledniSoubor = QStringLiteral("/jinde/posledni.zpm");

    platform::ScriptedResponder odpovedi;
    // The first argument asks for a name even though the job has one; the chooser then gives the
    // folder.
    EXPECT_FALSE(okno->UlozJako(true, false));
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
    EXPECT_EQ(odpovedi.asked()[0].icon, MessageIcon::Error);
    EXPECT_TRUE(odpovedi.asked()[0].text.contains(QDir::toNativeSeparators(nelze)));
    // The job keeps its name, its flag and its file; the last document is still the last.
    EXPECT_EQ(GlobSoubor->Jmeno, QStringLiteral("puvodni.kvz"));
    EXPECT_TRUE(DataZmenena);
    EXPECT_EQ(PosledniSoubor, QStringLiteral("/jinde/posledni.zpm"));
    EXPECT_EQ(readAll(soubor), puvodni);
    EXPECT_TRUE(QFileInfo(nelze).isDir());
}

TEST_F(VstDataSouborTest, AFullDiskKeepsTheJobItsBackupAndItsAutosaveAndTheJobStaysModified)
{
    // The job, the backup and the automatic save must all be on this disk before zaplnit() is
    // called, since they are what the failed writes have to leave alone.
    PlnyDisk disk;
    const QString soubor = disk.cesta(QStringLiteral("plan.kvz"));
    Uprav(QStringLiteral("1-2024"));
    ASSERT_TRUE(okno->ZapisData(soubor).Uspech());
    const QByteArray puvodni = readAll(soubor);
    const QString zaloha = disk.cesta(QStringLiteral("plan.kv_"));
    const QString auto_ = disk.cesta(QStringLiteral("AutoUlozeni.kvz"));
    // Short marker texts stand for the older backup and automatic save, so even a partial rewrite
    // of either would show.
    ASSERT_TRUE(writeAll(zaloha, "stara zaloha"));
    ASSERT_TRUE(writeAll(auto_, "stare automaticke ulozeni"));
    okno->VymazData();
    DataZmenena = false;
    okno->Otevri(soubor);
    Uprav(QStringLiteral("rozpracováno"));
    // Both switches are on, so the save has a backup to renew and the timer has a file to write.
    NastaveniProgramu().PrepinacZaloha = true;
    NastaveniProgramu().PrepinacAUTO = true;
    disk.zaplnit();

    {
        SCOPED_TRACE("save");
        platform::ScriptedResponder odpovedi;
        EXPECT_FALSE(okno->UlozJako(false, false));
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
        // The box is checked at its start and end only, because the reason in between comes from
        // the system and may differ.
        EXPECT_TRUE(odpovedi.asked()[0].text.startsWith(
            QStringLiteral("Soubor %1 nelze uložit: ").arg(QDir::toNativeSeparators(soubor))))
            << odpovedi.asked()[0].text.toStdString();
        EXPECT_TRUE(odpovedi.asked()[0].text.endsWith(QStringLiteral("Původní soubor zůstal beze změny.")));
        EXPECT_TRUE(DataZmenena);
    }
    {
        SCOPED_TRACE("automatic save");
        platform::ScriptedResponder odpovedi;
        TikAutomatickehoUlozeni();
        EXPECT_TRUE(odpovedi.asked().isEmpty());
        // Nobody asked for this save, so its failure goes to the first panel of the status bar
        // instead of a box.
        EXPECT_TRUE(hlavni->TextPanelu(0).contains(QDir::toNativeSeparators(auto_)));
        EXPECT_TRUE(DataZmenena);
    }
    {
        SCOPED_TRACE("closing asks, and a failed save keeps the program open");
        hlavni->show();
        // Two answers: Yes to the question about saving and Ok to the error box that follows.
        platform::ScriptedResponder odpovedi({MessageButton::Yes, MessageButton::Ok});
        QCloseEvent zavrit;
        // The event is sent directly, so the test can read from it whether the window agreed to
        // close.
        QApplication::sendEvent(hlavni.get(), &zavrit);
        EXPECT_FALSE(zavrit.isAccepted());
        ASSERT_EQ(odpovedi.asked().size(), 2);
        EXPECT_EQ(odpovedi.asked()[0].text, QStringLiteral("Mám soubor dat plan.kvz uložit?"));
        EXPECT_EQ(odpovedi.asked()[1].caption, QStringLiteral("Chyba"));
        EXPECT_TRUE(DataZmenena);
    }
    // The space is freed before the comparison, and the three files must still hold what they held
    // before it ran out.
    disk.uvolni();
    EXPECT_EQ(readAll(soubor), puvodni);
    EXPECT_EQ(readAll(zaloha), "stara zaloha");
    EXPECT_EQ(readAll(auto_), "stare automaticke ulozeni");
    // Exactly these three names: the failed writes left no temporary or half-written file behind.
    EXPECT_EQ(disk.soubory(), QStringList({"AutoUlozeni.kvz", "plan.kv_", "plan.kvz"}));
}

// ---------------------------------------------------------------- automatic save

TEST_F(VstDataSouborTest, AutosaveWritesBesideTheJobAndLeavesItsNameAndFlag)
{
    {
        SCOPED_TRACE("an unnamed job is never saved automatically");
        // These two rows stay in the job, so the file made below by UlozenaZakazka holds them as
        // well; this test does not count rows.
        Uprav();
        TikAutomatickehoUlozeni();
        EXPECT_TRUE(Soubory().isEmpty());
    }
    const QString soubor = UlozenaZakazka(QStringLiteral("zakazka.kvz"));
    okno->Otevri(soubor);
    const QByteArray puvodni = readAll(soubor);
    Uprav(QStringLiteral("rozpracováno"));
    // Backups are switched on to show that the automatic save makes none. The automatic save
    // itself is on by default.
    NastaveniProgramu().PrepinacZaloha = true;

    platform::ScriptedResponder odpovedi;
    TikAutomatickehoUlozeni();
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    const QString auto_ = cesta(QStringLiteral("AutoUlozeni.kvz"));
    ASSERT_TRUE(QFileInfo(auto_).isFile());
    // The text is cut before its accented letter, so the check does not depend on the encoding.
    EXPECT_TRUE(readAll(auto_).contains("cGP=rozpracov"));
    EXPECT_EQ(GlobSoubor->Jmeno, QStringLiteral("zakazka.kvz"));
    // The job still counts as modified, because the automatic save does not replace saving the job
    // itself.
    EXPECT_TRUE(DataZmenena);
    EXPECT_EQ(readAll(soubor), puvodni);
    EXPECT_EQ(Soubory(), QStringList({"AutoUlozeni.kvz", "zakazka.kvz"})); // no backups
    // The automatic save must not become the last document, from which the next file name would be
    // proposed.
    EXPECT_TRUE(PosledniSoubor.isEmpty());
}

TEST_F(VstDataSouborTest, AutosaveSkipsItsTickWhenOffAndDuringComputationsAndModalQuestions)
{
    const QString soubor = UlozenaZakazka(QStringLiteral("zakazka.kvz"));
    okno->Otevri(soubor);
    const QString auto_ = cesta(QStringLiteral("AutoUlozeni.kvz"));

    {
        SCOPED_TRACE("switched off in the program settings");
        NastaveniProgramu().PrepinacAUTO = false;
        TikAutomatickehoUlozeni();
        EXPECT_FALSE(QFileInfo::exists(auto_));
        // Switched back on, so that each later block has one single reason for the missing file.
        NastaveniProgramu().PrepinacAUTO = true;
    }
    {
        SCOPED_TRACE("a computation runs");
        okno->NastavBehVypoctu(true);
        TikAutomatickehoUlozeni();
        EXPECT_FALSE(QFileInfo::exists(auto_));
        okno->NastavBehVypoctu(false);
    }
    {
        SCOPED_TRACE("a modal dialog is open");
        // Shown and not executed, so the test goes on while the dialog is open. It is destroyed at
        // the end of the block and then blocks nothing more.
        QDialog dialog(okno.get());
        dialog.setModal(true);
        dialog.show();
        TikAutomatickehoUlozeni();
        EXPECT_FALSE(QFileInfo::exists(auto_));
    }
    {
        SCOPED_TRACE("the job's own save question is open");
        Uprav();
        // The tick runs inside the answer, while ZalozNovy is waiting for it. The Cancel
        // afterwards keeps the job for the last check.
        TOdpovedSUdalostmi odpoved([this] { TikAutomatickehoUlozeni(); }, MessageButton::Cancel);
        EXPECT_FALSE(okno->ZalozNovy());
        EXPECT_EQ(odpoved.Otazky.size(), 1);
        EXPECT_FALSE(QFileInfo::exists(auto_));
    }
    // The counterpart of the blocks above: with nothing in the way, the same tick writes the file.
    TikAutomatickehoUlozeni();
    EXPECT_TRUE(QFileInfo::exists(auto_));
}

TEST_F(VstDataSouborTest, AFailedAutosaveIsShownInTheStatusBarWithoutABox)
{
    const QString soubor = UlozenaZakazka(QStringLiteral("zakazka.kvz"));
    okno->Otevri(soubor);
    const QString auto_ = cesta(QStringLiteral("AutoUlozeni.kvz"));
    // A folder under the name of the automatic save makes the write fail.
    ASSERT_TRUE(QDir().mkdir(auto_));
    platform::ScriptedResponder odpovedi;
    // The job was just opened and is not modified, yet the tick tries to save it: the flag does
    // not decide about the automatic save.
    TikAutomatickehoUlozeni();
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_TRUE(hlavni->TextPanelu(0).contains(QDir::toNativeSeparators(auto_)));
    EXPECT_FALSE(DataZmenena);
}

// ---------------------------------------------------------------- closing and the command line

TEST_F(VstDataSouborTest, TheProgramClosesOnlyWhenTheJobMayBeDropped)
{
    hlavni->show();
    Uprav();
    {
        // Cancel refuses the close and keeps the job modified, so the second attempt below asks
        // again.
        platform::ScriptedResponder odpovedi({MessageButton::Cancel});
        QCloseEvent zavrit;
        QApplication::sendEvent(hlavni.get(), &zavrit);
        EXPECT_FALSE(zavrit.isAccepted());
        EXPECT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(NoveParcely(), QStringList({"5", "20/1"}));
    }
    {
        // No drops the changes and lets the program close without any file being written.
        platform::ScriptedResponder odpovedi({MessageButton::No});
        QCloseEvent zavrit;
        QApplication::sendEvent(hlavni.get(), &zavrit);
        EXPECT_TRUE(zavrit.isAccepted());
    }
}

TEST_F(VstDataSouborTest, TheCommandLineOpensJobFilesAndRunsTheOpenCommand)
{
    // The extension is in capitals, to show that the command line knows a job file whatever the
    // case of its letters.
    const QString soubor = UlozenaZakazka(QStringLiteral("Zakazka.KVZ"));
    const QString pracovni = QDir::currentPath(); // the command line moves into the file's folder
    hlavni->PrikazovaRadka().Zpracuj({soubor});
    EXPECT_EQ(GlobSoubor->Jmeno, QStringLiteral("Zakazka.KVZ"));
    EXPECT_EQ(NoveParcely(), QStringList({"5", "20/1"}));

    hlavni->PrikazovaRadka().Zpracuj({QStringLiteral("/o")});
    // One request in all: the file given by name needed no dialog, and "/o" opened one, which was
    // cancelled for want of a queued name.
    ASSERT_EQ(volba.Dotazy().size(), 1);
    EXPECT_EQ(volba.Dotazy()[0].Titulek, QStringLiteral("Otevření souboru s daty"));

    // Freed before the main window, the window is no longer called.
    okno.reset();
    // A file and the open command together, the latter in capitals this time. With the window gone
    // both must pass without effect, so the count of requests stays at one.
    hlavni->PrikazovaRadka().Zpracuj({soubor, QStringLiteral("/O")});
    EXPECT_EQ(volba.Dotazy().size(), 1);
    // The current folder belongs to the whole process, and the one it was moved to is deleted with
    // the fixture.
    QDir::setCurrent(pracovni);
}
