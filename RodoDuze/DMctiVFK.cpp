#include "RodoDuze/DMctiVFK.h"

#include "document/Sdilene.h"
#include "platform/MessageBox.h"
#include "platform/Sqlite.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopedValueRollback>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

TDMctiVFK* DMctiVFK = nullptr;

namespace {

constexpr QChar CR = QLatin1Char('\r');
const QString TabulkaHlavicky = QStringLiteral("hlavicka");

bool g_importBezi = false;

TTvurcePrubehuImportuVFK& TvurcePrubehu()
{
    static TTvurcePrubehuImportuVFK tvurce;
    return tvurce;
}

class TBezPrubehu : public TPrubehImportuVFK
{
public:
    void Zobraz() override {}
    void NastavText(const QString&) override {}
    void NastavProcenta(int) override {}
    bool Zruseno() override { return false; }
};

struct EZruseno
{};

// Letters with diacritics and their plain forms, position for position.
const QString SDiakritikou = QStringLiteral("áäčďéěíĺľňóôőöŕšťúůűüýřžÁÄČĎÉĚÍĹĽŇÓÔŐÖŔŠŤÚŮŰÜÝŘŽ");
const QString BezDiakritiky = QStringLiteral("aacdeeillnoooorstuuuuyrzAACDEEILLNOOOORSTUUUUYRZ");

void NormalizujSql(sqlite3_context* kontext, int, sqlite3_value** hodnoty)
{
    if (sqlite3_value_type(hodnoty[0]) == SQLITE_NULL) {
        sqlite3_result_null(kontext);
        return;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(hodnoty[0]));
    const QByteArray utf8 =
        NormalizujJmeno(QString::fromUtf8(text, sqlite3_value_bytes(hodnoty[0]))).toUtf8();
    sqlite3_result_text64(kontext, utf8.constData(), static_cast<sqlite3_uint64>(utf8.size()),
                          SQLITE_TRANSIENT, SQLITE_UTF8);
}

// A file descriptor closed with its owner.
class TDeskriptor
{
public:
    explicit TDeskriptor(int fd = -1) : m_fd(fd) {}
    ~TDeskriptor()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    TDeskriptor(const TDeskriptor&) = delete;
    TDeskriptor& operator=(const TDeskriptor&) = delete;
    TDeskriptor& operator=(TDeskriptor&& jiny) noexcept
    {
        if (this != &jiny) {
            if (m_fd >= 0) ::close(m_fd);
            m_fd = std::exchange(jiny.m_fd, -1);
        }
        return *this;
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// A database being built is a hidden file beside its target named "." + the target's name +
// ".import-" + six letters or digits. Its import holds it locked (flock) for as long as it
// lives, and the kernel drops the lock when the process dies, so a file of that name that
// nobody holds is the leftover of a killed import.
const QLatin1StringView ZnakyDocasneho("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
constexpr qsizetype DelkaNahodneCasti = 6;

QString PredponaDocasne(const QFileInfo& cil)
{
    return QLatin1Char('.') + cil.fileName() + QStringLiteral(".import-");
}

bool JeDocasnaDatabaze(const QString& jmeno, const QString& predpona)
{
    if (jmeno.size() != predpona.size() + DelkaNahodneCasti || !jmeno.startsWith(predpona)) return false;
    return std::all_of(jmeno.cbegin() + predpona.size(), jmeno.cend(),
                       [](QChar c) { return c.unicode() < 0x80 && ZnakyDocasneho.contains(c); });
}

// The path still names the file that `fd` has open (nobody removed or replaced it).
bool JeNaCeste(int fd, const QByteArray& cesta)
{
    struct stat otevreny = {}, naCeste = {};
    return ::fstat(fd, &otevreny) == 0 && ::lstat(cesta.constData(), &naCeste) == 0 &&
           otevreny.st_dev == naCeste.st_dev && otevreny.st_ino == naCeste.st_ino;
}

// Removes what killed imports into `Cil` left beside it: regular files of exactly its
// temporary name that no live import holds, whichever process runs it.
void OdstranZbytkyImportu(const QString& Cil)
{
    const QFileInfo cil(Cil);
    const QString predpona = PredponaDocasne(cil);
    const QDir slozka = cil.absoluteDir();
    const QStringList jmena = slozka.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& jmeno : jmena) {
        if (!JeDocasnaDatabaze(jmeno, predpona)) continue;
        const QByteArray cesta = QFile::encodeName(slozka.filePath(jmeno));
        const TDeskriptor soubor(::open(cesta.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        struct stat stav = {};
        if (soubor.fd() < 0 || ::fstat(soubor.fd(), &stav) != 0 || !S_ISREG(stav.st_mode)) continue;
        if (::flock(soubor.fd(), LOCK_EX | LOCK_NB) != 0) continue; // its import still runs
        if (JeNaCeste(soubor.fd(), cesta)) ::unlink(cesta.constData());
    }
}

// A database being built: a unique hidden file beside the target, locked while it is built,
// removed unless it was renamed into place.
class TDocasnaDatabaze
{
public:
    TDocasnaDatabaze(const QString& Sablona, const QString& Cil)
    {
        const QFileInfo cil(Cil);
        const QString predpona = cil.absoluteDir().filePath(PredponaDocasne(cil));
        int chyba = EEXIST;
        for (int pokus = 0; pokus < 100 && m_cesta.isEmpty(); ++pokus) {
            QString cesta = predpona;
            for (qsizetype i = 0; i < DelkaNahodneCasti; ++i)
                cesta += ZnakyDocasneho.at(QRandomGenerator::global()->bounded(ZnakyDocasneho.size()));
            const QByteArray jmeno = QFile::encodeName(cesta);
            TDeskriptor soubor(::open(jmeno.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
            if (soubor.fd() < 0) {
                chyba = errno;
                if (chyba == EEXIST) continue;
                break;
            }
            // Another import's cleaning may have opened the new file before it was locked; it
            // removes it then, and another name is tried. Where files cannot be locked, no
            // cleaning can lock them either and they are left alone.
            if (::flock(soubor.fd(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) continue;
            if (!JeNaCeste(soubor.fd(), jmeno)) continue;
            m_soubor = std::move(soubor);
            m_cesta = cesta;
        }
        if (m_cesta.isEmpty())
            throw platform::SqliteError(QStringLiteral("nelze vytvořit soubor ve složce %1: %2")
                                            .arg(QDir::toNativeSeparators(cil.absolutePath()),
                                                 QString::fromLocal8Bit(std::strerror(chyba))),
                                        SQLITE_CANTOPEN);
        try {
            Kopiruj(Sablona);
        } catch (...) {
            // The destructor does not run for an object that was never made.
            Odstran();
            throw;
        }
    }
    ~TDocasnaDatabaze() { Odstran(); }
    TDocasnaDatabaze(const TDocasnaDatabaze&) = delete;
    TDocasnaDatabaze& operator=(const TDocasnaDatabaze&) = delete;

    QString Cesta() const { return m_cesta; }

    // Flushes the finished file to disk and puts it in place of the target.
    void NahradCil(const QString& Cil)
    {
        if (::fsync(m_soubor.fd()) != 0)
            throw platform::SqliteError(
                QStringLiteral("databázi nelze uložit: %1").arg(QString::fromLocal8Bit(std::strerror(errno))),
                SQLITE_IOERR);
        if (std::rename(QFile::encodeName(m_cesta).constData(), QFile::encodeName(Cil).constData()) != 0)
            throw platform::SqliteError(
                QStringLiteral("databázi nelze přejmenovat na %1").arg(QDir::toNativeSeparators(Cil)),
                SQLITE_IOERR);
        m_cesta.clear();
        m_soubor = TDeskriptor();
    }

private:
    // Removed while still locked, so no cleaning takes it for a leftover meanwhile.
    void Odstran()
    {
        if (!m_cesta.isEmpty()) ::unlink(QFile::encodeName(m_cesta).constData());
        m_cesta.clear();
        m_soubor = TDeskriptor();
    }

    void Kopiruj(const QString& Sablona)
    {
        QFile sablona(Sablona);
        if (!sablona.open(QIODevice::ReadOnly))
            throw platform::SqliteError(QStringLiteral("šablonu %1 nelze otevřít: %2")
                                            .arg(QDir::toNativeSeparators(Sablona), sablona.errorString()),
                                        SQLITE_CANTOPEN);
        QFile soubor;
        if (!soubor.open(m_soubor.fd(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
            throw platform::SqliteError(QStringLiteral("zápis selhal: %1").arg(soubor.errorString()),
                                        SQLITE_IOERR);
        QByteArray kus;
        while (!(kus = sablona.read(1 << 20)).isEmpty()) {
            if (soubor.write(kus) != kus.size())
                throw platform::SqliteError(QStringLiteral("zápis selhal: %1").arg(soubor.errorString()),
                                            SQLITE_IOERR);
        }
        if (sablona.error() != QFileDevice::NoError)
            throw platform::SqliteError(
                QStringLiteral("šablonu nelze přečíst: %1").arg(sablona.errorString()), SQLITE_IOERR);
        if (!soubor.flush())
            throw platform::SqliteError(QStringLiteral("zápis selhal: %1").arg(soubor.errorString()),
                                        SQLITE_IOERR);
    }

    TDeskriptor m_soubor;
    QString m_cesta;
};

enum class TTypSloupce
{
    Text,
    Cele,
    Realne
};

// The storage class a column's declared type gives, as SQLite decides it.
TTypSloupce TypSloupce(const QString& deklarace)
{
    const QString t = deklarace.toUpper();
    if (t.contains(QLatin1String("INT"))) return TTypSloupce::Cele;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB")) ||
        t.contains(QLatin1String("TEXT")))
        return TTypSloupce::Text;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")))
        return TTypSloupce::Realne;
    return TTypSloupce::Text;
}

// A whole number as SQLite would store it from text, when the text is a plain one.
bool CeleCislo(QByteArrayView pole, qint64& cislo)
{
    const char* p = pole.data();
    const char* konec = p + pole.size();
    if (p == konec) return false;
    const bool zaporne = *p == '-';
    if (zaporne) ++p;
    if (p == konec || konec - p > 18) return false;
    qint64 hodnota = 0;
    for (; p < konec; ++p) {
        if (*p < '0' || *p > '9') return false;
        hodnota = hodnota * 10 + (*p - '0');
    }
    cislo = zaporne ? -hodnota : hodnota;
    return true;
}

// A decimal number ("-123.45"), as SQLite would store it from text.
bool RealneCislo(QByteArrayView pole, double& cislo)
{
    const char* p = pole.data();
    const char* konec = p + pole.size();
    if (p == konec) return false;
    qsizetype cislic = 0;
    for (const char* q = (*p == '-' ? p + 1 : p); q < konec; ++q) {
        if (*q >= '0' && *q <= '9')
            ++cislic;
        else if (*q != '.')
            return false;
    }
    if (cislic == 0) return false;
    const auto [kde, chyba] = std::from_chars(p, konec, cislo);
    return chyba == std::errc() && kde == konec;
}

// One template table: its name and its columns as the schema spells them.
struct TTabulkaSablony
{
    QString Jmeno;
    QStringList Sloupce;
    QList<TTypSloupce> Typy;
    int Sloupec(const QString& jmeno) const
    {
        for (int i = 0; i < Sloupce.size(); ++i) {
            if (Sloupce[i].compare(jmeno, Qt::CaseInsensitive) == 0) return i;
        }
        return -1;
    }
};

// The tables a VFK file may fill, with their columns; the header table is not one of them.
QList<TTabulkaSablony> TabulkySablony(const platform::SqliteDb& db)
{
    QList<TTabulkaSablony> tabulky;
    platform::SqliteStatement q(
        db, QStringLiteral("SELECT m.name, p.name, p.type FROM sqlite_schema m "
                           "JOIN pragma_table_info(m.name) p WHERE m.type = 'table' "
                           "AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY m.name, p.cid"));
    while (q.step()) {
        const QString tabulka = q.columnText(0);
        if (tabulka.compare(TabulkaHlavicky, Qt::CaseInsensitive) == 0) continue;
        if (tabulky.isEmpty() || tabulky.last().Jmeno != tabulka) tabulky.append({tabulka, {}, {}});
        tabulky.last().Sloupce.append(q.columnText(1));
        tabulky.last().Typy.append(TypSloupce(q.columnText(2)));
    }
    return tabulky;
}

} // namespace

void NastavTvurcePrubehuImportuVFK(TTvurcePrubehuImportuVFK Tvurce)
{
    TvurcePrubehu() = std::move(Tvurce);
}

QString NormalizujJmeno(const QString& Text)
{
    QString vysledek = Text;
    for (QChar& c : vysledek) {
        const qsizetype i = SDiakritikou.indexOf(c);
        if (i >= 0) c = BezDiakritiky.at(i);
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    }
    return vysledek;
}

// ---------------------------------------------------------------------------------------------
// One import from the file into a new database.

class TDMctiVFK::TImport
{
public:
    TImport(TCteniVFK& cteni, TypKodovaniVFK kodovani, platform::SqliteDb& db, TPrubehImportuVFK& prubeh,
            const QList<TTabulkaSablony>& tabulky)
        : m_cteni(cteni), m_prevod(kodovani), m_db(db), m_prubeh(prubeh), m_tabulky(tabulky)
    {}

    // Reads the file up to its end mark "&K"; returns the kept header values.
    void Nacti();

    QString VerzeVFK, VytvorenoVFK, PlatnostVFK, PMVFK;
    qint64 PocetRadku = 0;
    QHash<QString, qint64> RadkuTabulek;

private:
    void ZacniBlok(QByteArrayView radek);
    void NactiRadek(QByteArrayView radek);
    void HlavickovyRadek(QByteArrayView radek);
    // Writes the rows waiting in the batch.
    void VlozDavku();
    // Shows how much of the file was read; ends the import when the user cancelled. Done every
    // 100 rows of a block and at least every `KrokPrubehu` bytes read.
    void HlasPrubeh();
    static constexpr qint64 KrokPrubehu = 64 * 1024;
    qint64 m_hlasenoNa = 0;
    [[noreturn]] void Vadny(const QString& duvod) const { throw EVadnyRadekVFK(m_cteni.CisloRadku(), duvod); }
    const TTabulkaSablony* Tabulka(const QString& jmeno) const
    {
        for (const TTabulkaSablony& t : m_tabulky) {
            if (t.Jmeno.compare(jmeno, Qt::CaseInsensitive) == 0) return &t;
        }
        return nullptr;
    }

    TCteniVFK& m_cteni;
    TPrevodVFK m_prevod;
    platform::SqliteDb& m_db;
    TPrubehImportuVFK& m_prubeh;
    const QList<TTabulkaSablony>& m_tabulky;

    // The block being read.
    bool m_bylBlok = false;
    QByteArray m_aktIdf; // "&D" + the block's name
    bool m_nacitat = false;
    QString m_aktTabulka;
    QString m_jmenoTabulky; // as the template spells it
    // One row, and a batch of rows in one statement.
    platform::SqliteStatement m_vloz;
    platform::SqliteStatement m_vlozDavku;
    int m_radkuDavky = 1;
    QString m_textVlozeni;
    QString TextVlozeni(int radku) const
    {
        QString radek = QStringLiteral("(?");
        for (int p = 1; p < m_parametru; ++p)
            radek += QStringLiteral(",?");
        radek += QLatin1Char(')');
        QString text = m_textVlozeni;
        text.reserve(text.size() + radku * (radek.size() + 1));
        for (int r = 0; r < radku; ++r) {
            if (r > 0) text += QLatin1Char(',');
            text += radek;
        }
        return text;
    }
    // For each field after the first: the parameter it fills (0: none) and whether it is a date.
    struct TPole
    {
        int Parametr = 0;
        bool Datum = false;
        TTypSloupce Typ = TTypSloupce::Text;
    };
    QList<TPole> m_pole;
    int m_parametru = 0;
    qint64 m_cisloRadkuBloku = 0;

    // The values of the rows read but not yet written: texts are kept in one buffer, as the
    // lines they came from are gone by then.
    struct THodnota
    {
        enum
        {
            Null,
            Cele,
            Realne,
            Text
        } Druh = Null;
        qint64 CeleCislo = 0;
        double RealneCislo = 0;
        qsizetype Od = 0, Delka = 0;
    };
    QList<THodnota> m_davka;
    QByteArray m_textyDavky;
    int m_radkuVDavce = 0;

    // Reused for every line.
    QList<QByteArrayView> m_hodnoty;
    QByteArray m_pracovni;
    QByteArray m_prevedeny;
};

void TDMctiVFK::TImport::Nacti()
{
    QByteArrayView radek;
    bool prvni = true;
    while (m_cteni.CtiRadek(radek)) {
        // Lines that load no row (blank lines, blocks the template lacks) still move the
        // progress and let the user cancel.
        if (m_cteni.Pozice() - m_hlasenoNa >= KrokPrubehu) HlasPrubeh();
        if (prvni && radek.startsWith("\xEF\xBB\xBF")) radek = radek.sliced(3);
        prvni = false;
        if (radek.startsWith("&D")) {
            const qsizetype strednik = radek.indexOf(';');
            const QByteArrayView idf = strednik < 0 ? radek : radek.first(strednik);
            if (!m_aktIdf.isEmpty() && idf == QByteArrayView(m_aktIdf)) {
                if (m_nacitat) NactiRadek(radek);
                continue;
            }
            VlozDavku();
            // The header may carry data lines of its own; after the first block every data
            // line belongs to the block declared last.
            if (m_bylBlok)
                Vadny(QStringLiteral("datový řádek %1 nepatří k bloku %2")
                          .arg(m_prevod.NaText(idf), QString::fromLatin1(m_aktIdf)));
            continue;
        }
        VlozDavku();
        if (radek.startsWith("&B")) {
            ZacniBlok(radek);
        } else if (radek.startsWith("&H")) {
            HlavickovyRadek(radek);
        } else if (radek.startsWith("&K")) {
            const qsizetype strednik = radek.indexOf(';');
            if ((strednik < 0 ? radek : radek.first(strednik)).trimmed() != QByteArrayView("&K"))
                Vadny(QStringLiteral("neznámý druh řádku"));
            return;
        } else if (!JePrazdnePoleVFK(radek)) {
            Vadny(QStringLiteral("řádek nezačíná značkou &H, &B, &D ani &K"));
        }
    }
    throw EVadnyRadekVFK(m_cteni.CisloRadku() + 1,
                         QStringLiteral("soubor končí bez ukončovacího řádku &K, je pravděpodobně neúplný"));
}

void TDMctiVFK::TImport::HlavickovyRadek(QByteArrayView radek)
{
    if (!RozdelRadekVFK(radek, m_hodnoty, m_pracovni)) Vadny(QStringLiteral("chybí uzavírací uvozovky"));
    const QByteArrayView idf = m_hodnoty.value(0);
    QString* hodnota = nullptr;
    if (idf == QByteArrayView("&HVYTVORENO"))
        hodnota = &VytvorenoVFK;
    else if (idf == QByteArrayView("&HVERZE"))
        hodnota = &VerzeVFK;
    else if (idf == QByteArrayView("&HPLATNOST"))
        hodnota = &PlatnostVFK;
    else if (idf == QByteArrayView("&HPM"))
        hodnota = &PMVFK;
    if (hodnota) *hodnota = m_prevod.NaText(m_hodnoty.value(1));
}

void TDMctiVFK::TImport::ZacniBlok(QByteArrayView radek)
{
    if (!RozdelRadekVFK(radek, m_hodnoty, m_pracovni)) Vadny(QStringLiteral("chybí uzavírací uvozovky"));
    m_bylBlok = true;
    const QByteArrayView jmenoBloku =
        m_hodnoty.at(0).sliced(2).first(std::min<qsizetype>(20, m_hodnoty.at(0).size() - 2)).trimmed();
    m_aktIdf = QByteArray("&D") + jmenoBloku.toByteArray();
    m_aktTabulka = m_prevod.NaText(jmenoBloku);
    m_vloz.finalize();
    m_vlozDavku.finalize();
    m_pole.clear();
    m_parametru = 0;
    m_cisloRadkuBloku = 0;
    const TTabulkaSablony* tabulka = Tabulka(m_aktTabulka);
    m_nacitat = tabulka != nullptr;
    if (!tabulka) return; // a block the template does not hold is skipped line by line

    // Fields go to the columns of the same name, wherever the file puts them.
    QStringList sloupce;
    QList<bool> pouzity(tabulka->Sloupce.size(), false);
    for (qsizetype i = 1; i < m_hodnoty.size(); ++i) {
        const QByteArrayView deklarace = m_hodnoty.at(i).trimmed();
        const qsizetype mezera = deklarace.indexOf(' ');
        const QString jmeno = QString::fromLatin1(mezera < 0 ? deklarace : deklarace.first(mezera));
        const QByteArrayView typ = mezera < 0 ? QByteArrayView() : deklarace.sliced(mezera + 1).trimmed();
        TPole pole;
        const int sloupec = tabulka->Sloupec(jmeno);
        if (sloupec >= 0 && !pouzity[sloupec]) {
            pouzity[sloupec] = true;
            sloupce.append(platform::SqliteDb::quotedName(tabulka->Sloupce[sloupec]));
            pole.Parametr = ++m_parametru;
            pole.Datum = typ.startsWith('D');
            pole.Typ = tabulka->Typy.at(sloupec);
        }
        m_pole.append(pole);
    }
    const QString tab = platform::SqliteDb::quotedName(tabulka->Jmeno);
    if (sloupce.isEmpty()) {
        m_vloz.prepare(m_db, QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(tab));
        m_radkuDavky = 1;
    } else {
        // Many rows in one statement spare the statement's own work for each row; prepared only
        // for a block that fills a batch.
        m_radkuDavky = std::clamp(32766 / m_parametru, 1, 32);
        m_textVlozeni =
            QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(tab, sloupce.join(QLatin1Char(',')));
        m_vloz.prepare(m_db, TextVlozeni(1));
    }
    m_davka.resize(static_cast<qsizetype>(m_radkuDavky) * m_parametru);
    m_radkuVDavce = 0;
    m_jmenoTabulky = tabulka->Jmeno;
    RadkuTabulek.insert(m_jmenoTabulky, RadkuTabulek.value(m_jmenoTabulky));
    m_prubeh.NastavText(QStringLiteral("Probíhá načtení dat...  ") + m_aktTabulka);
}

void TDMctiVFK::TImport::NactiRadek(QByteArrayView radek)
{
    if (!RozdelRadekVFK(radek, m_hodnoty, m_pracovni)) Vadny(QStringLiteral("chybí uzavírací uvozovky"));
    // A line of plain ASCII needs no conversion; a valid UTF-8 line none either.
    const bool prevadet = !JeAscii(radek);
    if (prevadet && m_prevod.Kodovani() == TypKodovaniVFK::tkUTF8 && !JePlatneUtf8(radek))
        Vadny(QStringLiteral("řádek bloku %1 není platný text UTF-8").arg(m_aktTabulka));
    const bool prevadet8bit = prevadet && m_prevod.Kodovani() != TypKodovaniVFK::tkUTF8;
    ++m_cisloRadkuBloku;
    THodnota* const radekDavky = m_davka.data() + static_cast<qsizetype>(m_radkuVDavce) * m_parametru;
    // A short line leaves the rest NULL; surplus fields are ignored.
    for (qsizetype i = 0; i < m_pole.size(); ++i) {
        const TPole& pole = m_pole.at(i);
        if (pole.Parametr == 0) continue;
        THodnota& cil = radekDavky[pole.Parametr - 1];
        const qsizetype h = i + 1;
        if (h >= m_hodnoty.size() || JePrazdnePoleVFK(m_hodnoty.at(h))) {
            cil.Druh = THodnota::Null;
            continue;
        }
        QByteArrayView hodnota = m_hodnoty.at(h);
        // Numbers go in as numbers, stored exactly as SQLite would store their text.
        if (pole.Typ == TTypSloupce::Cele && CeleCislo(hodnota, cil.CeleCislo)) {
            cil.Druh = THodnota::Cele;
            continue;
        }
        if (pole.Typ == TTypSloupce::Realne && RealneCislo(hodnota, cil.RealneCislo)) {
            cil.Druh = THodnota::Realne;
            continue;
        }
        if (prevadet8bit) m_prevod.NaUtf8(hodnota, hodnota, m_prevedeny);
        std::array<char, MaxDelkaDatumu> datum;
        if (pole.Datum) {
            const qsizetype delka = PrevedDatumVFK(hodnota, datum);
            if (delka >= 0) hodnota = QByteArrayView(datum.data(), delka);
        }
        cil.Druh = THodnota::Text;
        cil.Od = m_textyDavky.size();
        cil.Delka = hodnota.size();
        m_textyDavky.append(hodnota);
    }
    if (++m_radkuVDavce == m_radkuDavky) VlozDavku();
    ++PocetRadku;
    ++RadkuTabulek[m_jmenoTabulky];
    if (m_cisloRadkuBloku % 100 == 0) HlasPrubeh();
}

void TDMctiVFK::TImport::HlasPrubeh()
{
    m_hlasenoNa = m_cteni.Pozice();
    const qint64 velikost = m_cteni.Velikost();
    // An archive may state a smaller size than its entry inflates to.
    m_prubeh.NastavProcenta(
        velikost > 0 ? static_cast<int>(std::min<qint64>(m_hlasenoNa * 100 / velikost, 100)) : 0);
    if (m_prubeh.Zruseno()) throw EZruseno();
}

void TDMctiVFK::TImport::VlozDavku()
{
    if (m_radkuVDavce == 0) return;
    const auto vloz = [this](platform::SqliteStatement& prikaz, const THodnota* hodnoty, int pocet) {
        for (int p = 0; p < pocet; ++p) {
            const THodnota& h = hodnoty[p];
            switch (h.Druh) {
            case THodnota::Null:
                prikaz.bindNull(p + 1);
                break;
            case THodnota::Cele:
                prikaz.bind(p + 1, h.CeleCislo);
                break;
            case THodnota::Realne:
                prikaz.bind(p + 1, h.RealneCislo);
                break;
            case THodnota::Text:
                prikaz.bindUtf8(p + 1, QByteArrayView(m_textyDavky.constData() + h.Od, h.Delka));
                break;
            }
        }
        prikaz.step();
        prikaz.reset();
    };
    if (m_radkuVDavce == m_radkuDavky && m_radkuDavky > 1) {
        if (!m_vlozDavku.isPrepared()) m_vlozDavku.prepare(m_db, TextVlozeni(m_radkuDavky));
        vloz(m_vlozDavku, m_davka.constData(), m_radkuDavky * m_parametru);
    } else {
        for (int r = 0; r < m_radkuVDavce; ++r)
            vloz(m_vloz, m_davka.constData() + static_cast<qsizetype>(r) * m_parametru, m_parametru);
    }
    m_radkuVDavce = 0;
    m_textyDavky.resize(0);
}

// ---------------------------------------------------------------------------------------------

TDMctiVFK::TDMctiVFK() = default;

TDMctiVFK::~TDMctiVFK()
{
    if (DMctiVFK == this) DMctiVFK = nullptr;
}

QString TDMctiVFK::CestaSablony() const
{
    if (!Sablona.isEmpty()) return Sablona;
    const QString slozka =
        CestaProgramu.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') : CestaProgramu;
    return slozka + QStringLiteral("ISKN_vzor.db3");
}

qint64 TDMctiVFK::VerzeSablony(const QString& Sablona)
{
    if (!QFileInfo::exists(Sablona))
        throw platform::SqliteError(
            QStringLiteral("šablona %1 neexistuje").arg(QDir::toNativeSeparators(Sablona)), SQLITE_CANTOPEN);
    const platform::SqliteDb db(Sablona, platform::SqliteDb::Mode::ReadOnly);
    platform::SqliteStatement q(db, QStringLiteral("SELECT VerzeDB3 FROM hlavicka ORDER BY rowid LIMIT 1"));
    if (!q.step()) throw platform::SqliteError(QStringLiteral("šablona nemá hlavičku"), SQLITE_CORRUPT);
    return q.columnInt64(0);
}

bool TDMctiVFK::JeAktualni(const QString& JmenoVFK, const QString& JmenoDB3) const
{
    const qint64 verze = VerzeSablony(CestaSablony());
    try {
        const QFileInfo vfk(JmenoVFK);
        const platform::SqliteDb db(JmenoDB3, platform::SqliteDb::Mode::ReadOnly);
        platform::SqliteStatement q(
            db, QStringLiteral("SELECT VerzeDB3, JizNecoImportovano, ImportovanyVFK, "
                               "VelikostVFK, ZmenaVFK FROM hlavicka ORDER BY rowid LIMIT 1"));
        if (!q.step()) return false;
        return !q.isNull(0) && q.columnInt64(0) == verze && q.columnInt64(1) == 1 &&
               QFileInfo(q.columnText(2)).fileName() == vfk.fileName() && !q.isNull(3) &&
               q.columnInt64(3) == vfk.size() && !q.isNull(4) &&
               q.columnInt64(4) == vfk.lastModified().toMSecsSinceEpoch();
    } catch (const platform::SqliteError&) {
        return false; // a damaged or foreign database is built again
    }
}

void TDMctiVFK::Zprava(const QString& Text)
{
    m_zprava = Text;
    platform::ask(
        {QString::fromLatin1(NazevProduktu), Text, platform::MessageIcon::None, platform::MessageButton::Ok});
}

void TDMctiVFK::CtiVFK(QString& JmenoVFK, QString& JmenoDB3)
{
    m_zprava.clear();
    m_pocetRadku = 0;
    m_radkuTabulek.clear();
    if (g_importBezi) {
        m_vysledek = TVysledek::Probiha;
        JmenoDB3.clear();
        Zprava(QStringLiteral("Import souboru VFK již probíhá."));
        return;
    }
    const QScopedValueRollback bezi(g_importBezi, true);
    if (!JmenoDB3.isEmpty()) OdstranZbytkyImportu(JmenoDB3);
    const QString soubor = QDir::toNativeSeparators(JmenoVFK);
    const QString chybaNacteni = QStringLiteral("Nepovedlo se načíst data do pomocné databáze VFK.");
    const auto selhalo = [&](TVysledek vysledek, const QString& zprava) {
        m_vysledek = vysledek;
        JmenoDB3.clear();
        if (!zprava.isEmpty()) Zprava(zprava);
    };

    try {
        if (QFileInfo::exists(JmenoDB3) && JeAktualni(JmenoVFK, JmenoDB3)) {
            m_vysledek = TVysledek::Pouzita;
            return;
        }
    } catch (const platform::SqliteError& e) {
        return selhalo(TVysledek::Chyba, chybaNacteni + CR + e.message());
    }

    // The database is never built over the file it is made from.
    if (QFileInfo(JmenoVFK) == QFileInfo(JmenoDB3))
        return selhalo(TVysledek::Chyba, chybaNacteni + CR + QStringLiteral("Databáze by přepsala soubor ") +
                                             soubor + QLatin1Char('.'));

    const QString neniVFK = QStringLiteral("Soubor ") + soubor + QStringLiteral(" neobsahuje data VFK.") +
                            CR + QStringLiteral("Jedná se pravděpodobně o nějaký jiný typ souboru.");
    const bool jeZip = QFileInfo(JmenoVFK).suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0;
    const auto otevri = [&]() {
        std::unique_ptr<TZdrojVFK> zdroj;
        if (const TVysledekSouboru v = OtevriZdrojVFK(JmenoVFK, zdroj); !v.Uspech())
            selhalo(jeZip ? TVysledek::Odmitnuto : TVysledek::Chyba,
                    jeZip ? neniVFK : chybaNacteni + CR + v.Zprava);
        return zdroj;
    };

    try {
        TypKodovaniVFK kodovani = TypKodovaniVFK::tkUndef;
        {
            auto zdroj = otevri();
            if (!zdroj) return;
            TCteniVFK cteni(*zdroj, 1 << 16);
            QByteArrayView prvni;
            if (!cteni.CtiFyzickyRadek(prvni) || !ObsahujeDataVFK(prvni))
                return selhalo(TVysledek::Odmitnuto, neniVFK);
        }
        if (OdmitatBezOsobnichUdaju) {
            auto zdroj = otevri();
            if (!zdroj) return;
            TCteniVFK cteni(*zdroj, 1 << 16);
            if (ChybiOsobniUdaje(cteni))
                return selhalo(
                    TVysledek::Odmitnuto,
                    QStringLiteral("Soubor ") + soubor +
                        QStringLiteral(" neobsahuje osobní údaje a proto jej nelze importovat.") + CR +
                        QStringLiteral("Je nutné zažádat na KP o nový soubor VFK včetně osobních údajů."));
        }
        {
            auto zdroj = otevri();
            if (!zdroj) return;
            TCteniVFK cteni(*zdroj, 1 << 16);
            kodovani = ZjistiKodovaniVFK(cteni);
        }

        auto zdroj = otevri();
        if (!zdroj) return;
        TCteniVFK cteni(*zdroj);
        cteni.NastavKodovani(kodovani);

        const std::unique_ptr<TPrubehImportuVFK> prubeh =
            TvurcePrubehu() ? TvurcePrubehu()() : std::make_unique<TBezPrubehu>();
        prubeh->NastavProcenta(0);
        prubeh->Zobraz();
        prubeh->NastavText(QStringLiteral("Probíhá načtení dat..."));

        TDocasnaDatabaze docasna(CestaSablony(), JmenoDB3);
        {
            platform::SqliteDb db(docasna.Cesta(), platform::SqliteDb::Mode::ReadWrite);
            // Nobody else sees the file until it is renamed: no journal, one flush at the end. A
            // small page cache keeps the memory the same however large the file is.
            db.exec(QStringLiteral(
                "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA locking_mode=EXCLUSIVE; "
                "PRAGMA temp_store=FILE; PRAGMA cache_size=-2048"));
            sqlite3_create_function_v2(db.handle(), "kvz_normalizuj", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                       nullptr, NormalizujSql, nullptr, nullptr, nullptr);

            // Indexes are built once after loading rather than kept up row by row.
            QStringList indexy, jmenaIndexu;
            {
                platform::SqliteStatement q(
                    db, QStringLiteral(
                            "SELECT name, sql FROM sqlite_schema WHERE type = 'index' AND sql IS NOT NULL"));
                while (q.step()) {
                    jmenaIndexu.append(q.columnText(0));
                    indexy.append(q.columnText(1));
                }
            }
            platform::SqliteTransaction transakce(db);
            for (const QString& index : std::as_const(jmenaIndexu))
                db.exec(QStringLiteral("DROP INDEX ") + platform::SqliteDb::quotedName(index));

            const QList<TTabulkaSablony> tabulky = TabulkySablony(db);
            TImport import(cteni, kodovani, db, *prubeh, tabulky);
            import.Nacti();

            for (const QString& index : std::as_const(indexy))
                db.exec(index);
            // Name columns "<x>_u" that the file did not fill are derived from "<x>".
            for (const TTabulkaSablony& tabulka : tabulky) {
                for (const QString& sloupec : tabulka.Sloupce) {
                    if (!sloupec.endsWith(QLatin1String("_u"), Qt::CaseInsensitive)) continue;
                    const int zdrojovy = tabulka.Sloupec(sloupec.chopped(2));
                    if (zdrojovy < 0 || !import.RadkuTabulek.value(tabulka.Jmeno)) continue;
                    const QString t = platform::SqliteDb::quotedName(tabulka.Jmeno);
                    const QString u = platform::SqliteDb::quotedName(sloupec);
                    const QString z = platform::SqliteDb::quotedName(tabulka.Sloupce.at(zdrojovy));
                    db.exec(QStringLiteral(
                                "UPDATE %1 SET %2 = kvz_normalizuj(%3) WHERE %2 IS NULL AND %3 IS NOT NULL")
                                .arg(t, u, z));
                }
            }

            const QFileInfo vfk(JmenoVFK);
            platform::SqliteStatement hlavicka(
                db, QStringLiteral(
                        "UPDATE hlavicka SET JizNecoImportovano = 1, DatumImportu = ?1, ImportovanyVFK = ?2, "
                        "VerzeVFK = ?3, VytvorenoVFK = ?4, PlatnostVFK = ?5, PMVFK = ?6, VelikostVFK = ?7, "
                        "ZmenaVFK = ?8 WHERE rowid = (SELECT min(rowid) FROM hlavicka)"));
            hlavicka.bind(1, QDateTime::currentDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss")));
            hlavicka.bind(2, VFKFileName.isEmpty() ? JmenoVFK : VFKFileName);
            hlavicka.bind(3, import.VerzeVFK);
            hlavicka.bind(4, import.VytvorenoVFK);
            hlavicka.bind(5, import.PlatnostVFK);
            hlavicka.bind(6, import.PMVFK);
            hlavicka.bind(7, vfk.size());
            hlavicka.bind(8, vfk.lastModified().toMSecsSinceEpoch());
            hlavicka.execute();
            if (sqlite3_changes(db.handle()) != 1)
                throw platform::SqliteError(QStringLiteral("šablona nemá hlavičku"), SQLITE_CORRUPT);
            hlavicka.finalize();
            transakce.commit();
            m_pocetRadku = import.PocetRadku;
            m_radkuTabulek = import.RadkuTabulek;
        }
        docasna.NahradCil(JmenoDB3);
        m_vysledek = TVysledek::Importovano;
    } catch (const EZruseno&) {
        selhalo(TVysledek::Zruseno, QString());
    } catch (const EVadnyRadekVFK& e) {
        selhalo(
            TVysledek::Chyba,
            chybaNacteni + CR +
                QStringLiteral("Soubor %1, řádek %2: %3.").arg(soubor).arg(e.CisloRadku()).arg(e.Duvod()));
    } catch (const platform::SqliteError& e) {
        selhalo(TVysledek::Chyba, chybaNacteni + CR + e.message());
    }
}
