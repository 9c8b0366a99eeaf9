#pragma once
// Detached Ed25519 signatures of downloaded files (OpenSSL's libcrypto).
//
// The public key is written as text: the base64 of its 32 raw bytes ("KlicPodpisu" in the
// settings). The signature is the 64 raw bytes that Ed25519 makes of the whole file, kept in
// a file of its own beside the signed one ("<name>.sig"):
//   openssl pkeyutl -sign -rawin -inkey private.pem -in file -out file.sig

#include <QByteArray>
#include <QString>

namespace platform {

inline constexpr qsizetype Ed25519KeySize = 32;
inline constexpr qsizetype Ed25519SignatureSize = 64;

// The 32 raw key bytes of the text form; empty when the text is not such a key.
QByteArray ed25519KeyFromText(const QString& text);

// True when signature is the Ed25519 signature of data made by the key's owner.
bool verifyEd25519(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

// The same for a regular file of at most maxSize bytes (read whole: Ed25519 signs the whole
// message). False when the file cannot be read, is larger, or does not verify.
bool verifyEd25519File(const QString& path, const QByteArray& signature, const QByteArray& publicKey,
                       qint64 maxSize);

} // namespace platform
