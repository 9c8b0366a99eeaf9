#pragma once
// The values of a bulk edit of selected rows: each field is set only when the user chose
// to change it (an empty optional leaves the rows' own value).

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class TAbstractRadka;
class TDilParc;
class TNovParc;
class TPuvParc;

struct TBPEJRadek {
    QString Cislo;
    QString Vymera;
};

struct THromadnaPuvParc {
    std::optional<QString> Vymera;
    std::optional<int> Kvalita;  // index of the method group
    std::optional<QString> Kod;
    std::optional<QString> Druh;
    std::optional<QString> CisloLV;
    std::optional<bool> Prepinac;
    std::optional<int> TypOprTXT;
    std::optional<QString> MujOprTxt;
    std::optional<QList<TBPEJRadek>> BPEJ;
    std::optional<QString> CisloKU;

    bool Prazdna() const
    {
        return !Vymera && !Kvalita && !Kod && !Druh && !CisloLV && !Prepinac && !TypOprTXT && !MujOprTxt && !BPEJ &&
               !CisloKU;
    }
};

struct THromadnaNovParc {
    std::optional<QString> Vymera;
    std::optional<int> Zpusob;
    std::optional<QString> Kod;
    std::optional<QString> Druh;
    std::optional<QString> TypSt;
    std::optional<bool> Prepinac;      // list the parcel's parts in the statement
    std::optional<bool> pVypsatJenLV;  // list only the ownership sheet
    std::optional<QString> CisloKU;

    bool Prazdna() const
    {
        return !Vymera && !Zpusob && !Kod && !Druh && !TypSt && !Prepinac && !pVypsatJenLV && !CisloKU;
    }
};

struct THromadnaDilParc {
    std::optional<QString> Vymera1;
    std::optional<int> Zpusob1;
    std::optional<QString> Kod1;
    std::optional<QString> Vymera2;
    std::optional<int> Zpusob2;
    std::optional<QString> Kod2;
    std::optional<QString> CisloLM;
    std::optional<QList<TBPEJRadek>> BPEJ;

    bool Prazdna() const
    {
        return !Vymera1 && !Zpusob1 && !Kod1 && !Vymera2 && !Zpusob2 && !Kod2 && !CisloLM && !BPEJ;
    }
};

// Writes the chosen values into one row; throws EChybnaHodnota for a value that does not fit.
void PouzijHromadnou(const THromadnaPuvParc& Zmena, TPuvParc& Radek);
void PouzijHromadnou(const THromadnaNovParc& Zmena, TNovParc& Radek);
void PouzijHromadnou(const THromadnaDilParc& Zmena, TDilParc& Radek);

// The dialogs of the window layer; without them a bulk edit does nothing.
struct TDialogyHromadneEditace {
    std::function<std::optional<THromadnaPuvParc>(const QList<TAbstractRadka*>&)> PuvParc;
    std::function<std::optional<THromadnaNovParc>(const QList<TAbstractRadka*>&)> NovParc;
    std::function<std::optional<THromadnaDilParc>(const QList<TAbstractRadka*>&)> DilParc;
};
void NastavDialogyHromadneEditace(TDialogyHromadneEditace Dialogy);
const TDialogyHromadneEditace& DialogyHromadneEditace();
