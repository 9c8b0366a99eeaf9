/*
 * Fills HTML templates with rows read from the database and returns the text to the caller. While
 * a template is expanded, each tag goes to the handler in OnHTMLTag; every renderer class below
 * whose output comes from a template installs its own handler in its constructor. Lists walk a
 * query from Open to Eof and expand a sub-template for each row, with FQuery pointing to the
 * current row. Tags a handler does not know are mostly written back as text, so that a later pass
 * over the same page can fill them. Prepared statements and sub-template texts stay cached in the
 * listing that first asked for them.
 */
#include "RodoDuze/ISKNVypis.h"

#include "RodoDuze/ISKNChyba.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringList>

namespace {

// Template tags match here in any letter case. Tags compared with == elsewhere, such as
// ut_listina, must be written in exactly that case.
bool JeTag(const QString& TagName, const char* jmeno)
{
    return TagName.compare(QLatin1String(jmeno), Qt::CaseInsensitive) == 0;
}

// Runs the query's rows as the listing's current query and frees it afterwards.
class TAktualniDotaz
{
public:
    // cil is a reference to the listing's own pointer, so the listing must outlive this object.
    // Ownership of the query moves into m_dotaz first and the pointer is published afterwards.
    TAktualniDotaz(TISKNQuery*& cil, std::unique_ptr<TISKNQuery> dotaz)
        : m_cil(cil), m_dotaz(std::move(dotaz))
    {
        m_cil = m_dotaz.get();
    }
    // The destructor body runs before m_dotaz is destroyed, so the listing's pointer is cleared
    // while the query still exists. This also happens when an exception leaves the list half done,
    // and the next list can then start.
    ~TAktualniDotaz() { m_cil = nullptr; }
    TAktualniDotaz(const TAktualniDotaz&) = delete;
    TAktualniDotaz& operator=(const TAktualniDotaz&) = delete;
    TISKNQuery& operator*() const { return *m_dotaz; }

private:
    TISKNQuery*& m_cil;
    std::unique_ptr<TISKNQuery> m_dotaz;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Base listing

TISKNVypis::TISKNVypis(const QString& APath, TISKNDB* ISKNDB)
    : FPath(APath), FISKNDB(ISKNDB), FPIDs(std::make_unique<TISKNSeznam>())
{
    // "sablony" becomes "sablony/", so names can simply be appended. An empty path stays empty; a
    // lone '/' would turn relative names into names under the root.
    if (!FPath.isEmpty() && !FPath.endsWith(QLatin1Char('/'))) FPath += QLatin1Char('/');
    // A derived constructor runs after this one, so a handler it assigns replaces this default.
    OnHTMLTag = [this](const QString& n, const TParametryTagu& p) { return RadekTag(n, p); };
}

TISKNVypis::~TISKNVypis() = default;

// Turns a name written in a template into a path below FPath, or raises.
QString TISKNVypis::SouborSablony(const QString& Jmeno) const
{
    // Cleaning comes first because it folds inner steps: "a/../../b" becomes "../b", and testing
    // the start of the result is then enough. "a/../b.htm" becomes "b.htm" and is accepted, and so
    // is a plain name that merely begins with two dots, such as "..b.htm".
    const QString cesta = QDir::cleanPath(Jmeno);
    if (cesta.isEmpty() || QDir::isAbsolutePath(cesta) || cesta == QLatin1String("..") ||
        cesta.startsWith(QLatin1String("../")))
        throw EISKNChyba(QStringLiteral("CHYBA v šabloně: \"%1\" není soubor složky šablon.").arg(Jmeno));
    return FPath + cesta;
}

QString TISKNVypis::VychoziTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // With complete data the tag is replaced by nothing. Without a database it falls through and
    // is written back, which is how the include pass, built with a null database, leaves it for
    // the listing itself.
    if (TagName == QLatin1String("ut_neuplna_data") && FISKNDB)
        return FISKNDB->ObsahujeBlokRizeni() ? QString()
                                             : QStringLiteral("Výpis byl vyhotoven z neúplných dat!");
    return TagJakoText(TagName, TagParams);
}

QString TISKNVypis::RadekTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // When there is no current row, or the row lacks the column, the tag is not emptied but goes
    // on to VychoziTag and stays in the text.
    if (JeTag(TagName, "fieldvalue") && FQuery) {
        const QString sloupec = TagParams.Values(QStringLiteral("fieldname"));
        if (FQuery->HasField(sloupec)) return HtmlText(FQuery->Text(sloupec));
    }
    return VychoziTag(TagName, TagParams);
}

QString TISKNVypis::IncludeFiles(bool DoInclude)
{
    if (!QFileInfo(HTMLFile).isFile())
        throw EISKNChyba(QStringLiteral("CHYBA v IncludeFiles: napodařilo se  načíst soubor \"") + HTMLFile +
                         QLatin1Char('"'));
    // A separate producer does this pass, so the listing's own tag handler and current query take
    // no part in it.
    TVypisInclude include(FPath, DoInclude);
    include.HTMLFile = HTMLFile;
    return include.Content();
}

// Loads the SQL text with its values and conditions into a fresh query, then joins one expansion
// of the sub-template per row. No rows give an empty string.
QString TISKNVypis::VypisSeznam(const QString& ASQLFile, const QVariantList& params,
                                const TObsluhaTagu& Obsluha, const QString& ASablona,
                                const QList<TWhereClause>& Podminky)
{
    // A listing has one current row at a time. A tag handler that called VypisSeznam on the same
    // listing during a list would end here, instead of replacing the row that the outer list is
    // still reading.
    if (FQuery) throw EISKNChyba(QStringLiteral("CHYBA: FQuery není nil."));
    if (!FISKNDB) throw EISKNChyba(QStringLiteral("CHYBA: výpis nemá databázi."));
    // From here until the function is left, FQuery points to this query, so RadekTag can read its
    // columns.
    const TAktualniDotaz dotaz(FQuery, FISKNDB->NewQuery(ASQLFile));
    FISKNDB->NactiSQL(*dotaz, ASQLFile, params, Podminky);
    const QString sablona = NactiSoubor(ASablona);
    QString vysledek;
    for ((*dotaz).Open(); !(*dotaz).Eof(); (*dotaz).Next())
        vysledek += Expand(sablona, Obsluha);
    return vysledek;
}

// The returned reference stays valid while further templates are added, because std::map does not
// move its entries. If reading the file raises, nothing is stored and the next call tries again.
const QString& TISKNVypis::TextSablony(const QString& ASablona)
{
    const auto it = m_sablony.find(ASablona);
    if (it != m_sablony.end()) return it->second;
    return m_sablony.emplace(ASablona, NactiSoubor(ASablona)).first->second;
}

// The query belongs to m_pripravene and there is one for each ASQLFile. Asking for the same name
// again closes and rebinds that same query, so a list must not ask for its own statement while it
// is still walking the rows.
TISKNQuery& TISKNVypis::PripravenyDotaz(const QString& ASQLFile, const QVariantList& params)
{
    if (!FISKNDB) throw EISKNChyba(QStringLiteral("CHYBA: výpis nemá databázi."));
    // The lookup creates an empty entry for a new name. It is filled only after NactiSQL has
    // succeeded, so a failure leaves it null and the next call prepares the statement afresh.
    auto& dotaz = m_pripravene[ASQLFile];
    if (!dotaz) {
        auto novy = FISKNDB->NewQuery(ASQLFile);
        FISKNDB->NactiSQL(*novy, ASQLFile, params);
        dotaz = std::move(novy);
        return *dotaz;
    }
    dotaz->Close();
    // On reuse NactiSQL is not called, so the count is checked here. With too few values, some
    // parameter would get no value from this call.
    if (params.size() != dotaz->PocetParametru())
        throw EISKNChyba(QStringLiteral("CHYBA: SQL příkaz \"%1\" čeká %2 parametrů, zadáno %3.")
                             .arg(ASQLFile)
                             .arg(dotaz->PocetParametru())
                             .arg(params.size()));
    // Parameters are numbered from 1 and the list from 0: params.at(0) goes to parameter 1.
    for (int i = 0; i < params.size(); ++i)
        dotaz->Parametr(i + 1, params.at(i));
    return *dotaz;
}

QString TISKNVypis::VypisVlastnictvi(const QString& ASQLFile, const QVariantList& params,
                                     const QString& ASablona)
{
    TISKNQuery& dotaz = PripravenyDotaz(ASQLFile, params);
    // The query outlives this call in the cache, so it is closed on every way out, exceptions
    // included.
    const auto zavri = qScopeGuard([&dotaz] { dotaz.Close(); });
    // One renderer serves the whole list, because it remembers the last type of right between
    // rows. It holds a pointer to the same query, so each Next() below moves its row as well.
    TVypisVlastnictvi radek(FISKNDB, &dotaz);
    radek.HTMLDoc = TextSablony(ASablona);
    QString vysledek;
    for (dotaz.Open(); !dotaz.Eof(); dotaz.Next())
        vysledek += radek.Content();
    return vysledek;
}

// The caller owns Radek and must have given it its template beforehand; this method only lends it
// the rows.
QString TISKNVypis::VypisJPV(const QString& ASQLFile, const QVariantList& params, TVypisJPV& Radek)
{
    TISKNQuery& dotaz = PripravenyDotaz(ASQLFile, params);
    const auto uvolni = qScopeGuard([&Radek, &dotaz] {
        // Radek lives on after the list, so it is detached before the query closes. Its Content()
        // then returns an empty text until a new query is set.
        Radek.SetQuery(nullptr);
        dotaz.Close();
    });
    QString vysledek;
    for (dotaz.Open(); !dotaz.Eof(); dotaz.Next()) {
        Radek.SetQuery(&dotaz);
        vysledek += Radek.Content();
    }
    return vysledek;
}

// ---------------------------------------------------------------------------------------------
// Includes

TVypisInclude::TVypisInclude(const QString& APath, bool DoInclude)
    : TISKNVypis(APath, nullptr), FDoInclude(DoInclude)
{
    OnHTMLTag = [this](const QString& n, const TParametryTagu& p) { return IncludeTag(n, p); };
}

QString TVypisInclude::IncludeTag(const QString& TagName, const TParametryTagu& TagParams)
{
    // An include tag without a "file" parameter is treated like any unknown tag and stays in the
    // text.
    if (!JeTag(TagName, "include") || !TagParams.Contains(QStringLiteral("file")))
        return VychoziTag(TagName, TagParams);
    // Dropping comes before the name is checked, so a template with a missing include raises only
    // when includes are expanded.
    if (!FDoInclude) return {};
    const QString jmeno = TagParams.Values(QStringLiteral("file"));
    const QString soubor = SouborSablony(jmeno);
    if (!QFileInfo(soubor).isFile())
        throw EISKNChyba(QStringLiteral("CHYBA v TVypisInclude.OnTag: soubor pro vložení ") + jmeno +
                         QStringLiteral(" nebyl nalezen."));
    QString text;
    // Line ends are unified to CR LF, whatever the file uses. "a\nb" gives two lines, each with
    // its own line end; "a\nb\n" splits into three parts, the last one empty, and the cut after
    // the loop brings it to the same result.
    for (const QString& radek : NactiSoubor(soubor).split(QLatin1Char('\n'))) {
        QString r = radek;
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
        text += r + QLatin1String("\r\n");
    }
    // A file ending in a line break has no last empty line.
    if (text.endsWith(QLatin1String("\r\n\r\n"))) text.chop(2);
    return text;
}

// ---------------------------------------------------------------------------------------------
// Subjects

TVypisOPSUB::TVypisOPSUB(TISKNDB* AISKNDB, const TISKNQuery* AQuery)
    : TISKNVypis(QString(), AISKNDB), m_radek(AQuery)
{}

// The result includes the enclosing quotes, so callers insert it as it is. Characters that would
// end the literal or the surrounding script element are written as escapes.
QString TVypisOPSUB::JsRetezec(const QString& Text)
{
    QString vysledek = QStringLiteral("\"");
    for (const QChar c : Text) {
        switch (c.unicode()) {
        case '\\':
            vysledek += QLatin1String("\\\\");
            break;
        case '"':
            vysledek += QLatin1String("\\\"");
            break;
        case '\n':
            vysledek += QLatin1String("\\n");
            break;
        case '\r':
            vysledek += QLatin1String("\\r");
            break;
        // "</script>" and the like must not end the script element.
        case '<':
            vysledek += QLatin1String("\\u003C");
            break;
        case '>':
            vysledek += QLatin1String("\\u003E");
            break;
        case '&':
            vysledek += QLatin1String("\\u0026");
            break;
        // JavaScript engines before ES2019 treat U+2028 and U+2029 as line ends, which may not
        // stand inside a string literal.
        case 0x2028:
            vysledek += QLatin1String("\\u2028");
            break;
        case 0x2029:
            vysledek += QLatin1String("\\u2029");
            break;
        default:
            if (c.unicode() < 0x20)
                vysledek += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                vysledek += c;
        }
    }
    return vysledek + QLatin1Char('"');
}

// Writes the whole current row as one JavaScript object, with upper-case column names as keys and
// all values as strings. A single column id with the value 5 gives {"ID": "5"}. The templates'
// script sees every column of the query, so changing a SELECT changes what it receives.
QString TVypisOPSUB::Skript(const TISKNQuery& Radek, bool Partner)
{
    QStringList pary;
    for (int i = 0; i < Radek.FieldCount(); ++i)
        pary.append(JsRetezec(Radek.FieldName(i).toUpper()) + QStringLiteral(": ") +
                    JsRetezec(Radek.Text(i)));
    return QStringLiteral("<script type=\"text/javascript\">VypisOPSUB2({") +
           pary.join(QStringLiteral(", ")) +
           (Partner ? QStringLiteral("}, true);</script>") : QStringLiteral("}, false);</script>"));
}

// Builds the text directly from the row; no template or tag handler is used.
QString TVypisOPSUB::Content()
{
    if (!m_radek || m_radek->Eof()) return {};
    QString vysledek = Skript(*m_radek, false);
    if (!m_radek->HasField(QStringLiteral("opsub_type")) ||
        m_radek->Text(QStringLiteral("opsub_type")) != QLatin1String("BSM"))
        return vysledek;
    // The database is needed only for looking up partners, so subjects of other types can be
    // rendered without one.
    if (!FISKNDB) throw EISKNChyba(QStringLiteral("CHYBA ve VypisSJM: nebyla nastavena databáze."));
    QVariantList partneri;
    // Collects none, one or two partner ids; a column that is absent or empty is skipped.
    for (const char* sloupec : {"id_je_1_partner_bsm", "id_je_2_partner_bsm"}) {
        const QString s = QLatin1String(sloupec);
        if (m_radek->HasField(s) && !m_radek->Text(s).isEmpty()) partneri.append(m_radek->Text(s));
    }
    vysledek += QStringLiteral("<br>");
    if (partneri.isEmpty()) return vysledek;
    const auto q = FISKNDB->NewQuery(QStringLiteral("partneri SJM"));
    // The number of question marks must equal the number of ids bound below. Partners come in the
    // order in which the database returns them, which need not be that of the two columns.
    q->NastavSQL(partneri.size() == 1 ? QStringLiteral("SELECT * FROM opsub WHERE id = ?")
                                      : QStringLiteral("SELECT * FROM opsub WHERE id = ? OR id = ?"));
    for (int i = 0; i < partneri.size(); ++i)
        q->Parametr(i + 1, partneri.at(i));
    bool prvni = true;
    for (q->Open(); !q->Eof(); q->Next()) {
        if (!prvni) vysledek += QStringLiteral("<br>");
        // Partners go through Skript and not Content, so a partner's own partners are not looked
        // up.
        vysledek += Skript(*q, true);
        prvni = false;
    }
    return vysledek;
}

// ---------------------------------------------------------------------------------------------
// Ownership rows

TVypisVlastnictvi::TVypisVlastnictvi(TISKNDB* AISKNDB, TISKNQuery* AQuery) : TISKNVypis(QString(), AISKNDB)
{
    // The query is borrowed and must not be null: VlastnictviTag reads it without a check.
    FQuery = AQuery;
    OnHTMLTag = [this](const QString& n, const TParametryTagu& p) { return VlastnictviTag(n, p); };
}

QString TVypisVlastnictvi::VlastnictviTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (JeTag(TagName, "ut_typ_prav")) {
        // A row without a type code prints no heading and leaves the remembered code alone, so
        // codes A, null, A print the heading once.
        if (FQuery->IsNull(QStringLiteral("typrav_kod"))) return {};
        const QString kod = FQuery->Text(QStringLiteral("typrav_kod"));
        // Only a change from the previous code prints a heading: codes 1, 1, 2, 1 print it at the
        // first, third and fourth row, so grouping relies on the order of the SQL rows. The flag
        // is needed because FTypPravKod starts empty and would otherwise equal an empty code in
        // the first row.
        if (m_bylTypPrav && kod == FTypPravKod) return {};
        FTypPravKod = kod;
        m_bylTypPrav = true;
        return HtmlText(FQuery->Text(QStringLiteral("typrav_nazev")));
    }
    if (JeTag(TagName, "ut_vypis_opsub")) return TVypisOPSUB(FISKNDB, FQuery).Content();
    if (JeTag(TagName, "ut_podil")) {
        const bool citatelNull = FQuery->IsNull(QStringLiteral("podil_citatel"));
        const bool jmenovatelNull = FQuery->IsNull(QStringLiteral("podil_jmenovatel"));
        const QString citatel = FQuery->Text(QStringLiteral("podil_citatel"));
        const QString jmenovatel = FQuery->Text(QStringLiteral("podil_jmenovatel"));
        // A whole share, 1/1, is left out like a missing one. The test compares text, so 2/2 is
        // still printed, and so is a share with just one part null.
        if ((citatelNull && jmenovatelNull) ||
            (citatel == QLatin1String("1") && jmenovatel == QLatin1String("1")))
            return {};
        return HtmlText(citatel + QLatin1Char('/') + jmenovatel);
    }
    return RadekTag(TagName, TagParams);
}

// ---------------------------------------------------------------------------------------------
// Rights and restrictions

TVypisJPV::TVypisJPV(TISKNDB* ISKNDB) : TISKNVypis(QString(), ISKNDB)
{
    // Must come before the first NewQuery call. The four statements are set up once here and later
    // only bound, opened and closed again for each id.
    if (!FISKNDB) throw EISKNChyba(QStringLiteral("CHYBA: výpis nemá databázi."));
    FPermQueryPar = FISKNDB->NewQuery(QStringLiteral("parcela"));
    FPermQueryPar->NastavSQL(QStringLiteral("SELECT * FROM par WHERE id = ?"));
    FPermQueryOPSUB = FISKNDB->NewQuery(QStringLiteral("subjekt"));
    FPermQueryOPSUB->NastavSQL(QStringLiteral("SELECT * FROM opsub WHERE id = ?"));
    FPermQueryBud = FISKNDB->NewQuery(QStringLiteral("budova"));
    // Budova and Jednotka read these columns by position: 0 is the name, 1 the house number, 2 the
    // building type. Keep that order. The LEFT JOIN keeps a building whose caobce_kod has no match
    // in casobc.
    FPermQueryBud->NastavSQL(
        QStringLiteral("SELECT casobc.nazev, bud.cislo_domovni, bud.typbud_kod FROM bud "
                       "LEFT JOIN casobc ON casobc.kod = bud.caobce_kod WHERE bud.id = ?"));
    FPermQueryJed = FISKNDB->NewQuery(QStringLiteral("jednotka"));
    FPermQueryJed->NastavSQL(QStringLiteral("SELECT bud_id, cislo_jednotky FROM jed WHERE id = ?"));
    OnHTMLTag = [this](const QString& n, const TParametryTagu& p) { return JPVTag(n, p); };
}

TVypisJPV::~TVypisJPV() = default;

QString TVypisJPV::Content()
{
    // JPVTag uses FQuery without a null check and relies on this test.
    if (!FQuery || FQuery->Eof()) return {};
    return TPageProducer::Content();
}

// Prefers the parcel already loaded in the sheet's list and asks the database only when there is
// no list, no such id or an entry of another class. An unknown id still gives a link, with an
// empty text.
QString TVypisJPV::Parcela(const QString& AID)
{
    QString cislo;
    if (const auto* p = FParcely ? dynamic_cast<const TISKNParcela*>(FParcely->FindByID(AID)) : nullptr) {
        cislo = p->Vypis();
    } else {
        FPermQueryPar->Parametr(1, AID);
        FPermQueryPar->Open();
        if (!FPermQueryPar->Eof()) cislo = TISKNParcela::CisloParcely(*FPermQueryPar);
        FPermQueryPar->Close();
    }
    // One arg call with both values replaces the markers in a single pass, so a "%1" or "%2"
    // inside a value is not taken for a marker.
    return QStringLiteral("parcela <a href=\"parcela,%1\" title=\"Sestavit informace o parcele\">%2</a>")
        .arg(HtmlText(AID), HtmlText(cislo));
}

QString TVypisJPV::Budova(const QString& AID)
{
    const QString id = HtmlText(AID);
    if (const auto* b = FBudovy ? dynamic_cast<const TISKNBudova*>(FBudovy->FindByID(AID)) : nullptr)
        return QStringLiteral("budova <a href=\"budova,%1\" title=\"Sestavit informace o budově\">%2</a>")
            .arg(id, HtmlText(b->Vypis()));
    FPermQueryBud->Parametr(1, AID);
    FPermQueryBud->Open();
    QString castObce, cislo;
    if (!FPermQueryBud->Eof()) {
        // The texts are taken out while the row is current; the query is closed before they are
        // used.
        castObce = FPermQueryBud->Text(0);
        cislo = FPermQueryBud->Text(1);
    }
    FPermQueryBud->Close();
    // Without the building in the sheet's list its text is the part of the municipality and
    // the house number, inside the one link.
    const QString text = !castObce.isEmpty() || !cislo.isEmpty()
                             ? HtmlText(castObce) + QLatin1Char(' ') + HtmlText(cislo)
                             : QStringLiteral("budova bez čp/če");
    return QStringLiteral("budova <a href=\"budova,%1\" title=\"Sestavit informace o budově\">%2</a>")
        .arg(id, text);
}

// A unit reads as its building's designation and the unit's number ("Kobylisy č.p.15/3"),
// linked to the building's page, as units have no page of their own.
QString TVypisJPV::Jednotka(const QString& AID)
{
    FPermQueryJed->Parametr(1, AID);
    FPermQueryJed->Open();
    if (FPermQueryJed->Eof()) {
        FPermQueryJed->Close();
        return QStringLiteral("jednotka <small>Jednotka nenalezena</small>");
    }
    // Both values are needed after Close, so they are copied first.
    const QString budId = FPermQueryJed->Text(QStringLiteral("bud_id"));
    const QString cislo = FPermQueryJed->Text(QStringLiteral("cislo_jednotky"));
    FPermQueryJed->Close();
    QString budova;
    if (const auto* b = FBudovy ? dynamic_cast<const TISKNBudova*>(FBudovy->FindByID(budId)) : nullptr) {
        budova = b->Vypis();
    } else {
        FPermQueryBud->Parametr(1, budId);
        FPermQueryBud->Open();
        // The positions are those of the SELECT in the constructor. toLongLong gives 0 for an
        // empty or non-numeric text, so a building without a house number passes 0 on to Vypis.
        if (!FPermQueryBud->Eof())
            budova = TISKNBudova::Vypis(FPermQueryBud->Text(0),
                                        static_cast<int>(FPermQueryBud->Text(1).toLongLong()),
                                        static_cast<int>(FPermQueryBud->Text(2).toLongLong()));
        FPermQueryBud->Close();
    }
    return QStringLiteral("jednotka <a href=\"budova,%1\" title=\"Sestavit informace o budově\">%2/%3</a>")
        .arg(HtmlText(budId), HtmlText(budova), HtmlText(cislo));
}

QString TVypisJPV::Subjekt(const QString& AID)
{
    if (FOpsub) {
        const int i = FOpsub->Find(AID);
        // The stored value is finished HTML from an earlier TVypisOPSUB, so it is returned without
        // escaping.
        if (i >= 0) return FOpsub->Hodnota(i);
    }
    FPermQueryOPSUB->Parametr(1, AID);
    FPermQueryOPSUB->Open();
    QString vysledek;
    if (FPermQueryOPSUB->Eof()) {
        vysledek = QStringLiteral("<small>Oprávněný subjekt nenalezen</small>");
    } else {
        // Partners are read through a query of their own, so this one stays on its row until the
        // text is complete.
        vysledek = TVypisOPSUB(FISKNDB, FPermQueryOPSUB.get()).Content();
        // Only found subjects are remembered; a missing one is looked up again each time. FOpsub
        // belongs to the caller, which can share it between renderers.
        if (FOpsub) FOpsub->Insert(AID, vysledek);
    }
    FPermQueryOPSUB->Close();
    return vysledek;
}

// For the id columns the value is an id and the helper returns ready HTML; all other values are
// escaped here. The names are compared in exact case, as the query spells them.
QString TVypisJPV::Pole(const QString& Sloupec, const QString& Hodnota)
{
    if (Sloupec == QLatin1String("KparID") || Sloupec == QLatin1String("PROparID")) return Parcela(Hodnota);
    if (Sloupec == QLatin1String("KbudID") || Sloupec == QLatin1String("PRObudID")) return Budova(Hodnota);
    if (Sloupec == QLatin1String("KjedID") || Sloupec == QLatin1String("PROjedID")) return Jednotka(Hodnota);
    if (Sloupec == QLatin1String("KopsubID") || Sloupec == QLatin1String("PROopsubID"))
        return Subjekt(Hodnota);
    if (Sloupec == QLatin1String("popis_pravniho_vztahu")) {
        // Cuts the text from the marker on: "Právo / DOPLKOD 7" gives "Právo ". A text without the
        // marker is kept whole.
        const qsizetype doplnek = Hodnota.indexOf(QLatin1String("/ DOPLKOD"));
        return HtmlText(doplnek < 0 ? Hodnota : Hodnota.left(doplnek));
    }
    return HtmlText(Hodnota);
}

// Unlike the other handlers, this one does not write unknown tags back: they vanish from the row,
// and so does a field that is missing or empty.
QString TVypisJPV::JPVTag(const QString& TagName, const TParametryTagu& TagParams)
{
    if (JeTag(TagName, "fieldvalue")) {
        const QString sloupec = TagParams.Values(QStringLiteral("fieldname"));
        if (!FQuery->HasField(sloupec)) return {};
        const QString hodnota = FQuery->Text(sloupec);
        if (hodnota.isEmpty()) return {};
        // The column as the query names it decides, in its own letter case.
        for (int i = 0; i < FQuery->FieldCount(); ++i) {
            // A template may write "kparid" and Pole still receives "KparID", the spelling its
            // comparisons need.
            if (FQuery->FieldName(i).compare(sloupec, Qt::CaseInsensitive) == 0)
                return Pole(FQuery->FieldName(i), hodnota);
        }
        return HtmlText(hodnota);
    }
    if (TagName == QLatin1String("ut_listina")) {
        if (!FQuery->HasField(QStringLiteral("listin_id"))) return {};
        const QString id = FQuery->Text(QStringLiteral("listin_id"));
        // The caller's list of documents is tried first; without a list or a match the text is
        // read from the database.
        if (FListiny) {
            const int i = FListiny->Find(id);
            if (i >= 0) return HtmlText(FListiny->Hodnota(i));
        }
        return HtmlText(TISKNListina::Vypis(*FISKNDB, id));
    }
    if (TagName == QLatin1String("ut_idkod")) return HtmlText(FISKNDB->KodRizeni());
    return {};
}
