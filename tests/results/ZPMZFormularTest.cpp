// The ZPMZ record's window offscreen: its controls, the ".zpm" file byte for byte and read back,
// the file's edge cases, "&Nový", the import from job files, a save that fails, and the record
// printed into a PDF and exported to DXF.

#include "CteniDXF.h"
#include "NezapisovatelnaSlozka.h"
#include "TestSupport.h"
#include "ZPMZZaznam.h"

#include "app/AutCBox.h"
#include "app/VolbaSouboru.h"
#include "document/Disk.h"
#include "document/Nastaveni.h"
#include "document/RamecZakazky.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "lookups/dmKU.h"
#include "lookups/ui/fVyber.h"
#include "platform/AnsiCodePage.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Tiskarna.h"
#include "results/ZaznamZPMZ.h"
#include "results/ui/ExpDXF.h"
#include "results/ui/fParam.h"
#include "results/ui/fZPMZ.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using platform::MessageButton;

namespace {

// Gives each test a fresh window in a temporary folder of its own, which is also the current
// folder, with the shared state and the stored settings reset. Tests drive the window through its
// actions and public controls; scripted responders and file choosers take the place of message
// boxes and dialogs, so nothing waits for a user.
class ZPMZFormular : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        puvodniSlozka = QDir::currentPath();
        // A name without a folder, such as the default NoName.zpm, now resolves inside the
        // temporary folder and not where the tests were started.
        QDir::setCurrent(dir.path());
        // The save test leaves a path in PosledniSoubor, while the failing save expects it empty,
        // so the shared values have to start anew for each test.
        InicializujSdilene();
        // A new window takes its histories and its surveyor from the stored settings, so what an
        // earlier test stored has to be gone before the window is made.
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        PomocnyINI = dir.filePath(QStringLiteral("KVZPom.INI"));
        // The window comes last: its constructor already reads settings, and everything above has
        // to be in place by then.
        okno = std::make_unique<TZPMZ>();
    }
    void TearDown() override
    {
        // The window goes first, while its folder is still the current one. The old folder is then
        // restored before dir is destroyed, because QTemporaryDir deletes its folder at that point
        // and some systems refuse to delete a current folder.
        okno.reset();
        QDir::setCurrent(puvodniSlozka);
        InicializujSdilene();
    }
    // The name is read as Latin-1, so pass plain ASCII names here; a Czech letter in a UTF-8
    // literal would come out as two wrong characters.
    QString soubor(const char* jmeno) const { return dir.filePath(QLatin1String(jmeno)); }

    // Every field of the record filled in.
    void napln(TZPMZ& z) const
    {
        // These values and those in ZlatyZaznam describe the same record: change one here and the
        // expected bytes there have to follow. Filling the controls also sets Modified, which
        // several tests rely on to get the question about saving or which they clear by hand.
        z.Zpracovatel->setPlainText(QStringLiteral("GEO Brno s.r.o.\nKřížová 12"));
        z.KatKraj->setEditText(QStringLiteral("Jihomoravský kraj"));
        z.KatUrad->setEditText(QStringLiteral("Brno-město"));
        z.CisloZPMZ->setText(QStringLiteral("123"));
        z.Rok->setText(QStringLiteral("2025"));
        z.Obec->setEditText(QStringLiteral("Brno"));
        z.KatUzemi->setEditText(QStringLiteral("Veveří"));
        z.CisloKU->setText(QStringLiteral("610372"));
        z.Zakazka->setText(QStringLiteral("123-45/2025"));
        z.ListMapy->setText(QStringLiteral("Brno 4-3/22"));
        z.Zameril->setEditText(QStringLiteral("Ing. Jan Novák"));
        z.DotceneParcely->setText(QStringLiteral("1234/5, st.90"));
        z.DuvodZmeny->setPlainText(QStringLiteral("rozdělení pozemku\nzměna hranice"));
        z.Seznamen->setPlainText(QStringLiteral("Marie Nováková, Brno, 1.3.2025"));
        // The one memo left empty. ZlatyZaznam has no section for it, and it reads back as an
        // empty list.
        z.DalsiText->setPlainText(QString());
        z.Overil->setEditText(QStringLiteral("Ing. Petra Dvořáková"));
        z.OverilDne->setText(QStringLiteral("12.3.2025"));
        z.OverilCislo->setText(QStringLiteral("45/2025"));
        // The second kind, not the default 0, so that a kind lost in the file or in print shows
        // up. It is written as TypZaznamu=1 and printed as NEMĚŘICKÝ ZÁZNAM.
        z.TypZaznamu->button(1)->setChecked(true);
    }

    // Declared before okno, so the folder outlives the window even if TearDown did not reset it.
    QTemporaryDir dir;
    QString puvodniSlozka;
    std::unique_ptr<TZPMZ> okno;
};

// The file as written by hand from the key list: windows-1250, CR LF.
QByteArray ZlatyZaznam(const QString& Logo = {})
{
    // The order of the keys, the blank lines between sections and the empty value after
    // ZpracovatelLogo all count, since the tests compare whole files. Memo lines are numbered from
    // 0. With a Logo the path stands twice, as the key's value and as the only line of
    // [Zpracovatel]; without one the two lines of the maker stand there.
    const QString text = QStringLiteral("[Polozky]\r\n"
                                        "Zakazka=123-45/2025\r\n"
                                        "ListMapy=Brno 4-3/22\r\n"
                                        "DotceneParcely=1234/5, st.90\r\n"
                                        "CisloZPMZ=123\r\n"
                                        "CisloKU=610372\r\n"
                                        "Rok=2025\r\n"
                                        "KatUrad=Brno-město\r\n"
                                        "Obec=Brno\r\n"
                                        "KatUzemi=Veveří\r\n"
                                        "Zameril=Ing. Jan Novák\r\n"
                                        "KatKraj=Jihomoravský kraj\r\n"
                                        "Overil=Ing. Petra Dvořáková\r\n"
                                        "OverilDne=12.3.2025\r\n"
                                        "OverilCislo=45/2025\r\n"
                                        "TypZaznamu=1\r\n"
                                        "ZpracovatelLogo=") +
                         Logo +
                         QStringLiteral("\r\n\r\n"
                                        "[Zpracovatel]\r\n") +
                         (Logo.isEmpty() ? QStringLiteral("0=GEO Brno s.r.o.\r\n1=Křížová 12\r\n")
                                         : QStringLiteral("0=") + Logo + QStringLiteral("\r\n")) +
                         QStringLiteral("\r\n"
                                        "[DuvodZmeny]\r\n"
                                        "0=rozdělení pozemku\r\n"
                                        "1=změna hranice\r\n"
                                        "\r\n"
                                        "[Seznamen]\r\n"
                                        "0=Marie Nováková, Brno, 1.3.2025\r\n"
                                        "\r\n");
    // In this code page a letter such as ě takes one byte, where UTF-8 would give two and the
    // comparison would fail.
    return platform::toAnsi(text);
}

} // namespace

// Checks a window nobody has touched: captions, limits, starting values and commands. Captions of
// labels and buttons are gathered into one list, so the test does not depend on where a control
// sits, and an additional caption does not fail it.
TEST_F(ZPMZFormular, TheControlsTheirLabelsAndTheRegions)
{
    QStringList popisky;
    for (const QLabel* l : okno->findChildren<QLabel*>())
        popisky << l->text();
    for (const QAbstractButton* b : okno->findChildren<QAbstractButton*>())
        popisky << b->text();
    for (const char* t : {"&Vyhotovitel",
                          "Katastrální úřad &pro:",
                          "&Katastrální pracoviště:",
                          "Čí&slo záznamu",
                          "&Rok:",
                          "&Obec:",
                          "K&atastrální území:",
                          "Čís&lo kat.území",
                          "Číslo &geometrického plánu (zakázky)",
                          "List ka&tastrální mapy",
                          "Vyhotov&ila odborně způsobilá osoba",
                          "Změn&ou dotčené parcely č.",
                          "Dů&vod změny:",
                          "S průběhem hranic byl seznámen (jméno, místo, datum):",
                          "Libovolný te&xt:",
                          "O&věřil:",
                          "Dne:",
                          "Číslo:",
                          "ZÁZNAM PODROBNÉHO MĚŘENÍ ZMĚN",
                          "NEMĚŘICKÝ ZÁZNAM",
                          "...",
                          "&Najdi...",
                          "Logo ..."})
        EXPECT_TRUE(popisky.contains(QString::fromUtf8(t))) << t;
    // The items are in the case that follows the label "Katastrální úřad pro:", hence "Prahu" and
    // "Vysočinu". Items 0 and 13 are the first and last of the fourteen.
    EXPECT_EQ(okno->KatKraj->count(), 14);
    EXPECT_EQ(okno->KatKraj->itemText(0), QStringLiteral("hlavní město Prahu"));
    EXPECT_EQ(okno->KatKraj->itemText(13), QStringLiteral("Vysočinu"));
    // The lengths fit the numbers used elsewhere: five digits as in the title's 00123, four for a
    // year, six for an area such as 610372.
    EXPECT_EQ(okno->CisloZPMZ->maxLength(), 5);
    EXPECT_EQ(okno->Rok->maxLength(), 4);
    EXPECT_EQ(okno->CisloKU->maxLength(), 6);
    EXPECT_EQ(okno->TypZaznamu->checkedId(), 0);
    EXPECT_FALSE(okno->Modified);
    EXPECT_EQ(QFileInfo(okno->JmenoSouboru).fileName(), QStringLiteral("NoName.zpm"));
    // Leaving the region's box keeps its fourteen items and the text typed.
    okno->KatKraj->setEditText(QStringLiteral("Jiný kraj"));
    // The event is sent straight to the box, as an offscreen window need not have the real focus.
    // sendEvent returns only after it is handled, so an event on the stack is enough. Unlike the
    // boxes with a history, this one must not take a typed text among its items.
    QFocusEvent odchod(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(okno->KatKraj, &odchod);
    EXPECT_EQ(okno->KatKraj->count(), 14);
    EXPECT_EQ(okno->KatKraj->currentText(), QStringLiteral("Jiný kraj"));

    // The commands, their captions and short cuts.
    const std::tuple<QAction*, const char*, const char*> akce[] = {
        {okno->Akce.ZPMZNovy, "&Nový", "Ctrl+N"},
        {okno->Akce.ZPMZOtevri, "&Otevřít...", "Ctrl+O"},
        {okno->Akce.ZPMZUloz, "&Uložit", "Ctrl+S"},
        {okno->Akce.ZPMZUlozJAko, "Uložit j&ako...", ""},
        {okno->Akce.ZPMZImportKVZ, "Ze souboru &KVZ...", ""},
        {okno->Akce.ZPMZImportVstData, "Ze &vstupních dat", ""},
        {okno->Akce.ZPMZTisk, "&Tisk ...", "Ctrl+P"},
        {okno->Akce.ZPMZNahled, "Ná&hled", "Ctrl+F9"},
        {okno->Akce.ZPMZNastavTisk, "&Tiskárna ...", ""},
        {okno->Akce.ZPMZNastav, "&Parametry...", ""},
        {okno->Akce.ZPMZExportDXF, "E&xport do DXF...", ""},
        {okno->Akce.ZPMZZarnPrint, "&ZarnPrint", ""},
        {okno->Akce.ZPMZZavriOkno, "Zavřít okno ZPMZ", ""},
        {okno->Akce.ZpmzPdfTisk, "Tisk do PDF...", ""},
    };
    // toString gives the portable form of a short cut, so "Ctrl+N" holds on every platform and in
    // every language. An empty text means that the command has no short cut.
    for (const auto& [a, titulek, klavesa] : akce) {
        EXPECT_EQ(a->text(), QString::fromUtf8(titulek));
        EXPECT_EQ(a->shortcut().toString(), QString::fromUtf8(klavesa)) << titulek;
    }
}

// One record goes from the window to the file and into a second window. The bytes are compared
// with a text written by hand, so an error made alike in writing and reading cannot hide.
TEST_F(ZPMZFormular, TheFileIsWrittenByteForByteAndReadBack)
{
    napln(*okno);
    EXPECT_TRUE(okno->Modified);
    const QString jmeno = soubor("zaznam.zpm");
    ASSERT_TRUE(okno->Uloz(jmeno));
    EXPECT_FALSE(okno->Modified);
    // A successful save also makes the file the last one used; the failing save below checks the
    // opposite.
    EXPECT_EQ(PosledniSoubor, jmeno);
    EXPECT_EQ(testsupport::readAll(jmeno), ZlatyZaznam());

    // Taken from the first window, then compared with a newly made one, so no value can be left
    // over from filling the controls.
    const TUdajeZPMZ ulozene = okno->Udaje();
    TZPMZ druhe;
    druhe.Nacti(jmeno);
    // Loading fills the same controls that set Modified in napln, yet the record has to end as
    // unchanged.
    EXPECT_FALSE(druhe.Modified);
    EXPECT_EQ(druhe.JmenoSouboru, jmeno);
    const TUdajeZPMZ u = druhe.Udaje();
    EXPECT_EQ(u.Zpracovatel, ulozene.Zpracovatel);
    EXPECT_EQ(u.KatKraj, ulozene.KatKraj);
    EXPECT_EQ(u.KatUrad, ulozene.KatUrad);
    EXPECT_EQ(u.CisloZPMZ, ulozene.CisloZPMZ);
    EXPECT_EQ(u.Rok, ulozene.Rok);
    EXPECT_EQ(u.Obec, ulozene.Obec);
    EXPECT_EQ(u.KatUzemi, ulozene.KatUzemi);
    EXPECT_EQ(u.CisloKU, ulozene.CisloKU);
    EXPECT_EQ(u.Zakazka, ulozene.Zakazka);
    EXPECT_EQ(u.ListMapy, ulozene.ListMapy);
    EXPECT_EQ(u.Zameril, ulozene.Zameril);
    EXPECT_EQ(u.DotceneParcely, ulozene.DotceneParcely);
    EXPECT_EQ(u.DuvodZmeny, ulozene.DuvodZmeny);
    EXPECT_EQ(u.Seznamen, ulozene.Seznamen);
    // An empty memo gives a list without items, not a list with one empty line.
    EXPECT_EQ(u.DalsiText, QStringList());
    EXPECT_EQ(u.Overil, ulozene.Overil);
    EXPECT_EQ(u.OverilDne, ulozene.OverilDne);
    EXPECT_EQ(u.OverilCislo, ulozene.OverilCislo);
    EXPECT_EQ(u.TypZaznamu, 1);

    // Saving again gives the same bytes: the memo sections are erased before they are written.
    druhe.DuvodZmeny->setPlainText(QStringLiteral("rozdělení pozemku\nzměna hranice"));
    ASSERT_TRUE(druhe.Uloz(jmeno));
    EXPECT_EQ(testsupport::readAll(jmeno), ZlatyZaznam());
    // Now the memo shrinks from two lines to one. If the old section stayed, its key 1 would
    // survive and "změna hranice" would come back in the third window.
    druhe.DuvodZmeny->setPlainText(QStringLiteral("jen jeden řádek"));
    ASSERT_TRUE(druhe.Uloz(jmeno));
    TZPMZ treti;
    treti.Nacti(jmeno);
    EXPECT_EQ(treti.DuvodZmeny->toPlainText(), QStringLiteral("jen jeden řádek"));
}

// Each case loads a small file over a completely filled record, so a field that the file does not
// mention shows whether loading clears it.
TEST_F(ZPMZFormular, EdgeCasesOfTheFile)
{
    QImage obrazek(40, 20, QImage::Format_RGB32);
    obrazek.fill(Qt::red);
    const QString logo = soubor("logo.png");
    // The picture has to exist on disk, because the logo cases expect it to be loaded from the
    // path in the file.
    ASSERT_TRUE(obrazek.save(logo));

    // One file and the check run on the window after loading. A null obsah means that no file is
    // written at all, which differs from an empty file.
    struct Pripad
    {
        const char* nazev;
        QByteArray obsah;
        std::function<void(const TZPMZ&)> over;
    };
    const Pripad pripady[] = {
        {"missing keys leave fields empty and the first kind", "[Polozky]\r\nObec=Brno\r\n",
         [](const TZPMZ& z) {
             EXPECT_EQ(z.Obec->currentText(), QStringLiteral("Brno"));
             EXPECT_EQ(z.Zakazka->text(), QString());
             EXPECT_EQ(z.KatKraj->currentText(), QString());
             EXPECT_EQ(z.Zpracovatel->toPlainText(), QString());
             EXPECT_EQ(z.TypZaznamu->checkedId(), 0);
         }},
        {"memo keys out of order load in file order",
         platform::toAnsi(QStringLiteral("[DuvodZmeny]\r\n5=první\r\n1=druhý\r\nx=třetí\r\n")),
         [](const TZPMZ& z) {
             EXPECT_EQ(z.DuvodZmeny->toPlainText(), QStringLiteral("první\ndruhý\ntřetí"));
         }},
        {"the logo key replaces the maker's lines and shows the picture",
         "[Polozky]\r\nZpracovatelLogo=" + platform::toAnsi(logo) +
             "\r\n[Zpracovatel]\r\n0=GEO\r\n1=Brno\r\n",
         [&logo](const TZPMZ& z) {
             EXPECT_EQ(z.Zpracovatel->toPlainText(), logo);
             EXPECT_FALSE(z.Logo().isNull());
             EXPECT_FALSE(z.LogoImage->pixmap().isNull());
         }},
        {"a kind out of range is the first kind", "[Polozky]\r\nTypZaznamu=7\r\n",
         [](const TZPMZ& z) { EXPECT_EQ(z.TypZaznamu->checkedId(), 0); }},
        {"a name that does not exist gives an empty record", QByteArray(),
         [](const TZPMZ& z) { EXPECT_EQ(z.Udaje().Zpracovatel, QString()); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Refilled for every case: Zakazka, for one, must turn from 123-45/2025 to empty when the
        // file has only Obec.
        napln(*okno);
        const QString jmeno = soubor("hrany.zpm");
        // All cases share one name, so the file of the previous case has to go, or the case of a
        // name that does not exist would read it.
        QFile::remove(jmeno);
        if (!p.obsah.isNull()) testsupport::writeAll(jmeno, p.obsah);
        okno->Nacti(jmeno);
        EXPECT_FALSE(okno->Modified);
        p.over(*okno);
    }

    // A logo saved: the memo's section holds the path and so does ZpracovatelLogo.
    napln(*okno);
    // Typing the path of a picture as the maker's text is enough to get a logo; the button is not
    // needed.
    okno->Zpracovatel->setPlainText(logo);
    EXPECT_FALSE(okno->Logo().isNull());
    ASSERT_TRUE(okno->Uloz(soubor("logo.zpm")));
    EXPECT_EQ(testsupport::readAll(soubor("logo.zpm")), ZlatyZaznam(logo));
}

// Runs the command with the option on and off, then once more with Cancel. The option is set on
// the parameters' dialog without showing it, and the window follows it at the next command.
TEST_F(ZPMZFormular, NewKeepsTheSurveyorOnlyWhenItIsToBeRemembered)
{
    TfParam parametry;
    // A file of the default name in the folder is no part of a new record.
    testsupport::writeAll(soubor("NoName.zpm"), "[Polozky]\r\nZakazka=cizi\r\n");
    for (const bool pamatuj : {true, false}) {
        SCOPED_TRACE(pamatuj);
        parametry.PamatujVyhot->setChecked(pamatuj);
        // The record has to be modified, or there would be no question about saving and the count
        // of one below would fail. It also gives the surveyor a name that can be kept or dropped.
        napln(*okno);
        // No drops the changes without a file chooser, and the window goes on to the new record.
        platform::ScriptedResponder odpovedi({MessageButton::No});
        okno->Akce.ZPMZNovy->trigger();
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].text, QStringLiteral("Mám soubor ZPMZ NoName.zpm uložit?"));
        EXPECT_EQ(okno->Zameril->currentText(), pamatuj ? QStringLiteral("Ing. Jan Novák") : QString());
        // Empty and not "cizi": the NoName.zpm lying in the folder was not loaded as the new
        // record.
        EXPECT_EQ(okno->Zakazka->text(), QString());
        EXPECT_EQ(okno->Zpracovatel->toPlainText(), QString());
        EXPECT_EQ(okno->TypZaznamu->checkedId(), 0);
        EXPECT_FALSE(okno->Modified);
    }
    // Cancel keeps the record.
    napln(*okno);
    platform::ScriptedResponder odpovedi({MessageButton::Cancel});
    okno->Akce.ZPMZNovy->trigger();
    EXPECT_EQ(okno->Zakazka->text(), QStringLiteral("123-45/2025"));
    EXPECT_TRUE(okno->Modified);
}

// Follows the histories through the store: one window writes them, the keys are read directly, and
// new windows then restore them.
TEST_F(ZPMZFormular, TheWindowSettingsKeepTheHistoriesAndTheSurveyor)
{
    TfParam parametry;
    okno->Zameril->setEditText(QStringLiteral("Ing. A"));
    // Setting the text alone only fills the box; this call takes it into the box's history, which
    // is what gets saved.
    okno->Zameril->Aktualizace();
    okno->Obec->setEditText(QStringLiteral("Brno"));
    okno->Obec->Aktualizace();
    okno->UlozINI(QLatin1String(KlicNastaveni));
    const auto store = OtevriNastaveni(QLatin1String(KlicNastaveni));
    // Three kinds of key are checked: the bare name for the current text, the name with Poc for
    // the number of items, and the name with an index from 0 for an item. One surveyor therefore
    // gives a count of "1", and the first municipality stands under Obec0.
    EXPECT_EQ(store->readString(TZPMZ::SekceOkna, QStringLiteral("Zameril")), QStringLiteral("Ing. A"));
    EXPECT_EQ(store->readString(TZPMZ::SekceOkna, QStringLiteral("ZamerilPoc")), QStringLiteral("1"));
    EXPECT_EQ(store->readString(TZPMZ::SekceOkna, QStringLiteral("Obec0")), QStringLiteral("Brno"));

    for (const bool pamatuj : {true, false}) {
        // Has to be set before the window is made, as the surveyor is restored in its constructor.
        parametry.PamatujVyhot->setChecked(pamatuj);
        TZPMZ nove;
        EXPECT_EQ(nove.Zameril->currentText(), pamatuj ? QStringLiteral("Ing. A") : QString()) << pamatuj;
        // The history returns in both rounds; the option decides only about the surveyor's current
        // text.
        EXPECT_EQ(nove.Obec->Polozky(), QStringList{QStringLiteral("Brno")});
    }
}

// Imports one good job over a filled record, then four files of wrong content and one that does
// not exist. The good one replaces the values without a message; the others give exactly one
// message each and leave the record as it was.
TEST_F(ZPMZFormular, ImportFromJobFiles)
{
    // A job of the current version written by the program.
    TSoubor soubor;
    const TRamecZakazky ramec = ZakazkaProZPMZ();
    const QString job = dir.filePath(QStringLiteral("job.kvz"));
    ASSERT_EQ(UlozZakazku(job, soubor, ramec).Stav, TVysledekZakazky::TStav::Ok);

    napln(*okno);
    platform::ScriptedResponder odpovedi;
    okno->ImportKVZ(job);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    // The names differ between the two sides: the job's Pro lines become the reason of the change,
    // CisloPlanu the order's number and Okres the office. Lists are joined by newlines, as the
    // memo shows them.
    EXPECT_EQ(okno->DuvodZmeny->toPlainText(), ramec.Pro.join(QLatin1Char('\n')));
    EXPECT_EQ(okno->Zpracovatel->toPlainText(), ramec.Vyhotovitel.join(QLatin1Char('\n')));
    EXPECT_EQ(okno->Zakazka->text(), ramec.CisloPlanu);
    EXPECT_EQ(okno->KatUrad->currentText(), ramec.Okres);
    EXPECT_EQ(okno->Obec->currentText(), ramec.Obec);
    EXPECT_EQ(okno->KatUzemi->currentText(), ramec.KatUzemi);
    EXPECT_EQ(okno->ListMapy->text(), ramec.MapList);
    EXPECT_EQ(okno->Overil->currentText(), ramec.Overil);
    EXPECT_EQ(okno->OverilDne->text(), ramec.OverilDne);
    EXPECT_EQ(okno->OverilCislo->text(), ramec.OverilCislo);
    // The filled record had 2025 and Ing. Jan Novák here. After the import the year is a single
    // space and the surveyor is empty, so old values do not mix with the job's.
    EXPECT_EQ(okno->Rok->text(), QStringLiteral(" "));
    EXPECT_EQ(okno->Zameril->currentText(), QString());
    EXPECT_EQ(okno->CisloZPMZ->text(), QStringLiteral("45"));
    EXPECT_TRUE(okno->Modified);

    // Truncated and foreign files: the message, and nothing changes.
    QByteArray verze10(UdajeKVZ::OdKonce - 1, '\0');
    verze10[2] = 10;
    QByteArray dlouhy(3000, '\0');
    dlouhy[2] = 10;
    dlouhy[dlouhy.size() - UdajeKVZ::OdKonce + 777] = char(250);
    // The lengths are given because the contents are binary. The last file starts with the
    // eight-byte signature of a PNG picture.
    const std::pair<const char*, QByteArray> cizi[] = {
        {"kratky.kvz", QByteArray("\x83\x04", 2)},
        {"verze10.kvz", verze10},
        {"pres.kvz", dlouhy},
        {"obrazek.kvz", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, 'x')},
    };
    for (const auto& [jmeno, obsah] : cizi) {
        SCOPED_TRACE(jmeno);
        napln(*okno);
        // Filling has set the flag, so it is cleared by hand; otherwise the check at the end could
        // not show that a refused import leaves it alone.
        okno->Modified = false;
        const QString cesta = dir.filePath(QLatin1String(jmeno));
        testsupport::writeAll(cesta, obsah);
        platform::ScriptedResponder zpravy;
        okno->ImportKVZ(cesta);
        ASSERT_EQ(zpravy.asked().size(), 1);
        EXPECT_EQ(zpravy.asked()[0].text, QStringLiteral("Tuto verzi dat KVZ nelze importovat"));
        EXPECT_EQ(zpravy.asked()[0].caption, QStringLiteral("Informace"));
        EXPECT_EQ(okno->Zakazka->text(), QStringLiteral("123-45/2025"));
        EXPECT_EQ(okno->Zpracovatel->toPlainText(), QStringLiteral("GEO Brno s.r.o.\nKřížová 12"));
        EXPECT_FALSE(okno->Modified);
    }

    // A file that cannot be read is told with its reason, and nothing changes either.
    napln(*okno);
    okno->Modified = false;
    platform::ScriptedResponder zpravy;
    okno->ImportKVZ(dir.filePath(QStringLiteral("neni.kvz")));
    // An unreadable file is an error with the caption "Chyba", while a file of unsupported content
    // is only "Informace".
    ASSERT_EQ(zpravy.asked().size(), 1);
    EXPECT_EQ(zpravy.asked()[0].caption, QStringLiteral("Chyba"));
    // Only the beginning is compared, as the reason after the newline comes from the system and
    // may vary. The path is expected with the platform's own separators.
    EXPECT_TRUE(zpravy.asked()[0].text.startsWith(
        QStringLiteral("Soubor ") + QDir::toNativeSeparators(dir.filePath(QStringLiteral("neni.kvz"))) +
        QStringLiteral(" nelze načíst.\n")));
    EXPECT_EQ(okno->Zakazka->text(), QStringLiteral("123-45/2025"));
    EXPECT_FALSE(okno->Modified);
}

// Tries to save to a place that refuses writing, then to a good one. A failed save must change
// neither the name, the flag, the last file nor the file already there, so that the user can
// simply try again.
TEST_F(ZPMZFormular, ASaveThatFailsKeepsTheNameAndTheModifiedFlag)
{
    const NezapisovatelnaSlozka ro;
    napln(*okno);
    const QString predtim = okno->JmenoSouboru;
    // Answers the file chooser with the unwritable name and records what the window asked for,
    // which is checked further down.
    TSkriptovanaVolbaSouboru volba({ro.jmeno()});
    platform::ScriptedResponder odpovedi;
    okno->Akce.ZPMZUlozJAko->trigger();
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
    EXPECT_TRUE(odpovedi.asked()[0].text.startsWith(QStringLiteral("Soubor ") +
                                                    QDir::toNativeSeparators(ro.jmeno()) +
                                                    QStringLiteral(" nelze uložit.\n")))
        << odpovedi.asked()[0].text.toStdString();
    EXPECT_EQ(okno->JmenoSouboru, predtim);
    EXPECT_TRUE(okno->Modified);
    EXPECT_TRUE(PosledniSoubor.isEmpty());
    // The old contents are still whole, so the failed save did not cut the file short before
    // giving up.
    EXPECT_EQ(testsupport::readAll(ro.jmeno()), ro.obsah());

    // The dialog: its title, filter and extension, and the plan number proposed.
    ASSERT_EQ(volba.Dotazy().size(), 1);
    const TDotazNaSoubor& d = volba.Dotazy()[0];
    EXPECT_EQ(d.Titulek, QStringLiteral("Uložit soubor ZPMZ"));
    EXPECT_EQ(d.Filtry, QStringList{QStringLiteral("Data ZMPZ (*.zpm)")});
    EXPECT_EQ(d.VychoziPripona, QStringLiteral("zpm"));
    // The plan's number 123-45/2025 with its dash and slash turned into underscores; a slash would
    // otherwise be taken for a folder.
    EXPECT_EQ(d.Jmeno, QStringLiteral("123_45_2025"));

    // "&Uložit" of an unnamed record goes through the same dialog; a good name then sticks.
    TSkriptovanaVolbaSouboru dobra({soubor("dobry.zpm")});
    // The failed attempt left the record with its default name, so a plain save still has to ask.
    // The newer chooser answers now, although the first one is still in scope.
    okno->Akce.ZPMZUloz->trigger();
    EXPECT_EQ(okno->JmenoSouboru, soubor("dobry.zpm"));
    EXPECT_FALSE(okno->Modified);
    EXPECT_EQ(testsupport::readAll(soubor("dobry.zpm")), ZlatyZaznam());
}

TEST_F(ZPMZFormular, TheOpenAndImportDialogs)
{
    // The two empty answers serve both choosers in turn. Only what was asked is checked, in the
    // order of the commands.
    TSkriptovanaVolbaSouboru volba({QString(), QString()});
    okno->Akce.ZPMZOtevri->trigger();
    okno->Akce.ZPMZImportKVZ->trigger();
    ASSERT_EQ(volba.Dotazy().size(), 2);
    EXPECT_EQ(volba.Dotazy()[0].Titulek, QStringLiteral("Otevřít soubor ZPMZ"));
    EXPECT_EQ(volba.Dotazy()[0].Filtry, QStringList{QStringLiteral("Data ZPMZ (*.zpm)")});
    EXPECT_EQ(volba.Dotazy()[0].VychoziPripona, QStringLiteral("zpm"));
    EXPECT_EQ(volba.Dotazy()[1].Titulek, QStringLiteral("Import údajů ze souboru *.KVZ"));
    EXPECT_EQ(volba.Dotazy()[1].Filtry, QStringList{QStringLiteral("Data Katimor (*.kvz)")});
    EXPECT_EQ(volba.Dotazy()[1].VychoziPripona, QStringLiteral("kvz"));
}

// Prints into a real PDF and reads it back with the poppler tools; where they are not installed
// the test is skipped, not failed.
TEST_F(ZPMZFormular, TheRecordPrintsIntoAPDFWithItsTitleAndValues)
{
    if (!testsupport::hasPoppler()) GTEST_SKIP() << "poppler-utils missing";
    napln(*okno);
    const QString pdf = soubor("zpmz.pdf");
    TSkriptovanaVolbaSouboru volba({pdf});
    // Stands in for the program that would open the finished PDF, so no viewer starts during the
    // tests.
    platform::RecordingLauncher prohlizec;
    platform::ScriptedResponder odpovedi;
    okno->Akce.ZpmzPdfTisk->trigger();
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    const QString info = testsupport::poppler(QStringLiteral("pdfinfo"), {pdf});
    // The newline after the number makes it exactly one page; without it "1" would match 10 as
    // well.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // The title is put together from the area's number and the record's number filled up to five
    // digits: 610372 and 123 give 610372_ZPMZ_00123_popispole.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+610372_ZPMZ_00123_popispole\\n"))))
        << info.toStdString();
    // The layout option keeps texts of one line together, and the dash sends the result to the
    // standard output instead of a file.
    const QString text = testsupport::poppler(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* t :
         {"NEMĚŘICKÝ ZÁZNAM", "GEO Brno s.r.o.", "Křížová 12", "Jihomoravský kraj", "Brno-město", "Veveří",
          "123-45/2025", "Brno 4-3/22", "Ing. Jan Novák", "1234/5, st.90", "rozdělení pozemku",
          "změna hranice", "Marie Nováková, Brno, 1.3.2025", "2025"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    const QList<QImage> stranky = testsupport::pdfPages(pdf, 60);
    ASSERT_EQ(stranky.size(), 1);
}

// Exports a saved record and has two separate programs read the drawing, ezdxf with its audit and
// ogrinfo, so the file is not judged by this program's own reader.
TEST_F(ZPMZFormular, TheRecordExportsToADXFThatReadersAccept)
{
    // The export needs the program's folder, which is not the temporary one. The path ends with a
    // slash.
    CestaProgramu = QStringLiteral(KVZ_PROGRAM_DIR "/");
    napln(*okno);
    ASSERT_TRUE(okno->Uloz(soubor("plan.zpm")));
    TExpDXF dialog;
    // The hook accepts the dialog as soon as it would be shown, so the defaults are used and
    // nothing blocks. The dialog has to exist before the command is triggered and is asked
    // afterwards for the file's name.
    dialog.PriZobrazeni = [](TExpDXF& d) { d.accept(); };
    platform::ScriptedResponder odpovedi;
    okno->Akce.ZPMZExportDXF->trigger();
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    const QString dxf = dialog.Soubor();
    ASSERT_TRUE(QFileInfo::exists(dxf)) << dxf.toStdString();
    const dxftest::TEzdxf ez = dxftest::Ezdxf(dxf);
    ASSERT_TRUE(ez.Precteno) << ez.Vystup.toStdString();
    EXPECT_EQ(ez.ChybAuditu, 0) << ez.Vystup.toStdString();
    for (const char* t : {"NEMĚŘICKÝ ZÁZNAM", "Veveří", "Ing. Jan Novák", "123-45/2025"})
        EXPECT_TRUE(ez.Texty.contains(QString::fromUtf8(t))) << t;
    const dxftest::TOgr ogr = dxftest::Ogrinfo(dxf);
    ASSERT_TRUE(ogr.Precteno) << ogr.Vystup.toStdString();
    EXPECT_TRUE(ogr.Texty.contains(QStringLiteral("Brno-město")));
}

// Looks up an area by office, municipality and name. The number found is only offered, so the
// field may change after Yes alone.
TEST_F(ZPMZFormular, TheNumberLookupAsksBeforeItTakesTheNumber)
{
    QTemporaryDir sdilene;
    // The lists are read from the program's folder; the second folder is new and empty, so lists
    // on the tester's machine cannot affect the result. The lookup window is declared after the
    // lists and is thus destroyed before them.
    TdmCiselnik ciselnik(TCestyCiselniku{QStringLiteral(KVZ_PROGRAM_DIR), sdilene.path()});
    TVyberKu vyber(ciselnik);
    // One row holds the area's name typed, the answer given, the message expected and the number
    // left in the field.
    struct Pripad
    {
        const char* ku;
        QList<MessageButton> odpovedi;
        const char* caption;
        QString text;
        const char* cislo;
    };
    // The message is compared exactly, with its run of spaces and with carriage returns as line
    // breaks.
    const QString nalezeno = QStringLiteral("V seznamu nalezena položka:             \rOkres   : Brno-město\r"
                                            "Obec    : Brno\rKatastr : Veveří\rČíslo KÚ: 611026\r\r"
                                            "Vložit toto číslo KÚ?");
    const Pripad pripady[] = {
        {"Veveří", {MessageButton::Yes}, "Dotaz", nalezeno, "611026"},
        {"Veveří", {MessageButton::No}, "Dotaz", nalezeno, "1"},
        {"Nikde",
         {MessageButton::Ok},
         "Informace",
         QStringLiteral("Katastrální území Nikde nebylo v seznamu nalezeno!"),
         "1"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.ku);
        okno->KatUrad->setEditText(QStringLiteral("Brno-město"));
        okno->Obec->setEditText(QStringLiteral("Brno"));
        okno->KatUzemi->setEditText(QString::fromUtf8(p.ku));
        // A starting number that no list would offer: after Yes it becomes 611026, after No or an
        // unknown name it is still 1.
        okno->CisloKU->setText(QStringLiteral("1"));
        platform::ScriptedResponder odpovedi(p.odpovedi);
        okno->ButtonNajdi->click();
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked()[0].caption, QString::fromUtf8(p.caption));
        EXPECT_EQ(odpovedi.asked()[0].text, p.text);
        EXPECT_EQ(okno->CisloKU->text(), QString::fromUtf8(p.cislo));
    }
}

// Prints two copies into a PDF through the hook that replaces the print dialog, then repeats the
// command with the dialog cancelled.
TEST_F(ZPMZFormular, PrintingRepeatsThePageForEachCopyUnderTheRecordsTitle)
{
    if (!testsupport::hasPoppler()) GTEST_SKIP() << "poppler-utils missing";
    napln(*okno);
    okno->CisloZPMZ->setText(QStringLiteral("45"));
    const QString pdf = soubor("tisk.pdf");
    // Plays the user who picks a PDF and two copies; true means accepted. The lambda holds pdf by
    // reference, so it must not be called once this test has ended.
    okno->DialogTisku = [&pdf](QPrinter& P) {
        P.setOutputFormat(QPrinter::PdfFormat);
        P.setOutputFileName(pdf);
        P.setCopyCount(2);
        return true;
    };
    platform::ScriptedResponder odpovedi;
    okno->Akce.ZPMZTisk->trigger();
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    QPrinter& tiskarna = platform::currentPrinter();
    EXPECT_EQ(tiskarna.docName(), QStringLiteral("610372_ZPMZ_00045_popispole"));
    // The count is back at 1 because the copies are drawn as pages. Were it still 2, the printer
    // could double the two pages again.
    EXPECT_EQ(tiskarna.copyCount(), 1);
    // The printer is shared by the whole program and outlives this test, so it must not keep
    // pointing to a file in the temporary folder.
    tiskarna.setOutputFileName(QString());
    const QString info = testsupport::poppler(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << info.toStdString();

    // A cancelled dialog prints nothing.
    QFile::remove(pdf);
    okno->DialogTisku = [](QPrinter&) { return false; };
    okno->Akce.ZPMZTisk->trigger();
    EXPECT_FALSE(QFileInfo::exists(pdf));
}
