#pragma once
// The code list of cadastral areas for the tests: the shipped lists copied into a program
// folder of the test, a folder of shared files, and a published list (windows-1250 CSV in
// its 16 fields) packed into a zip as the cadastre office's server hands it out.

#include "document/NastaveniProgramu.h"
#include "platform/AnsiCodePage.h"
#include "platform/Sqlite.h"

#include "TestHttps.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

namespace seznamku {

inline const QString CestaNaServeru = QStringLiteral("/sestavy/cis/SC_SEZNAMKUKRA_DOTAZ.zip");

// The header and one line per area; regions come out of order (Středočeský kraj again after
// Jihomoravský), one district comes twice, Prague's district is empty.
inline QString SeznamCSV()
{
    const QString kraj = QStringLiteral("Katastrální úřad pro ");
    const QString prac = QStringLiteral(", Katastrální pracoviště ");
    const auto Radek = [&](const char* Zacatek, const QString& Kraj, const QString& Pracoviste) {
        return QString::fromUtf8(Zacatek) + kraj + Kraj + prac + Pracoviste + QStringLiteral("\r\n");
    };
    return QStringLiteral(
               "KRAJ_KOD;KRAJ_NUTS;OKRES_KOD;OKRES_NUTS;OKRES_NAZEV;OBEC_KOD;OBEC_NAZEV;KU_KOD;KU_PRAC;"
               "KU_NAZEV;MAPA;CISELNA_RADA;PLATNOST_OD;PLATNOST_DO;PRARES_KOD;PRARES_NAZEV\r\n") +
           Radek("19;CZ010;;;;554782;Praha;727181;1;Hradčany;DKM;1;;;201;",
                 QStringLiteral("hlavní město Prahu"), QStringLiteral("Praha")) +
           Radek("19;CZ010;;;;554782;Praha;729051;7;Smíchov;DKM;1;;;201;",
                 QStringLiteral("hlavní město Prahu"), QStringLiteral("Praha")) +
           Radek("27;CZ020;3201;CZ0201;Benešov;529303;Benešov;602680;1;Benešov u Prahy;KMD;1;;;202;",
                 QStringLiteral("Středočeský kraj"), QStringLiteral("Benešov")) +
           Radek("27;CZ020;3201;CZ0201;Benešov;529516;Čerčany;619469;7;Čerčany;DKM;0;;;202;",
                 QStringLiteral("Středočeský kraj"), QStringLiteral("Benešov")) +
           Radek("27;CZ020;3201;CZ0201;Benešov;529303;Benešov;602701;21;Lhota 7;DKM;1;;;202;",
                 QStringLiteral("Středočeský kraj"), QStringLiteral("Benešov")) +
           QStringLiteral("   \r\n") +
           Radek("116;CZ064;3701;CZ0641;Blansko;581283;Blansko;607444;2;Blansko;KMD;1;;;701;",
                 QStringLiteral("Jihomoravský kraj"), QStringLiteral("Blansko")) +
           Radek("27;CZ020;3202;CZ0202;Beroun;531057;Beroun;602361;3;Beroun;DKM;1;;;203;",
                 QStringLiteral("Středočeský kraj"), QStringLiteral("Beroun;přebytečné pole")) +
           Radek("27;CZ020;3201;CZ0201;Benešov;529451;Bystřice;616273;14;Bystřice u Benešova;KMD;0;;;202;",
                 QStringLiteral("Středočeský kraj"), QStringLiteral("Benešov"));
}

// A zip holding the entries given (name, content); empty when libzip fails.
inline QByteArray Zip(const QList<QPair<QByteArray, QByteArray>>& Polozky)
{
    QTemporaryDir slozka;
    const QByteArray cesta = QFile::encodeName(slozka.filePath(QStringLiteral("a.zip")));
    int kod = 0;
    zip_t* archiv = zip_open(cesta.constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!archiv) return {};
    for (const auto& [nazev, obsah] : Polozky) {
        zip_source_t* zdroj = zip_source_buffer(archiv, obsah.constData(), zip_uint64_t(obsah.size()), 0);
        if (!zdroj || zip_file_add(archiv, nazev.constData(), zdroj, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(zdroj);
            zip_discard(archiv);
            return {};
        }
    }
    if (zip_close(archiv) != 0) {
        zip_discard(archiv);
        return {};
    }
    QFile f(QFile::decodeName(cesta));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray ZipSeznamu(const QString& Csv = SeznamCSV())
{
    return Zip({{"SC_SEZNAMKUKRA_DOTAZ.csv", platform::toAnsi(Csv)}});
}

inline qint64 Pocet(const QString& Databaze, const QString& Tabulka)
{
    const platform::SqliteDb db(Databaze, platform::SqliteDb::Mode::ReadOnly);
    platform::SqliteStatement q(db, QStringLiteral("SELECT count(*) FROM ") +
                                        platform::SqliteDb::quotedName(Tabulka));
    return q.step() ? q.columnInt64(0) : -1;
}

// A database made by the scripts of the data folder, in order.
inline void ZeSkriptu(const QStringList& Skripty, const QString& Cil)
{
    platform::SqliteDb db(Cil, platform::SqliteDb::Mode::ReadWriteCreate);
    for (const QString& skript : Skripty) {
        QFile f(QStringLiteral(KVZ_DATA_DIR "/") + skript);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << skript.toStdString();
        db.exec(QString::fromUtf8(f.readAll()));
    }
}

// The program folder of the test with copies of the shipped lists, the folder of shared files,
// and the server of the published list.
class Slozky : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid() && definice.isValid());
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(KVZ_PROGRAM_DIR "/KUvzor.db3"), program.filePath("KUvzor.db3")));
        ASSERT_NO_FATAL_FAILURE(
            ZeSkriptu({"KUvzor.sql", "KUvychozi.sql"}, program.filePath("KUvychozi.db3")));
        NastaveniProgramu().CestaDefinice = definice.path() + QLatin1Char('/');
        ASSERT_TRUE(testhttps::certifikaty().chyba.isEmpty()) << qPrintable(testhttps::certifikaty().chyba);
        ASSERT_TRUE(server.bezi());
        server.nastav(CestaNaServeru.toUtf8(), {testhttps::odpoved200(ZipSeznamu()), true});
    }
    void TearDown() override { NastaveniProgramu() = TNastaveniProgramu(); }

    QString Stazeny() const { return definice.filePath(QStringLiteral("KUstazeno.DB3")); }
    QString Vychozi() const { return program.filePath(QStringLiteral("KUvychozi.db3")); }

    QTemporaryDir program;
    QTemporaryDir definice;
    testhttps::Server server;
};

} // namespace seznamku
