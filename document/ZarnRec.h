#pragma once
// The old fixed-record parcel file of the sibling program (".zds"): records of 105 bytes, one
// per existing parcel or culture ("D"), part of KN parcels ("N") or part of a ZE parcel ("P").
// Texts are a length byte and a fixed field; areas are 6-byte reals; characters take 2 bytes.

#include "document/CteniZarn.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

struct TZarnRec
{
    static constexpr qsizetype Velikost = 105;

    // Texts as their bytes (code page as each reader of the field takes it), without the
    // length byte and what follows the length in the field.
    QByteArray PCisP;        // existing parcel number
    std::uint8_t ParDil = 0; // culture of an existing parcel, 0 = the parcel as a whole
    QByteArray PCisN;        // new parcel number
    QByteArray Dil;          // part mark
    QByteArray DruhP;        // land type
    std::int32_t Nabyv = 0;  // acquirer
    std::int32_t LVCis = 0;  // ownership sheet
    QByteArray Mapa;         // map sheet
    double Vym1 = 0.0;
    QChar Zp1;
    double Vym2 = 0.0;
    QChar Zp2;
    QByteArray PCisK; // ZE parcel number
    QByteArray DilN;  // mark of the KN part a ZE part belongs to
    QChar Kod;        // "D", "N" or "P", either letter case

    // The record kind upper-cased.
    QChar Druh() const { return Kod.toUpper(); }
};

// A 6-byte real: exponent byte biased by 129 (0 = the value 0), a 39-bit fraction below an
// implied leading 1, least significant byte first, the sign in the top bit of the last byte.
// Every value is finite and exact in a double.
double Real48NaDouble(QByteArrayView Bajty);

// An area rounded to a whole m², halves up; nothing when it is not finite or the whole number
// lies outside 32 bits (it then fits no area field of the rows).
std::optional<std::int32_t> VymeraZarn(double Vymera);

// A number field of a record as a parcel number: only digits, "-" and "/", no final "/",
// trimmed, at most 9 characters.
QString ParcCisZarn(const QByteArray& Pole);

// The records of one file, all read and checked before any is used.
class TSouborZds
{
public:
    // Every record of the file, in file order; a last block shorter than a record is not one.
    std::vector<TZarnRec> Zaznamy;

    // A larger file holds more parcels than any plan: it is not read.
    static constexpr qint64 MaxVelikost = qint64(TZarnRec::Velikost) * 50000;

    // The whole file; on any failure (not readable, a damaged record) no record is kept and
    // the message names the file and, for a damaged one, the record by its number from 1.
    TCteniZarn LoadFromFile(const QString& Jmeno);
    TCteniZarn LoadFromStream(QByteArrayView Data, const QString& Jmeno);
};
