#pragma once
// RTP packager: each frame cut into RTP packets, each preceded by optional
// custom bytes and a two-byte length (RFC 4571 framing; with "$" and a
// channel as custom bytes, RTSP interleaved data). H.264 per RFC 6184
// (single NAL unit packets and FU-A), everything else in raw pieces.

#include "ByteCursor.h"
#include "StreamPackage/Package.h"

#include <vector>

namespace Velkor {
namespace StreamPackage {

class CRtpPacket : public CPackage {
public:
    enum : uint32_t { OUTPUT_BUFFER_SIZE = 1048576, DEFAULT_MAX_PACKET_LENGTH = 1000 };

    CRtpPacket(unsigned int type, const SGCreateParam* param);
    ~CRtpPacket() override;

    int Init() override { return 0; }
    int Deinit() override { return 0; }
    int CreateHeader(SGHeaderInfo* info, unsigned int reserved) override;
    int InputData(SGFrameInfo* frame, unsigned int reserved) override;
    int InputData(SGFrameInfo* frame, Memory::CPacket& packet) override;
    int CreateTailer(SGTailerInfo* info, unsigned int reserved) override;
    // The RTP header extension: copied; null clears it.
    int SetParam(const void* data, int length) override;
    int GetParam(void*& data, int& length) override;

    // Custom bytes before every packet; the length is read as a signed byte.
    bool AppendHeader(const void* data, int length);
    void GetHeader(void*& data, int& length);
    void SetAudioSample(uint32_t rate) { m_audioSample = rate; }
    uint32_t GetAudioSample() const { return m_audioSample; }
    void SetPayloadTypeEx(uint32_t type) { m_payloadType = type & 0x7F; }
    uint32_t GetPayloadTypeEx() const { return m_payloadType; }
    void SetMaxPacketLength(uint32_t length) { m_maxPacketLength = length; }
    // The value in force: the default when none was set.
    uint32_t GetMaxPacketLength() const { return m_maxPacketLength ? m_maxPacketLength : DEFAULT_MAX_PACKET_LENGTH; }
    // The next packet carries `next`.
    void SetNextSequenceNumber(uint16_t next) { m_sequence = static_cast<uint16_t>(next - 1); }
    uint16_t GetLastSequenceNumber() const { return m_sequence; }
    void SetTimestampBase(uint32_t base) { m_timestampBase = base; }
    uint32_t GetTimestampBase() const { return m_timestampBase; }
    void SetSsrc(uint32_t ssrc) { m_ssrc = ssrc; }
    uint32_t GetSsrc() const { return m_ssrc; }
    void SetOutputAll(uint32_t flag) { m_outputAll = flag; }
    uint32_t GetOutputAll() const { return m_outputAll; }

private:
    int Pack(SGFrameInfo* frame, unsigned char* out, size_t room, size_t& written);
    // The packets of one frame; false when they do not fit the room or the
    // packet limit leaves no room for payload.
    bool PackRaw(const unsigned char* data, uint32_t length);
    bool PackH264(const unsigned char* data, uint32_t length);
    // Appends one packet: custom prefix, length, RTP header, extension, the
    // lead bytes (FU indicator and header) and the payload; false on overflow.
    bool WritePacket(const unsigned char* lead, size_t leadLength, const unsigned char* payload, size_t length,
                     bool marker);
    size_t RtpLimit() const;
    size_t HeaderSize() const;
    void AdvanceTimestamp(const SGFrameInfo& frame);

    unsigned char* m_buffer = nullptr; // own output buffer, allocated with the first frame
    CByteCursor m_out{nullptr, 0};     // where the current frame goes
    std::vector<size_t> m_packetEnds;

    uint16_t m_sequence = 0;
    uint32_t m_timestamp = 0;
    uint32_t m_timestampBase = 0;
    uint32_t m_ssrc;
    uint32_t m_audioSample = 0;
    uint32_t m_payloadType = 0;
    uint32_t m_outputAll = 0;
    uint32_t m_maxPacketLength = 0;
    uint32_t m_lastStamp = 0;
    std::vector<unsigned char> m_extension;
    std::vector<unsigned char> m_custom;
};

} // namespace StreamPackage
} // namespace Velkor
