/*
 * These tests run the importer that turns a VFK text file, plain or zipped, into an SQLite
 * database, and then read that database back through separate connections. Small inputs are
 * composed in memory, written into the folder of TImportSouboru and imported from there; a result
 * code, the messages caught by ScriptedResponder and the files left in the folder tell how it
 * ended. A failed, refused or cancelled import must leave no database and no temporary file
 * behind. The later fixture plugs in its own progress object, whose callback lets a test act in
 * the middle of a running import.
 */
#include "RodoDuze/DMctiVFK.h"
#include "VfkTestSupport.h"
#include "document/Sdilene.h"
#include "platform/AnsiCodePage.h"
#include "platform/Sqlite.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sys/file.h>

using platform::SqliteDb;
using platform::SqliteStatement;
using Vysledek = TDMctiVFK::TVysledek;

namespace {

// Opens its own read-only connection for each query, so it sees what the import stored in the
// file. The marker text returned without a row keeps "no such row" apart from an empty value.
QString Hodnota(const QString& db, const QString& sql)
{
    const SqliteDb spojeni(db, SqliteDb::Mode::ReadOnly);
    SqliteStatement q(spojeni, sql);
    return q.step() ? q.columnText(0) : QStringLiteral("<žádný řádek>");
}

// NULL comes back as the word NULL, so a missing value and an empty text do not look the same in a
// comparison.
QStringList Sloupec(const QString& db, const QString& sql)
{
    const SqliteDb spojeni(db, SqliteDb::Mode::ReadOnly);
    SqliteStatement q(spojeni, sql);
    QStringList hodnoty;
    while (q.step())
        hodnoty.append(q.isNull(0) ? QStringLiteral("NULL") : q.columnText(0));
    return hodnoty;
}

// Nothing but the given files is left in the folder (no database, no temporary file).
QStringList ObsahSlozky(const QString& slozka)
{
    // The Hidden flag matters: the importer's temporary databases begin with a dot and would
    // otherwise escape the check. Sorting by name lets the callers compare with a fixed list.
    return QDir(slozka).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// The block line names the columns and their types; the data lines that tests append start with
// &DZDPAZE and give the values in this order. Tests that count lines rely on it being exactly one
// line.
const QByteArray BlokZdpaze = "&BZDPAZE;KOD N1;NAZEV T60;PLATNOST_OD D;PLATNOST_DO D;ZKRATKA T2\r\n";

} // namespace

// ---------------------------------------------------------------------------------------------
// The real files

class SkutecnySouborVFK : public ::testing::TestWithParam<const char*>
{};

TEST_P(SkutecnySouborVFK, EveryBlockLoadsAllItsDataLinesAndTheHeaderSaysWhat)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    const QString vfk = vfktest::SkutecnySoubor(QString::fromLatin1(GetParam()));
    KVZ_POTREBUJE_SOUBOR(vfk);
    const QString db = imp.Importuj(vfk);
    ASSERT_EQ(imp.importer.Vysledek(), Vysledek::Importovano) << imp.importer.Zprava().toStdString();
    EXPECT_TRUE(odpovedi.asked().isEmpty());

    // The expected counts come from a separate count over the source file, not from the importer,
    // so a row lost on the way shows up as a difference in its block.
    const QHash<QString, qint64> bloky = vfktest::RadkuBloku(vfk);
    ASSERT_FALSE(bloky.isEmpty());
    qint64 celkem = 0;
    for (auto it = bloky.cbegin(); it != bloky.cend(); ++it) {
        // A table name cannot be bound as a parameter, so the block name is quoted as an
        // identifier and put into the text of the query.
        EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT count(*) FROM %1").arg(SqliteDb::quotedName(it.key())))
                      .toLongLong(),
                  it.value())
            << it.key().toStdString();
        celkem += it.value();
    }
    // The importer's own total has to equal the sum over the blocks. Rows of a block that the
    // template does not know are not counted, so this also means that it knows every block here.
    EXPECT_EQ(imp.importer.PocetRadku(), celkem);

    const SqliteDb spojeni(db, SqliteDb::Mode::ReadOnly);
    SqliteStatement h(spojeni,
                      QStringLiteral("SELECT JizNecoImportovano, ImportovanyVFK, VerzeVFK, VytvorenoVFK, "
                                     "PlatnostVFK, PMVFK, VelikostVFK FROM hlavicka"));
    // The header table must hold exactly one row: this step finds it and the last one in the test
    // finds no other.
    ASSERT_TRUE(h.step());
    EXPECT_EQ(h.columnInt64(0), 1);
    EXPECT_EQ(h.columnText(1), vfk);
    EXPECT_EQ(h.columnText(2), QStringLiteral("6.0"));
    EXPECT_EQ(h.columnText(3), QStringLiteral("01.02.2022 11:40:49"));
    EXPECT_EQ(h.columnText(4), QStringLiteral("05.11.2021 13:21:41"));
    EXPECT_EQ(h.columnText(5), QString());
    EXPECT_EQ(h.columnInt64(6), QFileInfo(vfk).size());
    EXPECT_FALSE(h.step());
}

// The version and both dates expected above are the same for both files. Another file can join
// this list only if its header carries the same values.
INSTANTIATE_TEST_SUITE_P(ObaSoubory, SkutecnySouborVFK,
                         ::testing::Values("spi_789160.vfk", "mapa_789160.vfk"));

TEST(ImportVFK, RealTextsReadWithTheirCzechLettersAndValuesKeepTheirForm)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    KVZ_POTREBUJE_SOUBOR(vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk")));
    const QString db = imp.Importuj(vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk")));
    ASSERT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);

    EXPECT_EQ(Sloupec(db, QStringLiteral("SELECT nazev FROM katuze ORDER BY kod")),
              (QStringList{QStringLiteral("Kratušín"), QStringLiteral("Zábrdí u Lažišť"),
                           QStringLiteral("Horní Záblatí"), QStringLiteral("Řepešín"),
                           QStringLiteral("Saladín"), QStringLiteral("Záblatí u Prachatic")}));
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT nazev FROM typrav WHERE kod = '50'")),
              QStringLiteral("Věcné břemeno užívání"));
    // Identifiers are text, whole; numbers are numbers; dates as the program writes them.
    EXPECT_EQ(
        Hodnota(db, QStringLiteral("SELECT typeof(id) || ' ' || id FROM par WHERE kmenove_cislo_par = 5 AND "
                                   "poddeleni_cisla_par = 1")),
        QStringLiteral("text 2933121306"));
    EXPECT_EQ(Hodnota(db, QStringLiteral(
                              "SELECT typeof(vymera_parcely) || ' ' || vymera_parcely FROM par WHERE id = "
                              "'2933121306'")),
              QStringLiteral("integer 277"));
    // Day and month have no leading zero. These two values carry no time, while the next one keeps
    // its time, with the hour also unpadded: 9:06:33.
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT rok || ' | ' || datum FROM rizeni WHERE id = '3172943306'")),
              QStringLiteral("1.1.2005 | 13.12.2005"));
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT datum_vzniku FROM par WHERE id = '2933121306'")),
              QStringLiteral("15.4.2020 9:06:33"));
    // Joins by identifier work across blocks.
    EXPECT_EQ(
        Hodnota(db, QStringLiteral("SELECT tel.cislo_tel FROM par JOIN tel ON tel.id = par.tel_id WHERE "
                                   "par.id = '2933121306'")),
        QStringLiteral("154"));
}

TEST(ImportVFK, IdentifiersOfThirtyDigitsKeepEveryDigit)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // Thirty digits fit neither a 64-bit integer, which ends at 19 digits, nor a double, which
    // holds about 17. Any conversion on the way would change the text, and with the second
    // identifier, thirty nines, it would round up to a one with thirty zeros.
    const QByteArray id = "123456789012345678901234567890";
    const QString db = imp.Importuj(
        imp.Zapis(QStringLiteral("dlouhe.vfk"),
                  vfktest::SouborUtf8(
                      "&BTEL;ID N30;STAV_DAT N2;KATUZE_KOD N6;CISLO_TEL N6\r\n&DTEL;" + id +
                      ";0;789160;1\r\n&BPAR;ID N30;TEL_ID N30\r\n&DPAR;999999999999999999999999999999;" + id +
                      "\r\n")));
    ASSERT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT tel.id FROM par JOIN tel ON tel.id = par.tel_id")),
              QString::fromLatin1(id));
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT id FROM par")),
              QStringLiteral("999999999999999999999999999999"));
}

// ---------------------------------------------------------------------------------------------
// Small files

TEST(ImportVFK, FieldsQuotesAndEmptyValuesOfADataLine)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // In the first row the empty field and the empty quotes both become NULL, the semicolon inside
    // quotes stays part of the text, and the fifth field, absent from the line, is NULL as well.
    // In the second row the doubled quote vanishes, so the name reads Řx, and a text of one space
    // becomes NULL.
    const QString db =
        imp.Importuj(imp.Zapis(QStringLiteral("pole.vfk"),
                               vfktest::SouborUtf8(BlokZdpaze + "&DZDPAZE;1;;\"a;b\";\"\"\r\n"
                                                                "&DZDPAZE;2;\"Ř\"\"x\";\" \";;\"PK\"\r\n")));
    ASSERT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    EXPECT_EQ(
        Sloupec(db, QStringLiteral(
                        "SELECT printf('%s|%s|%s|%s|%s', quote(kod), quote(nazev), quote(platnost_od), "
                        "quote(platnost_do), quote(zkratka)) FROM zdpaze ORDER BY kod")),
        (QStringList{QStringLiteral("1|NULL|'a;b'|NULL|NULL"), QStringLiteral("2|'Řx'|NULL|NULL|'PK'")}));
}

TEST(ImportVFK, ALineEndingInTheCurrencySignContinuesOnTheNext)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // The two bytes C2 A4 are the currency sign in UTF-8. Placed just before the line end, it
    // joins the next line to the same field: the sign is dropped but the line break stays, so the
    // name comes out as three lines with CR LF between them.
    const QString db = imp.Importuj(imp.Zapis(
        QStringLiteral("pokracovani.vfk"), vfktest::SouborUtf8(BlokZdpaze + "&DZDPAZE;3;\"první\xC2\xA4\r\n"
                                                                            "druhá\xC2\xA4\r\n"
                                                                            "třetí\";;;\"EN\"\r\n")));
    ASSERT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT nazev || '|' || zkratka FROM zdpaze")),
              QStringLiteral("první\r\ndruhá\r\ntřetí|EN"));
}

TEST(ImportVFK, FieldsGoToTheColumnsNamedOnTheBlockLineWhateverTheirOrder)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // An older or newer file: other order, a field the template lacks, a column the file lacks.
    const QString db = imp.Importuj(imp.Zapis(
        QStringLiteral("poradi.vfk"),
        vfktest::SouborUtf8(
            "&BZDPAZE;ZKRATKA T2;NOVE_POLE T5;KOD N1;NAZEV T60\r\n&DZDPAZE;\"GP\";\"x\";6;\"Přídělový\"\r\n"
            "&BNEZNAMY;KOD N1;NAZEV T10\r\n&DNEZNAMY;1;\"nic\"\r\n&DNEZNAMY;2;\"nic\"\r\n"
            "&BZPURVY;JINE T5\r\n&DZPURVY;\"x\"\r\n")));
    ASSERT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    // Values follow the names on the block line: GP goes to zkratka, x has no column and is
    // dropped, 6 goes to kod. The column that the file does not mention stays NULL.
    EXPECT_EQ(Hodnota(db, QStringLiteral(
                              "SELECT printf('%s|%s|%s|%s', kod, nazev, zkratka, quote(platnost_od)) FROM "
                              "zdpaze")),
              QStringLiteral("6|Přídělový|GP|NULL"));
    // A block none of whose fields the template knows still gives its rows.
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT count(*) || quote(max(kod)) FROM zpurvy")),
              QStringLiteral("1NULL"));
    // One row of zdpaze and one of zpurvy; the two rows of the unknown block add nothing.
    EXPECT_EQ(imp.importer.PocetRadku(), 2); // the unknown block is skipped
}

TEST(ImportVFK, ABlockNamedLikeTheHeaderTableDoesNotTouchTheHeader)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // SQLite compares table names without regard to case, so this block would hit the importer's
    // own hlavicka table. If its line were stored there, the table would have a second row or the
    // version 999, and the database could no longer be recognised as matching its template.
    const QString db = imp.Importuj(
        imp.Zapis(QStringLiteral("hlavicka.vfk"),
                  vfktest::SouborUtf8("&BHLAVICKA;VERZEDB3 N3;JIZNECOIMPORTOVANO N1\r\n&DHLAVICKA;999;1\r\n" +
                                      BlokZdpaze + "&DZDPAZE;4;\"PK\"\r\n")));
    ASSERT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT count(*) || ' ' || VerzeDB3 FROM hlavicka")),
              QStringLiteral("1 ") + QString::number(TDMctiVFK::VerzeSablony(vfktest::Sablona())));
}

TEST(ImportVFK, NameColumnsWithoutDiacriticsAreDerivedWhenTheFileLacksThem)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // The file brings nazev_u but neither prijmeni_u nor jmeno_u. Those two are computed from the
    // names, in capitals and without accents, while the supplied VLASTNI is kept and not replaced
    // by a form derived from nazev.
    const QString db = imp.Importuj(
        imp.Zapis(QStringLiteral("jmena.vfk"),
                  vfktest::SouborUtf8(
                      "&BOPSUB;ID T255;PRIJMENI T100;JMENO T100;NAZEV T255;NAZEV_U T255\r\n"
                      "&DOPSUB;\"a\";\"Šťastná-Dvořáková\";\"Žofie\";\"Účetní s.r.o.\";\"VLASTNI\"\r\n")));
    ASSERT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT prijmeni_u || '|' || jmeno_u || '|' || nazev_u FROM opsub")),
              QStringLiteral("STASTNA-DVORAKOVA|ZOFIE|VLASTNI"));
}

TEST(ImportVFK, EachCodePageOfTheHeaderReadsTheSameLetters)
{
    const QString text = QStringLiteral("Šťastný žluťoučký kůň Řepešín");
    // ISO-8859-2 bytes of the letters above that differ from windows-1250.
    QByteArray iso = platform::toAnsi(text);
    const QHash<char16_t, char> isoPismena = {{u'Š', '\xA9'}, {u'ť', '\xBB'}, {u'ž', '\xBE'}, {u'š', '\xB9'}};
    // Both encodings use one byte for a character, so position i in the text is also position i in
    // the bytes, and only the letters that differ have to be overwritten.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isoPismena.contains(text[i].unicode())) iso[i] = isoPismena.value(text[i].unicode());
    }
    const struct
    {
        const char* nazev;
        QByteArray hlavicka;
        QByteArray bajty;
    } pripady[] = {
        {"UTF-8", "&HCODEPAGE;\"UTF-8\"\r\n", text.toUtf8()},
        {"windows-1250", "&HCODEPAGE;\"EE8MSWIN1250\"\r\n", platform::toAnsi(text)},
        {"ISO-8859-2", "&HCODEPAGE;\"WE8ISO8859P2\"\r\n", iso},
        {"none", "", platform::toAnsi(text)},
    };
    // The same text goes in as four different byte sequences and has to come out equal each time.
    // The last case has no code page line and shows that such a file is read as windows-1250.
    for (const auto& p : pripady) {
        const platform::ScriptedResponder odpovedi;
        vfktest::TImportSouboru imp;
        const QString db = imp.Importuj(imp.Zapis(
            QStringLiteral("kod.vfk"),
            vfktest::Soubor(p.hlavicka, "&BKATUZE;KOD N6;NAZEV T48\r\n&DKATUZE;1;\"" + p.bajty + "\"\r\n")));
        ASSERT_EQ(imp.importer.Vysledek(), Vysledek::Importovano) << p.nazev;
        EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT nazev FROM katuze")), text) << p.nazev;
    }
}

TEST(ImportVFK, AByteOrderMarkBeforeTheFirstLineIsNoDamage)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // The three bytes stand before the first ampersand, so the importer has to pass over them
    // before it decides whether the first line is a VFK header.
    const QString db =
        imp.Importuj(imp.Zapis(QStringLiteral("bom.vfk"),
                               "\xEF\xBB\xBF" + vfktest::SouborUtf8(BlokZdpaze + "&DZDPAZE;3;\"EN\"\r\n")));
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Importovano) << imp.importer.Zprava().toStdString();
}

// ---------------------------------------------------------------------------------------------
// Refused and damaged files

TEST(ImportVFK, DamagedOrTruncatedFilesNameTheLineAndLeaveNoDatabase)
{
    const struct
    {
        const char* pripad;
        QByteArray data;
        int radek;
        const char* duvod;
    } pripady[] = {
        // The file's own lines start at 4 (two header lines, the code page).
        {"quote never closed", BlokZdpaze + "&DZDPAZE;1;\"EN\r\n&DZDPAZE;2;\"PK\"\r\n", 5, "uvozovky"},
        {"not UTF-8", BlokZdpaze + "&DZDPAZE;1;\"EN\"\r\n&DZDPAZE;2;\"\xC5\"\r\n", 6, "UTF-8"},
        {"garbage line", BlokZdpaze + "&DZDPAZE;1;\"EN\"\r\nPK\"\r\n", 6, "nezačíná"},
        {"line of another block", BlokZdpaze + "&DZDPAZE;1;\"EN\"\r\n&DPAR;1;2\r\n", 6, "nepatří"},
    };
    for (const auto& p : pripady) {
        const platform::ScriptedResponder odpovedi;
        vfktest::TImportSouboru imp;
        imp.Zapis(QStringLiteral("vadny.vfk"), vfktest::SouborUtf8(p.data));
        // CtiVFK takes both names by reference and empties the database name when it fails, so
        // they have to be variables and not temporaries.
        QString jmenoVFK = imp.Cesta(QStringLiteral("vadny.vfk"));
        QString jmenoDB3 = imp.Cesta(QStringLiteral("vadny.db3"));
        imp.importer.CtiVFK(jmenoVFK, jmenoDB3);
        EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Chyba) << p.pripad;
        EXPECT_TRUE(jmenoDB3.isEmpty()) << p.pripad;
        EXPECT_EQ(ObsahSlozky(imp.slozka.path()), QStringList{QStringLiteral("vadny.vfk")}) << p.pripad;
        ASSERT_EQ(odpovedi.asked().size(), 1) << p.pripad;
        const QString zprava = odpovedi.asked().first().text;
        EXPECT_TRUE(zprava.startsWith(QStringLiteral("Nepovedlo se načíst data do pomocné databáze VFK.\r")))
            << p.pripad;
        EXPECT_TRUE(zprava.contains(QStringLiteral("řádek %1:").arg(p.radek)))
            << p.pripad << " " << zprava.toStdString();
        EXPECT_TRUE(zprava.contains(QString::fromUtf8(p.duvod))) << p.pripad << " " << zprava.toStdString();
    }
}

TEST(ImportVFK, ARealFileCutShortIsRefusedAsIncomplete)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    KVZ_POTREBUJE_SOUBOR(vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk")));
    const QByteArray cely = testsupport::readAll(vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk")));
    ASSERT_GT(cely.size(), 600000);
    // Cut at a line end, so only the missing end tells.
    const QByteArray zacatek = cely.left(cely.indexOf('\n', 600000) + 1);
    const QString db = imp.Importuj(imp.Zapis(QStringLiteral("useknuty.vfk"), zacatek));
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Chyba);
    EXPECT_TRUE(db.isEmpty());
    EXPECT_EQ(ObsahSlozky(imp.slozka.path()), QStringList{QStringLiteral("useknuty.vfk")});
    ASSERT_EQ(odpovedi.asked().size(), 1);
    // The line named is the one after the last that was read: with 9000 line feeds in the
    // shortened file the message would say 9001.
    EXPECT_TRUE(odpovedi.asked().first().text.contains(
        QStringLiteral("řádek %1: soubor končí bez ukončovacího řádku &K").arg(zacatek.count('\n') + 1)))
        << odpovedi.asked().first().text.toStdString();
}

TEST(ImportVFK, AFileWithoutVFKDataIsRefusedNamingTheFileTheUserChose)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    const QString textovy =
        imp.Zapis(QStringLiteral("jiny.vfk"), "Toto není VFK.\r\n&HVERZE;\"6.0\"\r\n&K\r\n");
    // Only the first entry of an archive counts. The readme makes this one unusable even though
    // valid data follow in the second entry.
    const QString archiv = imp.Cesta(QStringLiteral("archiv.zip"));
    ASSERT_TRUE(vfktest::Zip(archiv, {{QStringLiteral("readme.txt"), "nic"},
                                      {QStringLiteral("data.vfk"), vfktest::SouborUtf8(BlokZdpaze)}}));
    for (const QString& soubor : {textovy, archiv}) {
        // A fresh responder for each round, so that the count of one message holds for this file
        // alone.
        const platform::ScriptedResponder odpovedi2;
        EXPECT_TRUE(imp.Importuj(soubor).isEmpty());
        EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Odmitnuto);
        ASSERT_EQ(odpovedi2.asked().size(), 1);
        EXPECT_EQ(odpovedi2.asked().first().caption, QStringLiteral("KATIMOR"));
        // For the archive, too, the message carries the path that was passed in, not the name of
        // the entry inside.
        EXPECT_EQ(odpovedi2.asked().first().text,
                  QStringLiteral("Soubor ") + soubor +
                      QStringLiteral(" neobsahuje data VFK.\rJedná se pravděpodobně o "
                                     "nějaký jiný typ souboru."));
    }
    EXPECT_FALSE(QFileInfo::exists(imp.Cesta(QStringLiteral("archiv.db3"))));
}

TEST(ImportVFK, TheFirstEntryOfAnArchiveIsImportedIntoADatabaseOfTheArchivesName)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    const QString archiv = imp.Cesta(QStringLiteral("Data.ZIP"));
    // The entry lies in a folder and has another name than the archive, yet the database takes its
    // name from the archive. The second entry is no VFK data at all and must not disturb the
    // import.
    ASSERT_TRUE(vfktest::Zip(archiv, {{QStringLiteral("slozka/spi.vfk"),
                                       vfktest::SouborUtf8(BlokZdpaze + "&DZDPAZE;4;\"PK\"\r\n")},
                                      {QStringLiteral("druhy.vfk"), "nic"}}));
    const QString db = imp.Importuj(archiv);
    ASSERT_EQ(imp.importer.Vysledek(), Vysledek::Importovano) << imp.importer.Zprava().toStdString();
    EXPECT_EQ(QFileInfo(db).fileName(), QStringLiteral("Data.db3"));
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT nazev FROM zdpaze")), QStringLiteral("PK"));
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT ImportovanyVFK FROM hlavicka")), archiv);
    // Nothing was extracted beside it.
    EXPECT_EQ(ObsahSlozky(imp.slozka.path()),
              (QStringList{QStringLiteral("Data.ZIP"), QStringLiteral("Data.db3")}));
}

TEST(ImportVFK, PersonalDataRuleWhenFilesWithoutThemAreRefused)
{
    // The order of the header lines decides. The group line has to come before the line OSOBDATA;0
    // to excuse it: the first two cases hold the same lines, and only the one with the group first
    // passes. GMPL passes alone but not together with BPEJ, while PKMP passes when it is named
    // first, not after NEMO.
    const struct
    {
        QByteArray hlavicka;
        bool odmitnut;
    } pripady[] = {
        {"&HSKUPINA;\"GMPL\"\r\n&HOSOBDATA;0\r\n", false},
        {"&HOSOBDATA;0\r\n&HSKUPINA;\"GMPL\"\r\n", true},
        {"&HSKUPINA;\"PKMP\";\"BPEJ\"\r\n&HOSOBDATA;0\r\n", false},
        {"&HSKUPINA;\"NEMO\";\"PKMP\"\r\n&HOSOBDATA;0\r\n", true},
        {"&HSKUPINA;\"GMPL\";\"BPEJ\"\r\n&HOSOBDATA;0\r\n", true},
        {"&HSKUPINA;\"NEMO\"\r\n&HOSOBDATA;1\r\n", false},
        // Only the header is read: a line after the first data counts for nothing.
        {"&HSKUPINA;\"NEMO\"\r\n", false},
    };
    for (const auto& p : pripady) {
        const platform::ScriptedResponder odpovedi;
        vfktest::TImportSouboru imp;
        imp.importer.OdmitatBezOsobnichUdaju = true;
        const QString vfk =
            imp.Zapis(QStringLiteral("osobni.vfk"),
                      vfktest::Soubor(p.hlavicka, BlokZdpaze + "&DZDPAZE;3;\"EN\"\r\n&HOSOBDATA;0\r\n"));
        const QString db = imp.Importuj(vfk);
        EXPECT_EQ(imp.importer.Vysledek(), p.odmitnut ? Vysledek::Odmitnuto : Vysledek::Importovano)
            << p.hlavicka.data();
        if (p.odmitnut) {
            EXPECT_TRUE(db.isEmpty());
            ASSERT_EQ(odpovedi.asked().size(), 1);
            EXPECT_EQ(
                odpovedi.asked().first().text,
                QStringLiteral("Soubor ") + vfk +
                    QStringLiteral(
                        " neobsahuje osobní údaje a proto jej nelze importovat.\rJe nutné zažádat na KP o "
                        "nový soubor VFK včetně osobních údajů."));
        }
    }
    // By default such a file is imported, as the real descriptive file is.
    const platform::ScriptedResponder odpovedi;
    // The new importer keeps its refusal switch at the default, which is what this last part
    // checks.
    vfktest::TImportSouboru imp;
    imp.Importuj(imp.Zapis(QStringLiteral("osobni.vfk"),
                           vfktest::Soubor("&HSKUPINA;\"NEMO\"\r\n&HOSOBDATA;0\r\n", BlokZdpaze)));
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
}

// ---------------------------------------------------------------------------------------------
// Reuse, cancel, one import at a time

TEST(ImportVFK, AnUpToDateDatabaseIsReusedAndAChangedFileImportedAgain)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    const QString vfk =
        imp.Zapis(QStringLiteral("znovu.vfk"), vfktest::SouborUtf8(BlokZdpaze + "&DZDPAZE;3;\"EN\"\r\n"));
    const QString db = imp.Importuj(vfk);
    ASSERT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    const QDateTime vytvorena = QFileInfo(db).lastModified();

    // The second run returns the same path with the result Pouzita, and the unchanged file time
    // proves that the database was not written again.
    EXPECT_EQ(imp.Importuj(vfk), db);
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Pouzita);
    EXPECT_EQ(QFileInfo(db).lastModified(), vytvorena);

    // Same size, other content and time: imported again.
    testsupport::writeAll(vfk, vfktest::SouborUtf8(BlokZdpaze + "&DZDPAZE;4;\"PK\"\r\n"));
    // The time is moved a minute ahead on purpose. The size is equal and both writes may fall
    // within one tick of the clock, so without this step the change could go unnoticed.
    QFile(vfk).setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    EXPECT_EQ(imp.Importuj(vfk), db);
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    EXPECT_EQ(Hodnota(db, QStringLiteral("SELECT nazev FROM zdpaze")), QStringLiteral("PK"));
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST(ImportVFK, AfterAFailedImportTheNextOneImportsAgain)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    const QString vfk =
        imp.Zapis(QStringLiteral("oprava.vfk"), vfktest::SouborUtf8(BlokZdpaze + "&DZDPAZE;3;\"EN\r\n"));
    EXPECT_TRUE(imp.Importuj(vfk).isEmpty());
    // The file time is not moved here as in the test above. It need not be: the failed run left no
    // database that could be taken for an up-to-date one.
    testsupport::writeAll(vfk, vfktest::SouborUtf8(BlokZdpaze + "&DZDPAZE;3;\"EN\"\r\n"));
    EXPECT_FALSE(imp.Importuj(vfk).isEmpty());
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
}

TEST(ImportVFK, TheLeftoversOfAKilledImportIntoTheDatabaseAreRemovedAndNothingElse)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    const QString vfk =
        imp.Zapis(QStringLiteral("zbytky.vfk"), vfktest::SouborUtf8(BlokZdpaze + "&DZDPAZE;3;\"EN\"\r\n"));
    // What killed imports into "zbytky.db3" left behind.
    for (const char* zbytek : {".zbytky.db3.import-Ab12Cd", ".zbytky.db3.import-000000"})
        imp.Zapis(QString::fromLatin1(zbytek), "SQLite format 3");
    // Names that only look alike, the leftover of another database, a user's backup.
    QStringList zustanou{
        QStringLiteral(".zbytky.db3.import-Ab12C"),  QStringLiteral(".zbytky.db3.import-Ab12Cd7"),
        QStringLiteral(".zbytky.db3.import-Ab-2Cd"), QStringLiteral(".zbytky.db3.import-Ab12Čd"),
        QStringLiteral("zbytky.db3.import-Ab12Cd"),  QStringLiteral(".zbytky.db3.Ab12Cd"),
        QStringLiteral(".jine.db3.import-Ab12Cd"),   QStringLiteral(".zbytky.vfk.import-Ab12Cd"),
        QStringLiteral(".zbytky.db3.backup")};
    for (const QString& jmeno : std::as_const(zustanou))
        imp.Zapis(jmeno, "SQLite format 3");
    // The database of an import that still runs in another instance of the program: it holds
    // its file locked.
    const QString ziva = imp.Zapis(QStringLiteral(".zbytky.db3.import-Ziva01"), "SQLite format 3");
    // A flock belongs to the opened file, not to the process, so a second opening within this same
    // program conflicts with it just as one from another instance would. The file must stay open
    // until the import is over, because closing it releases the lock.
    QFile drzena(ziva);
    ASSERT_TRUE(drzena.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(drzena.handle(), LOCK_EX | LOCK_NB), 0);
    // A link of the temporary name: neither the link nor the file it points to goes.
    imp.Zapis(QStringLiteral("jinde.txt"), "cizí");
    ASSERT_TRUE(QFile::link(imp.Cesta(QStringLiteral("jinde.txt")),
                            imp.Cesta(QStringLiteral(".zbytky.db3.import-Odkaz"))));
    // What must remain besides the look-alikes: the locked file, the link with its target, the
    // source and the new database.
    zustanou << QStringLiteral(".zbytky.db3.import-Ziva01") << QStringLiteral("jinde.txt")
             << QStringLiteral(".zbytky.db3.import-Odkaz") << QStringLiteral("zbytky.vfk")
             << QStringLiteral("zbytky.db3");

    EXPECT_FALSE(imp.Importuj(vfk).isEmpty());
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    QStringList zustalo = ObsahSlozky(imp.slozka.path());
    // Both lists are sorted by the same rule before the comparison, since the folder listing may
    // order names that differ in case or accents in another way.
    zustalo.sort();
    zustanou.sort();
    EXPECT_EQ(zustalo, zustanou);
    EXPECT_EQ(testsupport::readAll(imp.Cesta(QStringLiteral("jinde.txt"))), QByteArray("cizí"));
    EXPECT_TRUE(odpovedi.asked().isEmpty());
}

TEST(ImportVFK, ADatabaseOfAnotherTemplateVersionOrUnfinishedImportIsBuiltAgain)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    const QString vfk =
        imp.Zapis(QStringLiteral("verze.vfk"), vfktest::SouborUtf8(BlokZdpaze + "&DZDPAZE;3;\"EN\"\r\n"));
    const QString db = imp.Importuj(vfk);
    for (const char* zmena :
         {"UPDATE hlavicka SET VerzeDB3 = VerzeDB3 + 1", "UPDATE hlavicka SET JizNecoImportovano = 0"}) {
        {
            // The inner block closes the writing connection before the next import. Each round
            // starts from a sound database because the round before rebuilt it, so one change at a
            // time is tested.
            SqliteDb spojeni(db, SqliteDb::Mode::ReadWrite);
            spojeni.exec(QString::fromLatin1(zmena));
        }
        imp.Importuj(vfk);
        EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Importovano) << zmena;
    }
    // Not a database at all.
    testsupport::writeAll(db, "nesmysl");
    imp.Importuj(vfk);
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
}

namespace {

// Cancels at the first chance, or runs a second import from inside the first.
class TPrubeh : public TPrubehImportuVFK
{
public:
    // Called at each report of progress, after Procent has been stored, so a test can decide by
    // the percentage. Setting Zrusit in it takes effect when the importer next asks Zruseno.
    std::function<void()> PriProcentech;
    bool Zrusit = false;
    QStringList Texty;
    int Procent = -1;
    void Zobraz() override {}
    void NastavText(const QString& Text) override { Texty.append(Text); }
    void NastavProcenta(int Procenta) override
    {
        Procent = Procenta;
        if (PriProcentech) PriProcentech();
    }
    bool Zruseno() override { return Zrusit; }
};

QByteArray MnohoRadku(int pocet)
{
    QByteArray data = BlokZdpaze;
    // The code runs from 0 to 9 and repeats, because the column is declared with a single digit.
    for (int i = 0; i < pocet; ++i)
        data += "&DZDPAZE;" + QByteArray::number(i % 10) + ";\"Název\"\r\n";
    return vfktest::SouborUtf8(data);
}

class SPrubehem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The importer asks this function for its progress object and becomes its owner. m_prubeh
        // is only a view and must not be used once the import has ended. m_nastav is read at that
        // moment, so a test has to set it before it calls Importuj.
        NastavTvurcePrubehuImportuVFK([this]() {
            auto p = std::make_unique<TPrubeh>();
            m_prubeh = p.get();
            if (m_nastav) m_nastav(*p);
            return p;
        });
    }
    // The stored function holds the this pointer of the fixture; left in place, it would point to
    // a destroyed object in the next test.
    void TearDown() override { NastavTvurcePrubehuImportuVFK({}); }
    std::function<void(TPrubeh&)> m_nastav;
    TPrubeh* m_prubeh = nullptr;
};

} // namespace

TEST_F(SPrubehem, ProgressShowsTheBlockAndCancelLeavesNoDatabase)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    QStringList texty;
    int procent = -1;
    // The texts and the percentage are copied out during the callback, because the progress object
    // does not outlive the import. Cancelling waits for a value above 0, so that the import is
    // already among the data when it stops.
    m_nastav = [&](TPrubeh& p) {
        p.PriProcentech = [&p, &texty, &procent]() {
            texty = p.Texty;
            if (p.Procent > 0) {
                procent = p.Procent;
                p.Zrusit = true;
            }
        };
    };
    const QString vfk = imp.Zapis(QStringLiteral("zrusit.vfk"), MnohoRadku(250));
    EXPECT_TRUE(imp.Importuj(vfk).isEmpty());
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Zruseno);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_EQ(texty, (QStringList{QStringLiteral("Probíhá načtení dat..."),
                                  QStringLiteral("Probíhá načtení dat...  ZDPAZE")}));
    // A value strictly between 0 and 100 proves that the cancel came in the middle, with part of
    // the data still unread.
    EXPECT_GT(procent, 0);
    EXPECT_LT(procent, 100);
    EXPECT_EQ(ObsahSlozky(imp.slozka.path()), QStringList{QStringLiteral("zrusit.vfk")});
}

TEST_F(SPrubehem, ASecondImportCannotStartWhileOneRuns)
{
    platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    const QString druhy = imp.Zapis(QStringLiteral("druhy.vfk"), vfktest::SouborUtf8(BlokZdpaze));
    TDMctiVFK::TVysledek vnitrni = Vysledek::Chyba;
    QString vnitrniDB;
    bool zkouseno = false;
    m_nastav = [&](TPrubeh& p) {
        // The second importer starts from inside the first one's report. The flag lets this happen
        // once; without it every later report would start another attempt and add another message.
        p.PriProcentech = [&]() {
            if (zkouseno) return;
            zkouseno = true;
            TDMctiVFK dalsi;
            dalsi.Sablona = vfktest::Sablona();
            QString jmenoVFK = druhy;
            vnitrniDB = imp.Cesta(QStringLiteral("druhy.db3"));
            dalsi.CtiVFK(jmenoVFK, vnitrniDB);
            vnitrni = dalsi.Vysledek();
        };
    };
    const QString db = imp.Importuj(imp.Zapis(QStringLiteral("prvni.vfk"), MnohoRadku(150)));
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    EXPECT_FALSE(db.isEmpty());
    // The inner call is turned away with Probiha, loses its database name and shows one message,
    // while the outer import still finishes normally.
    EXPECT_EQ(vnitrni, Vysledek::Probiha);
    EXPECT_TRUE(vnitrniDB.isEmpty());
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_EQ(odpovedi.asked().first().text, QStringLiteral("Import souboru VFK již probíhá."));
    EXPECT_FALSE(QFileInfo::exists(imp.Cesta(QStringLiteral("druhy.db3"))));
}

TEST_F(SPrubehem, TheDatabaseBeingBuiltIsHeldSoThatNoOtherImportTakesItForALeftover)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    QStringList docasne;
    bool drzena = false;
    m_nastav = [&](TPrubeh& p) {
        p.PriProcentech = [&]() {
            // A report above 0 comes when the temporary database already exists. Only the first
            // such look at the folder counts.
            if (p.Procent <= 0 || !docasne.isEmpty()) return;
            docasne = ObsahSlozky(imp.slozka.path());
            docasne.removeAll(QStringLiteral("ziva.vfk"));
            // With no file or several, the list is left as it is, and the size check after the
            // import prints what was found.
            if (docasne.size() != 1) return;
            QFile soubor(imp.Cesta(docasne.first()));
            // The lock attempt has to fail, and for the reason that someone else holds the file;
            // any other error does not count. The order matters, as errno is read right after
            // flock.
            drzena = soubor.open(QIODevice::ReadOnly) && ::flock(soubor.handle(), LOCK_EX | LOCK_NB) != 0 &&
                     errno == EWOULDBLOCK;
        };
    };
    const QString db = imp.Importuj(imp.Zapis(QStringLiteral("ziva.vfk"), MnohoRadku(250)));
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    ASSERT_EQ(docasne.size(), 1) << docasne.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\.ziva\\.db3\\.import-[A-Za-z0-9]{6}$"))
                    .match(docasne.first())
                    .hasMatch())
        << docasne.first().toStdString();
    EXPECT_TRUE(drzena);
    // After success only the final name is left; the temporary one is gone.
    EXPECT_EQ(ObsahSlozky(imp.slozka.path()),
              (QStringList{QStringLiteral("ziva.db3"), QStringLiteral("ziva.vfk")}));
}

namespace {

// A zipped file whose two data lines lie either side of 2 MB of blank lines.
QString ArchivPrazdnychRadku(const vfktest::TImportSouboru& imp)
{
    // The shift gives 1,048,576 blank lines of two bytes each, 2,097,152 bytes in all. Both data
    // lines are valid, so whatever the tests observe in between comes from the blank stretch.
    const QByteArray data =
        BlokZdpaze + "&DZDPAZE;1;\"A\"\r\n" + QByteArray("\r\n").repeated(1 << 20) + "&DZDPAZE;2;\"B\"\r\n";
    const QString archiv = imp.Cesta(QStringLiteral("prazdne.zip"));
    // An empty result means that the archive could not be written; the callers check this before
    // they import.
    return vfktest::Zip(archiv, {{QStringLiteral("prazdne.vfk"), vfktest::SouborUtf8(data)}}) ? archiv
                                                                                              : QString();
}

} // namespace

TEST_F(SPrubehem, ProgressMovesOverBlankLines)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    QList<int> procenta;
    // Keeps every reported percentage in order of arrival, for the checks on count, order and last
    // value.
    m_nastav = [&](TPrubeh& p) { p.PriProcentech = [&]() { procenta.append(p.Procent); }; };
    const QString archiv = ArchivPrazdnychRadku(imp);
    ASSERT_FALSE(archiv.isEmpty());
    EXPECT_FALSE(imp.Importuj(archiv).isEmpty());
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Importovano);
    EXPECT_EQ(imp.importer.PocetRadku(), 2);
    // If progress were reported only at data lines, two of them could not give twenty reports. The
    // values may repeat but not fall, and the last has to come near the end.
    EXPECT_GE(procenta.size(), 20);
    EXPECT_TRUE(std::is_sorted(procenta.cbegin(), procenta.cend()));
    EXPECT_GE(procenta.value(procenta.size() - 1), 90);
}

TEST_F(SPrubehem, CancelAmongBlankLinesStopsAtOnceAndLeavesNoDatabase)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    int zrusenoPri = -1;
    int hlaseniPoZruseni = 0;
    m_nastav = [&](TPrubeh& p) {
        p.PriProcentech = [&]() {
            // Reports that arrive after the cancel are counted separately. The expected count is
            // 0: the importer has to ask about cancelling before it reports again.
            if (p.Zrusit) {
                ++hlaseniPoZruseni;
            } else if (p.Procent >= 10) {
                zrusenoPri = p.Procent;
                p.Zrusit = true;
            }
        };
    };
    const QString archiv = ArchivPrazdnychRadku(imp);
    ASSERT_FALSE(archiv.isEmpty());
    EXPECT_TRUE(imp.Importuj(archiv).isEmpty());
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Zruseno);
    EXPECT_GE(zrusenoPri, 10);
    // The cancel is requested at the first report of at least 10 percent. A value below 20 shows
    // that reports come often enough among the blank lines for a cancel to be noticed early.
    EXPECT_LT(zrusenoPri, 20);
    EXPECT_EQ(hlaseniPoZruseni, 0);
    EXPECT_TRUE(odpovedi.asked().isEmpty());
    EXPECT_EQ(ObsahSlozky(imp.slozka.path()), QStringList{QStringLiteral("prazdne.zip")});
}

TEST(ImportVFK, TheDatabaseIsNeverBuiltOverTheFileItIsMadeFrom)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    const QByteArray obsah = vfktest::SouborUtf8(BlokZdpaze + "&DZDPAZE;3;\"EN\"\r\n");
    QString vfk = imp.Zapis(QStringLiteral("spatne.db3"), obsah);
    // Source and target are the same path. CtiVFK is called directly because the test has to
    // choose the database name itself.
    QString db = vfk;
    imp.importer.CtiVFK(vfk, db);
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Chyba);
    EXPECT_TRUE(db.isEmpty());
    // The source must be unchanged to the byte, so the refusal has to come before anything is
    // written.
    EXPECT_EQ(testsupport::readAll(vfk), obsah);
    EXPECT_EQ(odpovedi.asked().size(), 1);
}

TEST(ImportVFK, WithoutItsTemplateTheImportFailsAndLeavesNothing)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    // The path lies in the test's own folder, where no such file was created.
    imp.importer.Sablona = imp.Cesta(QStringLiteral("chybi.db3"));
    EXPECT_TRUE(
        imp.Importuj(imp.Zapis(QStringLiteral("sablona.vfk"), vfktest::SouborUtf8(BlokZdpaze))).isEmpty());
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Chyba);
    EXPECT_EQ(ObsahSlozky(imp.slozka.path()), QStringList{QStringLiteral("sablona.vfk")});
    ASSERT_EQ(odpovedi.asked().size(), 1);
    EXPECT_TRUE(odpovedi.asked().first().text.startsWith(
        QStringLiteral("Nepovedlo se načíst data do pomocné databáze VFK.")));
}

TEST(ImportVFK, ADamagedArchiveIsReportedAndNotImported)
{
    const platform::ScriptedResponder odpovedi;
    vfktest::TImportSouboru imp;
    QByteArray data = BlokZdpaze;
    // The running number makes each row different, so the compressed data stay long enough for the
    // middle of the archive to fall inside them.
    for (int i = 0; i < 3000; ++i)
        data += "&DZDPAZE;" + QByteArray::number(i % 10) + ";\"Název " + QByteArray::number(i) + "\"\r\n";
    const QString archiv = imp.Cesta(QStringLiteral("poskozeny.zip"));
    ASSERT_TRUE(vfktest::Zip(archiv, {{QStringLiteral("a.vfk"), vfktest::SouborUtf8(data)}}));
    QByteArray zip = testsupport::readAll(archiv);
    // A few bytes in the middle of the compressed data.
    for (qsizetype i = zip.size() / 2; i < zip.size() / 2 + 8; ++i)
        zip[i] = static_cast<char>(~zip[i]);
    testsupport::writeAll(archiv, zip);
    EXPECT_TRUE(imp.Importuj(archiv).isEmpty());
    EXPECT_EQ(imp.importer.Vysledek(), Vysledek::Chyba);
    EXPECT_EQ(ObsahSlozky(imp.slozka.path()), QStringList{QStringLiteral("poskozeny.zip")});
    ASSERT_EQ(odpovedi.asked().size(), 1);
    // The message names a line, so the damage was met while the lines were being read and not
    // already when the archive was opened.
    EXPECT_TRUE(odpovedi.asked().first().text.contains(QStringLiteral(", řádek ")))
        << odpovedi.asked().first().text.toStdString();
}
