#pragma once
// Conversions shared by the parsers: times, byte order, audio format tags,
// file extensions and storage addresses.

#include "StreamParser/FrameInfo.h"

#include <cstdint>
#include <string>

namespace Velkor {
namespace StreamParser {

struct URLInfo {
    std::string host;
    int port = 0;
    std::string user;
    std::string password;
    std::string path;
};

class CSPConvert {
public:
    static void ToUpper(unsigned char* buffer, int length);
    static SP_TIME Mp4TimeToSPTime(uint64_t seconds);
    static SP_TIME UTCToSPTime(int64_t seconds);
    static SP_TIME DateTimeToSPTime(uint32_t packed);
    static int64_t SPTimeToTimeStamp(const SP_TIME& time);
    static uint64_t Int64SwapBytes(uint64_t value);
    static uint32_t IntSwapBytes(uint32_t value);
    static uint16_t ShortSwapBytes(uint16_t value);
    static int WaveFormatToEncodeType(int tag);
    static int WaveFormatToEncodeType(const char* name, int length);
    static std::string GetExt(const std::string& path);
    static bool ParseUrl(const std::string& text, URLInfo& info);
    // The text with the password of a "scheme://user:password@..." address
    // replaced by "***", for log lines; other texts come back unchanged.
    static std::string MaskPassword(const std::string& text);
};

// Mp4TimeToSPTime over a file's frames, which come several to the second:
// the local-time conversion is done once per second.
class CMp4TimeCache {
public:
    SP_TIME Convert(uint64_t seconds)
    {
        if (!m_known || seconds != m_seconds) {
            m_seconds = seconds;
            m_time = CSPConvert::Mp4TimeToSPTime(seconds);
            m_known = true;
        }
        return m_time;
    }

private:
    uint64_t m_seconds = 0;
    SP_TIME m_time{};
    bool m_known = false;
};

class CSPMath {
public:
    static int Log2(int value);
    static int Round(double x);
};

// Little-endian reads used by the frame parsers.
inline uint16_t ReadLE16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t ReadLE32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline uint64_t ReadLE64(const unsigned char* p) { return ReadLE32(p) | (uint64_t(ReadLE32(p + 4)) << 32); }
inline uint16_t ReadBE16(const unsigned char* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline uint32_t ReadBE32(const unsigned char* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

// The start code written before each NAL unit a container holds by length.
const unsigned char kStartCode[4] = {0, 0, 0, 1};

// Whether the three bytes at p are the start code 00 00 01.
inline bool IsStartCode(const unsigned char* p) { return p[0] == 0 && p[1] == 0 && p[2] == 1; }

// A picture still waiting for its end once this many bytes are held is dropped.
const int kMaxPendingPicture = 8 * 1024 * 1024;

// Walks NAL units stored behind 4-byte big-endian lengths: end is where the
// last whole unit ends (bytes too few for a length after it are left out);
// false when a length runs past size.
inline bool WalkNalLengths(const unsigned char* data, uint32_t size, uint32_t& end)
{
    end = 0;
    while (end + 4 <= size) {
        const uint32_t n = ReadBE32(data + end);
        if (n > size - end - 4)
            return false;
        end += 4 + n;
    }
    return true;
}

} // namespace StreamParser
} // namespace Velkor
