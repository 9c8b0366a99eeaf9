/*
 * Runs whole imports of a generated file with the progress window installed and observes that
 * window from inside the import. The import call blocks the test, so a timer does the observing;
 * it gets its turn whenever the import lets events through. One test records what the window shows
 * and checks that it is gone afterwards, the other presses its cancel button and checks what is
 * left on disk.
 */
#include "RodoDuze/ui/fTeplomerImportVFK.h"
#include "VfkTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QByteArray VelkySoubor()
{
    QByteArray data = "&BZDPAZE;KOD N1;NAZEV T60\r\n";
    // With events let through every 100 rows, 2000 rows give the timer about 20 chances to run; a
    // file below 100 rows could finish without the window being observed.
    for (int i = 0; i < 2000; ++i)
        data += "&DZDPAZE;" + QByteArray::number(i % 10) + ";\"Název\"\r\n";
    return vfktest::SouborUtf8(data);
}

class TeplomerImportu : public ::testing::Test
{
protected:
    void SetUp() override { InstalujTeplomerImportuVFK(); }
    // The installed factory is global, so it is replaced with an empty one, or imports in later
    // tests would open the window too.
    void TearDown() override { NastavTvurcePrubehuImportuVFK({}); }
};

} // namespace

TEST_F(TeplomerImportu, TheWindowShowsTheImportModallyAndGoesAway)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    QString titulek, text;
    // Starts below any real value: if the timer never finds the window, this stays at -1 and the
    // check for more than 0 fails.
    int procent = -1;
    bool modalni = false;
    // Looks at the window while the import runs (the import lets events through every 100 rows).
    QTimer pozorovatel;
    // The lambda writes to the locals by reference. The timer is declared after them and so
    // destroyed before them, which keeps the references valid.
    QObject::connect(&pozorovatel, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* okno = qobject_cast<TFormTeplomerImportVFK*>(w);
            if (!okno || !okno->isVisible()) continue;
            // Each tick overwrites the earlier values, so the checks below see the last look at
            // the window.
            titulek = okno->windowTitle();
            text = okno->Label2()->text();
            procent = okno->ProgressBar1()->value();
            modalni = okno->windowModality() == Qt::ApplicationModal;
        }
    });
    pozorovatel.start(0);
    const QString db = imp.Importuj(imp.Zapis(QStringLiteral("velky.vfk"), VelkySoubor()));
    pozorovatel.stop();
    EXPECT_EQ(imp.importer.Vysledek(), TDMctiVFK::TVysledek::Importovano);
    EXPECT_FALSE(db.isEmpty());
    EXPECT_EQ(titulek, QStringLiteral("Import dat ze souboru *.VFK"));
    EXPECT_EQ(text, QStringLiteral("Probíhá načtení dat...  ZDPAZE"));
    EXPECT_GT(procent, 0);
    EXPECT_TRUE(modalni);
    // Even a hidden window would still be among the top-level widgets, so this demands that it was
    // destroyed, not just closed.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TFormTeplomerImportVFK*>(w), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(TeplomerImportu, StornoCancelsAndLeavesNoDatabase)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    QTimer storno;
    QObject::connect(&storno, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* okno = qobject_cast<TFormTeplomerImportVFK*>(w);
            if (!okno || !okno->isVisible()) continue;
            // The button is found by its caption, so a changed caption means no click and an
            // import that runs to its end.
            for (QPushButton* b : okno->findChildren<QPushButton*>()) {
                if (b->text() == QStringLiteral("Storno")) b->click();
            }
        }
    });
    storno.start(0);
    const QString db = imp.Importuj(imp.Zapis(QStringLiteral("storno.vfk"), VelkySoubor()));
    storno.stop();
    EXPECT_EQ(imp.importer.Vysledek(), TDMctiVFK::TVysledek::Zruseno);
    EXPECT_TRUE(db.isEmpty());
    // Cancelling must not bring up any message box.
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    // Hidden files are listed as well, so a leftover temporary or journal file would show up
    // beside the source file.
    EXPECT_EQ(QDir(imp.slozka.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("storno.vfk")});
}
