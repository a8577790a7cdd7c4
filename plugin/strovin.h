// The video plug-in widget the program shows as a top-level window: the grid
// of video windows, a worker for queued requests, and the signals through
// which every asynchronous result reaches the program.
//
// Built so far: the grid and its window state, the window mode, the PTZ and
// record state the grid keeps, and picture decryption on the worker. The
// players, the device SDK and the P2P login component are not in this build:
// calls that need a player answer as "no player" (-1).
#pragma once

#include "StrovinExport.h"

#include <QString>
#include <QWidget>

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

    bool initLoginComponent(QString userName, QString password, QString server, int port);
    void unInitLoginComponent();

    void SetWndWinMode(int mode);
    int GetWndWinMode() const;
    int GetSelectWndIndex() const;
    QString GetSelectWinState() const;
    QString GetWndRecordPath(int index) const;
    bool IsSelectWndPlaying() const;
    void refreshPtzState(int index, bool isPtzOpened);
    int Stop();
    int StopRecord(int index);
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

    VWG::QSmartWnd* m_pGrid;
    MessageDealThread* m_pMessageThread;
    int m_iWinMode = 2;
    bool m_bLoginStarted = false;
};
