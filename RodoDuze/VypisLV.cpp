/*
 * Builds the page of one ownership sheet from a template. Content first prepares what the rows
 * share: protection names by object id, the sheet with its parcels, buildings and documents, and
 * an empty cache of owner texts. The template is then expanded twice, first over the header row in
 * FQuery, then through StrankaTag, which answers include tags with a query and a row handler. The
 * handlers read the current row from FQuery and look objects up on the sheet before going to the
 * database; objects loaded that way are dropped when Content ends.
 */
#include "RodoDuze/VypisLV.h"

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/VypisBudovy.h"

#include <QScopeGuard>
#include <QStringList>

namespace {

bool JeTag(const QString& TagName, const char* jmeno)
{
    return TagName.compare(QLatin1String(jmeno), Qt::CaseInsensitive) == 0;
}

// True for a fieldvalue tag that names this column, in any letter case. The row handlers use it to
// replace single columns before the remaining ones go to RadekTag.
bool JePole(const QString& TagName, const TParametryTagu& TagParams, const char* sloupec)
{
    return JeTag(TagName, "fieldvalue") && TagParams.Values(QStringLiteral("fieldname"))
                                                   .compare(QLatin1String(sloupec), Qt::CaseInsensitive) == 0;
}

QString TypParcelyZE(qint64 kod)
{
    switch (kod) {
    case 1:
        return QStringLiteral("celá parcela");
    case 3:
        return QStringLiteral("parcela nebo díl parcely bez výměry");
    case 4:
        return QStringLiteral("skupina parcel");
    default:
        return QStringLiteral("neznámý kód typ_parcely");
    }
}

// The object from the sheet's list, else from those loaded before, else loaded now.
template <class T>
const T* NajdiNeboNacti(const TISKNSeznam& NaListu, TISKNSeznam& Nactene, TISKNDB& Databaze,
                        const QString& AID)
{
    // The cast gives both pointers one type, which the braced list needs. The second list holds
    // parcels and buildings together, so the dynamic_cast passes over an object of the other kind.
    for (const TISKNSeznam* seznam : {&NaListu, static_cast<const TISKNSeznam*>(&Nactene)}) {
        if (const auto* objekt = dynamic_cast<const T*>(seznam->FindByID(AID))) return objekt;
    }
    auto novy = std::make_unique<T>();
    novy->Query(Databaze, AID);
    const auto* objekt = static_cast<const T*>(Nactene.Add(std::move(novy)));
    // Sorted after each addition, so that the next FindByID meets a list in id order.
    Nactene.SortByID();
    return objekt;
}

} // namespace

void TCiselnikZpochn::Load(TISKNDB& AISKNDB)
{
    Clear();
    platform::SqliteStatement q(AISKNDB.Spojeni(), QStringLiteral("SELECT kod, nazev FROM zpochn"));
    while (q.step())
        Add(q.columnText(0), q.columnText(1));
    // Must follow the last Add: NactiZpoch refuses a code list that does not report itself as
    // sorted.
    Sort();
}

TVypisLV::TVypisLV(const QString& APath, TISKNDB* ISKNDB, const QString& ATelID)
    : TISKNVypis(APath, ISKNDB), FTelID(ATelID)
{
    HTMLFile = FPath + QStringLiteral("LV.html");
}

TVypisLV::~TVypisLV() = default;

QString TVypisLV::CisloTel(const QString& tel_id, qint64 cislo_tel, bool href)
{
    if (!href) return QString::number(cislo_tel);
    return QStringLiteral("<a href=\"lv,%1\">%2</a>").arg(HtmlText(tel_id)).arg(cislo_tel);
}

// Maps the id of each parcel or building on the sheet to its protection names, joined with commas.
// An object without protection gets an entry with an empty text.
std::unique_ptr<TCiselnikStringList> TVypisLV::NactiZpoch(const TCiselnikZpochn& Ciselnik,
                                                          const QString& Tabulka)
{
    if (!Ciselnik.Sorted())
        throw EISKNChyba(QStringLiteral("CHYBA v NactiZpoch: nebyl načten číselník zpochn"));
    // The table is one of two fixed names, never taken from outside.
    const QString sloupec = Tabulka + QStringLiteral("_id");
    // Table and column names cannot be bound as parameters, so they are written into the text and
    // only the sheet id is bound. The order by o.id keeps the rows of one object together, which
    // the grouping below relies on.
    platform::SqliteStatement q(FISKNDB->Spojeni(),
                                QStringLiteral("SELECT o.id, rzo.zpochr_kod FROM %1 o "
                                               "LEFT JOIN rzo ON rzo.%2 = o.id "
                                               "LEFT JOIN zpochn ON zpochn.kod = rzo.zpochr_kod "
                                               "WHERE o.tel_id = ? ORDER BY o.id")
                                    .arg(Tabulka, sloupec));
    q.bind(1, FTelID);
    auto seznam = std::make_unique<TCiselnikStringList>();
    QString id;
    QStringList nazvy;
    bool prvni = true;
    // Stores the group read so far. The flag keeps it from storing anything before the first row,
    // or when the query returns no row at all.
    const auto uloz = [&] {
        if (!prvni) seznam->Add(id, nazvy.join(QStringLiteral(", ")));
    };
    while (q.step()) {
        const QString radekId = q.columnText(0);
        // A change of id closes the previous group. Rows (7, a), (7, b), (9, null) give 7 the
        // names of a and b and give 9 an empty text.
        if (prvni || radekId != id) {
            uloz();
            id = radekId;
            nazvy.clear();
            prvni = false;
        }
        // A null code and a code missing from the code list both give a negative index and add no
        // name.
        const int i = q.isNull(1) ? -1 : Ciselnik.Find(q.columnText(1));
        if (i >= 0) nazvy.append(Ciselnik.Hodnota(i));
    }
    // No later row closes the last group, so it is stored here.
    uloz();
    seznam->Sort();
    return seznam;
}

QString TVypisLV::Content()
{
    if (!FISKNDB) throw EISKNChyba(QStringLiteral("CHYBA: výpis nemá databázi."));
    {
        // The code list is needed only while the two maps are built, since they hold the joined
        // names themselves.
        TCiselnikZpochn ciselnik;
        ciselnik.Load(*FISKNDB);
        FZpochPar = NactiZpoch(ciselnik, QStringLiteral("par"));
        FZpochBud = NactiZpoch(ciselnik, QStringLiteral("bud"));
    }
    // Runs on every exit from here on, exceptions included. FISKNLV and FOpsubCache are not
    // released; the next call replaces them.
    const auto uvolni = qScopeGuard([this] {
        FZpochPar.reset();
        FZpochBud.reset();
        m_opsub.reset();
        m_cizi.Clear();
    });
    FOpsubCache = std::make_unique<TCiselnikStringList>();
    // Sorted while still empty, because ListinaTag adds to it through Insert and does not sort it
    // afterwards.
    FOpsubCache->Sort();
    FISKNLV = std::make_unique<TISKNLV>();
    FISKNLV->Query(*FISKNDB, FTelID);

    // PIDs receives clones, so its objects do not depend on FISKNLV, which the next call to
    // Content replaces.
    PIDs().Clear();
    for (int i = 0; i < FISKNLV->Parcely().Count(); ++i)
        PIDs().Add(FISKNLV->Parcely().Items(i)->Clone());
    for (int i = 0; i < FISKNLV->Budovy().Count(); ++i)
        PIDs().Add(FISKNLV->Budovy().Items(i)->Clone());

    QString text = IncludeFiles(true);
    {
        auto hlavicka = FISKNDB->NewQuery(QStringLiteral("hlavička LV"));
        FISKNDB->NactiSQL(*hlavicka, QStringLiteral("sql\\LV_hlavicka.sql"), {FTelID});
        hlavicka->Open();
        FQuery = hlavicka.get();
        // Clears the borrowed pointer at the end of this block, before the header query is
        // destroyed and before the second expansion begins.
        const auto konec = qScopeGuard([this] { FQuery = nullptr; });
        text = Expand(text, OnHTMLTag);
    }
    // Runs over the result of the header pass, so it also sees whatever text that pass put in.
    text = Expand(text, [this](const QString& n, const TParametryTagu& p) { return StrankaTag(n, p); });
    FNazevVypisu = QString::number(FISKNLV->CisloTel);
    return text;
}

QString TVypisLV::SeznamSablonou(const QString& ASQLFile, const QVariantList& params,
                                 const TParametryTagu& TagParams, const TObsluhaTagu& Obsluha)
{
    return VypisSeznam(ASQLFile, params, Obsluha, SouborSablony(TagParams.Values(QStringLiteral("templ"))));
}

// Expands one template over several queries and joins the results in the order given, which for
// the rights sections is parcels, buildings, units.
QString TVypisLV::PravaSablonou(const QList<QPair<QString, QVariantList>>& Dotazy,
                                const TParametryTagu& TagParams)
{
    TVypisJPV radek(FISKNDB);
    radek.HTMLDoc = TextSablony(SouborSablony(TagParams.Values(QStringLiteral("templ"))));
    // The row object is lent the sheet's lists and the owner cache by pointer; all of them outlive
    // this local object. The cache is the one ListinaTag uses.
    radek.SetParcely(&FISKNLV->Parcely());
    radek.SetBudovy(&FISKNLV->Budovy());
    radek.SetListiny(&FISKNLV->Listiny());
    radek.SetOpsub(FOpsubCache.get());
    QString vysledek;
    for (const auto& [sql, parametry] : Dotazy)
        vysledek += VypisJPV(sql, parametry, radek);
    return vysledek;
}

QString TVypisLV::StrankaTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (JeTag(TagName, "include")) {
        const QString seznam = TagParams.Values(QStringLiteral("list"));
        const QVariantList dvakrat{FTelID, FTelID};
        // Wraps a member function as a tag handler bound to this object, so that each list below
        // only names its row method.
        const auto obsluha = [this](QString (TVypisLV::*tag)(const QString&, const TParametryTagu&)) {
            return TObsluhaTagu(
                [this, tag](const QString& n, const TParametryTagu& p) { return (this->*tag)(n, p); });
        };
        if (seznam == QLatin1String("pozemky_kn"))
            return SeznamSablonou(QStringLiteral("sql\\LV_castB_pozemky_KN.sql"), dvakrat, TagParams,
                                  obsluha(&TVypisLV::PozemekKNTag));
        if (seznam == QLatin1String("budovy"))
            return SeznamSablonou(QStringLiteral("sql\\LV_castB_budovy.sql"), dvakrat, TagParams,
                                  obsluha(&TVypisLV::BudovaTag));
        if (seznam == QLatin1String("jednotky"))
            return SeznamSablonou(QStringLiteral("sql\\LV_castB_jednotky.sql"), dvakrat, TagParams,
                                  obsluha(&TVypisLV::JednotkaTag));
        // The three lists share one query and one handler and differ only in the third parameter:
        // pozemky_ZE_GP binds the sheet id twice and then 6.
        const struct
        {
            const char* seznam;
            int zdroj;
        } zdrojeZE[] = {{"pozemky_ZE_PK", 4}, {"pozemky_ZE_GP", 6}, {"pozemky_ZE_EN", 3}};
        for (const auto& ze : zdrojeZE) {
            if (seznam == QLatin1String(ze.seznam))
                return SeznamSablonou(QStringLiteral("sql\\LV_castB_pozemky_ZE.sql"),
                                      {FTelID, FTelID, ze.zdroj}, TagParams,
                                      obsluha(&TVypisLV::PozemekZETag));
        }
        // Sections C and D: the section is bound before the sheet in the parcels' text.
        for (const auto& [jmeno, sekce] : {std::pair{"omezeni", "C"}, std::pair{"jine_zapisy", "D"}}) {
            if (seznam == QLatin1String(jmeno)) {
                const QString s = QLatin1String(sekce);
                return PravaSablonou({{QStringLiteral("sql\\LV_castCD_par.sql"), {s, FTelID}},
                                      {QStringLiteral("sql\\LV_castCD_bud.sql"), {FTelID, s}},
                                      {QStringLiteral("sql\\LV_castCD_jed.sql"), {FTelID, s}}},
                                     TagParams);
            }
        }
        if (seznam == QLatin1String("jina_prava"))
            return PravaSablonou({{QStringLiteral("sql\\LV_castB1_par.sql"), {FTelID}},
                                  {QStringLiteral("sql\\LV_castB1_bud.sql"), {FTelID}},
                                  {QStringLiteral("sql\\LV_castB1_jed.sql"), {FTelID}}},
                                 TagParams);
        if (seznam == QLatin1String("bonitni_dily"))
            return SeznamSablonou(QStringLiteral("sql\\LV_castF.sql"), {FTelID}, TagParams,
                                  obsluha(&TVypisLV::BPEJTag));
        if (seznam == QLatin1String("listiny"))
            return SeznamSablonou(QStringLiteral("sql\\LV_castE.sql"), {FTelID, FTelID, FTelID, FTelID},
                                  TagParams, obsluha(&TVypisLV::ListinaTag));
        if (seznam == QLatin1String("opsub"))
            return VypisVlastnictvi(QStringLiteral("sql\\LV_castA.sql"), {FTelID},
                                    SouborSablony(TagParams.Values(QStringLiteral("templ"))));
        // An unknown list name expands to nothing. The names are compared with regard to letter
        // case, although the include tag itself is not.
        return {};
    }
    // The test regards letter case, so tags containing UT in capitals are blanked here, while ut_
    // in small letters goes on to RadekTag.
    if (TagName.contains(QLatin1String("UT"))) return {};
    if (TagName == QLatin1String("cislo_tel")) return QString::number(FISKNLV->CisloTel);
    return RadekTag(TagName, TagParams);
}

// The returned object belongs to the sheet or to m_cizi, so the caller must not delete it or keep
// it after Content ends, when m_cizi is cleared.
const TISKNParcela* TVypisLV::Parcela(const QString& AID)
{
    return NajdiNeboNacti<TISKNParcela>(FISKNLV->Parcely(), m_cizi, *FISKNDB, AID);
}

const TISKNBudova* TVypisLV::Budova(const QString& AID)
{
    return NajdiNeboNacti<TISKNBudova>(FISKNLV->Budovy(), m_cizi, *FISKNDB, AID);
}

QString TVypisLV::PozemekKNTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (TagName == QLatin1String("ut_zpoch")) {
        // FZpochPar is keyed by parcel id; a parcel without an entry shows nothing.
        const int i = FZpochPar->Find(FQuery->Text(QStringLiteral("id")));
        return i >= 0 ? HtmlText(FZpochPar->Hodnota(i)) : QString();
    }
    if (TagName == QLatin1String("ut_cislo_parcely")) return HtmlText(TISKNParcela::CisloParcely(*FQuery));
    // This column shows the building when the row has one, otherwise the use of the land.
    // CisloBudovy returns finished HTML, so its result is not escaped again.
    if (JePole(TagName, TagParams, "ZpusobVyuziti2")) {
        const QString budId = FQuery->Text(QStringLiteral("BudovaID"));
        if (budId.isEmpty()) return HtmlText(FQuery->Text(QStringLiteral("ZpusobVyuziti")));
        const bool naListu = FISKNLV->Budovy().FindByID(budId) != nullptr;
        const TISKNBudova* budova = Budova(budId);
        QString vysledek =
            TVypisBudovy::CisloBudovy(budId, budova->Vypis(), TISKNBudova::ZjistiIDParcely(*FISKNDB, budId));
        QString telId;
        qint64 cisloTel = 0;
        // A building on this sheet needs no reference to it. For one elsewhere the sheet is looked
        // up, and if found the link is followed by " na LV " and the linked number.
        if (!naListu && TISKNBudova::ZjistiLVBudovy(*FISKNDB, budId, telId, cisloTel))
            vysledek += QStringLiteral(" na LV ") + CisloTel(telId, cisloTel);
        return vysledek;
    }
    if (JeTag(TagName, "fieldvalue")) return RadekTag(TagName, TagParams);
    // Tags other than fieldvalue that were not handled above expand to nothing here, whereas
    // JednotkaTag passes them on to RadekTag.
    return {};
}

QString TVypisLV::BudovaTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // The value of CisloParcely is used as a parcel id here; the designation shown comes from the
    // parcel object found by it.
    if (TagName == QLatin1String("ut_cislo_parcely"))
        return HtmlText(Parcela(FQuery->Text(QStringLiteral("CisloParcely")))->Vypis());
    if (JePole(TagName, TagParams, "id")) {
        const QString id = FQuery->Text(QStringLiteral("id"));
        return TVypisBudovy::CisloBudovy(id, Budova(id)->Vypis(), TISKNBudova::ZjistiIDParcely(*FISKNDB, id));
    }
    // Answered from the names prepared by NactiZpoch, not from the row; the row only supplies the
    // building id.
    if (JePole(TagName, TagParams, "ZpusobOchrany")) {
        const int i = FZpochBud->Find(FQuery->Text(QStringLiteral("id")));
        return i >= 0 ? HtmlText(FZpochBud->Hodnota(i)) : QString();
    }
    if (JeTag(TagName, "fieldvalue")) return RadekTag(TagName, TagParams);
    return {};
}

QString TVypisLV::JednotkaTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (TagName == QLatin1String("ut_cislo_budovy")) {
        const QString budId = FQuery->Text(QStringLiteral("bud_id"));
        // A building on this sheet is shown as plain text and any other as a link. The cast gives
        // null both when the id is not found and when the object is not a building.
        if (const auto* b = dynamic_cast<const TISKNBudova*>(FISKNLV->Budovy().FindByID(budId)))
            return HtmlText(b->Vypis());
        return TVypisBudovy::CisloBudovy(budId, Budova(budId)->Vypis(),
                                         TISKNBudova::ZjistiIDParcely(*FISKNDB, budId));
    }
    // Numerator and denominator are joined as text and not reduced, so 2 and 4 give 2/4.
    if (TagName == QLatin1String("ut_podil"))
        return HtmlText(FQuery->Text(QStringLiteral("podil_citatel")) + QLatin1Char('/') +
                        FQuery->Text(QStringLiteral("podil_jmenovatel")));
    return RadekTag(TagName, TagParams);
}

QString TVypisLV::PozemekZETag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (TagName == QLatin1String("ut_cislo_parcely")) return HtmlText(TISKNParcela::CisloParcely(*FQuery));
    if (TagName == QLatin1String("ut_cislo_parcely_KN")) {
        const QString knId = FQuery->Text(QStringLiteral("parcelaKN_id"));
        // Without a KN parcel there is nothing to link to, and Parcela is not asked to load an
        // empty id.
        if (knId.isEmpty()) return {};
        return TISKNParcela::VypisHTML(knId, Parcela(knId)->Vypis());
    }
    // The row holds a number, which TypParcelyZE turns into words; a code other than 1, 3 or 4,
    // such as 2, gives its text for an unknown code.
    if (JePole(TagName, TagParams, "typ_parcely"))
        return TypParcelyZE(FQuery->Int(QStringLiteral("typ_parcely")));
    if (JeTag(TagName, "fieldvalue")) return RadekTag(TagName, TagParams);
    return {};
}

QString TVypisLV::BPEJTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (TagName == QLatin1String("ut_cislo_parcely")) return HtmlText(TISKNParcela::CisloParcely(*FQuery));
    return RadekTag(TagName, TagParams);
}

QString TVypisLV::ListinaTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (TagName == QLatin1String("ut_listina")) {
        const QString id = FQuery->Text(QStringLiteral("listin_id"));
        const int i = FISKNLV->Listiny().Find(id);
        // The sheet's own documents are tried first. One that is missing there is read from the
        // database each time it occurs, since the result is not kept.
        return HtmlText(i >= 0 ? FISKNLV->Listiny().Hodnota(i) : TISKNListina::Vypis(*FISKNDB, id));
    }
    if (TagName == QLatin1String("ut_opsub")) {
        const QString id = FQuery->Text(QStringLiteral("opsub_id"));
        const int i = FOpsubCache->Find(id);
        // The cache holds finished HTML from TVypisOPSUB, so it is returned without escaping.
        if (i >= 0) return FOpsubCache->Hodnota(i);
        // Created at the first owner missing from the cache, then used again with another id for
        // later ones until Content releases it.
        if (!m_opsub) {
            m_opsub = FISKNDB->NewQuery(QStringLiteral("subjekt"));
            m_opsub->NastavSQL(QStringLiteral("SELECT * FROM opsub WHERE id = ?"));
        }
        m_opsub->Parametr(1, id);
        m_opsub->Open();
        const QString vysledek = TVypisOPSUB(FISKNDB, m_opsub.get()).Content();
        // Closed before another row binds the next id to the same query.
        m_opsub->Close();
        // Reached only after Find has failed, so an id is not inserted twice here; an owner
        // repeated in later rows is then taken from the cache without another query.
        FOpsubCache->Insert(id, vysledek);
        return vysledek;
    }
    if (TagName == QLatin1String("ut_idkod")) return HtmlText(FISKNDB->KodRizeni());
    return RadekTag(TagName, TagParams);
}
