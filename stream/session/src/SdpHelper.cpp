/*
 * Answers questions about a parsed session description: what codec a stream uses, its clock rate
 * and channel count, and the decoder setup bytes carried in its fmtp attribute. Queries by stream
 * index go to m_parser, which may be null, and then yield fixed fallback values. Codec lookup
 * first asks the parser for a payload name, then falls back to the static payload table, and
 * finally maps the name to a result and a one-byte code. Rate and channel queries build on that
 * lookup and read the AAC config when the codec calls for it. The two video parsers fill a
 * caller's buffer and leave pointers into it in the info structure.
 */
#include "StreamRuv/SdpHelper.h"

#include "StreamRuv/PrintLog.h"
#include "StreamRuv/SdpParser.h"
#include "Utils/Base64.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamRuv {

namespace {

struct StaticPayload {
    int pt;
    const char* name;
    int rate;
};

// Used only when the description gives no name or rate of its own. Rates are RTP clock rates, so
// G722 stands at 8000 although its audio is sampled at 16000.
const StaticPayload kStaticPayloads[] = {
    {0, "PCMU", 8000},   {1, "1016", 8000},   {2, "G721", 8000},   {3, "GSM", 8000},    {5, "DVI4", 8000},
    {6, "DVI4", 16000},  {7, "LPC", 8000},    {8, "PCMA", 8000},   {9, "G722", 8000},   {10, "L16", 44100},
    {11, "L16", 44100},  {14, "MPA", 90000},  {15, "G728", 8000},  {25, "CelB", 90000}, {26, "JPEG", 90000},
    {28, "nv", 90000},   {31, "H261", 90000}, {32, "MPV", 90000},  {33, "MP2T", 90000}, {98, "H265", 90000},
};

struct AudioCode {
    int code;
    const char* name;
};

// Matched by prefix from the top, so order counts: "PCM" has to stay below "PCMU", "PCM8_VWIS" and
// "PCMA", or those names would get code 16 instead of 10, 12 and 14.
const AudioCode kAudioCodes[] = {
    {7, "G711"},      {8, "G729"},      {9, "ADPCM"},     {10, "G.711U"},  {10, "G.711Mu"}, {10, "PCMU"},
    {11, "G721"},     {12, "PCM8_VWIS"}, {13, "MS_ADPCM"}, {14, "G.711A"}, {14, "PCMA"},    {16, "PCM16"},
    {16, "PCM"},      {16, "L16"},      {25, "G723.1"},   {26, "MPEG4-GENERIC"}, {27, "G726-40"},
    {28, "G726-32"},  {29, "G726-24"},  {30, "G726-16"},  {31, "MPA"},     {34, "G7221"},
};

const StaticPayload* findStatic(int pt)
{
    for (const StaticPayload& p : kStaticPayloads)
        if (p.pt == pt)
            return &p;
    return nullptr;
}

// Only the length of prefix is compared, so a longer text still matches: "pcmu/8000" starts with
// "PCMU".
bool startsWithNoCase(const char* text, const char* prefix)
{
    return strncasecmp(text, prefix, std::strlen(prefix)) == 0;
}

// The value after "config=" in an fmtp attribute (not at its very start).
std::string configValue(const char* fmtp, size_t limit)
{
    if (fmtp == nullptr)
        return std::string();
    const char* at = std::strstr(fmtp, "config=");
    if (at == nullptr || at == fmtp)
        return std::string();
    at += 7;
    // The value ends at the first delimiter, so "96 config=1210;mode=x" gives "1210". If a
    // delimiter follows the equals sign at once, the raw text is taken instead, delimiters
    // included, and the caller has to check the digits.
    std::string value(at, std::strcspn(at, "\",; \r\n"));
    if (value.empty())
        value.assign(at, ::strnlen(at, limit));
    return value.substr(0, limit);
}

// Returns 0 to 15, or -1 for a character that is no hex digit; the callers rely on the negative
// value to detect bad input.
int hexNibble(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // The cast matters because tolower is undefined for negative char values other than EOF.
    c = char(std::tolower((unsigned char)c));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

} // namespace

// A null parser counts as zero streams, which is why loops bounded by this total can use m_parser
// without their own null check.
int CSdpHelper::getMediaTotal() const { return m_parser ? m_parser->getMediaTotal() : 0; }
int CSdpHelper::getPayloadType(int index) const { return m_parser ? m_parser->getPayloadType(index) : -1; }
int CSdpHelper::getRtpmapAudioToneNum(int index) const
{
    return m_parser ? m_parser->getAudioChannelTotal(index) : -1;
}
int CSdpHelper::getSendRecvAttr(int index) const { return m_parser ? m_parser->getSendRecvAttr(index) : 3; }

int CSdpHelper::getTotalNumByMediaType(int type) const
{
    int count = 0;
    for (int i = 0; i < getMediaTotal(); ++i)
        if (m_parser->getMediaTypeByIndex(i) == type)
            ++count;
    return count;
}

// Returns null for a number outside the static table, so the result needs a check before use as a
// string.
const char* CSdpHelper::getPayloadTypeName(int payloadType)
{
    const StaticPayload* p = findStatic(payloadType);
    return p ? p->name : nullptr;
}

int CSdpHelper::getFreq(int payloadType)
{
    const StaticPayload* p = findStatic(payloadType);
    return p ? p->rate : -1;
}

// Compares the whole name, ignoring case, unlike the prefix match for audio codes. H264 and
// H264-SVC share code 2 and differ only in the result, 1 against 8. An unknown name returns 0 and
// leaves code as the caller set it.
int CSdpHelper::getVideoType(const std::string& name, unsigned char& code)
{
    struct Row {
        const char* name;
        int result;
        unsigned char code;
    };
    static const Row rows[] = {{"H264", 1, 2}, {"H264-SVC", 8, 2}, {"MPEG4", 2, 1}, {"MP4V-ES", 2, 1},
                               {"JPEG", 3, 5}, {"MP2T", 4, 9},     {"H265", 7, 12}};
    for (const Row& r : rows)
        if (strcasecmp(name.c_str(), r.name) == 0) {
            code = r.code;
            return r.result;
        }
    SRLOG(SRLOG_ERR, "%s:%d :Not Support Video ForMat:%s\n", "SdpHelper.cpp", __LINE__, name.c_str());
    return 0;
}

// Code and result are found separately: code by prefix in the table, result by the whole name.
// "PCMA" gives code 14 and result 11, "MPEG4-GENERIC" gives code 26 and result 14. A null or
// unknown name ends with code 10 and result 11, the same pair as "PCMU".
int CSdpHelper::getAudioType(const char* name, unsigned char& code)
{
    code = 10;
    if (name == nullptr)
        return 11;
    for (const AudioCode& a : kAudioCodes)
        if (startsWithNoCase(name, a.name)) {
            code = uint8_t(a.code);
            break;
        }
    if (strcasecmp(name, "MPA") == 0)
        return 12;
    if (strcasecmp(name, "MPEG4-GENERIC") == 0)
        return 14;
    if (strcasecmp(name, "L16") == 0)
        return 16;
    return 11;
}

// Returns the codec result for a stream, or -1 when no name or no handled media type is found. An
// unsupported video name is not a -1 case: it returns 0 with code 0. kind is written only for
// media types 0, 1 and 3, so callers preset it to -1 to notice an early failure.
int CSdpHelper::getEncSubType(int index, int& kind, unsigned char* code) const
{
    if (m_parser == nullptr)
        return -1;
    char name[64];
    // A negative result means the parser has no name to give, and the payload number is then
    // looked up in the static table.
    if (m_parser->getPayloadName(index, name, sizeof(name)) < 0) {
        const int pt = m_parser->getPayloadType(index);
        if (pt < 0) {
            SRLOG(SRLOG_ERR, "get payload type  failed, index=%d\n", index);
            return -1;
        }
        const char* known = getPayloadTypeName(pt);
        if (known == nullptr) {
            SRLOG(SRLOG_ERR, "get payload name  failed, index=%d\n", index);
            return -1;
        }
        std::snprintf(name, sizeof(name), "%s", known);
    }
    unsigned char c = 0;
    int result;
    switch (m_parser->getMediaTypeByIndex(index)) {
    case 1:
        kind = 1;
        result = getVideoType(name, c);
        break;
    case 0:
        kind = 0;
        result = getAudioType(name, c);
        break;
    case 3:
        kind = 3;
        result = startsWithNoCase(name, "stream-assist-frame") ? 5 : 6;
        break;
    default:
        return -1;
    }
    // code is optional; getSample and getAudioToneNum pass null because they need only the result
    // and kind.
    if (code != nullptr)
        *code = c;
    return result;
}

// Prefers the rate the parser reports and uses the static table only when that is negative. The
// result can still be -1, which getSample replaces with a default.
int CSdpHelper::getRtpmapSample(int index) const
{
    if (m_parser == nullptr)
        return -1;
    const int rate = m_parser->getSampleRate(index);
    if (rate >= 0)
        return rate;
    const int pt = m_parser->getPayloadType(index);
    if (pt < 0) {
        SRLOG(SRLOG_ERR, "get payload type  failed, index=%d\n", index);
        return -1;
    }
    return getFreq(pt);
}

// Tries the declared or static rate, then the AAC config, then a default by media type, so the
// caller gets no negative rate.
int CSdpHelper::getSample(int index) const
{
    const int rate = getRtpmapSample(index);
    if (rate >= 0)
        return rate;
    int kind = -1;
    if (getEncSubType(index, kind, nullptr) == 14 && kind == 0) {
        int aacRate = 0, channels = 0;
        if (parseAACSdp(aacRate, channels) == 0 && aacRate >= 0)
            return aacRate;
    }
    SRLOG(SRLOG_ERR, "getSample error \n");
    // kind is still -1 if getEncSubType failed before its switch. Asking for the media type
    // directly lets a video stream with an unknown payload number still get 90000 rather than
    // 8000.
    if (kind < 0 && m_parser != nullptr)
        kind = m_parser->getMediaTypeByIndex(index);
    return kind == 1 || kind == 3 ? 90000 : 8000;
}

// For AAC the channel count comes from the config alone; other streams use the parser's count. A
// negative count becomes 1, while 0 is passed on unchanged.
int CSdpHelper::getAudioToneNum(int index) const
{
    int kind = -1;
    int count;
    if (m_parser && m_parser->getMediaTypeByIndex(index) == 0 && getEncSubType(index, kind, nullptr) == 14) {
        int rate = 0;
        count = -1;
        // The call may fail, so the count is put back to -1 to reach the common fallback below.
        if (parseAACSdp(rate, count) != 0)
            count = -1;
    } else {
        count = m_parser ? m_parser->getAudioChannelTotal(index) : -1;
    }
    if (count < 0) {
        SRLOG(SRLOG_ERR, "getAudioToneNum error \n");
        return 1;
    }
    return count;
}

// The index comes from a four-bit field, so 13 to 15 can occur although the table ends at 12; they
// give 8000. The return value is always 0.
int CSdpHelper::getAACsample(unsigned char index, int& rate)
{
    static const int rates[13] = {96000, 88200, 64000, 48000, 44100, 32000, 24000,
                                  22050, 16000, 12000, 11025, 8000,  7350};
    rate = index < 13 ? rates[index] : 8000;
    return 0;
}

// Takes no index: it reads the first MPEG4-GENERIC stream that has a config value. Streams without
// one are skipped, but a malformed config ends the search with -1.
int CSdpHelper::parseAACSdp(int& sampleRate, int& channels) const
{
    for (int i = 0; i < getMediaTotal(); ++i) {
        char name[64];
        if (m_parser->getPayloadName(i, name, sizeof(name)) < 0 || !startsWithNoCase(name, "MPEG4-GENERIC"))
            continue;
        const char* fmtp = m_parser->getMediaAttrByIndex(i, "fmtp");
        const std::string value = configValue(fmtp, 127);
        if (value.empty())
            continue;
        // Four hex digits hold the two bytes needed; a fifth character is accepted and ignored.
        bool hex = value.size() == 4 || value.size() == 5;
        for (size_t k = 0; hex && k < 4; ++k)
            hex = hexNibble(value[k]) >= 0;
        if (!hex) {
            SRLOG(SRLOG_ERR, "parseAACSdp error,config=%s \n", value.c_str());
            return -1;
        }
        // The 16 bits hold five bits of object type, four of rate index and four of channels. For
        // "1210", b0 is 0x12 and b1 is 0x10: channels are 0x10 >> 3 = 2, and the index is (2 << 1)
        // | 0 = 4, which is 44100.
        const int b0 = hexNibble(value[0]) << 4 | hexNibble(value[1]);
        const int b1 = hexNibble(value[2]) << 4 | hexNibble(value[3]);
        channels = (b1 >> 3) & 0x0F;
        getAACsample(uint8_t((b0 & 7) << 1 | b1 >> 7), sampleRate);
        return 0;
    }
    return -1;
}

// Writes the decoded parameter sets of the video streams into buf, each behind a 00 00 00 01 start
// code, and returns the bytes used. "Z0IAHg==,aM4G4g==" decodes to two sets of 4 bytes, so 16
// bytes are used, with info.sps at buf + 4 and info.pps at buf + 12. Both point into buf, which
// must outlive info. On a return of 0, buf and info may already hold earlier sets.
int CSdpHelper::parseH264Sdp(unsigned char* buf, int size, TH264SpsInfo& info) const
{
    if (size == 0 || buf == nullptr || m_parser == nullptr || getMediaTotal() == 0)
        return 0;
    int used = 0;
    for (int i = 0; i < getMediaTotal(); ++i) {
        if (m_parser->getMediaTypeByIndex(i) != 1)
            continue;
        const char* fmtp = m_parser->getMediaAttrByIndex(i, "fmtp");
        const char* at = fmtp ? std::strstr(fmtp, "sprop-parameter-sets=") : nullptr;
        if (at == nullptr)
            continue;
        at += std::strlen("sprop-parameter-sets=");
        const std::string sets(at, std::strcspn(at, ";"));
        size_t from = 0;
        // With no comma left, from becomes size + 1 and ends the loop. A trailing comma leaves
        // from equal to size, giving one empty piece that is skipped.
        while (from <= sets.size()) {
            size_t comma = sets.find(',', from);
            if (comma == std::string::npos)
                comma = sets.size();
            const std::string piece = sets.substr(from, comma - from);
            from = comma + 1;
            if (piece.empty())
                continue;
            // The length is checked before decoding because decoded has a fixed size.
            if (Utils::base64DecodeLen(piece.c_str()) > 2048)
                return 0;
            char decoded[2050];
            const int n = Utils::base64Decode(decoded, piece.c_str());
            if (n <= 0 || n > 2048)
                return 0;
            if (used + 4 + n > size)
                return 0;
            std::memcpy(buf + used, "\0\0\0\1", 4);
            unsigned char* nal = buf + used + 4;
            std::memcpy(nal, decoded, size_t(n));
            used += 4 + n;
            // The low five bits of the first byte are the NAL unit type: 0x67 gives 7 (SPS), 0x68
            // gives 8 (PPS). If a type occurs twice, info refers to the later one.
            if ((nal[0] & 0x1F) == 7) {
                info.sps = nal;
                info.spsLen = uint16_t(n);
            } else if ((nal[0] & 0x1F) == 8) {
                info.pps = nal;
                info.ppsLen = uint16_t(n);
            }
        }
    }
    return used;
}

// Decodes the hex config of the first video stream that has one into buf and returns its length,
// or 0 on failure. info.config points into buf, so buf must stay alive as long as info is used.
int CSdpHelper::parseMpeg4Sdp(unsigned char* buf, int size, TMpeg4VosInfo& info) const
{
    if (size == 0 || buf == nullptr || m_parser == nullptr) {
        SRLOG(SRLOG_ERR, "invlaid param! size: %d buf is %s sdpParser is %s\n", size,
              buf ? "Valid Param" : "NULL", m_parser ? "Valid Param" : "NULL");
        return 0;
    }
    for (int i = 0; i < getMediaTotal(); ++i) {
        if (m_parser->getMediaTypeByIndex(i) != 1)
            continue;
        // The limit of 1023 characters gives at most 511 bytes, which keeps the loop below within
        // bytes[512].
        const std::string value = configValue(m_parser->getMediaAttrByIndex(i, "fmtp"), 1023);
        if (value.empty())
            continue;
        int count = 0;
        unsigned char bytes[512];
        // Stops at the first pair that is not hex and drops an odd last digit: "000001b" gives the
        // three bytes 00 00 01.
        for (size_t k = 0; k + 1 < value.size(); k += 2) {
            const int hi = hexNibble(value[k]), lo = hexNibble(value[k + 1]);
            if (hi < 0 || lo < 0)
                break;
            bytes[count++] = uint8_t(hi << 4 | lo);
        }
        if (count == 0) {
            SRLOG(SRLOG_ERR, "mpeg4 config size is zero!\n");
            return 0;
        }
        // Checked before the copy, so buf is either given the whole config or left untouched.
        if (count > size) {
            SRLOG(SRLOG_ERR, "mpeg4 config attr size is short, need size:%d, actual: %d\n", count, size);
            return 0;
        }
        std::memcpy(buf, bytes, size_t(count));
        info.config = buf;
        info.configLen = count;
        return count;
    }
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
