// What the window manager and the device-management worker report to the
// plug-in widget, which turns every call into one of its signals. Four
// operations (FileTime, BadFile, OnReceiveData, DownloadReault) arrive on
// the cloud SDK's threads; all others on the main thread.
#pragma once

#include <QString>

#include <string>

class IWindowListener {
public:
    virtual ~IWindowListener() = default;

    virtual void PlaybackTime(int index, long time) = 0;
    virtual void PlayResult(int index, int code, int streamType) = 0;
    virtual void TalkState(int index, int code) = 0;
    virtual void WndIndex(int index, int winState) = 0;
    virtual void onStreamPlayed(int index) = 0;
    virtual void PlayFinished(int index) = 0;
    virtual void RecordStopped(int index, int code) = 0;
    virtual void PlayWindowClosed(int index, QString strSn, int iChannelNum, bool bP2P) = 0;
    virtual void FileTime(int index, long beginTime, long endTime) = 0;
    virtual void BadFile(int index) = 0;
    virtual void AudioState(int index, bool openFlag) = 0;
    virtual void WinSplitChanged(int division) = 0;
    virtual void SelectWinChanged(int oldWinIndex, int newWinIndex) = 0;
    virtual void WidgetAction(std::string actionInfo) = 0;
    virtual void OnReceiveData(int index, int len) = 0;
    virtual void DownloadReault(int index, int code) = 0;
    virtual void OnGetDuzadeHandler(int iType, QString strDevice, bool bResult) = 0;
    virtual void OnQueryRecordFile(QString strResult) = 0;
    virtual void OnUpgradeDevice(QString strSN, QString strResult) = 0;
    virtual void OnUpgradeProcess(QString strSN, QString strResult) = 0;
    virtual void OnQueryRecordStatus(QString strSN, QString strResult) = 0;
    virtual void OnSetSubscribe(QString strSn, bool bOpen, bool bResult) = 0;
    virtual void OnQueryDeviceChannelInfo(QString strDeviceSN, QString strResult, bool bResult) = 0;
    virtual void OnGetLocalFileListByPath(QString strList) = 0;
    virtual void OnDecryptPicture(QString strClass, QString strData, int iResult, QString strSN, QString strUrl,
                                  QString strPsk) = 0;
    virtual void OnInitDevAccount(QString strParam, bool bResult) = 0;
};
