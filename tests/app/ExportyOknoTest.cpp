// The input window's text and CSV exports: the export dialog, the proposed files, the files
// written, a target that cannot be written, and the text printed on the current printer.

#include "app/VolbaSouboru.h"
#include "app/fExportdlg.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "platform/AnsiCodePage.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "platform/ui/Tiskarna.h"

#include "TestSupport.h"
#include "results/NezapisovatelnaSlozka.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QGroupBox>
#include <QPageSize>
#include <QRadioButton>
#include <QTemporaryDir>

using platform::MessageButton;

namespace {

// Drives the input window's export commands end to end: a test fills the shared GlobSoubor,
// scripts the answers of the export dialog, the file dialog or the message box, triggers the
// command, and then checks what was asked and what was written. The command runs its whole
// sequence of dialogs inside trigger(), so the hooks and scripted answers must be in place before
// that call. The document is global state, therefore the fixture resets it before the windows are
// built and again after they are gone. Output goes into a temporary folder that each test has for
// itself.
class ExportyOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        platform::UserRegistry::instance().eraseKey(QString());
        hlavni = std::make_unique<TMainForm>();
        okno = std::make_unique<TVstData>();
        dialog = std::make_unique<TExportdlg>(hlavni.get());
        // A fatal failure here skips the test body, which uses GlobSoubor without checking it;
        // TearDown still runs.
        ASSERT_NE(GlobSoubor, nullptr);
        // The name has two dots: the proposals expected later are plan.txt and plan.csv, so
        // everything from the first dot must go, not just the last extension.
        GlobSoubor->Jmeno = QStringLiteral("plan.v2.kvz");
        GlobSoubor->Dir = dir.path() + QLatin1Char('/');
        // This number comes back as the first field of both expected CSV rows.
        AktCisloKU = QStringLiteral("600001");
    }
    void TearDown() override
    {
        // The windows go in the reverse order of their creation, as the dialog was given the main
        // window and must not outlive it. The shared state is reset last, when no window is left
        // over it.
        dialog.reset();
        okno.reset();
        hlavni.reset();
        InicializujSdilene();
    }

    QString soubor(const QString& jmeno) const { return dir.filePath(jmeno); }

    // Appends a parcel with the same land type each time and the remaining fields at their
    // defaults, which makes any printed row predictable. Nothing in the fixture deletes the record
    // after Append; the returned pointer is only borrowed.
    TPuvParc* puv(const QString& pc, std::int32_t vym)
    {
        auto* r = new TPuvParc;
        r->Data.pc = pc;
        r->Data.vym = vym;
        r->Data.Druh = QStringLiteral("orná půda");
        GlobSoubor->ColPuvParc->Append(r);
        return r;
    }

    // What the document's text export of the choice writes.
    static QByteArray ocekavanyText(const TTabulkyExportu& vyber)
    {
        // The expected bytes come from the document's own export, written into memory. Comparing
        // with them shows that the command passes on the right choice and stores the bytes
        // unchanged, not that the text itself is right; literal checks are needed for that.
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        EXPECT_TRUE(GlobSoubor->ExportTXT(b, vyber));
        return b.data();
    }

    // The dialog answered: the boxes to uncheck, the output device, OK or Storno.
    void odpovedDialogu(QList<QCheckBox*> odskrtnout, bool tiskarna, bool ok)
    {
        // The hook runs later, when the dialog is shown inside trigger(), so the list and both
        // flags are captured by copy. It stays installed until the next call replaces it.
        dialog->PriZobrazeni = [=](TExportdlg& d) {
            for (QCheckBox* b : odskrtnout)
                b->setChecked(false);
            (tiskarna ? d.rbTiskarna : d.rbSoubor)->setChecked(true);
            if (ok)
                d.accept();
            else
                d.reject();
        };
    }

    // Members are destroyed in reverse order, so the launcher and the temporary folder, declared
    // before the windows, outlast them.
    platform::RecordingLauncher launcher;
    QTemporaryDir dir;
    std::unique_ptr<TMainForm> hlavni;
    std::unique_ptr<TVstData> okno;
    std::unique_ptr<TExportdlg> dialog;
};

// Prints into a PDF file on the virtual printer for the test's lifetime.
class PdfTiskarna
{
public:
    explicit PdfTiskarna(const QString& pdf)
    {
        // The virtual printer has to be selected first, because the file name is set on whichever
        // printer is current at that moment.
        platform::selectVirtualPrinter();
        platform::currentPrinter().setOutputFileName(pdf);
    }
    // Only the output file name is taken back; the virtual printer stays selected.
    ~PdfTiskarna() { platform::currentPrinter().setOutputFileName(QString()); }
    // A copy would clear the output file name when it is destroyed, while the original is still in
    // use.
    PdfTiskarna(const PdfTiskarna&) = delete;
    PdfTiskarna& operator=(const PdfTiskarna&) = delete;
};

} // namespace

TEST_F(ExportyOkno, TheDialogOffersTheTablesAllCheckedAndATextFile)
{
    // The constructor registers the dialog in this global.
    EXPECT_EQ(Exportdlg, dialog.get());
    struct Pripad
    {
        QCheckBox* box;
        const char* popis;
        bool TTabulkyExportu::*tabulka;
    };
    const Pripad pripady[] = {
        {dialog->cbPuv, "&Dosavadní parcely", &TTabulkyExportu::Puv},
        {dialog->cbNov, "&Nové parcely", &TTabulkyExportu::Nov},
        {dialog->cbPoz, "Parcely D&PE", &TTabulkyExportu::Poz},
        {dialog->cbDil, "Dí&ly parcel KN", &TTabulkyExportu::Dil},
        {dialog->cbDilPoz, "Díly pa&rcel DPE", &TTabulkyExportu::DilPoz},
        {dialog->cbSoub, "&Soubory parcel", &TTabulkyExportu::Soub},
        {dialog->cbNab, "Na&byvatelé", &TTabulkyExportu::Nab},
    };
    // Qt reports a child as visible only while its window is shown, so the visibility check below
    // needs this.
    dialog->show();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        EXPECT_EQ(p.box->text(), QString::fromUtf8(p.popis));
        EXPECT_TRUE(p.box->isChecked());
        // The box for cbNab is hidden yet checked, so its table is part of the choice although the
        // user cannot switch it off.
        EXPECT_EQ(p.box->isVisible(), p.box != dialog->cbNab);
        EXPECT_TRUE(dialog->Vyber().*p.tabulka);
        p.box->setChecked(false);
        EXPECT_FALSE(dialog->Vyber().*p.tabulka);
        // Checked again, so that the next row also starts with a full choice.
        p.box->setChecked(true);
    }
    EXPECT_EQ(dialog->Zarizeni->title(), QStringLiteral(" Výstupní zařízení: "));
    EXPECT_EQ(dialog->rbTiskarna->text(), QStringLiteral("&Tiskárna"));
    EXPECT_EQ(dialog->rbSoubor->text(), QStringLiteral("Textový &soubor"));
    EXPECT_TRUE(dialog->rbSoubor->isChecked());
    EXPECT_FALSE(dialog->NaTiskarnu());
    dialog->rbTiskarna->setChecked(true);
    EXPECT_TRUE(dialog->NaTiskarnu());
    dialog->hide();
}

TEST_F(ExportyOkno, TheCommandsAreEnabled)
{
    EXPECT_TRUE(okno->Akce.ExportTXT->isEnabled());
    EXPECT_TRUE(okno->Akce.ExportCSV->isEnabled());
}

TEST_F(ExportyOkno, TextExportWritesTheChosenTablesIntoTheProposedFile)
{
    puv(QStringLiteral("12"), 1520);
    odpovedDialogu({dialog->cbNov, dialog->cbSoub}, false, true);
    // The answer differs from the proposed plan.txt, so the proposal and the place actually
    // written are checked separately.
    TSkriptovanaVolbaSouboru volba({soubor("vypis.txt")});
    okno->Akce.ExportTXT->trigger();
    ASSERT_EQ(volba.Dotazy().size(), 1);
    const TDotazNaSoubor& d = volba.Dotazy().front();
    EXPECT_EQ(d.Druh, TDotazNaSoubor::TDruh::Ulozit);
    EXPECT_EQ(d.Jmeno, soubor("plan.txt"));
    ASSERT_GE(d.Filtry.size(), 2);
    // IndexFiltru counts from one, the list from zero: index 1 means position 0.
    EXPECT_EQ(d.Filtry.at(d.IndexFiltru - 1), QStringLiteral("Textové soubory (*.txt)"));
    EXPECT_EQ(d.VychoziPripona, QStringLiteral("txt"));
    // The same two tables are cleared here as were unchecked in the dialog; the texts match only
    // if both choices agree.
    TTabulkyExportu vyber;
    vyber.Nov = false;
    vyber.Soub = false;
    const QByteArray text = testsupport::readAll(soubor("vypis.txt"));
    EXPECT_EQ(text, ocekavanyText(vyber));
    // The area is right-aligned in ten characters: six spaces and the four digits of 1520. The
    // file holds ANSI bytes, so the literal is converted before the search.
    EXPECT_TRUE(text.contains(platform::toAnsi(QStringLiteral(" 12,      1520"))));
    EXPECT_FALSE(text.contains("Nový stav"));
}

TEST_F(ExportyOkno, StornoOrCancelWritesNothing)
{
    struct Pripad
    {
        const char* nazev;
        bool ok;
        int dotazu; // file dialogs asked
    };
    for (const Pripad& p :
         {Pripad{"Storno in the export dialog", false, 0}, Pripad{"Cancel in the file dialog", true, 1}}) {
        SCOPED_TRACE(p.nazev);
        odpovedDialogu({}, false, p.ok);
        // The script is made anew in each round, so Dotazy() counts this case alone: 0 when Storno
        // ends the command early, 1 when it gets as far as the file dialog.
        TSkriptovanaVolbaSouboru volba({QString()});
        okno->Akce.ExportTXT->trigger();
        EXPECT_EQ(volba.Dotazy().size(), p.dotazu);
    }
    TSkriptovanaVolbaSouboru volba({QString()});
    okno->Akce.ExportCSV->trigger();
    EXPECT_EQ(volba.Dotazy().size(), 1);
    // One look at the folder covers all three runs above.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(ExportyOkno, CsvExportWritesTheAffectedParcelsIntoTheProposedFile)
{
    puv(QStringLiteral("123/4"), 100);
    auto* z = new TPozParc;
    z->Data.pc = QStringLiteral("-56");
    GlobSoubor->ColPozParc->Append(z);
    TSkriptovanaVolbaSouboru volba({soubor("dotcene.csv")});
    okno->Akce.ExportCSV->trigger();
    ASSERT_EQ(volba.Dotazy().size(), 1);
    const TDotazNaSoubor& d = volba.Dotazy().front();
    EXPECT_EQ(d.Jmeno, soubor("plan.csv"));
    ASSERT_GE(d.Filtry.size(), 3);
    EXPECT_EQ(d.Filtry.at(d.IndexFiltru - 1), QStringLiteral("Soubory CSV (*.csv)"));
    EXPECT_EQ(d.VychoziPripona, QStringLiteral("csv"));
    // "123/4" is split at the slash into 123 and 4, while "-56" loses its minus and leaves the
    // field after the number empty. The ColPuvParc row comes first, and the last row also ends
    // with CR LF.
    EXPECT_EQ(testsupport::readAll(soubor("dotcene.csv")),
              QByteArray("600001;2;123;4;;\r\n600001;1;56;;;4\r\n"));
}

TEST_F(ExportyOkno, ATargetThatCannotBeWrittenKeepsTheOldFileAndTellsIt)
{
    puv(QStringLiteral("1"), 5);
    for (QAction* a : {okno->Akce.ExportTXT, okno->Akce.ExportCSV}) {
        SCOPED_TRACE(a->objectName().toStdString());
        // Made anew for each command, so the second one does not meet what the first may have
        // left.
        const NezapisovatelnaSlozka ro;
        odpovedDialogu({}, false, true);
        TSkriptovanaVolbaSouboru volba({ro.jmeno()});
        platform::ScriptedResponder odpovedi({MessageButton::Ok});
        a->trigger();
        ASSERT_EQ(odpovedi.asked().size(), 1);
        EXPECT_EQ(odpovedi.asked().front().caption, QStringLiteral("Chyba"));
        EXPECT_EQ(odpovedi.asked().front().text,
                  QStringLiteral("Soubor ") + ro.jmeno() + QStringLiteral(" nelze vytvořit!"));
        // The old content must survive byte for byte; a command that emptied the target before
        // finding out that it cannot write would fail here.
        EXPECT_EQ(testsupport::readAll(ro.jmeno()), ro.obsah());
    }
}

TEST_F(ExportyOkno, ThePrinterGetsTheLinesInAFixedPitchFontOnPagesThatHoldThem)
{
    // The checks below read the PDF through the poppler tools.
    if (!testsupport::hasPoppler()) GTEST_SKIP() << "poppler-utils missing";
    // Enough rows for several pages, one line longer than the paper is wide.
    for (int i = 1; i <= 130; ++i)
        puv(QString::number(i), i * 10);
    GlobSoubor->ColPuvParc->Radek(0)->Data.Druh = QStringLiteral("Ž").repeated(30);
    auto* n = new TNabyvatel;
    n->Data.Cislo = 1;
    // 27 leading characters, 100 times x and KONEC give a line of 132 characters. Finding
    // "xxxxKONEC" later proves that the end was carried over to the next line and not cut off.
    n->Data.Udaje = QStringLiteral("Jan Novák, Dlouhá 5, Praha ") + QString(100, QLatin1Char('x')) +
                    QStringLiteral("KONEC");
    GlobSoubor->ColNabyvatel->Append(n);
    const QString pdf = soubor("tisk.pdf");
    const PdfTiskarna tiskarna(pdf);
    odpovedDialogu({}, true, true);
    // No answers are scripted, as printing must ask for no file.
    TSkriptovanaVolbaSouboru volba;
    platform::ScriptedResponder odpovedi;
    okno->Akce.ExportTXT->trigger();
    EXPECT_TRUE(volba.Dotazy().isEmpty());
    EXPECT_TRUE(odpovedi.asked().isEmpty());

    // "-layout" keeps the runs of spaces that the search for "130,      1300" needs, and "-" sends
    // the text to standard output.
    const QString text = testsupport::poppler(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Parcel 130 is the last one appended, with the area 130 * 10 = 1300, so its row shows that
    // the table was printed to its end.
    for (const QString& radek :
         {QStringLiteral("********* Soubor plan.v2.kvz *********"),
          QStringLiteral("********* Dosavadní stav *********"),
          QStringLiteral("DČíslo, Výměra, Kva, Kód, Druh pozemku, č.LV, Opr, BPEJ, Txt, VB, Nab"),
          QStringLiteral("130,      1300, 0, 8, orná půda, , N, N, A, N,"),
          QStringLiteral("********* Nabyvatelé *********"), QStringLiteral("Jan Novák, Dlouhá 5, Praha"),
          QStringLiteral("xxxxKONEC")})
        EXPECT_TRUE(text.contains(radek)) << radek.toStdString() << "\n" << text.toStdString();
    // Several pages, each line's words within the paper.
    const QString info = testsupport::poppler(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_GE(testsupport::pdfInfoValue(info, QStringLiteral("Pages")).toInt(), 3);
    const QString fonty = testsupport::poppler(QStringLiteral("pdffonts"), {pdf});
    EXPECT_TRUE(fonty.contains(QStringLiteral("LiberationMono"))) << fonty.toStdString();
    const QSizeF strana = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const QList<testsupport::PdfWord> slova = testsupport::pdfWords(pdf);
    ASSERT_FALSE(slova.isEmpty());
    for (const testsupport::PdfWord& s : slova) {
        EXPECT_GE(s.box.left(), 0.0) << s.text.toStdString();
        EXPECT_GE(s.box.top(), 0.0) << s.text.toStdString();
        EXPECT_LE(s.box.right(), strana.width()) << s.text.toStdString();
        EXPECT_LE(s.box.bottom(), strana.height()) << s.text.toStdString();
    }
    // Rendered, no page has ink in the outer 5 mm.
    const int dpi = 50;
    // In whole numbers 5 * 50 * 10 / 254 = 2500 / 254 = 9 pixels, where 254 / 10 is the inch in
    // millimetres. Rounding down makes the strip slightly narrower than 5 mm, so a margin of
    // exactly 5 mm passes.
    const int okraj = 5 * dpi * 10 / 254;
    const QList<QImage> stranky = testsupport::pdfPages(pdf, dpi);
    ASSERT_GE(stranky.size(), 3);
    for (qsizetype i = 0; i < stranky.size(); ++i) {
        const QImage& img = stranky[i];
        int cerne = 0, okrajove = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                // Only pixels at or below the middle grey count as ink, which leaves out the faint
                // edges of smoothed letters.
                if (qGray(img.pixel(x, y)) > 128) continue;
                ++cerne;
                if (x < okraj || y < okraj || x >= img.width() - okraj || y >= img.height() - okraj)
                    ++okrajove;
            }
        // Without this a blank page would pass the margin check.
        EXPECT_GT(cerne, 0) << "page " << i + 1;
        EXPECT_EQ(okrajove, 0) << "page " << i + 1;
    }
}

TEST_F(ExportyOkno, APrinterThatCannotStartIsToldAndNothingElseIsAsked)
{
    puv(QStringLiteral("1"), 5);
    // The printer's output lies in a folder that does not exist.
    const QString pdf = soubor("chybi/tisk.pdf");
    const PdfTiskarna tiskarna(pdf);
    odpovedDialogu({}, true, true);
    TSkriptovanaVolbaSouboru volba;
    platform::ScriptedResponder odpovedi({MessageButton::Ok});
    okno->Akce.ExportTXT->trigger();
    // A failed print must not fall back to the question for a file.
    EXPECT_TRUE(volba.Dotazy().isEmpty());
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().front().caption, QStringLiteral("Chyba"));
    EXPECT_EQ(odpovedi.asked().front().text, QStringLiteral("Na tiskárnu ") + platform::virtualPrinterName() +
                                                 QStringLiteral(" nelze tisknout!"));
    EXPECT_FALSE(QFileInfo::exists(pdf));
}
