#include "FrameChecks.h"

#include <openssl/evp.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>

#include "KQCommon/FrameProtection.h"

namespace Velkor {
namespace KQCommon {

std::string formatText(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

int frameLength(const unsigned char* frame) {
    const uint32_t length = uint32_t(frame[12]) | uint32_t(frame[13]) << 8 | uint32_t(frame[14]) << 16 |
                            uint32_t(frame[15]) << 24;
    return static_cast<int>(length);  // a length beyond int's range never equals a buffer's
}

bool checkFrame(const char* buf, int len, CheckReport& report, const char* traceName) {
    if (buf == nullptr || len < kQxavMinFrameLen) {
        report.say(CheckReport::Error, formatText("failed,sBuf[%p],iLen[%d]\n", static_cast<const void*>(buf), len));
        return false;
    }
    const auto* frame = reinterpret_cast<const unsigned char*>(buf);
    report.trace(formatText("%s sBuf[0][%#x],sBuf[1][%#x],iLen[%d]", traceName, frame[0], frame[1], len));
    if (std::memcmp(frame, "QXAV", 4) != 0) {
        report.say(CheckReport::Error, "failed,not QXAV!\n");
        return false;
    }
    if (std::memcmp(frame + len - kQxavTailLen, "qxav", 4) != 0) {
        report.say(CheckReport::Error, "failed,not qxav!\n");
        return false;
    }
    if (frameLength(frame) != len) {
        report.say(CheckReport::Error, formatText("length error,iLen[%d],frameLen[%d]\n", len, frameLength(frame)));
        return false;
    }
    if (kQxavHeaderLen + frame[22] + kQxavTailLen > len) {
        report.say(CheckReport::Error, formatText("extension heads overrun the frame,ext[%d]\n", frame[22]));
        return false;
    }
    const unsigned char* head = findExtHead(frame, len, kExtChecksum);
    if (head == nullptr)
        return true;
    const int body = bodyOffset(frame);
    const uint32_t computed = bodyChecksum(head[7], frame + body, len - body - kQxavTailLen);
    const uint32_t stored = uint32_t(head[1]) | uint32_t(head[2]) << 8 | uint32_t(head[3]) << 16 |
                            uint32_t(head[4]) << 24;
    if (computed != stored) {
        report.say(CheckReport::Error, formatText("verify failed,verifyRet[%u],verifyDst[%u]\n", computed, stored));
        return false;
    }
    return true;
}

int readEncryptHead(const char* buf, int len, int& pos, int& encryptLen, CheckReport& report) {
    const auto* frame = reinterpret_cast<const unsigned char*>(buf);
    const unsigned char* head = findExtHead(frame, len, kExtEncrypt);
    if (head != nullptr) {
        if (head[1] != 0) {
            report.say(CheckReport::Error, formatText("Not AES encrypted, encryptType=%d.\r\n", head[1]));
            return 99;
        }
        pos = head[2] | head[3] << 8;
        const uint32_t length = uint32_t(head[4]) | uint32_t(head[5]) << 8 | uint32_t(head[6]) << 16 |
                                uint32_t(head[7]) << 24;
        encryptLen = length > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(length);
        return 1;
    }
    if (frame != nullptr && len >= 4 && std::memcmp(frame, "QXAV", 4) == 0)
        return 0;
    report.say(CheckReport::Error, "Not have 0x95 extendedframe, and not begin with QXAV.\r\n");
    return 100;
}

bool checkKeyHead(const char* buf, int len, const std::string& key16, CheckReport& report) {
    const unsigned char* head = findExtHead(reinterpret_cast<const unsigned char*>(buf), len, kExtKeyCheck);
    if (head == nullptr) {
        report.say(CheckReport::Debug, "doesn't find 0xB3");
        return true;
    }
    if (keyCheckHeadMatches(head, key16)) {
        report.say(CheckReport::Debug, "check crc32 success\n");
        return true;
    }
    report.say(CheckReport::Debug, "check crc32 failed\n");
    return false;
}

bool aesEcb(bool encrypt, const unsigned char* key16, const unsigned char* in, unsigned char* out, int len) {
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key16, nullptr, encrypt ? 1 : 0) != 1)
        return false;
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    int written = 0;
    return len == 0 || EVP_CipherUpdate(context.get(), out, &written, in, len) == 1;
}

}  // namespace KQCommon
}  // namespace Velkor
