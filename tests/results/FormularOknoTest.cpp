// The results window with its form templates: read at creation from the program folder, shown
// in the header box above each table; without them one message and tables without forms.

#include "document/Sdilene.h"
#include "platform/MessageBox.h"
#include "platform/ui/Tiskarna.h"
#include "results/Formular.h"
#include "results/ParametryVysledku.h"
#include "results/ui/GridGrafika.h"
#include "results/ui/MujGrid.h"
#include "results/ui/fNahled.h"
#include "results/ui/fVysledky.h"
#include "results/ui/fVysledkyImpl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace {

class FormularOkno : public ::testing::Test
{
protected:
    void SetUp() override { puvodni = CestaProgramu; }
    void TearDown() override { CestaProgramu = puvodni; }
    QString puvodni;
};

// Dark pixels of a widget as it paints.
int TmavychBodu(QWidget& W)
{
    const QImage Obraz = W.grab().toImage();
    int n = 0;
    for (int y = 0; y < Obraz.height(); ++y)
        for (int x = 0; x < Obraz.width(); ++x)
            if (qGray(Obraz.pixel(x, y)) < 100) ++n;
    return n;
}

} // namespace

TEST_F(FormularOkno, ReadsTheFourTemplatesIntoTheGridsAndShowsTheHeader)
{
    CestaProgramu = QStringLiteral(KVZ_PROGRAM_DIR "/");
    const platform::ScriptedResponder Odpovedi;
    TVysledky Okno;
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
    QList<std::shared_ptr<TFormular>> F;
    ASSERT_TRUE(NactiFormulare(CestaProgramu, 4, F).Uspech());
    const auto Stejne = [](const std::shared_ptr<const TSablonaFormulare>& a, const TFormular& b) {
        const auto* f = dynamic_cast<const TFormular*>(a.get());
        return f && f->Texty == b.Texty && f->Linie == b.Linie && f->TextyTl == b.TextyTl &&
               f->LinieTl == b.LinieTl;
    };
    EXPECT_TRUE(Stejne(Okno.GridVykaz->Formular, *F[0]));
    EXPECT_TRUE(Stejne(Okno.GridVypocet->Formular, *F[1]));
    EXPECT_TRUE(Stejne(Okno.GridBPEJ->Formular, *F[2]));
    EXPECT_TRUE(Stejne(Okno.GridVykaz->PopPolForm, *F[3]));
    EXPECT_FALSE(Okno.GridVypocet->PopPolForm);

    // The header box draws the template: far more than the bare frame of the columns.
    Okno.resize(1200, 700);
    Okno.show();
    Okno.UkazStranu(TVysledky::StranaVykaz);
    TPaintBoxVysl& Box = *Okno.PaintBoxVyk;
    const int SeSablonou = TmavychBodu(Box);
    const auto Sablona = Okno.GridVykaz->Formular;
    Okno.GridVykaz->Formular = nullptr;
    const int BezSablony = TmavychBodu(Box);
    Okno.GridVykaz->Formular = Sablona;
    EXPECT_GT(SeSablonou, 3 * BezSablony);
    if (qEnvironmentVariableIsSet("KVZ_SNIMEK")) Okno.grab().save(qEnvironmentVariable("KVZ_SNIMEK"));
}

TEST_F(FormularOkno, MissingTemplatesAreSaidOnceAndTheTablesPrintWithout)
{
    QTemporaryDir Prazdna;
    ASSERT_TRUE(Prazdna.isValid());
    const platform::ScriptedResponder Odpovedi;
    bool Oznameno = false;
    EXPECT_TRUE(SablonyVysledku(Prazdna.path(), Oznameno).isEmpty());
    EXPECT_TRUE(SablonyVysledku(Prazdna.path(), Oznameno).isEmpty());
    ASSERT_EQ(Odpovedi.asked().size(), 1);
    EXPECT_EQ(Odpovedi.asked()[0].caption, QStringLiteral("Chyba"));
    EXPECT_EQ(Odpovedi.asked()[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(Odpovedi.asked()[0].text,
              QStringLiteral(
                  "Soubor formulářů %1 nelze otevřít.\nTabulky výsledků se budou tisknout bez formulářů.")
                  .arg(Prazdna.filePath(QStringLiteral("Linie.RSC"))));

    // The window starts all the same, its tables without templates.
    CestaProgramu = Prazdna.path() + QLatin1Char('/');
    TVysledky Okno;
    EXPECT_FALSE(Okno.GridVykaz->Formular);
    EXPECT_FALSE(Okno.GridVykaz->PopPolForm);
    EXPECT_LE(Odpovedi.asked().size(), 2);
}

// The preview shows each table on its form as the virtual A4 printer prints it: the whole form
// on the printable area, its right frame inside the area's edge, where the preview cuts it off.
TEST_F(FormularOkno, ThePreviewShowsEachFormWholeOnTheVirtualA4Printer)
{
    CestaProgramu = QStringLiteral(KVZ_PROGRAM_DIR "/");
    ParametryVysledku() = TParametryVysledku();
    platform::selectVirtualPrinter();
    const platform::ScriptedResponder Odpovedi;
    TVysledky Okno;
    for (const int Strana : {TVysledky::StranaVypocet, TVysledky::StranaVykaz, TVysledky::StranaBPEJ}) {
        SCOPED_TRACE(Strana);
        Okno.UkazStranu(Strana);
        Okno.AktGrid->Tabulka().PridejRadky(5);
        Okno.AktGrid->Tabulka().NastavText(0, 0, QStringLiteral("12/1"));
        Okno.AktGrid->Tabulka().KonecForm = 5;
        TGridGrafika Grafika(Okno);
        TNahled Nahled;
        Nahled.resize(900, 700);
        Nahled.Grafika = &Grafika;
        Nahled.show();
        QApplication::processEvents();
        Nahled.NastavZoom(200 - Nahled.Zoom);
        const QImage Obraz = Nahled.PaintBox1->grab().toImage();
        Nahled.Grafika = nullptr;
        // The rightmost column of the page that holds anything drawn.
        int Pravy = -1;
        for (int x = Obraz.width() - 1; x >= 0 && Pravy < 0; --x)
            for (int y = 0; y < Obraz.height(); ++y)
                if (qGray(Obraz.pixel(x, y)) < 128) {
                    Pravy = x;
                    break;
                }
        ASSERT_GE(Pravy, 0);
        // Half a millimetre at least between the drawing and the edge of the printable area.
        EXPECT_LE(Pravy, Obraz.width() - 1 - Nahled.NahKresba.MX(5));
        // That column is the form's frame, drawn down the rows.
        int Tmavych = 0;
        for (int y = 0; y < Obraz.height(); ++y)
            if (qGray(Obraz.pixel(Pravy, y)) < 128) ++Tmavych;
        EXPECT_GT(Tmavych, Nahled.NahKresba.MY(150));
    }
    ParametryVysledku() = TParametryVysledku();
}
