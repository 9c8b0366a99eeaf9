// The PDF export of a printable: the dialog, the pages, what the document says about itself,
// and the files that stay as they were when an export does not happen. The document is read
// back with the poppler tools.

#include "NahledTestPomucky.h"
#include "TestSupport.h"
#include "app/QtTisk.h"

#include "app/VolbaSouboru.h"
#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "results/MetafilovyVystup.h"
#include "results/PDFDokument.h"
#include "results/ui/TiskPDF.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <stdexcept>
#include <unistd.h>

namespace {

QString Poppler(const QString& Nastroj, const QStringList& Argumenty)
{
    return testsupport::poppler(Nastroj, Argumenty);
}

bool MaPoppler()
{
    return testsupport::hasPoppler();
}

QString Udaj(const QString& Info, const QString& Klic)
{
    return testsupport::pdfInfoValue(Info, Klic);
}

// The launcher and the responder are never passed to the code under test, yet the tests read from
// them what was opened and asked. They therefore have to exist before an export starts and live
// until its checks are done, which is why they are members of the fixture.
class PDFExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no export is tried without a
        // folder to write to.
        ASSERT_TRUE(Slozka.isValid());
        InicializujSdilene();
        NastavZdrojDeleniStrany({});
        // The open document and the last file name are global and outlive a test. Both are cleared
        // here, so that a check for null or for an empty name speaks of this test alone.
        ZrusPDF();
        PDFJmenoSouboru.clear();
    }
    void TearDown() override
    {
        // A failed ASSERT can leave a test between ZacniPDF and UkonciPDF. Dropping the document
        // here keeps it from catching the pages of the next test.
        ZrusPDF();
        PDFJmenoSouboru.clear();
    }
    QString Cesta(const QString& Jmeno) const { return Slozka.filePath(Jmeno); }

    QTemporaryDir Slozka;
    TTestGrafika Grafika;
    platform::RecordingLauncher Spoustec;
    platform::ScriptedResponder Odpovedi;
};

} // namespace

TEST_F(PDFExport, EveryPageBecomesAPageOfAnArchivalDocumentThatIsOpenedAfterwards)
{
    if (!MaPoppler()) GTEST_SKIP() << "poppler-utils missing";
    const QString Soubor = Cesta(QStringLiteral("vymery.pdf"));
    // Each path in the list answers one dialog, in order, and an empty string stands for
    // cancelling. The questions are recorded and checked below.
    TSkriptovanaVolbaSouboru Volba({Soubor});
    // The export has to draw pages 1 to 3, and it does so by moving Akt. Starting at the middle
    // page shows at the end that the value was put back: stopping at the first or the last page
    // would leave 1 or 3.
    Grafika.Akt = 2;

    ASSERT_TRUE(TiskDoPDF(Grafika, QStringLiteral("123456_ZPMZ_01234_vymery")));

    // Must be fatal, because first() on an empty list is not allowed.
    ASSERT_EQ(Volba.Dotazy().size(), 1);
    const TDotazNaSoubor& Dotaz = Volba.Dotazy().first();
    EXPECT_EQ(Dotaz.Druh, TDotazNaSoubor::TDruh::Ulozit);
    EXPECT_EQ(Dotaz.Titulek, QStringLiteral("Uložit PDF dokument"));
    EXPECT_EQ(Dotaz.Filtry,
              QStringList({QStringLiteral("PDF soubory (*.pdf)"), QStringLiteral("Všechny soubory (*.*)")}));
    EXPECT_EQ(Dotaz.IndexFiltru, 1);
    // The suggested file name is the title passed in plus the extension. The user picks vymery.pdf
    // instead, so the Title checked below can come from the passed title but not from the chosen
    // name.
    EXPECT_EQ(Dotaz.Jmeno, QStringLiteral("123456_ZPMZ_01234_vymery.pdf"));
    EXPECT_EQ(Dotaz.VychoziPripona, QStringLiteral("pdf"));

    const QString Info = Poppler(QStringLiteral("pdfinfo"), {Soubor});
    EXPECT_EQ(Udaj(Info, QStringLiteral("Pages")), QStringLiteral("3"));
    EXPECT_EQ(Udaj(Info, QStringLiteral("Title")), QStringLiteral("123456_ZPMZ_01234_vymery"));
    EXPECT_EQ(Udaj(Info, QStringLiteral("Creator")), QStringLiteral("Katimor 22.0.06"));
    EXPECT_FALSE(Udaj(Info, QStringLiteral("CreationDate")).isEmpty());
    EXPECT_TRUE(Udaj(Info, QStringLiteral("Page size")).endsWith(QStringLiteral("(A4)")));

    // Every font is embedded.
    const QStringList Fonty =
        Poppler(QStringLiteral("pdffonts"), {Soubor}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The pdffonts output begins with two header lines, the column names and a rule. More than two
    // lines are needed for at least one font, and mid(2) below skips the headers.
    ASSERT_GT(Fonty.size(), 2) << "no fonts";
    for (const QString& Font : Fonty.mid(2))
        EXPECT_TRUE(Font.simplified().split(QLatin1Char(' ')).contains(QStringLiteral("yes")))
            << Font.toStdString();
    // The archival level is declared.
    EXPECT_TRUE(testsupport::readAll(Soubor).contains("pdfaid:part=\"1\""));

    const QString Text =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Soubor, QStringLiteral("-")});
    // A form feed ends each page in the output of pdftotext, so three pages normally split into
    // four pieces with an empty last one. Hence the check for at least three, and page s at index
    // s - 1.
    const QStringList Stranky = Text.split(QLatin1Char('\f'));
    ASSERT_GE(Stranky.size(), 3);
    for (int s = 1; s <= 3; ++s) {
        const QString& Stranka = Stranky.at(s - 1);
        EXPECT_TRUE(Stranka.contains(QStringLiteral("Výkaz výměr – strana %1").arg(s)))
            << Stranka.toStdString();
        // The parcel number differs by page: 111/12 on page 1, 211/12 on page 2 and 311/12 on page
        // 3. A page drawn twice or in the wrong order would fail here.
        EXPECT_TRUE(Stranka.contains(QStringLiteral("Parcela %1/12").arg(s * 100 + 11)));
        EXPECT_TRUE(Stranka.contains(QStringLiteral("Výměra 1187 m²")));
        EXPECT_TRUE(Stranka.contains(QStringLiteral("Popisové pole %1").arg(s)));
    }

    // Comparing the whole list also proves that the document was opened exactly once.
    EXPECT_EQ(Spoustec.opened, QList<QUrl>({QUrl::fromLocalFile(Soubor)}));
    // The document object is gone after a successful export, while the file name stays available.
    EXPECT_EQ(PDFDokument(), nullptr);
    EXPECT_EQ(PDFJmenoSouboru, Soubor);
    EXPECT_EQ(Grafika.Akt, 2);
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
    // Nothing but the document is left in the folder.
    EXPECT_EQ(QDir(Slozka.path()).entryList(QDir::Files), QStringList({QStringLiteral("vymery.pdf")}));
}

TEST_F(PDFExport, ThePageSitsAtThePrintablesMargins)
{
    if (!MaPoppler()) GTEST_SKIP() << "poppler-utils missing";
    const QString Soubor = Cesta(QStringLiteral("okraje.pdf"));
    TSkriptovanaVolbaSouboru Volba({Soubor});
    Grafika.Stran = 1;
    // 30 mm and 40.5 mm: the metafile lands at whole millimetres (29.5 → 30, 40 → 40), and its
    // drawing starts 0.5 mm inside.
    Grafika.Levy = 300;
    // Margins are in tenths of a millimetre, so 405 is 40.5 mm.
    Grafika.Horni = 405;
    ASSERT_TRUE(TiskDoPDF(Grafika, QStringLiteral("okraje")));

    const QString Slova =
        Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Soubor, QStringLiteral("-")});
    // With -bbox each word gets its own element with a box in points, measured from the top left
    // corner of the page. The two captures are the left and the top edge of the first word of the
    // heading.
    const QRegularExpression Slovo(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Výkaz</word>"));
    const QRegularExpressionMatch Nalez = Slovo.match(Slova);
    ASSERT_TRUE(Nalez.hasMatch()) << Slova.toStdString();
    // A point is 1/72 inch and an inch is 25.4 mm, so 30.5 mm is about 86.5 points and 40.5 mm
    // about 114.8. The tolerances of 1 and 1.5 points are roughly 0.35 and 0.5 mm.
    const double NaBody = 72.0 / 25.4;
    EXPECT_NEAR(Nalez.captured(1).toDouble(), 30.5 * NaBody, 1.0);
    EXPECT_NEAR(Nalez.captured(2).toDouble(), 40.5 * NaBody, 1.5);
}

TEST_F(PDFExport, TheNextDialogStartsInTheFolderOfTheLastDocument)
{
    // The second answer cancels the dialog. Its question is still recorded, and the starting
    // folder can be read from it without writing a second document.
    TSkriptovanaVolbaSouboru Volba({Cesta(QStringLiteral("a.pdf")), QString()});
    ASSERT_TRUE(TiskDoPDF(Grafika, QStringLiteral("a")));
    EXPECT_FALSE(TiskDoPDF(Grafika, QStringLiteral("b")));
    ASSERT_EQ(Volba.Dotazy().size(), 2);
    // Comparing QDir objects instead of strings lets differently written paths to the same folder
    // pass.
    EXPECT_EQ(QDir(Volba.Dotazy().at(1).Slozka), QDir(Slozka.path()));
}

TEST_F(PDFExport, CancellingTheDialogWritesAndOpensNothing)
{
    TSkriptovanaVolbaSouboru Volba({QString()});
    EXPECT_FALSE(TiskDoPDF(Grafika, QStringLiteral("x")));
    EXPECT_EQ(PDFDokument(), nullptr);
    EXPECT_TRUE(Spoustec.opened.isEmpty());
    EXPECT_TRUE(QDir(Slozka.path()).isEmpty());
    EXPECT_TRUE(PDFJmenoSouboru.isEmpty());
}

TEST_F(PDFExport, ATargetThatCannotBeReplacedIsRefusedAndKept)
{
    // Both targets exist before the export, but for different reasons neither can be overwritten:
    // one lacks the right to write, the other is not a file at all. The user is to see the same
    // message for both.
    struct TPripad
    {
        const char* Popis;
        const char* Jmeno;
        bool Slozka; // the name is a folder
    };
    const TPripad Pripady[] = {{"read-only file", "jen_cteni.pdf", false}, {"a folder", "slozka.pdf", true}};
    for (const TPripad& P : Pripady) {
        SCOPED_TRACE(P.Popis);
        const QString Cil = Cesta(QLatin1String(P.Jmeno));
        if (P.Slozka) {
            ASSERT_TRUE(QDir(Slozka.path()).mkdir(QLatin1String(P.Jmeno)));
        } else {
            // The super-user may write any file.
            if (geteuid() == 0) continue;
            ASSERT_TRUE(testsupport::writeAll(Cil, "stary"));
            // On Unix, renaming another file over this one needs rights to the folder, not to the
            // file. The refusal therefore cannot be left to a failing rename; the target itself
            // has to be tested.
            QFile::setPermissions(Cil, QFileDevice::ReadOwner);
        }
        TSkriptovanaVolbaSouboru Volba({Cil});
        // A new responder for each case starts with no questions, so the count of one below
        // belongs to this case.
        platform::ScriptedResponder Hlaseni;

        EXPECT_FALSE(TiskDoPDF(Grafika, QStringLiteral("x")));

        ASSERT_EQ(Hlaseni.asked().size(), 1);
        EXPECT_EQ(Hlaseni.asked().first().caption, QStringLiteral("Chyba"));
        EXPECT_EQ(Hlaseni.asked().first().icon, platform::MessageIcon::Warning);
        EXPECT_EQ(Hlaseni.asked().first().text,
                  QStringLiteral("Soubor ") + Cil +
                      QStringLiteral(" je pouze pro čtení nebo je používán jiným programem."));
        EXPECT_EQ(PDFDokument(), nullptr);
        EXPECT_TRUE(Spoustec.opened.isEmpty());
        if (!P.Slozka) {
            EXPECT_EQ(testsupport::readAll(Cil), QByteArray("stary"));
        }
    }
}

TEST_F(PDFExport, APageThatFailsToDrawLeavesTheOldFileAndReportsNoSuccess)
{
    // Page 1 is drawn normally and the exception comes on page 2, so the export fails when part of
    // the document already exists. That is the case in which a half-written file could replace the
    // old one.
    class TChybnaGrafika : public TTestGrafika
    {
    public:
        void Vykresli(QPainter* C, TKresba& K, bool KresliVykaz, bool KresliPP) override
        {
            if (Akt == 2) throw std::overflow_error("Přetečení souřadnice kresby");
            TTestGrafika::Vykresli(C, K, KresliVykaz, KresliPP);
        }
    } Chybna;
    const QString Cil = Cesta(QStringLiteral("stary.pdf"));
    ASSERT_TRUE(testsupport::writeAll(Cil, "%PDF stary"));
    TSkriptovanaVolbaSouboru Volba({Cil});
    platform::ScriptedResponder Hlaseni;

    EXPECT_FALSE(TiskDoPDF(Chybna, QStringLiteral("x")));

    ASSERT_EQ(Hlaseni.asked().size(), 1);
    EXPECT_EQ(Hlaseni.asked().first().caption, QStringLiteral("Chyba"));
    // The text of the exception reaches the user unchanged, accents included.
    EXPECT_EQ(Hlaseni.asked().first().text, QStringLiteral("Přetečení souřadnice kresby"));
    EXPECT_EQ(testsupport::readAll(Cil), QByteArray("%PDF stary"));
    // The listing must hold the old file alone, so a temporary file left by the broken export
    // would fail the test too.
    EXPECT_EQ(QDir(Slozka.path()).entryList(QDir::Files), QStringList({QStringLiteral("stary.pdf")}));
    EXPECT_EQ(PDFDokument(), nullptr);
    EXPECT_TRUE(Spoustec.opened.isEmpty());
}

// The steps ZacniPDF, VseDoZarnPrint and UkonciPDF are called one by one here, because TiskDoPDF
// leaves no gap in which the folder could be removed.
TEST_F(PDFExport, AFailedWriteIsReportedAndTheDocumentFreed)
{
    const QString Podslozka = Cesta(QStringLiteral("zmizi"));
    ASSERT_TRUE(QDir(Slozka.path()).mkdir(QStringLiteral("zmizi")));
    TSkriptovanaVolbaSouboru Volba({Podslozka + QStringLiteral("/x.pdf")});
    platform::ScriptedResponder Hlaseni;

    // The dialog is answered in this step, while the folder still exists, so the target is
    // accepted and the failure has to show up later.
    ASSERT_TRUE(ZacniPDF(QStringLiteral("x"), QString()));
    ASSERT_TRUE(VseDoZarnPrint(Grafika));
    // The folder goes away before the document is written.
    ASSERT_TRUE(QDir(Podslozka).removeRecursively());
    // Drawing has already succeeded, so the result of this call is the one sign for the caller
    // that no file was made.
    EXPECT_FALSE(UkonciPDF());

    ASSERT_EQ(Hlaseni.asked().size(), 1);
    EXPECT_EQ(Hlaseni.asked().first().caption, QStringLiteral("Chyba"));
    // Only the beginning of the message is compared, so a reason may follow it.
    EXPECT_TRUE(Hlaseni.asked().first().text.startsWith(QStringLiteral("PDF dokument ") + Podslozka +
                                                        QStringLiteral("/x.pdf se nepodařilo uložit.")));
    // The document is released after a failure as well; otherwise it would stay open and take the
    // pages printed next.
    EXPECT_EQ(PDFDokument(), nullptr);
    EXPECT_TRUE(Spoustec.opened.isEmpty());
}

TEST_F(PDFExport, WhileADocumentIsOpenNothingGoesToThePrintProgram)
{
    TSkriptovanaVolbaSouboru Volba({Cesta(QStringLiteral("p.pdf"))});
    platform::ScriptedResponder Hlaseni;
    // No print program is configured or running: handing a page to it would fail loudly.
    ASSERT_TRUE(ZacniPDF(QStringLiteral("p"), QString()));
    // The same call serves printing and export. An open document decides where the pages go, and
    // the count of three below shows that they all arrived in it.
    EXPECT_TRUE(VseDoZarnPrint(Grafika));
    EXPECT_EQ(PDFDokument()->PocetStran(), 3);
    EXPECT_TRUE(UkonciPDF());
    EXPECT_TRUE(Hlaseni.asked().isEmpty());
    // No metafile may be left for the print program, which proves that the pages were not also
    // sent the other way.
    EXPECT_FALSE(QFile::exists(TVystupEMF::SouborMetafilu(false)));
}

TEST(NazevPDF, IsBuiltFromTheDocumentsNumbers)
{
    struct TPripad
    {
        const char* CisloKU;
        const char* CisloPlanu;
        const char* PopisTis;
        const char* Nazev;
    };
    // The plan number is the part before the dash, filled with zeros to five places: 1234-56/2023
    // gives 01234 and 7-1 gives 00007. A longer one is not cut, as 123456 shows, and without a
    // dash the result is 00000. In the last row ../5 is filled to 0../5, and its slash then
    // becomes an underscore.
    const TPripad Pripady[] = {
        {"123456", "1234-56/2023", "_vymery", "123456_ZPMZ_01234_vymery"},
        {"123456", "1234/2023", "_vykaz", "123456_ZPMZ_00000_vykaz"},
        {"600016", "7-1", "_BPEJ", "600016_ZPMZ_00007_BPEJ"},
        {"600016", "123456-1", "_BPEJ", "600016_ZPMZ_123456_BPEJ"},
        // Fields of the document never make the name reach into another folder.
        {"12/34", "../5-1", "_vymery", "12_34_ZPMZ_0.._5_vymery"},
    };
    for (const TPripad& P : Pripady)
        EXPECT_EQ(NazevPDFVysledku(QString::fromUtf8(P.CisloKU), QString::fromUtf8(P.CisloPlanu),
                                   QString::fromUtf8(P.PopisTis)),
                  QString::fromUtf8(P.Nazev));
    // A name that is nothing but two dots would mean the parent folder, so the dots themselves are
    // replaced. Inside a longer name they stay, as in 0.._5 above.
    EXPECT_EQ(BezpecnyNazevSouboru(QStringLiteral("..")), QStringLiteral("__"));
    // Besides the characters that file systems reserve, the tab, a control character, is replaced
    // as well.
    EXPECT_EQ(BezpecnyNazevSouboru(QStringLiteral("a\\b:c*d?e\"f<g>h|i\tj")),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j"));
}
