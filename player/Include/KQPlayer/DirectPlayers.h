#pragma once
// Players of a logged-in device, fed through the device SDK's exported
// interface: CDirectRTPlayer plays the live view of one channel. Blocks
// arrive on the device SDK's threads and reach the player only while it is
// in the live-player set.
#include <atomic>
#include <cstdint>

#include "KQPlayer/StreamPlayer.h"

struct NET_TIME;

namespace Velkor {
namespace KQCommon {

// What the device players share: their place in the live-player set, the
// device SDK handles, the blocks into the play port and the report of a
// lost connection.
template <class Base>
class DirectPlayerBase : public Base {
public:
    bool isAsyncPlayer() override { return false; }
    int onData(unsigned char* data, int, int size) { return this->inputData(data, 0, size); }
    void* getPlayhandle() { return reinterpret_cast<void*>(m_playHandle.load()); }
    // onPlayerResult(context, -1, 3), when a listener is set.
    void reportDisconnect(const char* tag, const char* message, int event);

protected:
    DirectPlayerBase();
    // Leaves the set first, so no device SDK callback is under way when the
    // stream closes.
    void leaveSet();
    void playStep(const char* step);

    // The device SDK's play handle (written on the task thread, read by the
    // logs of other threads) and the login handle the stream was opened on.
    std::atomic<long> m_playHandle{0};
    long m_loginHandle = 0;
};

class CDirectRTPlayer : public DirectPlayerBase<StreamLiveBroadcastPlayer> {
public:
    ~CDirectRTPlayer() override;
    int getPlayerType() override { return PLAYER_LIVE; }
    int getStream() override;
    int closeStream() override;
    // The device keeps sending while the play port is paused.
    int pauseStream() override { return 0; }
    int resumeStream() override { return 0; }
    bool isEqualRealPlayHandle(void* handle) { return getPlayhandle() == handle; }
};

class CDirectPBPlayer : public DirectPlayerBase<StreamPlaybackPlayer> {
public:
    ~CDirectPBPlayer() override;
    int getPlayerType() override { return PLAYER_PLAYBACK; }
    int getStream() override;
    // Opens the playback of the camera's channel between two UTC times.
    int getStreamByTime(long startTime, long endTime);
    // `offset` seconds after the camera's start time.
    int seekByTime(long offset) override;
    int closeStream() override;
    // Hold and release the delivery at the device SDK: 0 done, -1 refused.
    int pauseStream() override;
    int resumeStream() override;
    void downloadFinished() { notifyStreamDataEnd(); }
};

// Device SDK callbacks; the user value is the player's address.
void RealDataCallBackEx(long realHandle, unsigned dataType, unsigned char* buffer, unsigned size, int param, long user);
void fRealPlayDisConnect(long handle, int event, void* param, long long user);
void fPlayBackDisConnect(long handle, int event, void* param, long user);
// Playback data: 1 taken, 0 refused (offered again later).
int dataProc(long playHandle, unsigned dataType, unsigned char* buffer, unsigned size, long user);
void downloadStatProc(long playHandle, unsigned totalSize, unsigned downloadedSize, long user);
// Calendar time in the process's time zone; all zero when it cannot be had.
NET_TIME UTC2NetTime(long utcSeconds);

}  // namespace KQCommon
}  // namespace Velkor
