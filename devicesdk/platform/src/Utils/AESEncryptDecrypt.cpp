#include "Utils/AESEncryptDecrypt.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "Platform/log_interface.h"
#include "Utils/ParseEncryptInfo.h"
#include "Utils/RSAInterface.h"

const unsigned char IV_AES_CBC[16] = {'0', '1', '2', '3', '4', '5', '6', '7',
                                      '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

namespace {

void logStageFailure(int line, const char* message)
{
    SetBasicInfo(__FILE__, line, LOG_LEVEL_ERROR);
    SDKLogTraceOut(static_cast<int>(0x90000002), "%s", message);
}

std::string sessionText(unsigned int sessionNumber)
{
    char text[16];
    snprintf(text, sizeof text, "%d", static_cast<int>(sessionNumber));
    return text;
}

void sessionKey(unsigned int sessionNumber, unsigned char (&key)[16])
{
    const std::string text = sessionText(sessionNumber);
    memset(key, 0, sizeof key);
    memcpy(key, text.data(), text.size());
}

ENCRYPT_TYPE encryptTypeOf(unsigned int ability)
{
    ENCRYPT_TYPE type = ENCRYPT_AES_ECB;
    CParseEncryptInfo().GetEncryptType(ability, type);
    return type;
}

// AES-128 over whole blocks, no padding of its own.
bool aes(bool encrypt, ENCRYPT_TYPE type, const unsigned char (&key)[16], const unsigned char* in, size_t size,
         std::vector<unsigned char>& out)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    if (!context) {
        logStageFailure(__LINE__, "Failed to new StreamTransformationFilter");
        return false;
    }
    const EVP_CIPHER* cipher = type == ENCRYPT_AES_CBC ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    out.resize(size + 16);
    int written = 0, tail = 0;
    bool ok = EVP_CipherInit_ex(context, cipher, nullptr, key, type == ENCRYPT_AES_CBC ? IV_AES_CBC : nullptr,
                                encrypt ? 1 : 0) == 1 &&
              EVP_CIPHER_CTX_set_padding(context, 0) == 1 &&
              (size == 0 || EVP_CipherUpdate(context, out.data(), &written, in, static_cast<int>(size)) == 1) &&
              EVP_CipherFinal_ex(context, out.data() + written, &tail) == 1;
    EVP_CIPHER_CTX_free(context);
    out.resize(ok ? static_cast<size_t>(written + tail) : 0);
    return ok;
}

bool decodeBase64(const std::string& text, std::vector<unsigned char>& out)
{
    if (text.size() % 4) return false;
    out.resize(text.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (decoded < 0) return false;
    size_t padding = 0;
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && padding < 2; --i) ++padding;
    out.resize(static_cast<size_t>(decoded) - padding);
    return true;
}

} // namespace

CAESEncryptDecrypt::CAESEncryptDecrypt(unsigned int sessionNumber, unsigned int ability)
    : m_sessionNumber(sessionNumber), m_ability(ability)
{
}

int CAESEncryptDecrypt::EncryptData(const std::string& plain, const std::string& modulus, const std::string& exponent,
                                    NET_ENCRYPT_INFO& out)
{
    if (modulus.empty() || exponent.empty()) return -1;
    unsigned int sessionNumber = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&sessionNumber), sizeof sessionNumber) != 1) return -1;
    m_sessionNumber = sessionNumber;
    unsigned char key[16];
    sessionKey(sessionNumber, key);

    ENCRYPT_TYPE type = ENCRYPT_AES_ECB;
    PADDING_TYPE padding = PADDING_PKCS1_V15;
    CParseEncryptInfo info;
    info.GetEncryptType(m_ability, type);
    info.GetPaddingType(m_ability, padding);
    const char* name = (m_ability & 4) ? "ROAE-128" : (m_ability & 2) ? "RPAC-128" : "AES-128";

    RSAInterface rsa(padding);
    if (!rsa.GenerateRSAPublicKey(modulus, exponent)) return -1;
    const std::string salt = rsa.RSAEncryptString(sessionText(sessionNumber));
    if (salt.empty()) return -1;

    std::vector<unsigned char> padded(plain.begin(), plain.end());
    padded.resize((plain.size() + 15) / 16 * 16, 0);
    std::vector<unsigned char> cipherText;
    if (!aes(true, type, key, padded.data(), padded.size(), cipherText)) return -1;

    std::string base64(cipherText.size() / 3 * 4 + 8, '\0');
    const int length = cipherText.empty() ? 0
                                          : EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&base64[0]), cipherText.data(),
                                                            static_cast<int>(cipherText.size()));
    if (length < 0) {
        logStageFailure(__LINE__, "Failed to new Base64Encoder");
        return -1;
    }
    base64.resize(static_cast<size_t>(length));
    out.salt = salt;
    out.cipher = name;
    out.content = base64;
    return 0;
}

bool CAESEncryptDecrypt::DecryptData(const std::string& base64, std::vector<char>& out)
{
    out.clear();
    if (base64.empty()) return false;
    std::vector<unsigned char> cipherText;
    if (!decodeBase64(base64, cipherText) || cipherText.empty() || cipherText.size() % 16) return false;
    unsigned char key[16];
    sessionKey(m_sessionNumber, key);
    std::vector<unsigned char> plain;
    if (!aes(false, encryptTypeOf(m_ability), key, cipherText.data(), cipherText.size(), plain)) return false;
    out.assign(plain.begin(), plain.end());
    return true;
}

char* CAESEncryptDecrypt::DecryptData(const std::string& base64)
{
    std::vector<char> plain;
    if (!DecryptData(base64, plain) || plain.empty()) return nullptr;
    char* copy = new (std::nothrow) char[plain.size() + 1];
    if (!copy) return nullptr;
    memcpy(copy, plain.data(), plain.size());
    copy[plain.size()] = '\0';
    return copy;
}
