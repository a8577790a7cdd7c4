// The plug-in's device-management worker: requests queued by the widget run
// one at a time, first in, first out, on a thread of their own (a login
// handle look-up or a record search can block for seconds). Each outcome
// leaves as the request type's signal, which reaches the listener on the
// main thread through the slot of the same object.
#pragma once

#include "devicesdk/ClientSdk.h"

#include <QString>
#include <QThread>
#include <QVector>

#include <functional>
#include <mutex>
#include <string>

class IWindowListener;
class MessageDealThread;
class VideoWindowManager;

namespace Json {
class Value;
}

// One queued request: its type code, then fields of its own (MessageDealThread.cpp).
struct MessageDefine {
    explicit MessageDefine(int type) : m_type(type) {}
    virtual ~MessageDefine() = default;
    // The request's handler call with the fields moved out of the record.
    virtual std::function<void()> Take(MessageDealThread& worker) = 0;
    const int m_type;
};

class MessageDealThread : public QThread {
    Q_OBJECT
public:
    // The real waits; tests shorten them.
    struct Intervals {
        int passMs = 200;           // the pause after every pass of the loop
        unsigned lookupMs = 15000;  // login-handle look-up
        int recordPageMs = 25000;   // one page of a record search
    };

    explicit MessageDealThread(QObject* parent);
    ~MessageDealThread() override;

    void SetListerner(IWindowListener* listener);
    void SetManager(VideoWindowManager* manager);
    void Stop();
    // May be called while the thread runs.
    void SetIntervals(const Intervals& intervals);

    int GetDuzADEHandler(int iType, QString deviceJson, int timeout);
    int QueryQXRecordFile(QString deviceSN, int channel, int recordFileType, int startTime, int endTime,
                          int waitTime);
    int UpgradeDevice(QString deviceSN, QString userName, QString password);
    int QueryUpgradeProcess(QString deviceSN, QString userName, QString password);
    int QueryRecordStatus(QString deviceSN, int waitTime, int channel, int recordFileType, int time);
    int SetSubscribe(QString deviceName, QString account, QString domain, QString deviceSN, int channelCount,
                     QString user, QString password, bool open);
    int QueryDeviceChannelInfo(QString deviceSN);
    int GetLocalFileListByPath(QString params);
    int DecryptPicture(QString strClass, QString strData, QString strPsk, QString strSN, QString strUrl);
    int InitDeviceAccount(QString strParam, QString password, QString phone, QString mail, unsigned char resetWay,
                          unsigned char initState, QString mac);

    // Time helpers of the record queries (local time zone).
    static void AddSpanToTime(NET_TIME* time, int);
    static unsigned int NettimeToUTCTime(NET_TIME time);
    static int ConvertCharset(int, char* destination, int size, const char* source, int);

    // Handlers, run on the worker thread only.
    void HandleGetDuzADEHandler(int iType, QString deviceJson, int timeout);
    void HandleQueryQXRecordFile(QString deviceSN, int channel, int recordFileType, int startTime, int endTime, int);
    void HandleUpgradeDevice(QString deviceSN, QString userName, QString password);
    void HandleQueryUpgradeProcess(QString deviceSN, QString userName, QString password);
    void HandleQueryRecordStatus(QString deviceSN, int waitTime, int channel, int recordFileType, int time);
    void HandleSetSubscribe(QString deviceName, QString account, QString domain, QString deviceSN, int channelCount,
                            QString user, QString password, bool open);
    void HandleQueryDeviceChannelInfo(QString deviceSN);
    void HandleGetLocalFileListByPath(QString params);
    void HandleDecryptPicture(QString strClass, QString strData, QString strPsk, QString strSN, QString strUrl);
    void HandleInitDeviceAccount(QString strParam, QString password, QString phone, QString mail,
                                 unsigned char resetWay, unsigned char initState, QString mac);
    void FindFile(const Json::Value& answer, const QString& path, const QString& ext);

signals:
    void SignalGetDuzadeHandler(int iType, QString strDevice, bool bResult);
    void SignalQueryRecordFile(QString strResult);
    void SignalUpgradeDevice(QString strSN, QString strResult);
    void SignalUpgradeProcess(QString strSN, QString strResult);
    void SignalQueryRecordStatus(QString strSN, QString strResult);
    void SignalSetSubscribe(QString strSn, bool bOpen, bool bResult);
    void SignalQueryDeviceChannel(QString strSN, QString strResult, bool bResult);
    void SignalGetLocalFileListByPath(QString strList);
    void SignalDecryptPicture(QString strClass, QString strData, int iResult, QString strSN, QString strUrl,
                              QString strPsk);
    void SignalInitDevAccount(QString strParam, bool bResult);

protected:
    void run() override;

protected slots:
    void OnGetDuzadeHandler(int iType, QString strDevice, bool bResult);
    void OnQueryRecordFile(QString strResult);
    void OnUpgradeDevice(QString strSN, QString strResult);
    void OnUpgradeProcess(QString strSN, QString strResult);
    void OnQueryRecordStatus(QString strSN, QString strResult);
    void OnSetSubscribe(QString strSn, bool bOpen, bool bResult);
    void OnQueryDeviceChannelInfo(QString strSN, QString strResult, bool bResult);
    void OnGetLocalFileListByPath(QString strList);
    void OnDecryptPicture(QString strClass, QString strData, int iResult, QString strSN, QString strUrl,
                          QString strPsk);
    void OnInitDevAccount(QString strParam, bool bResult);

private:
    template <typename... Params, typename... Args>
    int Enqueue(int type, void (MessageDealThread::*handler)(Params...), Args... fields);
    bool StopAsked();
    Intervals CurrentIntervals();
    // The device-SDK login handle of a device the login component holds.
    long LookUpLogin(const QString& deviceSN);
    void SendFileList(const Json::Value& message);

    IWindowListener* m_pWindowListener = nullptr;
    // Standard mutexes: the thread checker sees them, and not Qt's.
    std::mutex m_queueMutex;
    QVector<MessageDefine*> m_vecMessage;
    bool m_bStop = false;
    std::mutex m_stopMutex;  // also guards m_intervals
    VideoWindowManager* m_pWndManager = nullptr;
    Intervals m_intervals;
};
