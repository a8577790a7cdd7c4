#include "KQSDK/KQSDK_Utils.h"

#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "JpegToPng.h"
#include "KQCommon/ClientInterface.h"
#include "KQCommon/Crypter.h"
#include "KQCommon/MobileLog.h"
#include "KQCommon/PicDecrypter.h"
#include "KQLogin/LoginManager.h"
#include "KQSDK/KQSDK_CallTag.h"

using Velkor::KQCommon::CLoginManager;
using Velkor::KQCommon::ClientInterface;

namespace {

const char kTag[] = "LOG_KQSDK";
#define UTILS_LOG(level, ...) MobileLogPrintFull(__FILE__, __LINE__, __FUNCTION__, (level), kTag, __VA_ARGS__)

const char kDefaultLogName[] = "KQSDK_WIN32";
constexpr int kDefaultLogSize = 10485760;
// The device's upgrade service and how long its tunnel may take to come up.
constexpr unsigned kUpgradePort = 9990;
constexpr unsigned kTunnelTimeoutMs = 15000;
// Base64 of one AES block and its terminating zero.
constexpr int kVerifyTextSize = 25;

using UpgradeCall = bool (ClientInterface::*)(const char*, const char*, const char*, char*, int&);

bool askUpgradeService(const char* operation, UpgradeCall call, const char* serialNumber, const char* userName,
                       const char* password, char* reply, int& replyLength) {
    if (serialNumber == nullptr || userName == nullptr || password == nullptr || reply == nullptr) {
        UTILS_LOG(1, "parameter invalid!!!\n");
        return false;
    }
    const unsigned short port = CLoginManager::getInstance()->getP2PPort(serialNumber, kUpgradePort, kTunnelTimeoutMs);
    if (port == 0) {
        UTILS_LOG(1, "%s>getP2PPort failed, deviceSN[%s]!!!\n", operation, serialNumber);
        return false;
    }
    ClientInterface client("127.0.0.1", port, false);
    return (client.*call)(serialNumber, userName, password, reply, replyLength);
}

}  // namespace

int KQSDK_Utils::decryptPic(const char* data, int length, const char* key, char* out, int& outLength) {
    KQSDK_CallTag tag(kTag, "decryptPic");
    return Velkor::KQCommon::WinDecryptComponent::getInstance()->decryptPic(data, length, key, out, outLength);
}

void KQSDK_Utils::setLogInfo(KQSDK_LogLevel level, const char* fileName, int fileSize, KQSDK_LogFileMode mode) {
    KQSDK_CallTag tag(kTag, "setLogInfo");
    static std::once_flag runOnce;
    std::call_once(runOnce, [&] {
        setMobileLogFile(fileName != nullptr ? fileName : kDefaultLogName, fileSize != 0 ? fileSize : kDefaultLogSize,
                         mode);
        setMobileLogLevel(level, "");
    });
}

bool KQSDK_Utils::jpg2Png(unsigned char* jpeg, unsigned int jpegLength, unsigned char* png, int& pngLength) {
    KQSDK_CallTag tag(kTag, "jpg2Png");
    std::vector<uint8_t> encoded;
    switch (kqsdk::jpegToPng(jpeg, jpegLength, encoded)) {
    case kqsdk::JpegToPngResult::InvalidJpeg:
        UTILS_LOG(4, "Jpg2Png>input picture invalid!!!\r\n");
        return false;
    case kqsdk::JpegToPngResult::EncodeFailed:
        UTILS_LOG(4, "Jpg2Png>cximage inner error!!!\r\n");
        return false;
    case kqsdk::JpegToPngResult::Done:
        break;
    }
    // The size needed is reported through pngLength, so it must fit an int.
    if (encoded.size() > static_cast<size_t>(INT32_MAX)) {
        UTILS_LOG(4, "Jpg2Png>cximage inner error!!!\r\n");
        return false;
    }
    const int size = static_cast<int>(encoded.size());
    if (png == nullptr || pngLength < size) {
        UTILS_LOG(4, "Jpg2Png>nDstBufLen too small!!!\r\n");
        pngLength = size;
        return false;
    }
    std::memcpy(png, encoded.data(), encoded.size());
    pngLength = size;
    return true;
}

bool KQSDK_Utils::upgradeDevice(const char* serialNumber, const char* userName, const char* password, char* reply,
                                int& replyLength) {
    KQSDK_CallTag tag(kTag, "upgradeDevice");
    return askUpgradeService("upgradeDevice", &ClientInterface::upgradeDevice, serialNumber, userName, password,
                             reply, replyLength);
}

bool KQSDK_Utils::queryUpgradeProcess(const char* serialNumber, const char* userName, const char* password,
                                      char* reply, int& replyLength) {
    KQSDK_CallTag tag(kTag, "queryUpgradeProcess");
    return askUpgradeService("queryUpgradeProcess", &ClientInterface::queryUpgradeProcess, serialNumber, userName,
                             password, reply, replyLength);
}

bool KQSDK_Utils::verifyCrypt(const char* key, const char* data, char* out, int& outLength) {
    KQSDK_CallTag tag(kTag, "verifyCrypt");
    // The block is written whole: a smaller buffer would be overrun.
    if (key == nullptr || data == nullptr || out == nullptr || outLength < kVerifyTextSize) {
        UTILS_LOG(1, "parameter invalid!!!\n");
        return false;
    }
    Velkor::KQCommon::CEncrypter encrypter;
    return encrypter.verifyCrypt(key, data, out, outLength) == 0;
}
