/*
 * Checks how the viewer's configuration is created, stored, loaded and refused, working on the
 * same settings store that the configuration itself uses. The fixture erases the key before and
 * after each test, so a test sees only what it has written. Its helpers put single values in the
 * store as text and read them back, which lets a test plant values of a wrong type and look at the
 * stored form without going through LoadConfiguration. Folder paths come back with a closing
 * slash, and a work folder that is refused on loading is replaced by the private one held in prac.
 */
#include "RodoDuze/ISKNKonfigurace.h"
#include "RodoDuze/ISKNChyba.h"
#include "platform/PrivateFolder.h"
#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace {

// Must be the key under which SaveConfiguration writes; otherwise the erasing between tests would
// miss what a test has saved.
const QString Klic = QStringLiteral("RODODuze");

// Every test starts without the viewer's key.
class Konfigurace : public ::testing::Test
{
protected:
    void SetUp() override { Vymaz(); }
    void TearDown() override { Vymaz(); }

    static void Vymaz()
    {
        platform::UserRegistry::instance().eraseKey(Klic);
        platform::UserRegistry::instance().flush();
    }
    static void Zapis(const char* Hodnota, const QString& Text)
    {
        platform::RegistryStore store(QStringLiteral("test"));
        store.writeString(Klic, QLatin1String(Hodnota), Text);
        store.flush();
    }
    // The fallback text tells a value that is absent from one that is stored empty.
    static QString Ulozeno(const char* Hodnota)
    {
        const platform::RegistryStore store(QStringLiteral("test"));
        return store.readString(Klic, QLatin1String(Hodnota), QStringLiteral("<není>"));
    }
    static QStringList UlozeneHodnoty()
    {
        const platform::RegistryStore store(QStringLiteral("test"));
        return store.keys(Klic);
    }

    // Both paths are computed when the fixture object is constructed, which is before SetUp erases
    // the key.
    const QString prac = PracovniSlozkaISKN();
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/html/");
};

} // namespace

TEST_F(Konfigurace, ANewConfigurationHoldsTheDefaultsAndItsWorkFolderIsPrivate)
{
    ASSERT_EQ(prac, platform::privateFolder() + QStringLiteral("RODODuze/"));
    EXPECT_TRUE(JeBezpecnaPracovniSlozka(prac));
    // The mask keeps just the write bits of the group and of others, so an empty result means
    // neither may write. Read rights are not judged here.
    EXPECT_EQ(QFile::permissions(prac) & (QFile::WriteGroup | QFile::WriteOther), QFileDevice::Permissions());

    const TISKNKonfigurace k;
    EXPECT_EQ(QRect(k.WndLeft, k.WndTop, k.WndWidth, k.WndHeight), QRect(100, 100, 600, 500));
    EXPECT_EQ(k.WndState, TStavOkna::wsNormal);
    EXPECT_EQ(k.TmpPath(), prac);
    // A new object holds -1; the host defaults change it to 0, so the two states can be told
    // apart.
    EXPECT_EQ(k.TimeOut, -1);
    EXPECT_EQ(k.HTMLPath(), program);
    EXPECT_EQ(k.ConfigDir(), QString());
    EXPECT_EQ(k.ISKNPath(), QString());
    EXPECT_EQ(k.NastaveniVypisuParcel.TypVypisu, TTypVypisuParcel::vpStandard);
    EXPECT_TRUE(k.NastaveniVypisuParcel.VypisovatSumarizaci);
    EXPECT_TRUE(k.NastaveniVypisuParcel.VypisovatPravniVztahy);
    EXPECT_FALSE(k.SkryvatOkno);
    EXPECT_TRUE(k.StayOnTop);
    EXPECT_TRUE(k.OtevritVNovemProhlizeci);
    EXPECT_EQ(k.NastaveniDlgLV.CisloTel, 0);
    EXPECT_EQ(k.NastaveniDlgPar.CisloParcely, QString());
}

TEST_F(Konfigurace, AFirstRunTakesTheHostDefaultsAndStoresThemInTheirOrder)
{
    TISKNKonfigurace k;
    // 77 is neither the built-in -1 nor the host's 0, so any write to the field by the failed load
    // would show.
    k.TimeOut = 77;
    EXPECT_FALSE(k.LoadConfiguration());
    EXPECT_EQ(k.TimeOut, 77) << "nothing changes without the key";

    TNastaveniProxy pripojeni;
    pripojeni.UseProxy = true;
    pripojeni.ProxyServer = QStringLiteral("proxy.example");
    pripojeni.ProxyPort = 3128;
    // SetHTMLPath refuses a folder that does not exist, so the folder is made before the host
    // defaults are to point there.
    QDir(program).mkpath(QStringLiteral("."));
    NastavVychoziKonfiguraciHostitele(k, pripojeni);
    EXPECT_EQ(k.HTMLPath(), program);
    EXPECT_EQ(k.TmpPath(), prac);
    EXPECT_EQ(k.TimeOut, 0);
    EXPECT_FALSE(k.OtevritVNovemProhlizeci);
    EXPECT_FALSE(k.SkryvatOkno);
    EXPECT_TRUE(k.StayOnTop);
    EXPECT_EQ(k.NastaveniProxy.ProxyServer, QStringLiteral("proxy.example"));
    EXPECT_EQ(k.NastaveniProxy.ProxyPort, 3128);

    ASSERT_TRUE(k.SaveConfiguration());
    // List equality depends on order and length, so a value that is added, dropped or moved in
    // SaveConfiguration has to be changed here too. ConfigDir is not among the stored values.
    EXPECT_EQ(UlozeneHodnoty(),
              QStringList({"Cesta", "Timeout", "HTMLPath", "ISKNPath", "OknoLevy", "OknoHorni", "OknoSirka",
                           "OknoVyska", "OknoStav", "TypVypisuParcely", "Sumarizace", "PravniVztahy",
                           "OteviratVNovemProhlizeci", "SkryvatOkno", "StayOnTop"}));
    // The proxy settings are never stored.
    EXPECT_EQ(Ulozeno("ProxyServer"), QStringLiteral("<není>"));

    // A later run keeps the values of the first.
    TISKNKonfigurace pozdejsi;
    // The new object starts with a TimeOut of -1 and OtevritVNovemProhlizeci true; reading 0 and
    // false proves that the values came from the store.
    ASSERT_TRUE(pozdejsi.LoadConfiguration());
    EXPECT_EQ(pozdejsi.TmpPath(), prac);
    EXPECT_EQ(pozdejsi.TimeOut, 0);
    EXPECT_FALSE(pozdejsi.OtevritVNovemProhlizeci);
    EXPECT_TRUE(pozdejsi.StayOnTop);
}

TEST_F(Konfigurace, EveryValueMakesTheRoundTrip)
{
    QTemporaryDir slozky;
    const QString html = slozky.filePath(QStringLiteral("html"));
    const QString iskn = slozky.filePath(QStringLiteral("iskn"));
    const QString tmp = slozky.filePath(QStringLiteral("prac"));
    QDir().mkpath(html);
    QDir().mkpath(iskn);
    QDir().mkdir(tmp);
    // The rights are set explicitly because those given by mkdir depend on the process umask. A
    // folder writable by others would be replaced by prac on loading, and the round trip would
    // fail.
    QFile::setPermissions(tmp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    TISKNKonfigurace k;
    k.SetHTMLPath(html);
    k.SetISKNPath(iskn);
    k.SetTmpPath(tmp);
    // Every value from here on differs from its default, so one that is not saved or not read is
    // noticed. The negative left edge checks that the sign survives the text form.
    k.SetFormPos(QRect(-7, 15, 801, 602), TStavOkna::wsMaximized);
    k.TimeOut = -5;
    k.NastaveniVypisuParcel.TypVypisu = TTypVypisuParcel::vpPlny;
    k.NastaveniVypisuParcel.VypisovatSumarizaci = false;
    k.NastaveniVypisuParcel.VypisovatPravniVztahy = false;
    k.OtevritVNovemProhlizeci = false;
    k.SkryvatOkno = true;
    k.StayOnTop = false;
    ASSERT_TRUE(k.SaveConfiguration());

    // The stored form is compared as text: booleans are 0 or 1, and the window state and listing
    // type are stored by number, both 2 here. Folders that were set without a closing slash are
    // stored with one.
    const struct
    {
        const char* hodnota;
        QString text;
    } ulozene[] = {
        {"Cesta", tmp + QLatin1Char('/')},
        {"Timeout", QStringLiteral("-5")},
        {"HTMLPath", html + QLatin1Char('/')},
        {"ISKNPath", iskn + QLatin1Char('/')},
        {"OknoLevy", QStringLiteral("-7")},
        {"OknoHorni", QStringLiteral("15")},
        {"OknoSirka", QStringLiteral("801")},
        {"OknoVyska", QStringLiteral("602")},
        {"OknoStav", QStringLiteral("2")},
        {"TypVypisuParcely", QStringLiteral("2")},
        {"Sumarizace", QStringLiteral("0")},
        {"PravniVztahy", QStringLiteral("0")},
        {"OteviratVNovemProhlizeci", QStringLiteral("0")},
        {"SkryvatOkno", QStringLiteral("1")},
        {"StayOnTop", QStringLiteral("0")},
    };
    // Reading past LoadConfiguration catches an error that saving and loading share and that would
    // cancel out in the round trip below.
    for (const auto& u : ulozene)
        EXPECT_EQ(Ulozeno(u.hodnota), u.text) << u.hodnota;

    TISKNKonfigurace nacteno;
    ASSERT_TRUE(nacteno.LoadConfiguration());
    EXPECT_EQ(nacteno.TmpPath(), tmp + QLatin1Char('/'));
    EXPECT_EQ(nacteno.TimeOut, -5);
    EXPECT_EQ(nacteno.HTMLPath(), html + QLatin1Char('/'));
    EXPECT_EQ(nacteno.ISKNPath(), iskn + QLatin1Char('/'));
    EXPECT_EQ(QRect(nacteno.WndLeft, nacteno.WndTop, nacteno.WndWidth, nacteno.WndHeight),
              QRect(-7, 15, 801, 602));
    EXPECT_EQ(nacteno.WndState, TStavOkna::wsMaximized);
    EXPECT_EQ(nacteno.NastaveniVypisuParcel.TypVypisu, TTypVypisuParcel::vpPlny);
    EXPECT_FALSE(nacteno.NastaveniVypisuParcel.VypisovatSumarizaci);
    EXPECT_FALSE(nacteno.NastaveniVypisuParcel.VypisovatPravniVztahy);
    EXPECT_FALSE(nacteno.OtevritVNovemProhlizeci);
    EXPECT_TRUE(nacteno.SkryvatOkno);
    EXPECT_FALSE(nacteno.StayOnTop);
}

TEST_F(Konfigurace, AStoredWorkFolderIsUsedOnlyWhenItIsThisUsersAndClosedToOthers)
{
    QTemporaryDir slozky;
    const QString soukroma = slozky.filePath(QStringLiteral("soukroma"));
    const QString otevrena = slozky.filePath(QStringLiteral("otevrena"));
    const QString odkaz = slozky.filePath(QStringLiteral("odkaz"));
    const QString soubor = slozky.filePath(QStringLiteral("soubor"));
    QDir().mkdir(soukroma);
    QFile::setPermissions(soukroma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir().mkdir(otevrena);
    // Qt keeps four bits each for owner, user, group and other, so 0x7777 gives read, write and
    // execute to all four.
    QFile::setPermissions(otevrena, QFileDevice::Permissions(0x7777));
    // The target is the private folder that is accepted by its own path, so being a link is the
    // sole reason for the refusal.
    QFile::link(soukroma, odkaz);
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(soubor).open(QIODevice::WriteOnly);

    // A refused folder falls back to prac; it is not an error of loading. The two accepted rows
    // differ only in the closing slash and give the same path.
    const struct
    {
        const char* pripad;
        QString cesta; // empty: the key holds no "Cesta"
        QString ocekavana;
    } pripady[] = {
        {"no Cesta", QString(), prac},
        {"a private folder", soukroma, soukroma + QLatin1Char('/')},
        {"with its delimiter", soukroma + QLatin1Char('/'), soukroma + QLatin1Char('/')},
        {"writable by others", otevrena, prac},
        {"a link to a folder", odkaz, prac},
        {"a file", soubor, prac},
        {"gone", slozky.filePath(QStringLiteral("neni")), prac},
        {"the shared temp folder", QDir::tempPath(), prac},
    };
    for (const auto& p : pripady) {
        Vymaz();
        // Makes sure the key exists even in the row without "Cesta", as loading returns false
        // without a key. Reading back 250 also shows that a refused folder does not stop the other
        // values.
        Zapis("Timeout", QStringLiteral("250"));
        if (!p.cesta.isEmpty()) Zapis("Cesta", p.cesta);
        TISKNKonfigurace k;
        EXPECT_TRUE(k.LoadConfiguration()) << p.pripad;
        EXPECT_EQ(k.TmpPath(), p.ocekavana) << p.pripad;
        EXPECT_EQ(k.TimeOut, 250) << p.pripad;
    }
    // Loading never makes a stored folder that is gone.
    EXPECT_FALSE(QFileInfo::exists(slozky.filePath(QStringLiteral("neni"))));
}

TEST_F(Konfigurace, AValueOfAnotherTypeEndsTheLoadingAndKeepsWhatWasRead)
{
    // The rows fix the reading order. With "OknoStav" set to 3, TimeOut is already 250 and
    // OknoLevy 40, but StayOnTop keeps its default true. With "Sumarizace" set to x, StayOnTop has
    // already become false, so it is read earlier although it is saved later. The 3 is a number
    // but no accepted window state.
    const struct
    {
        const char* hodnota;
        const char* text;
        int timeOut;    // read before any of the values below
        int levy;       // "OknoLevy"
        bool stayOnTop; // read after the window values
    } pripady[] = {
        {"Timeout", "12a", -1, 100, true},   {"OknoLevy", "vlevo", 250, 100, true},
        {"OknoStav", "3", 250, 40, true},    {"StayOnTop", "ano", 250, 40, true},
        {"Sumarizace", "x", 250, 40, false},
    };
    for (const auto& p : pripady) {
        Vymaz();
        Zapis("Timeout", QStringLiteral("250"));
        Zapis("OknoLevy", QStringLiteral("40"));
        Zapis("StayOnTop", QStringLiteral("0"));
        // Written last so that it replaces the good value where the row names one of the three
        // above.
        Zapis(p.hodnota, QString::fromUtf8(p.text));
        TISKNKonfigurace k;
        // Here false comes with a partly changed object, unlike the missing key, which leaves the
        // object untouched. A caller can't take false to mean that nothing was read.
        EXPECT_FALSE(k.LoadConfiguration()) << p.hodnota;
        EXPECT_EQ(k.TimeOut, p.timeOut) << p.hodnota;
        EXPECT_EQ(k.WndLeft, p.levy) << p.hodnota;
        EXPECT_EQ(k.StayOnTop, p.stayOnTop) << p.hodnota;
    }
}

TEST_F(Konfigurace, FoldersAreCheckedWhenSet)
{
    QTemporaryDir slozky;
    TISKNKonfigurace k;
    const QString neni = slozky.filePath(QStringLiteral("neni"));
    // The lambdas refer to the one k, so a setter and its getter work on the same object and the
    // rows can share the loop.
    const struct
    {
        const char* vlastnost;
        std::function<void(const QString&)> nastav;
        std::function<QString()> hodnota;
    } pripady[] = {
        {"HTMLPath", [&](const QString& c) { k.SetHTMLPath(c); }, [&] { return k.HTMLPath(); }},
        {"ConfigDir", [&](const QString& c) { k.SetConfigDir(c); }, [&] { return k.ConfigDir(); }},
        {"ISKNPath", [&](const QString& c) { k.SetISKNPath(c); }, [&] { return k.ISKNPath(); }},
    };
    for (const auto& p : pripady) {
        const QString pred = p.hodnota();
        try {
            p.nastav(neni);
            // Reached only when the setter does not throw.
            ADD_FAILURE() << p.vlastnost;
        } catch (const EISKNChyba& chyba) {
            // The message shows the path with its slash, although neni was passed without one.
            EXPECT_EQ(chyba.Zprava(), QStringLiteral("CHYBA: adresář \"%1/\" neexistuje.").arg(neni))
                << p.vlastnost;
        }
        // A refused folder leaves the former value in place: the program folder for HTMLPath, an
        // empty path for the other two.
        EXPECT_EQ(p.hodnota(), pred) << p.vlastnost;
        p.nastav(slozky.path());
        EXPECT_EQ(p.hodnota(), slozky.path() + QLatin1Char('/')) << p.vlastnost;
    }

    // The work folder is made, one level only.
    k.SetTmpPath(neni);
    EXPECT_EQ(k.TmpPath(), neni + QLatin1Char('/'));
    // The new folder must pass the same check as a stored one, or the next loading would drop it
    // in favour of prac.
    EXPECT_TRUE(JeBezpecnaPracovniSlozka(neni));
    // The parent "a" does not exist, so making "b" fails when only one level is made.
    const QString hluboko = slozky.filePath(QStringLiteral("a/b"));
    try {
        k.SetTmpPath(hluboko);
        ADD_FAILURE();
    } catch (const EISKNChyba& chyba) {
        EXPECT_EQ(chyba.Zprava(),
                  QStringLiteral("CHYBA: napodařilo se vytvořit pracovní adresář \"%1/\".").arg(hluboko));
    }
    EXPECT_EQ(k.TmpPath(), neni + QLatin1Char('/'));
}

TEST_F(Konfigurace, AStoreThatCannotBeWrittenGivesFalseWithoutAnException)
{
    QTemporaryDir slozky;
    const QString soubor = slozky.filePath(QStringLiteral("soubor"));
    QFile(soubor).open(QIODevice::WriteOnly);
    const QByteArray puvodni = qgetenv("XDG_CONFIG_HOME");
    // The settings folder would have to be made inside a file.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(soubor));
    const TISKNKonfigurace k;
    // Starts as true so that the check below passes only if SaveConfiguration has really returned
    // false.
    bool ulozeno = true;
    EXPECT_NO_THROW(ulozeno = k.SaveConfiguration());
    EXPECT_FALSE(ulozeno);
    // The listing settings can also be saved on their own under the key, and must report failure
    // in the same way.
    TNastaveniVypisu vypis;
    EXPECT_FALSE(vypis.SaveConfiguration(Klic));
    // The variable belongs to the whole process, so it is put back before later tests use the
    // store.
    qputenv("XDG_CONFIG_HOME", puvodni);
    platform::UserRegistry::instance().document();
}
