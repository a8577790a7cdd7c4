#include "PasswordVault.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace {

const QString kPrefix = QStringLiteral("sealed:v1:");
constexpr int kKeyBytes = 32, kIvBytes = 12, kTagBytes = 16;

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

}  // namespace

PasswordVault::PasswordVault(QString keyFile) : m_keyFile(std::move(keyFile)) {}

bool PasswordVault::isSealed(const QString& stored) { return stored.startsWith(kPrefix); }

bool PasswordVault::loadKey(unsigned char key[32], bool create) const {
    QFile file(m_keyFile);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(kKeyBytes + 1);
        if (bytes.size() != kKeyBytes)
            return false;
        std::copy(bytes.begin(), bytes.end(), key);
        return true;
    }
    if (!create || QFileInfo::exists(m_keyFile) || RAND_bytes(key, kKeyBytes) != 1)
        return false;
    QSaveFile out(m_keyFile);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    out.write(reinterpret_cast<const char*>(key), kKeyBytes);
    return out.commit();
}

QString PasswordVault::seal(const QString& clear) const {
    unsigned char key[kKeyBytes], iv[kIvBytes], tag[kTagBytes];
    if (!loadKey(key, true) || RAND_bytes(iv, kIvBytes) != 1)
        return {};
    const QByteArray plain = clear.toUtf8();
    QByteArray cipher(plain.size() + 16, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int len = 0, total = 0;
    auto* out = reinterpret_cast<unsigned char*>(cipher.data());
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, iv) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out, &len, reinterpret_cast<const unsigned char*>(plain.constData()),
                          plain.size()) != 1)
        return {};
    total = len;
    if (EVP_EncryptFinal_ex(ctx.get(), out + total, &len) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) != 1)
        return {};
    total += len;
    cipher.resize(total);
    const QByteArray blob = QByteArray(reinterpret_cast<const char*>(iv), kIvBytes) + cipher +
                            QByteArray(reinterpret_cast<const char*>(tag), kTagBytes);
    return kPrefix + QString::fromLatin1(blob.toBase64());
}

QString PasswordVault::open(const QString& stored) const {
    if (!isSealed(stored))
        return stored;
    const QByteArray blob = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    unsigned char key[kKeyBytes];
    if (blob.size() < kIvBytes + kTagBytes || !loadKey(key, false))
        return {};
    const auto* iv = reinterpret_cast<const unsigned char*>(blob.constData());
    const int cipherLen = blob.size() - kIvBytes - kTagBytes;
    QByteArray tag = blob.right(kTagBytes);
    QByteArray plain(cipherLen + 16, '\0');
    CipherCtx ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int len = 0, total = 0;
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key, iv) != 1 ||
        EVP_DecryptUpdate(ctx.get(), out, &len, iv + kIvBytes, cipherLen) != 1)
        return {};
    total = len;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out + total, &len) != 1)
        return {};  // tampered, or sealed under another key
    total += len;
    plain.resize(total);
    return QString::fromUtf8(plain);
}
