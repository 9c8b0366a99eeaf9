/*
 * Turns a looked-up parcel into lines of text and into a row of the input data. VratTXT only
 * formats the fields. ImportDoVstDat checks the area first, then fills a new row of ColPuvParc for
 * typ "PKN" or of ColPozParc for any other typ, and hands it to the table through Pridej. The
 * helpers above them take apart the free texts of use, building and codes.
 */
#include "lookups/NahlParc.h"

#include "document/Ciselniky.h"
#include "document/Disk.h"
#include "document/HlaseniVypoctu.h"
#include "document/Soubor.h"

#include <memory>
#include <optional>
#include <utility>

namespace {

// Compared with LV as a whole during import; if the wording differed from what the lookup stores,
// the sentence would be taken for a sheet number.
const QString NeniNaLV = QStringLiteral("Parcela není zapsána na LV");

// The short land-type name for a code 2 to 14, else the text itself.
QString DruhTextem(const QString& Druh)
{
    const std::optional<std::int32_t> Kod = TextNaInt(Druh);
    if (Kod && *Kod >= KratkeDruhyOd && *Kod <= KratkeDruhyDo)
        return KratkeDruhy[std::size_t(*Kod)].toString();
    return Druh;
}

// The first line after the heading, each further one indented.
void PridejSeznam(QStringList& Radky, const QString& Nadpis, const QStringList& Seznam, int Odsazeni)
{
    for (qsizetype i = 0; i < Seznam.size(); ++i)
        Radky.append((i == 0 ? Nadpis : QString(Odsazeni, QLatin1Char(' '))) + Seznam[i]);
}

// The two trimmed parts joined by "/"; an empty second part adds no "/".
QString Spoj(const QString& Prvni, const QString& Druha)
{
    const QString d = Druha.trimmed();
    return d.isEmpty() ? Prvni.trimmed() : Prvni.trimmed() + QLatin1Char('/') + d;
}

// The text from Od on, split at the first Oddelovac into the two parts of Spoj.
QString SpojOd(const QString& Text, qsizetype Od, QChar Oddelovac)
{
    const QString Zbytek = Text.mid(Od);
    const qsizetype i = Zbytek.indexOf(Oddelovac);
    return i < 0 ? Spoj(Zbytek, QString()) : Spoj(Zbytek.left(i), Zbytek.mid(i + 1));
}

// The building text of a built-up parcel from its use: the house number and the building's use,
// or the two sides of a ":", or a water work and what follows it.
QString TypStavbyZVyuziti(const QString& vyu)
{
    // The earlier of "č.p." and "č.e." wins and any text before it is dropped: "č.p. 12; bydlení"
    // gives "č.p. 12/bydlení". A ":" counts only when neither is present.
    QString TypStav;
    const qsizetype Cp = vyu.indexOf(u"č.p.");
    const qsizetype Ce = vyu.indexOf(u"č.e.");
    const qsizetype Cislo = Cp < 0 ? Ce : (Ce < 0 ? Cp : qMin(Cp, Ce));
    if (Cislo >= 0)
        TypStav = SpojOd(vyu, Cislo, QLatin1Char(';'));
    else if (vyu.contains(QLatin1Char(':')))
        TypStav = SpojOd(vyu, 0, QLatin1Char(':'));
    // Tested last and on its own, so a water work replaces whatever was found above.
    if (const qsizetype Vod = vyu.indexOf(QLatin1String("vod.")); Vod >= 0)
        TypStav = SpojOd(vyu, Vod, QLatin1Char(','));
    return TypStav;
}

// Limits the number to what a byte holds: "300" gives 255, a negative number or a text that is no
// number gives 0.
std::uint8_t Bajt(const QString& Text)
{
    const std::int32_t Hodnota = TextNaInt(Text).value_or(0);
    return std::uint8_t(qBound(0, Hodnota, 255));
}

// The row into the table (the table's question on a repeated number may refuse it), then the
// table sorted and its views told.
template <class TCol, class TRadek> void Pridej(TCol& Tabulka, std::unique_ptr<TRadek> Radek)
{
    // The table takes over the row here, so the caller must not touch it afterwards.
    Tabulka.PridejDisp(Radek.release());
    Tabulka.Modifikace();
}

} // namespace

// Lines are appended and nothing is cleared, so several parcels can follow one another, each
// closed by a dashed line. The padded fields keep the columns aligned only while the values fit,
// because longer ones are not cut.
void TNahlParc::VratTXT(QStringList& Radky) const
{
    QString Hlavni =
        typ.rightJustified(3) + PC.rightJustified(10) + vym.rightJustified(7) + QStringLiteral("m2 kv") + kva;
    if (!KK.isEmpty()) Hlavni += QStringLiteral(" KK") + KK;
    Hlavni += QLatin1Char(' ') + DruhTextem(druh) + QStringLiteral(", ") + vyu + QStringLiteral(", ") + ML +
              QStringLiteral(", ") + ku;
    Radky.append(Hlavni);
    if (!ParcKN.isEmpty()) Radky.append(QStringLiteral("Odkaz na parcelu KN: ") + ParcKN);
    QString Vlastnik = QStringLiteral("Vlastník:") + LV.rightJustified(6);
    if (!Vlastnici.isEmpty()) Vlastnik += QLatin1Char(' ') + Vlastnici.first();
    Radky.append(Vlastnik);
    // The 16 blanks match "Vlastník:" (9), the sheet number (6) and one blank, which puts further
    // owners under the first.
    for (qsizetype i = 1; i < Vlastnici.size(); ++i)
        Radky.append(QString(16, QLatin1Char(' ')) + Vlastnici[i]);
    PridejSeznam(Radky, QStringLiteral("BPEJ: "), BPEJ, 8);
    PridejSeznam(Radky, QStringLiteral("Vybraná jiná práva: "), VybranaPrava, 8);
    PridejSeznam(Radky, QStringLiteral("Omezení: "), Omezeni, 8);
    PridejSeznam(Radky, QStringLiteral("Jiné zápisy: "), JineZapisy, 8);
    PridejSeznam(Radky, QStringLiteral("Nesoulady: "), Nesoulady, 8);
    // 28 is the length of this heading, so further lines start under the first entry.
    PridejSeznam(Radky, QStringLiteral("Způsob ochrany nemovitosti: "), Ochrana, 28);
    Radky.append(Dalsi);
    Radky.append(QString(87, QLatin1Char('-')));
}

QString TNahlParc::VratCisloKU() const
{
    const qsizetype Zacatek = ku.indexOf(QLatin1Char('['));
    if (Zacatek < 0) return {};
    const qsizetype Konec = ku.indexOf(QLatin1Char(']'), Zacatek + 1);
    if (Konec < 0) return {};
    // The code is returned as text, so leading zeros survive. The loop rejects everything but
    // digits, and the conversion then rejects digits that do not form an integer.
    const QString Kod = ku.mid(Zacatek + 1, Konec - Zacatek - 1);
    for (const QChar c : Kod)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return {};
    return TextNaInt(Kod) ? Kod : QString();
}

bool TNahlParc::ImportDoVstDat(TSoubor& Soubor) const
{
    // Checked before any row is created, so a refused area leaves both tables untouched.
    const std::optional<std::int32_t> Vymera = TextNaInt(vym);
    if (!Vymera) {
        ZobrazChybu(QLatin1Char('\'') + vym + QStringLiteral("' není platné číslo."));
        return false;
    }
    const QString CisloKU = VratCisloKU();
    const QString CisloLV = LV == NeniNaLV ? QString() : LV;

    if (typ == QLatin1String("PKN")) {
        std::unique_ptr<TPuvParc> Radek(Soubor.ColPuvParc->NovyRadek());
        RecPuvParc& D = Radek->Data;
        D.pc = PC;
        D.CisloKU = CisloKU;
        D.vym = *Vymera;
        D.zpu = Bajt(kva);
        // An accuracy code from the lookup has priority; without one, 3 is used, but only when the
        // area-determination code is not 0.
        if (const std::optional<std::int32_t> Kod = TextNaInt(KK))
            D.KodK = std::uint8_t(qBound(0, *Kod, 255));
        else if (D.zpu != 0)
            D.KodK = 3;
        // For land type 13 the use normally goes into TypStav instead of here. The two named uses
        // are the exception: "zbořeniště" gives "13/zbořeniště".
        QString Druh = druh.left(decltype(D.Druh)::MaxDelka);
        if ((!vyu.isEmpty() && druh != QLatin1String("13")) || vyu == u"zbořeniště" ||
            vyu == u"společný dvůr")
            Druh += QLatin1Char('/') + vyu;
        D.Druh = Druh;
        if (druh == QLatin1String("13")) D.TypStav = TypStavbyZVyuziti(vyu);
        D.CisloLV = CisloLV;
        for (const QString& Radka : BPEJ) {
            if (Radka.trimmed().isEmpty()) continue;
            TBPEJ Dil;
            // A code and its area; a line without them keeps an empty code and area 0.
            if (const qsizetype Mezera = Radka.indexOf(QLatin1Char(' ')); Mezera >= 2) {
                // "12345 678" gives the code "12345" and the area 678; an area that cannot be read
                // becomes 0.
                Dil.Cislo = Radka.left(Mezera).trimmed();
                Dil.Vym = TextNaInt(Radka.mid(Mezera).trimmed()).value_or(0);
            }
            Radek->ColBPEJ.Pridej(Dil);
        }
        Pridej(*Soubor.ColPuvParc, std::move(Radek));
        return true;
    }

    std::unique_ptr<TPozParc> Radek(Soubor.ColPozParc->NovyRadek());
    RecPozParc& D = Radek->Data;
    const QString Dil = QStringLiteral(" díl ");
    // The part becomes the third section of the number, with "0" standing in for a missing
    // subdivision: "123 díl 2" gives "123/0/2" and "123/4 díl 2" gives "123/4/2". At most three
    // characters of the part are taken.
    if (const qsizetype d = PC.indexOf(Dil); d >= 0) {
        QString Cislo = PC.left(d);
        if (!Cislo.contains(QLatin1Char('/'))) Cislo += QStringLiteral("/0");
        D.pc = (Cislo + QLatin1Char('/') + PC.mid(d + Dil.size(), 3).trimmed()).trimmed();
    } else {
        D.pc = PC;
    }
    D.CisloKU = CisloKU;
    D.vym = *Vymera;
    D.CisloLV = CisloLV;
    // The row has room for one code and no area, so a parcel with several BPEJ lines is stored
    // without any.
    if (BPEJ.size() == 1 && BPEJ.first() != u"nemá") {
        const qsizetype Mezera = BPEJ.first().indexOf(QLatin1Char(' '));
        if (Mezera >= 2) D.BPEJ = BPEJ.first().left(Mezera);
    }
    // The source decides the value: "PK" gives 0, "P" and "GP" give 1, and everything else, such
    // as "EN", gives 2.
    if (typ == QLatin1String("PK"))
        D.DruhPodkl = 0;
    else if (typ == QLatin1String("P") || typ == QLatin1String("GP"))
        D.DruhPodkl = 1;
    else
        D.DruhPodkl = 2;
    Pridej(*Soubor.ColPozParc, std::move(Radek));
    return true;
}
