#include "MessageDealThread.h"

#include "IWindowListener.h"
#include "PluginLog.h"
#include "KQSDK/KQSDK_LoginManager.h"


#include "PluginJson.h"

#include <tuple>
#include <type_traits>
#include <utility>

namespace {

// A request of one type: its fields in the order of the handler's parameters.
template <typename... Params>
struct MessageRecord final : MessageDefine {
    using Handler = void (MessageDealThread::*)(Params...);
    template <typename... Args>
    MessageRecord(int type, Handler h, Args&&... args) : MessageDefine(type), handler(h), fields(args...) {}

    std::function<void()> Take(MessageDealThread& worker) override {
        return [&worker, h = handler, f = std::move(fields)]() mutable {
            std::apply([&](auto&... values) { (worker.*h)(std::move(values)...); }, f);
        };
    }

    Handler handler;
    std::tuple<std::decay_t<Params>...> fields;
};

}  // namespace

MessageDealThread::MessageDealThread(QObject* parent) : QThread(parent) {
    setObjectName("MessageDeal");
    connect(this, &MessageDealThread::SignalGetDuzadeHandler, this, &MessageDealThread::OnGetDuzadeHandler);
    connect(this, &MessageDealThread::SignalQueryRecordFile, this, &MessageDealThread::OnQueryRecordFile);
    connect(this, &MessageDealThread::SignalUpgradeDevice, this, &MessageDealThread::OnUpgradeDevice);
    connect(this, &MessageDealThread::SignalUpgradeProcess, this, &MessageDealThread::OnUpgradeProcess);
    connect(this, &MessageDealThread::SignalQueryRecordStatus, this, &MessageDealThread::OnQueryRecordStatus);
    connect(this, &MessageDealThread::SignalSetSubscribe, this, &MessageDealThread::OnSetSubscribe);
    connect(this, &MessageDealThread::SignalQueryDeviceChannel, this, &MessageDealThread::OnQueryDeviceChannelInfo);
    connect(this, &MessageDealThread::SignalGetLocalFileListByPath, this,
            &MessageDealThread::OnGetLocalFileListByPath);
    connect(this, &MessageDealThread::SignalDecryptPicture, this, &MessageDealThread::OnDecryptPicture);
    connect(this, &MessageDealThread::SignalInitDevAccount, this, &MessageDealThread::OnInitDevAccount);
}

MessageDealThread::~MessageDealThread() {
    // The owner has stopped and joined the thread; what is still queued is dropped unanswered.
    std::lock_guard<std::mutex> lock(m_queueMutex);
    qDeleteAll(m_vecMessage);
    m_vecMessage.clear();
}

void MessageDealThread::SetListerner(IWindowListener* listener) {
    if (listener)
        m_pWindowListener = listener;
}

void MessageDealThread::SetManager(VideoWindowManager* manager) {
    m_pWndManager = manager;
}

void MessageDealThread::Stop() {
    std::lock_guard<std::mutex> lock(m_stopMutex);
    m_bStop = true;
}

bool MessageDealThread::StopAsked() {
    std::lock_guard<std::mutex> lock(m_stopMutex);
    return m_bStop;
}

void MessageDealThread::SetIntervals(const Intervals& intervals) {
    std::lock_guard<std::mutex> lock(m_stopMutex);
    m_intervals = intervals;
}

MessageDealThread::Intervals MessageDealThread::CurrentIntervals() {
    std::lock_guard<std::mutex> lock(m_stopMutex);
    return m_intervals;
}

template <typename... Params, typename... Args>
int MessageDealThread::Enqueue(int type, void (MessageDealThread::*handler)(Params...), Args... fields) {
    MessageDefine* record = new MessageRecord<Params...>(type, handler, std::move(fields)...);
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_vecMessage.append(record);
    return 1;
}

void MessageDealThread::run() {
    if (StopAsked())
        return;
    do {
        std::function<void()> handle;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            if (!m_vecMessage.isEmpty()) {
                MessageDefine* record = m_vecMessage.takeFirst();
                handle = record->Take(*this);
                delete record;
            }
        }
        if (handle)
            handle();
        msleep(static_cast<unsigned long>(CurrentIntervals().passMs));
    } while (!StopAsked());
}

long MessageDealThread::LookUpLogin(const QString& deviceSN) {
    Json::Value device(Json::objectValue);
    device["Sn"] = deviceSN.toStdString();
    return KQSDK_LoginManager::getInstance()->getDuzADEHandler(pluginjson::Styled(device).c_str(),
                                                                CurrentIntervals().lookupMs);
}

int MessageDealThread::GetDuzADEHandler(int iType, QString deviceJson, int timeout) {
    return Enqueue(0, &MessageDealThread::HandleGetDuzADEHandler, iType, deviceJson, timeout);
}

int MessageDealThread::QueryQXRecordFile(QString deviceSN, int channel, int recordFileType, int startTime,
                                         int endTime, int waitTime) {
    return Enqueue(1, &MessageDealThread::HandleQueryQXRecordFile, deviceSN, channel, recordFileType, startTime,
                   endTime, waitTime);
}

int MessageDealThread::UpgradeDevice(QString deviceSN, QString userName, QString password) {
    return Enqueue(2, &MessageDealThread::HandleUpgradeDevice, deviceSN, userName, password);
}

int MessageDealThread::QueryUpgradeProcess(QString deviceSN, QString userName, QString password) {
    return Enqueue(3, &MessageDealThread::HandleQueryUpgradeProcess, deviceSN, userName, password);
}

int MessageDealThread::QueryRecordStatus(QString deviceSN, int waitTime, int channel, int recordFileType, int time) {
    return Enqueue(4, &MessageDealThread::HandleQueryRecordStatus, deviceSN, waitTime, channel, recordFileType, time);
}

int MessageDealThread::SetSubscribe(QString deviceName, QString account, QString domain, QString deviceSN,
                                    int channelCount, QString user, QString password, bool open) {
    return Enqueue(5, &MessageDealThread::HandleSetSubscribe, deviceName, account, domain, deviceSN, channelCount,
                   user, password, open);
}

int MessageDealThread::QueryDeviceChannelInfo(QString deviceSN) {
    return Enqueue(6, &MessageDealThread::HandleQueryDeviceChannelInfo, deviceSN);
}

int MessageDealThread::GetLocalFileListByPath(QString params) {
    return Enqueue(7, &MessageDealThread::HandleGetLocalFileListByPath, params);
}

int MessageDealThread::DecryptPicture(QString strClass, QString strData, QString strPsk, QString strSN,
                                      QString strUrl) {
    return Enqueue(8, &MessageDealThread::HandleDecryptPicture, strClass, strData, strPsk, strSN, strUrl);
}

int MessageDealThread::InitDeviceAccount(QString strParam, QString password, QString phone, QString mail,
                                         unsigned char resetWay, unsigned char initState, QString mac) {
    return Enqueue(9, &MessageDealThread::HandleInitDeviceAccount, strParam, password, phone, mail, resetWay,
                   initState, mac);
}

void MessageDealThread::OnGetDuzadeHandler(int iType, QString strDevice, bool bResult) {
    if (m_pWindowListener)
        m_pWindowListener->OnGetDuzadeHandler(iType, strDevice, bResult);
}

void MessageDealThread::OnQueryRecordFile(QString strResult) {
    if (m_pWindowListener)
        m_pWindowListener->OnQueryRecordFile(strResult);
}

void MessageDealThread::OnUpgradeDevice(QString strSN, QString strResult) {
    if (m_pWindowListener)
        m_pWindowListener->OnUpgradeDevice(strSN, strResult);
}

void MessageDealThread::OnUpgradeProcess(QString strSN, QString strResult) {
    if (m_pWindowListener)
        m_pWindowListener->OnUpgradeProcess(strSN, strResult);
}

void MessageDealThread::OnQueryRecordStatus(QString strSN, QString strResult) {
    if (m_pWindowListener)
        m_pWindowListener->OnQueryRecordStatus(strSN, strResult);
}

void MessageDealThread::OnSetSubscribe(QString strSn, bool bOpen, bool bResult) {
    if (m_pWindowListener)
        m_pWindowListener->OnSetSubscribe(strSn, bOpen, bResult);
}

void MessageDealThread::OnQueryDeviceChannelInfo(QString strSN, QString strResult, bool bResult) {
    if (m_pWindowListener)
        m_pWindowListener->OnQueryDeviceChannelInfo(strSN, strResult, bResult);
}

void MessageDealThread::OnGetLocalFileListByPath(QString strList) {
    if (m_pWindowListener)
        m_pWindowListener->OnGetLocalFileListByPath(strList);
}

void MessageDealThread::OnDecryptPicture(QString strClass, QString strData, int iResult, QString strSN,
                                         QString strUrl, QString strPsk) {
    if (m_pWindowListener)
        m_pWindowListener->OnDecryptPicture(strClass, strData, iResult, strSN, strUrl, strPsk);
}

void MessageDealThread::OnInitDevAccount(QString strParam, bool bResult) {
    if (m_pWindowListener)
        m_pWindowListener->OnInitDevAccount(strParam, bResult);
}
