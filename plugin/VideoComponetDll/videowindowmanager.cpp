// Windows and players: construction, the player table, the window choice of
// play requests, stop, sound, recording, snapshots, playback control.
#include "videowindowmanager.h"

#include "IWindowListener.h"
#include "KQSDK/KQSDK_VideoPlay.h"
#include "PluginLog.h"
#include "QSmartWnd.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QWidget>

// Owns the grid of video windows and a player for each, and takes a play from request to stop. A
// request picks a window, gets its player bound to the current native view, stops the old play and
// starts through StartKept. That keeps the start call and position in m_playStarts, so the play
// can begin again when its view is replaced. m_mapVideoPlay, m_boundViews and m_playStarts share
// the play id as key. Results come back through the listener slots, and sound gives way to a talk.
#define PLUGIN_LOG_SOURCE "videowindowmanager"

using namespace VWG;

namespace {


// The page's stream values 2 and 3 are the device SDK's main and sub stream.
KQSDK_STREAM_TYPE DeviceStreamType(int streamType) {
    // The page's 2 becomes 0 and 3 becomes 1; another value is passed on as the number it is.
    return KQSDK_STREAM_TYPE(streamType == 2 ? 0 : streamType == 3 ? 1 : streamType);
}

}  // namespace

// Sets up in a fixed order: the grid with one window, its players, the first selection, then the
// connections. Players are made before anything can ask for them.
VideoWindowManager::VideoWindowManager(QWidget* parent) : QObject(parent) {
    auto* layout = new QHBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pSmartWnd = new QSmartWnd(parent);
    layout->addWidget(m_pSmartWnd);
    m_pSmartWnd->EnableWndSwitch(true);
    m_pSmartWnd->SetWndDivision(SmartWnd_Division_e(1), true);
    UpdateWndVideoPlayManager();
    // Selected before the connections below exist, so this first selection does not run
    // SelectWinIndexChange.
    m_pSmartWnd->SetWndVideoSelected(0);
    m_pSmartWnd->SetExchangeWndEable(true);

    QSmartWnd* g = m_pSmartWnd;
    connect(g, &QSmartWnd::sgnNativeWindowsRenewed, this, &VideoWindowManager::OnNativeWindowsRenewed);
    connect(g, &QSmartWnd::sgnClose, this, &VideoWindowManager::OnCloseVideo);
    connect(g, &QSmartWnd::sgnClick, this, &VideoWindowManager::OnClick);
    connect(g, &QSmartWnd::sgnRClick, this, &VideoWindowManager::OnClick);
    connect(g, &QSmartWnd::sgnPtzClick, this, &VideoWindowManager::OnPtzClick);
    // This signal is the manager's own, emitted when a window is chosen by code and not by a
    // click. It reaches the page on the same path as a click.
    connect(this, &VideoWindowManager::sgnInnerAction, this, &VideoWindowManager::OnClick);
    connect(g, &QSmartWnd::sgnScreenFoucsChanged, this, &VideoWindowManager::SelectWinIndexChange);
    connect(g, &QSmartWnd::sgnOpenAudio, this, &VideoWindowManager::OnOpenAudio);
    connect(g, &QSmartWnd::sgnOpenPtz, this, &VideoWindowManager::sgnOpenPtz);
    connect(g, &QSmartWnd::sgnOpenRecord, this, &VideoWindowManager::sgnOpenRecord);
    connect(g, &QSmartWnd::sgnSnapShot, this, &VideoWindowManager::sgnSnapShot);
    connect(g, &QSmartWnd::sgnChangeStreamType, this, &VideoWindowManager::sgnChangeStreamType);
    connect(g, &QSmartWnd::sgnOpenTalk, this, &VideoWindowManager::sgnOpenTalk);
    connect(g, &QSmartWnd::sgnReplay, this, &VideoWindowManager::sgnReplay);
    connect(g, &QSmartWnd::sgnUnlock, this, &VideoWindowManager::slotUnlock);
    connect(g, &QSmartWnd::sgnSwitchSuspendMode, this, &VideoWindowManager::sgnSwitchWinMode);
    connect(g, &QSmartWnd::sgnCloseAllVideo, this, &VideoWindowManager::OnCloseAllVideo);
    connect(g, &QSmartWnd::sgnGetDeviceInfo, this, &VideoWindowManager::sgnGetDeviceInfo);
    connect(g, &QSmartWnd::sgnLookAlarmRecord, this, &VideoWindowManager::sgnLookAlarmRecord);
    connect(g, &QSmartWnd::sgnSwitchDiv, this, &VideoWindowManager::OnSwitchDiv);
    connect(g, &QSmartWnd::sgnDoDragPlay, this, &VideoWindowManager::OnDragPlay);
    connect(g, &QSmartWnd::sgnSingleScreen, this, &VideoWindowManager::slotChangeWinStateWithDBClick);

    m_pSmartWnd->setVisible(true);
    // From here download events may reach this object, so the destructor takes the listener back
    // as its first step.
    KQSDK_Download::getInstance()->setDownloadListener(this);
    InitBackSignals();
}

VideoWindowManager::~VideoWindowManager() {
    kesto::DPrintLog::instance()->Log(PLUGIN_LOG_SOURCE, __LINE__, "~VideoWindowManager", "", 4, "VideoWindowManager start");
    // Taken back first, so that no new download event is sent to an object being torn down.
    KQSDK_Download::getInstance()->setDownloadListener(nullptr);
    // Must come before the players and the grid go, since StopTalk uses both.
    if (m_nTalkIndex != kNoWindow)
        StopTalk(m_nTalkIndex);
    if (m_bTalkerListenerSet)
        KQSDK_AudioTalk::getInstance()->setTalkerListener(nullptr);
    for (KQSDK_VideoPlay* player : m_mapVideoPlay) {
        // The listener is taken off before the teardown, so that events raised while the player
        // closes do not come back to this object.
        player->setPlayerListener(nullptr);
        player->uninitVideoPlay();
        delete player;
    }
    m_mapVideoPlay.clear();
    // Deleted after the players, which are bound to the grid's views. Deleting a Qt child by hand
    // also takes it out of its parent, so the parent will not delete it again.
    delete m_pSmartWnd;
    m_pSmartWnd = nullptr;
    kesto::DPrintLog::instance()->Log(PLUGIN_LOG_SOURCE, __LINE__, "~VideoWindowManager", "", 4, "VideoWindowManager end");
}

// ---- The player table ----

void VideoWindowManager::UpdateWndVideoPlayManager() {
    // Adds players for windows without one and removes none. The table is keyed by the play id,
    // not by the place in the grid, so each place is translated first.
    for (int slot = 0; slot < m_pSmartWnd->GetSmartWndVideoNum(); ++slot) {
        const int id = m_pSmartWnd->getPlayIdByWinId(slot);
        if (m_mapVideoPlay.contains(id))
            continue;
        auto* player = new KQSDK_VideoPlay;
        BindPlayer(player, id);
        player->setPlayerListener(this);
        m_mapVideoPlay.insert(id, player);
    }
}

void VideoWindowManager::BindPlayer(KQSDK_VideoPlay* player, int id) {
    // No native window is made before the host has set the top-level's
    // flags: a later change of its stays-on-top hint would give it a new
    // native window and orphan the views. Plays bind the made view.
    void* view = m_pSmartWnd->ExistingWindowHwnd(id);
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "bind player index=%d view=0x%lx", id, static_cast<unsigned long>(reinterpret_cast<uintptr_t>(view)));
    player->initVideoPlay(id, view);
    // Remembers which view the player was given. PlayerWithCurrentView and OnNativeWindowsRenewed
    // compare it with the grid's present view, and a difference means the player has to be bound
    // again.
    m_boundViews.insert(id, view);
}

KQSDK_VideoPlay* VideoWindowManager::PlayerWithCurrentView(int id) {
    // The play requests come through here before they start. The native windows are renewed first,
    // so that the comparison sees the final view. Binding anew also ends what the player was
    // playing. The result is null for an id without a player.
    m_pSmartWnd->RenewNativeWindows();
    if (m_mapVideoPlay.contains(id) && m_boundViews.value(id) != m_pSmartWnd->GetWindowHwnd(id))
        ReInitVideoPlay(id);  // binds the view GetWindowHwnd just made
    return GetVideoPlayMangerByWndPlayID(id);
}

void VideoWindowManager::OnNativeWindowsRenewed() {
    for (const int id : m_boundViews.keys()) {  // a copy: rebinding writes the table
        if (m_boundViews.value(id) == m_pSmartWnd->GetWindowHwnd(id))
            continue;
        const int state = m_pSmartWnd->getWinStreamState(id);
        const bool running = state == SmartWnd_Stream_Opening || state == SmartWnd_Stream_Playing ||
                             state == SmartWnd_Stream_AsPlaying;
        // Nothing plays here that would have to be brought back, so a new binding is enough.
        // Windows that are locked or in Code99, PlaybackFailed or FileFailed go to the last branch
        // and are bound by PlayerWithCurrentView at their next play.
        if (state == SmartWnd_Stream_Idle || state == SmartWnd_Stream_PlayFailed) {
            StopRecordBeforeRebind(id);
            ReInitVideoPlay(id);
        } else if (running && m_playStarts.contains(id)) {
            RestartIntoNewView(id);
        } else {  // bound again when it next plays
            PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "window %d plays into a view that is gone", id);
        }
    }
}

int VideoWindowManager::StartKept(int id, KQSDK_VideoPlay* player, KeptPlay kept, int from) {
    // Returns the start call's own result, 0 for success. The entry remains in the table even
    // after a failure, until a stop, a reset or a later play removes or replaces it.
    kept.startedFrom = from;
    // Inserted before SetPosition, which does nothing without an entry. An older play of this
    // window is replaced.
    m_playStarts.insert(id, kept);
    SetPosition(id, from);
    // Uses the local copy, so the call stays valid even if an event during the start removes the
    // entry from the table.
    return kept.call(player, from);
}

void VideoWindowManager::SetPosition(int id, int seconds) {
    const auto kept = m_playStarts.find(id);
    if (kept == m_playStarts.end())
        return;
    // Each position gets a ticket of its own, counted over all windows. If two seeks follow
    // quickly with tickets 5 and 6, the queued Arm(5) finds ticket 6 and changes nothing, and only
    // Arm(6) lets time reports count again.
    const int ticket = ++m_positionTickets;
    kept->position.Set(seconds, ticket);
    // Queued behind the time reports already on their way, which belong to
    // the position before this one.
    QMetaObject::invokeMethod(
        this,
        [this, id, ticket] {
            // Looked up again because the entry may have been removed or replaced since the call
            // was queued. An entry of a newer play has another ticket and is not armed by this
            // one.
            const auto again = m_playStarts.find(id);
            if (again != m_playStarts.end())
                again->position.Arm(ticket);
        },
        Qt::QueuedConnection);
}

void VideoWindowManager::StopRecordBeforeRebind(int id) {
    // The record path marks a running recording: StartRecord sets it and StopRecord empties it.
    if (m_pSmartWnd->GetWndRecordPath(id).isEmpty())
        return;
    // The recorder belongs to the player's play, which cannot go on into the
    // new view: the recording ends here with its file completed, and the
    // page hears of it as of any stopped recording.
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "window %d gets a new view: its recording stops", id);
    StopRecord(id);
}

void VideoWindowManager::RestartIntoNewView(int id) {
    // The player cannot be handed a new view while it plays: it stops (its
    // late events are dropped with the old play), takes the new view and
    // starts the same play again. The window stays open for the page: no
    // close report; the new first frame is reported as any first frame.
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "window %d plays into a view that is gone: playing it again", id);
    StopRecordBeforeRebind(id);
    // Leaves m_playStarts alone, so the entry read next is still the one of the old play.
    ReInitVideoPlay(id);
    // A copy, because StartKept writes the same table entry anew.
    const KeptPlay kept = m_playStarts.value(id);
    // A record started at offset 60 with 45 seconds of counted play goes on at 105. A play marked
    // NotResumed begins at 0 again.
    const int from = kept.seeks == KeptPlay::NotResumed ? 0 : kept.position.Seconds();
    m_pSmartWnd->ClearWndPixmap(id);
    const int result = StartKept(id, GetVideoPlayMangerByWndPlayID(id), kept, from);
    if (result == 0) {
        m_pSmartWnd->notifyWinStreamState(id, SmartWnd_Stream_Opening);
        return;
    }
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to play window %d again! result=%d", id, result);
    // The state depends on the kind of play: PlaybackFailed for a cloud record, FileFailed for a
    // local file, PlayFailed for the others.
    m_pSmartWnd->notifyWinStreamState(id, SmartWnd_Stream_State(kept.failedState));
    // Nobody else tells the page that this window stopped: the report of a
    // lost stream of this kind of play.
    const int play = m_pSmartWnd->getPlayType();
    // The code is 1 in each case. The type is 1 for live, 7 for a cloud record and 2 for the rest,
    // a local file included.
    if (m_pWindowListener)
        m_pWindowListener->PlayResult(id, 1, play == SmartWnd_Play_Live ? 1 : play == SmartWnd_Play_CloudRecord ? 7 : 2);
}

void VideoWindowManager::ReInitVideoPlay(int index) {
    // Makes a missing player, or tears the existing one down and binds it to the window's present
    // view. An existing player stays the same object, so pointers to it remain valid.
    KQSDK_VideoPlay* player = m_mapVideoPlay.value(index, nullptr);
    if (!player) {
        player = new KQSDK_VideoPlay;
        BindPlayer(player, index);
        player->setPlayerListener(this);
        m_mapVideoPlay.insert(index, player);
        return;
    }
    // Taken off first, so that late events of the old play are not taken for events of the next
    // one. It is set again only after the new binding.
    player->setPlayerListener(nullptr);
    player->uninitVideoPlay();
    BindPlayer(player, index);
    m_mapVideoPlay.insert(index, player);
    player->setPlayerListener(this);
}

void VideoWindowManager::ResetWndVideoPlayManager() {
    // Replaces every player with a new object: a player pointer taken before this call must not be
    // used after it.
    for (KQSDK_VideoPlay* player : m_mapVideoPlay) {
        player->uninitVideoPlay();
        delete player;
    }
    m_mapVideoPlay.clear();
    m_boundViews.clear();
    m_playStarts.clear();
    // The tables have to be empty by now, since this call skips ids that already have a player.
    UpdateWndVideoPlayManager();
}

KQSDK_VideoPlay* VideoWindowManager::GetVideoPlayMangerByWndPlayID(int index) {
    // Returns null for an id not in the table, so callers check before use.
    return m_mapVideoPlay.value(index, nullptr);
}

int VideoWindowManager::getAnFreeWnd() {
    // Searches the places of the current division in order and returns the play id, not the place.
    // A window whose play failed counts as free, one in Code99 or Locked does not. The result is
    // -1 when none is free.
    for (int slot = 0; slot < m_pSmartWnd->GetDivision(); ++slot) {
        const int id = m_pSmartWnd->getPlayIdByWinId(slot);
        const int state = m_pSmartWnd->getWinStreamState(id);
        if (state == SmartWnd_Stream_Idle || state == SmartWnd_Stream_PlayFailed)
            return id;
    }
    return -1;
}

// ---- Grid forwarding ----

void VideoWindowManager::setWindowFrame(int, int, int width, int height) {
    // The position is ignored: the grid starts at its parent's top left corner and takes over only
    // the size.
    m_pSmartWnd->setGeometry(QRect(0, 0, width, height));
    // The toolbar follows 100 ms later. The grid is the timer's receiver, so the call is dropped
    // if the grid is gone by then.
    QTimer::singleShot(100, m_pSmartWnd, &QSmartWnd::AdjustToolBar);
}

void VideoWindowManager::SetWndScale(int scale) {
    m_pSmartWnd->SetWndScale(SmartWnd_Scale_e(scale), true);
}

void VideoWindowManager::SetWndWinMode(int mode) {
    m_pSmartWnd->SetWndWinMode(SmartWnd_WinMode_e(mode), true);
}

void VideoWindowManager::setDeviceAbility(int index, bool audioAbility, bool talkAbility, bool PtzAbility) {
    m_pSmartWnd->setDeviceAbility(index, audioAbility, talkAbility, PtzAbility);
}

void VideoWindowManager::SetWndNum(int num) {
    m_pSmartWnd->SetWndDivision(SmartWnd_Division_e(num), true);
    // A larger division may bring windows that have no player yet.
    UpdateWndVideoPlayManager();
}

int VideoWindowManager::GetSelectWndIndex() {
    return m_pSmartWnd->GetWndVideoSelected();
}

void VideoWindowManager::RepaintWnd() {
    m_pSmartWnd->update();
}

void VideoWindowManager::SetNetworkParameter(int) {}

void VideoWindowManager::SetListerner(IWindowListener* listener) {
    // Null is ignored, so a listener once set can be replaced but not removed. It has to outlive
    // its use here.
    if (listener)
        m_pWindowListener = listener;
}

void VideoWindowManager::refreshShareState(int index, int state) {
    m_pSmartWnd->refreshShareState(index, state);
}

void VideoWindowManager::refreshAlarmState(int index, bool isAlarmHappened) {
    m_pSmartWnd->refreshAlarmState(index, isAlarmHappened);
}

void VideoWindowManager::refreshPtzState(int index, bool isPtzOpened) {
    m_pSmartWnd->refreshPtzState(index, isPtzOpened);
}

void VideoWindowManager::setBottomToolStripVisible(bool visible) {
    m_pSmartWnd->setBottomToolStripVisible(visible);
}

void VideoWindowManager::setRightMenuVisible(bool visible) {
    m_pSmartWnd->setRightMenuVisible(visible);
}

void VideoWindowManager::setTopToolBarVisible(bool visible) {
    m_pSmartWnd->setTopToolBarVisible(visible);
}

void VideoWindowManager::setWebMoveFLag(bool flag) {
    m_pSmartWnd->setWebMoveFLag(flag);
}

QString VideoWindowManager::GetWndRecordPath(int index) {
    return m_pSmartWnd->GetWndRecordPath(index);
}

bool VideoWindowManager::IsSelectWndPlaying() {
    const int selected = GetSelectWndIndex();
    if (selected < 0)
        return false;
    const int state = m_pSmartWnd->getWinStreamState(selected);
    // A window still opening does not count as playing.
    return state == SmartWnd_Stream_Playing || state == SmartWnd_Stream_AsPlaying;
}

void VideoWindowManager::setPlayWindowVisible(bool visible) {
    // Set before the selection changes at the end, since SelectWinIndexChange reads it to decide
    // whether sound may start.
    m_bPlayWindowVisible = visible;
    if (!visible) {
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "setPlayWindowVisible false!");
        // Comes before the sound is stopped: StopTalk may start the selected window's sound again
        // and note it in m_nAudioIndex, and the lines below then silence it. The plays themselves
        // go on while the grid is hidden.
        StopTalk(m_nTalkIndex);
        if (m_nAudioIndex != kNoWindow) {
            if (KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(m_nAudioIndex))
                player->stopAudio();
            PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "stopAudio %d", m_nAudioIndex);
        }
    }
    m_pSmartWnd->setSmartWinVisible(visible);
    m_pSmartWnd->SetWndVideoSelected(0);
}

// ---- Live requests ----

void VideoWindowManager::ReportClosed(int index) {
    if (!m_pWindowListener)
        return;
    // The device is read from the grid, so this must run before the window's device info is
    // emptied or overwritten.
    QString serial, name;
    int channel = 0, deviceType = 0;
    bool zeroBased = false;
    m_pSmartWnd->GetDeviceInfoByIndex(index, serial, name, channel, deviceType, zeroBased);
    m_pWindowListener->PlayWindowClosed(index, serial, channel, zeroBased);
}

// Picks the window for a live request in this order: the window that already holds the camera, the
// selected one if wanted and not busy, a free one, and last the selected one even though it is
// busy. `choice` tells the caller whether a start is needed and whether to move the selection.
// effectiveChannel counts from 1.
int VideoWindowManager::ChooseLiveWindow(const QString& deviceSN, int deviceType, int effectiveChannel,
                                         int streamValue, bool useSelectedWin, LiveChoice* choice) {
    *choice = LiveChoice::NewPlay;
    for (int id = 0; id < m_pSmartWnd->GetSmartWndVideoNum(); ++id) {
        QString serial, name;
        int channel = 0, type = 0;
        bool zeroBased = false;
        m_pSmartWnd->GetDeviceInfoByIndex(id, serial, name, channel, type, zeroBased);
        // Both channel counts are brought to a start of 1: a stored channel 2 counted from 0
        // compares as 3, the same camera as a stored 3 counted from 1.
        if (serial != deviceSN || type != deviceType || channel + (zeroBased ? 1 : 0) != effectiveChannel)
            continue;
        const int state = m_pSmartWnd->getWinStreamState(id);
        // With the wanted stream already opening or playing, nothing has to start. The same camera
        // with another stream value stays a NewPlay, so the stream is switched within its own
        // window.
        if (m_pSmartWnd->getStreamMode(id) == streamValue &&
            (state == SmartWnd_Stream_Playing || state == SmartWnd_Stream_Opening)) {
            m_pSmartWnd->SetWndVideoSelected(id);
            // Runs OnClick, so the page hears of the window and its state as if the user had
            // clicked it.
            emit sgnInnerAction(id, 0, 0);
            *choice = LiveChoice::Reused;
        } else if (m_pSmartWnd->getStreamMode(id) == streamValue &&
                   (state == SmartWnd_Stream_PlayFailed || state == SmartWnd_Stream_Code99)) {
            // The page plays a lost camera again where it was: the user's
            // selection (what Talk, Snapshot and Record act on) stays put.
            *choice = LiveChoice::PlayedAgain;
        }
        // The first window that holds the camera is used whatever its state, so the search for a
        // free window is skipped.
        return id;
    }
    const int selected = GetSelectWndIndex();
    const int selectedState = m_pSmartWnd->getWinStreamState(selected);
    // A window in Code99 counts as busy. An idle, failed or locked window may be taken over.
    const bool selectedBusy = selectedState == SmartWnd_Stream_Playing || selectedState == SmartWnd_Stream_Opening ||
                              selectedState == SmartWnd_Stream_Code99;
    if (useSelectedWin && !selectedBusy)
        return selected;
    const int free = getAnFreeWnd();
    if (free != -1)
        return free;
    // The page learns that the old camera is closed while the grid still holds its data. The
    // caller writes the new data later.
    ReportClosed(selected);
    return selected;
}

bool VideoWindowManager::PlayRTStreamWithUrl(QString rtspUrl, bool bEncrypt, QString psk, QString deviceSN,
                                             QString deviceName, int channelNum, int deviceType, int streamMode,
                                             bool useSelectedWin) {
    if (!m_pSmartWnd)
        return false;
    LiveChoice choice;
    const int id = ChooseLiveWindow(deviceSN, deviceType, channelNum, streamMode, useSelectedWin, &choice);
    // The camera is already on screen, and ChooseLiveWindow has selected its window and told the
    // page.
    if (choice == LiveChoice::Reused)
        return true;
    if (choice == LiveChoice::NewPlay)
        m_pSmartWnd->SetWndVideoSelected(id);
    // Fetched before stopPlay, because this step may bind the player to a new view.
    KQSDK_VideoPlay* player = PlayerWithCurrentView(id);
    if (!player)
        return false;
    player->stopPlay();
    m_pSmartWnd->ClearWndPixmap(id);
    m_pSmartWnd->StartCalculateStreamSpeed(id);
    m_pSmartWnd->setDeviceName(id, deviceName);
    // The last argument says that this channel is not counted from 0, which ChooseLiveWindow needs
    // for its comparison.
    m_pSmartWnd->SetDeviceInfo(id, deviceSN, deviceName, channelNum, deviceType, false);
    m_pSmartWnd->setPlayType(SmartWnd_Play_Live);
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to playRTStreamWithUrl! index=%d sn=%s channel=%d stream=%d", id,
               deviceSN.toUtf8().constData(), channelNum, streamMode);
    // Copied into std::string because the start call is kept in m_playStarts and may run again
    // long after this function has returned.
    const std::string url = rtspUrl.toStdString(), key = psk.toStdString();
    // A live play has no place to resume at, so the lambda leaves the start offset unused.
    const int result = StartKept(id, player,
                                 {[url, bEncrypt, key](KQSDK_VideoPlay* p, int) {
                                      return p->playRTStreamWithUrl(url.c_str(), bEncrypt, key.c_str());
                                  },
                                  SmartWnd_Stream_PlayFailed});
    m_pSmartWnd->setWndBgStatus(id, true);
    if (result != 0) {
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to playRTStreamWithUrl! index=%d result=%d", id, result);
        m_pSmartWnd->notifyWinStreamState(id, SmartWnd_Stream_PlayFailed);
        m_pSmartWnd->refreshWinAudioState(id, false);
        return false;
    }
    m_pSmartWnd->notifyWinStreamState(id, SmartWnd_Stream_Opening);
    m_pSmartWnd->setStreamType(id, streamMode);
    m_pSmartWnd->refreshWinAudioState(id, false);
    // Only sets the sound flag. The sound itself starts in OnSignalFirstFrameBack, if this window
    // is selected by then.
    OpenAudioState(id);
    return true;
}

int VideoWindowManager::PlayQXRTStream(QString deviceSN, int channelID, int streamType, QString strDeviceName,
                                       int deviceType, bool useSelectedWin) {
    if (!m_pSmartWnd)
        return -1;
    LiveChoice choice;
    // The SDK's channel counts from 0 and the comparison from 1, so channelID 0 matches a window
    // that shows channel 1.
    const int id = ChooseLiveWindow(deviceSN, deviceType, channelID + 1, streamType, useSelectedWin, &choice);
    if (choice == LiveChoice::Reused)
        return 0;
    if (choice == LiveChoice::NewPlay)
        m_pSmartWnd->SetWndVideoSelected(id);
    KQSDK_VideoPlay* player = PlayerWithCurrentView(id);
    if (!player)
        return -1;
    player->stopPlay();
    m_pSmartWnd->ClearWndPixmap(id);
    m_pSmartWnd->StartCalculateStreamSpeed(id);
    m_pSmartWnd->setDeviceName(id, strDeviceName);
    // The final true marks the channel as counted from 0. ReportClosed hands this mark on to the
    // page's listener.
    m_pSmartWnd->SetDeviceInfo(id, deviceSN, strDeviceName, channelID, deviceType, true);
    m_pSmartWnd->setPlayType(SmartWnd_Play_Live);
    const KQSDK_STREAM_TYPE mapped = DeviceStreamType(streamType);
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to playQXRTStream! index=%d sn=%s channel=%d stream=%d", id,
               deviceSN.toUtf8().constData(), channelID, int(mapped));
    const std::string serial = deviceSN.toStdString();
    const int result = StartKept(
        id, player,
        {[serial, channelID, mapped](KQSDK_VideoPlay* p, int) {
             return p->playQXRTStream(serial.c_str(), channelID, mapped);
         },
         SmartWnd_Stream_PlayFailed});
    m_pSmartWnd->setWndBgStatus(id, true);
    if (result != 0) {
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to playQXRTStream! index=%d result=%d", id, result);
        m_pSmartWnd->notifyWinStreamState(id, SmartWnd_Stream_PlayFailed);
        m_pSmartWnd->refreshWinAudioState(id, false);
        return result;
    }
    m_pSmartWnd->notifyWinStreamState(id, SmartWnd_Stream_Opening);
    // The page's own stream value is stored, not the mapped one, because ChooseLiveWindow compares
    // with the value the page sends.
    m_pSmartWnd->setStreamType(id, streamType);
    m_pSmartWnd->refreshWinAudioState(id, false);
    OpenAudioState(id);
    return 0;
}

// ---- Recorded and file requests: always the selected window ----

int VideoWindowManager::PlayDevRecordStreamWithUrl(QString rtspUrl, QString, int, int offsetTime, bool bEncrypt,
                                                   QString psk) {
    if (!m_pSmartWnd)
        return -1;
    // Set before the start, because OnSignalPlayerResult reads the play type to choose the page's
    // result numbers.
    m_pSmartWnd->setPlayType(SmartWnd_Play_DeviceRecord);
    const int id = GetSelectWndIndex();
    KQSDK_VideoPlay* player = PlayerWithCurrentView(id);
    if (!player)
        return -1;
    player->stopPlay();
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to playDevRecordStreamWithUrl! index=%d", id);
    const std::string url = rtspUrl.toStdString(), key = psk.toStdString();
    // offsetTime is both the start offset and the first position. InRecord means seeks count from
    // the beginning of the record, so Seek passes them on unchanged, also after a restart.
    const int result = StartKept(id, player,
                                 {[url, bEncrypt, key](KQSDK_VideoPlay* p, int from) {
                                      return p->playDevRecordStreamWithUrl(url.c_str(), from, bEncrypt, key.c_str());
                                  },
                                  SmartWnd_Stream_PlayFailed, KeptPlay::InRecord},
                                 offsetTime);
    m_pSmartWnd->setWndBgStatus(id, true);
    // The sound flag stays off here, unlike in a live play, so the first picture brings no sound
    // by itself.
    m_pSmartWnd->refreshWinAudioState(id, false);
    if (result != 0)
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to playDevRecordStreamWithUrl! index=%d result=%d", id, result);
    // Here a return of 0 means that the start was accepted. The playing state follows with the
    // first picture.
    m_pSmartWnd->notifyWinStreamState(id, result ? SmartWnd_Stream_PlayFailed : SmartWnd_Stream_Opening);
    return result;
}

int VideoWindowManager::PlayQXDevRecordStreamWithTime(QString deviceSN, int channelID, int streamType,
                                                      int beginTime, int endTime, int recordType) {
    if (!m_pSmartWnd)
        return -1;
    m_pSmartWnd->setPlayType(SmartWnd_Play_DeviceRecord);
    const int id = GetSelectWndIndex();
    KQSDK_VideoPlay* player = PlayerWithCurrentView(id);
    if (!player)
        return -1;
    player->stopPlay();
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to playQXDevRecordStream! index=%d begintime=%d endtime=%d", id, beginTime,
               endTime);
    const std::string serial = deviceSN.toStdString();
    const KQSDK_STREAM_TYPE mapped = DeviceStreamType(streamType);
    // The device counts seeks from the start it was asked for.
    const int result = StartKept(id, player,
                                 {[=](KQSDK_VideoPlay* p, int from) {
                                      // A restart asks the device for a later begin time: with
                                      // beginTime 1000 and 30 seconds played, it asks from 1030 to
                                      // the same endTime. The first start passes 0.
                                      return p->playQXDevRecordStream(serial.c_str(), channelID, mapped,
                                                                      long(beginTime) + from, long(endTime),
                                                                      recordType);
                                  },
                                  SmartWnd_Stream_PlayFailed, KeptPlay::FromStart});
    m_pSmartWnd->setWndBgStatus(id, true);
    m_pSmartWnd->refreshWinAudioState(id, false);
    if (result != 0)
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to playQXDevRecordStream! index=%d result=%d", id, result);
    m_pSmartWnd->notifyWinStreamState(id, result ? SmartWnd_Stream_PlayFailed : SmartWnd_Stream_Opening);
    return result;
}

int VideoWindowManager::StartCloudPlayBack(QString m3u8Url, int hlsType, QString slicePrefix, int offsetTime,
                                           int timeout, bool bEncrypt, QString decryptKey) {
    if (!m_pSmartWnd)
        return -1;
    m_pSmartWnd->setPlayType(SmartWnd_Play_CloudRecord);
    const int id = GetSelectWndIndex();
    KQSDK_VideoPlay* player = PlayerWithCurrentView(id);
    if (!player)
        return -1;
    player->stopPlay();
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to playCloudRecordStreamWithUrl! index=%d", id);
    const std::string url = m3u8Url.toStdString(), prefix = slicePrefix.toStdString(),
                      key = decryptKey.toStdString();
    // The lambda copies what it uses, so the kept call does not depend on this function's
    // variables.
    const int result = StartKept(id, player,
                                 {[=](KQSDK_VideoPlay* p, int from) {
                                      return p->playCloudRecordStreamWithUrl(url.c_str(), KQSDK_HLS_TYPE(hlsType),
                                                                             prefix.c_str(), from, timeout, bEncrypt,
                                                                             key.c_str());
                                  },
                                  SmartWnd_Stream_PlaybackFailed, KeptPlay::InRecord},
                                 offsetTime);
    if (result != 0)
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to playCloudRecordStreamWithUrl! index=%d result=%d", id, result);
    // A cloud record fails as PlaybackFailed and not PlayFailed, so getAnFreeWnd does not count
    // the window as free.
    m_pSmartWnd->notifyWinStreamState(id, result ? SmartWnd_Stream_PlaybackFailed : SmartWnd_Stream_Opening);
    return result;
}

int VideoWindowManager::StartPlayFile(QString filePath) {
    if (!m_pSmartWnd)
        return -1;
    m_pSmartWnd->setPlayType(SmartWnd_Play_LocalFile);
    const int id = GetSelectWndIndex();
    KQSDK_VideoPlay* player = PlayerWithCurrentView(id);
    if (!player)
        return -1;
    player->stopPlay();
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to playLocalFile! index=%d", id);
    // Kept as bytes in the local 8-bit encoding, and copied into the start call for a later
    // restart.
    const QByteArray path = filePath.toLocal8Bit();
    // The start offset is not used, so a file played again begins at its start.
    const int result = StartKept(
        id, player,
        {[path](KQSDK_VideoPlay* p, int) { return p->playLocalFile(path.constData(), KQSDK_MEDIA_RAW); },
         SmartWnd_Stream_FileFailed});
    if (result != 0)
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to playLocalFile! index=%d result=%d", id, result);
    m_pSmartWnd->notifyWinStreamState(id, result ? SmartWnd_Stream_FileFailed : SmartWnd_Stream_Opening);
    return result;
}

// ---- Stop ----

void VideoWindowManager::ResetWindow(int index, bool idleBeforeReport) {
    // Dropped first, so that a renewal of the native windows cannot start this play again. Late
    // time reports then find no position either.
    m_playStarts.remove(index);
    m_pSmartWnd->ClearWndPixmap(index);
    // The text is addressed by the place in the grid, the other calls here by play id.
    m_pSmartWnd->SetWndVideoText(m_pSmartWnd->getWinIdByPlayId(index), QString());
    m_pSmartWnd->StopCalculateStreamSpeed(index);
    // Stop and StopAllVideo set the window idle before the page hears of the closing, OnCloseVideo
    // after it.
    if (idleBeforeReport)
        m_pSmartWnd->notifyWinStreamState(index, SmartWnd_Stream_Idle);
    ReportClosed(index);
    if (!idleBeforeReport)
        m_pSmartWnd->notifyWinStreamState(index, SmartWnd_Stream_Idle);
    m_pSmartWnd->setDeviceName(index, QString());
    // The device data is emptied last, because ReportClosed above still reads it.
    m_pSmartWnd->SetDeviceInfo(index, QString(), QString(), 0, 0, false);
}

int VideoWindowManager::Stop() {
    if (!m_pSmartWnd)
        return -1;
    const int id = GetSelectWndIndex();
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Stop video! index=%d", id);
    KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(id);
    if (!player)
        return -1;
    const int result = player->stopPlay();
    // A failed stop leaves the window, its device data and the kept play as they were.
    if (result != 0) {
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to stopPlay! index=%d result=%d", id, result);
        return result;
    }
    ResetWindow(id, true);
    return 0;
}

int VideoWindowManager::StopPlay(int index) {
    if (!m_pSmartWnd)
        return -1;
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "stop play! index=%d", index);
    KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(index);
    if (!player)
        return -1;
    // During a talk the play sound has already been silenced by OnSignalTalkResult.
    if (m_nTalkFlag != 1 && index == m_nAudioIndex)
        player->stopAudio();
    player->stopPlay();
    // Unlike Stop, this makes no close report and leaves the device data and stream state in
    // place. Success is 1 here, not 0.
    m_playStarts.remove(index);
    m_pSmartWnd->clearWinInChildThread(index);
    m_pSmartWnd->SetWndVideoText(m_pSmartWnd->getWinIdByPlayId(index), QString());
    m_pSmartWnd->StopCalculateStreamSpeed(index);
    return 1;
}

int VideoWindowManager::StopAllVideo() {
    if (!m_pSmartWnd)
        return -1;
    // Ended before the loop, because StopTalk may bring back the selected window's sound, which
    // the loop then stops with the others.
    StopTalk(m_nTalkIndex);
    for (int slot = 0; slot < m_pSmartWnd->GetSmartWndVideoNum(); ++slot) {
        const int id = m_pSmartWnd->getPlayIdByWinId(slot);
        KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(id);
        if (!player)
            return -1;
        // Sends the page the same "off" actions as closing a single window. OnOpenAudio also
        // reports the sound as off if the player stopped it.
        sgnOpenRecord(id, false);
        OnOpenAudio(id, false, false);
        sgnOpenPtz(id, false);
        player->stopAudio();
        m_pSmartWnd->refreshWinAudioState(id, false);
        player->stopPlay();
        // Runs while the window still has its device data, so the page gets a close report with
        // serial and channel for it.
        ResetWindow(id, true);
        m_pSmartWnd->RecreatePlayWnd(id);
        ReInitVideoPlay(id);
    }
    m_pSmartWnd->ResetWndOrder();
    // Makes new players for the grid in its reset order. Pointers to the old ones end here.
    ResetWndVideoPlayManager();
    m_pSmartWnd->SetWndVideoSelected(0);
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "stop all video!");
    return 0;
}

void VideoWindowManager::CloseAllVideoWhileExit() {
    for (auto it = m_mapVideoPlay.begin(); it != m_mapVideoPlay.end(); ++it) {
        // A window still opening holds a session too: left running, it keeps
        // the network pool that the login component's release waits on.
        const int state = m_pSmartWnd->getWinStreamState(it.key());
        // Ends the sessions only: no reports are made and the tables stay as they are. The
        // destructor does the teardown of the players.
        if (state != SmartWnd_Stream_Playing && state != SmartWnd_Stream_AsPlaying &&
            state != SmartWnd_Stream_Opening)
            continue;
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "~VideoWindowManager stopplay");
        it.value()->stopAudio();
        it.value()->stopPlay();
    }
}

// ---- Sound ----

int VideoWindowManager::ResolveIndex(int index) {
    // kNoWindow stands for the selected window in the sound, snapshot and record calls.
    return index == kNoWindow ? GetSelectWndIndex() : index;
}

int VideoWindowManager::OpenAudioState(int index) {
    if (!m_pSmartWnd)
        return -1;
    index = ResolveIndex(index);
    if (!GetVideoPlayMangerByWndPlayID(index))
        return -1;
    // Sets the wish for sound without starting it, for a play that has no picture yet. Success is
    // 1 here.
    m_pSmartWnd->refreshWinAudioState(index, true);
    return 1;
}

int VideoWindowManager::OpenAudio(int index) {
    if (!m_pSmartWnd)
        return -1;
    index = ResolveIndex(index);
    KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(index);
    if (!player)
        return -1;
    // During a talk the player is not started; the wish is noted in the grid's flag, from which
    // StopTalk restores the selected window's sound.
    if (m_nTalkIndex == kNoWindow) {
        player->stopAudio();
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to playAudio!");
        const int result = player->playAudio();
        if (result != 0) {
            PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to playAudio! index=%d result=%d", index, result);
            // The flag goes off, so the window does not show sound that is not there.
            m_pSmartWnd->refreshWinAudioState(index, false);
            return result;
        }
    }
    m_pSmartWnd->refreshWinAudioState(index, true);
    m_nAudioIndex = index;
    return 0;
}

int VideoWindowManager::StopAudio(int index) {
    if (!m_pSmartWnd)
        return -1;
    index = ResolveIndex(index);
    // The flag goes off even during a talk, so StopTalk will not bring this window's sound back.
    m_pSmartWnd->refreshWinAudioState(index, false);
    if (m_nTalkFlag == 1)
        return 0;
    KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(index);
    if (!player)
        return -1;
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "Begin to stopAudio!");
    return player->stopAudio();
}

// ---- Playback control, snapshots, recordings ----

int VideoWindowManager::Pause() {
    KQSDK_VideoPlay* player = m_pSmartWnd ? GetVideoPlayMangerByWndPlayID(GetSelectWndIndex()) : nullptr;
    if (!player)
        return -1;
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "pause!");
    // Taken before the player pauses, so the time that passes during the pause is not counted as
    // play.
    KeepPositionAcrossPause(GetSelectWndIndex());
    return player->pause();
}

int VideoWindowManager::Resume() {
    KQSDK_VideoPlay* player = m_pSmartWnd ? GetVideoPlayMangerByWndPlayID(GetSelectWndIndex()) : nullptr;
    if (!player)
        return -1;
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "resume!");
    // Taken once more: reports still queued from the paused time find the position not armed and
    // are dropped.
    KeepPositionAcrossPause(GetSelectWndIndex());
    return player->resume();
}

void VideoWindowManager::KeepPositionAcrossPause(int id) {
    // Some players stamp pictures with the clock time they arrive at: the
    // first one after a pause would count the pause as play. The position
    // is taken as it stands and counted on from the next report.
    const auto kept = m_playStarts.constFind(id);
    // With the position at 40, a first report of 1000 after the call only sets the mark to count
    // from, and the next one of 1001 makes it 41.
    if (kept != m_playStarts.constEnd())
        SetPosition(id, kept->position.Seconds());
}

int VideoWindowManager::Seek(long time) {
    // The time is in seconds into the record. Without a grid the id is -1, for which no player is
    // found.
    const int id = m_pSmartWnd ? GetSelectWndIndex() : -1;
    KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(id);
    if (!player)
        return -1;
    m_pSmartWnd->hideCenterToolbar(id);
    // A play started again later into the record counts seeks from where it began.
    const auto kept = m_playStarts.constFind(id);
    // Example: a FromStart play restarted at 30 is asked for second 50, so the device gets 20. For
    // InRecord plays the base is 0 and it gets 50.
    const int base = kept != m_playStarts.constEnd() && kept->seeks == KeptPlay::FromStart ? kept->startedFrom : 0;
    const int result = player->seek(static_cast<int>(time) - base);
    if (result != 0) {
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to seek! index=%d result=%d", id, result);
        return result;
    }
    // Moved only after the player accepted the seek, and in seconds into the record, without the
    // base taken off.
    SetPosition(id, static_cast<int>(time));
    // A stream counts as opening again after a seek, while a local file keeps its state.
    if (m_pSmartWnd->getPlayType() != SmartWnd_Play_LocalFile)
        m_pSmartWnd->notifyWinStreamState(id, SmartWnd_Stream_Opening);
    return 0;
}

int VideoWindowManager::SnapPic(const char* picPath, bool bShowTip, int index) {
    if (!m_pSmartWnd)
        return -1;
    index = ResolveIndex(index);
    KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(index);
    if (!player)
        return -1;
    const int result = player->snapShot(picPath);
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "snapShot!");
    // The tip only shows the outcome; the caller gets the player's result with or without it.
    if (bShowTip)
        m_pSmartWnd->notifySnapResult(index, result == 0);
    return result;
}

int VideoWindowManager::StartRecord(const char* recoedPath, int recordType, int index) {
    if (!m_pSmartWnd)
        return -1;
    index = ResolveIndex(index);
    KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(index);
    if (!player)
        return -1;
    const int result = player->startRecord(recoedPath, KQSDK_MEDIA_FORMAT(recordType));
    if (result != 0) {
        PLUGIN_LOG(PLUGIN_LOG_SOURCE, 6, "Failed to startRecord! index=%d result=%d", index, result);
        // Record state 3 is shown for a start that failed and state 2 below for a running
        // recording.
        m_pSmartWnd->refreshWinRecordState(index, 3);
        return result;
    }
    m_pSmartWnd->ShowRecordCount(index);
    // Besides naming the file, this path tells StopRecordBeforeRebind that a recording is running.
    m_pSmartWnd->SetWndRecordPath(index, QString::fromLocal8Bit(recoedPath));
    m_pSmartWnd->refreshWinRecordState(index, 2);
    return 0;
}

int VideoWindowManager::StopRecord(int index) {
    if (!m_pSmartWnd)
        return -1;
    index = ResolveIndex(index);
    KQSDK_VideoPlay* player = GetVideoPlayMangerByWndPlayID(index);
    if (!player)
        return -1;
    const int result = player->stopRecord();
    PLUGIN_LOG(PLUGIN_LOG_SOURCE, 4, "stopRecord!");
    // The counter and path are cleared even when the stop failed, so the window no longer counts
    // as recording.
    m_pSmartWnd->StopRecordCount(index);
    m_pSmartWnd->SetWndRecordPath(index, QString());
    // After a successful stop the record state is left to OnSignalRecordStop. Only a failure
    // resets it here.
    if (result != 0)
        m_pSmartWnd->refreshWinRecordState(index, 0);
    return result;
}

#undef PLUGIN_LOG_SOURCE
