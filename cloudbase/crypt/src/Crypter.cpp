#include "KQCommon/Crypter.h"
#include "Infra/ConsoleLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "FrameChecks.h"
#include "KQCommon/FrameProtection.h"
#include "Utils/Base64.h"

namespace Velkor {
namespace KQCommon {

namespace {

// The checks' words on the console, at the print log's levels.
class ConsoleReport : public CheckReport {
public:
    void say(Level level, const std::string& text) override
    {
        Velkor::Infra::printDiagnostic(level == Error ? 2 : level == Warn ? 3 : 6, "%s", text.c_str());
    }
    void trace(const std::string& text) override { Velkor::Infra::printDiagnostic(6, "%s\n", text.c_str()); }
};

void putLe16(unsigned char* p, uint32_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void putLe32(unsigned char* p, uint32_t v) {
    putLe16(p, v);
    putLe16(p + 2, v >> 16);
}

}  // namespace

bool CBaseCrypter::checkOneFrame(const char* sBuf, int iLen) {
    ConsoleReport report;
    return checkFrame(sBuf, iLen, report, "CBaseCrypter::checkOneFrame");
}

int CBaseCrypter::getEncryptType(const char* sBuf, int iLen, int& iEncryptPos, int& iEncryptLen) {
    ConsoleReport report;
    return readEncryptHead(sBuf, iLen, iEncryptPos, iEncryptLen, report);
}

bool CBaseCrypter::checkEncryptKey(const char* sBuf, int iLen, const char* sEncryptKey) {
    ConsoleReport report;
    return checkKeyHead(sBuf, iLen, sEncryptKey != nullptr ? saltedStreamKey(sEncryptKey) : std::string(), report);
}

int CEncrypter::encryptData(const char* sBuf, int iLen, const char* sEncryptKey, int iEncryptPos,
                            int iEncryptLength, char* out, int& outLen) {
    if (sBuf == nullptr || out == nullptr) {
        Velkor::Infra::printDiagnostic(2, " check buf failed\n");
        return 99;
    }
    if (!checkOneFrame(sBuf, iLen)) {
        Velkor::Infra::printDiagnostic(2, "checkOneFrame failed\n");
        return 1;
    }
    int headPos = 0, headLen = 0;
    const int type = getEncryptType(sBuf, iLen, headPos, headLen);
    if (type == 1 || type == 99) {
        Velkor::Infra::printDiagnostic(6, "getEncryptType encrypted\n");
        return 2;
    }
    if (type == 100) {
        Velkor::Infra::printDiagnostic(2, "getEncryptType error\n");
        return 99;
    }
    if (sEncryptKey == nullptr) {
        Velkor::Infra::printDiagnostic(2, "sEncryptKey is null\n");
        return 99;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(sBuf);
    const int extLen = in[22];
    const int bodyLen = iLen - extLen - kQxavMinFrameLen;
    const long long rounded = (static_cast<long long>(iEncryptLength) + 15) / 16 * 16;
    if (iEncryptPos < 0 || iEncryptLength <= 0 || iEncryptLength > bodyLen || iEncryptPos + rounded > bodyLen ||
        iEncryptPos > 0xFFFF || extLen + 16 > 0xFF || iLen > 0x7FFFFFFF - 16) {
        Velkor::Infra::printDiagnostic(2, "iEncryptPos[%d] or iEncryptLength[%d],iDataLen[%d] invalid\n", iEncryptPos, iEncryptLength,
                                       bodyLen);
        return 99;
    }
    auto* o = reinterpret_cast<unsigned char*>(out);
    std::memcpy(o, in, kQxavHeaderLen);
    o[22] = static_cast<unsigned char>(extLen + 16);
    putLe32(o + 12, static_cast<uint32_t>(iLen + 16));
    unsigned sum = 0;
    for (int i = 0; i < 23; ++i)
        sum += o[i];
    o[23] = static_cast<unsigned char>(sum);
    int at = kQxavHeaderLen;
    std::memcpy(o + at, in + kQxavHeaderLen, static_cast<size_t>(extLen));
    at += extLen;
    unsigned char* encryptHead = o + at;
    encryptHead[0] = kExtEncrypt;
    encryptHead[1] = 0;
    putLe16(encryptHead + 2, static_cast<uint32_t>(iEncryptPos));
    putLe32(encryptHead + 4, static_cast<uint32_t>(rounded));
    const std::string key = saltedStreamKey(sEncryptKey);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    const unsigned char check1 = static_cast<unsigned char>(std::rand() % 127);
    const unsigned char check2 = static_cast<unsigned char>(std::rand());
    const uint32_t value = keyCheckValue(key, check1, check2);
    unsigned char* keyHead = encryptHead + 8;
    keyHead[0] = kExtKeyCheck;
    keyHead[1] = 8;
    putLe16(keyHead + 2, value);
    keyHead[4] = check1;
    keyHead[5] = check2;
    putLe16(keyHead + 6, value >> 16);
    at += 16;
    const unsigned char* body = in + kQxavHeaderLen + extLen;
    std::memcpy(o + at, body, static_cast<size_t>(iEncryptPos));
    at += iEncryptPos;
    if (!aesEcb(true, reinterpret_cast<const unsigned char*>(key.data()), body + iEncryptPos, o + at,
                static_cast<int>(rounded))) {
        Velkor::Infra::printDiagnostic(2, "AES_set_encrypt_key fail!!\n");
        return 99;
    }
    at += static_cast<int>(rounded);
    const int rest = bodyLen - iEncryptPos - static_cast<int>(rounded);
    std::memcpy(o + at, body + iEncryptPos + rounded, static_cast<size_t>(rest));
    at += rest;
    std::memcpy(o + at, "qxav", 4);
    putLe32(o + at + 4, static_cast<uint32_t>(iLen + 16));
    outLen = at + kQxavTailLen;
    if (unsigned char* check = findExtHead(o, outLen, kExtChecksum)) {
        Velkor::Infra::printDiagnostic(6, "encryptData find type [%d]\n", check[7]);
        const int newBody = kQxavHeaderLen + o[22];
        putLe32(check + 1, bodyChecksum(check[7], o + newBody, outLen - newBody - kQxavTailLen));
    }
    return 0;
}

int CEncrypter::verifyCrypt(const char* key, const char* data, char* out, int& outLen) {
    if (key == nullptr || data == nullptr || out == nullptr || strnlen(key, 16) < 16)
        return 99;
    unsigned char cipher[16];
    if (!aesEcb(true, reinterpret_cast<const unsigned char*>(key), reinterpret_cast<const unsigned char*>(data),
                cipher, 16))
        return 99;
    Utils::base64Encode(out, reinterpret_cast<const char*>(cipher), 16);
    outLen = 25;
    return 0;
}

}  // namespace KQCommon
}  // namespace Velkor
