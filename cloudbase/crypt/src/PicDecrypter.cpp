#include "KQCommon/PicDecrypter.h"

#include <atomic>
#include <cstring>

#include "FrameChecks.h"
#include "Infra/Mutex.h"
#include "KQCommon/FrameProtection.h"
#include "KQCommon/MobileLog.h"

namespace Velkor {
namespace KQCommon {

namespace {

const char kTag[] = "DecryptComponent";

class LogReport : public CheckReport {
public:
    void say(Level level, const std::string& text) override { KQ_LOG(level, kTag, "%s", text.c_str()); }
    void trace(const std::string& text) override {
        KQ_LOG(Debug, "CPicDecrypter::checkOneFrame", "%s", text.c_str());
    }
};

// Made once, on first use, under the creation lock (double-checked).
template <class T>
T* onceInstance(std::atomic<T*>& slot) {
    static Infra::CMutex creation;
    T* instance = slot.load(std::memory_order_acquire);
    if (instance == nullptr) {
        Infra::CGuard guard(creation);
        instance = slot.load(std::memory_order_relaxed);
        if (instance == nullptr) {
            instance = new T();
            slot.store(instance, std::memory_order_release);
        }
    }
    return instance;
}

std::atomic<CPicDecrypter*> g_decrypter{nullptr};
std::atomic<WinDecryptComponent*> g_component{nullptr};

}  // namespace

CPicDecrypter* CPicDecrypter::instance() { return onceInstance(g_decrypter); }

WinDecryptComponent* WinDecryptComponent::getInstance() { return onceInstance(g_component); }

int WinDecryptComponent::decryptPic(const char* data, int len, const char* key, char* out, int& outLen) {
    return CPicDecrypter::instance()->decryptData(data, len, key, out, outLen);
}

bool CPicDecrypter::checkOneFrame(const char* sBuf, int iLen) {
    LogReport report;
    return checkFrame(sBuf, iLen, report, "CPicDecrypter::checkOneFrame");
}

int CPicDecrypter::getEncryptType(const char* sBuf, int iLen, int& iStep, int& iEncryptLen) {
    LogReport report;
    return readEncryptHead(sBuf, iLen, iStep, iEncryptLen, report);
}

bool CPicDecrypter::checkEncryptKey(const char* sBuf, int iLen, const char* sEncryptKey) {
    LogReport report;
    return checkKeyHead(sBuf, iLen, sEncryptKey != nullptr ? doubleDigestKey(sEncryptKey) : std::string(), report);
}

int CPicDecrypter::decryptData(const char* sBuf, int iLen, const char* sEncryptKey, char* out, int& outLen) {
    if (sBuf == nullptr || out == nullptr) {
        KQ_LOG(1, kTag, " check buf failed\n");
        return 99;
    }
    if (!checkOneFrame(sBuf, iLen)) {
        KQ_LOG(1, kTag, "checkOneFrame failed\n");
        return 1;
    }
    int step = 0, encryptLen = 0;
    switch (getEncryptType(sBuf, iLen, step, encryptLen)) {
    case 0:
        KQ_LOG(2, kTag, "getEncryptType no encryption\n");
        return 3;
    case 1:
        KQ_LOG(4, kTag, "iStep[%d],iEncryptLen[%d]\n", step, encryptLen);
        break;
    default:
        KQ_LOG(1, kTag, "getEncryptType unsupported encryption\n");
        return 4;
    }
    if (sEncryptKey == nullptr) {
        KQ_LOG(1, kTag, "sEncryptKey is null\n");
        return 2;
    }
    if (!checkEncryptKey(sBuf, iLen, sEncryptKey)) {
        KQ_LOG(1, kTag, "checkEncryptKey");
        return 2;
    }
    const std::string key = doubleDigestKey(sEncryptKey);
    const auto* frame = reinterpret_cast<const unsigned char*>(sBuf);
    const int bodyAt = bodyOffset(frame);
    const int bodyLen = iLen - bodyAt - kQxavTailLen;
    const long long needed = static_cast<long long>(bodyLen) + 16;
    if (outLen < needed) {
        KQ_LOG(1, kTag, "buffer is not enough. %d %u\r\n", outLen, static_cast<unsigned>(needed));
        return 5;
    }
    const long long blocks = (static_cast<long long>(encryptLen) + 15) / 16;
    if (step + blocks * 16 > bodyLen) {
        KQ_LOG(1, kTag, "encrypted region beyond the body,iStep[%d],iEncryptLen[%d],body[%d]\n", step, encryptLen,
               bodyLen);
        return 99;
    }
    const unsigned char* body = frame + bodyAt;
    auto* o = reinterpret_cast<unsigned char*>(out);
    std::memcpy(o, body, static_cast<size_t>(step));
    if (!aesEcb(false, reinterpret_cast<const unsigned char*>(key.data()), body + step, o + step,
                static_cast<int>(blocks * 16))) {
        KQ_LOG(1, kTag, "AES_set_decrypt_key failed\n");
        return 99;
    }
    const int tail = bodyLen - step - encryptLen;
    std::memcpy(o + step + blocks * 16, body + step + encryptLen, static_cast<size_t>(tail));
    outLen = static_cast<int>(step + blocks * 16 + tail);
    return 0;
}

}  // namespace KQCommon
}  // namespace Velkor
