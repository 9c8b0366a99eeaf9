#pragma once
// How reading one of the sibling program's binary files (".zgp", ".zpx") ended, and the
// messages the two readers share.

#include "document/VysledekSouboru.h"

#include <QByteArray>
#include <QString>

class TBinarniCteni;

// Zprava is set exactly when Stav is not Nacteno.
struct TCteniZarn : TVysledekSouboru
{
    enum class TStav
    {
        Nacteno,
        NelzeOtevrit,
        NeniSoubor,         // the file does not begin with the format's tag
        NovejsiVerze,       // written by a newer version: nothing was read
        NovejsiVyberParcel, // a ".zpx" whose parcel list is newer: only its texts were read
        Poskozeno,          // cut short, or a count or length the file cannot hold: nothing was read
    };
    TStav Stav = TStav::Nacteno;
    // The reader has shown Zprava already (through ZobrazChybu); the caller does not show it again.
    bool Zobrazeno = false;
};

// A larger file is not one of a plan or a proceeding: it is not read.
inline constexpr qint64 MaxVelikostSouboruZarn = qint64(64) * 1024 * 1024;

// The six bytes of a tag: Predpona ("ZGP") and three digits. The version is -1 when the bytes
// are not such a tag.
int VerzeZnacky(const QByteArray& Znacka, const char* Predpona);
// Reads a tag into Znacka and gives its version (-1 when it is not such a tag).
int CtiZnacku(TBinarniCteni& Cteni, const char* Predpona, QByteArray& Znacka);

// The whole file into Data; Stav NelzeOtevrit and its message when it cannot be read (a file
// larger than MaxVelikost included).
TCteniZarn NactiSouborZarn(const QString& Jmeno, QByteArray& Data,
                           qint64 MaxVelikost = MaxVelikostSouboruZarn);
TCteniZarn NeniSouborZarn(const QString& Jmeno, const QString& Druh);
// Popis says what is wrong.
TCteniZarn PoskozenySouborZarn(const QString& Jmeno, const QString& Popis);
// Reads the file at Jmeno into Cil through its LoadFromStream; when the file cannot be read,
// Cil is left as a new one.
template <typename T> TCteniZarn NactiSouborZarn(T& Cil, const QString& Jmeno)
{
    QByteArray data;
    if (TCteniZarn v = NactiSouborZarn(Jmeno, data); !v.Uspech()) {
        Cil = T();
        return v;
    }
    return Cil.LoadFromStream(data, Jmeno);
}

// The error of a newer version: what is not read, the version read and the current one.
QString TextNovejsiVerze(const QString& Co, const QByteArray& Znacka, const char* AktualniZnacka);
