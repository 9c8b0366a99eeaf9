#pragma once
// What the print benchmarks share: a long computation table written by the table writer in
// groups of an existing parcel and its parts, and their command line.

#include "results/DefTab.h"
#include "results/Kresba.h"
#include "results/TiskTabulky.h"
#include "results/Vystup.h"

#include <QStringList>

#include <algorithm>

namespace bench {

// One group: the existing parcel and four parts of it, underlined below. Podrobne fills the
// other columns of the parts as a real computation does.
inline void ZapisSkupinu(TVystup& V, int Skupina, bool Podrobne)
{
    const int Parcela = 1000 + Skupina;
    V.Vloz(1, 1, QStringLiteral("%1").arg(Skupina % 100, 2));
    V.VlozParcCis(0, 2, QStringLiteral("%1/%2").arg(Parcela).arg(Skupina % 9 + 1));
    V.VlozVymeru(0, 3, 4000 + 37 * Skupina);
    for (int d = 0; d < 4; ++d) {
        const int Vymera = 1000 + 9 * Skupina + d * 3;
        V.Vloz(1, 1, QStringLiteral("do"));
        if (Podrobne) {
            V.Vloz(0, 2, QStringLiteral("skupiny"));
            V.Vloz(0, 3, QStringLiteral("č.%1").arg(Skupina % 100));
        }
        V.Vloz(0, 4, QStringLiteral("3-7"));
        V.VlozParcCis(0, 5, QStringLiteral("%1/%2").arg(Parcela).arg(10 + d));
        V.Vloz(0, 6, QStringLiteral(" 3"));
        V.VlozVymeru(0, 7, Vymera);
        if (Podrobne) {
            V.Vloz(0, 8, QStringLiteral("(2"));
            V.Vloz(0, 9, QStringLiteral("%1)").arg(Vymera + 4));
        }
        V.VlozVymeru(0, 10, Vymera);
        if (Podrobne && d % 2 == 0) V.Vloz(0, 11, QStringLiteral("+2"));
        if (Podrobne && d == 3)
            V.VlozNovVym(0, 12, Vymera + 2);
        else
            V.VlozVymeru(0, 12, Vymera + (d % 2 == 0 ? 2 : 0));
        const QString Dil = QStringLiteral("díl \"%1\"").arg(QChar(u'a' + d));
        V.Vloz(0, 13, Podrobne ? Dil + QStringLiteral(" do") : Dil);
    }
    V.Podtrhni(0, 1, 14);
}

// The computation table with at least Radku rows, laid out by the default layout options.
inline void NaplnVypocet(TTiskTabulky& Vypocet, TVystup& Vystup, int Radku, bool Podrobne)
{
    Vypocet.Tabulka().NastavDefTab(DefTabVyp());
    Vystup.Grid = &Vypocet.Tabulka();
    for (int s = 1; Vypocet.Tabulka().RowCount() < Radku; ++s)
        ZapisSkupinu(Vystup, s, Podrobne);
    TKresba Nastaveni;
    Vypocet.PreberParam(Nastaveni);
}

// "--rows N" (default 6000) and the value of one more option, empty when not given.
struct TArgumenty
{
    int Radku = 6000;
    QString Hodnota;
};

inline TArgumenty CtiArgumenty(const QStringList& Argumenty, QLatin1String Volba)
{
    TArgumenty a;
    for (int i = 1; i + 1 < Argumenty.size(); i += 2) {
        if (Argumenty[i] == QLatin1String("--rows")) a.Radku = std::max(1, Argumenty[i + 1].toInt());
        if (Argumenty[i] == Volba) a.Hodnota = Argumenty[i + 1];
    }
    return a;
}

// The table as a printable, as the results window offers its active table.
class TTabulkaGrafika : public TGrafika
{
public:
    explicit TTabulkaGrafika(TTiskTabulky& Tabulka) : m_tabulka(Tabulka) {}
    void PreberParam(TKresba& K) override { m_tabulka.PreberParam(K); }
    void Vykresli(QPainter* C, TKresba& K, bool KresliVykaz, bool KresliPP) override
    {
        m_tabulka.Vykresli(C, K, {}, {}, KresliVykaz, KresliPP);
    }
    void NastavStranu(int Cislo) override
    {
        if (m_tabulka.OdStrany <= Cislo && Cislo <= m_tabulka.DoStrany) m_tabulka.Strana = Cislo;
    }
    int VratPocetStran() const override { return m_tabulka.DoStrany; }
    int VratAktStranu() const override { return m_tabulka.Strana; }
    QString VratNazev() const override { return QStringLiteral("Výpočet výměr"); }
    void SpustNastaveni() override {}

private:
    TTiskTabulky& m_tabulka;
};

} // namespace bench
