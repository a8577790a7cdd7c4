#pragma once
// AES block decryption of protected frames (FIPS-197, 16-, 24- and 32-byte
// keys, one block at a time). The cipher itself is libcrypto's.
namespace qxplay {

struct aes_ctx_t;

void init_aes();
// Null for a key length other than 16, 24 or 32 bytes, or when memory is short.
aes_ctx_t* aes_alloc_ctx(unsigned char* key, unsigned int keyLen);
// One 16-byte block; in and out may be the same buffer.
void aes_decrypt(aes_ctx_t* ctx, unsigned char* in, unsigned char* out);
void aes_encrypt(aes_ctx_t* ctx, unsigned char* in, unsigned char* out);
// Every whole 16-byte block of `len` bytes at `data`, in place, in one pass
// (the blocks are independent: many at once run far faster than one by one).
void aes_decrypt_blocks(aes_ctx_t* ctx, unsigned char* data, unsigned int len);
void aes_free_ctx(aes_ctx_t* ctx);
int aes_rounds(const aes_ctx_t* ctx);

}  // namespace qxplay
