// The video plug-in widget the program shows as a top-level window: the grid
// of video windows, the device-management worker, the device tables and the
// signals through which every asynchronous result reaches the program.
//
#pragma once

#include "IWindowListener.h"
#include "StrovinExport.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <string>

class MessageDealThread;
class VideoWindowManager;
class QTimer;
struct DEVICE_NET_INFO_EX;

namespace kesto {
class DMutex;
}

namespace VWG {
class QSmartWnd;
}

class STROVIN_API strovin : public QWidget, public IWindowListener {
    Q_OBJECT
public:
    // Play index meaning "the selected video window".
    static constexpr int kSelectedWindow = 256;

    explicit strovin(QWidget* parent = nullptr);
    ~strovin() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // IWindowListener: each call emits the matching signal.
    void PlaybackTime(int index, long time) override;
    void PlayResult(int index, int code, int streamType) override;
    void TalkState(int index, int code) override;
    void WndIndex(int index, int winState) override;
    void onStreamPlayed(int index) override;
    void PlayFinished(int index) override;
    void RecordStopped(int index, int code) override;
    void PlayWindowClosed(int index, QString strSn, int iChannelNum, bool bP2P) override;
    void FileTime(int index, long beginTime, long endTime) override;
    void BadFile(int index) override;
    void AudioState(int index, bool openFlag) override;
    void WinSplitChanged(int division) override;
    void SelectWinChanged(int oldWinIndex, int newWinIndex) override;
    void WidgetAction(std::string actionInfo) override;
    void OnReceiveData(int index, int len) override;
    void DownloadReault(int index, int code) override;
    void OnGetDuzadeHandler(int iType, QString strDevice, bool bResult) override;
    void OnQueryRecordFile(QString strResult) override;
    void OnUpgradeDevice(QString strSN, QString strResult) override;
    void OnUpgradeProcess(QString strSN, QString strResult) override;
    void OnQueryRecordStatus(QString strSN, QString strResult) override;
    void OnSetSubscribe(QString strSn, bool bOpen, bool bResult) override;
    void OnQueryDeviceChannelInfo(QString strDeviceSN, QString strResult, bool bResult) override;
    void OnGetLocalFileListByPath(QString strList) override;
    void OnDecryptPicture(QString strClass, QString strData, int iResult, QString strSN, QString strUrl,
                          QString strPsk) override;
    void OnInitDevAccount(QString strParam, bool bResult) override;

    bool IsSelectWndPlaying();
    QString GetWndRecordPath(int index);
    void SendDeviceInfo(QString devInfo, QString devType, bool bNeedInitialized);
    int GetDiskVolume(QString, int&, int&);
    bool IsPortUsed(int);

    VWG::QSmartWnd* grid() const;
    VideoWindowManager* windowManager() const { return m_pWndManager; }
    MessageDealThread* worker() const { return m_pMessageThread; }

public slots:
    // Grid and window control.
    void SetWndFrame(int x, int y, int width, int height);
    void SetWndNum(int num);
    void SetWndScale(int nScale);
    void SetWndWinMode(int mode);
    int GetWndWinMode();
    int GetSelectWndIndex();
    void SetNetworkParameter(int waitSeconds);
    void UpdateWnd();
    void SetDeviceAbility(int index, bool audioAbility, bool talkAbility, bool PtzAbility);
    void refreshShareState(int index, int shareState);
    void refreshAlarmState(int index, bool isAlarmHappened);
    void refreshPtzState(int index, bool isPtzOpened);
    QString GetDeviceInfoByIndex(int index);
    QString GetSelectWinState();
    void setBottomToolStripVisible(bool visible);
    void setRightMenuVisible(bool visible);
    void setTopToolBarVisible(bool visible);
    void setPlayWindowVisible(bool visible);
    void setWebMoveFLag(bool flag);
    bool setVolume(int volume);
    int getVolume();
    void setLogInfo(int level, QString fileName, int maxSize, int fileMode);

    // Play and playback control.
    bool StartVideo(QString rtspUrl, bool isPlayBack, bool bEncrypt, QString psk, QString deviceSN,
                    int offsetTime = 0, QString deviceName = QString(), int channelNum = 0, int deviceType = 0,
                    int streamMode = 3, bool useSelectedWin = false, bool isDragPlay = false);
    int StartCloudPlayBack(QString m3u8Url, int hlsType, QString slicePrefix, int offsetTime, int timeout,
                           bool bEncrypt, QString decryptKey, bool isDragPlay = false);
    int StartPlayFile(QString filePath, bool isDragPlay = false);
    int playQXRTStream(QString deviceSN, int channelID, int streamType, bool useSelectedWin = false,
                       bool isDragPlay = false, QString deviceName = QString(), int deviceType = 0);
    int playQXDevRecordStreamWithTime(QString deviceSN, int channelID, int streamType, int beginTime, int endTime,
                                      int recordType);
    int Stop();
    int StopPlay(int index);
    int StopAllvideo();
    int Pause();
    int Resume();
    int Seek(int time);
    int OpenAudio(int index = kSelectedWindow);
    int StopAudio(int index = kSelectedWindow);

    // Snapshots, recording, talk-back and downloads.
    int SnapPic(QString picPath, bool bShowTip = true, int iIndex = kSelectedWindow);
    int StartRecord(QString recoedPath, int recordType, int index = kSelectedWindow);
    int StopRecord(int index = kSelectedWindow);
    int StartTalk(QString rtspUrl, bool isEncrypt, QString psk);
    int StartQXTalk(QString deviceSN, int channelID, bool isTalkWithChannel, bool isAutoDecideParam);
    int StopTalk(int index = -1);
    int StartDownload(int index, QString m3u8Url, QString slicePrefix, QString filePath, bool bEncrypt,
                      QString decryptKey, int nTimeout = 30);
    int StopDownload(int index);

    // Login component and device management.
    bool initLoginComponent(QString p2pUsrName, QString p2pPassword, QString p2pRuvHost, int p2pRuvPort);
    void unInitLoginComponent();
    void setMaxDeviceNum(int maxDeviceNum);
    bool addDevices(QString deviceJsonString);
    bool delDevices(QString deviceJsonString);
    bool delAllDevices();
    bool disConnectAll();
    bool reConnectAll();
    int getDevState(QString deviceSN);
    QString getErrNoAndDesc(QString deviceSN);
    int getDuzADEHandler(int iType, QString deviceJsonString, int timeout);
    bool queryQXRecordFile(QString deviceSN, int channelID, int recordFileType, int startTime, int endTime,
                           int waitTime);
    bool queryQXRecordStatus(QString deviceSN, int channelID, int recordFileType, int Time, int waitTime);
    bool upgradeDevice(QString deviceSN, QString userName, QString password);
    bool queryUpgradeProcess(QString deviceSN, QString userName, QString password);
    bool QueryDeviceChannelInfo(QString strDeviceSN);
    bool GetLocalFileListByPath(QString strParam);
    bool DecryptPicture(QString strClass, QString strData, QString strPsk, QString strSN, QString strUrl);
    bool SetSubscribe(QString strDeviceName, QString strAccount, QString strDomain, QString deviceSN,
                      int iChannelCount, bool bOpen);
    bool InitDeviceAccount(QString strParam, QString strDeviceSN, QString strPwd, QString strPhone = QString(),
                           QString strEmail = QString());
    bool SearchDevice(int timeout);
    bool QXPTZControl(QString deviceSN, int channelID, int PTZCommand, int step, bool isStop);
    QString verifyCrypt(QString srcString, QString key);

signals:
    void DeviceInfo(QString devInfo, QString devType, bool bNeedInitialized);
    void GetDevFinish();
    void CurPlaybackTime(int index, int time);
    void CurPlaybackTimeThread(int index, int time);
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

protected:
    void resizeEvent(QResizeEvent* event) override;

protected slots:
    void NotifyTime(int index, int time);

private slots:
    void OnTimer();

private:
    friend void search(const DEVICE_NET_INFO_EX* record, void* user);
    bool PtzKeysAllowed();
    void ClearFoundDevices();

    VideoWindowManager* m_pWndManager;
    QTimer* m_pSearchTimer = nullptr;
    long m_lSearchHandle = 0;
    bool m_bPlayWindowVisible = true;
    unsigned int m_nWaitTime = 10000;
    kesto::DMutex* m_pMutex;
    QMap<QString, QString> m_mapDeviceJson;
    MessageDealThread* m_pMessageThread;
    bool m_bFullScreen = false;
    bool m_bSuspended = false;
    bool m_bPtzKeyDown = false;
    QMap<std::string, DEVICE_NET_INFO_EX*> m_mapSearchDevice;
};

// The device-search callback handed to the device SDK (user value: the widget).
void search(const DEVICE_NET_INFO_EX* record, void* user);
