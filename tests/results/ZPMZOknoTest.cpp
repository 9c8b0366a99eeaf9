// The ZPMZ page's parameter dialog (defaults, the settings kept whenever it is hidden, "Storno"
// keeping changes) and the page as a printable: in a PDF read back with the poppler tools, and
// not drawn at all when a margin is not a number.

#include "PopiskyOkna.h"
#include "TestSupport.h"
#include "ZPMZZaznam.h"
#include "ZaznamKresby.h"

#include "app/VolbaSouboru.h"
#include "document/Nastaveni.h"
#include "document/Sdilene.h"
#include "platform/Launcher.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"
#include "results/PDFDokument.h"
#include "results/ui/TiskPDF.h"
#include "results/ui/ZPMZGrafika.h"
#include "results/ui/fParam.h"

#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Each test gets its own instance of this fixture, so the temporary folder is new each time. The
// settings store and the PDF state outlive a test, which is why they are reset explicitly.
class ZPMZOkno : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Slozka.isValid());
        InicializujSdilene();
        // The dialog writes its settings when it is hidden, so values left by one test would
        // become the starting values of the next and break the check of the defaults.
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        // The PDF state is dropped both before and after a test, so neither an earlier leftover
        // nor this test's own file name carries over.
        ZrusPDF();
        PDFJmenoSouboru.clear();
    }
    void TearDown() override
    {
        ZrusPDF();
        PDFJmenoSouboru.clear();
    }
    // Opens the store anew for each read, so the answer comes from what was saved and not from the
    // dialog's fields. A missing key gives "?", which a test can tell from a saved empty value.
    static QString Ulozeno(const QString& Sekce, const QString& Klic)
    {
        return OtevriNastaveni(QLatin1String(KlicNastaveni))->readString(Sekce, Klic, QStringLiteral("?"));
    }

    QTemporaryDir Slozka;
};

} // namespace

TEST_F(ZPMZOkno, TheParametersStartAtTheirDefaults)
{
    TfParam d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ZPMZ - Nastavení parametrů"));
    const QStringList p = Popisky(d);
    for (const char* t :
         {"&Horní", "&Levý", "N&etisknout text \"S průběhem... byl seznámen ...\"", "Netisknout O&věřovatele",
          "Netisknout fo&rmulář", "Pamatovat si vyhotovitele", "   &-1234/123", "&st.1234/123",
          "&Formulář...", "&Nadpis formuláře...", "&Data...", "&OK", "Storno"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(t))) << t;
    const TParametryZPMZ P = d.Parametry();
    EXPECT_EQ(P.OkrajHorni, QStringLiteral("10"));
    EXPECT_EQ(P.OkrajLevy, QStringLiteral("15"));
    EXPECT_FALSE(P.NetiskText);
    // The verifier is left out by default, unlike the other two parts, so a test that expects the
    // verifier's name must switch this off first.
    EXPECT_TRUE(P.NetiskOverovatel);
    EXPECT_FALSE(P.NetiskForm);
    EXPECT_TRUE(P.PamatujVyhot);
    EXPECT_EQ(P.Stavebni, 1);
    EXPECT_EQ(P.FontForm.Font.family(), QStringLiteral("Arial"));
    EXPECT_TRUE(P.FontNadpis.Font.bold());
    EXPECT_EQ(P.FontUdaje.Font.family(), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(P.FontUdaje.Font.italic());
    EXPECT_EQ(d.OkrajHorni->maxLength(), 10);
    // The global pointer follows the dialog that was just constructed. The printable tests below
    // rely on such a live dialog, as they never hand it to TZPMZGrafika.
    EXPECT_EQ(fParam, &d);
}

TEST_F(ZPMZOkno, StornoKeepsTheChangesForTheNextStart)
{
    {
        TfParam d;
        // Stands in for the font picker, so the click on Button5 needs no user. It starts from the
        // font it is given and changes just the family and the underline; the default italic must
        // therefore survive, which the second dialog checks.
        d.VyberPisma = [](const QFont& f, QWidget*) {
            QFont Jiny = f;
            Jiny.setFamily(QStringLiteral("Liberation Mono"));
            Jiny.setUnderline(true);
            return std::optional<QFont>(Jiny);
        };
        // Saving hangs on hiding, and Qt sends a hide event only to a widget that was visible.
        // Without this call reject() would store nothing.
        d.show();
        d.OkrajHorni->setText(QStringLiteral("12.5"));
        d.OkrajLevy->setText(QStringLiteral("20"));
        d.NetiskForm->setChecked(true);
        d.NetiskOverovatel->setChecked(false);
        d.Stavebni->button(0)->setChecked(true);
        d.Button5->click();
        EXPECT_EQ(d.Button5->font().family(), QStringLiteral("Liberation Mono"));
        d.reject(); // "Storno"
        // Margins are stored as typed text and the radio choice as its button id, both under "ZPMZ
        // Nastaveni"; the fonts go under "ZPMZ".
        EXPECT_EQ(Ulozeno(QStringLiteral("ZPMZ Nastaveni"), QStringLiteral("OkrajHorni")),
                  QStringLiteral("12.5"));
        EXPECT_EQ(Ulozeno(QStringLiteral("ZPMZ Nastaveni"), QStringLiteral("Stavebni")), QStringLiteral("0"));
        EXPECT_EQ(Ulozeno(QStringLiteral("ZPMZ"), QStringLiteral("FUdaje2014Name")),
                  QStringLiteral("Liberation Mono"));
        // What the dialog shows after "Storno" is what it had.
        EXPECT_EQ(d.Parametry().OkrajHorni, QStringLiteral("12.5"));
    }
    // The first dialog is already destroyed here, so these values can only have come through the
    // store.
    TfParam d;
    const TParametryZPMZ P = d.Parametry();
    EXPECT_EQ(P.OkrajHorni, QStringLiteral("12.5"));
    EXPECT_EQ(P.OkrajLevy, QStringLiteral("20"));
    EXPECT_TRUE(P.NetiskForm);
    EXPECT_FALSE(P.NetiskOverovatel);
    EXPECT_EQ(P.Stavebni, 0);
    EXPECT_EQ(P.FontUdaje.Font.family(), QStringLiteral("Liberation Mono"));
    EXPECT_TRUE(P.FontUdaje.Font.underline());
    EXPECT_TRUE(P.FontUdaje.Font.italic());
    // The form font was not touched, so saving the data font must not spill over into it.
    EXPECT_EQ(P.FontForm.Font.family(), QStringLiteral("Arial"));
    // Nothing is written while the dialog is not hidden.
    d.OkrajLevy->setText(QStringLiteral("1"));
    // This second dialog was never shown or hidden, so the store still holds the 20 saved by the
    // first one.
    EXPECT_EQ(Ulozeno(QStringLiteral("ZPMZ Nastaveni"), QStringLiteral("OkrajLevy")), QStringLiteral("20"));
}

TEST_F(ZPMZOkno, ThePrintableIsOnePageNamedZPMZ)
{
    TStranaZPMZ Strana;
    TZPMZGrafika g(Strana);
    // Asking for page 3 of a one-page printable must leave the current page at 1.
    g.NastavStranu(3);
    EXPECT_EQ(g.VratPocetStran(), 1);
    EXPECT_EQ(g.VratAktStranu(), 1);
    EXPECT_EQ(g.VratNazev(), QStringLiteral("ZPMZ"));
}

TEST_F(ZPMZOkno, AMarginThatIsNoNumberIsToldAndNothingIsDrawn)
{
    TfParam d;
    // The field accepts the decimal comma as text; it is refused later, when the margins are
    // converted for drawing.
    d.OkrajLevy->setText(QStringLiteral("1,5"));
    TStranaZPMZ Strana;
    Strana.NaplnUdaje(ZaznamZPMZ(), {});
    TZPMZGrafika g(Strana);
    TZaznamKresby k;
    // Has to exist before the drawing calls, as it collects the messages they raise.
    platform::ScriptedResponder Odpovedi;
    g.PreberParam(k);
    g.Vykresli(nullptr, k, true, true);
    // Taking the parameters and drawing together report the bad margin once, not once per call.
    ASSERT_EQ(Odpovedi.asked().size(), 1);
    EXPECT_EQ(Odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
    EXPECT_EQ(Odpovedi.asked()[0].text, QStringLiteral("'1,5' není platné číslo."));
    EXPECT_TRUE(k.Texty.isEmpty());
    EXPECT_TRUE(k.Cary.isEmpty());

    // The same printable and recorder are used again: after the correction the full form of 24
    // lines appears and the message count stays at 1, so the earlier refusal does not stick.
    d.OkrajLevy->setText(QStringLiteral("15"));
    g.PreberParam(k);
    g.Vykresli(nullptr, k, true, true);
    EXPECT_EQ(k.Cary.size(), 24);
    EXPECT_EQ(Odpovedi.asked().size(), 1);
}

// The page as a surveyor hands it over: a PDF whose page shows the labels and the data, inside
// the paper.
TEST_F(ZPMZOkno, ThePageExportsToAPDFWithLabelsAndData)
{
    if (!testsupport::hasPoppler()) GTEST_SKIP() << "poppler-utils missing";
    TfParam d;
    // The verifier's name is among the texts looked for below and would be missing with the
    // default setting.
    d.NetiskOverovatel->setChecked(false);
    TStranaZPMZ Strana;
    Strana.NaplnUdaje(ZaznamZPMZ(), {});
    TZPMZGrafika g(Strana);
    const QString Pdf = Slozka.filePath(QStringLiteral("zpmz.pdf"));
    // Answers the file choice with the path in the temporary folder, so the export runs without a
    // user.
    TSkriptovanaVolbaSouboru Volba({Pdf});
    platform::RecordingLauncher Prohlizec;
    platform::ScriptedResponder Odpovedi;
    ASSERT_TRUE(TiskDoPDF(g, QStringLiteral("ZPMZ")));
    EXPECT_TRUE(Odpovedi.asked().isEmpty());

    // The final "-" makes pdftotext write to standard output, which is where the text is taken
    // from.
    const QString Text = testsupport::poppler(QStringLiteral("pdftotext"),
                                              {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    for (const char* t : {"ZÁZNAM PODROBNÉHO MĚŘENÍ ZMĚN", "Vyhotovitel", "Katastrální úřad pro",
                          "Číslo záznamu", "Číslo geometrického plánu (zakázky)", "Důvod změny:", "Veveří",
                          "Jihomoravský kraj", "Brno-město", "Ing. Jan Novák", "15-2025", "rozdělení pozemku",
                          "Eva Šťastná", "Poznámka: měřeno GNSS", "Ing. Petra Dvořáková", "Rok:", "2025"})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(t))) << t << " missing in:\n" << Text.toStdString();

    const QList<QImage> Stranky = testsupport::pdfPages(Pdf, 100);
    ASSERT_EQ(Stranky.size(), 1);
    const QImage& s = Stranky[0];
    // Grows into the bounding box of the dark pixels. It starts as a null rectangle, which a union
    // ignores, so the first dark pixel sets it. Pale edge smoothing stays out because of the
    // threshold of 128.
    QRect Kresba;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (qGray(s.pixel(x, y)) < 128) Kresba |= QRect(x, y, 1, 1);
    // The box of 181 mm starts at the left margin of 15 mm, the title 10 mm above the box at
    // the top margin of 10 mm: everything lies inside the paper, 5 mm or more from its edges.
    const double mm = 100 / 25.4;
    // At 100 dots per inch one millimetre is about 3.94 pixels, so the 5 mm limit is int(19.7) =
    // 19 pixels.
    EXPECT_GE(Kresba.left(), int(5 * mm)) << Kresba.left();
    EXPECT_GE(Kresba.top(), 0);
    EXPECT_LE(Kresba.right(), s.width() - int(5 * mm));
    EXPECT_LE(Kresba.bottom(), s.height() - int(5 * mm));
    // The box is 181 mm wide at the margin of 15 mm, less the printer's unprintable offset.
    EXPECT_NEAR(Kresba.left(), 15 * mm, 1.5 * mm);
    // 181 mm is about 713 pixels and the tolerance about 2. The width is held tighter than the
    // left edge, as a shift by the printer offset does not change it.
    EXPECT_NEAR(Kresba.width(), 181 * mm, 0.5 * mm);
}
