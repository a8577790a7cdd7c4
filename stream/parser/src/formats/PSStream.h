#pragma once
// MPEG-2 program streams (also the maker's QXPS flavour and the HIK
// descriptors): packs are cut by their start codes, the stream map read,
// video PES payloads joined into frames by the frame cutter, and each audio
// and private-stream-1 packet delivered as one frame.

#include "CutFrames.h"
#include "DynamicBuffer.h"
#include "SPBuffers.h"
#include "StreamParseBase.h"

#include <map>
#include <memory>

namespace Velkor {
namespace StreamParser {

class CPSStream : public CStreamParseBase, public IFrameCallBack {
public:
    CPSStream();
    ~CPSStream() override;

    int GetType() override { return static_cast<int>(m_streamType); }
    bool SetParam(const char* name, long long value) override;
    int FlushBuffer(CLogicData* window, IFrameCallBack* callback) override;
    int OnFrame(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;

    struct HIKMediaInfo {
        uint16_t value10;
        uint16_t value12;
        uint8_t channels;
        uint8_t bitsPerSample;
        uint32_t samplesPerSec;
        uint32_t bitRate;
    };
    // Keeps the fields of a HIK stream's 40-byte media header.
    const HIKMediaInfo* SetHIKMediaInfo(const unsigned char* header);

    // Collects the payloads of the PES packets of a block of packs; -1 for
    // null data or fewer than 7 bytes.
    static int GetPayloadFromPacket(unsigned char* data, int len, CDynamicBuffer& out);

protected:
    bool CheckFrameID(int value) override;
    bool IsBorderID(int value) override { return CheckFrameID(value); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData*, int, SP_FRAME_INFO&, SP_FRAME_INFO_EX&) override {}
    void DoCallBack(SP_FRAME_INFO* frame, SP_FRAME_INFO_EX* ext) override;
    void DoInit() override { m_copies.Clear(); }

private:
    struct QXAudioInfo {
        int encodeType;
        int samplesPerSec;
        int bitsPerSample;
        int channels;
    };
    struct HIKVideoInfo {
        int width;
        int height;
        bool interlace;
        uint32_t frameInterval;
    };
    struct HIKAudioInfo {
        int channelFlag;
        uint32_t samplesPerSec;
        uint32_t bitRate;
    };

    void WalkPack(const SP_FRAME_INFO& pack);
    int ParsePSMapTable(const unsigned char* map, int len);
    void ParseDescriptor(const unsigned char* data, int length, uint32_t code);
    int ParseHIKDescriptor(const unsigned char* data, int left);
    bool IsAudioStartCode(uint32_t code);
    bool IsVideoStartCode(uint32_t code);
    static bool CutShort(const unsigned char* packet, int len);
    int BuildAndCallBackVideoFrame(unsigned char* packet, int len);
    bool BuildPacketFrame(unsigned char* packet, int len, int frameType, SP_FRAME_INFO& frame, int& used);
    int BuildAndCallBackAudioFrame(unsigned char* packet, int len);
    int BuildAndCallBackDataFrame(unsigned char* packet, int len);
    void OnVideoFrame(SP_FRAME_INFO& frame);
    void FillAudioFormat(SP_FRAME_INFO& frame);

    uint32_t m_streamType = 7;
    bool m_autoDetect = false;
    bool m_dropBeforeMap = false;
    bool m_dropBeforeI = false;
    bool m_iSeen = false;
    uint64_t m_prevPts = 0;
    uint64_t m_curPts = 0;
    // The stamp of the last delivered video frame that had one.
    uint64_t m_videoPts = 0;
    std::unique_ptr<QXAudioInfo> m_qxAudio;
    bool m_qxVideoSeen = false;
    std::unique_ptr<uint8_t> m_hikStream;
    std::unique_ptr<HIKVideoInfo> m_hikVideo;
    std::unique_ptr<HIKAudioInfo> m_hikAudio;
    std::unique_ptr<HIKMediaInfo> m_hikMedia;
    SP_TIME m_date{0, 0, 0, 0, 0, 0, 0};
    SP_FRAME_INFO m_lastI{};
    uint32_t m_videoSeq = 1;
    uint32_t m_audioSeq = 1;
    uint32_t m_dataSeq = 1;
    uint32_t m_ptsRate = 0;
    int m_audioEncode = 0;
    int m_videoEncode = 0;
    CCutFrames m_cutter;
    CLinkedBuffer m_copies;
    std::map<uint32_t, uint8_t> m_streamMap;
    uint32_t m_nextSubType = 1;
    // Where the walk over the packets of a pack not ended yet stopped: the
    // pack's place in the stream, the window's clears then, the offset from
    // the pack's start of the byte to go on from, and the marker read in
    // front of it.
    struct Walk {
        int64_t origin = -1;
        uint64_t clears = 0;
        int at = 0;
        uint32_t value = 0xFFFFFFFF;
    } m_walk;
};

} // namespace StreamParser
} // namespace Velkor
