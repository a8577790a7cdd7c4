#pragma once
// The object behind a stream handle: buffers pushed bytes, recognises the
// stream type when none was given, runs the matching stream parser and
// queues the frames it delivers until they are pulled.

#include "LogicData.h"
#include "ParserCreator.h"
#include "ParserInterfaces.h"
#include "SPBuffers.h"
#include "SPErrors.h"

#include <atomic>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Velkor {
namespace StreamParser {

class CStreamAnalyzer : public IFrameCallBack, public IGetError {
public:
    explicit CStreamAnalyzer(int bufferSize);
    ~CStreamAnalyzer() override;
    CStreamAnalyzer(const CStreamAnalyzer&) = delete;
    CStreamAnalyzer& operator=(const CStreamAnalyzer&) = delete;

    int Init();
    int InitEx(int streamType);
    int Uninit();

    int ParseData(const unsigned char* data, int length);
    int GetOneFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext);
    int GetRemainData(unsigned char** data, int* length);
    int FlushBuffer();
    int ClearBuffer();
    int SetExtInfo(unsigned int kind, const unsigned char* data, int length);
    bool SetParam(const char* name, long long value);
    bool GetParam(const char* name, long long& value);

    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    // Publishes the queue's length in counter (which must outlive the
    // analyzer) from now on; queued frames are not carried over.
    void PublishQueueLengthTo(std::atomic<size_t>* counter) { m_queued = counter; }
    int GetLastError() override { return m_error.Get(); }
    int GetStreamType() const { return m_streamType; }

private:
    int Fail(int code)
    {
        m_error.Set(code);
        return code;
    }
    int AnalyzeStreamType(bool atEnd = false);
    // Replaces the stream parser by a fresh one of the same type.
    int RestartParser();
    bool EnsureParser();
    void ClearQueues();
    // Gives the queued frames copies of their bytes of their own, for a
    // second pass in one call (the end-of-stream pass after a type settled
    // at the end) that may move or free what they point at.
    void DetachQueuedFrames();

    int m_bufferSize;
    bool m_ready = false;
    bool m_cleared = false; // cleared before the type was known: the parser made then starts at a landing
    bool m_refused = false; // the type has no stream parser: pushes are refused
    CError m_error;
    CLogicData m_window;
    CLogicData m_detectWindow;
    std::unique_ptr<IStreamAnalzyer> m_parser;
    // The settings the caller gave the stream parser.
    struct Setting {
        std::string name;
        long long value;
    };
    std::vector<Setting> m_settings;
    // Each queued frame keeps its own companion record, so a frame without
    // one never takes another frame's.
    struct QueuedFrame {
        SP_FRAME_INFO frame;
        SP_FRAME_INFO_EX ext;
        bool hasExt;
    };
    std::deque<QueuedFrame> m_frames;
    // m_frames.size(), for pulls through the handle table that find none.
    std::atomic<size_t> m_ownQueued{0};
    std::atomic<size_t>* m_queued = &m_ownQueued;
    CLinkedBuffer m_detached;
    int m_streamType = 0;
    unsigned int m_keyKind = 0;
    CESHead m_key;
    bool m_haveKey = false;
    CParserCreator m_creator;
};

} // namespace StreamParser
} // namespace Velkor
