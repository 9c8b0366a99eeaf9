// The exchange file of a small computed plan against a file written by hand.

#include "document/VypocetFixture.h"

#include "document/KVXVymena.h"
#include "document/NovParc.h"
#include "platform/AnsiCodePage.h"
#include "results/SouborVysledku.h"

#include "TestSupport.h"

#include <QTemporaryDir>

namespace {

class VysledkyKVX : public VypocetTest
{
protected:
    void SetUp() override
    {
        VypocetTest::SetUp();
        tab.NastavDefTab(DefTabVyk());
    }
    TNovParc* novV(const QString& pc, std::int32_t vymera)
    {
        // The parts made the parcel already; a new row only where none did.
        TNovParc* n =
            doc->ColNovParc->Count() ? static_cast<TNovParc*>(doc->ColNovParc->HledejParcelu(pc)) : nullptr;
        if (!n) n = nov(pc);
        n->NulujStavNovParc();
        n->VypocVymera = vymera;
        return n;
    }
};

TEST_F(VysledkyKVX, TwoNewParcelsAndTwoZEPartsGiveTheGoldenFile)
{
    TKVXDokument kvx;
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
    b->VypZpu = 1;
    doc->SestavVykazVymer(p);

    TPozParc* z = poz(QStringLiteral("200/1"));
    z->Data.vym = 500;
    dilPozA(QStringLiteral("200/1"), QStringLiteral("9"), NemaParcela, NemaParcela, QStringLiteral("x"), 300);
    dilPozA(QStringLiteral("200/1"), QStringLiteral("9"), NemaParcela, NemaParcela, QStringLiteral("y"), 200);
    doc->ColPozParc->UrciPrevahu();
    doc->SestavVykazPoz(z);
    doc->KVX = nullptr;

    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("vysledky.KVX"));
    const QString cil = dir.filePath(QStringLiteral("plan.kvx"));
    QString chyba;
    ASSERT_TRUE(UlozSouborKVX(kvx, temp, cil, chyba)) << qPrintable(chyba);
    const QByteArray zlaty =
        testsupport::readAll(QStringLiteral(KVZ_TEST_SOURCE_DIR "/results/data/plan.kvx"));
    ASSERT_FALSE(zlaty.isEmpty());
    // Compared as text for a readable difference, then byte for byte (code page, line ends).
    EXPECT_EQ(platform::fromAnsi(testsupport::readAll(cil)).toStdString(),
              platform::fromAnsi(zlaty).toStdString());
    EXPECT_EQ(testsupport::readAll(cil), zlaty);
    EXPECT_EQ(testsupport::readAll(temp), zlaty);
}

} // namespace
