#pragma once
// One consumer's bounded queue of frames waiting to be sent: video and audio
// kept apart, counted per priority level, with the drop primitives that the
// adaptation policy uses under congestion. No lock: the policy's mutex guards it.

#include <cstdint>
#include <list>

#include "Memory/SharedPtr.h"
#include "NetAutoAdaptor/NAATypes.h"
#include "NetAutoAdaptor/SharedOptions.h"

namespace Velkor {
namespace NetAutoAdaptor {

struct DropMethod {
    int32_t level;
};

class CFrameQueue {
public:
    typedef Memory::TSharedPtr<IMediaFrame> FramePtr;

    CFrameQueue(const CSharedOptions& options, uint32_t capacity);

    int pushFrame(const FramePtr& frame);
    int popFrame(FramePtr& frame);
    int getFrame(FramePtr& frame) const;
    uint32_t busyCount(int level) const;
    uint32_t busySize(int level) const;
    uint32_t idleSize() const { return m_capacity - m_bytes[0]; }
    int maxBusyLevel() const;
    uint64_t delay(uint64_t now) const;
    int reserveBufferSize(uint32_t length, int level);
    int clearGOP(const DropMethod& method);
    int clearGTLevel(const DropMethod& method);
    uint32_t adjustBufferSize(uint32_t capacity);
    bool resumeTailDrop(int level);
    int setShieldLevel(int level);
    int clearCount(const DropMethod&) { return 0; }
    void reset();
    void dump() const;

    uint32_t capacity() const { return m_capacity; }
    int tailDropLevel() const { return m_tailDropLevel; }

private:
    bool isKeyLevel(int level) const;
    void forget(int level, uint32_t length);
    std::list<FramePtr>::iterator dropVideo(std::list<FramePtr>::iterator it);
    int clearAudio();

    const CSharedOptions* m_options;
    std::list<FramePtr> m_video;
    std::list<FramePtr> m_audio;
    uint32_t m_capacity;
    uint32_t m_bytes[FRAME_LEVEL_MAX + 1] = {};
    uint32_t m_frames[FRAME_LEVEL_MAX + 1] = {};
    uint32_t m_audioBytes = 0;
    uint32_t m_audioFrames = 0;
    uint32_t m_shieldSet = 0;
    int m_tailDropLevel = 0;
};

} // namespace NetAutoAdaptor
} // namespace Velkor
