#pragma once
// A plan document with its writer pointed at a result table, the computation's state reset,
// and builders of parts with both computations.

#include "DokumentFixture.h"

#include "document/KVXVymena.h"
#include "document/PoznamkyUHDP.h"
#include "platform/MessageBox.h"
#include "results/ParametryVysledku.h"
#include "results/TabulkaVysledku.h"

#include <QStringList>

class VypocetTest : public DokumentTest
{
protected:
    void SetUp() override
    {
        DokumentTest::SetUp();
        ParametryVysledku() = TParametryVysledku();
        tab.NastavDefTab(DefTabVyp());
        doc->Vystup.Grid = &tab;
        doc->ColUHDP = std::make_unique<TColUHDP>();
        PokracovatVypocet = true;
        SoucetPuvVym = 0;
        SoucetNovVym = 0;
        NulovaVymeraPoz = false;
        VypCisloLM = QStringLiteral("7");
        VypCisloLMPoz = QStringLiteral("3");
    }
    void TearDown() override
    {
        ParametryVysledku() = TParametryVysledku();
        VypCisloLM.clear();
        VypCisloLMPoz.clear();
        DokumentTest::TearDown();
    }

    // An existing or ZE parcel with its area, method and quality code.
    TPuvParc* puvK(const QString& pc, std::int32_t vym, std::uint8_t zpu, std::uint8_t kod)
    {
        TPuvParc* p = puv(pc, vym);
        p->Data.zpu = zpu;
        p->Data.KodK = kod;
        return p;
    }
    // A KN part with both computations, of one method and quality code, averaged as in a
    // run (never the only part of its parcel, no question expected).
    TDilParc* dilA(const QString& ppc, const QString& npc, const QString& npd, double vym1, double vym2,
                   std::uint8_t zpu, std::uint8_t kod)
    {
        TDilParc* d = dil(ppc, npc, npd);
        d->Data.vym1 = vym1;
        d->Data.vym2 = vym2;
        d->Data.zpu107 = d->Data.zpu207 = zpu;
        d->Data.kodK1 = d->Data.kodK2 = kod;
        EXPECT_FALSE(d->Prumeruj(false, false));
        return d;
    }
    // A ZE part with one computation.
    TDilPozParc* dilPozA(const QString& pozpc, const QString& ppc, const QString& npd, const QString& npc,
                         const QString& oznaceni, std::int32_t vym1)
    {
        TDilPozParc* d = dilPoz(pozpc, ppc, npd, npc, oznaceni);
        d->Data.vym1 = vym1;
        EXPECT_FALSE(d->Prumeruj(false));
        return d;
    }
    // The new parcels and sets in their starting state.
    void nulujNove()
    {
        for (qsizetype i = 0; i < doc->ColNovParc->Count(); ++i)
            doc->ColNovParc->Radek(i)->NulujStavNovParc();
        for (qsizetype i = 0; i < doc->ColSouParc->Count(); ++i)
            doc->ColSouParc->Radek(i)->NulujStavNovParc();
    }

    // The texts of row r, columns 1 to the column count.
    QStringList radek(int r) const
    {
        QStringList t;
        for (int c = 0; c < tab.ColCount(); ++c)
            t << tab.Text(c, r);
        return t;
    }
    // Row r with the given texts in the given columns (1-based) and nothing elsewhere.
    QStringList ocekavany(std::initializer_list<std::pair<int, QString>> bunky) const
    {
        QStringList t(tab.ColCount());
        for (const auto& [c, text] : bunky)
            t[c - 1] = text;
        return t;
    }
    const TGridOpt& opt(int r, int c) const { return tab.Opt(c - 1, r); }
    // Columns (1-based) of row r that are underlined, struck out or coloured.
    QList<int> podtrzene(int r) const
    {
        QList<int> s;
        for (int c = 0; c < tab.ColCount(); ++c)
            if (tab.Opt(c, r).Podtrzeni) s << c + 1;
        return s;
    }
    QList<int> zlute(int r) const
    {
        QList<int> s;
        for (int c = 0; c < tab.ColCount(); ++c)
            if (tab.Opt(c, r).Barva == QColor(255, 255, 0)) s << c + 1;
        return s;
    }
    // The first row whose column c holds t; -1 when none.
    int najdi(int c, const QString& t) const
    {
        for (int r = 0; r < tab.RowCount(); ++r)
            if (tab.Text(c - 1, r) == t) return r;
        return -1;
    }
    // The whole table, for a failure message.
    std::string vypis() const
    {
        QString s;
        for (int r = 0; r < tab.RowCount(); ++r)
            s += QString::number(r) + QStringLiteral(": ") + radek(r).join(QLatin1Char('|')) +
                 QLatin1Char('\n');
        return s.toStdString();
    }

    TTabulkaVysledku tab;
};

// The statement of areas as the computation writes it, with new parcels of a computed area.
class VykazTest : public VypocetTest
{
protected:
    void SetUp() override
    {
        VypocetTest::SetUp();
        tab.NastavDefTab(DefTabVyk());
    }
    // A new parcel with its computed area; the parts made it already, a new row only where none did.
    TNovParc* novV(const QString& pc, std::int32_t vymera)
    {
        TNovParc* n =
            doc->ColNovParc->Count() ? static_cast<TNovParc*>(doc->ColNovParc->HledejParcelu(pc)) : nullptr;
        if (!n) n = nov(pc);
        n->NulujStavNovParc();
        n->VypocVymera = vymera;
        return n;
    }

    // The parcel -56 (900 m2) split into the new building parcel -56/3 (500 m2) and the new
    // parcel 120 (400 m2), the statement writing into the exchange file kvx.
    struct TRozdeleni
    {
        TPuvParc* Puv;
        TNovParc* Budova;
        TNovParc* Zelen;
    };
    TRozdeleni rozdeleniDoKVX(TKVXDokument& kvx)
    {
        kvx.Zaloz();
        doc->KVX = &kvx;
        AktCisloKU = QStringLiteral("600001");
        TPuvParc* p = puv(QStringLiteral("-56"), 900);
        dilA(QStringLiteral("-56"), QStringLiteral("-56/3"), {}, 500, 500, 2, 3);
        dilA(QStringLiteral("-56"), QStringLiteral("120"), {}, 400, 400, 2, 3);
        TNovParc* a = novV(QStringLiteral("-56/3"), 500);
        a->Data.Druh = QStringLiteral("2");
        a->Data.CisloKU = QStringLiteral("123456");
        a->Data.TypStav = QStringLiteral("budova s číslem popisným");
        a->VypZpu = 2;
        TNovParc* b = novV(QStringLiteral("120"), 400);
        b->Data.Druh = QStringLiteral("neznámý / zeleň");
        return {p, a, b};
    }
};
