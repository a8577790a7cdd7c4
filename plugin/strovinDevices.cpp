// The login component's device list, device management on the worker, the
// local file list, the crypt check and picture decryption. The P2P login
// component, the device SDK and the cloud SDK are not in this build: each
// device request ends in the failure result it would give for a device that
// cannot be reached.
#include "strovin.h"

#include "KQCommon/PicDecrypter.h"
#include "MessageDealThread.h"

#include <QDir>

#include <json/json.h>
#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace {

constexpr int kNoLogin = -1;

bool parseJson(const QString& text, Json::Value* out) {
    const std::string utf8 = text.toStdString();
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(utf8.data(), utf8.data() + utf8.size(), out, nullptr);
}

}  // namespace

template <typename Signal, typename... Args>
void strovin::emitQueued(Signal signal, Args... args) {
    QMetaObject::invokeMethod(this, [=] { emit(this->*signal)(args...); }, Qt::QueuedConnection);
}

bool strovin::initLoginComponent(QString, QString password, QString server, int port) {
    if (server.isEmpty() || port == 0 || password.isEmpty() || m_bLoginStarted)
        return false;
    m_bLoginStarted = true;
    return true;
}

void strovin::unInitLoginComponent() {
    m_bLoginStarted = false;
}

bool strovin::addDevices(QString devices) {
    Json::Value list;
    if (!parseJson(devices, &list) || !list.isArray())
        return false;
    std::lock_guard<std::mutex> lock(m_deviceMutex);
    for (const Json::Value& device : list) {
        const Json::Value* sn = device.isObject() ? device.find("Sn", "Sn" + 2) : nullptr;
        if (sn && sn->isString())
            m_devices[QString::fromStdString(sn->asString())] = QString::fromStdString(Json::FastWriter().write(device));
    }
    return false;  // no login component takes the list
}

bool strovin::delDevices(QString) {
    return false;
}

int strovin::delAllDevices() {
    return kNoLogin;
}

int strovin::disConnectAll() {
    return kNoLogin;
}

int strovin::reConnectAll() {
    return kNoLogin;
}

int strovin::getDuzADEHandler(int type, QString deviceJson, int) {
    post([=] { emitQueued(&strovin::NotifyDuzadeHandler, type, deviceJson, false); });
    return 1;
}

int strovin::getDevState(QString) {
    return kNoLogin;
}

QString strovin::getErrNoAndDesc(QString) {
    Json::Value error(Json::objectValue);
    error["code"] = kNoLogin;
    error["desc"] = "";
    return QString::fromStdString(Json::StyledWriter().write(error));
}

void strovin::SetNetworkParameter(int timeout) {
    m_iNetworkTimeout = timeout;
}

bool strovin::SearchDevice(int) {
    // A new search forgets the devices of the last one, then cannot start.
    std::lock_guard<std::mutex> lock(m_deviceMutex);
    m_foundDevices.clear();
    return false;
}

bool strovin::QXPTZControl(QString, int, int, int, bool) {
    return false;  // the device has no login
}

bool strovin::queryQXRecordFile(QString, int, int, int, int, int) {
    post([=] { emitQueued(&strovin::NofityQueryRecorFile, QString()); });
    return true;
}

bool strovin::queryQXRecordStatus(QString serial, int, int, int, int) {
    post([=] { emitQueued(&strovin::NotifyRecordStatus, serial, QString()); });
    return true;
}

bool strovin::InitDeviceAccount(QString tag, QString serial, QString, QString, QString) {
    // Only a device of the last search can get its first account; none is
    // found without the device SDK.
    bool found = false;
    {
        std::lock_guard<std::mutex> lock(m_deviceMutex);
        found = m_foundDevices.contains(serial);
    }
    if (!found)
        emit NotifyInitDevAccount(tag, false);
    return true;
}

bool strovin::QueryDeviceChannelInfo(QString serial) {
    post([=] { emitQueued(&strovin::NotifyQueryDeviceChannelInfo, serial, QString(), false); });
    return true;
}

bool strovin::upgradeDevice(QString serial, QString, QString) {
    post([=] { emitQueued(&strovin::NotifyUpgradeDevice, serial, QString()); });
    return true;
}

bool strovin::queryUpgradeProcess(QString serial, QString, QString) {
    post([=] { emitQueued(&strovin::NotifyUpgradeProcess, serial, QString()); });
    return true;
}

bool strovin::SetSubscribe(QString, QString, QString, QString serial, int, bool open) {
    QString description;
    {
        std::lock_guard<std::mutex> lock(m_deviceMutex);
        if (!m_devices.contains(serial))
            return true;
        description = m_devices.value(serial);
    }
    Json::Value device;
    if (!parseJson(description, &device))
        return false;
    post([=] { emitQueued(&strovin::NotifySetSubscribe, serial, open, false); });
    return true;
}

QString strovin::verifyCrypt(QString srcString, QString key) {
    const QByteArray src = srcString.toLocal8Bit(), k = key.toLocal8Bit();
    if (src.size() < 16 || k.size() < 16)
        return QString();
    unsigned char out[32];
    int len = 0, tail = 0;
    std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr,
                                   reinterpret_cast<const unsigned char*>(k.constData()), nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_EncryptUpdate(ctx.get(), out, &len, reinterpret_cast<const unsigned char*>(src.constData()), 16) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out + len, &tail) != 1 || len + tail != 16)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(out), 16).toBase64());
}

bool strovin::GetLocalFileListByPath(QString request) {
    post([=] {
        Json::Value p, reply(Json::objectValue);
        const Json::Value* path = nullptr;
        const Json::Value* ext = nullptr;
        if (!parseJson(request, &p)) {
            reply["code"] = 10004;
        } else if (!p.isObject() || !(path = p.find("path", "path" + 4)) || !(ext = p.find("ext", "ext" + 3)) ||
                   !path->isString() || !ext->isString()) {
            reply["code"] = 10001;
        } else if (path->asString().empty() || !QDir(QString::fromStdString(path->asString())).exists()) {
            reply["code"] = 10002;
        } else {
            const QDir dir(QString::fromStdString(path->asString()));
            const QString suffix = QString::fromStdString(ext->asString());
            Json::Value files(Json::arrayValue);
            for (const QFileInfo& file : dir.entryInfoList(QDir::Files, QDir::Name))
                if (file.suffix() == suffix)
                    files.append(file.fileName().toStdString());
            reply["code"] = files.empty() ? 10005 : 0;
            reply["filelist"] = files;
        }
        emitQueued(&strovin::NotifyGetLocalFileList, QString::fromStdString(Json::FastWriter().write(reply)));
    });
    return true;
}

bool strovin::DecryptPicture(QString strClass, QString strData, QString strPsk, QString strSN, QString strUrl) {
    post([=] {
        const QByteArray picture = QByteArray::fromBase64(strData.toLatin1());
        const QByteArray key = strPsk.toLocal8Bit();
        std::vector<char> out(size_t(picture.size()) + 1);
        int outLen = int(out.size());
        const int result = picture.isEmpty() ? -1
                                             : Velkor::KQCommon::WinDecryptComponent::getInstance()->decryptPic(
                                                   picture.constData(), picture.size(), key.constData(), out.data(),
                                                   outLen);
        const QString data = result == 0 ? QString::fromLatin1(QByteArray(out.data(), outLen).toBase64()) : QString();
        emitQueued(&strovin::NotifyDecryptPicture, strClass, data, result, strSN, strUrl, strPsk);
    });
    return true;
}
