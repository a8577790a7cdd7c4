#pragma once
// H.265 Annex B payloads: reads the parameter sets (size, rate) and the
// first elements of slice segment headers (sub-type) and carries the last
// key frame's values over to the frames that depend on it.

#include "BitsStream.h"
#include "ESParser.h"

namespace Velkor {
namespace StreamParser {

class CH265ESParser : public CESParser {
public:
    int Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame) override;
    int GetFrameSubType(unsigned char* data, unsigned int len) override;
    int GetEncodeType() const override { return ES_ENCODE_H265; }
    bool IsFullFrame(unsigned char* data, unsigned int len) override;
    bool IsNextFrame(const unsigned char* data, unsigned int len) override;

    int Parse_SP(unsigned char* data, unsigned int len, ES_PARSER_INFO& info);
    // unit starts at the NAL header (after the start code).
    int ParseNal(unsigned char* unit, unsigned int len, ES_PARSER_INFO& info);
    int ParseVPS(unsigned char* payload, unsigned int len, ES_PARSER_INFO& info);
    int ParsePPS(unsigned char* payload, unsigned int len, ES_PARSER_INFO& info);
    int ParseSPS(unsigned char* payload, unsigned int len, ES_PARSER_INFO& info);
    int ParseSlice(unsigned char* payload, unsigned int len, unsigned char nalType, ES_PARSER_INFO& info);
    int ParseSEI(unsigned char* payload, unsigned int len, unsigned char nalType, ES_PARSER_INFO& info);
    void ParseProfileTierLevel(CBitsStream& bits, unsigned char profilePresent, unsigned char maxSubLayersMinus1);
    void ParseScalingListData(CBitsStream& bits);
    // Copies src without emulation-prevention bytes; returns the count copied.
    static unsigned int DiscardEmulationByte(const unsigned char* src, unsigned int srcLen, unsigned char* dst,
                                             unsigned int dstCap);
    static bool IsH265VlcSlice(unsigned char nalType) { return nalType <= 9 || (nalType >= 16 && nalType <= 21); }

private:
    ES_PARSER_INFO m_last{-1, 0, 0, 0, 0};
    int32_t m_spsVpsId = 0;
    int32_t m_spsId = 0;
    int32_t m_picWidth = 0;
    int32_t m_picHeight = 0;
    int32_t m_log2MinCbMinus3 = 0;
    int32_t m_log2DiffMaxMinCb = 0;
    int32_t m_frameFieldInfoPresent = 0;
    int32_t m_ppsId = 0;
    int32_t m_ppsSpsId = 0;
    int32_t m_dependentSliceSegmentsEnabled = 0;
    int32_t m_numExtraSliceHeaderBits = 0;
};

} // namespace StreamParser
} // namespace Velkor
