/*
 * Fills the sections of an ini document with new parcels and parts of ZE parcels. Zaloz starts an
 * empty document, each VypsatKVX call raises its counter and names a new section after it, and
 * ZapisPocty copies the counters into the header section, so it has to come after the last of
 * those calls. The section name is also left in the row's KVXSect, through which more keys can be
 * added to the same section later.
 */
#include "document/KVXVymena.h"

#include "document/Ciselniky.h"
#include "document/DilPozParc.h"
#include "document/NovParc.h"
#include "document/PozParc.h"
#include "document/Sdilene.h"

namespace {

const QString Hlavicka = QStringLiteral("Hlavicka");

QString BezMezer(QStringView Text)
{
    QString s = Text.toString();
    s.remove(QLatin1Char(' '));
    return s;
}

// The code of the entry whose full or short name is Nazev (blanks ignored; the last match
// wins); 0 for no name, 999 for an unknown one.
template <std::size_t N> int KodPolozky(const std::array<TPolozkaCiselniku, N>& Seznam, const QString& Nazev)
{
    // An entry whose code is not a number gives 0, the same as no name at all.
    if (Nazev.isEmpty()) return 0;
    const QString hledany = BezMezer(Nazev);
    int kod = 999;
    for (const TPolozkaCiselniku& p : Seznam)
        if (BezMezer(p.nazev) == hledany || BezMezer(p.zkratka) == hledany) kod = p.kod.toInt();
    return kod;
}

// "-12/3" gives PCc "12", PCp "3" and st 1; "45" gives PCc "45", an empty PCp and st 0. PC keeps
// the number exactly as it came, blanks included.
void ZapisCislo(TKVXDokument& KVX, const QString& Sekce, const QString& Cislo)
{
    const QString pc = Cislo.trimmed();
    const bool stavebni = pc.startsWith(QLatin1Char('-'));
    const qsizetype lomitko = pc.indexOf(QLatin1Char('/'));
    QString kmen = (lomitko < 0 ? pc : pc.left(lomitko)).trimmed();
    if (kmen.startsWith(QLatin1Char('-'))) kmen.remove(0, 1);
    KVX.Nastav(Sekce, QStringLiteral("PC"), Cislo);
    KVX.Nastav(Sekce, QStringLiteral("PCc"), kmen);
    KVX.Nastav(Sekce, QStringLiteral("PCp"), lomitko < 0 ? QString() : pc.mid(lomitko + 1).trimmed());
    KVX.Nastav(Sekce, QStringLiteral("st"), stavebni ? 1 : 0);
}

// A blank number falls back to the current AktCisloKU, so a section gets its KU even when the row
// has none of its own.
QString CisloKU(const QString& Vlastni)
{
    return Vlastni.trimmed().isEmpty() ? AktCisloKU : Vlastni;
}

} // namespace

void TKVXDokument::Zaloz()
{
    // Clearing comes first, or it would wipe the version just written.
    Ini.clear();
    Nastav(Hlavicka, QStringLiteral("Verze"), 1);
    PocetKN = 0;
    PocetZE = 0;
    Vypocteno = false;
}

void TKVXDokument::Vymaz()
{
    Ini.clear();
    PocetKN = 0;
    PocetZE = 0;
    Vypocteno = false;
}

void TKVXDokument::ZapisPocty()
{
    Nastav(Hlavicka, QStringLiteral("PocetKNnov"), PocetKN);
    Nastav(Hlavicka, QStringLiteral("PocetZEnov"), PocetZE);
}

void TKVXDokument::Nastav(const QString& Sekce, const QString& Klic, const QString& Hodnota)
{
    Ini.setValue(Sekce, Klic, Hodnota);
}

void TKVXDokument::Nastav(const QString& Sekce, const QString& Klic, long long Hodnota)
{
    Ini.setValue(Sekce, Klic, QString::number(Hodnota));
}

void VypsatKVX(TKVXDokument& KVX, TNovParc& Parcela)
{
    // Raised before use, so the first section is KNnov1. Writing the same parcel twice makes two
    // sections, and KVXSect then names the later one.
    ++KVX.PocetKN;
    const QString sekce = QStringLiteral("KNnov") + QString::number(KVX.PocetKN);
    Parcela.KVXSect = sekce;
    KVX.Nastav(sekce, QStringLiteral("KU"), CisloKU(Parcela.Data.CisloKU));
    ZapisCislo(KVX, sekce, Parcela.Data.pc);
    KVX.Nastav(sekce, QStringLiteral("Vym"), Parcela.VypocVymera);
    KVX.Nastav(sekce, QStringLiteral("Kod"), Parcela.VypZpu);

    // The field holds the land type and, after "/", the use: "A/B" gives druh "A" and vyuz "B",
    // and "A" leaves vyuz empty with code 0.
    const QString pole = Parcela.Data.Druh;
    const qsizetype lomitko = pole.indexOf(QLatin1Char('/'));
    QString druh = (lomitko < 0 ? pole : pole.left(lomitko)).trimmed();
    bool jeKod = false;
    const int kod = druh.toInt(&jeKod);
    // The range test guards the index into KratkeDruhy. A number outside it stays as text and is
    // then looked up as a name, which gives 999 unless some entry is called that.
    if (jeKod && kod >= KratkeDruhyOd && kod <= KratkeDruhyDo) druh = KratkeDruhy[kod].toString();
    const QString vyuziti = lomitko < 0 ? QString() : pole.mid(lomitko + 1).trimmed();
    KVX.Nastav(sekce, QStringLiteral("druh"), druh);
    KVX.Nastav(sekce, QStringLiteral("druhC"), KodPolozky(SeznamDruhu, druh));
    KVX.Nastav(sekce, QStringLiteral("vyuz"), vyuziti);
    KVX.Nastav(sekce, QStringLiteral("vyuzC"), KodPolozky(SeznamVyuziti, vyuziti));
    KVX.Nastav(sekce, QStringLiteral("pocBPEJ"), 0);
}

void VypsatKVX(TKVXDokument& KVX, TDilPozParc& Dil)
{
    ++KVX.PocetZE;
    const QString sekce = QStringLiteral("ZEnov") + QString::number(KVX.PocetZE);
    Dil.KVXSect = sekce;
    // The parcel may be null: KU is then the current one, the number fields and ZEPuv are empty
    // and st is 0, but the section and its area are still written.
    const TPozParc* parcela = Dil.PozParc;
    KVX.Nastav(sekce, QStringLiteral("KU"), CisloKU(parcela ? parcela->Data.CisloKU.str() : QString()));
    ZapisCislo(KVX, sekce, parcela ? parcela->Data.pc.str() : QString());
    KVX.Nastav(sekce, QStringLiteral("ZEPuv"), parcela ? parcela->VratZdroj() : QString());
    KVX.Nastav(sekce, QStringLiteral("Vym"), Dil.vym);
    KVX.Nastav(sekce, QStringLiteral("pocBPEJ"), 0);
}
