// The window manager between the plug-in widget, the grid of video windows
// and one cloud-SDK player per window: it picks the window of a play
// request, starts and stops the players, and turns player events (which come
// on the cloud SDK's threads) into grid states and listener calls on the
// main thread.
#pragma once

#include "KQSDK/KQSDK_AudioTalk.h"
#include "KQSDK/KQSDK_Download.h"
#include "KQSDK/KQSDK_PlayerListener.h"
#include "playbackposition.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <utility>

class IWindowListener;
class KQSDK_VideoPlay;
class QWidget;

namespace VWG {
class QSmartWnd;
}

class VideoWindowManager : public QObject,
                           public KQSDK_PlayerListener,
                           public KQSDK_DownloadListener,
                           public KQSDK_TalkerListener {
    Q_OBJECT
public:
    static constexpr int kNoWindow = 256;

    explicit VideoWindowManager(QWidget* parent);
    ~VideoWindowManager() override;

    virtual void setWindowFrame(int x, int y, int width, int height);
    virtual void SetWndScale(int scale);
    virtual void SetWndWinMode(int mode);
    virtual void setDeviceAbility(int index, bool audioAbility, bool talkAbility, bool PtzAbility);
    virtual void SetWndNum(int num);
    virtual int GetSelectWndIndex();
    virtual void RepaintWnd();
    virtual void SetNetworkParameter(int);
    virtual void SetListerner(IWindowListener* listener);
    virtual void refreshShareState(int index, int state);
    virtual void refreshAlarmState(int index, bool isAlarmHappened);
    virtual void refreshPtzState(int index, bool isPtzOpened);

    // KQSDK_PlayerListener, called on the cloud SDK's threads.
    void onPlayerResult(int index, int code, int type) override;
    void onResolutionChanged(int index, int width, int height) override;
    void onReceiveData(int index, int len) override;
    void onStreamCallback(int index, const unsigned char* data, unsigned int len) override;
    void onPlayBegan(int index) override;
    void onPlayFinished(int index) override;
    void onPlayerTime(int index, long time) override;
    void onBadFile(int index) override;
    void onFrameLost(int index) override;
    void onRecordStop(int index, int error) override;
    void onFileTime(int index, long beginTime, long endTime) override;
    // KQSDK_DownloadListener and KQSDK_TalkerListener, same threads.
    void onDownloadReceiveData(int index, int len) override;
    void onDownloadState(int index, int code, int type) override;
    virtual void onDownloadEnd(int);
    void onTalkResult(int error, int type) override;

    void setBottomToolStripVisible(bool visible);
    void setRightMenuVisible(bool visible);
    void setTopToolBarVisible(bool visible);
    void setWebMoveFLag(bool flag);
    void setLogInfo(int, QString, int, int) {}
    bool setVolume(unsigned short) { return true; }
    int getVolume() { return 1; }
    QString GetWndRecordPath(int index);
    bool IsSelectWndPlaying();
    void setPlayWindowVisible(bool visible);

    bool PlayRTStreamWithUrl(QString rtspUrl, bool bEncrypt, QString psk, QString deviceSN, QString deviceName,
                             int channelNum, int deviceType, int streamMode, bool useSelectedWin);
    int PlayQXRTStream(QString deviceSN, int channelID, int streamType, QString strDeviceName, int deviceType,
                       bool useSelectedWin);
    int PlayDevRecordStreamWithUrl(QString rtspUrl, QString deviceSN, int channelNum, int offsetTime, bool bEncrypt,
                                   QString psk);
    int PlayQXDevRecordStreamWithTime(QString deviceSN, int channelID, int streamType, int beginTime, int endTime,
                                      int recordType);
    int StartCloudPlayBack(QString m3u8Url, int hlsType, QString slicePrefix, int offsetTime, int timeout,
                           bool bEncrypt, QString decryptKey);
    int StartPlayFile(QString filePath);
    int OpenAudioState(int index);
    int Stop();
    // Ends the player of a window whose stream failed; the window keeps its device.
    void EndFailedStream(int index);
    int StopPlay(int index);
    int StopAllVideo();
    void CloseAllVideoWhileExit();
    int OpenAudio(int index);
    int StopAudio(int index);
    int Pause();
    int Resume();
    int Seek(long time);
    int SnapPic(const char* picPath, bool bShowTip, int index);
    int StartRecord(const char* recoedPath, int recordType, int index);
    int StopRecord(int index);

    int StartTalk(QString rtspUrl, bool isEncrypt, QString psk);
    int StartQXTalk(QString deviceSN, int channelID, bool isTalkWithChannel, bool isAutoDecideParam);
    int StopTalk(int index);
    int StartDownload(int index, QString url, QString slicePrefix, QString filePath, bool needDecrypt,
                      QString decryptKey, int timeout);
    int StopDownload(int index);
    std::string GetDeviceInfoByIndex(int index);
    std::string GetSelectWinState();

    KQSDK_VideoPlay* GetVideoPlayMangerByWndPlayID(int index);
    int getAnFreeWnd();
    void UpdateWndVideoPlayManager();
    void ReInitVideoPlay(int index);
    void ResetWndVideoPlayManager();
    void InitBackSignals();

    VWG::QSmartWnd* grid() const { return m_pSmartWnd; }

signals:
    void sgnInnerAction(int, int, int);
    void SignalPlayerResult(int index, int code, int type);
    void SignalResolutionChanged(int index, int width, int height);
    void SignalReceiveData(int index, int len);
    void SignalFirstFrameBack(int index);
    void SignalPlayFinished(int index);
    void SignalRecordStop(int index, int error);
    void SignalPlayTime(int index, long time);
    void SignalTalkResult(int error, int type);

private slots:
    void OnNativeWindowsRenewed();
    void OnCloseVideo(int nIndex);
    void OnClick(int nWndNum, int nPointX, int nPointY);
    void OnPtzClick(int nWndNum, int nDirect);
    void SelectWinIndexChange(int perSelectIndex, int curSelectIndex);
    void OnOpenAudio(int nIndex, bool openAudioFlag, bool bShowToash);
    void OnCloseAllVideo();
    void OnSwitchDiv(int div);
    void sgnChangeStreamType(int nIndex, int streamType);
    void sgnOpenPtz(int nIndex, bool openPtzFlag);
    void sgnOpenRecord(int nIndex, bool openRecordFlag);
    void sgnSnapShot(int nIndex);
    void sgnOpenTalk(int nIndex, bool openTalkFlag);
    void sgnReplay(int index);
    void slotUnlock(int index);
    void sgnSwitchWinMode(bool isSuspend);
    void sgnGetDeviceInfo(int index);
    void sgnLookAlarmRecord(int index);
    void slotChangeWinStateWithDBClick(int index, int state);
    int OnDragPlay(int type);

protected slots:
    void OnSignalPlayerResult(int index, int code, int type);
    void OnSignalResolutionChanged(int index, int width, int height);
    void OnSignalReceiveData(int index, int len);
    void OnSignalFirstFrameBack(int index);
    void OnSignalPlayFinished(int index);
    void OnSignalRecordStop(int index, int error);
    void OnSignalSetPlayTime(int index, long time);
    void OnSignalTalkResult(int error, int type);

private:
    // The live requests' window choice: the play id to play in, or -1.
    // How a live request meets its window: a new play there, the same
    // stream already running (left untouched), or the window's own stream
    // that failed played again, which leaves the selection where it is.
    enum class LiveChoice { NewPlay, Reused, PlayedAgain };
    int ChooseLiveWindow(const QString& deviceSN, int deviceType, int effectiveChannel, int streamValue,
                         bool useSelectedWin, LiveChoice* choice);
    // Makes window `id`'s player and gives it the window's current view.
    void BindPlayer(KQSDK_VideoPlay* player, int id);
    // The player of window `id`, bound anew when the window's native view
    // changed since it was bound (a play always draws into the live view).
    KQSDK_VideoPlay* PlayerWithCurrentView(int id);
    // How window `id`'s current play was started, kept so that the play can
    // be made again into a new view; `failedState` is the window's state
    // when it fails. A playback starts again where it stood.
    struct KeptPlay {
        // Starts the play `from` seconds into the record (live plays and
        // local files always start at their beginning).
        using Call = std::function<int(KQSDK_VideoPlay*, int from)>;
        // Whether the play resumes where it stood, and how its player counts
        // seeks: in the record, or from where its start began.
        enum Seeks { NotResumed, InRecord, FromStart };
        KeptPlay() = default;
        KeptPlay(Call c, int failed, Seeks s = NotResumed) : call(std::move(c)), failedState(failed), seeks(s) {}
        Call call;
        int failedState = 0;
        Seeks seeks = NotResumed;
        int startedFrom = 0;  // where the current start began, in seconds into the record
        PlaybackPosition position;
    };
    // Starts window `id`'s play with `kept` from `from` and keeps it; the call's result.
    int StartKept(int id, KQSDK_VideoPlay* player, KeptPlay kept, int from = 0);
    // The position of window `id`'s playback is `seconds`, counting reports
    // queued from here on.
    void SetPosition(int id, int seconds);
    // A pause begins or ends in window `id`: its time reports count on from
    // the position it has now.
    void KeepPositionAcrossPause(int id);
    // Window `id` was playing into a view that is gone: its player gets the
    // new view and the kept play starts again.
    void RestartIntoNewView(int id);
    // A recording in window `id` ends before its player is made anew.
    void StopRecordBeforeRebind(int id);
    void ReportClosed(int index);
    void ResetWindow(int index, bool idleBeforeReport);
    void SendAction(const char* name, int index, const char* flagName = nullptr, bool flag = false,
                    const char* numberName = nullptr, int number = 0);
    void SelectWindow(int index);
    int ResolveIndex(int index);
    // A talk start in the selected window: `start` asks the talk facade;
    // `operation` names it in the log.
    template <class Start>
    int BeginTalk(const char* operation, Start start);
    void SetTalkState(int index, int state);
    void ReportTalkState(int state);

    VWG::QSmartWnd* m_pSmartWnd = nullptr;
    IWindowListener* m_pWindowListener = nullptr;
    QMap<int, KQSDK_VideoPlay*> m_mapVideoPlay;
    QMap<int, void*> m_boundViews;  // play id -> the view its player was given
    QMap<int, KeptPlay> m_playStarts;  // play id -> how its current play was started
    int m_positionTickets = 0;
    int m_nTalkFlag = 0;
    int m_nTalkIndex = kNoWindow;
    int m_nStartTalkIndex = kNoWindow;
    int m_nAudioIndex = kNoWindow;
    bool m_bPlayWindowVisible = true;
    bool m_bTalkerListenerSet = false;
};
