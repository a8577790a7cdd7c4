// Intelligent-picture subscriptions: the records a caller passes to choose
// events, flags and paths, the caller's callback, and the record of one
// subscription, whose channel address is the caller's handle.
#pragma once

#include <cstdint>
#include <memory>

#include "Platform/osIndependent.h"

class CManager;
class afk_device_s;
class afk_channel_s;

// Handle, event type, event record, picture bytes and their size, user
// value, sequence (0 first of several, 1 middle, 2 last), transfer state.
using fRealLoadPicCallBack = int (*)(long handle, unsigned int eventType, void* eventInfo, unsigned char* buffer,
                                     unsigned int bufferSize, long user, int sequence, void* reserved);

struct LOADPIC_EXTRA {
    int nKind; // 1 event list, 16 flag filter, 256 path kinds
    void* pBody;
};

struct LOADPIC_EVENT_LIST {
    uint32_t nCount;
    uint32_t* pEventCodes;
    int nInternal;
};

struct LOADPIC_FLAG_FILTER {
    uint32_t nSize;
    LOADPIC_EVENT_LIST* pEvents;
    uint32_t nFlagMask; // bits 0-6: "*", "Timing", "Manual", "Marked", "Event", "Mosaic", "Cutout"
};

struct LOADPIC_PATH_KINDS {
    int nCount; // cut to 16, also in the caller's record
    int nKinds[16]; // 0 "LocalPath", 1 "FTPPath", 2 "VideoPath"
};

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
