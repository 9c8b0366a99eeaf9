// The code list of cadastral areas at the size of the published list: a generated list of
// 13,000 areas in 77 districts (windows-1250, the 16 fields of the published CSV) imported into
// the template, then the chooser's area filter typed key by key on the largest district.
// Prints "lines=N seconds=S", then "key=K text=T rows=R ms=M" for each key typed and last
// "filter_max_ms=M" (the slowest key; it must stay under 50 ms).

#include "lookups/SeznamKUCSV.h"
#include "lookups/dmKU.h"
#include "lookups/ui/fVyber.h"
#include "platform/AnsiCodePage.h"
#include "platform/Sqlite.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int PocetKU = 13000;
constexpr int PocetOkresu = 77;

const QStringList Jmena = {QStringLiteral("Lhota"),  QStringLiteral("Nová Ves"),  QStringLiteral("Újezd"),
                           QStringLiteral("Čermná"), QStringLiteral("Dolní Ves"), QStringLiteral("Příkosice"),
                           QStringLiteral("Světlá"), QStringLiteral("Žďár")};

QByteArray Seznam()
{
    QString csv = QStringLiteral(
        "KRAJ_KOD;KRAJ_NUTS;OKRES_KOD;OKRES_NUTS;OKRES_NAZEV;OBEC_KOD;OBEC_NAZEV;KU_KOD;"
        "KU_PRAC;KU_NAZEV;MAPA;CISELNA_RADA;PLATNOST_OD;PLATNOST_DO;PRARES_KOD;PRARES_NAZEV\r\n");
    for (int i = 0; i < PocetKU; ++i) {
        // The first district holds twice its share, as the largest districts do.
        const int okres = i < 2 * PocetKU / PocetOkresu ? 0 : i * PocetOkresu / PocetKU;
        const int kraj = okres / 6;
        const QString jmeno = Jmena[i % Jmena.size()] + QStringLiteral(" u Obce %1").arg(i / Jmena.size());
        csv += QStringLiteral("%1;CZ0%1;%2;CZ0%2;Okres Číslo %2;%3;Obec %3;%4;%5;%6;DKM;1;;;%7;"
                              "Katastrální úřad pro Kraj %1, Katastrální pracoviště Pracoviště %7\r\n")
                   .arg(100 + kraj)
                   .arg(3000 + okres)
                   .arg(500000 + i / 3)
                   .arg(600000 + i)
                   .arg(i % 999 + 1)
                   .arg(jmeno)
                   .arg(200 + okres);
    }
    return platform::toAnsi(csv);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The chooser keeps its position in a settings store of the run, not the user's.
    QTemporaryDir nastaveni;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(nastaveni.path()));
    QApplication app(argc, argv);
    QTemporaryDir program, definice;
    for (const QString& soubor : {QStringLiteral("KUvzor.db3"), QStringLiteral("KUvychozi.db3")})
        if (!QFile::copy(QStringLiteral(KVZ_PROGRAM_DIR "/") + soubor, program.filePath(soubor))) {
            std::fprintf(stderr, "%s is missing beside the program\n", qPrintable(soubor));
            return 1;
        }

    const QByteArray csv = Seznam();
    const QString stazeny = definice.filePath(TdmCiselnik::SouborStazeny);
    QFile::copy(program.filePath(TdmCiselnik::SouborVzoru), stazeny);
    QFile::setPermissions(stazeny, QFile::ReadOwner | QFile::WriteOwner);
    QElapsedTimer cas;
    cas.start();
    qint64 radku = 0;
    {
        platform::SqliteDb db(stazeny, platform::SqliteDb::Mode::ReadWrite);
        radku = TImportSeznamuKU::Importuj(db, csv);
        db.exec(QStringLiteral("DELETE FROM VERZE"));
        platform::SqliteStatement verze(db, QStringLiteral("INSERT INTO VERZE VALUES (2, ?1)"));
        verze.bind(1, QDate::currentDate().toString(QStringLiteral("d.M.yyyy")));
        verze.execute();
    }
    std::printf("lines=%lld seconds=%.3f\n", static_cast<long long>(radku), double(cas.nsecsElapsed()) / 1e9);

    TdmCiselnik dm(TCestyCiselniku{program.path(), definice.path()});
    TVyberKu vyber(dm);
    vyber.show();
    dm.NastavAktOkres(0);
    // The dialog is on the screen, painted, before the user types; each key then filters and repaints.
    for (QElapsedTimer zobrazeni; !zobrazeni.isValid() || zobrazeni.elapsed() < 300;) {
        if (!zobrazeni.isValid()) zobrazeni.start();
        QApplication::processEvents();
    }
    const QString text = QStringLiteral("lhota u obce 1");
    double nejdele = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        cas.restart();
        vyber.EditKU->setText(text.left(i));
        QApplication::processEvents();
        const double ms = double(cas.nsecsElapsed()) / 1e6;
        nejdele = std::max(nejdele, ms);
        std::printf("key=%lld text=\"%s\" rows=%d ms=%.2f\n", static_cast<long long>(i),
                    qPrintable(text.left(i)), vyber.GridKU->model()->rowCount(), ms);
    }
    std::printf("filter_max_ms=%.2f\n", nejdele);
    return nejdele < 50 ? 0 : 1;
}
