#pragma once
// MPEG-2 video payloads: size and rate from the sequence header, sub-type
// and picture structure from the picture coding extension.

#include "BitsStream.h"
#include "ESParser.h"

namespace Velkor {
namespace StreamParser {

class CMPEG2ESParser : public CESParser {
public:
    int Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame) override;
    int GetFrameSubType(unsigned char* data, unsigned int len) override;
    int GetEncodeType() const override { return ES_ENCODE_MPEG2; }
    bool IsFullFrame(unsigned char* data, unsigned int len) override;
    bool IsNextFrame(const unsigned char*, unsigned int) override { return true; }

    int ParseSeqBlock(CBitsStream& bits);
    int ParseExtBlock(CBitsStream& bits, SP_FRAME_INFO& frame, uint32_t previousCode);
    int ParseGopBlock(CBitsStream& bits);
    void mpeg_decode_sequence_extension(CBitsStream& bits);
    void mpeg_decode_sequence_display_extension(CBitsStream& bits);
    void mpeg_decode_picture_coding_extension(CBitsStream& bits, SP_FRAME_INFO& frame);

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_frameRate = 0;
};

} // namespace StreamParser
} // namespace Velkor
