/*
 * Imports the list of areas into five tables. Importuj cuts the bytes into lines and decodes them,
 * Rozloz splits a line into fields, and TVkladani writes these with statements prepared once per
 * import. The work is committed in batches, so a failure leaves the earlier batches in the
 * database.
 */
#include "lookups/SeznamKUCSV.h"

#include "platform/AnsiCodePage.h"
#include "platform/Sqlite.h"

#include <optional>

namespace {

// Must not exceed the size of TRadekSeznamuKU::F, which Rozloz indexes up to this count.
constexpr int PocetPoli = 16;

const QString Praha = QStringLiteral("Praha");
const QString OkresPrahy = QStringLiteral("9999");
const QString NazevOkresuPrahy = QStringLiteral("území Hlavního města Prahy");

// The part before the first comma, and the part after it (the blank after the comma kept).
QStringView PredCarkou(const QString& Text)
{
    const qsizetype carka = Text.indexOf(QLatin1Char(','));
    return carka < 0 ? QStringView(Text) : QStringView(Text).left(carka);
}

QStringView ZaCarkou(const QString& Text)
{
    const qsizetype carka = Text.indexOf(QLatin1Char(','));
    return carka < 0 ? QStringView() : QStringView(Text).mid(carka + 1);
}

// At most Delka characters from the 1-based position Od.
QString Vyber(QStringView Text, qsizetype Od, qsizetype Delka)
{
    // With Od 22, a text of 21 characters gives an empty string and one of 22 gives its last
    // character.
    return Text.size() < Od ? QString() : Text.mid(Od - 1, Delka).toString();
}

class TVkladani
{
public:
    explicit TVkladani(platform::SqliteDb& Db)
        : m_kraj(Db, QStringLiteral("INSERT OR IGNORE INTO KRAJE (KRAJ_KOD, KRAJ_NAZEV) VALUES (?1, ?2)")),
          m_okres(Db,
                  QStringLiteral(
                      "INSERT OR IGNORE INTO OKRESY (OKRES_KOD, OKRES_NAZEV, KRAJ_KOD) VALUES (?1, ?2, ?3)")),
          m_ku(Db, QStringLiteral("INSERT INTO KU (KU_KOD, KU_PRAC, KU_NAZEV, MAPA, CISELNA_RADA, OBEC_KOD, "
                                  "PRARES_KOD, OKRES_KOD) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)")),
          m_obec(Db, QStringLiteral(
                         "INSERT OR IGNORE INTO OBCE (OBEC_KOD, OBEC_NAZEV, OKRES_KOD) VALUES (?1, ?2, ?3)")),
          m_prares(Db,
                   QStringLiteral("INSERT OR IGNORE INTO PRARES (PRARES_KOD, PRARES_NAZEV) VALUES (?1, ?2)"))
    {}

    // Binds the values to ?1, ?2 and so on in list order, so a caller's list has to follow the
    // parameters of its statement.
    void Vloz(platform::SqliteStatement& Prikaz, std::initializer_list<QString> Hodnoty)
    {
        int i = 0;
        for (const QString& h : Hodnoty)
            Prikaz.bind(++i, h);
        Prikaz.execute();
    }

    void Pridej(const TRadekSeznamuKU& R)
    {
        const auto& F = R.F;
        // Each region, district, municipality and office once, however the lines are ordered.
        if (m_posledniKraj != F[0]) {
            Vloz(m_kraj, {F[0], R.NazevKraje()});
            m_posledniKraj = F[0];
        }
        if (m_posledniOkres != F[2]) {
            Vloz(m_okres, {F[2], F[4], F[0]});
            m_posledniOkres = F[2];
        }
        // Indexes count from 0, so F[7] is the eighth field of the line. The order is that of the
        // statement's columns, not of the line.
        Vloz(m_ku, {F[7], F[8], F[9], F[10], F[11], F[5], F[14], F[2]});
        Vloz(m_obec, {F[5], F[6], F[2]});
        Vloz(m_prares, {F[14], R.NazevPracoviste()});
    }

private:
    platform::SqliteStatement m_kraj, m_okres, m_ku, m_obec, m_prares;
    // Unset before the first line, so even an empty code differs and is inserted. They only spare
    // inserts while neighbouring lines share a code; a code that returns later is left to OR
    // IGNORE.
    std::optional<QString> m_posledniKraj, m_posledniOkres;
};

} // namespace

TRadekSeznamuKU TRadekSeznamuKU::Rozloz(const QString& Radek)
{
    TRadekSeznamuKU r;
    qsizetype od = 0;
    // "a;b" gives fields at 0 and 2, then od becomes 4, past the size 3, and the loop ends.
    // Allowing od to equal the size keeps the empty field after a closing ";".
    for (int i = 0; i < PocetPoli && od <= Radek.size(); ++i) {
        qsizetype konec = Radek.indexOf(QLatin1Char(';'), od);
        if (konec < 0) konec = Radek.size();
        // Trimming also drops the carriage return of a CRLF line end.
        r.F[i] = QStringView(Radek).mid(od, konec - od).trimmed().toString();
        od = konec + 1;
    }
    auto& F = r.F;
    // Done before the row reaches Pridej, which writes F[2] to the district, area and municipality
    // records alike.
    if (F[6] == Praha && F[4].isEmpty()) {
        F[2] = OkresPrahy;
        F[4] = NazevOkresuPrahy;
    }
    // "7" becomes "007", and an empty field becomes "000".
    while (F[8].size() < 3)
        F[8].prepend(QLatin1Char('0'));
    return r;
}

QString TRadekSeznamuKU::NazevKraje() const
{
    // "Katastrální úřad pro " takes 21 characters, so the name starts at position 22.
    return Vyber(PredCarkou(F[15]), 22, 30);
}

QString TRadekSeznamuKU::NazevPracoviste() const
{
    // The blank kept after the comma counts too: " Katastrální pracoviště " takes 24 characters.
    return Vyber(ZaCarkou(F[15]), 25, 30);
}

qint64 TImportSeznamuKU::Importuj(platform::SqliteDb& Db, QByteArrayView Csv, const TPrubeh& Prubeh)
{
    TVkladani vkladani(Db);
    auto transakce = std::make_unique<platform::SqliteTransaction>(Db);
    qint64 radku = 0;
    qsizetype od = Csv.indexOf('\n');
    // The header line is skipped; a text of one line holds no area.
    od = od < 0 ? Csv.size() : od + 1;
    while (od < Csv.size()) {
        qsizetype konec = Csv.indexOf('\n', od);
        if (konec < 0) konec = Csv.size();
        const QString radek = platform::fromAnsi(Csv.sliced(od, konec - od));
        od = konec + 1;
        if (radek.trimmed().isEmpty()) continue;
        vkladani.Pridej(TRadekSeznamuKU::Rozloz(radek));
        if (++radku % Davka == 0) {
            transakce->commit();
            if (Prubeh) Prubeh(radku);
            // The new object is built before the assignment destroys the old one, so the old one
            // has to be committed already.
            transakce = std::make_unique<platform::SqliteTransaction>(Db);
        }
    }
    transakce->commit();
    return radku;
}
