#pragma once
// HIK's older private stream: a 40-byte file header, then groups of a
// 48-byte group header and up to six blocks, each block (a 20-byte header
// and its payload) one video or audio frame.

#include "../FileParseBase.h"
#include "../StreamParseBase.h"
#include "../es/FrameHelper.h"

#include <cstdint>

namespace Velkor {
namespace StreamParser {

class CHikPrivateStream : public CStreamParseBase, public CFrameHelper {
public:
    int GetType() override { return 144; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;
    // Re-types a video frame another reader cut (a block, possibly behind
    // its group header). 0, or 6 when it is not one.
    int ParseData(SP_INDEX_INFO* index, SP_FRAME_INFO* frame);

    // 1 when the header at start was read (or magic is no header), 0 when
    // its 40 bytes are not all in, 6 for a null window.
    int PreParse(uint32_t magic, CLogicData* window, unsigned int start);
    bool IsGroupHeader(const unsigned char* group, unsigned int& width, unsigned int& height) const;
    static int GetAudioEncodeType(unsigned short codec, uint32_t* bitsPerSecond = nullptr);
    static int GetVideoEncodeType(unsigned short codec);

protected:
    bool CheckFrameID(int value) override { return static_cast<uint32_t>(value) == 0x01000000; }
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX*) override { CStreamParseBase::DoCallBack(frame, nullptr); }

private:
    // The group's blocks all in the window: -1 wait, 0 not a group, else
    // the end of its last block.
    int64_t MeasureGroup(CLogicData* window, int start, unsigned int width, unsigned int height) const;
    int DeliverGroup(CLogicData* window, int start);

    unsigned char m_oldHeader[40] = {};
    unsigned char m_newHeader[40] = {};
    unsigned char m_group[48] = {};
    bool m_headerSeen = false;
    unsigned int m_width = 0;
    unsigned int m_height = 0;
    int m_videoEncode = 129;
    int m_audioEncode = 0;
    int m_channels = 0;
    int m_bitsPerSample = 0;
    int m_samplesPerSec = 0;
    uint32_t m_bitsPerSec = 0;
};

class CHikPrivateFile : public CFileParseBase {
public:
    CHikPrivateFile() : CFileParseBase(new CHikPrivateStream()) {}
};

} // namespace StreamParser
} // namespace Velkor
