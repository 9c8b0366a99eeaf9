// The input window's import of an old ".zds" record file: the file dialog (through a scripted
// chooser), the rows in the grids, the modified flag and the message of a refused file.

#include "app/VolbaSouboru.h"
#include "app/fKvz.h"
#include "app/fVstData.h"
#include "document/PuvParc.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/ZarnRec.h"
#include "document/ui/BrowseGrid.h"
#include "platform/MessageBox.h"
#include "platform/SettingsStore.h"

#include "TestSupport.h"
#include "document/GeneratorZds.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

using platform::MessageButton;

namespace {

// The tests trigger the window's import command for generated ".zds" files and compare the dialog
// request, the shared document and the messages. SetUp resets the shared document, builds the main
// and input windows directly and then sets the job's folder. Each test queues a file name in the
// chooser before triggering the command, because the dialog takes its answer from there. The
// outcome is read from GlobSoubor, the grid and the window's modified flag.
class VstDataImportZdsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(slozka.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        InicializujSdilene();
        platform::UserRegistry::instance().eraseKey(QString());
        platform::UserRegistry::instance().flush();
        hlavni = std::make_unique<TMainForm>();
        okno = std::make_unique<TVstData>();
        GlobSoubor->Dir = slozka.path() + QLatin1Char('/');
        DataZmenena = false;
    }
    void TearDown() override
    {
        // The windows go before the document they work on is reset, the input window first, in the
        // reverse order of their creation.
        okno.reset();
        hlavni.reset();
        InicializujSdilene();
    }

    QString Soubor(const QByteArray& obsah)
    {
        // The name is fixed, so a second call in one test would write to the same path.
        const QString cesta = slozka.filePath(QStringLiteral("parcely.zds"));
        EXPECT_TRUE(testsupport::writeAll(cesta, obsah));
        return cesta;
    }

    QTemporaryDir slozka;
    platform::ScriptedResponder odpovedi;
    TSkriptovanaVolbaSouboru volba;
    std::unique_ptr<TMainForm> hlavni;
    std::unique_ptr<TVstData> okno;
};

generator::TZdsZaznam Kultura(std::uint8_t ParDil, double Vymera)
{
    generator::TZdsZaznam z;
    // All records carry the same parcel number and differ in ParDil and area, so that they belong
    // to one parcel.
    z.PCisP = "45";
    z.ParDil = ParDil;
    z.Vym1 = Vymera;
    z.DruhP = "zahrada";
    return z;
}

} // namespace

TEST_F(VstDataImportZdsTest, CommandOpensTheZdsFilterInTheJobsFolderAndImportsTheRows)
{
    ASSERT_TRUE(okno->Akce.ImportZarn->isEnabled());
    volba.Pridej(Soubor(generator::zds({Kultura(1, 300), Kultura(2, 200)})));
    okno->Akce.ImportZarn->trigger();

    ASSERT_EQ(volba.Dotazy().size(), 1);
    const TDotazNaSoubor& d = volba.Dotazy().first();
    EXPECT_EQ(d.Druh, TDotazNaSoubor::TDruh::Otevrit);
    // The list of the job-file open dialog, shown at its ".zds" filter.
    EXPECT_EQ(d.Filtry, (QStringList{QStringLiteral("Soubory s daty (*.kvz)"),
                                     QStringLiteral("Soubory Zarn DOS (*.zds)"),
                                     QStringLiteral("Soubory Zarn ISKN (*.zgp)")}));
    // The index counts from 1, so 2 is the ".zds" entry.
    EXPECT_EQ(d.IndexFiltru, 2);
    EXPECT_EQ(d.Slozka, slozka.path() + QLatin1Char('/'));

    ASSERT_EQ(GlobSoubor->ColPuvParc->Count(), 1);
    // Two records of parcel 45 become one row with their areas added: 300 + 200 = 500.
    EXPECT_EQ(static_cast<TPuvParc*>(GlobSoubor->ColPuvParc->Items(0))->Data.vym, 500);
    EXPECT_EQ(okno->GridPuvParc->model()->index(0, 0).data().toString(), QStringLiteral("45"));
    EXPECT_TRUE(okno->DokumentZmenen());
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST_F(VstDataImportZdsTest, CancelledDialogChangesNothing)
{
    // An empty name stands for a dialog closed without a choice.
    volba.Pridej(QString());
    okno->Akce.ImportZarn->trigger();
    EXPECT_EQ(volba.Dotazy().size(), 1);
    EXPECT_EQ(GlobSoubor->ColPuvParc->Count(), 0);
    EXPECT_FALSE(okno->DokumentZmenen());
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST_F(VstDataImportZdsTest, RefusedFileIsReportedAndImportsNothing)
{
    QByteArray obsah = generator::zds({Kultura(1, 300), Kultura(2, 200)});
    // Skipping one whole record reaches the second one. Its text length becomes 40, more than the
    // 32 that the field can hold, while the first record stays valid.
    obsah[TZarnRec::Velikost + generator::offset::DruhP] = char(40);
    const QString cesta = Soubor(obsah);
    volba.Pridej(cesta);
    okno->Akce.ImportZarn->trigger();

    ASSERT_EQ(odpovedi.asked().size(), 1);
    const platform::Message& m = odpovedi.asked().first();
    EXPECT_EQ(m.caption, QStringLiteral("Chyba"));
    EXPECT_EQ(m.icon, platform::MessageIcon::Error);
    // The message counts records from 1 and shows the path with the platform's own separators.
    EXPECT_EQ(m.text,
              QStringLiteral("Soubor %1 je neúplný nebo poškozený: záznam č. 2: délka textu v poli „druh "
                             "pozemku“ (40) přesahuje jeho velikost 32. Nebylo z něj načteno nic.")
                  .arg(QDir::toNativeSeparators(cesta)));
    // The valid first record must not be imported either: a file is taken whole or not at all.
    EXPECT_EQ(GlobSoubor->ColPuvParc->Count(), 0);
    EXPECT_FALSE(okno->DokumentZmenen());
}
