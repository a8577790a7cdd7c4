#pragma once
// The stream source of a port that plays pushed bytes: the caller's blocks are
// parsed at once into frames, whose bytes wait in a ring pool while a frame
// thread hands them one by one to the play graph.
#include <atomic>
#include <list>

#include "SFPlatform.h"
#include "play/FIFOMemPool.h"
#include "play/PlayRecords.h"
#include "play/PlaySettingsApi.h"

namespace qxplay {

// Stream types whose frames are bare elementary data, not a container.
inline bool IsRawStream(int streamType)
{
    return streamType == 7 || streamType == 12 || streamType == 144 || streamType == 145;
}

enum { NET_SOURCE_KEY_FLUSH = PLAY_KEY_FLUSH };

class ISFParserCallback {
public:
    virtual ~ISFParserCallback() = default;
    virtual int onOutputFrame(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame) = 0;
    virtual int onOutputData(unsigned char* data, unsigned int len, int rawFlag) = 0;
};

// The play graph's face towards the stream source.
class INetFrame {
public:
    virtual ~INetFrame() = default;
    virtual int onNetFrame(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame) = 0;
    virtual int onNetData(unsigned char* data, unsigned int len, int rawFlag) = 0;
    virtual int onThreadEnd() = 0;
    virtual int onFinished(__SF_PLAY_DIRECTION direction, __SF_AVINDEX_INFO* index) = 0;
};

// Adapter over the stream parser's C interface.
class CSFStreamParser {
public:
    CSFStreamParser() = default;
    virtual ~CSFStreamParser() = default;
    CSFStreamParser(const CSFStreamParser&) = delete;
    CSFStreamParser& operator=(const CSFStreamParser&) = delete;

    static bool Startup();
    virtual int Open(__SF_PLAY_DIRECTION direction, ISFParserCallback* callback);
    // The block length, 0 for a refused block, -1 when a frame could not be kept.
    // Once the stream's type is known to be one no stream parser reads, every
    // block is refused until the parser is closed.
    virtual int InputData(__SF_PLAY_DIRECTION direction, unsigned char* data, int len);
    virtual int Close();
    // Ends the data: the parser hands out the frame it still holds (the last
    // frame of a transport stream has no end mark of its own).
    virtual int FlushBuffer();
    virtual int GetRemainDataSize();
    virtual int ClearRemainData();
    // The stream's type is one no stream parser reads (MP4, Matroska, ASF).
    bool TypeRefused() const { return m_bTypeRefused; }

private:
    int InputFrameData(intptr_t handle, unsigned char* data, int len);
    int DrainFrames(intptr_t handle);
    int CompleteFrame(SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext);
    bool IsPlayedProgram(const SP_FRAME_INFO& frame);

    intptr_t m_hParser = 0;
    intptr_t m_hParserSecond = 0;
    ISFParserCallback* m_pCallback = nullptr;
    __SF_PLAY_DIRECTION m_nDirection = SF_PLAY_FORWARD;
    int m_bRawDataFlag = 0;
    int m_nWrappedCount = 0;
    int m_nProgram = -1;  // the program played when the stream carries several
    bool m_bTypeRefused = false;
};

struct NET_FRAME_INFO {
    int32_t nDirection;
    __SF_FRAME_INFO stFrame;
    int32_t nFrameCostTime;
};

class CNetStreamSource : public ISFParserCallback, public Property {
public:
    CNetStreamSource(unsigned int port, INetFrame* listener);
    ~CNetStreamSource() override;
    CNetStreamSource(const CNetStreamSource&) = delete;
    CNetStreamSource& operator=(const CNetStreamSource&) = delete;

    int OpenStream(unsigned int bufferSize);
    int InputData(char* data, int len);
    int CloseStream();
    int GetDelayTime() const { return m_nDelayTime.load(); }
    int GetAudioFrameNum() const { return m_nAudioCount.load(); }
    unsigned int GetMaxBufferPoolSize() const { return m_nMaxBufferSize; }
    int SetEnoughFrameFlag(int flag)
    {
        m_bEnoughFrame = flag;
        return 1;
    }
    unsigned int GetRemainDataSize();
    int ClearRemainData();
    // Pushed bytes were refused for their type since the stream was opened
    // (read from any thread).
    bool TypeRefused() const { return m_bTypeRefused.load(); }
    int SetPlayDirection(__SF_PLAY_DIRECTION direction);
    __SF_PLAY_DIRECTION GetPlayDirection() const { return m_nDirection; }

    int SetInt32(int key, int value) override;
    int GetInt32(int, int*) override { return 0; }

    int onOutputFrame(__SF_PLAY_DIRECTION direction, __SF_FRAME_INFO* frame) override;
    int onOutputData(unsigned char* data, unsigned int len, int rawFlag) override;

private:
    static void* FrameThreadRoutine(void* self);
    void FrameThread();
    void ReleaseFrame(NET_FRAME_INFO& frame);

    INetFrame* m_pListener;
    __SF_PLAY_DIRECTION m_nDirection = SF_PLAY_FORWARD;
    CSFStreamParser m_streamParser;
    CSFThread m_threadFrame;
    std::atomic<int> m_bExit{0};
    CSFMutex m_deliverLock;
    CFIFOMemPool m_dataPool;
    std::list<NET_FRAME_INFO> m_listFrames;
    CSFMutex m_listLock;
    std::atomic<int> m_nDelayTime{0};
    std::atomic<unsigned int> m_nDataSize{0};
    // The frame the frame thread is delivering, taken off the list but not
    // yet through the listener: it still counts as remaining data.
    std::atomic<unsigned int> m_nDeliveringSize{0};
    std::atomic<int> m_nVideoCount{0};
    std::atomic<int> m_nAudioCount{0};
    int m_nFrameCostTime = 0;
    std::atomic<int> m_bEnoughFrame{0};
    std::atomic<int> m_bWaitKeyFrame{1};
    unsigned int m_nMaxBufferSize = 0;
    std::atomic<int> m_bAllocFailed{0};
    std::atomic<int> m_bFlushRequest{0};
    std::atomic<bool> m_bTypeRefused{false};
    int m_bClose = 0;
    bool m_bThreadRunning = false;
};

}  // namespace qxplay
