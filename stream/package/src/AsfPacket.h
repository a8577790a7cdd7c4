#pragma once
// Packer of ASF: one video and one audio stream in 2076-byte data packets
// behind a fixed 768-byte header. Type 1 is a file (simple index at the end,
// header rewritten at position 0); type 5 a broadcast stream without tail.

#include "StreamPackage/Package.h"

#include <vector>

namespace Velkor {
namespace StreamPackage {

class CByteCursor;

class CAsfPacket : public CPackage {
public:
    enum : uint32_t {
        BUFFER_SIZE = 0x200000,
        HEADER_SIZE = 768,
        DATA_HEADER_SIZE = 50,
        PACKET_SIZE = 2076,
        PACKET_PAYLOAD = 2048,
        MAX_CODEC_DATA = 64,
        MAX_INDEX_ENTRIES = (BUFFER_SIZE - 56) / 6, // the index is built in the buffer too
    };

    CAsfPacket(unsigned int type, const SGCreateParam* param);

    int Init() override { return 0; }
    int Deinit() override;
    int CreateHeader(SGHeaderInfo*, unsigned int) override { return 0; }
    int InputData(SGFrameInfo* frame, unsigned int reserved) override;
    int CreateTailer(SGTailerInfo* info, unsigned int reserved) override;
    int GetFileHeader(SGOutputData*) override { return 0; }

private:
    struct IndexEntry {
        uint32_t packet;
        uint16_t count;
    };

    int InputVideo(SGFrameInfo frame);
    int InputAudio(const SGFrameInfo& frame);
    // Cuts the payload of `frame` off its leading MPEG-4 configuration.
    void TakeMpeg4Config(SGFrameInfo& frame);
    void PutHeader(CByteCursor& out) const;
    void PutVideoStream(CByteCursor& out) const;
    void PutAudioStream(CByteCursor& out) const;
    // Data packets of one frame; answers their count.
    uint32_t PutPackets(CByteCursor& out, const unsigned char* data, uint32_t length, uint8_t streamNumber,
                        uint8_t objectNumber, uint32_t sendTime);
    void Emit(uint32_t length);
    bool Fits(uint32_t length, bool withHeader) const;

    bool m_file;
    CPackageBuffer m_buffer;
    uint64_t m_position = 0;
    bool m_headerWritten = false;
    bool m_audioDeclared = false;
    uint32_t m_creationTime = 0;
    uint64_t m_packets = 0;     // Data Packets Count and Total Data Packets
    uint64_t m_dataBytes = 0;   // packet bytes behind the Data Object header
    uint64_t m_duration = 0;    // play and send duration, 100 ns
    uint64_t m_fileSize = 0;

    uint32_t m_videoEncode = 0, m_frameRate = 0, m_width = 0, m_height = 0;
    uint32_t m_videoTime = 0, m_videoStep = 0, m_videoObject = 1;
    unsigned char m_codecData[MAX_CODEC_DATA];
    uint32_t m_codecLength = 0;

    uint32_t m_audioEncode = 0, m_sampleRate = 16000, m_bits = 16, m_channels = 1, m_formatTag = 1;
    uint32_t m_audioTime = 0, m_audioObject = 1;

    uint32_t m_keyPacket = 0;
    uint16_t m_keyCount = 0;
    std::vector<IndexEntry> m_index;
};

} // namespace StreamPackage
} // namespace Velkor
