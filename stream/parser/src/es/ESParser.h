#pragma once
// Common interface of the elementary-stream parsers: container parsers hand
// a video frame's payload to the parser of its coding to learn the frame's
// sub-type, size, rate and picture structure. The probes below need no
// parser object.

#include "StreamParser/FrameInfo.h"

#include <cstdint>
#include <memory>

namespace Velkor {
namespace StreamParser {

// A rate or count worked out in 64 bits from a stream's or file's fields,
// as the record's signed 32-bit field holds it: a quotient past 2^31 - 1
// stays there instead of turning negative.
inline int32_t ClampRate(uint64_t value)
{
    return value > 0x7FFFFFFFull ? 0x7FFFFFFF : static_cast<int32_t>(value);
}

class CBitsStream;
class CLogicData;

// Result of one payload parse.
struct ES_PARSER_INFO {
    int32_t frameSubType; // 0 I, 1 P, 2 B, -1 unknown
    int32_t frameRate;
    int32_t width;
    int32_t height;
    int32_t picStructure; // 1 top field, 2 bottom field, 3 frame, 0 unknown
};

// Internal encode types of the parsers (the frame record's encode types).
enum {
    ES_ENCODE_MPEG4 = 1,
    ES_ENCODE_H264 = 4,
    ES_ENCODE_MPEG2 = 9,
    ES_ENCODE_SVAC = 11,
    ES_ENCODE_H265 = 12,
    ES_ENCODE_FLV1 = 46,
};

// Bytes of a unit's head copied out (emulation bytes taken away) to read
// its header fields from.
const unsigned int kHeaderCopySize = 256;

// Results of GetESType.
enum { ES_TYPE_UNKNOWN = -1, ES_TYPE_MPEG4 = 0, ES_TYPE_H264 = 1, ES_TYPE_H265 = 2, ES_TYPE_MPEG2 = 3 };

class CESParser {
public:
    virtual ~CESParser() = default;
    virtual int Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame) = 0;
    virtual int GetFrameSubType(unsigned char* data, unsigned int len) = 0;
    virtual int GetEncodeType() const = 0;
    virtual bool IsFullFrame(unsigned char* data, unsigned int len) = 0;
    virtual bool IsNextFrame(const unsigned char* data, unsigned int len) = 0;
    // Picture order of the last picture Parse saw, for containers that keep
    // only decoding times. False when the coding has none (or keeps
    // decoding order, as H.264 order type 2 does). poc counts fields: a
    // frame usually advances it by 2. newPeriod: the picture restarts the
    // count (an IDR picture).
    virtual bool GetPicOrder(int& poc, bool& newPeriod) const
    {
        (void)poc;
        (void)newPeriod;
        return false;
    }

    static int GetESType(const unsigned char* data, unsigned int len);
    static int GetESType(CLogicData* window);
    static bool IsH264IFrame(const unsigned char* data, unsigned int len);
    static bool IsH264PFrame(const unsigned char* data, unsigned int len);
    static bool IsH264IFrameID(const unsigned char* data, unsigned int len);
    static bool IsH264PFrameID(const unsigned char* data, unsigned int len);
    static bool IsMPEG4IFrameID(const unsigned char* data, unsigned int len);
    static bool IsMPEG4PFrameID(const unsigned char* data, unsigned int len);

protected:
    // Steps over the start of H.264 and H.265 video usability information,
    // which the two codings share: aspect ratio, overscan, video signal
    // type and chroma location.
    static void SkipVuiDescription(CBitsStream& bits);
};

// The parser of an encode type (1, 4, 9, 11, 12, 46); null for any other.
std::unique_ptr<CESParser> CreateESParser(int encodeType);

} // namespace StreamParser
} // namespace Velkor
