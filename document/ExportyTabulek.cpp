// The text listing of the job's tables and the list of affected parcels for the cadastre office.

#include "document/AbstractCol.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/Sdilene.h"
#include "document/Soubor.h"
#include "platform/AnsiLineWriter.h"

#include <QIODevice>

namespace {

const QString Hvezdicky = QStringLiteral("*********");

// The area number, the kind of numbering, the stem and the subdivision of a parcel, each
// followed by ";". A blank own area number gives way to the job's.
QString ZacatekCSV(const QString& CisloKU, const QString& ParcCis, QString& Dil)
{
    QString Stavebni, Kmen, Poddeleni;
    RozlozParcCis(ParcCis, Stavebni, Kmen, Dil, Poddeleni);
    const QString Ku = CisloKU.trimmed().isEmpty() ? AktCisloKU.trimmed() : CisloKU.trimmed();
    const QString Druh = JeStavebni(ParcCis) ? QStringLiteral("1;") : QStringLiteral("2;");
    return Ku + QLatin1Char(';') + Druh + Kmen + QLatin1Char(';') + Poddeleni + QLatin1Char(';');
}

// The cadastre's code of the evidence source: PK, GP, EN.
QString KodPodkladu(std::uint16_t DruhPodkl)
{
    switch (DruhPodkl) {
    case 0:
        return QStringLiteral("4");
    case 1:
        return QStringLiteral("6");
    case 2:
        return QStringLiteral("3");
    default:
        return {};
    }
}

} // namespace

void TAbstractCol::ExportTxt(platform::AnsiLineWriter& F) const
{
    F.writeLine(VratHlavicku());
    for (const TAbstractRadka* Radek : Radky())
        F.writeLine(PrevodNaString(Radek));
}

void TPuvParc::ExportCSV(platform::AnsiLineWriter& F) const
{
    QString Dil;
    F.writeLine(ZacatekCSV(Data.CisloKU, Data.pc, Dil) + QLatin1Char(';'));
}

void TPozParc::ExportCSV(platform::AnsiLineWriter& F) const
{
    QString Dil;
    const QString Zacatek = ZacatekCSV(Data.CisloKU, Data.pc, Dil);
    F.writeLine(Zacatek + Dil + QLatin1Char(';') + KodPodkladu(Data.DruhPodkl));
}

bool TSoubor::ExportTXT(QIODevice& F, const TTabulkyExportu& Vyber) const
{
    if (!F.isOpen() || !F.isWritable()) return false;
    platform::AnsiLineWriter Vystup(F);
    Vystup.writeLine(Hvezdicky + QStringLiteral(" Soubor ") + Jmeno + QLatin1Char(' ') + Hvezdicky);
    Vystup.writeLine({});
    struct TOddil
    {
        bool Vybran;
        const char* Nadpis;
        const TAbstractCol* Tabulka;
    };
    const TOddil Oddily[] = {
        {Vyber.Puv, "********* Dosavadní stav *********", ColPuvParc},
        {Vyber.Nov, "********* Nový stav *********", ColNovParc},
        {Vyber.Dil, "********* Díly parcel KN*********", ColDilParc},
        {Vyber.Poz, "********* Parcely DPE *********", ColPozParc},
        {Vyber.DilPoz, "********* Díly parcel DPE *********", ColDilPozParc},
        {Vyber.Nab, "********* Nabyvatelé *********", ColNabyvatel},
        {Vyber.Soub, "********* Soubory parcel *********", ColSouParc},
    };
    for (const TOddil& Oddil : Oddily) {
        if (!Oddil.Vybran) continue;
        Vystup.writeLine(QString::fromUtf8(Oddil.Nadpis));
        Oddil.Tabulka->ExportTxt(Vystup);
        // The acquirers alone are not followed by an empty line.
        if (Oddil.Tabulka != ColNabyvatel) Vystup.writeLine({});
    }
    return Vystup.ok();
}

bool TSoubor::ExportCSV(QIODevice& F) const
{
    if (!F.isOpen() || !F.isWritable()) return false;
    platform::AnsiLineWriter Vystup(F);
    for (qsizetype i = 0; i < ColPuvParc->Count(); ++i)
        ColPuvParc->Radek(i)->ExportCSV(Vystup);
    for (qsizetype i = 0; i < ColPozParc->Count(); ++i)
        ColPozParc->Radek(i)->ExportCSV(Vystup);
    return Vystup.ok();
}
