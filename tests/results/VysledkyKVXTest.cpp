// The exchange file of a small computed plan against a file written by hand.

#include "document/VypocetFixture.h"

#include "document/KVXVymena.h"
#include "document/NovParc.h"
#include "platform/AnsiCodePage.h"
#include "results/SouborVysledku.h"

#include "TestSupport.h"

#include <QTemporaryDir>

namespace {

using VysledkyKVX = VykazTest;

// Computes a small division into kvx, adds the statement for parcel 200/1, and saves the collected
// exchange data through a temporary file. Both the target and the temporary file must then match
// the stored golden bytes.
TEST_F(VysledkyKVX, TwoNewParcelsAndTwoZEPartsGiveTheGoldenFile)
{
    TKVXDokument kvx;
    const TRozdeleni r = rozdeleniDoKVX(kvx);
    r.Zelen->VypZpu = 1;
    doc->SestavVykazVymer(r.Puv);

    TPozParc* z = poz(QStringLiteral("200/1"));
    z->Data.vym = 500;
    // The two parts, 300 and 200, add up to the 500 set as the parcel's area above.
    dilPozA(QStringLiteral("200/1"), QStringLiteral("9"), NemaParcela, NemaParcela, QStringLiteral("x"), 300);
    dilPozA(QStringLiteral("200/1"), QStringLiteral("9"), NemaParcela, NemaParcela, QStringLiteral("y"), 200);
    doc->ColPozParc->UrciPrevahu();
    doc->SestavVykazPoz(z);
    // kvx is local to this test while doc belongs to the fixture, so the pointer is cleared before
    // kvx goes.
    doc->KVX = nullptr;

    QTemporaryDir dir;
    const QString temp = dir.filePath(QStringLiteral("vysledky.KVX"));
    const QString cil = dir.filePath(QStringLiteral("plan.kvx"));
    const TVysledekSouboru ulozeni = UlozSouborKVX(kvx, temp, cil);
    ASSERT_TRUE(ulozeni.Uspech()) << qPrintable(ulozeni.Zprava);
    const QByteArray zlaty =
        testsupport::readAll(QStringLiteral(KVZ_TEST_SOURCE_DIR "/results/data/plan.kvx"));
    // Without this stop, two empty reads would compare as equal below.
    ASSERT_FALSE(zlaty.isEmpty());
    // Compared as text for a readable difference, then byte for byte (code page, line ends).
    EXPECT_EQ(platform::fromAnsi(testsupport::readAll(cil)).toStdString(),
              platform::fromAnsi(zlaty).toStdString());
    EXPECT_EQ(testsupport::readAll(cil), zlaty);
    EXPECT_EQ(testsupport::readAll(temp), zlaty);
}

} // namespace
