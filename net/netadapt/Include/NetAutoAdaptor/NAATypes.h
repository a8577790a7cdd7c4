#pragma once
// Records shared by the adaptation engine and its callers: who a consumer is,
// how its policy is configured, a network judgement, and the frame interface
// through which producers hand frames to the engine.

#include <cstdint>

namespace Velkor {
namespace NetAutoAdaptor {

struct UserInfo {
    int32_t ChannelId;
    int32_t StreamType; // 0 main stream, other values auxiliary
    int32_t Uid;
};

struct NAAConfig {
    uint32_t flags;        // 0x100 drop frames on congestion; bits 0 and 3 encoder adjustment
    int32_t maxQueueDelay; // ms: the network is judged worst at this delay
    int32_t bufferSize;    // KiB; 0 keeps the queue's capacity
    int32_t threshold;     // ms: above this queue delay the consumer is congested
    int32_t statSlot;      // ms between two network judgements
    int32_t resumeSlot;    // ms before the encoder may rise again
    uint8_t role;          // 0: drives its own encoder adjustment; else only broadcasts
};

enum : uint32_t {
    NAA_FLAG_ADJUST_BITRATE = 0x1,
    NAA_FLAG_ADJUST_ENCODER = 0x8,
    NAA_FLAG_DROP_FRAME = 0x100,
};

extern NAAConfig g_configDefault;
extern NAAConfig g_configQuality;
extern NAAConfig g_configFluency;
extern NAAConfig g_configRealtime;

struct NetInfo {
    uint32_t bandwidth; // kbit/s
    uint32_t delay;     // ms
    int32_t method;     // 0 no change, 1 decrease, 2 increase
};

enum BufferStrategy { BUFFER_STRATEGY_DEFAULT = 0, BUFFER_STRATEGY_FLUENCY = 1, BUFFER_STRATEGY_REALTIME = 2 };
const char* bufferStrategyToStr(int strategy);

enum Algorithm {
    ALG_NONE = 0,
    ALG_SLOWRESUME = 1,
    ALG_FORCESYNC = 2,
    ALG_ESTBW_TCP = 3,
    ALG_DROPALL = 4,
    ALG_PATH_MEMORY = 5,
    ALG_VAR_LINEAR = 6,
    ALG_MIN_BITRATE_RATIO = 7,
    ALG_SVC = 8,
    ALG_LINEADJUST = 16,
    ALG_LGOP_REFI = 32,
};
const char* algorithmToStr(int alg);

// Frame levels: 1 key frames, 2..10 less important video, -11 audio.
enum { FRAME_LEVEL_AUDIO = -11, FRAME_LEVEL_MAX = 10 };

// A frame as the engine sees it: one byte sequence with a read position.
class IMediaFrame {
public:
    virtual ~IMediaFrame() {}
    virtual const uint8_t* buffer() = 0;
    virtual int length() = 0;
    virtual void setLevel(int level) = 0;
    virtual void setSequence(int sequence) = 0;
    virtual void setChannel(int channel) = 0;
    virtual void setStreamType(int type) = 0;
    virtual void setUtc(uint64_t utc) = 0;
    virtual void setPts(uint64_t pts) = 0;
    virtual int getLevel() = 0;
    virtual int getSequence() = 0;
    virtual int getChannel() = 0;
    virtual int getStreamType() = 0;
    virtual uint64_t getUtc() = 0;
    virtual uint64_t getPts() = 0;
    virtual int seek(int n) = 0;
    virtual bool valid() = 0;
};

// The encoder's configuration as the engine may read and change it.
class IEncodeConfig {
public:
    virtual ~IEncodeConfig() {}
    virtual int getTmpConfig(void* config) = 0;
    virtual int setTmpConfig(const void* config) = 0;
    virtual int getBitrateRange(int& low, int& high) = 0;
    virtual int getConfig(void* config) = 0;
};

// The process-wide word whose bits select the engine's diagnostic lines.
uint32_t& intraDebugLevel();

} // namespace NetAutoAdaptor
} // namespace Velkor
