#include "NetAutoAdaptor/FrameQueue.h"

#include "NAALog.h"

namespace Velkor {
namespace NetAutoAdaptor {

CFrameQueue::CFrameQueue(const CSharedOptions& options, uint32_t capacity)
    : m_options(&options), m_capacity(capacity)
{
}

bool CFrameQueue::isKeyLevel(int level) const
{
    return level == 1 || (m_options->isEnabled(ALG_LGOP_REFI) && level == m_options->lgopRefiLevel());
}

int CFrameQueue::pushFrame(const FramePtr& frame)
{
    const int level = frame->getLevel();
    const uint32_t length = static_cast<uint32_t>(frame->length());
    if (level >= 1 && level <= FRAME_LEVEL_MAX) {
        if (m_tailDropLevel != 0 && !resumeTailDrop(level)) {
            NAA_DEBUG(0x4, NAA_UI_FMT "TailDrop:%d, level:%d, length:%d\n", NAA_UI_ARGS(this, m_options->userInfo()),
                      m_tailDropLevel, level, static_cast<int>(length));
            return -1;
        }
        m_bytes[level] += length;
        ++m_frames[level];
        m_video.push_back(frame);
    } else if (level == FRAME_LEVEL_AUDIO) {
        m_audioBytes += length;
        ++m_audioFrames;
        m_audio.push_back(frame);
    } else {
        NAA_LOG(NAA_WARN, NAA_UI_FMT "Unknown frame level:%d\n", NAA_UI_ARGS(this, m_options->userInfo()), level);
        return -1;
    }
    m_bytes[0] += length;
    ++m_frames[0];
    return 0;
}

bool CFrameQueue::resumeTailDrop(int level)
{
    const bool resume = level == 1 || (m_options->isEnabled(ALG_SVC) && level < m_tailDropLevel) ||
                        (m_options->isEnabled(ALG_LGOP_REFI) && level == m_options->lgopRefiLevel() &&
                         m_tailDropLevel != 1);
    if (resume)
        m_tailDropLevel = 0;
    return resume;
}

int CFrameQueue::popFrame(FramePtr& frame)
{
    std::list<FramePtr>& list = m_audio.empty() ? m_video : m_audio;
    if (list.empty())
        return -1;
    frame = list.front();
    const uint32_t length = static_cast<uint32_t>(frame->length());
    forget(frame->getLevel(), length);
    list.pop_front();
    return 0;
}

int CFrameQueue::getFrame(FramePtr& frame) const
{
    const std::list<FramePtr>& list = m_audio.empty() ? m_video : m_audio;
    if (list.empty())
        return -1;
    frame = list.front();
    return 0;
}

void CFrameQueue::forget(int level, uint32_t length)
{
    if (level == FRAME_LEVEL_AUDIO) {
        m_audioBytes -= length;
        --m_audioFrames;
    } else {
        m_bytes[level] -= length;
        --m_frames[level];
    }
    m_bytes[0] -= length;
    --m_frames[0];
}

uint32_t CFrameQueue::busyCount(int level) const
{
    if (level == FRAME_LEVEL_AUDIO)
        return m_audioFrames;
    return level >= 0 && level <= FRAME_LEVEL_MAX ? m_frames[level] : 0;
}

uint32_t CFrameQueue::busySize(int level) const
{
    if (level == FRAME_LEVEL_AUDIO)
        return m_audioBytes;
    return level >= 0 && level <= FRAME_LEVEL_MAX ? m_bytes[level] : 0;
}

int CFrameQueue::maxBusyLevel() const
{
    for (int level = FRAME_LEVEL_MAX; level >= 1; --level)
        if (m_frames[level] != 0)
            return level;
    return 0;
}

uint64_t CFrameQueue::delay(uint64_t now) const
{
    return m_video.empty() ? 0 : now - m_video.front()->getPts();
}

int CFrameQueue::reserveBufferSize(uint32_t length, int level)
{
    if (uint64_t(length) + m_bytes[0] <= m_capacity)
        return 0;
    const UserInfo& ui = m_options->userInfo();
    if (isKeyLevel(level)) {
        const int dropped = clearGTLevel(DropMethod{level});
        if (uint64_t(length) + m_bytes[0] <= m_capacity)
            return dropped;
        NAA_DEBUG(0x4, NAA_UI_FMT "Reserve failed.size:%u ,level:%d, used:%u(%u) KB, cap:%u KB\n",
                  NAA_UI_ARGS(this, ui), length, level, m_bytes[0] / 1024, m_bytes[level] / 1024, m_capacity / 1024);
        return -1;
    }
    NAA_DEBUG(0x4, NAA_UI_FMT "Reserve failed.size:%u ,level:%d, used:%u KB, cap:%u KB\n", NAA_UI_ARGS(this, ui),
              length, level, m_bytes[0] / 1024, m_capacity / 1024);
    if (level != FRAME_LEVEL_AUDIO)
        m_tailDropLevel = level;
    return -1;
}

std::list<CFrameQueue::FramePtr>::iterator CFrameQueue::dropVideo(std::list<FramePtr>::iterator it)
{
    forget((*it)->getLevel(), static_cast<uint32_t>((*it)->length()));
    return m_video.erase(it);
}

int CFrameQueue::clearGOP(const DropMethod& method)
{
    if (method.level < 1 || method.level > FRAME_LEVEL_MAX)
        return 0;
    uint32_t dropped = 0;
    int lowest = FRAME_LEVEL_MAX;
    auto it = m_video.begin();
    while (it != m_video.end() && (dropped == 0 || (*it)->getLevel() > method.level)) {
        const int level = (*it)->getLevel();
        if (level < lowest)
            lowest = level;
        it = dropVideo(it);
        ++dropped;
    }
    if (it == m_video.end())
        m_tailDropLevel = lowest;
    NAA_DEBUG(0x4, NAA_UI_FMT "Drop GOP %u\n", NAA_UI_ARGS(this, m_options->userInfo()), dropped);
    return static_cast<int>(dropped);
}

int CFrameQueue::clearAudio()
{
    const uint32_t count = m_audioFrames;
    m_bytes[0] -= m_audioBytes;
    m_frames[0] -= m_audioFrames;
    m_audioBytes = 0;
    m_audioFrames = 0;
    m_audio.clear();
    NAA_DEBUG(0x4, NAA_UI_FMT "Clear Priority:%u\n", NAA_UI_ARGS(this, m_options->userInfo()), count);
    return static_cast<int>(count);
}

int CFrameQueue::clearGTLevel(const DropMethod& method)
{
    if (m_frames[0] == 0)
        return 0;
    const UserInfo& ui = m_options->userInfo();
    const int given = method.level;
    if (given == FRAME_LEVEL_AUDIO)
        return clearAudio();
    if (given == 0) {
        const uint32_t video = m_frames[0] - m_audioFrames;
        const uint32_t keys = m_frames[1];
        m_video.clear();
        for (int level = 1; level <= FRAME_LEVEL_MAX; ++level)
            m_bytes[level] = m_frames[level] = 0;
        m_bytes[0] = m_audioBytes;
        m_frames[0] = m_audioFrames;
        m_tailDropLevel = 0;
        NAA_DEBUG(0x4, NAA_UI_FMT "Clear All Normal:%u, Key:%u, Pri:%u\n", NAA_UI_ARGS(this, ui), video, keys,
                  m_audioFrames);
        return static_cast<int>(video);
    }
    if (given < 1 || given > FRAME_LEVEL_MAX)
        return 0;
    uint32_t toDrop = 0;
    for (int level = given + 1; level <= maxBusyLevel(); ++level)
        toDrop += m_frames[level];
    if (toDrop == 0)
        return 0;
    if (m_video.back()->getLevel() > given)
        m_tailDropLevel = m_video.back()->getLevel();
    uint32_t dropped = 0;
    for (auto it = m_video.end(); it != m_video.begin() && dropped < toDrop;) {
        --it;
        const int level = (*it)->getLevel();
        if (level <= given)
            continue;
        if (level < m_tailDropLevel)
            m_tailDropLevel = level;
        it = dropVideo(it);
        ++dropped;
    }
    NAA_DEBUG(0x4, NAA_UI_FMT "K:%u, ND:%u, RD:%u, GTL:%d, TL:%d\n", NAA_UI_ARGS(this, ui), m_frames[1], toDrop,
              dropped, given, m_tailDropLevel);
    return static_cast<int>(dropped);
}

uint32_t CFrameQueue::adjustBufferSize(uint32_t capacity)
{
    NAA_DEBUG(0x10, NAA_UI_FMT "used:%u, ori:%u KB, new:%u KB\n", NAA_UI_ARGS(this, m_options->userInfo()),
              m_bytes[0], m_capacity / 1024, capacity / 1024);
    const int keyLevel = m_options->isEnabled(ALG_LGOP_REFI) ? m_options->lgopRefiLevel() : 1;
    auto tooLarge = [&] { return m_bytes[0] > capacity; };
    while (tooLarge() && clearGOP(DropMethod{keyLevel}) > 0) {
    }
    if (tooLarge() && keyLevel > 1)
        while (tooLarge() && clearGOP(DropMethod{1}) > 0) {
        }
    if (tooLarge())
        clearGTLevel(DropMethod{FRAME_LEVEL_AUDIO});
    if (tooLarge())
        NAA_LOG(NAA_FATAL, "obj:%p All:%u \n", static_cast<const void*>(this), m_bytes[0]);
    m_capacity = capacity;
    return capacity;
}

int CFrameQueue::setShieldLevel(int level)
{
    if (level < 1 || level > FRAME_LEVEL_MAX)
        return -1;
    m_shieldSet |= 1u << level;
    return 0;
}

void CFrameQueue::reset()
{
    m_video.clear();
    m_audio.clear();
    for (int level = 0; level <= FRAME_LEVEL_MAX; ++level)
        m_bytes[level] = m_frames[level] = 0;
    m_audioBytes = m_audioFrames = 0;
    m_shieldSet = 0;
    m_tailDropLevel = 0;
}

void CFrameQueue::dump() const
{
    char shield[FRAME_LEVEL_MAX + 2];
    for (int bit = 0; bit <= FRAME_LEVEL_MAX; ++bit)
        shield[bit] = ((m_shieldSet >> bit) & 1) ? '1' : '0';
    shield[FRAME_LEVEL_MAX + 1] = '\0';
    const void* self = this;
    NAA_LOG(NAA_INFO, NAA_UI_FMT "ShieldSet:%s, Size:%u KB, Count:%u, Buffer Queue Details:\n",
            NAA_UI_ARGS(this, m_options->userInfo()), shield, m_bytes[0] / 1024, m_frames[0]);
    for (int level = maxBusyLevel(); level >= 2; --level)
        NAA_LOG(NAA_INFO, "obj:%p Level:%d, Size:%u, Count:%u\n", self, level, m_bytes[level], m_frames[level]);
    NAA_LOG(NAA_INFO, "obj:%p Level:%d, Size:%u, Count:%u\n", self, FRAME_LEVEL_AUDIO, m_audioBytes, m_audioFrames);
}

} // namespace NetAutoAdaptor
} // namespace Velkor
