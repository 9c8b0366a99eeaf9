/*
 * Opens a VFK import as an SQLite database and presents it as a current cadastral area, a filtered
 * parcel list and one current parcel with its details. Control runs downwards: choosing an area or
 * a restriction calls NactiParcely, which refills the list and selects row 0, and NastavParcelu
 * then has NactiDetail fill m_detail with what the parcel refers to. NahlParc and ImportujParcelu
 * turn that cached detail into a looked-up parcel or a row of the job, so they depend on a parcel
 * having been selected. Data queries go through Dotaz, which returns rows as text and gives
 * nothing while m_otevreno is false.
 */
#include "lookups/DM3.h"

#include "RodoDuze/OtevreniVFK.h"
#include "document/Ciselniky.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "lookups/NahlParc.h"

#include <QFileInfo>

TDM3* DM3 = nullptr;
QString VFKNazevKU;

namespace {

// The columns of a listed parcel, in the order of TParcelaVFK's fields.
constexpr char SloupceParcely[] =
    "id, stav_dat, pkn_id, par_type, katuze_kod, druh_cislovani_par, kmenove_cislo_par, zdpaze_kod, "
    "poddeleni_cisla_par, dil_parcely, maplis_kod, zpurvy_kod, drupoz_kod, zpvypa_kod, vymera_parcely, "
    "tel_id, bud_id";

// Values are matched to fields by position alone and all of them are text, so two swapped columns
// would still compile and show wrong data. The column list, this initialiser and the struct must
// change together. value() gives an empty string for a column that is not there.
TParcelaVFK NaParcelu(const QStringList& r)
{
    return {r.value(0),  r.value(1),  r.value(2),  r.value(3),  r.value(4),  r.value(5),
            r.value(6),  r.value(7),  r.value(8),  r.value(9),  r.value(10), r.value(11),
            r.value(12), r.value(13), r.value(14), r.value(15), r.value(16)};
}

// Numbering kind "1" is marked by a leading minus: "123", "4" and kind "1" give "-123/4", while a
// blank subdivision with another kind gives just "123".
QString CisloParcelyVFK(const QString& DruhCislovani, const QString& Kmen, const QString& Poddeleni)
{
    QString Cislo = Kmen.trimmed();
    if (!Poddeleni.trimmed().isEmpty()) Cislo += QLatin1Char('/') + Poddeleni.trimmed();
    if (DruhCislovani == QLatin1String("1")) Cislo.prepend(QLatin1Char('-'));
    return Cislo;
}

// The quality code the boundary points give a parcel: the least precise code met, or the
// code 4 when the area was computed and a point carries it.
int KodPresnostiBodu(const QList<int>& Kody, int ZpurvyKod)
{
    // a only remembers that code 4 occurred; b holds the code with the highest priority so far.
    // The comparison is strict, so of two codes with equal priority the first one met stays.
    int a = 0;
    int b = 0;
    for (const int c : Kody) {
        // The priority table knows the codes 0 to 8 only.
        if (c < 0 || c >= static_cast<int>(KvalitaPriorita.size())) continue;
        if (c == 4) a = 4;
        if (KvalitaPriorita[static_cast<std::size_t>(b)] < KvalitaPriorita[static_cast<std::size_t>(c)])
            b = c;
    }
    // With a given ZpurvyKod, a winning code other than 3 and 4 is replaced by 4 if some point had
    // it, otherwise by 0, which the next line turns into 3. If code 5 won and no point had 4,
    // ZpurvyKod 2 gives 3, but ZpurvyKod 0 leaves 5. No points at all also give 3.
    if (b != 3 && b != 4 && ZpurvyKod > 0) b = a;
    return b == 0 ? 3 : b;
}

// Values other than "P" and "R", an empty one included, get the general title.
QString TitulekBudovy(const QString& JeSoucasti)
{
    if (JeSoucasti == QLatin1String("P")) return QStringLiteral(" Součástí pozemku je stavba: ");
    if (JeSoucasti == QLatin1String("R")) return QStringLiteral(" Součástí práva stavby je stavba: ");
    return QStringLiteral(" Stavba na pozemku: ");
}

// Relation lines: the type and the description, then the subject and the parcel on the other
// side when there are any.
void PridejRadkyVztahu(QStringList& Radky, const TPravniVztahVFK& v, const QString& Oddelovac,
                       const QString& NadpisSubjektu, const QString& NadpisParcely)
{
    // The two tests differ: the subject is tested by its id, so an id without a record still gives
    // a line with the heading alone, while the parcel is tested by its resolved number, so an
    // unknown parcel gives no line.
    Radky.append(v.TypNazev + Oddelovac + v.Popis);
    if (!v.IdSubjektu.isEmpty()) Radky.append(NadpisSubjektu + v.Subjekt);
    if (!v.Parcela.isEmpty()) Radky.append(NadpisParcely + v.Parcela);
}

// The first two headings go with relations burdening the parcel or its building, the next two with
// relations in the parcel's favour, where the other side is the obliged one.
const QString OpravnenySubjekt = QStringLiteral("oprávněný :  ");
const QString OpravnenaParcela = QStringLiteral("oprávněná parcela:  ");
const QString PovinnySubjekt = QStringLiteral("povinný :  ");
const QString PovinnaParcela = QStringLiteral("povinná parcela:  ");
const QString NadpisBudovy = QStringLiteral("Omezující právní vztahy pro budovu na parcele: ");
const QString NadpisVeProspech = QStringLiteral("Právní vztahy ve prospěch parcely: ");

// Empty or non-numeric text gives 0, which the callers treat like a code that is not given.
int NaCele(const QString& Text)
{
    return Text.trimmed().toInt();
}

} // namespace

QString TParcelaVFK::Cislo() const
{
    return CisloParcelyVFK(DruhCislovani, Kmen, Poddeleni);
}

// The instance constructed last becomes the global one.
TDM3::TDM3(QObject* Rodic) : QObject(Rodic)
{
    DM3 = this;
}

TDM3::~TDM3()
{
    m_spojeni.close();
    // An older instance being destroyed must not clear the pointer to a newer one.
    if (DM3 == this) DM3 = nullptr;
}

bool TDM3::Otevreno() const
{
    return m_otevreno;
}

// The old data are dropped before the import starts, so a failed import leaves the module closed
// and not showing the previous file.
bool TDM3::Otevri()
{
    zavri();
    const QString JmenoDB3 = ImportujVFK(m_importer, VFKFileName);
    if (JmenoDB3.isEmpty()) return false;
    // The callback first names each required table in a query with LIMIT 0, which makes SQLite
    // resolve the table without reading a row, and only then loads the lists.
    const bool Otevreno = OtevriDatabaziVFK(m_spojeni, JmenoDB3, [this] {
        // Every table the module reads must be there.
        for (const char* Tabulka :
             {"katuze", "par",    "tel",    "vla",    "opsub", "obce",   "okresy", "kraje",
              "bud",    "typbud", "zpvybu", "casobc", "bdp",   "zdpaze", "drupoz", "zpvypo",
              "maplis", "jpv",    "typrav", "hp",     "sbp",   "sobr",   "rzo",    "zpochn"})
            platform::SqliteStatement(m_spojeni,
                                      QStringLiteral("SELECT * FROM %1 LIMIT 0")
                                          .arg(platform::SqliteDb::quotedName(QLatin1String(Tabulka))));
        // This has to come before the loads, because Dotaz returns no rows while the flag is false
        // and the area list would stay empty. The restriction is reset as well, so that a filter
        // set for the previous file does not hide parcels of the new one.
        m_otevreno = true;
        m_omezeni = {};
        NactiKatuze();
        // NactiParcely takes the first area of m_katuze, so the areas must be in place before it
        // runs. After opening, that is the first area by name.
        m_katuze = m_vsechnaKatuze;
        NactiParcely();
    });
    // The flag and some lists may already be set when opening fails; closing again clears them and
    // tells the listeners.
    if (!Otevreno) zavri();
    return Otevreno;
}

bool TDM3::OtevriVFK()
{
    // Without a VyberSouboru callback, or when it returns an empty name, the method ends here and
    // the data already open stay as they are.
    const QString Soubor = VyberSouboru ? VyberSouboru(QFileInfo(VFKFileName).absolutePath()) : QString();
    if (Soubor.isEmpty()) return false;
    VFKFileName = Soubor;
    return Otevri();
}

void TDM3::zavri()
{
    // Both facts are taken before the clearing, so that signals go out only when there was
    // something to lose; closing an object that was never opened is silent. The signals come last,
    // when listeners already find the closed state.
    const bool BylaParcela = m_aktParcela >= 0;
    const bool BylySeznamy = !m_parcely.isEmpty() || m_otevreno;
    m_otevreno = false;
    m_spojeni.close();
    m_vsechnaKatuze.clear();
    m_katuze.clear();
    m_parcely.clear();
    m_aktParcela = -1;
    m_detail = {};
    if (BylySeznamy) emit SeznamParcelZmenen();
    if (BylaParcela) emit ParcelaZmenena();
}

// ---------------------------------------------------------------- queries

QList<QStringList> TDM3::Dotaz(const QString& Sql, const QVariantList& Parametry) const
{
    QList<QStringList> Radky;
    if (!m_otevreno) return Radky;
    platform::SqliteStatement q(m_spojeni, Sql);
    // SQLite numbers its parameters from 1, so element 0 of the list goes to the first one. A
    // query may use ?1 repeatedly with a single element, as KodPresnosti does.
    for (int i = 0; i < Parametry.size(); ++i)
        q.bind(i + 1, Parametry.at(i));
    const int Sloupcu = q.columnCount();
    while (q.step()) {
        QStringList r;
        r.reserve(Sloupcu);
        for (int c = 0; c < Sloupcu; ++c)
            r.append(q.columnText(c));
        Radky.append(r);
    }
    return Radky;
}

QStringList TDM3::Radek(const QString& Sql, const QVariantList& Parametry) const
{
    // The whole result is read before its first row is taken, which is why the queries passed here
    // carry LIMIT 1. No row gives an empty list, from which callers read empty strings with
    // value().
    const QList<QStringList> Radky = Dotaz(Sql, Parametry);
    return Radky.isEmpty() ? QStringList() : Radky.first();
}

QString TDM3::Hodnota(const QString& Sql, const QVariantList& Parametry) const
{
    // A missing row and an empty column both come back as an empty string, so the caller cannot
    // tell them apart.
    return Radek(Sql, Parametry).value(0);
}

// ---------------------------------------------------------------- areas

void TDM3::NactiKatuze()
{
    m_vsechnaKatuze.clear();
    for (const QStringList& r :
         Dotaz(QStringLiteral("SELECT kod, nazev FROM katuze ORDER BY nazev, rowid"), {}))
        m_vsechnaKatuze.append({r.value(0), r.value(1)});
}

QStringList TDM3::NazvyKU()
{
    // Asking for the names also changes state: the area restriction is lifted, the parcels are
    // reloaded, the current parcel is chosen anew and the signals are sent.
    ZrusOmezeniKU();
    QStringList Nazvy;
    for (const TKatuze& k : std::as_const(m_katuze))
        Nazvy.append(k.Nazev);
    return Nazvy;
}

void TDM3::OmezKUNazvem(const QString& Nazev)
{
    if (Nazev.trimmed().isEmpty()) {
        ZrusOmezeniKU();
        return;
    }
    m_katuze.clear();
    // The whole name must match apart from case. Several areas of the same name can remain, but
    // parcels are listed for the first of them; no match leaves both lists empty.
    for (const TKatuze& k : std::as_const(m_vsechnaKatuze))
        if (k.Nazev.compare(Nazev, Qt::CaseInsensitive) == 0) m_katuze.append(k);
    NactiParcely();
}

void TDM3::OmezKUKodem(const QString& Kod)
{
    m_katuze.clear();
    // Unlike a blank name, a blank code does not lift the restriction: it is compared like any
    // other code and normally leaves no area and no parcels.
    for (const TKatuze& k : std::as_const(m_vsechnaKatuze))
        if (k.Kod == Kod.trimmed()) m_katuze.append(k);
    NactiParcely();
}

void TDM3::ZrusOmezeniKU()
{
    m_katuze = m_vsechnaKatuze;
    NactiParcely();
}

QString TDM3::KodKU() const
{
    // The first area is the one whose parcels NactiParcely lists, so this code and NazevKU
    // describe the current list.
    return m_katuze.isEmpty() ? QString() : m_katuze.first().Kod;
}

QString TDM3::NazevKU() const
{
    return m_katuze.isEmpty() ? QString() : m_katuze.first().Nazev;
}

// ---------------------------------------------------------------- parcels

int TDM3::OmezParcely(const TOmezeniParcel& Omezeni)
{
    // The new restriction replaces the old one as a whole; a field left unset no longer filters,
    // even if it did before.
    m_omezeni = Omezeni;
    NactiParcely();
    return PocetParcel();
}

void TDM3::ZrusOmezeniParcel()
{
    m_omezeni = {};
    NactiParcely();
}

int TDM3::PocetParcel() const
{
    return static_cast<int>(m_parcely.size());
}

void TDM3::NactiParcely()
{
    m_parcely.clear();
    if (m_otevreno && !m_katuze.isEmpty()) {
        QString Sql =
            QStringLiteral("SELECT %1 FROM par WHERE katuze_kod = ?").arg(QLatin1String(SloupceParcely));
        QVariantList Parametry = {m_katuze.first().Kod};
        // Condition and value are added together, which keeps the question marks and Parametry in
        // the same order whichever fields are set.
        const auto Podminka = [&](const char* Text, const QVariant& Hodnota) {
            Sql += QLatin1String(Text);
            Parametry.append(Hodnota);
        };
        if (m_omezeni.DruhCislovani) Podminka(" AND druh_cislovani_par = ?", *m_omezeni.DruhCislovani);
        if (m_omezeni.ZdrojZE) Podminka(" AND zdpaze_kod = ?", *m_omezeni.ZdrojZE);
        if (m_omezeni.Typ) Podminka(" AND par_type = ?", *m_omezeni.Typ);
        if (m_omezeni.StavDat) Podminka(" AND stav_dat = ?", *m_omezeni.StavDat);
        if (m_omezeni.Kmen) Podminka(" AND kmenove_cislo_par = ?", *m_omezeni.Kmen);
        // There are three cases: unset means no condition, set but empty means parcels without a
        // subdivision, and anything else is compared. The empty case needs IS NULL because in SQL
        // an equality never matches NULL. With Kmen "12" and an empty Poddeleni, parcel 12 is
        // found but 12/1 is not.
        if (m_omezeni.Poddeleni) {
            if (m_omezeni.Poddeleni->isEmpty())
                Sql += QLatin1String(" AND poddeleni_cisla_par IS NULL");
            else
                Podminka(" AND poddeleni_cisla_par = ?", *m_omezeni.Poddeleni);
        }
        if (m_omezeni.ID) Podminka(" AND id = ?", *m_omezeni.ID);
        // The rowid at the end keeps the order fixed for parcels equal in all the other columns.
        Sql +=
            QLatin1String(" ORDER BY katuze_kod, druh_cislovani_par, kmenove_cislo_par, poddeleni_cisla_par, "
                          "zdpaze_kod, katuze_kod_puv, dil_parcely, rowid");
        for (const QStringList& r : Dotaz(Sql, Parametry))
            m_parcely.append(NaParcelu(r));
    }
    // The index is cleared before the signal, so a listener asking for Parcela() gets null and not
    // a row chosen for the old list.
    m_aktParcela = -1;
    emit SeznamParcelZmenen();
    NastavParcelu(0);
    // Selecting row 0 fails only when the list is empty. The detail is then cleared and the change
    // announced here, so listeners hear of it in both cases.
    if (m_aktParcela < 0) {
        m_detail = {};
        emit ParcelaZmenena();
    }
}

bool TDM3::NastavParcelu(int Index)
{
    // A rejected index changes nothing: the current parcel and its detail stay and no signal is
    // sent.
    if (Index < 0 || Index >= m_parcely.size()) return false;
    m_aktParcela = Index;
    // The detail is loaded before the signal, so listeners can read it at once.
    NactiDetail();
    emit ParcelaZmenena();
    return true;
}

const TParcelaVFK* TDM3::Parcela() const
{
    // The pointer leads into m_parcely and must not be kept across a reload of the list or a
    // close.
    return m_aktParcela < 0 ? nullptr : &m_parcely.at(m_aktParcela);
}

QString TDM3::CisloParcely(const QString& Id) const
{
    if (Id.isEmpty()) return {};
    // If the id occurs in several rows, the first one stored is used. An empty or unknown id gives
    // an empty string, which callers take as no parcel.
    const QStringList r =
        Radek(QStringLiteral(
                  "SELECT druh_cislovani_par, kmenove_cislo_par, poddeleni_cisla_par FROM par WHERE id = ? "
                  "ORDER BY rowid LIMIT 1"),
              {Id});
    return r.isEmpty() ? QString() : CisloParcelyVFK(r.value(0), r.value(1), r.value(2));
}

// ---------------------------------------------------------------- subjects and owners

QString TDM3::Pridej(const QString& IdSubjektu) const
{
    if (IdSubjektu.isEmpty()) return {};
    // The parts below are read with at(), which does not tolerate a missing index, so the query
    // must keep its 17 columns in this order.
    const QStringList s =
        Radek(QStringLiteral(
                  "SELECT nazev, opsub_type, titul_pred_jmenem, prijmeni, jmeno, titul_za_jmenem, "
                  "nazev_ulice, cislo_domovni, cislo_orientacni, cast_obce, psc, mestska_cast, obec, stat, "
                  "rodne_cislo, ico, doplnek_ico FROM opsub WHERE id = ? ORDER BY rowid LIMIT 1"),
              {IdSubjektu});
    if (s.isEmpty()) return {};
    QString Text = s.at(0).trimmed();
    if (!Text.isEmpty()) Text += QLatin1Char(' ');
    // Joint property of spouses has only its name; its partners are subjects of their own.
    if (s.at(1) == QLatin1String("BSM")) return Text;
    if (!s.at(2).isEmpty()) Text += s.at(2) + QLatin1Char(' ');
    Text += s.at(3) + QLatin1Char(' ') + s.at(4);
    if (!s.at(5).isEmpty()) Text += QLatin1Char(' ') + s.at(5);
    Text += QLatin1String(", ") + s.at(6);
    Text += QLatin1Char(' ') + s.at(7);
    // The slash needs both numbers: "12" and "3" give "12/3", while either one alone stands
    // without it.
    if (!s.at(7).isEmpty() && !s.at(8).isEmpty()) Text += QLatin1Char('/');
    Text += s.at(8);
    Text += QLatin1String(", ") + s.at(9) + QLatin1String(", ") + s.at(10);
    const QString MestskaCast = s.at(11).trimmed();
    // A given city part takes the place of the municipality; the two are not written together.
    Text += QLatin1Char(' ') + (MestskaCast.isEmpty() ? s.at(12) : MestskaCast) + QLatin1Char(' ') + s.at(13);
    // Trimming removes the blanks left at the end by missing numbers: with only "123" in the
    // middle the text is "RČ/IČO: 123", and with none of them just the label stays.
    Text += QLatin1String(", ") +
            (QStringLiteral("RČ/IČO:") + s.at(14) + QLatin1Char(' ') + s.at(15) + QLatin1Char(' ') + s.at(16))
                .trimmed();
    return Text;
}

QStringList TDM3::RadkyVlastniku(const QString& IdListu) const
{
    QStringList Radky;
    if (IdListu.isEmpty()) return Radky;
    // The join goes through the rowid of the first matching subject, so a subject stored twice
    // does not double the owner. LEFT JOIN keeps an owner whose subject is missing; its line then
    // has only the share.
    const QList<QStringList> Vlastnici =
        Dotaz(QStringLiteral("SELECT v.podil_citatel, v.podil_jmenovatel, v.opsub_id, s.opsub_type, "
                             "s.id_je_1_partner_bsm, s.id_je_2_partner_bsm FROM vla v "
                             "LEFT JOIN opsub s ON s.rowid = (SELECT rowid FROM opsub WHERE id = v.opsub_id "
                             "ORDER BY rowid LIMIT 1) WHERE v.tel_id = ? ORDER BY v.rowid"),
              {IdListu});
    for (const QStringList& v : Vlastnici) {
        // A whole share (and a share not given) is not written.
        const QString& Jmenovatel = v.at(1);
        // Only the denominator decides: 1 and 2 give "1/2 " before the name, while a denominator
        // of 1 gives nothing whatever the numerator is.
        const QString Podil = Jmenovatel.isEmpty() || Jmenovatel == QLatin1String("1")
                                  ? QString()
                                  : v.at(0) + QLatin1Char('/') + Jmenovatel + QLatin1Char(' ');
        if (v.at(3) != QLatin1String("BSM")) {
            Radky.append(Podil + Pridej(v.at(2)));
            continue;
        }
        // The share belongs to the couple and is written once, on this line; the partners follow
        // indented and without a share.
        Radky.append(Podil + QStringLiteral("SJM ") + Pridej(v.at(2)));
        // The partner's record is looked up first, because an empty or unknown id would otherwise
        // add a line of blanks.
        for (const QString& Partner : {v.at(4), v.at(5)})
            if (!Radek(QStringLiteral("SELECT 1 FROM opsub WHERE id = ? LIMIT 1"), {Partner}).isEmpty())
                Radky.append(QStringLiteral("    ") + Pridej(Partner));
    }
    return Radky;
}

// ---------------------------------------------------------------- what hangs on the parcel

QList<TPravniVztahVFK> TDM3::Vztahy(const QString& Sql, const QString& Id) const
{
    QList<TPravniVztahVFK> Vztahy;
    if (Id.isEmpty()) return Vztahy;
    // The query must take one parameter and return six columns in this order: type name,
    // description, section, tpr_kod, subject id and parcel id. The last two are resolved to text
    // by further queries for each relation.
    for (const QStringList& r : Dotaz(Sql, {Id})) {
        TPravniVztahVFK v;
        v.TypNazev = r.value(0);
        v.Popis = r.value(1);
        v.Sekce = r.value(2);
        v.TprKod = r.value(3);
        v.IdSubjektu = r.value(4);
        v.Subjekt = Pridej(v.IdSubjektu);
        v.Parcela = CisloParcely(r.value(5));
        Vztahy.append(v);
    }
    return Vztahy;
}

TBudovaVFK TDM3::Budova(const QString& IdBudovy) const
{
    TBudovaVFK b;
    if (IdBudovy.isEmpty()) return b;
    // Each code table is joined through the rowid of one matching row, so repeated codes cannot
    // multiply the building. A code without a match leaves its names empty, yet the building still
    // counts as found.
    const QStringList r = Radek(
        QStringLiteral(
            "SELECT t.nazev, t.zkratka, b.cislo_domovni, z.nazev, z.zkratka, c.nazev, b.je_soucasti "
            "FROM bud b "
            "LEFT JOIN typbud t ON t.rowid = (SELECT rowid FROM typbud WHERE kod = b.typbud_kod LIMIT 1) "
            "LEFT JOIN zpvybu z ON z.rowid = (SELECT rowid FROM zpvybu WHERE kod = b.zpvybu_kod LIMIT 1) "
            "LEFT JOIN casobc c ON c.rowid = (SELECT rowid FROM casobc WHERE kod = b.caobce_kod LIMIT 1) "
            "WHERE b.id = ? ORDER BY b.rowid LIMIT 1"),
        {IdBudovy});
    if (r.isEmpty()) return b;
    // Callers tell a parcel with a building by this flag and not by the texts, which may all be
    // empty for an existing building.
    b.Je = true;
    b.TypNazev = r.value(0);
    b.TypZkratka = r.value(1);
    b.CisloDomovni = r.value(2);
    b.VyuzitiNazev = r.value(3);
    b.VyuzitiZkratka = r.value(4);
    b.CastObce = r.value(5);
    b.JeSoucasti = r.value(6);
    return b;
}

int TDM3::KodPresnosti(const TParcelaVFK& Parcela) const
{
    QList<int> Kody;
    // A parcel can be on either side of a boundary, so both par_id_1 and par_id_2 are searched,
    // and each boundary leads through sbp to its points. A point shared by two boundaries comes
    // back twice, which does not matter: KodPresnostiBodu looks only for the winning code and the
    // presence of 4.
    for (const QStringList& r :
         Dotaz(QStringLiteral(
                   "SELECT s.kodchb_kod FROM hp h JOIN sbp b ON b.hp_id = h.id "
                   "JOIN sobr s ON s.id = b.bp_id WHERE h.par_id_1 = ?1 AND s.kodchb_kod IS NOT NULL "
                   "UNION ALL "
                   "SELECT s.kodchb_kod FROM hp h JOIN sbp b ON b.hp_id = h.id "
                   "JOIN sobr s ON s.id = b.bp_id WHERE h.par_id_2 = ?1 AND s.kodchb_kod IS NOT NULL"),
               {Parcela.ID}))
        Kody.append(r.value(0).toInt());
    return KodPresnostiBodu(Kody, NaCele(Parcela.ZpurvyKod));
}

void TDM3::NactiDetail()
{
    // Everything is reset first, since the steps below append to lists and skip some fields, and
    // values of the previous parcel would otherwise remain.
    m_detail = {};
    const TParcelaVFK* p = Parcela();
    if (!p) return;
    TDetailParcelyVFK& d = m_detail;

    QString SqlBPEJ = QStringLiteral("SELECT bpej_kod, vymera FROM bdp WHERE par_id = ?");
    QVariantList ParametryBPEJ = {p->ID};
    // The rows are limited to the parcel's own stav_dat when it has one. NahlParc and the PKN
    // import ask for stav_dat 0 instead, so their lists can differ from this one.
    if (!p->StavDat.isEmpty()) {
        SqlBPEJ += QLatin1String(" AND stav_dat = ?");
        ParametryBPEJ.append(p->StavDat);
    }
    for (const QStringList& r : Dotaz(SqlBPEJ + QLatin1String(" ORDER BY rowid"), ParametryBPEJ))
        d.BPEJ.append({r.value(0), r.value(1)});

    d.Budova = Budova(p->BudId);
    d.VyuzitiPozemkuZkratka =
        Hodnota(QStringLiteral("SELECT zkratka FROM zpvypo WHERE kod = ? LIMIT 1"), {p->ZpvypaKod});
    // A building's use takes precedence over the land use. The land-use abbreviation above is
    // loaded in either case.
    if (d.Budova.Je) {
        d.TitulekBudovy = TitulekBudovy(d.Budova.JeSoucasti);
        d.Vyuziti = d.Budova.VyuzitiNazev;
    } else {
        d.Vyuziti = Hodnota(QStringLiteral("SELECT nazev FROM zpvypo WHERE kod = ? LIMIT 1"), {p->ZpvypaKod});
    }
    d.JeZE = p->Typ == QLatin1String("PZE");
    d.ParcelaKN = CisloParcely(p->PknId);

    d.CisloLV =
        Hodnota(QStringLiteral("SELECT cislo_tel FROM tel WHERE id = ? ORDER BY rowid LIMIT 1"), {p->TelId});
    if (!p->TelId.isEmpty()) d.Vlastnici = RadkyVlastniku(p->TelId);

    // The relation's type, and the subject and parcel on its other side.
    const QString SqlVztahu = QStringLiteral(
        "SELECT (SELECT nazev FROM typrav WHERE kod = j.typrav_kod ORDER BY rowid LIMIT 1), "
        "j.popis_pravniho_vztahu, (SELECT sekce FROM typrav WHERE kod = j.typrav_kod ORDER BY rowid LIMIT "
        "1), "
        "(SELECT tpr_kod FROM typrav WHERE kod = j.typrav_kod ORDER BY rowid LIMIT 1), j.%1, j.%2 "
        "FROM jpv j WHERE j.%3 = ? ORDER BY j.rowid");
    // The first two arguments choose the subject and parcel of the other side, the third the
    // column that must hold our id. For burdens our parcel is in par_id_k and the other side in
    // the "pro" columns; for relations in its favour the roles are swapped.
    d.VztahyParcely = Vztahy(SqlVztahu.arg(u"opsub_id_pro", u"par_id_pro", u"par_id_k"), p->ID);
    if (d.Budova.Je)
        d.VztahyBudovy = Vztahy(SqlVztahu.arg(u"opsub_id_pro", u"par_id_pro", u"bud_id_k"), p->BudId);
    d.VeProspech = Vztahy(SqlVztahu.arg(u"opsub_id_k", u"par_id_k", u"par_id_pro"), p->ID);
    for (const TPravniVztahVFK& v : std::as_const(d.VztahyParcely))
        PridejRadkyVztahu(d.Vztahy, v, QStringLiteral(" "), OpravnenySubjekt, OpravnenaParcela);
    // The displayed list keeps a fixed order: the parcel's burdens without a heading, then those
    // of the building, then the relations in the parcel's favour. A heading is added only when
    // lines follow it.
    if (!d.VztahyBudovy.isEmpty()) {
        d.Vztahy.append(NadpisBudovy);
        for (const TPravniVztahVFK& v : std::as_const(d.VztahyBudovy))
            PridejRadkyVztahu(d.Vztahy, v, QStringLiteral(" "), OpravnenySubjekt, OpravnenaParcela);
    }
    if (!d.VeProspech.isEmpty()) {
        d.Vztahy.append(NadpisVeProspech);
        for (const TPravniVztahVFK& v : std::as_const(d.VeProspech))
            PridejRadkyVztahu(d.Vztahy, v, QStringLiteral(" "), PovinnySubjekt, PovinnaParcela);
    }

    for (const QStringList& r :
         Dotaz(QStringLiteral(
                   "SELECT (SELECT nazev FROM zpochn WHERE kod = r.zpochr_kod ORDER BY rowid LIMIT 1) "
                   "FROM rzo r WHERE r.par_id = ? ORDER BY r.rowid"),
               {p->ID}))
        d.Ochrana.append(r.value(0));

    d.KodPresnosti = KodPresnosti(*p);
    d.DruhPozemku = Hodnota(QStringLiteral("SELECT nazev FROM drupoz WHERE kod = ? LIMIT 1"), {p->DrupozKod});
    d.MapovyList = Hodnota(
        QStringLiteral("SELECT oznaceni_mapoveho_listu FROM maplis WHERE id = ? ORDER BY rowid LIMIT 1"),
        {p->MaplisKod});
    d.ZdrojZE = Hodnota(QStringLiteral("SELECT nazev FROM zdpaze WHERE kod = ? LIMIT 1"), {p->ZdpazeKod});
    // Each join builds on the one before, so a gap leaves that name and those above it empty:
    // without a district row there is no region either, but the municipality is still given.
    const QStringList Uzemi = Radek(
        QStringLiteral(
            "SELECT o.nazev, d.nazev, k.nazev FROM katuze u "
            "LEFT JOIN obce o ON o.rowid = (SELECT rowid FROM obce WHERE kod = u.obce_kod LIMIT 1) "
            "LEFT JOIN okresy d ON d.rowid = (SELECT rowid FROM okresy WHERE kod = o.okresy_kod LIMIT 1) "
            "LEFT JOIN kraje k ON k.rowid = (SELECT rowid FROM kraje WHERE kod = d.kraje_kod LIMIT 1) "
            "WHERE u.kod = ? ORDER BY u.rowid LIMIT 1"),
        {p->KatuzeKod});
    d.Obec = Uzemi.value(0);
    d.Okres = Uzemi.value(1);
    d.Kraj = Uzemi.value(2);
}

// ---------------------------------------------------------------- the parcel as a looked-up one

std::unique_ptr<TNahlParc> TDM3::NahlParc() const
{
    const TParcelaVFK* p = Parcela();
    // A parcel without a main number cannot be presented as a looked-up one, so the result is
    // null, as it is when no parcel is current.
    if (!p || p->Kmen.trimmed().isEmpty()) return nullptr;
    const TDetailParcelyVFK& d = m_detail;
    auto n = std::make_unique<TNahlParc>();
    n->ku = NazevKU() + QStringLiteral(" [") + p->KatuzeKod.trimmed() + QLatin1Char(']');
    n->PC = p->Cislo();
    if (!p->Dil.trimmed().isEmpty()) n->PC += QStringLiteral(" díl ") + p->Dil.trimmed();
    n->ParcKN = d.ParcelaKN;
    n->vym = p->Vymera;
    n->kva = p->ZpurvyKod;
    n->KK = QString::number(d.KodPresnosti);
    n->typ = p->Typ;
    // The source code refines the type: 3 gives EN, 4 and 5 give PK, 6 and 7 give GP. Other codes,
    // and an empty one read as 0, keep the type from the database.
    const int Zdroj = NaCele(p->ZdpazeKod);
    if (Zdroj == 3)
        n->typ = QStringLiteral("EN");
    else if (Zdroj == 4 || Zdroj == 5)
        n->typ = QStringLiteral("PK");
    else if (Zdroj == 6 || Zdroj == 7)
        n->typ = QStringLiteral("GP");
    n->ML = d.MapovyList;
    n->druh = p->DrupozKod;
    if (d.Budova.Je) {
        const TBudovaVFK& b = d.Budova;
        n->Dalsi.append(b.JeSoucasti == QLatin1String("P") ? QStringLiteral("Stavba je součástí pozemku")
                        : b.JeSoucasti == QLatin1String("R")
                            ? QStringLiteral("Stavba je součástí práva stavby")
                            : QStringLiteral("Stavba není součástí pozemku"));
        // The separators are written even when a part is empty, so the three parts keep their
        // places in the text.
        n->vyu = b.TypNazev.trimmed() + QStringLiteral("; ") + b.TypZkratka.trimmed() + QLatin1Char(' ') +
                 b.CisloDomovni.trimmed() + QStringLiteral("; ") + b.VyuzitiZkratka.trimmed();
    } else {
        n->vyu = d.VyuzitiPozemkuZkratka.trimmed();
    }
    n->LV = d.CisloLV.isEmpty() ? QStringLiteral("Parcela není zapsána na LV") : d.CisloLV;
    n->Vlastnici = d.Vlastnici;
    for (const QStringList& r :
         Dotaz(QStringLiteral(
                   "SELECT bpej_kod, vymera FROM bdp WHERE par_id = ? AND stav_dat = 0 ORDER BY rowid"),
               {p->ID}))
        n->BPEJ.append(r.value(0) + QLatin1Char(' ') + r.value(1));
    for (const TPravniVztahVFK& v : d.VztahyParcely) {
        // Code "96" is tested before the section, so a relation with code 96 in section D goes
        // only to Nesoulady. Other relations of section D go to JineZapisy and the rest to
        // Omezeni.
        QStringList& Seznam = v.TprKod == QLatin1String("96") ? n->Nesoulady
                              : v.Sekce == QLatin1String("D") ? n->JineZapisy
                                                              : n->Omezeni;
        PridejRadkyVztahu(Seznam, v, QStringLiteral(": "), OpravnenySubjekt, OpravnenaParcela);
    }
    // Relations of the building go to Omezeni and those in the parcel's favour to JineZapisy as
    // whole groups, without regard to code or section, so that each stays under its heading.
    if (!d.VztahyBudovy.isEmpty()) {
        n->Omezeni.append(NadpisBudovy);
        for (const TPravniVztahVFK& v : d.VztahyBudovy)
            PridejRadkyVztahu(n->Omezeni, v, QStringLiteral(" "), OpravnenySubjekt, OpravnenaParcela);
    }
    if (!d.VeProspech.isEmpty()) {
        n->JineZapisy.append(NadpisVeProspech);
        for (const TPravniVztahVFK& v : d.VeProspech)
            PridejRadkyVztahu(n->JineZapisy, v, QStringLiteral(" "), PovinnySubjekt, PovinnaParcela);
    }
    n->Ochrana = d.Ochrana;
    // The blank places KN parcels before the ZE parcels of the same area in the lookup list.
    if (p->Typ == QLatin1String("PKN")) n->ku += QLatin1Char(' ');
    return n;
}

// ---------------------------------------------------------------- import into the job

bool TDM3::ImportujParcelu(TSoubor& Soubor) const
{
    const TParcelaVFK* p = Parcela();
    if (!p) return false;
    const TDetailParcelyVFK& d = m_detail;
    if (p->Typ == QLatin1String("PKN")) {
        // The pointer owns the new row until release() hands it to PridejDisp, so leaving earlier
        // frees it. The cast relies on this collection creating TPuvParc rows.
        std::unique_ptr<TPuvParc> r(static_cast<TPuvParc*>(Soubor.ColPuvParc->NovyRadek()));
        r->Data.CisloKU = p->KatuzeKod.trimmed();
        r->Data.pc = p->Cislo();
        r->Data.vym = NaCele(p->Vymera);
        r->Data.zpu = static_cast<std::uint8_t>(NaCele(p->ZpurvyKod));
        r->Data.KodK = static_cast<std::uint8_t>(d.KodPresnosti > 0 ? d.KodPresnosti
                                                 : r->Data.zpu != 0 ? 3
                                                                    : 0);
        QString Druh = p->DrupozKod;
        // A building's data go to TypStav: type "A", number "12" and use "B" give "A12/B". Without
        // a building, the land-use abbreviation is joined to the land type after a slash.
        if (d.Budova.Je) {
            r->Data.TypStav = d.Budova.TypZkratka.trimmed() + d.Budova.CisloDomovni.trimmed() +
                              QLatin1Char('/') + d.Budova.VyuzitiZkratka.trimmed();
        } else if (!d.VyuzitiPozemkuZkratka.trimmed().isEmpty()) {
            Druh += QLatin1Char('/') + d.VyuzitiPozemkuZkratka.trimmed();
        }
        r->Data.Druh = Druh;
        r->Data.CisloLV = d.CisloLV;
        for (const QStringList& b :
             Dotaz(QStringLiteral(
                       "SELECT bpej_kod, vymera FROM bdp WHERE par_id = ? AND stav_dat = 0 ORDER BY rowid"),
                   {p->ID}))
            r->PridejDilBPEJ(b.value(0), b.value(1));
        // The job is marked as modified only after the row has been accepted.
        if (!Soubor.ColPuvParc->PridejDisp(r.release())) return false;
        Soubor.ColPuvParc->Modifikace();
        return true;
    }
    if (p->Typ == QLatin1String("PZE")) {
        std::unique_ptr<TPozParc> r(static_cast<TPozParc*>(Soubor.ColPozParc->NovyRadek()));
        r->Data.CisloKU = p->KatuzeKod.trimmed();
        QString Cislo = p->Kmen.trimmed();
        const QString Poddeleni = p->Poddeleni.trimmed();
        const QString Dil = p->Dil.trimmed();
        if (!Poddeleni.isEmpty()) Cislo += QLatin1Char('/') + Poddeleni;
        // Here the number includes the part, unlike Cislo(). A missing subdivision is filled with
        // 0 so that the part is not taken for it: "12" with part "3" gives "12/0/3", and with
        // subdivision "4" it gives "12/4/3".
        if (!Dil.isEmpty())
            Cislo += (Poddeleni.isEmpty() ? QStringLiteral("/0/") : QStringLiteral("/")) + Dil;
        if (p->DruhCislovani == QLatin1String("1")) Cislo.prepend(QLatin1Char('-'));
        r->Data.pc = Cislo;
        // The sources are grouped much as in NahlParc: 3 gives 2, 6 and 7 give 1, and everything
        // else, including 4, 5 and a missing code, gives 0.
        switch (NaCele(p->ZdpazeKod)) {
        case 3:
            r->Data.DruhPodkl = 2;
            break;
        case 6:
        case 7:
            r->Data.DruhPodkl = 1;
            break;
        default:
            r->Data.DruhPodkl = 0;
            break;
        }
        r->Data.vym = NaCele(p->Vymera);
        r->Data.CisloLV = d.CisloLV;
        // The row takes a single code, so it is filled only when the detail holds exactly one;
        // with none or several the field stays as NovyRadek left it.
        if (d.BPEJ.size() == 1) r->Data.BPEJ = d.BPEJ.first().Kod;
        if (!Soubor.ColPozParc->PridejDisp(r.release())) return false;
        Soubor.ColPozParc->Modifikace();
        return true;
    }
    // A parcel of another type is not imported and the job stays unchanged.
    return false;
}
