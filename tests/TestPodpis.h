#pragma once
// Ed25519 key pairs made at run time and signatures made with them, for the tests of the
// installer's signature. No private key is ever kept in the repository.

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

#include <memory>

namespace testpodpis {

class KlicovyPar
{
public:
    KlicovyPar() : m_klic(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {}

    bool platny() const { return m_klic != nullptr; }

    // The 32 raw bytes of the public key.
    QByteArray verejny() const
    {
        QByteArray klic(32, '\0');
        size_t delka = static_cast<size_t>(klic.size());
        if (!m_klic || EVP_PKEY_get_raw_public_key(
                           m_klic.get(), reinterpret_cast<unsigned char*>(klic.data()), &delka) != 1)
            return {};
        klic.resize(static_cast<qsizetype>(delka));
        return klic;
    }
    // The public key as the settings hold it.
    QString text() const { return QString::fromLatin1(verejny().toBase64()); }

    // The detached signature of data (64 bytes).
    QByteArray podepis(const QByteArray& data) const
    {
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> kontext(EVP_MD_CTX_new(),
                                                                              &EVP_MD_CTX_free);
        QByteArray podpis(64, '\0');
        size_t delka = static_cast<size_t>(podpis.size());
        if (!m_klic || !kontext ||
            EVP_DigestSignInit(kontext.get(), nullptr, nullptr, nullptr, m_klic.get()) != 1 ||
            EVP_DigestSign(kontext.get(), reinterpret_cast<unsigned char*>(podpis.data()), &delka,
                           reinterpret_cast<const unsigned char*>(data.constData()),
                           static_cast<size_t>(data.size())) != 1)
            return {};
        podpis.resize(static_cast<qsizetype>(delka));
        return podpis;
    }

private:
    std::shared_ptr<EVP_PKEY> m_klic;
};

} // namespace testpodpis
