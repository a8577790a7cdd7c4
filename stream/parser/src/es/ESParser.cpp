/*
 * Guesses a payload's coding from the byte after a 00 00 01 start code and builds the parser for a
 * given encode type. GetESType walks the start codes and stops at the first one ProbeCode
 * recognises; the static frame probes give a yes or no from the same byte. The probes keep no
 * state, so they can run before a parser exists. The ES_TYPE_ values returned here are numbered
 * differently from the ES_ENCODE_ values CreateESParser takes.
 */
#include "ESParser.h"

#include "BitsStream.h"
#include "FLV1ESParser.h"
#include "H264ESParser.h"
#include "H265ESParser.h"
#include "LogicData.h"
#include "MPEG2ESParser.h"
#include "MPEG4ESParser.h"
#include "SvacESParser.h"

namespace Velkor {
namespace StreamParser {

namespace {

// The H.264 test runs before the H.265 one, so a byte that fits both goes to H.264: 0x41 gives 1
// under the 0x1F mask, yet 32 as an H.265 type. 0x40 fails the mask and is taken as H.265 type 32.
int ProbeCode(unsigned char x)
{
    if (x == 0xB0 || x == 0xB6)
        return ES_TYPE_MPEG4;
    if (x == 0xB8 || x == 0xB3 || x == 0xB5)
        return ES_TYPE_MPEG2;
    if ((x & 0x1F) == 7 || (x & 0x1F) == 1)
        return ES_TYPE_H264;
    const int hevc = (x >> 1) & 0x3F;
    if (!(x & 0x80) && hevc >= 32 && hevc <= 34)
        return ES_TYPE_H265;
    return ES_TYPE_UNKNOWN;
}

// Any 00 00 01 followed by a unit whose H.264 NAL type is `type`.
bool HasH264Unit(const unsigned char* data, unsigned int len, int type)
{
    if (!data || len <= 3)
        return false;
    for (unsigned int i = 0; i + 4 < len; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1 && (data[i + 3] & 0x1F) == type)
            return true;
    }
    return false;
}

} // namespace

int CESParser::GetESType(const unsigned char* data, unsigned int len)
{
    if (!data || len < 4)
        return ES_TYPE_UNKNOWN;
    for (unsigned int p = 0; p + 4 <= len; ++p) {
        if (data[p] != 0 || data[p + 1] != 0 || data[p + 2] != 1)
            continue;
        // An unknown code does not end the search: after 0x65, an H.264 IDR slice, the scan moves
        // on to the next start code.
        const int type = ProbeCode(data[p + 3]);
        if (type != ES_TYPE_UNKNOWN)
            return type;
    }
    return ES_TYPE_UNKNOWN;
}

int CESParser::GetESType(CLogicData* window)
{
    if (!window || window->Size() <= 0)
        return ES_TYPE_UNKNOWN;
    const unsigned char* data = window->GetData(0, window->Size());
    return GetESType(data, static_cast<unsigned int>(window->Size()));
}

bool CESParser::IsH264IFrame(const unsigned char* data, unsigned int len) { return HasH264Unit(data, len, 7); }
bool CESParser::IsH264PFrame(const unsigned char* data, unsigned int len) { return HasH264Unit(data, len, 1); }

bool CESParser::IsH264IFrameID(const unsigned char* data, unsigned int len)
{
    return data && len >= 5 && data[1] == 0 && data[2] == 0 && data[3] == 1 && (data[4] & 0x1F) == 7;
}

bool CESParser::IsH264PFrameID(const unsigned char* data, unsigned int len)
{
    return data && len >= 5 && data[1] == 0 && data[2] == 0 && data[3] == 1 && (data[4] & 0x1F) == 1;
}

bool CESParser::IsMPEG4IFrameID(const unsigned char* data, unsigned int len)
{
    return data && len >= 4 && data[0] == 0 && data[1] == 0 && data[2] == 1 && data[3] == 0xB0;
}

bool CESParser::IsMPEG4PFrameID(const unsigned char* data, unsigned int len)
{
    return data && len >= 4 && data[0] == 0 && data[1] == 0 && data[2] == 1 && data[3] == 0xB6;
}

// The reads follow the order of the standard's VUI syntax, and a part stepped over by the wrong
// width would make the caller read its next flag from the wrong bit. Aspect ratio 255 means that
// an explicit 16-bit width and height follow.
void CESParser::SkipVuiDescription(CBitsStream& bits)
{
    if (bits.GetOneBit() && bits.GetBits(8) == 255)
        bits.Skip(32);
    if (bits.GetOneBit())
        bits.Skip(1);
    if (bits.GetOneBit()) {
        bits.Skip(4);
        if (bits.GetOneBit())
            bits.Skip(24);
    }
    if (bits.GetOneBit()) {
        bits.GetUeGolomb();
        bits.GetUeGolomb();
    }
}

std::unique_ptr<CESParser> CreateESParser(int encodeType)
{
    switch (encodeType) {
    case ES_ENCODE_MPEG4: return std::make_unique<CMPEG4ESParser>();
    case ES_ENCODE_H264: return std::make_unique<CH264ESParser>();
    case ES_ENCODE_MPEG2: return std::make_unique<CMPEG2ESParser>();
    case ES_ENCODE_SVAC: return std::make_unique<CSvacESParser>();
    case ES_ENCODE_H265: return std::make_unique<CH265ESParser>();
    case ES_ENCODE_FLV1: return std::make_unique<CFLV1ESParser>();
    default: return nullptr;
    }
}

} // namespace StreamParser
} // namespace Velkor
