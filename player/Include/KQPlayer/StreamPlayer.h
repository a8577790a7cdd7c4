#pragma once
// Players whose port is fed with pushed blocks. StreamPlayer turns play,
// stop, pause and resume into source operations of its subclasses and takes
// every received block; the live and playback bases add the end of the
// stream, and the playback base a flow control that holds the source while
// the port holds more than about 8.4 s of video.
#include <atomic>
#include <cstdint>
#include <vector>

#include "KQPlayer/Player.h"
#include "Memory/SharedPtr.h"

namespace Velkor {
namespace StreamPackage {
class IStreamPackageData;
}
namespace KQCommon {

class StreamPlayer : public Player {
public:
    ~StreamPlayer() override;
    int play() override { return getStream(); }
    int stop() override { return closeStream(); }
    int pause() override;
    int resume() override;

    // 0 accepted, -1 refused; the middle argument is not used. Reports the
    // block, then its converted packets, with no lock held.
    int inputData(unsigned char* data, int, int size);
    // Converts a block for the output of that format, when it is the one
    // chosen, and hands its packets to the listener.
    void streamConvertToPS(const void* data, unsigned int size);
    void streamConvertToTS(const void* data, unsigned int size);

    virtual int pauseStream() = 0;
    virtual int resumeStream() = 0;
    virtual int getStream() = 0;
    virtual int closeStream() = 0;

private:
    void convertAndTell(int format, const void* data, unsigned int size);
    void streamConvert(StreamOutput* output, const void* data, unsigned int size,
                       std::vector<Memory::TSharedPtr<StreamPackage::IStreamPackageData>>& packets);

    char* m_scratch = nullptr;
    int m_scratchCapacity = 0;
};

class StreamLiveBroadcastPlayer : public StreamPlayer {
public:
    void notifyStreamDataEnd();
    void onFinished();
    bool getExternalStreamEndFlag() const { return m_streamEnd; }
    void notifyStreamDataReStart() override;
    void onPlaysdkBufferInfo(int buffered) override;
    int inputdata(unsigned char* data, int size) { return inputData(data, 0, size); }

private:
    std::atomic<bool> m_streamEnd{false};
};

class StreamPlaybackPlayer : public StreamPlayer {
public:
    // Buffered video, in µs, at which the source is held and let go again;
    // a flow-control step follows the previous one of its kind after more
    // than 2000 ms only.
    static constexpr int kNearlyFull = 0x800000, kNearlyEmpty = 0x200000;
    static constexpr int64_t kFlowSpacingMs = 2000;

    void notifyStreamDataEnd();
    void onFinished();
    bool getExternalStreamEndFlag() const { return m_streamEnd; }
    void notifyStreamDataReStart() override;
    int seekByTime(long position) override;
    int inputdata(unsigned char* data, int size);
    void onPlaysdkBufferInfo(int buffered) override;
    int onBufferNearlyFull();
    int onBufferNearlyEmpty();

    bool getExternalPauseFlag() const { return m_externalPause; }
    void setExternalPauseFlag(bool v) { m_externalPause = v; }
    void setExternalResumeFlag(bool v) { m_externalResume = v; }
    bool getComponentPauseFlag() const { return m_componentPause; }
    bool getComponentResumeFlag() const { return m_componentResume; }
    void setComponentPauseFlag(bool v) { m_componentPause = v; }
    void setComponentResumeFlag(bool v) { m_componentResume = v; }

protected:
    // The millisecond clock of the flow control; tests may replace it.
    virtual int64_t nowMs();

private:
    std::atomic<bool> m_streamEnd{false};
    std::atomic<bool> m_externalPause{false}, m_externalResume{false};
    std::atomic<int64_t> m_lastPause{0}, m_lastResume{0};
    std::atomic<bool> m_componentPause{false}, m_componentResume{false};
};

}  // namespace KQCommon
}  // namespace Velkor
