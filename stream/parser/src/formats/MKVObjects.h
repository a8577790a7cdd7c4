#pragma once
// EBML numbers and the Matroska elements the file reader acts on: the
// SeekHead list, the track descriptions and the frames of one cluster.

#include <cstdint>
#include <utility>
#include <vector>

namespace Velkor {
namespace StreamParser {

enum : uint32_t {
    MKV_ID_EBML = 0x1A45DFA3,
    MKV_ID_DOCTYPE = 0x4282,
    MKV_ID_SEGMENT = 0x18538067,
    MKV_ID_SEEKHEAD = 0x114D9B74,
    MKV_ID_INFO = 0x1549A966,
    MKV_ID_CUES = 0x1C53BB6B,
    MKV_ID_TAGS = 0x1254C367,
    MKV_ID_CHAPTERS = 0x1043A770,
    MKV_ID_ATTACHMENTS = 0x1941A469,
    MKV_ID_SEEKID = 0x53AB,
    MKV_ID_SEEKPOSITION = 0x53AC,
    MKV_ID_TRACKS = 0x1654AE6B,
    MKV_ID_TRACKENTRY = 0xAE,
    MKV_ID_TRACKNUMBER = 0xD7,
    MKV_ID_TRACKTYPE = 0x83,
    MKV_ID_CODECID = 0x86,
    MKV_ID_CODECPRIVATE = 0x63A2,
    MKV_ID_VIDEO = 0xE0,
    MKV_ID_PIXELWIDTH = 0xB0,
    MKV_ID_PIXELHEIGHT = 0xBA,
    MKV_ID_AUDIO = 0xE1,
    MKV_ID_CHANNELS = 0x9F,
    MKV_ID_BITDEPTH = 0x6264,
    MKV_ID_SAMPLINGFREQ = 0xB5,
    MKV_ID_CLUSTER = 0x1F43B675,
    MKV_ID_TIMECODE = 0xE7,
    MKV_ID_SIMPLEBLOCK = 0xA3,
    MKV_ID_BLOCKGROUP = 0xA0,
    MKV_ID_BLOCK = 0xA1,
};

class CEBMLAnaly {
public:
    // Element ID with its length marker; the bytes used, 0 when invalid or cut.
    static int GetID(const unsigned char* data, int available, uint32_t* id);
    // Unsigned variable-size integer without its marker; bytes used, 0 when invalid or cut.
    static int Getvint(const unsigned char* data, int available, uint64_t* value);
    // Signed lace-size difference; bytes used, 0 when invalid or cut.
    static int Getsvint(const unsigned char* data, int available, int64_t* value);
    // True when a size is the reserved "unknown" value for its length.
    static bool IsUnknownSize(uint64_t value, int length);
    static uint64_t ReadUInt(const unsigned char* data, int length);
};

struct Track_INFO {
    uint8_t trackNumber;
    uint8_t trackType;
    uint8_t encodeType;
    uint32_t pixelHeight;
    uint32_t pixelWidth;
    double samplingFrequency;
    uint32_t channels;
    uint32_t bitsPerSample;
    uint32_t codecPrivateLength;
    int64_t codecPrivatePosition; // within the Tracks element
};

class CMKVTrackObject {
public:
    // Reads the Tracks element held at data; false when its ID is not Tracks.
    bool Parse(const unsigned char* data, int length);
    Track_INFO GetTrackInfo(uint8_t number) const;
    const std::vector<Track_INFO>& Tracks() const { return m_tracks; }

private:
    void ParseEntry(const unsigned char* data, int length, int base);
    std::vector<Track_INFO> m_tracks;
};

struct Rawdata {
    uint16_t timeCode;
    uint8_t trackNumber;
    uint32_t frameSize;
    uint32_t offset; // from the start of the cluster's data
};

class CMKVClustersObject {
public:
    // Lists the frames of a cluster's data (without its ID and size). When
    // more of the cluster follows the bytes given, a block they cut is left
    // for the next call and Cut() tells its whole length (header included),
    // and any other cut element is stepped over; else a cut element keeps
    // the bytes there are. Gives the bytes walked (past the end of those
    // given for an element stepped over).
    long long Parse(const unsigned char* data, int length, bool more = false);
    const std::vector<Rawdata>& Frames() const { return m_frames; }
    uint64_t Cut() const { return m_cut; }

private:
    void ParseBlock(const unsigned char* data, int length, uint32_t offset);
    std::vector<Rawdata> m_frames;
    uint64_t m_cut = 0;
};

class CMKVMetaSeekObject {
public:
    void Parse(const unsigned char* data, int length);
    int64_t GetmeteInfo(uint32_t id) const;

private:
    std::vector<std::pair<uint32_t, int64_t>> m_entries;
};

} // namespace StreamParser
} // namespace Velkor
