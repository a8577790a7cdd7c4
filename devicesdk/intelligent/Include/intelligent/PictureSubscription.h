// Intelligent-picture subscriptions: the records a caller passes to choose
// events, flags and paths, the caller's callback, and the record of one
// subscription, whose channel address is the caller's handle.
#pragma once

#include <cstdint>
#include <memory>

#include "Platform/osIndependent.h"
#include "devicesdk/TrafficSdk.h"

class CManager;
class afk_device_s;
class afk_channel_s;

// Handle, event type, event record, picture bytes and their size, user
// value, sequence (0 first of several, 1 middle, 2 last), transfer state.
using fRealLoadPicCallBack = int (*)(long handle, unsigned int eventType, void* eventInfo, unsigned char* buffer,
                                     unsigned int bufferSize, long user, int sequence, void* reserved);

// "NeedData" left out of the request.
const unsigned int kNeedDataUnset = 0xFFFFFFFF;

// One picture subscription: the channel writes the attach result and wakes
// the opener; pushes read the callback and the client texts.
struct CLoadPictureInfo {
    CLoadPictureInfo() { CreateEventEx(wake, 1, 0); }
    ~CLoadPictureInfo() { CloseEventEx(wake); }
    CLoadPictureInfo(const CLoadPictureInfo&) = delete;
    CLoadPictureInfo& operator=(const CLoadPictureInfo&) = delete;

    afk_channel_s* channel = nullptr;
    int channelNumber = 0;
    fRealLoadPicCallBack callback = nullptr;
    long user = 0;
    char* receiveBuffer = nullptr; // the channel brings its own
    int receiveBufferSize = 0;
    int receivedLength = 0;
    int attachResult = 0;
    COSEvent wake;
    // The channel's close repeats the attach text as the detach.
    std::unique_ptr<char[]> requestText;
    afk_device_s* device = nullptr;
    // Live subscriptions only: the acknowledgements of uploads go through it.
    CManager* manager = nullptr;
    char clientId[64] = {};
    char clientIp[32] = {};
};
