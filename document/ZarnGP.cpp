/*
 * Loads a geometric plan's parcel file from its bytes and turns codes stored in it into short
 * Czech texts. LoadFromStream() reads the version mark first, because the version decides which
 * fields a parcel record has and whether the parts of parcels follow. The record readers take
 * their fields strictly in file order from one shared TBinarniCteni, which also carries the error
 * state, so they return no error of their own. The lists are built in a local object and moved
 * into the caller's one after the last read has succeeded. The text methods look codes up in lists
 * counted from 1.
 */
#include "document/ZarnGP.h"

#include "document/BinarniCteni.h"
#include "document/Ciselniky.h"

#include <array>

namespace {

// The place in the list is the code less 1, so TypBud_Kod 3 gives "bez čp/če". An entry put in the
// middle would shift the text of each code after it.
constexpr std::array<QStringView, 7> TypyBudov = {
    u"č.p.", u"č.e.", u"bez čp/če", u"rozestav", u"posch.gar", u"vod.dílo", u"s roz.jed",
};

constexpr std::array<QStringView, 37> ZpusobyOchrany = {
    u"menší chráněné území",
    u"rozsáhlé chráněné území",
    u"vnitř.lázeň.území, ložis.slatin a rašeliny, ochr.pásmo 1.st.",
    u"památkově chráněné území",
    u"značka geodetického bodu a její chráněné území",
    u"národní park - I.zóna",
    u"národní park - II.zóna",
    u"národní park - III.zóna",
    u"ochranné pásmo národního parku",
    u"chráněná krajinná oblast - I.zóna",
    u"chráněná krajinná oblast - II.-IV.zóna",
    u"národní přírodní rezervace nebo národní přírodní památka",
    u"přírodní rezervace nebo přírodní památka",
    u"ochr. pásmo jiného zvlášť chrán. území nebo pam.stromu",
    u"nemovitá národní kulturní památka",
    u"pam. rezervace - budova, pozemek v památkové rezervaci",
    u"pam. zóna - budova, pozemek v památkové zóně",
    u"nemovitá kulturní památka",
    u"ochr.pásmo nem.kult.pam.,pam.zóny,rezervace,nem.nár.kult.pam",
    u"vnitřní lázeňské území",
    u"přír. léč. zdroj nebo zdroj přír. miner. vody",
    u"ochr. pásmo přír. léčiv. zdroje nebo zdroje přír. miner.vody",
    u"chr.lož.území,dob.prostor,chr.území pro zvl.zásahy do z.kůry",
    u"chráněná značka geodetického bodu",
    u"chráněné území značky geodetického bodu",
    u"pozemek určený k plnění funkcí lesa",
    u"zemědělský půdní fond",
    u"ochranné pásmo vodního díla",
    u"ochranné pásmo vodního zdroje",
    u"ochranné pásmo vodního díla 1.stupně",
    u"ochranné pásmo vodního díla 2.stupně",
    u"ochranné pásmo vodního zdroje 1.stupně",
    u"ochranné pásmo vodního zdroje 2.stupně",
    u"evropsky významná lokalita",
    u"ptačí oblast",
    u"pozemek určený k plnění funkcí lesa - dočasně odňato",
    u"zemědělský půdní fond - dočasně odňato",
};

// The text at code 1 to N of a list indexed from 0; empty for any other code.
template <typename Seznam, typename Text> QString PodleKodu(const Seznam& seznam, int kod, Text text)
{
    // Code 0, the default of the code fields, ends here too, before kod - 1 could turn into a huge
    // unsigned index.
    if (kod < 1 || kod > int(seznam.size())) return {};
    return text(seznam[std::size_t(kod - 1)]).toString();
}

// PodleKodu() takes a function that picks the text out of an entry; in a list of plain texts the
// entry itself is the text.
QStringView Sam(QStringView text)
{
    return text;
}

// The counterpart of Sam() for lists whose entries are structures.
QStringView Zkratka(const TPolozkaCiselniku& polozka)
{
    return polozka.zkratka;
}

// The fewest bytes a record takes in a file of the version: the bounds of the counts.
qsizetype MinVelikostParcely(int verze)
{
    // The sums follow CtiParcelu() with empty lists, a list then taking 4 bytes for its count: 61
    // for the base, 20 more from version 2, 4 from 3, 10 from 4 and 11 from 5, which makes 106. A
    // field added to the reader has to be added here as well.
    if (verze >= 5) return 106;
    if (verze >= 4) return 95;
    if (verze >= 3) return 85;
    if (verze >= 2) return 81;
    return 61;
}
constexpr qsizetype VelikostDiluBPEJ = 8;
constexpr qsizetype VelikostZpusobuOchrany = 4;
constexpr qsizetype VelikostZPMZ = 9;
// The fixed fields of CtiDil() take 58 bytes; the other 8 are for the text and the share list when
// both are empty.
constexpr qsizetype MinVelikostDilu = 66;

std::vector<TGDilBPEJ> CtiDilyBPEJ(TBinarniCteni& c)
{
    std::vector<TGDilBPEJ> dily;
    const qsizetype pocet = c.Pocet(VelikostDiluBPEJ);
    // Stopping at a read fault keeps a cut file from filling the list with entries made of failed
    // reads.
    for (qsizetype i = 0; i < pocet && !c.Chyba(); ++i) {
        TGDilBPEJ d;
        d.BPEJ_KOD = c.Int32();
        d.VYMERA = c.Int32();
        dily.push_back(d);
    }
    return dily;
}

// The order of the reads is the format: a swapped or skipped one would misplace everything after
// it. Later versions append their fields, so a version 3 file runs through the first two
// conditional blocks and the remaining fields keep the defaults of TGParcela.
TGParcela CtiParcelu(TBinarniCteni& c, int verze)
{
    TGParcela p;
    p.ID = c.Int64();
    p.ParcelaKN = c.Bool();
    p.Katuze_Kod = c.Int32();
    p.Druh_Cislovani_Par = c.Byte();
    p.Kmenove_Cislo_Par = c.Int32();
    p.Zdpaze_Kod = c.Byte();
    p.Poddeleni_Cisla_Par = c.Int32();
    p.Dil_Parcely = c.Byte();
    p.Maplist_Kod = c.Int32();
    p.Zpurvy_Kod = c.Byte();
    p.Druhpoz_Kod = c.Byte();
    p.Zpvypa_Kod = c.Byte();
    // 0 lies outside the land use list, so VyuzitiPozemku() gives an empty text for such a code.
    if (p.Zpvypa_Kod > 100) p.Zpvypa_Kod = 0;
    p.Typ_Parcely = c.Byte();
    p.Vymera_Parcely = c.Int32();
    p.Tel_ID = c.Int64();
    p.Bud_ID = c.Int64();
    p.Ident_Bud = c.Bool();
    p.DilyBPEJ = CtiDilyBPEJ(c);
    p.LV = c.Int32();
    if (verze >= 2) {
        p.PKN_ID = c.Int64();
        p.Katuze_Kod_Puv = c.Int32();
        p.Par_ID = c.Int64();
    }
    if (verze >= 3) {
        const qsizetype pocet = c.Pocet(VelikostZpusobuOchrany);
        for (qsizetype i = 0; i < pocet && !c.Chyba(); ++i)
            p.ZpusobyOchrany.push_back({c.Int32()});
    }
    if (verze >= 4) {
        p.Soucasti = c.Bool();
        p.PS_ID = c.Int64();
        p.Ident_PS = c.Bool();
    }
    if (verze >= 5) {
        p.TypBud_Kod = c.Byte();
        p.ZpVyBu_Kod = c.Byte();
        p.Cislo_Domovni = c.Int32();
        p.ZapisovatDoVFK = c.Bool();
        p.JedenNabyvatel = c.Byte();
        p.KodKvalityNejhorsihoBodu = c.Byte();
        p.AtributyParcely = c.Word();
    }
    return p;
}

TGZPMZ CtiZPMZ(TBinarniCteni& c)
{
    TGZPMZ z;
    z.KATUZE_KOD = c.Int32();
    z.CISLO_ZPMZ = c.Int32();
    z.TYPSOS_KOD = c.Byte();
    return z;
}

TGDilParcel CtiDil(TBinarniCteni& c)
{
    TGDilParcel d;
    d.Dosavadni_Katuze_Kod = c.Int32();
    d.Dosavadni_Druh_Cislovani_Par = c.Byte();
    d.Dosavadni_Kmenove_Cislo_Par = c.Int32();
    d.Dosavadni_Poddeleni_Cisla_Par = c.Int32();
    d.Nova_Katuze_Kod = c.Int32();
    d.Nova_Druh_Cislovani_Par = c.Byte();
    d.Nova_Kmenove_Cislo_Par = c.Int32();
    d.Nova_Poddeleni_Cisla_Par = c.Int32();
    d.Zpurvy_Kod = c.Byte();
    d.Vymera_Dilu = c.Double();
    d.KodKvalityNejhorsihoBodu = c.Byte();
    d.DefBodY = c.Double();
    d.DefBodX = c.Double();
    d.AtributyDilu = c.Word();
    d.RozliseniDiluStejnychParcel = c.Int32();
    d.OznaceniDilu = c.Text();
    d.DilyBPEJ = CtiDilyBPEJ(c);
    return d;
}

} // namespace

QString TGZpusobOchrany::Text(std::int32_t Kod)
{
    return PodleKodu(ZpusobyOchrany, Kod, Sam);
}

// Number 123 with subdivision 4 gives "123/4", or "-123/4" when Druh_Cislovani_Par is 1.
QString TGParcela::VratParcelniCislo2() const
{
    QString cislo = Druh_Cislovani_Par == 1 ? QStringLiteral("-") : QString();
    cislo += QString::number(Kmenove_Cislo_Par);
    if (Poddeleni_Cisla_Par != 0) cislo += QLatin1Char('/') + QString::number(Poddeleni_Cisla_Par);
    return cislo;
}

QString TGParcela::TypBudovy() const
{
    return PodleKodu(TypyBudov, TypBud_Kod, Sam);
}

QString TGParcela::VyuzitiBudovy() const
{
    return PodleKodu(SeznamVyuzitiStaveb, ZpVyBu_Kod, Zkratka);
}

QString TGParcela::VyuzitiPozemku() const
{
    // Two short names of this list differ from those of the shared one.
    if (Zpvypa_Kod == 4) return QStringLiteral("les(ne hospodář.)");
    if (Zpvypa_Kod == 21) return QStringLiteral("pohřebiště");
    return PodleKodu(SeznamVyuziti, Zpvypa_Kod, Zkratka);
}

TCteniZarn TZarnGP::LoadFromFile(const QString& Jmeno)
{
    return NactiSouborZarn(*this, Jmeno);
}

TCteniZarn TZarnGP::LoadFromStream(QByteArrayView Data, const QString& Jmeno)
{
    *this = TZarnGP();
    TBinarniCteni c(Data);
    c.Oddil(QStringLiteral("značka verze"));
    QByteArray znacka;
    const int verze = CtiZnacku(c, "ZGP", znacka);
    if (verze < 0) return NeniSouborZarn(Jmeno, QStringLiteral("soubor parcel geometrického plánu"));
    // A newer record may hold fields that CtiParcelu() does not know, so nothing past the mark is
    // read. Raising AktualniZnacka opens this gate; the readers have to be extended along with it.
    if (verze > VerzeZnacky(AktualniZnacka, "ZGP")) {
        TCteniZarn v;
        v.Stav = TCteniZarn::TStav::NovejsiVerze;
        v.Zprava = TextNovejsiVerze(QStringLiteral("parcel geometrického plánu"), znacka, AktualniZnacka);
        return v;
    }

    TZarnGP gp;
    c.Oddil(QStringLiteral("volné ID nové parcely"));
    gp.VolneIDNoveParcely = c.Int64();
    // Binds the version, so that CtiZaznamy() gets a function of the reader alone, like CtiZPMZ()
    // and CtiDil().
    const auto parcela = [verze](TBinarniCteni& c) { return CtiParcelu(c, verze); };
    CtiZaznamy(c, QStringLiteral("dosavadní parcely"), MinVelikostParcely(verze),
               gp.DosavadniParcelyObjectList, parcela);
    CtiZaznamy(c, QStringLiteral("nové parcely"), MinVelikostParcely(verze), gp.NoveParcelyObjectList,
               parcela);
    CtiZaznamy(c, QStringLiteral("záznamy ZPMZ"), VelikostZPMZ, gp.ZPMZObjectList, CtiZPMZ);
    if (verze >= 5)
        CtiZaznamy(c, QStringLiteral("díly parcel"), MinVelikostDilu, gp.DilyParcelObjectList, CtiDil);
    // Until here gp alone holds what was read, so a fault in the last section discards the earlier
    // lists too.
    if (c.Chyba()) return PoskozenySouborZarn(Jmeno, c.PopisChyby());
    *this = std::move(gp);
    return {};
}
