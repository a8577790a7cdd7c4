/*
 * Opens, keys and runs the ciphers and hashes that a security parameter set names, with libcrypto
 * doing the arithmetic. Parsing a set compares the coded types with those in use and rebuilds a
 * context only on a change, keying a new cipher from the key stored in the SvacContext, which
 * therefore has to be there before the set arrives. The unit splitter then passes encrypted
 * payloads to the decrypt entry, which shares one block loop with encryption. Closing the instance
 * frees the contexts and clears the stored key.
 */
#include "SvacSecurity.h"
#include "Infra/ConsoleLog.h"

// Single DES lives in OpenSSL 3's legacy provider; its low-level calls are the
// way to it that needs no provider loaded into the process.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/des.h>
#include <openssl/evp.h>

#include <cstdio>
#include <cstring>

#include "SvacContext.h"

namespace {

// kEncryptionTypes is the upper bound for the range check in crypto_open, not a type of its own.
enum EncryptionType { kNoEncryption = 0, kDes = 1, kAes = 2, kEncryptionTypes = 3 };
constexpr int kHashTypes = 7;  // 0..5 MD5, SHA-1, SHA-224, SHA-256, SHA-384, SHA-512; 6 an empty row
constexpr int kSignTypes = 3;
// Sized for an AES block; DES uses the first 8 bytes of in and out.
constexpr int kMaxBlock = 16;

const EVP_MD* hash_algorithm(int type)
{
    switch (type) {
    case 0: return EVP_md5();
    case 1: return EVP_sha1();
    case 2: return EVP_sha224();
    case 3: return EVP_sha256();
    case 4: return EVP_sha384();
    case 5: return EVP_sha512();
    default: return nullptr;
    }
}

}  // namespace

// Working state for one key. DES uses the schedule in des, AES the two EVP contexts; type decides
// which, and the other half stays unused.
struct SvacCipher {
    int type;
    int block;
    uint8_t in[kMaxBlock];
    uint8_t out[kMaxBlock];
    DES_key_schedule des;
    EVP_CIPHER_CTX* aes;  // decrypting context
    EVP_CIPHER_CTX* aes_encrypt;
};

// The type is kept beside the context because init and digest_size look the algorithm up again
// from it.
struct SvacHash {
    int type;
    EVP_MD_CTX* md;
};

void QX_SVACDEC_security_init(int) {}

// Returns a cipher without a key: crypto_set_key has to follow before any data is processed. Null
// means there is no cipher for the type or no memory.
SvacCipher* QX_SVACDEC_crypto_open(int type)
{
    if (type >= kEncryptionTypes || type < 0) return nullptr;
    if (type == kNoEncryption) {
        Velkor::Infra::printDiagnostic(2, "unimplemented encryption type: %d\n", type);
        return nullptr;
    }
    // The zeroed allocation matters: set_key and close both free the two AES pointers, so these
    // have to be null until a key fills them.
    auto* c = static_cast<SvacCipher*>(QX_SVACDEC_svac_mallocz(sizeof(SvacCipher)));
    if (!c) return nullptr;
    c->type = type;
    c->block = type == kDes ? 8 : 16;
    return c;
}

void QX_SVACDEC_crypto_close(SvacCipher* c)
{
    if (!c) return;
    EVP_CIPHER_CTX_free(c->aes);
    EVP_CIPHER_CTX_free(c->aes_encrypt);
    // The DES schedule and the last blocks are wiped before the memory goes back. The AES contexts
    // have to be freed first, since this also erases the pointers to them.
    OPENSSL_cleanse(c, sizeof(*c));
    QX_SVACDEC_svac_free(c);
}

// May be called again on the same cipher to change its key. The DES branch reads 8 bytes from key;
// the AES branch picks the variant from length, so 24 bytes select AES-192.
int QX_SVACDEC_crypto_set_key(SvacCipher* c, const uint8_t* key, int length)
{
    if (c->type == kDes) {
        if (length != 8) Velkor::Infra::printDiagnostic(2, "DES: key len %d error\n", length);
        DES_cblock block;
        memcpy(block, key, 8);
        if (DES_is_weak_key(&block)) Velkor::Infra::printDiagnostic(2, "DES: weak key was set\n");
        // The unchecked call accepts weak keys and wrong parity, so a weak key gives a diagnostic
        // above and is still used.
        DES_set_key_unchecked(&block, &c->des);
        OPENSSL_cleanse(block, sizeof(block));
        return 0;
    }
    const EVP_CIPHER* algorithm = length == 16   ? EVP_aes_128_ecb()
                                  : length == 24 ? EVP_aes_192_ecb()
                                  : length == 32 ? EVP_aes_256_ecb()
                                                 : nullptr;
    if (!algorithm) {
        Velkor::Infra::printDiagnostic(2, "AES: key len %d error, must 16, 24 or 32 bytes\n", length);
        return -1;
    }
    EVP_CIPHER_CTX_free(c->aes);
    EVP_CIPHER_CTX_free(c->aes_encrypt);
    c->aes = EVP_CIPHER_CTX_new();
    c->aes_encrypt = EVP_CIPHER_CTX_new();
    if (!c->aes || !c->aes_encrypt || !EVP_DecryptInit_ex(c->aes, algorithm, nullptr, key, nullptr) ||
        !EVP_EncryptInit_ex(c->aes_encrypt, algorithm, nullptr, key, nullptr))
        return -1;
    // With padding on, a decrypting context holds back the last full block, so a one-block update
    // would report 0 bytes written and process_block would take that as a failure.
    EVP_CIPHER_CTX_set_padding(c->aes, 0);
    EVP_CIPHER_CTX_set_padding(c->aes_encrypt, 0);
    return 0;
}

namespace {

void process_block(SvacCipher* c, bool decrypt)
{
    if (c->type == kDes) {
        DES_ecb_encrypt(reinterpret_cast<const_DES_cblock*>(c->in), reinterpret_cast<DES_cblock*>(c->out), &c->des,
                        decrypt ? DES_DECRYPT : DES_ENCRYPT);
        return;
    }
    EVP_CIPHER_CTX* ctx = decrypt ? c->aes : c->aes_encrypt;
    int written = 0;
    // A failing block comes out as zeros, so the result of the block before it is not handed out
    // again.
    if (!ctx || !EVP_CipherUpdate(ctx, c->out, &written, c->in, c->block) || written != c->block)
        memset(c->out, 0, sizeof(c->out));
}

// Electronic codebook, one block at a time; a partial last block is padded with zeros.
void process(SvacCipher* c, uint8_t* dst, const uint8_t* src, size_t length, bool decrypt)
{
    const size_t b = size_t(c->block);
    // For 20 bytes of AES the loop runs at 0 and 16; the second pass takes 4 bytes, adds 12 zeros
    // and writes 4 bytes back. Each block is copied to c->in before dst is written, so dst and src
    // may be the same buffer, as the unit splitter uses it.
    for (size_t at = 0; at < length; at += b) {
        const size_t n = length - at < b ? length - at : b;
        memset(c->in, 0, b);
        memcpy(c->in, src + at, n);
        process_block(c, decrypt);
        memcpy(dst + at, c->out, n);
    }
    OPENSSL_cleanse(c->in, sizeof(c->in));
    OPENSSL_cleanse(c->out, sizeof(c->out));
}

}  // namespace

void QX_SVACDEC_crypto_decrypt(SvacCipher* c, uint8_t* dst, const uint8_t* src, size_t length)
{
    process(c, dst, src, length, true);
}

void QX_SVACDEC_crypto_encrypt(SvacCipher* c, uint8_t* dst, const uint8_t* src, size_t length)
{
    process(c, dst, src, length, false);
}

SvacHash* QX_SVACDEC_hash_open(int type)
{
    if (type < 0 || type >= kHashTypes) return nullptr;
    const EVP_MD* md = hash_algorithm(type);
    // Type 6 passes the range check above but has no algorithm, so it is reported here, while
    // numbers outside the range fail silently.
    if (!md) {
        Velkor::Infra::printDiagnostic(2, "unimplemented hash type: %d\n", type);
        return nullptr;
    }
    auto* h = static_cast<SvacHash*>(QX_SVACDEC_svac_mallocz(sizeof(SvacHash)));
    if (!h) return nullptr;
    h->type = type;
    h->md = EVP_MD_CTX_new();
    if (!h->md || !EVP_DigestInit_ex(h->md, md, nullptr)) {
        QX_SVACDEC_hash_close(h);
        return nullptr;
    }
    return h;
}

void QX_SVACDEC_hash_close(SvacHash* h)
{
    if (!h) return;
    EVP_MD_CTX_free(h->md);
    QX_SVACDEC_svac_free(h);
}

// Restarts the digest with the same algorithm. hash_open has already done this once, so it is
// needed only to reuse the context after hash_final.
void QX_SVACDEC_hash_init(SvacHash* h) { EVP_DigestInit_ex(h->md, hash_algorithm(h->type), nullptr); }

void QX_SVACDEC_hash_update(SvacHash* h, const uint8_t* data, size_t length) { EVP_DigestUpdate(h->md, data, length); }

// digest needs room for hash_digest_size bytes, 64 for SHA-512.
void QX_SVACDEC_hash_final(SvacHash* h, uint8_t* digest) { EVP_DigestFinal_ex(h->md, digest, nullptr); }

int QX_SVACDEC_hash_digest_size(const SvacHash* h) { return EVP_MD_get_size(hash_algorithm(h->type)); }

// No signature type has a context behind it: the result is null throughout, with a diagnostic for
// types 0 to 2.
void* QX_SVACDEC_sign_open(int type)
{
    if (type >= 0 && type < kSignTypes) Velkor::Infra::printDiagnostic(2, "unimplemented sign type: %d\n", type);
    return nullptr;
}

void QX_SVACDEC_sign_close(void* context) { QX_SVACDEC_svac_free(context); }

// Parses the whole set first and changes contexts afterwards. Returns -9 when encryption is
// signalled but the stored key is missing or of a length AES cannot take.
int QX_SVACDEC_decode_secure_parameter_set(SvacContext* s)
{
    SvacBitReader* br = &s->br;
    s->encryption_flag = svac_get_bit(br);
    s->authentication_flag = svac_get_bit(br);
    if (s->encryption_flag) {
        if (s->key_length == 0) return -9;
        s->encryption_type = svac_get_bits(br, 4);
    }
    if (s->authentication_flag) {
        s->hash_type_read = svac_get_bits(br, 4);
        svac_skip_bits(br, 4);
        s->signature_type_read = svac_get_bits(br, 4);
        // These 16 bits are present only with a nonzero signature type.
        if (s->signature_type_read) svac_skip_bits(br, 16);
    }
    if (s->encryption_flag && s->encryption_type != s->cipher_type) {
        QX_SVACDEC_crypto_close(s->cipher);
        s->cipher = QX_SVACDEC_crypto_open(s->encryption_type);
        // A type without a cipher is no error for the stream: with a null cipher,
        // svac_decode_frame passes payloads on undecrypted.
        if (!s->cipher) return 0;
        // An AES key of another length would decrypt with an empty key
        // schedule, silently: the set is refused instead.
        if (s->encryption_type == kAes && s->key_length != 16 && s->key_length != 24 && s->key_length != 32) {
            Velkor::Infra::printDiagnostic(2, "AES: key len %d error, must 16, 24 or 32 bytes\n", s->key_length);
            QX_SVACDEC_crypto_close(s->cipher);
            s->cipher = nullptr;
            // A coded type has 4 bits and is never -1, so the next encrypted set opens its cipher
            // afresh.
            s->cipher_type = -1;
            return -9;
        }
        s->cipher_type = s->encryption_type;
        QX_SVACDEC_crypto_set_key(s->cipher, s->key, s->key_length);
    }
    if (s->authentication_flag) {
        if (s->hash_type_read != s->hash_type) {
            QX_SVACDEC_hash_close(s->hash[1]);
            s->hash[1] = QX_SVACDEC_hash_open(s->hash_type_read);
            if (!s->hash[1]) return 0;
            QX_SVACDEC_hash_close(s->hash[0]);
            s->hash[0] = QX_SVACDEC_hash_open(s->hash_type_read);
            s->hash_type = s->hash_type_read;
        }
        if (s->signature_type_read != s->signature_type) {
            QX_SVACDEC_sign_close(s->signature);
            s->signature = QX_SVACDEC_sign_open(s->signature_type_read);
            s->signature_type = s->signature_type_read;
        }
    }
    return 0;
}

void svac_security_close(SvacContext* s)
{
    QX_SVACDEC_crypto_close(s->cipher);
    QX_SVACDEC_hash_close(s->hash[0]);
    QX_SVACDEC_hash_close(s->hash[1]);
    QX_SVACDEC_sign_close(s->signature);
    s->cipher = nullptr;
    s->hash[0] = s->hash[1] = nullptr;
    s->signature = nullptr;
    // The key is the user's secret: nothing of it outlives the instance.
    OPENSSL_cleanse(s->key, sizeof(s->key));
    // With the length at 0, a later set that signals encryption is refused with -9 until a key is
    // stored again.
    s->key_length = 0;
}
