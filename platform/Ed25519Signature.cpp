/*
 * Checks detached signatures in steps: text becomes raw key bytes, sizes are compared, OpenSSL
 * builds a key object from the bytes, and one call checks the whole message. Failures on the way,
 * be it a malformed key, an unreadable file or a mismatch, come back as a plain false or an empty
 * key.
 */
#include "platform/Ed25519Signature.h"

#include "platform/RegularFile.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>

namespace platform {
namespace {

struct PkeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree
{
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
// A refused signature leaves errors in the thread's queue, where the TLS of the next download
// would find them as its own.
struct ErrorQueueCleaner
{
    ~ErrorQueueCleaner() { ERR_clear_error(); }
};

} // namespace

QByteArray ed25519KeyFromText(const QString& text)
{
    // A character outside Latin-1 turns into '?', which base64 does not know, so decoding aborts.
    // The 32 bytes take 44 characters with padding.
    const auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != Ed25519KeySize) return {};
    return decoded.decoded;
}

bool verifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey)
{
    if (publicKey.size() != Ed25519KeySize || signature.size() != Ed25519SignatureSize) return false;
    // Stands before the key and the context, so it is destroyed last and covers every return
    // below.
    const ErrorQueueCleaner cleaner;
    const std::unique_ptr<EVP_PKEY, PkeyFree> key(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.constData()),
        static_cast<size_t>(publicKey.size())));
    if (!key) return false;
    const std::unique_ptr<EVP_MD_CTX, MdCtxFree> context(EVP_MD_CTX_new());
    // Ed25519 hashes the message itself: no digest is named.
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // Errors can come back as negative numbers, so only 1 counts as verified.
    return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                            static_cast<size_t>(signature.size()),
                            reinterpret_cast<const unsigned char*>(data.constData()),
                            static_cast<size_t>(data.size())) == 1;
}

bool verifyEd25519File(const QString& path, const QByteArray& signature, const QByteArray& publicKey,
                       qint64 maxSize)
{
    // Wrong sizes are turned away before the file is read.
    if (publicKey.size() != Ed25519KeySize || signature.size() != Ed25519SignatureSize) return false;
    QByteArray data;
    if (!readRegularFile(path, maxSize, data).isEmpty()) return false;
    return verifyEd25519(data, signature, publicKey);
}

} // namespace platform
