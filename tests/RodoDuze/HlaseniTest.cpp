/*
 * Checks the busy window in three settings: alone, driven by nested BusyGuard objects, and shown
 * while a database opens. The last two register a box through setBusyBox, after which guards and
 * the opening code reach it through that shared pointer. Destroying the registered box clears the
 * pointer, so a box local to a test leaves nothing dangling for the next one.
 */
#include "platform/ui/Hlaseni.h"
#include "RodoDuze/DMRODODuze.h"
#include "VfkTestSupport.h"
#include "document/Sdilene.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The program's busy box, noting how it looked each time it was asked to show.
class SledovaneHlaseni : public THlaseni
{
public:
    void showBusy(const QString& text) override
    {
        // The base class must run first, so that the note describes the window as already titled
        // and shown. The last field reads 0 while DMRODODuze is null.
        THlaseni::showBusy(text);
        zaznam.append(
            QStringLiteral("%1|%2|%3")
                .arg(windowTitle(), isVisible() ? QStringLiteral("vidět") : QStringLiteral("skryto"))
                .arg(DMRODODuze && DMRODODuze->Otevreno()));
    }
    QStringList zaznam;
};

} // namespace

TEST(Hlaseni, ASmallWindowOnTopWhoseCaptionIsTheMessage)
{
    THlaseni hlaseni;
    EXPECT_TRUE(hlaseni.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    hlaseni.showBusy(QStringLiteral("Probíhá otevírání databáze..."));
    EXPECT_TRUE(hlaseni.isVisible());
    EXPECT_EQ(hlaseni.windowTitle(), QStringLiteral("Probíhá otevírání databáze..."));
    EXPECT_EQ(hlaseni.Zprava()->text(), QStringLiteral("Probíhá otevírání databáze..."));
    EXPECT_LT(hlaseni.height(), 120);
    hlaseni.hideBusy();
    EXPECT_FALSE(hlaseni.isVisible());
}

TEST(Hlaseni, NestedGuardsBringBackTheOuterMessage)
{
    THlaseni hlaseni;
    platform::setBusyBox(&hlaseni);
    {
        const platform::BusyGuard vnejsi(QStringLiteral("Probíhá import..."));
        {
            const platform::BusyGuard vnitrni(QStringLiteral("Probíhá otevírání databáze..."));
            EXPECT_EQ(hlaseni.windowTitle(), QStringLiteral("Probíhá otevírání databáze..."));
        }
        // The end of the inner guard restores the outer text and keeps the box up. Only the end of
        // the outermost guard hides it, and the box stays registered even then.
        EXPECT_TRUE(hlaseni.isVisible());
        EXPECT_EQ(hlaseni.windowTitle(), QStringLiteral("Probíhá import..."));
    }
    EXPECT_FALSE(hlaseni.isVisible());
    EXPECT_EQ(platform::busyBox(), &hlaseni);
}

TEST(Hlaseni, TheBoxShowsWhileTheViewersDatabaseOpens)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru soubory;
    SledovaneHlaseni hlaseni;
    platform::setBusyBox(&hlaseni);
    {
        TDMRODODuze dm;
        dm.Importer().Sablona = vfktest::Sablona();
        VFKFileName =
            soubory.Zapis(QStringLiteral("a.vfk"),
                          vfktest::SouborUtf8("&BPAR;ID N30;STAV_DAT N2\r\n&DPAR;2933121306;0\r\n"));
        ASSERT_TRUE(dm.OtevreniDatabaze(false, QString()));
        // VFKFileName is a global, so it is emptied before later tests can read it.
        VFKFileName.clear();
    }
    // Exactly one entry is allowed, and its final 1 means that the data module already reported
    // Otevreno when the message appeared.
    EXPECT_EQ(hlaseni.zaznam, QStringList(QStringLiteral("Probíhá otevírání databáze...|vidět|1")));
    EXPECT_FALSE(hlaseni.isVisible());
    // A freed box is no longer the program's.
    {
        THlaseni docasne;
        // docasne takes the place of hlaseni. When it goes, the pointer becomes null and does not
        // return to hlaseni, although that box still exists.
        platform::setBusyBox(&docasne);
    }
    EXPECT_EQ(platform::busyBox(), nullptr);
}
