#include "play/Aes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace qxplay {

struct aes_ctx_t {
    EVP_CIPHER_CTX* decrypt = nullptr;
    EVP_CIPHER_CTX* encrypt = nullptr;
    int rounds = 0;
};

void init_aes() {}

namespace {
EVP_CIPHER_CTX* MakeContext(const EVP_CIPHER* cipher, const unsigned char* key, bool forDecrypt)
{
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    if (ctx == nullptr) return nullptr;
    if (EVP_CipherInit_ex(ctx, cipher, nullptr, key, nullptr, forDecrypt ? 0 : 1) != 1) {
        EVP_CIPHER_CTX_free(ctx);
        return nullptr;
    }
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    return ctx;
}

void RunBlock(EVP_CIPHER_CTX* ctx, unsigned char* in, unsigned char* out)
{
    unsigned char block[16];
    std::memcpy(block, in, 16);
    int len = 0;
    EVP_CipherUpdate(ctx, out, &len, block, 16);
}
}  // namespace

aes_ctx_t* aes_alloc_ctx(unsigned char* key, unsigned int keyLen)
{
    const EVP_CIPHER* cipher = nullptr;
    int rounds = 0;
    switch (keyLen) {
    case 16: cipher = EVP_aes_128_ecb(); rounds = 10; break;
    case 24: cipher = EVP_aes_192_ecb(); rounds = 12; break;
    case 32: cipher = EVP_aes_256_ecb(); rounds = 14; break;
    default: return nullptr;
    }
    if (key == nullptr) return nullptr;
    aes_ctx_t* ctx = new (std::nothrow) aes_ctx_t;
    if (ctx == nullptr) return nullptr;
    ctx->decrypt = MakeContext(cipher, key, true);
    ctx->encrypt = MakeContext(cipher, key, false);
    ctx->rounds = rounds;
    if (ctx->decrypt == nullptr || ctx->encrypt == nullptr) {
        aes_free_ctx(ctx);
        return nullptr;
    }
    return ctx;
}

void aes_decrypt(aes_ctx_t* ctx, unsigned char* in, unsigned char* out) { RunBlock(ctx->decrypt, in, out); }
void aes_encrypt(aes_ctx_t* ctx, unsigned char* in, unsigned char* out) { RunBlock(ctx->encrypt, in, out); }

void aes_decrypt_blocks(aes_ctx_t* ctx, unsigned char* data, unsigned int len)
{
    // At most INT_MAX bytes per update, in whole blocks.
    constexpr unsigned int kStep = 1u << 30;
    len -= len % 16;
    for (unsigned int done = 0; done < len;) {
        const unsigned int n = std::min(kStep, len - done);
        int produced = 0;
        EVP_CipherUpdate(ctx->decrypt, data + done, &produced, data + done, static_cast<int>(n));
        done += n;
    }
}

void aes_free_ctx(aes_ctx_t* ctx)
{
    if (ctx == nullptr) return;
    EVP_CIPHER_CTX_free(ctx->decrypt);
    EVP_CIPHER_CTX_free(ctx->encrypt);
    delete ctx;
}

int aes_rounds(const aes_ctx_t* ctx) { return ctx ? ctx->rounds : 0; }

}  // namespace qxplay
