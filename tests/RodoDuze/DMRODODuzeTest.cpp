/*
 * These tests drive the data module from opening a land registry file to closing its database, and
 * watch the messages and the busy box on the way. The global VFKFileName says which file to open;
 * the module imports it into a .db3 of the same base name beside it and then keeps a read-only
 * connection. The fixture sets the import template first and clears the global afterwards, since
 * the name would otherwise carry over into the next test.
 */
#include "RodoDuze/DMRODODuze.h"
#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNDB.h"
#include "VfkTestSupport.h"
#include "document/Sdilene.h"
#include "platform/BusyBox.h"

#include <gtest/gtest.h>

namespace {

// One block line and one parcel. The identifier ends in 306, the code that the first test expects
// from KodRizeni.
const QByteArray Data = "&BPAR;ID N30;STAV_DAT N2\r\n&DPAR;2933121306;0\r\n";

class DataModul : public ::testing::Test
{
protected:
    void SetUp() override { dm.Importer().Sablona = vfktest::Sablona(); }
    void TearDown() override { VFKFileName.clear(); }

    // Members are destroyed in reverse order: dm goes first, while the folder of soubory and the
    // scripted answers still exist.
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru soubory;
    TDMRODODuze dm;
};

} // namespace

TEST_F(DataModul, OpensTheDatabaseOfTheCurrentFileOnceAndReadOnly)
{
    EXPECT_EQ(DMRODODuze, &dm);
    EXPECT_EQ(DMctiVFK, &dm.Importer());
    VFKFileName = soubory.Zapis(QStringLiteral("a.vfk"), vfktest::SouborUtf8(Data));
    int dotazu = 0;
    // An empty name stands for a user who closes the dialog without choosing. The counter tells a
    // silent opening from one that asked.
    dm.VyberSouboru = [&](const QString&) {
        ++dotazu;
        return QString();
    };
    ASSERT_TRUE(dm.OtevreniDatabaze(false, QString()));
    EXPECT_TRUE(dm.Otevreno());
    EXPECT_TRUE(dm.LiteConnection1().isReadOnly());
    EXPECT_EQ(QFileInfo(dm.LiteConnection1().path()).fileName(), QStringLiteral("a.db3"));
    EXPECT_EQ(TISKNDB().KodRizeni(), QStringLiteral("306"));

    // Open already: neither a question nor a second import.
    const QDateTime vytvorena = QFileInfo(soubory.Cesta(QStringLiteral("a.db3"))).lastModified();
    EXPECT_TRUE(dm.OtevreniDatabaze(false, QString()));
    EXPECT_EQ(dotazu, 0);
    // An equal modification time shows that the second call left the database file as it was.
    EXPECT_EQ(QFileInfo(soubory.Cesta(QStringLiteral("a.db3"))).lastModified(), vytvorena);

    // Asking for a file that the user does not choose.
    EXPECT_FALSE(dm.OtevreniDatabaze(true, soubory.slozka.path()));
    EXPECT_EQ(dotazu, 1);
    dm.Zavri();
    EXPECT_FALSE(dm.Otevreno());
    EXPECT_THROW(TISKNDB(), EISKNChyba);
}

TEST_F(DataModul, AChosenArchiveOpensTheDatabaseOfItsName)
{
    const QString archiv = soubory.Cesta(QStringLiteral("Katastr.zip"));
    ASSERT_TRUE(vfktest::Zip(archiv, {{QStringLiteral("x.vfk"), vfktest::SouborUtf8(Data)}}));
    QString slozka;
    dm.VyberSouboru = [&](const QString& vychozi) {
        // Keeps the folder the module offers as the starting point, so that it can be compared
        // with the one passed in.
        slozka = vychozi;
        return archiv;
    };
    ASSERT_TRUE(dm.OtevreniDatabaze(true, soubory.slozka.path()));
    EXPECT_EQ(slozka, soubory.slozka.path());
    EXPECT_EQ(VFKFileName, archiv);
    EXPECT_EQ(dm.LiteConnection1().path(), soubory.Cesta(QStringLiteral("Katastr.db3")));
}

TEST_F(DataModul, AFailedImportLeavesTheModuleClosedEvenWhenAnotherDatabaseWasOpen)
{
    VFKFileName = soubory.Zapis(QStringLiteral("dobry.vfk"), vfktest::SouborUtf8(Data));
    ASSERT_TRUE(dm.Otevri());
    // The quote before 1 is never closed, so this import fails after the good database was already
    // open.
    VFKFileName =
        soubory.Zapis(QStringLiteral("vadny.vfk"), vfktest::SouborUtf8("&BPAR;ID N30\r\n&DPAR;\"1\r\n"));
    EXPECT_FALSE(dm.Otevri());
    EXPECT_FALSE(dm.Otevreno());
    EXPECT_FALSE(dm.LiteConnection1().isOpen());
    EXPECT_FALSE(QFileInfo::exists(soubory.Cesta(QStringLiteral("vadny.db3"))));
    // A file that is gone opens nothing and says nothing more.
    const qsizetype zprav = odpovedi.asked().size();
    VFKFileName = soubory.Cesta(QStringLiteral("neni.vfk"));
    EXPECT_FALSE(dm.Otevri());
    EXPECT_EQ(odpovedi.asked().size(), zprav);
}

namespace {

// Records what the busy box showed and whether the database was open at that moment.
class ZaznamHlaseni : public platform::BusyBox
{
public:
    // The box registers itself for its own lifetime, so a test creates it before the opening it
    // wants to record.
    ZaznamHlaseni() { platform::setBusyBox(this); }
    ~ZaznamHlaseni() override { platform::setBusyBox(nullptr); }
    void showBusy(const QString& text) override
    {
        // The suffix is evaluated at the moment of the call, which is how the tests learn that the
        // connection was already open when the text appeared.
        zaznam.append(text + (DMRODODuze && DMRODODuze->LiteConnection1().isOpen() ? " (otevřeno)" : ""));
    }
    void hideBusy() override { zaznam.append(QStringLiteral("-")); }

    QStringList zaznam;
};

} // namespace

TEST_F(DataModul, TheBusyBoxShowsWhileTheDatabaseOpensAndHidesAfterwards)
{
    const ZaznamHlaseni hlaseni;
    VFKFileName = soubory.Zapis(QStringLiteral("a.vfk"), vfktest::SouborUtf8(Data));
    ASSERT_TRUE(dm.Otevri());
    EXPECT_EQ(hlaseni.zaznam, QStringList({QStringLiteral("Probíhá otevírání databáze... (otevřeno)"), "-"}));
}

TEST_F(DataModul, TheBusyBoxHidesBeforeTheMessageOfADatabaseThatCannotBeRead)
{
    ZaznamHlaseni hlaseni;
    VFKFileName = soubory.Zapis(QStringLiteral("a.vfk"), vfktest::SouborUtf8(Data));
    ASSERT_TRUE(dm.Otevri());
    dm.Zavri();
    // The first, successful opening has filled the record too; only the second one is to be
    // compared.
    hlaseni.zaznam.clear();
    // The database of an unchanged file is reused; without its parcels it cannot be read.
    {
        // The inner block closes this writing connection before the module opens the same file
        // again.
        platform::SqliteDb db;
        db.open(soubory.Cesta(QStringLiteral("a.db3")), platform::SqliteDb::Mode::ReadWrite);
        platform::SqliteStatement(db, QStringLiteral("DROP TABLE par")).step();
    }
    const qsizetype zprav = odpovedi.asked().size();
    EXPECT_FALSE(dm.Otevri());
    EXPECT_EQ(hlaseni.zaznam, QStringList({QStringLiteral("Probíhá otevírání databáze... (otevřeno)"), "-"}));
    // Exactly one message more than before, so the failure is reported once.
    ASSERT_EQ(odpovedi.asked().size(), zprav + 1);
    EXPECT_TRUE(
        odpovedi.asked().back().text.startsWith(QStringLiteral("Chyba při otevírání pomocné databáze VFK.")));
}
