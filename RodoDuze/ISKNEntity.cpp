/*
 * Loads parcels, buildings, documents and whole ownership sheets from the database and turns them
 * into display text or HTML. TISKNLV::Query ties them together: it reads the sheet number, fills
 * its parcel and building lists, then describes the documents attached to them. Classes with an
 * Init method keep prepared queries that serve many ids, and the Init call has to come before the
 * first read. Lists own their entities and copy them through Clone, so a copied list is
 * independent of its source. Searching by id relies on the list having been sorted with the same
 * comparison.
 */
#include "RodoDuze/ISKNEntity.h"

#include "RodoDuze/ISKNChyba.h"
#include "RodoDuze/ISKNDB.h"

#include <QSet>
#include <QStringList>

#include <algorithm>

// Read at each call of TISKNRizeni::VypisHTML, so a change affects just the links built
// afterwards.
QString HostNahlizeniDoKN = QStringLiteral("nahlizenidokn.cuzk.cz");

namespace {

// IFNULL makes NULL and an empty text equal, so a row counts when its first date is filled and its
// removal date is either of the two.
constexpr char PlombaAktivni[] =
    "IFNULL(datum_plomby, '') <> '' AND IFNULL(datum_odstraneni_plomby, '') = ''";

// Sorting and binary search both use this comparison. If one of them compared differently, the
// search could miss entries that are there.
int Porovnej(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

// tpPZE_JineKU has no prefix, so the text built by TISKNParcela::Vypis then starts with a space.
QString PrefixTypu(TISKNTypParcelyEx typ)
{
    switch (typ) {
    case TISKNTypParcelyEx::tpPKN:
        return QStringLiteral("KN");
    case TISKNTypParcelyEx::tpPZE_EN:
        return QStringLiteral("EN");
    case TISKNTypParcelyEx::tpPZE_PK:
        return QStringLiteral("PK");
    case TISKNTypParcelyEx::tpPZE_GP:
        return QStringLiteral("GP");
    case TISKNTypParcelyEx::tpPZE_JineKU:
        break;
    }
    return {};
}

// The type is the index into the table. Anything outside 0..7 gives an empty text instead of
// reading past the array.
QString ZkratkaTypuBudovy(int typ)
{
    static const char* const zkratky[] = {"",       "č.p.",       "č.e.",     "bez čp/če",
                                          "rozest", "posch.gar.", "vod.dílo", "XXX"};
    return typ >= 0 && typ <= 7 ? QString::fromUtf8(zkratky[typ]) : QString();
}

} // namespace

// Quotes are replaced as well, so the result fits into attribute values and not just between tags.
// One pass over the source means that an ampersand written here isn't escaped again: "a<b" becomes
// "a&lt;b".
QString HtmlText(const QString& Text)
{
    QString vysledek;
    vysledek.reserve(Text.size());
    for (const QChar c : Text) {
        switch (c.unicode()) {
        case '&':
            vysledek += QLatin1String("&amp;");
            break;
        case '<':
            vysledek += QLatin1String("&lt;");
            break;
        case '>':
            vysledek += QLatin1String("&gt;");
            break;
        case '"':
            vysledek += QLatin1String("&quot;");
            break;
        case '\'':
            vysledek += QLatin1String("&#39;");
            break;
        default:
            vysledek += c;
        }
    }
    return vysledek;
}

// ---------------------------------------------------------------------------------------------

void TISKNEntity::Query(TISKNDB&, const QString& AID)
{
    FID = AID;
}

void TISKNEntity::Assign(const TISKNEntity& ASrc)
{
    FID = ASrc.FID;
}

std::unique_ptr<TISKNEntity> TISKNEntity::Clone() const
{
    auto kopie = std::make_unique<TISKNEntity>();
    kopie->Assign(*this);
    return kopie;
}

void TISKNNemovitost::Assign(const TISKNEntity& ASrc)
{
    TISKNEntity::Assign(ASrc);
    // A source of another kind passes on just the parts the two share; here that may be the id
    // alone. The derived classes follow the same pattern.
    if (const auto* n = dynamic_cast<const TISKNNemovitost*>(&ASrc)) {
        Plomba = n->Plomba;
        TelID = n->TelID;
        CisloTel = n->CisloTel;
    }
}

std::unique_ptr<TISKNEntity> TISKNNemovitost::Clone() const
{
    auto kopie = std::make_unique<TISKNNemovitost>();
    kopie->Assign(*this);
    // Assign leaves FZpochField out. Without this line the copy would keep the value its
    // constructor gave it, and VypisZPOCH could read another column or throw.
    kopie->FZpochField = FZpochField;
    return kopie;
}

QString TISKNNemovitost::VypisZPOCH(TISKNDB& AISKNDB, const QString& AID) const
{
    // A column name can't be bound as a parameter, so it comes from three fixed texts, while the
    // id itself is bound.
    const char* sloupec = nullptr;
    switch (FZpochField) {
    case TISKNTypNemovitosti::nParcela:
        sloupec = "par_id";
        break;
    case TISKNTypNemovitosti::nBudova:
        sloupec = "bud_id";
        break;
    case TISKNTypNemovitosti::nJednotka:
        sloupec = "jed_id";
        break;
    case TISKNTypNemovitosti::nUnknown:
        throw EISKNChyba(QStringLiteral("CHYBA ve TISKNNemovitost.VypisZPOCH: nebylo zadán FZpochField"));
    }
    platform::SqliteStatement q(
        AISKNDB.Spojeni(),
        QStringLiteral("SELECT zpochn.nazev FROM rzo JOIN zpochn ON zpochn.kod = rzo.zpochr_kod "
                       "WHERE rzo.%1 = ?")
            .arg(QLatin1String(sloupec)));
    q.bind(1, AID);
    QStringList nazvy;
    while (q.step())
        nazvy.append(q.columnText(0));
    // No rows give an empty text, two rows give "first, second".
    return nazvy.join(QStringLiteral(", "));
}

// ---------------------------------------------------------------------------------------------
// Parcel

void TISKNParcela::Assign(const TISKNEntity& ASrc)
{
    TISKNNemovitost::Assign(ASrc);
    if (const auto* p = dynamic_cast<const TISKNParcela*>(&ASrc)) {
        KmenoveCislo = p->KmenoveCislo;
        Poddeleni = p->Poddeleni;
        Dil = p->Dil;
        TypParcely = p->TypParcely;
        DruhCislovani = p->DruhCislovani;
        KatuzeKod = p->KatuzeKod;
        BudID = p->BudID;
    }
}

std::unique_ptr<TISKNEntity> TISKNParcela::Clone() const
{
    auto kopie = std::make_unique<TISKNParcela>();
    kopie->Assign(*this);
    return kopie;
}

QString TISKNParcela::Vypis() const
{
    // A base number of 0 stands for a parcel that hasn't been read.
    if (KmenoveCislo == 0) return {};
    QString cislo = QString::number(KmenoveCislo);
    if (Poddeleni != 0) cislo += QLatin1Char('/') + QString::number(Poddeleni);
    if (Dil != 0) cislo += QStringLiteral(" d") + QString::number(Dil);
    // Number 12, subdivision 3 and part 1 of a building parcel of type tpPKN give "KN st.12/3 d1";
    // a land parcel gives "KN 12/3 d1". Zero subdivision or part is left out.
    return PrefixTypu(TypParcely) +
           (DruhCislovani == TISKNDruhCislovani::dcStavebni ? QStringLiteral(" st.") : QStringLiteral(" ")) +
           cislo;
}

// Fills the number and the kinds from the current row. The id, katuze_kod and bud_id are left to
// the caller, because not every query using this method needs them. The row must carry the fields
// read here, or the lookup throws. An unknown kind also throws, after the numbers have been
// overwritten.
void TISKNParcela::NactiZRadku(const TISKNQuery& AQuery)
{
    KmenoveCislo = static_cast<int>(AQuery.Int(QStringLiteral("kmenove_cislo_par")));
    Poddeleni = static_cast<int>(AQuery.Int(QStringLiteral("poddeleni_cisla_par")));
    Dil = static_cast<int>(AQuery.Int(QStringLiteral("dil_parcely")));
    const QString druh = AQuery.Text(QStringLiteral("druh_cislovani_par"));
    if (druh == QLatin1String("1"))
        DruhCislovani = TISKNDruhCislovani::dcStavebni;
    else if (druh == QLatin1String("2"))
        DruhCislovani = TISKNDruhCislovani::dcPozemkova;
    else
        throw EISKNChyba(QStringLiteral("CHYBA: \"%1\" je neznámý druh číslovaní").arg(druh.toLongLong()));
    const QString typ = AQuery.Text(QStringLiteral("par_type"));
    if (typ == QLatin1String("PKN")) {
        TypParcely = TISKNTypParcelyEx::tpPKN;
    } else if (typ == QLatin1String("PZE")) {
        // zdpaze_kod is read for PZE rows alone, so a PKN row may hold NULL there. tpPZE_JineKU is
        // never set from a row.
        switch (AQuery.Int(QStringLiteral("zdpaze_kod"))) {
        case 3:
            TypParcely = TISKNTypParcelyEx::tpPZE_EN;
            break;
        case 4:
            TypParcely = TISKNTypParcelyEx::tpPZE_PK;
            break;
        case 6:
            TypParcely = TISKNTypParcelyEx::tpPZE_GP;
            break;
        default:
            throw EISKNChyba(QStringLiteral("CHYBA: neznámý zdroj evidence ZE"));
        }
    } else {
        throw EISKNChyba(QStringLiteral("CHYBA: \"%1\" neznámý typ parcely").arg(typ));
    }
}

void TISKNParcela::Query(TISKNDB& AISKNDB, const QString& AID)
{
    FID = AID;
    // With an empty or unknown id just FID changes; the other fields keep what they held.
    if (AID.isEmpty()) return;
    auto q = AISKNDB.NewQuery(QStringLiteral("parcela"));
    q->NastavSQL(QStringLiteral("SELECT * FROM par WHERE id = ?"));
    q->Parametr(1, AID);
    q->Open();
    if (q->Eof()) return;
    NactiZRadku(*q);
    // The seal, the sheet and the building id aren't filled here; TISKNLV::Query sets them for the
    // parcels it lists.
    KatuzeKod = static_cast<int>(q->Int(QStringLiteral("katuze_kod")));
}

// Builds the same form of number as Vypis, but straight from a row and without an object. It is
// more lenient: an unknown zdpaze_kod leaves the prefix out instead of throwing. It also tests for
// NULL rather than zero, so a stored 0 in the subdivision would be printed as "/0".
QString TISKNParcela::CisloParcely(const TISKNQuery& AQuery)
{
    QString vysledek;
    if (AQuery.Text(QStringLiteral("par_type")) == QLatin1String("PKN")) {
        vysledek = QStringLiteral("KN");
    } else {
        switch (AQuery.Int(QStringLiteral("zdpaze_kod"))) {
        case 3:
            vysledek = QStringLiteral("EN");
            break;
        case 4:
            vysledek = QStringLiteral("PK");
            break;
        case 6:
            vysledek = QStringLiteral("GP");
            break;
        default:
            break;
        }
    }
    vysledek += AQuery.Text(QStringLiteral("druh_cislovani_par")) == QLatin1String("1")
                    ? QStringLiteral(" st.")
                    : QStringLiteral(" ");
    vysledek += AQuery.Text(QStringLiteral("kmenove_cislo_par"));
    if (!AQuery.IsNull(QStringLiteral("poddeleni_cisla_par")))
        vysledek += QLatin1Char('/') + AQuery.Text(QStringLiteral("poddeleni_cisla_par"));
    // The capitals don't matter, since TISKNQuery looks names up in lower case.
    if (!AQuery.IsNull(QStringLiteral("Dil_Parcely")))
        vysledek += QStringLiteral(" d") + AQuery.Text(QStringLiteral("Dil_Parcely"));
    return vysledek;
}

QString TISKNParcela::VypisHTML(const QString& AID, const QString& ACislo)
{
    if (ACislo.isEmpty()) return {};
    const QString id = HtmlText(AID);
    // Both values go in through one arg call, so a "%2" inside the id stays plain text. Two
    // chained calls would fill it with the number.
    return QStringLiteral(
               "<span id=\"parcela\" OnMouseOver=\"OnParcelaMouseOver(this, 1)\" "
               "OnMouseOut=\"OnParcelaMouseOver(this, 0)\"><a class=\"stylIkony\" href=\"mapa,%1\" "
               "title=\"Zobrazit parcelu v mapě\"></a><a href=\"parcela,%1\" "
               "title=\"Sestavit informace o parcele\">%2</a></span>")
        .arg(id, HtmlText(ACislo));
}

// Splits a typed parcel number into its parts and three flags. The marks are stripped from the
// outside in: letters, then brackets, then the leading building sign; what remains is cut at the
// slashes. The parts are returned as text and aren't converted to numbers.
bool TISKNParcela::AnalyzaParcCisla(const QString& ParCis, QString& Citatel, QString& Jmenovatel,
                                    QString& Dil, bool& StavebniParcelaZadanim, bool& PKParcelaZadanim,
                                    bool& PridelParcelaZadanim)
{
    QString text = ParCis.trimmed();
    if (text.isEmpty()) return false;
    static const QString povolene = QStringLiteral(" ()-./0123456789KP·");
    for (const QChar c : text) {
        // A character outside the list ends the analysis before any output is touched. Later
        // failures return false with the outputs already changed. Small letters k and p aren't
        // accepted.
        if (!povolene.contains(c)) return false;
    }
    StavebniParcelaZadanim = PKParcelaZadanim = PridelParcelaZadanim = false;
    Citatel.clear();
    Jmenovatel.clear();
    Dil.clear();

    // PK has to be looked for before P, since P is found inside it too and would set the wrong
    // flag. "PK 12/3" sets the PK flag and leaves "12/3".
    if (const qsizetype pk = text.indexOf(QLatin1String("PK")); pk >= 0) {
        PKParcelaZadanim = true;
        text = text.remove(pk, 2).trimmed();
    } else if (const qsizetype p = text.indexOf(QLatin1Char('P')); p >= 0) {
        PridelParcelaZadanim = true;
        text = text.remove(p, 1).trimmed();
    }
    // Brackets mean the same as PK: "(12/3)" sets the same flag and leaves "12/3".
    if (!text.isEmpty() && text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        PKParcelaZadanim = true;
        text = text.mid(1, text.size() - 2).trimmed();
    }
    // This comes after the brackets, so "(-12)" sets both the PK and the building flag and leaves
    // "12".
    if (!text.isEmpty() &&
        (text.at(0) == QLatin1Char('-') || text.at(0) == QChar(0x00B7) || text.at(0) == QLatin1Char('.'))) {
        StavebniParcelaZadanim = true;
        text = text.mid(1).trimmed();
    }
    // Input made up of marks alone, such as "PK" or "()", has no number.
    if (text.isEmpty()) return false;
    Citatel = text;
    if (const qsizetype lomitko = text.indexOf(QLatin1Char('/')); lomitko >= 0) {
        if (text.size() < 3) return false;
        Citatel = text.left(lomitko);
        const QString zbytek = text.mid(lomitko + 1);
        Jmenovatel = zbytek;
        // For "12/3/1" the first slash is at index 2 and the rest is "3/1"; its slash at index 1
        // then splits it, giving 12, 3 and 1.
        if (const qsizetype druhe = zbytek.indexOf(QLatin1Char('/')); druhe >= 0) {
            if (text.size() < 4) return false;
            Jmenovatel = zbytek.left(druhe);
            Dil = zbytek.mid(druhe + 1);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Building

TISKNBudova::~TISKNBudova() = default;

void TISKNBudova::Assign(const TISKNEntity& ASrc)
{
    // The prepared query isn't copied, so a copy needs its own InitQuery before QueryParam.
    TISKNNemovitost::Assign(ASrc);
    if (const auto* b = dynamic_cast<const TISKNBudova*>(&ASrc)) {
        CastObce = b->CastObce;
        CisloDomovni = b->CisloDomovni;
        ParID = b->ParID;
        TypBudovy = b->TypBudovy;
    }
}

std::unique_ptr<TISKNEntity> TISKNBudova::Clone() const
{
    auto kopie = std::make_unique<TISKNBudova>();
    kopie->Assign(*this);
    return kopie;
}

QString TISKNBudova::Vypis(const QString& ACastObce, int ACisloDomovni, int ATypBudovy)
{
    // Part "Lhota", type 1 and number 12 give "Lhota č.p.12"; without a part it is "budova
    // č.p.12". Number 0 leaves the abbreviation alone.
    QString vysledek = ACastObce.isEmpty() ? QStringLiteral("budova ") : ACastObce + QLatin1Char(' ');
    vysledek += ZkratkaTypuBudovy(ATypBudovy);
    if (ACisloDomovni != 0) vysledek += QString::number(ACisloDomovni);
    return vysledek;
}

QString TISKNBudova::Vypis() const
{
    return Vypis(CastObce, CisloDomovni, TypBudovy);
}

// Prepares the query once for any number of QueryParam calls. The outer joins keep a building that
// has no municipality part, sheet or parcel; the missing fields then read as empty or 0.
void TISKNBudova::InitQuery(TISKNDB& AISKNDB)
{
    FBudovaQuery = AISKNDB.NewQuery(QStringLiteral("budova"));
    FBudovaQuery->NastavSQL(QStringLiteral(
        "SELECT casobc.nazev AS casobc_nazev, bud.cislo_domovni, bud.tel_id, tel.cislo_tel, bud.typbud_kod, "
        "par.id AS par_id FROM bud LEFT JOIN casobc ON casobc.kod = bud.caobce_kod "
        "LEFT JOIN tel ON tel.id = bud.tel_id LEFT JOIN par ON par.bud_id = bud.id WHERE bud.id = ?"));
}

void TISKNBudova::QueryParam(const QString& AID)
{
    if (!FBudovaQuery)
        throw EISKNChyba(QStringLiteral("CHYBA v TISKNBudova.QueryParam: dotaz není inicializován"));
    TISKNQuery& q = *FBudovaQuery;
    // Nothing of a building read before stays when this one is missing.
    FID = AID;
    CastObce.clear();
    CisloDomovni = 0;
    TelID.clear();
    CisloTel = 0;
    // 7 is the value for a missing building and for a code outside 1..6; Vypis shows it as XXX.
    TypBudovy = 7;
    ParID.clear();
    q.Parametr(1, AID);
    q.Open();
    // A building standing on several parcels gives several rows. The first one is used, so ParID
    // is one of its parcels and not proof that it is the sole one.
    if (!q.Eof()) {
        CastObce = q.Text(QStringLiteral("casobc_nazev"));
        CisloDomovni = static_cast<int>(q.Int(QStringLiteral("cislo_domovni")));
        TelID = q.Text(QStringLiteral("tel_id"));
        CisloTel = static_cast<int>(q.Int(QStringLiteral("cislo_tel")));
        const qint64 typ = q.Int(QStringLiteral("typbud_kod"));
        if (typ >= 1 && typ <= 6) TypBudovy = static_cast<int>(typ);
        ParID = q.Text(QStringLiteral("par_id"));
    }
    // Closing ends the read but keeps the statement prepared for the next id. CloseQuery is what
    // drops it.
    q.Close();
}

void TISKNBudova::CloseQuery()
{
    FBudovaQuery.reset();
}

void TISKNBudova::Query(TISKNDB& AISKNDB, const QString& AID)
{
    FID = AID;
    // For a single building the query is prepared and dropped again. Code that reads many should
    // call the three steps itself and repeat just QueryParam.
    InitQuery(AISKNDB);
    QueryParam(AID);
    CloseQuery();
}

QString TISKNBudova::ZjistiIDParcely(TISKNDB& AISKNDB, const QString& bud_id)
{
    // Two rows are enough to tell one parcel from several. An empty result means either no parcel
    // or more than one, never an arbitrary choice.
    platform::SqliteStatement q(AISKNDB.Spojeni(),
                                QStringLiteral("SELECT id FROM par WHERE bud_id = ? LIMIT 2"));
    q.bind(1, bud_id);
    if (!q.step()) return {};
    const QString id = q.columnText(0);
    return q.step() ? QString() : id;
}

bool TISKNBudova::ZjistiLVBudovy(TISKNDB& AISKNDB, const QString& bud_id, QString& tel_id, qint64& cislo_tel)
{
    // An empty id leaves both outputs as they were. The later failures leave -1 and an empty id in
    // them.
    if (bud_id.isEmpty()) return false;
    cislo_tel = -1;
    tel_id.clear();
    platform::SqliteStatement q(AISKNDB.Spojeni(),
                                QStringLiteral("SELECT tel.id, tel.cislo_tel FROM bud JOIN tel ON "
                                               "tel.id = bud.tel_id WHERE bud.id = ? LIMIT 2"));
    q.bind(1, bud_id);
    if (!q.step()) return false;
    // The row is copied before the next step moves off it, and the outputs are set once no second
    // row has come.
    const QString id = q.columnText(0);
    const qint64 cislo = q.columnInt64(1);
    if (q.step()) return false;
    tel_id = id;
    cislo_tel = cislo;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Document, proceeding, cadastral area

TISKNListina::~TISKNListina() = default;

// Both queries stay in the object, so a long run of VypisParam calls doesn't prepare them again.
void TISKNListina::InitQueries(TISKNDB& AISKNDB)
{
    FDulQuery = AISKNDB.NewQuery(QStringLiteral("dul"));
    FDulQuery->NastavSQL(QStringLiteral(
        "SELECT dul.nazev FROM ldu JOIN dul ON dul.kod = ldu.dul_kod WHERE ldu.listin_id = ?"));
    FListinaQuery = AISKNDB.NewQuery(QStringLiteral("listina"));
    // NactiSQL insists on a value for every parameter, so an empty one fills the place until
    // VypisParam binds the real id at the same position.
    AISKNDB.NactiSQL(*FListinaQuery, QStringLiteral("sql\\listina.sql"), {QVariant()});
}

QString TISKNListina::VypisParam(const QString& AID)
{
    if (!FDulQuery || !FListinaQuery)
        throw EISKNChyba(QStringLiteral("CHYBA v TISKNListina.VypisParam: je třeba inicializovat query."));
    QString casti;
    FDulQuery->Parametr(1, AID);
    // Each title brings its own leading space. These rows are read to the end and closed before
    // the document itself is opened.
    for (FDulQuery->Open(); !FDulQuery->Eof(); FDulQuery->Next())
        casti += QLatin1Char(' ') + FDulQuery->Text(0);
    FDulQuery->Close();

    TISKNQuery& q = *FListinaQuery;
    q.Parametr(1, AID);
    q.Open();
    if (q.Eof()) {
        q.Close();
        // A missing document gives an empty text even when titles were found for it.
        return {};
    }
    QString text = q.Text(QStringLiteral("nazev")) + QLatin1Char(' ');
    if (!casti.isEmpty()) text += casti + QLatin1Char(' ');
    text += q.Text(QStringLiteral("zhotovitel")) + q.Text(QStringLiteral("poradove_cislo_zhotovitele"));
    // Number 12 with year 2001 gives "12/2001"; without a year the slash is dropped too.
    if (!q.Text(QStringLiteral("rok_zhotovitele")).isEmpty())
        text += QLatin1Char('/') + q.Text(QStringLiteral("rok_zhotovitele"));
    text += QLatin1Char(' ') + q.Text(QStringLiteral("popis"));
    if (!q.IsNull(QStringLiteral("datum_vyhotoveni")))
        text += QStringLiteral(" ze dne ") + q.Text(QStringLiteral("datum_vyhotoveni"));
    // The date from the field datum is printed just for code V; other codes leave the sentence
    // out.
    if (q.Text(QStringLiteral("typriz_kod")) == QLatin1String("V"))
        text += QStringLiteral(". Právní účinky vkladu práva ke dni ") + q.Text(QStringLiteral("datum"));
    if (!q.IsNull(QStringLiteral("datum_prav_moci")))
        text += QStringLiteral(". Právní moc ke dni ") + q.Text(QStringLiteral("datum_prav_moci"));
    q.Close();
    return text;
}

QString TISKNListina::Vypis(TISKNDB& AISKNDB, const QString& AID)
{
    // Prepares both queries for one document. TISKNLV::Query shares one TISKNListina over its
    // whole loop instead.
    TISKNListina listina;
    listina.InitQueries(AISKNDB);
    return listina.VypisParam(AID);
}

QString TISKNRizeni::VypisHTML(const QString& AID, const QString& ATyp, qint64 APoradoveCislo,
                               const QString& ARok, const QString& ARizeniKod)
{
    // Type V, number 123, year 2005 and code 701 give "V-123/2005-701", followed by the link. The
    // texts are escaped; the order number is an integer and needs no escaping.
    return HtmlText(ATyp) + QLatin1Char('-') + QString::number(APoradoveCislo) + QLatin1Char('/') +
           HtmlText(ARok) + QLatin1Char('-') + HtmlText(ARizeniKod) + QStringLiteral("\n\r") +
           QStringLiteral("<a href=\"https://%1/ZobrazObjekt.aspx?typ=rizeni&amp;id=%2\" target=\"_blank\" "
                          "class=\"odkazNaCUZK\" title=\"Zobrazit řízení v Nahlížení do KN\"></a>")
               .arg(HtmlText(HostNahlizeniDoKN), HtmlText(AID));
}

QString TISKNKatuze2::Vypis(TISKNDB& AISKNDB, int AKod)
{
    platform::SqliteStatement q(AISKNDB.Spojeni(), QStringLiteral("SELECT nazev FROM katuze WHERE kod = ?"));
    q.bind(1, AKod);
    // An unknown code gives an empty text.
    return q.step() ? q.columnText(0) : QString();
}

// ---------------------------------------------------------------------------------------------
// Lists

TISKNEntity* TISKNSeznam::Add(std::unique_ptr<TISKNEntity> AObject)
{
    // The returned pointer stays valid as the list grows, because only the owning pointers move.
    // Adding at the end can break the id order, so SortByID has to run before the next FindByID.
    m_polozky.push_back(std::move(AObject));
    return m_polozky.back().get();
}

void TISKNSeznam::Assign(const TISKNSeznam* ASrc)
{
    // Assigning a list to itself must stop here, or the clear below would destroy the entities
    // about to be copied. A null source leaves the list as it is.
    if (!ASrc || ASrc == this) return;
    m_polozky.clear();
    // Clone is virtual, so a parcel stays a parcel in the copy. The order is kept too: a sorted
    // source gives a list ready for FindByID.
    for (const auto& e : ASrc->m_polozky)
        m_polozky.push_back(e->Clone());
}

// Needs a list sorted by SortByID. The search stops at the first id not less than AID, which may
// be a different one, hence the equality test. Among equal ids the first is returned.
TISKNEntity* TISKNSeznam::FindByID(const QString& AID) const
{
    const auto it =
        std::lower_bound(m_polozky.begin(), m_polozky.end(), AID,
                         [](const auto& e, const QString& id) { return Porovnej(e->ID(), id) < 0; });
    return it != m_polozky.end() && Porovnej((*it)->ID(), AID) == 0 ? it->get() : nullptr;
}

void TISKNSeznam::SortByID()
{
    // A stable sort keeps entities with equal ids in the order they were added.
    std::stable_sort(m_polozky.begin(), m_polozky.end(),
                     [](const auto& a, const auto& b) { return Porovnej(a->ID(), b->ID()) < 0; });
}

void TCiselnikStringList::Add(const QString& AKlic, const QString& AHodnota)
{
    m_polozky.append({AKlic, AHodnota});
    // Clearing the flag sends Find to its linear search, since the new key may be out of order.
    m_serazeno = false;
}

void TCiselnikStringList::Sort()
{
    std::stable_sort(m_polozky.begin(), m_polozky.end(),
                     [](const auto& a, const auto& b) { return Porovnej(a.first, b.first) < 0; });
    m_serazeno = true;
}

int TCiselnikStringList::Find(const QString& AKlic) const
{
    // Both ways return the first entry with the key: the stable sort keeps equal keys in the order
    // they were added. The index is good until the next Sort or Insert, which may shift it.
    if (!m_serazeno) {
        for (int i = 0; i < m_polozky.size(); ++i) {
            if (Porovnej(m_polozky.at(i).first, AKlic) == 0) return i;
        }
        return -1;
    }
    const auto it =
        std::lower_bound(m_polozky.begin(), m_polozky.end(), AKlic,
                         [](const auto& p, const QString& k) { return Porovnej(p.first, k) < 0; });
    return it != m_polozky.end() && Porovnej(it->first, AKlic) == 0 ? static_cast<int>(it - m_polozky.begin())
                                                                    : -1;
}

void TCiselnikStringList::Insert(const QString& AKlic, const QString& AHodnota)
{
    // Inserting in order needs an ordered list, so the first Insert after an Add may reorder
    // everything.
    if (!m_serazeno) Sort();
    // The new entry goes behind equal keys: inserting b into a, b, b, c puts it at index 3. The
    // list stays sorted and the flag needs no change.
    const auto it =
        std::upper_bound(m_polozky.begin(), m_polozky.end(), AKlic,
                         [](const QString& k, const auto& p) { return Porovnej(k, p.first) < 0; });
    m_polozky.insert(it - m_polozky.begin(), {AKlic, AHodnota});
}

// ---------------------------------------------------------------------------------------------
// Ownership sheet

TISKNLV::TISKNLV()
    : FParcely(std::make_unique<TISKNSeznam>()), FBudovy(std::make_unique<TISKNSeznam>()),
      FListiny(std::make_unique<TCiselnikStringList>())
{}

TISKNLV::~TISKNLV() = default;

// Loads the whole sheet. The lists are emptied first so that one object can be used for another
// id. The sheet number is read before the parcels and buildings because it is copied into each of
// them.
void TISKNLV::Query(TISKNDB& AISKNDB, const QString& AID)
{
    FID = AID;
    FParcely->Clear();
    FBudovy->Clear();
    FListiny->Clear();
    {
        platform::SqliteStatement q(AISKNDB.Spojeni(),
                                    QStringLiteral("SELECT cislo_tel FROM tel WHERE id = ? LIMIT 2"));
        q.bind(1, AID);
        CisloTel = 0;
        if (q.step()) {
            const auto cislo = static_cast<int>(q.columnInt64(0));
            // The number is taken when exactly one row matches; none or two leave it at 0.
            if (!q.step()) CisloTel = cislo;
        }
    }
    {
        auto q = AISKNDB.NewQuery(QStringLiteral("parcely LV"));
        // The column list has to cover what NactiZRadku reads, besides the fields picked up in the
        // loop below.
        q->NastavSQL(
            QStringLiteral("SELECT id, kmenove_cislo_par, poddeleni_cisla_par, dil_parcely, par_type, "
                           "druh_cislovani_par, zdpaze_kod, bud_id, tel_id, katuze_kod FROM par "
                           "WHERE tel_id = ? AND stav_dat = 0"));
        q->Parametr(1, AID);
        // Prepared once before the loop and run again for each parcel with another id.
        platform::SqliteStatement plomba(
            AISKNDB.Spojeni(), QStringLiteral("SELECT EXISTS (SELECT 1 FROM objriz WHERE par_id = ? AND %1)")
                                   .arg(QLatin1String(PlombaAktivni)));
        for (q->Open(); !q->Eof(); q->Next()) {
            auto parcela = std::make_unique<TISKNParcela>();
            parcela->SetID(q->Text(QStringLiteral("id")));
            parcela->NactiZRadku(*q);
            parcela->KatuzeKod = static_cast<int>(q->Int(QStringLiteral("katuze_kod")));
            parcela->BudID = q->Text(QStringLiteral("bud_id"));
            parcela->TelID = q->Text(QStringLiteral("tel_id"));
            parcela->CisloTel = CisloTel;
            plomba.bind(1, parcela->ID());
            parcela->Plomba = plomba.step() && plomba.columnInt64(0) != 0;
            // SQLite refuses to bind a new value to a statement that has been stepped and not
            // reset, so the next parcel depends on this.
            plomba.reset();
            FParcely->Add(std::move(parcela));
        }
        // Rows come in no promised order, and FindByID needs them sorted.
        FParcely->SortByID();
    }
    {
        platform::SqliteStatement q(
            AISKNDB.Spojeni(),
            QStringLiteral(
                "SELECT bud.id, bud.cislo_domovni, casobc.nazev, bud.tel_id, par.id, bud.typbud_kod FROM bud "
                "LEFT JOIN casobc ON casobc.kod = bud.caobce_kod LEFT JOIN par ON par.bud_id = bud.id "
                "WHERE bud.tel_id = ? AND bud.stav_dat = 0"));
        q.bind(1, AID);
        // A building on several parcels comes once per parcel; it is listed once.
        QSet<QString> nactene;
        while (q.step()) {
            // The row that comes first decides ParID; the other parcels of the building are passed
            // over.
            if (nactene.contains(q.columnText(0))) continue;
            nactene.insert(q.columnText(0));
            auto budova = std::make_unique<TISKNBudova>();
            budova->SetID(q.columnText(0));
            budova->CisloDomovni = static_cast<int>(q.columnInt64(1));
            budova->CastObce = q.columnText(2);
            budova->TelID = q.columnText(3);
            budova->ParID = q.columnText(4);
            // The code is stored as read, while QueryParam turns unknown ones into 7. NULL gives 0
            // here, for which the abbreviation is empty.
            budova->TypBudovy = static_cast<int>(q.columnInt64(5));
            budova->CisloTel = CisloTel;
            FBudovy->Add(std::move(budova));
        }
        FBudovy->SortByID();
    }
    TISKNListina listina;
    listina.InitQueries(AISKNDB);
    // The three object tables are fixed names, never taken from outside.
    for (const char* tabulka : {"par", "bud", "jed"}) {
        // The table name goes in twice: for par the join reads "JOIN par o ON o.id = rl.par_id".
        // DISTINCT keeps a document attached to several objects of one table from repeating within
        // that pass.
        platform::SqliteStatement q(
            AISKNDB.Spojeni(),
            QStringLiteral("SELECT DISTINCT rl.listin_id FROM rl JOIN %1 o ON o.id = rl.%1_id "
                           "WHERE o.tel_id = ? AND rl.listin_id IS NOT NULL")
                .arg(QLatin1String(tabulka)));
        q.bind(1, AID);
        while (q.step()) {
            const QString id = q.columnText(0);
            // VypisParam runs its own two statements, so the outer one can stay on its row
            // meanwhile. A document it can't find is still listed, with an empty text.
            FListiny->Add(id, listina.VypisParam(id));
        }
    }
    // Sorting by document id once after all three passes lets Find use the binary search.
    FListiny->Sort();
}
