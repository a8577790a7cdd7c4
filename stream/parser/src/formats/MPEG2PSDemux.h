#pragma once
// Demultiplexer of HIK program-stream chunks that each hold one frame: reads
// pack headers, the program stream map with HIK's descriptors and the PES
// packets of the first audio, video and private streams, types each frame
// from the stream's structure and dates it from the stream descriptor and
// the PTS.

#include "StreamParser/FrameInfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Velkor {
namespace StreamParser {

class CESParser;
class CHikPsStream;

struct HikDate {
    int32_t year, month, day, hour, minute, second, millisecond;
};

struct PS_DEMUX {
    uint32_t kind; // 0 B, 1 P, 3 I, 4 audio
    uint32_t pts;  // 45 kHz
    uint32_t scrambling;
    uint32_t mapSeen;
    uint32_t streamFlags;
    uint32_t videoType, audioType, privateType;
    uint32_t packNumber;
    uint32_t scr;
    HikDate date; // stream descriptor, advanced by the PTS
    uint32_t dateBits;
    unsigned char device[16];
    struct {
        uint32_t value;
        HikDate date;
        uint32_t width, height, interlace, bFrames, bits1, bits2, bits3, field3;
        uint32_t interval, intervalBit;
    } video;
    struct {
        uint32_t value, flag, samplesPerSec, bitRate;
    } audio;
    struct {
        uint32_t present, value, value14, width, height;
    } clip;
};

class CMPEG2PSDemux {
public:
    enum { kInputSize = 10485760, kFrameSize = 2097152 };
    enum : uint32_t { kErrParam = 0x80000003, kErrNotDelivered = 0x80000004, kErrFull = 0x80000005 };

    CMPEG2PSDemux();
    ~CMPEG2PSDemux();
    int InitDemux();
    int ReleaseDemux();
    int SetDemuxPara(const unsigned char* header);
    int SetOutput(CHikPsStream* output);
    // type 1: one whole frame per call.
    uint32_t InputData(int type, const unsigned char* data, int len);

    // Packet readers: bytes consumed, -1 more data, -2 damaged, -3 no start code.
    int ParsePES(const unsigned char* data, int len);
    int ParsePSH(const unsigned char* data, int len);
    int ParsePSM(const unsigned char* data, int len);
    int ParseESPES(const unsigned char* data, int len);
    int ParseDescriptor(const unsigned char* data, int len);
    void ModifyGlobalTime(PS_DEMUX* record);
    static bool IsOutOfMonth(const PS_DEMUX* record);
    uint32_t GetFrameInfo(PS_DEMUX* record, SP_FRAME_INFO& out);

    const PS_DEMUX& Current() const { return m_current; }

private:
    void ParseStream();
    int ReadDescriptor(const unsigned char* d, int available);
    void ProcessFrame(PS_DEMUX* record);
    void ResetDemux();

    CHikPsStream* m_output = nullptr;
    std::unique_ptr<CESParser> m_es;
    uint32_t m_lastVideoEncode = 0;
    std::vector<unsigned char> m_input;
    size_t m_readPos = 0;
    std::vector<unsigned char> m_frame;
    bool m_haveBuffers = false;
    PS_DEMUX m_current{};
    PS_DEMUX m_held{};
    bool m_isHeld = false;
    uint32_t m_bCounter = 0;
    uint32_t m_refPts = 0;
    unsigned char m_mediaHeader[40] = {};
    bool m_haveMediaHeader = false;
    int m_inputType = 0;
};

} // namespace StreamParser
} // namespace Velkor
