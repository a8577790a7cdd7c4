#pragma once
// Sorenson H.263 picture headers of FLV video tags.

#include "ESParser.h"

namespace Velkor {
namespace StreamParser {

class CFLV1ESParser : public CESParser {
public:
    int Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame) override;
    int GetFrameSubType(unsigned char*, unsigned int) override { return m_subType; }
    int GetEncodeType() const override { return ES_ENCODE_FLV1; }
    bool IsFullFrame(unsigned char* data, unsigned int len) override;
    bool IsNextFrame(const unsigned char*, unsigned int) override { return true; }

private:
    int32_t m_subType = -1;
};

} // namespace StreamParser
} // namespace Velkor
