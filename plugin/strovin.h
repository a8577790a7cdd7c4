// The video plug-in widget the program shows as a top-level window: the grid
// of video windows, a worker for queued requests, and the signals through
// which every asynchronous result reaches the program.
//
// Built so far: the grid and its window state, the window mode, the PTZ and
// record state the grid keeps, the local file list and picture decryption on
// the worker, and the crypt check. The players, the device SDK, the cloud SDK
// and the P2P login component are not in this build: calls that need a player
// answer as "no player" (-1), device requests end in their failure result.
#pragma once

#include "StrovinExport.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <functional>
#include <mutex>

class MessageDealThread;

namespace VWG {
class QSmartWnd;
}

class STROVIN_API strovin : public QWidget {
    Q_OBJECT
public:
    // Play index meaning "the selected video window".
    static constexpr int kSelectedWindow = 256;

    explicit strovin(QWidget* parent = nullptr);
    ~strovin() override;

    // P2P login component and device list.
    bool initLoginComponent(QString userName, QString password, QString server, int port);
    void unInitLoginComponent();
    bool addDevices(QString devices);
    bool delDevices(QString devices);
    int delAllDevices();
    int disConnectAll();
    int reConnectAll();
    int getDuzADEHandler(int type, QString deviceJson, int timeout);
    int getDevState(QString sn);
    QString getErrNoAndDesc(QString sn);
    void SetNetworkParameter(int timeout);

    // Grid, layout and window state.
    void SetWndNum(int count);
    void SetWndWinMode(int mode);
    int GetWndWinMode() const;
    void SetDeviceAbility(int index, bool audio, bool talk, bool ptz);
    int GetSelectWndIndex() const;
    void UpdateWnd();
    void refreshShareState(int index, int state);
    void refreshAlarmState(int index, bool alarm);
    void refreshPtzState(int index, bool isPtzOpened);
    QString GetDeviceInfoByIndex(int index) const;
    QString GetSelectWinState() const;
    void setBottomToolStripVisible(bool visible);
    void setPlayWindowVisible(bool visible);
    void setWebMoveFLag(bool moving);
    bool IsSelectWndPlaying() const;

    // Play, sound, snapshots and recordings.
    bool StartVideo(QString rtspUrl, bool isPlayBack, bool bEncrypt, QString psk, QString deviceSN, int offsetTime,
                    QString deviceName, int channelNum, int deviceType, int streamMode, bool useSelectedWin,
                    bool isDragPlay);
    int playQXRTStream(QString deviceSN, int channelID, int streamType, bool useSelectedWin, bool isDragPlay,
                       QString deviceName, int deviceType);
    int StartCloudPlayBack(QString m3u8Url, int hlsType, QString slicePrefix, int offsetTime, int timeout,
                           bool bEncrypt, QString decryptKey, bool isDragPlay);
    int StartPlayFile(QString filePath, bool isDragPlay);
    int playQXDevRecordStreamWithTime(QString deviceSN, int channelID, int streamType, int beginTime, int endTime,
                                      int recordType);
    bool GetLocalFileListByPath(QString request);
    int Stop();
    int StopPlay(int index);
    int StopAllvideo();
    int Pause();
    int Resume();
    int Seek(int time);
    int OpenAudio(int index);
    int StopAudio(int index);
    int SnapPic(QString path, bool showTip, int index);
    int StartRecord(QString path, int recordType, int index);
    int StopRecord(int index);
    QString GetWndRecordPath(int index) const;

    // Talk, PTZ and device search.
    int StartTalk(QString rtspUrl, bool isEncrypt, QString psk);
    int StartQXTalk(QString serial, int channel, bool isTalkWithChannel, bool isAutoDecideParam);
    int StopTalk(int index);
    bool SearchDevice(int seconds);
    bool QXPTZControl(QString serial, int channel, int command, int step, bool stop);

    // Device management, queued on the worker.
    bool queryQXRecordFile(QString serial, int channel, int recordFileType, int startTime, int endTime,
                           int waitTime);
    bool queryQXRecordStatus(QString serial, int channel, int recordFileType, int time, int waitTime);
    bool InitDeviceAccount(QString tag, QString serial, QString password, QString phone, QString email);
    bool QueryDeviceChannelInfo(QString serial);
    bool upgradeDevice(QString serial, QString userName, QString password);
    bool queryUpgradeProcess(QString serial, QString userName, QString password);
    bool SetSubscribe(QString deviceName, QString account, QString domain, QString serial, int channelCount,
                      bool open);
    QString verifyCrypt(QString srcString, QString key);
    bool DecryptPicture(QString strClass, QString strData, QString strPsk, QString strSN, QString strUrl);

    VWG::QSmartWnd* grid() const { return m_pGrid; }

signals:
    void DeviceInfo(QString devInfo, QString devType, bool bNeedInitialized);
    void GetDevFinish();
    void CurPlaybackTime(int index, int time);
    void NotifyPlayResult(int index, int code, int streamType);
    void NotifyTalkState(int index, int code);
    void NotifyWndNum(int index, int winState);
    void NotifyPlayFirstFrame(int index);
    void NotifyPlayFinished(int index);
    void NotifyRecordStopped(int index, int code);
    void NotifyPlayWindowClosed(int index, QString strSn, int iChannelNum, bool bP2P);
    void NotifyFileTime(int index, int beginTime, int endTime);
    void NotifyBadFile(int index);
    void NotifyAudioState(int index, bool openFlag);
    void NotifyWinDivChanged(int division);
    void NotifySelectWinChange(int oldWinIndex, int newWinIndex);
    void PlayWidgetAction(QString actionInfo);
    void NotifyDownloadResult(int index, int code);
    void NotifyReceiveData(int index, int len);
    void NotifyDuzadeHandler(int iType, QString strDevice, bool bResult);
    void NofityQueryRecorFile(QString strResult);
    void NotifyUpgradeDevice(QString strSN, QString strResult);
    void NotifyUpgradeProcess(QString strSN, QString strResult);
    void NotifyRecordStatus(QString strSN, QString strResult);
    void NotifySetSubscribe(QString strSn, bool bOpen, bool bResult);
    void NotifyQueryDeviceChannelInfo(QString strDeviceSN, QString strResult, bool bResult);
    void NotifyGetLocalFileList(QString strList);
    void NotifyDecryptPicture(QString strClass, QString strData, int iResult, QString strSN, QString strUrl,
                              QString strPsk);
    void NotifyInitDevAccount(QString strParam, bool bResult);

private:
    int playId(int index) const;
    bool hasWindow(int index) const;
    // Runs `request` on the worker; its result comes back as a signal.
    void post(std::function<void()> request);
    template <typename Signal, typename... Args>
    void emitQueued(Signal signal, Args... args);

    VWG::QSmartWnd* m_pGrid;
    MessageDealThread* m_pMessageThread;
    int m_iWinMode = 2;
    int m_iNetworkTimeout = 10000;
    bool m_bLoginStarted = false;
    bool m_bPlayWindowVisible = true;
    std::mutex m_deviceMutex;
    QMap<QString, QString> m_devices;        // "Sn" -> the device's JSON text (addDevices)
    QMap<QString, QString> m_foundDevices;   // serial -> search data of the last search
};
