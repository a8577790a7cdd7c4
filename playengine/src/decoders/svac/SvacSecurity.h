#pragma once
// The security layer of SVAC streams: security parameter sets, ECB decryption
// of protected units with the user's key (DES or AES over libcrypto), and the
// hash contexts a set names (opened, never fed: the decoder does not
// authenticate).
#include <cstddef>
#include <cstdint>

struct SvacContext;
struct SvacCipher;
struct SvacHash;

int QX_SVACDEC_decode_secure_parameter_set(SvacContext* s);
void QX_SVACDEC_security_init(int cpu_caps);

SvacCipher* QX_SVACDEC_crypto_open(int encryption_type);
void QX_SVACDEC_crypto_close(SvacCipher* cipher);
// 0, or -1 when the algorithm refuses the key.
int QX_SVACDEC_crypto_set_key(SvacCipher* cipher, const uint8_t* key, int length);
void QX_SVACDEC_crypto_decrypt(SvacCipher* cipher, uint8_t* dst, const uint8_t* src, size_t length);
void QX_SVACDEC_crypto_encrypt(SvacCipher* cipher, uint8_t* dst, const uint8_t* src, size_t length);

SvacHash* QX_SVACDEC_hash_open(int hash_type);
void QX_SVACDEC_hash_close(SvacHash* hash);
void QX_SVACDEC_hash_init(SvacHash* hash);
void QX_SVACDEC_hash_update(SvacHash* hash, const uint8_t* data, size_t length);
void QX_SVACDEC_hash_final(SvacHash* hash, uint8_t* digest);
int QX_SVACDEC_hash_digest_size(const SvacHash* hash);

void* QX_SVACDEC_sign_open(int signature_type);
void QX_SVACDEC_sign_close(void* context);

// Releases every context of the instance and wipes its key store.
void svac_security_close(SvacContext* s);
