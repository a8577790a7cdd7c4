#include "PluginServices.h"

#include "KQCommon/LogInfo.h"
#include "KQCommon/LoginManager.h"
#include "KQCommon/PicDecrypter.h"
#include "kesto/DPrintLog.h"

#include <openssl/evp.h>

#include <QByteArray>

#include <cstring>
#include <memory>
#include <mutex>

namespace {

using Velkor::KQCommon::CLoginManager;

CLoginManager& login() {
    return *CLoginManager::getInstance();
}

// AES-128 of the first 16 bytes of `src` under the 16-byte key, as base64.
bool aesCheck(const char* key, const char* src, char* out, int& length) {
    if (!key || !src || !out || std::strlen(key) < 16 || std::strlen(src) < 16)
        return false;
    unsigned char block[32];
    int written = 0, tail = 0;
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key),
                           nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_EncryptUpdate(ctx.get(), block, &written, reinterpret_cast<const unsigned char*>(src), 16) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), block + written, &tail) != 1 || written + tail != 16)
        return false;
    const QByteArray text = QByteArray(reinterpret_cast<const char*>(block), 16).toBase64();
    if (text.size() >= length)
        return false;
    std::memcpy(out, text.constData(), size_t(text.size()) + 1);
    length = text.size();
    return true;
}

// The upgrade service is reached through the cloud SDK's utilities, which
// this build does not hold yet: the request fails and the reply stays empty.
bool noUpgradeService(const char*, const char*, const char*, char*, int&) {
    kesto::DPrintLog::instance()->Log("PluginServices", __LINE__, __func__, "", 6,
                                      "device upgrade service not available");
    return false;
}

}  // namespace

PluginServices PluginServices::defaults() {
    PluginServices s;
    s.initComponent = [](const std::string& user, const std::string& password, const std::string& host, int port) {
        return port > 0 && port < 65536 && login().init(host, static_cast<unsigned short>(port), user, password);
    };
    s.unInit = [] { login().unInit(); };
    s.setMaxDeviceNum = [](unsigned int count) { login().setMaxDeviceNum(count); };
    s.addDevices = [](const std::string& json) { return login().addDevices(json); };
    s.delDevices = [](const std::string& json) { return login().delDevices(json); };
    s.delAllDevices = [] { return login().delAllDevices(); };
    s.disConnectAll = [] { return login().disConnectAll(); };
    s.reConnectAll = [] { return login().reConnectAll(); };
    s.getDevState = [](const std::string& sn) { return login().getDevState(sn); };
    s.getErrNo = [](const std::string& sn, std::string& description) { return login().getErrNo(sn, description); };
    s.getDuzADEHandler = [](const std::string& json, unsigned int timeoutMs) {
        return login().getDuzADEHandler(json, timeoutMs);
    };
    s.upgradeDevice = noUpgradeService;
    s.queryUpgradeProcess = noUpgradeService;
    s.decryptPic = [](const char* data, int length, const char* key, char* out, int& outLength) {
        if (!data || !out)
            return 99;
        return Velkor::KQCommon::WinDecryptComponent::getInstance()->decryptPic(data, length, key, out, outLength);
    };
    s.verifyCrypt = aesCheck;
    s.setLogInfo = [](int, const char* fileName, int maxSize, int fileMode) {
        // Only the first set-up of the process counts.
        static std::once_flag once;
        std::call_once(once, [&] {
            Velkor::KQCommon::CLogInfo::instance()->openFile(
                fileName ? fileName : "KQSDK", maxSize > 0 ? maxSize : 10485760,
                fileMode == 1 ? Velkor::KQCommon::LOG_FILE_ROLL : Velkor::KQCommon::LOG_FILE_NEW);
        });
    };
    return s;
}

PluginServices& PluginServices::instance() {
    static PluginServices services = defaults();
    return services;
}
