#pragma once
// HIK program streams: live input goes to the generic program-stream parser
// once the stream start (a pack header or HIK's media header) is found;
// chunks that other readers cut, one frame each, go through the HIK
// demultiplexer.

#include "MPEG2PSDemux.h"
#include "PSStream.h"

#include "../SPBuffers.h"
#include "../StreamParseBase.h"

#include <cstdint>

namespace Velkor {
namespace StreamParser {

class CHikPsStream : public CStreamParseBase {
public:
    CHikPsStream();
    int GetType() override { return 145; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override
    {
        return m_started ? m_ps.FlushBuffer(window, callback) : 0;
    }
    // Demultiplexes the chunk the frame record points at; each frame found
    // goes to the callback. 6 for a null record or chunk.
    int ParseData(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, IIndexCallBack* callback);
    int ParseData(SP_FRAME_INFO* frame, IFrameCallBack* callback);
    int OutputFrame(SP_FRAME_INFO* frame);
    int PreParse(CLogicData* window);

protected:
    bool CheckFrameID(int) override { return true; }
    bool IsBorderID(int) override { return true; }
    bool BuildFrame(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override { return true; }
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}

private:
    int Demultiplex(SP_FRAME_INFO* frame);

    CLinkedBuffer m_copies;
    CMPEG2PSDemux m_demux;
    CPSStream m_ps;
    bool m_started = false;
    uint32_t m_videoSeq = 1;
    uint32_t m_audioSeq = 1;
    SP_INDEX_INFO m_index{};
    SP_FRAME_INFO m_chunk{};
    IIndexCallBack* m_indexCallback = nullptr;
    IFrameCallBack* m_frameCallback = nullptr;
};

} // namespace StreamParser
} // namespace Velkor
