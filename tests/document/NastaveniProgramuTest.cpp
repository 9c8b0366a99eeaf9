// The program settings as the logic keeps them: section "PRG", its defaults and what a
// damaged value falls back to.

#include "document/NastaveniProgramu.h"

#include "platform/SettingsStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Each test gets its own temporary folder, removed with the fixture. Zapis and Cti open separate
// stores on the same file, so a value has to survive on disk and not just in the memory of one
// store.
class NastaveniProgramuTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(slozka.isValid()); }
    QString Soubor() const { return slozka.filePath(QStringLiteral("nastaveni.kvn")); }
    void Zapis(const QString& Klic, const QString& Hodnota) const
    {
        // Opening the existing file again keeps the keys written before, so several calls can
        // build up one file; the last block of the damaged-values test depends on that.
        platform::IniFileStore store(Soubor());
        store.writeString(QLatin1String(SekcePRG), Klic, Hodnota);
        store.flush();
    }
    TNastaveniProgramu Cti(const TNastaveniProgramu& Vychozi = {}) const
    {
        const platform::IniFileStore store(Soubor());
        return CtiNastaveniProgramu(store, Vychozi);
    }

    QTemporaryDir slozka;
};

} // namespace

TEST_F(NastaveniProgramuTest, EveryValueRoundTripsUnderItsKey)
{
    TNastaveniProgramu n;
    // The switches and the interval differ from their defaults (on, on, 5), so a value lost on the
    // way would show up as a default. The folders already end with a slash because reading adds
    // one; without it the final comparison with n would fail.
    n.CestaZarnPRINT = QStringLiteral("/opt/zarn/print/");
    n.CestaDefinice = QStringLiteral("/srv/sdilene/");
    n.CestaZARNvym = QStringLiteral("/home/geodet/vymena/");
    n.PrepinacZaloha = false;
    n.PrepinacAUTO = false;
    n.DelkaAUTO = 12;
    n.Vzhled = QStringLiteral("Fusion");
    {
        platform::IniFileStore store(Soubor());
        UlozNastaveniProgramu(store, n);
        store.flush();
    }
    const platform::IniFileStore store(Soubor());
    const QString prg = QLatin1String(SekcePRG);
    // The raw strings pin the stored form: a switch that is off is "0", and Vzhled is kept under
    // "Vzhled2". Renaming a field must not rename its key, or settings already stored would no
    // longer be found.
    EXPECT_EQ(store.readString(prg, "CestaZarnPrint"), n.CestaZarnPRINT);
    EXPECT_EQ(store.readString(prg, "CestaDefinice"), n.CestaDefinice);
    EXPECT_EQ(store.readString(prg, "CestaZARNvym"), n.CestaZARNvym);
    EXPECT_EQ(store.readString(prg, "PrepinacZaloha"), QStringLiteral("0"));
    EXPECT_EQ(store.readString(prg, "PrepinacAUTO"), QStringLiteral("0"));
    EXPECT_EQ(store.readString(prg, "delkaAUTO"), QStringLiteral("12"));
    EXPECT_EQ(store.readString(prg, "Vzhled2"), QStringLiteral("Fusion"));
    EXPECT_EQ(CtiNastaveniProgramu(store, TNastaveniProgramu()), n);
}

TEST_F(NastaveniProgramuTest, MissingKeysTakeTheDefaultsGiven)
{
    // Nothing has been written yet, so the store opens on a file that does not exist and every key
    // counts as missing.
    EXPECT_EQ(Cti(), TNastaveniProgramu());
    TNastaveniProgramu vychozi;
    vychozi.CestaZARNvym = QStringLiteral("/data/");
    vychozi.PrepinacAUTO = false;
    vychozi.DelkaAUTO = 7;
    vychozi.Vzhled = QStringLiteral("Windows");
    // These defaults differ from the built-in ones, which shows that the reader falls back to the
    // structure it is given and not to constants of its own.
    EXPECT_EQ(Cti(vychozi), vychozi);
    // A first start: backups and autosave on, every 5 minutes, no folders set.
    const TNastaveniProgramu prvni;
    EXPECT_TRUE(prvni.PrepinacZaloha);
    EXPECT_TRUE(prvni.PrepinacAUTO);
    EXPECT_EQ(prvni.DelkaAUTO, 5);
    EXPECT_TRUE(prvni.CestaZARNvym.isEmpty());
}

TEST_F(NastaveniProgramuTest, DamagedValuesFallBackAndFoldersEndWithASlash)
{
    // 7 is not the built-in 5 and the folder is not empty, so a fallback to the caller's defaults
    // can be told from a reset to the built-in ones.
    TNastaveniProgramu vychozi;
    vychozi.DelkaAUTO = 7;
    vychozi.CestaZarnPRINT = QStringLiteral("/opt/print/");
    const struct
    {
        const char* klic;
        const char* hodnota;
        TNastaveniProgramu ocekavane;
    } pripady[] = {
        {"delkaAUTO", "x", vychozi},
        {"delkaAUTO", "0", vychozi},
        {"delkaAUTO", "-3", vychozi},
        {"delkaAUTO", "1000", vychozi},
        {"delkaAUTO", "99999999999", vychozi},
        {"PrepinacZaloha", "ano", vychozi},
        // A Windows path would be taken relative to the current folder here.
        {"CestaZarnPrint", "c:\\Zarn\\ZarnPRINT\\", vychozi},
        {"CestaZarnPrint", "relativni/cesta", vychozi},
    };
    // The accepted interval is 1 to 999, so 0, -3 and 1000 are refused, not clamped; 99999999999
    // does not even fit a 32-bit integer. Removing the file first leaves just one stored key for
    // each case.
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.klic) + "=" + p.hodnota);
        QFile::remove(Soubor());
        Zapis(QLatin1String(p.klic), QString::fromUtf8(p.hodnota));
        EXPECT_EQ(Cti(vychozi), p.ocekavane);
    }
    QFile::remove(Soubor());
    // Blanks around a value are trimmed before it is checked, and the missing slash is added: "
    // /home/u/vymena " becomes "/home/u/vymena/".
    Zapis(QStringLiteral("CestaZARNvym"), QStringLiteral(" /home/u/vymena "));
    Zapis(QStringLiteral("delkaAUTO"), QStringLiteral(" 999 "));
    // The key is spelled "PrepinacAuto" here and "PrepinacAUTO" in the round trip, so the lookup
    // must ignore letter case.
    Zapis(QStringLiteral("PrepinacAuto"), QStringLiteral("0"));
    Zapis(QStringLiteral("CestaZarnPrint"), QString());
    const TNastaveniProgramu n = Cti(vychozi);
    EXPECT_EQ(n.CestaZARNvym, QStringLiteral("/home/u/vymena/"));
    EXPECT_EQ(n.DelkaAUTO, 999);
    EXPECT_FALSE(n.PrepinacAUTO);
    // An empty folder is kept as such: it stands for the default place.
    EXPECT_TRUE(n.CestaZarnPRINT.isEmpty());
}

// The text form obeys the same 1 to 999 range as the stored key. An empty result stands for a
// refused text, and "2.5" is refused, not cut to 2.
TEST(NastaveniProgramu, AutosaveIntervalTexts)
{
    const struct
    {
        const char* text;
        std::optional<int> minuty;
    } pripady[] = {{"5", 5},
                   {" 12 ", 12},
                   {"1", 1},
                   {"999", 999},
                   {"x", std::nullopt},
                   {"", std::nullopt},
                   {"0", std::nullopt},
                   {"-1", std::nullopt},
                   {"1000", std::nullopt},
                   {"2.5", std::nullopt}};
    for (const auto& p : pripady)
        EXPECT_EQ(DelkaAutoUlozeni(QString::fromUtf8(p.text)), p.minuty) << p.text;
}

TEST(NastaveniProgramu, SharedFilesGoToTheUsersDataFolderUntilOneIsSet)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    // The variable belongs to the whole process, so its old value is kept and put back at the end.
    // An unset and an empty one both read as empty here, and both end up unset.
    const QByteArray dosavadni = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // The settings object is shared by the process; resetting it keeps a folder set elsewhere from
    // deciding the result.
    NastaveniProgramu() = TNastaveniProgramu();
    const QString vychozi = SlozkaDefinic();
    EXPECT_EQ(vychozi, data.path() + QStringLiteral("/Katimor/"));
    EXPECT_EQ(vychozi, VychoziSlozkaDefinic());
    EXPECT_TRUE(vychozi.endsWith(QStringLiteral("/Katimor/")));
    // The temporary folder started empty, so the subfolder exists only because one of the calls
    // above created it.
    EXPECT_TRUE(QFileInfo(vychozi).isDir());
    EXPECT_TRUE(QFileInfo(vychozi).isWritable());

    // Set directly, without going through the reader, the folder still comes back with its closing
    // slash.
    NastaveniProgramu().CestaDefinice = QStringLiteral("/srv/sdilene");
    EXPECT_EQ(SlozkaDefinic(), QStringLiteral("/srv/sdilene/"));
    NastaveniProgramu() = TNastaveniProgramu();
    if (dosavadni.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dosavadni);
}
