// What the settings-reset utility erases from a prepared store, and what it leaves alone.

#include "PlnyDisk.h"
#include "Prostredi.h"

#include "lookups/ui/fNastaveniObecne.h"
#include "platform/MessageBox.h"
#include "purgo/Cisteni.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Prepares a store file in a temporary settings home, runs a reset function on it and reads the
// file back from disk, so the tests judge what was really saved. The home must be set up before
// the call, since its constructor sets the XDG_CONFIG_HOME under which the store is looked for.
// Passwords go into a keyring in memory, and a scripted responder records message boxes, so that
// silence can be checked too. Most cases start from UlozeneNastaveni; the failure cases also make
// the store unwritable.
const QString CiziSoubor = QStringLiteral("JinyProgram/jiny.ini");

struct Pripad
{
    const char* nazev;
    std::function<void()> akce;
    QStringList zbyleSekce;
    QStringList zbyleHesla;
};

TEST(Cisteni, ErasesOnlyWhatTheButtonNames)
{
    // Listed in the order of UlozeneNastaveni, because the lists are compared element by element.
    const QStringList vsechnySekce = {QStringLiteral("Kvz"),
                                      QStringLiteral("PRG"),
                                      QStringLiteral("Tiskarny"),
                                      QStringLiteral("Tiskarny\\Vysledky"),
                                      QStringLiteral("TiskarnyStare"),
                                      QStringLiteral("RODODuze\\Okna"),
                                      QStringLiteral("RODODuze\\SeznamParcel")};
    // Tiskarny goes together with its subsection Tiskarny\Vysledky, while TiskarnyStare stays: a
    // match on the bare prefix "Tiskarny" would wrongly take it too.
    const QStringList bezTiskaren = {QStringLiteral("Kvz"), QStringLiteral("PRG"),
                                     QStringLiteral("TiskarnyStare"), QStringLiteral("RODODuze\\Okna"),
                                     QStringLiteral("RODODuze\\SeznamParcel")};
    // JinyKlic stands for a foreign entry: erasing everything removes the other two and must leave
    // this one. The list is in alphabetical order to match the sorted keys below.
    const QStringList nasaHesla = {QStringLiteral("HesloDP"), QStringLiteral("JinyKlic"),
                                   QStringLiteral("ProxyHeslo")};
    const Pripad pripady[] = {
        {"printers only", [] { purgo::ZrusNastaveni(true); }, bezTiskaren, nasaHesla},
        {"everything", [] { purgo::ZrusNastaveni(false); }, {}, {QStringLiteral("JinyKlic")}},
        {"visual style", [] { purgo::NastavVychoziVzhled(); }, vsechnySekce, nasaHesla},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const DomovNastaveni domov;
        ASSERT_TRUE(domov.uloz(UlozeneNastaveni));
        QDir().mkpath(domov.slozka() + QStringLiteral("/JinyProgram"));
        // The foreign file lies in the same settings home and has a [Tiskarny] section of its own,
        // so erasing by section name outside the program's store would show here.
        const QString cizi = domov.slozka() + QLatin1Char('/') + CiziSoubor;
        ASSERT_TRUE(testsupport::writeAll(cizi, "[Tiskarny]\r\nX=1\r\n"));
        FalesnaKlicenka klicenka;
        for (const QString& klic : nasaHesla)
            klicenka.hesla.insert(klic, QStringLiteral("tajne"));
        const platform::ScriptedResponder odpovedi;

        p.akce();

        EXPECT_EQ(domov.sekce(), p.zbyleSekce);
        QStringList hesla = klicenka.hesla.keys();
        // Sorted so that the comparison does not depend on the order in which the container
        // returns its keys.
        hesla.sort();
        EXPECT_EQ(hesla, p.zbyleHesla);
        EXPECT_EQ(testsupport::readAll(cizi), "[Tiskarny]\r\nX=1\r\n");
        EXPECT_TRUE(odpovedi.asked().isEmpty());
    }
}

TEST(Cisteni, TheVisualStyleGoesAndTheOtherValuesOfItsSectionStay)
{
    const DomovNastaveni domov;
    ASSERT_TRUE(domov.uloz(UlozeneNastaveni));
    purgo::NastavVychoziVzhled();
    const platform::IniDocument doc = domov.dokument();
    EXPECT_FALSE(doc.hasKey(QStringLiteral("PRG"), QStringLiteral("Vzhled2")));
    EXPECT_EQ(doc.value(QStringLiteral("PRG"), QStringLiteral("FontVelikost")), QStringLiteral("10"));
    EXPECT_EQ(doc.value(QStringLiteral("Tiskarny"), QStringLiteral("TJmenoVyp")), QStringLiteral("PDF"));
}

TEST(Cisteni, TheKeyringEntriesAreThoseOfTheGeneralSettings)
{
    // The order counts as well: the proxy password comes first, then the DP one.
    EXPECT_EQ(purgo::KlicenkaProgramu(), (QStringList{QLatin1String(TFormNastaveniObecne::KlicHeslaProxy),
                                                      QLatin1String(TFormNastaveniObecne::KlicHeslaDP)}));
}

// Nothing to erase: no message, and the store is not written at all, even where it cannot be.
TEST(Cisteni, AMissingKeyOrValueIsNotReported)
{
    // Holds neither a printers' section nor Vzhled2, so both actions find nothing to remove.
    const QByteArray bezNicehoNaseho = "[Kvz]\r\nPoslPustVerze=22.0.06\r\n[PRG]\r\nFontVelikost=10\r\n";
    const std::function<void()> akce[] = {[] { purgo::ZrusNastaveni(true); },
                                          [] { purgo::NastavVychoziVzhled(); }};
    for (const auto& akce1 : akce) {
        PlnyDisk disk;
        const DomovNastaveni domov(disk.slozka());
        ASSERT_TRUE(domov.uloz(bezNicehoNaseho));
        const platform::ScriptedResponder odpovedi;
        // Filled only after the store has been saved, as the preparation itself needs room to
        // write; the space is released again before the file is read back.
        disk.zaplnit();
        EXPECT_NO_THROW(akce1());
        disk.uvolni();
        EXPECT_EQ(testsupport::readAll(domov.soubor()), bezNicehoNaseho);
        EXPECT_TRUE(odpovedi.asked().isEmpty());
    }
    // No store at all: none is made.
    const DomovNastaveni prazdny;
    FalesnaKlicenka klicenka;
    purgo::ZrusNastaveni(false);
    purgo::NastavVychoziVzhled();
    // DomovNastaveni creates the Katimor folder but no file in it, so a file found here could only
    // come from the two calls.
    EXPECT_FALSE(QFileInfo::exists(prazdny.soubor()));
}

// A store in a folder that cannot be written keeps what it held, and says so.
TEST(Cisteni, AStoreThatCannotBeWrittenThrowsAndKeepsItsKeys)
{
    const std::pair<const char*, std::function<void()>> akce[] = {
        {"printers only", [] { purgo::ZrusNastaveni(true); }},
        {"everything", [] { purgo::ZrusNastaveni(false); }},
        {"visual style", [] { purgo::NastavVychoziVzhled(); }}};
    for (const auto& [nazev, akce1] : akce) {
        SCOPED_TRACE(nazev);
        const DomovNastaveni domov;
        ASSERT_TRUE(domov.uloz(UlozeneNastaveni));
        FalesnaKlicenka klicenka;
        {
            // The inner block ends the write protection before the next round and before the
            // temporary folder is removed. The store had to be saved ahead of it.
            const SlozkaJenProCteni jenProCteni(domov.slozkaStore());
            ASSERT_TRUE(jenProCteni.hotovo());
            EXPECT_THROW(akce1(), platform::SettingsError);
        }
        EXPECT_EQ(testsupport::readAll(domov.soubor()), UlozeneNastaveni);
    }
}

} // namespace
