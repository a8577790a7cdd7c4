// One video-analysis state subscription: its kind-51 channel (the handle),
// the caller's callback, the reply buffer the channel fills and the wake
// event of the attach.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/osIndependent.h"
#include "events/ReqAttachVideoAnalyse.h"

class afk_channel_s;
class afk_device_s;

class CVideoAnalyseStateInfo {
public:
    CVideoAnalyseStateInfo() { CreateEventEx(wake, 1, 0); }
    ~CVideoAnalyseStateInfo() { CloseEventEx(wake); }
    CVideoAnalyseStateInfo(const CVideoAnalyseStateInfo&) = delete;
    CVideoAnalyseStateInfo& operator=(const CVideoAnalyseStateInfo&) = delete;

    static const int kReplyBytes = 1024;
    afk_channel_s* channel = nullptr;
    afk_device_s* device = nullptr;
    fVideoAnalyseState callback = nullptr;
    long user = 0;
    std::unique_ptr<unsigned char[]> reply{new unsigned char[kReplyBytes + 4]()};
    int replyLength = 0;
    unsigned int objectId = 0;
    // The attach's answer, taken by the channel's callback before it wakes
    // the call: the pushes behind it reuse the reply buffer.
    std::string answer;
    COSEvent wake;
};
