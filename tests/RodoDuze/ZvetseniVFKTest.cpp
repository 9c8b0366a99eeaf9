// The larger files that the import benchmark makes from a real one.

#include "bench/ZvetseniVFK.h"
#include "RodoDuze/DMctiVFK.h"
#include "VfkTestSupport.h"
#include "platform/Sqlite.h"

#include <gtest/gtest.h>

namespace {

// One code page to test, with the header line that declares it and the texts already encoded as
// raw bytes.
struct TKodovani
{
    const char* Nazev;
    QByteArray Hlavicka;
    QByteArray Znacka;       // the continuation marker
    QByteArray Prvni, Druha; // "první" and "druhá" in the file's code page
};

// GoogleTest finds this function through the namespace of the type and prints the name in messages
// instead of the bytes of the struct.
void PrintTo(const TKodovani& kodovani, std::ostream* os)
{
    *os << kodovani.Nazev;
}

class ZvetseniVFK : public ::testing::TestWithParam<TKodovani>
{};

} // namespace

// Enlarges a file of two records, one of them continued on a second line, and imports the result
// to see that both survive whole.
TEST_P(ZvetseniVFK, ContinuedLinesAreCopiedWholeWithFreshIdentifiers)
{
    const platform::ScriptedResponder odpovedi;
    const TKodovani& k = GetParam();
    vfktest::TImportSouboru imp;
    const QString vstup =
        imp.Zapis(QStringLiteral("maly.vfk"),
                  vfktest::Soubor(k.Hlavicka, "&BLISTIN;ID N30;TYPLIST_KOD N8;POPIS T2000\r\n"
                                              "&DLISTIN;1001;5;\"" +
                                                  k.Prvni + k.Znacka + "\r\n" + k.Druha + "\"\r\n" +
                                                  "&DLISTIN;1002;6;\"jen\"\r\n"));
    const QString vystup = imp.Cesta(QStringLiteral("velky.vfk"));
    QString chyba;
    // Two records times 3 copies give 6, although the first record takes up two lines.
    EXPECT_EQ(ZvetsiVFK(3, vstup, vystup, chyba), 6) << chyba.toStdString();

    const QString db = imp.Importuj(vystup);
    ASSERT_EQ(imp.importer.Vysledek(), TDMctiVFK::TVysledek::Importovano)
        << imp.importer.Zprava().toStdString();
    EXPECT_EQ(imp.importer.PocetRadku(), 6);
    const platform::SqliteDb spojeni(db, platform::SqliteDb::Mode::ReadOnly);
    // A comparison is 0 or 1 in SQLite, so each sum counts the rows that hold exactly the expected
    // text, including the line break inside the continued one.
    platform::SqliteStatement q(
        spojeni, QStringLiteral("SELECT count(DISTINCT id), "
                                "sum(typlist_kod = 5 AND popis = 'první' || char(13, 10) || 'druhá'), "
                                "sum(typlist_kod = 6 AND popis = 'jen') FROM listin"));
    ASSERT_TRUE(q.step());
    // Six different ids among six rows mean that no copy has kept the identifier of another.
    EXPECT_EQ(q.columnInt64(0), 6);
    EXPECT_EQ(q.columnInt64(1), 3);
    EXPECT_EQ(q.columnInt64(2), 3);
}

INSTANTIATE_TEST_SUITE_P(
    KodoveStranky, ZvetseniVFK,
    ::testing::Values(TKodovani{"Utf8", "&HCODEPAGE;\"UTF-8\"\r\n", "\xC2\xA4", "první", "druhá"},
                      TKodovani{"Windows1250", "&HCODEPAGE;\"EE8MSWIN1250\"\r\n", "\xA4", "prvn\xED",
                                "druh\xE1"}),
    [](const ::testing::TestParamInfo<TKodovani>& info) { return std::string(info.param.Nazev); });
