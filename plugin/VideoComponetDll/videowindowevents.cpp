// Events and window actions: player events moved to the main thread, talk
// state, the grid's user actions as widget-action texts for the page, and the
// two information texts.
#include "videowindowmanager.h"

#include "IWindowListener.h"
#include "KQSDK/KQSDK_VideoPlay.h"
#include "PluginLog.h"
#include "QSmartWnd.h"

#include <QCoreApplication>

#include "PluginJson.h"

// Carries player and talk events from the cloud SDK's listener calls to the grid and the page's
// listener, and turns the grid's user actions into JSON texts for the page. Play and talk calls
// emit a signal whose slot updates m_pSmartWnd and then m_pWindowListener, while download,
// bad-file and file-time calls go to the listener directly. Talk is kept in three shared fields:
// m_nStartTalkIndex is the window waiting for a result, m_nTalkIndex the window talking,
// m_nTalkFlag the mark of a running talk. The signals must be connected by InitBackSignals first,
// as an emit without a connection reaches no slot.
#define PLUGIN_LOG_SOURCE "videowindowmanager"

using namespace VWG;

namespace {


// The page's window state of a stream state: 0 empty, 1 opening, 2 playing, 3 not playing.
int WindowState(int streamState) {
    // AsPlaying counts as playing. A state not listed comes out as 3, for example
    // SmartWnd_Stream_PlayFailed or SmartWnd_Stream_Locked.
    switch (streamState) {
    case SmartWnd_Stream_Opening: return 1;
    case SmartWnd_Stream_Playing:
    case SmartWnd_Stream_AsPlaying: return 2;
    case SmartWnd_Stream_Idle: return 0;
    default: return 3;
    }
}

}  // namespace

// Sender and receiver are the same object, so the default connection type decides by the emitting
// thread: an emit from another thread is queued to this object's thread, an emit on its own thread
// runs the slot at once. BeginTalk depends on the second case. Run this once only: a second run
// would connect each slot twice and report each event twice.
void VideoWindowManager::InitBackSignals() {
    connect(this, &VideoWindowManager::SignalPlayerResult, this, &VideoWindowManager::OnSignalPlayerResult);
    connect(this, &VideoWindowManager::SignalResolutionChanged, this,
            &VideoWindowManager::OnSignalResolutionChanged);
    connect(this, &VideoWindowManager::SignalReceiveData, this, &VideoWindowManager::OnSignalReceiveData);
    connect(this, &VideoWindowManager::SignalFirstFrameBack, this, &VideoWindowManager::OnSignalFirstFrameBack);
    connect(this, &VideoWindowManager::SignalRecordStop, this, &VideoWindowManager::OnSignalRecordStop);
    connect(this, &VideoWindowManager::SignalPlayFinished, this, &VideoWindowManager::OnSignalPlayFinished);
    connect(this, &VideoWindowManager::SignalPlayTime, this, &VideoWindowManager::OnSignalSetPlayTime);
    connect(this, &VideoWindowManager::SignalTalkResult, this, &VideoWindowManager::OnSignalTalkResult);
}

// ---- Listener calls of the cloud SDK (its threads) ----

void VideoWindowManager::onPlayerResult(int index, int code, int type) {
    emit SignalPlayerResult(index, code, type);
}

void VideoWindowManager::onResolutionChanged(int index, int width, int height) {
    emit SignalResolutionChanged(index, width, height);
}

void VideoWindowManager::onReceiveData(int index, int len) {
    emit SignalReceiveData(index, len);
}

void VideoWindowManager::onStreamCallback(int, const unsigned char*, unsigned int) {}

void VideoWindowManager::onPlayBegan(int index) {
    emit SignalFirstFrameBack(index);
}

void VideoWindowManager::onPlayFinished(int index) {
    emit SignalPlayFinished(index);
}

void VideoWindowManager::onPlayerTime(int index, long time) {
    // The queued reports keep their order with the call that SetPosition posts to the same object.
    // That order is what lets a new position ignore the reports sent before it.
    emit SignalPlayTime(index, time);
}

void VideoWindowManager::onBadFile(int index) {
    // Called straight on the SDK's thread without a signal, so the listener must be able to take
    // this call off the main thread. The same holds for the file-time and download calls below.
    if (m_pWindowListener)
        m_pWindowListener->BadFile(index);
}

void VideoWindowManager::onFrameLost(int) {}

void VideoWindowManager::onRecordStop(int index, int error) {
    emit SignalRecordStop(index, error);
}

void VideoWindowManager::onFileTime(int index, long beginTime, long endTime) {
    if (m_pWindowListener)
        m_pWindowListener->FileTime(index, beginTime, endTime);
}

void VideoWindowManager::onDownloadReceiveData(int index, int len) {
    if (m_pWindowListener)
        m_pWindowListener->OnReceiveData(index, len);
}

void VideoWindowManager::onDownloadState(int index, int code, int type) {
    // Code -1 of type 5 goes out as 0 and other codes pass unchanged: (-1, 5) gives 0, (-1, 3)
    // stays -1. The type itself is not handed on.
    if (m_pWindowListener)
        m_pWindowListener->DownloadReault(index, code == -1 && type == 5 ? 0 : code);
}

void VideoWindowManager::onDownloadEnd(int) {}

void VideoWindowManager::onTalkResult(int error, int type) {
    // The result names no window, since the talk is process-wide. The slot finds the window
    // through m_nStartTalkIndex and m_nTalkIndex.
    emit SignalTalkResult(error, type);
}

// ---- The same events on the main thread ----

void VideoWindowManager::OnSignalPlayerResult(int index, int code, int type) {
    // Turns one SDK result into two answers: a stream state for the grid and a code and type for
    // the page. Without a grid or a listener the event is dropped whole.
    if (!m_pSmartWnd || !m_pWindowListener)
        return;
    // The play type is asked of the grid as a whole, without a window index. The page's type
    // numbers below depend on it.
    const int play = m_pSmartWnd->getPlayType();
    const bool live = play == SmartWnd_Play_Live;
    // State -1 means the window's state stays as it is. A result type without a case below reaches
    // the page with its own code and type 0.
    int state = -1, reportedCode = code, reportedType = 0;
    switch (type) {
    case 0:
        // In a live play, code 1 sets PlayFailed and the page gets code 1, type 1. Code 99 sets
        // SmartWnd_Stream_Code99, which does not end the player, and the page gets code 99, type
        // 1.
        reportedType = live ? 1 : 2;
        if (code == 1 || code == 3)
            state = SmartWnd_Stream_PlayFailed;
        else if (code == 99)
            state = SmartWnd_Stream_Code99;
        else if (code == 7)
            state = SmartWnd_Stream_Locked;
        break;
    case 1:
        // The page's type 7 is also what RestartIntoNewView reports for a cloud play that fails.
        // Here the code goes out unchanged, whichever state is chosen.
        reportedType = 7;
        if (code == 0 || code == 4)
            state = SmartWnd_Stream_PlaybackFailed;
        else if (code == 11)
            state = SmartWnd_Stream_Locked;
        break;
    case 2:
        // The page gets 0 for -1 and 1 for every other code, with type 0. The window's state is
        // not touched.
        reportedCode = code == -1 ? 0 : 1;
        break;
    case 3:
        reportedType = live ? 3 : 4;
        // The two failure codes are recoded for the page: -2 becomes 1 and -1 becomes 0. Other
        // codes pass through and leave the state alone.
        if (code == -2 || code == -1) {
            state = SmartWnd_Stream_PlayFailed;
            reportedCode = code == -2 ? 1 : 0;
        }
        break;
    case 5:
        if (code != -1)
            break;
        // Code -1 takes the form of a failure of the running kind of play: live reports code 1,
        // type 1; a device record code 1, type 2; a cloud record code 0, type 7. A local file
        // matches neither branch, so its state stays and the page gets code -1, type 0.
        if (play == SmartWnd_Play_Live || play == SmartWnd_Play_DeviceRecord) {
            state = SmartWnd_Stream_PlayFailed;
            reportedCode = 1;
            reportedType = live ? 1 : 2;
        } else if (play == SmartWnd_Play_CloudRecord) {
            state = SmartWnd_Stream_PlaybackFailed;
            reportedCode = 0;
            reportedType = 7;
        }
        break;
    default:
        break;
    }
    // Only the two failed states end the play. Locked and Code99 leave the player as it is. The
    // player ends before the grid is told, so that its last picture does not cover the notice.
    if (state == SmartWnd_Stream_PlayFailed || state == SmartWnd_Stream_PlaybackFailed)
        EndFailedStream(index);
    if (state >= 0)
        m_pSmartWnd->notifyWinStreamState(index, SmartWnd_Stream_State(state));
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "OnSignalPlayerResult! index=%d, code=%d, type=%d", index, reportedCode, reportedType);
    // The page hears of the result even when the state stayed at -1.
    m_pWindowListener->PlayResult(index, reportedCode, reportedType);
}

// A failed stream leaves its player's session and play port behind: the
// session would go on sending keep-alives to a peer that is gone, and the
// port would keep its last picture over the window's failure notice. Both end
// here; the window keeps its device, so a refresh or the page plays it again.
void VideoWindowManager::EndFailedStream(int index) {
    KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(index);
    if (!player)
        return;
    // Only the play ends. The player stays in the table with its view, ready for the next request.
    player->stopPlay();
    // From here late time reports find no position to move, though OnSignalSetPlayTime still
    // passes them to the page. The kept start call goes too, with the address and key it holds.
    m_playStarts.remove(index);
    m_pSmartWnd->StopCalculateStreamSpeed(index);
}

void VideoWindowManager::OnSignalFirstFrameBack(int index) {
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "OnSignalFirstFrameBack! index=%d", index);
    if (!m_pSmartWnd || !m_pWindowListener)
        return;
    // Sound starts with the first picture, and only in the selected window. OpenAudioState has set
    // the window's sound flag at the live request; a window that is not selected keeps its flag,
    // and SelectWinIndexChange starts its sound when the user comes to it.
    if (index == GetSelectWndIndex() && m_pSmartWnd->getWinAudioState(index))
        OpenAudio(index);
    // The live requests have called this already; recorded and file plays reach it only here.
    m_pSmartWnd->StartCalculateStreamSpeed(index);
    m_pSmartWnd->notifyWinStreamState(index, SmartWnd_Stream_Playing);
    m_pWindowListener->onStreamPlayed(index);
}

void VideoWindowManager::OnSignalResolutionChanged(int index, int width, int height) {
    if (m_pSmartWnd)
        m_pSmartWnd->setResolution(index, width, height);
}

void VideoWindowManager::OnSignalReceiveData(int index, int len) {
    if (m_pSmartWnd && m_pWindowListener)
        m_pSmartWnd->RefreshReceivedDataLen(index, len);
}

void VideoWindowManager::OnSignalPlayFinished(int index) {
    if (!m_pSmartWnd || !m_pWindowListener)
        return;
    // The kept play stays in m_playStarts at the end of a play. A stop, a failure or a reset
    // removes it.
    m_pWindowListener->PlayFinished(index);
    m_pSmartWnd->notifyWinPlayFinished(index);
}

void VideoWindowManager::OnSignalRecordStop(int index, int error) {
    if (!m_pSmartWnd || !m_pWindowListener)
        return;
    m_pWindowListener->RecordStopped(index, error);
    // The SDK's error number is used unchanged as the grid's record state.
    m_pSmartWnd->refreshWinRecordState(index, error);
}

void VideoWindowManager::OnSignalSetPlayTime(int index, long time) {
    // Only a window with a kept play has a position, and that position may ignore the report while
    // it is not armed. The page gets the raw time in either case.
    const auto kept = m_playStarts.find(index);
    if (kept != m_playStarts.end())
        kept->position.OnTime(time);
    if (m_pWindowListener)
        m_pWindowListener->PlaybackTime(index, time);
}

// ---- Talk ----
// One talk at a time, over the process-wide talk facade. A start stays
// pending in its window until the facade reports a result.

void VideoWindowManager::SetTalkState(int index, int state) {
    // Changes the grid only; the page is told through TalkState. The states set here are 0 for a
    // start under way, 1 for failed, 4 for talking and 6 for stopped.
    if (m_pSmartWnd)
        m_pSmartWnd->refreshWinTalkState(index, state);
}

void VideoWindowManager::ReportTalkState(int state) {
    // The talking window goes before the pending one. With neither, the page gets kNoWindow as the
    // index.
    if (m_pWindowListener)
        m_pWindowListener->TalkState(m_nTalkIndex != kNoWindow ? m_nTalkIndex : m_nStartTalkIndex, state);
}

// Common path of StartTalk and StartQXTalk: claims the selected window as pending, then runs
// `start` on the talk facade. A return of 0 means the start was accepted, while the talk runs only
// once OnSignalTalkResult sees a success. It returns -1 when another start is pending, otherwise
// the facade's own error. The grid must exist.
template <class Start>
int VideoWindowManager::BeginTalk(const char* operation, Start start) {
    const int selected = GetSelectWndIndex();
    // A repeated request for the window already pending is refused without a word. For another
    // window the user gets the toast below.
    if (m_nStartTalkIndex == selected)
        return -1;
    if (m_nStartTalkIndex != kNoWindow) {
        m_pSmartWnd->showToast(selected, QCoreApplication::translate("QObject", "Talk too frequent"), 2);
        return -1;
    }
    // Ends the running talk first. StopTalk also clears m_nStartTalkIndex, so the new pending
    // window may be set only after it.
    if (m_nTalkFlag == 1)
        StopTalk(m_nTalkIndex);
    // Must be set before the start: a refused start runs OnSignalTalkResult inside the call, and
    // that slot needs to know the pending window.
    m_nStartTalkIndex = selected;
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to %s index=%d!", operation, selected);
    KQSDK_AudioTalk* talk = KQSDK_AudioTalk::getInstance();
    // Set once, at the first talk. The destructor takes the listener back only when this flag says
    // it was set.
    if (!m_bTalkerListenerSet) {
        talk->setTalkerListener(this);
        m_bTalkerListenerSet = true;
    }
    // A refused start is reported at once on this thread, so its result
    // has been handled (and the pending window cleared) when this returns.
    const int result = start(talk);
    if (result == 0) {
        SetTalkState(m_nStartTalkIndex, 0);
        return 0;
    }
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to %s! index=%d result=%d", operation, selected, result);
    SetTalkState(m_nStartTalkIndex, 1);
    return result;
}

int VideoWindowManager::StartTalk(QString rtspUrl, bool isEncrypt, QString psk) {
    // Capturing by reference is enough because BeginTalk runs the lambda before it returns. The
    // UTF-8 buffers live until the end of this one call.
    return BeginTalk("startTalkWithUrl", [&](KQSDK_AudioTalk* talk) {
        return talk->startTalkWithUrl(rtspUrl.toUtf8().constData(), isEncrypt, psk.toUtf8().constData());
    });
}

int VideoWindowManager::StartQXTalk(QString deviceSN, int channelID, bool isTalkWithChannel, bool isAutoDecideParam) {
    return BeginTalk("startQXTalk", [&](KQSDK_AudioTalk* talk) {
        return talk->startQXTalk(deviceSN.toUtf8().constData(), channelID, isTalkWithChannel, isAutoDecideParam);
    });
}

int VideoWindowManager::StopTalk(int index) {
    // An index of -1 means whichever window is talking; another index must be the talking window,
    // or nothing happens. With -1 and no talk running the call still goes through and drops a
    // pending start.
    if (index != -1 && index != m_nTalkIndex)
        return -1;
    m_nTalkFlag = 0;
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to stopTalk index=%d!", index);
    KQSDK_AudioTalk* talk = KQSDK_AudioTalk::getInstance();
    talk->stopSound();
    // After a failed stop the flag is already 0 but both window indexes are kept, so a later call
    // for the same window passes the check above and tries again.
    if (const int result = talk->stopTalk())
        return result;
    if (m_nTalkIndex != kNoWindow) {
        SetTalkState(m_nTalkIndex, 6);
        const int selected = GetSelectWndIndex();
        // The talk had silenced the play sound, which comes back here if the selected window's
        // sound flag is still on. The player is called directly because OpenAudio starts no sound
        // while m_nTalkIndex is set.
        if (m_pSmartWnd && m_pSmartWnd->getWinAudioState(selected)) {
            KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(selected);
            if (!player)
                return -1;
            PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to playAudio!");
            if (player->playAudio() == 0)
                m_nAudioIndex = selected;
        }
        if (m_pWindowListener)
            m_pWindowListener->TalkState(m_nTalkIndex, 6);
        // Cleared only now, since the grid and page reports above still need the index.
        m_nTalkIndex = kNoWindow;
    }
    m_nStartTalkIndex = kNoWindow;
    return 0;
}

void VideoWindowManager::OnSignalTalkResult(int error, int type) {
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "OnSignalTalkResult! error=%d type=%d", error, type);
    // Two results mean success: error 0 of type 3 and error 4 of type 0.
    const bool success = (type == 3 && error == 0) || (type == 0 && error == 4);
    // Failure depends on the type: -1 or 1 for types 3 and 5, everything but 2 and 4 for type 0,
    // and 1 for other types. What is neither, such as type 0 with error 2, is passed on as a
    // state.
    const bool failure = ((type == 3 || type == 5) && (error == -1 || error == 1)) ||
                         (type == 0 && error != 2 && error != 4) || (type != 0 && type != 3 && type != 5 && error == 1);
    if (success) {
        m_nTalkFlag = 1;
        // A success with no start pending belongs to no new window, so just the page is told.
        if (m_nStartTalkIndex == kNoWindow) {
            ReportTalkState(4);
            return;
        }
        m_nTalkIndex = m_nStartTalkIndex;
        if (!m_pSmartWnd)
            return;
        // The play sound must end before the talk's sound starts. m_nAudioIndex is given up only
        // when the player really stopped.
        if (m_nAudioIndex != kNoWindow) {
            KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(m_nAudioIndex);
            if (!player)
                return;
            if (player->stopAudio() == 0)
                m_nAudioIndex = kNoWindow;
        }
        KQSDK_AudioTalk::getInstance()->playSound();
        SetTalkState(m_nTalkIndex, 4);
        m_nStartTalkIndex = kNoWindow;
        ReportTalkState(4);
    } else if (failure) {
        // A failed start frees the pending window, so BeginTalk accepts a new request.
        if (m_nStartTalkIndex != kNoWindow) {
            SetTalkState(m_nStartTalkIndex, 1);
            if (m_pWindowListener)
                m_pWindowListener->TalkState(m_nStartTalkIndex, 1);
            m_nStartTalkIndex = kNoWindow;
        } else if (m_pWindowListener) {
            // No start was pending, so the page alone is told. The talk fields stay until
            // StopTalk.
            m_pWindowListener->TalkState(m_nTalkIndex, 1);
        }
    } else {
        // The error number itself becomes the talk state: type 0 with error 2 reports 2.
        ReportTalkState(error);
    }
}

// ---- Downloads: forwarded; their events go straight to the listener ----

int VideoWindowManager::StartDownload(int index, QString url, QString slicePrefix, QString filePath, bool needDecrypt,
                                      QString decryptKey, int timeout) {
    KQSDK_Download* download = KQSDK_Download::getInstance();
    // The timeout is set on the shared download object before each start, as the start call takes
    // none.
    download->setTimeout(timeout);
    // The file path goes out in the local 8-bit encoding, the other texts in UTF-8.
    return download->startDownloadWithUrl(index, url.toUtf8().constData(), slicePrefix.toUtf8().constData(),
                                          filePath.toLocal8Bit().constData(), needDecrypt,
                                          decryptKey.toUtf8().constData());
}

int VideoWindowManager::StopDownload(int index) {
    return KQSDK_Download::getInstance()->stopDownload(index);
}

// ---- The grid's user actions ----

void VideoWindowManager::OnCloseVideo(int nIndex) {
    KQSDK_VideoPlay* player = m_pSmartWnd ? GetVideoPlayMangerByWndPlayID(nIndex) : nullptr;
    if (!player)
        return;
    // During a talk the play sound is left alone here.
    if (m_nTalkIndex == kNoWindow)
        player->stopAudio();
    m_pSmartWnd->refreshWinAudioState(nIndex, false);
    // These are plain calls, not emits. sgnOpenRecord and sgnOpenPtz only select the window and
    // send the page an "off" action; the recorder itself is not touched by them.
    sgnOpenRecord(nIndex, false);
    OnOpenAudio(nIndex, false, false);
    sgnOpenPtz(nIndex, false);
    // Ends the talk only if this window is the one talking.
    StopTalk(nIndex);
    player->stopPlay();
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "On Close Video!");
    ResetWindow(nIndex, false);
    m_pSmartWnd->RecreatePlayWnd(nIndex);
    // Must follow RecreatePlayWnd, so that the player is bound to the view as it stands after that
    // call.
    ReInitVideoPlay(nIndex);
}

void VideoWindowManager::OnClick(int nWndNum, int, int) {
    // Also serves right clicks and sgnInnerAction, by which ChooseLiveWindow tells the page of a
    // window it picked itself. The click's coordinates are not used.
    if (m_pWindowListener && m_pSmartWnd)
        m_pWindowListener->WndIndex(nWndNum, WindowState(m_pSmartWnd->getWinStreamState(nWndNum)));
}

void VideoWindowManager::OnPtzClick(int, int) {}

void VideoWindowManager::SelectWinIndexChange(int perSelectIndex, int curSelectIndex) {
    // Sound follows the selection: the old window's player falls silent but its sound flag stays
    // on, so its sound returns when it is selected again. While a talk runs, no play sound is
    // started or stopped here.
    if (m_nTalkFlag != 1 && m_pSmartWnd) {
        if (m_pSmartWnd->getWinAudioState(perSelectIndex)) {
            KQSDK_VideoPlay* previous = GetVideoPlayMangerByWndPlayID(perSelectIndex);
            if (!previous)
                return;
            previous->stopAudio();
        }
        // A hidden grid starts no sound, even if the selection changes while it is hidden.
        if (m_bPlayWindowVisible && m_pSmartWnd->getWinAudioState(curSelectIndex)) {
            KQSDK_VideoPlay* current = GetVideoPlayMangerByWndPlayID(curSelectIndex);
            if (!current)
                return;
            PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to playAudio!");
            if (current->playAudio() == 0)
                m_nAudioIndex = curSelectIndex;
        }
    }
    if (m_pWindowListener)
        m_pWindowListener->SelectWinChanged(perSelectIndex, curSelectIndex);
}

void VideoWindowManager::SelectWindow(int index) {
    if (m_pSmartWnd)
        m_pSmartWnd->SetWndVideoSelected(index);
}

void VideoWindowManager::OnOpenAudio(int nIndex, bool openAudioFlag, bool bShowToash) {
    SelectWindow(nIndex);
    // A talk owns the sound, so a user's click gets a notice and changes nothing. OnCloseVideo and
    // StopAllVideo pass false for the notice and go on.
    if (m_nTalkFlag == 1 && bShowToash) {
        m_pSmartWnd->ShowToast(SmartWnd_WinMode_e(14));
        return;
    }
    const int result = openAudioFlag ? OpenAudio(nIndex) : StopAudio(nIndex);
    if (result == 0 && m_pWindowListener)
        m_pWindowListener->AudioState(nIndex, openAudioFlag);
}

void VideoWindowManager::OnCloseAllVideo() {
    StopAllVideo();
}

void VideoWindowManager::OnSwitchDiv(int div) {
    // Makes the players for added windows before the page hears of the new division.
    SetWndNum(div);
    if (m_pWindowListener)
        m_pWindowListener->WinSplitChanged(div);
}

int VideoWindowManager::OnDragPlay(int) {
    return 1;
}

void VideoWindowManager::SendAction(const char* name, int index, const char* flagName, bool flag,
                                    const char* numberName, int number) {
    // Builds one flat JSON object. A negative index is left out, and so are a flag or number
    // without a name. For example sgnChangeStreamType(2, 3) sends ActionName "SwitchStreamType",
    // index 2 and streamType 3.
    if (!m_pWindowListener)
        return;
    Json::Value action(Json::objectValue);
    action["ActionName"] = name;
    if (index >= 0)
        action["index"] = index;
    if (flagName)
        action[flagName] = flag;
    if (numberName)
        action[numberName] = number;
    m_pWindowListener->WidgetAction(pluginjson::Styled(action));
}

void VideoWindowManager::sgnOpenRecord(int nIndex, bool openRecordFlag) {
    // The window is selected before the action goes out, because later calls without an index of
    // their own work on the selected window.
    SelectWindow(nIndex);
    SendAction("Record", nIndex, "openRecordFlag", openRecordFlag);
}

void VideoWindowManager::sgnOpenPtz(int nIndex, bool openPtzFlag) {
    SelectWindow(nIndex);
    SendAction("Ptz", nIndex, "openPtzFlag", openPtzFlag);
}

void VideoWindowManager::sgnSnapShot(int nIndex) {
    SelectWindow(nIndex);
    SendAction("SnapShot", nIndex);
}

void VideoWindowManager::sgnChangeStreamType(int nIndex, int streamType) {
    // The window shows as opening at once; the switch itself is left to whoever handles the
    // action.
    if (m_pSmartWnd)
        m_pSmartWnd->notifyWinStreamState(nIndex, SmartWnd_Stream_Opening);
    SelectWindow(nIndex);
    SendAction("SwitchStreamType", nIndex, nullptr, false, "streamType", streamType);
}

void VideoWindowManager::sgnOpenTalk(int nIndex, bool openTalkFlag) {
    // Shows the start as under way at once, unless another one is pending, as BeginTalk would
    // refuse this one.
    if (openTalkFlag && m_nStartTalkIndex == kNoWindow)
        SetTalkState(nIndex, 0);
    SelectWindow(nIndex);
    SendAction("Talk", nIndex, "openTalkFlag", openTalkFlag);
}

void VideoWindowManager::sgnReplay(int index) {
    SelectWindow(index);
    SendAction("Replay", index);
}

void VideoWindowManager::slotUnlock(int index) {
    SelectWindow(index);
    SendAction("Unlock", index);
}

void VideoWindowManager::sgnSwitchWinMode(bool isSuspend) {
    // The index -1 keeps an index out of the text, since the action concerns the whole grid. The
    // grid's mode decides which flag name carries the value.
    SendAction("SwitchWinMode", -1,
               QSmartWnd::s_eWinMode == SmartWnd_WinMode_e(3) ? "openPollingFlag" : "openSuspendFlag", isSuspend);
}

void VideoWindowManager::sgnGetDeviceInfo(int index) {
    SendAction("GetDeviceInfo", index);
}

void VideoWindowManager::sgnLookAlarmRecord(int index) {
    SendAction("LookAlarmRecord", index);
}

void VideoWindowManager::slotChangeWinStateWithDBClick(int index, int state) {
    SendAction("ChangeWinStateWithDBClick", index, nullptr, false, "state", state);
}

// ---- Information texts ----

std::string VideoWindowManager::GetDeviceInfoByIndex(int index) {
    QString serial, name;
    int channel = 0, deviceType = 0;
    bool zeroBased = false;
    // An index out of range is no error: the text then holds empty strings and zeros.
    if (m_pSmartWnd && index >= 0 && index < m_pSmartWnd->GetSmartWndVideoNum())
        m_pSmartWnd->GetDeviceInfoByIndex(index, serial, name, channel, deviceType, zeroBased);
    Json::Value info(Json::objectValue);
    info["DeviceSN"] = serial.toStdString();
    info["ChannelName"] = std::string(name.toLocal8Bit().constData());
    // The channel goes out as stored, counted from 0 after PlayQXRTStream and as given after
    // PlayRTStreamWithUrl. The text does not carry zeroBased.
    info["ChannelNum"] = channel;
    info["DeviceType"] = deviceType;
    return pluginjson::Styled(info);
}

std::string VideoWindowManager::GetSelectWinState() {
    int record = 0, talk = 0, ptz = 0, streamType = 0, audio = 0;
    // Without a grid the text still has its five fields, each 0.
    if (m_pSmartWnd)
        m_pSmartWnd->GetSelectWinState(record, talk, ptz, streamType, audio);
    Json::Value state(Json::objectValue);
    state["RecordState"] = record;
    state["TalkState"] = talk;
    state["PTZState"] = ptz;
    state["StreamType"] = streamType;
    state["AudioState"] = audio;
    return pluginjson::Styled(state);
}

#undef PLUGIN_LOG_SOURCE
