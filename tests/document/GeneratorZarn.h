/*
 * Builds complete binary files in memory by appending one field after another to a single byte
 * array. TZapis owns that array and turns numbers into little-endian bytes; bpej, parcela and dil
 * append one record or list through it, and zgp and zpx string these together behind their counts.
 * Nothing in the output marks where a field starts, so the order of the calls is the format: a
 * field swapped, dropped or written in another width shifts all that follows. The version or mark
 * passed in decides which optional fields are present.
 */
#pragma once
// Writes the sibling program's ".zgp" and ".zpx" files field by field from their record
// layouts, for fixtures and fuzz seeds; independent of the readers.

#include "document/RizeniPM.h"
#include "document/ZarnGP.h"

#include <QByteArray>
#include <QtEndian>

#include <bit>
#include <cstdint>
#include <vector>

namespace generator {

// The writers return the object itself so that calls can be chained in file order. The array only
// grows; a field once written is not revisited.
class TZapis
{
public:
    // The width comes from the type T, not from the value, which is why the wrappers below convert
    // to a fixed-width type first. i32(258) appends the bytes 2, 1, 0, 0.
    template <typename T> TZapis& cislo(T hodnota)
    {
        char bajty[sizeof(T)];
        qToLittleEndian(hodnota, bajty);
        data.append(bajty, sizeof(T));
        return *this;
    }
    TZapis& i32(std::int32_t h) { return cislo(h); }
    TZapis& i64(std::int64_t h) { return cislo(h); }
    TZapis& u8(std::uint8_t h) { return cislo(h); }
    TZapis& b(bool h) { return u8(h ? 1 : 0); }
    TZapis& u16(std::uint16_t h) { return cislo(h); }
    // Passes on the bit pattern, so NaN and the infinities reach the file unchanged; the tests of
    // refused part areas need that.
    TZapis& f64(double h) { return cislo(std::bit_cast<std::uint64_t>(h)); }
    TZapis& bajty(const QByteArray& b)
    {
        data.append(b);
        return *this;
    }
    // Length and windows-1250 bytes.
    TZapis& text(const QByteArray& ansi) { return i32(std::int32_t(ansi.size())).bajty(ansi); }

    QByteArray data;
};

inline void bpej(TZapis& z, const std::vector<TGDilBPEJ>& dily)
{
    // An empty list still writes its count, 0, because the fields after it follow directly.
    z.i32(std::int32_t(dily.size()));
    for (const TGDilBPEJ& d : dily)
        z.i32(d.BPEJ_KOD).i32(d.VYMERA);
}

// One parcel record of a file of the version; Zpvypa is written as given (the reader may
// turn it into 0).
inline void parcela(TZapis& z, int verze, const TGParcela& p)
{
    // The fields down to LV are common to all versions.
    z.i64(p.ID).b(p.ParcelaKN).i32(p.Katuze_Kod).u8(p.Druh_Cislovani_Par).i32(p.Kmenove_Cislo_Par);
    z.u8(p.Zdpaze_Kod).i32(p.Poddeleni_Cisla_Par).u8(p.Dil_Parcely).i32(p.Maplist_Kod).u8(p.Zpurvy_Kod);
    z.u8(p.Druhpoz_Kod).u8(p.Zpvypa_Kod).u8(p.Typ_Parcely).i32(p.Vymera_Parcely).i64(p.Tel_ID);
    z.i64(p.Bud_ID).b(p.Ident_Bud);
    bpej(z, p.DilyBPEJ);
    z.i32(p.LV);
    // The conditions add up: a version 3 record gets the fields of versions 2 and 3 and ends
    // there. New fields of a later version belong after these, or older files would change.
    if (verze >= 2) z.i64(p.PKN_ID).i32(p.Katuze_Kod_Puv).i64(p.Par_ID);
    if (verze >= 3) {
        z.i32(std::int32_t(p.ZpusobyOchrany.size()));
        for (const TGZpusobOchrany& o : p.ZpusobyOchrany)
            z.i32(o.Kod);
    }
    if (verze >= 4) z.b(p.Soucasti).i64(p.PS_ID).b(p.Ident_PS);
    if (verze >= 5) {
        z.u8(p.TypBud_Kod).u8(p.ZpVyBu_Kod).i32(p.Cislo_Domovni).b(p.ZapisovatDoVFK);
        z.u8(p.JedenNabyvatel).u8(p.KodKvalityNejhorsihoBodu).u16(p.AtributyParcely);
    }
}

// A part record with its mark given as windows-1250 bytes.
inline void dil(TZapis& z, const TGDilParcel& d, const QByteArray& oznaceni)
{
    z.i32(d.Dosavadni_Katuze_Kod).u8(d.Dosavadni_Druh_Cislovani_Par).i32(d.Dosavadni_Kmenove_Cislo_Par);
    z.i32(d.Dosavadni_Poddeleni_Cisla_Par).i32(d.Nova_Katuze_Kod).u8(d.Nova_Druh_Cislovani_Par);
    z.i32(d.Nova_Kmenove_Cislo_Par).i32(d.Nova_Poddeleni_Cisla_Par).u8(d.Zpurvy_Kod).f64(d.Vymera_Dilu);
    z.u8(d.KodKvalityNejhorsihoBodu).f64(d.DefBodY).f64(d.DefBodX).u16(d.AtributyDilu);
    z.i32(d.RozliseniDiluStejnychParcel).text(oznaceni);
    bpej(z, d.DilyBPEJ);
}

// Keeps the mark beside the record as raw bytes, because dil() takes it separately and writes it
// with its length just before the BPEJ list.
struct TDilSOznacenim
{
    TGDilParcel dil;
    QByteArray oznaceni;
};

// A whole ".zgp" file; the parts are written only from version 5 on.
inline QByteArray zgp(int verze, std::int64_t volneID, const std::vector<TGParcela>& dosavadni,
                      const std::vector<TGParcela>& nove, const std::vector<TGZPMZ>& zpmz,
                      const std::vector<TDilSOznacenim>& dily)
{
    TZapis z;
    // Version 5 gives the six-byte mark ZGP005. The padding does not cut, so a version above 999
    // would lengthen the header and shift the rest.
    z.bajty("ZGP" + QByteArray::number(verze).rightJustified(3, '0')).i64(volneID);
    for (const auto* seznam : {&dosavadni, &nove}) {
        z.i32(std::int32_t(seznam->size()));
        for (const TGParcela& p : *seznam)
            parcela(z, verze, p);
    }
    z.i32(std::int32_t(zpmz.size()));
    for (const TGZPMZ& e : zpmz)
        z.i32(e.KATUZE_KOD).i32(e.CISLO_ZPMZ).u8(e.TYPSOS_KOD);
    // For an older version the given parts are dropped without a word, and not even a zero count
    // is written.
    if (verze >= 5) {
        z.i32(std::int32_t(dily.size()));
        for (const TDilSOznacenim& d : dily)
            dil(z, d.dil, d.oznaceni);
    }
    return z.data;
}

// The texts of a ".zpx" file in windows-1250 bytes.
struct TTextyPM
{
    QByteArray PopisZakazky, ID, CisloRizeni, CisloZakazky, BehID;
};

// A ".zpx" file without its last field (the user): the caller appends it or not.
inline TZapis zpx(const QByteArray& znacka, const TTextyPM& texty, const QByteArray& znackaParcel,
                  const std::vector<TParcelaPM>& parcely, const std::vector<TRezervovaneZPMZ>& zpmz,
                  const std::vector<TRezervovanaParcela>& rezervovane,
                  const std::vector<TRezervovanePBPP>& pbpp)
{
    TZapis z;
    z.bajty(znacka).text(texty.PopisZakazky).text(texty.ID).text(texty.CisloRizeni);
    z.text(texty.CisloZakazky).text(texty.BehID).bajty(znackaParcel);
    // Compares the marks byte by byte, which agrees with the order of versions as long as the
    // digits are zero-padded: ZPX001 has no parcel ID, ZPX002 and ZPX010 have one.
    const bool sID = znackaParcel >= QByteArray("ZPX002");
    z.i32(std::int32_t(parcely.size()));
    for (const TParcelaPM& p : parcely) {
        z.b(p.ParcelaKN).i32(p.Katuze_Kod).u8(p.Druh_Cislovani_Par).i32(p.Kmenove_Cislo_Par);
        z.u8(p.Zdpaze_Kod).i32(p.Poddeleni_Cisla_Par).u8(p.Dil_Parcely);
        if (sID) z.i64(p.ID);
    }
    z.i32(std::int32_t(zpmz.size()));
    for (const TRezervovaneZPMZ& r : zpmz)
        z.i32(r.KatuzeKod).i32(r.CisloZPMZ);
    z.i32(std::int32_t(rezervovane.size()));
    for (const TRezervovanaParcela& r : rezervovane)
        z.i32(r.KatuzeKod).i32(r.CisloZPMZ).i32(r.DruhCislovaniPar).i32(r.KmenoveCislo).i32(r.PoddeleniCisla);
    z.i32(std::int32_t(pbpp.size()));
    for (const TRezervovanePBPP& r : pbpp)
        z.i32(r.KatuzeKod).i32(r.CisloPBPP);
    return z;
}

} // namespace generator
