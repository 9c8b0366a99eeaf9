/*
 * Finds land parcels and prints lists of them as HTML. THledaniParcel turns typed numbers, ids or
 * house numbers into parcel ids in FIDParcel, which Serad puts into printing order. The
 * TSoupisParcel classes expand a page template; its list tag runs one SQL text per id and expands
 * a row template for each. FQuery points to the current row during that loop and is null outside
 * it, so the row methods work just inside a list. A tag goes to the most derived class first and
 * falls back to its base when not handled there.
 */
#include "RodoDuze/SoupisParcel.h"

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNKatuze.h"
#include "RodoDuze/VypisBudovy.h"
#include "RodoDuze/VypisLV.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace {

// Tag names match in any letter case, while JeSeznam compares the value of "list" exactly.
bool JeTag(const QString& TagName, const char* jmeno)
{
    return TagName.compare(QLatin1String(jmeno), Qt::CaseInsensitive) == 0;
}

bool JeSeznam(const TParametryTagu& TagParams, const char* seznam)
{
    return TagParams.Values(QStringLiteral("list")) == QLatin1String(seznam);
}

// The ids as one bound value: a JSON array read by json_each, however many there are.
QString JsonSeznam(const QStringList& ids)
{
    // The ids 12 and 15 become ["12","15"]. An empty list becomes [], for which an IN condition
    // matches nothing.
    QJsonArray pole;
    for (const QString& id : ids)
        pole.append(id);
    return QString::fromUtf8(QJsonDocument(pole).toJson(QJsonDocument::Compact));
}

// Accepts surrounding spaces but no other characters: " 12 " gives 12, "12a" gives false and sets
// hodnota to 0. Empty text fails too, so callers test an optional part for emptiness first.
bool CeleCislo(const QString& text, int& hodnota)
{
    bool ok = false;
    hodnota = text.trimmed().toInt(&ok);
    return ok;
}

// The register a ZE parcel comes from; none for a KN parcel.
TZdrojeZE ZdrojParcely(TISKNTypParcelyEx Typ)
{
    static const std::pair<TISKNTypParcelyEx, TZdrojZE> zdroje[] = {
        {TISKNTypParcelyEx::tpPZE_EN, TZdrojZE::tpPZE_EN},
        {TISKNTypParcelyEx::tpPZE_PK, TZdrojZE::tpPZE_PK},
        {TISKNTypParcelyEx::tpPZE_GP, TZdrojZE::tpPZE_GP},
        {TISKNTypParcelyEx::tpPZE_JineKU, TZdrojZE::tpPZE_JineKU}};
    for (const auto& [typ, zdroj] : zdroje) {
        if (typ == Typ) return zdroj;
    }
    // An empty set makes NajdiParcelyPodleCisla leave out the register condition.
    return {};
}

// After the first row of a list, room for all its rows at that row's length and a quarter
// more, so that the text of a long list is not copied again and again as it grows.
void RezervaSeznamu(QString& Seznam, qsizetype Radku, qsizetype PocetRadku)
{
    // With a first row of 2000 characters and 100 rows this reserves 2000 * 100 * 5 / 4 = 250000
    // characters. It must be called after the first row was appended, as the size at that moment
    // is the estimate.
    if (Radku == 1) Seznam.reserve(Seznam.size() * PocetRadku * 5 / 4);
}

// Cuts a date text down to its year when the year comes last: "15.03.2008" gives "2008". Four
// characters or fewer stay as they are.
QString PoslednictyriZnaky(const QString& text)
{
    return text.size() > 4 ? text.right(4) : text;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Search

THledaniParcel::THledaniParcel(TISKNDB* AISKNDB, const TKatuzeList* AKatuze)
    : FISKNDB(AISKNDB), FKatuze(AKatuze)
{
    // Checked once here, so the search methods use FISKNDB without testing it.
    if (!FISKNDB) throw EISKNChyba(QStringLiteral("CHYBA: hledání parcel nemá databázi."));
}

// Runs a search and returns column 0 of its rows. The SQL must select the id first and must have
// no WHERE of its own, because one is appended here, and the condition must not be empty.
QStringList THledaniParcel::Najdi(const QString& SQL, const TWhereClause& Podminka) const
{
    const auto dotaz = FISKNDB->NewQuery(QStringLiteral("hledání parcel"));
    dotaz->NastavSQL(SQL + QStringLiteral(" WHERE ") + Podminka.WhereClause());
    for (int i = 0; i < Podminka.Parametry().size(); ++i)
        dotaz->Parametr(i + 1, Podminka.Parametry().at(i));
    QStringList ids;
    for (dotaz->Open(); !dotaz->Eof(); dotaz->Next())
        ids.append(dotaz->Text(0));
    return ids;
}

// Reads a typed number and returns the parcels that fit it, current or not; TNalez carries that
// difference so the caller can decide. An unreadable number throws instead of giving an empty
// result.
QList<THledaniParcel::TNalez> THledaniParcel::NajdiCislo(const QString& Text)
{
    QString citatel, jmenovatel, dil;
    bool stavebni = false, pk = false, pridel = false;
    if (!TISKNParcela::AnalyzaParcCisla(Text, citatel, jmenovatel, dil, stavebni, pk, pridel))
        throw EISKNChyba(QStringLiteral("CHYBA: nepodařilo se analyzovat parcelní číslo"));
    int kmen = 0;
    if (!CeleCislo(citatel, kmen))
        throw EISKNChyba(QStringLiteral("CHYBA: napodařilo se zkonvertovat kmenové číslo parcely."));
    // Here -1 stands for a number typed without subdivision and selects the IS NULL condition
    // below.
    int poddeleni = -1;
    if (!jmenovatel.isEmpty() && !CeleCislo(jmenovatel, poddeleni))
        throw EISKNChyba(QStringLiteral("CHYBA: napodařilo se zkonvertovat poddělení čísla parcely."));

    TWhereClause podminka;
    podminka.AddCondAND(QStringLiteral("par.kmenove_cislo_par = ?"), {std::abs(kmen)});
    podminka.AddCondKatuze(QStringLiteral("par.katuze_kod"), FKatuze);
    // With VsechnaPoddeleni set the subdivision is ignored, so typing 12 also finds 12/1 and 12/2.
    if (!VsechnaPoddeleni) {
        if (poddeleni == -1)
            podminka.AddCondAND(QStringLiteral("par.poddeleni_cisla_par IS NULL"));
        else
            podminka.AddCondAND(QStringLiteral("par.poddeleni_cisla_par = ?"), {poddeleni});
    }
    // Building plots carry 1 in this column, other parcels 2. Without the switch both numberings
    // match.
    if (RozlisovatStavebni)
        podminka.AddCondAND(QStringLiteral("par.druh_cislovani_par = ?"), {stavebni ? 1 : 2});
    if (pk) podminka.AddCondAND(QStringLiteral("par.zdpaze_kod = 4"));
    if (pridel) podminka.AddCondAND(QStringLiteral("par.zdpaze_kod = 6"));

    const auto dotaz = FISKNDB->NewQuery(QStringLiteral("hledání parcely"));
    // The comparison in the second column gives 1 for a current parcel and 0 for one that is not;
    // a missing stav_dat counts as 0.
    dotaz->NastavSQL(QStringLiteral("SELECT par.id, IFNULL(par.stav_dat, 0) = 0 FROM par WHERE ") +
                     podminka.WhereClause());
    for (int i = 0; i < podminka.Parametry().size(); ++i)
        dotaz->Parametr(i + 1, podminka.Parametry().at(i));
    QList<TNalez> nalezy;
    for (dotaz->Open(); !dotaz->Eof(); dotaz->Next())
        nalezy.append({dotaz->Text(0), dotaz->Text(1) == QLatin1String("1")});
    return nalezy;
}

// Puts FIDParcel into printing order by letting the database sort the ids. Each id must occur once
// and belong to a parcel with stav_dat 0: the list 7, 7 comes back as a single row and the count
// check throws.
void THledaniParcel::Serad()
{
    // Nothing to sort; a list this short is not checked either.
    if (FIDParcel.size() < 2) return;
    const auto dotaz = FISKNDB->NewQuery(QStringLiteral("řazení parcel"));
    dotaz->NastavSQL(
        QStringLiteral("SELECT id FROM par WHERE id IN (SELECT value FROM json_each(?)) AND stav_dat = 0 "
                       "ORDER BY katuze_kod, par_type, druh_cislovani_par, zdpaze_kod, kmenove_cislo_par, "
                       "poddeleni_cisla_par, dil_parcely"));
    dotaz->Parametr(1, JsonSeznam(FIDParcel));
    QStringList serazene;
    for (dotaz->Open(); !dotaz->Eof(); dotaz->Next())
        serazene.append(dotaz->Text(0));
    if (serazene.size() != FIDParcel.size())
        throw EISKNChyba(QStringLiteral("CHYBA při řazení parcel, neodpovídá počet záznamů."));
    // Replaced after the count check, so a failed sort leaves the former list in place.
    FIDParcel = serazene;
}

// Adds one known id at the end without sorting, and returns the number added. The list is cleared
// before the check, so a failed check with ClearList set leaves it empty.
int THledaniParcel::NajdiParceluPodleID(const QString& par_id, bool ClearList, bool CheckValid)
{
    if (ClearList) FIDParcel.clear();
    if (CheckValid) {
        platform::SqliteStatement q(FISKNDB->Spojeni(),
                                    QStringLiteral("SELECT EXISTS (SELECT 1 FROM par WHERE id = ?)"));
        q.bind(1, par_id);
        // EXISTS gives a row with 0 or 1 in it, so the value has to be read; a row alone proves
        // nothing.
        if (!q.step() || q.columnInt64(0) == 0)
            throw EISKNChyba(QStringLiteral("CHYBA: nepodařilo se ověřit, zda parcela ") + par_id +
                             QStringLiteral(" existuje."));
    }
    FIDParcel.append(par_id);
    return 1;
}

// Replaces FIDParcel with the current parcels that fit the number, area and register, sorted, and
// returns their count. An empty number is allowed and leaves out the number conditions, so it
// finds all the parcels that fit the rest.
int THledaniParcel::NajdiParcelyPodleCisla(const QString& CisloParcely, TTypParcely TypParcely,
                                           TZdrojeZE ZdrojZE, TISKNDruhCislovani DruhCislovani)
{
    TWhereClause podminka;
    if (!CisloParcely.trimmed().isEmpty()) {
        QString citatel, jmenovatel, dil;
        bool stavebni = false, pk = false, pridel = false;
        if (!TISKNParcela::AnalyzaParcCisla(CisloParcely, citatel, jmenovatel, dil, stavebni, pk, pridel))
            throw EISKNChyba(QStringLiteral("CHYBA: nepodařilo se analyzovat parcelní číslo"));
        // Zero stands for a part that was not typed: subdivision 0 selects IS NULL below, part 0
        // adds no condition.
        int kmen = 0, poddeleni = 0, cast = 0;
        if (!CeleCislo(citatel, kmen) || (!jmenovatel.isEmpty() && !CeleCislo(jmenovatel, poddeleni)) ||
            (!dil.isEmpty() && !CeleCislo(dil, cast)))
            throw EISKNChyba(QStringLiteral("CHYBA pri konverzi parcelního čísla"));
        podminka.AddCondAND(QStringLiteral("par.kmenove_cislo_par = ?"), {kmen});
        if (!VsechnaPoddeleni) {
            if (poddeleni != 0)
                podminka.AddCondAND(QStringLiteral("par.poddeleni_cisla_par = ?"), {poddeleni});
            else
                podminka.AddCondAND(QStringLiteral("par.poddeleni_cisla_par IS NULL"));
        }
        if (cast != 0) podminka.AddCondAND(QStringLiteral("par.dil_parcely = ?"), {cast});
    }
    podminka.AddCondKatuze(QStringLiteral("par.katuze_kod"), FKatuze);
    // With IgnorovatEvidenci set the parcel type is not looked at, so even tpUndef passes without
    // an exception.
    if (!IgnorovatEvidenci) {
        switch (TypParcely) {
        case TTypParcely::tpPKN:
            podminka.AddCondAND(QStringLiteral("par.par_type = 'PKN'"));
            break;
        case TTypParcely::tpPZE: {
            podminka.AddCondAND(QStringLiteral("par.par_type = 'PZE'"));
            QVariantList kody;
            QStringList otazniky;
            // One question mark is collected per code so that the two lists stay equally long. EN
            // and PK together give "IN (?, ?)" with 3 and 4. The flag tpPZE_JineKU has no code
            // here, so alone it restricts nothing.
            for (const auto& [zdroj, kod] :
                 {std::pair{TZdrojZE::tpPZE_EN, 3}, std::pair{TZdrojZE::tpPZE_PK, 4},
                  std::pair{TZdrojZE::tpPZE_GP, 6}}) {
                if (ZdrojZE.testFlag(zdroj)) {
                    kody.append(kod);
                    otazniky.append(QStringLiteral("?"));
                }
            }
            // All three registers, or none of them, restrict nothing.
            if (!kody.isEmpty() && kody.size() < 3)
                podminka.AddCondAND(QStringLiteral("par.zdpaze_kod IN (") +
                                        otazniky.join(QStringLiteral(", ")) + QLatin1Char(')'),
                                    kody);
            break;
        }
        case TTypParcely::tpUndef:
            throw EISKNChyba(QStringLiteral("CHYBA: neznámý typ parcely"));
        }
    }
    if (RozlisovatStavebni)
        podminka.AddCondAND(QStringLiteral("par.druh_cislovani_par = ?"),
                            {DruhCislovani == TISKNDruhCislovani::dcStavebni ? 1 : 2});
    // Serad selects by the same condition, so a parcel that is not current would make its count
    // check fail.
    podminka.AddCondAND(QStringLiteral("par.stav_dat = 0"));
    FIDParcel = Najdi(QStringLiteral("SELECT par.id FROM par"), podminka);
    // Taken before sorting, which either keeps the number of ids or throws.
    const int pocet = static_cast<int>(FIDParcel.size());
    Serad();
    return pocet;
}

// Writes the parcel's number as text and searches for it with the overload above. The result is
// the count found by this search, not the length of the list, which may also hold earlier ids.
int THledaniParcel::NajdiParcelyPodleCisla(const TISKNParcela& AParcela, bool ClearList)
{
    QString cislo = QString::number(AParcela.KmenoveCislo);
    // The parts are told apart by position, so a missing subdivision is written as 0 when a part
    // follows: 12 with part 3 becomes "12/0/3", 12 with subdivision 5 becomes "12/5".
    if (AParcela.Poddeleni != 0 || AParcela.Dil != 0)
        cislo += QLatin1Char('/') + QString::number(AParcela.Poddeleni);
    if (AParcela.Dil != 0) cislo += QLatin1Char('/') + QString::number(AParcela.Dil);
    // The search overwrites FIDParcel, so the earlier ids must be copied first.
    const QStringList drive = ClearList ? QStringList() : FIDParcel;
    const int pocet = NajdiParcelyPodleCisla(
        cislo, AParcela.TypParcely == TISKNTypParcelyEx::tpPKN ? TTypParcely::tpPKN : TTypParcely::tpPZE,
        ZdrojParcely(AParcela.TypParcely), AParcela.DruhCislovani);
    // Without earlier ids the search has already left a sorted list.
    if (!drive.isEmpty()) {
        FIDParcel = drive + FIDParcel;
        Serad();
    }
    return pocet;
}

// Searches one number per line and collects the ids in a single sorted list. Blank lines are
// skipped, and a number that adds no id goes to FSeznamNenalezenychParcel. An unreadable line
// throws from NajdiCislo and ends the whole run.
void THledaniParcel::NajdiParcelyPodleTextu(const QStringList& parcely)
{
    FIDParcel.clear();
    // Lines can overlap: with VsechnaPoddeleni set, both "12" and "12/1" find parcel 12/1. The set
    // keeps the second find out, since Serad throws on a repeated id.
    QSet<QString> uvedene;
    for (const QString& radek : parcely) {
        const QString text = radek.trimmed();
        if (text.isEmpty()) continue;
        bool nalezena = false;
        for (const TNalez& n : NajdiCislo(text)) {
            // A parcel already listed or no longer current would only break the ordering.
            if (!n.Platna || uvedene.contains(n.ID)) continue;
            uvedene.insert(n.ID);
            FIDParcel.append(n.ID);
            nalezena = true;
        }
        if (!nalezena) FSeznamNenalezenychParcel.append(text);
    }
    Serad();
}

// Works in two steps: the number gives the ids of KN parcels, then pkn_id gives the current
// parcels that refer to them. The result stays in the order the database returns it, as Serad is
// not called.
void THledaniParcel::NajdiParcelyZEPodleKN(const QString& par_kn)
{
    QVariantList kn;
    for (const TNalez& n : NajdiCislo(par_kn))
        kn.append(n.ID);
    // With no KN parcel found there is nothing to refer to, and FIDParcel keeps its content.
    if (kn.isEmpty()) return;
    QStringList ids;
    for (const QVariant& id : kn)
        ids.append(id.toString());
    TWhereClause podminka;
    podminka.AddCondAND(QStringLiteral("pkn_id IN (SELECT value FROM json_each(?))"), {JsonSeznam(ids)});
    podminka.AddCondAND(QStringLiteral("stav_dat = 0"));
    FIDParcel = Najdi(QStringLiteral("SELECT id FROM par"), podminka);
}

void THledaniParcel::NajdiParcelyPodleCislaPopisneho(int CisloPopisne)
{
    // Zero and negative numbers start no search and leave FIDParcel as it was.
    if (CisloPopisne <= 0) return;
    TWhereClause podminka;
    podminka.AddCondAND(QStringLiteral("bud.cislo_domovni = ?"), {CisloPopisne});
    podminka.AddCondKatuze(QStringLiteral("par.katuze_kod"), FKatuze);
    podminka.AddCondAND(QStringLiteral("par.stav_dat = 0"));
    // The house number belongs to the building, so the parcels are reached through their bud_id.
    FIDParcel = Najdi(QStringLiteral("SELECT par.id FROM par JOIN bud ON bud.id = par.bud_id"), podminka);
}

// ---------------------------------------------------------------------------------------------
// Lists

TSoupisParcel::TSoupisParcel(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuze)
    : TISKNVypis(APath, ISKNDB), FKatuze(AKatuze)
{
    // The virtual StrankaTag is looked up when a tag is expanded, not here, so pages of derived
    // classes reach their own version.
    OnHTMLTag = [this](const QString& n, const TParametryTagu& p) { return StrankaTag(n, p); };
}

// Expands the page, then loads the printed parcels into PIDs and takes the title from them. An
// empty FIDParcel gives empty text before the database is asked for. The title is the first
// parcel's text, with "..." added when there are more.
QString TSoupisParcel::Content()
{
    if (FIDParcel.isEmpty()) return {};
    if (!FISKNDB) throw EISKNChyba(QStringLiteral("CHYBA: výpis nemá databázi."));
    const QString text = Expand(IncludeFiles(FVypisovatSumarizaci), OnHTMLTag);
    NactiPIDs();
    if (PIDs().Count() == 0) {
        FNazevVypisu = QStringLiteral("Prázdný výpis");
    } else {
        FNazevVypisu = PIDs().Items(0)->Vypis();
        if (PIDs().Count() > 1) FNazevVypisu += QStringLiteral("...");
    }
    return text;
}

// Loads one TISKNParcela per id and passes its ownership to PIDs. Clearing first keeps a second
// Content call from listing the parcels twice. An id without a row is skipped, so PIDs can hold
// fewer entries than FIDParcel.
void TSoupisParcel::NactiPIDs()
{
    PIDs().Clear();
    const auto dotaz = FISKNDB->NewQuery(QStringLiteral("parcely výpisu"));
    dotaz->NastavSQL(QStringLiteral("SELECT * FROM par WHERE id = ?"));
    for (const QString& id : std::as_const(FIDParcel)) {
        dotaz->Parametr(1, id);
        dotaz->Open();
        if (!dotaz->Eof()) {
            auto parcela = std::make_unique<TISKNParcela>();
            parcela->SetID(id);
            parcela->NactiZRadku(*dotaz);
            parcela->KatuzeKod = static_cast<int>(dotaz->Int(QStringLiteral("katuze_kod")));
            PIDs().Add(std::move(parcela));
        }
        // The query is bound again for the next id, so it is closed first, also when it gave no
        // row.
        dotaz->Close();
    }
}

// Adds up the areas of the current parcels; an id without such a row adds nothing. The C locale
// gives a decimal point and the shortest form: 1250 prints as "1250", 1250.5 as "1250.5".
QString TSoupisParcel::CelkovaVymera()
{
    const auto dotaz = FISKNDB->NewQuery(QStringLiteral("výměra"));
    dotaz->NastavSQL(QStringLiteral("SELECT vymera_parcely FROM par WHERE id = ? AND stav_dat = 0"));
    double soucet = 0;
    for (const QString& id : std::as_const(FIDParcel)) {
        dotaz->Parametr(1, id);
        dotaz->Open();
        if (!dotaz->Eof()) soucet += dotaz->Value(QStringLiteral("vymera_parcely")).toDouble();
        dotaz->Close();
    }
    return QLocale::c().toString(soucet, 'f', QLocale::FloatingPointShortest);
}

QString TSoupisParcel::StrankaTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // These two totals depend on FIDParcel alone, so they also work outside a list, where FQuery
    // is null.
    if (JeTag(TagName, "celkova_vymera")) return CelkovaVymera();
    if (JeTag(TagName, "pocet_parcel")) return QString::number(FIDParcel.size());
    return RadekTag(TagName, TagParams);
}

// Expands the row template once per id, with one prepared query that is bound again each time. The
// template is read a single time before the loop.
QString TSoupisParcel::VypisSeznamu(const QString& ASQLFile, const QString& ASablona)
{
    // The row methods share FQuery, so a list started inside another would take the row away from
    // the outer one.
    if (FQuery) throw EISKNChyba(QStringLiteral("CHYBA: FQuery není nil"));
    const QString soubor = SouborSablony(ASablona);
    if (!QFileInfo(soubor).isFile())
        throw EISKNChyba(QStringLiteral("CHYBA v _VypisSeznamu: nenalezen soubor se šablonou \"") + ASablona +
                         QStringLiteral("\"."));
    const QString sablona = NactiSoubor(soubor);
    const auto dotaz = FISKNDB->NewQuery(ASQLFile);
    // The empty value holds the parameter's place at loading; the loop binds the real id by name.
    FISKNDB->NactiSQL(*dotaz, ASQLFile, {QVariant()});
    FQuery = dotaz.get();
    // Runs on an exception too, and before dotaz is destroyed, so FQuery does not outlive the
    // query it points to.
    const auto konec = qScopeGuard([this] { FQuery = nullptr; });
    const TObsluhaTagu obsluha = [this](const QString& n, const TParametryTagu& p) {
        return SeznamTag(n, p);
    };
    QString vysledek;
    qsizetype radku = 0;
    for (const QString& id : std::as_const(FIDParcel)) {
        dotaz->Parametr(QStringLiteral(":par_id"), id);
        dotaz->Open();
        vysledek += Expand(sablona, obsluha);
        dotaz->Close();
        RezervaSeznamu(vysledek, ++radku, FIDParcel.size());
    }
    return vysledek;
}

// Gives the heading when the row's area differs from FAktKatuze. Sorting by area in Serad keeps an
// area's parcels together, so it gets one heading. With MusiExistovat false a missing file is not
// reported here but left to NactiSoubor.
QString TSoupisParcel::HlavickaKatuze(const TParametryTagu& TagParams, bool MusiExistovat)
{
    const int katuze = static_cast<int>(FQuery->Int(QStringLiteral("katuze_kod")));
    if (katuze == FAktKatuze) return {};
    const QString soubor = SouborSablony(TagParams.Values(QStringLiteral("file")));
    if (MusiExistovat && !QFileInfo(soubor).isFile())
        throw EISKNChyba(QStringLiteral("CHYBA v šabloně: soubor ") + soubor +
                         QStringLiteral(" nebyl nalezen."));
    // Tags in the heading go to RadekTag and not SeznamTag, so a heading cannot include a further
    // one.
    const QString text = Expand(NactiSoubor(soubor),
                                [this](const QString& n, const TParametryTagu& p) { return RadekTag(n, p); });
    FAktKatuze = katuze;
    return text;
}

QString TSoupisParcel::CisloLV() const
{
    // A parcel on no ownership sheet has no number here and prints a dash.
    if (FQuery->IsNull(QStringLiteral("cislo_tel"))) return QStringLiteral("-");
    return TVypisLV::CisloTel(FQuery->Text(QStringLiteral("tel_id")),
                              FQuery->Int(QStringLiteral("cislo_tel")));
}

// Prints another parcel by its id while FQuery stays on the current row, which is why it has its
// own query. The query is prepared on first use and kept for later rows. An unknown id gives empty
// text.
QString TSoupisParcel::ParcelaKN(const QString& AID)
{
    if (!m_parcela) {
        m_parcela = FISKNDB->NewQuery(QStringLiteral("parcela KN"));
        m_parcela->NastavSQL(QStringLiteral("SELECT * FROM par WHERE id = ?"));
    }
    m_parcela->Parametr(1, AID);
    m_parcela->Open();
    // Closes on the early return as well, so the kept query can be bound again for the next row.
    const auto zavri = qScopeGuard([this] { m_parcela->Close(); });
    if (m_parcela->Eof()) return {};
    TISKNParcela parcela;
    parcela.NactiZRadku(*m_parcela);
    return TISKNParcela::VypisHTML(AID, parcela.Vypis());
}

// Whether a row exists is the whole answer; its content is not read.
QString TSoupisParcel::Plomba()
{
    TISKNQuery& dotaz =
        PripravenyDotaz(QStringLiteral("sql\\par_plomba.sql"), {FQuery->Text(QStringLiteral("id"))});
    dotaz.Open();
    const bool plomba = !dotaz.Eof();
    dotaz.Close();
    return plomba ? QStringLiteral("P   ") : QString();
}

// ---------------------------------------------------------------------------------------------
// Standard list

TSoupisStandard::TSoupisStandard(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuze)
    : TSoupisParcel(APath, ISKNDB, AKatuze), FBudova(std::make_unique<TISKNBudova>())
{
    HTMLFile = FPath + QStringLiteral("soupis_standardni.html");
    // Without a database FBudova stays unprepared; Content throws in that case before a row could
    // use it.
    if (FISKNDB) FBudova->InitQuery(*FISKNDB);
}

TSoupisStandard::~TSoupisStandard() = default;

QString TSoupisStandard::StrankaTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (JeTag(TagName, "include") && JeSeznam(TagParams, "soupis_parcel_standard"))
        return VypisSeznamu(QStringLiteral("sql\\SoupisParcel_standard_param.sql"),
                            TagParams.Values(QStringLiteral("templ")));
    return TSoupisParcel::StrankaTag(TagName, TagParams);
}

// The column ZpusobVyuziti holds either a building id or plain text, told apart by its characters:
// "4521" is looked up as a building, text with any other character is printed as it stands.
QString TSoupisStandard::VyuzitiParcely()
{
    const QString vyuziti = FQuery->Text(QStringLiteral("ZpusobVyuziti"));
    const QString id = vyuziti.trimmed();
    // The test for emptiness is needed because all_of is true for an empty range, and an empty
    // value would count as a building id.
    const bool budova = !id.isEmpty() && std::all_of(id.begin(), id.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (!budova) return HtmlText(vyuziti);
    // Loads the building into the shared FBudova; Vypis, TelID and CisloTel below read what this
    // call left there.
    FBudova->QueryParam(id);
    QString vysledek =
        QStringLiteral("budova ") +
        TVypisBudovy::CisloBudovy(id, FBudova->Vypis(), TISKNBudova::ZjistiIDParcely(*FISKNDB, id));
    if (!FBudova->TelID.isEmpty())
        vysledek += QStringLiteral(" na LV ") + TVypisLV::CisloTel(FBudova->TelID, FBudova->CisloTel);
    return vysledek;
}

QString TSoupisStandard::SeznamTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // An include with a file name asks for the area heading, and here the file must exist.
    if (JeTag(TagName, "include") && TagParams.Contains(QStringLiteral("file")))
        return HlavickaKatuze(TagParams, true);
    if (JeTag(TagName, "ut_cislo_parcely")) return HtmlText(TISKNParcela::CisloParcely(*FQuery));
    if (JeTag(TagName, "ut_plomba")) return Plomba();
    if (JeTag(TagName, "ut_vyuziti_parcely")) return VyuzitiParcely();
    if (JeTag(TagName, "ut_cislo_LV")) return CisloLV();
    return RadekTag(TagName, TagParams);
}

// ---------------------------------------------------------------------------------------------
// Standard list of ZE parcels

TSoupisStandardZE::TSoupisStandardZE(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuze)
    : TSoupisParcel(APath, ISKNDB, AKatuze)
{
    HTMLFile = FPath + QStringLiteral("soupis_standardni.html");
}

// Answers the same page and list name as TSoupisStandard but reads the row template from
// "templZE", so one page can serve both lists by naming both templates in its tag.
QString TSoupisStandardZE::StrankaTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (JeTag(TagName, "include") && JeSeznam(TagParams, "soupis_parcel_standard"))
        return VypisSeznamu(QStringLiteral("sql\\SoupisParcel_standard_param_ZE.sql"),
                            TagParams.Values(QStringLiteral("templZE")));
    return TSoupisParcel::StrankaTag(TagName, TagParams);
}

QString TSoupisStandardZE::SeznamTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // Unlike the standard list, a missing heading file raises no exception in HlavickaKatuze.
    if (JeTag(TagName, "include") && TagParams.Contains(QStringLiteral("file")))
        return HlavickaKatuze(TagParams, false);
    if (JeTag(TagName, "ut_cislo_parcely")) return HtmlText(TISKNParcela::CisloParcely(*FQuery));
    if (JeTag(TagName, "ut_plomba")) return Plomba();
    if (JeTag(TagName, "ut_cislo_LV")) return CisloLV();
    // Shows the KN parcel that par_kn_id of the current row refers to.
    if (JeTag(TagName, "ut_cislo_parcely_kn")) return ParcelaKN(FQuery->Text(QStringLiteral("par_kn_id")));
    return RadekTag(TagName, TagParams);
}

// ---------------------------------------------------------------------------------------------
// Extended list

TSoupisRozsireny::TSoupisRozsireny(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuze)
    : TSoupisStandard(APath, ISKNDB, AKatuze)
{
    // Replaces the page set by the base constructor, which has already run.
    HTMLFile = FPath + QStringLiteral("soupis_rozsireny.html");
}

QString TSoupisRozsireny::StrankaTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // Uses the same SQL text as the standard list; the row template and the owner list make the
    // difference.
    if (JeSeznam(TagParams, "soupis_parcel_rozsireny"))
        return VypisSeznamu(QStringLiteral("sql\\SoupisParcel_standard_param.sql"),
                            TagParams.Values(QStringLiteral("templ")));
    return TSoupisStandard::StrankaTag(TagName, TagParams);
}

QString TSoupisRozsireny::SeznamTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // Tested before the base class, which would take an include with a "file" parameter for the
    // area heading.
    if (JeTag(TagName, "include") && JeSeznam(TagParams, "opsub"))
        return VypisVlastnictvi(QStringLiteral("sql\\opsub_par.sql"), {FQuery->Text(QStringLiteral("id"))},
                                SouborSablony(TagParams.Values(QStringLiteral("templ"))));
    return TSoupisStandard::SeznamTag(TagName, TagParams);
}

// ---------------------------------------------------------------------------------------------
// Full list

TSoupisPlny::TSoupisPlny(const QString& APath, TISKNDB* ISKNDB, const TKatuzeList* AKatuze)
    : TSoupisRozsireny(APath, ISKNDB, AKatuze)
{
    HTMLFile = FPath + QStringLiteral("soupis_plny.html");
}

TSoupisPlny::~TSoupisPlny() = default;

QString TSoupisPlny::StrankaTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (JeSeznam(TagParams, "soupis_parcel_plny")) return PlnySeznam(TagParams);
    return TSoupisRozsireny::StrankaTag(TagName, TagParams);
}

// Like VypisSeznamu, but with two row templates chosen by the parcel's type, so both are read
// before the loop. An id without a row throws, because the type could not be told.
QString TSoupisPlny::PlnySeznam(const TParametryTagu& TagParams)
{
    if (FQuery) throw EISKNChyba(QStringLiteral("CHYBA: FQuery není nil"));
    const QString sablonaPKN = NactiSoubor(SouborSablony(TagParams.Values(QStringLiteral("templPKN"))));
    const QString sablonaPZE = NactiSoubor(SouborSablony(TagParams.Values(QStringLiteral("templPZE"))));
    const auto dotaz = FISKNDB->NewQuery(QStringLiteral("úplný soupis"));
    FISKNDB->NactiSQL(*dotaz, QStringLiteral("sql\\SoupisParcel_plny_param.sql"), {QVariant()});
    FQuery = dotaz.get();
    const auto konec = qScopeGuard([this] { FQuery = nullptr; });
    const TObsluhaTagu obsluha = [this](const QString& n, const TParametryTagu& p) {
        return SeznamTag(n, p);
    };
    QString vysledek;
    for (const QString& id : std::as_const(FIDParcel)) {
        dotaz->Parametr(QStringLiteral(":par_id"), id);
        dotaz->Open();
        if (dotaz->Eof())
            throw EISKNChyba(QStringLiteral("CHYBA v TSoupisPlny.PP_Soupis: parcela ") + id +
                             QStringLiteral(" nebyla nalezena."));
        const bool kn = dotaz->Text(QStringLiteral("par_type")) == QLatin1String("PKN");
        vysledek += Expand(kn ? sablonaPKN : sablonaPZE, obsluha);
        // Raised after the row is expanded, so the "counter" tag prints the value from before this
        // step.
        ++FCounter;
        dotaz->Close();
        RezervaSeznamu(vysledek, FCounter, FIDParcel.size());
    }
    return vysledek;
}

// Joins the codes with their areas: 11000 with 500 and 21000 with 300 give "11000(500),
// 21000(300)". The text is escaped once, after joining.
QString TSoupisPlny::BPEJ()
{
    TISKNQuery& dotaz =
        PripravenyDotaz(QStringLiteral("sql\\bdpa.sql"), {FQuery->Text(QStringLiteral("id"))});
    const auto zavri = qScopeGuard([&dotaz] { dotaz.Close(); });
    QStringList dily;
    for (dotaz.Open(); !dotaz.Eof(); dotaz.Next())
        dily.append(dotaz.Text(QStringLiteral("bpej_kod")) + QLatin1Char('(') +
                    dotaz.Text(QStringLiteral("vymera")) + QLatin1Char(')'));
    return HtmlText(dily.join(QStringLiteral(", ")));
}

QString TSoupisPlny::ZmenaVztahu()
{
    TISKNQuery& dotaz =
        PripravenyDotaz(QStringLiteral("sql\\zmena_vztahu.sql"), {FQuery->Text(QStringLiteral("id"))});
    const auto zavri = qScopeGuard([&dotaz] { dotaz.Close(); });
    QStringList rizeni;
    for (dotaz.Open(); !dotaz.Eof(); dotaz.Next())
        rizeni.append(TISKNRizeni::VypisHTML(
            dotaz.Text(QStringLiteral("id")), dotaz.Text(QStringLiteral("typriz_kod")),
            dotaz.Int(QStringLiteral("poradove_cislo")),
            PoslednictyriZnaky(dotaz.Text(QStringLiteral("rok"))), FISKNDB->KodRizeni()));
    // Without proceedings the whole table row is left out, label included.
    if (rizeni.isEmpty()) return {};
    return QStringLiteral("<tr><td>Změna právního vztahu</td><td>") + rizeni.join(QStringLiteral(", ")) +
           QStringLiteral("</td></tr>");
}

// Lists the restrictions through one TVypisJPV that is created on first use and kept for later
// rows. Its template is set on each call because it comes from the tag.
QString TSoupisPlny::Omezeni(const TParametryTagu& TagParams)
{
    const QString id = FQuery->Text(QStringLiteral("id"));
    if (!FVypisovatPravniVztahy || id.isEmpty()) return {};
    if (!m_jpv) m_jpv = std::make_unique<TVypisJPV>(FISKNDB);
    m_jpv->HTMLDoc = TextSablony(SouborSablony(TagParams.Values(QStringLiteral("templ"))));
    // The SQL text depends on whether the database has the block of proceedings. Either text gets
    // the parcel's id twice, in the order of its parameters.
    return VypisJPV(FISKNDB->ObsahujeBlokRizeni() ? QStringLiteral("sql\\PAR_omezeni.sql")
                                                  : QStringLiteral("sql\\PAR_omezeni_bez_bloku_rizeni.sql"),
                    {id, id}, *m_jpv);
}

// Collects the names of the parcel's kinds of protection, separated by commas. The query is kept
// between rows, so it is closed after reading; no rows give empty text.
QString TSoupisPlny::Ochrana()
{
    if (!m_zpoch) {
        m_zpoch = FISKNDB->NewQuery(QStringLiteral("ochrana parcely"));
        m_zpoch->NastavSQL(QStringLiteral(
            "SELECT zpochn.nazev FROM rzo JOIN zpochn ON zpochn.kod = rzo.zpochr_kod WHERE rzo.par_id = ?"));
    }
    m_zpoch->Parametr(1, FQuery->Text(QStringLiteral("id")));
    QStringList nazvy;
    for (m_zpoch->Open(); !m_zpoch->Eof(); m_zpoch->Next())
        nazvy.append(m_zpoch->Text(0));
    m_zpoch->Close();
    return HtmlText(nazvy.join(QStringLiteral(", ")));
}

QString TSoupisPlny::SeznamTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // Caught before the general field handling, which would not shorten the value to its last four
    // characters. Other field names go on to the base class.
    if (JeTag(TagName, "fieldvalue") &&
        TagParams.Values(QStringLiteral("fieldname"))
                .compare(QLatin1String("rizeni_rok"), Qt::CaseInsensitive) == 0)
        return HtmlText(PoslednictyriZnaky(FQuery->Text(QStringLiteral("rizeni_rok"))));
    if (JeTag(TagName, "ut_zpoch")) return Ochrana();
    if (JeTag(TagName, "ut_parcela_kn")) {
        const QString kn = FQuery->Text(QStringLiteral("pkn_id"));
        return kn.isEmpty() ? QStringLiteral("-") : ParcelaKN(kn);
    }
    if (JeTag(TagName, "counter")) return QString::number(FCounter);
    if (JeTag(TagName, "ut_bdpa")) return BPEJ();
    if (JeTag(TagName, "ut_zmena_vztahu")) return ZmenaVztahu();
    if (JeTag(TagName, "ut_puvodni_KU"))
        return HtmlText(
            TISKNKatuze2::Vypis(*FISKNDB, static_cast<int>(FQuery->Int(QStringLiteral("katuze_kod_puv")))));
    if (JeTag(TagName, "ut_idkod")) return HtmlText(FISKNDB->KodRizeni());
    if (JeTag(TagName, "include") && JeSeznam(TagParams, "omezeni")) return Omezeni(TagParams);
    // Replaces the dash of the shorter lists by a visible notice; a parcel with a sheet is printed
    // by CisloLV as usual.
    if (JeTag(TagName, "ut_cislo_LV")) {
        if (FQuery->IsNull(QStringLiteral("cislo_tel")))
            return QStringLiteral(
                "<div class=\"cervenyText\">Parcela není zapsána na listu vlastnictví</div>");
        return CisloLV();
    }
    return TSoupisRozsireny::SeznamTag(TagName, TagParams);
}
