#pragma once
// The stream sources of the RTSP server as the session library calls them:
// a live source per stream id and a playback source per URL, made by the
// server's create procedures. Integer results are negative on failure.

#include "Infra/Function.h"
#include "Infra/Time.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/TransformatParameter.h"

namespace Velkor {
namespace StreamRuv {

// Event procedure: an event code and the stream description (code 0 when the
// source is ready). Data procedure: a media index and a frame.
typedef Infra::TFunction2<void, int, const TransformatParameter&> StreamEventProc;
typedef Infra::TFunction2<void, int, CMediaFrame&> StreamDataProc;

class ILiveStreamSource {
public:
    virtual ~ILiveStreamSource() {}
    virtual int init(StreamEventProc proc) = 0;
    virtual int start(StreamDataProc proc) = 0;
    virtual void stop() = 0;
    // Asks the encoder for a key frame.
    virtual int setIFrame() = 0;
    virtual int getPacketType() = 0;
    // count: room on entry, number filled on return.
    virtual void getSSRC(unsigned* list, int& count) = 0;
    virtual int enableOneMedia(int index) = 0;
    virtual int disableOneMedia(int index) = 0;
    virtual void destroy() = 0;
};

enum opiontype { optionKeyFramesOnly = 0 };

class IVodStreamSource {
public:
    virtual ~IVodStreamSource() {}
    virtual int init(StreamEventProc) { return -1; }
    virtual int start(StreamDataProc) { return -1; }
    virtual int stop() { return -1; }
    virtual int enableOneMedia(int) { return -1; }
    virtual int disableOneMedia(int) { return -1; }
    virtual void destroy() = 0;
    virtual int getSSRC(unsigned*, int&) { return -1; }
    virtual int pause() { return -1; }
    virtual int resume() { return -1; }
    virtual int setSpeed(float) { return -1; }
    virtual int seekByTime(const Infra::CTime&) { return -1; }
    virtual int stepFrame(int, bool) { return -1; }
    virtual int getTime(Infra::CTime&) { return -1; }
    virtual int getSpeed(float&) { return -1; }
    virtual int getFileRange(unsigned long long&) { return -1; }
    virtual int getFileRange(Infra::CTime&, Infra::CTime&) { return -1; }
    virtual int limit(const Infra::CTime&, const Infra::CTime&) { return -1; }
    virtual int getPacketType() { return -1; }
    virtual bool newPlay() { return false; }
    virtual int getFileRange(long long&, long long&) { return -1; }
    virtual int getCurPos(long long&) { return -1; }
    virtual int seekByByte(long long) { return -1; }
    virtual int limit(const long long&, const long long&) { return -1; }
    // optionKeyFramesOnly: the pointer names one byte.
    virtual int setOption(opiontype, void*) { return -1; }
    virtual int seekByIndex(int) { return -1; }
};

typedef Infra::TFunction1<ILiveStreamSource*, const char*> LiveSourceCreateProc;
typedef Infra::TFunction1<IVodStreamSource*, const char*> VodSourceCreateProc;

} // namespace StreamRuv
} // namespace Velkor
