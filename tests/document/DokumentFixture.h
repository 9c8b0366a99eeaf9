/*
 * Gives each test its own TSoubor, reachable both as doc and through the global GlobSoubor, and
 * resets the shared state before and after. The builders create a row, fill in its key fields,
 * append it to the matching collection of doc and return it, so a test can go on changing it.
 */
#pragma once
// A fresh plan document for each test, with small builders of rows.

#include "document/Sdilene.h"
#include "document/Soubor.h"

#include <gtest/gtest.h>

#include <memory>

class DokumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InicializujSdilene();
        doc = std::make_unique<TSoubor>();
        GlobSoubor = doc.get();
    }
    void TearDown() override
    {
        // The global does not own the document, so it is cleared before the document is freed and
        // never points at a dead one.
        GlobSoubor = nullptr;
        doc.reset();
        // Drops a row-editing hook that a test may have set, so it does not reach the next one.
        NastavEditaciRadku({});
        InicializujSdilene();
    }

    TPuvParc* puv(const QString& pc, std::int32_t vym = 0)
    {
        auto* r = new TPuvParc;
        r->Data.pc = pc;
        r->Data.vym = vym;
        doc->ColPuvParc->Append(r);
        return r;
    }
    TNovParc* nov(const QString& pc, std::int32_t vym = 0)
    {
        auto* r = new TNovParc;
        r->Data.pc = pc;
        r->Data.vym = vym;
        doc->ColNovParc->Append(r);
        return r;
    }
    TSouParc* sou(const QString& pc)
    {
        auto* r = new TSouParc;
        r->Data.pc = pc;
        doc->ColSouParc->Append(r);
        return r;
    }
    TDilParc* dil(const QString& ppc, const QString& npc, const QString& npd = {},
                  const QString& soupc = NeniSoubor)
    {
        auto* r = new TDilParc;
        r->Data.npd = npd;
        // A soupc left out is passed on as NeniSoubor, not as an empty string.
        r->NastavPointry(ppc, npc, false, soupc);
        doc->ColDilParc->Append(r);
        return r;
    }
    TPozParc* poz(const QString& pc, std::uint16_t zdroj = 0)
    {
        auto* r = new TPozParc;
        r->Data.pc = pc;
        r->Data.DruhPodkl = zdroj;
        doc->ColPozParc->Append(r);
        return r;
    }
    TDilPozParc* dilPoz(const QString& pozpc, const QString& ppc, const QString& npd, const QString& npc,
                        const QString& dil = {})
    {
        auto* r = new TDilPozParc;
        r->Data.Dil = dil;
        // The order differs from dil: here npd comes before npc, there it comes after. All are
        // strings, so the compiler will not catch a swap.
        r->NastavPointry(pozpc, ppc, npd, npc);
        doc->ColDilPozParc->Append(r);
        return r;
    }

    std::unique_ptr<TSoubor> doc;
};
