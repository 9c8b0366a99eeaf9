/*
 * Picks either the shipped or the downloaded list, holds one connection to it and copies the rows
 * that pass the filters into memory. Reloading runs as a chain: NactiOkresy ends in NactiKU,
 * NactiKU in NactiDetaily, and that one emits Zmeneno; a change of filter or position enters the
 * chain at the level it touches. The searches move the same current position the views show, so
 * they note it first and put it back when nothing is found. NactiCUZK builds a new list in a
 * temporary file, renames it into place and lets Otevri start the chain again.
 */
#include "lookups/dmKU.h"

#include "document/NastaveniProgramu.h"
#include "document/Sdilene.h"
#include "document/StahniSoubor.h"
#include "lookups/SeznamKUCSV.h"
#include "platform/BusyBox.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFolder.h"
#include "platform/RegularFile.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTemporaryFile>
#include <QUrl>

#include <sqlite3.h>
#include <zip.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>
#include <utility>

TdmCiselnik* dmCiselnik = nullptr;

const QString TdmCiselnik::SouborVychozi = QStringLiteral("KUvychozi.db3");
const QString TdmCiselnik::SouborVzoru = QStringLiteral("KUvzor.db3");
const QString TdmCiselnik::SouborStazeny = QStringLiteral("KUstazeno.DB3");
const QString TdmCiselnik::ZpravaNenacteno =
    QStringLiteral("Nepodařilo se načíst číselník KÚ ze serveru ČÚZK.");

namespace {

const QString NazevArchivu = QStringLiteral("SC_SEZNAMKUKRA_DOTAZ.ZIP");
const QString CestaNaServeru = QStringLiteral("sestavy/cis/SC_SEZNAMKUKRA_DOTAZ.zip");
constexpr char PolozkaArchivu[] = "SC_SEZNAMKUKRA_DOTAZ.csv";
const QString FormatData = QStringLiteral("d.M.yyyy");
// The largest template copied into a new list.
constexpr qint64 MaxVelikostVzoru = qint64(64) * 1024 * 1024;

// ------------------------------------------------------------ SQL functions of the filters

// Lower case of every letter, Czech ones included (SQLite's own lower() knows only ASCII).
void MalaPismena(sqlite3_context* Kontext, int, sqlite3_value** Hodnoty)
{
    // SQLite hands over a null pointer for an SQL NULL, so a missing name becomes an empty text
    // instead of crashing the conversion.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(Hodnoty[0]));
    const QByteArray male = QString::fromUtf8(text ? text : "").toLower().toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, which is needed because the byte array dies
    // when the function returns.
    sqlite3_result_text(Kontext, male.constData(), int(male.size()), SQLITE_TRANSIENT);
}

// Names in the order of the Czech alphabet.
int CeskeRazeni(void*, int Delka1, const void* Text1, int Delka2, const void* Text2)
{
    // Built once and kept, because SQLite calls this for every comparison of a sort. Names
    // differing only in case compare as equal, so the queries add the code as a second sort key to
    // keep the order stable.
    static const QCollator razeni = [] {
        QCollator c{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // SQLite passes texts with their lengths and without a promised terminating zero, so the
    // lengths must go along.
    return razeni.compare(QString::fromUtf8(static_cast<const char*>(Text1), Delka1),
                          QString::fromUtf8(static_cast<const char*>(Text2), Delka2));
}

// Functions and collations belong to a single connection and vanish when it closes. This must
// therefore run after each open and before any query naming kvz_mala or kvz_cs, or preparing that
// query fails.
void RegistrujFunkce(platform::SqliteDb& Db)
{
    sqlite3_create_function_v2(Db.handle(), "kvz_mala", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               &MalaPismena, nullptr, nullptr, nullptr);
    sqlite3_create_collation_v2(Db.handle(), "kvz_cs", SQLITE_UTF8, nullptr, &CeskeRazeni, nullptr);
}

// The area filter on KU: the text (?2) in the name whatever the case, or the working number
// equal to the text padded to three digits (?3); every area when the text is empty.
const QString PodminkaFiltruKU =
    QStringLiteral("(?2 = '' OR KU_PRAC = ?3 OR instr(kvz_mala(KU_NAZEV), kvz_mala(?2)) > 0)");

// ------------------------------------------------------------ version of a list

struct TVerzeSeznamu
{
    // Verze and Datum decide which list is newer, while Text keeps the date exactly as stored for
    // display. Datum is invalid when the text could not be read as a date.
    int Verze = 0;
    QString Text;
    QDate Datum;
};

// Takes both "5.3.2024" and "2024-03-05"; any other text gives an invalid date, which callers have
// to test before comparing.
QDate TextNaDatumSeznamu(const QString& Text)
{
    QDate d = QDate::fromString(Text.trimmed(), FormatData);
    if (!d.isValid()) d = QDate::fromString(Text.trimmed(), Qt::ISODate);
    return d;
}

// The first VERZE record; throws when the list has none.
TVerzeSeznamu CtiVerzi(const platform::SqliteDb& Db)
{
    platform::SqliteStatement q(Db,
                                QStringLiteral("SELECT VerzeDat, Datum FROM VERZE ORDER BY rowid LIMIT 1"));
    if (!q.step()) throw platform::SqliteError(QStringLiteral("seznam nemá verzi"), SQLITE_CORRUPT);
    TVerzeSeznamu v;
    v.Verze = int(q.columnInt64(0));
    v.Text = q.columnText(1);
    v.Datum = TextNaDatumSeznamu(v.Text);
    return v;
}

// An unreadable file and a list without a version both end as nullopt. The connection is local and
// closed on return, so the caller may delete the file right afterwards.
std::optional<TVerzeSeznamu> VerzeSouboru(const QString& Cesta)
{
    try {
        const platform::SqliteDb db(Cesta, platform::SqliteDb::Mode::ReadOnly);
        return CtiVerzi(db);
    } catch (const platform::SqliteError&) {
        return std::nullopt;
    }
}

// The busy box of the download, hidden before a message and when the download ends.
class THlaseniStahovani
{
public:
    // May be called repeatedly to change the text, as the import does with its row count; a single
    // Skryj then ends it.
    void Zobraz(const QString& Text)
    {
        m_zobrazeno = true;
        if (platform::BusyBox* b = platform::busyBox()) b->showBusy(Text);
    }
    void Skryj()
    {
        // The flag is taken and cleared in one step, so a second call does nothing. That lets the
        // code hide the box before a message and still leave the destructor to cover the remaining
        // returns.
        if (!std::exchange(m_zobrazeno, false)) return;
        if (platform::BusyBox* b = platform::busyBox()) b->hideBusy();
    }
    ~THlaseniStahovani() { Skryj(); }

private:
    bool m_zobrazeno = false;
};

void Chyba(const QString& Text)
{
    platform::ask({QStringLiteral("Chyba"), Text, platform::MessageIcon::Error, platform::MessageButton::Ok});
}

struct TZavriArchiv
{
    // Closes the archive without writing anything back, which suits one that is only read.
    void operator()(zip_t* Archiv) const { zip_discard(Archiv); }
};
// The entry is declared after its archive in NactiCSVZArchivu, so it is closed before the archive
// it reads from.
struct TZavriPolozku
{
    void operator()(zip_file_t* Polozka) const { zip_fclose(Polozka); }
};

} // namespace

// ------------------------------------------------------------ creation, choice, opening

TCestyCiselniku TdmCiselnik::VychoziCesty()
{
    return {CestaProgramu.isEmpty() ? QCoreApplication::applicationDirPath() : CestaProgramu,
            SlozkaDefinic()};
}

// The last object created becomes the global dmCiselnik. VyberDatabazi needs m_cesty, which the
// initialiser has already filled; signals emitted from here reach nobody, so users read the first
// state through the getters.
TdmCiselnik::TdmCiselnik(TCestyCiselniku Cesty, QObject* parent) : QObject(parent), m_cesty(std::move(Cesty))
{
    setObjectName(QStringLiteral("dmCiselnik"));
    dmCiselnik = this;
    VyberDatabazi();
}

TdmCiselnik::~TdmCiselnik()
{
    // A later object may have taken the global over, and its pointer must survive the end of this
    // one.
    if (dmCiselnik == this) dmCiselnik = nullptr;
}

QString TdmCiselnik::CestaVychozi() const
{
    return QDir(m_cesty.Program).filePath(SouborVychozi);
}

QString TdmCiselnik::CestaVzoru() const
{
    return QDir(m_cesty.Program).filePath(SouborVzoru);
}

QString TdmCiselnik::CestaStazeneho() const
{
    return QDir(m_cesty.Definice).filePath(SouborStazeny);
}

void TdmCiselnik::VyberDatabazi()
{
    // The shipped list counts only if its version can be read; otherwise m_cesta starts empty and
    // any readable download wins.
    const std::optional<TVerzeSeznamu> vychozi = VerzeSouboru(CestaVychozi());
    m_cesta = vychozi ? CestaVychozi() : QString();
    const QString stazeny = CestaStazeneho();
    if (QFileInfo::exists(stazeny)) {
        // Both the version and the date must hold up. With the shipped list at version 2 of
        // 1.3.2024, a download at version 2 of 15.2.2024 loses and is deleted, while one of
        // 1.3.2024 wins because equal dates suffice. Compared as texts, "15.2.2024" would sort
        // before "2.1.2024".
        const std::optional<TVerzeSeznamu> v = VerzeSouboru(stazeny);
        // Dates compare as dates; a list whose version cannot be read is no newer one.
        const bool novejsi = v && (!vychozi || (v->Verze >= vychozi->Verze && v->Datum.isValid() &&
                                                (!vychozi->Datum.isValid() || v->Datum >= vychozi->Datum)));
        if (novejsi)
            m_cesta = stazeny;
        else
            QFile::remove(stazeny);
    }
    Otevri(false);
}

// Closes the old connection first and reloads the views even on failure, so they come up empty
// instead of showing rows of a list no longer open. m_cesta is left alone, so a later call tries
// the same file again.
bool TdmCiselnik::Otevri(bool ProZapis)
{
    m_db.close();
    m_verze = 0;
    m_datum.clear();
    bool otevren = false;
    if (!m_cesta.isEmpty()) {
        try {
            m_db.open(m_cesta,
                      ProZapis ? platform::SqliteDb::Mode::ReadWrite : platform::SqliteDb::Mode::ReadOnly);
            // Has to come before NactiOkresy, whose query uses both the function and the
            // collation.
            RegistrujFunkce(m_db);
            // A list without a version record throws here and is treated like a file that cannot
            // be opened.
            const TVerzeSeznamu v = CtiVerzi(m_db);
            m_verze = v.Verze;
            m_datum = v.Text;
            otevren = true;
        } catch (const platform::SqliteError&) {
            m_db.close();
        }
    }
    NactiOkresy();
    return otevren;
}

// ------------------------------------------------------------ views

void TdmCiselnik::NactiOkresy()
{
    // The code is copied before the list is cleared, since Okres() points into that list. Indexes
    // change with the filter; the code is what identifies the district afterwards.
    const QString kod = Okres() ? Okres()->Kod : QString();
    m_okresy.clear();
    if (m_db.isOpen()) {
        try {
            platform::SqliteStatement q(
                m_db, QStringLiteral("SELECT OKRES_KOD, OKRES_NAZEV, KRAJ_KOD FROM OKRESY "
                                     "WHERE ?1 = '' OR instr(kvz_mala(OKRES_NAZEV), kvz_mala(?1)) > 0 "
                                     "ORDER BY OKRES_NAZEV COLLATE kvz_cs, OKRES_KOD"));
            q.bind(1, m_filtrOkresu);
            while (q.step())
                m_okresy.append({q.columnText(0), q.columnText(1), q.columnText(2)});
        } catch (const platform::SqliteError&) {
            // An error midway drops the rows already read, so a partial list is not shown.
            m_okresy.clear();
        }
    }
    // Stays on the same district if it is still listed, else moves to the first one; -1 stands for
    // an empty list. For example, a filter that removes the current district puts index 0 in its
    // place.
    const int i = IndexOkresu(kod);
    m_aktOkres = i >= 0 ? i : (m_okresy.isEmpty() ? -1 : 0);
    // At this moment the areas and names are still those from before; they match the new districts
    // once Zmeneno arrives.
    emit OkresyZmeneny();
    NactiKU();
}

void TdmCiselnik::NactiKU()
{
    // Within the same district this keeps the current area across a filter change. After a move to
    // another district the old code is normally absent and the first area becomes current.
    const QString kod = KU() ? KU()->Kod : QString();
    m_ku.clear();
    // Without a current district no query is run and the area list stays empty.
    if (const TOkresKU* okres = Okres()) {
        try {
            platform::SqliteStatement q(
                m_db, QStringLiteral("SELECT KU_KOD, KU_PRAC, KU_NAZEV, OBEC_KOD, PRARES_KOD, MAPA FROM KU "
                                     "WHERE OKRES_KOD = ?1 AND ") +
                          PodminkaFiltruKU + QStringLiteral(" ORDER BY KU_NAZEV COLLATE kvz_cs, KU_KOD"));
            // Number 1 belongs to the condition of the calling query; 2 and 3 are reserved for the
            // shared area filter.
            q.bind(1, okres->Kod);
            VazFiltrKU(q);
            while (q.step())
                m_ku.append({q.columnText(0), q.columnText(1), q.columnText(2), q.columnText(3),
                             q.columnText(4), q.columnText(5)});
        } catch (const platform::SqliteError&) {
            m_ku.clear();
        }
    }
    const int i = IndexKU(kod);
    m_aktKU = i >= 0 ? i : (m_ku.isEmpty() ? -1 : 0);
    NactiDetaily();
}

void TdmCiselnik::NactiDetaily()
{
    // Looks up one name by its code. A closed database, an empty code, a missing row and a failed
    // query all give an empty name, so one absent table entry does not spoil the other names.
    const auto Nazev = [this](const char* Sql, const QString& Kod) {
        if (!m_db.isOpen() || Kod.isEmpty()) return QString();
        try {
            platform::SqliteStatement q(m_db, QLatin1String(Sql));
            q.bind(1, Kod);
            return q.step() ? q.columnText(0) : QString();
        } catch (const platform::SqliteError&) {
            return QString();
        }
    };
    const TOkresKU* okres = Okres();
    const TKatastrKU* ku = KU();
    m_krajNazev =
        Nazev("SELECT KRAJ_NAZEV FROM KRAJE WHERE KRAJ_KOD = ?1", okres ? okres->KrajKod : QString());
    m_obecNazev = Nazev("SELECT OBEC_NAZEV FROM OBCE WHERE OBEC_KOD = ?1", ku ? ku->ObecKod : QString());
    m_praresNazev =
        Nazev("SELECT PRARES_NAZEV FROM PRARES WHERE PRARES_KOD = ?1", ku ? ku->PraresKod : QString());
    m_mapaNazev = Nazev("SELECT Mapa FROM MAPY WHERE Zkratka = ?1", ku ? ku->Mapa : QString());
    // Emitted last, when the lists, the position and the names agree with one another.
    emit Zmeneno();
}

void TdmCiselnik::VazFiltrKU(platform::SqliteStatement& Dotaz) const
{
    Dotaz.bind(2, m_filtrKU);
    // "7" becomes "007" and "42" becomes "042", while a longer text such as "1234" stays whole. An
    // empty filter gives "000", which does no harm because the empty ?2 already lets every area
    // through.
    Dotaz.bind(3, m_filtrKU.rightJustified(3, QLatin1Char('0')));
}

void TdmCiselnik::NastavFiltrOkresu(const QString& Text)
{
    if (Text == m_filtrOkresu) return;
    m_filtrOkresu = Text;
    NactiOkresy();
}

void TdmCiselnik::NastavFiltrKU(const QString& Text)
{
    // Remembered before the filter is cleared. With a district filter in force even an unchanged
    // area text must go on, because the full list of districts has to come back.
    const bool okresy = !m_filtrOkresu.isEmpty();
    if (Text == m_filtrKU && !okresy) return;
    m_filtrKU = Text;
    // Both filters must be set before reloading, as NactiOkresy reads the district filter and then
    // calls NactiKU, which reads the area filter.
    m_filtrOkresu.clear();
    if (okresy)
        NactiOkresy();
    else
        NactiKU();
}

void TdmCiselnik::NastavAktOkres(int Index)
{
    // An index outside the list or equal to the current one is ignored without a signal, so a view
    // may echo the position back without starting a loop.
    if (Index < 0 || Index >= m_okresy.size() || Index == m_aktOkres) return;
    m_aktOkres = Index;
    NactiKU();
}

void TdmCiselnik::NastavAktKU(int Index)
{
    if (Index < 0 || Index >= m_ku.size() || Index == m_aktKU) return;
    m_aktKU = Index;
    NactiDetaily();
}

const TOkresKU* TdmCiselnik::Okres() const
{
    // The pointer leads into m_okresy and is good only until that list is next reloaded; copy what
    // must outlive a reload. KU() has the same limit with m_ku.
    return m_aktOkres >= 0 && m_aktOkres < m_okresy.size() ? &m_okresy[m_aktOkres] : nullptr;
}

const TKatastrKU* TdmCiselnik::KU() const
{
    return m_aktKU >= 0 && m_aktKU < m_ku.size() ? &m_ku[m_aktKU] : nullptr;
}

int TdmCiselnik::IndexOkresu(const QString& Kod) const
{
    // Searches just the loaded rows, so a district hidden by the filter gives -1.
    for (int i = 0; i < m_okresy.size(); ++i)
        if (m_okresy[i].Kod == Kod) return i;
    return -1;
}

int TdmCiselnik::IndexKU(const QString& Kod) const
{
    for (int i = 0; i < m_ku.size(); ++i)
        if (m_ku[i].Kod == Kod) return i;
    return -1;
}

// ------------------------------------------------------------ positioning

bool TdmCiselnik::NajdiPrvni(const QString& Podminka, const QString& Hodnota,
                             const std::function<bool(const TKatastrKU&)>& Shoda)
{
    // Works in two stages: one query finds the districts worth visiting, then their areas are
    // loaded in list order until Shoda accepts a row. Podminka and Shoda must express the same
    // test, once in SQL and once on a loaded row. When false is returned the position may have
    // moved, and restoring it is up to the caller.
    if (!m_db.isOpen()) return false;
    // The districts holding a matching area that the area filter lets through.
    QSet<QString> okresy;
    try {
        // The shared filter carries its own parentheses, so its OR parts stay together behind this
        // AND.
        platform::SqliteStatement q(m_db, QStringLiteral("SELECT DISTINCT OKRES_KOD FROM KU WHERE ") +
                                              Podminka + QStringLiteral(" AND ") + PodminkaFiltruKU);
        q.bind(1, Hodnota);
        VazFiltrKU(q);
        while (q.step())
            okresy.insert(q.columnText(0));
    } catch (const platform::SqliteError&) {
        return false;
    }
    for (int i = 0; i < m_okresy.size(); ++i) {
        // Only districts in the loaded list are visited, so a match in one hidden by the district
        // filter is not found.
        if (!okresy.contains(m_okresy[i].Kod)) continue;
        m_aktOkres = i;
        // Forgets the former area, so NactiKU starts at the first row of this district instead of
        // looking for the old code.
        m_ku.clear();
        m_aktKU = -1;
        NactiKU();
        for (int j = 0; j < m_ku.size(); ++j)
            if (Shoda(m_ku[j])) {
                // Does nothing for row 0, which NactiKU has already made current.
                NastavAktKU(j);
                return true;
            }
    }
    return false;
}

void TdmCiselnik::VratPozici(int Okres, const QString& KodKU)
{
    // Skips the reload when the search moved nothing. An empty code gives -1, which equals m_aktKU
    // when no area was current.
    if (Okres == m_aktOkres && IndexKU(KodKU) == m_aktKU) return;
    // The district may come back by index because the searches do not reload m_okresy. The area
    // needs its code, since m_ku has been replaced meanwhile.
    m_aktOkres = Okres;
    NactiKU();
    const int k = IndexKU(KodKU);
    if (k >= 0) NastavAktKU(k);
}

bool TdmCiselnik::NastavOkresAKU(const QString& AOkres, const QString& AKU)
{
    const QString okres = AOkres.trimmed();
    const QString nazev = AKU.trimmed();
    for (int i = 0; i < m_okresy.size(); ++i) {
        // Case is ignored, and the first district of that name decides: if it lacks the area, the
        // search stops there.
        if (m_okresy[i].Nazev.compare(okres, Qt::CaseInsensitive) != 0) continue;
        const int predtim = m_aktOkres;
        const QString kuPredtim = KU() ? KU()->Kod : QString();
        m_aktOkres = i;
        NactiKU();
        for (int j = 0; j < m_ku.size(); ++j)
            if (m_ku[j].Nazev.compare(nazev, Qt::CaseInsensitive) == 0) {
                NastavAktKU(j);
                return true;
            }
        VratPozici(predtim, kuPredtim);
        return false;
    }
    return false;
}

// Tries the named district first, then every listed district through NajdiPrvni. If the district
// name is unknown, the current district takes the first try.
bool TdmCiselnik::NajdiKU(const QString& AOkres, const QString&, const QString& AKU)
{
    const platform::BusyGuard hlaseni(QStringLiteral("Hledám katastrální území..."));
    const QString okres = AOkres.trimmed();
    const QString nazev = AKU.trimmed();
    const int okresPredtim = m_aktOkres;
    const QString kuPredtim = KU() ? KU()->Kod : QString();
    for (int i = 0; i < m_okresy.size(); ++i)
        if (m_okresy[i].Nazev.compare(okres, Qt::CaseInsensitive) == 0) {
            NastavAktOkres(i);
            break;
        }
    for (int j = 0; j < m_ku.size(); ++j)
        if (m_ku[j].Nazev.compare(nazev, Qt::CaseInsensitive) == 0) {
            NastavAktKU(j);
            return true;
        }
    // An empty name would not identify an area, so the wider search is skipped and the position
    // restored.
    if (!nazev.isEmpty() && NajdiPrvni(QStringLiteral("kvz_mala(KU_NAZEV) = kvz_mala(?1)"), nazev,
                                       [&nazev](const TKatastrKU& ku) {
                                           return ku.Nazev.compare(nazev, Qt::CaseInsensitive) == 0;
                                       }))
        return true;
    VratPozici(okresPredtim, kuPredtim);
    return false;
}

bool TdmCiselnik::NajdiCisloKU(const QString& ACislo)
{
    const QString cislo = ACislo.trimmed();
    if (cislo.isEmpty()) return false;
    // Already there: no query, no signal and no busy box.
    if (KU() && KU()->Kod == cislo) return true;
    const platform::BusyGuard hlaseni(QStringLiteral("Hledám..."));
    const int okresPredtim = m_aktOkres;
    const QString kuPredtim = KU() ? KU()->Kod : QString();
    if (NajdiPrvni(QStringLiteral("KU_KOD = ?1"), cislo,
                   [&cislo](const TKatastrKU& ku) { return ku.Kod == cislo; }))
        return true;
    VratPozici(okresPredtim, kuPredtim);
    return false;
}

// Asks the database directly, so filters do not matter and the position stays. An unknown code or
// a failed query counts as no.
bool TdmCiselnik::JednaCiselnaRada(const QString& KodKU) const
{
    if (!m_db.isOpen()) return false;
    try {
        platform::SqliteStatement q(m_db, QStringLiteral("SELECT CISELNA_RADA FROM KU WHERE KU_KOD = ?1"));
        q.bind(1, KodKU.trimmed());
        return q.step() && q.columnInt64(0) == 1;
    } catch (const platform::SqliteError&) {
        return false;
    }
}

// ------------------------------------------------------------ download and import

bool TdmCiselnik::NactiCSVZArchivu(const QString& Archiv, QByteArray& Csv) const
{
    QString chyba;
    const int fd = platform::openRegularFileDescriptor(Archiv, MaxVelikostCSV, chyba);
    if (fd < 0) return false;
    int kod = 0;
    // The archive takes the descriptor over when it opens.
    std::unique_ptr<zip_t, TZavriArchiv> archiv(zip_fdopen(fd, ZIP_RDONLY, &kod));
    // A failed zip_fdopen leaves the descriptor with the caller, so it has to be closed here;
    // after success zip_discard closes it.
    if (!archiv) {
        ::close(fd);
        return false;
    }
    // Only this entry is read, into memory: nothing is written under a name the archive holds.
    const zip_int64_t index = zip_name_locate(archiv.get(), PolozkaArchivu, ZIP_FL_NOCASE);
    if (index < 0) return false;
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The declared size must be known and within the limit before it is used, because the buffer
    // is allocated from it.
    if (zip_stat_index(archiv.get(), zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > zip_uint64_t(MaxVelikostCSV))
        return false;
    std::unique_ptr<zip_file_t, TZavriPolozku> polozka(zip_fopen_index(archiv.get(), zip_uint64_t(index), 0));
    if (!polozka) return false;
    Csv.resize(qsizetype(stat.size));
    qsizetype precteno = 0;
    while (precteno < Csv.size()) {
        // A read may deliver less than asked, so the loop continues from where the last one ended;
        // zero or a negative result stops it.
        const zip_int64_t n =
            zip_fread(polozka.get(), Csv.data() + precteno, zip_uint64_t(Csv.size() - precteno));
        if (n <= 0) break;
        precteno += qsizetype(n);
    }
    // The whole entry, and nothing beyond the size it declares.
    char navic = 0;
    // An entry declaring 1000 bytes must give exactly 1000 and then report its end. A short one
    // fails the first test; extra data or a read error fails the second.
    return precteno == Csv.size() && zip_fread(polozka.get(), &navic, 1) == 0;
}

bool TdmCiselnik::NactiCUZK()
{
    // Declared first so that its destructor hides the busy box on whichever return is taken.
    THlaseniStahovani hlaseni;
    const QUrl server(AdresaServeru);
    hlaseni.Zobraz(QStringLiteral("Stahuji soubor z ") + server.host() + QStringLiteral(" ...."));
    const QString archiv = platform::privateFile(NazevArchivu);
    if (!StahniSoubor(server.resolved(QUrl(CestaNaServeru)).toString(), archiv, ParametryStahovani)) {
        QFile::remove(archiv);
        return false;
    }
    QByteArray csv;
    const bool precteno = NactiCSVZArchivu(archiv, csv);
    // The archive is not needed once it is in memory, so it goes whether or not reading succeeded.
    QFile::remove(archiv);
    if (!precteno) {
        hlaseni.Skryj();
        Chyba(ZpravaNenacteno);
        return false;
    }

    // The new list is built beside the old one and takes its place only when complete.
    const QString cil = CestaStazeneho();
    QDir().mkpath(QFileInfo(cil).absolutePath());
    // Placed in the folder of the target because a rename works only within one file system. Until
    // auto-removal is switched off below, each early return deletes it.
    QTemporaryFile docasny(QFileInfo(cil).absoluteDir().filePath(QStringLiteral("KUstazeno.XXXXXX.tmp")));
    QString duvod;
    try {
        QByteArray vzor;
        // An empty reason means success so far. Every later step checks it, and exceptions are
        // turned into one too, so all failures end in the single message below.
        duvod = platform::readRegularFile(CestaVzoru(), MaxVelikostVzoru, vzor);
        if (duvod.isEmpty() && (!docasny.open() || docasny.write(vzor) != vzor.size() || !docasny.flush()))
            duvod = docasny.errorString();
        if (duvod.isEmpty()) {
            // Closed so that SQLite works on the file through its own handle; the name remains
            // known for the open and the rename.
            docasny.close();
            platform::SqliteDb novy(docasny.fileName(), platform::SqliteDb::Mode::ReadWrite);
            // The callback shows the row count and keeps the window painted. User input is held
            // back so that nobody can start another action in the middle of the import.
            const qint64 radku = TImportSeznamuKU::Importuj(novy, csv, [&hlaseni](qint64 Radku) {
                hlaseni.Zobraz(QStringLiteral("Načítám číselník KÚ....") + QString::number(Radku));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 1);
            });
            // A list without areas would leave the forms nothing to choose from.
            if (radku == 0)
                throw platform::SqliteError(QStringLiteral("seznam neobsahuje žádné katastrální území"), 0);
            // The version copied from the template is replaced by version 2 and today's date, in
            // the format TextNaDatumSeznamu reads. VyberDatabazi compares these values at the next
            // start.
            novy.exec(QStringLiteral("DELETE FROM VERZE"));
            platform::SqliteStatement verze(
                novy, QStringLiteral("INSERT INTO VERZE (VerzeDat, Datum) VALUES (2, ?1)"));
            verze.bind(1, QDate::currentDate().toString(FormatData));
            verze.execute();
        }
    } catch (const platform::SqliteError& e) {
        duvod = e.message();
    }
    if (!duvod.isEmpty()) {
        hlaseni.Skryj();
        Chyba(ZpravaNenacteno + QStringLiteral("\n\n") + duvod);
        return false;
    }

    // The old list stays open until the new one is complete. The block above has already closed
    // the connection to the new file, so its data is written before the rename.
    m_db.close();
    // The folder of shared files may serve other users too; the temporary file was private.
    docasny.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther);
    // The rename replaces an existing target in one step, so the name refers to either the old
    // list or the new one.
    if (std::rename(QFile::encodeName(docasny.fileName()).constData(), QFile::encodeName(cil).constData()) !=
        0) {
        hlaseni.Skryj();
        Chyba(QStringLiteral("Soubor ") + QDir::toNativeSeparators(cil) +
              QStringLiteral("je používán jinou aplikací, nebo uživatelem."));
        // m_cesta still names the previous list, so this returns to it.
        Otevri(false);
        return false;
    }
    // Done only after the rename succeeded; before that, a failure must still delete the temporary
    // file.
    docasny.setAutoRemove(false);
    m_cesta = cil;
    hlaseni.Skryj();
    // The current district and area are found again by code if the new list contains them.
    return Otevri(false);
}
