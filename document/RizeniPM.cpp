/*
 * Decodes the binary file of a proceeding's survey documents into a TRizeniPM. LoadFromStream
 * checks the file's tag, then reads five texts, the parcel list under a tag of its own, three
 * lists of reserved numbers and an optional last text. No field names are read, so the order of
 * the reads is the format. Read errors are tested at a few points instead of after each field, and
 * the data goes into a local object that replaces *this only when there is something worth
 * keeping.
 */
#include "document/RizeniPM.h"

#include "document/BinarniCteni.h"
#include "document/HlaseniVypoctu.h"

#include <algorithm>
#include <tuple>

namespace {

// The fewest bytes a record takes: the bounds of the counts.
constexpr qsizetype MinVelikostParcely = 16;
constexpr qsizetype VelikostZPMZ = 8;
constexpr qsizetype VelikostParcely = 20;
constexpr qsizetype VelikostPBPP = 8;

// The fields before ID add up to MinVelikostParcely: 1+4+1+4+1+4+1 = 16 bytes. From list version 2
// the 8 bytes of ID follow, so a record takes 24; in older lists ID stays 0.
TParcelaPM CtiParcelu(TBinarniCteni& c, int verze)
{
    TParcelaPM p;
    p.ParcelaKN = c.Bool();
    p.Katuze_Kod = c.Int32();
    p.Druh_Cislovani_Par = c.Byte();
    p.Kmenove_Cislo_Par = c.Int32();
    p.Zdpaze_Kod = c.Byte();
    p.Poddeleni_Cisla_Par = c.Int32();
    p.Dil_Parcely = c.Byte();
    if (verze >= 2) p.ID = c.Int64();
    return p;
}

// Shows the message at once and sets Zobrazeno, so the result itself tells that the user has
// already seen it.
TCteniZarn NovejsiVerze(TCteniZarn::TStav Stav, const QString& Zprava)
{
    ZobrazChybu(Zprava);
    TCteniZarn v;
    v.Stav = Stav;
    v.Zprava = Zprava;
    v.Zobrazeno = true;
    return v;
}

} // namespace

TCteniZarn TRizeniPM::LoadFromFile(const QString& Jmeno)
{
    return NactiSouborZarn(*this, Jmeno);
}

TCteniZarn TRizeniPM::LoadFromStream(QByteArrayView Data, const QString& Jmeno)
{
    *this = TRizeniPM();
    TBinarniCteni c(Data);
    c.Oddil(QStringLiteral("značka verze"));
    QByteArray znacka;
    const int verze = CtiZnacku(c, "RPM", znacka);
    // A negative version means the tag was not recognised, so this test must come before the
    // comparison with the current version.
    if (verze < 0) return NeniSouborZarn(Jmeno, QStringLiteral("soubor podkladů měření (PM)"));
    if (verze > VerzeZnacky(AktualniZnacka, "RPM"))
        return NovejsiVerze(TCteniZarn::TStav::NovejsiVerze,
                            TextNovejsiVerze(QStringLiteral("podkladů měření (PM)"), znacka, AktualniZnacka));

    TRizeniPM r;
    c.Oddil(QStringLiteral("popis zakázky"));
    r.PopisZakazky = c.Text();
    c.Oddil(QStringLiteral("ID podkladů"));
    r.ID = c.Text();
    c.Oddil(QStringLiteral("číslo řízení"));
    r.CisloRizeni = c.Text();
    c.Oddil(QStringLiteral("číslo zakázky"));
    r.CisloZakazky = c.Text();
    c.Oddil(QStringLiteral("ID běhu"));
    r.BehID = c.Text();

    c.Oddil(QStringLiteral("dotčené parcely"));
    QByteArray znackaParcel;
    const int verzeParcel = CtiZnacku(c, "ZPX", znackaParcel);
    // Tested before the tag's version, so that a file cut short is reported by the reader's own
    // description and not as a list without a tag.
    if (c.Chyba()) return PoskozenySouborZarn(Jmeno, c.PopisChyby());
    if (verzeParcel < 0)
        return PoskozenySouborZarn(Jmeno, QStringLiteral("výběr parcel nezačíná značkou formátu"));
    // The layout of a newer list is unknown, so neither its end nor the lists after it can be
    // found. The five texts already read are kept.
    if (verzeParcel > VerzeZnacky(AktualniZnackaParcel, "ZPX")) {
        *this = std::move(r);
        return NovejsiVerze(
            TCteniZarn::TStav::NovejsiVyberParcel,
            TextNovejsiVerze(QStringLiteral("výběru parcel"), znackaParcel, AktualniZnackaParcel));
    }
    CtiZaznamy(c, QStringLiteral("dotčené parcely"), MinVelikostParcely + (verzeParcel >= 2 ? 8 : 0),
               r.DotceneParcelyObjectList,
               [verzeParcel](TBinarniCteni& c) { return CtiParcelu(c, verzeParcel); });
    CtiZaznamy(c, QStringLiteral("rezervovaná čísla ZPMZ"), VelikostZPMZ, r.RezervovaneZPMZObjectList,
               [](TBinarniCteni& c) {
                   // Braces evaluate their items from left to right, so the order of the struct's
                   // members is the order in the file; a call with parentheses would not guarantee
                   // it.
                   return TRezervovaneZPMZ{c.Int32(), c.Int32()};
               });
    CtiZaznamy(c, QStringLiteral("rezervovaná parcelní čísla"), VelikostParcely,
               r.RezervovaneParcelyObjectList, [](TBinarniCteni& c) {
                   return TRezervovanaParcela{c.Int32(), c.Int32(), c.Int32(), c.Int32(), c.Int32()};
               });
    CtiZaznamy(c, QStringLiteral("rezervovaná čísla PBPP"), VelikostPBPP, r.RezervovanePBPPObjectList,
               [](TBinarniCteni& c) {
                   return TRezervovanePBPP{c.Int32(), c.Int32()};
               });
    // Older files end here.
    if (!c.Chyba() && !c.Konec()) {
        c.Oddil(QStringLiteral("uživatel řízení"));
        r.UzivatelRizeni = c.Text();
    }
    if (c.Chyba()) return PoskozenySouborZarn(Jmeno, c.PopisChyby());

    // The ZPMZ number outranks the parcel number: within one area, parcel 90 of ZPMZ 10 comes
    // before parcel 5 of ZPMZ 12.
    std::stable_sort(
        r.RezervovaneParcelyObjectList.begin(), r.RezervovaneParcelyObjectList.end(),
        [](const TRezervovanaParcela& a, const TRezervovanaParcela& b) {
            return std::tie(a.KatuzeKod, a.CisloZPMZ, a.DruhCislovaniPar, a.KmenoveCislo, a.PoddeleniCisla) <
                   std::tie(b.KatuzeKod, b.CisloZPMZ, b.DruhCislovaniPar, b.KmenoveCislo, b.PoddeleniCisla);
        });
    std::stable_sort(r.RezervovanePBPPObjectList.begin(), r.RezervovanePBPPObjectList.end(),
                     [](const TRezervovanePBPP& a, const TRezervovanePBPP& b) {
                         return std::tie(a.KatuzeKod, a.CisloPBPP) < std::tie(b.KatuzeKod, b.CisloPBPP);
                     });
    *this = std::move(r);
    return {};
}

QString TRizeniPM::VratCisloGP() const
{
    if (RezervovaneZPMZObjectList.size() != 1) return {};
    return QString::number(RezervovaneZPMZObjectList.front().CisloZPMZ) + QLatin1Char('-') + CisloZakazky;
}

QString TRizeniPM::VratCisloPM() const
{
    // Without the mark the text is taken from its third character, as the request always did.
    const qsizetype PM = CisloRizeni.indexOf(QLatin1String("PM-"));
    // The cut comes before the trim, so spaces count towards the 20 characters. "PM-15/2020" gives
    // "15/2020", and "AB77" without the mark gives "77".
    return CisloRizeni.mid(PM < 0 ? 2 : PM + 3, 20).trimmed();
}
