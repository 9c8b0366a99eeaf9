/*
 * Reads the descriptive fields of a job file from its raw bytes and builds texts for the survey
 * record. CtiUdajeKVZ chooses the reader by the version number: CtiStaryKVZ takes the fields from
 * fixed offsets, CtiKlicovanyKVZ looks up keys through TDisk, and both fill the same TUdajeKVZ.
 * The remaining public functions work on their arguments alone and can be called in any order.
 */
#include "results/ZaznamZPMZ.h"

#include "document/Disk.h"
#include "document/KodovaStranka.h"
#include "document/PozParc.h"
#include "document/PuvParc.h"
#include "document/RadkyPomocne.h"
#include "document/Soubor.h"
#include "document/Tabulky.h"
#include "document/Texty.h"
#include "results/SouborVysledku.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The offsets of the fixed record's texts.
constexpr qsizetype OdZpracovatel = 2, DelkaZpracovatel = 120;
constexpr qsizetype OdDuvodZmeny = 381, DelkaDuvodZmeny = 150;
// Each of these points at a length byte, with the characters right behind it. The offsets count
// from the start of the record, not of the file.
constexpr qsizetype OdKatUrad = 242, OdObec = 269, OdKatUzemi = 297, OdZakazka = 321, OdListMapy = 342,
                    OdCisloZPMZ = 365, OdZameril = 692, OdRok = 713, OdOverilDne = 755, OdOverilCislo = 766,
                    OdOveril = 777;

// Lines of a text split at its line breaks, each trimmed.
QStringList OrezaneRadky(const QString& Text)
{
    // "\r\n" has to be the first alternative, otherwise one such break would split twice and add
    // an empty line.
    static const QRegularExpression Zlom(QStringLiteral("\r\n|\r|\n"));
    QStringList radky = Text.split(Zlom);
    // A closing line break leaves an empty last item: "a\nb\n" becomes two lines, not three. An
    // empty text still gives one empty line.
    if (radky.size() > 1 && radky.last().isEmpty()) radky.removeLast();
    for (QString& r : radky)
        r = r.trimmed();
    return radky;
}

// The characters of a fixed field up to its first zero byte.
QString PoNulu(QByteArrayView Zaznam, qsizetype Od, qsizetype Delka)
{
    QByteArrayView pole = Zaznam.sliced(Od, Delka);
    const qsizetype nula = pole.indexOf('\0');
    // Without a zero byte the field is full and is taken at its whole length.
    if (nula >= 0) pole = pole.first(nula);
    return TextZKamenickeho(pole);
}

// Holds only a view, so the record's bytes must outlive the reader.
class TCteniZaznamu
{
public:
    explicit TCteniZaznamu(QByteArrayView Zaznam) : m_zaznam(Zaznam) {}

    // The string whose length stands in its first byte; none when it runs past the record.
    std::optional<QString> SDelkou(qsizetype Od) const
    {
        // Through unsigned char, since a length above 127 could otherwise turn negative where char
        // is signed.
        const qsizetype delka = static_cast<unsigned char>(m_zaznam[Od]);
        // For the text at 777 in a record of 911 bytes a length of 133 just fits (777 + 1 + 133 =
        // 911), while 134 is refused.
        if (Od + 1 + delka > m_zaznam.size()) return std::nullopt;
        return TextZKamenickeho(m_zaznam.sliced(Od + 1, delka));
    }

private:
    QByteArrayView m_zaznam;
};

std::optional<TUdajeKVZ> CtiStaryKVZ(QByteArrayView Zaznam)
{
    const TCteniZaznamu cteni(Zaznam);
    TUdajeKVZ u;
    // The pointers lead into u, so the loop below fills the result directly. A single text that
    // does not fit rejects the whole record.
    const std::pair<qsizetype, QString*> Texty[] = {
        {OdKatUrad, &u.KatUrad},         {OdObec, &u.Obec},         {OdKatUzemi, &u.KatUzemi},
        {OdZakazka, &u.Zakazka},         {OdListMapy, &u.ListMapy}, {OdCisloZPMZ, &u.CisloZPMZ},
        {OdZameril, &u.Zameril},         {OdRok, &u.Rok},           {OdOverilDne, &u.OverilDne},
        {OdOverilCislo, &u.OverilCislo}, {OdOveril, &u.Overil},
    };
    for (const auto& [od, cil] : Texty) {
        const std::optional<QString> text = cteni.SDelkou(od);
        if (!text) return std::nullopt;
        *cil = *text;
    }
    u.CisloZPMZ = u.CisloZPMZ.trimmed();
    u.Rok = JenRok(u.Rok);
    u.Zpracovatel = OrezaneRadky(PoNulu(Zaznam, OdZpracovatel, DelkaZpracovatel));
    u.DuvodZmeny = OrezaneRadky(PoNulu(Zaznam, OdDuvodZmeny, DelkaDuvodZmeny));
    return u;
}

// The reader only searches forward, so the keys are read in the order the file holds them.
TUdajeKVZ CtiKlicovanyKVZ(QByteArrayView Obsah)
{
    TDisk d(Obsah.toByteArray());
    TUdajeKVZ u;
    // The value is dropped; what matters is that the search for the following keys goes on from
    // behind this one.
    d.CtiInt(QStringLiteral("PopPol"));
    d.CtiMemo(QStringLiteral("pro"), u.DuvodZmeny);
    d.CtiMemo(QStringLiteral("vyhot"), u.Zpracovatel);
    u.Zakazka = d.Cti(QStringLiteral("cGP"));
    u.KatUrad = d.Cti(QStringLiteral("okres"));
    u.Obec = d.Cti(QStringLiteral("obec"));
    u.KatUzemi = d.Cti(QStringLiteral("KU"));
    u.ListMapy = d.Cti(QStringLiteral("ML"));
    u.Overil = d.Cti(QStringLiteral("over"));
    u.OverilDne = d.Cti(QStringLiteral("overdne"));
    u.OverilCislo = d.Cti(QStringLiteral("overc"));
    u.Rok = JenRok(d.Cti(QStringLiteral("vyhotdne")));
    // The record number is derived from the plan number, so Zakazka must be read before. Zameril
    // is not read here and stays empty.
    u.CisloZPMZ = CastPredPomlckou(u.Zakazka);
    return u;
}

} // namespace

QString JenRok(const QString& Text)
{
    QString rok = Text;
    if (rok.isEmpty()) return rok;
    // "24.12.2023" becomes "12.2023" and then "2023". When no "." is left, indexOf gives -1 and
    // nothing is removed, so "12.2023" also ends as "2023".
    for (int i = 0; i < 2; ++i)
        rok.remove(0, rok.indexOf(QLatin1Char('.')) + 1);
    return rok;
}

QString UpravDuvodZmeny(QString Text)
{
    // Replaces inside words as well, which is why the first letters are left out: "Změnu" becomes
    // "Změna" and "Opravu" becomes "Oprava".
    Text.replace(QStringLiteral("měnu"), QStringLiteral("měna"));
    Text.replace(QStringLiteral("pravu"), QStringLiteral("prava"));
    return Text;
}

std::optional<TUdajeKVZ> CtiUdajeKVZ(QByteArrayView Obsah)
{
    // Bytes 2 and 3 are read next, so at least four must exist.
    if (Obsah.size() < 4) return std::nullopt;
    // The low byte comes first: 0x0A followed by 0x00 is version 10.
    const int verze = static_cast<unsigned char>(Obsah[2]) | static_cast<unsigned char>(Obsah[3]) << 8;
    switch (verze) {
    case 10:
        if (Obsah.size() < UdajeKVZ::OdKonce) return std::nullopt;
        // The record is located from the end of the file and ends 772 bytes before it (1683 -
        // 911), so the size check above is enough for the slice.
        return CtiStaryKVZ(Obsah.sliced(Obsah.size() - UdajeKVZ::OdKonce, UdajeKVZ::DelkaZaznamu));
    case 11:
    case 12:
        return CtiKlicovanyKVZ(Obsah);
    default:
        return std::nullopt;
    }
}

QString DotceneParcely(const TColPuvParc& Puvodni, const TColPozParc& Pozemkove, std::uint16_t Stavebni)
{
    QStringList cisla;
    for (qsizetype i = 0; i < Puvodni.Count(); ++i)
        cisla << UpravParcCis(Puvodni.Radek(i)->VratParcCis(), Stavebni);
    for (qsizetype i = 0; i < Pozemkove.Count(); ++i)
        cisla << UpravParcCis(Pozemkove.Radek(i)->VratParcCisDruh(), Stavebni);
    return cisla.join(QStringLiteral(", "));
}

QString NavrhJmenaZPMZ(const TNavrhJmenaZPMZ& Udaje)
{
    const QString pripona = QStringLiteral(".zpm");
    // "noname.zpm" in any letter case counts as a record without a name of its own and falls
    // through to the next rule.
    if (!Udaje.JmenoSouboru.isEmpty() &&
        QFileInfo(Udaje.JmenoSouboru).fileName().toLower() != QStringLiteral("noname.zpm"))
        return Udaje.JmenoSouboru;
    if (!Udaje.PosledniSoubor.isEmpty()) return ZmenPriponu(Udaje.PosledniSoubor, pripona);
    if (!Udaje.JmenoZakazky.isEmpty() &&
        QFileInfo(Udaje.JmenoZakazky).fileName().compare(NoNameKvz, Qt::CaseInsensitive) != 0)
        return ZmenPriponu(Udaje.JmenoZakazky, pripona);
    const QString zakazka = Udaje.Zakazka.trimmed();
    if (!zakazka.isEmpty()) {
        // For example "1234-56/2023" is proposed as "1234_56_2023".
        QString jmeno = Udaje.Zakazka;
        jmeno.replace(QLatin1Char('-'), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
        return jmeno;
    }
    return {};
}

QString TitulZPMZ(const QString& CisloKU, const QString& CisloZPMZ)
{
    // Padding never shortens: "42" becomes "00042", while a number of six characters stays whole.
    return CisloKU + QStringLiteral("_ZPMZ_") + CisloZPMZ.rightJustified(5, QLatin1Char('0')) +
           QStringLiteral("_popispole");
}
