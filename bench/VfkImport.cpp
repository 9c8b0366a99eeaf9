// Benchmark of the VFK import.
//
//   vfk_import [--no-gdal] [--repeat N] FILE.vfk
//                                       imports the file into a fresh database and, when GDAL's
//                                       ogrinfo is installed, lets GDAL's VFK driver build its own
//                                       SQLite database from the same file for comparison (best of
//                                       N runs each, default 3, taking turns); the last line is
//                                       "rows=N seconds=S" (our import)
//   vfk_import --scale N FILE.vfk OUT   writes a file N times larger: the same blocks, every data
//                                       line N times, identifiers made fresh in each copy
//
// GDAL is the yardstick only, never a dependency: install it for the comparison with
//   sudo apt-get install --no-install-recommends gdal-bin

#include "RodoDuze/CteniVFK.h"
#include "RodoDuze/DMctiVFK.h"
#include "document/Sdilene.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

// Works in one of two modes chosen in main. To measure, Importuj has MerNas and MerGdal build
// their databases from the same file in turn, in one temporary folder, and keeps the fastest
// successful run of each. To scale, Zvetsi reads the source line by line, learns from each block
// header which fields hold identifiers, and writes the data lines of that block several times with
// those fields changed. Within one copy equal values get equal replacements, so references between
// such fields still match.
extern char** environ;

namespace {

// Binary megabytes: 3,145,728 bytes give 3.0.
double MB(qint64 bajty)
{
    return static_cast<double>(bajty) / (1024.0 * 1024.0);
}

// The highest resident size the process has reached so far, in kilobytes on Linux. It never falls,
// and it leaves out child processes, so GDAL's runs do not enter it.
long VlastniMaxRssKB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// ---------------------------------------------------------------------------------------------
// A larger file with fresh identifiers.

// Fields that hold identifiers: a name with an "ID" part and a long number or a long text.
bool JeIdentifikator(QByteArrayView deklarace)
{
    // A declaration is a name, a space and a type, as in "PAR_ID N30". Without a space there is no
    // type to judge, and the field is left alone.
    const qsizetype mezera = deklarace.indexOf(' ');
    if (mezera < 0) return false;
    const QByteArray jmeno = deklarace.first(mezera).toByteArray();
    const QByteArrayView typ = deklarace.sliced(mezera + 1).trimmed();
    // The name is compared by its parts between underscores, so "PAR_ID" matches but "IDENT" does
    // not. The size test protects the reads of the type letter and its length below.
    if (!jmeno.split('_').contains("ID") || typ.size() < 2) return false;
    // Takes the digits before a decimal point: "N10.2" gives 10. Text that is not a number gives
    // 0, which fails both limits.
    const int delka = typ.sliced(1).toByteArray().split('.').first().toInt();
    return (typ[0] == 'N' && delka >= 10) || (typ[0] == 'T' && delka >= 30);
}

// The raw fields of a line (with their quotes), as positions.
QList<QPair<qsizetype, qsizetype>> Pole(QByteArrayView radek)
{
    // Each pair is a start and an end one past the last character. For &DX;1;"a;b" the pairs are
    // (0,3), (4,5) and (6,11).
    QList<QPair<qsizetype, qsizetype>> pole;
    qsizetype zacatek = 0;
    bool uvnitr = false;
    for (qsizetype i = 0; i < radek.size(); ++i) {
        // A doubled quote inside a text flips the state twice and so leaves it as it was; a
        // semicolon between quotes does not split.
        if (radek[i] == '"') uvnitr = !uvnitr;
        if (radek[i] == ';' && !uvnitr) {
            pole.append({zacatek, i});
            zacatek = i + 1;
        }
    }
    // The last field has no semicolon after it. This also means that there is at least one pair
    // even for an empty line, so callers may read the first without a test.
    pole.append({zacatek, radek.size()});
    return pole;
}

QByteArray NovyIdentifikator(QByteArrayView hodnota, int kopie)
{
    // Copy 0 keeps the source values, and empty fields stay empty in every copy, so an absent
    // reference does not turn into a real one.
    if (kopie == 0 || hodnota.isEmpty() || hodnota == QByteArrayView("\"\"")) return hodnota.toByteArray();
    // The copy number goes inside the opening quote: "abc" in copy 2 becomes "2:abc".
    if (hodnota.startsWith('"'))
        return "\"" + QByteArray::number(kopie) + ":" + hodnota.sliced(1).toByteArray();
    QByteArray cislo = hodnota.toByteArray();
    // Padding to 15 digits keeps the copies apart: 123 in copy 2 becomes 2000000000000123. Without
    // it, 23 in copy 1 would become 123 and could meet an original value.
    if (cislo.size() < 15) cislo = QByteArray(15 - cislo.size(), '0') + cislo;
    return QByteArray::number(kopie) + cislo;
}

// Returns the exit code of the program: 1 when either file cannot be opened, otherwise 0. Memory
// use does not grow with the file, as only the current line and an output buffer are held.
int Zvetsi(int n, const QString& vstup, const QString& vystup)
{
    std::unique_ptr<TZdrojVFK> zdroj;
    if (const TVysledekSouboru v = OtevriZdrojVFK(vstup, zdroj); !v.Uspech()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(v.Zprava));
        return 1;
    }
    QFile cil(vystup);
    if (!cil.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(vystup), qUtf8Printable(cil.errorString()));
        return 1;
    }
    TCteniVFK cteni(*zdroj);
    QByteArrayView radek;
    QByteArray blok;            // "&D" + the block's name
    QList<bool> identifikatory; // per field after the first
    QByteArray vystupni;
    qint64 radku = 0;
    // Gathers lines and writes them out once the buffer passes 1 MiB. What remains after the last
    // line is written after the loop.
    const auto zapis = [&](QByteArrayView r) {
        vystupni.append(r).append("\r\n");
        if (vystupni.size() > (1 << 20)) {
            cil.write(vystupni);
            vystupni.clear();
        }
    };
    while (cteni.CtiFyzickyRadek(radek)) {
        if (radek.startsWith("&B")) {
            const auto pole = Pole(radek);
            const qsizetype strednik = radek.indexOf(';');
            // Turns the header's first field into the prefix its data lines carry: "&BPAR;ID N30"
            // gives "&DPAR". It is an owned copy because radek is refilled by the next read.
            blok = "&D" + radek.sliced(2, (strednik < 0 ? radek.size() : strednik) - 2).toByteArray();
            identifikatory.clear();
            // Starts after the block name, so the flag for field i is stored at i - 1.
            for (qsizetype i = 1; i < pole.size(); ++i)
                identifikatory.append(
                    JeIdentifikator(radek.sliced(pole[i].first, pole[i].second - pole[i].first)));
            zapis(radek);
            continue;
        }
        // Whatever is not a data line of the current block is copied once, unchanged. The whole
        // first field is compared, so a block whose name merely begins the same way does not
        // match.
        const qsizetype strednik = radek.indexOf(';');
        if (blok.isEmpty() || !radek.startsWith("&D") || strednik < 0 ||
            radek.first(strednik) != QByteArrayView(blok)) {
            zapis(radek);
            continue;
        }
        const auto pole = Pole(radek);
        // The copies of a line follow one another directly, and the first of them is the source
        // line itself.
        for (int k = 0; k < n; ++k) {
            QByteArray novy = radek.first(pole[0].second).toByteArray();
            for (qsizetype i = 1; i < pole.size(); ++i) {
                const QByteArrayView hodnota = radek.sliced(pole[i].first, pole[i].second - pole[i].first);
                // value() gives false past the end of the list, so fields beyond those declared in
                // the header are copied as they are.
                novy.append(';').append(identifikatory.value(i - 1) ? NovyIdentifikator(hodnota, k)
                                                                    : hodnota.toByteArray());
            }
            zapis(novy);
            ++radku;
        }
    }
    cil.write(vystupni);
    cil.close();
    std::printf("wrote %s: %lld data lines, %.1f MB\n", qUtf8Printable(vystup), static_cast<long long>(radku),
                MB(QFileInfo(vystup).size()));
    return 0;
}

// ---------------------------------------------------------------------------------------------
// GDAL's VFK driver for comparison.

struct TMereni
{
    // Stays false when ogrinfo is not found, cannot be started, ends with an error or leaves no
    // database; the other figures then do not count.
    bool probehlo = false;
    double sekund = 0;
    long maxRssKB = 0;
};

TMereni MerGdal(const QString& vfk, const QString& slozka)
{
    TMereni m;
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    if (ogrinfo.isEmpty()) return m;
    const QByteArray databaze = QFile::encodeName(slozka + QStringLiteral("/gdal.db"));
    // Removed before each run, so that every run builds the database from nothing and the
    // existence test at the end speaks for this run.
    QFile::remove(QFile::decodeName(databaze));
    // The child gets its own copy of the environment with two settings added; the environment of
    // this process stays unchanged.
    QList<QByteArray> prostredi;
    for (char** e = environ; *e; ++e)
        prostredi.append(*e);
    prostredi.append("OGR_VFK_DB_NAME=" + databaze);
    prostredi.append("OGR_VFK_DB_OVERWRITE=YES");
    // The pointers lead into the byte arrays of prostredi, which must stay alive and untouched
    // until the process has been started. The list has to end with a null pointer.
    QList<char*> envp;
    for (QByteArray& e : prostredi)
        envp.append(e.data());
    envp.append(nullptr);
    QByteArray program = QFile::encodeName(ogrinfo);
    QByteArray soubor = QFile::encodeName(vfk);
    QByteArray ro("-ro"), q("-q");
    char* argv[] = {program.data(), ro.data(), q.data(), soubor.data(), nullptr};

    posix_spawn_file_actions_t akce;
    posix_spawn_file_actions_init(&akce);
    // Both output streams of the child are discarded, so its text neither mixes with the
    // benchmark's own lines nor costs terminal time.
    posix_spawn_file_actions_addopen(&akce, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&akce, 2, "/dev/null", O_WRONLY, 0);
    QElapsedTimer cas;
    cas.start();
    pid_t pid = 0;
    // Returns an error number directly instead of setting errno; 0 means that the child was
    // started.
    const int rc = posix_spawn(&pid, program.constData(), &akce, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&akce);
    if (rc != 0) return m;
    int stav = 0;
    rusage u{};
    // Waits for this child and gets its own resource use, so the peak memory belongs to this
    // single run and not to the largest child so far.
    wait4(pid, &stav, 0, &u);
    m.sekund = static_cast<double>(cas.nsecsElapsed()) / 1e9;
    m.maxRssKB = u.ru_maxrss;
    m.probehlo = WIFEXITED(stav) && WEXITSTATUS(stav) == 0 && QFileInfo::exists(QFile::decodeName(databaze));
    return m;
}

struct TNasMereni
{
    bool probehlo = false;
    double sekund = 0;
    qint64 radku = 0;
    qint64 velikostDB = 0;
    QString zprava;
};

// One import into a new database. The time covers the CtiVFK call only; creating the importer and
// reading its results lie outside it.
TNasMereni MerNas(const QString& vfk, const QString& slozka)
{
    TNasMereni m;
    QString jmenoVFK = vfk;
    // Only the last suffix is replaced: "a.b.vfk" gives "a.b.db3".
    QString jmenoDB3 = slozka + QLatin1Char('/') + QFileInfo(vfk).completeBaseName() + QStringLiteral(".db3");
    QFile::remove(jmenoDB3);
    TDMctiVFK importer;
    importer.OdmitatBezOsobnichUdaju = false; // the test files are anonymised
    QElapsedTimer cas;
    cas.start();
    importer.CtiVFK(jmenoVFK, jmenoDB3);
    m.sekund = static_cast<double>(cas.nsecsElapsed()) / 1e9;
    m.probehlo = importer.Vysledek() == TDMctiVFK::TVysledek::Importovano;
    m.radku = importer.PocetRadku();
    m.velikostDB = QFileInfo(jmenoDB3).size();
    m.zprava = importer.Zprava();
    return m;
}

// Best of the runs for each side, the two taking turns, so that both meet the same load.
int Importuj(const QString& vfk, bool sGdal, int opakovani)
{
    QTemporaryDir slozka;
    if (!slozka.isValid()) return 1;
    const QString cesta = QFileInfo(vfk).absoluteFilePath();
    TNasMereni nas;
    TMereni gdal;
    long nasRssKB = 0;
    for (int i = 0; i < opakovani; ++i) {
        const TNasMereni m = MerNas(cesta, slozka.path());
        // A failed import of ours ends the benchmark at once, while a failed GDAL run is just left
        // out of the comparison.
        if (!m.probehlo) {
            std::fprintf(stderr, "import failed: %s\n", qUtf8Printable(m.zprava));
            return 1;
        }
        if (i == 0 || m.sekund < nas.sekund) nas = m;
        // Peak memory of the process after our imports only, before anything else ran.
        nasRssKB = VlastniMaxRssKB();
        if (!sGdal) continue;
        const TMereni g = MerGdal(cesta, slozka.path());
        // A failed run has no valid time, so success is tested before the times are compared; the
        // first successful run is taken whatever its time.
        if (g.probehlo && (!gdal.probehlo || g.sekund < gdal.sekund)) gdal = g;
    }
    std::printf("file    %s  %.1f MB\n", qUtf8Printable(vfk), MB(QFileInfo(vfk).size()));
    std::printf(
        "ours    rows=%lld  seconds=%.3f  rows/s=%.0f  peak_rss=%.1f MB  database=%.1f MB  (best of %d)\n",
        static_cast<long long>(nas.radku), nas.sekund, nas.radku / nas.sekund, nasRssKB / 1024.0,
        MB(nas.velikostDB), opakovani);
    if (sGdal) {
        if (gdal.probehlo) {
            std::printf("gdal    seconds=%.3f  peak_rss=%.1f MB  (ogrinfo -ro -q: the VFK driver's own "
                        "SQLite database, best "
                        "of %d)\n",
                        gdal.sekund, gdal.maxRssKB / 1024.0, opakovani);
            // The ratio is GDAL's time over ours: 6.0 s against 2.0 s prints 3.0x, and a value
            // below 1 means that GDAL was quicker.
            std::printf("compare ours %.3f s vs GDAL %.3f s: %.1fx faster; peak memory %.1f MB vs %.1f MB\n",
                        nas.sekund, gdal.sekund, gdal.sekund / nas.sekund, nasRssKB / 1024.0,
                        gdal.maxRssKB / 1024.0);
        } else {
            std::printf(
                "gdal    not measured (install: sudo apt-get install --no-install-recommends gdal-bin)\n");
        }
    }
    std::printf("rows=%lld seconds=%.3f\n", static_cast<long long>(nas.radku), nas.sekund);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikace(argc, argv);
    InicializujSdilene();
    // The slash at the end belongs to the value, so a file name can be appended directly.
    CestaProgramu = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QStringList argumenty = QCoreApplication::arguments().mid(1);
    if (argumenty.size() == 4 && argumenty[0] == QLatin1String("--scale")) {
        bool ok = false;
        const int n = argumenty[1].toInt(&ok);
        // Exit code 2 stands for wrong arguments here and below, 1 for work that failed.
        if (!ok || n < 1) return 2;
        return Zvetsi(n, argumenty[2], argumenty[3]);
    }
    bool sGdal = true;
    int opakovani = 3;
    QString soubor;
    // --repeat also consumes the argument after it, and a count that is zero, negative or not a
    // number becomes 1. Each argument not taken as an option replaces the file name, so the last
    // one counts.
    for (qsizetype i = 0; i < argumenty.size(); ++i) {
        if (argumenty[i] == QLatin1String("--no-gdal"))
            sGdal = false;
        else if (argumenty[i] == QLatin1String("--repeat") && i + 1 < argumenty.size())
            opakovani = std::max(1, argumenty[++i].toInt());
        else
            soubor = argumenty[i];
    }
    if (soubor.isEmpty()) {
        std::fprintf(stderr, "usage: vfk_import [--no-gdal] [--repeat N] FILE.vfk\n"
                             "       vfk_import --scale N FILE.vfk OUT.vfk\n");
        return 2;
    }
    return Importuj(soubor, sGdal, opakovani);
}
