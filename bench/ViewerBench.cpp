// Benchmark of the viewer's listings on a larger database.
//
//   viewer_bench [FILE.vfk]   scales the file (by default the shared spi_789160.vfk) ten times as
//                             "vfk_import --scale 10" does, imports it, and times the standard,
//                             extended and full list of all parcels and the extract of the sheet
//                             with the most parcels; the last line is
//                             "parcels=N standard_s=S extended_s=S full_s=S lv_s=S"

#include "RodoDuze/DMctiVFK.h"
#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/SoupisParcel.h"
#include "RodoDuze/VypisLV.h"
#include "bench/ZvetseniVFK.h"
#include "document/Sdilene.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

// Seconds of the best of three runs, and the length of the page.
double Mer(const std::function<QString()>& vypis, qsizetype& delka)
{
    // A negative start means no run has been kept yet, so the first time is taken whatever it is.
    // Runs of 0.9, 0.7 and 0.8 s return 0.7.
    double nejlepsi = -1;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer cas;
        cas.start();
        // The page is a temporary destroyed at the end of this statement, so freeing it is timed
        // too. Only the length from the last run remains in delka.
        delka = vypis().size();
        const double s = static_cast<double>(cas.nsecsElapsed()) / 1e9;
        if (nejlepsi < 0 || s < nejlepsi) nejlepsi = s;
    }
    return nejlepsi;
}

// The returned function holds references, so sablony, db and ids must outlive it. Each call builds
// a new T, so no run starts with the state of the one before, and construction counts in the time.
template <class T>
std::function<QString()> Soupis(const QString& sablony, TISKNDB& db, const QStringList& ids)
{
    return [&sablony, &db, &ids] {
        T soupis(sablony, &db, nullptr);
        soupis.NastavIDParcelProVypis(ids);
        soupis.SetVypisovatPravniVztahy(true);
        return soupis.Content();
    };
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikace(argc, argv);
    InicializujSdilene();
    // applicationDirPath() needs the application object above and returns no closing slash,
    // without which "html/" below would run into the directory name.
    CestaProgramu = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QStringList argumenty = QCoreApplication::arguments().mid(1);
    const QString vstup = argumenty.value(0, QStringLiteral(KVZ_SHARED_TESTDATA "/vfk/spi_789160.vfk"));
    const QString sablony = CestaProgramu + QStringLiteral("html/");

    // The scaled file and the database both live here and go with the directory on every return.
    // It is declared outside the try block, so the connection made inside is closed before the
    // directory is removed.
    QTemporaryDir slozka;
    if (!slozka.isValid()) return 1;
    QString chyba;
    const QString vfk = slozka.filePath(QStringLiteral("spi_x10.vfk"));
    if (ZvetsiVFK(10, vstup, vfk, chyba) < 0) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(vstup), qUtf8Printable(chyba));
        return 1;
    }
    QString jmenoVFK = vfk;
    QString jmenoDB3 = slozka.filePath(QStringLiteral("spi_x10.db3"));
    {
        const platform::ScriptedResponder odpovedi;
        // The importer ends with this block, before the database is opened read-only below.
        TDMctiVFK importer;
        importer.OdmitatBezOsobnichUdaju = false; // the test files are anonymised
        importer.CtiVFK(jmenoVFK, jmenoDB3);
        if (importer.Vysledek() != TDMctiVFK::TVysledek::Importovano) {
            std::fprintf(stderr, "import failed: %s\n", qUtf8Printable(importer.Zprava()));
            return 1;
        }
    }

    try {
        const platform::SqliteDb spojeni(jmenoDB3, platform::SqliteDb::Mode::ReadOnly);
        TISKNDB db(spojeni);
        THledaniParcel hledani(&db, nullptr);
        hledani.IgnorovatEvidenci = true;
        hledani.NajdiParcelyPodleCisla(QString(), TTypParcely::tpPKN, {}, TISKNDruhCislovani::dcStavebni);
        const QStringList ids = hledani.IDParcel();

        // Without the NOT NULL test, the parcels with no sheet would form a group of their own,
        // which could come out as the largest. Groups of 3, 12 and 7 rows give the sheet with 12;
        // on a tie SQLite may return either.
        platform::SqliteStatement nejvetsi(
            spojeni, QStringLiteral("SELECT tel_id FROM par WHERE stav_dat = 0 AND tel_id IS NOT NULL "
                                    "GROUP BY tel_id ORDER BY COUNT(*) DESC LIMIT 1"));
        // With no matching row step() is false and telId stays empty.
        const QString telId = nejvetsi.step() ? nejvetsi.columnText(0) : QString();

        // All four measurements overwrite this one variable, so each length must be printed before
        // the next call of Mer.
        qsizetype delka = 0;
        const double standard = Mer(Soupis<TSoupisStandard>(sablony, db, ids), delka);
        std::printf("standard list  %lld parcels  %.3f s  %lld characters\n",
                    static_cast<long long>(ids.size()), standard, static_cast<long long>(delka));
        const double rozsireny = Mer(Soupis<TSoupisRozsireny>(sablony, db, ids), delka);
        std::printf("extended list  %.3f s  %lld characters\n", rozsireny, static_cast<long long>(delka));
        const double plny = Mer(Soupis<TSoupisPlny>(sablony, db, ids), delka);
        std::printf("full list      %.3f s  %lld characters\n", plny, static_cast<long long>(delka));
        const double lv = Mer([&] { return TVypisLV(sablony, &db, telId).Content(); }, delka);
        std::printf("sheet %s  %.3f s  %lld characters\n", qUtf8Printable(telId), lv,
                    static_cast<long long>(delka));
        // Reached only when all four measurements finish, because an exception jumps past it to
        // the handler.
        std::printf("parcels=%lld standard_s=%.3f extended_s=%.3f full_s=%.3f lv_s=%.3f\n",
                    static_cast<long long>(ids.size()), standard, rozsireny, plny, lv);
    } catch (const EISKNChyba& e) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(e.Zprava()));
        return 1;
    }
    return 0;
}
