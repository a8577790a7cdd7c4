#pragma once
// Base of the stream parsers that find frame starts by a 32-bit marker: the
// frame-cutting loop, with the format supplying the marker test and the
// frame description.

#include "LogicData.h"
#include "ParserInterfaces.h"

namespace Velkor {
namespace StreamParser {

// Where a frame builder's own search for the end of a frame stopped for want
// of bytes, named across pushes as the border search names it (the frame's
// place in the stream and the window's clears): the pass that builds the
// same frame again goes on from there instead of reading it from its start.
class CFrameEndSearch {
public:
    // The position to go on from for the frame at start; -1 when no search
    // of it stopped. `note` gets what the builder noted then.
    int ResumeAt(const CLogicData* window, int start, bool* note = nullptr) const
    {
        if (m_origin != window->StreamOffset(start) || m_clears != window->Clears() ||
            m_at > static_cast<int64_t>(window->Size()) - start)
            return -1;
        if (note)
            *note = m_note;
        return start + static_cast<int>(m_at);
    }
    void StopAt(const CLogicData* window, int start, int position, bool note = false)
    {
        m_origin = window->StreamOffset(start);
        m_clears = window->Clears();
        m_at = static_cast<int64_t>(position) - start;
        m_note = note;
    }
    void Done() { m_origin = -1; }

private:
    int64_t m_origin = -1;
    uint64_t m_clears = 0;
    int64_t m_at = 0;
    bool m_note = false;
};

class CStreamParseBase : public IStreamAnalzyer {
public:
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    int SetExtInfo(unsigned int, unsigned char*, int) override { return 0; }

protected:
    virtual bool CheckFrameID(int window) = 0;
    virtual bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) = 0;
    virtual void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) = 0;
    virtual bool IsBorderID(int window) = 0;
    // True when CheckFrameID holds only for 00 00 01 xx: the pass then
    // jumps from start code to start code instead of testing every byte.
    virtual bool MarkersAreStartCodes() const { return false; }
    virtual void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext);
    virtual void DoInit() {}
    virtual void SetActualFrameLength(int start, int window, int position, SP_FRAME_INFO& frame);
    virtual void OnOneParseOver() {}
    virtual bool GetActualFrameLength(CLogicData* data, int start, SP_FRAME_INFO& frame);
    // For parsers that find picture borders in their own pass: describes the
    // bytes [start, end) of the window with BuildFrame and hands them on.
    void DeliverRange(CLogicData* window, int start, int end, uint32_t status);

private:
    // Builds and hands on the frame whose marker is at start; its end, or
    // -1 when the frame is not complete yet.
    int TakeFrame(CLogicData* window, int start, int size);

protected:

    IFrameCallBack* m_callback = nullptr;
    int m_spare = 0;

private:
    // Where the search for the end of a frame not ended yet stopped: the
    // frame's place in the stream, the window's clears then, the offset from
    // the frame's start of the byte to go on from, and the marker bytes read
    // in front of it.
    struct BorderSearch {
        int64_t origin = -1;
        uint64_t clears = 0;
        int64_t at = 0;
        uint32_t value = 0xFFFFFFFF;
    } m_border;
};

} // namespace StreamParser
} // namespace Velkor
