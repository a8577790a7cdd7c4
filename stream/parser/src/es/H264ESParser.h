#pragma once
// H.264 Annex B payloads: reads sequence parameter sets (size, rate) and
// slice headers (sub-type, picture structure) and carries the last key
// frame's values over to the frames that depend on it.

#include "ESParser.h"

#include <vector>

namespace Velkor {
namespace StreamParser {

struct h264SPS {
    int32_t width;
    int32_t height;
    int32_t frameRate;
    int32_t interlaced;
};

struct h264Slice {
    int32_t frameSubType;
    int32_t firstMbInSlice;
    int32_t sliceType;
    int32_t frameNum;
    int32_t picStructure;
    int32_t nalRefIdc;
    int32_t idr;
    int32_t bottomField;
    uint32_t pocLsb;      // order type 0
    int32_t deltaPoc0;    // order type 1
};

class CH264ESParser : public CESParser {
public:
    int Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame) override;
    int GetFrameSubType(unsigned char* data, unsigned int len) override;
    int GetEncodeType() const override { return ES_ENCODE_H264; }
    bool IsFullFrame(unsigned char* data, unsigned int len) override;
    bool IsNextFrame(const unsigned char* data, unsigned int len) override;

    // unit starts at its start code.
    virtual int ParseNal(unsigned char* unit, unsigned int len, unsigned char nalType, ES_PARSER_INFO& info);
    virtual int ParseSPS(unsigned char* unit, unsigned int len, h264SPS& sps);
    virtual int ParseSlice(unsigned char* unit, unsigned int len, h264Slice& slice);
    virtual int GetPicStructure(unsigned char* data, unsigned int len);

    void Parse_SP(unsigned char* data, unsigned int len, ES_PARSER_INFO& info);
    // Parse over a frame whose units are stored behind lengths (AVC
    // configuration form), without building its start-code form: units are
    // given one by one from their NAL header on, then EndUnits types the
    // frame. A well-formed frame is typed as Parse types its start-code form.
    void BeginUnits(ES_PARSER_INFO& info);
    // followed: another unit comes after this one in the frame.
    void ParseUnit(const unsigned char* nal, unsigned int len, bool followed, ES_PARSER_INFO& info);
    int EndUnits(const ES_PARSER_INFO& info, SP_FRAME_INFO& frame);
    bool GetPicOrder(int& poc, bool& newPeriod) const override;

private:
    // The sequence set's picture-order fields and the running state the
    // order count of each picture is derived from.
    struct PicOrderState {
        int type = -1; // -1: no sequence set read yet
        int log2MaxLsb = 4;
        int deltaAlwaysZero = 0;
        int offsetForNonRef = 0;
        int offsetTopToBottom = 0;
        std::vector<int> offsetForRefFrame;
        int prevMsb = 0;
        int prevLsb = 0;
        int prevFrameNum = 0;
        int prevFrameNumOffset = 0;
        bool havePicture = false;
        int poc = 0;
        bool idr = false;
    };
    void UpdatePicOrder(const h264Slice& slice);

    PicOrderState m_order;

    ES_PARSER_INFO m_last{-1, 0, 0, 0, 0};
    int m_frameMbsOnly = 1;
    int m_log2MaxFrameNumMinus4 = 0;
    ES_PARSER_INFO m_seq{0, 0, 0, 0, 0};
};

} // namespace StreamParser
} // namespace Velkor
