/*
 * Turns relative row numbers and columns counted from 1 into cells of the result table, and
 * formats the numbers put there. The writing and marking methods first resolve their row through
 * Radek, which may append rows, so one positive row number starts a new row and later calls with 0
 * fill it. A missing table or a row before the first makes a call do nothing.
 */
#include "results/Vystup.h"

#include "document/RadkyPomocne.h"
#include "document/Sdilene.h"
#include "document/Zaokrouhleni.h"

#include <algorithm>

namespace {

constexpr int SloupecDilu = 13;
constexpr int SloupecParcely = 5;

} // namespace

int TVystup::Radek(int CisloRadku)
{
    if (!Grid) return -1;
    // Taken before rows are added. With 10 rows this is 9: Radek(2) appends two and gives 11,
    // Radek(-3) gives 6, and Radek(-10) gives -1.
    const int posledni = Grid->RowCount() - 1;
    if (CisloRadku > 0) {
        Grid->PridejRadky(CisloRadku);
        return posledni + CisloRadku;
    }
    const int r = posledni + CisloRadku;
    return r >= 0 ? r : -1;
}

bool TVystup::PlatnySloupec(int Sloupec) const
{
    // The builders keep within the table; anything else is ignored rather than written astray.
    return Sloupec >= 1 && Sloupec <= Grid->ColCount();
}

void TVystup::Vloz(int CisloRadku, int CisloSloupce, const QString& Obsah)
{
    const int r = Radek(CisloRadku);
    // The row is tested first because PlatnySloupec uses Grid, and a null Grid has already given
    // -1 here. Rows appended by Radek stay even when the column is refused.
    if (r < 0 || !PlatnySloupec(CisloSloupce)) return;
    Grid->NastavText(CisloSloupce - 1, r, Obsah);
}

void TVystup::VlozVymeru(int CisloRadku, int Sloupec, std::int32_t vymera)
{
    Vloz(CisloRadku, Sloupec, CisloNaText(9, 0, vymera).left(9));
}

void TVystup::VlozNovVym(int CisloRadku, int Sloupec, std::int32_t vymera)
{
    const int r = Radek(CisloRadku);
    if (r < 0 || !PlatnySloupec(Sloupec)) return;
    Grid->NastavText(Sloupec - 1, r, CisloNaText(9, 0, vymera));
    Grid->Opt(Sloupec - 1, r).Typ = TTypSloupce::typVymeraNov;
}

void TVystup::VlozParcCis(int CisloRadku, int Sloupec, const QString& Cislo)
{
    // The argument is worked out before Vloz can test Grid, hence the test here.
    Vloz(CisloRadku, Sloupec, UpravParcCis(Cislo, Grid ? Grid->Stavebni : 0));
}

void TVystup::VlozDil(int CisloRadku, const QString& Obsah)
{
    if (!DilyNadPC) {
        Vloz(CisloRadku, SloupecDilu, Obsah);
        return;
    }
    const int r = Radek(CisloRadku);
    if (r < 0 || !PlatnySloupec(SloupecParcely)) return;
    // The cell's text is kept behind the new one, "12" and "a" giving "a//12", so the parcel
    // number must be written first.
    Grid->NastavText(SloupecParcely - 1, r, Obsah + QStringLiteral("//") + Grid->Text(SloupecParcely - 1, r));
}

void TVystup::VlozBezFormulare(int Kolikrat, const QString& Obsah)
{
    if (!Grid) return;
    // Set once, before Vloz appends, so it keeps the row count from the first call.
    if (Grid->KonecForm == 0) Grid->KonecForm = Grid->RowCount();
    Vloz(Kolikrat, 1, Obsah);
}

void TVystup::Podtrhni(int CisloRadku, int zac, int kon)
{
    const int r = Radek(CisloRadku);
    if (r < 0) return;
    for (int c = std::max(zac, 1); c <= std::min(kon - 1, Grid->ColCount()); ++c)
        Grid->Opt(c - 1, r).Podtrzeni = true;
}

void TVystup::Skrtni(int CisloRadku, int zac, int kon)
{
    const int r = Radek(CisloRadku);
    if (r < 0) return;
    for (int c = std::max(zac, 1); c <= std::min(kon, Grid->ColCount()); ++c)
        Grid->Opt(c - 1, r).Skrtnout = true;
}

void TVystup::NastavBarvu(int CisloRadku, int zac, int kon, const QColor& aBarva)
{
    const int r = Radek(CisloRadku);
    if (r < 0) return;
    for (int c = std::max(zac, 1); c <= std::min(kon, Grid->ColCount()); ++c)
        Grid->Opt(c - 1, r).Barva = aBarva;
}

QString CisloNaText(int Sirka, int Desetiny, double X)
{
    const int d = std::max(Desetiny, 0);
    const double x = ZaokrouhliNa(d, X);
    // A value such as -0.04 at one decimal rounds to negative zero; the test turns it into "0.0"
    // instead of "-0.0".
    return QString::number(x == 0 ? 0.0 : x, 'f', d).rightJustified(Sirka, QLatin1Char(' ')).trimmed();
}

QString CisloNaTextZnam(int Sirka, int Desetiny, double X)
{
    if (X == 0) return {};
    const QString text = CisloNaText(Sirka, Desetiny, X);
    return X > 0 ? QLatin1Char('+') + text : text;
}
