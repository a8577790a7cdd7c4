#pragma once
// MPEG-4 part 2 visual payloads: size and rate from the video object layer,
// sub-type from the VOP header.

#include "ESParser.h"

namespace Velkor {
namespace StreamParser {

class CMPEG4ESParser : public CESParser {
public:
    int Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame) override;
    int GetFrameSubType(unsigned char* data, unsigned int len) override;
    int GetEncodeType() const override { return ES_ENCODE_MPEG4; }
    bool IsFullFrame(unsigned char* data, unsigned int len) override;
    bool IsNextFrame(const unsigned char* data, unsigned int len) override;

    // Frame rate from the eight bytes after a 00 00 01 20 start code written
    // in the fixed layouts of older encoders; p must hold eight bytes.
    static int ParseBlock20(const unsigned char* p, SP_FRAME_INFO& frame, bool& layoutFlag);
};

} // namespace StreamParser
} // namespace Velkor
