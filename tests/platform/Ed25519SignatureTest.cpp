/*
 * Checks Ed25519 verification of byte arrays and files, and the reading of a public key from
 * base64 text. Each test gets a fixture with its own key pair, signs the sample script with it and
 * verifies with the public half. The refusals mostly start from a valid combination and spoil one
 * part of it, so a failure points at that part.
 */
#include "platform/Ed25519Signature.h"

#include "TestPodpis.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace platform;

namespace {

class Ed25519Signature : public ::testing::Test
{
protected:
    testpodpis::KlicovyPar par;
    const QByteArray data = QByteArrayLiteral("#!/bin/sh\necho instalace\n");
};

TEST_F(Ed25519Signature, TheOwnersSignatureOfTheSameBytesVerifies)
{
    ASSERT_TRUE(par.platny());
    const QByteArray podpis = par.podepis(data);
    ASSERT_EQ(podpis.size(), Ed25519SignatureSize);
    EXPECT_TRUE(verifyEd25519(data, podpis, par.verejny()));
    // An empty message is a legitimate input with a signature of its own, not an error.
    EXPECT_TRUE(verifyEd25519({}, par.podepis({}), par.verejny()));
}

TEST_F(Ed25519Signature, ChangedBytesAnotherKeyOrAChangedSignatureAreRefused)
{
    const QByteArray podpis = par.podepis(data);
    QByteArray zmenena = data;
    // Index 3 is the b of /bin, so the content changes while the length stays the same.
    zmenena[3] = 'X';
    EXPECT_FALSE(verifyEd25519(zmenena, podpis, par.verejny()));
    EXPECT_FALSE(verifyEd25519(data + '\n', podpis, par.verejny()));
    EXPECT_FALSE(verifyEd25519(data, podpis, testpodpis::KlicovyPar().verejny()));
    QByteArray zmenenyPodpis = podpis;
    // Flipping one bit changes the byte whatever its value was; a fixed replacement could happen
    // to equal it.
    zmenenyPodpis[10] = static_cast<char>(zmenenyPodpis[10] ^ 1);
    EXPECT_FALSE(verifyEd25519(data, zmenenyPodpis, par.verejny()));
}

TEST_F(Ed25519Signature, ASignatureOrKeyOfAnotherLengthIsRefused)
{
    const QByteArray podpis = par.podepis(data);
    // The lengths are 0, 63, 65 and 128. The last two begin with the valid signature, so code that
    // looked only at the first 64 bytes would accept them.
    for (const QByteArray& jiny : {QByteArray(), podpis.left(63), podpis + '\0', podpis + podpis})
        EXPECT_FALSE(verifyEd25519(data, jiny, par.verejny())) << jiny.size();
    for (const QByteArray& klic : {QByteArray(), par.verejny().left(31), par.verejny() + '\0'})
        EXPECT_FALSE(verifyEd25519(data, podpis, klic)) << klic.size();
}

TEST_F(Ed25519Signature, TheKeyTextIsTheBase64OfThirtyTwoBytesAndAnythingElseIsNoKey)
{
    EXPECT_EQ(ed25519KeyFromText(par.text()), par.verejny());
    // Blanks and a line end around the key are tolerated, as in text read from a file.
    EXPECT_EQ(ed25519KeyFromText(QStringLiteral("  ") + par.text() + QStringLiteral("\r\n")), par.verejny());
    // The 31 and 33 byte rows are proper base64 and fail on the decoded length alone. The
    // hexadecimal row does too: its 64 digits are all base64 characters and decode to 48 bytes,
    // not 32.
    const struct
    {
        const char* popis;
        QString text;
    } spatne[] = {
        {"empty", QString()},
        {"spaces", QStringLiteral("   ")},
        {"31 bytes", QString::fromLatin1(QByteArray(31, 'k').toBase64())},
        {"33 bytes", QString::fromLatin1(QByteArray(33, 'k').toBase64())},
        {"not base64", QStringLiteral("tohle-neni-klic!!")},
        {"hexadecimal", QString::fromLatin1(par.verejny().toHex())},
        {"letters outside Latin-1", QStringLiteral("žluťoučký kůň")},
    };
    for (const auto& pripad : spatne)
        EXPECT_TRUE(ed25519KeyFromText(pripad.text).isEmpty()) << pripad.popis;
}

TEST_F(Ed25519Signature, AFileVerifiesWholeAndWithinItsSizeBound)
{
    QTemporaryDir slozka;
    const QString soubor = slozka.filePath(QStringLiteral("kvz_inst.exe"));
    ASSERT_TRUE(testsupport::writeAll(soubor, data));
    const QByteArray podpis = par.podepis(data);
    // The bound is inclusive: the 25 bytes pass with a limit of 25 and are refused with 24,
    // although the signature is right.
    EXPECT_TRUE(verifyEd25519File(soubor, podpis, par.verejny(), data.size()));
    EXPECT_FALSE(verifyEd25519File(soubor, podpis, par.verejny(), data.size() - 1));
    EXPECT_FALSE(verifyEd25519File(slozka.filePath(QStringLiteral("chybi")), podpis, par.verejny(), 1024));
    EXPECT_FALSE(verifyEd25519File(slozka.path(), podpis, par.verejny(), 1024));
    // The signed bytes are still there as the beginning of the file, so checking only a part would
    // accept it. The new length of 34 is well under 1024, which leaves the signature as the reason
    // for refusal.
    ASSERT_TRUE(testsupport::writeAll(soubor, data + "rm -rf ~\n"));
    EXPECT_FALSE(verifyEd25519File(soubor, podpis, par.verejny(), 1024));
}

} // namespace
