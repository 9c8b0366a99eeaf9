// The owners data module on the databases of the real files: the owners, the looked-up parcel,
// the import into the job and the accuracy code agree with what the files' data lines hold.

#include "DM3Support.h"
#include "TestSupport.h"
#include "document/Ciselniky.h"
#include "document/PuvParc.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "lookups/NahlParc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QSet>

#include <memory>

namespace {

using TRadek = QHash<QString, QString>;
using TRadky = QList<TRadek>;

QString Spi()
{
    return vfktest::SkutecnySoubor(QStringLiteral("spi_789160.vfk"));
}

QString Mapa()
{
    return vfktest::SkutecnySoubor(QStringLiteral("mapa_789160.vfk"));
}

TRadky Blok(const QString& soubor, const char* jmeno)
{
    // The expected values come from the data lines of the file itself and not from the database
    // under test, so an error in the import cannot hide in both sides of a comparison.
    return vfktest::DataBloku(soubor, QByteArray(jmeno));
}

TRadky Kde(const TRadky& radky, const QString& sloupec, const QString& hodnota)
{
    // Keeps the order of the file, which the list comparisons below rely on. Values are compared
    // as text, so "1" does not match "01".
    TRadky vysledek;
    for (const TRadek& r : radky)
        if (r.value(sloupec) == hodnota) vysledek.append(r);
    return vysledek;
}

TRadek Prvni(const TRadky& radky, const QString& sloupec, const QString& hodnota)
{
    // With no match, value(0) gives an empty row whose columns all read as empty text. Lookups can
    // therefore be chained without checks, but a broken reference shows up only as an empty
    // expected value, which is why some tests also assert that their data is not empty.
    return Kde(radky, sloupec, hodnota).value(0);
}

// The owner's text as the file's OPSUB line gives it: the name, then for a person or a legal
// entity the titles, surname and first name, the address and the identification numbers.
QString TextSubjektu(const TRadek& s)
{
    QString t = s.value("nazev").trimmed();
    if (!t.isEmpty()) t += ' ';
    // A BSM subject ends here with the blank after its name still in place, and the comparisons
    // are exact, so the blank counts.
    if (s.value("opsub_type") == "BSM") return t;
    if (!s.value("titul_pred_jmenem").isEmpty()) t += s.value("titul_pred_jmenem") + ' ';
    // The blank between surname and first name is added even when both are empty: an entity named
    // "Obec" gives "Obec" with two blanks before the comma.
    t += s.value("prijmeni") + ' ' + s.value("jmeno");
    if (!s.value("titul_za_jmenem").isEmpty()) t += ' ' + s.value("titul_za_jmenem");
    const QString cd = s.value("cislo_domovni"), co = s.value("cislo_orientacni");
    // The slash stands only between two numbers: 12 and 5 give "12/5", while 12 alone gives "12".
    // With neither, the blank after the street remains.
    t += ", " + s.value("nazev_ulice") + ' ' + cd + (!cd.isEmpty() && !co.isEmpty() ? "/" : "") + co;
    t += ", " + s.value("cast_obce") + ", " + s.value("psc");
    // The city district, when filled in, takes the place of the municipality.
    const QString mc = s.value("mestska_cast").trimmed();
    t += ' ' + (mc.isEmpty() ? s.value("obec") : mc) + ' ' + s.value("stat");
    // Trimming drops the blanks left by missing numbers at the end, but one before a lone ico
    // stays, as in "RČ/IČO: 123".
    return t + ", " +
           ("RČ/IČO:" + s.value("rodne_cislo") + ' ' + s.value("ico") + ' ' + s.value("doplnek_ico"))
               .trimmed();
}

// Shares other than a whole are written before the owner.
QStringList Vlastnici(const TRadky& vla, const TRadky& opsub, const QString& telId)
{
    QStringList radky;
    for (const TRadek& v : Kde(vla, "tel_id", telId)) {
        // The denominator alone decides: 1 counts as a whole and adds nothing, while 1 and 2 put
        // "1/2 " before the owner's text.
        const QString jm = v.value("podil_jmenovatel");
        const QString podil = jm == "1" ? QString() : v.value("podil_citatel") + '/' + jm + ' ';
        radky.append(podil + TextSubjektu(Prvni(opsub, "id", v.value("opsub_id"))));
    }
    return radky;
}

// One module, opened on a copy of the descriptive file, serves all tests of the suite, while the
// expected rows are read again for each test. The module keeps its current parcel from one test to
// the next, so a test has to select its own with Parcela before it reads any details.
class RealnyDM3 : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Without the file s_modul stays null and s_otevreno false, and the assertion in SetUp
        // then keeps the tests away from the null pointer.
        if (!QFileInfo::exists(Spi())) return;
        s_modul = std::make_unique<TModul>();
        s_otevreno = s_modul->Otevri(s_modul->Kopie(QStringLiteral("spi_789160.vfk")));
    }
    // The module is released with the suite; left to the static pointer it would live until the
    // program ends.
    static void TearDownTestSuite() { s_modul.reset(); }
    void SetUp() override
    {
        KVZ_POTREBUJE_SOUBOR(Spi());
        ASSERT_TRUE(s_otevreno);
        m = s_modul.get();
        m->dm.OmezKUKodem(QStringLiteral("789160"));
        opsub = Blok(Spi(), "OPSUB");
        vla = Blok(Spi(), "VLA");
        tel = Blok(Spi(), "TEL");
        par = Blok(Spi(), "PAR");
    }
    using TModul = dm3test::TModul;
    static inline std::unique_ptr<TModul> s_modul;
    static inline bool s_otevreno = false;
    // Borrowed from s_modul and set anew for each test; it must not be deleted.
    TModul* m = nullptr;
    TRadky opsub, vla, tel, par;
};

} // namespace

TEST_F(RealnyDM3, SubjectTextsAndOwnerLinesAreThoseOfTheFile)
{
    ASSERT_FALSE(opsub.isEmpty());
    for (const TRadek& s : std::as_const(opsub))
        EXPECT_EQ(m->dm.Pridej(s.value("id")), TextSubjektu(s)) << qPrintable(s.value("id"));

    // Every sheet, among them sheets of one owner and of several.
    QSet<qsizetype> pocty;
    // The sizes of the owner lists are collected so that the two checks after the loop can prove
    // that the file holds sheets with one owner and with two. Otherwise the loop could pass
    // without ever having tried a shared sheet.
    for (const TRadek& t : std::as_const(tel)) {
        const QStringList ocekavane = Vlastnici(vla, opsub, t.value("id"));
        pocty.insert(ocekavane.size());
        EXPECT_EQ(m->dm.RadkyVlastniku(t.value("id")), ocekavane) << qPrintable(t.value("cislo_tel"));
    }
    EXPECT_TRUE(pocty.contains(1));
    EXPECT_TRUE(pocty.contains(2));

    // The current parcel shows the owners and the number of its sheet.
    for (const char* id : {"61253138010", "61253134010", "2933121306"}) {
        SCOPED_TRACE(id);
        const TRadek p = Prvni(par, "id", id);
        ASSERT_TRUE(m->Parcela(id));
        EXPECT_EQ(m->dm.Detail().Vlastnici, Vlastnici(vla, opsub, p.value("tel_id")));
        // The parcel refers to its sheet by tel_id, the key of the TEL line; the number shown to
        // the user is that line's cislo_tel.
        EXPECT_EQ(m->dm.Detail().CisloLV, Prvni(tel, "id", p.value("tel_id")).value("cislo_tel"));
    }
}

TEST_F(RealnyDM3, KNParcelsLandInTheExistingParcelsWithTheFilesValues)
{
    const TRadky bdp = Blok(Spi(), "BDP"), bud = Blok(Spi(), "BUD"), typbud = Blok(Spi(), "TYPBUD"),
                 zpvybu = Blok(Spi(), "ZPVYBU"), zpvypo = Blok(Spi(), "ZPVYPO");
    TSoubor soubor;
    GlobSoubor = &soubor;
    // With BPEJ parts, with a land use, with a building.
    for (const char* id : {"61253138010", "61253137010", "2933121306"}) {
        SCOPED_TRACE(id);
        const TRadek p = Prvni(par, "id", id);
        ASSERT_TRUE(m->Parcela(id));
        ASSERT_TRUE(m->dm.ImportujParcelu(soubor));

        // Builds the key under which the parcel is looked up: the main number 70 with the
        // subdivision 2 and numbering kind 1 gives "-70/2", and without a subdivision the slash is
        // left out as well.
        QString pc = p.value("kmenove_cislo_par");
        if (!p.value("poddeleni_cisla_par").isEmpty()) pc += '/' + p.value("poddeleni_cisla_par");
        if (p.value("druh_cislovani_par") == "1") pc.prepend('-');
        // The cast gives null both for a parcel that was not found and for an object of another
        // type, so the assertion after it covers the two.
        const auto* r = dynamic_cast<const TPuvParc*>(soubor.ColPuvParc->HledejParcelu(pc));
        ASSERT_NE(r, nullptr) << qPrintable(pc);
        EXPECT_EQ(r->Data.CisloKU.str(), p.value("katuze_kod"));
        EXPECT_EQ(r->Data.vym, p.value("vymera_parcely").toInt());
        // An empty code reads as 0 through toInt, so a parcel without one is expected to hold 0.
        EXPECT_EQ(r->Data.zpu, p.value("zpurvy_kod").toInt());
        // The descriptive file holds no boundary points: the code of a computed area.
        EXPECT_EQ(r->Data.KodK, 3);
        QString druh = p.value("drupoz_kod");
        QString typStav;
        // A building takes precedence over the land use. With one, Druh stays the bare land type
        // code and the building goes to TypStav, its number set right after the abbreviation:
        // "č.p.", 12 and "rod.dům" would give "č.p.12/rod.dům". Without one, the abbreviation of
        // the use follows the land type after a slash.
        if (!p.value("bud_id").isEmpty()) {
            const TRadek b = Prvni(bud, "id", p.value("bud_id"));
            typStav = Prvni(typbud, "kod", b.value("typbud_kod")).value("zkratka") +
                      b.value("cislo_domovni") + '/' +
                      Prvni(zpvybu, "kod", b.value("zpvybu_kod")).value("zkratka");
            EXPECT_FALSE(typStav.isEmpty());
        } else if (!p.value("zpvypa_kod").isEmpty()) {
            druh += '/' + Prvni(zpvypo, "kod", p.value("zpvypa_kod")).value("zkratka");
        }
        EXPECT_EQ(r->Data.Druh.str(), druh);
        EXPECT_EQ(r->Data.TypStav.str(), typStav);
        EXPECT_EQ(r->Data.CisloLV.str(), Prvni(tel, "id", p.value("tel_id")).value("cislo_tel"));
        QStringList bpej, ocekavaneBPEJ;
        for (qsizetype i = 0; i < r->ColBPEJ.Count(); ++i)
            bpej.append(r->ColBPEJ.Items(i).Cislo.str() + ' ' + QString::number(r->ColBPEJ.Items(i).Vym));
        // Only lines with stav_dat 0 are expected; the others belong to the same parcel in the
        // file but must not be imported.
        for (const TRadek& b : Kde(bdp, "par_id", id))
            if (b.value("stav_dat") == "0")
                ocekavaneBPEJ.append(b.value("bpej_kod") + ' ' + b.value("vymera"));
        EXPECT_EQ(bpej, ocekavaneBPEJ);
    }
    // Three imports have to leave exactly three parcels, so none of them was entered twice or
    // brought another one with it.
    EXPECT_EQ(soubor.ColPuvParc->Count(), 3);
    // At least one of the parcels must have BPEJ parts, or the comparisons in the loop would only
    // have matched empty lists.
    EXPECT_FALSE(static_cast<const TPuvParc*>(soubor.ColPuvParc->Items(0))->ColBPEJ.Count() == 0 &&
                 static_cast<const TPuvParc*>(soubor.ColPuvParc->Items(1))->ColBPEJ.Count() == 0 &&
                 static_cast<const TPuvParc*>(soubor.ColPuvParc->Items(2))->ColBPEJ.Count() == 0);
    GlobSoubor = nullptr;
}

TEST_F(RealnyDM3, TheLookedUpKNParcelHoldsTheFilesValuesAndLists)
{
    const TRadky bdp = Blok(Spi(), "BDP"), jpv = Blok(Spi(), "JPV"), typrav = Blok(Spi(), "TYPRAV"),
                 rzo = Blok(Spi(), "RZO"), zpochn = Blok(Spi(), "ZPOCHN"), zpvypo = Blok(Spi(), "ZPVYPO"),
                 maplis = Blok(Spi(), "MAPLIS"), katuze = Blok(Spi(), "KATUZE");
    const QString id = QStringLiteral("61253134010");
    const TRadek p = Prvni(par, "id", id);
    ASSERT_TRUE(m->Parcela(id));
    const std::unique_ptr<TNahlParc> n = m->dm.NahlParc();
    ASSERT_NE(n, nullptr);
    // The blank after the closing bracket is part of the value; the parcel read from the service's
    // page carries the same one for the type PKN.
    EXPECT_EQ(n->ku, Prvni(katuze, "kod", p.value("katuze_kod")).value("nazev") + " [" +
                         p.value("katuze_kod") + "] ");
    // The main number alone is right only because this parcel has no subdivision and no minus
    // sign. Another id would need the number put together as in the import test.
    EXPECT_EQ(n->PC, p.value("kmenove_cislo_par"));
    EXPECT_EQ(n->vym, p.value("vymera_parcely"));
    EXPECT_EQ(n->kva, p.value("zpurvy_kod"));
    EXPECT_EQ(n->KK, QStringLiteral("3"));
    EXPECT_EQ(n->typ, QStringLiteral("PKN"));
    EXPECT_EQ(n->ML, Prvni(maplis, "id", p.value("maplis_kod")).value("oznaceni_mapoveho_listu"));
    EXPECT_EQ(n->druh, p.value("drupoz_kod"));
    EXPECT_EQ(n->vyu, Prvni(zpvypo, "kod", p.value("zpvypa_kod")).value("zkratka"));
    EXPECT_EQ(n->LV, Prvni(tel, "id", p.value("tel_id")).value("cislo_tel"));
    EXPECT_EQ(n->ParcKN, QString());
    EXPECT_EQ(n->Vlastnici, Vlastnici(vla, opsub, p.value("tel_id")));
    ASSERT_FALSE(n->Vlastnici.isEmpty());

    QStringList bpej;
    for (const TRadek& b : Kde(bdp, "par_id", id))
        if (b.value("stav_dat") == "0") bpej.append(b.value("bpej_kod") + ' ' + b.value("vymera"));
    EXPECT_EQ(n->BPEJ, bpej);
    ASSERT_FALSE(bpej.isEmpty());

    // The easements burdening the parcel, each with the subject entitled.
    QStringList omezeni;
    // The column par_id_k picks the easements that burden the parcel. Each line gives one entry
    // with the name of the right and its description and, if opsub_id_pro is filled in, a second
    // one right after it with the entitled subject. The two blanks after "oprávněný :" are part of
    // the expected text.
    for (const TRadek& j : Kde(jpv, "par_id_k", id)) {
        omezeni.append(Prvni(typrav, "kod", j.value("typrav_kod")).value("nazev") + ": " +
                       j.value("popis_pravniho_vztahu"));
        if (!j.value("opsub_id_pro").isEmpty())
            omezeni.append("oprávněný :  " + TextSubjektu(Prvni(opsub, "id", j.value("opsub_id_pro"))));
    }
    EXPECT_EQ(n->Omezeni, omezeni);
    ASSERT_FALSE(omezeni.isEmpty());
    EXPECT_TRUE(n->JineZapisy.isEmpty());
    EXPECT_TRUE(n->Nesoulady.isEmpty());

    QStringList ochrana;
    // The code column is spelled zpochr_kod although the block it points to is ZPOCHN.
    for (const TRadek& r : Kde(rzo, "par_id", id))
        ochrana.append(Prvni(zpochn, "kod", r.value("zpochr_kod")).value("nazev"));
    EXPECT_EQ(n->Ochrana, ochrana);
    EXPECT_TRUE(n->Dalsi.isEmpty());
}

TEST_F(RealnyDM3, TheBuildingOnAParcelGivesItsUseCaptionAndText)
{
    const TRadky bud = Blok(Spi(), "BUD"), typbud = Blok(Spi(), "TYPBUD"), zpvybu = Blok(Spi(), "ZPVYBU");
    const TRadek p = Prvni(par, "id", "2933121306");
    const TRadek b = Prvni(bud, "id", p.value("bud_id"));
    // Checked first because the caption and the note expected below hold only for a building that
    // is part of the parcel.
    ASSERT_EQ(b.value("je_soucasti"), QStringLiteral("P"));
    ASSERT_TRUE(m->Parcela(QStringLiteral("2933121306")));
    const TDetailParcelyVFK& d = m->dm.Detail();
    EXPECT_TRUE(d.Budova.Je);
    EXPECT_EQ(d.TitulekBudovy, QStringLiteral(" Součástí pozemku je stavba: "));
    // The detail gives the use by its full name, while vyu of the looked-up parcel, checked at the
    // end, ends with its abbreviation.
    EXPECT_EQ(d.Vyuziti, Prvni(zpvybu, "kod", b.value("zpvybu_kod")).value("nazev"));
    const auto n = m->dm.NahlParc();
    EXPECT_EQ(n->PC, "-" + p.value("kmenove_cislo_par") + "/" + p.value("poddeleni_cisla_par"));
    EXPECT_EQ(n->Dalsi, QStringList({QStringLiteral("Stavba je součástí pozemku")}));
    const TRadek t = Prvni(typbud, "kod", b.value("typbud_kod"));
    // Here a blank separates the abbreviation from the house number and the parts are joined by ";
    // ", unlike TypStav in the import, which has no blank there and a slash before the use.
    EXPECT_EQ(n->vyu, t.value("nazev") + "; " + t.value("zkratka") + " " + b.value("cislo_domovni") + "; " +
                          Prvni(zpvybu, "kod", b.value("zpvybu_kod")).value("zkratka"));
}

// ---------------------------------------------------------------- both files in one database

namespace {

// The quality code that the boundary points of the map file give a parcel.
int OcekavanyKod(const QString& parId, int zpurvy, const TRadky& hp,
                 const QMultiHash<QString, QString>& bodyHranice, const QHash<QString, QString>& kodBodu)
{
    // The best code found so far is kept in b, ranked by KvalitaPriorita and not by its size,
    // while a only remembers whether some point had code 4. Both start at 0, which stands for no
    // code yet.
    int a = 0, b = 0;
    for (const TRadek& h : hp) {
        // A boundary line names the parcels on its two sides, so it counts for a parcel named in
        // either column.
        if (h.value("par_id_1") != parId && h.value("par_id_2") != parId) continue;
        for (const QString& bod : bodyHranice.values(h.value("id"))) {
            if (!kodBodu.contains(bod)) continue;
            const int c = kodBodu.value(bod).toInt();
            // Keeps c within 0 to 8 before it is used as an index. A point with an empty code
            // reads as 0 and passes.
            if (c < 0 || c > 8) continue;
            if (c == 4) a = 4;
            if (KvalitaPriorita[b] < KvalitaPriorita[c]) b = c;
        }
    }
    // When the parcel has a zpurvy code above 0, a winner other than 3 or 4 is dropped for a. If 8
    // wins and no point had code 4, b becomes 0 and the result is 3; had one point had code 4, it
    // would be 4. A parcel without any points ends at 3 too.
    if (b != 3 && b != 4 && zpurvy > 0) b = a;
    return b == 0 ? 3 : b;
}

} // namespace

TEST(DM3ObaSoubory, TheAccuracyCodeOfEveryParcelFollowsItsBoundaryPoints)
{
    KVZ_POTREBUJE_SOUBOR(Spi());
    KVZ_POTREBUJE_SOUBOR(Mapa());
    // One file holding the blocks of both: the descriptive file without its end line, then the
    // map file's blocks (its header describes the same export).
    QByteArray spojeny = testsupport::readAll(Spi());
    // Cuts the text at its last "&K", so that the end line does not stand before the blocks of the
    // map file; the end line of that file closes the joined text.
    spojeny.truncate(spojeny.lastIndexOf("&K"));
    const QByteArray mapa = testsupport::readAll(Mapa());
    // Adding 1 steps over the line break, so the added text begins with the "&B" of the first
    // block and leaves the second header out.
    spojeny += mapa.mid(mapa.indexOf("\n&B") + 1);
    dm3test::TModul m;
    ASSERT_TRUE(m.Otevri(m.Zapis(QStringLiteral("spojeny.vfk"), spojeny)));

    const TRadky par = Blok(Spi(), "PAR"), hp = Blok(Mapa(), "HP");
    // A multi-hash, because one boundary line has several points. SBP lines without an hp_id
    // belong to no boundary line and are left out.
    QMultiHash<QString, QString> bodyHranice;
    for (const TRadek& s : Blok(Mapa(), "SBP"))
        if (!s.value("hp_id").isEmpty()) bodyHranice.insert(s.value("hp_id"), s.value("bp_id"));
    QHash<QString, QString> kodBodu;
    for (const TRadek& s : Blok(Mapa(), "SOBR"))
        kodBodu.insert(s.value("id"), s.value("kodchb_kod"));

    QHash<int, int> rozlozeni;
    int sBody = 0;
    m.dm.OmezKUKodem(QStringLiteral("789160"));
    // Makes sure that the loop really goes over a large set; with no parcels it would pass without
    // checking anything.
    ASSERT_GT(m.dm.PocetParcel(), 100);
    for (int i = 0; i < m.dm.PocetParcel(); ++i) {
        // Parcela and Detail both speak of the parcel set here, so this call has to come first in
        // each round.
        ASSERT_TRUE(m.dm.NastavParcelu(i));
        const TParcelaVFK& p = *m.dm.Parcela();
        const int ocekavany = OcekavanyKod(p.ID, p.ZpurvyKod.toInt(), hp, bodyHranice, kodBodu);
        EXPECT_EQ(m.dm.Detail().KodPresnosti, ocekavany) << qPrintable(p.Cislo());
        ++rozlozeni[ocekavany];
        // Stops at the first boundary line that touches the parcel, so sBody counts parcels and
        // not lines.
        for (const TRadek& h : hp)
            if (h.value("par_id_1") == p.ID || h.value("par_id_2") == p.ID) {
                ++sBody;
                break;
            }
    }
    // The map file gives most parcels their boundary points; its points carry no quality code
    // (the file is anonymised), so the areas computed from coordinates get 3.
    EXPECT_GT(sBody, m.dm.PocetParcel() / 2);
    // The counts play no part, only the codes that occurred. A map file whose points carry quality
    // codes could fail here even though the comparison in the loop holds, since OcekavanyKod
    // follows the points.
    EXPECT_EQ(rozlozeni.keys(), QList<int>({3}));
}
