// The widget's two device tables: the devices a search of the local network
// found (for their first account) and the credentials of the devices the
// page handed to the login component (for push subscriptions); also the two
// requests that build JSON of their own (error report, PTZ command).
#include "strovin.h"

#include "MessageDealThread.h"
#include "PluginLog.h"
#include "KQSDK/KQSDK_LoginManager.h"
#include "devicesdk/ClientSdk.h"
#include "kesto/DMutex.h"

#include <QTimer>

#include "PluginJson.h"

#include <cstring>
#include "CheckedJson.h"

#define PLUGIN_LOG_SOURCE "strovin"

namespace {


class Locked {
public:
    explicit Locked(kesto::DMutex* mutex) : m_mutex(mutex) { m_mutex->Lock(); }
    ~Locked() { m_mutex->Unlock(); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    kesto::DMutex* m_mutex;
};

template <size_t N>
void Terminate(char (&field)[N]) {
    field[N - 1] = '\0';
}

QString FieldText(const char* field, size_t size) {
    return QString::fromUtf8(field, int(strnlen(field, size)));
}

}  // namespace

void search(const DEVICE_NET_INFO_EX* record, void* user) {
    if (!record || !user)
        return;
    auto* widget = static_cast<strovin*>(user);
    // The device's record is the SDK's: the copy is the one terminated.
    auto* copy = new DEVICE_NET_INFO_EX(*record);
    Terminate(copy->szMac);
    Terminate(copy->szDeviceClass);
    Terminate(copy->szSerialNo);
    Terminate(copy->szVersion);
    Terminate(copy->szDeviceType);
    Terminate(copy->szVendor);
    Terminate(copy->szMachineName);
    Terminate(copy->szUserName);
    Terminate(copy->szPwd);
    const std::string key(copy->szSerialNo);
    Locked lock(widget->m_pMutex);
    auto found = widget->m_mapSearchDevice.find(key);
    if (found == widget->m_mapSearchDevice.end()) {
        widget->m_mapSearchDevice.insert(key, copy);
        const QString devInfo = FieldText(copy->szSerialNo, sizeof copy->szSerialNo);
        const QString devType = FieldText(copy->szDeviceType, sizeof copy->szDeviceType);
        if (!devInfo.isEmpty() && !devType.isEmpty())
            widget->SendDeviceInfo(devInfo, devType, (copy->byInitState & 1) != 0);
    } else if (copy->szMachineName[0] != '\0') {
        delete found.value();
        found.value() = copy;
    } else {
        delete copy;
    }
}

void strovin::SendDeviceInfo(QString devInfo, QString devType, bool bNeedInitialized) {
    emit DeviceInfo(devInfo, devType, bNeedInitialized);
}

void strovin::ClearFoundDevices() {
    Locked lock(m_pMutex);
    qDeleteAll(m_mapSearchDevice);
    m_mapSearchDevice.clear();
}

bool strovin::SearchDevice(int timeout) {
    if (m_lSearchHandle != 0) {
        m_pSearchTimer->stop();
        if (!CLIENT_StopSearchDevices(m_lSearchHandle))
            PLUGIN_LOG_SDK_FAILURE(PLUGIN_LOG_SOURCE, "CLIENT_StopSearchDevices", "");
    }
    ClearFoundDevices();
    m_lSearchHandle = CLIENT_StartSearchDevices(search, this, nullptr);
    if (m_lSearchHandle == 0) {
        PLUGIN_LOG_SDK_FAILURE(PLUGIN_LOG_SOURCE, "CLIENT_StartSearchDevices", "");
        return false;
    }
    m_pSearchTimer->start(timeout * 1000);
    return true;
}

void strovin::OnTimer() {
    m_pSearchTimer->stop();
    CLIENT_StopSearchDevices(m_lSearchHandle);
    emit GetDevFinish();
}

bool strovin::InitDeviceAccount(QString strParam, QString strDeviceSN, QString strPwd, QString strPhone,
                                QString strEmail) {
    Locked lock(m_pMutex);
    const auto found = m_mapSearchDevice.constFind(strDeviceSN.toStdString());
    if (found != m_mapSearchDevice.constEnd()) {
        const DEVICE_NET_INFO_EX& device = *found.value();
        m_pMessageThread->InitDeviceAccount(strParam, strPwd, strPhone, strEmail, device.byFindWays,
                                            device.byInitState, FieldText(device.szMac, sizeof device.szMac));
    } else {
        OnInitDevAccount(strParam, false);
    }
    return true;
}

bool strovin::addDevices(QString deviceJsonString) {
    const bool added = KQSDK_LoginManager::getInstance()->addDevices(deviceJsonString.toLocal8Bit().constData());
    Json::Value list;
    if (!pluginjson::Parse(deviceJsonString.toStdString(), &list))
        return false;
    if (list.isArray()) {
        for (const Json::Value& device : list) {
            const QString key = QString::fromStdString(CheckedJson::TextOr(CheckedJson::Member(device, "Sn")));
            m_mapDeviceJson.insert(key, QString::fromUtf8(pluginjson::Styled(device).c_str()));
        }
    }
    return added;
}

bool strovin::SetSubscribe(QString strDeviceName, QString strAccount, QString strDomain, QString deviceSN,
                           int iChannelCount, bool bOpen) {
    const auto stored = m_mapDeviceJson.constFind(deviceSN);
    if (stored == m_mapDeviceJson.constEnd())
        return true;
    Json::Value device;
    if (!pluginjson::Parse(stored.value().toStdString(), &device))
        return false;
    auto text = [&](const char* member) {
        return QString::fromStdString(CheckedJson::TextOr(CheckedJson::Member(device, member)));
    };
    m_pMessageThread->SetSubscribe(strDeviceName, strAccount, strDomain, deviceSN, iChannelCount, text("User"),
                                   text("Pwd"), bOpen);
    return true;
}

QString strovin::getErrNoAndDesc(QString deviceSN) {
    std::string description;
    const int code = KQSDK_LoginManager::getInstance()->getErrNo(deviceSN.toLocal8Bit().constData(), description);
    Json::Value error(Json::objectValue);
    error["code"] = code;
    error["desc"] = description;
    return QString::fromUtf8(pluginjson::Styled(error).c_str());
}

bool strovin::QXPTZControl(QString deviceSN, int channelID, int PTZCommand, int step, bool isStop) {
    Json::Value device(Json::objectValue);
    device["Sn"] = deviceSN.toStdString();
    const long handle = KQSDK_LoginManager::getInstance()->getDuzADEHandler(pluginjson::Styled(device).c_str(), m_nWaitTime);
    if (!handle)
        return false;
    return CLIENT_QXPTZControlEx(handle, channelID, static_cast<unsigned int>(PTZCommand), step, step, 0, isStop);
}

#undef PLUGIN_LOG_SOURCE
