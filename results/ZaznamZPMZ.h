#pragma once
// What the ZPMZ survey record takes from outside without a window: the descriptive fields of a
// job file (both the fixed record of version 10 and the keyed file of later versions), the
// parcels the change affects from the document's tables, the name proposed for saving and the
// title of the printed page.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class TColPozParc;
class TColPuvParc;

// The year of a date "d.m.yyyy": everything up to and including the first "." is deleted twice;
// a text without "." stays as it is.
QString JenRok(const QString& Text);

// The reason of the change as the record words it: "měnu" becomes "měna" and "pravu" "prava".
QString UpravDuvodZmeny(QString Text);

// The job file's descriptive fields that the record takes over.
struct TUdajeKVZ
{
    QStringList Zpracovatel;
    QStringList DuvodZmeny;
    QString KatUrad;
    QString Obec;
    QString KatUzemi;
    QString Zakazka;
    QString ListMapy;
    QString CisloZPMZ;
    QString Zameril;
    QString Rok;
    QString OverilDne;
    QString OverilCislo;
    QString Overil;

    friend bool operator==(const TUdajeKVZ&, const TUdajeKVZ&) = default;
};

namespace UdajeKVZ {
// Where the fixed record of a version-10 job file lies: it starts this many bytes before the
// file's end and is this long.
inline constexpr qsizetype OdKonce = 1683;
inline constexpr qsizetype DelkaZaznamu = 911;
// The message for a file that cannot be imported.
inline const QString Nelze = QStringLiteral("Tuto verzi dat KVZ nelze importovat");
} // namespace UdajeKVZ

// The descriptive fields of a job file's bytes by the version at byte 2: 10 the fixed record,
// 11 and 12 the keyed file. None for any other version, for a file too short to hold its
// version or its record, and for a text of the record that runs past the record's end.
std::optional<TUdajeKVZ> CtiUdajeKVZ(QByteArrayView Obsah);

// The numbers of the existing parcels, then of the parcels of the former land evidence with
// their evidence mark, each in the building-parcel style (0 "-1234/123", 1 "st.1234/123"),
// separated by ", ".
QString DotceneParcely(const TColPuvParc& Puvodni, const TColPozParc& Pozemkove, std::uint16_t Stavebni);

// What the save dialog proposes, by the first rule that applies: the record's own name, the
// document saved last in this run, the job's file, the plan number with "-" and "/" made "_",
// the first three as a ".zpm", the last without extension (the dialog adds it); empty when
// none applies (the dialog keeps its name).
struct TNavrhJmenaZPMZ
{
    QString JmenoSouboru;   // full name of the record
    QString PosledniSoubor; // the document saved last in any window
    QString JmenoZakazky;   // full name of the job file
    QString Zakazka;        // the plan (job) number
};
QString NavrhJmenaZPMZ(const TNavrhJmenaZPMZ& Udaje);

// The print job's and the PDF's title: area number + "_ZPMZ_" + the record number padded to five
// with "0" + "_popispole".
QString TitulZPMZ(const QString& CisloKU, const QString& CisloZPMZ);
