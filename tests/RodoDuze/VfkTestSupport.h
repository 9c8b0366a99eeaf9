#pragma once
// Helpers of the VFK tests: the template, small VFK files written by the tests, counting the
// data lines of each block of a file, and importing.

#include "RodoDuze/DMctiVFK.h"
#include "TestSupport.h"
#include "platform/MessageBox.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <zip.h>

#include <ostream>

// Readable texts in the failures of these tests.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace vfktest {

inline QString Sablona()
{
    return QStringLiteral(KVZ_PROGRAM_DIR "/ISKN_vzor.db3");
}

inline QString SlozkaHtml()
{
    return QStringLiteral(KVZ_PROGRAM_DIR "/html/");
}

inline QString SkutecnySoubor(const QString& jmeno)
{
    return testsupport::sharedTestData(QStringLiteral("vfk/") + jmeno);
}

// A complete small VFK file around the given lines (UTF-8 unless the header says otherwise).
inline QByteArray Soubor(const QByteArray& hlavicka, const QByteArray& data)
{
    return "&HVERZE;\"6.0\"\r\n&HVYTVORENO;\"01.02.2022 11:40:49\"\r\n" + hlavicka + data + "&K\r\n";
}

inline QByteArray SouborUtf8(const QByteArray& data)
{
    return Soubor("&HCODEPAGE;\"UTF-8\"\r\n", data);
}

// Counts the data lines of each block as the file declares them (lines "&D<name>" after
// "&B<name>"), keyed by the block's name in lower case.
inline QHash<QString, qint64> RadkuBloku(const QString& soubor)
{
    QHash<QString, qint64> pocty;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return pocty;
    QByteArray blok;
    while (!f.atEnd()) {
        const QByteArray radek = f.readLine();
        if (radek.startsWith("&B")) {
            blok = radek.mid(2, radek.indexOf(';') - 2);
            pocty.insert(QString::fromLatin1(blok).toLower(), 0);
        } else if (!blok.isEmpty() && radek.startsWith("&D" + blok + ";")) {
            ++pocty[QString::fromLatin1(blok).toLower()];
        }
    }
    return pocty;
}

// The data lines of one block as column (lower case) to value, quotes removed.
inline QList<QHash<QString, QString>> DataBloku(const QString& soubor, const QByteArray& jmeno)
{
    QList<QHash<QString, QString>> radky;
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) return radky;
    QStringList sloupce;
    const auto rozdel = [](const QString& text) {
        QStringList hodnoty;
        QString hodnota;
        bool uvozovky = false;
        for (const QChar c : text) {
            if (c == QLatin1Char('"')) {
                uvozovky = !uvozovky;
            } else if (c == QLatin1Char(';') && !uvozovky) {
                hodnoty.append(hodnota);
                hodnota.clear();
            } else {
                hodnota += c;
            }
        }
        hodnoty.append(hodnota);
        return hodnoty;
    };
    while (!f.atEnd()) {
        const QString radek = QString::fromUtf8(f.readLine()).trimmed();
        if (radek.startsWith(QLatin1String("&B") + QString::fromLatin1(jmeno) + QLatin1Char(';'))) {
            sloupce.clear();
            for (const QString& s : rozdel(radek.mid(jmeno.size() + 3)))
                sloupce.append(s.section(QLatin1Char(' '), 0, 0).toLower());
        } else if (!sloupce.isEmpty() &&
                   radek.startsWith(QLatin1String("&D") + QString::fromLatin1(jmeno) + QLatin1Char(';'))) {
            const QStringList hodnoty = rozdel(radek.mid(jmeno.size() + 3));
            QHash<QString, QString> r;
            for (int i = 0; i < sloupce.size() && i < hodnoty.size(); ++i)
                r.insert(sloupce.at(i), hodnoty.at(i));
            radky.append(r);
        }
    }
    return radky;
}

// An archive whose entries are written in the order given.
inline bool Zip(const QString& archiv, const QList<QPair<QString, QByteArray>>& polozky)
{
    int chyba = 0;
    zip_t* z = zip_open(QFile::encodeName(archiv).constData(), ZIP_CREATE | ZIP_TRUNCATE, &chyba);
    if (!z) return false;
    for (const auto& [jmeno, data] : polozky) {
        zip_source_t* zdroj =
            zip_source_buffer(z, data.constData(), static_cast<zip_uint64_t>(data.size()), 0);
        if (!zdroj || zip_file_add(z, jmeno.toUtf8().constData(), zdroj, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(zdroj);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

// An importer on the built template, and a folder for files and databases.
struct TImportSouboru
{
    QTemporaryDir slozka;
    TDMctiVFK importer;

    // The real test files are anonymised: they say they hold no personal data.
    TImportSouboru()
    {
        importer.Sablona = Sablona();
        importer.OdmitatBezOsobnichUdaju = false;
    }

    QString Cesta(const QString& jmeno) const { return slozka.filePath(jmeno); }

    QString Zapis(const QString& jmeno, const QByteArray& obsah) const
    {
        const QString cesta = Cesta(jmeno);
        testsupport::writeAll(cesta, obsah);
        return cesta;
    }

    // Imports into the database beside the file; returns the database's name ("" when refused).
    QString Importuj(const QString& vfk)
    {
        QString jmenoVFK = vfk;
        const QFileInfo info(vfk);
        QString jmenoDB3 = slozka.filePath(info.completeBaseName() + QStringLiteral(".db3"));
        importer.CtiVFK(jmenoVFK, jmenoDB3);
        return jmenoDB3;
    }
};

} // namespace vfktest
