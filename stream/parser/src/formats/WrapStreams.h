#pragma once
// Other makers' containers that carry further formats: Ssav packets around
// a HIK private or HIK program stream, and Star segments (an entry table,
// then the frames) whose frames may be H.264 or MPEG-4, QXAV, HIK private,
// HIK program-stream chunks or Liyuan N264 frames.

#include "HikPrivateStream.h"
#include "HikPsStream.h"
#include "QXAVStream.h"

#include "../DynamicBuffer.h"
#include "../FileParseBase.h"
#include "../LogicData.h"
#include "../SPBuffers.h"
#include "../StreamParseBase.h"
#include "../es/FrameHelper.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace Velkor {
namespace StreamParser {

class CSsavStream : public CStreamParseBase, public IFrameCallBack {
public:
    CSsavStream() { m_inner.Init(0); }
    int GetType() override { return 149; }
    // The end of the stream is the end of the inner stream too.
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override;
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    // The inner stream type a HIK file header gives: 144, 145, 0, or -1 for
    // a payload shorter than a header.
    static int PreParse(const unsigned char* payload, int length);

protected:
    bool CheckFrameID(int value) override { return static_cast<uint32_t>(value) == 0x53534156; } // "SSAV"
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    void DoInit() override { m_copies.Clear(); }

private:
    std::unique_ptr<IStreamAnalzyer> m_innerParser;
    CLogicData m_inner;
    CLinkedBuffer m_copies;
    int m_innerType = 0;
    bool m_data = false;
};

struct STAR_ENTRY {
    unsigned char bytes[20];
};

class CStarStream : public CStreamParseBase, public IFrameCallBack, public CFrameHelper {
public:
    int GetType() override { return 146; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    bool ParseSegment(CLogicData* window, int& position);
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    static int IsHikStream(const unsigned char* data, int length);

protected:
    bool CheckFrameID(int value) override { return static_cast<uint32_t>(value) == 0x46474746; } // "FGGF"
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    void DoInit() override { m_copies.Clear(); }

private:
    void Deliver(SP_FRAME_INFO* frame);

    unsigned char m_segment[20] = {};
    std::deque<STAR_ENTRY> m_entries;
    int m_remaining = 0;
    SP_FRAME_INFO m_delivering{};
    int m_frameRate = 0;
    std::unique_ptr<CQXAVStream> m_qxav;
    std::unique_ptr<CHikPrivateStream> m_hik;
    std::unique_ptr<CHikPsStream> m_hikPs;
    CDynamicBuffer m_repack;
    CLinkedBuffer m_copies;
};

// Star recordings: indexed through the Star stream parser; frames read back
// are unwrapped from the format they carry.
class CStarFile : public CFileParseBase {
public:
    CStarFile() : CFileParseBase(new CStarStream()) {}
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    int GetFrameByIndex(SP_INDEX_INFO* index, SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

private:
    std::unique_ptr<CQXAVStream> m_qxav;
    std::unique_ptr<CHikPrivateStream> m_hik;
    CLinkedBuffer m_scratch;
};

} // namespace StreamParser
} // namespace Velkor
