#include "Utils/RSAInterface.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <vector>

namespace {

struct BnDeleter {
    void operator()(BIGNUM* bn) const { BN_free(bn); }
};
using Bn = std::unique_ptr<BIGNUM, BnDeleter>;

Bn fromHex(const std::string& hex)
{
    BIGNUM* bn = nullptr;
    if (hex.empty() || BN_hex2bn(&bn, hex.c_str()) != static_cast<int>(hex.size())) {
        BN_free(bn);
        return nullptr;
    }
    return Bn(bn);
}

// An RSA key from its numbers; null when they make no key.
EVP_PKEY* makeKey(const std::string& n, const std::string& e, const std::string* d)
{
    Bn modulus = fromHex(n), publicExponent = fromHex(e), privateExponent = d ? fromHex(*d) : nullptr;
    if (!modulus || !publicExponent || (d && !privateExponent)) return nullptr;
    OSSL_PARAM_BLD* builder = OSSL_PARAM_BLD_new();
    if (!builder) return nullptr;
    OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_E, publicExponent.get());
    if (privateExponent) OSSL_PARAM_BLD_push_BN(builder, OSSL_PKEY_PARAM_RSA_D, privateExponent.get());
    OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(builder);
    OSSL_PARAM_BLD_free(builder);
    EVP_PKEY* key = nullptr;
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
    if (params && context && EVP_PKEY_fromdata_init(context) > 0)
        EVP_PKEY_fromdata(context, &key, d ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params);
    EVP_PKEY_CTX_free(context);
    OSSL_PARAM_free(params);
    return key;
}

std::string toHex(const unsigned char* data, size_t size)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        hex += digits[data[i] >> 4];
        hex += digits[data[i] & 0xF];
    }
    return hex;
}

bool fromHexBytes(const std::string& hex, std::vector<unsigned char>& out)
{
    if (hex.size() % 2) return false;
    out.resize(hex.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) {
        const int high = OPENSSL_hexchar2int(static_cast<unsigned char>(hex[2 * i]));
        const int low = OPENSSL_hexchar2int(static_cast<unsigned char>(hex[2 * i + 1]));
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return true;
}

} // namespace

struct RSAInterface::Keys {
    EVP_PKEY* privateKey = nullptr;
    EVP_PKEY* publicKey = nullptr;
    ~Keys()
    {
        EVP_PKEY_free(privateKey);
        EVP_PKEY_free(publicKey);
    }
};

RSAInterface::RSAInterface(const std::string& modulusHex, const std::string& privateExponentHex,
                           const std::string& publicExponentHex, PADDING_TYPE padding)
    : m_keys(new Keys), m_padding(padding)
{
    GenerateRSAPrivateKey(modulusHex, privateExponentHex, publicExponentHex);
    GenerateRSAPublicKey(modulusHex, publicExponentHex);
}

RSAInterface::RSAInterface(PADDING_TYPE padding) : m_keys(new Keys), m_padding(padding) {}

RSAInterface::RSAInterface(int keyBits, PADDING_TYPE padding) : m_keys(new Keys), m_padding(padding)
{
    m_keys->privateKey = EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(keyBits));
    if (m_keys->privateKey) {
        EVP_PKEY_up_ref(m_keys->privateKey);
        m_keys->publicKey = m_keys->privateKey;
    }
}

RSAInterface::~RSAInterface() = default;

bool RSAInterface::GenerateRSAPrivateKey(const std::string& modulusHex, const std::string& privateExponentHex,
                                         const std::string& publicExponentHex)
{
    EVP_PKEY_free(m_keys->privateKey);
    m_keys->privateKey = makeKey(modulusHex, publicExponentHex, &privateExponentHex);
    return m_keys->privateKey != nullptr;
}

bool RSAInterface::GenerateRSAPublicKey(const std::string& modulusHex, const std::string& publicExponentHex)
{
    EVP_PKEY_free(m_keys->publicKey);
    m_keys->publicKey = makeKey(modulusHex, publicExponentHex, nullptr);
    return m_keys->publicKey != nullptr;
}

namespace {

// One RSA operation per block under the padding; false when a block fails.
bool transform(EVP_PKEY* key, PADDING_TYPE padding, bool encrypt, const unsigned char* in, size_t inSize,
               std::vector<unsigned char>& out)
{
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key, nullptr);
    if (!context) return false;
    bool ok = (encrypt ? EVP_PKEY_encrypt_init(context) : EVP_PKEY_decrypt_init(context)) > 0 &&
              EVP_PKEY_CTX_set_rsa_padding(context,
                                           padding == PADDING_OAEP_SHA1 ? RSA_PKCS1_OAEP_PADDING : RSA_PKCS1_PADDING) > 0;
    if (ok && padding == PADDING_OAEP_SHA1)
        ok = EVP_PKEY_CTX_set_rsa_oaep_md(context, EVP_sha1()) > 0 && EVP_PKEY_CTX_set_rsa_mgf1_md(context, EVP_sha1()) > 0;
    size_t size = 0;
    if (ok) ok = (encrypt ? EVP_PKEY_encrypt(context, nullptr, &size, in, inSize)
                          : EVP_PKEY_decrypt(context, nullptr, &size, in, inSize)) > 0;
    if (ok) {
        out.resize(size);
        ok = (encrypt ? EVP_PKEY_encrypt(context, out.data(), &size, in, inSize)
                      : EVP_PKEY_decrypt(context, out.data(), &size, in, inSize)) > 0;
        out.resize(size);
    }
    EVP_PKEY_CTX_free(context);
    return ok;
}

} // namespace

std::string RSAInterface::RSAEncryptString(const std::string& text)
{
    if (text.empty() || !m_keys->publicKey) return {};
    const int k = EVP_PKEY_get_size(m_keys->publicKey);
    const int piece = k - (m_padding == PADDING_OAEP_SHA1 ? 42 : 11);
    if (piece <= 0) return {};
    std::string result;
    std::vector<unsigned char> block;
    for (size_t at = 0; at < text.size(); at += static_cast<size_t>(piece)) {
        const size_t size = std::min(static_cast<size_t>(piece), text.size() - at);
        if (!transform(m_keys->publicKey, m_padding, true, reinterpret_cast<const unsigned char*>(text.data() + at),
                       size, block))
            return {};
        result += toHex(block.data(), block.size());
    }
    return result;
}

std::string RSAInterface::RSADecryptString(const std::string& hexText)
{
    if (hexText.empty() || !m_keys->privateKey) return {};
    const size_t pieceHex = static_cast<size_t>(EVP_PKEY_get_size(m_keys->privateKey)) * 2;
    std::string result;
    std::vector<unsigned char> cipher, plain;
    for (size_t at = 0; at < hexText.size(); at += pieceHex) {
        if (!fromHexBytes(hexText.substr(at, pieceHex), cipher) ||
            !transform(m_keys->privateKey, m_padding, false, cipher.data(), cipher.size(), plain))
            return {};
        result.append(reinterpret_cast<const char*>(plain.data()), plain.size());
    }
    return result;
}
