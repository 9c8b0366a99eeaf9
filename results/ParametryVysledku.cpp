/*
 * Moves the form options between memory and a settings store, and turns their texts into numbers
 * for drawing. One list of keys, ProjdiKlice, serves both directions: UlozINI runs it with the
 * writing accessor and CtiINI with the reading one. Lengths stay in the options as the texts that
 * were typed, in millimetres, and are parsed by CtiCislo when they are checked or needed.
 * VyskyTabulky converts them to 0.1 mm and falls back to the built-in defaults where a text is
 * unusable.
 */
#include "results/ParametryVysledku.h"

#include "document/Zaokrouhleni.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Far beyond any paper, far from overflowing when turned into 0.1 mm and then into pixels.
constexpr long double MaxDelkaMm = 100000;

const QString SekceVyp = QStringLiteral("Vyp");
const QString SekceVyk = QStringLiteral("Vyk");
const QString SekceBPEJ = QStringLiteral("BPEJ");

// One store, one section: the keys in the order in which the settings files have them.
class TZapis
{
public:
    TZapis(platform::SettingsStore& Store, const QString& Sekce) : m_store(Store), m_sekce(Sekce) {}
    void Text(const char* Klic, const QString& Hodnota)
    {
        m_store.writeString(m_sekce, QLatin1String(Klic), Hodnota);
    }
    void Ano(const char* Klic, bool Hodnota) { m_store.writeBool(m_sekce, QLatin1String(Klic), Hodnota); }
    // Pocet is ignored when writing; it is there so that the call in ProjdiKlice fits both
    // accessors.
    void Volba(const char* Klic, int Hodnota, int /*Pocet*/)
    {
        m_store.writeInteger(m_sekce, QLatin1String(Klic), Hodnota);
    }
    void Pismo(const char* Klic, const TPismo& Hodnota)
    {
        UlozFont(m_store, Hodnota, m_sekce, QLatin1String(Klic));
    }

private:
    platform::SettingsStore& m_store;
    // Held by reference, so the string passed in has to outlive the accessor. The section
    // constants above do.
    const QString& m_sekce;
};

// The reading twin of TZapis: the same method names and arguments, but the values are taken by
// reference and filled in. The present value is handed over as the default of each text and flag,
// so a partial store changes only what it holds.
class TCteni
{
public:
    TCteni(const platform::SettingsStore& Store, const QString& Sekce) : m_store(Store), m_sekce(Sekce) {}
    void Text(const char* Klic, QString& Hodnota)
    {
        Hodnota = m_store.readString(m_sekce, QLatin1String(Klic), Hodnota);
    }
    void Ano(const char* Klic, bool& Hodnota)
    {
        Hodnota = m_store.readBool(m_sekce, QLatin1String(Klic), Hodnota);
    }
    // A choice among Pocet items; anything else stored keeps the current one.
    void Volba(const char* Klic, int& Hodnota, int Pocet)
    {
        const int Nova = m_store.readInteger(m_sekce, QLatin1String(Klic), Hodnota);
        if (Nova >= 0 && Nova < Pocet) Hodnota = Nova;
    }
    void Pismo(const char* Klic, TPismo& Hodnota) { CtiFont(m_store, Hodnota, m_sekce, QLatin1String(Klic)); }

private:
    const platform::SettingsStore& m_store;
    const QString& m_sekce;
};

// A length in mm in 0.1 mm, rounded half away from zero.
std::optional<int> DesetinyMm(const QString& Text)
{
    const std::optional<long double> x = CtiCislo(Text);
    if (!x || std::fabs(*x) > MaxDelkaMm) return std::nullopt;
    // "9.783" gives 97.83 and so 98, while "0.04" gives 0. The limit above keeps the result within
    // 1000000, which fits an int.
    return Zaokrouhli(*x * 10);
}

int KladnaDesetinyMm(const QString& Text, const QString& Vychozi)
{
    const std::optional<int> Hodnota = DesetinyMm(Text);
    // The test is made after rounding, so "0.04" takes the default just as "0", "-4" or "abc" do.
    // The 1 is used only if the default itself cannot be read.
    return Hodnota && *Hodnota > 0 ? *Hodnota : DesetinyMm(Vychozi).value_or(1);
}

// Both directions walk the same keys, in the order in which the settings files have them.
template <class TPristup, class TStore, class TPar> void ProjdiKlice(TStore& Store, TPar& P)
{
    // The key strings are the stored format: after a rename, existing settings would count as
    // missing and the option would keep its current value. A new option needs one line here to be
    // both saved and read.
    TPristup Z(Store, SekceVyp);
    Z.Text("PosX", P.Vyp.PosX);
    Z.Text("PosY", P.Vyp.PosY);
    Z.Text("VysRad", P.Vyp.VysRad);
    Z.Text("VysPis", P.Vyp.VysPis);
    Z.Ano("KrForm", P.Vyp.KrForm);
    Z.Ano("KrLinky", P.Vyp.KrLinky);
    Z.Pismo("FForm", P.Vyp.PisForm);
    Z.Pismo("FUdaje", P.Vyp.PisUdaje);
    Z.Pismo("FNUdaje", P.Vyp.PisNUdaje);
    Z.Text("SirNorm", P.Vyp.SirNorm);
    Z.Text("SirTlus", P.Vyp.SirTlus);
    Z.Volba("Stavebni", P.Vyp.Stavebni, 2);
    Z.Volba("TypOpr", P.Vyp.TypOpr, 2);
    Z.Ano("ZnacitNovParc", P.Vyp.ZnacitNovParc);
    Z.Ano("ZahrnVyrovnaniPK", P.Vyp.ZahrnVyrovnaniPK);

    TPristup K(Store, SekceVyk);
    K.Text("PosX", P.Vyk.PosX);
    K.Text("PosY", P.Vyk.PosY);
    K.Text("VysRad", P.Vyk.VysRad);
    K.Text("VysPis", P.Vyk.VysPis);
    K.Text("VysPisPP", P.Vyk.VysPisPP);
    K.Ano("KrForm", P.Vyk.KrForm);
    K.Pismo("FForm", P.Vyk.PisForm);
    K.Pismo("FPP", P.Vyk.PisPP);
    K.Pismo("FUdaje", P.Vyk.PisUdaje);
    K.Pismo("FUdajePP", P.Vyk.PisUdajePP);
    K.Text("SirNorm", P.Vyk.SirNorm);
    K.Text("SirTlus", P.Vyk.SirTlus);
    K.Volba("Stavebni", P.Vyk.Stavebni, 2);
    // The key differs from the field name and from the "TypOpr" of the first section. The count is
    // 3 because this form also allows 2, no correction shown; with a count of 2 that choice would
    // be ignored on reading.
    K.Volba("TypOprx", P.Vyk.TypOpr, 3);
    K.Ano("VypsatvKN", P.Vyk.VypsatvKN);
    K.Ano("VykZanLV", P.Vyk.ZanikLV);

    TPristup B(Store, SekceBPEJ);
    B.Text("PosX", P.BPEJ.PosX);
    B.Text("PosY", P.BPEJ.PosY);
    B.Text("VysRad", P.BPEJ.VysRad);
    B.Text("VysPis", P.BPEJ.VysPis);
    B.Ano("KrForm", P.BPEJ.KrForm);
    B.Pismo("FForm", P.BPEJ.PisForm);
    B.Pismo("FUdaje", P.BPEJ.PisUdaje);
    B.Text("SirNorm", P.BPEJ.SirNorm);
    B.Text("SirTlus", P.BPEJ.SirTlus);
    B.Volba("Stavebni", P.BPEJ.Stavebni, 2);
    B.Ano("UkonciLinky", P.BPEJ.UkonciLinky);
    B.Ano("VypisStavebni", P.BPEJ.VypisStavebni);
    B.Ano("VypisNezem", P.BPEJ.VypisNezem);
    B.Ano("Rozdelit", P.BPEJ.Rozdelit);
}

} // namespace

TParametryVysledku& ParametryVysledku()
{
    // Created with the defaults on first use and valid until the program ends. Stored settings
    // take effect only once CtiINI has been called on it.
    static TParametryVysledku parametry;
    return parametry;
}

void TParametryVysledku::UlozINI(const QString& Jmeno) const
{
    const auto Store = OtevriNastaveni(Jmeno);
    ProjdiKlice<TZapis>(*Store, *this);
    Store->flush();
}

void TParametryVysledku::CtiINI(const QString& Jmeno)
{
    const auto Store = OtevriNastaveni(Jmeno);
    // The constant view of the store lets the reading walk call nothing that writes.
    ProjdiKlice<TCteni>(std::as_const(*Store), *this);
}

std::optional<long double> CtiCislo(const QString& Text)
{
    // from_chars skips no leading blanks, so they are cut off here.
    QStringView Cislo = QStringView(Text).trimmed();
    // from_chars takes no "+"; a sign of its own may follow no other.
    if (Cislo.startsWith(u'+')) {
        Cislo = Cislo.mid(1);
        if (Cislo.startsWith(u'-')) return std::nullopt;
    }
    // A letter beyond Latin-1 becomes "?", which no number holds.
    const QByteArray Znaky = Cislo.toLatin1();
    long double x = 0;
    const char* Konec = Znaky.constData() + Znaky.size();
    // from_chars ignores the locale, so the decimal separator is "." on every system. The general
    // format also takes exponents: "1e3" is 1000.
    const auto [Kde, Chyba] = std::from_chars(Znaky.constData(), Konec, x, std::chars_format::general);
    // The whole text must be used up: "2,5" stops at the comma and "2.5mm" at the "m", and both
    // are refused. The last test is needed because from_chars accepts "inf" and "nan".
    if (Znaky.isEmpty() || Chyba != std::errc() || Kde != Konec || !std::isfinite(x)) return std::nullopt;
    return x;
}

bool PripustnaHodnota(const QString& Text, TDruhHodnoty Druh)
{
    const std::optional<long double> x = CtiCislo(Text);
    // The same limit as in DesetinyMm, so a text accepted here can also be converted there. "-3"
    // and "0" pass as a margin but not as a size.
    if (!x || std::fabs(*x) > MaxDelkaMm) return false;
    return Druh == TDruhHodnoty::Okraj || *x > 0;
}

TVyskyTabulky VyskyTabulky(const TParametryVysledku& Parametry, TTypForm Typ)
{
    // An untouched set of defaults, so the fallback does not depend on the options in force. An
    // unreadable row height of the statement falls back to "4", which is 40.
    static const TParametryVysledku Vychozi;
    switch (Typ) {
    case TTypForm::typVykaz:
        return {KladnaDesetinyMm(Parametry.Vyk.VysRad, Vychozi.Vyk.VysRad),
                KladnaDesetinyMm(Parametry.Vyk.VysPis, Vychozi.Vyk.VysPis)};
    case TTypForm::typBPEJ:
        return {KladnaDesetinyMm(Parametry.BPEJ.VysRad, Vychozi.BPEJ.VysRad),
                KladnaDesetinyMm(Parametry.BPEJ.VysPis, Vychozi.BPEJ.VysPis)};
    // This form leaves the switch and uses the return below it, as would a value outside the
    // enumeration. Without a default label, a compiler can warn when a new form is not handled.
    case TTypForm::typVypocet:
        break;
    }
    return {KladnaDesetinyMm(Parametry.Vyp.VysRad, Vychozi.Vyp.VysRad),
            KladnaDesetinyMm(Parametry.Vyp.VysPis, Vychozi.Vyp.VysPis)};
}

// The result refers into Parametry, so it must not be kept longer than that object; a temporary
// passed in would leave it dangling.
const TPismo& PismoUdaju(const TParametryVysledku& Parametry, TTypForm Typ)
{
    switch (Typ) {
    case TTypForm::typVykaz:
        return Parametry.Vyk.PisUdaje;
    case TTypForm::typBPEJ:
        return Parametry.BPEJ.PisUdaje;
    case TTypForm::typVypocet:
        break;
    }
    return Parametry.Vyp.PisUdaje;
}
