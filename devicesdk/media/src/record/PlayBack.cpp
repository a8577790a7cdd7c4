// Playback of a device's recordings: the start (by time over the files a
// record query found, or by one file), the playback channel's callback that
// fills the playback buffer, the playback thread that hands the buffer to
// the caller and reports positions, and the stop.
#include <pthread.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "Platform/SdkLog.h"
#include "../ConnectIdHooks.h"
#include "devicesdk/LiveViewSdk.h"
#include "RecordInternal.h"
#include "manager/Manager.h"
#include "manager/QXVideoRender.h"
#include "media/NetPlayBack.h"
#include "media/RenderManager.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrinterface.h"
#include "CoveredCopy.h"

using namespace recordmdl;

// What the device needs of a synopsis file besides its record entry.
struct SynopsisStart {
    // The device's own form of the synopsis file. PlayBackBySynopsisFile fills it from the
    // caller's record, and startPlayBack copies it into the channel parameter before the open.
    afk_Synopsis_file_info_s file{};
    uint32_t kind = 0;
    uint32_t task = 0;
    // How the offsets and length are to be read. PlayBackBySynopsisFile treats 2 as a range of
    // offsets when it works out the size, and startPlayBack passes the same value on as the time
    // mode.
    uint32_t mode = 0;
    int64_t startKB = 0;
    int64_t endKB = 0;
};

// What a start variant hands to the shared start sequence.
struct PlayBackStart {
    // The login handle is the device pointer held in a long. The entry points check it with
    // liveLogin before startPlayBack casts it back and calls through it.
    long login = 0;
    int channel = 0;
    NET_TIME start{};
    NET_TIME stop{};
    const NET_RECORDFILE_INFO* file = nullptr; // playback by file
    fDownLoadPosCallBack pos = nullptr;
    long posUser = 0;
    void* window = nullptr;
    fDataCallBack data = nullptr;
    long dataUser = 0;
    // 1 plays backward: the file list is then walked from its last entry to its first.
    // PlayBackByTimeEx turns every other value into 0, which is forward.
    int direction = 0;
    uint32_t cut = 0;
    fPlayDisConnectCallBack disconnect = nullptr;
    long disconnectUser = 0;
    // Nonzero makes startPlayBack wait up to `waitTime` milliseconds for the channel's callback
    // before it returns a handle. `waitTime` also sets how many times a backward start repeats its
    // record query.
    uint32_t wait = 0;
    uint32_t waitTime = 0;
    // Borrowed from the caller, like the other pointers here. That is enough because startPlayBack
    // has copied what it needs by the time it returns.
    const char* card = nullptr;
    bool synthetic = true; // a device that plays a window itself needs no query
    const afk_multiplayback_info* multi = nullptr; // several channels as one stream
    const SynopsisStart* synopsis = nullptr; // a video-synopsis file (with `file` standing for it)

    // Where the media and the reports of the playback go.
    void route(fDownLoadPosCallBack position, long positionUser, void* hWnd, fDataCallBack dataCallback,
               long dataCallbackUser, uint32_t frameCut, fPlayDisConnectCallBack disconnected, long disconnectedUser)
    {
        pos = position;
        posUser = positionUser;
        window = hWnd;
        data = dataCallback;
        dataUser = dataCallbackUser;
        cut = frameCut;
        disconnect = disconnected;
        disconnectUser = disconnectedUser;
    }
};

namespace {

const int kPlaybackKind = 3;
const int kPiece = 1024;
// Bounds one pass of the playback thread to 11 * 1024 = 11264 bytes, so positions are reported and
// the exit event is looked at even while the buffer stays full.
const int kPiecesPerPass = 11;

// Gives null when the slot is empty or holds a module of another type, so callers test the result
// before they use it.
CRenderManager* renders(CManager& manager)
{
    return dynamic_cast<CRenderManager*>(manager.Module(ModuleSlot::RenderManager));
}

// Shared by the first open and by each later switch of file in NetPlayBackCallBackFunc, so both
// describe a file to the device in the same way. The entry's own channel number is replaced by the
// playback's.
void fillChannelParam(afk_download_channel_param_s& param, const NET_RECORDFILE_INFO& file, int channel, int isTime,
                      int direction)
{
    param.info = file;
    param.info.ch = static_cast<uint32_t>(channel);
    param.nIsTime = isTime;
    param.nDirection = direction;
}

} // namespace

// Seconds of a playback by time at `kilobytes` into its files.
uint32_t GetOffsetTimeByByte(const st_NetPlayBack_Info& info, uint32_t kilobytes)
{
    // Walks the files in list order, adding up sizes and durations until the wanted kilobyte falls
    // inside one, then takes a proportional share of that file. With files of 1000 KB/100 s and
    // 500 KB/60 s, 1250 KB gives 100 + 60 * 250 / 500 = 130 seconds. A position past the last file
    // gives the full duration, here 160.
    if (!info.pRecordFiles) return 0;
    // 64 bits because the product below outgrows 32: an hour, 3600 s, times 2,000,000 KB is
    // already 7,200,000,000.
    uint64_t before = 0, seconds = 0;
    for (int i = 0; i < info.nrflen; ++i) {
        const NET_RECORDFILE_INFO& file = info.pRecordFiles[i];
        const uint64_t duration = static_cast<uint32_t>(GetOffsetTime(file.starttime, file.endtime));
        if (before + file.size >= kilobytes) {
            // A file of size 0 has no share to compute, and dividing by its size would fault. Its
            // start is the answer.
            if (file.size == 0) return static_cast<uint32_t>(seconds);
            return static_cast<uint32_t>(seconds + duration * (kilobytes - before) / file.size);
        }
        before += file.size;
        seconds += duration;
    }
    return static_cast<uint32_t>(seconds);
}

CSearchRecordAndPlayBack::CSearchRecordAndPlayBack(CManager* manager) : m_pManager(manager)
{
    if (m_pManager) mediahooks::InstallRecords(*m_pManager);
}

CSearchRecordAndPlayBack::~CSearchRecordAndPlayBack()
{
    Uninit();
}

int CSearchRecordAndPlayBack::Init()
{
    Uninit();
    return 0;
}

// The handle is the channel's address. The caller must hold m_csPlayBack. Handle 0 is refused
// explicitly, since a record without a channel would otherwise match it.
st_NetPlayBack_Info* CSearchRecordAndPlayBack::findPlayBack(long handle)
{
    for (st_NetPlayBack_Info* info : m_lstPlayBack)
        if (reinterpret_cast<long>(info->pChannel.load()) == handle && handle != 0) return info;
    return nullptr;
}

// The lock covers the search and not the use of the result: the pointer holds until the playback
// is stopped, because StopPlayBack deletes the record.
st_NetPlayBack_Info* CSearchRecordAndPlayBack::GetNetPlayBackInfo(long lPlayHandle)
{
    Locked lock(m_csPlayBack);
    return findPlayBack(lPlayHandle);
}

size_t CSearchRecordAndPlayBack::PlayBackCount()
{
    Locked lock(m_csPlayBack);
    return m_lstPlayBack.size();
}

// Called by the buffer to hold back or release the device's stream. Until open_channel has
// returned, pChannel is null and the answer is false, so the buffer learns that no pause took
// place.
bool CSearchRecordAndPlayBack::NetPlayBack_ReadDataPauseFunc(bool pause, void* user)
{
    // Bound to the record: the buffer exists before the channel is open.
    auto* info = static_cast<st_NetPlayBack_Info*>(user);
    afk_channel_s* channel = info ? info->pChannel.load() : nullptr;
    return channel && channel->pause && channel->pause(channel, pause ? 1 : 0) != 0;
}

// Runs on the channel's side and feeds the playback thread through the buffer. The length doubles
// as a message kind: 0 or more is media, -2 is a status reply and -1 says the current file has
// ended. It works with the `channel` argument rather than info->pChannel, which may still be null
// when the first call comes. For media the result is 1 when the bytes were taken and 0 when the
// buffer refused them.
int CSearchRecordAndPlayBack::NetPlayBackCallBackFunc(void* channel, unsigned char* data, unsigned int length,
                                                      void* param, void* user)
{
    auto* info = static_cast<st_NetPlayBack_Info*>(user);
    if (!channel || !info) return -1;
    const int signedLength = static_cast<int>(length);
    int answer = 1;
    if (signedLength >= 0) {
        // Counted before the buffer is asked, whatever it then answers. The playback thread
        // subtracts what is still queued from this total to find the position.
        info->nReceivedBytes += length;
        answer = info->pNetPlayBack && data && length ? (info->pNetPlayBack->AddData(data, signedLength) ? 1 : 0) : 1;
        // For media, `param` is a number and not a pointer: the stream's frame rate. It is kept
        // when it is positive, has changed and there is a renderer.
        const int rate = static_cast<int>(reinterpret_cast<intptr_t>(param));
        if (rate > 0 && rate != info->nFrameRate && info->pRender) info->nFrameRate = rate;
    } else if (signedLength == -2) {
        if (info->fDisConnectCallBack && data) {
            // The status sits in byte 14 of the reply. 1 and 3 are kept for a startPlayBack that
            // waits, which turns them into "no right" and "no device resources". 12 and 11 reach
            // the caller's disconnect callback as 1 and 0.
            const unsigned char status = data[14];
            if (status == 1 || status == 3) info->nReplyCode = status;
            if (status == 12 || status == 11)
                info->fDisConnectCallBack(reinterpret_cast<long>(channel), status == 12 ? 1 : 0, nullptr,
                                          info->dwDisUser);
        }
    } else if (signedLength == -1 && !info->bSeeking) {
        auto* playback = static_cast<afk_channel_s*>(channel);
        bool ended = false;
        if (info->bBackward) {
            // The value before the decrement decides. With ncurrf at 2, `taken` is 2 and file 1
            // comes next; with ncurrf at 0 the first file has just ended, so the playback is over
            // and the index is left at -1.
            const int taken = info->ncurrf--;
            if (taken <= 0 || !info->pRecordFiles) {
                info->bDownLoadEnd = 1;
                info->nEndReason = 2;
                ended = true;
            }
        } else {
            SDK_LOG(LOG_LEVEL_INFO, 0, "=B==netplaybackinfo->ncurrf:%d", info->ncurrf.load());
            const int next = ++info->ncurrf;
            SDK_LOG(LOG_LEVEL_INFO, 0, "=E==netplaybackinfo->ncurrf:%d", next);
            // Playback by one file has no pRecordFiles, so its first end notice ends the playback.
            // With a list of 3, indexes 1 and 2 go on and 3 ends it.
            if (!info->pRecordFiles || next >= info->nrflen) {
                SDK_LOG(LOG_LEVEL_INFO, 0, "==netplaybackinfo->nrflen:%d", info->nrflen);
                info->bDownLoadEnd = 1;
                SDK_LOG(LOG_LEVEL_INFO, 0, "==netplaybackinfo->bDownLoadEnd:%d", 1);
                info->nEndReason = 1;
                ended = true;
            }
        }
        if (!ended && !info->bDownLoadEnd) {
            const int index = info->ncurrf;
            if (index >= 0 && index < info->nrflen) {
                // The next file is requested on the same channel, so the caller's handle, the
                // buffer and the playback thread carry on across the boundary.
                afk_download_channel_param_s next{};
                fillChannelParam(next, info->pRecordFiles[index], info->nChannelID, 1, info->bBackward);
                playback->set_info(playback, 1, &next);
                // A speed other than 0, or backward play, is sent again after the switch to the
                // new file.
                if (info->nSpeed != 0 || info->bBackward) sendSpeed(*info, info->nEndReason);
                if (info->pNetPlayBack) {
                    info->pNetPlayBack->Resume(kReasonWaterMark);
                    info->pNetPlayBack->Pause_SpecialAdapter();
                }
            }
        }
    }
    // Any callback wakes a waiting start, media as well as a status reply. It comes last so that
    // nReplyCode is already stored when startPlayBack reads it.
    if (info->bWaitReply) SetEventEx(info->hReplyEvent);
    return answer;
}

// Thread entry around pbthreadproc. When the playback was stopped from its own callback,
// StopPlayBack has left the teardown to this thread, which does it here once the loop no longer
// touches the record.
unsigned int CSearchRecordAndPlayBack::pbthreadMain(void* record)
{
    SetCurrentThreadNameEx("PlayBack");
    const int result = pbthreadproc(record);
    auto* info = static_cast<st_NetPlayBack_Info*>(record);
    if (info && info->bSelfStop) {
        // Nobody will join this thread, so it detaches itself. Clearing bThreadStarted then keeps
        // joinThread, called by both stopSequence and destroyRecord, from waiting for the very
        // thread it runs on.
        pthread_detach(pthread_self());
        info->bThreadStarted = false;
        if (info->pModule) info->pModule->stopSequence(info);
        destroyRecord(info);
    }
    return static_cast<unsigned int>(result);
}

// Moves media from the buffer to the renderer or the caller's data callback, one bounded pass at a
// time, and reports the position after each pass. It returns when the exit event is set, when the
// data callback asks for a stop, or after the end has been reported.
int CSearchRecordAndPlayBack::pbthreadproc(void* record)
{
    auto* info = static_cast<st_NetPlayBack_Info*>(record);
    if (!info) return -1;
    const unsigned int started = GetTickCountEx();
    if (WaitForSingleObjectEx(info->hExitEvent, 0) == 0) return 0;
    bool produced = false;
    bool flushed = false;
    unsigned char piece[kPiece];
    // Read once, which works because startPlayBack stores pChannel before it creates this thread.
    const long handle = reinterpret_cast<long>(info->pChannel.load());
    for (;;) {
        bool idle = false, stopping = false;
        for (int i = 0; i < kPiecesPerPass; ++i) {
            const int got = info->pNetPlayBack->GetData(piece, kPiece);
            if (got <= 0) {
                idle = true;
                break;
            }
            if (info->pRender) {
                // DecDataLength is called after the renderer has accepted the piece. When it
                // refuses, the piece is not counted off the buffer, and the pass ends so that the
                // thread sleeps before it tries again.
                if (!info->pRender->Play(piece, got)) {
                    idle = true;
                    break;
                }
                // With a renderer the callback gets a copy of what is played, and its answer is
                // ignored. Without one, the answer below steers the loop.
                if (info->fDownLoadDataCallBack)
                    info->fDownLoadDataCallBack(handle, 0, piece, static_cast<uint32_t>(got), info->dwDataUser);
                info->pNetPlayBack->DecDataLength(got);
            } else if (!info->fDownLoadDataCallBack) {
                // With neither a renderer nor a data callback the piece is dropped, one per pass.
                // The buffer still drains, and the position moves on.
                info->pNetPlayBack->DecDataLength(got);
                produced = true;
                break;
            } else {
                const int taken =
                    info->fDownLoadDataCallBack(handle, 0, piece, static_cast<uint32_t>(got), info->dwDataUser);
                // The callback's answer: 0 means "not now", so the piece is not counted off; a
                // negative value stops the playback; a positive one accepts the piece. bSelfStop
                // is tested too because the callback may have called StopPlayBack on its own
                // handle.
                if (taken == 0) {
                    idle = true;
                    break;
                }
                if (taken < 0 || info->bSelfStop) {
                    stopping = true;
                    break;
                }
                info->pNetPlayBack->DecDataLength(got);
            }
            produced = true;
        }
        const uint64_t queued = static_cast<uint64_t>(info->pRender ? info->pRender->GetSourceBufferRemain() : 0) +
                                static_cast<uint64_t>(info->pNetPlayBack->GetSize());
        const uint64_t received = info->nReceivedBytes;
        // Played is what arrived less what still waits in the renderer and the buffer, in
        // kilobytes. With 5242880 bytes received and 1048576 queued it is 4096 above nBasePos. The
        // three counts are read at different moments, so a queue larger than the total counts as 0
        // instead of wrapping to a huge number.
        info->nPlayedPos = info->nBasePos + static_cast<uint32_t>((received > queued ? received - queued : 0) / 1024);
        // The end is also detected inside this block. Without a position callback the thread runs
        // on until the exit event is set or the data callback stops it.
        if (info->cbDownLoadPos) {
            const uint32_t played = info->nPlayedPos;
            // A position at or past the total is not reported; the end has its own mark,
            // 0xFFFFFFFF. Mode 0 (one file) reports kilobytes and mode 1 (by time) seconds, while
            // mode 2 (several channels) gets no reports.
            if (played < info->nTotalSize) {
                if (info->nPlayMode == 0)
                    info->cbDownLoadPos(handle, info->nTotalSize, played, info->dwPosUser);
                else if (info->nPlayMode == 1)
                    info->cbDownLoadPos(handle, info->nTotalTime, GetOffsetTimeByByte(*info, played), info->dwPosUser);
            }
            // Finished means that the channel has announced the end and the buffer is empty, or
            // that no piece at all came out within nSilentLimitMs of the start. One delivered
            // piece sets `produced` for good and rules out the second case. The unsigned tick
            // difference stays right when the counter wraps.
            const bool finished = (info->bDownLoadEnd && info->pNetPlayBack->GetSize() == 0) ||
                                  (!produced && GetTickCountEx() - started > info->nSilentLimitMs);
            bool end = false;
            if (finished) {
                if (info->pRender) {
                    // The renderer may still hold frames after the buffer has run dry. It is
                    // flushed once, and later passes wait until it reports empty, so the end is
                    // not announced before the last picture.
                    if (info->pRender->IsEmpty()) end = true;
                    else if (!flushed) {
                        info->pRender->Flush();
                        flushed = true;
                    }
                } else if (info->fDownLoadDataCallBack) {
                    end = true;
                }
            }
            if (end) {
                info->nPlayedPos = info->nTotalSize;
                if (info->nPlayMode == 0)
                    info->cbDownLoadPos(handle, info->nTotalSize, 0xFFFFFFFF, info->dwPosUser);
                else if (info->nPlayMode == 1)
                    info->cbDownLoadPos(handle, info->nTotalTime, 0xFFFFFFFF, info->dwPosUser);
                return 0;
            }
        }
        if (stopping) return 0;
        if (idle) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (WaitForSingleObjectEx(info->hExitEvent, 0) == 0) return 0;
    }
}

// Waits without a time limit, so it must not run on the playback thread itself. A second call does
// nothing, which lets stopSequence and destroyRecord both begin with it.
void CSearchRecordAndPlayBack::joinThread(st_NetPlayBack_Info* info)
{
    if (!info->bThreadStarted) return;
    SetEventEx(info->hExitEvent);
    WaitForSingleObjectEx(info->hThread, 0xFFFFFFFF);
    CloseThreadEx(info->hThread);
    info->bThreadStarted = false;
}

// Frees the record and what it owns, after stopSequence has closed the channel: until then the
// channel's callback still holds this pointer. The thread is joined first because it uses the
// buffer and the exit event.
void CSearchRecordAndPlayBack::destroyRecord(st_NetPlayBack_Info* info)
{
    joinThread(info);
    // Set once both events exist, so a start that failed earlier closes neither of them.
    if (info->bEventsMade) {
        CloseEventEx(info->hExitEvent);
        CloseEventEx(info->hReplyEvent);
        info->bEventsMade = false;
    }
    delete info->pNetPlayBack;
    info->pNetPlayBack = nullptr;
    delete info->pRecordFile;
    delete[] info->pRecordFiles;
    delete info;
}

// Takes a playback down in the order its parts depend on each other: the thread that feeds the
// renderer, the decoder, then the channel whose callback fills the buffer, and last the memory
// under that buffer. A failing step does not stop the later ones, and the first error is the one
// returned. Parts that were never set up are skipped, so startPlayBack uses it for failed starts
// too.
int CSearchRecordAndPlayBack::stopSequence(st_NetPlayBack_Info* info)
{
    int result = 0;
    joinThread(info);
    if (CQXVideoRender* render = info->pRender) {
        if (render->StopDec() < 0) {
            result = code(CLIENT_ERR_DECODER_STOP_FAILED);
        } else {
            render->SetDrawCallBack(nullptr, nullptr, nullptr, nullptr);
            render->SetDecCallBack(nullptr, nullptr);
            if (CRenderManager* registry = renders(*m_pManager)) registry->ReleaseRender(render);
        }
    }
    if (afk_channel_s* channel = info->pChannel) {
        // Asked for before the close, because the session is closed on this device and the channel
        // can't be asked afterwards.
        afk_device_s* device = channel->get_device ? channel->get_device(channel) : nullptr;
        // close answers 0 for failure. The session is closed in either case.
        if (channel->close(channel) == 0 && result == 0) result = code(CLIENT_ERR_CHANNEL_CLOSE_FAILED);
        CloseSession(*m_pManager, device, info->nConnectID);
    }
    // Cleared only now: the channel's callback reads it until the close.
    info->pRender = nullptr;
    // Goes back to the pool after the channel is closed, since a late packet would otherwise be
    // written into a block that may already have a new user.
    if (info->pBufferBlock) {
        m_pManager->ReleaseBlock(AFX_MEMPOOL_PLAYBACK, info->pBufferBlock);
        info->pBufferBlock = nullptr;
    }
    return result;
}

// Of two stops with the same handle, the one that takes the record off the list does the work and
// the other gets "invalid handle", so a record is torn down once.
int CSearchRecordAndPlayBack::StopPlayBack(long lPlayHandle)
{
    st_NetPlayBack_Info* info = nullptr;
    {
        // Taken out of the registry under the lock, stopped outside it: a
        // callback of this playback that calls a control then answers
        // "invalid handle" instead of waiting for the lock forever.
        Locked lock(m_csPlayBack);
        info = findPlayBack(lPlayHandle);
        if (!info) return code(CLIENT_ERR_INVALID_HANDLE);
        m_lstPlayBack.remove(info);
    }
    if (info->bThreadStarted && pthread_equal(pthread_self(), info->hThread.handle)) {
        // Called from this playback's own callback: its thread cannot wait
        // for itself, so it finishes the stop when it leaves.
        info->bSelfStop = true;
        SetEventEx(info->hExitEvent);
        return 0;
    }
    const int result = stopSequence(info);
    destroyRecord(info);
    return result;
}

// The common start behind all entry points. It opens a session, settles the list of files, builds
// the record, then sets up renderer, events, buffer, channel and thread in that order, and
// registers the record last. Each failure undoes what exists so far, sets the last error and
// returns 0.
long CSearchRecordAndPlayBack::startPlayBack(PlayBackStart& s)
{
    auto* device = reinterpret_cast<afk_device_s*>(s.login);
    auto fail = [this](unsigned int error) {
        m_pManager->SetLastError(error);
        return 0L;
    };
    m_pManager->GetPicInPicAblity(device, 3000);

    afk_download_channel_param_s param{};
    const int channel = s.file ? static_cast<int>(s.file->ch) : s.channel;
    const int session = OpenSession(*m_pManager, device, channel, kPlaybackKind, param.conn);
    if (session < 0) return fail(static_cast<unsigned int>(session));
    // Undoes the session while no channel exists. Once a channel is open, stopSequence closes the
    // session together with it.
    auto undoSession = [&] { CloseSessionLater(*m_pManager, device, param.conn.nConnectID); };

    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    std::vector<NET_RECORDFILE_INFO> files;
    if (s.file) {
        files.push_back(*s.file);
    } else if (s.multi) {
        // Several channels play as one stream, so no query is made: a single entry with the wanted
        // times stands for the list, and its size stays 0.
        NET_RECORDFILE_INFO window{};
        window.starttime = s.start;
        window.endtime = s.stop;
        files.push_back(window);
    } else {
        int type = 0;
        uint32_t timeFlag = 1;
        char card[128] = {};
        if (s.card) {
            // The card query carries the stop time behind the card number: card 1234 with a stop
            // at 2024-05-06 07:08:09 becomes "1234&&20240506070809". Text beyond 127 characters is
            // cut.
            snprintf(card, sizeof card, "%s&&%04d%02d%02d%02d%02d%02d", s.card, s.stop.dwYear, s.stop.dwMonth,
                     s.stop.dwDay, s.stop.dwHour, s.stop.dwMinute, s.stop.dwSecond);
            type = 10;
            timeFlag = 0;
        }
        std::list<NET_RECORDFILE_INFO*> found;
        auto query = [&]() {
            return Process_QueryRecordfile(device, s.channel, type, &s.start, &s.stop, s.card ? card : nullptr,
                                           net.nSearchRecordTime, timeFlag, found, 1);
        };
        // The query hands back entries allocated one by one. They are copied by value and deleted
        // here, so `files` owns all it holds.
        auto take = [&] {
            for (NET_RECORDFILE_INFO* entry : found) {
                files.push_back(*entry);
                delete entry;
            }
            found.clear();
        };
        if (s.direction == 1) {
            // Whole seconds, rounded up: 2500 ms gives 3 passes. 0 ms gives none, so the list
            // stays empty and the start fails with "no record found".
            const uint32_t passes = (s.waitTime + 999) / 1000;
            for (uint32_t pass = 0; pass < passes; ++pass) {
                const int result = query();
                if (result < 0) {
                    undoSession();
                    return fail(static_cast<unsigned int>(result));
                }
                if (found.empty()) break;
                // Backward play begins at the end of the window, so the query is repeated, a
                // second apart, until some file ends on the stop day at or after the stop time.
                // With a stop at 10:00:00, a last file ending at 09:58:00 leads to another pass.
                // The last pass takes what it has and logs a warning.
                bool reaches = false;
                for (NET_RECORDFILE_INFO* entry : found)
                    reaches = reaches || (DayNumber(entry->endtime) == DayNumber(s.stop) &&
                                          ClockNumber(entry->endtime) >= ClockNumber(s.stop));
                if (reaches || pass + 1 == passes) {
                    if (!reaches) SDK_LOG(LOG_LEVEL_WARNING, 0, "Query record over, but the result does not attach end time!");
                    take();
                    break;
                }
                for (NET_RECORDFILE_INFO* entry : found) delete entry;
                found.clear();
                std::this_thread::sleep_for(std::chrono::seconds(1));
            }
        } else if (s.synthetic && CachedFunctionInfo(device).playsWindowItself()) {
            NET_RECORDFILE_INFO whole{};
            whole.ch = static_cast<uint32_t>(s.channel);
            whole.starttime = s.start;
            whole.endtime = s.stop;
            files.push_back(whole);
        } else {
            const int result = query();
            if (result < 0) {
                undoSession();
                return fail(static_cast<unsigned int>(result));
            }
            take();
        }
        if (files.empty()) {
            SDK_LOG(LOG_LEVEL_ERROR, 0x90000018, "There is no searched result");
            undoSession();
            return fail(CLIENT_ERR_NO_RECORD_FOUND);
        }
    }

    auto* info = new (std::nothrow) st_NetPlayBack_Info;
    if (!info) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Failed to malloc memory, size: %d", 312);
        undoSession();
        return fail(CLIENT_ERR_NO_MEMORY);
    }
    info->nSilentLimitMs = m_nSilentLimitMs;
    info->pModule = this;
    // For failures once the record exists. Whether there was a channel is noted first, because the
    // record is gone when the session has to be undone.
    auto cleanUp = [&](unsigned int error) {
        const bool hadChannel = info->pChannel != nullptr;
        stopSequence(info);
        destroyRecord(info);
        if (!hadChannel) undoSession();
        return fail(error);
    };
    if (s.file) {
        info->pRecordFile = new (std::nothrow) NET_RECORDFILE_INFO(*s.file);
        if (!info->pRecordFile) return cleanUp(CLIENT_ERR_NO_MEMORY);
        // By file, the total is this one size and pRecordFiles stays null, which is how the
        // callback knows that no further file follows.
        info->nTotalSize = s.file->size;
        info->stStartTime = s.file->starttime;
        info->stEndTime = s.file->endtime;
        info->nChannelID = channel;
        info->nPlayMode = 0;
    } else {
        info->pRecordFiles = new (std::nothrow) NET_RECORDFILE_INFO[files.size()];
        if (!info->pRecordFiles) {
            SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Failed to malloc memory, size: %d",
                    static_cast<int>(files.size() * sizeof(NET_RECORDFILE_INFO)));
            return cleanUp(CLIENT_ERR_NO_MEMORY);
        }
        for (size_t i = 0; i < files.size(); ++i) {
            info->pRecordFiles[i] = files[i];
            info->nTotalSize += files[i].size;
            info->nTotalTime += static_cast<uint32_t>(GetOffsetTime(files[i].starttime, files[i].endtime));
        }
        info->nrflen = static_cast<int>(files.size());
        info->nChannelID = static_cast<int>(files[0].ch);
        info->nPlayMode = 1;
        info->stStartTime = s.start;
        info->stEndTime = s.stop;
        // Backward play starts at the last entry, index nrflen - 1, and the callback counts down
        // from there.
        info->ncurrf = s.direction == 1 ? info->nrflen - 1 : 0;
        info->bBackward = s.direction == 1 ? 1 : 0;
        if (s.multi) info->nPlayMode = 2;
    }
    info->cbDownLoadPos = s.pos;
    info->dwPosUser = s.posUser;
    info->fDownLoadDataCallBack = s.data;
    info->dwDataUser = s.dataUser;
    info->fDisConnectCallBack = s.disconnect;
    info->dwDisUser = s.disconnectUser;
    info->nConnectID = param.conn.nConnectID;
    info->bWaitReply = s.wait ? 1 : 0;

    if (s.window) {
        CRenderManager* registry = renders(*m_pManager);
        // A missing render manager is mapped to the same value as a failed GetRender, so one test
        // covers both.
        CQXVideoRender* render = registry ? registry->GetRender(s.window) : RenderUnavailable();
        if (render == RenderUnavailable()) {
            SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Failed to get render source.");
            return cleanUp(CLIENT_ERR_NO_MEMORY);
        }
        render->SetDrawCallBack(nullptr, nullptr, device, nullptr);
        // Stored before the decoder is started, so that cleanUp gives the renderer back if the
        // start fails.
        info->pRender = render;
        const int opened = !s.file && s.synthetic ? render->StartDecEx(1, 0, 0) : render->StartDec(1, 0);
        if (opened < 0) {
            SDK_LOG(LOG_LEVEL_ERROR, 0x9000000B, "Failed to open dec.");
            return cleanUp(CLIENT_ERR_DECODER_OPEN_FAILED);
        }
    }
    if (CreateEventEx(info->hExitEvent, 0, 0) != 0 || CreateEventEx(info->hReplyEvent, 1, 0) != 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Windows system error.Failed to create event.");
        return cleanUp(CLIENT_ERR_NO_MEMORY);
    }
    info->bEventsMade = true;
    m_pManager->SetPlayDisConnect(reinterpret_cast<CManager::fPlayDisConnect>(s.disconnect), s.disconnectUser);

    // The buffer stands before the channel opens: a device may answer the
    // start with data before the open returns, and those bytes are kept.
    info->pNetPlayBack = new (std::nothrow) CNetPlayBack(NetPlayBack_CallBack{&NetPlayBack_ReadDataPauseFunc, info});
    if (!info->pNetPlayBack) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Failed to malloc memory.");
        return cleanUp(CLIENT_ERR_NO_MEMORY);
    }
    info->pBufferBlock = m_pManager->GetMemBlock(AFX_MEMPOOL_PLAYBACK);
    if (!info->pBufferBlock) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Windows system error.Failed to get memory block.");
        return cleanUp(CLIENT_ERR_NO_MEMORY);
    }
    // The setting counts megabytes, and 0 stands for 4, that is 4194304 bytes.
    const int bufferBytes = (net.byPlaybackBufSize ? net.byPlaybackBufSize : 4) * 1024 * 1024;
    info->pNetPlayBack->InitBuffer(info->pBufferBlock, bufferBytes);

    param.fnCallback = &NetPlayBackCallBackFunc;
    param.pUser = info;
    // Must name the same file as ncurrf does, the last one for backward play, because the callback
    // finds the next file from that index.
    const NET_RECORDFILE_INFO& first = s.file ? *s.file : files[s.direction == 1 ? files.size() - 1 : 0];
    const int timeMode = s.synopsis ? static_cast<int>(s.synopsis->mode) : s.file ? DeviceInt(device, 83) : CLIENT_PLAYBACK_TIME_MODE_TIME;
    fillChannelParam(param, first, info->nChannelID, timeMode, s.file ? 0 : s.direction);
    param.nMode = s.multi ? kDownloadMulti : s.synopsis ? kDownloadSynopsis : kDownloadRecord;
    if (s.multi) param.multi = *s.multi;
    if (s.synopsis) {
        param.synopsis = s.synopsis->file;
        param.nSynopsisFileKind = s.synopsis->kind;
        param.nSynopsisTaskId = s.synopsis->task;
        param.nSynopsisIsTime = s.synopsis->mode;
        param.nStartOffsetKB = s.synopsis->startKB;
        param.nEndOffsetKB = s.synopsis->endKB;
    }
    param.byIFrames = static_cast<uint8_t>(s.cut);
    param.nTransaction = static_cast<uint32_t>(m_pManager->GetPacketSequence());
    int error = 0;
    afk_channel_s* opened = device->open_channel(device, kPlaybackKind, &param, &error);
    // With no channel, cleanUp undoes the session itself and the device's error code becomes the
    // last error.
    if (!opened) return cleanUp(static_cast<unsigned int>(error));
    info->pChannel = opened;
    // The renderer got its device before the open, when there was no channel to give. Now it
    // learns the channel as well.
    if (info->pRender) info->pRender->SetDrawCallBack(nullptr, nullptr, device, opened);

    unsigned int threadId = 0;
    if (CreateThreadEx(info->hThread, 0, &pbthreadMain, info, 0, &threadId) != 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Windows system error.Failed to create thread.");
        return cleanUp(CLIENT_ERR_NO_MEMORY);
    }
    info->bThreadStarted = true;
    if (s.wait) {
        // Returns as soon as NetPlayBackCallBackFunc has run once, even if it ran before this wait
        // began. If it has not run within waitTime, the whole playback is taken down again.
        const int waited = WaitForSingleObjectEx(info->hReplyEvent, s.waitTime);
        ResetEventEx(info->hReplyEvent);
        if (waited != 0) {
            SDK_LOG(LOG_LEVEL_ERROR, 0x90000002, "Protocol error it may result from network timeout.");
            return cleanUp(CLIENT_ERR_TIMEOUT);
        }
        switch (info->nReplyCode.load()) {
        case 0:
        case 10: break;
        case 1: SDK_LOG(LOG_LEVEL_ERROR, 0x9000017B, "User is less of right."); return cleanUp(CLIENT_ERR_NO_RIGHT);
        case 2:
            SDK_LOG(LOG_LEVEL_ERROR, 0x9000004F, "The device does not support current operation.");
            return cleanUp(CLIENT_ERR_NOT_OFFERED);
        case 3:
            SDK_LOG(LOG_LEVEL_ERROR, 0x90000050, "Device resources is not sufficient.");
            return cleanUp(CLIENT_ERR_NO_DEVICE_RESOURCES);
        case 4:
            SDK_LOG(LOG_LEVEL_ERROR, 0x9000017F, "Device failed to get data.");
            return cleanUp(CLIENT_ERR_NO_REPLY_DATA);
        default: return cleanUp(m_pManager->GetLastError());
        }
    }
    // Registered last, so no other call can find a half-built record. Until this point a control
    // called from one of the playback's callbacks finds no such handle.
    Locked lock(m_csPlayBack);
    m_lstPlayBack.push_back(info);
    return reinterpret_cast<long>(opened);
}

// Sets the last error itself, so the entry points just return 0 when it says no. They call it
// before they look at their other arguments.
bool CSearchRecordAndPlayBack::liveLogin(long lLoginID)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) >= 0) return true;
    SDK_LOG(LOG_LEVEL_ERROR, 0x90000009, "Invalid login handle:%p", static_cast<void*>(device));
    m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
    return false;
}

long CSearchRecordAndPlayBack::PlayBackByTimeEx(long lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                                NET_TIME* lpStopTime, fDownLoadPosCallBack cbDownLoadPos,
                                                long dwPosUser, void* hWnd, fDataCallBack fDownLoadDataCallBack,
                                                long dwDataUser, int nPlayDirection, uint32_t nCutFrameRate,
                                                fPlayDisConnectCallBack fDisConnectCallBack, long dwDisUser,
                                                uint32_t bWait, uint32_t dwWaitTime, char* pchCardid)
{
    if (!liveLogin(lLoginID)) return 0;
    // Both times are needed, and at least one place for the media to go: a window or a data
    // callback.
    if (!lpStartTime || !lpStopTime || (!hWnd && !fDownLoadDataCallBack)) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001,
                "Invalid param(lpStartTime):%p, (lpStopTIme):%p, (!hWnd && !fDownLoadDataCallBack):%p,%p",
                static_cast<void*>(lpStartTime), static_cast<void*>(lpStopTime), hWnd,
                reinterpret_cast<void*>(fDownLoadDataCallBack));
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    PlayBackStart s;
    s.login = lLoginID;
    s.channel = nChannelID;
    s.start = *lpStartTime;
    s.stop = *lpStopTime;
    s.route(cbDownLoadPos, dwPosUser, hWnd, fDownLoadDataCallBack, dwDataUser, nCutFrameRate, fDisConnectCallBack,
            dwDisUser);
    s.direction = nPlayDirection == 1 ? 1 : 0;
    s.wait = bWait;
    s.waitTime = dwWaitTime;
    s.card = pchCardid;
    return startPlayBack(s);
}

long CSearchRecordAndPlayBack::PlayBackByTime(long lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                              NET_TIME* lpStopTime, fDownLoadPosCallBack cbDownLoadPos,
                                              long dwPosUser, void* hWnd)
{
    if (!liveLogin(lLoginID)) return 0;
    if (!lpStartTime || !lpStopTime || !hWnd) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    PlayBackStart s;
    s.login = lLoginID;
    s.channel = nChannelID;
    s.start = *lpStartTime;
    s.stop = *lpStopTime;
    s.pos = cbDownLoadPos;
    s.posUser = dwPosUser;
    s.window = hWnd;
    // Makes startPlayBack query the files even on a device that could play the window itself, and
    // open the decoder with StartDec instead of StartDecEx.
    s.synthetic = false;
    return startPlayBack(s);
}

long CSearchRecordAndPlayBack::PlayBackByTimeProxy(long lLoginID, tagNET_IN_PLAYBACK_BYTIME_PROXY* pInParam,
                                                   tagNET_OUT_PLAYBACK_BYTIME_PROXY*)
{
    if (!pInParam) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    tagNET_IN_PLAYBACK_BYTIME_PROXY in{};
    // InterfaceParamConvert reads this size to learn how much room `in` has, so it must be set
    // before the call. Members that an older, shorter caller's record lacks keep the zeros from
    // the initialiser.
    in.dwSize = sizeof in;
    InterfaceParamConvert(pInParam, &in);
    return PlayBackByTimeEx(lLoginID, in.nChannelID, in.lpStartTime, in.lpStopTime, in.cbDownLoadPos, in.dwPosUser,
                            in.hWnd, in.fDownLoadDataCallBack, in.dwDataUser, 0, 0, nullptr, 0, 0, 10000,
                            in.szCardID[0] ? in.szCardID : nullptr);
}

long CSearchRecordAndPlayBack::PlayBackByRecordFile(long lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                                    fDownLoadPosCallBack cbDownLoadPos, long dwUserData)
{
    // This variant passes no data callback on, so a window is the one place its media can go.
    if (!hWnd) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    return PlayBackByRecordFileEx(lLoginID, lpRecordFile, hWnd, cbDownLoadPos, dwUserData, nullptr, 0, 0, nullptr, 0,
                                  0, 0, nullptr);
}

long CSearchRecordAndPlayBack::PlayBackByRecordFileEx(long lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                                      fDownLoadPosCallBack cbDownLoadPos, long dwPosUser,
                                                      fDataCallBack fDownLoadDataCallBack, long dwDataUser,
                                                      uint32_t nCutFrameRate,
                                                      fPlayDisConnectCallBack fDisConnectCallBack, long dwDisUser,
                                                      uint32_t bWait, uint32_t dwWaitTime, char* pchCardid)
{
    if (!liveLogin(lLoginID)) return 0;
    if (!lpRecordFile || (!hWnd && !fDownLoadDataCallBack)) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    PlayBackStart s;
    s.login = lLoginID;
    s.file = lpRecordFile;
    s.route(cbDownLoadPos, dwPosUser, hWnd, fDownLoadDataCallBack, dwDataUser, nCutFrameRate, fDisConnectCallBack,
            dwDisUser);
    s.wait = bWait;
    s.waitTime = dwWaitTime;
    s.card = pchCardid;
    return startPlayBack(s);
}

long CSearchRecordAndPlayBack::PlayBackByRecordFileProxy(long lLoginID, tagNET_IN_PLAYBACK_BYFILE_PROXY* pInParam,
                                                         tagNET_OUT_PLAYBACK_BYFILE_PROXY*)
{
    if (!pInParam) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    tagNET_IN_PLAYBACK_BYFILE_PROXY in{};
    in.dwSize = sizeof in;
    InterfaceParamConvert(pInParam, &in);
    return PlayBackByRecordFileEx(lLoginID, in.lpRecordFile, in.hWnd, in.cbDownLoadPos, in.dwPosUser,
                                  in.fDownLoadDataCallBack, in.dwDataUser, 0, nullptr, 0, 0, 10000,
                                  in.szCardID[0] ? in.szCardID : nullptr);
}

long CSearchRecordAndPlayBack::MultiPlayBack(long lLoginID, __NET_MULTI_PLAYBACK_PARAM* pParam)
{
    if (!liveLogin(lLoginID)) return 0;
    if (!pParam || pParam->dwSize == 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    __NET_MULTI_PLAYBACK_PARAM in{};
    in.dwSize = sizeof in;
    InterfaceParamConvert(pParam, &in);
    afk_multiplayback_info multi{};
    // The device reads 1-based channel numbers joined by "&"; a number that
    // would not fit whole in 127 characters is left out with those after it.
    std::string channels;
    // Clamped to 0..64 before it bounds the loop over nChannels, so a negative count yields an
    // empty list. Channels 0, 1 and 5 become "1&2&6".
    const int count = std::max(0, std::min(in.nChannelNum, 64));
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(in.nChannels[i] + 1);
        if (channels.size() + (channels.empty() ? 0 : 1) + number.size() > 127) break;
        channels += (channels.empty() ? "" : "&") + number;
    }
    snprintf(multi.szSubChannels, sizeof multi.szSubChannels, "%s", channels.c_str());
    multi.nType = in.nType;
    multi.stStartTime = in.stStartTime;
    multi.stEndTime = in.stEndTime;
    multi.nFrameRate = in.nFPS;
    multi.nBitRate = in.nBitRate;
    memcpy(multi.szResolution, in.szResolution, 16);
    // The 16 bytes copied above may hold no terminator, so one is put behind them.
    multi.szResolution[16] = '\0';
    PlayBackStart s;
    s.login = lLoginID;
    s.start = in.stStartTime;
    s.stop = in.stEndTime;
    s.window = in.hWnd;
    s.data = in.fDownLoadDataCallBack;
    s.dataUser = in.dwDataUser;
    s.multi = &multi;
    s.synthetic = false;
    return startPlayBack(s);
}

// Plays a synopsis file as a playback by file: a made-up record entry carries times and size for
// the shared start, and SynopsisStart carries what the device needs besides. Both are locals,
// which suffices because startPlayBack copies them before it returns.
long CSearchRecordAndPlayBack::PlayBackBySynopsisFile(long lLoginID, tagNET_SynopsisFileInfo* lpRecordFile,
                                                      void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                                      long dwPosUser, fDataCallBack fDownLoadDataCallBack,
                                                      long dwDataUser, long, uint32_t nCutFrameRate,
                                                      fPlayDisConnectCallBack fDisConnectCallBack, long dwDisUser,
                                                      uint32_t, uint32_t)
{
    if (!liveLogin(lLoginID)) return 0;
    if (!lpRecordFile || lpRecordFile->dwSize == 0 || (!hWnd && !fDownLoadDataCallBack)) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    tagNET_SynopsisFileInfo in{};
    in.dwSize = sizeof in;
    copyCovered(lpRecordFile, &in);
    terminate(in.szFilePath);
    SynopsisStart synopsis;
    synopsis.file.stStartTime = in.stuStartTime;
    synopsis.file.stEndTime = in.stuEndTime;
    synopsis.file.nDriveNo = in.nDriveNo;
    synopsis.file.nCluster = in.nClusterNo;
    snprintf(synopsis.file.szFileDir, sizeof synopsis.file.szFileDir, "%s", in.szFilePath);
    synopsis.kind = in.byFileType;
    synopsis.task = in.nTaskID;
    synopsis.mode = in.byMode;
    synopsis.startKB = in.nStartOffset;
    synopsis.endKB = in.nEndOffset;
    // The entry the playback reports its position against.
    NET_RECORDFILE_INFO entry{};
    entry.starttime = in.stuStartTime;
    entry.endtime = in.stuEndTime;
    // In mode 2 the total is the part between the offsets: 2000 to 5000 gives 3000. An end at or
    // before the start gives 0, where the plain subtraction could wrap.
    entry.size = in.byMode == 2 ? (in.nEndOffset > in.nStartOffset ? in.nEndOffset - in.nStartOffset : 0)
                                : in.nFileLength;
    // One byte less than the field, so the zero from the initialiser remains as the terminator of
    // a long path.
    memcpy(entry.filename, in.szFilePath, sizeof entry.filename - 1);
    PlayBackStart s;
    s.login = lLoginID;
    s.file = &entry;
    s.synopsis = &synopsis;
    s.route(cbDownLoadPos, dwPosUser, hWnd, fDownLoadDataCallBack, dwDataUser, nCutFrameRate, fDisConnectCallBack,
            dwDisUser);
    return startPlayBack(s);
}

void InterfaceParamConvert(const __NET_MULTI_PLAYBACK_PARAM* from, __NET_MULTI_PLAYBACK_PARAM* to)
{
    copyCovered(from, to);
    // The terminator is written when the target's own size covers the whole record. In a shorter
    // record the text field may lie past its end.
    if (to && to->dwSize >= sizeof *to) terminate(to->szResolution);
}

void InterfaceParamConvert(const tagNET_IN_START_QUERY_RECORDFILE* from, tagNET_IN_START_QUERY_RECORDFILE* to)
{
    copyCovered(from, to);
}

void InterfaceParamConvert(const tagNET_IN_PLAYBACK_BYTIME_PROXY* from, tagNET_IN_PLAYBACK_BYTIME_PROXY* to)
{
    copyCovered(from, to);
    if (to && to->dwSize >= sizeof *to) terminate(to->szCardID);
}

void InterfaceParamConvert(const tagNET_IN_PLAYBACK_BYFILE_PROXY* from, tagNET_IN_PLAYBACK_BYFILE_PROXY* to)
{
    copyCovered(from, to);
    if (to && to->dwSize >= sizeof *to) terminate(to->szCardID);
}
