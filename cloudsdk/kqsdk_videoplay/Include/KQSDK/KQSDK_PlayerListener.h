#pragma once
// Events of one video window's play, implemented by the caller. The first
// argument is always the window index given to KQSDK_VideoPlay::initVideoPlay.
// Events come on the cloud SDK's threads (request threads, player threads,
// the login component's thread), also concurrently with one another and
// with the caller's own calls into the facade.
#include "StrovinExport.h"

class STROVIN_API KQSDK_PlayerListener {
public:
    virtual ~KQSDK_PlayerListener() = default;

    // resultSource: 0 RTSP (code is the RTSP client's state), 1 cloud
    // recording, 2 local file, 3 device SDK (-1 preparation failed or the
    // connection was lost, -2 the device was disconnected), 5 a request that
    // failed before any player started (-1).
    virtual void onPlayerResult(int index, int code, int resultSource) = 0;
    virtual void onResolutionChanged(int index, int width, int height) = 0;
    virtual void onPlayBegan(int index) = 0;
    // The size of each received block, as the player reports it.
    virtual void onReceiveData(int index, int size) = 0;
    // `data` is valid only during the call.
    virtual void onStreamCallback(int index, const unsigned char* data, unsigned int length) = 0;
    virtual void onPlayFinished(int index) = 0;
    virtual void onPlayerTime(int index, long time) = 0;
    virtual void onBadFile(int index) = 0;
    virtual void onFrameLost(int index) = 0;
    virtual void onRecordStop(int index, int error) = 0;
    virtual void onFileTime(int index, long beginTime, long endTime) = 0;
};
