#pragma once
// SVAC payloads: size and rate from the sequence header, sub-type from the
// unit types.

#include "ESParser.h"

namespace Velkor {
namespace StreamParser {

struct svacSPS {
    int32_t width;
    int32_t height;
    int32_t frameRate;
    int32_t reserved;
};

struct svacSlice {
    int32_t frameSubType;
    int32_t firstValue;
    int32_t sliceType;
    int32_t frameNum;
    int32_t picStructure;
};

class CSvacESParser : public CESParser {
public:
    int Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame) override;
    int GetFrameSubType(unsigned char* data, unsigned int len) override;
    int GetEncodeType() const override { return ES_ENCODE_SVAC; }
    bool IsFullFrame(unsigned char* data, unsigned int len) override;
    bool IsNextFrame(const unsigned char* data, unsigned int len) override;

    virtual int ParseSPS(unsigned char* unit, unsigned int len, svacSPS& sps);
    virtual int ParseSlice(unsigned char* unit, unsigned int len, svacSlice& slice);

    // 0 no picture, 1 key picture, 2 other picture; spsPos gets the offset of
    // the byte after a sequence header's start code (-1 when none).
    static int Svac_GetFrameType(const unsigned char* data, int len, int* spsPos);
    static int SvacAnalyse(const unsigned char* sps, int len, int* width, int* height, int* rate);

private:
    int32_t m_frameStructure = 0;
};

} // namespace StreamParser
} // namespace Velkor
