#pragma once
// Stream parser of FLV tags: audio tags (AAC rebuilt with an ADTS header)
// and video tags (H.264 turned into start-code form with the stored
// parameter sets in front of key frames that lack them) become frames with
// the tag's time stamp; script tags and sequence headers are read past.

#include "../DynamicBuffer.h"
#include "../SPBuffers.h"
#include "../StreamParseBase.h"
#include "../es/ESParser.h"
#include "../es/FrameHelper.h"

#include <cstdint>
#include <memory>

namespace Velkor {
namespace StreamParser {

struct TAGHEADER {
    uint8_t tagType;
    uint32_t dataSize;
    uint32_t streamId;
};

class CFlvStream : public CStreamParseBase {
public:
    CFlvStream();
    int GetType() override { return 18; }
    int ParseData(CLogicData* window, IFrameCallBack* callback) override;

    bool CheckFrameIDEX(CLogicData* window, int position, TAGHEADER* header);
    // Whether the 11 bytes at p make a tag header this parser takes.
    static bool IsTagHeader(const unsigned char* p, TAGHEADER& header);
    // Whether the PreviousTagSize after a tag of dataSize bytes agrees with it.
    static bool PreviousSizeMatches(const unsigned char* previous, uint32_t dataSize);

    // Types the frame of a whole tag (its header first), as a pass over the
    // stream does; the tag's PreviousTagSize is not looked at.
    void ParseTag(const unsigned char* tag, SP_FRAME_INFO& frame);
    // Whether the first `have` bytes of a tag (its header first) are all
    // that ParseTag reads of it when it is to type a frame without its data:
    // the frame then holds no pointer into the tag. Changes nothing.
    bool TypesFromHead(const unsigned char* tag, uint32_t have) const;

    // Frames that would be built (H.264 in start-code form, AAC behind an
    // ADTS header) are typed and measured but come with null data: a file's
    // index scan reads them back by their tags.
    void DeliverWithoutData() { m_withoutData = true; }

    // What the scan recorded, for reading frames back from a file.
    const CDynamicBuffer& SpsStore() const { return m_spsStore; }
    const CDynamicBuffer& PpsStore() const { return m_ppsStore; }
    uint16_t AacConfig() const { return m_aacConfig; }

    // A 7-byte ADTS header for a raw AAC frame of rawLength bytes under the
    // two AudioSpecificConfig bytes packed in config.
    static void BuildAdts(uint16_t config, uint32_t rawLength, unsigned char* out);
    // Whether the stored parameter sets go in front of the NAL units of an
    // AVC tag: it is a key frame and its first units carry none.
    static bool TakesStoredSets(const unsigned char* nal, uint32_t length, bool key);
    // Start-code form of the length-prefixed NAL units of an AVC tag, with
    // the stored parameter sets in front of a key frame that lacks them.
    // False when a NAL length runs past the data.
    static bool BuildAvcFrame(const unsigned char* nal, uint32_t length, bool key, const CDynamicBuffer& sps,
                              const CDynamicBuffer& pps, CDynamicBuffer& out);

protected:
    bool CheckFrameID(int window) override;
    bool IsBorderID(int window) override { return CheckFrameID(window); }
    bool BuildFrame(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;
    void FrameVerify(CLogicData* data, int start, SP_FRAME_INFO& frame, SP_FRAME_INFO_EX& ext) override;

private:
    void parseaudio(SP_FRAME_INFO& frame, unsigned char* data, uint32_t size);
    void parsevideotag(SP_FRAME_INFO& frame, unsigned char* data, uint32_t size);
    void parseAvcDecodeConfig(const unsigned char* record, uint32_t length);
    void parseNalu(SP_FRAME_INFO& frame, const unsigned char* nal, uint32_t size);
    // parseNalu without building the frame; false when it must be built to
    // be typed (a key frame that takes the stored sets, another parser).
    bool measureNalu(SP_FRAME_INFO& frame, const unsigned char* nal, uint32_t size);
    void EnsureParser(int encodeType);

    CFrameHelper m_helper;
    CESHead m_spsHead;
    CESHead m_ppsHead;
    CDynamicBuffer m_spsStore;
    CDynamicBuffer m_ppsStore;
    CDynamicBuffer m_building;
    CLinkedBuffer m_bodies;
    std::unique_ptr<CESParser> m_parser;
    uint8_t m_avcPacketType = 0;
    uint16_t m_aacConfig = 0;
    int m_frameId = 0;
    bool m_withoutData = false;
};

} // namespace StreamParser
} // namespace Velkor
