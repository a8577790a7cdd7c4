#pragma once
// The parts of an ASF file the reader needs: the Header Object (file
// properties, one video and one audio stream), and the payloads of the data
// packets, each with its place in the file.

#include "../SPBuffers.h"

#include <cstdint>
#include <vector>

namespace Velkor {
namespace StreamParser {

struct ASF_PAYLOAD_INFO {
    int64_t fileOffset;    // where the payload's bytes begin
    uint32_t presentationTime;
    uint32_t mediaObject;
    uint32_t offsetIntoObject;
    uint32_t replicatedLength;
    uint32_t length;
    uint32_t streamNumber;
    uint32_t keyFrame;
    uint32_t reserved;
};

class CAsfHeaderObject {
public:
    // Reads the children of a whole Header Object; false when it is none.
    bool Parse(const unsigned char* data, uint64_t length);
    static int GetEncodeType(const unsigned char* compression);

    unsigned char fileProperties[104] = {};
    unsigned char video[51] = {};
    unsigned char audio[18] = {};
    bool haveVideo = false;
    bool haveAudio = false;
    int videoEncodeType = 0;
    int videoStream = 0;
    int audioStream = 0;
    std::vector<unsigned char> codecData;

    uint32_t MinPacketSize() const;
    int Width() const;
    int Height() const;

private:
    void ReadStreamProperties(const unsigned char* object, uint64_t size);
};

// The payloads of one data packet held whole in memory; packetStart is its
// place in the file. False for a packet whose fields do not fit in it.
bool ParseAsfPacket(const unsigned char* packet, uint32_t packetSize, int64_t packetStart,
                    std::vector<ASF_PAYLOAD_INFO>& payloads);

// Puts codec configuration in front of key frames that need it.
class CAsfExProcess {
public:
    explicit CAsfExProcess(const CAsfHeaderObject& header) : m_header(header) {}
    // frame: the whole picture; key: an I frame. May grow or change it.
    void GetIntactFrame(std::vector<unsigned char>& frame, bool key);
    void Reset() { m_parameterSets.clear(); }

private:
    const CAsfHeaderObject& m_header;
    std::vector<unsigned char> m_parameterSets;
};

bool IsAsfGuid(const unsigned char* data, const unsigned char* guid);
extern const unsigned char kAsfHeaderGuid[16];
extern const unsigned char kAsfDataGuid[16];

} // namespace StreamParser
} // namespace Velkor
