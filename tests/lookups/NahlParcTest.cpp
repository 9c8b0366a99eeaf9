// Looked-up parcels: read from pages authored here, their text of details, and their import
// into the input data.

#include "lookups/NahlParc.h"
#include "TestSupport.h"
#include "document/DokumentFixture.h"
#include "lookups/CteniStranky.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using platform::ScriptedResponder;

// Follows a looked-up parcel from a saved page to the document: TCteniStranky splits the page into
// lines and links, ZpracujStranku builds a TNahlParc from the lines, and VratTXT or ImportDoVstDat
// turns that object into text or into a row. The first tests read whole pages; later ones fill the
// fields by hand to try one rule at a time. A typ of PKN ends in ColPuvParc, the other types tried
// here in ColPozParc. The import tests share the fixture's doc and the globals DataZmenena and
// VychKodKN, so a test that depends on their state sets it first.
const QString Server = QStringLiteral("https://nahlizenidokn.cuzk.gov.cz");

// KVZ_TEST_SOURCE_DIR has to be a string literal, because it is joined to the rest of the path at
// compile time. The pages are read from the source tree, not from the build folder.
QString Stranka(const char* Jmeno)
{
    return QStringLiteral(KVZ_TEST_SOURCE_DIR "/lookups/data/") + QLatin1String(Jmeno);
}

// Reads the page as the lookup window does.
std::unique_ptr<TNahlParc> ParcelaZeStranky(const char* Jmeno, QStringList* Odkazy = nullptr)
{
    TCteniStranky Cteni(Server);
    // An unreadable page gives a null pointer and leaves Odkazy untouched, so callers assert the
    // result before they use it.
    if (!Cteni.Cti(Stranka(Jmeno))) return nullptr;
    if (Odkazy) *Odkazy = Cteni.Odkazy();
    return ZpracujStranku(Cteni.Radky());
}

TEST(NahlParcStranka, KnParcelFieldsAndBlocks)
{
    const std::unique_ptr<TNahlParc> P = ParcelaZeStranky("parcela_kn.html");
    ASSERT_TRUE(P);
    EXPECT_EQ(P->PC, "65/12");
    EXPECT_EQ(P->vym, "2518");
    // The blank after the bracket is part of the value and reappears at the end of the detail
    // line. The other page yields the same text without it, so VratCisloKU has to accept both
    // forms.
    EXPECT_EQ(P->ku, "Litovice [600121] ");
    EXPECT_EQ(P->typ, "PKN");
    EXPECT_EQ(P->ML, "DKM");
    EXPECT_EQ(P->kva, "2");
    EXPECT_EQ(P->KK, "");
    // The land type stays a code here. VratTXT prints 14 as "ostat. pl.", while the import stores
    // the code itself, joined with vyu as "14/zeleň".
    EXPECT_EQ(P->druh, "14");
    EXPECT_EQ(P->vyu, "zeleň");
    EXPECT_EQ(P->LV, "1427");
    EXPECT_EQ(P->ParcKN, "");
    // The parentheses keep the commas inside the braces from splitting the macro's arguments;
    // lists of one item do without them.
    EXPECT_EQ(P->Vlastnici, (QStringList{"Dvořák Petr, Polní 211, 25301 Hostivice 1/2",
                                         "SJM Černý Karel a Černá Jana, Lipová 5, 25301 Hostivice 1/2"}));
    EXPECT_EQ(P->Nesoulady, QStringList{"Nesoulad výměry parcely v katastru"});
    EXPECT_EQ(P->Ochrana, (QStringList{"zemědělský půdní fond", "ochranné pásmo vodního zdroje"}));
    EXPECT_EQ(P->BPEJ, (QStringList{"52611 2000", "52654 518"}));
    EXPECT_EQ(P->VybranaPrava, QStringList{"Předkupní právo Obec Hostivice"});
    EXPECT_EQ(P->Omezeni, (QStringList{"Věcné břemeno chůze a jízdy Parcela: -70 Parcela: 65/12",
                                       "Zástavní právo smluvní Banka a.s. Parcela: 65/12"}));
    EXPECT_EQ(P->JineZapisy, QStringList{"Změna výměr obnovou operátu Parcela: 65/12"});
    EXPECT_TRUE(P->Dalsi.isEmpty());
}

TEST(NahlParcStranka, KnParcelDetailsLineByLine)
{
    const std::unique_ptr<TNahlParc> P = ParcelaZeStranky("parcela_kn.html");
    ASSERT_TRUE(P);
    // The list starts with a line of its own to prove that VratTXT appends and does not clear what
    // the caller has gathered.
    QStringList Radky{"předchozí"};
    P->VratTXT(Radky);
    // In the first line typ is padded to 3 characters, the number to 10 and the area to 7, all
    // aligned right. The LV takes 6 characters after "Vlastník:", so further owners are indented
    // by 9 + 6 + 1 = 16 blanks. Nesoulady come after the other records here, and a rule of 87
    // dashes closes the parcel.
    const QStringList Ocekavane = {
        "předchozí",
        "PKN     65/12   2518m2 kv2 ostat. pl., zeleň, DKM, Litovice [600121] ",
        "Vlastník:  1427 Dvořák Petr, Polní 211, 25301 Hostivice 1/2",
        "                SJM Černý Karel a Černá Jana, Lipová 5, 25301 Hostivice 1/2",
        "BPEJ: 52611 2000",
        "        52654 518",
        "Vybraná jiná práva: Předkupní právo Obec Hostivice",
        "Omezení: Věcné břemeno chůze a jízdy Parcela: -70 Parcela: 65/12",
        "        Zástavní právo smluvní Banka a.s. Parcela: 65/12",
        "Jiné zápisy: Změna výměr obnovou operátu Parcela: 65/12",
        "Nesoulady: Nesoulad výměry parcely v katastru",
        "Způsob ochrany nemovitosti: zemědělský půdní fond",
        "                            ochranné pásmo vodního zdroje",
        QString(87, QLatin1Char('-')),
    };
    EXPECT_EQ(Radky, Ocekavane);
}

TEST(NahlParcStranka, ZeParcelWithItsLinkToTheKnParcel)
{
    QStringList Odkazy;
    const std::unique_ptr<TNahlParc> P = ParcelaZeStranky("parcela_ze.html", &Odkazy);
    ASSERT_TRUE(P);
    EXPECT_EQ(P->PC, "123/4 díl 2");
    EXPECT_EQ(P->vym, "1520");
    EXPECT_EQ(P->ku, "Litovice [600121]");
    EXPECT_EQ(P->typ, "PK");
    // When the page names no LV, its sentence takes the place of the number. VratTXT prints it as
    // it stands, and the import has to turn it into an empty CisloLV.
    EXPECT_EQ(P->LV, "Parcela není zapsána na LV");
    EXPECT_EQ(P->ParcKN, "65/12");
    EXPECT_EQ(P->BPEJ, QStringList{"52611 1520"});
    // The reader returns links of all kinds, foreign hosts and mail addresses included; choosing
    // among them is left to OdkazyKNasledovani.
    EXPECT_EQ(Odkazy, (QStringList{"https://nahlizenidokn.cuzk.gov.cz/ZobrazObjekt.aspx?encrypted=PAR~65-12",
                                   "https://jinde.example.org/ZobrazObjekt.aspx?encrypted=PAR~1",
                                   "ZobrazObjekt.aspx?encrypted=PAR~70", "/Napoveda.aspx",
                                   "mailto:podatelna@example.org"}));
    // Only object links on the given server remain. The absolute one loses the server part, the
    // relative one stays as written, and the other host, the help page and the mail address drop
    // out.
    EXPECT_EQ(OdkazyKNasledovani(Odkazy, Server),
              (QStringList{"/ZobrazObjekt.aspx?encrypted=PAR~65-12", "ZobrazObjekt.aspx?encrypted=PAR~70"}));

    QStringList Radky;
    P->VratTXT(Radky);
    // A number of 11 characters overflows its field of 10 without being cut, so no blank separates
    // it from "PK". Empty fields keep their commas, which gives "kv , , , ".
    EXPECT_EQ(Radky, (QStringList{" PK123/4 díl 2   1520m2 kv , , , Litovice [600121]",
                                  "Odkaz na parcelu KN: 65/12", "Vlastník:Parcela není zapsána na LV",
                                  "BPEJ: 52611 1520", QString(87, QLatin1Char('-'))}));
}

TEST(NahlParcTxt, AccuracyCodeLandTypeAndFurtherLines)
{
    struct TPripad
    {
        QString druh;
        QString KK;
        QString Prvni;
    };
    // Codes 2 and 13 have names, and 9 prints as nothing. Code 15 and the word "les" are printed
    // unchanged. KK adds its own item only when it is filled.
    const TPripad Pripady[] = {
        {"2", "", "PKN       -70    532m2 kv1 orná půda, , , X "},
        {"13", "3", "PKN       -70    532m2 kv1 KK3 zast. pl., , , X "},
        {"9", "", "PKN       -70    532m2 kv1 , , , X "},
        {"15", "", "PKN       -70    532m2 kv1 15, , , X "},
        {"les", "", "PKN       -70    532m2 kv1 les, , , X "},
    };
    for (const TPripad& p : Pripady) {
        TNahlParc P;
        P.typ = "PKN";
        P.PC = "-70";
        P.vym = "532";
        P.kva = "1";
        P.ku = "X ";
        P.druh = p.druh;
        P.KK = p.KK;
        P.Dalsi = QStringList{"Stavba je součástí pozemku"};
        QStringList Radky;
        P.VratTXT(Radky);
        // The four lines are the heading, the owner, the one line from Dalsi and the closing rule.
        // The assertion stops the test before a shorter list is indexed.
        ASSERT_EQ(Radky.size(), 4) << qPrintable(p.druh);
        EXPECT_EQ(Radky[0], p.Prvni);
        // An empty LV still takes its six characters, so the line ends in blanks.
        EXPECT_EQ(Radky[1], "Vlastník:      ");
        EXPECT_EQ(Radky[2], "Stavba je součástí pozemku");
    }
}

TEST(NahlParcKU, CodeBetweenTheBrackets)
{
    // The code counts only if the text between "[" and a later "]" is a plain number: a letter, a
    // blank, nothing at all or brackets in reverse order give an empty string. Eleven nines give
    // one too, as they exceed a 32-bit integer.
    const std::pair<QString, QString> Pripady[] = {
        {"Litovice [600121] ", "600121"},
        {"Litovice [600121]", "600121"},
        {"Litovice", ""},
        {"Litovice [60A121]", ""},
        {"Litovice []", ""},
        {"Litovice [ 600121]", ""},
        {"Litovice [600121", ""},
        {"Litovice ]1[", ""},
        {"X [99999999999]", ""},
    };
    for (const auto& [ku, Kod] : Pripady) {
        TNahlParc P;
        P.ku = ku;
        EXPECT_EQ(P.VratCisloKU(), Kod) << qPrintable(ku);
    }
}

class NahlParcImport : public DokumentTest
{
protected:
    // Null stands for no row as well as for several, so asserting the pointer also proves that the
    // import added exactly one.
    const TPuvParc* JedinaPuv() const
    {
        return doc->ColPuvParc->Count() == 1 ? doc->ColPuvParc->Radek(0) : nullptr;
    }
    const TPozParc* JedinaPoz() const
    {
        return doc->ColPozParc->Count() == 1 ? doc->ColPozParc->Radek(0) : nullptr;
    }
};

TEST_F(NahlParcImport, KnPageBecomesAnExistingParcel)
{
    const std::unique_ptr<TNahlParc> P = ParcelaZeStranky("parcela_kn.html");
    ASSERT_TRUE(P);
    // Cleared first, so that the true value checked below can only come from the import.
    DataZmenena = false;
    ScriptedResponder Odpovedi;
    ASSERT_TRUE(P->ImportDoVstDat(*doc));
    EXPECT_TRUE(Odpovedi.asked().isEmpty());
    const TPuvParc* R = JedinaPuv();
    ASSERT_TRUE(R);
    EXPECT_EQ(R->Data.pc, "65/12");
    EXPECT_EQ(R->Data.CisloKU, "600121");
    EXPECT_EQ(R->Data.vym, 2518);
    EXPECT_EQ(R->Data.zpu, 2);
    // Nothing on the page gives this 3 directly: KK is empty, and kva "2" leads to code 3.
    EXPECT_EQ(R->Data.KodK, 3);
    EXPECT_EQ(R->Data.Druh, "14/zeleň");
    EXPECT_EQ(R->Data.TypStav, "");
    EXPECT_EQ(R->Data.CisloLV, "1427");
    ASSERT_EQ(R->ColBPEJ.Count(), 2);
    EXPECT_EQ(R->ColBPEJ.Items(0).Cislo, "52611");
    EXPECT_EQ(R->ColBPEJ.Items(0).Vym, 2000);
    EXPECT_EQ(R->ColBPEJ.Items(1).Cislo, "52654");
    EXPECT_EQ(R->ColBPEJ.Items(1).Vym, 518);
    // The new row must also be in the filtered list, not just in the collection.
    EXPECT_EQ(doc->ColPuvParc->FiltrCol().size(), 1);
    EXPECT_TRUE(DataZmenena);
    EXPECT_EQ(doc->ColPozParc->Count(), 0);
}

TEST_F(NahlParcImport, ZePageBecomesAZeParcel)
{
    const std::unique_ptr<TNahlParc> P = ParcelaZeStranky("parcela_ze.html");
    ASSERT_TRUE(P);
    ASSERT_TRUE(P->ImportDoVstDat(*doc));
    const TPozParc* R = JedinaPoz();
    ASSERT_TRUE(R);
    EXPECT_EQ(R->Data.pc, "123/4/2");
    EXPECT_EQ(R->Data.CisloKU, "600121");
    EXPECT_EQ(R->Data.vym, 1520);
    EXPECT_EQ(R->Data.CisloLV, "");
    // The page's "52611 1520" is reduced to the number; this kind of row gets no list of areas.
    EXPECT_EQ(R->Data.BPEJ, "52611");
    EXPECT_EQ(R->Data.DruhPodkl, 0);
    EXPECT_EQ(doc->ColPuvParc->Count(), 0);
}

TEST_F(NahlParcImport, ZeNumbersSheetsAreasAndSources)
{
    // PC to BPEJ are the input and pc to DruhPodkl the expected row. PC and pc differ in case
    // only, so take care when adding a row.
    struct TPripad
    {
        QString PC;
        QString typ;
        QString ku;
        QString LV;
        QString vym;
        QStringList BPEJ;
        // "díl" becomes a third part after a slash, and a missing second part becomes 0, so "123
        // díl 2" gives "123/0/2". Long numbers are shortened: "1234/567 díl 1" ends after nine
        // characters as "1234/567/", and a part 1234 keeps three digits.
        QString pc;
        QString CisloKU;
        // At most six characters are kept, so 1234567 becomes 123456.
        QString CisloLV;
        // Blanks around the number are accepted, so " 7 " gives 7, and so is a negative area.
        std::int32_t Vymera;
        // Filled only when there is exactly one entry and it contains a blank; the text before the
        // blank is taken, even "ab". Two entries, or "526" alone, give an empty string.
        QString BPEJText;
        // PK gives 0, GP and P give 1, and the remaining types tried here give 2.
        std::uint16_t DruhPodkl;
    };
    const TPripad Pripady[] = {
        {"123 díl 2", "PK", "A [600121]", "12", "10", {}, "123/0/2", "600121", "12", 10, "", 0},
        {"123/4 díl 2",
         "GP",
         "A [600121]",
         "12",
         "10",
         {"52611 10"},
         "123/4/2",
         "600121",
         "12",
         10,
         "52611",
         1},
        {"123/4", "P", "A", "Parcela není zapsána na LV", " 7 ", {"nemá"}, "123/4", "", "", 7, "", 1},
        {"5 díl 12",
         "EN",
         "A [6O0121]",
         "1234567",
         "0",
         {"52611 5", "52654 5"},
         "5/0/12",
         "",
         "123456",
         0,
         "",
         2},
        {"1234/567 díl 1", "xx", "A [1]", "", "-3", {"526"}, "1234/567/", "1", "", -3, "", 2},
        {"7 díl 1234", "PK", "A [1]", "", "1", {"ab 1"}, "7/0/123", "1", "", 1, "ab", 0},
    };
    for (const TPripad& p : Pripady) {
        // Without this the second case would find two rows, and JedinaPoz would return null.
        doc->Cisti();
        TNahlParc P;
        P.PC = p.PC;
        P.typ = p.typ;
        P.ku = p.ku;
        P.LV = p.LV;
        P.vym = p.vym;
        P.BPEJ = p.BPEJ;
        ASSERT_TRUE(P.ImportDoVstDat(*doc)) << qPrintable(p.PC);
        const TPozParc* R = JedinaPoz();
        ASSERT_TRUE(R) << qPrintable(p.PC);
        EXPECT_EQ(R->Data.pc, p.pc) << qPrintable(p.PC);
        EXPECT_EQ(R->Data.CisloKU, p.CisloKU) << qPrintable(p.PC);
        EXPECT_EQ(R->Data.CisloLV, p.CisloLV) << qPrintable(p.PC);
        EXPECT_EQ(R->Data.vym, p.Vymera) << qPrintable(p.PC);
        EXPECT_EQ(R->Data.BPEJ, p.BPEJText) << qPrintable(p.PC);
        EXPECT_EQ(R->Data.DruhPodkl, p.DruhPodkl) << qPrintable(p.PC);
    }
}

TEST_F(NahlParcImport, KnLandTypeBuildingAndAccuracyCode)
{
    struct TPripad
    {
        QString druh;
        QString vyu;
        QString kva;
        QString KK;
        // vyu follows the code after a slash unless it went to TypStav. The whole text is cut to
        // 30 characters, as the last case shows.
        QString Druh;
        // Filled for code 13 when vyu contains "č.p.", "č.e.", "bez čp/če" or "vod. dílo". Text
        // before that mark is dropped and the separator after it becomes a slash: "Litovice, č.p.
        // 12; rod.dům" gives "č.p. 12/rod.dům". A bare "če" is no mark, as "budova s če; č.e. 5"
        // shows.
        QString TypStav;
        std::uint8_t zpu;
        // A filled KK wins. Otherwise kva 2 gives 3, and kva 0 or the unreadable "x" leaves the
        // default.
        std::uint8_t KodK;
    };
    const TPripad Pripady[] = {
        {"14", "zeleň", "2", "", "14/zeleň", "", 2, 3},
        // A graphical area keeps the default quality code of new rows.
        {"2", "", "0", "", "2", "", 0, 7},
        {"2", "", "1", "8", "2", "", 1, 8},
        {"2", "", "0", "5", "2", "", 0, 5},
        {"13", "Litovice, č.p. 12; rod.dům", "2", "", "13", "č.p. 12/rod.dům", 2, 3},
        {"13", "budova s če; č.e. 5; rod.rekr", "2", "", "13", "č.e. 5/rod.rekr", 2, 3},
        {"13", "Litovice, č.p. 12", "2", "", "13", "č.p. 12", 2, 3},
        {"13", "bez čp/če: garáž", "2", "", "13", "bez čp/če/garáž", 2, 3},
        {"13", "vod. dílo, hráz př.", "2", "", "13", "vod. dílo/hráz př.", 2, 3},
        {"13", "Litovice: vod. dílo, jez", "2", "", "13", "vod. dílo/jez", 2, 3},
        {"13", "zbořeniště", "2", "", "13/zbořeniště", "", 2, 3},
        {"13", "společný dvůr", "2", "", "13/společný dvůr", "", 2, 3},
        {"13", "", "2", "", "13", "", 2, 3},
        {"11", "rybník", "x", "", "11/rybník", "", 0, 7},
        {"14", "ostatní komunikace velmi dlouhého popisu", "2", "", "14/ostatní komunikace velmi dl", "", 2,
         3},
    };
    // No other rule in the table yields 7, so a 7 in KodK shows that the default was kept.
    VychKodKN = 7;
    for (const TPripad& p : Pripady) {
        doc->Cisti();
        TNahlParc P;
        P.PC = "65/12";
        P.typ = "PKN";
        P.vym = "100";
        P.druh = p.druh;
        P.vyu = p.vyu;
        P.kva = p.kva;
        P.KK = p.KK;
        ASSERT_TRUE(P.ImportDoVstDat(*doc)) << qPrintable(p.vyu);
        const TPuvParc* R = JedinaPuv();
        ASSERT_TRUE(R) << qPrintable(p.vyu);
        EXPECT_EQ(R->Data.Druh, p.Druh) << qPrintable(p.vyu);
        EXPECT_EQ(R->Data.TypStav, p.TypStav) << qPrintable(p.vyu);
        EXPECT_EQ(R->Data.zpu, p.zpu) << qPrintable(p.vyu);
        EXPECT_EQ(R->Data.KodK, p.KodK) << qPrintable(p.vyu);
    }
}

TEST_F(NahlParcImport, KnBpejLines)
{
    TNahlParc P;
    P.PC = "1";
    P.typ = "PKN";
    P.vym = "10";
    // Eight lines give six rows. The area counts only if everything after the first blank is a
    // number, so "526 x" and "52611 12 m" keep their numbers with area 0. "5261199" is not
    // shortened.
    P.BPEJ = QStringList{"52611 2000", "", "  ", "nemá", "5 12", "526 x", "5261199 1", "52611 12 m"};
    ASSERT_TRUE(P.ImportDoVstDat(*doc));
    const TPuvParc* R = JedinaPuv();
    ASSERT_TRUE(R);
    const std::pair<QString, std::int32_t> Ocekavane[] = {
        {"52611", 2000}, {"", 0}, {"", 0}, {"526", 0}, {"5261199", 1}, {"52611", 0},
    };
    // Must be an assertion, since the loop indexes Ocekavane by the row count.
    ASSERT_EQ(R->ColBPEJ.Count(), qsizetype(std::size(Ocekavane)));
    for (qsizetype i = 0; i < R->ColBPEJ.Count(); ++i) {
        EXPECT_EQ(R->ColBPEJ.Items(i).Cislo, Ocekavane[i].first) << i;
        EXPECT_EQ(R->ColBPEJ.Items(i).Vym, Ocekavane[i].second) << i;
    }
}

TEST_F(NahlParcImport, AreaThatIsNoNumberStopsWithTheErrorBox)
{
    for (const QString& typ : {QStringLiteral("PKN"), QStringLiteral("PK")}) {
        // A blank inside the number is refused, although blanks around it are accepted in the
        // table of ZE parcels.
        for (const QString& vym : {QStringLiteral("12a"), QString(), QStringLiteral("1 520")}) {
            TNahlParc P;
            P.PC = "65/12";
            P.typ = typ;
            P.vym = vym;
            DataZmenena = false;
            // A new responder for each case keeps the count of boxes at one.
            ScriptedResponder Odpovedi;
            EXPECT_FALSE(P.ImportDoVstDat(*doc));
            ASSERT_EQ(Odpovedi.asked().size(), 1);
            EXPECT_EQ(Odpovedi.asked()[0].caption, "Chyba");
            EXPECT_EQ(Odpovedi.asked()[0].icon, platform::MessageIcon::Error);
            EXPECT_EQ(Odpovedi.asked()[0].text, "'" + vym + "' není platné číslo.");
            // A refused area must leave no half-filled row in either collection and must not mark
            // the data as changed.
            EXPECT_EQ(doc->ColPuvParc->Count(), 0);
            EXPECT_EQ(doc->ColPozParc->Count(), 0);
            EXPECT_FALSE(DataZmenena);
        }
    }
}

} // namespace
